// The server's round: the engine and the directory link, the sweep of vanished users, the game options,
// admission through the directory, chat relay, the team-selection data and the team selection.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "online/data/clasesdatos.h"
#include "online/data/sesion.h"
#include "online/partida.h"
#include "online/red/enlacetls.h"
#include "online/red/registrored.h"
#include "platform/win/cadenas.h"
#include "platform/win/sockets.h"

#include <sodium.h>

namespace {

// A name taken from the network, cut at its field and at the first zero.
std::string NombreCampoServidor(const char* campo, size_t tam)
{
    return std::string(campo, strnlen(campo, tam - 1));
}

// Two managers' names that read the same where the game shows them: the managers' list keeps a
// name's first CManager::kTamNombre - 1 characters, so names alike that far could not be told apart.
bool MismoNombreManager(const std::string& nombre, const char* otro)
{
    const size_t n = CManager::kTamNombre - 1;
    return nombre.substr(0, n) == std::string(otro, strnlen(otro, n));
}

bool TieneControlServidor(const std::string& texto)
{
    return std::any_of(texto.begin(), texto.end(), CaracterControlRed);
}

// A chat line as the other users get it: a control character of its sender's would start a line
// of its own on their screens (a line under another manager's name) or drive their terminal, and a
// byte no screen shows would hide what the line says; each is shown as '?'.
std::string TextoChatServidor(const char* campo, size_t tam)
{
    std::string texto = SinControlesRed(NombreCampoServidor(campo, tam));
    for (char& c : texto)
        if (ByteInvisibleTexto(static_cast<unsigned char>(c)))
            c = '?';
    return texto;
}

const CEquipo* EquipoServidor(uint32_t id)
{
    CListaEquipos* l = CContextoJuego::m_pListaEquipos;
    return l && id != 0 && l->ExisteEquipo(id) ? l->GetEquipo(id) : nullptr;
}

const char* NombreEquipoServidor(uint32_t id)
{
    const CEquipo* e = EquipoServidor(id);
    return e ? e->GetNombre() : "";
}

// Classes whose key is a team id, and classes whose key is a player id: a client writes them
// only for its own teams and their squads.
bool ClaveEsEquipoServidor(FabricaVTDA c)
{
    for (FabricaVTDA f :
         {FabricaDe<CVTDAEquipo>(), FabricaDe<CVTDACompeticionEquipo>(), FabricaDe<CVTDAHumanoEquipo>(),
          FabricaDe<CVTDAEmpleadosHumanoEquipo>(), FabricaDe<CVTDAJugadoresEquipo>(),
          FabricaDe<CVTDAJugadoresJuvenilesEquipo>(), FabricaDe<CVTDAOfertasJugadoresEquipo>(),
          FabricaDe<CVTDATacticasEquipo>(), FabricaDe<CVTDATacticasAttackDefendEquipo>(),
          FabricaDe<CVTDAEstadioEquipo>(), FabricaDe<CVTDAEvaluacionManagerEquipo>(),
          FabricaDe<CVTDAFichajesProximaTemporadaEquipo>(), FabricaDe<CVTDAFilialesEquipo>(),
          FabricaDe<CVTDAHandleEquipo>(), FabricaDe<CVTDACalendarioEquipo>(), FabricaDe<CVTDAEmpleados>()})
        if (f == c)
            return true;
    return false;
}

bool ClaveEsJugadorServidor(FabricaVTDA c)
{
    for (FabricaVTDA f :
         {FabricaDe<CVTDAJugador>(), FabricaDe<CVTDAJugadorTitular>(), FabricaDe<CVTDABasicosJugador>(),
          FabricaDe<CVTDAEstadisticasJugador>(), FabricaDe<CVTDALesionJugador>(), FabricaDe<CVTDASeguroJugador>(),
          FabricaDe<CVTDAContratoJugador>(), FabricaDe<CVTDAParametrosJugador>(),
          FabricaDe<CVTDAConvocatoriasJugador>(), FabricaDe<CVTDAIncidenciasJugador>()})
        if (f == c)
            return true;
    return false;
}

// The options a team entering the season sets, in this order: option and value.
constexpr std::pair<int, uint32_t> kOpcionesEntradaServidor[] = {{24, 0}, {10, 0}, {18, 0}, {0, 0}, {12, 1}, {13, 1},
                                                                 {16, 1}, {11, 0}, {5, 0},  {17, 0}, {20, 0}};

// The value the entry above gives an option (0 for one it leaves as it is).
uint32_t OpcionEntradaServidor(int opcion)
{
    for (const auto& [n, v] : kOpcionesEntradaServidor)
        if (n == opcion)
            return v;
    return 0;
}

// The competitions whose clubs the club choice offers: the leagues of the countries with their own
// team lists.
bool CompeticionDeSeleccionServidor(CCompeticion* c)
{
    if (!c)
        return false;
    const CDescriptorCompeticion& d = c->GetDescriptor();
    return d.m_bLiga && !d.m_bEliminatoria &&
           std::find(std::begin(CVTDASeleccionEquipoInfo::kPaises), std::end(CVTDASeleccionEquipoInfo::kPaises),
                     d.m_nPais) != std::end(CVTDASeleccionEquipoInfo::kPaises);
}

// A club the club choice offers: one of those competitions' groups holds it. No other club of the
// world (nor an id of another game's world) is the game's to take.
bool EquipoDeSeleccionServidor(uint32_t equipo)
{
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    if (!l || equipo == 0)
        return false;
    for (int i = 0; i < l->GetNum(); ++i) {
        CCompeticion* c = l->GetCompeticion(i);
        if (!CompeticionDeSeleccionServidor(c))
            continue;
        for (int g = 0; g < c->GetNumGrupos(); ++g)
            for (int k = 0; k < c->GetNumEquiposGrupo(g); ++k)
                if (c->GetEquipoGrupo(g, k) == equipo)
                    return true;
    }
    return false;
}

// The position of the team's human manager in the game's list, -1 when a computer runs it.
int IndiceManagerServidor(uint32_t equipo)
{
    CListaManagers* l = CContextoJuego::m_pListaManagers;
    if (!l || equipo == 0)
        return -1;
    for (int i = 0; i < l->GetNum(); ++i)
        if ((*l)[i].m_nEquipo == equipo)
            return i;
    return -1;
}

}  // namespace

