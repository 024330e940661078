// Tests of the best players of a match: hat-tricks, ratings, the lost-by-two
// rule, players who left the pitch, ties.
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/partido.h"

namespace {

// Counters of one player: minutes and involvement, the three pairs, goals,
// cards, injured, left the pitch.
CEstadisticasJugador Cuentas(std::initializer_list<uint32_t> ratios, uint32_t goles = 0, uint32_t tarjetas = 0,
                             uint32_t lesion = 0, uint32_t retirado = 0)
{
    CEstadisticasJugador s;
    int i = 1;
    for (uint32_t v : ratios) {
        s.m_anContador[i] = v;
        i = i == 2 ? 5 : i + 1;
    }
    s.m_anContador[4] = goles;
    s.m_anContador[12] = tarjetas;
    s.m_anContador[13] = lesion;
    s.m_anContador[14] = retirado;
    return s;
}

void Goles(CPartido& p, uint16_t jugador, uint16_t equipo, int n)
{
    for (int i = 0; i < n; ++i) {
        CEventoPartido e{jugador, equipo, 0, 1, static_cast<uint8_t>(10 + i), 0};
        p.AnadirEventos(&e, 1);
    }
}

class MejoresJugadores : public ::testing::Test {
protected:
    void SetUp() override
    {
        p.m_nLocal = 1;
        p.m_nVisitante = 2;
    }
    CPartido p;
};

TEST_F(MejoresJugadores, WithoutStatisticsNobodyIsChosen)
{
    p.m_nMejorJugador = p.m_nMejorLocal = p.m_nMejorVisitante = 99;
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorJugador, 0);
    EXPECT_EQ(p.m_nMejorLocal, 0);
    EXPECT_EQ(p.m_nMejorVisitante, 0);
}

TEST_F(MejoresJugadores, AHatTrickOnASideThatLostByTwoOnlyMakesTheSidesBest)
{
    // 3-5: the home scorer of three is his side's best, not the match's.
    p.m_nGolesLocal = 3;
    p.m_nGolesVisitante = 5;
    p.SetEstadisticasLocal(Cuentas({90, 10, 1, 1, 1, 1, 1, 1}, 3), 11);
    p.SetEstadisticasLocal(Cuentas({90, 90, 1, 0, 1, 0, 1, 0}), 12);
    p.SetEstadisticasVisitante(Cuentas({90, 20, 1, 1, 1, 1, 1, 1}, 2), 21);
    p.SetEstadisticasVisitante(Cuentas({90, 30, 1, 1, 1, 1, 1, 1}), 22);
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorLocal, 11);
    EXPECT_EQ(p.m_nMejorJugador, 22);
    EXPECT_EQ(p.m_nMejorVisitante, 22);

    // At 4-5 his hat-trick counts for the match; an away hat-trick comes later and wins.
    p.m_nGolesLocal = 4;
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorJugador, 11);
    p.SetEstadisticasVisitante(Cuentas({90, 20, 1, 1, 1, 1, 1, 1}, 3), 21);
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorJugador, 21);
}

TEST_F(MejoresJugadores, APlayerWhoLeftThePitchOrWasCardedTwiceIsNeverChosen)
{
    p.m_nGolesLocal = 1;
    p.m_nGolesVisitante = 0;
    // The best ratios of all, but sent off (two cards, left), injured, or
    // with a hat-trick after leaving the pitch.
    p.SetEstadisticasLocal(Cuentas({10, 90, 0, 9, 0, 9, 0, 9}, 0, 2, 0, 1), 11);
    p.SetEstadisticasLocal(Cuentas({10, 90, 0, 9, 0, 9, 0, 9}, 3, 0, 1, 1), 12);
    p.SetEstadisticasLocal(Cuentas({90, 10, 1, 1, 1, 1, 1, 1}), 13);
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorJugador, 13);
    EXPECT_EQ(p.m_nMejorLocal, 13);
    EXPECT_EQ(p.m_nMejorVisitante, 0);
    // Two cards without leaving the pitch still rule the best ratios out; one
    // card does not.
    p.SetEstadisticasLocal(Cuentas({10, 90, 0, 9, 0, 9, 0, 9}, 0, 2), 14);
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorJugador, 13);
    EXPECT_EQ(p.m_nMejorLocal, 13);
    p.SetEstadisticasLocal(Cuentas({10, 90, 0, 9, 0, 9, 0, 9}, 0, 1), 14);
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorJugador, 14);
    EXPECT_EQ(p.m_nMejorLocal, 14);
}

TEST_F(MejoresJugadores, TiesGoToGoalsThenToTheEarlierPlayerOrTheWinningAwaySide)
{
    // Equal ratings: more goals win.
    p.m_nGolesLocal = 1;
    p.m_nGolesVisitante = 1;
    p.SetEstadisticasLocal(Cuentas({50, 50, 1, 1, 1, 1, 1, 1}), 11);
    p.SetEstadisticasLocal(Cuentas({50, 50, 1, 1, 1, 1, 1, 1}, 1), 12);
    Goles(p, 12, 1, 1);
    p.SetEstadisticasVisitante(Cuentas({50, 50, 1, 1, 1, 1, 1, 1}), 21);
    p.SetEstadisticasVisitante(Cuentas({50, 50, 1, 1, 1, 1, 1, 1}), 22);
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorLocal, 12);
    EXPECT_EQ(p.m_nMejorJugador, 12);
    // Equal ratings without goals: the first stays.
    EXPECT_EQ(p.m_nMejorVisitante, 21);

    // Equal rating and goals across the sides: the away player only when the away side won.
    CPartido q;
    q.m_nLocal = 1;
    q.m_nVisitante = 2;
    q.m_nGolesLocal = 0;
    q.m_nGolesVisitante = 1;
    q.SetEstadisticasLocal(Cuentas({50, 50, 1, 1, 1, 1, 1, 1}), 11);
    q.SetEstadisticasVisitante(Cuentas({50, 50, 1, 1, 1, 1, 1, 1}), 21);
    q.ElegirMejorJugador();
    EXPECT_EQ(q.m_nMejorJugador, 21);
    q.m_nGolesVisitante = 0;
    q.ElegirMejorJugador();
    EXPECT_EQ(q.m_nMejorJugador, 11);
}

TEST_F(MejoresJugadores, RatingsCompareAsWholeQuarters)
{
    // (100 + 0 + 0 + 0) / 4 = 25 against (50 + 50 + 0 + 1) / 4 = 25: equal.
    p.SetEstadisticasLocal(Cuentas({0, 5, 0, 0, 0, 0, 0, 0}), 11);
    p.SetEstadisticasLocal(Cuentas({5, 5, 5, 5, 0, 0, 99, 1}), 12);
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorLocal, 11);
    // A higher whole quarter wins.
    p.SetEstadisticasLocal(Cuentas({5, 5, 5, 5, 0, 4, 0, 0}), 12);
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorLocal, 12);
}

}  // namespace
