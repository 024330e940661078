// The fixed fixture tables of the French divisions: entry i x m + j is match j of matchday i (m the
// matches of a matchday), with the date of the season 2000/01.
#pragma once
#include <cstdint>

#include "core/fecha.h"

struct CPartidoFijoFr {
    uint16_t m_nLocal;
    uint16_t m_nVisitante;
    CNXDate m_Fecha;
};

extern const CPartidoFijoFr kCalendarioFrance1[];  // 306 entries, 34 matchdays of 9
extern const CPartidoFijoFr kCalendarioFrance2[];  // 380 entries, 38 matchdays of 10
extern const int kNumCalendarioFrance1;
extern const int kNumCalendarioFrance2;
