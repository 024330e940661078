// Each squad player's entry in a match's player statistics, found for the whole squad at once.
#pragma once
#include <cstdint>

#include "core/bufferpila.h"
#include "core/partido.h"
#include "platform/lienzo/lista.h"

class CJugador;

// A match's entries by player id, home list first: the first entry that names an id.
class CTablaEntradasPartido {
public:
    // The most entries a match may have for the table to go through this thread's index of ids.
    static constexpr int kMaxPorIndice = 255;

    explicit CTablaEntradasPartido(const CPartido& partido);
    ~CTablaEntradasPartido();
    CTablaEntradasPartido(const CTablaEntradasPartido&) = delete;
    CTablaEntradasPartido& operator=(const CTablaEntradasPartido&) = delete;

    // The first entry that names the id, or null when none does.
    const CEstadisticasPartidoJugador* Buscar(uint16_t id)
    {
        return m_pIndice ? m_apPorNumero[m_pIndice[id]] : BuscarEnCeldas(id);
    }
    // Whether it was made of this match's lists as they stand: the same blocks of the same sizes.
    bool De(const CPartido& partido) const;
    // Buscar for each player of a squad, into `entradas` by his place in it.
    void BuscarPlantilla(const CLista<CJugador*>& plantilla, const CEstadisticasPartidoJugador** entradas);

private:
    const CEstadisticasPartidoJugador* BuscarEnCeldas(uint16_t id);
    int Celda(uint16_t id);
    // The cells of a table without the index, filled with the match's entries.
    void LlenarCeldas(int total);

    const CPartido* m_pPartido;
    const CEstadisticasPartidoJugador* m_apDatos[2];
    int m_anNum[2];
    // The thread's index of every id, while this table holds it: at each entry's id the number
    // (from 1, home list first) of the first entry that names it, 0 at every other id; cleared
    // again when the table goes. Null when the table uses its cells instead (another table holds
    // the index, or the match has more entries than a number of the index can tell).
    uint8_t* m_pIndice = nullptr;
    // Each entry by its number; 0 gives null.
    const CEstadisticasPartidoJugador* m_apPorNumero[kMaxPorIndice + 1];
    // The ids marked in the index, to clear them whatever the lists have become since.
    uint16_t m_anMarcados[kMaxPorIndice];
    int m_nMarcados = 0;
    // The cells: open addressing by id, for a table without the index.
    int m_nBits = 0;
    uint32_t m_nMascara = 0;
    // The stand-in entry of every empty cell (see Celda).
    CEstadisticasPartidoJugador m_Vacia;
    CBufferPila<const CEstadisticasPartidoJugador*, 64> m_aCeldas;
};

// While one is open (match play opens one around both clubs' post-match steps, which read the
// lists of entries and write neither), the table of its match serves every squad's search, so
// that it is made once a match instead of once a club. A search in another match, or in lists
// changed since (another block or another size), makes a table of its own as before.
class CEntradasCompartidas {
public:
    explicit CEntradasCompartidas(const CPartido& partido);
    ~CEntradasCompartidas();
    CEntradasCompartidas(const CEntradasCompartidas&) = delete;
    CEntradasCompartidas& operator=(const CEntradasCompartidas&) = delete;

    // The open table for this match as its lists stand; null when none is.
    static CTablaEntradasPartido* Para(const CPartido& partido);

private:
    CEntradasCompartidas* m_pAnterior;
    CTablaEntradasPartido m_Tabla;
};

// The entry of each player of a squad (by his place in it) in a match's home list, then its away
// list: the first entry that names him, or null when none does.
class CEntradasPartido {
public:
    CEntradasPartido(const CPartido& partido, const CLista<CJugador*>& plantilla);
    CEntradasPartido(const CEntradasPartido&) = delete;
    CEntradasPartido& operator=(const CEntradasPartido&) = delete;

    const CEstadisticasPartidoJugador* operator[](int i) { return m_aEntradas[i]; }
    // All of them, by place.
    const CEstadisticasPartidoJugador* const* Datos() { return m_aEntradas.Datos(); }

private:
    void Llenar(CTablaEntradasPartido& tabla, const CLista<CJugador*>& plantilla);

    CBufferPila<const CEstadisticasPartidoJugador*, 64> m_aEntradas;
};
