// The local-network games' list and the game-created lobby.
#include "online/netplay/salared.h"

#include <algorithm>
#include <cstring>

#include "app/equiposvirtual.h"
#include "app/ventanamensaje.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "online/netplay/sesionred.h"
#include "platform/lienzo/net.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_Online.h"

namespace {

constexpr uint32_t kFlagsAvisoRed = 0x10001001;
// Seven consecutive ids, one for each visible row of the games' list; ElegirPartida uses the
// distance from the first.
constexpr uint32_t kIdPrimeraPartida = 30102;
constexpr uint32_t kIdUltimaPartida = 30108;
constexpr uint32_t kIdDosJugadores = 30401;
constexpr uint32_t kIdCuatroJugadores = 30403;

void CopiarNombreParticipanteSala(SParticipanteSala& p, const char* nombre)
{
    // The whole field is zeroed and at most 31 characters are copied, so the name is always
    // terminated; a null name leaves it empty.
    std::memset(p.m_szNombre, 0, sizeof p.m_szNombre);
    if (nombre)
        std::memcpy(p.m_szNombre, nombre, strnlen(nombre, sizeof p.m_szNombre - 1));
}

}  // namespace

CAvisosRed& AvisosRed()
{
    static CAvisosRed avisos;
    return avisos;
}

void MostrarAvisoRed(const char* texto, uint32_t flags)
{
    // A function set in the shared record takes the place of the game's own message window.
    if (AvisosRed().m_pMostrar)
        AvisosRed().m_pMostrar(texto, flags);
    else
        MensajePersonaje("", texto, flags, 0, 0);
}

// Tells whether a receive result ends an attempt to join: a leave notice bearing this machine's
// own id means the game is full, an ended session means it was lost. Then the session is closed
// and the text shown; on any other result it returns false and touches nothing.
bool UnionFallida(CSesionRed& sesion, int r, uint32_t flags)
{
    const char* texto = nullptr;
    if (r == CSesionRed::kSale && sesion.UltimoRemitente() == sesion.IdPropio())
        texto = tx_Online::TX_PARTIDA_COMPLETA;
    else if (r == CSesionRed::kFin)
        texto = tx_Online::TX_PARTIDA_PERDIDA;
    else
        return false;
    sesion.CerrarSesion();
    MostrarAvisoRed(texto, flags);
    return true;
}

// ---- games' list -----------------------------------------------------------------------------------

void CPartidasRed::Actualizar()
{
    // Emptied before the network is looked at, so without one the list ends empty and not out of
    // date.
    m_aPartidas.clear();
    CNet* red = m_Sesion.GetRed();
    if (!red)
        return;
    red->EnumerarSesiones();
    for (const SSesionRed& s : red->GetSesiones())
        m_aPartidas.emplace_back(s.m_szNombre, strnlen(s.m_szNombre, sizeof s.m_szNombre));
}

void CPartidasRed::ElegirPartida(uint32_t id)
{
    // The row plus the scroll offset is the index: id 30104 with an offset of 2 selects game 4. It
    // is not checked against the list here; UnirsePartida does that.
    if (id >= kIdPrimeraPartida && id <= kIdUltimaPartida)
        m_nSeleccion = m_nDesplazamiento + static_cast<int>(id - kIdPrimeraPartida);
}

