// CListaTransferibles: the players on the transfer list or on the loan list,
// as {id, player} pairs sorted by id; the players belong to the player table.
#pragma once
#include <cstdint>

#include "core/listajugadores.h"
#include "platform/lienzo/lista.h"

class CListaTransferibles {
public:
    static constexpr int kPasoCapacidad = 64;  // the pair array grows in steps of 64

    CLista<CParJugador> m_aPares;  // capacity; places from m_nNum on hold CParJugador::kVacio
    uint32_t m_nNum = 0;           // pairs in use

    // Frees the pairs; the players stay in the player table.
    void Vaciar()
    {
        m_aPares.RemoveAll();
        m_nNum = 0;
    }
};
