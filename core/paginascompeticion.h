// CListaPaginasCompeticion: an online client's page records of the
// competitions, 12 bytes each as on the wire.
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"

struct CPaginasCompeticion {
    uint32_t m_nCompeticion = 0;        // competition id
    uint32_t m_nSubcompeticion = 0;     // sub-competition index
    uint8_t m_bPaginaResultados = 0;    // has a results page
    uint8_t m_bAbrirResultados = 0;     // the results page can open
    uint8_t m_bPaginaClasificacion = 0; // has a standings page
    uint8_t m_bAbrirResultados2 = 0;    // the results page can open (asked again)
};
static_assert(sizeof(CPaginasCompeticion) == 12, "a page record is 12 bytes");

class CListaPaginasCompeticion : public CLista<CPaginasCompeticion> {
};