// Joins the selected game in steps: refresh the list, check the version tag, open the session,
// wait for the link, ask for places and wait for the host's roster. It returns 0 when any of these
// is refused or the link does not come up in time.
int CPartidasRed::UnirsePartida()
{
    m_aRoster.clear();
    Actualizar();
    // Checked against the list just read again, which may be shorter than the one the selection
    // was made on.
    if (m_nSeleccion < 0 || static_cast<size_t>(m_nSeleccion) >= m_aPartidas.size())
        return 0;
    const std::string nombre = m_aPartidas[static_cast<size_t>(m_nSeleccion)];
    if (!EtiquetaVersionCorrecta(nombre.c_str())) {
        MostrarAvisoRed(tx_MIXED::TX_VER_DIFERENTE, kFlagsAvisoRed);
        return 0;
    }
    const SJugadoresLocales& locales = JugadoresLocales();
    if (!m_Sesion.UnirseSesion(locales.m_szMaquina, nombre.c_str())) {
        MostrarAvisoRed(tx_Online::TX_PARTIDA_COMPLETA, kFlagsAvisoRed);
        return 0;
    }
    CNet* red = m_Sesion.GetRed();
    // Both waits below count from this moment, so the link and the roster share one allowance of
    // kEsperaUnionMs.
    const uint32_t inicio = MilisegundosRed();
    while (!red->Sondear(0)) {
        if (MilisegundosRed() - inicio >= kEsperaUnionMs) {
            m_Sesion.CerrarSesion();
            MostrarAvisoRed(tx_Online::TX_PARTIDA_PERDIDA, kFlagsAvisoRed);
            return 0;
        }
        PausaRed();
    }
    const uint32_t servidor = m_Sesion.m_bModoLote ? m_Sesion.m_nIdServidor : red->GetIdServidor();
    // The value is the number of places wanted, held within 1..3: a machine with no local player
    // switched on still asks for one.
    const std::vector<uint8_t> peticion =
        CodificarValorSala(kSalaUnion, std::max<uint32_t>(1, std::min<uint32_t>(locales.m_nJugadores, 3)));
    red->Enviar(servidor, peticion.data(), static_cast<uint32_t>(peticion.size()), 0);
    for (int sondeo = 0; sondeo < kMaxSondeosUnion && MilisegundosRed() - inicio < kEsperaUnionMs; ++sondeo) {
        const int r = m_Sesion.Recibir();
        if (UnionFallida(m_Sesion, r, kFlagsAvisoRed))
            return 0;
        if (r == CSesionRed::kMensaje && m_Sesion.UltimoRemitente() == servidor) {
            // The host's first message: the roster with this machine in it.
            const uint8_t* m = m_Sesion.SiguienteMensaje();
            const uint32_t bytes = m_Sesion.BytesMensaje();
            SMensajeSala leido;
            if (m && LeerMensajeSala(m, bytes, leido) && leido.m_nTipo == kSalaRoster) {
                // The raw bytes are kept, and CSalaRed::Iniciar decodes and checks a roster given
                // to it in this form.
                m_aRoster.assign(m, m + bytes);
                return kResultadoEnPartidaRed;
            }
            if (m && LeerMensajeSala(m, bytes, leido) && leido.m_nTipo == kSalaExpulsado) {
                m_Sesion.CerrarSesion();
                MostrarAvisoRed(tx_Online::TX_PARTIDA_COMPLETA, kFlagsAvisoRed);
                return 0;
            }
        }
        // Pauses only when nothing was waiting, so messages already queued are read without delay.
        if (r == CSesionRed::kNada)
            PausaRed();
    }
    // Running out of time here is not a failure: m_aRoster stays empty, Iniciar accepts an empty
    // roster, and Procesar applies the host's when it arrives.
    return kResultadoEnPartidaRed;
}

bool CPartidasRed::ElegirNumeroJugadores(uint32_t id)
{
    if (id < kIdDosJugadores || id > kIdCuatroJugadores)
        return false;
    // Maps ids 30401..30403 to 2..4 players.
    const int n = static_cast<int>(id) - 30399;
    // With two local players a game for 2 is refused and one for 3 is taken; 4 is never refused.
    if (n <= static_cast<int>(JugadoresLocales().m_nJugadores) && n < 4)
        return false;  // the game must have room for another machine
    NumeroJugadoresPartidaRed() = n;
    return true;
}

