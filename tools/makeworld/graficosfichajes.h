// The sample world's plain stand-ins for the pictures of the transfer screens: the latest
// transfers' lines and the offers screen's row frames.
#pragma once

// Writes every picture into the game folder; false when one could not be written.
bool EscribirGraficosFichajesMundo();
// Number of pictures the last call wrote.
int NumGraficosFichajesMundo();
