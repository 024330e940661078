// Text that reads upwards.
#include "app/textogirado.h"

#include <cstdint>

#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/tipos.h"

bool MascaraTextoGirado(CGFXSurface& mascara, int ancho, int alto, const char* texto, const char* fuente)
{
    if (ancho <= 0 || alto <= 0)
        return false;
    CGFXSurface plano;
    if (!plano.Create(alto, ancho, 8) || !mascara.Create(ancho, alto, 8))
        return false;
    plano.Text(fuente, CRectangulo(0, 0, alto, ancho), texto ? texto : "", CColor(255, 255, 255), 0x100);
    // The flat text's left end goes to the bottom, its top to the left.
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            const auto v = static_cast<uint8_t>(plano.GetPixel(alto - 1 - y, x));
            mascara.SetPixel(x, y, CColor(v, v, v));
        }
    return true;
}
