// The screen picture of the page-drawing tools as a binary PPM, and the tools' showing of the page.
#pragma once
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/pantalla.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/reloj.h"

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

// The dialog a page opens on: the whole 800 x 600 screen, white on dark blue.
inline void CrearFondoPagina(CGFXDialog& pantalla)
{
    pantalla.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 1, CColor(255, 255, 255), CColor(24, 48, 92));
}

// Paints the page, writes the screen picture to `salida` (with a "salida.listo" mark when it is
// whole) and keeps the window open for `segundos`; true when the picture was written. `herramienta`
// names the tool in its messages.
inline bool MostrarYGrabarPagina(const std::string& salida, int segundos, const char* herramienta)
{
    CGFXSistema::ProcesarPendientes();
    CGFXSistema::RepintarYa(CRectangulo(0, 0, 800, 600));
    bool grabada = false;
    if (GrabarPPM(CGFXSistema::Pantalla(), salida)) {
        std::ofstream(salida + ".listo") << "listo\n";
        grabada = true;
    }
    const uint32_t fin = timeGetTime() + static_cast<uint32_t>(segundos < 0 ? 0 : segundos) * 1000u;
    try {
        while (CGFXPantalla::Abierta() && static_cast<int32_t>(fin - timeGetTime()) > 0) {
            CGFXPantalla::LeerEventos();
            CGFXSistema::ProcesarPendientes();
            CGFXSistema::RepintarYa(CRectangulo(0, 0, 800, 600));
            CGFXPantalla::Esperar(50);
        }
    } catch (const CGFXException& e) {
        std::fprintf(stderr, "%s: %d %s\n", herramienta, e.GetCode(), e.GetText());
    }
    return grabada;
}
