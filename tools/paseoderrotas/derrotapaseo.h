// The coach's career walk's defeats: a match of a human-managed club (a club with a club office)
// ends lost 0-3 as soon as it is over, so that his coach's season level falls and the results' own
// rule dismisses him. Matches between computer clubs, and matches the
// human's club lost anyway, stay as they were played.
#pragma once
#include <cstdint>

class CEquipo;
class CPartido;

// Turns the match into a defeat by three goals of its human-managed side (the home side when both
// are); no shoot-out and no extra-time goals are left. False when the match is left as it was.
bool DerrotaDePaseo(CPartido& partido);
// The match day's count of a club's minutes after its match, which the game leaves unset (the
// team record keeps no minutes counter) and installs nothing in, unlike the clubs' steps after a
// match that the program installs at start-up: called for both clubs as soon as the match is over,
// it makes the match a defeat at the first (the home club's).
void MinutosDePaseo(CEquipo* equipo, uint32_t minutos);
// Installs MinutosDePaseo as the match day's minutes count.
void InstalarDerrotasPaseo();
