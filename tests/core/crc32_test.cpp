#include "core/crc32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The standard CRC-32 check value, and saved games written before: the same CRC whether a block
// goes in whole, in pieces, or with empty pieces between.
TEST(Crc32, CheckValueAndContinuation)
{
    const char* texto = "123456789";
    EXPECT_EQ(Crc32(texto, 9), 0xCBF43926u);
    EXPECT_EQ(Crc32(texto, 0), 0u);
    uint32_t c = Crc32(texto, 4);
    c = Crc32(nullptr, 0, c);
    c = Crc32(texto + 4, 5, c);
    EXPECT_EQ(c, 0xCBF43926u);
    const std::vector<uint8_t> vacio;
    EXPECT_EQ(Crc32(vacio.data(), vacio.size(), 0x12345678u), 0x12345678u);
    // A block of every byte value, worked by the bitwise definition.
    std::vector<uint8_t> todos(256);
    for (int i = 0; i < 256; ++i)
        todos[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    uint32_t bit = 0xFFFFFFFFu;
    for (uint8_t b : todos) {
        bit ^= b;
        for (int k = 0; k < 8; ++k)
            bit = (bit & 1) ? 0xEDB88320u ^ (bit >> 1) : bit >> 1;
    }
    EXPECT_EQ(Crc32(todos.data(), todos.size()), bit ^ 0xFFFFFFFFu);
}

}  // namespace
