// The player hooks of a continental cup checked the same way for every cup that keeps its own
// bookings and bans.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/enlacecompeticiones.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "enlace_competiciones_juego.h"

// A continental cup's player hooks, with the game's hooks installed and the cup added to the game's
// list (and being played): a booking, a sending-off and an injury record the states 6, 7 and 2 for
// the cup; of the match's bookings only kind 1 counts (kind `otroTipo` not), the second bans for
// a match (state 4) and clears the count, and the next booking counts again.
inline void ComprobarTarjetasYSancion(CListaCompeticiones& lista, int32_t id, int otroTipo)
{
    const CEnlaceCompeticionesJuego enlaceJuego;
    ASSERT_TRUE(lista.AnadirPorId(id));
    CCompeticion* c = lista.Buscar(id);
    ASSERT_NE(c, nullptr);
    CContextoJuego::m_pCompeticionActual = c;
    auto estado = [id](const CJugador& j) {
        const CEstadoCompeticion* e = j.BuscarEstado(id);
        return e ? std::make_pair(int{e->m_nEstado}, int{e->m_nValor}) : std::make_pair(0, 0);
    };
    // Hook -> state code and value recorded for the cup.
    const std::pair<void (CCompeticion::*)(CJugador*), std::pair<int, int>> ganchos[] = {
        {&CCompeticion::AlAmonestar, {6, 1}}, {&CCompeticion::AlExpulsar, {7, 2}}, {&CCompeticion::AlLesionar, {2, 2}}};
    for (const auto& [gancho, esperado] : ganchos) {
        CJugador j;
        (c->*gancho)(&j);
        EXPECT_EQ(estado(j), esperado);
    }
    CJugador j;
    c->AlAmonestacionesPartido(&j, otroTipo, 0);
    EXPECT_EQ(j.GetAmonestaciones(id), 0);
    c->AlAmonestacionesPartido(&j, 1, 0);
    EXPECT_EQ(j.GetAmonestaciones(id), 1);
    EXPECT_EQ(estado(j), std::make_pair(0, 0));
    c->AlAmonestacionesPartido(&j, 1, 0);
    EXPECT_EQ(j.GetAmonestaciones(id), 0);
    EXPECT_EQ(estado(j), std::make_pair(4, 2));
    c->AlAmonestacionesPartido(&j, 1, 0);
    EXPECT_EQ(j.GetAmonestaciones(id), 1) << "the count starts again";
    CContextoJuego::m_pCompeticionActual = nullptr;
}
