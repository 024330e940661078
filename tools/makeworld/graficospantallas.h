// The sample world's plain stand-ins for the pictures of the screen framework: backgrounds, frame
// bars, standard and section buttons, the section panel's pieces, the message and analysis windows
// and the player button's pop-up menu.
#pragma once

// Writes every picture into the game folder; false when one could not be written.
bool EscribirGraficosPantallasMundo();
// Number of pictures the call writes.
int NumGraficosPantallasMundo();
