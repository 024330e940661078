// A window painted on its own into a canvas of its size with the legibility checks on: the texts it
// drew, and a failure for each one drawn cut.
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
