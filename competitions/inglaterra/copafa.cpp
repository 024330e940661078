// The FA Cup: pools, rounds and dates, draws with the semi-finals' neutral grounds, the day's ties
// and replays, the European place with its play-off, and the season change.
#include "competitions/inglaterra/copafa.h"

#include <cstdio>

#include "competitions/calendario.h"
#include "competitions/diaslibres.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepartido.h"
#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "competitions/inglaterra/copasing.h"
#include "competitions/inglaterra/premierbase.h"
#include "competitions/inglaterra/premierleague.h"
#include "competitions/listaids.h"
#include "competitions/miembroscomunes.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "texts/tx_comp_uk.h"

namespace {
// The pools below start a cup run that is driven one date at a time. PonerBombos checks and stores
// them, PrepararRondas sizes eight rounds from their counts, PonerFechas dates the ties and
// LlenarPrimeraRonda seats the first three pools. ProcesarFecha then takes a date in a preparing
// or a playing pass: preparing draws the next round on its first match day, JugarRonda handles the
// ties of the round in m_nFase, and winners go into the next round's list, which the later draw
// reads. Once the final has a winner, PlazaEuropea picks the club for Europe, and that closes the
// cup.
const uint16_t kCopaFABombo1[24] = {324, 345, 352, 359, 362, 368, 369, 370, 372, 373, 376, 378,
                                    380, 382, 383, 384, 385, 387, 389, 391, 393, 3306, 3310, 3311};
const uint16_t kCopaFABombo2[24] = {330, 335, 336, 338, 339, 341, 346, 347, 348, 349, 351, 355,
                                    356, 357, 358, 361, 364, 366, 367, 371, 375, 386, 390, 392};
const uint16_t kCopaFABombo3[32] = {377,  381,  388,  3300, 3301, 374,  3302, 3303, 3304, 3305, 3307,
                                    3308, 3309, 3312, 3313, 3314, 3315, 3316, 3317, 3318, 3319, 3320,
                                    3321, 3322, 3323, 3324, 3325, 3326, 3327, 3328, 3329, 3330};
const uint16_t kCopaFABombo4[20] = {302, 303, 305, 306, 307, 308, 309, 310, 311, 312,
                                    313, 316, 317, 318, 319, 320, 323, 329, 332, 333};
const uint16_t kCopaFABombo5[24] = {301, 304, 314, 315, 321, 322, 325, 326, 327, 328, 331, 334,
                                    337, 340, 342, 343, 344, 350, 353, 354, 360, 363, 365, 379};

// Indexed by round, 0 to 7, so entry 6 is the semi-finals and entry 7 the final. The date is also
// the day of the round's draw.
const CNXDate kCopaFAFechaPartido[CCopaInglesa::kNumRondas] = {
    {28, 10, 2000}, {18, 11, 2000}, {9, 12, 2000}, {8, 1, 2001}, {17, 2, 2001}, {10, 3, 2001}, {8, 4, 2001}, {12, 5, 2001}};
// A replay falls after its own match and before the next round's matches. That order matters: the
// next draw moves m_nFase on, and JugarRonda looks at no round but the one in m_nFase.
const CNXDate kCopaFAFechaRepeticion[CCopaInglesa::kNumRondas] = {
    {3, 11, 2000}, {22, 11, 2000}, {13, 12, 2000}, {17, 1, 2001}, {28, 2, 2001}, {14, 3, 2001}, {15, 4, 2001}, {19, 5, 2001}};
}  // namespace

// The order must match kTamBombo (24, 24, 32, 20, 24): the pointers carry no length, and
// PonerBombos reads as many ids from each as that table says.
const uint16_t* const CCopaInglesa::kBombosDefecto[kNumBombos] = {kCopaFABombo1, kCopaFABombo2, kCopaFABombo3,
                                                                 kCopaFABombo4, kCopaFABombo5};

// Replaces whatever the pool held, so a refused call leaves it empty. A null list passes only with
// a count of 0; a negative count is refused.
bool CBomboNumerado::Llenar(const uint16_t* ids, int n)
{
    Vaciar();
    if (!ids || n <= 0)
        return n == 0;
    m_aIds.Append(ids, n);
    m_aNumeros.SetSize(n);
    MiembrosComunes::SortearDesempates(m_aNumeros.GetDatos(), n);
    return m_aIds.GetNum() == n && m_aNumeros.GetNum() == n;
}

