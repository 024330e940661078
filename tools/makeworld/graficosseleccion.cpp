// The new-game screens' stand-in pictures: the world map and its regions, rows, buttons and windows.
#include "tools/makeworld/graficosseleccion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <cairo.h>

#include "app/regionesmapa.h"
#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"
#include "tools/makeworld/lienzomundo.h"
#include "tools/makeworld/pictogramasmundo.h"
#include "tools/worldtext/textosmundo.h"

namespace {

int g_nGraficosSeleccion = 0;

bool GrabarSeleccion(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosSeleccion);
}

// A picture whose palette index i is the grey level i, so that an index
// drawn is the value read back at 8 bits (the country maps and the masks).
CImagenMundo GrisesSeleccion(int ancho, int alto)
{
    CImagenMundo img(ancho, alto, 0);
    for (int i = 0; i < 256; ++i)
        img.Color({static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i)});
    return img;
}

constexpr int kAnchoMapaSeleccion = 400;
int AltoMapaSeleccion(int region)
{
    const int alto = 240 - ArribaRegionMapa(region);
    return alto < 60 ? 60 : alto;
}

std::vector<uint32_t> TierraRegionSeleccion(int region);

// The map window's drop-down buttons (region, country, division): a tile with a light arrow
// pointing down on it (it was the tile alone).
CImagenMundo DesplegableSeleccion(SColorMundo arriba, SColorMundo abajo, SColorMundo flecha)
{
    CLienzoMundo l(25, 17);
    l.Degradado(0, arriba, 17, abajo);
    l.Pintar();
    const double xy[6] = {7.0, 6.0, 18.0, 6.0, 12.5, 12.0};
    l.Color(flecha);
    l.Poligono(xy, 3);
    cairo_fill(l.Cr());
    return l.Imagen(abajo);
}

// The map window's close button: a red tile with a light cross on it (it was the tile alone).
CImagenMundo CruzSeleccion(SColorMundo arriba, SColorMundo abajo, SColorMundo cruz)
{
    CLienzoMundo l(28, 24);
    l.Degradado(0, arriba, 24, abajo);
    l.Pintar();
    const double xy[4] = {9.0, 7.0, 19.0, 17.0};
    cairo_t* cr = l.Cr();
    cairo_move_to(cr, xy[0], xy[1]);
    cairo_line_to(cr, xy[2], xy[3]);
    cairo_move_to(cr, xy[2], xy[1]);
    cairo_line_to(cr, xy[0], xy[3]);
    l.Trazo(cruz, 3.0);
    cairo_new_path(cr);
    return l.Imagen(abajo);
}

// A value in [0, 1) from a point of a grid and a seed, the same every run.
double AzarSeleccion(int x, int y, uint32_t semilla)
{
    uint32_t h = semilla * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^ static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<double>(h & 0xFFFFFF) / 16777216.0;
}

// Smooth noise in [0, 1): the grid's values of cells `paso` pixels wide, blended between them.
double RuidoSeleccion(double x, double y, double paso, uint32_t semilla)
{
    const double gx = x / paso, gy = y / paso;
    const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
    const double fx = gx - ix, fy = gy - iy;
    const double sx = fx * fx * (3.0 - 2.0 * fx), sy = fy * fy * (3.0 - 2.0 * fy);
    const double a = AzarSeleccion(ix, iy, semilla), b = AzarSeleccion(ix + 1, iy, semilla);
    const double c = AzarSeleccion(ix, iy + 1, semilla), d = AzarSeleccion(ix + 1, iy + 1, semilla);
    return (a + (b - a) * sx) * (1.0 - sy) + (c + (d - c) * sx) * sy;
}

}  // namespace

std::vector<uint32_t> TierraRegionMapaMundo(int region, int& ancho, int& alto)
{
    ancho = kAnchoMapaSeleccion;
    alto = AltoMapaSeleccion(region);
    return TierraRegionSeleccion(region);
}

