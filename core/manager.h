// CManager: a human manager's record, an entry of the human-manager list.
// The scalar fields with their values at creation; the season history, job
// offers and records come with the club model.
#pragma once
#include <cstdint>

class CManager {
public:
    static constexpr uint32_t kSinEquipo = 0xFFFF;  // team of a manager without a club

    char m_szNombre[15] = {};              // NUL-terminated name
    uint8_t m_aBytes[2] = {};              // two bytes kept with the record
    uint32_t m_nEquipo = kSinEquipo;       // id of his club
    uint32_t m_nPrestigio = 0;             // 0..12, career mode
    int32_t m_nConfianzaDirectiva = 50;    // board confidence 0..100
    int32_t m_nConfianzaPublico = 50;      // public confidence 0..100
    int32_t m_nConfianzaTercera = 50;      // a third confidence value
    uint8_t m_bFlag = 0;                   // streamed as 0 or 1
    float m_fCompras = 0.0f;               // pesetas spent on incoming transfers
    float m_fVentas = 0.0f;                // pesetas received for outgoing transfers
};
