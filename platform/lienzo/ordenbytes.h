// Values travel little-endian: the bytes of a number put into a buffer and read back from one,
// turned on a big-endian host.
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>

template <class T>
inline void ALittleEndian(T valor, unsigned char* bytes)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(bytes, &valor, sizeof(T));
    } else {
        unsigned char orden[sizeof(T)];
        std::memcpy(orden, &valor, sizeof(T));
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes[i] = orden[sizeof(T) - 1 - i];
    }
}

template <class T>
inline T DesdeLittleEndian(const unsigned char* bytes)
{
    T valor;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&valor, bytes, sizeof(T));
    } else {
        unsigned char orden[sizeof(T)];
        for (std::size_t i = 0; i < sizeof(T); ++i)
            orden[i] = bytes[sizeof(T) - 1 - i];
        std::memcpy(&valor, orden, sizeof(T));
    }
    return valor;
}
