// The sample world's plain stand-ins for the pictures of the competition widgets: standings row frames
// and trend icons, the results panel's bars, the strips' bars and arrows, the cup round caption bar, the
// round list's bracket pieces and the cup pages' first background.
#pragma once

// Writes every picture into the game folder; false when one could not be written.
bool EscribirGraficosCompeticionesMundo();
// Number of pictures the call writes.
int NumGraficosCompeticionesMundo();
