// The club model's look-ups of competitions: it links the competition code,
// so it asks the game's competition list and the competitions directly.
#pragma once
#include <cstdint>

class CCompeticion;

// The competition of the game's list with that id (1000 or more), or null.
CCompeticion* CompeticionDeId(uint32_t id);
// The id of a competition, 0xFFFF for none.
uint32_t IdCompeticion(const CCompeticion* competicion);