namespace {

// Where each country of the regions' lists lies (longitude and latitude of its middle, degrees) and
// about how far it reaches (degrees): the region maps put the countries where a player looks for
// them, Spain south-west of France, Iceland out in the north-west.
struct SSitioPais {
    uint8_t pais;
    double lon, lat, radio;
};
constexpr SSitioPais kSitiosPaises[] = {
    // western Europe
    {2, 10.4, 51.1, 3.2},   {75, -6.9, 62.0, 0.8},  {5, 14.5, 47.6, 1.7},  {12, 4.5, 50.6, 1.1},
    {18, 9.5, 56.0, 1.5},   {19, -4.2, 56.8, 1.8},  {22, -3.7, 40.2, 4.6}, {24, 2.3, 46.6, 4.4},
    {27, 5.3, 52.4, 1.2},   {30, -1.5, 52.6, 2.3},  {31, -8.0, 53.2, 1.9}, {32, -6.7, 54.7, 0.8},
    {33, -18.5, 64.9, 2.4}, {34, 14.4, 35.9, 0.5},  {36, 12.5, 42.8, 3.0}, {77, 9.55, 47.15, 0.3},
    {38, 6.1, 49.8, 0.5},   {40, 12.45, 43.94, 0.3}, {45, -3.8, 52.3, 1.0}, {47, -8.2, 39.6, 2.0},
    {54, 8.2, 46.8, 1.2},
    // eastern Europe
    {1, 20.0, 41.1, 0.9},   {7, 17.8, 44.2, 1.2},   {9, 47.7, 40.3, 1.5},  {11, 28.0, 53.7, 2.5},
    {17, 25.5, 42.7, 1.7},  {20, 15.8, 45.4, 1.3},  {21, 33.2, 35.0, 0.7}, {90, 28.5, 47.2, 1.0},
    {23, 26.0, 63.0, 3.0},  {26, 22.0, 39.3, 1.8},  {29, 19.2, 47.1, 1.6}, {112, 21.7, 41.6, 0.8},
    {37, 24.8, 56.9, 1.3},  {39, 23.9, 55.3, 1.3},  {42, 25.5, 58.7, 1.2}, {44, 9.5, 61.0, 2.8},
    {46, 19.6, 48.7, 1.1},  {48, 19.3, 52.1, 2.7},  {49, 15.4, 49.8, 1.4}, {50, 25.0, 45.9, 2.3},
    {53, 15.5, 61.5, 3.0},  {55, 35.0, 39.0, 4.0},  {56, 31.2, 49.0, 3.4}, {58, 20.8, 44.0, 1.4},
    // North America
    {61, -98.0, 39.0, 14.0}, {83, -102.0, 23.6, 7.0},
    // South America
    {3, -64.0, -34.0, 7.5},  {8, -64.7, -16.7, 4.0}, {10, -52.0, -10.0, 12.0}, {14, -71.0, -32.0, 3.0},
    {16, -73.0, 4.0, 4.5},   {89, -66.0, 7.0, 4.0},  {64, -78.5, -1.5, 2.3},   {59, -75.0, -9.5, 4.5},
    {57, -58.0, -23.4, 3.0}, {72, -56.0, -32.8, 2.0},
    // western Asia
    {114, 35.0, 31.4, 1.0}, {6, 43.4, 42.3, 1.4}, {15, 44.9, 40.1, 1.1}, {62, 53.7, 32.4, 6.0}, {35, 45.0, 24.0, 7.0},
    // eastern Asia, Oceania, Africa
    {65, 138.0, 36.5, 4.0}, {4, 134.0, -25.0, 15.0},
    {66, 30.0, 26.5, 5.0},  {41, -7.0, 31.8, 4.0},  {43, 8.7, 9.1, 5.0},   {52, 24.7, -29.0, 5.5},
};

const SSitioPais* SitioPais(uint32_t pais)
{
    for (const SSitioPais& s : kSitiosPaises)
        if (s.pais == pais)
            return &s;
    return nullptr;
}

// The land of a region's map: each pixel the country whose place is nearest for its size (a
// distance measured in the country's own reach), where the coast that wanders round the places
// lets it be land; 0 for the sea. Only the countries the world's table names are on it (a few
// numbers of the fixed lists have no country). The countries' shapes, the mask and the country
// picture the clicks read all come from it.
std::vector<uint32_t> TierraRegionSeleccion(int region)
{
    const int ancho = kAnchoMapaSeleccion, alto = AltoMapaSeleccion(region);
    struct SSemilla {
        double x, y, radio;
        uint32_t pais;
    };
    std::vector<SSitioPais> sitios;
    for (uint32_t k = 0;; ++k) {
        const uint32_t pais = PaisDeRegion(k, static_cast<uint32_t>(region));
        if (!pais)
            break;
        if (pais >= kNumPaisesMundo)
            continue;
        const SSitioPais* s = SitioPais(pais);
        sitios.push_back(s ? *s : SSitioPais{static_cast<uint8_t>(pais), 0.0, 0.0, 1.0});
    }
    std::vector<uint32_t> tierra(static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto), 0);
    if (sitios.empty())
        return tierra;
    // The region's box in degrees (longitudes shrunk by the cosine of its middle latitude), fitted
    // into the picture with a margin; the width may stretch up to 1.8 times the height's scale, as
    // the picture is much wider than most regions.
    double lat0 = 1e9, lat1 = -1e9;
    for (const SSitioPais& s : sitios) {
        lat0 = std::min(lat0, s.lat - s.radio);
        lat1 = std::max(lat1, s.lat + s.radio);
    }
    const double coseno = std::cos(0.5 * (lat0 + lat1) * 3.14159265358979 / 180.0);
    double x0 = 1e9, x1 = -1e9;
    for (const SSitioPais& s : sitios) {
        x0 = std::min(x0, s.lon * coseno - s.radio);
        x1 = std::max(x1, s.lon * coseno + s.radio);
    }
    const double margen = 10.0;
    const double escalaY = (alto - 2.0 * margen) / std::max(lat1 - lat0, 1.0);
    const double escalaX = std::min((ancho - 2.0 * margen) / std::max(x1 - x0, 1.0), 1.8 * escalaY);
    const double escala = std::min(escalaX, escalaY);
    const double izquierda = 0.5 * (ancho - (x1 - x0) * escalaX) - x0 * escalaX;
    const double arriba = 0.5 * (alto - (lat1 - lat0) * escalaY) + lat1 * escalaY;
    std::vector<SSemilla> semillas;
    for (const SSitioPais& s : sitios)
        semillas.push_back({izquierda + s.lon * coseno * escalaX, arriba - s.lat * escalaY,
                            std::max(s.radio * escala, 10.0), s.pais});
    // Neighbours far apart for their size would float as islands in a continent's empty middle:
    // each country reaches towards its nearest neighbour (up to 2.2 times its own reach).
    std::vector<double> alcance(semillas.size(), 0.0);
    for (std::size_t i = 0; i < semillas.size(); ++i) {
        double cerca = 1e9;
        for (std::size_t j = 0; j < semillas.size(); ++j)
            if (j != i)
                cerca = std::min(cerca, std::hypot(semillas[j].x - semillas[i].x, semillas[j].y - semillas[i].y));
        alcance[i] = cerca < 1e9 ? std::clamp(0.62 * cerca, semillas[i].radio, 2.2 * semillas[i].radio) : semillas[i].radio;
    }
    for (std::size_t i = 0; i < semillas.size(); ++i)
        semillas[i].radio = alcance[i];
    // Small countries crowd their neighbours at this scale: the places are pushed apart a little at
    // a time until each keeps land enough to point at, staying inside the picture.
    for (int vuelta = 0; vuelta < 60; ++vuelta)
        for (std::size_t i = 0; i < semillas.size(); ++i)
            for (std::size_t j = i + 1; j < semillas.size(); ++j) {
                SSemilla& a = semillas[i];
                SSemilla& b = semillas[j];
                const double dx = b.x - a.x, dy = b.y - a.y;
                const double d = std::max(std::hypot(dx, dy), 0.01);
                const double minimo = 0.9 * (std::min(a.radio, b.radio) + 10.0);
                if (d >= minimo)
                    continue;
                const double empuje = 0.25 * (minimo - d) / d;
                a.x = std::clamp(a.x - dx * empuje, margen, ancho - margen);
                a.y = std::clamp(a.y - dy * empuje, margen, alto - margen);
                b.x = std::clamp(b.x + dx * empuje, margen, ancho - margen);
                b.y = std::clamp(b.y + dy * empuje, margen, alto - margen);
            }
    // The lands as they now reach, fitted whole into the picture (the last step could push a coast
    // over its edge, where it would be cut).
    double bx0 = 1e9, by0 = 1e9, bx1 = -1e9, by1 = -1e9;
    for (const SSemilla& s : semillas) {
        bx0 = std::min(bx0, s.x - 1.1 * s.radio);
        by0 = std::min(by0, s.y - 1.1 * s.radio);
        bx1 = std::max(bx1, s.x + 1.1 * s.radio);
        by1 = std::max(by1, s.y + 1.1 * s.radio);
    }
    const double ajuste = std::min({1.0, (ancho - 4.0) / (bx1 - bx0), (alto - 4.0) / (by1 - by0)});
    for (SSemilla& s : semillas) {
        s.x = 0.5 * ancho + (s.x - 0.5 * (bx0 + bx1)) * ajuste;
        s.y = 0.5 * alto + (s.y - 0.5 * (by0 + by1)) * ajuste;
        s.radio *= ajuste;
    }
    const uint32_t semilla = 101u + static_cast<uint32_t>(region);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            double mejor = 1e9;
            uint32_t pais = 0;
            for (const SSemilla& s : semillas) {
                const double d = std::hypot(x - s.x, y - s.y) / s.radio;
                if (d < mejor) {
                    mejor = d;
                    pais = s.pais;
                }
            }
            const double costa = 1.0 + 0.45 * (RuidoSeleccion(x, y, 17.0, semilla) - 0.5) +
                                 0.25 * (RuidoSeleccion(x, y, 6.0, semilla + 1) - 0.5);
            if (mejor < costa)
                tierra[static_cast<std::size_t>(y) * ancho + x] = pais;
        }
    return tierra;
}

