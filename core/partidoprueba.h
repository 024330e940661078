// A match record filled in by hand for a trial: the clubs that meet and the score they played, for
// the preview tools' scenes and the tests, which show or check a record without playing it.
#pragma once

#include <cstdint>

#include "core/partido.h"

// A match record between two clubs with its score, played or not.
inline CPartido PartidoPrueba(uint16_t local, uint16_t visitante, int gl, int gv, bool jugado)
{
    CPartido p;
    p.m_nLocal = local;
    p.m_nVisitante = visitante;
    p.m_nGolesLocal = static_cast<uint8_t>(gl);
    p.m_nGolesVisitante = static_cast<uint8_t>(gv);
    p.m_bJugado = jugado ? 1 : 0;
    return p;
}
