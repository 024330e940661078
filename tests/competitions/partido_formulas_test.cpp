// The quick simulation's formulas on seeded runs whose draws are known: the goal plan of two
// clubs one rating point apart, the scorers of a line-up, the statistics of a period for small
// line-ups, and extra time between a far stronger home side and a weak away side.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <vector>

#include "competitions/controlpartido.h"
#include "contadores_prueba.h"
#include "core/opcionespartido.h"
#include "partido_comun.h"

using partido::kLocal;
using partido::kVisitante;

namespace {

class FormulasPartido : public PruebaPartido {
protected:
    void SetUp() override
    {
        PruebaPartido::SetUp();
        m_partido = NuevoPartido();
        CContextoJuego::m_pPartidoActual = &m_partido;
        m_control.m_Opciones.m_nModo = COpcionesPartido::kModoSinSimulador;
    }
    // Every player of the club but those of the given slots is unavailable.
    void SoloHuecos(uint16_t club, std::vector<int> huecos)
    {
        for (CJugador* j : Equipo(club).m_aPlantilla) {
            bool queda = false;
            for (int h : huecos)
                queda |= j->m_nHueco == h;
            if (!queda)
                j->m_nEstado = 3;
        }
    }
    CPartido m_partido;
    CControlPartido m_control;
};

// Both squads alike but for one point of every skill in the home side's favour, at a neutral
// ground (no home edge; the home ground's is the next case). Each outfield
// player of the 4-4-2 lies in the own half or the forward zone (3.2 v to the strength) and his v
// differs by 0.78; the goalkeepers' deduction differs by 0.15 x 2 + 0.85 x 4 = 3.7. So
// Sh - Sa = 10 x 3.2 x 0.78 + 3.7 = 28.66 and d = 28: home chance 28 / 10 + 40 = 42, draw
// chance (100 - 42) / 2 = 29, away chance the other 29; k = 28 / 150 = 0.
// Each case is a seed and the goal plan the draws give: r = Azar(100); a home win draws the away
// goals Azar(3) and the home goals Azar(0) + away + 1; a draw takes Azar(7) through the table
// 0, 0, 0, 1, 1, 2, 3; an away win draws home Azar(2) and away Azar(2) + home + 1; then the bonus
// Azar(100) (3 below 3, 2 below 9, 1 below 20) for the side in front; then each side's first
// half is its goals x Azar(100) / 100.
TEST_F(FormulasPartido, TheGoalPlanOfTwoClubsOnePointApart)
{
    FijarCalidad(kLocal, 71);
    FijarCalidad(kVisitante, 70);
    m_partido.m_nEstadio = partido::kEstadioNeutral;
    const struct {
        uint32_t semilla;
        const char* que;
        int plan[4];  // home first half, home second half, away first half, away second half
    } casos[] = {
        {4103, "r 41: home win 2-0 (away 0, bonus draw 12: +1), split draws 79 and 4", {1, 1, 0, 0}},
        {4203, "r 42: draw, table 6: 3-3, split 56 and 27", {1, 2, 0, 3}},
        {7013, "r 70: draw, table 4: 1-1, split 9 and 79", {0, 1, 0, 1}},
        {7113, "r 71: away win 0-1, bonus draw 53", {0, 0, 0, 1}},
        {4219, "draw, table 0: 0-0", {0, 0, 0, 0}},
        {4204, "draw, table 1: 0-0", {0, 0, 0, 0}},
        {4226, "draw, table 2: 0-0", {0, 0, 0, 0}},
        {4205, "draw, table 3: 1-1, split 3 and 90", {0, 1, 0, 1}},
        {4209, "draw, table 5: 2-2, split 97 and 16", {1, 1, 0, 2}},
        {19, "home win 2-1, bonus draw 2: +3, split 25 and 63", {1, 4, 0, 1}},
        {162, "home win 2-1, bonus draw 3: +2, split 26 and 77", {1, 3, 0, 1}},
        {15, "home win 1-0, bonus draw 8: +2, split 99 and 15", {2, 1, 0, 0}},
        {734, "home win 3-2, bonus draw 9: +1, split 31 and 31", {1, 3, 0, 2}},
        {56, "home win 2-1, bonus draw 19: +1, split 89 and 7", {2, 1, 0, 1}},
        {2740, "home win 3-2, bonus draw 20: none, split 75 and 70", {2, 1, 1, 1}},
        {7145, "away win 1-3, bonus draw 3: +2, split 34 and 57", {0, 1, 2, 3}},
        {7141, "away win 1-3, bonus draw 9: +1, split 8 and 9", {0, 1, 0, 4}},
    };
    m_control.CargarDesdePartido();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        klb_srand(c.semilla);
        m_control.CalcularGoles();
        EXPECT_EQ(std::vector<int>(m_control.m_anPlan, m_control.m_anPlan + 4), std::vector<int>(c.plan, c.plan + 4))
            << c.semilla;
    }
}

