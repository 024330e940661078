// CPeticionCesion: a club's request to take a player on loan, kept in the
// player record until it is answered and carried out.
//
// Stream form (little-endian): u16 requesting team id; when it is not 0, u8
// requested length and u8 flags follow.
#pragma once
#include <cstdint>

class CNXInputStream;
class CNXOutputStream;

// The notices of a loan request in the requesting club's negotiation thread: what was asked (for
// some weeks, or to the season's end), a request that no longer stands and a refusal.
inline constexpr uint32_t kAvisoCesionPedida = 1486;
inline constexpr uint32_t kAvisoCesionPedidaTemporada = 1487;
inline constexpr uint32_t kAvisoCesionNoSigue = 1023;
inline constexpr uint32_t kAvisoCesionRechazada = 1024;
inline constexpr bool EsAvisoDeCesion(uint32_t tipo)
{
    return tipo == kAvisoCesionPedida || tipo == kAvisoCesionPedidaTemporada || tipo == kAvisoCesionNoSigue ||
           tipo == kAvisoCesionRechazada;
}

struct CPeticionCesion {
    static constexpr uint8_t kContestada = 0x01;  // the holding club has answered
    static constexpr uint8_t kVigente = 0x02;     // the request still stands
    static constexpr uint8_t kAceptada = 0x04;    // the holding club agreed
    static constexpr uint8_t kAFilial = 0x08;     // he goes to the requesting club's affiliate

    uint16_t m_nEquipo = 0;    // requesting team, 0 = no request
    uint8_t m_nDuracion = 0;   // requested length (weeks 4..12, or 255 outside the English league)
    uint8_t m_nFlags = 0;      // bits above

    bool Existe() const { return m_nEquipo != 0; }
    uint32_t GetEquipo() const { return m_nEquipo; }
    // The chance, in percent, that the request goes ahead: always 100.
    int GetProbabilidad() const { return 100; }
    void Limpiar() { *this = CPeticionCesion(); }

    // The stream form above; reading a zero team clears length and flags. A
    // short read or write throws the stream's integer and a failed read leaves
    // the request unchanged.
    void Escribir(CNXOutputStream& f) const;
    void Leer(CNXInputStream& f);
    // The stream form's fields into a run of a record's fields (core/tramofijo.h).
    template <class Tramo>
    [[gnu::always_inline]] void Poner(Tramo& tramo) const
    {
        tramo.Poner(m_nEquipo);
        if (m_nEquipo == 0)
            return;
        tramo.Poner(m_nDuracion);
        tramo.Poner(m_nFlags);
    }
};
