// The texts a window paints, read back headless: each text by the top-left corner of its rectangle.
#pragma once
#include <map>
#include <string>
#include <utility>

#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"

using TextosPintados = std::map<std::pair<int, int>, std::string>;

// Paints the window once on a surface of the size given and keeps its calls' texts.
inline TextosPintados PintarTextos(CRORIridow& v, int ancho, int alto)
{
    CGFXSurface lienzo;
    lienzo.Create(ancho, alto, 32);
    CGFXDrawContext dc(lienzo);
    GFXBorrarLlamadasDibujo();
    GFXGrabarDibujo(true);
    v.PaintWindow(dc);
    GFXGrabarDibujo(false);
    TextosPintados textos;
    for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo())
        if (l.operacion == "Text")
            textos[{l.rc.left, l.rc.top}] = l.texto;
    return textos;
}
