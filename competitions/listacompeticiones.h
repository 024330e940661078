// The competition list of a game (the class lives with the game context in core/) and the
// operations on the current game's list.
#pragma once
#include "core/listacompeticiones.h"

// Every competition of the current game's list reads its update file.
void CargarTodasCompeticiones();
// Deletes every competition of the current game's list and empties it.
void BorrarTodasCompeticiones();
