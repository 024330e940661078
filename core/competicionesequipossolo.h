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
public:
    // The first entry with that competition id, null when none.
    CCompeticionEquiposSolo* BuscarPorId(uint32_t id)
    {
        for (CCompeticionEquiposSolo& c : *this)
            if (c.m_nId == id)
                return &c;
        return nullptr;
    }
    // A value below the count is a position (negative: none); any other value
    // is a competition id, and an absent id gives the first entry (none on an
    // empty list).
    CCompeticionEquiposSolo* Buscar(int64_t valor)
    {
        if (valor < 0)
            return nullptr;
        if (valor < GetNum())
            return &(*this)[static_cast<int>(valor)];
        if (CCompeticionEquiposSolo* c = valor <= 0xFFFFFFFF ? BuscarPorId(static_cast<uint32_t>(valor)) : nullptr)
            return c;
        return GetNum() > 0 ? &(*this)[0] : nullptr;
    }
};
