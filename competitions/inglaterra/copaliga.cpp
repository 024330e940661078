// The League Cup: pools, rounds, draws, the day's ties with their replays and second legs, the
// record, the update file and the season change.
#include "competitions/inglaterra/copaliga.h"

#include <cstdio>
#include <vector>

#include "competitions/actualizacion.h"
#include "competitions/calendario.h"
#include "competitions/diaslibres.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepartido.h"
#include "competitions/entorno.h"
#include "competitions/esquemacolores.h"
#include "competitions/inglaterra/copasing.h"
#include "competitions/listaids.h"
#include "competitions/miembroscomunes.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "core/partido.h"
#include "core/registroflujo.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_uk.h"

namespace {
// The six tables are read through bare pointers, kTamBombo[b] ids from each, so their lengths must
// stay 13, 22, 2, 24, 24 and 7: 92 clubs in all.
const uint16_t kCopaLigaBombo1[13] = {302, 307, 310, 311, 313, 316, 317, 318, 319, 323, 329, 333, 332};
const uint16_t kCopaLigaBombo2[22] = {301, 304, 321, 322, 325, 326, 327, 328, 331, 334, 337,
                                      340, 342, 343, 344, 350, 353, 354, 360, 363, 365, 379};
const uint16_t kCopaLigaBombo3[2] = {314, 315};
const uint16_t kCopaLigaBombo4[24] = {330, 335, 336, 338, 339, 341, 346, 347, 348, 349, 351, 355,
                                      356, 357, 358, 361, 364, 366, 367, 371, 375, 386, 390, 392};
const uint16_t kCopaLigaBombo5[24] = {324, 345, 352, 359, 362, 368, 369, 370, 372, 373, 376, 378,
                                      380, 382, 383, 384, 385, 387, 389, 391, 393, 3306, 3310, 3311};
const uint16_t kCopaLigaBombo6[7] = {305, 303, 309, 306, 312, 320, 308};

const CNXDate kCopaLigaFechaIda[CCopaLigaInglesa::kNumRondas] = {
    {10, 8, 2000}, {14, 9, 2000}, {12, 10, 2000}, {30, 11, 2000}, {15, 12, 2000}, {26, 1, 2001}, {27, 2, 2001}};
const CNXDate kCopaLigaFechaVuelta[CCopaLigaInglesa::kNumRondas] = {
    {25, 8, 2000}, {23, 9, 2000}, {13, 10, 2000}, {1, 12, 2000}, {16, 12, 2000}, {27, 1, 2001}, {28, 2, 2001}};

constexpr char kCopaLigaPrefijo[] = "CCCUP";
}  // namespace

const uint16_t* const CCopaLigaInglesa::kBombosDefecto[kNumBombos] = {kCopaLigaBombo1, kCopaLigaBombo2, kCopaLigaBombo3,
                                                                     kCopaLigaBombo4, kCopaLigaBombo5, kCopaLigaBombo6};

CCopaLigaInglesa::CCopaLigaInglesa() : CCopaEliminatoriaIng(kId, kCopaLigaPrefijo, kFaseNueva, 4, kTamBombo, kNumBombos)
{
    Reiniciar(0);
}

CCopaLigaInglesa::~CCopaLigaInglesa() = default;

void CCopaLigaInglesa::Reiniciar(uint16_t numeroFichero)
{
    m_anValores[1] = 70;
    m_anValores[2] = 50;
    EmpezarEdicion(numeroFichero, kBombosDefecto);
}

bool CCopaLigaInglesa::PonerBombos(const uint16_t* const listas[kNumBombos])
{
    m_bEquiposValidos = true;
    for (int b = 0; b < kNumBombos; ++b) {
        m_aBombos[b].Vaciar();
        for (int i = 0; i < kTamBombo[b]; ++i)
            m_aBombos[b].Anadir(listas[b] ? listas[b][i] : 0);
        // A pool short of its size is the sign of a repeated id: {314, 314} for the third pool
        // would leave one club where two are expected.
        if (m_aBombos[b].GetNum() != kTamBombo[b])
            m_bEquiposValidos = false;
    }
    // One bad pool empties all six, so the cup is not left with part of its clubs.
    if (!m_bEquiposValidos)
        for (CBombo& b : m_aBombos)
            b.Vaciar();
    return m_bEquiposValidos;
}