// kTamBombo has static storage, so it outlives the cup as the base asks. The 5 makes the
// quarter-finals the last phase named by number; the semi-finals (6) and the final (7) lie past
// it.
CCopaInglesa::CCopaInglesa() : CCopaEliminatoriaIng(kId, "FACUP", kFaseNueva, 5, kTamBombo, kNumBombos)
{
    // The edition is built here and not in the base constructor because it relies on overrides of
    // this class, which virtual calls reach only once the base part is complete.
    Reiniciar(0);
}

CCopaInglesa::~CCopaInglesa() = default;

// Goes back to the built-in pools, dropping lists that a season change had put in their place.
void CCopaInglesa::Reiniciar(uint16_t numeroFichero)
{
    EmpezarEdicion(numeroFichero, kBombosDefecto);
}

// A European place left over from the last edition would make PlazaEuropea skip its choice and
// close the new cup as soon as the final was won. The play-off date can stay, since PlazaEuropea
// reads it only while m_bPlayOff is set.
void CCopaInglesa::LimpiarResultado()
{
    CCopaEliminatoriaIng::LimpiarResultado();
    m_idPlazaUEFA = 0;
    m_bPlayOff = false;
    m_PlayOff = CPartido();
}

// All or nothing: one bad list makes the whole set invalid. A missing list counts as bad here, and
// repeats are looked for within a list, not between lists.
bool CCopaInglesa::PonerBombos(const uint16_t* const listas[kNumBombos])
{
    m_bEquiposValidos = true;
    for (int b = 0; b < kNumBombos; ++b) {
        // A list that repeats a club is no valid pool.
        bool repetido = !listas[b];
        for (int i = 0; listas[b] && i < kTamBombo[b] && !repetido; ++i)
            for (int k = 0; k < i && !repetido; ++k)
                repetido = listas[b][k] == listas[b][i];
        if (repetido || !m_aBombos[b].Llenar(listas[b], kTamBombo[b]))
            m_bEquiposValidos = false;
    }
    // Emptied only after the loop, because pools before and after the bad one may have been
    // filled. With empty pools PrepararRondas then finds no clubs and returns false.
    if (!m_bEquiposValidos)
        for (CBomboNumerado& b : m_aBombos)
            b.Vaciar();
    return m_bEquiposValidos;
}

// Clears the rounds in both modes, so it can be called again over an edition in progress, whose
// results are lost. When sizing, the pools must already be filled.
bool CCopaInglesa::PrepararRondas(bool liberar)
{
    if (liberar)
        for (CBomboNumerado& b : m_aBombos)
            b.Vaciar();
    for (int r = 0; r < kNumRondas; ++r) {
        m_aPartidos[r].RemoveAll();
        m_aRepeticiones[r].RemoveAll();
        m_aFechasPartido[r].RemoveAll();
        m_aFechasRepeticion[r].RemoveAll();
        m_aEquipos[r].RemoveAll();
    }
    if (liberar)
        return true;
    int equipos[kNumRondas];
    // With full pools: 24 + 24 + 32 = 80 clubs in the first round and 40 in the second. The third
    // takes its 20 winners plus the 24 and 20 clubs of the last two pools, 64 in all; halving then
    // gives 32, 16, 8, 4 and 2.
    equipos[0] = m_aBombos[0].GetNum() + m_aBombos[1].GetNum() + m_aBombos[2].GetNum();
    equipos[1] = equipos[0] / 2;
    equipos[2] = m_aBombos[4].GetNum() + equipos[1] / 2 + m_aBombos[3].GetNum();
    for (int r = 3; r < kNumRondas; ++r)
        equipos[r] = equipos[r - 1] / 2;
    for (int r = 0; r < kNumRondas; ++r) {
        // The places start empty and are filled as clubs qualify. JugarRonda relies on this: a 0
        // in the first place of round index 2 tells it that the late entrants are not seated yet.
        PonerPlazasVacias(m_aEquipos[r], equipos[r]);
        const int ties = equipos[r] / 2;
        m_aPartidos[r].SetSize(ties);
        m_aRepeticiones[r].SetSize(ties);
        m_aFechasPartido[r].SetSize(ties);
        m_aFechasRepeticion[r].SetSize(ties);
        for (CNXDate& f : m_aFechasPartido[r])
            f.Clear();
        for (CNXDate& f : m_aFechasRepeticion[r])
            f.Clear();
        // A round without clubs or ties makes the whole cup unusable, so everything is released,
        // pools included, instead of leaving it half sized.
        if (m_aEquipos[r].GetNum() == 0 || ties == 0) {
            PrepararRondas(true);
            return false;
        }
    }
    return true;
}

