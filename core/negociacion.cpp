// CNegociacion: the stream of a negotiation thread.
#include "core/negociacion.h"

#include <utility>

#include "platform/lienzo/flujo.h"

// Streams a negotiation thread: the int thrown by a short transfer ends here, turned into a false
// result with the position moved back to the start.
bool CNegociacion::Leer(CNXInputStream& f)
{
    const int32_t inicio = f.GetPosition();
    try {
        // Filled apart, so a throw midway leaves this thread untouched.
        CNegociacion leida;
        f.ReadOrThrow(leida.m_nJugador);
        uint8_t n = 0;
        f.ReadOrThrow(n);
        leida.SetNumero(n);
        for (CAvisoFechado& a : leida.m_aAvisos)
            a.Leer(f);
        f.ReadOrThrow(leida.m_nMarca);
        m_nJugador = leida.m_nJugador;
        m_aAvisos = std::move(leida.m_aAvisos);
        m_nMarca = leida.m_nMarca;
    } catch (int) {
        f.Seek(inicio);
        return false;
    }
    return true;
}

bool CNegociacion::Escribir(CNXOutputStream& f) const
{
    const int32_t inicio = f.GetPosition();
    try {
        f.WriteOrThrow(m_nJugador);
        // A count of 256 would become 0 in the byte, and the reader would then take the first
        // notice for the flag.
        const int n = m_aAvisos.GetNum() > 255 ? 255 : m_aAvisos.GetNum();
        f.WriteOrThrow(static_cast<uint8_t>(n));
        for (int i = 0; i < n; ++i)
            m_aAvisos[i].Escribir(f);
        f.WriteOrThrow(m_nMarca);
    } catch (int) {
        f.Seek(inicio);
        return false;
    }
    return true;
}