// The region's map, sea and countries, with one country lit (0: none): the sea darker far from the
// coast, each country its own green with a little relief, the borders between them dark, the coast
// light.
CImagenMundo MapaRegionSeleccion(int region, const std::vector<uint32_t>& tierra, uint32_t lit)
{
    const int ancho = kAnchoMapaSeleccion, alto = AltoMapaSeleccion(region);
    CLienzoMundo l(ancho, alto);
    l.Degradado(0, {30, 70, 130}, alto, {14, 40, 90});
    l.Pintar();
    auto en = [&](int x, int y) {
        return x < 0 || y < 0 || x >= ancho || y >= alto ? 0u : tierra[static_cast<std::size_t>(y) * ancho + x];
    };
    const uint32_t semilla = 301u + static_cast<uint32_t>(region);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            const uint32_t pais = en(x, y);
            if (!pais) {
                // Shallow water along the coast.
                bool cerca = false;
                for (int d = -3; d <= 3 && !cerca; ++d)
                    cerca = en(x + d, y) || en(x, y + d);
                if (cerca)
                    l.PonerPixel(x, y, {50, 110, 170});
                continue;
            }
            const bool borde = en(x + 1, y) != pais || en(x, y + 1) != pais || en(x - 1, y) != pais || en(x, y - 1) != pais;
            const bool costa = !en(x + 1, y) || !en(x, y + 1) || !en(x - 1, y) || !en(x, y - 1);
            SColorMundo c;
            if (costa) {
                c = {214, 200, 150};
            } else if (borde) {
                c = {30, 50, 30};
            } else {
                const double relieve = RuidoSeleccion(x, y, 9.0, semilla) - 0.5;
                const int verde = 110 + static_cast<int>((pais * 37) % 70) + static_cast<int>(40.0 * relieve);
                c = pais == lit ? SColorMundo{240, 214, 80}
                                : SColorMundo{static_cast<uint8_t>(50 + (pais * 23) % 50), static_cast<uint8_t>(verde),
                                              static_cast<uint8_t>(50 + (pais * 11) % 30)};
            }
            l.PonerPixel(x, y, c);
        }
    return l.Imagen({14, 40, 90});
}

