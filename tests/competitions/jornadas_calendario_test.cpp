// The matchday queries of a calendar of match records and their dates: the closing day of a
// matchday, the matchday of a date, whether a matchday is complete and the last one played, with
// undated matches passed over by the leagues and counted by the world league.
#include <gtest/gtest.h>

#include <string>

#include "competitions/jornadascalendario.h"

namespace {

// Two matchdays of two matches; a zero date is a match not yet dated.
struct Calendario {
    // Matches and dates pair up by index: entries 0 and 1 make matchday 0, entries 2 and 3
    // matchday 1. Both lists start at four elements, so the tests assign by index without adding.
    CLista<CPartido> partidos{4};
    CLista<CNXDate> fechas{4};
    // The flag picks the rule for undated matches: false for the leagues, true for the world
    // league.
    CJornadasCalendario Jornadas(bool vaciasCuentan) const { return {partidos, fechas, 2, 2, vaciasCuentan}; }
};

// EXPECT_PRED2 needs something it can call, so the date's == is wrapped in a function.
bool Igual(const CNXDate& a, const CNXDate& b) { return a == b; }

// The closing day is the day after the matchday's latest date, whichever match holds it: 3 and 5
// September give 6 September. The two rules part only when both dates are zero.
TEST(JornadasCalendario, FinDeJornadaConFechasVacias)
{
    const CNXDate cero;
    const struct {
        const char* caso;
        CNXDate d0, d1;  // the first matchday's two dates
        bool vaciasCuentan;
        CNXDate fin;
    } casos[] = {
        {"both dated, the later one closes", {3, 9, 2001}, {5, 9, 2001}, false, {6, 9, 2001}},
        {"the later one first", {5, 9, 2001}, {3, 9, 2001}, true, {6, 9, 2001}},
        {"end of month", {30, 9, 2001}, {29, 9, 2001}, false, {1, 10, 2001}},
        {"end of year", {31, 12, 2001}, {31, 12, 2001}, true, {1, 1, 2002}},
        {"a league passes an undated match over", cero, {5, 9, 2001}, false, {6, 9, 2001}},
        {"the world league too: zero is earliest", cero, {5, 9, 2001}, true, {6, 9, 2001}},
        {"a league without a date has no closing day", cero, cero, false, cero},
        {"the world league steps on from the zero date", cero, cero, true, {1, 1, 0}},
    };
    for (const auto& c : casos) {
        // A new calendar for each case leaves matchday 1 undated, so only the two dates set here
        // can decide the answer.
        Calendario cal;
        cal.fechas[0] = c.d0;
        cal.fechas[1] = c.d1;
        EXPECT_PRED2(Igual, cal.Jornadas(c.vaciasCuentan).FinDeJornada(0), c.fin) << c.caso;
    }
}

// A closing day already belongs to the next matchday. Matchday 0 ends on 2 September and closes on
// the 3rd, so the 2nd gives 0 and the 3rd gives 1. Dates before the season give 0, and dates past
// the last closing day stay at 1.
TEST(JornadasCalendario, FueraDeRangoYJornadaDeFecha)
{
    Calendario cal;
    const CNXDate fechas[] = {{1, 9, 2001}, {2, 9, 2001}, {8, 9, 2001}, {9, 9, 2001}};
    for (int k = 0; k < 4; ++k)
        cal.fechas[k] = fechas[k];
    // Every match is dated here, so both rules must give the same answers.
    for (bool vaciasCuentan : {false, true}) {
        const CJornadasCalendario j = cal.Jornadas(vaciasCuentan);
        // A matchday outside 0 to 1 has the zero date as its closing day.
        EXPECT_PRED2(Igual, j.FinDeJornada(-1), CNXDate());
        EXPECT_PRED2(Igual, j.FinDeJornada(2), CNXDate());
        EXPECT_PRED2(Igual, j.FinDeJornada(1), CNXDate(10, 9, 2001));
        const struct {
            CNXDate fecha;
            int jornada;
        } casos[] = {{{31, 8, 2001}, 0}, {{2, 9, 2001}, 0}, {{3, 9, 2001}, 1}, {{9, 9, 2001}, 1}, {{10, 9, 2001}, 1},
                     {{1, 1, 2002}, 1}};
        for (const auto& c : casos)
            EXPECT_EQ(j.JornadaDeFecha(c.fecha), c.jornada) << c.fecha.GetDay() << "/" << c.fecha.GetMonth();
    }
}

// The last matchday played is counted from the start without gaps: with matches 0111, matchday 1
// is complete but the answer is still -1, because matchday 0 is not.
TEST(JornadasCalendario, JornadasCompletasYUltimaJugada)
{
    const struct {
        bool jugados[4];
        bool completa0, completa1;
        int ultima;
    } casos[] = {
        {{false, false, false, false}, false, false, -1},
        {{true, false, false, false}, false, false, -1},
        {{true, true, false, false}, true, false, 0},
        {{true, true, true, false}, true, false, 0},
        {{true, true, false, true}, true, false, 0},
        {{true, true, true, true}, true, true, 1},
        {{false, true, true, true}, false, true, -1},
    };
    for (const auto& c : casos) {
        Calendario cal;
        for (int k = 0; k < 4; ++k)
            cal.partidos[k].m_bJugado = c.jugados[k];
        const CJornadasCalendario j = cal.Jornadas(false);
        // Each bool prints as 0 or 1, so a failure names its case as, say, 1101.
        const std::string caso = std::to_string(c.jugados[0]) + std::to_string(c.jugados[1]) +
                                 std::to_string(c.jugados[2]) + std::to_string(c.jugados[3]);
        EXPECT_EQ(j.JornadaCompleta(0), c.completa0) << caso;
        EXPECT_EQ(j.JornadaCompleta(1), c.completa1) << caso;
        EXPECT_FALSE(j.JornadaCompleta(-1)) << caso;
        EXPECT_FALSE(j.JornadaCompleta(2)) << caso;
        EXPECT_EQ(j.UltimaJornadaJugada(), c.ultima) << caso;
    }
}

}  // namespace
