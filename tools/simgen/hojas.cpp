// The menu, VCR, scoreboard and title sheets of the match display: a framed element at each texture area the display cuts.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/simgen/imagen.h"

namespace {

// Colours taken from the pictures' colour cube, so that the GIF keeps them exactly.
constexpr uint32_t kFondoHojas = 0x000033;    // the sheet outside every element
constexpr uint32_t kMarcoHojas = 0xFFFFFF;    // the one-pixel frame of an element
constexpr uint32_t kPanelHojas = 0x335599;    // menu bars and background strips
constexpr uint32_t kBotonHojas = 0x667F99;    // a VCR button in its normal look
constexpr uint32_t kLuzHojas = 0xCCAA00;      // a VCR button highlighted
constexpr uint32_t kMarcadorHojas = 0x002A99;  // the scoreboard strip
constexpr uint32_t kHuecoHojas = 0x000066;    // the windows of the strip for names and scores
constexpr uint32_t kTituloHojas = 0x66AACC;   // the title boxes' ends and body

// Frame sides of an element.
constexpr int kIzqHojas = 1, kArrHojas = 2, kDerHojas = 4, kAbaHojas = 8, kTodosHojas = 15;

// One element of a sheet: its area [x0, x1) x [y0, y1) in pixels of the 256-pixel sheet, its fill, the
// glyph drawn inside it and the sides that carry the frame.
struct SElementoHojas {
    int x0, y0, x1, y1;
    uint32_t relleno;
    char glifo;  // '>' play, ')' forward, '(' rewind, '[' start, ']' end, '{' step back, 's' stop, 'o' record,
                 // 'v' / '^' arrows, 'k' scored, 'x' missed, 'c' card, 'f' flag, 'i' sign, 'b' bar, 0 none
    int lados;
    uint32_t tinta;
};

// A triangle pointing right (dir 0), left (1), down (2) or up (3) over [x0, x1) x [y0, y1).
void TrianguloHojas(CImagenSim& im, int x0, int y0, int x1, int y1, int dir, uint32_t c)
{
    const bool horizontal = dir < 2;
    const int largo = horizontal ? x1 - x0 : y1 - y0, ancho = horizontal ? y1 - y0 : x1 - x0;
    for (int i = 0; i < largo; ++i) {
        const int paso = (dir == 0 || dir == 2) ? i : largo - 1 - i;
        const float mitad = 0.5f * static_cast<float>(ancho) * (1.0f - static_cast<float>(paso) / static_cast<float>(largo));
        const float centro = 0.5f * static_cast<float>(ancho);
        const int a = static_cast<int>(std::floor(centro - mitad)), b = static_cast<int>(std::ceil(centro + mitad));
        if (horizontal)
            im.Rectangulo(x0 + i, y0 + a, x0 + i + 1, y0 + b, c);
        else
            im.Rectangulo(x0 + a, y0 + i, x0 + b, y0 + i + 1, c);
    }
}

void GlifoHojas(CImagenSim& im, int x0, int y0, int x1, int y1, char glifo, uint32_t c)
{
    if (x1 - x0 < 2 || y1 - y0 < 2)
        return;
    const int mx = (x0 + x1) / 2, barra = std::max(1, (x1 - x0) / 8);
    switch (glifo) {
        case '>': TrianguloHojas(im, x0, y0, x1, y1, 0, c); break;
        case ')': TrianguloHojas(im, x0, y0, mx, y1, 0, c); TrianguloHojas(im, mx, y0, x1, y1, 0, c); break;
        case '(': TrianguloHojas(im, x0, y0, mx, y1, 1, c); TrianguloHojas(im, mx, y0, x1, y1, 1, c); break;
        case '[': im.Rectangulo(x0, y0, x0 + barra, y1, c); TrianguloHojas(im, x0 + barra, y0, x1, y1, 1, c); break;
        case ']': TrianguloHojas(im, x0, y0, x1 - barra, y1, 0, c); im.Rectangulo(x1 - barra, y0, x1, y1, c); break;
        case '{': TrianguloHojas(im, x0, y0, x1 - barra, y1, 1, c); im.Rectangulo(x1 - barra, y0, x1, y1, c); break;
        case 's': im.Rectangulo(x0 + (x1 - x0) / 4, y0, x1 - (x1 - x0) / 4, y1, c); break;
        case 'v': TrianguloHojas(im, x0, y0, x1, y1, 2, c); break;
        case '^': TrianguloHojas(im, x0, y0, x1, y1, 3, c); break;
        case 'o':
        case 'k': {
            const float cx = 0.5f * static_cast<float>(x0 + x1 - 1), cy = 0.5f * static_cast<float>(y0 + y1 - 1);
            const float r = 0.5f * static_cast<float>(std::min(x1 - x0, y1 - y0));
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) <= r)
                        im.Pon(x, y, c);
            break;
        }
        case 'x': im.Linea(x0 + 1, y0 + 1, x1 - 1, y1 - 1, c, 2); im.Linea(x0 + 1, y1 - 1, x1 - 1, y0 + 1, c, 2); break;
        case 'c': im.Rectangulo(x0 + (x1 - x0) / 4, y0, x1 - (x1 - x0) / 4, y1, c); break;
        case 'f': im.Rectangulo(x0 + 2, y0, x0 + 4, y1, 0xFFFFFF); im.Rectangulo(x0 + 4, y0, x1, (y0 + y1) / 2, c); break;
        case 'i': im.Rectangulo(mx - 1, y0, mx + 2, y1 - 4, c); im.Rectangulo(mx - 1, y1 - 3, mx + 2, y1, c); break;
        case 'b': im.Rectangulo(x0, (y0 + y1) / 2 - 1, x1, (y0 + y1) / 2 + 1, c); break;
        default: break;
    }
}

