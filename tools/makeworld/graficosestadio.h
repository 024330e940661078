// The sample world's plain stand-ins for the stadium window's pictures: the page backgrounds, the
// generic stadium pictures by size, the graph's bar block, the works icon, the match-day bar and
// seat-type button and the background used without the modular stadium.
#pragma once

// Writes every picture into the game folder; false when one could not be written.
bool EscribirGraficosEstadioMundo();
// Number of files the last call wrote.
int NumGraficosEstadioMundo();
