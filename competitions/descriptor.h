// Static descriptor of a competition class and the query pattern that selects competitions by it.
#pragma once
#include <cstdint>

// What a competition class is, one static instance per class (returned by GetDescriptor).
struct CDescriptorCompeticion {
    uint16_t m_nArea = 0;        // bit set: 2 South America, 8 Europe, 10 both; 0xFFFF none
    uint16_t m_nRegion = 0;      // 16 European national, 4 Argentine national, 0xFFFF international
    uint16_t m_nPais = 0;        // country code of the competition, 0xFFFF international
    uint8_t m_bLiga = 0;         // 1 for a division with a table
    uint8_t m_bEliminatoria = 0; // 1 for a knock-out cup
    uint8_t m_nNivel = 0;        // division level (1 top); rank of a continental cup; 0 none

    constexpr CDescriptorCompeticion() = default;
    constexpr CDescriptorCompeticion(uint16_t area, uint16_t region, uint16_t pais, uint8_t liga,
                                     uint8_t eliminatoria, uint8_t nivel)
        : m_nArea(area), m_nRegion(region), m_nPais(pais), m_bLiga(liga), m_bEliminatoria(eliminatoria),
          m_nNivel(nivel)
    {
    }
};

// The same layout used as a query pattern. 0xFFFF in area or region accepts any non-zero value,
// any other value requires all its bits; 0xFFFF as country accepts any non-zero country, any other
// value must be equal; league and knock-out must be equal; the level takes no part.
struct CFiltroCompeticion : CDescriptorCompeticion {
    using CDescriptorCompeticion::CDescriptorCompeticion;

    void Set(uint16_t area, uint16_t region, uint16_t pais, uint8_t liga, uint8_t eliminatoria, uint8_t nivel)
    {
        *static_cast<CDescriptorCompeticion*>(this) =
            CDescriptorCompeticion(area, region, pais, liga, eliminatoria, nivel);
    }

    // True when the descriptor matches this pattern.
    bool Coincide(const CDescriptorCompeticion& d) const;
};
