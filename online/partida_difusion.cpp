// A game server's events for its clients: champions, award lists, the information screens' lists
// and draws, each sent once to every user who runs human-managed teams; and the hooks through which
// the competitions and the awards of the server's own season reach them.
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "competitions/competicion.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepremios.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "online/partida.h"
#include "online/red/registrored.h"
#include "platform/win/cadenas.h"

namespace {

// Each thread has its own copy, null until PonerServidorDelHilo runs on that thread. The three
// hooks below are plain functions with no server argument, so they find their server here and send
// nothing when the slot is null. From there each turns the season's structures into message
// structures and calls an Enviar method, which builds the message and passes it to
// EnviarAClientes.
thread_local CPartidaOnline* t_pServidorHilo = nullptr;

// The four award methods differ just in T, the message class, which tells a client which kind of
// award it gets. An empty list is still sent.
template <class T>
void EnviarListaPremios(CPartidaOnline& p, const SFechaVTDA& fecha, const SListaPremiosVTDA& premios)
{
    T m;
    m.m_Fecha = fecha;
    m.m_Premios = premios;
    p.EnviarAClientes(m);
}

// Serves the competition-start and league-start messages. E is deduced from the entries, so it
// must be the type that T's m_aEntradas holds.
template <class T, class E>
void EnviarInicio(CPartidaOnline& p, const SFechaVTDA& fecha, const std::vector<E>& entradas)
{
    T m;
    m.m_Fecha = fecha;
    m.m_aEntradas = entradas;
    p.EnviarAClientes(m);
}

// A start screen's list as its entries travel: the country and the competition in an entry's
// first two words, its clubs in its values; `resto`(entry, item) sets what else an entry holds.
template <class Entrada, class Lista, class Resto>
std::vector<Entrada> EntradasInicioDifusion(const Lista& lista, Resto&& resto)
{
    std::vector<Entrada> entradas;
    for (const auto& c : lista) {
        Entrada e;
        e.m_aPalabras[0] = c.m_nPais;
        e.m_aPalabras[1] = c.m_nCompeticion;
        e.m_aValores = c.m_aEquipos;
        // Runs after the shared fields are set and before the entry is moved away, so it can add
        // words or replace those already there.
        resto(e, c);
        entradas.push_back(std::move(e));
    }
    return entradas;
}

// Narrows a date to the message's field sizes. Day and month fit in a byte, but a year such as
// 2000 does not, hence the 16 bits.
SFechaVTDA FechaDifusion(const CNXDate& f)
{
    return {static_cast<uint8_t>(f.GetDay()), static_cast<uint8_t>(f.GetMonth()), static_cast<uint16_t>(f.GetYear())};
}

// Award lists as they travel: country, league, sub-competition (its best team), team entries.
SListaPremiosVTDA ListaPremiosDifusion(const CListaPremios& lista)
{
    SListaPremiosVTDA r;
    for (const CPaisPremio& pais : lista) {
        SListaPremiosVTDA::SEntrada e;
        e.m_nId = pais.m_nPais;
        for (const CLigaPremio& liga : pais.m_aLigas) {
            SListaPremiosVTDA::SSub s;
            s.m_nId = liga.m_nId;
            for (const CSubPremio& sub : liga.m_aSubs) {
                SListaPremiosVTDA::SHoja h;
                h.m_nId = sub.m_nMejorEquipo;
                for (const CEntradaPremio& x : sub.m_aEquipos)
                    h.m_aItems.push_back({x.m_nEquipo, x.m_nJugador, x.m_nValor});
                // The finished level is moved into its parent, which spares a copy of its items.
                // The local is declared anew on each pass, so nothing carries over to the next
                // one.
                s.m_aHojas.push_back(std::move(h));
            }
            e.m_aSubs.push_back(std::move(s));
        }
        r.m_aEntradas.push_back(std::move(e));
    }
    return r;
}

// Hook for one step of the awards. The step selects the message, and the matching pointer in
// `envio` holds its data: a null pointer sends nothing, while an empty list behind a valid pointer
// still goes out.
void EnviarPasoServidor(const CEnvioPremios& envio)
{
    CPartidaOnline* p = CPartidaOnline::ServidorDelHilo();
    if (!p)
        return;
    const SFechaVTDA fecha = FechaDifusion(envio.m_Fecha);
    // Logged just for steps that bring an award list; the information screens' steps leave no line
    // here.
    if (envio.m_pPremios) {
        char linea[128];
        std::snprintf(linea, sizeof linea, "*** PREMIOS (PASO %d) DEL %02d/%02d/%04d ENVIADOS ***",
                      static_cast<int>(envio.m_ePaso), envio.m_Fecha.GetDay(), envio.m_Fecha.GetMonth(),
                      envio.m_Fecha.GetYear());
        p->Log(linea);
    }
    // Monthly and yearly awards of managers share one message class, as do those of players. The
    // message itself does not say which of the two it is.
    switch (envio.m_ePaso) {
    case EPasoPremios::kManagersMes:
    case EPasoPremios::kManagersAnio:
        if (envio.m_pPremios)
            p->EnviarPremiosManager(fecha, ListaPremiosDifusion(*envio.m_pPremios));
        break;
    case EPasoPremios::kJugadoresMes:
    case EPasoPremios::kJugadoresAnio:
        if (envio.m_pPremios)
            p->EnviarPremiosJugador(fecha, ListaPremiosDifusion(*envio.m_pPremios));
        break;
    case EPasoPremios::kGoleadoresAnio:
        if (envio.m_pPremios)
            p->EnviarPremiosGoleadores(fecha, ListaPremiosDifusion(*envio.m_pPremios));
        break;
    case EPasoPremios::kPorterosAnio:
        if (envio.m_pPremios)
            p->EnviarPremiosPorteros(fecha, ListaPremiosDifusion(*envio.m_pPremios));
        break;
    case EPasoPremios::kEquiposEnCompeticiones:
        // These entries need no more than the shared fields, so the extra step given to
        // EntradasInicioDifusion does nothing.
        if (envio.m_pEquipos)
            p->EnviarPantInicioComp(fecha, EntradasInicioDifusion<CVTDAPantInicioComp::SEntrada>(
                                               *envio.m_pEquipos, [](auto&, const auto&) {}));
        break;
    case EPasoPremios::kComienzoLiga:
        // A league start also needs its sub-competition, which goes in the third word, after
        // country and competition.
        if (envio.m_pComienzo)
            p->EnviarPantInicioLiga(fecha, EntradasInicioDifusion<CVTDAPantInicioLiga::SEntrada>(
                                               *envio.m_pComienzo, [](auto& e, const CComienzoLiga& c) {
                                                   e.m_aPalabras[2] = c.m_nSub;
                                               }));
        break;
    case EPasoPremios::kCompeticiones:
        if (envio.m_pFinales) {
            std::vector<CVTDAPantFinalComp::SFinal> finales;
            for (const CFinalCopa& f : *envio.m_pFinales)
                finales.push_back({f.m_nPais, f.m_nCompeticion, f.m_nCampeon, f.m_nPartidos, f.m_Partido1, f.m_Partido2});
            p->EnviarPantFinalComp(fecha, finales);
        }
        break;
    // This step and the next send a date alone, so there is no pointer to test.
    case EPasoPremios::kFinalesLiga:
        p->EnviarPantFinalLiga(fecha);
        break;
    case EPasoPremios::kClasificacionGlobal:
        p->EnviarPantClasifGlobal(fecha);
        break;
    }
}

// Hook for a draw. SSorteo takes over the pointers to the matches and team ids without copying
// what they point to; EnviarSorteo copies them into its message before returning, so they need to
// last just for this call.
void EnviarSorteoServidor(const CNXDate& fecha, const CDatosSorteo& d)
{
    CPartidaOnline* p = CPartidaOnline::ServidorDelHilo();
    if (!p)
        return;
    CPartidaOnline::SSorteo s;
    s.m_Fecha = FechaDifusion(fecha);
    s.m_szPrimero = d.m_szTitulo;
    s.m_szSegundo = d.m_szSubtitulo;
    s.m_nCompeticion = static_cast<uint32_t>(d.m_nCompeticion);
    // A negative count would become a huge unsigned one and drive the copying in EnviarSorteo far
    // past the arrays, so it is taken as 0.
    s.m_nEquipos = d.m_nEquipos > 0 ? static_cast<uint32_t>(d.m_nEquipos) : 0;
    s.m_pPartidos = d.m_pIda;
    s.m_pIdsEquipos = d.m_pGrupos;
    s.m_nBandera1 = d.m_bSoloIda ? 1 : 0;
    p->EnviarSorteo(s);
}


// The result says whether this thread has a server to take the event. It is true even when
// EnviarCampeon sends nothing because the game's option is off.
bool EnviarCampeonServidor(int32_t competicion, uint32_t equipo)
{
    CPartidaOnline* p = CPartidaOnline::ServidorDelHilo();
    if (!p)
        return false;
    const CNXDate hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
    p->EnviarCampeon(static_cast<uint32_t>(competicion), static_cast<uint16_t>(equipo), FechaDifusion(hoy));
    return true;
}

}  // namespace