// The same squads on the home side's own ground, where it plays as a side 60 stronger: with the
// better squad, Sh - Sa = 88.66 and d = 88 (home chance 48, draw 26, away 26); with the worse one,
// Sh - Sa = -28.66 + 60 = 31.34, so the host still counts as the stronger side (home chance 43,
// draw 28, away 29) where at a neutral ground its visitor would (away chance 32). Each case is a
// seed whose first draw r lies on an edge of the chances, and the goal plan the draws give as in
// the case above.
TEST_F(FormulasPartido, OnItsOwnGroundTheHomeSidePlaysAsTheStronger)
{
    const struct {
        int local, visitante;  // every skill of each squad
        uint32_t semilla;
        const char* que;
        int plan[4];
    } casos[] = {
        {71, 70, 4705, "r 47: home win 2-1 (away Azar(3) 1), bonus draw 21: none", {0, 2, 0, 1}},
        {71, 70, 4805, "r 48: draw 0-0", {0, 0, 0, 0}},
        {71, 70, 7314, "r 73: draw 0-0", {0, 0, 0, 0}},
        {71, 70, 7414, "r 74: away win 0-2", {0, 0, 1, 1}},
        {70, 71, 4203, "r 42: home win 3-2 for the weaker squad", {0, 3, 0, 2}},
        {70, 71, 4304, "r 43: draw 0-0", {0, 0, 0, 0}},
        {70, 71, 7013, "r 70: draw 1-1", {0, 1, 0, 1}},
        {70, 71, 7113, "r 71: away win 0-1", {0, 0, 0, 1}},
    };
    ASSERT_EQ(m_partido.m_nEstadio, Equipo(kLocal).GetIdEstadio());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        FijarCalidad(kLocal, static_cast<uint8_t>(c.local));
        FijarCalidad(kVisitante, static_cast<uint8_t>(c.visitante));
        m_control.CargarDesdePartido();
        klb_srand(c.semilla);
        m_control.CalcularGoles();
        EXPECT_EQ(std::vector<int>(m_control.m_anPlan, m_control.m_anPlan + 4), std::vector<int>(c.plan, c.plan + 4))
            << c.semilla;
    }
}

// The fixture's line-up by slot: goalkeeper (weight 0); right back, left centre back, right centre
// back, left back... by position code 3, 5, 6, 2 (weights 3, 7, 7, 3); left midfielder 11 (12),
// inside left 18 (12, as the left midfielder), inside right 8 (10), right midfielder 7 (12);
// centre forward 9 (35) and central striker 13 (18). W = 119 and each goal takes one draw
// r = R x 119 / 32768: the running sums 3, 10, 17, 20, 32, 44, 54, 66, 101, 119 pick the slot.
TEST_F(FormulasPartido, ScorersFollowTheirPositionsWeights)
{
    m_control.CargarDesdePartido();
    klb_srand(9);
    const std::vector<int> esperados = {2, 6, 10, 10, 4, 8, 4, 6, 11, 6, 4, 11, 4, 9, 10,
                                        6, 10, 11, 10, 11, 10, 6, 10, 10, 10, 3, 10, 10, 3, 10};
    std::vector<int> huecos;
    for (size_t i = 0; i < esperados.size(); ++i)
        m_control.AnotarGol(0, CEventoControl::kPrimeraParte, static_cast<int32_t>(i % 45 + 1));
    for (const CEventoControl& e : m_control.m_aEventos) {
        EXPECT_EQ(e.m_nEquipo, kLocal);
        EXPECT_EQ(e.m_nPortero, 20201);
        huecos.push_back(e.m_nGoleador - 10100);
    }
    EXPECT_EQ(huecos, esperados);
}

// An empty slot scores and weighs as a present one of weight nothing (a goalkeeper's position):
// the same draws pick the same scorers whether slots 2, 5, 6 and 11 are empty or hold such
// players, and never one of those slots.
TEST_F(FormulasPartido, AnEmptySlotWeighsAsAPlayerOfWeightNothing)
{
    const std::vector<int> vacios = {2, 5, 6, 11};
    auto goleadores = [&](bool vaciar) {
        for (CJugador* j : Equipo(kLocal).m_aPlantilla)
            for (int h : vacios)
                if (j->m_nHueco == h) {
                    j->m_nEstado = vaciar ? 3 : 0;
                    j->m_nPosicion = 0;
                }
        CControlPartido control;
        control.m_Opciones.m_nModo = COpcionesPartido::kModoSinSimulador;
        control.CargarDesdePartido();
        int presentes = 0;
        for (const CJugadorControl& e : control.m_aEquipos[0].m_aJugadores)
            presentes += e.Presente();
        EXPECT_EQ(presentes, vaciar ? 7 : 11);
        klb_srand(9);
        for (int i = 0; i < 40; ++i)
            control.AnotarGol(0, CEventoControl::kPrimeraParte, i % 45 + 1);
        std::vector<int> huecos;
        for (const CEventoControl& e : control.m_aEventos)
            huecos.push_back(e.m_nGoleador - 10100);
        return huecos;
    };
    const std::vector<int> conVacios = goleadores(true);
    const std::vector<int> sinPeso = goleadores(false);
    EXPECT_EQ(conVacios.size(), 40u);
    EXPECT_EQ(conVacios, sinPeso);
    for (int h : conVacios)
        for (int v : vacios)
            EXPECT_NE(h, v);
}

// Right forwards, left forwards and inside lefts (the last three positions) weigh 15, 15 and 12,
// as the right winger, left winger and left midfielder put in their place: a line-up of only
// them scores, W = 141, each by his own weight.
TEST_F(FormulasPartido, TheLastThreePositionsScoreByTheirOwnWeight)
{
    static constexpr uint8_t kPosiciones[10] = {15, 16, 17, 15, 16, 17, 15, 16, 17, 15};
    for (CJugador* j : Equipo(kVisitante).m_aPlantilla)
        if (j->m_nHueco >= 2 && j->m_nHueco <= 11)
            j->m_nPosicion = kPosiciones[j->m_nHueco - 2];
    m_control.CargarDesdePartido();
    klb_srand(9);
    for (int i = 0; i < 8; ++i)
        m_control.AnotarGol(1, CEventoControl::kSegundaParte, 20 + i);
    std::vector<int> huecos;
    for (const CEventoControl& e : m_control.m_aEventos)
        huecos.push_back(e.m_nGoleador - 20200);
    EXPECT_EQ(huecos, (std::vector<int>{2, 3, 7, 8, 2, 6, 3, 3}));
}

