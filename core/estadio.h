// CEstadio: a stadium of the database. Only the id is here yet; the record
// comes with the stadium module.
#pragma once
#include <cstdint>

class CEstadio {
public:
    uint32_t m_nId = 0;  // stadium id
};