int CPartidasRed::CrearPartida(const char* nombre)
{
    // The typed name must have 1 to 32 characters, not counting the tag added below.
    if (!nombre || !*nombre || std::strlen(nombre) > 32)
        return 0;
    const std::string sesion = NombreSesionConEtiqueta(nombre);
    Actualizar();
    // A listed game clashes whether its name carries the tag or is the bare typed one.
    for (const std::string& p : m_aPartidas)
        if (p == nombre || p == sesion)
            return 0;
    if (!m_Sesion.CrearSesion(JugadoresLocales().m_szMaquina, sesion.c_str(), false))
        return 0;
    return kResultadoPartidaCreada;
}

// ---- lobby ---------------------------------------------------------------------------------------

bool CSalaRed::EsHost() const
{
    // Without a network object this is false, so the host-only actions do nothing.
    return m_Sesion.GetRed() && m_Sesion.IdPropio() == m_Sesion.IdServidor();
}

// Starts the lobby from a clean state and lets Procesar run again. The host enters its own
// players; a client takes the roster it was given, if there is one.
void CSalaRed::Iniciar(const std::vector<uint8_t>& roster)
{
    m_Estado = SEstadoSala();
    m_eFin = kSigue;
    if (EsHost()) {
        const SJugadoresLocales& locales = JugadoresLocales();
        const uint32_t n = std::max<uint32_t>(1, std::min<uint32_t>(locales.m_nJugadores, 3));
        // One row for each local player, all with this machine's id, so an id may repeat in the
        // list. With no players switched on, a single row bears the machine's name. Nothing is
        // sent, as no other machine has a row yet.
        for (uint32_t i = 0; i < n; ++i) {
            SParticipanteSala p;
            CopiarNombreParticipanteSala(p, locales.m_nJugadores ? locales.m_aszNombres[i] : locales.m_szMaquina);
            p.m_nId = m_Sesion.IdPropio();
            m_Estado.m_aParticipantes.push_back(p);
        }
        return;
    }
    SMensajeSala m;
    if (!roster.empty() && LeerMensajeSala(roster.data(), roster.size(), m) && m.m_nTipo == kSalaRoster)
        Aplicar(m_Sesion.IdServidor(), m);
}

void CSalaRed::EnviarATodos(const std::vector<uint8_t>& mensaje)
{
    CNet* red = m_Sesion.GetRed();
    if (!red)
        return;
    // One message per machine, not per row: for rows with ids 1, 1, 2, 2 only machine 2 is sent
    // to. This relies on the rows of a machine standing together, which holds because a join adds
    // them in one go.
    for (uint32_t id : DestinosSala(m_Estado.m_aParticipantes))
        red->Enviar(id, mensaje.data(), static_cast<uint32_t>(mensaje.size()), 0);
}

void CSalaRed::EnviarAlHost(const std::vector<uint8_t>& mensaje)
{
    if (CNet* red = m_Sesion.GetRed())
        red->Enviar(m_Sesion.IdServidor(), mensaje.data(), static_cast<uint32_t>(mensaje.size()), 0);
}

void CSalaRed::EnviarRoster()
{
    EnviarATodos(CodificarRosterSala(m_Estado));
}

void CSalaRed::ElegirLocal(uint32_t equipo)
{
    // Team 0 stands for none chosen, and the same team cannot take both sides.
    if (!EsHost() || equipo == 0 || equipo == m_Estado.m_nVisitante)
        return;
    m_Estado.m_nLocal = equipo;
    EnviarATodos(CodificarValorSala(kSalaLocal, equipo));
}

void CSalaRed::ElegirVisitante(uint32_t equipo)
{
    if (!EsHost() || equipo == 0 || equipo == m_Estado.m_nLocal)
        return;
    m_Estado.m_nVisitante = equipo;
    EnviarATodos(CodificarValorSala(kSalaVisitante, equipo));
}

