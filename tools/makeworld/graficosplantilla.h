// The sample world's plain stand-ins for the pictures of the squad and match screens (live match,
// tactics, predefined formations, man-marking).
#pragma once

// Writes every picture into the game folder; false when one could not be written.
bool EscribirGraficosPlantillaMundo();
// Number of pictures the last call wrote.
int NumGraficosPlantillaMundo();