// A period of two minutes for small line-ups: at home the goalkeeper (passing 60) and a
// midfielder (passing 90) who scored once; away the goalkeeper (passing 40), a defender (50) and
// a forward (80); every average rating 70. Worked through the period's draws in their order:
// the match counters, the involvement points (two), the counters 6 to 10 of each player (k of
// counter 7 is 10 for the midfielder, 8 for the others), then the shots: the scorer's first
// count, then the passes until every count reaches his goals, M reaches the home goals and D the
// away goals. Each goalkeeper's saves are the other side's shots less its goals.
TEST_F(FormulasPartido, AShortPeriodsStatisticsForSmallLineUps)
{
    SoloHuecos(kLocal, {1, 6});
    SoloHuecos(kVisitante, {1, 2, 10});
    const struct {
        uint32_t id;
        int pase;
    } pases[] = {{10101, 60}, {10106, 90}, {20201, 40}, {20202, 50}, {20210, 80}};
    for (const auto& p : pases)
        Jugador(p.id).SetCualidad(CUALIDAD_PORTERO + 2, static_cast<uint8_t>(p.pase));
    struct Fila {
        int lado, indice;
        uint32_t c[12];  // counters 0 to 11
    };
    const struct {
        uint32_t semilla;
        std::vector<Fila> filas;
    } casos[] = {
        {28,
         {{0, 0, {0, 2, 0, 0, 0, 0, 0, 4, 5, 0, 1, 2}},
          {0, 5, {0, 2, 1, 0, 1, 2, 0, 4, 1, 1, 1, 0}},
          {1, 0, {0, 2, 0, 0, 0, 0, 0, 0, 4, 0, 0, 1}},
          {1, 1, {0, 2, 1, 0, 0, 1, 0, 1, 0, 0, 4, 0}},
          {1, 9, {0, 2, 0, 0, 0, 1, 1, 0, 2, 1, 3, 0}}}},
        {61,
         {{0, 0, {0, 2, 0, 0, 0, 0, 0, 1, 5, 0, 0, 2}},
          {0, 5, {0, 2, 0, 0, 1, 2, 1, 6, 0, 0, 2, 0}},
          {1, 0, {0, 2, 1, 0, 0, 0, 0, 0, 7, 0, 1, 1}},
          {1, 1, {0, 2, 0, 0, 0, 1, 0, 3, 5, 1, 2, 0}},
          {1, 9, {0, 2, 1, 0, 0, 1, 1, 5, 1, 0, 4, 0}}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.semilla);
        m_control.CargarDesdePartido();
        m_control.AnadirEvento(CEventoControl::kPrimeraParte, 1, 0, kLocal, 10106, 20201);
        klb_srand(c.semilla);
        m_control.AcumularEstadisticas(2, 1, 0);
        for (const Fila& f : c.filas) {
            const CJugadorControl& e = m_control.m_aEquipos[f.lado].m_aJugadores[f.indice];
            ASSERT_TRUE(e.Presente());
            EXPECT_EQ(std::vector<uint32_t>(e.m_Estadisticas.m_anContador, e.m_Estadisticas.m_anContador + 12),
                      std::vector<uint32_t>(f.c, f.c + 12))
                << e.m_nId;
        }
        int presentes = 0;
        for (const CEquipoControl& b : m_control.m_aEquipos)
            for (const CJugadorControl& e : b.m_aJugadores)
                presentes += e.Presente();
        EXPECT_EQ(presentes, 5);
    }
}

// The raw value under which a draw below n is under a limit: checked against the draw itself for
// every value of the generator, and by hand where the limit splits the values.
TEST(UmbralAzar, SplitsTheGeneratorsValuesWhereTheDrawReachesTheLimit)
{
    const struct {
        int n, limite, umbral;
    } casos[] = {
        {200, 70, 11469},   // 70 x 32768 / 200 = 11468.8
        {200, 35, 5735},    // 5734.4
        {200, 1, 164},      // 163.84
        {200, 199, 32605},  // 32604.16
        {200, 200, 32768},  // every value
        {200, 250, 32768},
        {200, 0, 0},        // no value
        {200, -3, 0},
        {2, 1, 16384},
        {3, 1, 10923},      // 10922.67
        {3, 2, 21846},      // 21845.33
        {1, 1, 32768},
        {32768, 5, 5},
        {40000, 7, 6},      // 5.73
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.limite);
        EXPECT_EQ(CControlPartido::UmbralAzar(c.n, c.limite), c.umbral);
        int primero = 32768;  // the first value whose draw reaches the limit
        for (int r = 0; r < 32768 && primero == 32768; ++r)
            if (static_cast<int64_t>(r) * c.n / 32768 >= c.limite)
                primero = r;
        EXPECT_EQ(CControlPartido::UmbralAzar(c.n, c.limite), primero);
        // Below the first value every draw is under the limit.
        for (int r = 0; r < primero; ++r)
            ASSERT_LT(static_cast<int64_t>(r) * c.n / 32768, c.limite) << r;
    }
}

