// The sample world's stand-ins for the pictures of the new-game screens: the world map with its
// eight regions (map, mask, country map and one highlight per country), the manager and offer
// rows, the history window, the show-team window and the coach contract window.
#pragma once

// Writes them into the game folder; false when one could not be written.
bool EscribirGraficosSeleccionMundo();
// Number of pictures the call writes.
int NumGraficosSeleccionMundo();
