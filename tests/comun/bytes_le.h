// Little-endian values in the bytes a test builds, damages or reads back: a record's field, a
// file's header word, a frame's length.
#pragma once
#include <cstddef>
#include <cstdint>

// Writes the `ancho` low bytes of `valor` at `pos` of `b` (a byte vector or a string), lowest first.
template <class Bytes>
void PonerLE(Bytes& b, std::size_t pos, uint32_t valor, int ancho)
{
    for (int i = 0; i < ancho; ++i)
        b[pos + static_cast<std::size_t>(i)] = static_cast<typename Bytes::value_type>((valor >> (8 * i)) & 0xFF);
}

template <class Bytes>
void PonerU32(Bytes& b, std::size_t pos, uint32_t valor)
{
    PonerLE(b, pos, valor, 4);
}

// The 32-bit value whose lowest byte is at `p`.
inline uint32_t LeerU32(const uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
