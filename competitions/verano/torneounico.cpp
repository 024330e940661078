// The one-match summer trophies: the host against its invited club on one date at the host's
// ground, decided on the day by extra time and penalties.
#include "competitions/enlacepantallascomp.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrocampos.h"
#include "competitions/temporada.h"
#include "competitions/verano/torneoverano.h"
#include "core/contexto.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_comp.h"

namespace {
// Two bits raised together in the day's shared mask when the match is prepared.
constexpr uint32_t kBitsUnicoVerano = 0x22000;
}  // namespace

// Reiniciar does the real filling. Calls made from a constructor or destructor run this class's
// versions, even if a further derived class overrides them.
CTorneoPartidoUnico::CTorneoPartidoUnico(const CMiembroVerano& miembro) : CTorneoVerano(miembro)
{
    m_Fecha.Clear();
    Reiniciar(0);
}

CTorneoPartidoUnico::~CTorneoPartidoUnico()
{
    RenovarPartidos(true);
}

// Puts a blank match in place in both cases. With soloLiberar true the flag stays down, and the
// methods that test m_bPartido then answer as if there were no tournament.
void CTorneoPartidoUnico::RenovarPartidos(bool soloLiberar)
{
    m_Partido = CPartido();
    m_bPartido = !soloLiberar;
}

// RenovarPartidos has to come before NuevaTemporada, because it replaces the whole match and would
// wipe the host and the ground written there.
void CTorneoPartidoUnico::Reiniciar(uint16_t numeroFichero)
{
    m_nNumeroFichero = numeroFichero;
    m_nInvitado = 0;
    RenovarPartidos(false);
    NuevaTemporada();
    // This replaces the date NuevaTemporada may have moved on, so a restarted tournament begins
    // from the day in the member table.
    m_Fecha = MiembrosVerano::Fecha(m_miembro, 0);
}

void CTorneoPartidoUnico::NuevaTemporada()
{
    m_Partido.m_nLocal = Anfitrion();
    // A visitor of 0 marks the pairing as still to be filled, which ProcesarFecha does on its next
    // preparing call.
    m_Partido.m_nVisitante = 0;
    m_Partido.m_bJugado = 0;
    m_Partido.m_nEstadio = Anfitrion();
    // The next edition is played on the same day of the season under way, whole weeks later when
    // a late season change has already passed that day.
    m_Fecha = MiembrosVerano::Fecha(m_miembro, 0);
    AjustarSolapeTemporada(&m_Fecha, 1);
}

// Takes the guest from the member table. Reiniciar sets it to 0, so this must run before the match
// is prepared or the visitor stays empty.
bool CTorneoPartidoUnico::EstaLista()
{
    m_nInvitado = m_miembro.m_anInvitados[0];
    return true;
}

bool CTorneoPartidoUnico::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    if (!m_bPartido)
        return false;
    CPartido& p = m_Partido;
    // Member 8001 counts as unpaired when either side is empty; the others look at the visitor
    // alone. The pairing is filled before the date is tested, so it can be known ahead of the day.
    const bool sinPareja = m_miembro.m_nId == 8001 ? (!p.m_nLocal || !p.m_nVisitante) : !p.m_nVisitante;
    if (preparar && sinPareja && !p.m_bJugado) {
        p.m_nLocal = Anfitrion();
        p.m_nVisitante = m_nInvitado;
        p.m_nEstadio = Anfitrion();
    }
    if (!(fecha == m_Fecha) || p.m_bJugado)
        return false;
    if (preparar) {
        // A club that plays another competition that day sends the match to the next day both
        // are free.
        const CPartido* partidos[1] = {&p};
        // A postponed match has a new m_Fecha, so the preparation below waits for the call made
        // for that day.
        if (AplazarDia(fecha, partidos, 1, &m_Fecha, 1))
            return false;
        // The clubs are written again even if the pairing was filled earlier, so the match is
        // played with the current guest.
        p.m_nLocal = Anfitrion();
        p.m_nVisitante = m_nInvitado;
        p.m_nEstadio = Anfitrion();
        p.CalcularTaquilla(100, -1, -1, -1);
        p.SetPrecio(5000);
        // There is no first leg to add, and kSinIda on both sides says so. With extra time and
        // penalties both on, the match is settled the same day.
        p.m_nIdaLocal = p.m_nIdaVisitante = CPartido::kSinIda;
        p.m_bPenaltis = 1;
        p.m_bProrroga = 1;
        CContextoJuego::m_nCambiosDia |= kBitsUnicoVerano;
        p.m_nNocheForzada = 1;
        // Members without this flag in their table row keep the substitution values the match
        // already holds.
        if (m_miembro.m_bCambios6) {
            p.m_nSuplentes = 6;
            p.m_anReglas[0] = 6;
            p.m_anReglas[1] = 1;
            p.m_anReglas[2] = 6;
            p.m_anReglas[3] = 2;
        }
    }
    JugarPartido(p, preparar);
    if (!preparar && p.m_bJugado) {
        // Both places come from one test: if the home side did not win, the visitor is champion
        // and the home side runner-up.
        const bool ganaLocal = p.Ganador() == 1;
        m_nCampeon = ganaLocal ? p.m_nLocal : p.m_nVisitante;
        m_nSubcampeon = ganaLocal ? p.m_nVisitante : p.m_nLocal;
        PantallasComp::MostrarPantallaCompeticion(IdActual(), m_nCampeon);
    }
    return true;
}

char* CTorneoPartidoUnico::DescribirFecha(int32_t indice, const CNXDate& fecha, char* buffer, int tam)
{
    return MiembrosComunes::TextoFinalDelDia(m_bPartido, m_Fecha, indice, fecha, buffer, tam);
}

