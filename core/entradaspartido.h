// Each squad player's entry in a match's player statistics, found for the whole squad at once.
#pragma once
#include "core/bufferpila.h"
#include "platform/lienzo/lista.h"

class CJugador;
class CPartido;
struct CEstadisticasPartidoJugador;

// The entry of each player of a squad (by his place in it) in a match's home list, then its away
// list: the first entry that names him, or null when none does.
class CEntradasPartido {
public:
    CEntradasPartido(const CPartido& partido, const CLista<CJugador*>& plantilla);
    CEntradasPartido(const CEntradasPartido&) = delete;
    CEntradasPartido& operator=(const CEntradasPartido&) = delete;

    const CEstadisticasPartidoJugador* operator[](int i) { return m_aEntradas[i]; }

private:
    CBufferPila<const CEstadisticasPartidoJugador*, 64> m_aEntradas;
};