bool MapaMundiSeleccion()
{
    bool ok = true;
    ok = ok && GrabarSeleccion("Graficos\\mapamundi\\mapmundi_fondo.jpg",
                               GraficosMundo::RampaPaletaEntera(640, 405, {20, 40, 80}, {5, 15, 35}, {120, 160, 220}));
    // Opaque: at 240 the screen beneath showed its texts faintly through the map's window.
    ok = ok && GrabarSeleccion("Graficos\\mapamundi\\mapmundi_alpha.bmp", GraficosMundo::Mascara(640, 405, 255));
    ok = ok && GrabarSeleccion("Graficos\\mapamundi\\over.bmp", GraficosMundo::RampaPaletaEntera(26, 36, {230, 220, 120}, {160, 140, 40}, {255, 255, 255}));
    ok = ok && GrabarSeleccion("Graficos\\botones\\barras\\barr_42_off.bmp", DesplegableSeleccion({40, 80, 140}, {20, 40, 80}, {214, 236, 255}));
    ok = ok && GrabarSeleccion("Graficos\\botones\\barras\\barr_42_on.bmp", DesplegableSeleccion({200, 170, 60}, {140, 110, 30}, {255, 255, 255}));
    ok = ok && GrabarSeleccion("Graficos\\botones\\barras\\barr_42_alpha.bmp", GraficosMundo::Mascara(25, 17, 255));
    ok = ok && GrabarSeleccion("graficos\\tiradores\\cruz_off.bmp", CruzSeleccion({150, 40, 40}, {90, 20, 20}, {230, 200, 200}));
    ok = ok && GrabarSeleccion("graficos\\tiradores\\cruz_on.bmp", CruzSeleccion({220, 80, 80}, {150, 40, 40}, {255, 255, 255}));
    for (int r = 0; r < kNumRegionesMapa; ++r) {
        const std::string raiz = std::string("Graficos\\mapamundi\\region\\") + RaizRegionMapa(r);
        const int alto = AltoMapaSeleccion(r);
        CImagenMundo mascara = GrisesSeleccion(kAnchoMapaSeleccion, alto);
        CImagenMundo paises = GrisesSeleccion(kAnchoMapaSeleccion, alto);
        const std::vector<uint32_t> tierra = TierraRegionSeleccion(r);
        for (int y = 0; y < alto; ++y)
            for (int x = 0; x < kAnchoMapaSeleccion; ++x)
                if (const uint32_t pais = tierra[static_cast<std::size_t>(y) * kAnchoMapaSeleccion + x]) {
                    mascara.Poner(x, y, 255);
                    paises.Poner(x, y, static_cast<uint8_t>(pais));
                }
        for (uint32_t k = 0;; ++k) {
            const uint32_t pais = PaisDeRegion(k, static_cast<uint32_t>(r));
            if (!pais)
                break;
            if (pais >= kNumPaisesMundo)
                continue;
            char ruta[80];
            std::snprintf(ruta, sizeof ruta, "Graficos\\mapamundi\\region\\map%03u.bmp", static_cast<unsigned>(pais));
            ok = ok && GrabarSeleccion(ruta, MapaRegionSeleccion(r, tierra, pais));
        }
        ok = ok && GrabarSeleccion(raiz + ".bmp", MapaRegionSeleccion(r, tierra, 0));
        ok = ok && GrabarSeleccion(raiz + "_alpha.bmp", mascara);
        ok = ok && GrabarSeleccion(raiz + "_colores.bmp", paises);
    }
    return ok;
}

