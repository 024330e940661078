// Where the screen picture stands in a window of another size, and where a point of the window
// falls in the picture: one rule for drawing and for the mouse.
#pragma once
#include <algorithm>
#include <cstdint>

#include "platform/lienzo/gfx/tipos.h"

// The largest area of the picture's proportions (ancho x alto) inside a window of w x h, centred:
// bands at the sides or above and below. An empty window gives an empty area.
inline CRectangulo AreaImagenEnVentana(int w, int h, int ancho, int alto)
{
    if (w < 1 || h < 1 || ancho < 1 || alto < 1)
        return CRectangulo(0, 0, 0, 0);
    int vw = w;
    int vh = static_cast<int>(static_cast<int64_t>(w) * alto / ancho);
    if (vh > h) {
        vh = h;
        vw = static_cast<int>(static_cast<int64_t>(h) * ancho / alto);
    }
    const int x = (w - vw) / 2, y = (h - vh) / 2;
    return CRectangulo(x, y, x + vw, y + vh);
}

// A point of a window of w x h in the picture's pixels; a point on a band is held to the
// picture's nearest edge.
inline CPunto PuntoVentanaEnImagen(const CPunto& pt, int w, int h, int ancho, int alto)
{
    const CRectangulo a = AreaImagenEnVentana(w, h, ancho, alto);
    if (a.right <= a.left || a.bottom <= a.top)
        return pt;
    const int x = static_cast<int>(static_cast<int64_t>(pt.x - a.left) * ancho / (a.right - a.left));
    const int y = static_cast<int>(static_cast<int64_t>(pt.y - a.top) * alto / (a.bottom - a.top));
    return CPunto(std::clamp(x, 0, ancho - 1), std::clamp(y, 0, alto - 1));
}
