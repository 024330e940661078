// CEstadisticasJugador: the 17 statistics counters of a player, the block that
// every player record holds and that heads every per-player entry of a match
// record.
#pragma once
#include <cstdint>

struct CEstadisticasJugador {
    static constexpr int kNumContadores = 17;

    uint32_t m_anContador[kNumContadores] = {};  // c0 matches, c1 minutes, the rest filled by match play

    void Limpiar()
    {
        for (uint32_t& c : m_anContador)
            c = 0;
    }
};