// Rows drawn over a list: up, centre and down pieces, with the masks of the
// two ends.
bool FilasSeleccion(const std::string& base, int ancho, int alto, bool conOff, const char* sufijoOn,
                    const char* sufijoAlfa)
{
    bool ok = true;
    for (const char* parte : {"up", "center", "down"}) {
        const std::string raiz = base + parte;
        ok = ok && GrabarSeleccion(raiz + sufijoOn + ".bmp", GraficosMundo::RampaPaletaEntera(ancho, alto, {150, 190, 230}, {100, 140, 190}, {210, 230, 250}));
        if (conOff)
            ok = ok && GrabarSeleccion(raiz + "_off.bmp", GraficosMundo::RampaPaletaEntera(ancho, alto, {200, 210, 225}, {170, 180, 200}, {230, 235, 245}));
        if (parte[0] != 'c')
            ok = ok && GrabarSeleccion(raiz + sufijoAlfa + ".bmp", GraficosMundo::Mascara(ancho, alto, 255));
    }
    return ok;
}

bool BotonesSeleccion()
{
    bool ok = true;
    const struct {
        const char* nombre;
        int ancho, alto;
    } botones[] = {{"bot03", 122, 34}, {"bot02", 95, 34}, {"bot16", 25, 17}, {"bot", 110, 24}};
    for (const auto& b : botones) {
        const std::string base = std::string("Graficos\\botones\\General\\") + b.nombre;
        ok = ok && GrabarSeleccion(base + "_off.bmp", GraficosMundo::RampaPaletaEntera(b.ancho, b.alto, {50, 80, 130}, {30, 50, 90}, {120, 150, 200}));
        ok = ok && GrabarSeleccion(base + "_on.bmp", GraficosMundo::RampaPaletaEntera(b.ancho, b.alto, {90, 130, 190}, {50, 80, 130}, {200, 220, 255}));
        ok = ok && GrabarSeleccion(base + "_off_alpha.bmp", GraficosMundo::Mascara(b.ancho, b.alto, 255));
        ok = ok && GrabarSeleccion(base + "_on_alpha.bmp", GraficosMundo::Mascara(b.ancho, b.alto, 255));
        ok = ok && GrabarSeleccion(base + "_alpha.bmp", GraficosMundo::Mascara(b.ancho, b.alto, 255));
    }
    // The team editor's team button carries no caption, only its tooltip: the small general
    // button's ramp with a shirt on it (white; dark when lit). The captioned buttons keep bot16.
    auto equipo = [](bool encendido) {
        constexpr int ancho = 25, alto = 17;
        CLienzoMundo l(ancho, alto);
        if (encendido)
            BaldosaBotonMundo(l, {200, 220, 255}, {90, 130, 190}, {50, 80, 130});
        else
            BaldosaBotonMundo(l, {120, 150, 200}, {50, 80, 130}, {30, 50, 90});
        DibujarPictograma(l, EPictograma::Camiseta, ancho / 2.0, alto / 2.0, 7.5,
                          encendido ? SColorMundo{20, 35, 70} : SColorMundo{255, 255, 255});
        return l.Imagen();
    };
    const std::string general = "Graficos\\botones\\General\\";
    ok = ok && GrabarSeleccion(general + "bot16_equipo_off.bmp", equipo(false));
    ok = ok && GrabarSeleccion(general + "bot16_equipo_on.bmp", equipo(true));
    ok = ok && GrabarSeleccion(general + "bot16_equipo_alpha.bmp", GraficosMundo::Mascara(25, 17, 255));
    const std::string flecha = "graficos\\botones\\flechas\\fle2_der";
    ok = ok && GrabarSeleccion(flecha + "_off.bmp", GraficosMundo::RampaPaletaEntera(22, 18, {60, 90, 150}, {30, 50, 90}, {150, 180, 230}));
    ok = ok && GrabarSeleccion(flecha + "_on.bmp", GraficosMundo::RampaPaletaEntera(22, 18, {200, 170, 60}, {140, 110, 30}, {255, 230, 140}));
    ok = ok && GrabarSeleccion(flecha + "_off_alpha.bmp", GraficosMundo::Mascara(22, 18, 255));
    ok = ok && GrabarSeleccion(flecha + "_on_alpha.bmp", GraficosMundo::Mascara(22, 18, 255));
    return ok;
}

}  // namespace