const char* NombreManagerServidor(const std::string& escrito, std::string& nombre)
{
    nombre.clear();
    if (TieneControlServidor(escrito))
        return "NOMBRE CON CARACTERES DE CONTROL";
    if (std::any_of(escrito.begin(), escrito.end(),
                    [](char c) { return ByteInvisibleTexto(static_cast<unsigned char>(c)); }))
        return "NOMBRE CON CARACTERES QUE NO SE VEN";
    // The spaces a user cannot count on a screen: none at either end, one between two words.
    bool espacio = false;
    for (const char c : escrito) {
        if (c == ' ' || static_cast<unsigned char>(c) == 0xA0) {
            espacio = !nombre.empty();
            continue;
        }
        if (espacio)
            nombre += ' ';
        espacio = false;
        nombre += c;
    }
    return nombre.empty() ? "NOMBRE VACIO" : nullptr;
}

bool CPartidaOnline::EsEquipoHumano(uint32_t equipo)
{
    return IndiceManagerServidor(equipo) >= 0;
}

template <class F>
bool CPartidaOnline::EscrituraServidor(const std::vector<CClaveGrupo>& items, F cambio,
                                       const volatile std::sig_atomic_t* parar)
{
    m_pBD->PedirBloqueo(items);
    if (!m_pBD->BloquearClases(kPlazoBloqueoServidor, true, parar) && parar && *parar) {
        // Stopping: the holders keep what they hold and nothing has changed.
        m_pBD->DesbloquearClases();
        Log("*** PARADA PEDIDA: ESCRITURA ABANDONADA ***");
        return false;
    }
    cambio();
    for (const CClaveGrupo& it : items) {
        std::set<FabricaVTDA> visitadas;
        if (it.m_nClave == 0)
            m_pBD->IncrementarVersionesClase(it.m_pClase, visitadas);
        else
            m_pBD->IncrementarVersion(it.m_pClase, it.m_nClave, visitadas);
    }
    m_pBD->DesbloquearClases();
    return true;
}

bool CPartidaOnline::EscrituraClases(const std::vector<CClaveGrupo>& items, const std::function<void()>& cambio,
                                     const volatile std::sig_atomic_t* parar)
{
    return EscrituraServidor(items, [&] {
        try {
            cambio();
        } catch (...) {
            m_pBD->DesbloquearClases();
            throw;
        }
        m_bPartidaCambiada = 1;
    }, parar);
}

// ---- The engine's questions

bool CPartidaOnline::PuedeAutenticar(uint32_t id)
{
    for (const CAdmisionUsuario& a : m_aAdmitidos)
        if (a.m_nId == id)
            return true;
    return EquiposDe(id) > 0;
}

bool CPartidaOnline::PuedeEscribir(uint32_t id, FabricaVTDA clase, uint32_t clave)
{
    const bool equipo = ClaveEsEquipoServidor(clase);
    const bool jugador = ClaveEsJugadorServidor(clase);
    if (!equipo && !jugador)
        return true;
    if (clave == 0)
        return false;  // every team or every player at once is nobody's own
    for (const CUsuarioPartida& u : m_aUsuarios) {
        if (u.m_nPropietario != id)
            continue;
        if (equipo && u.m_nEquipo == clave)
            return true;
        if (jugador)
            if (const CEquipo* e = EquipoServidor(u.m_nEquipo))
                for (int i = 0; i < e->GetNumJugadores(); ++i)
                    if (const CJugador* j = e->GetJugador(i); j && j->m_nId == clave)
                        return true;
    }
    return false;
}

// ---- One round

bool CPartidaOnline::DirectorioNosAdmite() const
{
    // Until it answers the announcement (a directory of the older form never does) tickets are
    // asked about: the directory takes them after the announcement, in the link's order.
    return m_Directorio.Conectado() && (m_Directorio.EstadoAnfitrion() != EEstadoAnfitrion::kRespondido ||
                                        m_Directorio.RespuestaAnfitrion() == kAnfitrionAdmitidoDirectorio);
}

void CPartidaOnline::MantenerDirectorio()
{
    if (!m_bDirectorioPedido)
        return;
    const uint32_t ahora = m_Reloj.Ahora();
    if (m_Directorio.Conectado() && m_Directorio.EstadoAnfitrion() == EEstadoAnfitrion::kRespondido) {
        const uint8_t r = m_Directorio.RespuestaAnfitrion();
        if (r != m_nAnfitrionDicho) {
            m_nAnfitrionDicho = r;
            if (r == kAnfitrionAdmitidoDirectorio) {
                Log("*** EL DIRECTORIO TOMA ESTE SERVIDOR POR EL DE LA PARTIDA ***");
            } else if (r == kAnfitrionOtraClaveDirectorio) {
                Log("*** EL DIRECTORIO CONOCE EL SERVIDOR DE ESTA PARTIDA POR OTRO CERTIFICADO: NADIE PUEDE SER "
                    "ADMITIDO; SE REINTENTA ***");
                uint8_t guid[16] = {};
                const std::string partida = m_pRed && m_pRed->GetGuidSesion(guid) ? TextoHex16(guid) : "?";
                Log(LineaFormato("*** SI SE HIZO SU CLAVE DE NUEVO A PROPOSITO: EN EL DIRECTORIO, BORRAR LA LINEA %s DE "
                                 "anfitriones.txt O PONER anfitrion=%s,%s ***",
                                 partida.c_str(), partida.c_str(),
                                 m_pTLSServidor ? m_pTLSServidor->Huella().c_str() : "?"));
            } else if (r == kAnfitrionSinGuardarDirectorio) {
                Log("*** EL DIRECTORIO NO PUDO GUARDAR EL CERTIFICADO DE ESTE SERVIDOR: NADIE PUEDE SER ADMITIDO; SE "
                    "REINTENTA ***");
            } else {
                Log("*** EL DIRECTORIO NO LISTA ESTA PARTIDA EN LA DIRECCION DE ESTE SERVIDOR: NADIE PUEDE SER "
                    "ADMITIDO; SE REINTENTA ***");
            }
        }
        // Refused: announced again now and then, so that an operator's fix on the directory's side
        // (a key accepted, the game listed) takes without a restart.
        if (r != kAnfitrionAdmitidoDirectorio && ahora - m_nReanuncio >= kReanuncioDirectorio) {
            m_nReanuncio = ahora;
            uint8_t guid[16] = {};
            if (m_pRed && m_pRed->GetGuidSesion(guid))
                m_Directorio.AnunciarAnfitrion(TextoHex16(guid).c_str());
        }
    }
    if (m_Directorio.Conectado()) {
        // Opened again and still up a retry's time later: it holds.
        if (m_bDirectorioCaido && ahora - m_nReintentoDirectorio >= kReintentoDirectorio) {
            m_bDirectorioCaido = false;
            Log("*** ENLACE CON EL DIRECTORIO RECUPERADO ***");
        }
        return;
    }
    if (!m_bDirectorioCaido) {
        m_bDirectorioCaido = true;
        m_nReintentoDirectorio = ahora;
        Log("*** SIN ENLACE CON EL DIRECTORIO: NADIE PUEDE SER ADMITIDO; SE REINTENTA ***");
        return;
    }
    if (ahora - m_nReintentoDirectorio < kReintentoDirectorio)
        return;
    // AbrirDirectorio copies the host into the link's own field: from a copy.
    char host[sizeof m_Directorio.m_szHostRemoto] = {};
    std::strncpy(host, m_Directorio.m_szHostRemoto, sizeof host - 1);
    AbrirDirectorio(host, m_Directorio.m_nPuertoRemoto);
    m_nReintentoDirectorio = ahora;
}

