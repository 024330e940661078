// CCesion: a player's loan record (owned by the player): the club that holds
// him on loan and for how many years. The club model fills it from the terms
// of a contract and of a loan offer.
#pragma once
#include <cstdint>

struct CCesion {
    uint16_t m_nEquipo = 0;   // the loaning team
    uint8_t m_nAnos = 0;      // years of the loan
    float m_fValor1 = 0.0f;   // the two terms a loan offer fills (0 without an offer)
    float m_fValor2 = 0.0f;
};
