// A whole side's player statistics stored into a match record at once.
#pragma once

class CPartido;
struct CEstadisticasPartidoJugador;

// Stores a side's entries in order, leaving the home (`local`) or away list exactly as one
// SetEstadisticasLocal / SetEstadisticasVisitante call per entry would; a list that starts empty and
// entries that name each player once are stored in one step instead of growing the list an entry at
// a time.
void GuardarEstadisticasLado(CPartido& partido, bool local, const CEstadisticasPartidoJugador* entradas, int n);
