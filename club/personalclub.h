// The club office's staff moves: dismissing a member with his compensation, and hiring a candidate
// of the staff market (the budget rule of coach mode, the market list shortened, the confidence
// moves). The staff screens ask and confirm; these change the model.
#pragma once
#include <cstdint>

class CEquipo;
class CJugador;

// The compensation of a dismissed member with this wage (millions of pesetas
// a year) in week `semana` (0..51), pesetas: the rest of the season's wage,
// (52 - week) / 52 of it, plus 80 % of one year's wage.
double IndemnizacionEmpleado(int sueldo, int semana);
// What dismissing the office's member of a kind would cost this week (the game context's week), as
// DespedirEmpleado books it (single precision); 0 when the club has no office or no such member.
float IndemnizacionEmpleadoHoy(const CEquipo& equipo, int tipo);

// Dismisses the office's member of a kind (0..10): the kind's own clean-up
// (the doctor's treatments, the coach's training plans, the secretary's or
// the scout's search), the compensation booked as a termination expense and
// the slot emptied. Nothing when the club has no office or no such member.
void DespedirEmpleado(CEquipo& equipo, int tipo);

// In coach mode (option 24) the board refuses a wage (millions a year) above
// 15 % of the club's budget; without that option nothing is refused.
bool SueldoExcesivo(const CEquipo& equipo, int sueldo);

// Hires candidate `indice` of the market list of a kind as the club's member
// of that kind (a member already there must have been dismissed before, or
// is replaced without compensation), takes him off the market (the later
// candidates move up) and moves the manager's confidences: the board's by
// -(wage / 10) and the public's by +(wage / 10), truncated. False, nothing
// changed, without an office, a market or such a candidate.
bool ContratarDelMercado(CEquipo& equipo, int tipo, int indice);

// Candidate i of the market list of a kind, or null.
const struct CEmpleado* CandidatoMercado(int tipo, int indice);

// The club's doctor treats a player's injury: its weeks left become those of
// a treatment at the doctor's level, never more than the weeks already left.
// Nothing without a doctor or an injury.
void AplicarMedico(CEquipo& equipo, CJugador& jugador);
