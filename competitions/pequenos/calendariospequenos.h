// The fixed fixture lists of the Portuguese, Scottish, Dutch and Belgian divisions for the season
// 2000/01: entry i x m + j is match j of matchday i (m the matches of a matchday). The 18-club lists
// hold the first half (17 matchdays); the second half mirrors it on the dates of its own table.
// The Scottish lists hold the whole season.
#pragma once
#include <cstdint>

#include "core/fecha.h"

struct CEntradaCalendarioPequeno {
    uint16_t m_nLocal;
    uint16_t m_nVisitante;
    CNXDate m_Fecha;
};

extern const CEntradaCalendarioPequeno kCalendarioPortug1[153];
extern const CEntradaCalendarioPequeno kCalendarioPortug2[153];
extern const CEntradaCalendarioPequeno kCalendarioHoland1[153];
extern const CEntradaCalendarioPequeno kCalendarioHoland2[153];
extern const CEntradaCalendarioPequeno kCalendarioBelgic1[153];
extern const CEntradaCalendarioPequeno kCalendarioBelgic2[153];
extern const CEntradaCalendarioPequeno kCalendarioEscoci1[198];  // 33 matchdays of 6
extern const CEntradaCalendarioPequeno kCalendarioEscoci2[180];  // 36 matchdays of 5
// The dates of matchdays 18 to 34 of the 18-club divisions.
extern const CNXDate kSegundaVueltaPortug1[17];
extern const CNXDate kSegundaVueltaPortug2[17];
extern const CNXDate kSegundaVueltaHoland1[17];
extern const CNXDate kSegundaVueltaHoland2[17];
extern const CNXDate kSegundaVueltaBelgic1[17];
extern const CNXDate kSegundaVueltaBelgic2[17];
