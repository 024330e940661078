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

// The user's way out of a wait for a peer that does not answer (a server that takes the link and
// stays silent): the client's window installs the question, which also lets the window answer its
// input meanwhile; each pass of a wait the user watches on the screen asks it and gives the wait up
// at once when it says so. With none installed (the server, tests that set none) no wait is given up.
struct CAbandonoEsperaRed {
    static inline bool (*s_pPedido)() = nullptr;
    static bool Pedido() { return s_pPedido && s_pPedido(); }
};
