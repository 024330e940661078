// The fixed fixture lists of the four English divisions checked against their rules: a double round
// robin in matchday blocks on the listed dates, every club once per date, the two meetings of a pair
// far enough apart, bounded home and away runs, and the named opening and closing fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "competitions/inglaterra/calendariosing.h"

namespace {

// Checks each fixed fixture table against a case that lists its clubs, matchday dates and limits.
// Casos builds one case per division, and the parameterised suite runs the same three tests on
// each. Those tests read a table as consecutive blocks of n/2 entries, one block per matchday, so
// an entry's position alone gives its matchday. The tables come as bare pointers, so the entry
// count in the case is what bounds the loops. A last test, outside the suite, checks weekday
// numbers for a few of the listed dates.
struct CasoTabla {
    const char* nombre;
    const CEntradaCalendario* tabla;
    int entradas;
    std::vector<uint16_t> equipos;  // ascending
    std::vector<CNXDate> fechas;    // one per matchday
    int separacionMinima;           // matchdays between the two meetings of a pair
    int rachaMaxima;                // home or away matches running
    std::vector<std::pair<uint16_t, uint16_t>> abre;  // the first entries
    std::pair<uint16_t, uint16_t> cierra;             // the last entry
};

// Takes day and month pairs and derives the year from the month, since the season runs from August
// to May: {26, 12} becomes 26 December 2000 and {1, 1} becomes 1 January 2001.
std::vector<CNXDate> Fechas(std::initializer_list<std::pair<int, int>> diasMeses)
{
    std::vector<CNXDate> v;
    for (auto [d, m] : diasMeses)
        v.emplace_back(d, m, m >= 8 ? 2000 : 2001);
    return v;
}

// Shared by the Second and Third Division cases, so an edit here changes what both tables must
// match. It needs 46 dates, two rounds of 23 matchdays for 24 clubs.
const std::vector<CNXDate> kFechasInferiores =
    Fechas({{12, 8},  {19, 8},  {26, 8},  {28, 8},  {2, 9},   {9, 9},   {12, 9},  {16, 9},  {23, 9},  {30, 9},
            {7, 10},  {14, 10}, {17, 10}, {21, 10}, {24, 10}, {28, 10}, {4, 11},  {11, 11}, {25, 11}, {2, 12},
            {16, 12}, {23, 12}, {26, 12}, {30, 12}, {1, 1},   {6, 1},   {13, 1},  {20, 1},  {27, 1},  {3, 2},
            {10, 2},  {17, 2},  {20, 2},  {24, 2},  {3, 3},   {6, 3},   {10, 3},  {17, 3},  {24, 3},  {31, 3},
            {7, 4},   {14, 4},  {16, 4},  {21, 4},  {28, 4},  {5, 5}});

// The figures of a case must agree with each other: 20 clubs need 20 x 19 = 380 entries and 38
// dates, 24 clubs need 24 x 23 = 552 entries and 46 dates.
std::vector<CasoTabla> Casos()
{
    return {
        {"Premier League", CalendariosIng::kTablaPremierLeague, 380,
         {302, 303, 305, 306, 307, 308, 309, 310, 311, 312, 313, 316, 317, 318, 319, 320, 323, 329, 332, 333},
         Fechas({{19, 8},  {22, 8},  {26, 8},  {5, 9},   {9, 9},   {16, 9}, {23, 9},  {30, 9},  {14, 10}, {21, 10},
                 {28, 10}, {4, 11},  {11, 11}, {18, 11}, {25, 11}, {2, 12}, {9, 12},  {16, 12}, {23, 12}, {26, 12},
                 {30, 12}, {1, 1},   {13, 1},  {20, 1},  {30, 1},  {3, 2},  {10, 2},  {24, 2},  {3, 3},   {17, 3},
                 {31, 3},  {7, 4},   {14, 4},  {16, 4},  {21, 4},  {28, 4}, {5, 5},   {19, 5}}),
         4, 2, {{333, 323}, {312, 311}}, {310, 303}},
        {"First Division", CalendariosIng::kTablaFirstDivision, 552,
         {301, 304, 314, 315, 321, 322, 325, 326, 327, 328, 331, 334, 337, 340, 342, 343, 344, 350, 353, 354, 360, 363,
          365, 379},
         Fechas({{12, 8},  {19, 8},  {26, 8},  {28, 8},  {2, 9},   {9, 9},   {12, 9},  {16, 9},  {23, 9},  {30, 9},
                 {7, 10},  {14, 10}, {17, 10}, {21, 10}, {24, 10}, {28, 10}, {4, 11},  {11, 11}, {18, 11}, {25, 11},
                 {2, 12},  {9, 12},  {16, 12}, {23, 12}, {26, 12}, {30, 12}, {1, 1},   {13, 1},  {20, 1},  {3, 2},
                 {10, 2},  {17, 2},  {20, 2},  {24, 2},  {3, 3},   {6, 3},   {10, 3},  {17, 3},  {24, 3},  {31, 3},
                 {7, 4},   {14, 4},  {16, 4},  {21, 4},  {28, 4},  {6, 5}}),
         4, 4, {{331, 334}, {301, 326}}, {344, 321}},
        {"Second Division", CalendariosIng::kTablaSecondDivision, 552,
         {330, 335, 336, 338, 339, 341, 346, 347, 348, 349, 351, 355, 356, 357, 358, 361, 364, 366, 367, 371, 375, 386,
          390, 392},
         kFechasInferiores, 5, 2, {{349, 346}}, {367, 375}},
        {"Third Division", CalendariosIng::kTablaThirdDivision, 552,
         {324, 345, 352, 359, 362, 368, 369, 370, 372, 373, 376, 378, 380, 382, 383, 384, 385, 387, 389, 391, 393, 3306,
          3310, 3311},
         kFechasInferiores, 5, 2, {{369, 362}}, {368, 3310}},
    };
}

class TablasFijas : public ::testing::TestWithParam<CasoTabla> {};

TEST_P(TablasFijas, DobleVueltaPorBloquesEnLasFechasDadas)
{
    const CasoTabla& c = GetParam();
    const int n = static_cast<int>(c.equipos.size());
    const int porJornada = n / 2;
    // These two checks are fatal because the loops below index the table and the date list by
    // values worked out from n.
    ASSERT_EQ(c.entradas, n * (n - 1));
    ASSERT_EQ(static_cast<int>(c.fechas.size()), 2 * (n - 1));
    const std::set<uint16_t> equipos(c.equipos.begin(), c.equipos.end());

    std::set<std::pair<uint16_t, uint16_t>> parejas;
    for (int j = 0; j < 2 * (n - 1); ++j) {
        // A set drops duplicates, so a club entered twice in a block leaves another one out and
        // the comparison after the block fails.
        std::set<uint16_t> enJornada;
        for (int i = 0; i < porJornada; ++i) {
            const CEntradaCalendario& e = c.tabla[j * porJornada + i];
            EXPECT_EQ(e.m_Fecha, c.fechas[static_cast<size_t>(j)]) << "matchday " << j << " entry " << i;
            EXPECT_TRUE(equipos.count(e.m_nLocal)) << e.m_nLocal;
            EXPECT_TRUE(equipos.count(e.m_nVisitante)) << e.m_nVisitante;
            EXPECT_NE(e.m_nLocal, e.m_nVisitante);
            enJornada.insert(e.m_nLocal);
            enJornada.insert(e.m_nVisitante);
            // The pair is ordered, home club first, so 333 v 323 and 323 v 333 count as two
            // fixtures and only a repeat at the same ground is refused.
            EXPECT_TRUE(parejas.insert({e.m_nLocal, e.m_nVisitante}).second)
                << "repeated fixture " << e.m_nLocal << " v " << e.m_nVisitante;
        }
        EXPECT_EQ(enJornada, equipos) << "every club once on matchday " << j;
    }
    // Every ordered pair once: n(n-1) distinct fixtures of clubs of the division.
    EXPECT_EQ(static_cast<int>(parejas.size()), n * (n - 1));
    // Equal dates are allowed, as a whole block shares one. Since the blocks were matched to the
    // case's dates above, this also catches a date list that is itself out of order.
    for (int i = 1; i < c.entradas; ++i)
        EXPECT_FALSE(c.tabla[i].m_Fecha < c.tabla[i - 1].m_Fecha) << "entry " << i << " out of date order";
}

TEST_P(TablasFijas, SeparacionDeLosDosPartidosYRachas)
{
    const CasoTabla& c = GetParam();
    const int n = static_cast<int>(c.equipos.size());
    const int porJornada = n / 2;
    std::map<std::pair<uint16_t, uint16_t>, int> jornadaDe;
    std::map<uint16_t, std::string> campos;  // 'H' or 'A' per matchday
    for (int i = 0; i < c.entradas; ++i) {
        const CEntradaCalendario& e = c.tabla[i];
        // Integer division turns the position into a matchday: with 10 matches a block, entry 25
        // belongs to matchday 2.
        jornadaDe[{e.m_nLocal, e.m_nVisitante}] = i / porJornada;
        // Entries are visited in matchday order, so character i of a club's string is its match on
        // matchday i as long as it plays once in every block.
        campos[e.m_nLocal] += 'H';
        campos[e.m_nVisitante] += 'A';
    }
    // Starts above any possible gap, as the longest season here has 46 matchdays.
    int menor = 1000;
    for (const auto& [par, j] : jornadaDe) {
        // Each pair of clubs is stored in both directions; only the one with the lower number at
        // home is measured.
        if (par.first > par.second)
            continue;
        // at() throws when the return fixture is missing, so the test fails instead of measuring
        // against an invented matchday 0.
        const int otra = jornadaDe.at({par.second, par.first});
        menor = std::min(menor, std::abs(otra - j));
    }
    EXPECT_GE(menor, c.separacionMinima);
    for (const auto& [equipo, s] : campos) {
        ASSERT_EQ(static_cast<int>(s.size()), 2 * (n - 1)) << equipo;
        int racha = 1;
        for (size_t i = 1; i < s.size(); ++i) {
            // The count restarts at 1 when the ground changes: HHAAA gives 1, 2, 1, 2, 3, which
            // breaks a limit of 2 at the last match.
            racha = s[i] == s[i - 1] ? racha + 1 : 1;
            EXPECT_LE(racha, c.rachaMaxima) << "club " << equipo << " at matchday " << i;
        }
    }
}

TEST_P(TablasFijas, FilasConocidas)
{
    const CasoTabla& c = GetParam();
    for (size_t i = 0; i < c.abre.size(); ++i) {
        EXPECT_EQ(c.tabla[i].m_nLocal, c.abre[i].first) << i;
        EXPECT_EQ(c.tabla[i].m_nVisitante, c.abre[i].second) << i;
        // The named opening entries must all lie in the first block, since each is held to the
        // first date.
        EXPECT_EQ(c.tabla[i].m_Fecha, c.fechas.front());
    }
    const CEntradaCalendario& ultima = c.tabla[c.entradas - 1];
    EXPECT_EQ(ultima.m_nLocal, c.cierra.first);
    EXPECT_EQ(ultima.m_nVisitante, c.cierra.second);
    EXPECT_EQ(ultima.m_Fecha, c.fechas.back());
}

INSTANTIATE_TEST_SUITE_P(Divisiones, TablasFijas, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<CasoTabla>& i) {
                             // GoogleTest does not accept spaces in parameter names, so "Premier
                             // League" becomes PremierLeague. The names must stay distinct once
                             // the spaces are gone.
                             std::string s = i.param.nombre;
                             s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
                             return s;
                         });

// The named weekdays of the lists.
TEST(FechasFijas, DiasDeLaSemana)
{
    // Monday 0 .. Sunday 6.
    EXPECT_EQ(CNXDate(19, 8, 2000).DiaSemana(), 5);
    // A midweek Premier League matchday, a Tuesday.
    EXPECT_EQ(CNXDate(22, 8, 2000).DiaSemana(), 1);
    // The First Division ends on this Sunday, a day after the last date of the two divisions
    // below.
    EXPECT_EQ(CNXDate(6, 5, 2001).DiaSemana(), 6);
    // A Monday matchday found in all three date lists.
    EXPECT_EQ(CNXDate(16, 4, 2001).DiaSemana(), 0);
}

}  // namespace
