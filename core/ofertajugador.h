// COfertaJugador: contract terms offered to a player.
//
// Stream form (little-endian): u16 team; seven f32 amounts in the order
// below; u8 years; u8 matches for renewal; u8 clause flags bits 0..6; u8
// first status; u8 second status.
#pragma once
#include <cstdint>

struct CContrato;
class CNXInputStream;
class CNXOutputStream;

class COfertaJugador {
public:
    static constexpr uint8_t kEstadoInicial = 9;  // first status byte of a fresh entry

    uint16_t m_nEquipo = 0;           // offering club
    float m_fClausula = 0.0f;         // release clause, pesetas
    float m_fSueldo = 0.0f;           // yearly wage
    float m_fPrimaGol = 0.0f;         // bonus per goal
    float m_fPrimaCopa = 0.0f;        // domestic cup bonus
    float m_fPrimaEuropa = 0.0f;      // European cup bonus
    float m_fPrimaTitulo = 0.0f;      // promotion or championship bonus
    float m_fPrimaObjetivo = 0.0f;    // season objective bonus
    uint8_t m_nAnos = 0;              // offered length in years
    uint8_t m_nPartidosRenovacion = 0;  // matches for renewal, 0 none
    uint8_t m_nClausulas = 0;         // clause flags (bit 7 survives clearing)
    uint8_t m_nEstado = kEstadoInicial;  // first status byte
    uint8_t m_nEstado2 = 0;           // second status byte

    // State bits of the first status byte as the transfer activity reads them.
    static constexpr uint8_t kActiva = 0x01;
    static constexpr uint8_t kRechazada = 0x02;   // the player refused the current terms
    static constexpr uint8_t kAceptada = 0x04;
    static constexpr uint8_t kNueva = 0x08;       // newly built terms: no notice of a new offer

    // Terms of a fresh contract with the club (CContrato::Crear), second status 0.
    void CrearContrato(uint32_t equipo, int nivel, int pais, int media, int edad, int codigo);
    // The terms of a contract: team, amounts, years = its length, renewal,
    // clause bits 0..5 (bit 6 cleared, bit 7 kept); first status 9.
    void CopiarContrato(const CContrato& contrato);
    // Different terms: clause, wage, goal bonus, years, renewal, clause bits
    // 0 and 1, or bit 3 of the first status.
    bool Distinta(const COfertaJugador& otra) const;
    // The terms as text, worded as CContrato::Texto; returns the buffer.
    char* TextoContrato(char* buffer) const;
    // The same as a notice keeps it (ContratoAviso).
    char* TextoContratoAviso(char* buffer) const;

    // The stream form above; a short read or write throws the stream's
    // integer and a failed read leaves the entry unchanged. Reading keeps
    // clause bit 7.
    void Escribir(CNXOutputStream& f) const;
    void Leer(CNXInputStream& f);

    // Clears the entry: team, amounts and years 0, clause flags keep only
    // bit 7, first status 9, second status 0.
    void Limpiar()
    {
        const uint8_t bit7 = static_cast<uint8_t>(m_nClausulas & 0x80);
        *this = COfertaJugador();
        m_nClausulas = bit7;
    }
};
