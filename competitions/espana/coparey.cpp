// The Spanish cup: entrants, the day's draws and matches, the final and its ground, and the
// cup's answers to the season loop and the screens.
#include "competitions/espana/coparey.h"

#include <cstring>
#include <utility>
#include <vector>

#include "competitions/calendario.h"
#include "competitions/diaslibres.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepartido.h"
#include "competitions/entorno.h"
#include "competitions/esquemacolores.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "competitions/miembroscomunes.h"
#include "competitions/temporada.h"
#include "competitions/textoscomp.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_es.h"

// Runs the cup as a chain of phases kept in m_nFase: new, rounds 0 to 4, final, decided. Reiniciar
// or ElegirParticipantes fills the entrant list. ProcesarFecha then works a day in two passes: the
// preparing pass admits managers' clubs, draws the round due and sets up its matches, and the
// playing pass decides them. Winners are appended to the next round's club list, from which the
// next draw is made, and the semi-final winners become the two sides of the final. The queries
// read the same lists, dates and phase.
const uint16_t CCopaRey::kParticipantesDefecto[42] = {2,  1,  4,  7,  48, 3,  18, 21,  15, 52, 9,  25, 17, 129,
                                                      5,  11, 8,  43, 23, 36, 20, 19,  68, 41, 86, 31, 55, 12,
                                                      37, 67, 14, 157, 13, 10, 35, 40, 22, 30, 6,  121, 64, 38};
// None of these 68 ids appears in kParticipantesDefecto. Reiniciar relies on that, because it
// compares a drawn club only with the places already drawn. The loops that read the table have the
// 68 written out, so a change of length must reach them too.
const uint16_t CCopaRey::kTablaSegundaB[68] = {
    24,  39,  42,  44,  47,  56,  91,  94,  143, 144, 156, 174, 183, 189, 190, 191, 193,
    54,  57,  75,  76,  109, 111, 113, 114, 117, 141, 161, 162, 163, 187, 27,  61,  62,
    79,  80,  81,  82,  83,  92,  119, 149, 160, 165, 178, 179, 185, 186, 50,  51,  69,
    71,  72,  84,  85,  194, 93,  192, 127, 132, 139, 152, 167, 168, 169, 180, 181, 184};

namespace {

// What each round is: fixed dates, scheduling value, day bits, name and round value.
struct CInfoRondaRey {
    // An empty fecha2 marks a round of single matches. JugarPartido adds bits to the day's change
    // flags and puts valor in m_nValorRonda.
    CNXDate fecha1, fecha2;
    int32_t programacion;
    uint32_t bits;
    int32_t valor;
};
const CInfoRondaRey kRondasRey[CCopaRey::kNumRondas] = {
    {{13, 12, 2000}, {}, 75, 0x80, 64},
    {{3, 1, 2001}, {}, 75, 0x80, 32},
    {{10, 1, 2001}, {17, 1, 2001}, 70, 0x400, 8},
    {{31, 1, 2001}, {7, 2, 2001}, 75, 0x800, 4},
    {{20, 6, 2001}, {24, 6, 2001}, 80, 0x1000, 2},
};
const CNXDate kFechaFinalRey(30, 6, 2001);
constexpr uint32_t kBitsFinalRey = 0x2000;
constexpr int32_t kValorFinalRey = 1;

const char* NombreRondaRey(int r)
{
    switch (r) {
    case 0: return tx_comp::TX_RONDA1;
    case 1: return tx_comp::TX_RONDA2;
    case 2: return tx_comp::TX_1_8;
    case 3: return tx_comp::TX_1_4;
    default: return tx_comp::TX_1_2;
    }
}

CEquipo* EquipoRey(uint32_t id)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    return equipos && id ? equipos->GetEquipo(id) : nullptr;
}

// The winner of a decided match or tie: a side without a club record loses to one with it (a
// walkover); otherwise the home side when the match answers 1, the away side for any other answer.
uint16_t GanadorRey(const CPartido& p)
{
    const bool local = Entorno::ExisteEquipo(p.m_nLocal);
    const bool visitante = Entorno::ExisteEquipo(p.m_nVisitante);
    // When both clubs have a record, or neither has, the flags are equal and the match result
    // decides.
    if (local != visitante)
        return local ? p.m_nLocal : p.m_nVisitante;
    return p.Ganador() == 1 ? p.m_nLocal : p.m_nVisitante;
}

}  // namespace