void CPartidaOnline::PasoServidor()
{
    m_pBD->Procesar(0);
    {
        Mutex().Lock();
        m_Directorio.Procesar();
        if (m_Directorio.Conectado() && !m_Directorio.Vivo() && !m_bEnlaceDirectorioPerdido) {
            m_bEnlaceDirectorioPerdido = 1;
            m_Directorio.Cerrar();
        }
        MantenerDirectorio();
        for (const std::string& l : m_pBD->LineasLog())
            Log(l.c_str());
        Mutex().Unlock();
        m_pBD->BorrarLog();
    }
    if (!m_pBD->BloqueoEnCurso())
        BarridoDesconexiones();
    ServirServerData();
    ServirUserConnect();
    RespuestaAdmision();
    RespuestaAviso();
    RelevarChat();
    ServirSeleccionInfo();
    ServirSelectEquipo();
    if (!m_pBD->BloqueoEnCurso())
        ServirBorrarJugador();
    ServirCambiarNombre();
    if (!m_pBD->BloqueoEnCurso())
        ServirEntrarEnTemporada();
    // The round is over: a stop request waiting for it may go on.
    Mutex().Lock();
    m_bDetener = 0;
    Mutex().Unlock();
}

bool CPartidaOnline::PropietarioEnlazado(uint32_t id)
{
    if (!m_pRed)
        return false;
    if (id == m_pRed->GetIdServidor())
        return true;
    const std::vector<SJugadorRed>& jugadores = m_pRed->GetJugadores();
    return std::any_of(jugadores.begin(), jugadores.end(), [id](const SJugadorRed& j) { return j.m_nId == id; });
}

void CPartidaOnline::BarridoDesconexiones()
{
    const uint32_t servidor = m_pRed->GetIdServidor();
    const std::vector<SJugadorRed> jugadores = m_pRed->GetJugadores();
    for (size_t i = m_aUsuarios.size(); i-- > 0;) {
        const uint32_t p = m_aUsuarios[i].m_nPropietario;
        if (p == servidor ||
            std::any_of(jugadores.begin(), jugadores.end(), [p](const SJugadorRed& j) { return j.m_nId == p; }))
            continue;
        char linea[256];
        std::snprintf(linea, sizeof linea, "*** ELIMINADO JUGADOR %zu POR DESCONEXION DE JUEGO (%s) ***", i + 1,
                      NombreEquipoServidor(m_aUsuarios[i].m_nEquipo));
        Log(linea);
        m_aUsuarios[i].m_nPropietario = servidor;
    }
    // Forget what departed peers left behind in the admission lists.
    auto ido = [&](uint32_t id) {
        return std::none_of(jugadores.begin(), jugadores.end(), [id](const SJugadorRed& j) { return j.m_nId == id; });
    };
    m_aAdmitidos.erase(std::remove_if(m_aAdmitidos.begin(), m_aAdmitidos.end(),
                                      [&](const CAdmisionUsuario& a) { return ido(a.m_nId); }),
                       m_aAdmitidos.end());
    m_aConectados.erase(std::remove_if(m_aConectados.begin(), m_aConectados.end(), ido), m_aConectados.end());
    m_aCapacidades.erase(std::remove_if(m_aCapacidades.begin(), m_aCapacidades.end(),
                                        [&](const auto& c) { return ido(c.first); }),
                         m_aCapacidades.end());
    m_aChat.erase(std::remove_if(m_aChat.begin(), m_aChat.end(), [&](const auto& c) { return ido(c.first); }),
                  m_aChat.end());
}

void CPartidaOnline::ServirServerData()
{
    uint32_t de = 0;
    // A bounded number a round: a peer that keeps asking cannot hold the round.
    for (int n = 0; n < kMaxPorRonda; ++n) {
        auto d = RecibirMensaje<CVTDAServerData>(m_pCanal.get(), de);
        if (!d)
            break;
        CVTDAServerData r;
        r.m_Opciones = m_Opciones;
        // Player statistics and coach mode as every user's club plays them here.
        r.m_Opciones.m_aBanderas[9] = static_cast<uint8_t>(OpcionEntradaServidor(20) != 0);
        r.m_Opciones.m_aBanderas[10] = static_cast<uint8_t>(OpcionEntradaServidor(24) != 0);
        m_pCanal->Enviar(&r, &de);
    }
}