void CSalaRed::DuracionSiguiente()
{
    // The :: is needed: inside the class the plain name would mean this member, not the function
    // that steps the value.
    m_Estado.m_nDuracion = ::DuracionSiguiente(m_Estado.m_nDuracion);
    // The match configuration keeps the index while the lobby and its messages keep the state: 116
    // is sent as 116 and stored as 2.
    OpcionesPartidoMulti().m_nDuracion = static_cast<int32_t>(IndiceDuracion(m_Estado.m_nDuracion));
    EnviarATodos(CodificarValorSala(kSalaDuracion, m_Estado.m_nDuracion));
}

void CSalaRed::DuracionAnterior()
{
    m_Estado.m_nDuracion = ::DuracionAnterior(m_Estado.m_nDuracion);
    OpcionesPartidoMulti().m_nDuracion = static_cast<int32_t>(IndiceDuracion(m_Estado.m_nDuracion));
    EnviarATodos(CodificarValorSala(kSalaDuracion, m_Estado.m_nDuracion));
}

void CSalaRed::CambiarClima()
{
    m_Estado.m_nClima = ClimaSiguiente(m_Estado.m_nClima);
    EnviarATodos(CodificarValorSala(kSalaClima, m_Estado.m_nClima));
}

void CSalaRed::CambiarDiaNoche()
{
    m_Estado.m_nNoche = m_Estado.m_nNoche ? 0 : 1;
    EnviarATodos(CodificarValorSala(kSalaNoche, m_Estado.m_nNoche));
}

// Gives a participant row the home team, once that team is chosen. The host changes the row and
// sends the roster; a client only asks, with the row number as the value, and sees the change when
// the new roster comes back.
void CSalaRed::AsignarLocal(int fila)
{
    if (fila < 0 || static_cast<size_t>(fila) >= m_Estado.m_aParticipantes.size() || m_Estado.m_nLocal == 0)
        return;
    if (EsHost()) {
        m_Estado.m_aParticipantes[static_cast<size_t>(fila)].m_nEquipo = m_Estado.m_nLocal;
        EnviarRoster();
    } else {
        EnviarAlHost(CodificarValorSala(kSalaPideLocal, static_cast<uint32_t>(fila)));
    }
}

void CSalaRed::AsignarVisitante(int fila)
{
    if (fila < 0 || static_cast<size_t>(fila) >= m_Estado.m_aParticipantes.size() || m_Estado.m_nVisitante == 0)
        return;
    // The same split as in AsignarLocal: the host decides, a client asks.
    if (EsHost()) {
        m_Estado.m_aParticipantes[static_cast<size_t>(fila)].m_nEquipo = m_Estado.m_nVisitante;
        EnviarRoster();
    } else {
        EnviarAlHost(CodificarValorSala(kSalaPideVisitante, static_cast<uint32_t>(fila)));
    }
}

void CSalaRed::Expulsar(const bool pulsados[4])
{
    if (!EsHost())
        return;
    const uint32_t id = ObjetivoExpulsion(m_Estado.m_aParticipantes, pulsados, m_Sesion.IdServidor());
    if (id == 0)
        return;
    // Only the notice is sent. The rows stay until the machine, having closed its session on
    // reading it, is reported as gone and Procesar calls SoltarMaquina.
    const std::vector<uint8_t> m = CodificarAvisoSala(kSalaExpulsado);
    if (CNet* red = m_Sesion.GetRed())
        red->Enviar(id, m.data(), static_cast<uint32_t>(m.size()), 0);
}

// Starts the match from the host once both teams are chosen. The start message carries no
// settings: each client runs PrepararPartido on the state it has built from earlier messages.
bool CSalaRed::Empezar()
{
    CNet* red = m_Sesion.GetRed();
    if (!red || !EsHost() || m_Estado.m_nLocal == 0 || m_Estado.m_nVisitante == 0)
        return false;
    red->Sondear(0);
    EnviarATodos(CodificarAvisoSala(kSalaEmpezar));
    red->Sondear(0);  // the start goes out now: the lobby is not polled again
    PrepararPartido();
    m_eFin = kEmpieza;
    return true;
}

