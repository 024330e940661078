// CListaJugadores: every player of the game in 256 buckets by the low byte of
// the id, with the next free id and the ids taken.
#pragma once
#include <cstdint>

#include "core/jugador.h"
#include "platform/lienzo/lista.h"

// A player of a bucket or of the transfer and loan lists.
struct CParJugador {
    static constexpr uint32_t kVacio = 4294967295u;  // id of an allocated, empty pair

    uint32_t m_nId = 0;             // player id
    CJugador* m_pJugador = nullptr;  // owned in the player table, not in the other lists
};

class CListaJugadores {
public:
    static constexpr int kNumCubos = 256;
    static constexpr uint32_t kIdInicial = 0xFFFE;  // next free id after a release

    CLista<CParJugador> m_aCubos[kNumCubos];  // bucket b: ids with low byte b, ascending
    uint32_t m_nSiguienteId = kIdInicial;     // raised past every id inserted at or above it
    uint8_t m_aPresencia[65536] = {};         // 1 for every id that is taken

    CListaJugadores() = default;
    CListaJugadores(const CListaJugadores&) = delete;
    CListaJugadores& operator=(const CListaJugadores&) = delete;
    ~CListaJugadores();

    // Destroys every player, empties the buckets, resets the next id and
    // clears the statistics store of the context.
    void Liberar();
};
