// What the stand-in picture sets share: writing a picture (its folders made, counted), a vertical
// colour ramp with a one-pixel border and a plain mask.
#pragma once
#include <cstdint>
#include <string>

#include "tools/makeworld/imagenmundo.h"

namespace GraficosMundo {

// Writes the picture as a BMP at the game path, making its folders first; counts it in `contador`.
inline bool Grabar(const std::string& ruta, const CImagenMundo& img, int& contador)
{
    const size_t barra = ruta.rfind('\\');
    if (barra != std::string::npos && !CrearCarpetasMundo(ruta.substr(0, barra).c_str()))
        return false;
    if (!GrabarFicheroMundo(ruta.c_str(), img.Bmp()))
        return false;
    ++contador;
    return true;
}

// A vertical ramp between two colours in `pasos` steps from the top row to the bottom one, with a
// one-pixel border.
inline CImagenMundo Rampa(int ancho, int alto, SColorMundo arriba, SColorMundo abajo, SColorMundo borde, int pasos)
{
    CImagenMundo img(ancho, alto, 0);
    for (int y = 0; y < alto; ++y) {
        const int t = alto > 1 ? y * pasos / (alto - 1) : 0;
        const SColorMundo c{static_cast<uint8_t>(arriba.r + (abajo.r - arriba.r) * t / pasos),
                            static_cast<uint8_t>(arriba.g + (abajo.g - arriba.g) * t / pasos),
                            static_cast<uint8_t>(arriba.b + (abajo.b - arriba.b) * t / pasos)};
        img.Rectangulo(0, y, ancho, y + 1, img.Color(c));
    }
    const uint8_t b = img.Color(borde);
    img.Rectangulo(0, 0, ancho, 1, b);
    img.Rectangulo(0, alto - 1, ancho, alto, b);
    img.Rectangulo(0, 0, 1, alto, b);
    img.Rectangulo(ancho - 1, 0, ancho, alto, b);
    return img;
}

// One grey level over the whole picture.
inline CImagenMundo Mascara(int ancho, int alto, uint8_t valor)
{
    CImagenMundo img(ancho, alto, 0);
    img.Rectangulo(0, 0, ancho, alto, img.Color({valor, valor, valor}));
    return img;
}

}  // namespace GraficosMundo