// Finds the team's earliest match on or after `desde` across the loaded competitions. With `desde`
// 5 March, a match on 10 March in the first competition gives way to one on 7 March in a later
// one. When nothing is found it returns false and leaves the three outputs untouched.
bool CPartidaOnline::ProximoPartidoEquipo(uint32_t equipo, const CNXDate& desde, CNXDate& fecha, CPartido*& partido,
                                          CCompeticion*& competicion)
{
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (!lista)
        return false;
    bool hallado = false;
    for (CCompeticion* c : lista->m_aCompeticiones) {
        const int n = c->GetNumFechas();
        for (int i = 0; i < n; ++i) {
            const CNXDate* f = c->GetFecha(i);
            // `fecha` is compared only once something is found, since before that it holds
            // whatever the caller left in it. A date equal to the best so far is skipped too, so
            // on a tie the competition earlier in the list wins, and the match search is spared.
            if (!f || *f < desde || (hallado && !(*f < fecha)))
                continue;
            CPartido* p = nullptr;
            char texto[256] = {};
            if (c->BuscarPartido(p, *f, equipo, texto, sizeof texto) && p) {
                fecha = *f;
                partido = p;
                competicion = c;
                hallado = true;
            }
        }
    }
    return hallado;
}

CPartidaOnline* CPartidaOnline::ServidorDelHilo()
{
    return t_pServidorHilo;
}

