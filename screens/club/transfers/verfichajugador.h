// The list screens' player-card command: the card screen through the request, or the quick card in
// place in the friendly-match variant.
#pragma once

class CEquipo;
class CJugador;
class CKlbGFXDialogListas;

// What a click on a player row of a list screen does (installed as the list
// screens' player-card hook).
void VerFichaJugadorLista(CKlbGFXDialogListas* pantalla, CJugador* jugador);
// A market list's player row clicked: the user's own player gets the "he is yours" message and no
// card; another club's player is asked for as another club's (on the transfer route when
// `traspaso`). True when the card was asked for: the screen then ends with 955.
bool PedirFichaDeMercado(CJugador* jugador, const CEquipo* club, bool traspaso);