void CPartidaOnline::ResponderConexion(uint32_t id, const char* usuario, bool aceptado, uint8_t motivo)
{
    CVTDAUserConnect r;
    std::strncpy(r.m_szNombre, usuario, sizeof r.m_szNombre - 1);
    // The first flag tells a returning account (only a re-attachment sets it); an admitted newcomer
    // gets both flags clear.
    r.m_bAceptado = false;
    r.m_bRechazado = !aceptado;
    r.m_nMotivo = aceptado ? static_cast<uint8_t>(kConexionSinMotivo) : motivo;
    m_pCanal->Enviar(&r, &id);
    if (!aceptado && m_pRed)
        m_pRed->AdmisionRechazada(id);
}

uint8_t CPartidaOnline::CapacidadesDe(uint32_t id) const
{
    const auto it = std::find_if(m_aCapacidades.begin(), m_aCapacidades.end(),
                                 [id](const auto& c) { return c.first == id; });
    return it == m_aCapacidades.end() ? 0 : it->second;
}

void CPartidaOnline::ServirUserConnect()
{
    uint32_t de = 0;
    for (int n = 0; n < kMaxPorRonda; ++n) {
        auto c = RecibirMensaje<CVTDAUserConnect>(m_pCanal.get(), de);
        if (!c)
            break;
        if (std::find(m_aConectados.begin(), m_aConectados.end(), de) != m_aConectados.end()) {
            Log("*** SEGUNDA PETICION DE CONEXION EN UN MISMO ENLACE: FUERA ***");
            RegistrarRed("admision: %s pide conectarse por segunda vez en su enlace: fuera",
                         m_pCanal->TextoRemitente(de).c_str());
            Desconectar(de);
            continue;
        }
        m_aConectados.push_back(de);
        m_aCapacidades.emplace_back(de, c->m_nCapacidades);
        // Nobody plays while the server's kept game waits for its operator: the user is told why
        // (the ticket shown is not asked about).
        if (!m_sPartidaRetenida.empty()) {
            sodium_memzero(c->m_sTexto.data(), c->m_sTexto.size());
            RegistrarRed("admision: %s no es admitido: la partida guardada %s es de otra base de datos del mundo",
                         m_pCanal->TextoRemitente(de).c_str(), m_sPartidaRetenida.c_str());
            CVTDAUserConnect r;
            r.m_bRechazado = true;
            r.m_sTexto = m_sPartidaRetenida.substr(0, 255);
            r.m_nMotivo = kConexionPartidaOtroMundo;
            m_pCanal->Enviar(&r, &de);
            continue;
        }
        const std::string nombre = NombreCampoServidor(c->m_szNombre, sizeof c->m_szNombre);
        if (nombre.empty()) {
            RegistrarRed("admision: %s no es admitido: pide conectarse sin nombre de usuario",
                         m_pCanal->TextoRemitente(de).c_str());
            ResponderConexion(de, "", false);
            continue;
        }
        // Another link's request under the same name waiting for the directory does not turn this
        // one away: anybody may claim a name, and only the tickets tell the account's own link. A
        // name whose clubs a live link holds is asked about too: only the account's own client is
        // told that it plays elsewhere, and nobody else learns whether it is in the game now.
        // A new user and a returning one alike are asked about, by the ticket they show.
        CAdmisionUsuario a;
        std::strncpy(a.m_szUsuario, nombre.c_str(), sizeof a.m_szUsuario - 1);
        a.m_nId = de;
        a.m_bBillete = LeerHex16(c->m_sTexto, a.m_aBillete);
        sodium_memzero(c->m_sTexto.data(), c->m_sTexto.size());
        m_aPendientesAdmision.push_back(a);
        m_pRed->PonerEnAdmision(de);
    }
}

void CPartidaOnline::RestaurarUsuarios(std::vector<CUsuarioPartida> usuarios)
{
    const uint32_t servidor = m_pRed ? m_pRed->GetIdServidor() : CNetTCPSockets::kIdServidor;
    for (CUsuarioPartida& u : usuarios) {
        u.m_nPropietario = servidor;
        u.m_nMarca = 0;
        u.m_nValorMarca = kIdUsuarioNulo;
    }
    m_aUsuarios = std::move(usuarios);
    m_bPartidaCambiada = 1;
}

void CPartidaOnline::ReanexarUsuario(uint32_t id, const char* usuario)
{
    CVTDAUserConnect r;
    std::strncpy(r.m_szNombre, usuario, sizeof r.m_szNombre - 1);
    r.m_bAceptado = true;
    m_pCanal->Enviar(&r, &id);
    uint16_t cuenta = 0;
    for (const CUsuarioPartida& u : m_aUsuarios)
        cuenta = static_cast<uint16_t>(cuenta + (std::strcmp(u.m_szUsuario, usuario) == 0 ? 1 : 0));
    for (CUsuarioPartida& u : m_aUsuarios) {
        if (std::strcmp(u.m_szUsuario, usuario) != 0)
            continue;
        u.m_nPropietario = id;
        CVTDASelectEquipo s;
        s.m_nEquipo = static_cast<uint16_t>(u.m_nEquipo);
        std::strncpy(s.m_szManager, u.m_szManager, sizeof s.m_szManager - 1);
        s.m_nCuenta = cuenta;
        m_pCanal->Enviar(&s, &id);
    }
    m_bPartidaCambiada = 1;
}

