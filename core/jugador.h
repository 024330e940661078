// CJugador: a player record of the database, owned by the player table. Only
// the id and the team are here yet; the record comes with the player module.
#pragma once
#include <cstdint>

class CJugador {
public:
    uint32_t m_nId = 0;      // player id
    uint32_t m_nEquipo = 0;  // team id, 0 none
};