// Fill, frame on the element's sides, and its glyph two pixels inside the frame.
void ElementoHojas(CImagenSim& im, const SElementoHojas& e)
{
    im.Rectangulo(e.x0, e.y0, e.x1, e.y1, e.relleno);
    if (e.lados & kIzqHojas)
        im.Rectangulo(e.x0, e.y0, e.x0 + 1, e.y1, kMarcoHojas);
    if (e.lados & kDerHojas)
        im.Rectangulo(e.x1 - 1, e.y0, e.x1, e.y1, kMarcoHojas);
    if (e.lados & kArrHojas)
        im.Rectangulo(e.x0, e.y0, e.x1, e.y0 + 1, kMarcoHojas);
    if (e.lados & kAbaHojas)
        im.Rectangulo(e.x0, e.y1 - 1, e.x1, e.y1, kMarcoHojas);
    GlifoHojas(im, e.x0 + 2, e.y0 + 2, e.x1 - 2, e.y1 - 2, e.glifo, e.tinta);
}

// The option looks of the menus: three bars and the two scroll arrows.
const SElementoHojas kMenusHojas[] = {
    {0, 0, 256, 27, kPanelHojas, 0, kTodosHojas, 0},
    {0, 28, 256, 55, kPanelHojas, 0, kTodosHojas, 0},
    {0, 56, 256, 83, kPanelHojas, 0, kTodosHojas, 0},
    {0, 84, 11, 93, kPanelHojas, 'v', kTodosHojas, 0xFFFFFF},
    {12, 84, 22, 93, kPanelHojas, '^', kTodosHojas, 0xFFFFFF},
};

