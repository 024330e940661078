// CNegociacion: one of a club's four transfer negotiation threads about a
// player. The team record owns the four slots, created on first use; the
// transfer activity gives them their entries and rules.
#pragma once
#include <cstdint>

struct CNegociacion {
    static constexpr int kNumPorEquipo = 4;

    uint32_t m_nJugador = 0;  // player negotiated for; 0 = free slot
    uint8_t m_nEstado = 0;    // stage of the negotiation
};
