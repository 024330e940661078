// Match records filled by hand for the tests: the clubs that meet and the score they played.
#pragma once

#include <cstdint>

#include "core/partido.h"
#include "core/partidoprueba.h"

// Marks a match played with that score.
inline void Jugado(CPartido& p, int gl, int gv)
{
    p.m_nGolesLocal = static_cast<uint8_t>(gl);
    p.m_nGolesVisitante = static_cast<uint8_t>(gv);
    p.m_bJugado = 1;
}

// Writes a score (and a shoot-out, when given) into a match before its play pass.
inline void Marcador(CPartido& p, int gl, int gv, int pl = -1, int pv = -1)
{
    p.m_nGolesLocal = static_cast<uint8_t>(gl);
    p.m_nGolesVisitante = static_cast<uint8_t>(gv);
    if (pl >= 0) {
        p.m_bPenaltisJugados = 1;
        p.m_nPenaltisLocal = static_cast<uint8_t>(pl);
        p.m_nPenaltisVisitante = static_cast<uint8_t>(pv);
    }
}

// The two clubs of a match; with goals given (gl >= 0) it is played with that score, else it is
// still to play (0 - 0).
inline void PonerPartidoEntre(CPartido& p, uint16_t local, uint16_t visitante, int gl = -1, int gv = -1)
{
    p.m_nLocal = local;
    p.m_nVisitante = visitante;
    p.m_bJugado = gl >= 0;
    p.m_nGolesLocal = static_cast<uint8_t>(gl < 0 ? 0 : gl);
    p.m_nGolesVisitante = static_cast<uint8_t>(gv < 0 ? 0 : gv);
}

// A goal: its scorer, the goalkeeper beaten, its period (CEventoPartido::kPenalti for a shoot-out
// kick) and whether it went into the scorer's own net.
inline CEventoPartido GolPrueba(uint16_t goleador, uint16_t portero, int32_t tipo = CEventoPartido::kPrimeraParte,
                                bool propia = false)
{
    CEventoPartido e;
    e.m_nGoleador = goleador;
    e.m_nPortero = portero;
    e.m_nTipo = tipo;
    e.m_bPropia = propia ? 1 : 0;
    return e;
}
