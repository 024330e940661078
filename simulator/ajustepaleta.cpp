// Fitting textures to part of a palette (8-bit display).
#include "simulator/ajustepaleta.h"

#include <algorithm>
#include <cstdint>

#include "platform/lienzo/3d/mapa.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/paleta.h"

// Recolours textures in place from one stretch of a palette. AjustarMapaPaleta passes each texture
// of the map to AjustarTexturaPaleta, which compares every texel with every entry in the range, so
// the cost grows with texture area times range length.
void AjustarTexturaPaleta(CGFX3DTexture& tex, const CGFXPalette& paleta, int primero, int cuenta)
{
    // `hasta` is exclusive: 240 with a count of 32 gives entries 240 to 255. A negative count
    // becomes an empty range.
    const int desde = std::max(0, primero), hasta = std::min(256, primero + std::max(0, cuenta));
    if (desde >= hasta)
        return;
    for (int y = 0; y < tex.Height(); ++y)
        for (int x = 0; x < tex.Width(); ++x) {
            const uint32_t p = tex.GetPixel(x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            int mejor = desde, menor = 1 << 30;
            for (int i = desde; i < hasta; ++i) {
                const CColor c = paleta.Get(i);
                const int dr = c.R() - r, dg = c.G() - g, db = c.B() - b;
                const int d = dr * dr + dg * dg + db * db;
                // The strict comparison keeps the lowest index on a tie.
                if (d < menor) {
                    menor = d;
                    mejor = i;
                }
            }
            tex.SetPixel(x, y, (p & 0xFF000000u) | paleta.Get(mejor).Valor());
        }
}

void AjustarMapaPaleta(const Bsp_Map& mapa, const CGFXPalette& paleta, int primero, int cuenta)
{
    // Texture slots that give null are skipped.
    for (int t = 0; t < mapa.GetNumTexturas(); ++t)
        if (CGFX3DTexture* tex = mapa.GetTextura(t))
            AjustarTexturaPaleta(*tex, paleta, primero, cuenta);
}
