// CNXNetFileWrite: one network message written or read over a CNet provider.
#include "platform/lienzo/net.h"

#include <cstring>

// Buffers one network message between the stream calls and a CNet provider. A reader receives its
// whole message in Open, and LeerBytes then moves m_nPos through it; a writer gathers bytes with
// EscribirBytes until Flush sends them. Open returns true for a reader even when no message was
// taken, so callers check MessageReadyRead.
bool CNXNetFileWrite::Open(CNet* red, uint32_t id, bool lectura)
{
    Close();
    if (!red)
        return false;
    m_pRed = red;
    m_bLectura = lectura;
    m_nDestino = id;
    ReiniciarError();
    if (!lectura)
        return true;
    const uint32_t tamano = red->TamanoSiguiente();
    if (tamano > kMaxMensaje)
        return true;
    m_aBytes.assign(tamano, 0);
    uint32_t bytes = tamano;
    uint32_t remitente = 0;
    const int32_t tipo = red->Recibir(remitente, m_aBytes.data(), bytes);
    // An empty payload still counts as a message: both sizes are 0, and only the kind tells it
    // from an empty queue.
    if (tipo != kMensajeNinguno && bytes == tamano) {
        m_bMensaje = true;
        m_nTipo = tipo;
        m_nRemitente = remitente;
        m_nContador = tamano;
    } else {
        m_aBytes.clear();
    }
    return true;
}

// Written bytes not yet flushed are dropped here, also when Open starts over.
void CNXNetFileWrite::Close()
{
    m_pRed = nullptr;
    m_aBytes.clear();
    m_nPos = 0;
    m_bMensaje = false;
    m_nTipo = 0;
    m_nRemitente = 0;
    m_nContador = 0;
}

void CNXNetFileWrite::Clear()
{
    if (!m_bLectura) {
        m_aBytes.clear();
        m_nPos = 0;
    }
}

bool CNXNetFileWrite::Flush()
{
    if (!m_pRed || m_bLectura || m_aBytes.empty())
        return m_pRed != nullptr;
    const bool ok = m_pRed->Enviar(m_nDestino, m_aBytes.data(), static_cast<uint32_t>(m_aBytes.size()), 0);
    m_nContador += static_cast<uint32_t>(m_aBytes.size());
    m_aBytes.clear();
    m_nPos = 0;
    return ok;
}

bool CNXNetFileWrite::Seek(int32_t posicion)
{
    // The end itself is a valid position: a write there appends.
    if (!m_pRed || posicion < 0 || posicion > static_cast<int32_t>(m_aBytes.size()))
        return false;
    m_nPos = posicion;
    return true;
}

int CNXNetFileWrite::LeerBytes(void* destino, int bytes)
{
    if (!m_pRed || !m_bLectura)
        return 0;
    const int quedan = BytesRestantes();
    // Reads may come up short: with 10 bytes held and m_nPos at 8, asking for 4 copies 2.
    const int n = bytes < quedan ? bytes : quedan;
    if (n <= 0)
        return 0;
    std::memcpy(destino, m_aBytes.data() + m_nPos, static_cast<size_t>(n));
    m_nPos += n;
    return n;
}

int CNXNetFileWrite::EscribirBytes(const void* origen, int bytes)
{
    if (!m_pRed || m_bLectura)
        return 0;
    if (static_cast<size_t>(m_nPos) + static_cast<size_t>(bytes) > kMaxMensaje)
        return 0;
    // After a Seek back, bytes are overwritten in place and the buffer grows only past its end: 4
    // bytes at position 8 of 10 make it 12.
    const size_t fin = static_cast<size_t>(m_nPos) + static_cast<size_t>(bytes);
    if (fin > m_aBytes.size())
        m_aBytes.resize(fin);
    std::memcpy(m_aBytes.data() + m_nPos, origen, static_cast<size_t>(bytes));
    m_nPos = static_cast<int32_t>(fin);
    return bytes;
}
