// CFlujoMemoria: the in-memory output stream.
#include "core/flujomemoria.h"

#include <cstring>

bool CFlujoMemoria::Seek(int32_t posicion)
{
    if (posicion < 0 || posicion > GetSize())
        return false;
    m_nPos = posicion;
    return true;
}

void CFlujoMemoria::Vaciar()
{
    m_aBytes.clear();
    m_nPos = 0;
    ClearError();
}

int CFlujoMemoria::EscribirBytes(const void* origen, int bytes)
{
    // Records are a few hundred bytes; a stream beyond 2 GB is not a record.
    if (static_cast<int64_t>(m_nPos) + bytes > INT32_MAX)
        return 0;
    const std::size_t fin = static_cast<std::size_t>(m_nPos) + static_cast<std::size_t>(bytes);
    if (fin > m_aBytes.size())
        m_aBytes.resize(fin);
    std::memcpy(m_aBytes.data() + m_nPos, origen, static_cast<std::size_t>(bytes));
    m_nPos = static_cast<int32_t>(fin);
    return bytes;
}
