// The sample world's plain stand-ins for the goal gallery's pictures: its two backgrounds, the goal
// panel with its masks, the list rows, the panel's small buttons and the gallery's help page.
#pragma once

// Writes every picture into the game folder; false when one could not be written.
bool EscribirGraficosGaleriaMundo();
// Number of files the last call wrote.
int NumGraficosGaleriaMundo();
