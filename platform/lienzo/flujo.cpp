// Little-endian value and encoded-text reads and writes shared by every engine stream.
#include "platform/lienzo/flujo.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "platform/lienzo/ordenbytes.h"

namespace {
// Longest text that an encoded text can carry: its u16 length counts the
// terminator too.
constexpr int kTextoCodificadoMax = 0xFFFF - 1;
}  // namespace

// ---- reading --------------------------------------------------------------

int CNXInputStream::Read(void* destino, int bytes)
{
    if (bytes <= 0)
        return 0;
    // Tried before IsOpen: with no window both pointers are null, their difference is 0 and no
    // positive count fits. A run longer than what is left in the window goes whole to LeerBytes,
    // never split between the two.
    if (destino && m_pFinVentana - m_pVentana >= bytes) {
        std::memcpy(destino, m_pVentana, static_cast<std::size_t>(bytes));
        m_pVentana += bytes;
        return bytes;
    }
    if (!destino || !IsOpen()) {
        MarcarError();
        return 0;
    }
    const int leidos = LeerBytes(destino, bytes);
    if (leidos != bytes)
        MarcarError();
    return leidos;
}

// The bytes gather in a local array first, so a short read, say 3 of 4, leaves `valor` as it was
// although the stream may have moved on.
template <class T>
int CNXInputStream::LeerValorFuera(T& valor)
{
    unsigned char bytes[sizeof(T)];
    const int leidos = Read(bytes, static_cast<int>(sizeof(T)));
    if (leidos == static_cast<int>(sizeof(T)))
        valor = DesdeLittleEndian<T>(bytes);
    return leidos;
}

// The template's body is only in this file, so each type that the header's Read overloads pass
// needs its line here; a new overload without one would not link.
template int CNXInputStream::LeerValorFuera(uint8_t&);
template int CNXInputStream::LeerValorFuera(int8_t&);
template int CNXInputStream::LeerValorFuera(char&);
template int CNXInputStream::LeerValorFuera(uint16_t&);
template int CNXInputStream::LeerValorFuera(int16_t&);
template int CNXInputStream::LeerValorFuera(uint32_t&);
template int CNXInputStream::LeerValorFuera(int32_t&);
template int CNXInputStream::LeerValorFuera(uint64_t&);
template int CNXInputStream::LeerValorFuera(int64_t&);
template int CNXInputStream::LeerValorFuera(float&);
template int CNXInputStream::LeerValorFuera(double&);

uint8_t CNXInputStream::ReadByte()
{
    // Read leaves the value alone when short, so this starting zero is what the caller then gets.
    uint8_t v = 0;
    Read(v);
    return v;
}

uint16_t CNXInputStream::ReadWord()
{
    uint16_t v = 0;
    Read(v);
    return v;
}

uint32_t CNXInputStream::ReadDWord()
{
    uint32_t v = 0;
    Read(v);
    return v;
}

float CNXInputStream::ReadFloat()
{
    float v = 0.0f;
    Read(v);
    return v;
}

int CNXInputStream::Read()
{
    return Skip(kAnchoLecturaDescartada);
}

int CNXInputStream::Skip(int bytes)
{
    if (bytes == 0)
        return 0;
    if (bytes < 0 || !IsOpen()) {
        MarcarError();
        return 0;
    }
    const int32_t pos = GetPosition();
    const int32_t quedan = GetSize() - pos;
    // Clamps to what is left: at position 10 of 12, Skip(5) seeks to 12, returns 2 and sets the
    // error. A position beyond the size counts as nothing left.
    const int pasar = quedan < bytes ? (quedan > 0 ? static_cast<int>(quedan) : 0) : bytes;
    if (pasar > 0 && !Seek(pos + pasar)) {
        MarcarError();
        return 0;
    }
    if (pasar != bytes)
        MarcarError();
    return pasar;
}

int CNXInputStream::Decode(char* buffer, int capacidad)
{
    const int32_t inicio = GetPosition();
    // Shared way out of each failure: the buffer may already hold part of a text and the position
    // may be past the length, so both are put back before 0 is returned.
    auto fallar = [&]() {
        if (buffer && capacidad > 0)
            buffer[0] = '\0';
        if (IsOpen())
            Seek(inicio);
        MarcarError();
        return 0;
    };
    if (!buffer || capacidad <= 0 || !IsOpen())
        return fallar();
    uint16_t n = 0;
    // N counts the terminator, so "hi" is stored with N = 3 and needs a capacity of 3. Even "" has
    // N = 1, which leaves 0 free to mean failure.
    if (Read(n) != 2 || n == 0 || n > capacidad)
        return fallar();
    if (Read(buffer, n) != n || buffer[n - 1] != '\0')
        return fallar();
    return n;
}