// The job offers screen's background (below the top bar, 800 x 548): the
// screen's ramp with light panels where its rows and details stand (screen
// rows 130 to 274, offers 301 to 481, details 512 to 572).
// The show-team window: light boxes under the dark values of the team's
// record (foundation, stadium, capacity on the left; coach, league, position on
// the right), a frame for the badge and a light well behind the squad rows.
CImagenMundo FondoMuestraEquipoSeleccion()
{
    CImagenMundo img = GraficosMundo::RampaPaletaEntera(439, 318, {40, 70, 110}, {15, 30, 50}, {140, 170, 220});
    const uint8_t borde = img.Color({120, 150, 200});
    const uint8_t claro = img.Color({200, 212, 232});
    const uint8_t pozo = img.Color({70, 95, 130});
    auto panel = [&](int x0, int y0, int x1, int y1, uint8_t relleno) {
        img.Rectangulo(x0 - 1, y0 - 1, x1 + 1, y1 + 1, borde);
        img.Rectangulo(x0, y0, x1, y1, relleno);
    };
    // The name boxes reach to 8 pixels of the badge's well: stadiums' and coaches' names are long.
    panel(40, 46, 177, 61, claro);
    panel(40, 76, 177, 91, claro);
    panel(40, 106, 177, 121, claro);
    panel(261, 46, 400, 61, claro);
    panel(261, 76, 400, 91, claro);
    panel(261, 106, 400, 121, claro);
    panel(186, 38, 252, 118, pozo);
    panel(21, 157, 401, 283, pozo);
    return img;
}

