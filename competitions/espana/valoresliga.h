// The Spanish leagues' value of a match result for each side's players, the board's confidence in a
// club's objective and the bands of the board objective levels (0-3 first division, 4-6 second,
// 7-9 second division B).
#pragma once
#include <cstdint>

class CNXDate;
class CPartido;

namespace ValoresLigaEsp {

// The value the finished match adds to the state of the team's players: the team is the home side
// when its id is the match's home id, else it is valued as the away side. `nivelLocal` and
// `nivelVisitante` are the board objective levels of the two sides. 0 without a match.
int ValorResultado(int nivelLocal, int nivelVisitante, uint32_t equipo, const CPartido* partido);

// The board's confidence in percent that a club at 0-based position `posicion` (-1 for a club
// that is no entrant) reaches the objective of its level; 99 before the league's first matchday.
int ConfianzaObjetivo(int posicion, int nivel, bool antesDelInicio);
// The same confidence on the game's date, before the start while it is before `primera` (the
// league's first matchday); a game without a date counts as before it when `sinFechaEsAntes`.
int ConfianzaEnFecha(int posicion, int nivel, const CNXDate& primera, bool sinFechaEsAntes);

}  // namespace ValoresLigaEsp

class CJugador;

namespace ValoresLigaEsp {

// After a Spanish league match, a player booked exactly once adds one to his booking count there; the fifth
// booking ends a cycle (state 4, value 2) and the count starts again at 0. Two bookings in one
// match are a sending-off and count nothing here.
void AnotarTarjetas(CJugador* pJugador, int amarillas, uint32_t competicion);

}  // namespace ValoresLigaEsp
