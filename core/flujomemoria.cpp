// CFlujoMemoria: the in-memory output stream.
#include "core/flujomemoria.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

namespace {
// Room added past the bytes when they outgrow the vector: at least this, and
// as much again as the stream holds, up to the most.
constexpr std::size_t kCrecimientoMinimo = 4096;
constexpr std::size_t kCrecimientoMaximo = 1024 * 1024;
}  // namespace

bool CFlujoMemoria::ConHueco() const
{
    // A stream made from this one may take less than it is given through its own EscribirBytes (a
    // test's full stream): every write of it goes through that, its window kept empty.
    return typeid(*this) == typeid(CFlujoMemoria);
}

void CFlujoMemoria::Situar(int32_t posicion)
{
    if (m_aBytes.empty()) {
        m_pHueco = m_pFinHueco = nullptr;
        return;
    }
    m_pHueco = m_aBytes.data() + posicion;
    m_pFinHueco = ConHueco() ? m_aBytes.data() + m_aBytes.size() : m_pHueco;
}

int32_t CFlujoMemoria::GetPosition() const
{
    return Posicion();
}

int32_t CFlujoMemoria::GetSize() const
{
    return std::max(m_nTam, Posicion());
}

void CFlujoMemoria::Ajustar()
{
    const int32_t posicion = Posicion();
    m_nTam = GetSize();
    m_aBytes.resize(static_cast<std::size_t>(m_nTam));
    Situar(posicion);
}

const std::vector<uint8_t>& CFlujoMemoria::Bytes() const
{
    // The bytes do not change, only where the vector ends.
    const_cast<CFlujoMemoria*>(this)->Ajustar();
    return m_aBytes;
}

bool CFlujoMemoria::Seek(int32_t posicion)
{
    m_nTam = GetSize();
    if (posicion < 0 || posicion > m_nTam)
        return false;
    Situar(posicion);
    return true;
}

void CFlujoMemoria::Vaciar()
{
    // The room of the bytes forgotten is the room of the next ones: a stream
    // filled again and again (the day's start of a game) is not zeroed each time.
    m_nTam = 0;
    Situar(0);
    ClearError();
}

void CFlujoMemoria::Reservar(std::size_t bytes)
{
    if (bytes <= m_aBytes.capacity())
        return;
    const int32_t posicion = Posicion();
    m_aBytes.reserve(bytes);
    Situar(posicion);
}

bool CFlujoMemoria::ReescribirFuera(int32_t posicion, const void* origen, int bytes)
{
    if (!origen || posicion < 0 || bytes < 0 || static_cast<int64_t>(posicion) + bytes > GetSize())
        return false;
    // Every byte written lies in the vector, whichever way it went in (and none need no vector).
    if (bytes > 0)
        std::memcpy(m_aBytes.data() + posicion, origen, static_cast<std::size_t>(bytes));
    return true;
}

int CFlujoMemoria::EscribirBytes(const void* origen, int bytes)
{
    // Only a write larger than the room left comes here.
    const int32_t posicion = Posicion();
    m_nTam = GetSize();
    // Records are a few hundred bytes; a stream beyond 2 GB is not a record.
    if (static_cast<int64_t>(posicion) + bytes > INT32_MAX)
        return 0;
    const std::size_t fin = static_cast<std::size_t>(posicion) + static_cast<std::size_t>(bytes);
    if (fin > m_aBytes.size()) {
        const std::size_t crecimiento = std::clamp(fin, kCrecimientoMinimo, kCrecimientoMaximo);
        m_aBytes.resize(std::min<std::size_t>(fin + crecimiento, INT32_MAX));
    }
    std::memcpy(m_aBytes.data() + posicion, origen, static_cast<std::size_t>(bytes));
    Situar(static_cast<int32_t>(fin));
    return bytes;
}
