// CTQ4SalidaNula: the silent output, which keeps each channel's time and records the calls.
#include "platform/tq4/tq4salida.h"

// Keeps time for each channel without a device: Reproducir stores a start and a length, and
// Sonando compares them with the caller's clock. Accepted calls go into one log in order, though
// Parar adds an entry only for a channel still marked active.
void CTQ4SalidaNula::Reproducir(int canal, std::shared_ptr<const TQ4Pcm> pcm, bool bucle, STQ4Ganancia g,
                                uint32_t ahora)
{
    if (canal < 0 || canal >= 64)
        return;
    const uint32_t muestras = pcm ? static_cast<uint32_t>(pcm->size()) : 0;
    SCanalNulo& c = m_Canales[canal];
    c.bActivo = muestras > 0;
    c.bBucle = bucle;
    c.nInicio = ahora;
    // Rounds up, so one sample lasts 1 ms and 22051 samples last 1001 ms; the 64-bit product keeps
    // long sounds from overflowing.
    c.nDuracionMs = static_cast<uint32_t>((uint64_t{muestras} * 1000 + kTQ4FrecuenciaBanco - 1) / kTQ4FrecuenciaBanco);
    m_Llamadas.push_back({ELlamada::Reproducir, canal, g, ahora, muestras, bucle});
}

void CTQ4SalidaNula::Rampa(int canal, STQ4Ganancia g, uint32_t ms)
{
    m_Llamadas.push_back({ELlamada::Rampa, canal, g, ms, 0, false});
}

void CTQ4SalidaNula::Parar(int canal)
{
    if (canal < 0 || canal >= 64)
        return;
    if (m_Canales[canal].bActivo)
        m_Llamadas.push_back({ELlamada::Parar, canal, {}, 0, 0, false});
    m_Canales[canal].bActivo = false;
}

bool CTQ4SalidaNula::Sonando(int canal, uint32_t ahora) const
{
    if (canal < 0 || canal >= 64)
        return false;
    const SCanalNulo& c = m_Canales[canal];
    // Unsigned subtraction survives the clock's wrap: start 0xFFFFFFF0 and now 0x10 give 32 ms
    // elapsed.
    return c.bActivo && (c.bBucle || ahora - c.nInicio < c.nDuracionMs);
}
