// The name a player row draws, read back from a repaint with the legibility checks on: for the tests
// that a name ends where the row's box for it ends (before an icon drawn over its end) and is not
// cut there.
#pragma once
#include <string>

#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/ventana.h"

struct SNombreFila {
    std::string texto;   // empty where no text starts at the name's place
    int derecha = 0;     // its box's right end, in the row's coordinates
    bool cortado = false;  // the checks found it cut at that end
};

// The text `fila` draws from x `izquierda` (the row's coordinates) when the screen is repainted.
inline SNombreFila NombreDibujadoEnFila(const CRORIridow& fila, int izquierda)
{
    const CRectangulo rc = fila.GetAbsRect();
    GFXBorrarFaltasTexto();
    GFXComprobarTextos(true);
    GFXRepintarGrabandoDibujo();
    GFXComprobarTextos(false);
    SNombreFila nombre;
    for (const GFXLlamadaDibujo& d : GFXLlamadasDibujo())
        if (d.ventana == &fila && d.operacion == "Text" && d.rc.left - rc.left == izquierda) {
            nombre.texto = d.texto;
            nombre.derecha = d.rc.right - rc.left;
        }
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        nombre.cortado = nombre.cortado || (f.tipo == GFXFaltaTexto::kCortado && f.texto == nombre.texto);
    GFXBorrarFaltasTexto();
    GFXBorrarLlamadasDibujo();
    return nombre;
}