void CPartidaOnline::RespuestaAdmision()
{
    const uint32_t servidor = m_pRed->GetIdServidor();
    // A request whose link has gone has nobody to admit: it is not asked about. Left in the queue, a
    // peer sending its request on link after link, each closed at once, would have the directory
    // asked about each in turn, a user's own request waiting behind them all.
    const std::vector<SJugadorRed> enlazados = m_aPendientesAdmision.empty() ? std::vector<SJugadorRed>{}
                                                                               : m_pRed->GetJugadores();
    for (auto it = m_aPendientesAdmision.begin(); it != m_aPendientesAdmision.end();) {
        const uint32_t id = it->m_nId;
        if (it->m_bPreguntado ||
            std::any_of(enlazados.begin(), enlazados.end(), [id](const SJugadorRed& j) { return j.m_nId == id; })) {
            ++it;
            continue;
        }
        sodium_memzero(it->m_aBillete, sizeof it->m_aBillete);
        it = m_aPendientesAdmision.erase(it);
    }
    for (int vueltas = 0; vueltas < 64; ++vueltas) {
        auto it = std::find_if(m_aPendientesAdmision.begin(), m_aPendientesAdmision.end(),
                               [&](const CAdmisionUsuario& a) { return a.m_bPreguntado; });
        if (it != m_aPendientesAdmision.end()) {
            bool aceptado = false;
            const char* motivo = "el directorio no contesto a tiempo";
            if (m_Directorio.BilleteLibre()) {
                aceptado = m_Directorio.BilleteAceptado() && std::strcmp(m_Directorio.CuentaBillete(), it->m_szUsuario) == 0;
                motivo = m_Directorio.CodigoBillete() == kBilleteAceptadoDirectorio
                             ? "el directorio lo da por otra cuenta"
                             : MotivoBilleteDirectorio(m_Directorio.CodigoBillete());
            } else if (m_Reloj.Ahora() - it->m_nPedido >= kPlazoDirectorio || !m_Directorio.Conectado()) {
                // A link the directory closed gives no answer any more: refused now, said as such.
                if (!m_Directorio.Conectado())
                    motivo = "el enlace con el directorio se cerro";
                m_Directorio.OlvidarComprobacion();
            } else {
                return;  // still waiting for the directory
            }
            const CAdmisionUsuario a = *it;
            m_aPendientesAdmision.erase(it);
            m_nIdEnComprobacion = servidor;
            char linea[256];
            std::snprintf(linea, sizeof linea, "*** ADMISION DE %s (JUGADOR %u): %s ***", a.m_szUsuario, a.m_nId,
                          aceptado ? "ACEPTADA" : "RECHAZADA");
            Log(linea);
            if (!aceptado)
                RegistrarRed("admision: %s no es admitido: el directorio no acepta su billete (%s)",
                             m_pCanal->TextoRemitente(a.m_nId).c_str(), motivo);
            const bool reanexion = std::any_of(m_aUsuarios.begin(), m_aUsuarios.end(), [&](const CUsuarioPartida& u) {
                return std::strcmp(u.m_szUsuario, a.m_szUsuario) == 0;
            });
            // The account's other client, still linked, plays on: the newcomer is told so (its user
            // may have left that game open elsewhere) rather than seeing its link just close.
            const auto enOtroCliente = [&] {
                Log(LineaFormato("*** %s YA ESTA ADMITIDO EN OTRO ENLACE: JUGADOR %u FUERA ***", a.m_szUsuario,
                                 a.m_nId));
                RegistrarRed("admision: %s no es admitido: su cuenta ya juega la partida en otro enlace",
                             m_pCanal->TextoRemitente(a.m_nId).c_str());
                // Refused as a bad ticket is: its link, never admitted, closes by its deadline if
                // the client leaves it open.
                ResponderConexion(a.m_nId, a.m_szUsuario, false, kConexionEnOtroCliente);
            };
            if (aceptado && reanexion) {
                // Held by another client meanwhile: the newcomer loses.
                const auto u = std::find_if(m_aUsuarios.begin(), m_aUsuarios.end(), [&](const CUsuarioPartida& x) {
                    return std::strcmp(x.m_szUsuario, a.m_szUsuario) == 0;
                });
                if (EsUsuarioServidor(u->m_nEquipo)) {
                    if (m_pRed->AdmitirJugador(a.m_nId))
                        ReanexarUsuario(a.m_nId, a.m_szUsuario);
                    else
                        ResponderConexion(a.m_nId, a.m_szUsuario, false, kConexionPartidaLlena);
                } else {
                    enOtroCliente();
                }
                continue;
            }
            if (aceptado && std::any_of(m_aAdmitidos.begin(), m_aAdmitidos.end(), [&](const CAdmisionUsuario& x) {
                    return std::strcmp(x.m_szUsuario, a.m_szUsuario) == 0;
                })) {
                // Admitted on another link meanwhile (a second ticket of the account): the newcomer loses.
                enOtroCliente();
                continue;
            }
            // A place to play in first: a full game refuses the newcomer with its reason.
            if (aceptado && !m_pRed->AdmitirJugador(a.m_nId)) {
                ResponderConexion(a.m_nId, a.m_szUsuario, false, kConexionPartidaLlena);
                continue;
            }
            ResponderConexion(a.m_nId, a.m_szUsuario, aceptado);
            if (aceptado) {
                CAdmisionUsuario admitido = a;
                std::strncpy(admitido.m_szTexto, a.m_szUsuario, sizeof admitido.m_szTexto - 1);
                sodium_memzero(admitido.m_aBillete, sizeof admitido.m_aBillete);
                m_aAdmitidos.push_back(admitido);
            }
            continue;
        }
        if (m_aPendientesAdmision.empty())
            return;
        // Ask about the first one; one that cannot be asked (no ticket, no directory) is refused.
        CAdmisionUsuario& p = m_aPendientesAdmision.front();
        if (p.m_bBillete && DirectorioNosAdmite() && m_Directorio.BilleteLibre() &&
            m_Directorio.ComprobarBillete(p.m_szUsuario, p.m_aBillete)) {
            sodium_memzero(p.m_aBillete, sizeof p.m_aBillete);
            p.m_bPreguntado = true;
            p.m_nPedido = m_Reloj.Ahora();
            m_nIdEnComprobacion = p.m_nId;
            return;
        }
        const CAdmisionUsuario a = p;
        m_aPendientesAdmision.erase(m_aPendientesAdmision.begin());
        char linea[256];
        std::snprintf(linea, sizeof linea, "*** ADMISION DE %s (JUGADOR %u): %s, RECHAZADA ***", a.m_szUsuario,
                      a.m_nId, a.m_bBillete ? "SIN DIRECTORIO" : "SIN BILLETE");
        Log(linea);
        RegistrarRed("admision: %s no es admitido: %s", m_pCanal->TextoRemitente(a.m_nId).c_str(),
                     !a.m_bBillete                ? "no trae billete"
                     : m_Directorio.Conectado() ? "el directorio no toma este servidor por el de la partida"
                                                : "no hay enlace con el directorio para preguntarle");
        ResponderConexion(a.m_nId, a.m_szUsuario, false);
    }
}

