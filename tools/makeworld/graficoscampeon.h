// The sample world's plain stand-ins for the champion screen's backgrounds: one per competition
// picture, a dark ramp with a lit stand for the trophy the screen sets on it and a plaque where the
// champion's name and badge stand.
#pragma once

// The file names (under "graficos\campeon\") of the pictures the competitions hand the champion screen.
extern const char* const kGraficosCampeonMundo[];
extern const int kNumGraficosCampeonMundo;

// Writes every picture into the game folder; false when one could not be written.
bool EscribirGraficosCampeonMundo();
// Number of pictures the last call wrote.
int NumGraficosCampeonMundo();
