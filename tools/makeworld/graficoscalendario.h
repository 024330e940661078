// The calendar screen's stand-in pictures: the month arrows, the date boxes, the chosen day's window and
// the competitions' small calendar pictures with the one of a pairing that awaits its draw.
#pragma once

#include "tools/makeworld/imagenmundo.h"

// Writes every picture into the game folder; false when one could not be written.
bool EscribirGraficosCalendarioMundo();
// Number of pictures the call writes.
int NumGraficosCalendarioMundo();
// The small calendar pictures the call writes, for the tests (paths as the competitions give them).
int NumImagenesCalendarioMini();
const char* ImagenCalendarioMini(int i);
// The virtual competition set-up's backgrounds and place-row buttons (written by the call above).
bool EscribirGraficosCompeticionVirtualMundo();
// The pre-season screen's background (below the top bar, 800 x 548): a dark band for each of its five
// slots, which holds the slot's white date and caption, its light plate of names and, right of the
// plate, its three buttons (x 450 to 560, from 68 to 152 pixels into the slot's 100).
CImagenMundo FondoPretemporadaMundo();
