// The sample world's plain stand-ins for the draw screen's pictures (its four backgrounds, the reels'
// gradient and single-column strip, each competition's draw picture) and for the end-of-matchday
// results (rows, heading bar, background).
#pragma once

#include "tools/makeworld/imagenmundo.h"

// Writes every picture into the game folder; false when one could not be written.
bool EscribirGraficosSorteoMundo();
// Number of pictures the last call wrote.
int NumGraficosSorteoMundo();
// The fixed paths the draw screen and the competitions' draw pictures load (the tests look for each).
int NumRutasSorteoMundo();
const char* RutaSorteoMundo(int i);

// The background of the choice of matches to watch (800 x 548, from below the top bar).
CImagenMundo FondoVisionarPartidos();