// The VCR sheet: each button normal and highlighted, the strip's two background pieces, the energy bar's
// frame, the tactic panels' icons, the shoot-out marks and the incident icons.
const SElementoHojas kVcrHojas[] = {
    {80, 40, 119, 59, kBotonHojas, 'o', kTodosHojas, 0xCC0000},  // record
    {120, 40, 139, 59, kLuzHojas, 'o', kTodosHojas, 0xCC0000},
    {160, 20, 199, 39, kBotonHojas, '[', kTodosHojas, 0xFFFFFF},  // start
    {200, 20, 239, 39, kLuzHojas, '[', kTodosHojas, 0x000000},
    {0, 20, 39, 39, kBotonHojas, '(', kTodosHojas, 0xFFFFFF},  // rewind
    {40, 20, 79, 39, kLuzHojas, '(', kTodosHojas, 0x000000},
    {0, 40, 39, 59, kBotonHojas, '{', kTodosHojas, 0xFFFFFF},  // step back
    {40, 40, 79, 59, kLuzHojas, '{', kTodosHojas, 0x000000},
    {160, 0, 200, 19, kBotonHojas, '>', kTodosHojas, 0xFFFFFF},  // play
    {200, 0, 239, 19, kLuzHojas, '>', kTodosHojas, 0x000000},
    {80, 20, 120, 39, kBotonHojas, 's', kTodosHojas, 0xFFFFFF},  // stop
    {120, 20, 160, 39, kLuzHojas, 's', kTodosHojas, 0x000000},
    {80, 0, 120, 19, kBotonHojas, ')', kTodosHojas, 0xFFFFFF},  // forward
    {120, 0, 160, 19, kLuzHojas, ')', kTodosHojas, 0x000000},
    {0, 0, 40, 19, kBotonHojas, ']', kTodosHojas, 0xFFFFFF},  // end
    {40, 0, 80, 19, kLuzHojas, ']', kTodosHojas, 0x000000},
    {0, 122, 256, 135, kPanelHojas, 0, kTodosHojas, 0},  // strip background
    {25, 109, 89, 122, kPanelHojas, 0, kTodosHojas, 0},
    {56, 76, 236, 86, 0x000000, 0, kTodosHojas, 0},  // energy bar frame
    {0, 135, 48, 162, kPanelHojas, 'b', kTodosHojas, 0xFFD400},  // tactic icon, left edge
    {48, 135, 96, 162, kPanelHojas, 'b', kTodosHojas, 0xFFD400},  // tactic icon, right edge
    {96, 135, 117, 156, 0x00AA00, 'k', kTodosHojas, 0xFFFFFF},  // shoot-out: scored
    {117, 135, 138, 156, 0xCC0000, 'x', kTodosHojas, 0xFFFFFF},  // shoot-out: missed
    {140, 136, 165, 160, kBotonHojas, 'c', kTodosHojas, 0xFFD400},  // incidents 0 to 4
    {168, 163, 193, 187, kBotonHojas, 'c', kTodosHojas, 0xCC0000},
    {196, 163, 221, 187, kBotonHojas, 'f', kTodosHojas, 0xFFD400},
    {224, 136, 249, 160, kBotonHojas, 'k', kTodosHojas, 0xFFFFFF},
    {224, 163, 249, 187, kBotonHojas, 'i', kTodosHojas, 0xFFFFFF},
};

// The scoreboard strip in its three slices (the strip is 640 x 78 on a 640-wide frame).
// The away name's window runs on from the middle slice into the right one: where they meet, neither
// has a frame, so that no line crosses the name.
const SElementoHojas kTiraMarcadorHojas[] = {
    {0, 0, 256, 78, kMarcadorHojas, 0, kTodosHojas, 0},
    {0, 79, 256, 156, kMarcadorHojas, 0, kIzqHojas | kArrHojas | kAbaHojas, 0},
    {1, 157, 128, 234, kMarcadorHojas, 0, kDerHojas | kArrHojas | kAbaHojas, 0},
};

// The windows for the names and scores, in sheet pixels of each slice (clipped inside the slice's
// frame; the away name's two halves up to the edges where the slices meet).
const int kHuecosMarcadorHojas[][4] = {
    {72, 39, 251, 72},     // home name, left slice
    {20, 117, 51, 152},    // home score, middle slice
    {94, 117, 122, 152},   // away score
    {149, 118, 256, 151},  // away name, middle slice
    {1, 196, 59, 229},     // away name, right slice
};

// The title boxes: the left end, the right end (open towards the body) and the body's colour.
const SElementoHojas kTitulosHojas[] = {
    {0, 0, 128, 128, kTituloHojas, 0, kIzqHojas | kArrHojas | kAbaHojas, 0},
    {128, 0, 256, 128, kTituloHojas, 0, kDerHojas | kArrHojas | kAbaHojas, 0},
    {128, 128, 256, 256, kTituloHojas, 0, 0, 0},
};

template <std::size_t N>
CImagenSim DibujaHojas(const SElementoHojas (&elementos)[N])
{
    CImagenSim im(256, 256, kFondoHojas);
    for (const SElementoHojas& e : elementos)
        ElementoHojas(im, e);
    return im;
}

}  // namespace

CImagenSim HojaMenusSimgen(const std::string& nombre)
{
    if (nombre == "vcr.gif")
        return DibujaHojas(kVcrHojas);
    if (nombre == "marcador.gif") {
        CImagenSim im = DibujaHojas(kTiraMarcadorHojas);
        for (const auto& h : kHuecosMarcadorHojas)
            im.Rectangulo(h[0], h[1], h[2], h[3], kHuecoHojas);
        return im;
    }
    if (nombre == "marcador_alpha.gif") {
        // Opaque over the three slices, clear elsewhere.
        CImagenSim im(256, 256, 0x000000);
        for (const SElementoHojas& e : kTiraMarcadorHojas)
            im.Rectangulo(e.x0, e.y0, e.x1, e.y1, 0xFFFFFF);
        return im;
    }
    if (nombre == "textura_titulos.gif")
        return DibujaHojas(kTitulosHojas);
    return DibujaHojas(kMenusHojas);  // menus.gif and its 8-bit twin
}
