// CLesion: the injury record inside each player. Injury time is counted in
// weeks; the injury module gives the kinds their names, lengths and draws.
#pragma once
#include <cstdint>

struct CLesion {
    uint8_t m_nSemanas = 0;      // weeks left; 0 = not injured
    uint8_t m_nTotal = 0;        // weeks the injury lasts in all
    uint8_t m_nTipo = 0;         // kind 0..17
    uint8_t m_nNivelMedico = 0;  // level 0..10 of the doctor who treated it; 0 untreated

    bool EstaLesionado() const { return m_nSemanas != 0; }
    void Limpiar() { *this = CLesion(); }
};
