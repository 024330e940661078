// The clock and the sleep of the online links' waits, replaceable as a whole (a test drives a clock of its own).
#pragma once
#include <cstdint>

#include "platform/win/reloj.h"

struct CRelojRed {
    uint32_t (*m_pfnAhora)(void* contexto) = [](void*) { return timeGetTime(); };
    void (*m_pfnDormir)(void* contexto, uint32_t ms) = [](void*, uint32_t ms) { Sleep(ms); };
    void* m_pContexto = nullptr;

    uint32_t Ahora() const { return m_pfnAhora(m_pContexto); }
    void Dormir(uint32_t ms) const { m_pfnDormir(m_pContexto, ms); }
};
