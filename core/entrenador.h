// CEntrenador: a coach of the database or one created for a human manager.
// Only the id, the team and the name are here yet; the record comes with the
// coach module.
#pragma once
#include <cstdint>

class CEntrenador {
public:
    uint32_t m_nId = 0;               // coach id
    int16_t m_nEquipo = -1;           // team id; -1 without a club
    char* m_pszNombre = nullptr;      // owned name (new[]), released by the coach table
};
