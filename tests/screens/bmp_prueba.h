// The plain pictures the screens' tests put into a case's game folder: a 24-bit BMP of one colour.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

namespace bmp_prueba {

// Writes at `p`, making its folders, a 24-bit BMP of `ancho` by `alto` pixels all of the colour
// (r, g, b); the case fails where the file cannot be made.
inline void EscribirBmpDeUnColor(const std::filesystem::path& p, int ancho, int alto, uint8_t r, uint8_t g, uint8_t b)
{
    std::filesystem::create_directories(p.parent_path());
    const int fila = (ancho * 3 + 3) / 4 * 4;
    const uint32_t datos = static_cast<uint32_t>(fila * alto);
    std::vector<uint8_t> d(54 + datos, 0);
    auto u32 = [&d](size_t o, uint32_t v) {
        for (int k = 0; k < 4; ++k)
            d[o + k] = static_cast<uint8_t>(v >> (8 * k));
    };
    d[0] = 'B';
    d[1] = 'M';
    u32(2, 54 + datos);
    u32(10, 54);
    u32(14, 40);
    u32(18, static_cast<uint32_t>(ancho));
    u32(22, static_cast<uint32_t>(alto));
    d[26] = 1;
    d[28] = 24;
    u32(34, datos);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            uint8_t* px = &d[54 + static_cast<size_t>(y * fila + x * 3)];
            px[0] = b;
            px[1] = g;
            px[2] = r;
        }
    FILE* f = std::fopen(p.string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(d.data(), 1, d.size(), f);
    std::fclose(f);
}

}  // namespace bmp_prueba