// A human club's line-up enters the match with its effective ratings; a computer club's with
// its basic ones and their mean. The home squad (every skill 70, form 70, every contentment input
// 0) is human-managed: its value with the team falls to 0 and its state value is 20, so h = 6:
// stamina 70 x 36 / 100 = 25, the rest 70, and the line strength (70 + 25 + 70 + 70) / 4 = 58.
// A player who suits his slot keeps 58; a goalkeeper out of goal, or an outfield player in goal,
// has half (29); a defender defending beyond 151, a midfielder outside 129..259 or a forward
// attacking short of 302 three quarters (43).
TEST_F(FormulasPartido, AHumanClubsPlayersEnterWithTheirEffectiveRatings)
{
    HacerHumano(kLocal);
    CTactica& t = Equipo(kLocal).m_aTacticas[0];
    t.m_aEntradas[2].m_nDefensaX = 152;  // slot 3, a defender
    t.m_aEntradas[6].m_nDefensaX = 128;  // slot 7, a midfielder
    t.m_aEntradas[7].m_nDefensaX = 260;  // slot 8, a midfielder
    t.m_aEntradas[9].m_nAtaqueX = 301;   // slot 10, a forward
    t.m_aEntradas[10].m_nDefensaX = 20;  // slot 11: a forward is judged by his attacking point
    // Slot 1 holds a defender and slot 4 the goalkeeper.
    Jugador(10101).m_nHueco = 4;
    Jugador(10104).m_nHueco = 1;
    m_control.CargarDesdePartido();
    const int esperadas[11] = {29, 58, 43, 29, 58, 58, 43, 43, 58, 43, 58};
    for (int i = 0; i < 11; ++i) {
        const CJugadorControl& e = m_control.m_aEquipos[0].m_aJugadores[i];
        SCOPED_TRACE(e.m_nId);
        EXPECT_EQ((std::vector<int>(e.m_anCualidades, e.m_anCualidades + 4)), (std::vector<int>{70, 25, 70, 70}));
        EXPECT_EQ(e.m_nMedia, esperadas[i]);
    }
    // The computer club: basic ratings and their integer mean.
    Jugador(20203).m_nResistencia = 61;
    m_control.CargarDesdePartido();
    const CJugadorControl& e = m_control.m_aEquipos[1].m_aJugadores[2];
    EXPECT_EQ((std::vector<int>(e.m_anCualidades, e.m_anCualidades + 4)), (std::vector<int>{70, 61, 70, 70}));
    EXPECT_EQ(e.m_nMedia, 67);
}

