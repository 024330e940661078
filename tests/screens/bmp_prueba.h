// The plain pictures the screens' tests put into a case's game folder: 24-bit BMPs, of one colour or
// drawn by a function.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

namespace bmp_prueba {

// Writes at `p`, making its folders, a 24-bit BMP of `ancho` by `alto` pixels, each (x, y from the
// top) of the colour `color(x, y)` gives as 0xRRGGBB; the case fails where the file cannot be made.
template <class FnColor>
inline void EscribirBmp(const std::filesystem::path& p, int ancho, int alto, FnColor color)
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
            // The rows are stored from the bottom up.
            uint8_t* px = &d[54 + static_cast<size_t>((alto - 1 - y) * fila + x * 3)];
            const uint32_t c = color(x, y);
            px[0] = static_cast<uint8_t>(c);
            px[1] = static_cast<uint8_t>(c >> 8);
            px[2] = static_cast<uint8_t>(c >> 16);
        }
    FILE* f = std::fopen(p.string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(d.data(), 1, d.size(), f);
    std::fclose(f);
}

// The same all of the colour (r, g, b).
inline void EscribirBmpDeUnColor(const std::filesystem::path& p, int ancho, int alto, uint8_t r, uint8_t g, uint8_t b)
{
    const uint32_t c = (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
    EscribirBmp(p, ancho, alto, [c](int, int) { return c; });
}

}  // namespace bmp_prueba