// Needs the lists already sized by PrepararRondas, as it fills existing entries and adds none. It
// also overwrites dates that JugarRonda had moved for single ties.
void CCopaInglesa::PonerFechas()
{
    for (int r = 0; r < kNumRondas; ++r) {
        const CNXDate partido = FechaDeTemporada(kCopaFAFechaPartido[r]);
        const CNXDate repeticion = FechaDeTemporada(kCopaFAFechaRepeticion[r]);
        for (CNXDate& f : m_aFechasPartido[r])
            f = partido;
        for (CNXDate& f : m_aFechasRepeticion[r])
            f = repeticion;
    }
}

void CCopaInglesa::LlenarPrimeraRonda()
{
    // The list must have been sized from these same pools; otherwise the copy below could run past
    // its end, so a mismatch leaves the round untouched.
    if (m_aEquipos[0].GetNum() != m_aBombos[0].GetNum() + m_aBombos[1].GetNum() + m_aBombos[2].GetNum())
        return;
    int k = 0;
    for (int b = 0; b < 3; ++b)
        for (uint16_t t : m_aBombos[b].m_aIds)
            m_aEquipos[0][k++] = t;
}

// Checks the round before indexing m_aEquipos; a round outside 0 to 7 gives false.
bool CCopaInglesa::Colocar(int ronda, uint16_t equipo)
{
    return ronda >= 0 && ronda < kNumRondas && CopasIng::Colocar(m_aEquipos[ronda], equipo);
}

// ---- The draw ----

uint16_t CCopaInglesa::EstadioSemifinal(CCompeticion& premier, uint16_t a, uint16_t b, uint16_t otro)
{
    const int n = premier.GetNumEquipos();
    const uint16_t ea = Entorno::EstadioDeEquipo(a), eb = Entorno::EstadioDeEquipo(b);
    // Rules out a missing ground, both clubs' own and `otro`. The replay's call passes the ground
    // already chosen for the match there, so that the search looks for a different one.
    auto valido = [&](uint16_t e) { return e != 0 && e != ea && e != eb && e != otro; };
    // The draw takes a Premier League club at random until its ground qualifies; on a world whose
    // grounds are all too small it stops after its attempts with the largest ground it met.
    uint16_t mejor = 0;
    // Starts below zero so that even a ground with no room counts as the best so far.
    int32_t mejorAforo = -1;
    for (int intento = 0; n > 0 && intento < kIntentosEstadio; ++intento) {
        // Scales the random number to an index: with 20 clubs, a draw of 16384 gives 10. The index
        // stays below n as long as the draw is under 32768.
        const uint16_t club = premier.GetEquipo((n * Entorno::Rand()) >> 15);
        const uint16_t estadio = Entorno::EstadioDeEquipo(club);
        if (!valido(estadio))
            continue;
        const int32_t aforo = Entorno::AforoUtilEquipo(club);
        if (aforo >= kAforoSemifinal)
            return estadio;
        if (aforo > mejorAforo) {
            mejor = estadio;
            mejorAforo = aforo;
        }
    }
    // Nothing qualified, or the league has no clubs: the fixed play-off ground stands in.
    return mejor ? mejor : kEstadioPlayOff;
}

