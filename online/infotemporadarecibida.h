// The season information screens a game server's event opens on a client: the event's list copied
// field by field into the lists the screens take, the client's date set to the event's, and the
// step's screen shown through the same entry a local game uses (the awards' hooks).
#pragma once

#include "competitions/enlacepremios.h"
#include "online/data/eventos.h"

namespace InfoTemporadaRecibida {

CListaEquiposEnCompeticiones Equipos(const CVTDAPantInicioComp& evento);
CListaComienzoLiga Comienzo(const CVTDAPantInicioLiga& evento);
// A final's match count is kept to one or two.
CListaFinalesCopas Finales(const CVTDAPantFinalComp& evento);
// Sets the game's current date to the event's when it names a real day; false (date kept) otherwise.
bool PonerFecha(const SFechaVTDA& fecha);

// Each event: its date set, then its screen (949, 945, 947, 946, 977) shown, run and deleted.
// Answers the screen's result, 915 when nothing was shown.
int Mostrar(const CVTDAPantInicioComp& evento);
int Mostrar(const CVTDAPantInicioLiga& evento);
int Mostrar(const CVTDAPantFinalComp& evento);
int Mostrar(const CVTDAPantFinalLiga& evento);
int Mostrar(const CVTDAPantClasifGlobal& evento);

}  // namespace InfoTemporadaRecibida
