// Long and short names of the competitions whose name texts the framework fixes: every league
// (whose light stub answers the same names), the cups named with the framework, the season awards
// and the world simulator's two competitions. A competition played as one group answers its names
// from here unless it gives its own.
#pragma once
#include <cstdint>

struct CNombresCompeticion {
    int32_t m_nId;                   // competition id
    const char* (*m_pfnNombre)();    // long name text
    const char* (*m_pfnCorto)();     // short name text
};

// The names of a competition id; null for an id without an entry.
const CNombresCompeticion* NombresCompeticion(int32_t id);
// Its long and short name texts; null for an id without an entry.
const char* NombreDeTabla(int32_t id);
const char* NombreCortoDeTabla(int32_t id);