namespace {
const CCopaEspana::CDatosCopaEspana kDatosCopaRey = {
    &tx_comp_es::CREY_NAME, &tx_comp_es::CREY_SHORTNAME, CDescriptorCompeticion(8, 16, 22, 0, 1, 0),
    {IdComp::kLiga1, IdComp::kLiga2, IdComp::kLiga2B, IdComp::kSupercopaEspana}, false, &EsquemasColores::Copa};
}  // namespace

CCopaRey::CCopaRey() : CCopaEspana(kId, kDatosCopaRey)
{
    // PrepararDatos does not touch m_FechaExtra, so it is cleared here before Reiniciar sets up
    // the default season.
    m_FechaExtra.Clear();
    Reiniciar(0);
}

CCopaRey::~CCopaRey()
{
    PrepararDatos(true);
}

// Empties entrants, rounds and final first, and with liberar stops there. Otherwise it sizes the
// arrays from m_nNumParticipantes, which must be set beforehand. m_bDatos turns true only once the
// arrays exist, and ProcesarFecha and the date queries test it before reading them. The phase and
// the champion are not reset here; Reiniciar does that.
bool CCopaRey::PrepararDatos(bool liberar)
{
    m_aParticipantes.RemoveAll();
    for (CRondaCopaRey& r : m_aRondas)
        r = CRondaCopaRey();
    m_anFinalistas[0] = m_anFinalistas[1] = 0;
    m_Final = CPartido();
    m_FechaFinal.Clear();
    m_bHayExtra = false;
    m_PartidoExtra = CPartido();
    m_bParticipantesListos = 0;
    m_bDatos = false;
    if (liberar)
        return true;
    const uint16_t n = m_nNumParticipantes;
    // Round 4 gets n >> 4 places, so fewer than 16 entrants would leave the semi-finals with none.
    if (n < 16)
        return false;
    m_aParticipantes.SetSize(n);
    for (int r = 0; r < kNumRondas; ++r) {
        CRondaCopaRey& ronda = m_aRondas[r];
        // Each round has half the places of the one before: 64 entrants give 64, 32, 16, 8 and 4.
        // A two-leg round needs as many matches as clubs, with the first legs in the lower half of
        // m_aPartidos and the returns in the upper half. A single-match round uses the lower half
        // alone.
        const int sitio = n >> r;
        ronda.m_nNumEquipos = static_cast<uint16_t>(sitio);
        ronda.m_aEquipos.SetSize(sitio);
        ronda.m_aPartidos.SetSize(sitio);
        ronda.m_Fecha1.Clear();
        ronda.m_Fecha2.Clear();
    }
    m_bDatos = true;
    return true;
}

void CCopaRey::PonerFechasFijas()
{
    for (int r = 0; r < kNumRondas; ++r) {
        m_aRondas[r].m_Fecha1 = FechaDeTemporada(kRondasRey[r].fecha1);
        m_aRondas[r].m_Fecha2 = kRondasRey[r].fecha2.GetYear() ? FechaDeTemporada(kRondasRey[r].fecha2) : CNXDate();
        m_aRondas[r].m_bJugada1 = m_aRondas[r].m_bJugada2 = 0;
    }
    m_FechaFinal = FechaDeTemporada(kFechaFinalRey);
}

void CCopaRey::Reiniciar(uint16_t numeroFichero)
{
    m_nNumeroFichero = numeroFichero;
    m_nFase = kFaseNueva;
    m_nCampeon = m_nSubcampeon = 0;
    m_nNumParticipantes = kNumParticipantesDefecto;
    m_anReservado[0] = 47;
    m_anReservado[1] = 8;
    m_anReservado[2] = 9;
    m_anReservado[3] = 0;
    m_bParticipantesListos = 0;
    m_bInscripcionHumanosHecha = 0;
    if (!PrepararDatos(false))
        return;
    const int n = m_nNumParticipantes;
    const int fijos = static_cast<int>(sizeof kParticipantesDefecto / sizeof kParticipantesDefecto[0]);
    for (int i = 0; i < n; ++i)
        m_aParticipantes[i] = i < fijos ? kParticipantesDefecto[i] : 0;
    m_bParticipantesListos = 1;
    // The other places from the table of second division B clubs, from the last place back.
    for (int i = n - 1; i >= fijos; --i) {
        // Draws until the club is not among the places already filled behind i. The shift turns
        // 0..32767 into an index from 0 to 67; 16384, for example, gives 34. No more than 68
        // places may be left to fill, or the table runs out of free clubs and the loop cannot end.
        for (;;) {
            const uint16_t id = kTablaSegundaB[(Entorno::Rand() * 68) >> 15];
            bool repetido = false;
            for (int k = n - 1; k > i; --k)
                if (m_aParticipantes[k] == id)
                    repetido = true;
            if (!repetido) {
                m_aParticipantes[i] = id;
                break;
            }
        }
    }
    PonerFechasFijas();
}

