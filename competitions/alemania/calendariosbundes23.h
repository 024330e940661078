// The fixed fixture tables of the German second division and of both third-division groups for the
// season 2000/01 (entry 9i + j is match j of matchday i).
#pragma once
#include <cstdint>

#include "competitions/alemania/calendariosalemania.h"

// Second division: the first half's matches with their dates and the dates of the second half,
// whose matchdays repeat the first half's with home and away exchanged.
constexpr int kJornadasVueltaBundes2 = 17;
constexpr int kNumPrimeraVueltaBundes2 = 153;
extern const CPartidoFijoAle kPrimeraVueltaBundes2[kNumPrimeraVueltaBundes2];
extern const CNXDate kSegundaVueltaBundes2[kJornadasVueltaBundes2];

// The groups: both halves, 19 clubs in the north (one rests on every matchday) and 18 in the south.
constexpr int kNumCalendarioBundes3A = 342;
constexpr int kNumCalendarioBundes3B = 306;
extern const CPartidoFijoAle kCalendarioBundes3A[kNumCalendarioBundes3A];
extern const CPartidoFijoAle kCalendarioBundes3B[kNumCalendarioBundes3B];
