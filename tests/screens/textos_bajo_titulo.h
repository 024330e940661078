// What a row draws under a heading: the texts recorded while a heading strip and a row were drawn,
// paired by where they fall across the picture, so that a figure drawn under the wrong caption shows.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/lienzo/gfx/contexto.h"
#include "texts/tx_MIXED.h"

// The box of the first text `titulo` drawn by `ventana` (any window when null) whose top lies at
// `desdeY` or lower; an empty box when there is none.
inline CRectangulo CajaDeTexto(const std::vector<GFXLlamadaDibujo>& llamadas, const CRORIridow* ventana,
                               const std::string& titulo, int desdeY = -100000)
{
    for (const GFXLlamadaDibujo& l : llamadas)
        if (l.operacion == "Text" && (!ventana || l.ventana == ventana) && l.texto == titulo && l.rc.top >= desdeY)
            return l.rc;
    return CRectangulo();
}

// The texts `ventana` drew below the heading box `titulo` whose middle across lies inside it, in the
// order they were drawn.
inline std::vector<std::string> TextosBajo(const std::vector<GFXLlamadaDibujo>& llamadas, const CRORIridow* ventana,
                                           const CRectangulo& titulo)
{
    std::vector<std::string> textos;
    for (const GFXLlamadaDibujo& l : llamadas) {
        const int medio = (l.rc.left + l.rc.right) / 2;
        if (l.operacion == "Text" && l.ventana == ventana && l.rc.top >= titulo.bottom && medio >= titulo.left &&
            medio < titulo.right)
            textos.push_back(l.texto);
    }
    return textos;
}

// Every heading the list's strip drew (a text of a child of `lista`) lies across the row `fila` (its
// box on the screen) and, but the role's, has a figure of `ventanaFila` below it; gives how many
// headings there were.
inline int ComprobarTitulosSobreLaFila(const std::vector<GFXLlamadaDibujo>& llamadas, const CRORIridow* lista,
                                       const CRectangulo& fila, const CRORIridow* ventanaFila)
{
    int titulos = 0;
    for (const GFXLlamadaDibujo& l : llamadas) {
        if (l.operacion != "Text" || !l.ventana || l.ventana->GetParent() != lista || l.texto.empty())
            continue;
        ++titulos;
        SCOPED_TRACE(l.texto);
        EXPECT_GE(l.rc.left, fila.left);
        EXPECT_LE(l.rc.right, fila.right) << "a heading beyond the rows";
        if (l.texto != tx_MIXED::TX_ROL)
            EXPECT_FALSE(TextosBajo(llamadas, ventanaFila, l.rc).empty()) << "no figure under it";
    }
    return titulos;
}
