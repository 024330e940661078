// The team ids the virtual-competition set-up works with; the multiplayer lobby puts the home and
// the away team of a networked match into the first two entries.
#pragma once
#include <cstdint>

inline constexpr int kMaxEquiposCompeticionVirtual = 64;

// The program's one list (kMaxEquiposCompeticionVirtual entries, 0 for none; all 0 at start).
uint16_t* EquiposCompeticionVirtual();
