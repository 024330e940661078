// The list screens' player-card command: the card screen through the request, or the quick card in
// place in the friendly-match variant.
#pragma once

class CJugador;
class CKlbGFXDialogListas;

// What a click on a player row of a list screen does (installed as the list
// screens' player-card hook).
void VerFichaJugadorLista(CKlbGFXDialogListas* pantalla, CJugador* jugador);