void CNXInputStream::ReadOrThrow(void* destino, int bytes, int codigo)
{
    // Zero bytes pass even on a closed stream; a negative count throws, though Read sets no error
    // flag for it.
    if (Read(destino, bytes) != bytes || bytes < 0)
        throw codigo;
}

int CNXInputStream::DecodeOrThrow(char* buffer, int capacidad, int codigo)
{
    const int n = Decode(buffer, capacidad);
    if (n == 0)
        throw codigo;
    return n;
}

void CNXInputStream::SkipOrThrow(int bytes, int codigo)
{
    if (Skip(bytes) != bytes || bytes < 0)
        throw codigo;
}

// ---- writing --------------------------------------------------------------

int CNXOutputStream::Write(const void* origen, int bytes)
{
    if (bytes <= 0)
        return 0;
    // As in Read, a run that does not fit the room left goes whole to EscribirBytes.
    if (origen && m_pFinHueco - m_pHueco >= bytes) {
        std::memcpy(m_pHueco, origen, static_cast<std::size_t>(bytes));
        m_pHueco += bytes;
        return bytes;
    }
    if (!origen || !IsOpen()) {
        MarcarError();
        return 0;
    }
    const int escritos = EscribirBytes(origen, bytes);
    if (escritos != bytes)
        MarcarError();
    return escritos;
}

template <class T>
int CNXOutputStream::EscribirValorFuera(T valor)
{
    unsigned char bytes[sizeof(T)];
    ALittleEndian(valor, bytes);
    return Write(bytes, static_cast<int>(sizeof(T)));
}

template int CNXOutputStream::EscribirValorFuera(uint8_t);
template int CNXOutputStream::EscribirValorFuera(int8_t);
template int CNXOutputStream::EscribirValorFuera(char);
template int CNXOutputStream::EscribirValorFuera(uint16_t);
template int CNXOutputStream::EscribirValorFuera(int16_t);
template int CNXOutputStream::EscribirValorFuera(uint32_t);
template int CNXOutputStream::EscribirValorFuera(int32_t);
template int CNXOutputStream::EscribirValorFuera(uint64_t);
template int CNXOutputStream::EscribirValorFuera(int64_t);
template int CNXOutputStream::EscribirValorFuera(float);
template int CNXOutputStream::EscribirValorFuera(double);

int CNXOutputStream::Encode(const char* texto)
{
    if (!texto)
        texto = "";
    const std::size_t largo = std::strlen(texto);
    // Checked before anything is written, so a refused text leaves no stray length in the stream.
    // The longest text, 65,534 bytes, gives N = 65,535, the most a u16 holds.
    if (largo > static_cast<std::size_t>(kTextoCodificadoMax) || !IsOpen()) {
        MarcarError();
        return 0;
    }
    // "abc" gives N = 4: the stream takes 2 bytes of length and 4 of text, 6 in all, while the
    // result is 4.
    const uint16_t n = static_cast<uint16_t>(largo + 1);
    if (Write(n) != 2)
        return 0;
    // Write has already set the error here; the length written before stays in the stream, and
    // going back is left to the caller.
    if (Write(texto, n) != n)
        return 0;
    return n;
}

int CNXOutputStream::WriteString(const char* texto)
{
    if (!texto)
        return 0;
    const std::size_t largo = std::strlen(texto);
    // Write takes an int count, and a longer text would not survive the cast below.
    if (largo > 0x7FFFFFFF) {
        MarcarError();
        return 0;
    }
    return Write(texto, static_cast<int>(largo));
}

void CNXOutputStream::EscribirBytesOLanzar(const void* origen, int bytes, int codigo)
{
    if (Write(origen, bytes) != bytes || bytes < 0)
        throw codigo;
}

int CNXOutputStream::EncodeOrThrow(const char* texto, int codigo)
{
    const int n = Encode(texto);
    if (n == 0)
        throw codigo;
    return n;
}
