// The game's competition hooks for a scope: a player's competition states and a team's competitions
// are found through the list as in the game, and the hooks the test had come back at the scope's end,
// on an assertion's early return as well.
#pragma once
#include "competitions/enlacecompeticionesjuego.h"
#include "core/enlacecompeticiones.h"

class CEnlaceCompeticionesJuego {
public:
    CEnlaceCompeticionesJuego() : m_Anterior(EnlaceCompeticiones()) { InstalarEnlaceCompeticiones(); }
    ~CEnlaceCompeticionesJuego() { EnlaceCompeticiones() = m_Anterior; }
    CEnlaceCompeticionesJuego(const CEnlaceCompeticionesJuego&) = delete;
    CEnlaceCompeticionesJuego& operator=(const CEnlaceCompeticionesJuego&) = delete;

private:
    const CEnlaceCompeticiones m_Anterior;
};