// Builds the entrants from the leagues as they stand: the clubs of the two upper divisions in
// group order, then second division B for the places left. Clubs that EsFilialDeEquipoSuperior
// reports and clubs already listed are passed over. With reasignar the cup's data are rebuilt
// first, which empties the rounds; without it the arrays must already exist.
bool CCopaRey::ElegirParticipantes(bool reasignar)
{
    if (reasignar && !PrepararDatos(false))
        return false;
    if (!m_bDatos)
        return false;
    const int n = m_nNumParticipantes;
    int k = 0;
    for (int32_t id : {IdComp::kLiga1, IdComp::kLiga2}) {
        CCompeticion* liga = Entorno::Competicion(id);
        if (!liga)
            continue;
        for (int g = 0; g < liga->GetNumGrupos(); ++g)
            for (int i = 0; i < liga->GetNumEquiposGrupo(g) && k < n; ++i) {
                const uint16_t t = liga->GetEquipoGrupo(g, i);
                if (t && !EsFilialDeEquipoSuperior(t) && m_aParticipantes.Buscar(t) < 0)
                    m_aParticipantes[k++] = t;
            }
    }
    // The rest drawn from the second division B; after a bounded number of draws the clubs left
    // are taken in order, so that a division short of clubs cannot keep the draw going forever.
    CCompeticion* inferior = Entorno::Competicion(IdComp::kLiga2B);
    const int grupos = inferior ? inferior->GetNumGrupos() : 0;
    auto admitido = [&](uint16_t t) { return t && !EsFilialDeEquipoSuperior(t) && m_aParticipantes.Buscar(t) < 0; };
    for (int intento = 0; k < n && grupos > 0 && intento < 20000; ++intento) {
        const int g = (grupos * Entorno::Rand()) >> 15;
        const int equipos = inferior->GetNumEquiposGrupo(g);
        if (equipos <= 0)
            continue;
        const uint16_t t = inferior->GetEquipoGrupo(g, (equipos * Entorno::Rand()) >> 15);
        if (admitido(t))
            m_aParticipantes[k++] = t;
    }
    for (int g = 0; g < grupos && k < n; ++g)
        for (int i = 0; i < inferior->GetNumEquiposGrupo(g) && k < n; ++i)
            if (admitido(inferior->GetEquipoGrupo(g, i)))
                m_aParticipantes[k++] = inferior->GetEquipoGrupo(g, i);
    // Last resort when the division is missing or too short: the fixed table in its own order,
    // under the same admission test.
    for (int i = 0; i < 68 && k < n; ++i)
        if (admitido(kTablaSegundaB[i]))
            m_aParticipantes[k++] = kTablaSegundaB[i];
    m_bParticipantesListos = 1;
    return true;
}

// ---- The day ----

void CCopaRey::AdmitirHumanos()
{
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    CCompeticion* segundaB = Entorno::Competicion(IdComp::kLiga2B);
    auto esDeManager = [&](uint32_t equipo) {
        for (int i = 0; managers && i < managers->GetNum(); ++i)
            if ((*managers)[i].m_nEquipo == equipo)
                return true;
        return false;
    };
    // A manager's club from second division B that is not entered takes the place of the first
    // entrant of that division that no manager runs. The list keeps its length, and the club stays
    // out when there is no such entrant.
    for (int m = 0; managers && m < managers->GetNum(); ++m) {
        const uint32_t club = (*managers)[m].m_nEquipo;
        if (!(*managers)[m].TieneEquipo() || EsFilialDeEquipoSuperior(club))
            continue;
        if (!segundaB || !segundaB->EsParticipante(club))
            continue;
        if (EsParticipante(club))
            continue;
        for (int i = 0; i < m_aParticipantes.GetNum(); ++i) {
            const uint16_t t = m_aParticipantes[i];
            if (segundaB->EsParticipante(t) && !esDeManager(t)) {
                m_aParticipantes[i] = static_cast<uint16_t>(club);
                break;
            }
        }
    }
    // Set even when nobody was admitted, so the search is made once and not on each prepared day,
    // until Reiniciar clears the flag.
    m_bInscripcionHumanosHecha = 1;
}