// Must be called on the thread that runs the season: a value set on one thread is not seen by
// another. Passing null makes that thread's hooks do nothing again.
void CPartidaOnline::PonerServidorDelHilo(CPartidaOnline* servidor)
{
    t_pServidorHilo = servidor;
}

// Installs functions, not a server. The hooks stay silent on a thread until PonerServidorDelHilo
// gives it one, so the two calls may come in either order.
void CPartidaOnline::InstalarEnviosServidor()
{
    EnlacePremios().m_pEnviarPaso = &EnviarPasoServidor;
    EnlacePantallasComp().m_pEnviarSorteoOnline = &EnviarSorteoServidor;
    EnlacePantallasComp().m_pEnviarCampeonOnline = &EnviarCampeonServidor;
}

void CPartidaOnline::EnviarCampeon(uint32_t competicion, uint16_t equipo, const SFechaVTDA& fecha)
{
    // This option silences the whole event, the log line included.
    if (!m_Opciones.m_aBanderas[2])
        return;
    CVTDACampeonCompeticion m;
    m.m_nCompeticion = competicion;
    m.m_Fecha = fecha;
    m.m_nEquipo = equipo;
    EnviarAClientes(m);
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    // The clients have their message by now; an unknown club costs just the log line, which needs
    // its name. An unknown competition merely leaves its name out of the line.
    if (!equipos || !equipos->ExisteEquipo(equipo))
        return;
    std::string linea = std::string("****** ") + equipos->GetEquipo(equipo)->GetNombre() + " CAMPEON DE ";
    if (CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones)
        if (CCompeticion* c = l->GetCompeticion(static_cast<int32_t>(competicion))) {
            char nombre[256] = {};
            c->GetNombre(nombre, sizeof nombre);
            linea += nombre;
        }
    linea += " ******";
    Log(linea.c_str());
}

