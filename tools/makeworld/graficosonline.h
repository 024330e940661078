// The sample world's stand-ins for the pictures and pages of the windows before an online game: the
// game selection screen's background and rows, the LOGIN and REGISTRO windows, their buttons and
// check box, the selection screen's help page, the local web page of screen 1000 and the picture
// behind the lost-connection message.
#pragma once

// Writes them into the game folder; false when one could not be written.
bool EscribirGraficosOnlineMundo();
// Number of files the call writes.
int NumGraficosOnlineMundo();
