// The sample world's plain stand-ins for the pictures of the club office's screens: the cash
// screen's pages, header buttons and week bar.
#pragma once

// Writes every picture into the game folder; false when one could not be written.
bool EscribirGraficosOficinaMundo();
// Number of pictures the last call wrote.
int NumGraficosOficinaMundo();