void CPartidaOnline::RelevarChat()
{
    uint32_t de = 0;
    for (int n = 0; n < kMaxPorRonda; ++n) {
        auto c = RecibirMensaje<CVTDAChatMsg>(m_pCanal.get(), de);
        if (!c)
            break;
        auto ventana = std::find_if(m_aChat.begin(), m_aChat.end(), [de](const auto& x) { return x.first == de; });
        if (ventana == m_aChat.end()) {
            m_aChat.push_back({de, {}});
            ventana = m_aChat.end() - 1;
        }
        const uint32_t ahora = m_Reloj.Ahora();
        auto& tiempos = ventana->second;
        while (!tiempos.empty() && ahora - tiempos.front() >= kVentanaChat)
            tiempos.pop_front();
        if (tiempos.size() >= static_cast<size_t>(kMaxLineasChat))
            continue;  // over the rate: dropped
        tiempos.push_back(ahora);
        const CEquipo* hablante = EquipoServidor(c->m_nEquipo);
        if (!hablante)
            continue;
        // A line speaks for its sender's own club only: under another club's name (held by another
        // user, or by nobody) it would reach that club's rivals as that manager's words.
        const auto dueno = std::find_if(m_aUsuarios.begin(), m_aUsuarios.end(),
                                        [&](const CUsuarioPartida& u) { return u.m_nEquipo == c->m_nEquipo; });
        if (dueno == m_aUsuarios.end() || dueno->m_nPropietario != de) {
            RegistrarRed("chat: linea de %s por un club que no es suyo (%u): descartada",
                         m_pCanal->TextoRemitente(de).c_str(), static_cast<unsigned>(c->m_nEquipo));
            continue;
        }
        const std::string manager = dueno->m_szManager;
        CVTDAChatMsg r;
        r.m_nEquipo = c->m_nEquipo;
        const std::string texto = "<" + manager + "> " + TextoChatServidor(c->m_szTexto, sizeof c->m_szTexto);
        std::strncpy(r.m_szTexto, texto.c_str(), 255);
        for (const CUsuarioBD& u : m_pBD->Usuarios()) {
            if (u.m_nId == de)
                continue;
            bool misma = false;
            for (const CUsuarioPartida& e : m_aUsuarios)
                if (e.m_nPropietario == u.m_nId)
                    if (const CEquipo* q = EquipoServidor(e.m_nEquipo))
                        misma = misma || q->m_nCompeticion == hablante->m_nCompeticion;
            if (misma) {
                const uint32_t id = u.m_nId;
                m_pCanal->Enviar(&r, &id);
            }
        }
    }
}

void CPartidaOnline::ServirSeleccionInfo()
{
    uint32_t de = 0;
    PtrMensaje<CVTDASeleccionEquipoInfo> m;
    // Asked by users choosing their clubs only: a link the directory has not vouched for gets no
    // list (the largest answer the server gives for a request of a few bytes). Its requests are
    // taken a bounded number a round, so that they do not wait in the queue before the users'.
    for (int n = 0; n < kMaxPorRonda; ++n) {
        m = RecibirMensaje<CVTDASeleccionEquipoInfo>(m_pCanal.get(), de);
        if (!m || PuedeAutenticar(de))
            break;
        RegistrarRed("seleccion: %s pide los clubes sin haber sido admitido: sin respuesta",
                     m_pCanal->TextoRemitente(de).c_str());
        m.reset();
    }
    if (!m)
        return;
    Log("*** SOLICITADOS DATOS DE SELECCION DE EQUIPO ***");
    CVTDASeleccionEquipoInfo r;
    r.m_bPeticion = false;
    // The league competitions of the five countries with their own team lists, each team marked
    // when a user holds it.
    if (CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones)
        for (uint32_t pais : CVTDASeleccionEquipoInfo::kPaises)
            for (int i = 0; i < l->GetNum(); ++i) {
                CCompeticion* c = l->GetCompeticion(i);
                if (!CompeticionDeSeleccionServidor(c) || c->GetDescriptor().m_nPais != pais)
                    continue;
                CVTDASeleccionEquipoInfo::SCompeticion comp;
                comp.m_nId = static_cast<uint32_t>(c->GetId());
                comp.m_nPais = pais;
                for (int g = 0; g < c->GetNumGrupos(); ++g) {
                    comp.m_aListas.emplace_back();
                    for (int k = 0; k < c->GetNumEquiposGrupo(g); ++k) {
                        const uint16_t equipo = c->GetEquipoGrupo(g, k);
                        const bool tomado = std::any_of(m_aUsuarios.begin(), m_aUsuarios.end(),
                                                        [equipo](const CUsuarioPartida& u) { return u.m_nEquipo == equipo; });
                        comp.m_aListas.back().push_back({equipo, tomado});
                    }
                }
                r.m_aCompeticiones.push_back(std::move(comp));
            }
    m_pCanal->Enviar(&r, &de);
}

