// The sample world's plain stand-ins for the pictures of the league standings pages and their
// statistics popup.
#pragma once

// Writes every picture into the game folder; false when one could not be written.
bool EscribirGraficosClasificacionMundo();
// Number of pictures the last call wrote.
int NumGraficosClasificacionMundo();