void CSalaRed::PrepararPartido() const
{
    // The two teams and the length are stored even when there is no current match; the rest needs
    // one.
    uint16_t* virtuales = EquiposCompeticionVirtual();
    virtuales[0] = static_cast<uint16_t>(m_Estado.m_nLocal);
    virtuales[1] = static_cast<uint16_t>(m_Estado.m_nVisitante);
    OpcionesPartidoMulti().m_nDuracion = static_cast<int32_t>(IndiceDuracion(m_Estado.m_nDuracion));
    CPartido* p = CContextoJuego::m_pPartidoActual;
    if (!p)
        return;
    p->m_bMultijugador = 1;
    p->m_nLocal = static_cast<uint16_t>(m_Estado.m_nLocal);
    p->m_nVisitante = static_cast<uint16_t>(m_Estado.m_nVisitante);
    const CListaEquipos* lista = CContextoJuego::m_pListaEquipos;
    // The match is played at the home team's stadium; without a team list, or if the team is not
    // in it, the stadium stays as it was.
    if (const CEquipo* e = lista ? lista->GetEquipo(m_Estado.m_nLocal) : nullptr)
        p->m_nEstadio = e->m_nIdEstadio;
}

void CSalaRed::Volver()
{
    m_Sesion.CerrarSesion();
    // Leaving on purpose ends the lobby with the same result as a lost session.
    m_eFin = kPerdida;
}

void CSalaRed::SoltarMaquina(uint32_t id)
{
    auto& p = m_Estado.m_aParticipantes;
    const size_t antes = p.size();
    // The search starts at the second row, so the host's first row stays whatever id is given; an
    // empty list has no second row to start from. Rows 1, 2, 2, 3 without machine 2 become 1, 3.
    p.erase(std::remove_if(p.begin() + (p.empty() ? 0 : 1), p.end(),
                           [id](const SParticipanteSala& e) { return e.m_nId == id; }),
            p.end());
    // The roster goes out only if a row was really removed, so a second call for the same machine
    // sends nothing.
    if (p.size() != antes && EsHost())
        EnviarRoster();
}

void CSalaRed::Anotar(const std::string& linea)
{
    m_aLog.push_back(linea);
}