void CPartidaOnline::ServirSelectEquipo()
{
    uint32_t de = 0;
    auto m = RecibirMensaje<CVTDASelectEquipo>(m_pCanal.get(), de);
    if (!m)
        return;
    const uint32_t equipo = m->m_nEquipo;
    std::string manager;
    const char* falloNombre =
        NombreManagerServidor(NombreCampoServidor(m->m_szManager, sizeof m->m_szManager), manager);
    const auto admitido = std::find_if(m_aAdmitidos.begin(), m_aAdmitidos.end(),
                                       [de](const CAdmisionUsuario& a) { return a.m_nId == de; });
    // Every question is answered, each refusal with its reason, in this order: a link not admitted
    // learns nothing of the clubs or the names in use; a club the choice does not offer (another
    // country's, none of the leagues', an id no club of this world has) is nobody's to take; a club
    // another manager runs (a user of the game, away or not, or a manager of the world's list) is
    // his.
    uint8_t motivo = kSeleccionSinMotivo;
    if (admitido == m_aAdmitidos.end())
        motivo = kSeleccionNoAdmitido;
    else if (!EquipoServidor(equipo) || !EquipoDeSeleccionServidor(equipo))
        motivo = kSeleccionFueraDePartida;
    else if (EsEquipoHumano(equipo) || std::any_of(m_aUsuarios.begin(), m_aUsuarios.end(),
                                                   [equipo](const CUsuarioPartida& u) { return u.m_nEquipo == equipo; }))
        motivo = kSeleccionOcupado;
    else if (std::any_of(m_aUsuarios.begin(), m_aUsuarios.end(),
                         [&](const CUsuarioPartida& u) { return MismoNombreManager(manager, u.m_szManager); }))
        motivo = kSeleccionNombreUsado;
    else if (EquiposDe(de) >= TopeEquiposCliente() ||
             (m_Opciones.m_nMaxJugadores != 0 && m_aUsuarios.size() >= m_Opciones.m_nMaxJugadores))
        motivo = kSeleccionTope;  // the client's clubs, or the game's, as many as the options let in
    else if (falloNombre)  // every user sees the managers' names
        motivo = kSeleccionNombreNoValido;
    CVTDASelectEquipo r;
    r.m_nEquipo = static_cast<uint16_t>(equipo);
    char linea[256];
    if (motivo == kSeleccionSinMotivo) {
        lstrcpyA(r.m_szManager, manager.c_str());
        m_pCanal->Enviar(&r, &de);
        CUsuarioPartida u;
        u.m_nEquipo = equipo;
        u.m_nPropietario = de;
        lstrcpyA(u.m_szManager, manager.c_str());
        lstrcpyA(u.m_szTextoDirectorio, admitido->m_szTexto);
        lstrcpyA(u.m_szUsuario, admitido->m_szUsuario);
        m_aUsuarios.push_back(u);
        MarcarUsuario(NombreUsuarioJugador(de).c_str(), kIdUsuarioNulo);
        std::snprintf(linea, sizeof linea, "JUGADOR %zu SE UNE A PARTIDA (%s)", m_aUsuarios.size(),
                      NombreEquipoServidor(equipo));
        Log(linea);
        return;
    }
    r.m_bEquipoUsado = motivo == kSeleccionOcupado;
    r.m_bNombreUsado = motivo == kSeleccionNombreUsado;
    r.m_bRechazado = !r.m_bEquipoUsado && !r.m_bNombreUsado;
    r.m_nMotivo = motivo;
    m_pCanal->Enviar(&r, &de);
    if (motivo == kSeleccionOcupado)
        std::snprintf(linea, sizeof linea, "*** SE INTENTO ELEGIR UN EQUIPO YA USADO (%s) ***",
                      NombreEquipoServidor(equipo));
    else if (motivo == kSeleccionNombreUsado)
        std::snprintf(linea, sizeof linea, "*** SE INTENTO ENTRAR CON UN NOMBRE YA USADO (%s) ***", manager.c_str());
    else if (motivo == kSeleccionFueraDePartida)
        std::snprintf(linea, sizeof linea, "*** SELECCION RECHAZADA (EQUIPO %u): NO ES DE LAS LIGAS DE LA PARTIDA ***",
                      equipo);
    else
        std::snprintf(linea, sizeof linea, "*** SELECCION RECHAZADA (%s): %s ***", NombreEquipoServidor(equipo),
                      motivo == kSeleccionTope            ? "LIMITE DE EQUIPOS"
                      : motivo == kSeleccionNoAdmitido    ? "USUARIO NO ADMITIDO"
                                                          : falloNombre);
    Log(linea);
}

void CPartidaOnline::RespuestaAviso()
{
    // The second list: the matching record only leaves once its answer is in; nobody is told.
    if (!m_Directorio.Texto18Libre())
        return;
    const uint32_t servidor = m_pRed->GetIdServidor();
    const auto hecho = std::find_if(m_aPendientesAviso.begin(), m_aPendientesAviso.end(),
                                    [&](const CAdmisionUsuario& a) { return a.m_nId == m_nIdEnAviso; });
    if (m_nIdEnAviso != servidor && hecho != m_aPendientesAviso.end())
        m_aPendientesAviso.erase(hecho);
    m_nIdEnAviso = servidor;
    if (m_aPendientesAviso.empty())
        return;
    m_nIdEnAviso = m_aPendientesAviso.front().m_nId;
    if (!m_Directorio.Conectado() || !m_Directorio.EnviarTexto18(m_aPendientesAviso.front().m_szUsuario))
        m_aPendientesAviso.erase(m_aPendientesAviso.begin());  // cannot be told: nothing waits for it
}

void CPartidaOnline::ServirBorrarJugador()
{
    uint32_t de = 0;
    auto m = RecibirMensaje<CVTDABorrarJugador>(m_pCanal.get(), de);
    if (!m)
        return;  // a club no user holds (none of this world's among them) is refused below
    const uint32_t equipo = m->m_nEquipo;
    Log(LineaFormato("*** SOLICITADO BORRAR JUGADOR DE EQUIPO %s) ***", NombreEquipoServidor(equipo)));
    CVTDABorrarJugador r;
    r.m_nEquipo = static_cast<uint16_t>(equipo);
    r.m_bRechazado = true;
    const auto u = std::find_if(m_aUsuarios.begin(), m_aUsuarios.end(),
                                [equipo](const CUsuarioPartida& x) { return x.m_nEquipo == equipo; });
    if (u == m_aUsuarios.end()) {
        Log("*** JUGADOR A BORRAR NO ESTA ELEGIDO POR NINGUN JUGADOR");
    } else if (u->m_nPropietario != de) {
        Log("*** EL CLIENTE NO ES PROPIETARIO DEL EQUIPO DEL JUGADOR A BORRAR ***");
    } else {
        const size_t fila = static_cast<size_t>(u - m_aUsuarios.begin());
        // A stop while the manager list's write waits for its holders leaves the manager and the
        // entry in place, and the deletion is refused. (The list is read-only to clients, so no
        // client holds it: the wait ends at its first look, unless that changes.)
        const bool hecho = IndiceManagerServidor(equipo) < 0 ||
                           EscrituraServidor({{FabricaDe<CVTDAListaPlayer>(), 0, 1}}, [&] {
                               // Looked up again: the wait above pumps the engine, not the table.
                               const int i = IndiceManagerServidor(equipo);
                               if (i >= 0)
                                   CContextoJuego::m_pListaManagers->Eliminar(i);
                               m_bPartidaCambiada = 1;
                           }, m_pParar);
        if (hecho) {
            r.m_bRechazado = false;
            Log("*** JUGADOR BORRADO CORRECTAMENTE ***");
            m_aUsuarios.erase(m_aUsuarios.begin() + static_cast<std::ptrdiff_t>(fila));
        }
    }
    m_pCanal->Enviar(&r, &de);
}

