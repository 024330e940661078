// CEntradaCalendario and the fixed fixture lists of the four English divisions: one entry per
// match, in date order, one block of n/2 entries per matchday.
#pragma once
#include <cstdint>

#include "core/fecha.h"

// One fixed fixture: home club, away club and the match date of the season 2000/01.
struct CEntradaCalendario {
    uint16_t m_nLocal;
    uint16_t m_nVisitante;
    CNXDate m_Fecha;
    constexpr CEntradaCalendario(uint16_t local, uint16_t visitante, const CNXDate& fecha)
        : m_nLocal(local), m_nVisitante(visitante), m_Fecha(fecha)
    {
    }
};
static_assert(sizeof(CEntradaCalendario) == 8, "a fixture entry is eight bytes");

namespace CalendariosIng {
constexpr int kPartidosPremier = 380;   // 20 clubs, 38 matchdays
constexpr int kPartidosDivision = 552;  // 24 clubs, 46 matchdays
extern const CEntradaCalendario kTablaPremierLeague[kPartidosPremier];
extern const CEntradaCalendario kTablaFirstDivision[kPartidosDivision];
extern const CEntradaCalendario kTablaSecondDivision[kPartidosDivision];
extern const CEntradaCalendario kTablaThirdDivision[kPartidosDivision];
}  // namespace CalendariosIng
