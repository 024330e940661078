// CListaEntrenadores: the coach table: the archive's coaches, the market of
// those without a club and the coaches created during the game.
#pragma once
#include <cstdint>

#include "core/entrenador.h"
#include "platform/lienzo/lista.h"

class CListaEntrenadores {
public:
    CLista<CEntrenador> m_aEntrenadores;   // the archive's coaches, by id
    CLista<CEntrenador*> m_aMercado;       // references to coaches without a club
    CLista<CEntrenador*> m_aCreados;       // owned coaches created during the game
    uint32_t m_nReservado = 0;             // a word kept with the table

    CListaEntrenadores() = default;
    CListaEntrenadores(const CListaEntrenadores&) = delete;
    CListaEntrenadores& operator=(const CListaEntrenadores&) = delete;
    ~CListaEntrenadores() { Liberar(); }

    // Frees every name and the array, then every created coach and that list.
    void Liberar();
};