// Draws a round on the day of its first leg and moves m_nFase to that round. Because the phase has
// then advanced, a leg that is put off afterwards is not drawn again on its new date. Rounds 0 and
// 1 pass true to the pairing and the presentation as single-match rounds, the two-leg rounds
// false.
void CCopaRey::Sortear(const CNXDate& fecha)
{
    if (m_nFase == kFaseNueva && fecha == m_aRondas[0].m_Fecha1) {
        m_aRondas[0].m_nNumEquipos = m_nNumParticipantes;
        // PrepararDatos left these counts at full size. JugarPartido appends each winner at
        // m_nNumEquipos, so without this reset the winners would find no room.
        for (int r = 1; r < kNumRondas; ++r)
            m_aRondas[r].m_nNumEquipos = 0;
        EmparejarRonda(m_nNumParticipantes, m_aParticipantes.GetDatos(), m_aRondas[0].m_aPartidos.GetDatos(), true);
        PresentarSorteo(0, true);
        m_nFase = 0;
    }
    if (m_nFase == 0 && fecha == m_aRondas[1].m_Fecha1) {
        CRondaCopaRey& r = m_aRondas[1];
        EmparejarRonda(r.m_nNumEquipos, r.m_aEquipos.GetDatos(), r.m_aPartidos.GetDatos(), true);
        PresentarSorteo(1, true);
        m_nFase = 1;
    }
    if (m_nFase == 1 && fecha == m_aRondas[2].m_Fecha1) {
        CRondaCopaRey& r = m_aRondas[2];
        EmparejarRonda(r.m_nNumEquipos, r.m_aEquipos.GetDatos(), r.m_aPartidos.GetDatos(), false);
        PresentarSorteo(2, false);
        m_nFase = 2;
    }
    if ((m_nFase == 2 || m_nFase == 3) && fecha == m_aRondas[m_nFase + 1].m_Fecha1) {
        const int siguiente = m_nFase + 1;
        CRondaCopaRey& r = m_aRondas[siguiente];
        EmparejarRonda(r.m_nNumEquipos, r.m_aEquipos.GetDatos(), r.m_aPartidos.GetDatos(), false);
        PresentarSorteo(siguiente, false);
        m_nFase = siguiente;
    }
}

// tipo is 0 for a single match, 1 for a first leg, 2 for a return and 3 for the final. The
// preparing call sets the match up and the playing call decides it and passes the winner on. A
// return must be an element of its round's own m_aPartidos, because its index is worked out from
// its address.
void CCopaRey::JugarPartido(CPartido& p, int ronda, int tipo, bool preparar)
{
    if (preparar) {
        if (tipo == 3)
            p.CalcularTaquilla(100, 50, 50, 100);
        else
            p.CalcularTaquilla(kRondasRey[ronda].programacion, -1, -1, -1);
        if (tipo == 0 || tipo == 3) {
            p.m_bPenaltis = 1;
            p.m_bProrroga = 1;
            if (tipo == 3)
                p.m_nIdaLocal = p.m_nIdaVisitante = CPartido::kSinIda;
        } else if (tipo == 2) {
            CRondaCopaRey& r = m_aRondas[ronda];
            const int mitad = r.m_nNumEquipos / 2;
            // With 16 clubs mitad is 8, so the return at element 10 is set up from the first leg
            // at element 2.
            const int i = static_cast<int>(&p - r.m_aPartidos.GetDatos()) - mitad;
            PrepararVuelta(p, r.m_aPartidos[i]);
        }
        uint32_t bits = tipo == 3 ? kBitsFinalRey : kRondasRey[ronda].bits;
        if (tipo == 0 || tipo == 1)
            bits |= 1;
        else if (tipo == 2)
            bits |= 2;
        // Added with OR so that flags already set for the day remain. The return legs of round 2,
        // for example, add 0x400 | 2 = 0x402, while the final adds 0x2000 alone.
        CContextoJuego::m_nCambiosDia |= bits;
        // A tie with a side that has no club record is a walkover: it is decided in the play pass.
        if (EquipoRey(p.m_nLocal) && EquipoRey(p.m_nVisitante))
            p.Jugar(true, true, 3);
        return;
    }
    // Set before the match is played, so that AnadirEstado already answers for this round while it
    // runs.
    m_nValorRonda = tipo == 3 ? kValorFinalRey : kRondasRey[ronda].valor;
    p.Jugar(true, false, 3);
    // A first leg sends nobody through; the winner of the tie is taken after the return.
    if (tipo == 1) {
        return;
    }
    const uint16_t ganador = GanadorRey(p);
    const uint16_t perdedor = ganador == p.m_nLocal ? p.m_nVisitante : p.m_nLocal;
    if (tipo == 3) {
        m_nCampeon = ganador;
        m_nSubcampeon = perdedor;
        PantallasComp::MostrarPantallaCompeticion(IdEnJuego(), ganador);
        m_nFase = kFaseDecidida;
        return;
    }
    if (ronda < 4) {
        // The winner takes the next free place, so this list grows in the order the ties are
        // decided.
        CRondaCopaRey& siguiente = m_aRondas[ronda + 1];
        if (siguiente.m_nNumEquipos < siguiente.m_aEquipos.GetNum())
            siguiente.m_aEquipos[siguiente.m_nNumEquipos++] = ganador;
        AvisosCopa::EnviarAvisoPaseRonda(this, ganador);
    } else {
        CRondaCopaRey& r = m_aRondas[4];
        // With 4 semi-finalists the returns are elements 2 and 3, which give finalists 0 and 1.
        // PrepararFinal makes finalist 0 the home side.
        const int i = static_cast<int>(&p - r.m_aPartidos.GetDatos()) - r.m_nNumEquipos / 2;
        if (i >= 0 && i < 2)
            m_anFinalistas[i] = ganador;
        AvisosCopa::EnviarAvisoFinal(this, ganador);
    }
    AvisosCopa::EnviarAvisoEliminacion(this, perdedor);
}

