// The server's season: dates sent to the human-managed teams that play, their answers, the day run in
// one write, the match parts of the human teams' matches.
#include "online/temporadaservidor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <type_traits>
#include <vector>

#include "competitions/competicion.h"
#include "competitions/controlpartido.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepartido.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaentrenadores.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "online/data/clasesdatos.h"
#include "online/data/eventos.h"
#include "online/data/sesion.h"
#include "online/partida.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_Online.h"
#include "texts/tx_nxdate.h"

namespace {

thread_local CTemporadaServidor* t_pTemporadaServidor = nullptr;

constexpr int kParteMediaServidor = 1;  // the match screens' half-time call
constexpr int kParteFinalServidor = 6;  // their end-of-match call

SFechaVTDA FechaServidor(const CNXDate& f)
{
    return {static_cast<uint8_t>(f.GetDay()), static_cast<uint8_t>(f.GetMonth()), static_cast<uint16_t>(f.GetYear())};
}

bool ExisteEquipoTemporada(uint32_t id)
{
    CListaEquipos* l = CContextoJuego::m_pListaEquipos;
    return id != 0 && l && l->ExisteEquipo(id);
}

const char* NombreEquipoTemporada(uint32_t id)
{
    CListaEquipos* l = CContextoJuego::m_pListaEquipos;
    const CEquipo* e = l && l->ExisteEquipo(id) ? l->GetEquipo(id) : nullptr;
    return e ? e->GetNombre() : "?";
}

}  // namespace

CTemporadaServidor::CTemporadaServidor(CPartidaOnline& partida) : m_Partida(partida)
{
    t_pTemporadaServidor = this;
    m_pPantallasAnterior = EnlacePartido().m_pEjecutarPantallas;
    EnlacePartido().m_pEjecutarPantallas = &CTemporadaServidor::PantallasPartido;
    m_pDespedirAnterior = EnlacePantallasComp().m_pDespedirManager;
    EnlacePantallasComp().m_pDespedirManager = &CTemporadaServidor::DespedirManager;
    m_pPrepararAnterior = EnlacePartido().m_pPrepararPartido;
    EnlacePartido().m_pPrepararPartido = &CTemporadaServidor::PrepararPartido;
    m_aContextoAnterior[0] = CContextoJuego::m_bPartidaOnline;
    m_aContextoAnterior[1] = CContextoJuego::m_bServidorOnline;
    m_aContextoAnterior[2] = CContextoJuego::m_bMostrarPartidos;
    m_aContextoAnterior[3] = CContextoJuego::m_bSinMensajes;
    // The competitions send their draws and champions to the clients; the human clubs' matches are
    // played here, their screens being the match parts. Nothing is shown on this thread: the
    // season's award and information steps send their lists to the clients instead.
    CContextoJuego::m_bPartidaOnline = 1;
    CContextoJuego::m_bServidorOnline = 1;
    CContextoJuego::m_bMostrarPartidos = 1;
    CContextoJuego::m_bSinMensajes = 1;
    if (COpciones* o = CContextoJuego::m_pOpciones)
        m_nPremiosMesAnterior = o->GetOpcion(kOpcionPremiosMes);
    AplicarOpcionesPartida();
    m_Primera = CListaCompeticiones::PrimeraFechaJuego();
    if (CContextoJuego::m_pFechaActual)
        *CContextoJuego::m_pFechaActual = m_Primera;
    CContextoJuego::m_pPartidoActual = nullptr;
}

CTemporadaServidor::~CTemporadaServidor()
{
    if (EnlacePartido().m_pEjecutarPantallas == &CTemporadaServidor::PantallasPartido)
        EnlacePartido().m_pEjecutarPantallas = m_pPantallasAnterior;
    if (EnlacePantallasComp().m_pDespedirManager == &CTemporadaServidor::DespedirManager)
        EnlacePantallasComp().m_pDespedirManager = m_pDespedirAnterior;
    if (EnlacePartido().m_pPrepararPartido == &CTemporadaServidor::PrepararPartido)
        EnlacePartido().m_pPrepararPartido = m_pPrepararAnterior;
    CContextoJuego::m_bPartidaOnline = m_aContextoAnterior[0];
    CContextoJuego::m_bServidorOnline = m_aContextoAnterior[1];
    CContextoJuego::m_bMostrarPartidos = m_aContextoAnterior[2];
    CContextoJuego::m_bSinMensajes = m_aContextoAnterior[3];
    if (COpciones* o = CContextoJuego::m_pOpciones; o && m_nPremiosMesAnterior >= 0)
        o->SetOpcion(kOpcionPremiosMes, m_nPremiosMesAnterior);
    if (t_pTemporadaServidor == this)
        t_pTemporadaServidor = nullptr;
}

