// Open play set up for a test of one player: the first half under way and every player of both
// sides lined up far off, 3 m apart along x from `desde`, the home side 30 m and the away side
// 26 m across the pitch, where the test then places the players it looks at.
#pragma once
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace simtest {

inline void JuegoConTodosLejos(CSimulador& s, float desde = -40.0f)
{
    s.m_nPeriodo = 0;
    s.m_nEstado = CSimulador::kJuego;
    for (int lado = 0; lado < 2; ++lado) {
        CEquipoSim& e = s.m_aEquipos[lado];
        for (int i = 0; i < e.m_nNumJugadores; ++i)
            e.m_aJugadores[i].PonerPosicion(C3DPoint(desde + 3.0f * i, 30.0f - 4.0f * lado, 0.0f));
    }
}

}  // namespace simtest
