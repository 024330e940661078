// CListaCompeticionesEquiposSolo: an online client's competitions known by
// their entrant teams, used in place of the competition list during an online
// game; created empty with the game context and freed with it.
#pragma once
#include <cstdint>

#include "core/fecha.h"
#include "platform/lienzo/lista.h"

struct CCompeticionEquiposSolo {
    uint32_t m_nId = 0xFFFF;     // competition id; 0xFFFF in a fresh entry
    CNXDate m_FechaInicial;      // first match date
    CLista<uint16_t> m_aEquipos; // entrant team ids
    CLista<uint8_t> m_aGrupos;   // group of each team, same order
};

class CListaCompeticionesEquiposSolo : public CLista<CCompeticionEquiposSolo> {
};
