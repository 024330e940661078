// The sample world's plain stand-ins for the season's closing pictures: the award pages' backgrounds and
// boxes, the players-of-the-year rows, the end-of-season tables and the quick player card's background.
#pragma once

// Writes every picture into the game folder; false when one could not be written.
bool EscribirGraficosPremiosMundo();
// Number of pictures the last call wrote.
int NumGraficosPremiosMundo();
