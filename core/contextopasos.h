// Lookups of the game context that the team's and the players' season, week
// and match steps share: options, today, the current competition and match,
// teams and players by id. Each answers "none" when the context lacks the table.
#pragma once
#include <cstdint>

#include "core/fecha.h"

class CCompeticion;
class CEquipo;
class CJugador;
class CPartido;

// Option n of the options object (0 without one).
bool OpcionActiva(int n);
// Option n (0..2) of the human manager of a team (off for a computer club).
bool OpcionManagerActiva(const CEquipo& equipo, int n);
// The current date (1 January 2000 without one).
CNXDate FechaHoy();
// The competition being processed, else the one the current-competition
// reference names; null for none.
CCompeticion* CompeticionActual();
// Its id; 0xFFFF for none.
uint32_t IdCompeticionActual();
// Both in one look: the competition as CompeticionActual, its id as IdCompeticionActual into `id`.
CCompeticion* CompeticionActual(uint32_t& id);
CPartido* PartidoActual();
// Substitutes on the bench of the current match; 5 without a match.
int SuplentesPartidoActual();
CEquipo* EquipoPorId(uint32_t id);
CJugador* JugadorPorId(uint32_t id);
// The player's own team (by his team field), or null.
CEquipo* EquipoDeJugador(const CJugador* jugador);
// Adds d to a confidence value, clamped to 0..100.
void AjustarConfianza(int32_t& confianza, int d);
