// CMarcador: a score pair kept by the manager records (biggest wins and
// defeats), home goals first.
#pragma once
#include <cstdint>
#include <cstdlib>

struct CMarcador {
    uint8_t m_nLocal = 0;      // home goals, u8 on disk
    uint8_t m_nVisitante = 0;  // away goals, u8 on disk

    // The goal difference, whoever won.
    int Diferencia() const { return std::abs(static_cast<int>(m_nLocal) - static_cast<int>(m_nVisitante)); }
};