// Applies a message that LeerMensajeSala has already accepted. The host takes only requests to
// join or to change team; a client takes only what comes from the host.
void CSalaRed::Aplicar(uint32_t remitente, const SMensajeSala& m)
{
    const bool host = EsHost();
    if (host) {
        const auto& p = m_Estado.m_aParticipantes;
        switch (m.m_nTipo) {
            case kSalaUnion: {
                const bool yaDentro = std::any_of(p.begin(), p.end(),
                                                  [&](const SParticipanteSala& e) { return e.m_nId == remitente; });
                // A repeated request is ignored, so a machine cannot gain more rows by asking
                // again.
                if (yaDentro)
                    return;
                const size_t limite =
                    std::min<size_t>(kMaxParticipantesSala, static_cast<size_t>(NumeroJugadoresPartidaRed()));
                // A request is taken whole or refused whole: with 2 rows in a game for 3, asking
                // for 1 place fits and asking for 2 is refused.
                if (p.size() + m.m_nValor > limite) {
                    m_Sesion.GetRed()->Expulsar(remitente);
                    Anotar("refused");
                    return;
                }
                char nombre[256] = {};
                m_Sesion.GetRed()->GetNombreJugador(nombre, remitente);
                nombre[sizeof nombre - 1] = 0;
                // All the rows of a joining machine bear its one network name, as the request
                // brings only a number.
                for (uint32_t i = 0; i < m.m_nValor; ++i) {
                    SParticipanteSala e;
                    CopiarNombreParticipanteSala(e, nombre);
                    e.m_nId = remitente;
                    m_Estado.m_aParticipantes.push_back(e);
                }
                Anotar(nombre);
                // Sent after the rows are added, so the newcomer is among the receivers; this is
                // the roster UnirsePartida waits for.
                EnviarRoster();
                return;
            }
            case kSalaPideLocal:
            case kSalaPideVisitante: {
                // A machine moves only its own participants.
                if (m.m_nValor >= p.size() || p[m.m_nValor].m_nId != remitente)
                    return;
                // The host's own method does the work, so its check that the team is chosen
                // applies to requests too.
                if (m.m_nTipo == kSalaPideLocal)
                    AsignarLocal(static_cast<int>(m.m_nValor));
                else
                    AsignarVisitante(static_cast<int>(m.m_nValor));
                return;
            }
            default:
                return;  // the host's own messages are not taken from others
        }
    }
    if (remitente != m_Sesion.IdServidor())
        return;
    switch (m.m_nTipo) {
        case kSalaRoster:
            // A roster replaces the participants and both teams; the length, weather and day or
            // night keep the values they had.
            m_Estado.m_aParticipantes = m.m_Roster.m_aParticipantes;
            m_Estado.m_nLocal = m.m_Roster.m_nLocal;
            m_Estado.m_nVisitante = m.m_Roster.m_nVisitante;
            break;
        case kSalaLocal:
            m_Estado.m_nLocal = m.m_nValor;
            break;
        case kSalaVisitante:
            m_Estado.m_nVisitante = m.m_nValor;
            break;
        case kSalaDuracion:
            m_Estado.m_nDuracion = m.m_nValor;
            OpcionesPartidoMulti().m_nDuracion = static_cast<int32_t>(IndiceDuracion(m.m_nValor));
            break;
        case kSalaClima:
            m_Estado.m_nClima = m.m_nValor;
            break;
        case kSalaNoche:
            m_Estado.m_nNoche = m.m_nValor;
            break;
        case kSalaEmpezar:
            PrepararPartido();
            m_eFin = kEmpieza;
            break;
        case kSalaExpulsado:
            m_Sesion.CerrarSesion();
            m_eFin = kExpulsado;
            break;
        default:
            break;
    }
}

// Polls the network and handles up to maxMensajes events; the rest wait for the next call. Once
// the lobby has ended it returns that same result without polling, until Iniciar resets it.
CSalaRed::EFin CSalaRed::Procesar(int maxMensajes)
{
    if (!m_Sesion.GetRed() || m_eFin != kSigue)
        return m_eFin;
    m_Sesion.GetRed()->Sondear(0);
    for (int i = 0; i < maxMensajes && m_eFin == kSigue; ++i) {
        const int r = m_Sesion.Recibir();
        if (r == CSesionRed::kNada)
            break;
        const uint32_t remitente = m_Sesion.UltimoRemitente();
        if (r == CSesionRed::kFin) {
            m_eFin = kPerdida;
            break;
        }
        if (r == CSesionRed::kSale) {
            // The host's departure ends the lobby for a client; any other machine's departure just
            // takes its rows away.
            if (remitente == m_Sesion.IdServidor() && !EsHost())
                m_eFin = kPerdida;
            else
                SoltarMaquina(remitente);
            continue;
        }
        if (r != CSesionRed::kMensaje)
            continue;
        SMensajeSala m;
        const uint8_t* datos = m_Sesion.SiguienteMensaje();
        if (!datos || !LeerMensajeSala(datos, m_Sesion.BytesMensaje(), m)) {
            // A bad message drops its sender.
            if (EsHost()) {
                m_Sesion.GetRed()->Expulsar(remitente);
                // The rows go at once, without waiting for the leave notice; if that comes later
                // it finds nothing to remove and causes no second roster.
                SoltarMaquina(remitente);
            } else if (remitente == m_Sesion.IdServidor()) {
                m_Sesion.CerrarSesion();
                m_eFin = kPerdida;
            }
            continue;
        }
        Aplicar(remitente, m);
    }
    return m_eFin;
}
