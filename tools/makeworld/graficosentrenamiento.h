// The sample world's plain stand-ins for the training screen's pictures (squad rows, exercise icons,
// the exercise and staff dialogs' backgrounds and highlight), the advanced tactics screen's (tabs,
// zone cells, markers, ball, tactic buttons) and their help pages.
#pragma once

// Writes every picture into the game folder; false when one could not be written.
bool EscribirGraficosEntrenamientoMundo();
// Number of files the last call wrote.
int NumGraficosEntrenamientoMundo();
