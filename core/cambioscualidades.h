// The thread's count of changes to its players' skills. Every write of a skill goes through
// CJugador::SetCualidad, or comes with a player's record read from the database or a saved game;
// each of them counts one, and so does a new game context (its players are new). While the count
// is equal, no skill of the thread's players changed, and what was worked out from them (the
// listed players' means that the week's transfer searches filter on, the free-agent pool's best
// player for a position) still holds.
#pragma once
#include <cstdint>

inline thread_local uint64_t t_nCambiosCualidades = 0;

inline uint64_t CambiosCualidades()
{
    return t_nCambiosCualidades;
}

inline void AnotarCambioCualidades()
{
    ++t_nCambiosCualidades;
}