// Draws a first division club whose ground holds more than kAforoFinal and belongs to neither
// finalist. m_Final must already hold both sides, because their grounds are excluded by reading
// it.
uint16_t CCopaRey::ElegirEstadioFinal() const
{
    CCompeticion* primera = Entorno::Competicion(IdComp::kLiga1);
    const uint16_t excluido1 = Entorno::EstadioDeEquipo(m_Final.m_nLocal);
    const uint16_t excluido2 = Entorno::EstadioDeEquipo(m_Final.m_nVisitante);
    const int n = primera ? primera->GetNumEquipos() : 0;
    auto valido = [&](uint16_t estadio) { return estadio && estadio != excluido1 && estadio != excluido2; };
    // The draw, bounded: a first division without such a ground must not keep it going forever.
    for (int intento = 0; n > 0 && intento < 1000; ++intento) {
        const uint16_t t = primera->GetEquipo((n * Entorno::Rand()) >> 15);
        if (Entorno::AforoUtilEquipo(t) > kAforoFinal && valido(Entorno::EstadioDeEquipo(t)))
            return Entorno::EstadioDeEquipo(t);
    }
    // No ground qualified in the draw: the largest ground of the division that is no finalist's.
    uint16_t mejor = 0;
    // Starting at -1 lets even a ground of capacity 0 be chosen, and the strict comparison keeps
    // the earlier club when two are equal.
    int32_t aforo = -1;
    for (int i = 0; i < n; ++i) {
        const uint16_t t = primera->GetEquipo(i);
        if (valido(Entorno::EstadioDeEquipo(t)) && Entorno::AforoUtilEquipo(t) > aforo) {
            aforo = Entorno::AforoUtilEquipo(t);
            mejor = Entorno::EstadioDeEquipo(t);
        }
    }
    // Without a first division, or with no ground in it but the finalists' own, the answer falls
    // back to the home finalist's ground.
    return mejor ? mejor : excluido1;
}

void CCopaRey::PrepararFinal()
{
    m_Final.m_nLocal = m_anFinalistas[0];
    m_Final.m_nVisitante = m_anFinalistas[1];
    m_Final.m_bJugado = 0;
    m_nFase = kFaseFinal;
    m_Final.m_nEstadio = 0;
    m_Final.m_nEstadio = ElegirEstadioFinal();
}