void CPartidaOnline::EnviarPremiosManager(const SFechaVTDA& fecha, const SListaPremiosVTDA& premios)
{
    EnviarListaPremios<CVTDAPremiosManager>(*this, fecha, premios);
}

void CPartidaOnline::EnviarPremiosGoleadores(const SFechaVTDA& fecha, const SListaPremiosVTDA& premios)
{
    EnviarListaPremios<CVTDAPremiosGoleadores>(*this, fecha, premios);
}

void CPartidaOnline::EnviarPremiosPorteros(const SFechaVTDA& fecha, const SListaPremiosVTDA& premios)
{
    EnviarListaPremios<CVTDAPremiosPorteros>(*this, fecha, premios);
}

void CPartidaOnline::EnviarPremiosJugador(const SFechaVTDA& fecha, const SListaPremiosVTDA& premios)
{
    EnviarListaPremios<CVTDAPremiosJugador>(*this, fecha, premios);
}

// The finals are copied into the message as given; with none, the clients still receive the date.
void CPartidaOnline::EnviarPantFinalComp(const SFechaVTDA& fecha, const std::vector<CVTDAPantFinalComp::SFinal>& finales)
{
    CVTDAPantFinalComp m;
    m.m_Fecha = fecha;
    m.m_aFinales = finales;
    EnviarAClientes(m);
}

void CPartidaOnline::EnviarPantFinalLiga(const SFechaVTDA& fecha)
{
    CVTDAPantFinalLiga m;
    m.m_Fecha = fecha;
    EnviarAClientes(m);
}

void CPartidaOnline::EnviarPantClasifGlobal(const SFechaVTDA& fecha)
{
    CVTDAPantClasifGlobal m;
    m.m_Fecha = fecha;
    EnviarAClientes(m);
}

void CPartidaOnline::EnviarPantInicioComp(const SFechaVTDA& fecha,
                                          const std::vector<CVTDAPantInicioComp::SEntrada>& entradas)
{
    EnviarInicio<CVTDAPantInicioComp>(*this, fecha, entradas);
}

void CPartidaOnline::EnviarPantInicioLiga(const SFechaVTDA& fecha,
                                          const std::vector<CVTDAPantInicioLiga::SEntrada>& entradas)
{
    EnviarInicio<CVTDAPantInicioLiga>(*this, fecha, entradas);
}

// Sends a draw either as team ids or as matches, never both: when ids are present, the matches are
// ignored. With neither, the message still goes out with its titles and count.
void CPartidaOnline::EnviarSorteo(const SSorteo& s)
{
    CVTDASorteoCompeticion m;
    m.m_Fecha = s.m_Fecha;
    lstrcpyA(m.m_szTitulo, s.m_szPrimero);
    lstrcpyA(m.m_szSubtitulo, s.m_szSegundo);
    m.m_nCompeticion = s.m_nCompeticion;
    m.m_nEquipos = s.m_nEquipos;
    m.m_nPalabra = 0xFFFFFFFFu;
    m.m_nSorteo1 = s.m_nBandera1;
    m.m_nSorteo2 = s.m_nBandera2;
    if (!s.m_pIdsEquipos) {
        // Two teams make a match, so 16 teams read 8 matches. The array must hold at least
        // m_nEquipos / 2 of them.
        if (s.m_pPartidos)
            for (uint32_t i = 0; i < s.m_nEquipos / 2; ++i)
                m.m_aPartidos.push_back({s.m_pPartidos[i].m_nLocal, s.m_pPartidos[i].m_nVisitante,
                                         s.m_pPartidos[i].m_nEstadio});
    } else {
        // Here the count is of ids, not pairs: the array must hold m_nEquipos entries.
        m.m_aIdsEquipos.assign(s.m_pIdsEquipos, s.m_pIdsEquipos + s.m_nEquipos);
    }
    EnviarAClientes(m);
    Log(LineaFormato("*** SORTEO DE LA COMPETICION %u ENVIADO ***", static_cast<unsigned>(m.m_nCompeticion)));
}

