// Where a weekly chart painted into a canvas shows a colour: the rightmost column of a series' line
// and the pixels of its axes, for the screens that draw their weeks with DibujarGrafica.
#pragma once

#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/tipos.h"

// The rightmost x within `zona` (edges included) where `color` shows exactly; -1 where it does not.
inline int UltimaColumnaDeColor(const CGFXSurface& lienzo, CColor color, const CRectangulo& zona)
{
    int ultima = -1;
    for (int y = std::max(zona.top, 0); y <= std::min(zona.bottom, lienzo.Height() - 1); ++y)
        for (int x = std::max(zona.left, 0); x <= std::min(zona.right, lienzo.Width() - 1); ++x)
            if (CColor(lienzo.GetPixel(x, y) & 0xFFFFFF) == color)
                ultima = std::max(ultima, x);
    return ultima;
}

// The pixels of `color` within `zona` (edges included).
inline int PixelesDeColor(const CGFXSurface& lienzo, CColor color, const CRectangulo& zona)
{
    int n = 0;
    for (int y = std::max(zona.top, 0); y <= std::min(zona.bottom, lienzo.Height() - 1); ++y)
        for (int x = std::max(zona.left, 0); x <= std::min(zona.right, lienzo.Width() - 1); ++x)
            n += CColor(lienzo.GetPixel(x, y) & 0xFFFFFF) == color;
    return n;
}

// A chart of `semanas` weeks over `huecos` week slots between x `izquierda` and `derecha`: its price
// line (`precio`) ends at its last week's slot (a lone week is a stroke one slot long; more weeks
// join their points slot by slot), and, nothing sold, the axes (`eje`) run down the left edge and
// along the bottom, where the weeks to come will run.
inline void ComprobarSemanasGrafica(const CGFXSurface& lienzo, uint32_t semanas, uint32_t huecos, int izquierda,
                                    int derecha, const CRectangulo& zona, CColor precio, CColor eje)
{
    const float hueco = static_cast<float>(derecha - izquierda) / static_cast<float>(huecos);
    const int tramos = semanas == 1 ? 1 : static_cast<int>(semanas) - 1;
    EXPECT_NEAR(UltimaColumnaDeColor(lienzo, precio, zona), izquierda + static_cast<int>(hueco * tramos), 2);
    EXPECT_GT(PixelesDeColor(lienzo, eje, CRectangulo(izquierda, zona.top, izquierda, zona.bottom)), 100);
    const int futuro = izquierda + static_cast<int>(hueco * tramos) + 3;
    if (derecha - futuro >= 10)
        EXPECT_GE(PixelesDeColor(lienzo, eje, CRectangulo(futuro, zona.bottom - 20, derecha, zona.bottom)),
                  derecha - futuro);
}
