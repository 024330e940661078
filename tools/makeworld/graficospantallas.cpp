// The screen framework's stand-in pictures: each one plain, of the size the screens expect.
#include "tools/makeworld/graficospantallas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "platform/lienzo/gfx/fuentes.h"
#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/graficoscalendario.h"
#include "tools/makeworld/graficoscampeon.h"
#include "tools/makeworld/graficosclasificacion.h"
#include "tools/makeworld/graficosclub.h"
#include "tools/makeworld/graficosentrenamiento.h"
#include "tools/makeworld/graficosestadio.h"
#include "tools/makeworld/graficosfichajes.h"
#include "tools/makeworld/graficosgaleria.h"
#include "tools/makeworld/graficosoficina.h"
#include "tools/makeworld/graficoscompeticiones.h"
#include "tools/makeworld/graficosinicio.h"
#include "tools/makeworld/graficosopcionespartido.h"
#include "tools/makeworld/graficosplantilla.h"
#include "tools/makeworld/graficosonline.h"
#include "tools/makeworld/graficossorteo.h"
#include "tools/makeworld/graficospremios.h"
#include "tools/makeworld/graficosseleccion.h"
#include "tools/makeworld/imagenmundo.h"
#include "tools/makeworld/lienzomundo.h"
#include "tools/makeworld/animacionmundo.h"
#include "tools/makeworld/banderasmundo.h"
#include "tools/makeworld/mundo.h"
#include "tools/makeworld/pictogramasmundo.h"

namespace {

// Background numbers the screens load ("graficos\fondos\fondo%02u.jpg").
constexpr unsigned kFondosPantallas[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17,
                                         18, 19, 20, 22, 23, 24, 25, 26, 27, 29, 30, 31, 32, 33, 34, 35,
                                         36, 37, 38, 39, 40, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 67};
constexpr int kAltoFondoMarco = 548;  // 600 less the top bar

int g_nGraficosEscritos = 0;

// The hub's background: the text of the chosen headline is written in black, so it lies on a light
// plate of the background (the body's box on the screen, moved up by the top bar).
constexpr unsigned kFondoHub = 48;
constexpr int kXPlacaNoticias = 333, kYPlacaNoticias = 445, kAnchoPlacaNoticias = 220, kAltoPlacaNoticias = 115;

void PlacaNoticiasGrafico(CImagenMundo& fondo)
{
    // A newspaper's page: newsprint with the double rules of a masthead along its top edge and of a
    // fold along its bottom edge, and a folded paper's corner. The black headline is written over
    // the whole page, so the rules and the corner are only a shade darker than the paper and keep
    // the text's contrast wherever a line falls.
    const int y = kYPlacaNoticias - 52;
    const int x0 = kXPlacaNoticias, x1 = kXPlacaNoticias + kAnchoPlacaNoticias, y1 = y + kAltoPlacaNoticias;
    fondo.Rectangulo(x0 - 2, y - 2, x1 + 2, y1 + 2, fondo.Color({120, 130, 150}));
    fondo.Rectangulo(x0, y, x1, y1, fondo.Color({232, 228, 214}));
    const uint8_t regla = fondo.Color({192, 186, 172});
    for (int yr : {y + 2, y + 4, y1 - 5, y1 - 3})
        fondo.Rectangulo(x0 + 6, yr, x1 - 6, yr + 1, regla);
    for (int k = 0; k < 12; ++k)  // the turned-down corner
        fondo.Rectangulo(x1 - 12 + k, y1 - 12 + (11 - k), x1, y1 - 11 + (11 - k), fondo.Color({200, 195, 180}));
}

// The manager records screen's background: its table of records and its ideal eleven are written
// in black and dark blue, so each lies on a light plate (screen rectangles, moved up by the top bar).
constexpr unsigned kFondoRecords = 12;

struct SPlacaGrafico {
    int x0, y0, x1, y1;
};

// Light plates with a grey edge at screen rectangles (the background starts below the top bar).
template <size_t N>
void PonerPlacasGrafico(CImagenMundo& fondo, const SPlacaGrafico (&placas)[N])
{
    for (const SPlacaGrafico& p : placas) {
        fondo.Rectangulo(p.x0 - 2, p.y0 - 52 - 2, p.x1 + 2, p.y1 - 52 + 2, fondo.Color({120, 130, 150}));
        fondo.Rectangulo(p.x0, p.y0 - 52, p.x1, p.y1 - 52, fondo.Color({215, 222, 232}));
    }
}

void PlacasRecordsGrafico(CImagenMundo& fondo)
{
    const SPlacaGrafico placas[] = {{5, 74, 594, 331}, {35, 371, 245, 562}};
    PonerPlacasGrafico(fondo, placas);
}

// The calendar's background: the month grids, their captions and weekday letters and the legend are
// written in black, on light plates where they stand (the panels' side captions are white, upright on
// the dark field at the left).
constexpr unsigned kFondoCalendario = 33;

void PlacasCalendarioGrafico(CImagenMundo& fondo)
{
    const SPlacaGrafico placas[] = {{76, 92, 290, 226}, {326, 92, 540, 226}, {104, 232, 586, 264}};
    PonerPlacasGrafico(fondo, placas);
}

// The newspaper screen's background: an article's body is written in black with its names in dark
// red (the article's text area, from (387, 379) to (617, 509) on the screen), so it lies on a plate.
constexpr unsigned kFondoNoticias = 44;

void PlacaArticuloGrafico(CImagenMundo& fondo)
{
    const SPlacaGrafico placas[] = {{381, 375, 623, 513}};
    PonerPlacasGrafico(fondo, placas);
}

// The shop screen's background: its figures and the unit cost are written in black, each on a plate
// (the rows with their caption on the same line leave the caption's place clear).
constexpr unsigned kFondoTienda = 30;

void PlacasTiendaGrafico(CImagenMundo& fondo)
{
    const SPlacaGrafico placas[] = {{605, 85, 667, 101},  {605, 103, 667, 119}, {560, 164, 667, 180},
                                    {560, 198, 667, 214}, {560, 232, 667, 248}, {605, 256, 667, 272},
                                    {560, 296, 667, 312}, {560, 330, 667, 346}, {560, 364, 667, 380},
                                    {605, 390, 667, 406}, {202, 542, 298, 558}};
    PonerPlacasGrafico(fondo, placas);
}

// The tactics screen's background. Its buttons (undo, cancel, load, save, the passing style, the
// preset tactics and the four tactics) show their picture only when pointed at or checked; the
// background holds a light plate under each, so that their black captions read as buttons.
constexpr unsigned kFondoTacticas = 6;
struct SPlacaTacticas {
    int x, y, ancho;  // the button's top left on the screen and its picture's width
};
constexpr SPlacaTacticas kPlacasTacticas[] = {{295, 319, 121}, {338, 339, 98},  {365, 359, 88},  {383, 379, 79},
                                              {397, 461, 140}, {403, 439, 120}, {385, 483, 98},  {367, 503, 107},
                                              {341, 523, 116}, {300, 543, 137}};
constexpr int kAltoPlacaTacticas = 17;

void PlacasTacticasGrafico(CImagenMundo& fondo)
{
    const uint8_t borde = fondo.Color({120, 115, 90});
    const uint8_t placa = fondo.Color({185, 182, 165});
    for (const SPlacaTacticas& p : kPlacasTacticas) {
        const int y = p.y - 52;  // the background starts below the top bar
        fondo.Rectangulo(p.x, y, p.x + p.ancho, y + kAltoPlacaTacticas, borde);
        fondo.Rectangulo(p.x + 1, y + 1, p.x + p.ancho - 1, y + kAltoPlacaTacticas - 1, placa);
    }
}

bool GrabarGrafico(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosEscritos);
}