// Removes the user entry of the club's manager, telling its client first. Returns false, with
// nothing sent or logged, when no entry holds the club.
bool CPartidaOnline::DespedirUsuario(uint32_t equipo, const char* texto, const SFechaVTDA& fecha)
{
    const auto u = std::find_if(m_aUsuarios.begin(), m_aUsuarios.end(),
                                [equipo](const CUsuarioPartida& x) { return x.m_nEquipo == equipo; });
    if (u == m_aUsuarios.end())
        return false;
    // Without a network object the fixed server id stands in, so entries owned by the server are
    // still recognised.
    const uint32_t servidor = m_pRed ? m_pRed->GetIdServidor() : CNetTCPSockets::kIdServidor;
    // Copied out because the channel takes the recipient's id by address. An entry owned by the
    // server has no remote client to tell, so it is removed without a message.
    const uint32_t dueno = u->m_nPropietario;
    if (dueno != servidor && equipo != 0 && m_pCanal) {
        CVTDADespedirJugador d;
        // A null text is sent as an empty one, and a long text is cut to the field with its
        // closing zero kept.
        std::snprintf(d.m_szTexto, sizeof d.m_szTexto, "%s", texto ? texto : "");
        d.m_Fecha = fecha;
        d.m_nEquipo = static_cast<uint16_t>(equipo);
        m_pCanal->Enviar(&d, &dueno);
    }
    char linea[256];
    const CListaEquipos* l = CContextoJuego::m_pListaEquipos;
    const CEquipo* e = l && equipo != 0 && l->ExisteEquipo(equipo) ? l->GetEquipo(equipo) : nullptr;
    std::snprintf(linea, sizeof linea, "*** DESPEDIDO EL MANAGER DE %s ***", e ? e->GetNombre() : "?");
    Log(linea);
    // The lock covers the change to the table and is held until the return. The erase comes last
    // because `u` is used above and is no longer valid afterwards.
    CCerrojoSesionOnline c(Mutex());
    m_aUsuarios.erase(u);
    return true;
}

// Gives a line such as "7/3, Copa, Local - Visitante", counting a match played today as the next
// one. Without a match or a club list it returns an empty string and leaves `ids` as it was.
std::string CPartidaOnline::TextoProximoPartido(uint32_t equipo, CLineaChat* ids) const
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    const CNXDate hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
    CNXDate fecha;
    CPartido* partido = nullptr;
    CCompeticion* competicion = nullptr;
    if (!equipos || !ProximoPartidoEquipo(equipo, hoy, fecha, partido, competicion))
        return {};
    auto nombre = [&](uint32_t id) -> std::string {
        return equipos->ExisteEquipo(id) ? equipos->GetEquipo(id)->GetNombre() : "???";
    };
    // `ids` is optional. It receives the same match as numbers, so the caller need not take the
    // text apart.
    if (ids) {
        ids->m_nCompeticion = static_cast<uint32_t>(competicion->GetId());
        ids->m_nDia = static_cast<uint8_t>(fecha.GetDay());
        ids->m_nMes = static_cast<uint8_t>(fecha.GetMonth());
        ids->m_nLocal = static_cast<uint16_t>(partido->m_nLocal);
        ids->m_nVisitante = static_cast<uint16_t>(partido->m_nVisitante);
    }
    char nombreCompeticion[256] = {};
    competicion->GetNombre(nombreCompeticion, sizeof nombreCompeticion);
    char dia[48];
    std::snprintf(dia, sizeof dia, "%ld/%ld", static_cast<long>(fecha.GetDay()), static_cast<long>(fecha.GetMonth()));
    return std::string(dia) + ", " + nombreCompeticion + ", " + nombre(partido->m_nLocal) + " - " +
           nombre(partido->m_nVisitante);
}

