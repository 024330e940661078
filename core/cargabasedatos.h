// The database load of a game: stadiums, coaches, players and teams from
// their archives, in that order (teams look up their stadium, coach and
// squad), with the archive cache alive for the whole load, then the players
// without a team dropped.
#pragma once

// Loads the four tables of the game context. True when the stadium and coach
// archives read whole and the player and team archives opened (their refused
// entries are passed over, as their loaders do).
bool CargarBaseDatos();

struct SEstadoBaseDatos;
// The same load with the checks of a game's start: every archive present and whole before anything
// is loaded, and every record read after it. False, with the archive at fault in `estado`, when a
// check fails; a game never starts on part of a database.
bool CargarBaseDatos(SEstadoBaseDatos& estado);