// The mask of a round button of side `lado`: the disc opaque, the corners around it clear, so that
// the pitch shows there rather than the button's square ground.
CImagenMundo DiscoMascaraGrafico(int lado)
{
    CImagenMundo img(lado, lado, 0);
    img.Color({0, 0, 0});
    const double r = lado / 2.0;
    img.Elipse(r, r, r - 0.5, r - 0.5, img.Color({255, 255, 255}));
    return img;
}

// The mask of an arrow head filling a picture's height, its tip on the left or on the right
// edge: a full square would show as a block where the arrow belongs.
CImagenMundo FlechaGrafico(int ancho, int alto, bool aLaDerecha)
{
    CImagenMundo img(ancho, alto, 0);
    // Index 0 (the fill) is black, so that only the arrow itself is opaque.
    img.Color({0, 0, 0});
    const uint8_t tinta = img.Color({255, 255, 255});
    const double medio = (alto - 1) / 2.0;
    for (int y = 0; y < alto; ++y) {
        // The row's length grows from the top to the middle row and shrinks again; the rows
        // stand on the edge opposite the tip.
        const double lejos = std::abs(y - medio) / (medio + 0.5);
        const int largo = std::max(1, static_cast<int>(ancho * (1.0 - lejos) + 0.5));
        for (int i = 0; i < largo; ++i)
            img.Poner(aLaDerecha ? i : ancho - 1 - i, y, tinta);
    }
    return img;
}

// A player's strong foot on a light disc of side `lado` (the rows' foot pictures): a dark footprint
// on the disc's left half for the left foot, on its right half for the right foot, both for both;
// each print a sole with its toes, the big toe on the inner side.
CImagenMundo PieGrafico(int lado, bool izquierdo, bool derecho)
{
    const SColorMundo fondo{8, 16, 32}, tinta{24, 40, 96};
    CLienzoMundo l(lado, lado);
    l.Color(fondo);
    l.Pintar();
    const double r = lado / 2.0, e = lado / 12.0;
    l.Color({120, 130, 150});
    l.Circulo(r, r, r - 0.3);
    l.Color({240, 240, 236});
    l.Circulo(r, r, r - 1.1);
    auto huella = [&](double cx, bool pieIzquierdo) {
        l.Color(tinta);
        l.Elipse(cx, r + 1.7 * e, 1.35 * e, 2.4 * e);
        const double dentro = pieIzquierdo ? 1.0 : -1.0;  // towards the other foot
        l.Circulo(cx + 0.7 * e * dentro, r - 2.1 * e, 0.8 * e);
        l.Circulo(cx - 1.1 * e * dentro, r - 1.6 * e, 0.55 * e);
    };
    if (izquierdo)
        huella(r - 2.1 * e, true);
    if (derecho)
        huella(r + 2.1 * e, false);
    return l.Imagen(fondo);
}

// The footedness legend: a grey strip of 210 x 14 with the three 12-pixel foot icons at 1, 68
// and 143 (the legend window draws it at (2, 1) and its words from x 17, 84 and 159, right of
// each icon). Only the icons' discs are copied: their dark corners would show as squares.
CImagenMundo LeyendaPiesGrafico()
{
    CImagenMundo img = GraficosMundo::RampaPaletaEntera(210, 14, {100, 100, 100}, {75, 75, 75}, {50, 50, 50});
    constexpr int kLado = 12;
    constexpr int kX[3] = {1, 68, 143};
    for (int i = 0; i < 3; ++i) {
        const CImagenMundo pie = PieGrafico(kLado, i != 1, i != 0);
        const double r = kLado / 2.0;
        for (int y = 0; y < kLado; ++y)
            for (int x = 0; x < kLado; ++x) {
                const double dx = x + 0.5 - r, dy = y + 0.5 - r;
                if (dx * dx + dy * dy <= (r - 0.3) * (r - 0.3))
                    img.Poner(kX[i] + x, 1 + y, img.Color(pie.Paleta()[pie.Pixel(x, y)]));
            }
    }
    return img;
}

// Writes a button's label into the middle of a round picture of side
// `lado`: the first of the texts that fits in the disc, in the largest of the
// small fonts that holds it. False when none fits.
bool RotuloBotonGrafico(CImagenMundo& img, int lado, std::initializer_list<const char*> textos, uint8_t tinta)
{
    static const char* const kFuentes[] = {"helncb9", "helncb8", "helncb7"};
    for (const char* texto : textos)
        for (const char* fuente : kFuentes)
            if (GFXGetFontInfo(fuente)->TextWidth(texto) <= lado - 5)
                return img.Rotulo(fuente, lado / 2, lado / 2, texto, tinta);
    return false;
}

// The marks of BotonGrafico beyond the four that tell buttons apart: a triangle pointing up or down
// (the scroll bars' and the order lists' arrows).
constexpr int kMarcaArriba = 4, kMarcaAbajo = 5;