// Whole matches of two equal sides (every skill 70) with extra time and a shoot-out allowed,
// resolved by the quick simulation, each seed followed draw by draw through the rules: the
// injury and card draws of each half, the plan of two equal sides (d = 0: home and draw chances
// 35 each), the goals with their minutes and scorers, the statistics of each period, then extra
// time (ordinary: e = R x 3 / 32768 - 1, plus R x 3 / 32768 when negative, n = e / 2, further goals
// one time in four; golden goal: g and f the same way, the side (g <= f ? away : home) scoring at
// minute R x 15 / 32768 + 1 of the half) and the shoot-out (kick by kick in turn, the home side
// first: a kick scores unless R x 4 / 32768 is 0, its scorer's slot R x 11 / 32768 then). The
// settled record's events, in order:
// kind, minute, side and the scorer's slot.
TEST_F(FormulasPartido, WholeMatchesWithExtraTimeFollowTheirDraws)
{
    struct Gol {
        int tipo, minuto, lado, hueco;
    };
    const struct {
        uint32_t semilla;
        bool golDeOro;
        int prorroga, penaltis;
        std::vector<Gol> goles;
    } casos[] = {
        // 3-3, then a home golden goal at minute 12 of the first half of extra time.
        {2, true, 1, 0, {{1, 16, 1, 11}, {1, 27, 1, 6}, {2, 85, 0, 3}, {2, 53, 0, 10}, {2, 52, 0, 6}, {2, 61, 1, 10}, {3, 102, 0, 11}}},
        // 0-0, the away side's golden goal at minute 10.
        {3, true, 1, 0, {{3, 100, 1, 11}}},
        // 3-3, a goalless first half of extra time, the away side's golden goal at 118.
        {13, true, 1, 0, {{1, 8, 0, 4}, {1, 29, 0, 10}, {1, 17, 1, 8}, {1, 17, 1, 10}, {2, 80, 0, 7}, {2, 63, 1, 8}, {4, 118, 1, 9}}},
        // The same normal time, ordinary extra time 1-1, the shoot-out 4-4 after five kicks each
        // (the away side misses its first, the home side its fourth), then 5-4 in sudden death.
        {13, false, 1, 1,
         {{1, 8, 0, 4}, {1, 29, 0, 10}, {1, 17, 1, 8}, {1, 17, 1, 10}, {2, 80, 0, 7}, {2, 63, 1, 8}, {3, 105, 0, 10}, {4, 112, 1, 2},
          {5, 0, 0, 2}, {5, 0, 0, 5}, {5, 0, 1, 4}, {5, 0, 0, 7}, {5, 0, 1, 11}, {5, 0, 1, 11}, {5, 0, 0, 11}, {5, 0, 1, 7}, {5, 0, 0, 5}}},
        // Six goals in extra time, five of them the home side's.
        {26, false, 1, 0, {{3, 91, 0, 2}, {3, 91, 0, 9}, {3, 97, 1, 10}, {4, 114, 0, 2}, {4, 111, 0, 3}, {4, 110, 0, 9}}},
        {29, false, 1, 0, {{2, 59, 0, 7}, {2, 47, 1, 10}, {3, 99, 1, 10}, {3, 105, 1, 9}, {3, 98, 1, 9}, {4, 120, 0, 11}}},
        // No goal in 120 minutes; the shoot-out 4-1, over at the home side's fourth goal: the away
        // side, one from three, can reach three at most.
        {25, false, 1, 1, {{5, 0, 0, 6}, {5, 0, 0, 11}, {5, 0, 0, 9}, {5, 0, 1, 8}, {5, 0, 0, 10}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.semilla << (c.golDeOro ? " golden goal" : ""));
        CPartido p = NuevoPartido();
        p.m_nEstadio = partido::kEstadioNeutral;  // a final's ground: the draws of the plain formula
        p.m_bProrroga = 1;
        p.m_bPenaltis = 1;
        p.m_bGolDeOro = c.golDeOro;
        CContextoJuego::m_pPartidoActual = &p;
        CControlPartido control;
        control.Reiniciar();
        klb_srand(c.semilla);
        control.SimularRapido();
        EXPECT_EQ(p.m_bProrrogaJugada, c.prorroga);
        EXPECT_EQ(p.m_bPenaltisJugados, c.penaltis);
        std::vector<std::vector<int>> leidos, esperados;
        for (const CEventoPartido& e : p.m_aEventos)
            leidos.push_back({e.m_nTipo, e.m_nMinuto, e.m_nEquipo == kLocal ? 0 : 1, e.m_nGoleador % 100});
        for (const Gol& g : c.goles)
            esperados.push_back({g.tipo, g.minuto, g.lado, g.hueco});
        EXPECT_EQ(leidos, esperados);
    }
    CContextoJuego::m_pPartidoActual = &m_partido;
}

// The quick shoot-out stops where a shoot-out on the pitch stops: with five kicks each at most
// before sudden death, the side ahead wins as soon as the other cannot catch it, so a margin of
// more than one needs a winner of five goals at most and a margin of three is only 3-0 or 4-1
// for the side that kicks first (the home side) and 0-3 for the other; from sudden death on the
// winner is one goal ahead. Drawn from many seeds, every shoot-out's goals are one of these.
TEST_F(FormulasPartido, TheQuickShootOutEndsWhenOneSideCannotBeCaught)
{
    int tandas = 0, muerteSubita = 0;
    for (uint32_t semilla = 1; semilla <= 600; ++semilla) {
        CPartido p = NuevoPartido();
        p.m_bPenaltis = 1;
        CContextoJuego::m_pPartidoActual = &p;
        CControlPartido control;
        control.Reiniciar();
        klb_srand(semilla);
        control.SimularRapido();
        if (!p.m_bPenaltisJugados)
            continue;
        ++tandas;
        int goles[2] = {};
        for (const CEventoPartido& e : p.m_aEventos)
            if (e.m_nTipo == CEventoPartido::kPenalti)
                ++goles[e.m_nEquipo == kLocal ? 0 : 1];
        SCOPED_TRACE(::testing::Message() << "seed " << semilla << ": " << goles[0] << "-" << goles[1]);
        EXPECT_EQ(p.m_nPenaltisLocal, goles[0]);
        EXPECT_EQ(p.m_nPenaltisVisitante, goles[1]);
        const int ganador = std::max(goles[0], goles[1]), perdedor = std::min(goles[0], goles[1]);
        const int margen = ganador - perdedor;
        ASSERT_GE(margen, 1);
        if (margen > 1) {
            EXPECT_LE(ganador, 5);
        }
        if (margen == 3) {
            const bool tresCero = perdedor == 0, cuatroUno = goles[0] == 4 && goles[1] == 1;
            EXPECT_TRUE(tresCero || cuatroUno);
        }
        EXPECT_LE(margen, 3);
        if (ganador > 5)
            ++muerteSubita;
    }
    // Enough shoot-outs to have met every way of ending, sudden death among them.
    EXPECT_GE(tandas, 50);
    EXPECT_GE(muerteSubita, 1);
    CContextoJuego::m_pPartidoActual = &m_partido;
}

// A side's extra-time draw, worked from the generator by hand: each value is the state times
// 214013 plus 2531011 (modulo 2^32), bits 16 to 30. Seed 1 gives 41, 18467, 6334; seed 2 gives
// 45, 29216, 24198; seed 5 gives 54, 28693.
// - 99 against 99, seed 2: 45 x 3 / 32768 = 0, so 0 + 0 - 1 = -1, negative: plus
//   29216 x (99 / 20 = 4) / 32768 = 3, so 2 (a draw of 99 / 10 = 9 would give 8 - 1 = 7).
// - 40 against 45, seed 1: (40 - 45) / 6 truncates to 0, so 41 x 3 / 32768 - 1 = -1: plus
//   18467 x (40 / 20 = 2) / 32768 = 1, so 0 (with 40 / 10 = 4 it would be 2 - 1 = 1).
// - 70 against 40, seed 5: 54 x 3 / 32768 + 30 / 6 - 1 = 4, not negative: no second draw, so
//   the next value is still 28693.
TEST_F(FormulasPartido, ExtraTimeDrawOfASideFollowsItsRatings)
{
    const struct {
        int propia, otra;
        uint32_t semilla;
        int esperado, siguiente;
    } casos[] = {
        {99, 99, 2, 2, 24198},
        {40, 45, 1, 0, 6334},
        {70, 40, 5, 4, 28693},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.propia << " v " << c.otra);
        klb_srand(c.semilla);
        EXPECT_EQ(CControlPartido::SorteoProrroga(c.propia, c.otra), c.esperado);
        EXPECT_EQ(klb_rand(), c.siguiente);
    }
}

