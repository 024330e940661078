// Damaged copies of a 3D asset's bytes for the readers' tests: a chunk found by its tag, one byte of
// it changed, and each damaged copy refused.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

// The offset of the first chunk tagged `tag` after the file's 12-byte head (0 when none is).
inline std::size_t BuscaBloque(const std::vector<uint8_t>& d, const char* tag)
{
    for (std::size_t i = 12; i + 4 <= d.size(); ++i)
        if (std::memcmp(&d[i], tag, 4) == 0)
            return i;
    return 0;
}

// One byte of the asset changed: what that breaks, where it is and the value put there.
struct SDanoByte {
    const char* caso;
    std::size_t offset;
    uint8_t valor;
};

// A new T refuses each damaged copy of `bytes` from memory; `comprobar(t, caso)` checks what the
// refused reader holds.
template <class T, class Fn>
void DanosRechazados(const std::vector<uint8_t>& bytes, std::initializer_list<SDanoByte> danos, Fn comprobar)
{
    for (const SDanoByte& d : danos) {
        std::vector<uint8_t> x = bytes;
        x[d.offset] = d.valor;
        T t;
        EXPECT_FALSE(t.CreateMemoria(x.data(), x.size())) << d.caso;
        comprobar(t, d.caso);
    }
}