// A round button on a dark ground: darker when off, lighter when on, with its
// label in the middle (or, without one, a mark that tells the buttons apart;
// none for a negative mark, where the program writes on the button).
CImagenMundo BotonGrafico(int lado, SColorMundo color, bool encendido, int marca,
                          std::initializer_list<const char*> rotulo = {})
{
    CImagenMundo img(lado, lado, 0);
    img.Color({8, 16, 32});
    const SColorMundo c = encendido ? SColorMundo{static_cast<uint8_t>(std::min(255, color.r + 70)),
                                                  static_cast<uint8_t>(std::min(255, color.g + 70)),
                                                  static_cast<uint8_t>(std::min(255, color.b + 70))}
                                    : color;
    const double r = lado / 2.0;
    img.Elipse(r, r, r - 0.5, r - 0.5, img.Color({230, 230, 230}));
    img.Elipse(r, r, r - 2.0, r - 2.0, img.Color(c));
    const uint8_t blanco = img.Color({255, 255, 255});
    if (rotulo.size() != 0 && RotuloBotonGrafico(img, lado, rotulo, encendido ? img.Color({10, 20, 40}) : blanco))
        return img;
    if (marca < 0)
        return img;
    const int m = lado / 2;
    const int t = std::max(2, lado / 8);
    if (marca == kMarcaArriba || marca == kMarcaAbajo) {
        // A triangle, a row wider each row from its point, centred on the disc.
        const int filas = lado / 4 + 1, y0 = m - filas / 2;
        for (int i = 0; i < filas; ++i) {
            const int y = marca == kMarcaArriba ? y0 + i : y0 + filas - 1 - i;
            img.Rectangulo(m - i - (lado % 2 == 0 ? 1 : 0), y, m + i + 1, y + 1, blanco);
        }
        return img;
    }
    switch (marca % 4) {
    case 0:  // a bar
        img.Rectangulo(m - lado / 4, m - t / 2, m + lado / 4, m + t - t / 2, blanco);
        break;
    case 1:  // a cross
        img.Rectangulo(m - lado / 4, m - t / 2, m + lado / 4, m + t - t / 2, blanco);
        img.Rectangulo(m - t / 2, m - lado / 4, m + t - t / 2, m + lado / 4, blanco);
        break;
    case 2:  // a dot
        img.Elipse(r, r, lado / 6.0, lado / 6.0, blanco);
        break;
    default:  // a square
        img.Rectangulo(m - lado / 5, m - lado / 5, m + lado / 5, m + lado / 5, blanco);
        break;
    }
    return img;
}

bool ParBotones(const char* raiz, int lado, SColorMundo color, EPictograma pictograma)
{
    const std::string base = std::string("Graficos\\navegacion\\") + raiz;
    return GrabarGrafico(base + "_off.bmp", BotonRedondoMundo(lado, color, false, pictograma)) &&
           GrabarGrafico(base + "_on.bmp", BotonRedondoMundo(lado, color, true, pictograma));
}


// A star (full, or its left half), on black, with the mask of its shape.
CImagenMundo EstrellaGrafico(int lado, SColorMundo color, bool media, bool mascara)
{
    CImagenMundo img(lado, lado, 0);
    img.Color({0, 0, 0});
    const uint8_t c = mascara ? img.Color({255, 255, 255}) : img.Color(color);
    const double r = lado / 2.0;
    img.Elipse(r, r, r - 1.0, r - 1.0, c);
    if (media)
        img.Rectangulo(lado / 2, 0, lado, lado, 0);
    return img;
}

// A pitch role's icon (0..17, in the roles' order: goalkeeper, right back, left back, sweeper, left and
// right centre backs, right midfielder, right inside forward, centre forward, playmaker, left
// midfielder, right winger, central attacking midfielder, left winger, defensive midfielder, right and
// left attacking midfielders, left inside forward): a small pitch seen from behind its own goal,
// attacking up, with a dot where the role plays, in its line's colour (the goalkeeper yellow,
// defenders blue, midfielders orange, forwards red).
CImagenMundo RolCampoGrafico(int rol)
{
    struct SSitio {
        double u, v;  // across from the left touch line, down from the far goal line (0..1)
        int linea;    // 0 goalkeeper, 1 defence, 2 midfield, 3 attack
    };
    static const SSitio kSitios[18] = {
        {0.5, 1.0, 0},  {0.95, 0.74, 1}, {0.05, 0.74, 1}, {0.5, 0.9, 1},   {0.3, 0.8, 1},   {0.7, 0.8, 1},
        {0.95, 0.45, 2}, {0.72, 0.2, 3}, {0.5, 0.0, 3},   {0.5, 0.46, 2},  {0.05, 0.45, 2}, {0.95, 0.1, 3},
        {0.5, 0.28, 2},  {0.05, 0.1, 3}, {0.5, 0.64, 2},  {0.78, 0.32, 2}, {0.22, 0.32, 2}, {0.28, 0.2, 3},
    };
    static const SColorMundo kLineas[4] = {{250, 220, 30}, {40, 110, 240}, {250, 140, 20}, {225, 30, 40}};
    CImagenMundo img(16, 16, 0);
    img.Color({8, 16, 32});
    img.Rectangulo(0, 0, 16, 16, img.Color({30, 110, 50}));
    const uint8_t linea = img.Color({140, 200, 150});
    // The pitch keeps clear of the bottom two rows: the rows that show the icon cut its last row or two.
    img.Rectangulo(1, 1, 15, 2, linea);
    img.Rectangulo(1, 13, 15, 14, linea);
    img.Rectangulo(1, 1, 2, 14, linea);
    img.Rectangulo(14, 1, 15, 14, linea);
    img.Rectangulo(1, 7, 15, 8, linea);
    const SSitio& s = kSitios[rol >= 0 && rol < 18 ? rol : 0];
    const int x = static_cast<int>(std::lround(2 + s.u * 9)), y = static_cast<int>(std::lround(2 + s.v * 8));
    img.Rectangulo(x, y, x + 3, y + 3, img.Color(kLineas[s.linea]));
    return img;
}

// A player's state icon (incidenciaK is the state K + 1: injured; suspended for a red card, for a
// second yellow card, for accumulated bookings, for a yellow and a red; booked; suspended for two
// yellow cards, for disciplinary points, for a red card twice more; away with his national team):
// a red cross on white, the cards that brought it, or a pennant on its pole.
CImagenMundo IncidenciaGrafico(int k)
{
    CImagenMundo img(16, 16, 0);
    const uint8_t fondo = img.Color({8, 16, 32});
    const uint8_t rojo = img.Color({220, 30, 35}), amarillo = img.Color({250, 215, 30}), blanco = img.Color({245, 245, 245});
    // A card with a one-pixel rim of the ground, so that one in front stands off the one behind.
    auto tarjeta = [&](int x, int y, int ancho, int alto, uint8_t c) {
        img.Rectangulo(x - 1, y - 1, x + ancho + 1, y + alto + 1, fondo);
        img.Rectangulo(x, y, x + ancho, y + alto, c);
    };
    switch (k) {
    case 0:  // injured: a red cross on white
        img.Rectangulo(1, 1, 15, 15, blanco);
        img.Rectangulo(3, 6, 13, 10, rojo);
        img.Rectangulo(6, 3, 10, 13, rojo);
        break;
    case 2:  // a second yellow: a yellow card in front of the red one
        tarjeta(7, 1, 7, 10, rojo);
        tarjeta(2, 5, 7, 10, amarillo);
        break;
    case 3:  // accumulated bookings: three yellow cards fanned out
        tarjeta(8, 1, 6, 9, amarillo);
        tarjeta(5, 3, 6, 9, amarillo);
        tarjeta(2, 5, 6, 9, amarillo);
        break;
    case 4:  // a yellow and a red, side by side
        tarjeta(1, 3, 6, 10, amarillo);
        tarjeta(9, 3, 6, 10, rojo);
        break;
    case 5:  // booked: one yellow card
        tarjeta(4, 2, 8, 12, amarillo);
        break;
    case 6:  // two yellow cards, side by side
        tarjeta(1, 3, 6, 10, amarillo);
        tarjeta(9, 3, 6, 10, amarillo);
        break;
    case 7:  // disciplinary points: a white card with a red exclamation mark
        tarjeta(4, 2, 8, 12, blanco);
        img.Rectangulo(7, 4, 9, 10, rojo);
        img.Rectangulo(7, 11, 9, 13, rojo);
        break;
    case 10: {  // with his national team: a pennant on its pole
        img.Rectangulo(3, 1, 5, 15, img.Color({200, 200, 210}));
        const uint8_t banderin = img.Color({40, 120, 230});
        for (int y = 2; y < 11; ++y) {
            const int largo = 10 - 2 * std::abs(y - 6);
            img.Rectangulo(5, y, 5 + std::max(1, largo), y + 1, banderin);
        }
        img.Rectangulo(6, 5, 8, 8, amarillo);
        break;
    }
    default:  // a red card
        tarjeta(4, 2, 8, 12, rojo);
        break;
    }
    return img;
}

