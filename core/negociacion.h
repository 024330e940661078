// CNegociacion: one of a club's four transfer negotiation threads about a
// player: the player, the dated notices of the negotiation (at most eight,
// oldest first) and the flag given when it was opened. The team record owns
// the four slots, created on first use; a slot whose player id is 0 is free.
#pragma once
#include <cstdint>

#include "core/aviso.h"
#include "platform/lienzo/lista.h"

struct CNegociacion {
    static constexpr int kNumPorEquipo = 4;
    static constexpr int kMaxAvisos = 8;

    uint32_t m_nJugador = 0;            // player negotiated for; 0 = free slot
    CLista<CAvisoFechado> m_aAvisos;    // notices of the negotiation, oldest first
    uint8_t m_nMarca = 0;               // the flag given when the thread was opened

    bool Libre() const { return m_nJugador == 0; }
    // Appends a notice dated today, keeping the eight newest.
    void AnadirAviso(const CNXAviso& aviso);
    // The newest notice, or null.
    const CNXAviso* GetUltimoAviso() const
    {
        return m_aAvisos.IsEmpty() ? nullptr : &m_aAvisos[m_aAvisos.GetNum() - 1].m_Aviso;
    }
    // Back to a free slot.
    void Vaciar()
    {
        m_nJugador = 0;
        m_aAvisos.RemoveAll();
        m_nMarca = 0;
    }
};