bool CTorneoPartidoUnico::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto,
                                        int tam)
{
    return MiembrosComunes::BuscarPartidoDelDia(*this, m_Partido, pPartido, fecha, equipo, texto, tam);
}

// Goes by the entrants and not by the clubs in the match, so it answers correctly before the
// pairing is filled. It also stays true after the match has been played.
bool CTorneoPartidoUnico::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    return m_bPartido && fecha == m_Fecha && EsParticipante(equipo);
}

// The host counts from the start; the guest is added once EstaLista has set it.
int CTorneoPartidoUnico::GetNumEquipos() { return m_nInvitado ? 2 : 1; }

// An index outside the current entrants gives 0, so index 1 gives 0 until there is a guest.
uint16_t CTorneoPartidoUnico::GetEquipo(int indice)
{
    if (!m_bPartido || indice < 0 || indice >= GetNumEquipos())
        return 0;
    return indice == 0 ? Anfitrion() : m_nInvitado;
}

bool CTorneoPartidoUnico::EsParticipante(uint32_t equipo)
{
    // The test for 0 is needed because m_nInvitado is 0 until EstaLista runs, and an empty club
    // would pass as the guest.
    return m_bPartido && equipo && (equipo == Anfitrion() || equipo == m_nInvitado);
}

// The pointer leads to the object's own date, so it shows a later postponement too.
const CNXDate* CTorneoPartidoUnico::GetFecha(int indice) { return indice == 0 ? &m_Fecha : nullptr; }

int CTorneoPartidoUnico::GetPuestoActual(uint32_t equipo)
{
    // NuevaTemporada leaves the last champion in m_nCampeon, so m_bJugado is what keeps it from
    // holding first place before the new match is played.
    return m_bPartido && m_Partido.m_bJugado && equipo && equipo == m_nCampeon ? 0 : 1;
}

const char* CTorneoPartidoUnico::GetTextoNivel(int nivel)
{
    if (nivel <= 0)
        return tx_comp::TX_OBJ0;
    return m_miembro.m_bTextoSubcampeon ? tx_comp::TX_OBJSUBCAMP : tx_comp::TX_OBJ1;
}

// Gives the goals from the club's own side and is the source of the six totals below. When it
// returns false, because the match is unplayed or the club is not in it, favor and contra are left
// as they were.
bool CTorneoPartidoUnico::Goles(uint32_t equipo, int& favor, int& contra) const
{
    const CPartido& p = m_Partido;
    if (!m_bPartido || !p.m_bJugado || !equipo || (p.m_nLocal != equipo && p.m_nVisitante != equipo))
        return false;
    favor = p.m_nLocal == equipo ? p.m_nGolesLocal : p.m_nGolesVisitante;
    contra = p.m_nLocal == equipo ? p.m_nGolesVisitante : p.m_nGolesLocal;
    return true;
}

// The totals read the goals alone: a match settled on penalties counts as drawn for both.
int CTorneoPartidoUnico::GetPartidosJugados(uint32_t e)
{
    int f = 0, c = 0;
    return Goles(e, f, c) ? 1 : 0;
}
int CTorneoPartidoUnico::GetPartidosGanados(uint32_t e)
{
    int f = 0, c = 0;
    // Goles stands first because && evaluates from left to right: f and c are compared only after
    // it has filled them. A 2-1 home win gives 1 to the home side and 0 to the visitor.
    return Goles(e, f, c) && f > c ? 1 : 0;
}
int CTorneoPartidoUnico::GetPartidosEmpatados(uint32_t e)
{
    int f = 0, c = 0;
    return Goles(e, f, c) && f == c ? 1 : 0;
}
int CTorneoPartidoUnico::GetPartidosPerdidos(uint32_t e)
{
    int f = 0, c = 0;
    return Goles(e, f, c) && f < c ? 1 : 0;
}
int CTorneoPartidoUnico::GetGolesFavor(uint32_t e)
{
    int f = 0, c = 0;
    return Goles(e, f, c) ? f : 0;
}
int CTorneoPartidoUnico::GetGolesContra(uint32_t e)
{
    int f = 0, c = 0;
    return Goles(e, f, c) ? c : 0;
}

// The one list of the record's fields, used with a writer by GuardarCuerpo and with a reader by
// CargarCuerpo. Sharing it keeps both in the same order; changing that order or adding a field
// changes the saved format.
template <class Paso>
void CTorneoPartidoUnico::CamposCuerpo(Paso r, uint16_t& invitado, CPartido& partido, CNXDate& fecha, uint16_t& campeon,
                                       uint16_t& subcampeon)
{
    r.Campo(invitado);
    r.Partido(partido);
    r.Fecha(fecha);
    r.Campo(campeon);
    r.Campo(subcampeon);
}

void CTorneoPartidoUnico::GuardarCuerpo(CNXOutputStream& f)
{
    // The date is saved as it stands, so a postponement survives saving and loading.
    CamposCuerpo(CEscrituraCompeticion(f), m_nInvitado, m_Partido, m_Fecha, m_nCampeon, m_nSubcampeon);
}

void CTorneoPartidoUnico::CargarCuerpo(CNXInputStream& f)
{
    // The fields are read into locals, so a read that fails with an exception leaves the
    // tournament as it was.
    uint16_t invitado = 0, campeon = 0, subcampeon = 0;
    CPartido partido;
    CNXDate fecha;
    CamposCuerpo(CLecturaCompeticion(f), invitado, partido, fecha, campeon, subcampeon);
    // Nothing changes until the whole record has been read.
    m_nInvitado = invitado;
    m_Partido = std::move(partido);
    m_Fecha = fecha;
    m_nCampeon = campeon;
    m_nSubcampeon = subcampeon;
}
