// The sample world's stand-ins for the pictures of the new-game screens: the world map with its
// eight regions (map, mask, country map and one highlight per country), the manager and offer
// rows, the history window, the show-team window and the coach contract window.
#pragma once
#include <cstdint>
#include <vector>

// Writes them into the game folder; false when one could not be written.
bool EscribirGraficosSeleccionMundo();
// Number of pictures the call writes.
int NumGraficosSeleccionMundo();
// The land of region `region`'s map (0 to 7), row by row: each pixel its country's number, 0 for the
// sea; the map's size in `ancho` and `alto`. The same every run.
std::vector<uint32_t> TierraRegionMapaMundo(int region, int& ancho, int& alto);