// Sends the chat list for each group where a remote user in the season has a club. It does nothing
// on a client.
void CPartidaOnline::EnviarUsuariosChatATodos()
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (!equipos || !lista || (m_pBD && m_pBD->m_bCliente))
        return;
    const uint32_t servidor = m_pRed ? m_pRed->GetIdServidor() : CNetTCPSockets::kIdServidor;
    // EnviarUsuariosChat already reaches all the users of a group, so a second club of the same
    // group must not start it again. With clubs in groups 0, 0 and 1 of one competition, two lists
    // are sent, not three.
    std::vector<std::pair<int32_t, int>> enviados;  // competition and group
    // The club ids are gathered first, so the sending loop does not walk m_aUsuarios itself.
    std::vector<uint32_t> clubes;
    for (const CUsuarioPartida& u : m_aUsuarios)
        if (u.m_bEnTemporada && u.m_nPropietario != servidor && equipos->ExisteEquipo(u.m_nEquipo))
            clubes.push_back(u.m_nEquipo);
    for (uint32_t equipo : clubes) {
        const int32_t id = static_cast<int32_t>(equipos->GetEquipo(equipo)->m_nCompeticion);
        const int posicion = lista->BuscarId(id);
        CCompeticion* competicion = posicion >= 0 ? lista->m_aCompeticiones[posicion] : nullptr;
        const int grupo = competicion ? competicion->GetGrupoDeEquipo(equipo) : -1;
        // A club whose competition is not found, or that is in none of its groups, has a negative
        // group and is passed over.
        if (grupo < 0 || std::find(enviados.begin(), enviados.end(), std::make_pair(id, grupo)) != enviados.end())
            continue;
        enviados.emplace_back(id, grupo);
        EnviarUsuariosChat(equipo);
    }
}

// Builds one list with a line for each team in the club's group, then sends that same list to the
// remote users who run teams in it.
void CPartidaOnline::EnviarUsuariosChat(uint32_t equipo)
{
    // A client has nobody to send the list to; it just marks its chat data as changed.
    if (m_pBD && m_pBD->m_bCliente) {
        m_bMensajesChatCambiados = true;
        return;
    }
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (!equipos || !lista || !equipos->ExisteEquipo(equipo))
        return;
    const int posicion = lista->BuscarId(static_cast<int32_t>(equipos->GetEquipo(equipo)->m_nCompeticion));
    if (posicion < 0)
        return;
    CCompeticion* competicion = lista->m_aCompeticiones[posicion];
    const int grupo = competicion ? competicion->GetGrupoDeEquipo(equipo) : -1;
    if (grupo < 0)
        return;
    CVTDAChatUsers m;
    const int n = competicion->GetNumEquiposGrupo(grupo);
    for (int i = 0; i < n; ++i) {
        const uint16_t id = competicion->GetEquipoGrupo(grupo, i);
        CVTDAChatUsers::SLinea l;
        l.m_nEquipo = id;
        if (equipos->ExisteEquipo(id))
            lstrcpyA(l.m_szNombre, equipos->GetEquipo(id)->GetNombre());
        l.m_bHumano = EsEquipoHumano(id);
        const CUsuarioPartida* u = UsuarioDeEquipo(id);
        // A team without a user entry asks with an empty name instead of reading through a null
        // pointer.
        l.m_nValor = static_cast<uint32_t>(SegundosRestantes(u ? u->m_szUsuario : ""));
        // Just human-managed teams get their next match. The call fills the line's match ids as
        // well as its text, so it must come before the line is copied into the message.
        if (l.m_bHumano)
            lstrcpyA(l.m_szPartido, TextoProximoPartido(id, &l).c_str());
        m.m_aLineas.push_back(l);
    }
    // Once to each user who runs one of the group's human-managed teams.
    const uint32_t servidor = m_pRed ? m_pRed->GetIdServidor() : CNetTCPSockets::kIdServidor;
    // Owners already served. A user who runs two teams of the group appears on two lines but gets
    // one message.
    std::vector<uint32_t> enviados;
    for (const CVTDAChatUsers::SLinea& l : m.m_aLineas) {
        const CUsuarioPartida* u = l.m_bHumano ? UsuarioDeEquipo(l.m_nEquipo) : nullptr;
        // A computer's team gives a null `u`, which is tested first because the other conditions
        // read through it.
        if (!u || u->m_nPropietario == servidor ||
            std::find(enviados.begin(), enviados.end(), u->m_nPropietario) != enviados.end())
            continue;
        enviados.push_back(u->m_nPropietario);
        if (m_pCanal)
            m_pCanal->Enviar(&m, &u->m_nPropietario);
    }
}
