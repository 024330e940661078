// CIdCompeticion: a competition reference in one signed 32-bit value: an id
// (1000 or more), a list position (below 1000) or a special value.
#pragma once
#include <cstdint>

class CIdCompeticion {
public:
    static constexpr int32_t kNinguna = 0xFFFF;      // no competition
    static constexpr int32_t kTrasElFinal = 0xFFFD;  // a position past the end of the list
    static constexpr int32_t kAntesDelInicio = 0xFFFE;  // a negative position

    int32_t m_nValor = kNinguna;

    CIdCompeticion() = default;
};
