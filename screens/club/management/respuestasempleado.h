// The answers a staff member's notice offers: when each answer code is offered, and what choosing it
// does to the club model, with the way the conversation goes on (a reply notice, the next notice,
// the end of the conversation, or another screen).
#pragma once
#include <cstdint>

#include "core/aviso.h"

class CEquipo;
class CJugador;

struct CDesenlaceRespuesta {
    enum Tipo { kRespuesta, kSiguiente, kFin, kPantalla };
    Tipo m_nTipo = kFin;
    int m_nPantalla = 0;   // kPantalla: the screen id the hub ends with
    CNXAviso m_Respuesta;  // kRespuesta: the reply notice posted and shown next
    bool m_bDespedido = false;  // the sender was dismissed
};

// The player of a notice (null when it names none or he is not found).
CJugador* JugadorAviso(const CNXAviso& aviso);

// Whether the answer `codigo` is offered for the notice of the club. The code
// may change (10024 becomes 10008 for the club's own player) and for 1427 and
// 1435 the player the answer names is chosen into `jugador`.
bool OfrecerRespuesta(uint32_t& codigo, const CNXAviso& aviso, CEquipo& club, uint32_t& jugador);

// The screen an answer code jumps to, or 0.
int PantallaRespuesta(uint32_t codigo);

// The squad player 1427 offers to release: the pick starts with the first
// player; a later one replaces it when his first statistics counter is not
// greater and his four main skills, summed and rounded down to a multiple of
// 4, are lower. Null for an empty squad.
CJugador* ElegirJugadorDespido(const CEquipo& club);

// Carries out answer `codigo` (with the player the button holds) on the
// notice for the club, whose notices come from sender `remitente`. The
// dismissal of 1240 asks its question first.
CDesenlaceRespuesta EjecutarRespuesta(uint32_t codigo, uint32_t jugadorBoton, const CNXAviso& aviso, CEquipo& club,
                                      int remitente);
