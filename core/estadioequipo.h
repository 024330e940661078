// CEstadioEquipo: the modular stadium of a human-managed club (stands built in
// pieces, works, prices). The team record owns it and the stadium record points
// to it; the stadium reads only whether stand works are under way. The club
// model gives it its pieces, works and prices.
#pragma once
#include <cstdint>

class CEstadioEquipo {
public:
    uint8_t m_bObrasGradas = 0;  // 1 while works on the stands are under way

    virtual ~CEstadioEquipo() = default;

    // Whether works are under way (they take seats out of use).
    bool ObrasEnCurso() const { return m_bObrasGradas != 0; }
};
