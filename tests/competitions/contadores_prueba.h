// Two live matches' player counters compared, for the tests that play the same minutes two ways.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "competitions/controlpartido.h"

// Every player's counters of `a` against `b`, side by side and slot by slot; stops at the first
// that differs.
inline void MismosContadoresJugadores(const CControlPartido& a, const CControlPartido& b)
{
    for (int lado = 0; lado < 2; ++lado)
        for (int hueco = 0; hueco < CEquipoControl::kNumJugadores; ++hueco) {
            const uint32_t* x = a.m_aEquipos[lado].m_aJugadores[hueco].m_Estadisticas.m_anContador;
            const uint32_t* y = b.m_aEquipos[lado].m_aJugadores[hueco].m_Estadisticas.m_anContador;
            for (int c = 0; c < CEstadisticasJugador::kNumContadores; ++c)
                ASSERT_EQ(x[c], y[c]) << "side " << lado << " slot " << hueco << " counter " << c;
        }
}
