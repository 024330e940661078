// A window painted on its own into a canvas of its size with the legibility checks on: the texts it
// drew, and a failure for each one drawn cut (and, by PintarSinSolapes, for each two drawn over each
// other).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"

// `lienzo` (already made the window's size) keeps the picture for the caller's pixel checks.
inline std::vector<GFXTextoDibujado> PintarComprobandoTextos(CRORIridow& ventana, CGFXSurface& lienzo)
{
    CGFXDrawContext dc(lienzo);
    GFXBorrarFaltasTexto();
    GFXComprobarTextos(true);
    ventana.PaintWindow(dc);
    GFXComprobarTextos(false);
    std::vector<GFXTextoDibujado> dibujados = GFXTextosDibujados();
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        if (f.tipo == GFXFaltaTexto::kCortado)
            ADD_FAILURE() << "cut: " << f.texto;
    GFXBorrarFaltasTexto();
    return dibujados;
}

// The same, with a failure for each two texts drawn over each other.
inline std::vector<GFXTextoDibujado> PintarSinSolapes(CRORIridow& ventana, CGFXSurface& lienzo)
{
    std::vector<GFXTextoDibujado> dibujados = PintarComprobandoTextos(ventana, lienzo);
    for (const auto& [a, b] : GFXTextosSolapados(dibujados, lienzo))
        ADD_FAILURE() << "overlap: " << dibujados[a].texto << " | " << dibujados[b].texto;
    return dibujados;
}

// The text is drawn, and each time at least as wide as `cara` draws it (two pixels of rounding
// allowed): a head not squeezed into a narrower face.
inline void ComprobarEnCaraAlMenos(const std::vector<GFXTextoDibujado>& dibujados, const char* texto,
                                   const CGFXFontInfo& cara)
{
    bool visto = false;
    for (const GFXTextoDibujado& t : dibujados)
        if (t.texto == texto && !t.lineas.empty()) {
            visto = true;
            EXPECT_GE(t.lineas[0].Width(), cara.TextWidth(texto) - 2) << t.texto;
        }
    EXPECT_TRUE(visto) << texto;
}
