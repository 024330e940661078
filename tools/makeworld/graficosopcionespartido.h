// The sample world's plain stand-ins for the pictures of the match options pages (match type and
// controls, the configuration page) and of the control devices.
#pragma once

// Writes every picture into the game folder; false when one could not be written.
bool EscribirGraficosOpcionesPartidoMundo();
// Number of pictures the last call wrote.
int NumGraficosOpcionesPartidoMundo();