bool CCopaInglesa::Sortear(int r)
{
    const int n = m_aEquipos[r].GetNum();
    CPartido* partidos = m_aPartidos[r].GetDatos();
    CPartido* repeticiones = m_aRepeticiones[r].GetDatos();
    CCompeticion* premier = r == 6 ? CopasIng::Buscar(IdComp::kPremierLeague) : nullptr;
    // Checked before any tie is written, so a failed call leaves the round as it was and
    // ProcesarFecha does not advance the phase.
    if (r == 6 && !premier)
        return false;
    if (r < kNumRondas - 1 && !SortearEmparejamientosIda(n, m_aEquipos[r].GetDatos(), partidos)) {
        // A list with empty places is paired in list order; a club without an opponent goes through.
        for (int i = 0; i < n / 2; ++i) {
            partidos[i].Copiar(CPartido());
            partidos[i].m_nLocal = m_aEquipos[r][2 * i];
            partidos[i].m_nVisitante = m_aEquipos[r][2 * i + 1];
            partidos[i].m_nEstadio = Entorno::EstadioDeEquipo(partidos[i].m_nLocal);
        }
    }
    // The final needs no pairing: its two clubs play in the order in which they reached the list.
    if (r == kNumRondas - 1) {
        partidos[0].Copiar(CPartido());
        partidos[0].m_nLocal = m_aEquipos[r][0];
        partidos[0].m_nVisitante = m_aEquipos[r][1];
    }
    // The replay gets a ground but no clubs yet. JugarRonda fills those in after a level match,
    // and until then the empty clubs keep the replay from being played.
    for (int i = 0; i < n / 2; ++i) {
        repeticiones[i].Copiar(CPartido());
        repeticiones[i].m_nEstadio = Entorno::EstadioDeEquipo(partidos[i].m_nVisitante);
    }
    // Semi-finals replace both grounds set above, the match first, because its ground is then
    // excluded from the replay's search.
    if (r == 6) {
        for (int i = 0; i < n / 2; ++i) {
            CPartido& p = partidos[i];
            p.m_nEstadio = EstadioSemifinal(*premier, p.m_nLocal, p.m_nVisitante, 0);
            repeticiones[i].m_nEstadio = EstadioSemifinal(*premier, p.m_nLocal, p.m_nVisitante, p.m_nEstadio);
        }
    }
    if (r == kNumRondas - 1) {
        partidos[0].m_nEstadio = kEstadioFinal;
        repeticiones[0].m_nEstadio = kEstadioFinal;
        // Leaves before the presentation, as there was no draw to show.
        return true;
    }
    // The replays are not drawn; the screen shows the subtitle in capitals.
    PresentarSorteoRonda(tx_comp_uk::TEXTO_SORTEOFACUP, m_aFechasPartido[r][0], n, partidos, repeticiones, true, true);
    return true;
}

// ---- The day ----

bool CCopaInglesa::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    if (preparar) {
        // Gives the round to draw: 0 from the phase before the first round, the next one from
        // phases 0 to 6, and -1 during the final and after the end.
        const int siguiente = m_nFase == kFaseNueva ? 0 : (m_nFase >= 0 && m_nFase <= 6 ? m_nFase + 1 : -1);
        if (siguiente >= 0 && m_aFechasPartido[siguiente].GetNum() > 0) {
            // Takes the earliest date of the round, because ties can have different dates once
            // some have been moved.
            CNXDate sorteo = m_aFechasPartido[siguiente][0];
            for (const CNXDate& f : m_aFechasPartido[siguiente])
                if (f < sorteo)
                    sorteo = f;
            // The match is exact, so the preparing pass has to run on that very day for the round
            // to be drawn.
            if (fecha == sorteo) {
                if (!Sortear(siguiente))
                    return false;
                // Advanced before JugarRonda is called below, so the ties just drawn are prepared
                // in this same pass.
                m_nFase = siguiente;
            }
        }
    }
    bool jugado = false;
    if (m_nFase >= 0 && m_nFase < kNumRondas && !JugarRonda(fecha, preparar, jugado))
        return false;
    // Runs whatever the phase, because the league places it waits for may be settled after the
    // final.
    PlazaEuropea(fecha, preparar);
    return jugado;
}

