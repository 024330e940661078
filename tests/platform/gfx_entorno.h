// Fixture of the engine's window and drawing tests: test state of the pump and picture files made on the fly.
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lienzo_carpetatemporal.h"
#include "platform/lienzo/gfx/gfx.h"
#include "platform/lienzo/gfx/pruebas.h"

class PruebaGfx : public CarpetaMotorTemporal {
protected:
    using FnColor = std::function<uint32_t(int x, int y)>;  // 0xAARRGGBB

    void SetUp() override
    {
        CarpetaMotorTemporal::SetUp();
        GFXIniciarPruebas();
    }
    void TearDown() override
    {
        GFXIniciarPruebas();
        CarpetaMotorTemporal::TearDown();
    }

    // A 24-bit BMP (alpha ignored) or a 32-bit PNG with alpha in the folder.
    void EscribirBMP(const std::string& nombre, int w, int h, const FnColor& fn) { EscribirImagen(nombre, w, h, fn, false); }
    void EscribirPNG(const std::string& nombre, int w, int h, const FnColor& fn) { EscribirImagen(nombre, w, h, fn, true); }

    // An animated GIF: one frame per entry, each w x h pixels of palette
    // indices (0..3) into the four-colour palette `paleta` (0xRRGGBB), each
    // shown for its entry of `centesimas` (hundredths of a second; 10 where none is given).
    void EscribirGIF(const std::string& nombre, int w, int h, const std::vector<std::vector<uint8_t>>& frames,
                     const uint32_t (&paleta)[4], const std::vector<int>& centesimas = {})
    {
        std::string b = "GIF89a";
        auto u16 = [&b](int v) {
            b += static_cast<char>(v & 0xFF);
            b += static_cast<char>((v >> 8) & 0xFF);
        };
        u16(w);
        u16(h);
        b += static_cast<char>(0x81);  // global palette of 4 entries
        b += '\0';
        b += '\0';
        for (uint32_t c : paleta) {
            b += static_cast<char>((c >> 16) & 0xFF);
            b += static_cast<char>((c >> 8) & 0xFF);
            b += static_cast<char>(c & 0xFF);
        }
        // Loop for ever (the application extension of animated pictures).
        b += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
        for (size_t n = 0; n < frames.size(); ++n) {
            const auto& f = frames[n];
            b += std::string("\x21\xF9\x04\x00", 4);  // the frame's time, no transparency
            u16(n < centesimas.size() ? centesimas[n] : 10);
            b += std::string("\x00\x00", 2);
            b += ',';
            u16(0);
            u16(0);
            u16(w);
            u16(h);
            b += '\0';
            b += '\x02';  // LZW minimum code size
            // Codes of 3 bits: a clear code every two pixels keeps the code size fixed.
            std::vector<int> codigos;
            for (size_t i = 0; i < f.size(); ++i) {
                if (i % 2 == 0)
                    codigos.push_back(4);
                codigos.push_back(f[i]);
            }
            codigos.push_back(5);
            std::string datos;
            uint32_t acumulado = 0;
            int bits = 0;
            for (int c : codigos) {
                acumulado |= static_cast<uint32_t>(c) << bits;
                bits += 3;
                while (bits >= 8) {
                    datos += static_cast<char>(acumulado & 0xFF);
                    acumulado >>= 8;
                    bits -= 8;
                }
            }
            if (bits > 0)
                datos += static_cast<char>(acumulado & 0xFF);
            for (size_t i = 0; i < datos.size(); i += 255) {
                const size_t n = std::min<size_t>(255, datos.size() - i);
                b += static_cast<char>(n);
                b += datos.substr(i, n);
            }
            b += '\0';
        }
        b += ';';
        CarpetaMotorTemporal::CrearFichero(nombre, b);
    }

private:
    void EscribirImagen(const std::string& nombre, int w, int h, const FnColor& fn, bool png)
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = fn(x, y);
        if (png) {
            ASSERT_EQ(IMG_SavePNG(s, Real(nombre).c_str()), 0);
        } else {
            SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
            ASSERT_NE(rgb, nullptr);
            ASSERT_EQ(SDL_SaveBMP(rgb, Real(nombre).c_str()), 0);
            SDL_FreeSurface(rgb);
        }
        SDL_FreeSurface(s);
    }
};

// Ink of the screen picture (pixels other than the background) inside a
// rectangle: its bounding box, empty when there is none.
inline CRectangulo TintaEn(const CGFXSurface& s, const CRectangulo& rc, CColor fondo)
{
    CRectangulo caja;
    bool hay = false;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (s.GetPixel(x, y) != fondo.Valor()) {
                if (!hay)
                    caja = CRectangulo(x, y, x + 1, y + 1);
                caja = caja.Union(CRectangulo(x, y, x + 1, y + 1));
                hay = true;
            }
    return caja;
}
