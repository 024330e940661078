// The club model's installed steps: what the database records and the team
// table's passes ask of the club model (a human manager's new office and
// modular stadium, the weekly staff market; core/enlaceclub.h) and what the
// match day asks of it (notices, the modular stadium's tickets, pitch and
// look, the hoardings; competitions/enlacepartido.h) go through the
// operations that InstalarClub sets.
#pragma once
#include <cstdint>

class CEquipo;

// Installs the club model's operations (once at start-up; tests call it too).
void InstalarClub();

// Gives a team taken by human manager `indice` the club model's office and
// modular stadium when it has the plain records (set up for its division,
// budget and country, with the staff of the options, the hoardings, the
// training, planned by its staff as the training screen's AUTO plans it, and
// a week's allowance of 70 % of the cash). A team that already has a club
// office keeps it as it is. Returns whether the team now has a club office.
bool PrepararOficinaClub(CEquipo& equipo, uint32_t indice);
