// The local game of an online game: made ready from the database as a new online game starts it,
// and released on every way out. The session and the whole-game body a client receives use both.
#pragma once

// The database loaded (date 1 January 2000, week 0, the generator seeded from the clock), the players
// without a team dropped, the game's competitions made and every team's season started; a client also
// loads the staff pictures. False when the database cannot be loaded: its archives are checked as a
// game's start checks them, and `estado` (when given) names the one at fault.
struct SEstadoBaseDatos;
bool PrepararJuegoLocalOnline(bool cliente, SEstadoBaseDatos* estado = nullptr);
// A client's staff pictures, the managers, the four tables, the news store, the staff market, the
// call-up dates and every competition released.
void LiberarJuegoLocalOnline(bool cliente);
