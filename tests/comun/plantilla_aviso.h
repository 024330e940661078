// A notice template put in the game's table for the tests that watch a notice being filed.
#pragma once
#include <cstdint>

#include "core/contexto.h"
#include "core/plantillasavisos.h"

// A template of type `tipo` on office queue 3, in the table's type order, unless the table holds one.
inline void AsegurarPlantillaAviso(uint32_t tipo)
{
    CPlantillasAvisos& tabla = *CContextoJuego::m_pPlantillasAvisos;
    int i = 0;
    while (i < tabla.GetNum() && tabla[i].m_nTipo < tipo)
        ++i;
    if (i < tabla.GetNum() && tabla[i].m_nTipo == tipo)
        return;
    CPlantillaAviso t;
    t.m_nTipo = tipo;
    t.m_nCola = 3;
    tabla.Insert(i, t);
}