CImagenMundo FondoOfertasSeleccion()
{
    constexpr int kArriba = 52;
    CImagenMundo img = GraficosMundo::RampaPaletaEntera(800, 548, {20, 67, 135}, {10, 30, 50}, {60, 90, 120});
    const uint8_t borde = img.Color({120, 150, 200});
    const uint8_t claro = img.Color({200, 212, 232});
    auto panel = [&](int x0, int y0, int x1, int y1) {
        img.Rectangulo(x0 - 1, y0 - 1 - kArriba, x1 + 1, y1 + 1 - kArriba, borde);
        img.Rectangulo(x0, y0 - kArriba, x1, y1 - kArriba, claro);
    };
    panel(102, 130, 558, 274);
    panel(175, 301, 453, 481);
    panel(56, 512, 318, 572);
    return img;
}

bool EscribirGraficosSeleccionMundo()
{
    g_nGraficosSeleccion = 0;
    bool ok = MapaMundiSeleccion();
    ok = ok && BotonesSeleccion();
    // The name-and-club screen's manager rows and the job offers' rows.
    ok = ok && FilasSeleccion("graficos\\seleccioneuro\\linea_", 289, 17, true, "_on", "_alpha");
    ok = ok && FilasSeleccion("graficos\\seleccionpro\\linea_b_", 278, 18, false, "_on", "_on_alpha");
    // The job offers' background: light panels behind the manager rows, the
    // offers and the club's details, whose texts are dark.
    ok = ok && GrabarSeleccion("graficos\\fondos\\fondo35.jpg", FondoOfertasSeleccion());
    // The history window and its rows.
    ok = ok && GrabarSeleccion("graficos\\seleccionpro\\ventana\\vent_elige_ofer_fondo.jpg",
                               GraficosMundo::RampaPaletaEntera(664, 340, {40, 60, 100}, {15, 25, 45}, {140, 170, 220}));
    ok = ok && FilasSeleccion("graficos\\seleccionpro\\ventana\\linea_a_", 595, 14, false, "", "_alpha");
    // The show-team window and its rows.
    ok = ok && GrabarSeleccion("graficos\\MenuManager2\\ventana_mostrar_equipo.jpg", FondoMuestraEquipoSeleccion());
    for (const char* parte : {"up", "center", "down"}) {
        const std::string raiz = std::string("graficos\\tiradores\\linea_") + parte + "_a";
        ok = ok && GrabarSeleccion(raiz + "_on.bmp", GraficosMundo::RampaPaletaEntera(378, 17, {150, 190, 230}, {100, 140, 190}, {210, 230, 250}));
        ok = ok && GrabarSeleccion(raiz + "_off.bmp", GraficosMundo::RampaPaletaEntera(378, 17, {200, 210, 225}, {170, 180, 200}, {230, 235, 245}));
        if (parte[0] != 'c')
            ok = ok && GrabarSeleccion(raiz + "_alpha.bmp", GraficosMundo::Mascara(378, 17, 255));
    }
    // The set-piece takers' places.
    for (const char* parte : {"up", "center", "down"}) {
        const std::string raiz = std::string("graficos\\tiradores\\linea_") + parte + "_b";
        ok = ok && GrabarSeleccion(raiz + "_on.bmp", GraficosMundo::RampaPaletaEntera(149, 17, {240, 225, 150}, {200, 180, 100}, {255, 250, 210}));
        ok = ok && GrabarSeleccion(raiz + "_off.bmp", GraficosMundo::RampaPaletaEntera(149, 17, {200, 210, 225}, {170, 180, 200}, {230, 235, 245}));
        if (parte[0] != 'c')
            ok = ok && GrabarSeleccion(raiz + "_alpha.bmp", GraficosMundo::Mascara(149, 17, 255));
    }
    // The coach contract window.
    ok = ok && GrabarSeleccion("Graficos\\ofertaentrenador\\contrato_entrenador_fondo.jpg",
                               GraficosMundo::RampaPaletaEntera(408, 290, {40, 60, 100}, {15, 25, 45}, {140, 170, 220}));
    return ok;
}

int NumGraficosSeleccionMundo()
{
    return g_nGraficosSeleccion;
}