static_assert(kMaxEstadoTemporadaServidor == 4, "the file's states are CTemporadaServidor's");

SEstadoTemporadaServidor CTemporadaServidor::Estado() const
{
    SEstadoTemporadaServidor e;
    e.m_nEstado = static_cast<uint8_t>(m_eEstado);
    e.m_nDias = m_nDias;
    e.m_nTemporadas = m_nTemporadas;
    // The date waited for is opened again on a restart, as it was opened.
    e.m_bEntreTemporadas = m_eEstado == kEsperandoFechas ? m_bFechaEntreTemporadas : m_bEntreTemporadas;
    e.m_bFin = m_bFin;
    e.m_Primera = m_Primera;
    return e;
}

void CTemporadaServidor::AplicarOpcionesPartida()
{
    // The month's awards as the game's options say (their flag 3, which the clients take for the
    // same option): the season's steps send a month's pages only with it on.
    if (COpciones* o = CContextoJuego::m_pOpciones)
        o->SetOpcion(kOpcionPremiosMes, m_Partida.m_Opciones.m_aBanderas[3] != 0);
}

void CTemporadaServidor::Restaurar(const SEstadoTemporadaServidor& e)
{
    // The kept game brought its own options: the game's are the server's settings.
    AplicarOpcionesPartida();
    static_assert(kTerminada == 4);
    m_eEstado = e.m_nEstado <= kTerminada ? static_cast<EEstado>(e.m_nEstado) : kParada;
    // A date waited for: its events were sent to links of the process gone.
    if (m_eEstado == kEsperandoFechas)
        m_eEstado = kAbrirFecha;
    m_aFechas.clear();
    m_nDias = e.m_nDias;
    m_nTemporadas = e.m_nTemporadas;
    m_bEntreTemporadas = e.m_bEntreTemporadas;
    m_bFin = e.m_bFin;
    m_Primera = e.m_Primera;
}

bool CTemporadaServidor::HayUsuarioEnTemporada() const
{
    const uint32_t servidor = m_Partida.Red() ? m_Partida.Red()->GetIdServidor() : CNetTCPSockets::kIdServidor;
    return std::any_of(m_Partida.Usuarios().begin(), m_Partida.Usuarios().end(), [&](const CUsuarioPartida& u) {
        return u.m_bEnTemporada && u.m_nPropietario != servidor && CPartidaOnline::EsEquipoHumano(u.m_nEquipo);
    });
}