// The pictures of the shared widgets: stars, pitch roles, incidents, footedness,
// list header bars, scroll bar, arrows, number field bars and the position-fit
// indicator.
bool EscribirGraficosWidgets()
{
    bool ok = true;
    char ruta[96];
    for (int n = 1; n <= 2; ++n) {
        const bool media = n == 2;
        for (int grande = 0; grande < 2; ++grande) {
            const int lado = grande ? 18 : 12;
            const char* tam = grande ? "big" : "mini";
            std::snprintf(ruta, sizeof ruta, "Graficos\\Estrellas\\estrella_%s%d_negra.bmp", tam, n);
            ok = ok && GrabarGrafico(ruta, EstrellaGrafico(lado, {40, 40, 40}, media, false));
            std::snprintf(ruta, sizeof ruta, "Graficos\\Estrellas\\estrella_%s%d_blanca.bmp", tam, n);
            ok = ok && GrabarGrafico(ruta, EstrellaGrafico(lado, {240, 240, 240}, media, false));
            std::snprintf(ruta, sizeof ruta, "Graficos\\Estrellas\\estrella_%s%d_alpha.bmp", tam, n);
            ok = ok && GrabarGrafico(ruta, EstrellaGrafico(lado, {255, 255, 255}, media, true));
        }
    }
    for (int i = 1; i <= 18; ++i) {
        std::snprintf(ruta, sizeof ruta, "graficos\\camrol%02d.bmp", i);
        ok = ok && GrabarGrafico(ruta, RolCampoGrafico(i - 1));
    }
    for (int i = 0; i <= 10; ++i) {
        std::snprintf(ruta, sizeof ruta, "graficos\\incidencia%d.bmp", i);
        ok = ok && GrabarGrafico(ruta, IncidenciaGrafico(i));
    }
    for (const char* pie : {"zurdo", "diestro", "ambi"}) {
        const std::string base = std::string("Graficos\\botones\\Otros\\") + pie;
        ok = ok && GrabarGrafico(base + ".bmp", PieGrafico(12, pie[0] != 'd', pie[0] != 'z'));
        // Round, as the picture: a square mask showed its dark corners over the rows' light ground.
        ok = ok && GrabarGrafico(base + "_alpha.bmp", DiscoMascaraGrafico(12));
    }
    // Under the legend's three words, white: dark enough for them and as wide as the third one runs,
    // with the rows' footedness icon left of each word (left foot, right foot, both), so that the
    // legend says which icon each word names.
    ok = ok && GrabarGrafico("Graficos\\botones\\Otros\\leyenda.bmp", LeyendaPiesGrafico());
    ok = ok && GrabarGrafico("Graficos\\botones\\Otros\\leyenda_alpha.bmp", GraficosMundo::Mascara(210, 14, 255));
    // Header bars: lit and plain, and the masks; 17 high and 120 wide, except the designs whose
    // width places a header over its cells (the players-for-sale columns: number, name, average
    // and morale, role, position, price and wage, years) and the injured list's injury column, 180
    // wide (at 120 its caption ran off the bar's end onto the screen's ground).
    const auto anchoBarra = [](int n) {
        switch (n) {
        case 30: return 49;
        case 2: return 95;
        case 3: return 20;
        case 5: return 28;
        case 13: return 31;
        case 15: return 55;
        case 41: return 40;
        case 45: return 180;
        default: return 120;
        }
    };
    for (int n = 1; n <= 60; ++n) {
        const bool par = (n <= 30) || n == 35 || n == 36 || n == 41 || n == 43 || n == 44 || n == 45 || n >= 48;
        if (!par)
            continue;
        const int ancho = anchoBarra(n);
        const uint8_t t = static_cast<uint8_t>(60 + (n * 23) % 100);
        std::snprintf(ruta, sizeof ruta, "Graficos\\botones\\Barras\\barr_%02d_on.bmp", n);
        ok = ok && GrabarGrafico(ruta, GraficosMundo::RampaPaletaEntera(ancho, 17, {200, 170, 60}, {140, 110, 30}, {255, 230, 140}));
        std::snprintf(ruta, sizeof ruta, "Graficos\\botones\\Barras\\barr_%02d_off.bmp", n);
        ok = ok && GrabarGrafico(ruta, GraficosMundo::RampaPaletaEntera(ancho, 17, {40, t, 140}, {20, 40, 80}, {120, 150, 200}));
        std::snprintf(ruta, sizeof ruta, "Graficos\\botones\\Barras\\barr_%02d_alpha.bmp", n);
        ok = ok && GrabarGrafico(ruta, GraficosMundo::Mascara(ancho, 17, 255));
    }
    // The headers of the columns without a caption: yellow cards and red cards (21 wide), the weeks
    // injured (39) and the physio's column (22), each with its thing in the middle of the column.
    const struct {
        const char* raiz;
        double cx;        // the column's middle
        SColorMundo tarjeta;  // the card's colour; none (black) for the medical cross
    } kCabecerasPictograma[] = {
        {"barr_tro", 10.5, {210, 30, 30}}, {"barr_tam", 10.5, {245, 205, 30}}, {"barr_h", 19.5, {}}, {"barr_h2", 11, {}}};
    for (const auto& c : kCabecerasPictograma) {
        const std::string base = std::string("Graficos\\botones\\Barras\\") + c.raiz;
        for (const bool encendida : {true, false}) {
            CLienzoMundo l(120, 17);
            l.Color(encendida ? SColorMundo{255, 230, 140} : SColorMundo{120, 150, 200});
            l.Pintar();
            l.Degradado(1, encendida ? SColorMundo{200, 170, 60} : SColorMundo{40, 80, 140}, 16,
                        encendida ? SColorMundo{140, 110, 30} : SColorMundo{20, 40, 80});
            l.Rectangulo(1, 1, 118, 15);
            const SColorMundo tinta = encendida ? SColorMundo{20, 30, 60} : SColorMundo{255, 255, 255};
            if (c.tarjeta.r || c.tarjeta.g) {
                l.Color(tinta);
                l.RectanguloRedondo(c.cx - 4.5, 2.5, 9, 12, 1.5);
                l.Color(c.tarjeta);
                l.RectanguloRedondo(c.cx - 3.5, 3.5, 7, 10, 1);
            } else {
                l.Color({255, 255, 255});
                l.Rectangulo(c.cx - 2.8, 2, 5.6, 13);
                l.Rectangulo(c.cx - 6.5, 5.7, 13, 5.6);
                l.Color({200, 30, 40});
                l.Rectangulo(c.cx - 1.8, 3, 3.6, 11);
                l.Rectangulo(c.cx - 5.5, 6.7, 11, 3.6);
            }
            ok = ok && GrabarGrafico(base + (encendida ? "_on.bmp" : "_off.bmp"), l.Imagen());
        }
    }
    ok = ok && GrabarGrafico("Graficos\\botones\\Barras\\barr_h_alpha.bmp", GraficosMundo::Mascara(120, 17, 255));
    ok = ok && GrabarGrafico("Graficos\\botones\\Barras\\barra_1.bmp", GraficosMundo::RampaPaletaEntera(120, 17, {200, 170, 60}, {140, 110, 30}, {255, 230, 140}));
    ok = ok && GrabarGrafico("Graficos\\botones\\Barras\\barra_2.bmp", GraficosMundo::RampaPaletaEntera(120, 17, {40, 80, 140}, {20, 40, 80}, {120, 150, 200}));
    ok = ok && GrabarGrafico("Graficos\\botones\\Barras\\barra_alpha.bmp", GraficosMundo::Mascara(120, 17, 255));
    // Scroll bar: arrows and thumb pieces.
    const std::string scroll = "Graficos\\botones\\Scroll\\";
    for (const char* d : {"down", "up"}) {
        const int marca = d[0] == 'u' ? kMarcaArriba : kMarcaAbajo;
        ok = ok && GrabarGrafico(scroll + "flec_" + d + "_scroll_on.bmp", BotonGrafico(16, {90, 130, 190}, true, marca));
        ok = ok && GrabarGrafico(scroll + "flec_" + d + "_scroll_off.bmp", BotonGrafico(16, {90, 130, 190}, false, marca));
    }
    ok = ok && GrabarGrafico(scroll + "flec_down_scroll_alpha.bmp", GraficosMundo::Mascara(16, 16, 255));
    ok = ok && GrabarGrafico(scroll + "flec_Up_scroll_alpha.bmp", GraficosMundo::Mascara(16, 16, 255));
    for (const char* p : {"scrollbot_up", "scrollbot_down", "scrollbot_center"})
        ok = ok && GrabarGrafico(scroll + p + ".bmp", GraficosMundo::RampaPaletaEntera(16, p[10] == 'c' ? 8 : 4, {120, 160, 220}, {60, 90, 150}, {200, 220, 255}));
    // The drop-down arrow, the stepper's arrows and bars.
    ok = ok && GrabarGrafico("graficos\\flecortioff.bmp", BotonGrafico(10, {90, 110, 140}, false, 2));
    ok = ok && GrabarGrafico("graficos\\flecortion.bmp", BotonGrafico(10, {90, 110, 140}, true, 2));
    // The arrows: right (a cross), left (a bar), up and down (a triangle pointing that way).
    const struct {
        const char* lado;
        int marca;
        const char* rotulo;
    } kFlechas[] = {{"der", 1, nullptr}, {"izq", 0, nullptr}, {"up", kMarcaArriba, nullptr}, {"down", kMarcaAbajo, nullptr}};
    for (const auto& fl : kFlechas) {
        const char* lado = fl.lado;
        const std::string base = std::string("Graficos\\botones\\Flechas\\fle_") + lado;
        ok = ok && GrabarGrafico(base + "_on.bmp", fl.rotulo ? BotonGrafico(23, {60, 140, 200}, true, fl.marca, {fl.rotulo})
                                                             : BotonGrafico(23, {60, 140, 200}, true, fl.marca));
        ok = ok && GrabarGrafico(base + "_off.bmp", fl.rotulo ? BotonGrafico(23, {60, 140, 200}, false, fl.marca, {fl.rotulo})
                                                              : BotonGrafico(23, {60, 140, 200}, false, fl.marca));
        // Round, as the pictures: a square mask showed their dark corners around every stepper.
        ok = ok && GrabarGrafico(base + "_on_alpha.bmp", DiscoMascaraGrafico(23));
        ok = ok && GrabarGrafico(base + "_off_alpha.bmp", DiscoMascaraGrafico(23));
    }
    const struct {
        const char* nombre;
        int ancho;
    } kBarrasFicha[] = {{"barra2m", 64}, {"barra1m", 124}, {"linea_v_2", 124}};
    for (const auto& b : kBarrasFicha) {
        const std::string base = std::string("Graficos\\fichaj\\") + b.nombre;
        ok = ok && GrabarGrafico(base + ".bmp", GraficosMundo::RampaPaletaEntera(b.ancho, 13, {230, 230, 220}, {200, 200, 190}, {120, 120, 110}));
        ok = ok && GrabarGrafico(base + "_alpha.bmp", GraficosMundo::Mascara(b.ancho, 13, 255));
    }
    // Position-fit indicator: the arrow and three markers.
    ok = ok && GrabarGrafico("Graficos\\flec_on.bmp", BotonGrafico(17, {220, 200, 60}, true, 0));
    ok = ok && GrabarGrafico("Graficos\\flec_off.bmp", BotonGrafico(17, {220, 200, 60}, false, 0));
    ok = ok && GrabarGrafico("Graficos\\flec_on_alpha.bmp", GraficosMundo::Mascara(17, 17, 255));
    ok = ok && GrabarGrafico("Graficos\\flec_off_alpha.bmp", GraficosMundo::Mascara(17, 17, 255));
    const struct {
        const char* nombre;
        int lado;
    } kMarcas[] = {{"posc_big", 8}, {"posc_med", 6}, {"posc_peque", 4}};
    for (const auto& m : kMarcas) {
        const std::string base = std::string("Graficos\\") + m.nombre;
        ok = ok && GrabarGrafico(base + ".bmp", GraficosMundo::RampaPaletaEntera(m.lado, m.lado, {60, 200, 60}, {30, 140, 30}, {20, 90, 20}));
        ok = ok && GrabarGrafico(base + "_alpha.bmp", GraficosMundo::Mascara(m.lado, m.lado, 255));
    }
    // The tab strip: the whole strip with each tab selected, and its mask. Each tab is wide enough
    // for the longest caption ("Específicos") in a face whose accents show.
    constexpr int kAnchoPestana = 56;
    for (int t = 1; t <= 3; ++t) {
        CImagenMundo pest = GraficosMundo::RampaPaletaEntera(3 * kAnchoPestana, 13, {40, 70, 120}, {20, 40, 80}, {120, 150, 200});
        pest.Rectangulo((t - 1) * kAnchoPestana, 0, t * kAnchoPestana, 13, pest.Color({200, 170, 60}));
        ok = ok && GrabarGrafico("Graficos\\botones\\Otros\\pest_" + std::to_string(t) + ".bmp", pest);
    }
    ok = ok && GrabarGrafico("Graficos\\botones\\Otros\\pest_alpha.bmp", GraficosMundo::Mascara(3 * kAnchoPestana, 13, 255));
    // The country and division selector: background, the ten league flags, the bar.
    ok = ok && GrabarGrafico("graficos\\CtlPaisDiv\\fondo.bmp", GraficosMundo::RampaPaletaEntera(136, 192, {40, 60, 100}, {15, 25, 45}, {140, 170, 220}));
    ok = ok && GrabarGrafico("graficos\\CtlPaisDiv\\fondo_alpha.bmp", GraficosMundo::Mascara(136, 192, 255));
    // The ten league countries' flags, waving (the sample world's flags of those countries).
    const struct {
        const char* raiz;
        unsigned pais;
    } kLigas[] = {{"espa", 22}, {"ital", 36}, {"ingla", 30}, {"alem", 2},  {"franc", 24},
                  {"argen", 3}, {"portu", 47}, {"esco", 19}, {"holan", 27}, {"belgi", 12}};
    for (const auto& liga : kLigas)
        ok = ok && GrabarGrafico(std::string("graficos\\seleccioneuro\\") + liga.raiz + "_on.bmp",
                                 DibujarBanderaOndeandoMundo(COpcionesMundo().m_nSemilla, liga.pais, 86, 83, false));
    ok = ok && GrabarGrafico("graficos\\seleccioneuro\\bandera_alpha.bmp",
                             DibujarBanderaOndeandoMundo(COpcionesMundo().m_nSemilla, 22, 86, 83, true));
    // The drop-down button of the squad's views, the market's filter, the country and division
    // selectors and the player card's positions: an arrow pointing down, where their lists open. Most
    // of them are drop-down buttons that set their picture 6 pixels in from their right edge, so a
    // 16-pixel one shows the picture's right 10 columns: the arrow stands there.
    ok = ok && GrabarGrafico("Graficos\\botones\\Barras\\bar00_Off.bmp",
                             BotonFlechaMundo(16, 16, {40, 80, 140}, {20, 40, 80}, {120, 150, 200}, {255, 255, 255},
                                              EFlechaBoton::Abajo, 11, 7));
    ok = ok && GrabarGrafico("Graficos\\botones\\Barras\\bar00_On.bmp",
                             BotonFlechaMundo(16, 16, {200, 170, 60}, {140, 110, 30}, {255, 230, 140}, {40, 30, 10},
                                              EFlechaBoton::Abajo, 11, 7));
    ok = ok && GrabarGrafico("Graficos\\botones\\Barras\\bar00_alpha.bmp", GraficosMundo::Mascara(16, 16, 255));
    // The mini-pitch's markers: plain discs, as the screen writes the shirt number on them; the
    // attacking place (arrow) orange, the defending one (ball) blue, the rival's ball red.
    const struct {
        const char* nombre;
        SColorMundo color;
    } kMarcadores[] = {{"flecha_med_on", {190, 80, 40}}, {"flecha_med_off", {190, 80, 40}},
                       {"bola_med2_on", {60, 120, 200}}, {"bola_med2_off", {60, 120, 200}},
                       {"bola_med1_off", {150, 40, 40}}};
    for (const auto& m : kMarcadores)
        ok = ok && GrabarGrafico(std::string("Graficos\\botones\\Flechas2\\") + m.nombre + ".bmp",
                                 BotonGrafico(20, m.color, m.nombre[std::strlen(m.nombre) - 1] == 'n', -1));
    ok = ok && GrabarGrafico("Graficos\\botones\\Flechas2\\flecha_med_alpha.bmp", DiscoMascaraGrafico(20));
    ok = ok && GrabarGrafico("Graficos\\botones\\Flechas2\\bola_med_alpha.bmp", DiscoMascaraGrafico(20));
    // Masks of the team window's and match header's arrows.
    ok = ok && GrabarGrafico("Graficos\\Navegacion\\jugactivo_izq_alpha.bmp", FlechaGrafico(12, 10, false));
    ok = ok && GrabarGrafico("Graficos\\Navegacion\\jugactivo_der_alpha.bmp", FlechaGrafico(12, 10, true));
    return ok;
}

}  // namespace