void CPartidaOnline::ServirCambiarNombre()
{
    uint32_t de = 0;
    auto m = RecibirMensaje<CVTDACambiarNombreJugador>(m_pCanal.get(), de);
    if (!m)
        return;  // a club no user holds (none of this world's among them) is refused below
    const uint32_t equipo = m->m_nEquipo;
    const std::string escrito = NombreCampoServidor(m->m_szNombre, sizeof m->m_szNombre);
    std::string nuevo;
    const char* falloNombre = NombreManagerServidor(escrito, nuevo);
    Log(LineaFormato("*** SOLICITADO CAMBIAR NOMBRE JUGADOR DE EQUIPO %s POR %s ***", NombreEquipoServidor(equipo),
                     escrito.c_str()));
    CVTDACambiarNombreJugador r;
    r.m_nEquipo = static_cast<uint16_t>(equipo);
    const auto u = std::find_if(m_aUsuarios.begin(), m_aUsuarios.end(),
                                [equipo](const CUsuarioPartida& x) { return x.m_nEquipo == equipo; });
    // Whose request it is comes first: a client that holds no such club learns nothing of the
    // names in use from the answer.
    if (u == m_aUsuarios.end()) {
        r.m_bRechazado = true;
        Log("*** JUGADOR A CAMBIAR NOMBRE NO ESTA ELEGIDO POR NINGUN JUGADOR ***");
    } else if (u->m_nPropietario != de) {
        r.m_bRechazado = true;
        Log("*** EL CLIENTE NO ES PROPIETARIO DEL EQUIPO DEL JUGADOR A CAMBIAR NOMBRE ***");
    } else if (std::any_of(m_aUsuarios.begin(), m_aUsuarios.end(),
                           [&](const CUsuarioPartida& x) { return MismoNombreManager(nuevo, x.m_szManager); })) {
        r.m_bNombreUsado = true;
        Log("*** EL NOMBRE PEDIDO YA ESTA SIENDO USADO ***");
    } else if (falloNombre) {
        r.m_bRechazado = true;  // a manager without a name that reads could not be told apart
        Log(LineaFormato("*** %s: CAMBIO RECHAZADO ***", falloNombre));
    } else {
        std::strncpy(r.m_szNombre, nuevo.c_str(), sizeof r.m_szNombre - 1);
        Log(LineaFormato("*** NOMBRE CAMBIADO CORRECTAMENTE: %s POR %s", u->m_szManager, nuevo.c_str()));
        std::memset(u->m_szManager, 0, sizeof u->m_szManager);
        std::strncpy(u->m_szManager, nuevo.c_str(), sizeof u->m_szManager - 1);
    }
    m_pCanal->Enviar(&r, &de);
}

void CPartidaOnline::ServirEntrarEnTemporada()
{
    uint32_t de = 0;
    auto m = RecibirMensaje<CVTDAEntrarEnTemporada>(m_pCanal.get(), de);
    if (!m)
        return;
    Log("*** CLIENTE PIDE ENTRAR EN TEMPORADA ***");
    std::vector<uint32_t> equipos;
    for (const CUsuarioPartida& u : m_aUsuarios)
        if (u.m_nPropietario == de)
            equipos.push_back(u.m_nEquipo);
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    // A second entry, or one with no team chosen, is wrong (nothing to enter, and no write is opened for it).
    if (equipos.empty() || !managers ||
        std::any_of(equipos.begin(), equipos.end(), [](uint32_t e) { return EsEquipoHumano(e); })) {
        Log("*** ERROR: PROCEDIMIENTO NO CORRECTO ***");
        return;
    }
    Log("=== LOS SIGUIENTE EQUIPOS SE UNEN A LA PARTIDA:");
    std::vector<CClaveGrupo> items = {{FabricaDe<CVTDAListaPlayer>(), 0, 1}};
    for (uint32_t e : equipos)
        items.push_back({FabricaDe<CVTDAEquipo>(), e, 1});
    EscrituraServidor(items, [&] {
        m_aAdmitidos.erase(std::remove_if(m_aAdmitidos.begin(), m_aAdmitidos.end(),
                                          [de](const CAdmisionUsuario& a) { return a.m_nId == de; }),
                           m_aAdmitidos.end());
        for (CUsuarioPartida& u : m_aUsuarios) {
            if (u.m_nPropietario != de)
                continue;
            CEquipo* equipo = CContextoJuego::m_pListaEquipos->GetEquipo(u.m_nEquipo);
            if (!equipo)
                continue;
            u.m_bEnTemporada = 1;
            CManager nuevo;
            std::strncpy(nuevo.m_szNombre, u.m_szManager, CManager::kTamNombre - 1);
            nuevo.m_nEquipo = u.m_nEquipo;
            nuevo.m_nJugadorOnline = de;
            managers->Anadir(nuevo);
            const int pos = managers->GetNum() - 1;
            equipo->SetIndiceManager(static_cast<uint32_t>(pos));
            equipo->NuevaTemporada();
            m_bPartidaCambiada = 1;
            Log(LineaFormato(" => %s", equipo->GetNombre()));
            if (COpciones* o = CContextoJuego::m_pOpciones) {
                o->m_nManagerActual = static_cast<uint32_t>(pos);
                for (const auto& [n, v] : kOpcionesEntradaServidor)
                    o->SetOpcion(n, v);
            }
        }
    }, m_pParar);  // stopping while the holders are waited for: the user stays admitted, outside the season
}
