// The sample world's country flags: designs and the two flag folders.
#include "tools/makeworld/banderasmundo.h"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstdlib>

#include "tools/makeworld/azarmundo.h"
#include "tools/makeworld/lienzomundo.h"
#include "tools/makeworld/animacionmundo.h"

namespace {

constexpr SColorMundo kColoresBandera[] = {
    {206, 17, 38},   // red
    {255, 255, 255}, // white
    {0, 56, 147},    // blue
    {0, 122, 61},    // green
    {252, 209, 22},  // yellow
    {20, 20, 20},    // black
    {255, 130, 0},   // orange
    {117, 170, 219}, // sky blue
};
constexpr int kNumColoresBandera = static_cast<int>(sizeof(kColoresBandera) / sizeof(kColoresBandera[0]));

}  // namespace

CImagenMundo DibujarBanderaMundo(uint32_t semilla, unsigned pais, int ancho, int alto)
{
    CImagenMundo img(ancho, alto, 0);
    const int w = img.Ancho(), h = img.Alto();
    if (pais == 0) {
        // The stand-in: a plain grey field with a light border.
        img.Color({150, 150, 150});
        const uint8_t borde = img.Color({210, 210, 210});
        img.Rectangulo(0, 0, w, 1, borde);
        img.Rectangulo(0, h - 1, w, h, borde);
        img.Rectangulo(0, 0, 1, h, borde);
        img.Rectangulo(w - 1, 0, w, h, borde);
        return img;
    }
    CAzarMundo azar((static_cast<uint64_t>(semilla) << 24) ^ (static_cast<uint64_t>(pais) * 0xC2B2AE35ull) ^ 0xBA96ull);
    // Three different colours; the design uses two or three of them.
    uint8_t c[3];
    int elegidos[3];
    for (int i = 0; i < 3; ++i) {
        int k;
        bool repetido;
        do {
            k = static_cast<int>(azar.Entero(kNumColoresBandera));
            repetido = false;
            for (int j = 0; j < i; ++j)
                repetido = repetido || elegidos[j] == k;
        } while (repetido);
        elegidos[i] = k;
        c[i] = img.Color(kColoresBandera[k]);
    }
    const int diseno = static_cast<int>(azar.Entero(7));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t p = c[0];
            switch (diseno) {
            case 0: p = c[x * 3 / w]; break;                     // vertical tricolour
            case 1: p = c[y * 3 / h]; break;                     // horizontal tricolour
            case 2: p = y * 2 < h ? c[0] : c[1]; break;           // two bands
            case 3: {                                            // off-centre cross
                const int cx = w * 3 / 8, cy = h / 2, g = h / 8 + 1;
                p = (std::abs(x - cx) < g || std::abs(y - cy) < g) ? c[1] : c[0];
                break;
            }
            case 4: p = x * h < y * w ? c[0] : c[1]; break;       // diagonal halves
            case 5: {                                            // disc on a field
                const int dx = 2 * x + 1 - w, dy = 2 * y + 1 - h;
                p = dx * dx + dy * dy <= h * h * 4 / 9 ? c[1] : c[0];
                break;
            }
            default:                                             // canton over stripes
                p = (x * 2 < w && y * 2 < h) ? c[2] : ((y * 4 / h) % 2 ? c[1] : c[0]);
                break;
            }
            img.Poner(x, y, p);
        }
    return img;
}

CImagenMundo DibujarBanderaOndeandoMundo(uint32_t semilla, unsigned pais, int ancho, int alto, bool mascara)
{
    // The cloth: from the pole (a tenth of the width) to the right edge, two thirds of the height,
    // each column moved up and down by the wave and shaded by its slope.
    const int x0 = std::max(2, ancho / 10), anchoTela = ancho - x0 - 1;
    const int altoTela = alto * 2 / 3, y0 = (alto - altoTela) / 2;
    const CImagenMundo tela = DibujarBanderaMundo(semilla, pais, anchoTela, altoTela);
    CLienzoMundo l(ancho, alto);
    const double amplitud = alto / 14.0;
    for (int x = 0; x < anchoTela; ++x) {
        const double fase = 2 * M_PI * x / (anchoTela * 0.8);
        const double dy = amplitud * std::sin(fase) * x / anchoTela;
        const double luz = 1.0 + 0.22 * std::cos(fase);
        for (int y = 0; y < alto; ++y) {
            const double v = y - y0 - dy;
            if (v < 0 || v >= altoTela)
                continue;
            const SColorMundo c = tela.Paleta()[tela.Pixel(x, static_cast<int>(v))];
            auto k = [luz](uint8_t a) { return static_cast<uint8_t>(std::min(255.0, a * luz)); };
            l.PonerPixel(x0 + x, y, mascara ? SColorMundo{255, 255, 255} : SColorMundo{k(c.r), k(c.g), k(c.b)});
        }
    }
    // The pole, with its knob.
    l.Color(mascara ? SColorMundo{255, 255, 255} : SColorMundo{150, 120, 80});
    l.Rectangulo(x0 - 2, 2, 2, alto - 2);
    l.Circulo(x0 - 1, 2.5, 2.5);
    return mascara ? l.Mascara() : l.Imagen();
}

bool EscribirBanderasMundo(uint32_t semilla, unsigned numPaises)
{
    CCarpetaMundo grandes, pequenas;
    if (!grandes.Abrir("dbdat\\banderas") || !pequenas.Abrir("dbdat\\miniband"))
        return false;
    for (unsigned pais = 0; pais < numPaises; ++pais) {
        char nombre[24];
        std::snprintf(nombre, sizeof(nombre), "ba96%04u.bmp", pais);
        if (!grandes.Grabar(nombre, DibujarBanderaMundo(semilla, pais, kAnchoBandera, kAltoBandera).Bmp()) ||
            !pequenas.Grabar(nombre, DibujarBanderaMundo(semilla, pais, kAnchoBanderaMini, kAltoBanderaMini).Bmp()))
            return false;
    }
    // The selector's waving flags (a GIF each, the form the selector reads).
    CCarpetaMundo ondeando;
    if (!ondeando.Abrir("dbdat\\aniband"))
        return false;
    for (unsigned pais = 1; pais < numPaises; ++pais) {
        char nombre[24];
        std::snprintf(nombre, sizeof(nombre), "ba%04u.gif", pais);
        const std::vector<uint8_t> gif = GifAnimadoMundo(
            {DibujarBanderaOndeandoMundo(semilla, pais, kAnchoBanderaOndeando, kAltoBanderaOndeando, false)}, {0});
        if (gif.empty() || !ondeando.Grabar(nombre, gif))
            return false;
    }
    return true;
}