template <class T>
bool CTemporadaServidor::TomarRespuestas(std::vector<SPendiente>& pendientes)
{
    CCanalMensajes* canal = m_Partida.Canal();
    if (!canal)
        return true;
    uint32_t de = 0;
    // A bounded number a step: a client that keeps sending cannot hold the season.
    for (int n = 0; n < CPartidaOnline::kMaxPorRonda; ++n) {
        auto m = RecibirMensaje<T>(canal, de);
        if (!m)
            break;
        const auto it = std::find_if(pendientes.begin(), pendientes.end(), [&](const SPendiente& p) {
            return p.m_nEquipo == m->m_nEquipo && p.m_nPropietario == de;
        });
        if (it == pendientes.end())
            continue;  // late, repeated or not this client's: nothing waits for it
        char linea[256];
        std::snprintf(linea, sizeof linea, "*** %s RECIBIDO DE %s ***", T::kNombreClase,
                      NombreEquipoTemporada(it->m_nEquipo));
        m_Partida.Log(linea);
        pendientes.erase(it);
    }
    // An owner gone: the server holds the team now and answers for it. Inside the day's write the user
    // table keeps a departed owner until the write ends, so his link is asked too: a match part
    // sent to a client that has gone does not wait out its playing time.
    for (size_t i = pendientes.size(); i-- > 0;) {
        if (m_Partida.IdUsuarioPorEquipo(pendientes[i].m_nEquipo) == static_cast<int32_t>(pendientes[i].m_nPropietario) &&
            m_Partida.PropietarioEnlazado(pendientes[i].m_nPropietario))
            continue;
        char linea[256];
        std::snprintf(linea, sizeof linea, "*** %s SIN DUENO: NO SE ESPERA ***", NombreEquipoTemporada(pendientes[i].m_nEquipo));
        m_Partida.Log(linea);
        // A date she left open is played without her: she is told once she is back.
        if constexpr (std::is_same_v<T, CVTDADateReady>)
            if (&pendientes == &m_aFechas)
                m_aSinUsuario.push_back(pendientes[i].m_nEquipo);
        pendientes.erase(pendientes.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return pendientes.empty();
}

bool CTemporadaServidor::Paso(const volatile std::sig_atomic_t* parar)
{
    m_pParar = parar;
    if (m_eEstado == kParada || m_eEstado == kTerminada)
        return false;
    // A stop asked for starts nothing more: a day's write may wait for its holders.
    if (parar && *parar)
        return true;
    // Each step under the settings' options: a user's entry, a kept game or a client's list of
    // managers may have brought others since.
    AplicarOpcionesPartida();
    std::vector<SPendiente> ninguno;
    TomarRespuestas<CVTDAJugarPartePartido>(ninguno);
    switch (m_eEstado) {
    case kSinEmpezar: {
        TomarRespuestas<CVTDADateReady>(ninguno);
        const COpcionesServidor& o = m_Partida.m_Opciones;
        if (!HayUsuarioEnTemporada() ||
            (o.m_aBanderas[5] && static_cast<int64_t>(std::time(nullptr)) < static_cast<int64_t>(o.m_nInicio)))
            return true;
        m_Partida.Log("=== EMPIEZA LA TEMPORADA DEL SERVIDOR ===");
        m_eEstado = kAbrirFecha;
        return true;
    }
    case kAbrirFecha:
        TomarRespuestas<CVTDADateReady>(ninguno);
        // With nobody in the season the days wait.
        if (HayUsuarioEnTemporada())
            AbrirFecha();
        return true;
    case kEsperandoFechas: {
        const bool hecho = TomarRespuestas<CVTDADateReady>(m_aFechas);
        if (!hecho && static_cast<int32_t>(m_Partida.Reloj().Ahora() - m_nLimite) < 0)
            return true;
        if (!hecho)
            m_Partida.Log("*** TIEMPO DE PREPARACION AGOTADO ***");
        m_aFechas.clear();
        try {
            if (!JugarDia())
                return true;  // stopping: the day is still to play
        } catch (const CGFXException& e) {
            char linea[256];
            std::snprintf(linea, sizeof linea, "*** ERROR: EL DIA NO SE PUDO JUGAR (%d); TEMPORADA PARADA ***",
                          e.GetCode());
            m_Partida.Log(linea);
            m_eEstado = kParada;
            return false;
        }
        if (m_bFin) {
            TerminarPartida();
            return false;
        }
        m_eEstado = kAbrirFecha;
        return true;
    }
    case kParada:
    case kTerminada:
        break;
    }
    return false;
}

void CTemporadaServidor::AbrirFecha()
{
    CCanalMensajes* canal = m_Partida.Canal();
    const CNXDate hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
    const uint32_t segundos = Segundos(m_Partida.m_Opciones.m_nTiempoPreparacion, kPreparacionDefecto);
    const uint32_t servidor = m_Partida.Red() ? m_Partida.Red()->GetIdServidor() : CNetTCPSockets::kIdServidor;
    m_aFechas.clear();
    m_aSinUsuario.clear();
    for (const CUsuarioPartida& u : m_Partida.Usuarios()) {
        if (!u.m_bEnTemporada || u.m_nPropietario == servidor || !CPartidaOnline::EsEquipoHumano(u.m_nEquipo) ||
            !canal)
            continue;
        // The offline day stops at a human club's match (one against a club that is not in the game
        // is not played): so does the server's. Between two seasons every club stops, with its match
        // when it has one that day, else with none.
        CNXDate fecha;
        CPartido* partido = nullptr;
        CCompeticion* competicion = nullptr;
        const bool juega = CPartidaOnline::ProximoPartidoEquipo(u.m_nEquipo, hoy, fecha, partido, competicion) &&
                           fecha == hoy && partido && ExisteEquipoTemporada(partido->m_nLocal) &&
                           ExisteEquipoTemporada(partido->m_nVisitante);
        if (!juega && !m_bEntreTemporadas)
            continue;
        CVTDADateReady d;
        d.m_nEquipo = static_cast<uint16_t>(u.m_nEquipo);
        d.m_Fecha = d.m_FechaSegunda = FechaServidor(hoy);
        d.m_nSemana = CContextoJuego::m_nSemana;
        if (juega) {
            d.m_nCompeticion = competicion ? static_cast<uint32_t>(competicion->GetId()) : 0;
            d.m_Partido = *partido;
        } else {
            // No match: the club's own league, where its hub opens.
            const CEquipo* e = CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(u.m_nEquipo)
                                                               : nullptr;
            d.m_nCompeticion = e ? e->m_nCompeticion : 0xFFFFu;
        }
        // The user's time goes ahead of the date: his hub, opened on the date, finds its countdown
        // already there (sent after it, the time may reach the client a read later than the date).
        CVTDATimeRemaining t;
        t.m_nClave = segundos;
        t.m_nSecuencia = ++m_nSecuencia;
        const uint32_t a = u.m_nPropietario;
        if (!canal->Enviar(&t, &a) || !canal->Enviar(&d, &a))
            continue;  // a link that failed: the sweep gives the team to the server
        m_Partida.MarcarUsuario(u.m_szUsuario, static_cast<int32_t>(segundos));
        m_aFechas.push_back({u.m_nEquipo, u.m_nPropietario});
        char linea[256];
        if (juega)
            std::snprintf(linea, sizeof linea, "*** FECHA %02d/%02d/%04d LISTA PARA %s (COMPETICION %u: %s - %s) ***",
                          hoy.GetDay(), hoy.GetMonth(), hoy.GetYear(), NombreEquipoTemporada(u.m_nEquipo),
                          d.m_nCompeticion, NombreEquipoTemporada(d.m_Partido.m_nLocal),
                          NombreEquipoTemporada(d.m_Partido.m_nVisitante));
        else
            std::snprintf(linea, sizeof linea, "*** FECHA %02d/%02d/%04d ENTRE TEMPORADAS LISTA PARA %s ***",
                          hoy.GetDay(), hoy.GetMonth(), hoy.GetYear(), NombreEquipoTemporada(u.m_nEquipo));
        m_Partida.Log(linea);
    }
    // The chat strips' rows: every user's time for the date and next match, after the dates.
    m_Partida.EnviarUsuariosChatATodos();
    m_bFechaEntreTemporadas = m_bEntreTemporadas;
    m_bEntreTemporadas = false;
    m_nLimite = m_Partida.Reloj().Ahora() + segundos * 1000u;
    m_eEstado = kEsperandoFechas;
}

bool CTemporadaServidor::JugarDia()
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    CListaCompeticiones* competiciones = CContextoJuego::m_pListaCompeticiones;
    CNXDate* fecha = CContextoJuego::m_pFechaActual;
    if (!equipos || !competiciones || !fecha)
        throw CGFXException(0, "sin juego");
    // Everything may change in a day: every data class, every key.
    std::vector<CClaveGrupo> items;
    int n = 0;
    const SClaseTablaVTDA* tabla = TablaClasesDatosVTDA(n);
    for (int i = 0; i < n; ++i)
        items.push_back({tabla[i].m_pFabrica, 0, 1});
    const bool jugado = m_Partida.EscrituraClases(items, [&] {
        // The offline day: the season under way from its first match date, Monday's pass, the
        // call-ups, the matches, the training; Sunday's turn and weekly pass; the next day.
        // The clubs played without the owner who left the date open: told in their offices, with
        // the date, as the day's own notices are (a club no human runs any more is not).
        for (const uint32_t id : m_aSinUsuario)
            if (CEquipo* e = CPartidaOnline::EsEquipoHumano(id) ? equipos->GetEquipo(id) : nullptr)
                e->EnviarAviso(AvisoFechaSinUsuario(*fecha));
        m_aSinUsuario.clear();
        if (!(*fecha < m_Primera))
            equipos->m_bTemporadaEnCurso = 1;
        if (fecha->EsLunes())
            equipos->PasoLunes();
        equipos->ProcesarConvocatorias();
        competiciones->PrepararFecha(*fecha);
        competiciones->JugarFecha(*fecha);
        equipos->ActualizarEntrenamientos();
        CContextoJuego::m_pPartidoActual = nullptr;
        CContextoJuego::m_pCompeticionActual = nullptr;
        if (fecha->EsDomingo()) {
            equipos->TurnoManagers();
            equipos->PasoSemanal();
        }
        equipos->m_bTemporadaEnCurso = competiciones->TodasTerminadas(*fecha) ? 0 : 1;
        fecha->SumarDias(1);
        if (equipos->m_bTemporadaEnCurso)
            return;
        ++m_nTemporadas;
        char linea[128];
        std::snprintf(linea, sizeof linea, "=== TEMPORADA %u TERMINADA ===", m_nTemporadas);
        m_Partida.Log(linea);
        // The options' last season: the game ends with it (the users are dismissed after the write).
        const uint32_t duracion = m_Partida.m_Opciones.m_nDuracion;
        if (duracion != 0 && m_nTemporadas >= duracion) {
            m_bFin = true;
            return;
        }
        // The season has ended: the next one starts.
        if (fecha->EsLunes())
            equipos->PasoLunes();
        competiciones->CambioTemporada(*fecha);
        equipos->NuevaTemporada();
        if (CContextoJuego::m_pListaEntrenadores)
            CContextoJuego::m_pListaEntrenadores->FinTemporada();
        m_Primera = CListaCompeticiones::PrimeraFechaJuego();
        m_bEntreTemporadas = true;
        m_Partida.Log("=== NUEVA TEMPORADA ===");
    }, m_pParar);
    if (!jugado)
        return false;
    ++m_nDias;
    return true;
}

void CTemporadaServidor::TerminarPartida()
{
    m_eEstado = kTerminada;
    m_aFechas.clear();
    const CNXDate hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
    // Each dismissal takes its user out of the table: bounded by the table's size.
    for (size_t n = m_Partida.Usuarios().size(); n > 0 && !m_Partida.Usuarios().empty(); --n)
        m_Partida.DespedirUsuario(m_Partida.Usuarios().front().m_nEquipo, kTextoFin, FechaServidor(hoy));
    m_Partida.Log("=== FIN DE LA PARTIDA ===");
}

void CTemporadaServidor::DespedirManager(int indice)
{
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    if (!managers || indice < 0 || indice >= managers->GetNum())
        return;
    const uint32_t equipo = (*managers)[indice].m_nEquipo;
    managers->DespedirManager(indice);
    // Without his word the user would keep a club no manager runs, and get no date again.
    if (CTemporadaServidor* t = t_pTemporadaServidor) {
        const CNXDate hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
        t->m_Partida.DespedirUsuario(equipo, kTextoDespido, FechaServidor(hoy));
    }
}

bool CTemporadaServidor::AlineacionRechazada(const CEquipo& equipo)
{
    // The hub's own rule before it lets its manager go on to the match.
    return equipo.FaltaAlineacion() != CEquipo::kAlineacionValida;
}

void CTemporadaServidor::PrepararPartido(CEquipo* equipo)
{
    CTemporadaServidor* t = t_pTemporadaServidor;
    if (!equipo)
        return;
    if (t && t->m_pPrepararAnterior)
        t->m_pPrepararAnterior(equipo);
    else
        equipo->PrepararPartido();
    // No hub runs on the server: its owner answered before the day's write (an illness of its
    // steps comes after), or she is away and the line-up is the one she left.
    if (!t || !CPartidaOnline::EsEquipoHumano(equipo->m_nId) || !AlineacionRechazada(*equipo))
        return;
    std::string fuera;
    std::vector<uint32_t> idsFuera;
    for (int i = 0; i < equipo->GetNumJugadores(); ++i) {
        const CJugador* j = equipo->GetJugador(i);
        if (!j || j->m_nHueco < 1 || j->m_nHueco > 11 || CJugador::EstadoPermiteJugar(j->GetEstado()))
            continue;
        if (!fuera.empty())
            fuera += ", ";
        fuera += j->GetNombre();
        idsFuera.push_back(j->m_nId);
    }
    equipo->AlineacionAutomatica();
    // Her line-up was valid when she answered (the hub lets no other through): the notice names each
    // starter the match's preparation left unable to play (an illness it drew), or says only that
    // it was not valid where no starter was out (too many foreigners).
    if (CContextoJuego::m_pFechaActual) {
        const CNXDate& hoy = *CContextoJuego::m_pFechaActual;
        if (idsFuera.empty())
            equipo->EnviarAviso(AvisoAlineacionAutomatica(hoy));
        for (uint32_t id : idsFuera)
            equipo->EnviarAviso(AvisoTitularFuera(hoy, id));
    }
    char linea[512];
    std::snprintf(linea, sizeof linea, "*** ALINEACION DE %s NO VALIDA: JUEGA LA AUTOMATICA%s%s%s ***",
                  NombreEquipoTemporada(equipo->m_nId), fuera.empty() ? "" : " (FUERA: ", fuera.c_str(),
                  fuera.empty() ? "" : ")");
    t->m_Partida.Log(linea);
}

CNXAviso CTemporadaServidor::AvisoTitularFuera(const CNXDate& fecha, uint32_t jugador)
{
    // The automatic line-up's fields, and the man.
    CNXAviso aviso = AvisoAlineacionAutomatica(fecha);
    aviso.m_nTipo = kAvisoTitularFuera;
    aviso.m_nJugador = jugador;
    return aviso;
}

CNXAviso CTemporadaServidor::AvisoFechaSinUsuario(const CNXDate& fecha)
{
    // The same fields as the automatic line-up's notice: only the type differs.
    CNXAviso aviso = AvisoAlineacionAutomatica(fecha);
    aviso.m_nTipo = kAvisoFechaSinUsuario;
    return aviso;
}

CNXAviso CTemporadaServidor::AvisoAlineacionAutomatica(const CNXDate& fecha)
{
    char dia[kTamTexto], mes[kTamTexto];
    if (fecha.GetDay() == 1)
        PalabraAviso(dia, tx_nxdate::DIA_PRIMERO);
    else
        std::snprintf(dia, sizeof dia, "%d", fecha.GetDay());
    const int m = fecha.GetMonth() >= 1 && fecha.GetMonth() <= 12 ? fecha.GetMonth() : 1;
    PalabraAviso(mes, tx_nxdate::mesesfechadia[m - 1]);
    CNXAviso aviso;
    aviso.IniciarCompleto(kAvisoAlineacionAutomatica, 0, 0,
                          static_cast<uint32_t>(fecha.GetYear() > 0 ? fecha.GetYear() : 0), dia, mes);
    return aviso;
}

int CTemporadaServidor::PantallasPartido(CControlPartido& control, int tipo)
{
    CTemporadaServidor* t = t_pTemporadaServidor;
    if (!t)
        return 0;
    if (tipo == kParteMediaServidor)
        t->EnviarParte(control, 1);
    else if (tipo == kParteFinalServidor)
        t->EnviarParte(control, 2);
    return 0;
}

void CTemporadaServidor::EnviarParte(CControlPartido& /*control*/, uint8_t parte)
{
    CCanalMensajes* canal = m_Partida.Canal();
    const CPartido* partido = CControlPartido::Partido();
    if (!canal || !partido)
        return;
    const CNXDate hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
    const uint32_t segundos = Segundos(m_Partida.m_Opciones.m_nTiempoJuego, kJuegoDefecto);
    const uint32_t servidor = m_Partida.Red() ? m_Partida.Red()->GetIdServidor() : CNetTCPSockets::kIdServidor;
    std::vector<SPendiente> pendientes;
    for (uint32_t equipo : {static_cast<uint32_t>(partido->m_nLocal), static_cast<uint32_t>(partido->m_nVisitante)}) {
        const int32_t dueno = m_Partida.IdUsuarioPorEquipo(equipo);
        if (!CPartidaOnline::EsEquipoHumano(equipo) || dueno == CPartidaOnline::kIdUsuarioNulo ||
            static_cast<uint32_t>(dueno) == servidor || !m_Partida.PropietarioEnlazado(static_cast<uint32_t>(dueno)))
            continue;
        CVTDAJugarPartePartido m;
        m.m_nCompeticion = CContextoJuego::m_pCompeticionActual
                               ? static_cast<uint32_t>(CContextoJuego::m_pCompeticionActual->GetId())
                               : 65535u;
        m.m_Partido = *partido;
        m.m_nParte = parte;
        m.m_Fecha = FechaServidor(hoy);
        m.m_nEquipo = static_cast<uint16_t>(equipo);
        // The owner's own time left, as for a date: his client counts it down on the match screen and
        // lets him go on from it only while he has one (the match form of this message is the
        // countdown to another club's match, which leaves the screen's continue off). It goes ahead
        // of the part, as the match's facts do, so that the screen the part opens has both: after
        // the part it could reach a busy client a read later, and the screen open with no time.
        CVTDATimeRemaining t;
        t.m_nClave = segundos;
        t.m_nSecuencia = ++m_nSecuencia;
        const uint32_t a = static_cast<uint32_t>(dueno);
        CVTDAFichaPartido ficha;
        ficha.TomarDe(*partido);
        CVTDASucesosPartido sucesos;
        sucesos.TomarDe(*partido);
        // Only what the owner's build takes: an older one would close its session at a class it
        // does not know, and its match screen goes without the crowd or the scorers.
        const uint8_t capacidades = m_Partida.CapacidadesDe(a);
        if (((capacidades & kCapacidadSucesosPartido) && !canal->Enviar(&sucesos, &a)) ||
            ((capacidades & kCapacidadFichaPartido) && !canal->Enviar(&ficha, &a)) || !canal->Enviar(&t, &a) ||
            !canal->Enviar(&m, &a))
            continue;
        for (const CUsuarioPartida& u : m_Partida.Usuarios())
            if (u.m_nEquipo == equipo) {
                m_Partida.MarcarUsuario(u.m_szUsuario, static_cast<int32_t>(segundos));
                break;
            }
        pendientes.push_back({equipo, a});
        char linea[256];
        std::snprintf(linea, sizeof linea, "*** PARTE %u DEL PARTIDO %s - %s ENVIADA A %s ***", parte,
                      NombreEquipoTemporada(partido->m_nLocal), NombreEquipoTemporada(partido->m_nVisitante),
                      NombreEquipoTemporada(equipo));
        m_Partida.Log(linea);
        std::snprintf(linea, sizeof linea, "*** DATOS DEL PARTIDO %s - %s: %d ASIENTOS, %d%%, AFICION %d/%d, %d GRADOS ***",
                      NombreEquipoTemporada(partido->m_nLocal), NombreEquipoTemporada(partido->m_nVisitante),
                      ficha.m_nAforo, ficha.m_nAsistencia, ficha.m_nAficionLocal, ficha.m_nAficionVisitante,
                      ficha.m_nTemperatura);
        m_Partida.Log(linea);
    }
    // The match waits for its human sides within the playing time; the session goes on meanwhile.
    const uint32_t limite = m_Partida.Reloj().Ahora() + segundos * 1000u;
    while (!TomarRespuestas<CVTDAJugarPartePartido>(pendientes)) {
        if (static_cast<int32_t>(m_Partida.Reloj().Ahora() - limite) >= 0 || (m_pParar && *m_pParar)) {
            m_Partida.Log("*** TIEMPO DE JUEGO AGOTADO ***");
            break;
        }
        m_Partida.PasoSesion();
        m_Partida.Reloj().Dormir(10);
    }
}

const char* CTemporadaServidor::TextoDespedidaLocal(const char* recibido)
{
    if (!recibido)
        return "";
    if (std::strcmp(recibido, kTextoFin) == 0)
        return tx_Online::TX_FIN_PARTIDA_SERVIDOR;
    if (std::strcmp(recibido, kTextoDespido) == 0)
        return tx_Online::TX_DESPIDO_SERVIDOR;
    return recibido;
}
