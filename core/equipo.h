// CEquipo: a team record of the database, an element of the team table.
// Only the id is here yet; the record's fields and steps come with the team
// module.
#pragma once
#include <cstdint>

class CEquipo {
public:
    uint32_t m_nId = 0;  // team id, below 9900 for a real team
};
