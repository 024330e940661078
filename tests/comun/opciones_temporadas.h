// The options of a game whose seasons are played headless, as the season tests and benchmarks play
// them.
#pragma once
#include "core/contexto.h"
#include "core/opciones.h"

// A league game (no career and no coach mode, in which a coach could lose his post over a bad
// run), the big foreign leagues' clubs and the monthly awards on, and no match watched.
inline void OpcionesTemporadasSinVer()
{
    COpciones& o = *CContextoJuego::m_pOpciones;
    o.SetOpcion(OPCION_CARRERA, 0);
    o.SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    o.SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
    o.SetOpcion(OPCION_PREMIOS_MENSUALES, 1);
    CContextoJuego::m_bMostrarPartidos = 0;
}