// Finds the round and leg that fall on the date and runs one pass over their matches. False means
// that the cup has nothing on that day, which includes a leg that has just been put off.
bool CCopaRey::JugarPartidos(const CNXDate& fecha, bool preparar)
{
    if (m_nFase == kFaseNueva || m_nFase == kFaseDecidida)
        return false;
    if (m_nFase == kFaseFinal) {
        if (!(fecha == m_FechaFinal) || m_Final.m_bJugado)
            return false;
        // A finalist that plays its league's play-off that day: the final goes to the first day
        // both are free.
        if (preparar && AplazarADiaLibre(m_FechaFinal, {m_Final.m_nLocal, m_Final.m_nVisitante}, *this))
            return false;
        // The 4 only has to be a valid round; tipo 3 makes JugarPartido take the final's own
        // constants.
        JugarPartido(m_Final, 4, 3, preparar);
        return true;
    }
    int ronda = -1;
    bool segunda = false;
    // Rounds 0 and 1 have a single date. From round 2 on, the search covers the two-leg rounds
    // drawn so far and tells a return from a first leg by which of the two dates matches.
    if (m_nFase <= 1) {
        if (fecha == m_aRondas[m_nFase].m_Fecha1)
            ronda = m_nFase;
    } else {
        for (int r = 2; r <= m_nFase && ronda < 0; ++r) {
            if (fecha == m_aRondas[r].m_Fecha1)
                ronda = r;
            else if (fecha == m_aRondas[r].m_Fecha2) {
                ronda = r;
                segunda = true;
            }
        }
    }
    if (ronda < 0)
        return false;
    CRondaCopaRey& r = m_aRondas[ronda];
    const int mitad = r.m_nNumEquipos / 2;
    const bool soloIda = ronda <= 1;
    // Playing the first legs of round 2 or 3 empties the next round's list, so that the winners of
    // the returns fill it from place 0. It must not be emptied on the return day, when those
    // winners are being added.
    if (!preparar && !segunda && !soloIda && ronda < 4)
        m_aRondas[ronda + 1].m_nNumEquipos = 0;
    const int desde = segunda ? mitad : 0;
    // A leg on a day when one of its clubs plays its league (a lower division's play-off in June)
    // goes to the first day they are all free; the later legs, the next draws and the final move
    // as far when they would no longer come after it.
    if (preparar) {
        std::vector<uint16_t> clubes;
        for (int i = desde; i < desde + mitad && i < r.m_aPartidos.GetNum(); ++i)
            AnadirClubesPorJugar(clubes, r.m_aPartidos[i]);
        std::vector<std::pair<CNXDate*, int>> siguientes;
        if (!segunda)
            siguientes.push_back({&r.m_Fecha2, 1});
        for (int q = ronda + 1; q < kNumRondas; ++q) {
            siguientes.push_back({&m_aRondas[q].m_Fecha1, 1});
            siguientes.push_back({&m_aRondas[q].m_Fecha2, 1});
        }
        siguientes.push_back({&m_FechaFinal, 1});
        // The date is changed in place. After a postponement the playing pass of the same day no
        // longer matches this leg and leaves it alone, and the leg is found again when its new
        // date comes.
        if (AplazarADiaLibre(segunda ? r.m_Fecha2 : r.m_Fecha1, clubes, *this, siguientes))
            return false;
    }
    for (int i = desde; i < desde + mitad && i < r.m_aPartidos.GetNum(); ++i) {
        CPartido& p = r.m_aPartidos[i];
        // A match already played is passed over, so a repeated pass cannot add its winner to the
        // next round twice.
        if (p.m_bJugado)
            continue;
        JugarPartido(p, ronda, soloIda ? 0 : (segunda ? 2 : 1), preparar);
    }
    if (!preparar) {
        (segunda ? r.m_bJugada2 : r.m_bJugada1) = 1;
        // The loop above has played both returns, so both finalists are known by now.
        // PrepararFinal changes the phase, and the test on it keeps the final from being set up a
        // second time.
        if (ronda == 4 && segunda && m_nFase == 4)
            PrepararFinal();
    }
    return true;
}

// Must be called for a date first with bSoloPreparar true and then with false. Admission comes
// before the draw because the first round is paired straight from the entrant list. The playing
// pass neither admits nor draws, so a round whose day was not prepared stays undrawn.
bool CCopaRey::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    if (!m_bDatos)
        return false;
    if (bSoloPreparar) {
        if (!m_bInscripcionHumanosHecha)
            AdmitirHumanos();
        Sortear(fecha);
    }
    return JugarPartidos(fecha, bSoloPreparar);
}

// ---- Queries ----

int CCopaRey::RondaDeFecha(const CNXDate& fecha, int& cual) const
{
    for (int r = 0; r < kNumRondas; ++r) {
        if (fecha == m_aRondas[r].m_Fecha1) {
            cual = 1;
            return r;
        }
        // A single-match round has an empty second date; the year test stops an empty query date
        // from matching it.
        if (m_aRondas[r].m_Fecha2.GetYear() && fecha == m_aRondas[r].m_Fecha2) {
            cual = 2;
            return r;
        }
    }
    return -1;
}

