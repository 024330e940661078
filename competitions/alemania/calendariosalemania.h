// The fixed fixture tables of the German divisions: entry 9i + j of the first half is match j of
// matchday i (home, away, date of the season 2000/01).
#pragma once
#include <cstdint>

#include "core/fecha.h"

struct CPartidoFijoAle {
    uint16_t m_nLocal;
    uint16_t m_nVisitante;
    CNXDate m_Fecha;
};

constexpr int kJornadasVueltaBundes1 = 17;
constexpr int kNumPrimeraVueltaBundes1 = 153;
extern const CPartidoFijoAle kPrimeraVueltaBundes1[kNumPrimeraVueltaBundes1];
extern const CNXDate kSegundaVueltaBundes1[kJornadasVueltaBundes1];
