// The list screens' player-card command: the card screen through the request, or the quick card in
// place in the friendly-match variant.
#pragma once
#include <cstdint>

class CEquipo;
class CJugador;
class CKlbGFXDialogListas;
struct CPeticionFichaJugador;

// The card screen's request filled for the player: as another club's and on the transfer route as
// given, and the third byte; the page stays as it is (a caller that opens another sets it).
CPeticionFichaJugador& PedirFichaJugador(CJugador* jugador, uint8_t otroClub, uint8_t traspaso, uint8_t tercero);

// What a click on a player row of a list screen does (installed as the list
// screens' player-card hook).
void VerFichaJugadorLista(CKlbGFXDialogListas* pantalla, CJugador* jugador);
// A market list's player row clicked: the user's own player gets the "he is yours" message and no
// card; another club's player is asked for as another club's (on the transfer route when
// `traspaso`). True when the card was asked for: the screen then ends with 955.
bool PedirFichaDeMercado(CJugador* jugador, const CEquipo* club, bool traspaso);