// Answers true in two cases. Either the match exists and pPartido points to it, or the round is
// not drawn yet but the club has a place in it, and then only nombre is set and pPartido stays
// null.
bool CCopaRey::BuscarEnRondas(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, const char*& nombre)
{
    pPartido = nullptr;
    nombre = nullptr;
    if (!m_bDatos || m_nFase == kFaseDecidida || !equipo)
        return false;
    if (m_nFase == kFaseNueva) {
        if (fecha == m_aRondas[0].m_Fecha1 && EsParticipante(equipo)) {
            nombre = tx_comp::TX_RONDA1;
            return true;
        }
        return false;
    }
    if (m_nFase == kFaseFinal && fecha == m_FechaFinal &&
        (m_anFinalistas[0] == equipo || m_anFinalistas[1] == equipo)) {
        pPartido = &m_Final;
        nombre = tx_comp::TX_FINAL;
        return true;
    }
    int cual = 0;
    const int r = RondaDeFecha(fecha, cual);
    if (r < 0)
        return false;
    const int hasta = m_nFase >= kFaseFinal ? 4 : m_nFase;
    // In phase 2, a query for a quarter-final date gives r = 3, which is beyond hasta. The matches
    // are then skipped and the club is looked for among those already qualified.
    if (r <= hasta) {
        CRondaCopaRey& ronda = m_aRondas[r];
        const int mitad = ronda.m_nNumEquipos / 2;
        const int desde = cual == 2 ? mitad : 0;
        for (int i = desde; i < desde + mitad && i < ronda.m_aPartidos.GetNum(); ++i) {
            CPartido& p = ronda.m_aPartidos[i];
            if (p.m_nLocal == equipo || p.m_nVisitante == equipo) {
                pPartido = &p;
                nombre = NombreRondaRey(r);
                return true;
            }
        }
    }
    const CRondaCopaRey& ronda = m_aRondas[r];
    for (int i = 0; i < ronda.m_nNumEquipos && i < ronda.m_aEquipos.GetNum(); ++i)
        if (ronda.m_aEquipos[i] == equipo) {
            nombre = r == 4 ? tx_comp::TX_SEMI_MIN : NombreRondaRey(r);
            return true;
        }
    return false;
}

// A true answer can come with a null pPartido, when the round is not drawn yet, so callers must
// test the pointer.
bool CCopaRey::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    CPartido* p = nullptr;
    const char* nombre = nullptr;
    if (!BuscarEnRondas(p, fecha, equipo, nombre))
        return false;
    pPartido = p;
    return CopiarNombre(nombre, texto, tam) != nullptr;
}

bool CCopaRey::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    CPartido* p = nullptr;
    const char* nombre = nullptr;
    return BuscarEnRondas(p, fecha, equipo, nombre);
}

char* CCopaRey::DescribirFecha(int32_t, const CNXDate& fecha, char* buffer, int tam)
{
    if (!m_bDatos)
        return nullptr;
    int cual = 0;
    const int r = RondaDeFecha(fecha, cual);
    if (r >= 0)
        return CopiarNombre(NombreRondaRey(r), buffer, tam);
    if (fecha == m_FechaFinal)
        return CopiarNombre(tx_comp::TX_FINAL, buffer, tam);
    return nullptr;
}

int CCopaRey::GetPuestoActual(uint32_t equipo)
{
    // The round the club reached: 0 winner, 1 finalist, 2 semi-finalist ... 6 first round.
    if (m_nFase == kFaseDecidida && equipo == m_nCampeon)
        return 0;
    if ((m_nFase == kFaseFinal || m_nFase == kFaseDecidida) && (m_anFinalistas[0] == equipo || m_anFinalistas[1] == equipo))
        return 1;
    // Searching from the semi-finals back finds the furthest round: a club in the list of round 3
    // answers 6 - 3 = 3, a quarter-finalist. A round counts only once it is drawn. A club in none
    // of these lists answers 6, even if it never entered the cup.
    for (int r = 4; r >= 1; --r) {
        if (m_nFase < r || m_nFase == kFaseNueva)
            continue;
        const CRondaCopaRey& ronda = m_aRondas[r];
        for (int i = 0; i < ronda.m_nNumEquipos && i < ronda.m_aEquipos.GetNum(); ++i)
            if (ronda.m_aEquipos[i] == equipo)
                return 6 - r;
    }
    return 6;
}

const char* CCopaRey::GetTextoNivel(int nivel)
{
    // The levels are the numbers that GetPuestoActual answers, so the two must change together.
    switch (nivel) {
    case 0: return tx_comp::TX_OBJ0;
    case 1: return tx_comp::TX_OBJ1;
    case 2: return tx_comp::TX_OBJ2;
    case 3: return tx_comp::TX_1_4;
    case 4: return tx_comp::TX_1_8;
    case 5: return tx_comp::TX_RONDA2;
    case 6: return tx_comp::TX_RONDA1;
    default: return nullptr;
    }
}

