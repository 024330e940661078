// Player moves between clubs: a club completes the arrival of a player whose
// agreed contract names it (fee from the buyer's to the seller's account or
// budget, confidence, records, news and the latest transfers), a renewal
// takes effect, and a club releases a player with compensation. The squad and
// loan operations they use are in club/plantilla.h and club/cesiones.h.
#pragma once
#include <cstdint>

#include "club/cesiones.h"
#include "club/plantilla.h"

class CContrato;
class CEquipo;
class CJugador;

// Completes the player's agreed contract into this club (the buyer); the
// seller is his contract team. Nothing without an agreed contract.
void Fichar(CEquipo& equipo, CJugador* jugador);
// A renewal takes effect: the house-and-car bonus is booked by a human club
// (or by the parent of a club that runs as its affiliate), then the agreed
// contract replaces the contract.
void AplicarRenovacion(CEquipo& equipo, CJugador* jugador);
// Releases a player from the squad (to the free pool 9950), from the second
// list (to the second pool 9955, with a new contract) or, with the affiliate
// option, from the affiliate's squad (to 9950), paying the compensation.
// Nothing when he is in none of them.
void DespedirJugador(CEquipo& equipo, uint32_t idJugador);

// ---- The rules the moves apply, for the screens and the tests ----

// The change of a selling manager's board and public confidence for a fee:
// below 100,000,000 +5/-3; below 1,000,000,000 +8/-4; above that +10/-5. A
// fee that paid the player's fixed release clause (`clausulaPagada`) moves
// the board alike and leaves the public as it was: the club had no say.
void ConfianzaPorTraspaso(float traspaso, int& directiva, int& publico, bool clausulaPagada = false);
// Whether a fee pays the release clause of a contract that has one fixed
// (the offer is then accepted for his club, which is not asked).
bool ClausulaPagada(const CContrato& contrato, float traspaso);
// The compensation for releasing a player with this yearly wage and years
// left in week `semana` (0..51), pesetas.
float IndemnizacionDespido(float sueldo, int anosRestantes, int semana);
// The board's mark (criterion 7) for a signing of rating `media` into a squad
// of average `mediaPlantilla`, with or without a fee.
uint8_t NotaFichaje(int media, int mediaPlantilla, bool conTraspaso);