// A home side of 95 against one of 35, whole matches through match play. Normal time levels
// only on the draw chance; in extra time the home side's mean rating w is 95 and the away side's
// v is 35: a golden goal's g = R x 3 / 32768 + 60 / 6 - 1 is at least 9 and f = R x 3 / 32768 -
// 10 - 1 (plus a draw below 35 / 20 = 1, so 0) at most -9, so the home side scores the golden goal
// in the first half of extra time. In ordinary extra time e of the home side is at least 9, cut to
// 2, so n = 1: at least one home goal in each half; the away side's e is at most -9 and its
// goals come only by the chance of one in four.
class ProrrogaDesigual : public FormulasPartido {
protected:
    void SetUp() override
    {
        FormulasPartido::SetUp();
        FijarCalidad(kLocal, 95);
        FijarCalidad(kVisitante, 35);
    }
    struct Prorroga {
        int goles[2] = {};        // extra-time goals by side
        int porMitad[2][2] = {};  // [half][side]
        int minimo = 200, maximo = 0;
    };
    static Prorroga Contar(const CPartido& p)
    {
        Prorroga r;
        for (const CEventoPartido& e : p.m_aEventos) {
            if (e.m_nTipo != CEventoPartido::kProrroga1 && e.m_nTipo != CEventoPartido::kProrroga2)
                continue;
            const int lado = (e.m_nEquipo == p.m_nLocal) != (e.m_bPropia != 0) ? 0 : 1;
            ++r.goles[lado];
            ++r.porMitad[e.m_nTipo == CEventoPartido::kProrroga1 ? 0 : 1][lado];
            r.minimo = e.m_nMinuto < r.minimo ? e.m_nMinuto : r.minimo;
            r.maximo = e.m_nMinuto > r.maximo ? e.m_nMinuto : r.maximo;
        }
        return r;
    }
    CPartido Jugar(uint32_t semilla, bool golDeOro)
    {
        klb_srand(semilla * 2654435761u);
        CPartido p = NuevoPartido();
        p.m_bProrroga = 1;
        p.m_bPenaltis = 1;
        p.m_bGolDeOro = golDeOro;
        p.Jugar(true, false);
        return p;
    }
};

TEST_F(ProrrogaDesigual, TheStrongerSideScoresTheGoldenGoalInTheFirstHalf)
{
    int prorrogas = 0;
    for (uint32_t semilla = 1; semilla <= 400; ++semilla) {
        const CPartido p = Jugar(semilla, true);
        if (!p.m_bProrrogaJugada)
            continue;
        ++prorrogas;
        const Prorroga r = Contar(p);
        EXPECT_EQ(r.goles[0], 1) << semilla;
        EXPECT_EQ(r.goles[1], 0) << semilla;
        EXPECT_EQ(r.porMitad[0][0], 1) << semilla;
        EXPECT_GE(r.minimo, 91) << semilla;
        EXPECT_LE(r.maximo, 105) << semilla;
        EXPECT_EQ(p.m_bPenaltisJugados, 0) << semilla;
        EXPECT_EQ(p.Ganador(), 1) << semilla;
    }
    EXPECT_GT(prorrogas, 10);
}

TEST_F(ProrrogaDesigual, OrdinaryExtraTimeGivesTheStrongerSideAGoalInEachHalf)
{
    int prorrogas = 0, masDeUno = 0, visitante = 0;
    for (uint32_t semilla = 1; semilla <= 400; ++semilla) {
        const CPartido p = Jugar(semilla, false);
        if (!p.m_bProrrogaJugada)
            continue;
        ++prorrogas;
        const Prorroga r = Contar(p);
        EXPECT_GE(r.porMitad[0][0], 1) << semilla;
        EXPECT_GE(r.porMitad[1][0], 1) << semilla;
        masDeUno += r.porMitad[0][0] > 1;
        masDeUno += r.porMitad[1][0] > 1;
        visitante += r.goles[1];
        EXPECT_GE(r.minimo, 91) << semilla;
        EXPECT_LE(r.maximo, 120) << semilla;
    }
    EXPECT_GT(prorrogas, 10);
    // Beyond the first, a further goal comes one time in four: some halves have two, and the
    // away side, with none certain, scores now and then but far less than the home side.
    EXPECT_GT(masDeUno, 0);
    EXPECT_LT(visitante, prorrogas);
}

}  // namespace