// With liberar it clears the rounds and the pools. Without it, each round is left with its empty
// places and its matches, ready for a draw or for a record being read.
bool CCopaLigaInglesa::PrepararRondas(bool liberar)
{
    for (int r = 0; r < kNumRondas; ++r) {
        m_aPartidos[r].RemoveAll();
        m_aPartidosVuelta[r].RemoveAll();
        m_aEquipos[r].RemoveAll();
    }
    if (liberar) {
        for (CBombo& b : m_aBombos)
            b.Vaciar();
        return true;
    }
    // Round 1 holds pools 4, 5 and 2; round 2 pools 3 and 1 with round 1's winners; round 3 pool 6
    // with round 2's winners; each later round half of the one before.
    int equipos[kNumRondas];
    // With full pools this gives 24 + 24 + 22 = 70 clubs, then 2 + 13 + 35 = 50, then 7 + 25 = 32,
    // and 16, 8, 4 and 2 after that.
    equipos[0] = m_aBombos[3].GetNum() + m_aBombos[4].GetNum() + m_aBombos[1].GetNum();
    equipos[1] = m_aBombos[2].GetNum() + m_aBombos[0].GetNum() + equipos[0] / 2;
    equipos[2] = m_aBombos[5].GetNum() + equipos[1] / 2;
    for (int r = 3; r < kNumRondas; ++r)
        equipos[r] = equipos[r - 1] / 2;
    for (int r = 0; r < kNumRondas; ++r) {
        PonerPlazasVacias(m_aEquipos[r], equipos[r]);
        m_aPartidos[r].SetSize(equipos[r] / 2);
        m_aPartidosVuelta[r].SetSize(equipos[r] / 2);
        // Empty pools end here, with a first round of no size. Everything is then released through
        // the call with true, which returns before reaching this point, so the recursion stops at
        // one level.
        if (m_aEquipos[r].GetNum() == 0 || m_aPartidos[r].GetNum() == 0) {
            PrepararRondas(true);
            return false;
        }
    }
    return true;
}

void CCopaLigaInglesa::PonerFechas()
{
    // The dates of 2000/01 moved to the season, and past the day of a late change all together
    // (gaps and weekdays kept): a first round left on a day already gone would never be drawn.
    CNXDate fechas[2 * kNumRondas];
    // The seven first dates come before the seven second ones, so round 3 has entries 2 and 9. One
    // array lets a single call move them all.
    for (int r = 0; r < kNumRondas; ++r) {
        fechas[r] = FechaDeTemporada(kCopaLigaFechaIda[r]);
        fechas[kNumRondas + r] = FechaDeTemporada(kCopaLigaFechaVuelta[r]);
    }
    AjustarSolapeTemporada(fechas, 2 * kNumRondas);
    for (int r = 0; r < kNumRondas; ++r) {
        m_aFechaIda[r] = fechas[r];
        m_aFechaVuelta[r] = fechas[kNumRondas + r];
    }
}

void CCopaLigaInglesa::LlenarPrimeraRonda()
{
    int k = 0;
    for (int b : {3, 4, 1})
        for (int i = 0; i < m_aBombos[b].GetNum() && k < m_aEquipos[0].GetNum(); ++i)
            m_aEquipos[0][k++] = m_aBombos[b].GetId(i);
}

bool CCopaLigaInglesa::Colocar(int ronda, uint16_t equipo)
{
    return ronda >= 0 && ronda < kNumRondas && CopasIng::Colocar(m_aEquipos[ronda], equipo);
}

// ---- The draw ----

char* CCopaLigaInglesa::TextoRonda(int ronda, const char* pierna, char* buffer, int tam)
{
    if (!buffer || tam <= 0 || ronda < 0 || ronda >= kNumRondas)
        return nullptr;
    char texto[128];
    if (pierna)
        std::snprintf(texto, sizeof texto, "%s - %s", tx_comp_uk::ppcNomFase[ronda], pierna);
    else
        std::snprintf(texto, sizeof texto, "%s", tx_comp_uk::ppcNomFase[ronda]);
    return CopiarNombre(texto, buffer, tam);
}

