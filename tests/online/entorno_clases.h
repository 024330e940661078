// The online data classes' tests: the small world loaded with the club model and its call-up
// dates, no match shown; most of them also create the game's competitions and begin the season.
#pragma once

#include <gtest/gtest.h>

#include "club/instalarclub.h"
#include "comun/temporadas_mundo.h"
#include "core/cargabasedatos.h"
#include "core/fechasconvocatoria.h"

class PruebaClasesOnline : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo&) override {}

    void CargarMundo()
    {
        PruebaTemporadasMundo::SetUp();
        InstalarClub();
        ASSERT_TRUE(CargarBaseDatos());
        ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
        CContextoJuego::m_bMostrarPartidos = 0;
    }

    // The world, then the game's competitions and the season begun on its first date.
    void EmpezarTemporada()
    {
        ASSERT_NO_FATAL_FAILURE(CargarMundo());
        Lista().CrearCompeticionesPartida();
        CContextoJuego::m_pListaEquipos->IniciarTemporada();
        Lista().PrimeraFecha(*CContextoJuego::m_pFechaActual);
    }
};
