// Two headless seasons of every country's competitions on the small sample world, as a new game
// makes them, played the way the season loop plays them: no club plays two matches on one day.
// The summer cups' calendars move past the season change into the leagues' opening weeks, the
// national cups' early rounds fall on lower divisions' days and the continental qualifiers on
// midweek league days; each such day moves to the first on which the day's clubs are free. A
// failure names the club, the day and the two competitions.
#include "comun/sondeo_temporadas.h"
#include "temporadas_todos_paises.h"

namespace {

class UnPartidoAlDiaMundo : public PruebaTemporadasTodosLosPaises {};

TEST_F(UnPartidoAlDiaMundo, NingunClubJuegaDosVecesElMismoDia)
{
    ASSERT_NO_FATAL_FAILURE(EmpezarPartida(2003));
    ASSERT_GT(Lista().GetNum(), 30);

    CSondeoTemporadas sondeo;
    sondeo.Jugar(2);
    EXPECT_EQ(sondeo.m_nTemporadasJugadas, 2);
    EXPECT_GT(sondeo.m_nPartidosVistos, 5000);
    EXPECT_TRUE(sondeo.m_aFallos.empty()) << sondeo.Resumen();
}

}  // namespace
