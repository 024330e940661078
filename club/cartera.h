// CEntradaCartera: one player followed by the technical secretary in the
// club office's transfer portfolio (the player, the notice it shows and
// eight state bytes).
//
// Stream form: u32 player id, the notice (core/aviso.h), eight u8 states.
#pragma once
#include <cstdint>

#include "core/aviso.h"

class CEmpleado;
class CNXInputStream;
class CNXOutputStream;

struct CEntradaCartera {
    static constexpr int kNumEstados = 8;

    uint32_t m_nJugador = 0;
    CNXAviso m_Aviso;
    uint8_t m_anEstados[kNumEstados] = {0, 0, 0, 0, 0, 1, 0, 0};  // the sixth starts at 1

    // Back to a free entry (no player, cleared notice, states as new).
    void Limpiar() { *this = CEntradaCartera(); }
    // The week's cost of following the player (pesetas); the secretary's
    // reports may change the entry's notice. A free entry costs nothing.
    float ActualizarSemana(const CEmpleado* secretario);

    void Escribir(CNXOutputStream& f) const;
    void Leer(CNXInputStream& f);  // throws the stream's integer on a short read
};
