// The zone of the pitch where a line-up player plays in his club's current
// tactic: the quick simulation counts his strength there.
#pragma once

class CEquipo;
class CJugador;

// 0 outside the line-up (or without a tactic block), 1 own third, 2 middle,
// 3 forward third, by the middle of his slot's defending and attacking points
// (the tactic grid is 454 units long from the own goal).
int ZonaJugador(const CEquipo* club, const CJugador* jugador);
