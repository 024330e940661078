// One side of eleven even players for the simulator's benchmarks.
#pragma once
#include <cstdint>

#include "competitions/controlpartido.h"

inline void LadoBench(CEquipoControl& b, uint16_t equipo, uint16_t primerId)
{
    b.m_nId = equipo;
    for (int i = 0; i < CEquipoControl::kNumJugadores; ++i) {
        CJugadorControl& e = b.m_aJugadores[i];
        e.m_nId = static_cast<uint16_t>(primerId + i);
        e.SetNombre("Jugador");
        e.m_nDemarcacion = i == 0 ? 0 : (i < 5 ? 1 : (i < 9 ? 2 : 3));
        e.m_nMedia = 70;
        e.m_anCualidades[0] = 70;
        e.m_anExtra[5] = 75;
    }
}
