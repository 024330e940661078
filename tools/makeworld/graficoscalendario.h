// The calendar screen's stand-in pictures: the month arrows, the date boxes, the chosen day's window and
// the competitions' small calendar pictures with the one of a pairing that awaits its draw.
#pragma once

// Writes every picture into the game folder; false when one could not be written.
bool EscribirGraficosCalendarioMundo();
// Number of pictures the call writes.
int NumGraficosCalendarioMundo();
// The small calendar pictures the call writes, for the tests (paths as the competitions give them).
int NumImagenesCalendarioMini();
const char* ImagenCalendarioMini(int i);
// The virtual competition set-up's backgrounds and place-row buttons (written by the call above).
bool EscribirGraficosCompeticionVirtualMundo();
