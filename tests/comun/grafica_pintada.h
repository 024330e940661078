// Where a weekly chart painted into a canvas shows a colour: the rightmost column of a series' line
// and the pixels of its axes, for the screens that draw their weeks with DibujarGrafica.
#pragma once

#include <algorithm>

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
