// The player-card command of the list screens.
#include "screens/club/transfers/verfichajugador.h"

#include "app/dialogolistas.h"
#include "app/enlacewidgets.h"
#include "app/flujos.h"
#include "app/ventanamensaje.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/opciones.h"
#include "screens/club/playercard/fichajugadorrival.h"
#include "screens/pasoscomunes.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"

// Answers a click on a player with a card, either by filling the card request and ending the list
// screen or by running the quick card over it. The first function writes the request's fields and
// returns it, so that a caller can still change the page. The other two rely on it and differ in
// who ends the screen: the list command does so itself, while the market command reports through
// its result.
CPeticionFichaJugador& PedirFichaJugador(CJugador* jugador, uint8_t otroClub, uint8_t traspaso, uint8_t tercero)
{
    CPeticionFichaJugador& p = PeticionFichaJugador();
    p.m_pJugador = jugador;
    p.m_bOtroClub = otroClub;
    p.m_bTraspaso = traspaso;
    p.m_bTercero = tercero;
    return p;
}

void VerFichaJugadorLista(CKlbGFXDialogListas* pantalla, CJugador* jugador)
{
    SonidoPantalla(74);
    if (jugador && pantalla) {
        const bool rapida = OpcionActiva(OPCION_AMISTOSO);
        if (!rapida) {
            PedirFichaJugador(jugador, 1, 1, 0);
            // The request is filled before the run ends, so the card screen finds its player
            // ready.
            pantalla->EndModal(kPantallaFichaJugador);
        } else {
            // The popup runner passes 915 and the online codes on to the screen.
            EjecutarFichaJugadorRival(pantalla, jugador, pantalla->GetEquipo());
        }
    }
    SonidoPantalla(75);
}

bool PedirFichaDeMercado(CJugador* jugador, const CEquipo* club, bool traspaso)
{
    if (!jugador)
        return false;
    // Ownership is judged by the team id in the contract; a null club skips the test.
    if (club && jugador->m_Contrato.m_nEquipo == club->m_nId) {
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_MIXED::TX_ESTUYO, 0x1001, 0, 0);
        return false;
    }
    PedirFichaJugador(jugador, traspaso ? 1 : 0, traspaso ? 1 : 0, 0);
    return true;
}
