// The fixed calendars of the Italian divisions: for Serie A and Serie B the first half (entry
// i x m + j is match j of matchday i, m the matches of a matchday) with the dates of the season
// 2000/01 and one date per matchday of the second half; for the Serie C1 groups the dates of both
// halves, one per matchday.
#pragma once
#include <cstdint>

#include "core/fecha.h"

struct CPartidoFijoIt {
    uint16_t m_nLocal;
    uint16_t m_nVisitante;
    CNXDate m_Fecha;
};

extern const CPartidoFijoIt kCalendarioSerieA[];  // 153 entries, 17 matchdays of 9
extern const int kNumCalendarioSerieA;
extern const CNXDate kVueltaSerieA[];  // 17 dates, matchdays 18 to 34
extern const int kNumVueltaSerieA;
extern const CPartidoFijoIt kCalendarioSerieB[];  // 190 entries, 19 matchdays of 10
extern const int kNumCalendarioSerieB;
extern const CNXDate kVueltaSerieB[];  // 19 dates, matchdays 20 to 38
extern const int kNumVueltaSerieB;
extern const CNXDate kIdaSerieC1[];     // 17 dates, matchdays 1 to 17
extern const CNXDate kVueltaSerieC1[];  // 17 dates, matchdays 18 to 34
extern const int kNumFechasSerieC1;