// A goal's minute from the start of the match: a goal in the match's first minute (its period's
// minute 0) is booked as the first minute, since minute 0 marks a shoot-out kick in the stored
// record; the first minute of a later period is that period's start. Stored in the record and
// read back into a live match, every minute stays as it was booked.
TEST_F(FormulasPartido, AGoalInTheFirstMinuteIsTheFirstMinutesGoal)
{
    const struct {
        int32_t tipo, minutoPeriodo, minuto;
    } casos[] = {
        {CEventoControl::kPrimeraParte, 0, 1},  {CEventoControl::kPrimeraParte, 1, 1},
        {CEventoControl::kPrimeraParte, 44, 44}, {CEventoControl::kSegundaParte, 0, 45},
        {CEventoControl::kSegundaParte, 3, 48}, {CEventoControl::kProrroga1, 0, 90},
        {CEventoControl::kProrroga2, 0, 105},   {CEventoControl::kPenalti, 0, 0},
    };
    m_control.m_aEventos.RemoveAll();
    for (const auto& c : casos)
        m_control.AnadirEvento(c.tipo, c.minutoPeriodo, 0, kLocal, 10110, 20201);
    ASSERT_EQ(m_control.m_aEventos.GetNum(), static_cast<int>(std::size(casos)));
    for (size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(m_control.m_aEventos[static_cast<int>(i)].m_nMinuto, casos[i].minuto) << i;

    m_control.LiquidarRapido();
    ASSERT_EQ(m_partido.GetNumEventos(), static_cast<int>(std::size(casos)));
    for (size_t i = 0; i < std::size(casos); ++i) {
        const CEventoPartido e = m_partido.GetEvento(static_cast<int>(i));
        EXPECT_EQ(e.m_nMinuto, casos[i].minuto) << i;
        EXPECT_EQ(e.m_nTipo, casos[i].tipo + 1) << i;
    }
    m_control.CargarDesdePartido();
    ASSERT_EQ(m_control.m_aEventos.GetNum(), static_cast<int>(std::size(casos)));
    for (size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(m_control.m_aEventos[static_cast<int>(i)].m_nMinuto, casos[i].minuto) << "reloaded " << i;
}

namespace {

// Each side's line strengths as the rules read: every outfield slot's player through the club's
// lookups of his fit to the tactic, his value with his club and his zone, each zone adding its
// shares of his value.
CControlPartido::CFuerzaLineas FuerzaLineasLlana(const CControlPartido& control, CEquipo* const (&clubes)[2], bool q)
{
    CControlPartido::CFuerzaLineas f;
    for (int lado = 0; lado < 2; ++lado) {
        const CEquipo* club = clubes[lado];
        const CEquipoControl& bloque = control.m_aEquipos[lado];
        for (int hueco = 1; hueco < CEquipoControl::kNumJugadores; ++hueco) {
            const CJugadorControl& e = bloque.m_aJugadores[hueco];
            const CJugador* j = e.Presente() ? e.m_pJugador : nullptr;
            if (!j)
                continue;
            float base = static_cast<float>(j->SumaBasicas() / 4) * 0.78f;
            // Within a step of his zone (fit 1) he plays as in it; farther out his fit divides.
            base = base / static_cast<float>(std::max(1, j->GetAdaptacionTactica(club)));
            const int conEquipo = j->m_nEquipo == club->m_nId ? j->ValorConEquipoEn(club) : j->GetValorConEquipo();
            float v = base + 0.1f * j->m_nForma + 0.05f * static_cast<float>(conEquipo);
            if (!club->EsHumano() && q)
                v *= 0.99f;
            switch (club->GetZonaJugador(j)) {
            case 1:
                f.defensa[lado] += 2 * v;
                f.medio[lado] += v;
                f.ataque[lado] += 0.2f * v;
                break;
            case 2:
                f.defensa[lado] += 0.5f * v;
                f.medio[lado] += 2 * v;
                f.ataque[lado] += 0.5f * v;
                break;
            case 3:
                f.defensa[lado] += 0.2f * v;
                f.medio[lado] += v;
                f.ataque[lado] += 2 * v;
                break;
            default:
                break;
            }
        }
        const CJugadorControl& portero = bloque.m_aJugadores[0];
        if (const CJugador* j = portero.Presente() ? portero.m_pJugador : nullptr)
            f.defensa[lado] -= 50.0f * static_cast<float>(j->GetAdaptacionTactica(club)) +
                               0.15f * static_cast<float>(198 - 2 * (j->SumaBasicas() / 4)) +
                               0.85f * 4.0f * static_cast<float>(99 - j->m_nPortero);
    }
    return f;
}

}  // namespace

// The line strengths against the plain lookups, bit for bit, on line-ups loaded from squads made up
// at random: tactic points on either side of the defence's and the attack's lines (and beyond the
// pitch), a current block out of range or no tactics at all, players whose own slot lies outside
// the eleven, players of the other club or of none, contentment and injury weeks that cross the
// value's top, a club with an office (its players' fit and its terms), and a human side's rival
// with or without automatic line-ups.
TEST_F(FormulasPartido, LineStrengthsAreThoseOfThePlainLookups)
{
    CEquipo* const clubes[2] = {&Equipo(kLocal), &Equipo(kVisitante)};
    std::mt19937 g(53);
    auto hasta = [&g](int n) { return static_cast<int>(g() % static_cast<uint32_t>(n)); };
    // Players counted: of no line and of each line, of the other club, of no club, with a value at
    // its top, of a club with an office.
    int vistos[8] = {};
    for (int caso = 0; caso < 400; ++caso) {
        SCOPED_TRACE(caso);
        // The second half of the cases with an office at the home club.
        if (caso == 200)
            HacerHumano(kLocal);
        // Each case loads the clubs' own eleven again.
        for (CEquipo* club : clubes) {
            club->m_aTacticas.SetSize(1);
            for (int i = 0; i < club->m_aPlantilla.GetNum(); ++i) {
                club->m_aPlantilla[i]->m_nHueco = static_cast<uint8_t>(i + 1);
                club->m_aPlantilla[i]->m_nEquipo = club->m_nId;
            }
        }
        m_control.CargarDesdePartido();
        for (CEquipo* club : clubes) {
            for (CEntradaTactica& e : club->m_aTacticas[0].m_aEntradas) {
                // Mostly near the lines (127/128 and 289/290), now and then anywhere.
                e.m_nDefensaX = static_cast<int16_t>(hasta(4) == 0 ? hasta(700) - 100 : 126 + hasta(4));
                e.m_nAtaqueX = static_cast<int16_t>(hasta(4) == 0 ? hasta(700) - 100 : 288 + hasta(4));
                e.m_nDefensaY = static_cast<int16_t>(hasta(300));
                e.m_nAtaqueY = static_cast<int16_t>(hasta(300));
            }
            club->m_nTactica = hasta(8) == 0 ? 1u + static_cast<uint32_t>(hasta(3)) : 0u;
            if (hasta(20) == 0)
                club->m_aTacticas.SetSize(0);
            for (CJugador* j : club->m_aPlantilla) {
                for (int c = 0; c < NUM_CUALIDADES; ++c)
                    j->SetCualidad(c, static_cast<uint8_t>(hasta(100)));
                j->m_nForma = static_cast<uint8_t>(30 + hasta(70));
                j->m_nAnimo1 = static_cast<uint8_t>(hasta(100));
                j->m_nAnimo2 = static_cast<uint8_t>(hasta(100));
                j->m_nSemanasLesionado = static_cast<uint8_t>(hasta(3) == 0 ? hasta(256) : 0);
                j->m_nPortero = static_cast<uint8_t>(hasta(100));
                if (hasta(10) == 0)
                    j->m_nHueco = static_cast<uint8_t>(hasta(2) == 0 ? 0 : 12 + hasta(244));
                const int dueno = hasta(12);  // 0: the other club, 1: none
                const uint16_t otro = club->m_nId == kLocal ? kVisitante : kLocal;
                j->m_nEquipo = dueno == 0 ? otro : (dueno == 1 ? 999 : club->m_nId);
            }
        }
        m_control.m_aEquipos[1].m_bHumano = hasta(3) == 0 ? 1 : 0;
        const bool q = m_control.HayHumano();
        const CControlPartido::CFuerzaLineas rapida = m_control.FuerzaLineas(clubes);
        const CControlPartido::CFuerzaLineas llana = FuerzaLineasLlana(m_control, clubes, q);
        for (int lado = 0; lado < 2; ++lado) {
            SCOPED_TRACE(lado);
            EXPECT_EQ(rapida.defensa[lado], llana.defensa[lado]);
            EXPECT_EQ(rapida.medio[lado], llana.medio[lado]);
            EXPECT_EQ(rapida.ataque[lado], llana.ataque[lado]);
        }
        for (int lado = 0; lado < 2; ++lado)
            for (int hueco = 1; hueco < CEquipoControl::kNumJugadores; ++hueco) {
                const CJugador* j = m_control.m_aEquipos[lado].m_aJugadores[hueco].m_pJugador;
                if (!m_control.m_aEquipos[lado].m_aJugadores[hueco].Presente() || !j)
                    continue;
                ++vistos[clubes[lado]->GetZonaJugador(j)];
                vistos[4] += j->m_nEquipo != clubes[lado]->m_nId && j->m_nEquipo != 999;
                vistos[5] += j->m_nEquipo == 999;
                vistos[6] += j->ValorConEquipoEn(clubes[lado]) == 99;
                vistos[7] += clubes[lado]->EsHumano();
            }
        if (HasFailure())
            break;
    }
    for (int v = 0; v < 8; ++v)
        EXPECT_GT(vistos[v], 100) << v;
}

// The lists a quick match makes for its periods serve that match only: a period played on the same
// live match after it, on the line-ups it had before the match, is the period a fresh live match
// with those line-ups plays (not one on the lists of the match's other line-ups).
TEST_F(FormulasPartido, AQuickMatchsListsServeItsOwnPeriodsOnly)
{
    // A period on the fixture's line-ups, kept with what its lists were made from.
    m_control.CargarDesdePartido();
    klb_srand(11);
    m_control.AcumularEstadisticas(45, 1, 1);
    // A quick match on other line-ups: every skill of three home players changed.
    for (uint32_t id : {10103u, 10106u, 10110u})
        for (int c = 0; c < NUM_CUALIDADES; ++c)
            Jugador(id).SetCualidad(c, 15);
    klb_srand(12);
    m_control.SimularRapido();
    ASSERT_NE(m_control.m_aEquipos[0].m_aJugadores[2].m_nMedia, 70);
    // The fixture's line-ups again, on that live match and on a fresh one.
    FijarCalidad(kLocal, 70);
    m_control.CargarDesdePartido();
    CControlPartido otro;
    otro.m_Opciones.m_nModo = COpcionesPartido::kModoSinSimulador;
    otro.CargarDesdePartido();
    ASSERT_EQ(m_control.m_aEquipos[0].m_aJugadores[2].m_nMedia, 70);
    klb_srand(13);
    m_control.AcumularEstadisticas(45, 2, 0);
    const uint32_t estado = klb_rand_estado();
    klb_srand(13);
    otro.AcumularEstadisticas(45, 2, 0);
    EXPECT_EQ(klb_rand_estado(), estado);
    MismosContadoresJugadores(m_control, otro);
}

// The live match's event list holds what was added, in order, as a plain vector does: through
// the first room, past it once and more than once, and emptied and filled again shorter and
// longer than before (the room it kept is used again and grown from its size).
TEST(EventosControl, HoldTheAddedEventsInOrderAcrossEveryRoom)
{
    CEventosControl eventos;
    std::vector<CEventoControl> esperados;
    auto evento = [](int n) {
        CEventoControl e;
        e.m_nTipo = n % 5;
        e.m_nMinuto = n;
        e.m_bPropia = static_cast<uint8_t>(n % 2);
        e.m_nEquipo = static_cast<uint16_t>(1000 + n);
        e.m_nGoleador = static_cast<uint16_t>(2000 + n);
        e.m_nPortero = static_cast<uint16_t>(3000 + n);
        return e;
    };
    int n = 0;
    for (const int cuantos : {0, 1, 16, 17, 3, 40, 100, 2}) {
        SCOPED_TRACE(cuantos);
        eventos.RemoveAll();
        esperados.clear();
        EXPECT_TRUE(eventos.IsEmpty());
        EXPECT_EQ(eventos.begin(), eventos.end());
        for (int i = 0; i < cuantos; ++i, ++n) {
            eventos.Anadir(evento(n));
            esperados.push_back(evento(n));
        }
        ASSERT_EQ(eventos.GetNum(), cuantos);
        EXPECT_EQ(eventos.IsEmpty(), cuantos == 0);
        ASSERT_EQ(eventos.end() - eventos.begin(), cuantos);
        int i = 0;
        for (const CEventoControl& e : eventos) {
            const CEventoControl& x = esperados[static_cast<size_t>(i)];
            EXPECT_EQ(e.m_nTipo, x.m_nTipo) << i;
            EXPECT_EQ(e.m_nMinuto, x.m_nMinuto) << i;
            EXPECT_EQ(e.m_bPropia, x.m_bPropia) << i;
            EXPECT_EQ(e.m_nEquipo, x.m_nEquipo) << i;
            EXPECT_EQ(e.m_nGoleador, x.m_nGoleador) << i;
            EXPECT_EQ(e.m_nPortero, x.m_nPortero) << i;
            EXPECT_EQ(&eventos[i], &e) << i;
            ++i;
        }
    }
}
