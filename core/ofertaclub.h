// COfertaClub: an offer to a player's club: fee and exchange players.
#pragma once
#include <cstdint>

class COfertaClub {
public:
    uint32_t m_nEquipo = 0;        // bidding club (u16 in the stream)
    float m_fImporte = 0.0f;       // fee, pesetas
    uint32_t m_nJugador1 = 0;      // exchange player, 0 none (u16 in the stream)
    uint32_t m_nJugador2 = 0;      // exchange player, 0 none (u16 in the stream)
    uint8_t m_nFlags = 1;          // bit 0 valid, set on creation
    uint8_t m_nComprobaciones = 0; // check counter
};
