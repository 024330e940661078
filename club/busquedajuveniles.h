// CBusquedaJuveniles: the youth scout's search for young players of a chosen
// strength.
//
// Stream form after the common part (club/busqueda.h): six u8 strength flags
// in the order goalkeeping, dribbling, tackling, passing, finishing, shooting.
#pragma once
#include <cstdint>

#include "club/busqueda.h"

class CBusquedaJuveniles : public CBusqueda {
public:
    static constexpr int kTipoEmpleado = 9;  // the youth scout
    static constexpr int kNumFuerzas = 6;
    static constexpr int kEdadMaxima = 18;
    // Skills below this are raised when the scout keeps a player.
    static constexpr uint8_t kCualidadBaja = 15;

    // The strengths looked for (captions TX_BUSQUEDAOJEADOR 0..5).
    bool m_abFuerzas[kNumFuerzas] = {};

    explicit CBusquedaJuveniles(uint32_t equipo = 0) : CBusqueda(equipo) {}

    // The skill of strength k (0..5) of a player, in the order above.
    static int Fuerza(const CJugador& jugador, int k);

    // Scout's match test.
    bool CumpleCriterios(const CJugador* jugador) const override;
    // Scout's run: the matching players of the youth pool, each kept with a
    // chance of 10 x level percent; one result (two at even chance from
    // level 5) drawn among those kept.
    void Ejecutar() override;
    void ActualizarNivel() override;

protected:
    void EscribirCriterios(CNXOutputStream& flujo) const override;
    bool LeerCriterios(CNXInputStream& flujo) override;
};