bool CCopaInglesa::JugarRonda(const CNXDate& fecha, bool preparar, bool& jugado)
{
    const int r = m_nFase;
    CArrayPartidos& partidos = m_aPartidos[r];
    CArrayPartidos& repeticiones = m_aRepeticiones[r];
    // The loop uses one index for matches, replays and both date lists, so they must be equally
    // long.
    if (partidos.GetNum() != repeticiones.GetNum() || m_aFechasPartido[r].GetNum() != m_aFechasRepeticion[r].GetNum() ||
        m_aFechasPartido[r].GetNum() != partidos.GetNum())
        return false;
    const bool final = r == kNumRondas - 1;
    const int32_t valor = r >= 6 ? 100 : 75;
    const int32_t cuarto = r >= 6 ? 100 : -1;
    // The six rounds before the semi-finals share one flag; the semi-finals and the final have one
    // each.
    const uint32_t bitRonda = r <= 5 ? 0x80 : (r == 6 ? 0x1000 : 0x2000);
    for (int i = 0; i < partidos.GetNum(); ++i) {
        CPartido* candidato = nullptr;
        CPartido& p = partidos[i];
        CPartido& q = repeticiones[i];
        // A tie whose club plays another competition that day (a league date, or a club promoted
        // into a division that plays then) moves to the first later day both clubs are free, its
        // replay with it when that would no longer come after.
        if (preparar && fecha == m_aFechasPartido[r][i] && !p.m_bJugado && p.m_nLocal && p.m_nVisitante &&
            AplazarADiaLibre(m_aFechasPartido[r][i], {p.m_nLocal, p.m_nVisitante}, *this, {{&m_aFechasRepeticion[r][i], 1}}))
            continue;
        if (preparar && fecha == m_aFechasRepeticion[r][i] && q.m_nLocal && q.m_nVisitante && !q.m_bJugado &&
            AplazarADiaLibre(m_aFechasRepeticion[r][i], {q.m_nLocal, q.m_nVisitante}, *this))
            continue;
        // One club is enough here, unlike for the replay below, so that a club without an opponent
        // can still go through.
        if (fecha == m_aFechasPartido[r][i] && !p.m_bJugado && (p.m_nLocal || p.m_nVisitante)) {
            if (preparar) {
                // Extra time comes in the first match only in the final; in earlier rounds a level
                // match leads straight to the replay. Penalties are left to the replay.
                if (final)
                    p.m_bProrroga = 1;
                p.CalcularTaquilla(valor, -1, -1, cuarto);
                CContextoJuego::m_nCambiosDia |= bitRonda;
            }
            CContextoJuego::m_nCambiosDia |= 0x1u;
            CopasIng::Jugar(p, preparar);
            jugado = true;
            if (!preparar && p.m_bJugado) {
                // A level match sends nobody through: the clubs swap sides for the replay, so A
                // against B becomes B against A, at B's ground before the semi-finals.
                if (p.Ganador() == 0) {
                    CPartido& rep = repeticiones[i];
                    rep.m_nLocal = p.m_nVisitante;
                    rep.m_nVisitante = p.m_nLocal;
                    // A semi-final replay keeps the ground drawn for it.
                    if (r < 6)
                        rep.m_nEstadio = Entorno::EstadioDeEquipo(rep.m_nLocal);
                    else if (final)
                        rep.m_nEstadio = p.m_nEstadio;
                } else {
                    candidato = &p;
                }
                // The Premier League and First Division clubs enter round 3 before round 2's
                // first winner (the first tie played, which a moved tie 0 may not be).
                if (r == 1 && m_aEquipos[2].GetNum() > 0 && m_aEquipos[2][0] == 0)
                    for (int b : {3, 4})
                        for (uint16_t t : m_aBombos[b].m_aIds)
                            if (!Colocar(2, t))
                                return false;
            }
        }
        if (fecha == m_aFechasRepeticion[r][i] && q.m_nLocal && q.m_nVisitante && !q.m_bJugado) {
            if (preparar) {
                // Nothing follows a replay, so extra time and penalties are both on to make sure
                // of a winner. Setting no first leg keeps the level match's goals out of the
                // result.
                q.m_bProrroga = 1;
                q.m_bPenaltis = 1;
                q.m_nIdaLocal = q.m_nIdaVisitante = CPartido::kSinIda;
                q.CalcularTaquilla(valor, -1, -1, cuarto);
                CContextoJuego::m_nCambiosDia |= bitRonda | 0x2u;
            }
            CopasIng::Jugar(q, preparar);
            jugado = true;
            if (!preparar && q.m_bJugado)
                candidato = &q;
        }
        // Goes on only in the playing pass and with a decided tie, whether the match or its replay
        // decided it.
        if (preparar || !candidato)
            continue;
        // The final passes null because there is no list after the last round; its result goes to
        // m_nCampeon and m_nSubcampeon.
        if (!CopasIng::PasarGanador(*candidato, *this, final ? nullptr : &m_aEquipos[r + 1], m_nCampeon,
                                    m_nSubcampeon))
            return false;
    }
    return true;
}