bool EscribirGraficosPantallasMundo()
{
    g_nGraficosEscritos = 0;
    bool ok = true;
    char ruta[64];
    for (unsigned n : kFondosPantallas) {
        std::snprintf(ruta, sizeof ruta, "graficos\\fondos\\fondo%02u.jpg", n);
        // The credits (50) fill the whole screen; the others start below the top bar.
        const int alto = n == 50 ? 600 : kAltoFondoMarco;
        const uint8_t tono = static_cast<uint8_t>(40 + (n * 37) % 120);
        CImagenMundo fondo = GraficosMundo::RampaPaletaEntera(800, alto, {20, static_cast<uint8_t>(tono / 2), tono}, {10, 30, 50}, {60, 90, 120});
        if (n == kFondoTacticas)
            PlacasTacticasGrafico(fondo);
        if (n == kFondoHub)
            PlacaNoticiasGrafico(fondo);
        if (n == kFondoNoticias)
            PlacaArticuloGrafico(fondo);
        if (n == kFondoRecords)
            PlacasRecordsGrafico(fondo);
        if (n == kFondoTienda)
            PlacasTiendaGrafico(fondo);
        if (n == kFondoCalendario)
            PlacasCalendarioGrafico(fondo);
        ok = ok && GrabarGrafico(ruta, fondo);
    }
    ok = ok && GrabarGrafico("graficos\\editor_equipos\\editor_equipos_fondo.jpg",
                             GraficosMundo::RampaPaletaEntera(800, kAltoFondoMarco, {40, 60, 40}, {10, 20, 10}, {80, 120, 80}));
    ok = ok && GrabarGrafico("graficos\\editor_equipos\\FONDO_EDITOR_CARAS.jpg",
                             GraficosMundo::RampaPaletaEntera(800, kAltoFondoMarco, {60, 40, 40}, {20, 10, 10}, {120, 80, 80}));
    // The team editor's plus and minus buttons and its attribute rows (first, middle, last).
    for (const char* b : {"bot24", "bot25"}) {
        const char* rotulo = b[4] == '4' ? "+" : "-";
        const std::string base = std::string("graficos\\editor_equipos\\") + b;
        ok = ok && GrabarGrafico(base + "_off.bmp", BotonGrafico(18, {150, 60, 40}, false, 0, {rotulo}));
        ok = ok && GrabarGrafico(base + "_on.bmp", BotonGrafico(18, {150, 60, 40}, true, 0, {rotulo}));
        ok = ok && GrabarGrafico(base + "_off_alpha.bmp", GraficosMundo::Mascara(18, 18, 255));
    }
    for (const char* l : {"up", "center", "down"}) {
        const std::string base = std::string("graficos\\editor_equipos\\linea2_") + l + "_on";
        ok = ok && GrabarGrafico(base + ".bmp", GraficosMundo::RampaPaletaEntera(145, 18, {240, 225, 150}, {200, 180, 100}, {255, 250, 210}));
        ok = ok && GrabarGrafico(base + "_alpha.bmp", GraficosMundo::Mascara(145, 18, 200));
    }

    // Frame bars: top (its first 52 rows opaque, the rest blended), right and bottom.
    ok = ok && GrabarGrafico("Graficos\\navegacion\\arriba.jpg", GraficosMundo::RampaPaletaEntera(800, 80, {30, 60, 110}, {10, 25, 50}, {90, 140, 200}));
    {
        CImagenMundo alfa = GraficosMundo::Mascara(800, 80, 255);
        for (int y = 52; y < 80; ++y) {
            const uint8_t v = static_cast<uint8_t>(200 - (y - 52) * 7);
            alfa.Rectangulo(0, y, 800, y + 1, alfa.Color({v, v, v}));
        }
        ok = ok && GrabarGrafico("Graficos\\navegacion\\arriba_alpha.bmp", alfa);
    }
    ok = ok && GrabarGrafico("Graficos\\navegacion\\barra_der.jpg", GraficosMundo::RampaPaletaEntera(130, 600, {20, 45, 90}, {10, 20, 45}, {90, 140, 200}));
    // The right bar shows below the top one only: the screen's title stands across both at the top
    // right, and the bar's edge would cross it. It fades in where the top bar fades out.
    {
        CImagenMundo alfa = GraficosMundo::Mascara(130, 600, 210);
        for (int y = 0; y < 80; ++y) {
            const uint8_t v = static_cast<uint8_t>(y < 52 ? 0 : (y - 52) * 210 / 28);
            alfa.Rectangulo(0, y, 130, y + 1, alfa.Color({v, v, v}));
        }
        ok = ok && GrabarGrafico("Graficos\\navegacion\\barra_der_alpha.bmp", alfa);
    }
    ok = ok && GrabarGrafico("Graficos\\navegacion\\abajo.jpg", GraficosMundo::RampaPaletaEntera(800, 40, {15, 35, 70}, {5, 15, 35}, {90, 140, 200}));
    // The bottom bar fades in over its first 20 rows: screens place texts and boxes down to about
    // y 572 (the job offers' club details), which a hard line at the bar's top edge would cross.
    {
        CImagenMundo alfa = GraficosMundo::Mascara(800, 40, 220);
        for (int y = 0; y < 20; ++y) {
            const uint8_t v = static_cast<uint8_t>(y * 11);
            alfa.Rectangulo(0, y, 800, y + 1, alfa.Color({v, v, v}));
        }
        ok = ok && GrabarGrafico("Graficos\\navegacion\\abajo_alpha.bmp", alfa);
    }

    // Standard buttons (22 pixels), back and continue (26), the hub and the sections.
    // Standard buttons (22 pixels), back and continue (26), the hub and the sections: each a
    // pictogram of its action (the tooltip names it in the player's language).
    ok = ok && ParBotones("bot_salirmen", 22, {160, 40, 40}, EPictograma::Lista);
    ok = ok && ParBotones("bot_salir", 22, {120, 40, 90}, EPictograma::Bandera);
    ok = ok && ParBotones("bot_salirwin", 22, {180, 60, 20}, EPictograma::Puerta);
    ok = ok && ParBotones("bot_ayuda", 22, {40, 120, 60}, EPictograma::Ayuda);
    ok = ok && ParBotones("bot_config", 22, {60, 80, 160}, EPictograma::Engranaje);
    ok = ok && ParBotones("bot_partido", 22, {30, 130, 30}, EPictograma::Balon);
    ok = ok && ParBotones("bot_volver", 26, {150, 120, 20}, EPictograma::Volver);
    ok = ok && ParBotones("bot_avanzar", 26, {20, 140, 150}, EPictograma::Avanzar);
    ok = ok && GrabarGrafico("Graficos\\navegacion\\bot_menu_manager_on.bmp",
                             BotonRedondoMundo(30, {200, 160, 30}, true, EPictograma::Casa));
    ok = ok && ParBotones("bot_entrenamiento", 26, {40, 100, 170}, EPictograma::Silbato);
    ok = ok && ParBotones("bot_finanzas", 26, {40, 150, 80}, EPictograma::Monedas);
    ok = ok && ParBotones("bot_mercado_jugadores", 26, {170, 90, 40}, EPictograma::Traspaso);
    ok = ok && ParBotones("bot_seguimiento", 26, {130, 60, 160}, EPictograma::Prismaticos);
    ok = ok && ParBotones("bot_mercado_entrenadores", 26, {160, 50, 90}, EPictograma::Corbata);

    // The hub's three statements are written with the club screens' pictures.

    // Section panel: the menu row, its closing piece and the mask.
    ok = ok && GrabarGrafico("Graficos\\navegacion\\boton_opciones.bmp", GraficosMundo::RampaPaletaEntera(110, 15, {40, 70, 120}, {25, 45, 85}, {70, 110, 170}));
    ok = ok && GrabarGrafico("Graficos\\navegacion\\boton_cierre_opciones.bmp", GraficosMundo::RampaPaletaEntera(110, 8, {90, 140, 200}, {40, 70, 120}, {90, 140, 200}));
    ok = ok && GrabarGrafico("Graficos\\navegacion\\boton_cierre_opciones_alpha.bmp", GraficosMundo::Mascara(110, 8, 255));
    // The panel's first three rows lie under the section buttons and carry no entry: the mask leaves
    // them out, so the menu starts at its first entry and the buttons stand over the screen's ground.
    {
        CImagenMundo mascara = GraficosMundo::Mascara(110, 360, 235);
        mascara.Rectangulo(0, 0, 110, 3 * 15, mascara.Color({0, 0, 0}));
        ok = ok && GrabarGrafico("Graficos\\navegacion\\alpha_opciones.bmp", mascara);
    }

    // Message window and its buttons.
    ok = ok && GrabarGrafico("Graficos\\VentanaMensajes\\ventana_personajes_fondo.jpg",
                             GraficosMundo::RampaPaletaEntera(480, 240, {40, 60, 100}, {15, 25, 45}, {140, 170, 220}));
    ok = ok && GrabarGrafico("Graficos\\Botones\\General\\bot_off.bmp", GraficosMundo::RampaPaletaEntera(80, 24, {50, 80, 130}, {30, 50, 90}, {120, 150, 200}));
    ok = ok && GrabarGrafico("Graficos\\Botones\\General\\bot_on.bmp", GraficosMundo::RampaPaletaEntera(80, 24, {90, 130, 190}, {50, 80, 130}, {200, 220, 255}));
    ok = ok && GrabarGrafico("Graficos\\Botones\\General\\bot_off_alpha.bmp", GraficosMundo::Mascara(80, 24, 255));
    ok = ok && GrabarGrafico("Graficos\\Botones\\General\\bot_on_alpha.bmp", GraficosMundo::Mascara(80, 24, 255));

    // Analysis window: progress and results.
    ok = ok && GrabarGrafico("graficos\\Ventana_Analisis\\ventana_analisis.jpg",
                             GraficosMundo::RampaPaletaEntera(300, 180, {30, 50, 90}, {10, 20, 40}, {120, 160, 220}));
    ok = ok && GrabarGrafico("graficos\\Ventana_Analisis\\ventana_analisis_emparejamientos.jpg",
                             GraficosMundo::RampaPaletaEntera(323, 230, {30, 50, 90}, {10, 20, 40}, {120, 160, 220}));
    // The player button's pop-up menu: bars in three colours and lit, and its
    // two caps with their masks, all one entry (16 pixels) high.
    const SColorMundo kBarras[3][2] = {{{50, 80, 140}, {25, 40, 80}}, {{60, 120, 70}, {30, 60, 35}}, {{130, 70, 50}, {70, 35, 25}}};
    for (int v = 0; v < 3; ++v) {
        const std::string n = std::to_string(v + 1);
        ok = ok && GrabarGrafico("Graficos\\Emergente\\barra_izq_" + n + ".bmp", GraficosMundo::RampaPaletaEntera(10, 16, kBarras[v][0], kBarras[v][1], {200, 210, 230}));
        ok = ok && GrabarGrafico("Graficos\\Emergente\\barra_der_" + n + ".bmp", GraficosMundo::RampaPaletaEntera(10, 16, kBarras[v][0], kBarras[v][1], {200, 210, 230}));
        ok = ok && GrabarGrafico("Graficos\\Emergente\\barra_med_" + n + ".bmp", GraficosMundo::RampaPaletaEntera(8, 16, kBarras[v][0], kBarras[v][1], kBarras[v][0]));
    }
    for (const char* parte : {"izq", "der", "med"})
        ok = ok && GrabarGrafico(std::string("Graficos\\Emergente\\barra_") + parte + "_on.bmp",
                                 GraficosMundo::RampaPaletaEntera(parte[0] == 'm' ? 8 : 10, 16, {200, 170, 60}, {140, 110, 30}, {255, 230, 140}));
    for (const char* cap : {"top", "down"}) {
        for (const char* parte : {"izq", "med", "der"}) {
            const std::string base = std::string("Graficos\\Emergente\\") + cap + "_" + parte;
            const int ancho = parte[0] == 'm' ? 8 : 10;
            ok = ok && GrabarGrafico(base + ".bmp", GraficosMundo::RampaPaletaEntera(ancho, 16, {70, 100, 160}, {35, 50, 90}, {200, 210, 230}));
            ok = ok && GrabarGrafico(base + "_alpha.bmp", GraficosMundo::Mascara(ancho, 16, 230));
        }
    }
    // The picture the main window shows while the game starts, and the mask of the country
    // selector's flag (80 x 60).
    ok = ok && GrabarGrafico("Graficos\\presentacion.jpg", GraficosMundo::RampaPaletaEntera(800, 600, {30, 60, 110}, {5, 10, 25}, {80, 110, 160}));
    {
        const std::vector<uint8_t> alfa = GifAnimadoMundo(
            {DibujarBanderaOndeandoMundo(COpcionesMundo().m_nSemilla, 1, kAnchoBanderaOndeando, kAltoBanderaOndeando, true)}, {0});
        ok = ok && !alfa.empty() && CrearCarpetasMundo("dbdat\\aniband") && GrabarFicheroMundo("dbdat\\aniband\\alpha.gif", alfa);
        g_nGraficosEscritos += ok ? 1 : 0;
    }
    // The chat button of an online screen.
    ok = ok && GrabarGrafico("e.bmp", BotonGrafico(22, {32, 32, 255}, false, 2));
    ok = ok && EscribirGraficosWidgets();
    // The league standings pages and their popup.
    ok = ok && EscribirGraficosClasificacionMundo();
    // The squad and match screens.
    ok = ok && EscribirGraficosPlantillaMundo();
    // The start menu, help and credits.
    ok = ok && EscribirGraficosInicioMundo();
    // The new-game screens.
    ok = ok && EscribirGraficosSeleccionMundo();
    // The club screens.
    ok = ok && EscribirGraficosClubMundo();
    ok = ok && EscribirGraficosOficinaMundo();
    ok = ok && EscribirGraficosEstadioMundo();
    // The match options pages.
    ok = ok && EscribirGraficosOpcionesPartidoMundo();
    // The competition widgets.
    ok = ok && EscribirGraficosCompeticionesMundo();
    // The award pages, the end-of-season tables and the quick player card.
    ok = ok && EscribirGraficosPremiosMundo();
    // The goal gallery.
    ok = ok && EscribirGraficosGaleriaMundo();
    // The calendar.
    ok = ok && EscribirGraficosCalendarioMundo();
    // The draw screen.
    ok = ok && EscribirGraficosSorteoMundo();
    // The training screen and its dialogs.
    ok = ok && EscribirGraficosEntrenamientoMundo();
    // The transfer screens.
    ok = ok && EscribirGraficosFichajesMundo();
    // The champion screen's backgrounds.
    ok = ok && EscribirGraficosCampeonMundo();
    // The windows before an online game.
    ok = ok && EscribirGraficosOnlineMundo();
    return ok;
}

int NumGraficosPantallasMundo()
{
    return g_nGraficosEscritos + NumGraficosClasificacionMundo() + NumGraficosPlantillaMundo() + NumGraficosInicioMundo() +
           NumGraficosClubMundo() + NumGraficosOficinaMundo() + NumGraficosSeleccionMundo() + NumGraficosCompeticionesMundo() +
           NumGraficosOpcionesPartidoMundo() + NumGraficosPremiosMundo() + NumGraficosGaleriaMundo() +
           NumGraficosEntrenamientoMundo() + NumGraficosEstadioMundo() + NumGraficosCalendarioMundo() +
           NumGraficosFichajesMundo() + NumGraficosSorteoMundo() + NumGraficosCampeonMundo() +
           NumGraficosOnlineMundo();
}
