// Whether a window's texts reach their own colours: the window paints itself over a plain ground, and a
// text drawn at full strength has glyph pixels of exactly its colour, where the half strength of a
// disabled control's caption only reaches the blend of that colour with the ground.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"

// `ventana`'s own painting over a ground of `fondo`, on a picture of its size.
inline void PintarSobreFondo(CRORIridow& ventana, CGFXSurface& lienzo, uint32_t fondo)
{
    const CRectangulo rc = ventana.CliRect();
    lienzo.Create(rc.Width(), rc.Height(), GFXGetDepth());
    CGFXDrawContext dc(lienzo);
    dc.SetWindow(&ventana);
    dc.FillRect(rc, CColor(fondo));
    ventana.PaintWindow(dc);
}

// Whether some pixel of `rc` in `lienzo` is exactly `color` (0xRRGGBB).
inline bool AlcanzaColor(const CGFXSurface& lienzo, const CRectangulo& rc, uint32_t color)
{
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if ((lienzo.GetPixel(x, y) & 0xFFFFFF) == color)
                return true;
    return false;
}
