// What the stand-in picture sets share: writing a picture or a text file (its folders made,
// counted), a colour between two, a one-pixel border, vertical colour ramps and a plain mask.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/makeworld/imagenmundo.h"

namespace GraficosMundo {

// Makes the folders the file of a game path stands in (none for a bare name).
inline bool CrearCarpetasDe(const std::string& ruta)
{
    const size_t barra = ruta.rfind('\\');
    return barra == std::string::npos || CrearCarpetasMundo(ruta.substr(0, barra).c_str());
}

// Writes a file's bytes at the game path, making its folders first; counts it in `contador`.
inline bool GrabarBytes(const std::string& ruta, const std::vector<uint8_t>& bytes, int& contador)
{
    if (!CrearCarpetasDe(ruta) || !GrabarFicheroMundo(ruta.c_str(), bytes))
        return false;
    ++contador;
    return true;
}

// Writes the picture as a BMP at the game path, making its folders first; counts it in `contador`.
inline bool Grabar(const std::string& ruta, const CImagenMundo& img, int& contador)
{
    return GrabarBytes(ruta, img.Bmp(), contador);
}

// Writes a text file (a page, a list) at the game path, as Grabar does a picture.
inline bool GrabarTexto(const std::string& ruta, const std::string& texto, int& contador)
{
    return GrabarBytes(ruta, std::vector<uint8_t>(texto.begin(), texto.end()), contador);
}

// The colour `i` steps of `n` from `a` towards `b`.
inline SColorMundo Mezcla(SColorMundo a, SColorMundo b, int i, int n)
{
    return {static_cast<uint8_t>(a.r + (b.r - a.r) * i / n), static_cast<uint8_t>(a.g + (b.g - a.g) * i / n),
            static_cast<uint8_t>(a.b + (b.b - a.b) * i / n)};
}

// A one-pixel border round the picture.
inline void Borde(CImagenMundo& img, SColorMundo borde)
{
    const int ancho = img.Ancho(), alto = img.Alto();
    const uint8_t b = img.Color(borde);
    img.Rectangulo(0, 0, ancho, 1, b);
    img.Rectangulo(0, alto - 1, ancho, alto, b);
    img.Rectangulo(0, 0, 1, alto, b);
    img.Rectangulo(ancho - 1, 0, ancho, alto, b);
}

// A vertical ramp between two colours in `pasos` steps from the top row to the bottom one, with a
// one-pixel border.
inline CImagenMundo Rampa(int ancho, int alto, SColorMundo arriba, SColorMundo abajo, SColorMundo borde, int pasos)
{
    CImagenMundo img(ancho, alto, 0);
    for (int y = 0; y < alto; ++y) {
        const int t = alto > 1 ? y * pasos / (alto - 1) : 0;
        img.Rectangulo(0, y, ancho, y + 1, img.Color(Mezcla(arriba, abajo, t, pasos)));
    }
    Borde(img, borde);
    return img;
}

// The ramp in 31 steps that most of the screens' pictures are drawn on.
inline CImagenMundo RampaComun(int ancho, int alto, SColorMundo arriba, SColorMundo abajo, SColorMundo borde)
{
    return Rampa(ancho, alto, arriba, abajo, borde, 31);
}

// The same ramp in 31 steps with all of its 32 colours put in the palette first, top one first,
// whichever the rows use (the start menu's, the new game's and the screens' older pictures).
inline CImagenMundo RampaPaletaEntera(int ancho, int alto, SColorMundo arriba, SColorMundo abajo, SColorMundo borde)
{
    CImagenMundo img(ancho, alto, 0);
    uint8_t indices[32];
    for (int i = 0; i < 32; ++i)
        indices[i] = img.Color(Mezcla(arriba, abajo, i, 31));
    for (int y = 0; y < alto; ++y)
        img.Rectangulo(0, y, ancho, y + 1, indices[alto > 1 ? y * 31 / (alto - 1) : 0]);
    Borde(img, borde);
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
