// CEstadisticas: the player statistics store of option 20, one entry per
// player sorted by id.
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"

// A player's entry; the match records and season totals come with the store.
struct CEstadisticasEntrada {
    static constexpr uint32_t kVacia = 4294967295u;  // player id of an empty place

    uint32_t m_nJugador = kVacia;  // player id
};

class CEstadisticas {
public:
    CLista<CEstadisticasEntrada> m_aEntradas;  // capacity; the first m_nNum in use
    uint32_t m_nNum = 0;                       // entries in use

    // Frees every entry.
    void Vaciar()
    {
        m_aEntradas.RemoveAll();
        m_nNum = 0;
    }
};
