// The screen picture of the page-drawing tools as a binary PPM.
#pragma once
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/lienzo/gfx/superficie.h"

inline bool GrabarPPM(const CGFXSurface& s, const std::string& ruta)
{
    std::ofstream f(ruta, std::ios::binary);
    f << "P6\n" << s.Width() << " " << s.Height() << "\n255\n";
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            const uint32_t c = s.GetPixel(x, y);
            const char rgb[3] = {static_cast<char>((c >> 16) & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                                 static_cast<char>(c & 0xFF)};
            f.write(rgb, 3);
        }
    return static_cast<bool>(f);
}
