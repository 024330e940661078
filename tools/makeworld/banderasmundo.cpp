// The sample world's country flags: designs and the two flag folders.
#include "tools/makeworld/banderasmundo.h"

#include <cstdio>
#include <cstdlib>

#include "tools/makeworld/azarmundo.h"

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
    return true;
}
