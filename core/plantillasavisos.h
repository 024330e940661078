// CPlantillasAvisos: the notice templates, sorted by notice type.
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"

// One template: its type, its filing bytes, its text variants and the
// responses the manager can give.
struct CPlantillaAviso {
    uint32_t m_nTipo = 0;          // notice type it serves
    uint8_t m_nCategoria = 0;      // 0..255, filtered by ranges
    uint8_t m_nPrioridad = 0;      // higher ranks first
    uint8_t m_nCola = 0;           // office queue 0..8
    uint8_t m_nClase = 0;          // tested by the filing rule
    uint8_t m_nNivel = 0;          // filed only below the options' notice level
    CLista<char*> m_aVariantes;    // owned text variants
    CLista<uint32_t> m_aRespuestas;  // notice types of the possible answers

    // Frees the variants and the responses.
    void Liberar();
};

class CPlantillasAvisos : public CLista<CPlantillaAviso> {
public:
    CPlantillasAvisos() = default;
    CPlantillasAvisos(const CPlantillasAvisos&) = delete;
    CPlantillasAvisos& operator=(const CPlantillasAvisos&) = delete;
    ~CPlantillasAvisos() { Vaciar(); }

    // Releases every template, then the array.
    void Vaciar();
};