int CCopaRey::Estadistica(uint32_t equipo, int tipo)
{
    if (!m_bParticipantesListos || !m_bDatos || m_nFase == kFaseNueva)
        return 0;
    int n = 0;
    auto contar = [&](const CPartido& p) {
        if (!p.m_bJugado || (p.m_nLocal != equipo && p.m_nVisitante != equipo))
            return;
        n += MiembrosComunes::FiguraPorGoles(p, p.m_nLocal == equipo, tipo);
    };
    const int hasta = m_nFase >= kFaseFinal ? 4 : m_nFase;
    for (int r = 0; r <= hasta; ++r)
        for (const CPartido& p : m_aRondas[r].m_aPartidos)
            contar(p);
    // The final is kept outside m_aRondas and has to be counted on its own.
    if (m_nFase == kFaseFinal || m_nFase == kFaseDecidida)
        contar(m_Final);
    return n;
}

int CCopaRey::GetRondasSuperadas(uint32_t equipo)
{
    int n = 0;
    // Starts at 1 because being in the list of round r means having come through round r - 1. A
    // losing quarter-finalist is in lists 1, 2 and 3 and gets 3; a finalist gets 4 + 1 = 5,
    // whether it wins the final or not.
    for (int r = 1; r < kNumRondas; ++r) {
        const CRondaCopaRey& ronda = m_aRondas[r];
        for (int i = 0; i < ronda.m_nNumEquipos && i < ronda.m_aEquipos.GetNum(); ++i)
            if (ronda.m_aEquipos[i] == equipo) {
                ++n;
                break;
            }
    }
    // The finalists are 0 until the semi-finals are decided, so without the test on equipo club 0
    // would count as a finalist.
    if (equipo && (m_anFinalistas[0] == equipo || m_anFinalistas[1] == equipo))
        ++n;
    return n;
}

// ---- Answers ----

int CCopaRey::GetNumEquipos()
{
    return m_bParticipantesListos ? m_nNumParticipantes : 0;
}

uint16_t CCopaRey::GetEquipo(int indice)
{
    if (!m_bParticipantesListos || indice < 0 || indice >= m_aParticipantes.GetNum())
        return 0;
    return m_aParticipantes[indice];
}

bool CCopaRey::EsParticipante(uint32_t equipo)
{
    return m_bParticipantesListos && equipo && m_aParticipantes.Buscar(static_cast<uint16_t>(equipo)) >= 0;
}

int CCopaRey::GetNumFechas()
{
    // Two single dates, two for each of the three two-leg rounds, and the final: 2 + 6 + 1.
    // GetFecha uses the same order.
    return 9;
}

const CNXDate* CCopaRey::GetFecha(int indice)
{
    if (!m_bDatos || indice < 0 || indice > 8)
        return nullptr;
    if (indice == 8)
        return &m_FechaFinal;
    if (indice == 0)
        return &m_aRondas[0].m_Fecha1;
    if (indice == 1)
        return &m_aRondas[1].m_Fecha1;
    // Indexes 2 to 7 go in pairs, the even one being the first leg: index 5 gives round 2 + 3 / 2
    // = 3 and its second date. The pointer leads to the cup's own date, so a later postponement
    // shows through it.
    const int r = 2 + (indice - 2) / 2;
    return (indice % 2) == 0 ? &m_aRondas[r].m_Fecha1 : &m_aRondas[r].m_Fecha2;
}

uint16_t CCopaRey::GetCampeon()
{
    return m_nFase == kFaseDecidida ? m_nCampeon : 0;
}

uint16_t CCopaRey::GetSubcampeon()
{
    if (m_nFase != kFaseDecidida)
        return 0;
    // Worked out from the sides of the final, so it depends on m_Final staying as it was played.
    return m_Final.m_nLocal == m_nCampeon ? m_Final.m_nVisitante : m_Final.m_nLocal;
}

CNXDate& CCopaRey::GetPrimeraFecha(CNXDate& fecha)
{
    return fecha = m_aRondas[0].m_Fecha1;
}

CNXDate& CCopaRey::GetUltimaFecha(CNXDate& fecha)
{
    return fecha = m_bHayExtra ? m_FechaExtra : m_FechaFinal;
}

void CCopaRey::AnadirEstado(char* texto, int32_t, int32_t)
{
    // Of the values that JugarPartido sets, only the semi-finals' 2 and the final's 1 fall in this
    // range, and they are passed on as 3 and 2. Earlier rounds add nothing to the text.
    if (m_nValorRonda >= 0 && m_nValorRonda <= 2)
        AnadirValorTexto(texto, "RONDA", m_nValorRonda + 1);
}
