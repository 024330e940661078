// Two headless seasons of every country's competitions on the small sample world, as a new game
// makes them, played the way the season loop plays them: no club plays two matches on one day.
// The summer cups' calendars move past the season change into the leagues' opening weeks, the
// national cups' early rounds fall on lower divisions' days and the continental qualifiers on
// midweek league days; each such day moves to the first on which the day's clubs are free. A
// failure names the club, the day and the two competitions.
#include "comun/sondeo_temporadas.h"
#include "core/cargabasedatos.h"
#include "core/fechasconvocatoria.h"
#include "core/opciones.h"
#include "platform/win/crt.h"
#include "temporadas_todos_paises.h"

namespace {

class UnPartidoAlDiaMundo : public PruebaTemporadasTodosLosPaises {};

TEST_F(UnPartidoAlDiaMundo, NingunClubJuegaDosVecesElMismoDia)
{
    klb_srand(2003);
    ASSERT_TRUE(CargarBaseDatos());
    ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
    COpciones& o = *CContextoJuego::m_pOpciones;
    o.SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
    o.SetOpcion(OPCION_PREMIOS_MENSUALES, 1);
    CContextoJuego::m_bMostrarPartidos = 0;
    Lista().CrearCompeticionesPartida();
    ASSERT_GT(Lista().GetNum(), 30);
    CContextoJuego::m_pListaEquipos->IniciarTemporada();
    Lista().PrimeraFecha(*CContextoJuego::m_pFechaActual);

    CSondeoTemporadas sondeo;
    sondeo.Jugar(2);
    EXPECT_EQ(sondeo.m_nTemporadasJugadas, 2);
    EXPECT_GT(sondeo.m_nPartidosVistos, 5000);
    EXPECT_TRUE(sondeo.m_aFallos.empty()) << sondeo.Resumen();
}

}  // namespace
