// The sample world's plain stand-ins for the pictures of the club screens: the hub's news bar, staff
// tabs, buttons and competition pictures, the line-up's rows, buttons and markers, and the roles popup.
#pragma once

// Writes every picture into the game folder; false when one could not be written.
bool EscribirGraficosClubMundo();
// Number of pictures the last call wrote.
int NumGraficosClubMundo();
