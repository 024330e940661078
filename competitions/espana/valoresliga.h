// The Spanish leagues' value of a match result for each side's players, the board's confidence in a
// club's objective and the bands of the board objective levels (0-3 first division, 4-6 second,
// 7-9 second division B).
#pragma once
#include <cstdint>

class CNXDate;
class CPartido;

namespace ValoresLigaEsp {

// The values of a match's result for one side's players: a win, a draw, a defeat.
struct CValoresEsp {
    int8_t victoria, empate, derrota;
};

// The values by the two sides' objective levels, a band at a time (0-3, 4-6, 7-9); the Argentine
// second division reads them by a rule of its own.
namespace Tablas {
// Home side, rows the home level, columns the away level, each band on its own.
inline constexpr CValoresEsp kLocalBanda1[4][4] = {
    {{8, -2, -10}, {4, -4, -12}, {2, -6, -14}, {1, -8, -24}},
    {{9, 1, -5}, {8, -2, -10}, {4, -4, -12}, {2, -6, -16}},
    {{10, 2, -4}, {9, 1, -5}, {6, -1, -8}, {4, -3, -10}},
    {{12, 5, -1}, {10, 3, -3}, {9, 1, -5}, {8, -1, -8}},
};
inline constexpr CValoresEsp kLocalBanda2[3][3] = {
    {{8, -1, -8}, {6, -2, -10}, {4, -5, -12}},
    {{9, 1, -5}, {8, 0, -8}, {6, -3, -10}},
    {{10, 3, -3}, {9, 1, -5}, {8, -1, -8}},
};
// Third band: only the away level matters.
inline constexpr CValoresEsp kLocalBanda3[3] = {{10, 3, -3}, {9, 1, -5}, {8, -1, -8}};

// Away side, rows the home level, columns the away level.
inline constexpr CValoresEsp kVisitanteBanda1[4][4] = {
    {{10, 5, -4}, {12, 6, -2}, {15, 8, -3}, {20, 10, -1}},
    {{8, 3, -5}, {10, 5, -4}, {12, 6, -4}, {15, 8, -3}},
    {{6, -1, -7}, {8, 1, -6}, {10, 5, -4}, {12, 6, -2}},
    {{4, -3, -10}, {4, -5, -15}, {8, 1, -6}, {10, 5, -4}},
};
inline constexpr CValoresEsp kVisitanteBanda2[3][3] = {
    {{10, 5, -4}, {12, 6, -2}, {15, 8, -3}},
    {{8, 3, -5}, {10, 5, -4}, {12, 6, -4}},
    {{6, -1, -7}, {8, -1, -6}, {10, 5, -4}},
};
// Third band: only the home level matters.
inline constexpr CValoresEsp kVisitanteBanda3[3] = {{15, 8, -3}, {12, 6, -4}, {10, 5, -4}};

inline constexpr CValoresEsp kDefectoLocal{8, -2, -10};
inline constexpr CValoresEsp kDefectoVisitante{15, 0, -4};
}  // namespace Tablas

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
