// The offer operations installed into the team steps.
#include "club/instalarofertas.h"

#include "club/ofertas.h"
#include "core/enlaceequipo.h"
#include "core/equipo.h"
#include "core/jugador.h"

namespace {

void PaseOfertas(CEquipo* equipo, bool finTemporada)
{
    // A null team is skipped here because ProcesarOfertas takes a reference.
    if (equipo)
        ProcesarOfertas(*equipo, finTemporada);
}

bool CambioContrato(CJugador* jugador, bool humano, int propios, int media, bool descenso, bool ascenso,
                    bool continental)
{
    // A null player answers true without reaching CambioTemporadaContrato, since the short circuit
    // keeps the pointer from being dereferenced.
    return !jugador || CambioTemporadaContrato(*jugador, humano, propios, media, descenso, ascenso, continental);
}

}  // namespace

void InstalarOfertas()
{
    // Until these two pointers are set, the team steps cannot reach this model's offer code.
    CEnlaceEquipo& enlace = EnlaceEquipo();
    enlace.m_pProcesarOfertas = PaseOfertas;
    enlace.m_pCambioTemporadaContrato = CambioContrato;
}
