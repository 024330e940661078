// The sample world's stand-ins for the start menu, help, credits and options pictures and the help pages.
#pragma once

// Writes them into the game folder; false when one could not be written.
bool EscribirGraficosInicioMundo();
// Number of files the call writes.
int NumGraficosInicioMundo();
