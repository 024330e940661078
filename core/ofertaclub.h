// COfertaClub: an offer to a player's club: fee and exchange players.
//
// Stream form (little-endian): u16 team; f32 amount; u8 flags; u16 exchange
// player 1; u16 exchange player 2; u8 check counter.
#pragma once
#include <cstdint>

class CNXInputStream;
class CNXOutputStream;

class COfertaClub {
public:
    uint32_t m_nEquipo = 0;        // bidding club (u16 in the stream)
    float m_fImporte = 0.0f;       // fee, pesetas
    uint32_t m_nJugador1 = 0;      // exchange player, 0 none (u16 in the stream)
    uint32_t m_nJugador2 = 0;      // exchange player, 0 none (u16 in the stream)
    uint8_t m_nFlags = 1;          // bit 0 valid, set on creation
    uint8_t m_nComprobaciones = 0; // check counter (weeks since the terms changed)

    // State bits of m_nFlags as the transfer activity reads them.
    static constexpr uint8_t kActiva = 0x01;
    static constexpr uint8_t kRechazada = 0x02;  // the club refused the current fee
    static constexpr uint8_t kAceptada = 0x04;

    // Sets the entry; an amount above 1,000,000 is cut down to whole millions.
    void Iniciar(uint32_t equipo, float importe, uint32_t jugador1, uint32_t jugador2);
    bool Distinta(const COfertaClub& otra) const
    {
        return m_fImporte != otra.m_fImporte || m_nJugador1 != otra.m_nJugador1 || m_nJugador2 != otra.m_nJugador2;
    }

    // The stream form above; a short read or write throws the stream's
    // integer and a failed read leaves the entry unchanged.
    void Escribir(CNXOutputStream& f) const;
    void Leer(CNXInputStream& f);
};
