// CIncidencia: a player's national-team call-up (owned by the player): the day
// of the national team's match and the call-up's index in the call-up list.
#pragma once
#include <cstdint>

#include "core/fecha.h"

struct CIncidencia {
    CNXDate m_Fecha;          // the national team's match day
    uint8_t m_nIndice = 0;    // index into the context's call-up list
};
