// CLectorRegistro: a reader over one database record's bytes in memory, for
// the table loaders. It answers every read exactly as the engine's memory
// reader (CNXReadBinaryFile over the same bytes) does: the same counts, the
// same values stored or left alone, the same error flag and position after a
// short read or a refused encoded text. Only its calls are plain inline code,
// with no virtual dispatch, as the database load reads some 30,000 records
// field by field. The record readers share one body for both readers.
#pragma once
#include <cstdint>
#include <cstring>
#include <type_traits>

class CLectorRegistro {
public:
    // Width of the parameterless read-and-drop (as CNXInputStream's).
    static constexpr int kAnchoLecturaDescartada = 4;

    // Reads `tamano` bytes at `datos` in place (null reads as no bytes).
    CLectorRegistro(const uint8_t* datos, uint32_t tamano)
        : m_pDatos(datos), m_nTamano(datos ? static_cast<int32_t>(tamano) : 0)
    {
    }

    bool HasError() const { return m_bError; }
    int32_t GetPosition() const { return m_nPos; }
    int32_t GetSize() const { return m_nTamano; }

    // Up to `bytes` bytes; a short read copies what is left and sets the error.
    int Read(void* destino, int bytes)
    {
        if (bytes <= 0)
            return 0;
        if (!destino) {
            m_bError = true;
            return 0;
        }
        const int32_t quedan = m_nTamano - m_nPos;
        const int n = bytes < quedan ? bytes : static_cast<int>(quedan);
        if (n > 0) {
            std::memcpy(destino, m_pDatos + m_nPos, static_cast<std::size_t>(n));
            m_nPos += n;
        }
        if (n != bytes)
            m_bError = true;
        return n;
    }

    // A little-endian value, stored only when every byte of it was there.
    template <class T>
        requires std::is_arithmetic_v<T>
    int Read(T& valor)
    {
        constexpr int kBytes = static_cast<int>(sizeof(T));
        if (m_nTamano - m_nPos < kBytes) {
            // Short: the general read passes over what is left and sets the error; the value stays.
            unsigned char resto[sizeof(T)];
            return Read(resto, kBytes);
        }
        // Whole: taken where it lies.
        const uint8_t* bytes = m_pDatos + m_nPos;
        m_nPos += kBytes;
        using U = std::conditional_t<sizeof(T) == 1, uint8_t,
                                     std::conditional_t<sizeof(T) == 2, uint16_t,
                                                        std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
        U v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            v = static_cast<U>(v | static_cast<U>(bytes[i]) << (8 * i));
        std::memcpy(&valor, &v, sizeof(T));
        return kBytes;
    }

    // The next `bytes` bytes where they lie, the position moved past them; null when fewer are
    // left, with the position at the end and the error set, as a short Read leaves them.
    const uint8_t* Tomar(int bytes)
    {
        const int32_t quedan = m_nTamano - m_nPos;
        if (bytes >= 0 && bytes <= quedan) {
            const uint8_t* p = m_pDatos + m_nPos;
            m_nPos += bytes;
            return p;
        }
        if (quedan > 0)
            m_nPos += quedan;
        m_bError = true;
        return nullptr;
    }

    // Passes over the parameterless read's four bytes.
    int Read() { return Skip(kAnchoLecturaDescartada); }

    // Passes over up to `bytes` bytes; short or negative sets the error.
    int Skip(int bytes)
    {
        if (bytes == 0)
            return 0;
        if (bytes < 0) {
            m_bError = true;
            return 0;
        }
        const int32_t quedan = m_nTamano - m_nPos;
        const int pasar = quedan < bytes ? (quedan > 0 ? static_cast<int>(quedan) : 0) : bytes;
        m_nPos += pasar;
        if (pasar != bytes)
            m_bError = true;
        return pasar;
    }

    // An encoded text (u16 N, then N bytes ending in 0) into `buffer`; 0 with
    // "" in the buffer, the position back where it was and the error set when
    // N is 0 or above the capacity, fewer than N bytes follow or the last is
    // not 0.
    int Decode(char* buffer, int capacidad)
    {
        const int32_t inicio = m_nPos;
        uint16_t n = 0;
        if (buffer && capacidad > 0 && Read(n) == 2 && n != 0 && n <= capacidad && Read(buffer, n) == n &&
            buffer[n - 1] == '\0')
            return n;
        if (buffer && capacidad > 0)
            buffer[0] = '\0';
        m_nPos = inicio;
        m_bError = true;
        return 0;
    }

    // Decode without the copy: the same checks, count, position and error, the text left where it
    // lies (`texto` at its first byte, its N bytes ending in 0; null when refused).
    int DecodeEnSitio(const char*& texto, int capacidad)
    {
        texto = nullptr;
        const int32_t inicio = m_nPos;
        uint16_t n = 0;
        if (capacidad > 0 && Read(n) == 2 && n != 0 && n <= capacidad && n <= m_nTamano - m_nPos &&
            m_pDatos[m_nPos + n - 1] == 0) {
            texto = reinterpret_cast<const char*>(m_pDatos + m_nPos);
            m_nPos += n;
            return n;
        }
        m_nPos = inicio;
        m_bError = true;
        return 0;
    }

private:
    const uint8_t* m_pDatos;
    int32_t m_nTamano;
    int32_t m_nPos = 0;
    bool m_bError = false;
};

// The record readers' shared steps for both readers: from a record in memory the bytes are taken
// where they lie, from a stream they are read into the caller's room.

// A fixed block of `n` bytes; null when the record is short of it.
inline const uint8_t* LeerBloque(CLectorRegistro& f, uint8_t* /*copia*/, int n)
{
    return f.Tomar(n);
}

template <class Flujo>
const uint8_t* LeerBloque(Flujo& f, uint8_t* copia, int n)
{
    return f.Read(copia, n) == n ? copia : nullptr;
}

// An encoded text of at most `capacidad` bytes (see Decode): `texto` at its bytes (terminator
// included), in the record or decoded into `buffer`; the count, 0 when refused.
inline int LeerTexto(CLectorRegistro& f, char* /*buffer*/, int capacidad, const char*& texto)
{
    return f.DecodeEnSitio(texto, capacidad);
}

template <class Flujo>
int LeerTexto(Flujo& f, char* buffer, int capacidad, const char*& texto)
{
    texto = buffer;
    return f.Decode(buffer, capacidad);
}

// Whether a reader hands its bytes where they lie (no room of the caller's is needed).
template <class Flujo>
inline constexpr bool kLeeEnSitio = std::is_same_v<Flujo, CLectorRegistro>;
