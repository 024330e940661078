// Squad membership of a team: a player joins or leaves the squad or the second
// list, moves to and from the affiliate, gets a shirt number, and his arrival
// or departure unsettles the teammates who play where he plays. Every
// operation keeps the player's team, line-up slots and the player table's
// view of the squads in step.
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"

class CEquipo;
class CJugador;

// Adds the player to the squad (nothing when he is already in it): his team
// becomes this one and his statistics block is cleared; for a real team (id
// below 9900) a computer-run club (or a human one with automatic line-ups) may
// put him in the place of a weaker squad player, found by his saved slot or
// by his position; otherwise he takes the slot after the last. The best
// takers are recomputed and his league country follows the team's.
void AnadirJugador(CEquipo& equipo, CJugador* jugador);
// Removes the player from the squad (order kept, later slots move down one)
// and returns him; none when he is not in it.
CJugador* QuitarJugador(CEquipo& equipo, uint32_t idJugador);
// With the affiliate option and an affiliate, the player joins the
// affiliate's squad; otherwise he joins the second list (team = this club,
// slot 255) unless he is already there.
void AnadirSegundaLista(CEquipo& equipo, CJugador* jugador);
CJugador* QuitarSegundaLista(CEquipo& equipo, uint32_t idJugador);
// Switches the club to running as its parent's affiliate and back: the
// contract team of the squad players moves between the club and its parent.
void SetModoFilial(CEquipo& equipo, bool filial);
// Brings a player back from the second list (or, with the affiliate option,
// from the affiliate's squad) into the squad, happy (all four state values
// 99); the manager gains 4 board and 6 public confidence.
void RecuperarJugador(CEquipo& equipo, uint32_t idJugador);
// With the affiliate option, sends a squad player down to the affiliate.
void BajarAFilial(CEquipo& equipo, uint32_t idJugador);

// Squad players whose contract is with this club, plus the players it has out
// on loan.
unsigned GetNumPropios(const CEquipo& equipo);
// Those players: the squad players who play for the club and are not marked
// as loaned out, then the loaned-out players (looked up by id).
void GetJugadoresPropios(const CEquipo& equipo, CLista<CJugador*>& salida);
// Squad players whose contract is with another club than this one or its
// parent (players here on loan).
unsigned GetNumCedidos(const CEquipo& equipo);
// Squad players holding a national-team call-up.
unsigned GetNumConvocados(const CEquipo& equipo);

// A shirt number for the player at a real team with room: a number that is
// taken or above 50 is replaced by the first free one from 1 (goalkeeper), 9
// (forward) or 2 (others). The doctor level of his injury goes back to 0.
void AsignarDorsal(CEquipo& equipo, CJugador* jugador);
// Every squad player's shirt number becomes his line-up slot.
void DorsalesPorPosicion(CEquipo& equipo);
// The teammates' reaction to a player who arrives (`llegada`) or leaves: those
// who play his position or line lose contentment by how their rating and
// wage compare with his.
void EfectoLlegada(CEquipo& equipo, CJugador* jugador, bool llegada);
