// CRC-32 (the polynomial 0xEDB88320, reflected, initial and final XOR
// 0xFFFFFFFF) over a block of bytes, continued across calls by passing the
// previous result back in.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace crc32_detalle {

constexpr std::array<uint32_t, 256> TablaCrc32()
{
    std::array<uint32_t, 256> tabla{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tabla[i] = c;
    }
    return tabla;
}

inline constexpr std::array<uint32_t, 256> kTablaCrc32 = TablaCrc32();

}  // namespace crc32_detalle

// The CRC-32 of `bytes` bytes, continuing from `anterior` (0 for a new one).
inline uint32_t Crc32(const void* datos, size_t bytes, uint32_t anterior = 0)
{
    const auto* p = static_cast<const uint8_t*>(datos);
    uint32_t c = anterior ^ 0xFFFFFFFFu;
    for (size_t i = 0; i < bytes; ++i)
        c = crc32_detalle::kTablaCrc32[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}