void CCopaInglesa::PlazaEuropea(const CNXDate& fecha, bool preparar)
{
    auto* premier = dynamic_cast<CPremierLeague*>(CopasIng::Buscar(IdComp::kPremierLeague));
    // Waits until the league has its champion, runner-up and first two Champions places, and the
    // cup both finalists. The third place is not required: while it is 0 it can match no finalist.
    if (!premier || !premier->GetCampeon() || !premier->GetSubcampeon() || !premier->GetPlazaCampeones(0) ||
        !premier->GetPlazaCampeones(1) || !m_nCampeon || !m_nSubcampeon)
        return;
    if (!m_idPlazaUEFA) {
        // A game without the Champions League has no holder to leave out.
        CCompeticion* europa = CopasIng::Buscar(IdComp::kCopaEuropa);
        const uint16_t campeonEuropa = europa ? europa->GetCampeon() : 0;
        auto europeo = [&](uint16_t t) {
            return t == premier->GetPlazaCampeones(0) || t == premier->GetPlazaCampeones(1) ||
                   t == premier->GetPlazaCampeones(2) || (campeonEuropa && t == campeonEuropa);
        };
        // The winner comes first, then the losing finalist. If the winner holds a Champions place
        // and the runner-up does not, the runner-up gets the European place.
        if (!europeo(m_nCampeon)) {
            m_idPlazaUEFA = m_nCampeon;
        } else if (!europeo(m_nSubcampeon)) {
            m_idPlazaUEFA = m_nSubcampeon;
        } else {
            // Set up once, in a preparing pass; m_bPlayOff keeps later passes from rebuilding the
            // match and pushing its date on.
            if (preparar && !m_bPlayOff) {
                // The losing semi-finalists: the first and the last of round 7's list who are no
                // finalists.
                uint16_t local = 0, visitante = 0;
                // With semi-finalists A, B, C, D and finalists A and C, B becomes the home side
                // and D the visitor.
                for (uint16_t t : m_aEquipos[6])
                    if (t && t != m_nCampeon && t != m_nSubcampeon) {
                        if (!local)
                            local = t;
                        visitante = t;
                    }
                m_PlayOff = CPartido();
                m_PlayOff.m_nLocal = local;
                m_PlayOff.m_nVisitante = visitante;
                m_PlayOff.m_nEstadio = kEstadioPlayOff;
                const CNXDate* hoy = Entorno::FechaActual();
                m_FechaPlayOff = hoy ? *hoy : fecha;
                // Three days ahead, so the date test below fails today and a preparing pass on the
                // day itself can set up the match.
                m_FechaPlayOff.SumarDias(3);
                m_bPlayOff = true;
            }
            if (m_bPlayOff && fecha == m_FechaPlayOff) {
                if (!m_PlayOff.m_bJugado) {
                    if (preparar) {
                        m_PlayOff.m_bProrroga = 1;
                        m_PlayOff.m_bPenaltis = 1;
                        CContextoJuego::m_nCambiosDia |= 0x8u;
                    }
                    CopasIng::Jugar(m_PlayOff, preparar);
                }
                // Extra time and penalties leave no level result, so anything but a home win (1)
                // means that the visitor won.
                if (!preparar && m_PlayOff.m_bJugado)
                    m_idPlazaUEFA = m_PlayOff.Ganador() == 1 ? m_PlayOff.m_nLocal : m_PlayOff.m_nVisitante;
            }
        }
    }
    // This ends the cup, not the final itself: m_nFase stays at 7 until a club has the European
    // place, which may take the play-off.
    if (!preparar && m_idPlazaUEFA)
        m_nFase = kFaseTerminada;
}

// ---- Season change ----

void CCopaInglesa::ListasDeBombos(CLista<uint16_t> (&tablas)[4], CLista<uint16_t>* listas)
{
    // The lowest division fills the first pool and the Premier League the fourth. The counts are
    // fixed, so the tables must hold at least 24, 24, 20 and 24 clubs in the order read here.
    listas[0].Append(tablas[3].GetDatos(), 24);
    listas[1].Append(tablas[2].GetDatos(), 24);
    // The non-league clubs come from no table and carry over from the current edition, so this has
    // to run before the pools are emptied or refilled.
    listas[2].Copiar(m_aBombos[2].m_aIds);
    listas[3].Append(tablas[0].GetDatos(), 20);
    listas[4].Append(tablas[1].GetDatos(), 24);
}
