// CNegociacion: one of a club's four transfer negotiation threads about a
// player: the player, the dated notices of the negotiation (at most eight,
// oldest first) and the flag given when it was opened. The team record owns
// the four slots, created on first use; a slot whose player id is 0 is free.
//
// Stream form (little-endian): u32 player; u8 count of notices; each dated
// notice (the notice, then its date: core/aviso.h); u8 flag.
#pragma once
#include <cstdint>

#include "core/aviso.h"
#include "platform/lienzo/lista.h"

class CNXInputStream;
class CNXOutputStream;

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
    // Cuts the notices to n (dropping the newest) or extends them with cleared
    // entries.
    void SetNumero(int n) { m_aAvisos.SetSize(n); }

    // Reads a thread. False when the stream comes short: the thread then
    // keeps what it held and the stream is back where it was.
    bool Leer(CNXInputStream& f);
    // Writes the thread; at most 255 notices fit the count byte, the oldest
    // first. False when a write comes short (the stream is moved back).
    bool Escribir(CNXOutputStream& f) const;

    // Back to a free slot.
    void Vaciar()
    {
        m_nJugador = 0;
        m_aAvisos.RemoveAll();
        m_nMarca = 0;
    }
};
