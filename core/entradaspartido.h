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
    explicit CTablaEntradasPartido(const CPartido& partido);
    CTablaEntradasPartido(const CTablaEntradasPartido&) = delete;
    CTablaEntradasPartido& operator=(const CTablaEntradasPartido&) = delete;

    // The first entry that names the id, or null when none does.
    const CEstadisticasPartidoJugador* Buscar(uint16_t id);
    // Whether it was made of this match's lists as they stand: the same blocks of the same sizes.
    bool De(const CPartido& partido) const;

private:
    int Celda(uint16_t id);

    const CPartido* m_pPartido;
    const CEstadisticasPartidoJugador* m_apDatos[2];
    int m_anNum[2];
    int m_nBits;
    uint32_t m_nMascara;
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

private:
    void Llenar(CTablaEntradasPartido& tabla, const CLista<CJugador*>& plantilla);

    CBufferPila<const CEstadisticasPartidoJugador*, 64> m_aEntradas;
};