void CCopaLigaInglesa::Sortear(int r)
{
    const int n = m_aEquipos[r].GetNum();
    CPartido* ida = m_aPartidos[r].GetDatos();
    CPartido* vuelta = m_aPartidosVuelta[r].GetDatos();
    bool sorteado = IdaYVuelta(r) ? SortearEmparejamientosIdaVuelta(n, m_aEquipos[r].GetDatos(), ida, vuelta)
                                  : SortearEmparejamientosIda(n, m_aEquipos[r].GetDatos(), ida);
    if (!sorteado) {
        // A list with empty places cannot be drawn at random: its clubs meet in list order and a
        // club without an opponent goes through.
        for (int i = 0; i < n / 2; ++i) {
            // The match is blanked so that nothing of an earlier one remains. Places 2i and 2i + 1
            // meet: tie 3 takes places 6 and 7. A second leg has the same clubs the other way
            // round, at the other ground.
            ida[i].Copiar(CPartido());
            ida[i].m_nLocal = m_aEquipos[r][2 * i];
            ida[i].m_nVisitante = m_aEquipos[r][2 * i + 1];
            ida[i].m_nEstadio = Entorno::EstadioDeEquipo(ida[i].m_nLocal);
            vuelta[i].Copiar(CPartido());
            if (IdaYVuelta(r)) {
                vuelta[i].m_nLocal = ida[i].m_nVisitante;
                vuelta[i].m_nVisitante = ida[i].m_nLocal;
                vuelta[i].m_nEstadio = Entorno::EstadioDeEquipo(vuelta[i].m_nLocal);
            }
        }
    }
    // Replays start with no clubs, which is how the rest of the class knows that none is due.
    // Their ground is already that of the visitors, who would be the hosts.
    if (!IdaYVuelta(r))
        for (int i = 0; i < n / 2; ++i) {
            vuelta[i].Copiar(CPartido());
            vuelta[i].m_nEstadio = Entorno::EstadioDeEquipo(ida[i].m_nVisitante);
        }
    // The final has the same ground for the match and its replay, and returns before a draw is
    // presented.
    if (r == kNumRondas - 1) {
        ida[0].m_nEstadio = kEstadioFinal;
        vuelta[0].m_nEstadio = kEstadioFinal;
        return;
    }
    PresentarSorteoRonda(tx_comp_uk::TEXTO_SORTEOCCCUP, m_aFechaIda[r], n, ida, vuelta, !IdaYVuelta(r), false);
}

// ---- The day ----

bool CCopaLigaInglesa::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    // The draw is made in the preparing pass on the round's first date. The phase moves on before
    // JugarRonda is called, because that method works on the round in m_nFase.
    if (preparar) {
        // Phase 8 gives round 0 and phase 3 gives round 4; the final (6) and the finished cup (7)
        // give -1, so nothing is drawn.
        const int siguiente = m_nFase == kFaseNueva ? 0 : (m_nFase >= 0 && m_nFase <= 5 ? m_nFase + 1 : -1);
        if (siguiente >= 0 && fecha == m_aFechaIda[siguiente] && m_aPartidos[siguiente].GetNum() > 0) {
            Sortear(siguiente);
            m_nFase = siguiente;
        }
    }
    bool jugado = false;
    if (m_nFase >= 0 && m_nFase < kNumRondas && !JugarRonda(fecha, preparar, jugado))
        return false;
    // PasarGanador receives m_nCampeon in the final, so the phase closes in the same pass that
    // settled it.
    if (!preparar && m_nCampeon)
        m_nFase = kFaseTerminada;
    return jugado;
}

