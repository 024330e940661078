// The season information screens a game server's event opens on a client: the event's list copied
// field by field into the lists the screens take, the client's date set to the event's, and the
// step's screen shown through the same entry a local game uses (the awards' hooks).
#pragma once

#include "competitions/enlacepremios.h"
#include "online/data/eventos.h"
#include "online/data/sesion.h"

namespace InfoTemporadaRecibida {

CListaEquiposEnCompeticiones Equipos(const CVTDAPantInicioComp& evento);
CListaComienzoLiga Comienzo(const CVTDAPantInicioLiga& evento);
// A final's match count is kept to one or two.
CListaFinalesCopas Finales(const CVTDAPantFinalComp& evento);
// An award list as the award pages take it (each item: team, player, value).
CListaPremios Premios(const SListaPremiosVTDA& lista);
// Sets the game's current date to the event's when it names a real day; false (date kept) otherwise.
bool PonerFecha(const SFechaVTDA& fecha);

// Each event: its date set, then its screen (949, 945, 947, 946, 977) shown, run and deleted.
// Answers the screen's result, 915 when nothing was shown.
int Mostrar(const CVTDAPantInicioComp& evento);
int Mostrar(const CVTDAPantInicioLiga& evento);
int Mostrar(const CVTDAPantFinalComp& evento);
int Mostrar(const CVTDAPantFinalLiga& evento);
int Mostrar(const CVTDAPantClasifGlobal& evento);
// The award pages over the event's list, at the client's current date (the day loop has set it):
// the managers and the players of that date's month, the top scorers and the goalkeepers of the year.
int Mostrar(const CVTDAPremiosManager& evento);
int Mostrar(const CVTDAPremiosJugador& evento);
int Mostrar(const CVTDAPremiosGoleadores& evento);
int Mostrar(const CVTDAPremiosPorteros& evento);

}  // namespace InfoTemporadaRecibida
