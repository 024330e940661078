// Results written straight into a league's open match records, for the league tests.
#pragma once
#include <cstdint>

#include "core/partido.h"

// Every match of the league played with the result `resultado`(home, away) -> {home goals, away goals}.
template <class Liga, class Fn>
void JugarLiga(Liga& liga, Fn resultado)
{
    for (CPartido& p : liga.m_aPartidos) {
        const auto g = resultado(p.m_nLocal, p.m_nVisitante);
        p.m_nGolesLocal = static_cast<uint8_t>(g.first);
        p.m_nGolesVisitante = static_cast<uint8_t>(g.second);
        p.m_bJugado = 1;
    }
}
