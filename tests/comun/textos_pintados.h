// The texts a window paints, read back headless: each text call whole, or each text by the top-left
// corner of its rectangle.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"

// Paints the window once on a surface of the size given and keeps its text calls (text, rectangle
// and colour), in order.
inline std::vector<GFXLlamadaDibujo> PintarLlamadasTexto(CRORIridow& v, int ancho, int alto)
{
    CGFXSurface lienzo;
    lienzo.Create(ancho, alto, 32);
    CGFXDrawContext dc(lienzo);
    GFXBorrarLlamadasDibujo();
    GFXGrabarDibujo(true);
    v.PaintWindow(dc);
    GFXGrabarDibujo(false);
    std::vector<GFXLlamadaDibujo> textos;
    for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo())
        if (l.operacion == "Text")
            textos.push_back(l);
    return textos;
}

// The same on a surface of the window's own size.
inline std::vector<GFXLlamadaDibujo> PintarLlamadasTexto(CRORIridow& v)
{
    return PintarLlamadasTexto(v, v.Width(), v.Height());
}

using TextosPintados = std::map<std::pair<int, int>, std::string>;

// Paints the window once on a surface of the size given and keeps its calls' texts.
inline TextosPintados PintarTextos(CRORIridow& v, int ancho, int alto)
{
    TextosPintados textos;
    for (const GFXLlamadaDibujo& l : PintarLlamadasTexto(v, ancho, alto))
        textos[{l.rc.left, l.rc.top}] = l.texto;
    return textos;
}
