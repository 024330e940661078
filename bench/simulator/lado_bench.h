// One side of eleven even players for the simulator's benchmarks, and a headless match of two of them.
#pragma once
#include <cstdint>
#include <memory>

#include "competitions/controlpartido.h"
#include "simulator/simulador.h"
#include "tools/simgen/simgen.h"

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

// The two even sides (ids 100 and 200) on a live match whose options are set, and a headless
// simulator loaded on it with the seed.
inline std::unique_ptr<CSimulador> PartidoCargadoBench(CControlPartido& control, uint32_t semilla)
{
    LadoBench(control.m_aEquipos[0], 100, 1000);
    LadoBench(control.m_aEquipos[1], 200, 2000);
    // The players' figures play the generator's clips made in memory.
    InstalarAnimacionesSimgen();
    auto sim = std::make_unique<CSimulador>(&control);
    sim->m_bSinVentana = 1;
    sim->m_nSemillaPartido = semilla;
    sim->Cargar();
    return sim;
}