bool CCopaLigaInglesa::JugarRonda(const CNXDate& fecha, bool preparar, bool& jugado)
{
    const int r = m_nFase;
    CArrayPartidos& idas = m_aPartidos[r];
    CArrayPartidos& vueltas = m_aPartidosVuelta[r];
    if (idas.GetNum() != vueltas.GetNum())
        return false;
    const bool dosPartidos = IdaYVuelta(r);
    const bool final = r == kNumRondas - 1;
    const int32_t valor = r >= 5 ? 100 : 75;
    const int32_t cuarto = r >= 5 ? 100 : -1;
    // The rounds up to the quarter-finals share one bit; the semi-finals and the final have their
    // own.
    const uint32_t bitRonda = r <= 4 ? 0x80 : (r == 5 ? 0x1000 : 0x2000);
    const int n = idas.GetNum();
    // A day on which a club of the round's matches plays another competition (a league date)
    // moves those matches to the first later day on which all their clubs are free; a round's
    // second date moves as far when it would no longer come after its first.
    if (preparar) {
        auto clubes = [](const CArrayPartidos& partidos) {
            std::vector<uint16_t> ids;
            for (const CPartido& x : partidos)
                AnadirClubesPorJugar(ids, x);
            return ids;
        };
        // A postponed round prepares nothing today: true with jugado untouched means neither a
        // failure nor a match. The second date goes along so that it can be kept after the first.
        if (fecha == m_aFechaIda[r] && AplazarADiaLibre(m_aFechaIda[r], clubes(idas), *this, {{&m_aFechaVuelta[r], 1}}))
            return true;
        if (fecha == m_aFechaVuelta[r] && AplazarADiaLibre(m_aFechaVuelta[r], clubes(vueltas), *this))
            return true;
    }
    for (int i = 0; i < n; ++i) {
        CPartido* candidato = nullptr;
        CPartido& p = idas[i];
        if (fecha == m_aFechaIda[r] && !p.m_bJugado && (p.m_nLocal || p.m_nVisitante)) {
            if (preparar) {
                // The final gets extra time in its first match. If it is still level it goes to a
                // replay, like the other single matches.
                if (final)
                    p.m_bProrroga = 1;
                p.CalcularTaquilla(valor, -1, -1, cuarto);
                CContextoJuego::m_nCambiosDia |= dosPartidos ? 0x1u : 0x40000u;
            }
            CContextoJuego::m_nCambiosDia |= bitRonda;
            CopasIng::Jugar(p, preparar);
            jugado = true;
            if (!preparar && p.m_bJugado && !dosPartidos) {
                // A level match fills its replay with the clubs swapped, at the new home club's
                // ground, except that the final stays where it was. A match with a winner settles
                // the tie today.
                if (p.Ganador() == 0) {
                    CPartido& rep = vueltas[i];
                    rep.m_nLocal = p.m_nVisitante;
                    rep.m_nVisitante = p.m_nLocal;
                    rep.m_nEstadio = final ? p.m_nEstadio : Entorno::EstadioDeEquipo(rep.m_nLocal);
                } else {
                    candidato = &p;
                }
            }
        }
        CPartido& q = vueltas[i];
        if (fecha == m_aFechaVuelta[r] && q.m_nLocal && q.m_nVisitante && !q.m_bJugado) {
            if (preparar) {
                q.m_bProrroga = 1;
                q.m_bPenaltis = 1;
                // kSinIda stands when there is no first leg. With two legs it is replaced by the
                // first score seen from the other side: a 2-1 gives today's home club 1 and the
                // visitors 2.
                q.m_nIdaLocal = q.m_nIdaVisitante = CPartido::kSinIda;
                if (dosPartidos) {
                    q.m_nIdaLocal = q.m_nIdaLocal2 = p.m_nGolesVisitante;
                    q.m_nIdaVisitante = q.m_nIdaVisitante2 = p.m_nGolesLocal;
                    // A level aggregate is never settled by away goals at full time: extra time,
                    // then the goals scored away, then penalties.
                    q.m_bGolesFueraTrasProrroga = 1;
                }
                q.CalcularTaquilla(valor, -1, -1, cuarto);
                CContextoJuego::m_nCambiosDia |= dosPartidos ? 0x2u : 0x8u;
                CContextoJuego::m_nCambiosDia |= bitRonda | 0x2u;
            }
            CopasIng::Jugar(q, preparar);
            jugado = true;
            // No level result is looked for here: extra time and penalties were set in the
            // preparing pass, so this match settles the tie.
            if (!preparar && q.m_bJugado)
                candidato = &q;
        }
        if (preparar || !candidato)
            continue;
        // The seeded clubs take their places before the winners of that day.
        if (r == 0 && i == 0 && candidato == &q) {
            // This runs at the first tie's second leg: 13 + 2 clubs take 15 of the 50 places in
            // round 2, leaving 35 for the winners.
            for (int b : {0, 2})
                for (int k = 0; k < m_aBombos[b].GetNum(); ++k)
                    if (m_aBombos[b].GetId(k) && !Colocar(1, m_aBombos[b].GetId(k)))
                        return false;
        }
        // The 7 clubs of pool 6 wait for the last tie. With the ties settled in order, 24 winners
        // are in by then, the seven follow, and the 25th winner takes the last of the 32 places.
        if (r == 1 && i == n - 1 && candidato == &q)
            for (int k = 0; k < m_aBombos[5].GetNum(); ++k)
                if (!Colocar(2, m_aBombos[5].GetId(k)))
                    return false;
        // The final has no next list, and the champion and runner-up are recorded instead. A false
        // answer ends the day's loop, leaving the ties after this one unprocessed.
        if (!CopasIng::PasarGanador(*candidato, *this, final ? nullptr : &m_aEquipos[r + 1], m_nCampeon,
                                    m_nSubcampeon))
            return false;
    }
    return true;
}

// ---- Season change ----

void CCopaLigaInglesa::ListasDeBombos(CLista<uint16_t> (&tablas)[4], CLista<uint16_t>* listas)
{
    // Table positions count from 1 and both ends are included. Places 8 to 18 of the first table
    // give 11 clubs and places 1 and 2 of the second give 2, which makes the 13 of pool 1. The
    // stretches of each pool must add up to its kTamBombo.
    auto tramo = [&](CLista<uint16_t>& l, int liga, int desde, int hasta) {
        for (int i = desde; i <= hasta; ++i)
            l.Anadir(tablas[liga][i - 1]);
    };
    tramo(listas[0], 0, 8, 18);
    tramo(listas[0], 1, 1, 2);
    tramo(listas[1], 1, 3, 24);
    tramo(listas[2], 0, 19, 20);
    tramo(listas[3], 2, 1, 24);
    tramo(listas[4], 3, 1, 24);
    tramo(listas[5], 0, 1, 7);
}
