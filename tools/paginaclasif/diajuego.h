// One day of a season the way the game's season loop plays it, for the page-drawing tools and the
// season tests: the Monday pass on a Monday, the call-ups, the competitions' day prepared and
// played, the current match and competition let go, and the weekly pass on a Sunday.
#pragma once
#include "competitions/listacompeticiones.h"
#include "core/contexto.h"
#include "core/fecha.h"
#include "core/listaequipos.h"

inline void JugarDiaComoElJuego(const CNXDate& fecha)
{
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
    if (fecha.EsLunes())
        equipos.PasoLunes();
    equipos.ProcesarConvocatorias();
    lista.PrepararFecha(fecha);
    lista.JugarFecha(fecha);
    CContextoJuego::m_pPartidoActual = nullptr;
    CContextoJuego::m_pCompeticionActual = nullptr;
    if (fecha.EsDomingo())
        equipos.PasoSemanal();
}
