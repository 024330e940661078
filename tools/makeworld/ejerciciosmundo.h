// The training exercises' pictograms: each exercise a small scene on grass (players, cones, the
// ball, the goal and the move), the same in every language.
#pragma once
#include "tools/makeworld/lienzomundo.h"

// Draws the exercise of a code (1..15 the field players', 16..27 the goalkeepers', 0 the rest day)
// in the square (x, y, lado), on a grass ground.
void DibujarEjercicioMundo(CLienzoMundo& l, int codigo, double x, double y, double lado);
