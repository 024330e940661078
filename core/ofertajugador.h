// COfertaJugador: contract terms offered to a player.
#pragma once
#include <cstdint>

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

    // Clears the entry: team, amounts and years 0, clause flags keep only
    // bit 7, first status 9, second status 0.
    void Limpiar()
    {
        const uint8_t bit7 = static_cast<uint8_t>(m_nClausulas & 0x80);
        *this = COfertaJugador();
        m_nClausulas = bit7;
    }
};
