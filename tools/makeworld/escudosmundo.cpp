// The sample world's club badges: designs, drawing and the three badge folders.
#include "tools/makeworld/escudosmundo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "core/ficheroseditor.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "tools/makeworld/azarmundo.h"

namespace {

// Club colours; pure black stays free for the key colour.
constexpr SColorMundo kColoresClub[] = {
    {200, 16, 32},   // red
    {245, 245, 245}, // white
    {20, 60, 170},   // royal blue
    {16, 32, 80},    // navy
    {110, 170, 230}, // sky blue
    {0, 130, 60},    // green
    {250, 210, 0},   // yellow
    {28, 28, 28},    // black
    {240, 120, 0},   // orange
    {120, 20, 50},   // claret
    {100, 40, 140},  // purple
};
constexpr int kNumColoresClub = static_cast<int>(sizeof(kColoresClub) / sizeof(kColoresClub[0]));
constexpr SColorMundo kContorno = {40, 36, 32};
// The rim of a badge whose two colours are both dark: on the screens' dark blue heads and rows a
// dark outline round a navy and black field left no shape at all.
constexpr SColorMundo kContornoClaro = {214, 214, 220};
constexpr SColorMundo kOro = {225, 180, 40};

constexpr const char* kCarpetas[3] = {"dbdat\\miniesc\\", "dbdat\\nanoesc\\", "dbdat\\ridiesc\\"};
constexpr int kTamanos[3][2] = {
    {kAnchoEscudoMini, kAltoEscudoMini}, {kAnchoEscudoNano, kAltoEscudoNano}, {kAnchoEscudoRidi, kAltoEscudoRidi}};

// Whether the point (u, v) of the unit box lies inside the outline.
bool Dentro(int forma, double u, double v)
{
    const double du = std::fabs(u - 0.5);
    switch (forma) {
    case 1: {
        const double dv = v - 0.5;
        return du * du + dv * dv <= 0.25;
    }
    case 2:
        if (v <= 0.62)
            return true;
        return du <= 0.5 * std::sqrt(std::max(0.0, 1.0 - std::pow((v - 0.62) / 0.38, 2.0)));
    case 3:
        // Corners cut at 45 degrees above, a point below.
        if (v < 0.15)
            return du <= 0.35 + v;
        if (v <= 0.6)
            return true;
        return du <= 0.5 * (1.0 - (v - 0.6) / 0.4);
    default:
        if (v <= 0.5)
            return true;
        return du <= 0.5 * (1.0 - std::pow((v - 0.5) / 0.5, 1.6));
    }
}

// Whether the field shows the second colour at (u, v).
bool Segundo(int motivo, double u, double v)
{
    switch (motivo) {
    case 1: return static_cast<int>(u * 5.0) % 2 == 1;
    case 2: return u >= 0.5;
    case 3: return std::fabs(u - v) < 0.16;
    case 4: return (u >= 0.5) != (v >= 0.5);
    case 5: return v >= 0.38 && v < 0.62;
    case 6: {
        const double pico = 0.3 + std::fabs(u - 0.5) * 0.8;
        return v >= pico && v < pico + 0.22;
    }
    default: return v < 0.3;
    }
}

CColor ColorDe(SColorMundo c)
{
    return CColor(c.r, c.g, c.b);
}

}  // namespace

bool ColorOscuroEscudo(SColorMundo c)
{
    return GFXContraste(ColorDe(c), ColorDe(kFondoOscuroEscudo)) < 3.0;
}

SDisenoEscudo DisenoEscudoMundo(uint32_t semilla, uint32_t idEquipo)
{
    SDisenoEscudo d;
    if (idEquipo == 0) {
        d.forma = 0;
        d.motivo = 0;
        d.primario = {150, 150, 150};
        d.secundario = {220, 220, 220};
        return d;
    }
    // A generator of the club's own, apart from the database's sequence.
    CAzarMundo azar((static_cast<uint64_t>(semilla) << 20) ^ (static_cast<uint64_t>(idEquipo) * 0x9E3779B1ull) ^ 0xE5C0D0ull);
    d.forma = static_cast<int>(azar.Entero(4));
    d.motivo = static_cast<int>(azar.Entero(7));
    d.estrella = azar.Porcentaje(30);
    const int a = static_cast<int>(azar.Entero(kNumColoresClub));
    int b = static_cast<int>(azar.Entero(kNumColoresClub - 1));
    if (b >= a)
        ++b;
    d.primario = kColoresClub[a];
    d.secundario = kColoresClub[b];
    return d;
}

namespace {

// Each pixel of the shield in a box of w x h: f(x, y, rim, second colour), the rim being the pixels
// within the outline's thickness of the outside.
template <typename F>
void RecorrerEscudo(const SDisenoEscudo& diseno, int w, int h, int grosor, F&& f)
{
    // The outline once per pixel; the border test then only looks it up.
    std::vector<uint8_t> forma(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            forma[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                Dentro(diseno.forma, (x + 0.5) / w, (y + 0.5) / h);
    auto dentro = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return false;
        return forma[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] != 0;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!dentro(x, y))
                continue;
            bool borde = false;
            for (int k = 1; k <= grosor && !borde; ++k)
                borde = !dentro(x - k, y) || !dentro(x + k, y) || !dentro(x, y - k) || !dentro(x, y + k);
            f(x, y, borde, Segundo(diseno.motivo, (x + 0.5) / w, (y + 0.5) / h));
        }
}

int GrosorContorno(int ancho)
{
    return ancho >= 40 ? 2 : 1;
}

}  // namespace

SColorMundo ContornoEscudoMundo(const SDisenoEscudo& diseno)
{
    // The field the outline runs along, judged once at the largest size so that the three sizes of
    // a badge share their outline: light where most of it is dark.
    const bool oscuro[2] = {ColorOscuroEscudo(diseno.primario), ColorOscuroEscudo(diseno.secundario)};
    int borde = 0, oscuros = 0;
    RecorrerEscudo(diseno, kAnchoEscudoMini - 2, kAltoEscudoMini - 2, GrosorContorno(kAnchoEscudoMini),
                   [&](int, int, bool enBorde, bool segundo) {
                       if (!enBorde)
                           return;
                       ++borde;
                       oscuros += oscuro[segundo ? 1 : 0];
                   });
    return oscuros * 2 > borde ? kContornoClaro : kContorno;
}

CImagenMundo DibujarEscudoMundo(const SDisenoEscudo& diseno, int ancho, int alto)
{
    CImagenMundo img(ancho, alto, 0);
    img.Color(kColorClaveEscudo);  // index 0, the background
    const uint8_t contorno = img.Color(ContornoEscudoMundo(diseno));
    const uint8_t primero = img.Color(diseno.primario);
    const uint8_t segundo = img.Color(diseno.secundario);
    const uint8_t oro = img.Color(kOro);
    // One pixel of key colour all round, so that the top-left pixel (the one
    // the screens' masks take as transparent) is never part of the shield.
    const int w = img.Ancho() - 2;
    const int h = img.Alto() - 2;
    RecorrerEscudo(diseno, w, h, GrosorContorno(ancho), [&](int x, int y, bool borde, bool enSegundo) {
        img.Poner(x + 1, y + 1, borde ? contorno : (enSegundo ? segundo : primero));
    });
    if (diseno.estrella) {
        const double r = std::max(1.0, w * 0.12);
        img.Elipse(1 + w * 0.5, 1 + h * 0.2 + r * 0.5, r, r, oro);
    }
    return img;
}

std::map<uint16_t, SDisenoEscudo> DisenosEscudosMundo(uint32_t semilla, const std::vector<uint16_t>& ids)
{
    std::set<uint16_t> orden(ids.begin(), ids.end());
    std::map<uint16_t, SDisenoEscudo> disenos;
    using Clave = std::tuple<int, int, bool, int, int, int, int, int, int>;
    auto clave = [](const SDisenoEscudo& d) {
        return Clave(d.forma, d.motivo, d.estrella, d.primario.r, d.primario.g, d.primario.b, d.secundario.r,
                     d.secundario.g, d.secundario.b);
    };
    std::set<Clave> usados;
    for (uint16_t id : orden) {
        SDisenoEscudo d = DisenoEscudoMundo(semilla, id);
        if (!usados.count(clave(d))) {
            usados.insert(clave(d));
            disenos[id] = d;
            continue;
        }
        // Taken: the same two colours (so the kits, made of them, still match) in the first outline,
        // field and star no team before it has, tried in an order of the team's own.
        std::vector<int> formas(4 * 7 * 2);
        for (int k = 0; k < static_cast<int>(formas.size()); ++k)
            formas[static_cast<size_t>(k)] = k;
        CAzarMundo azar((static_cast<uint64_t>(semilla) << 24) ^ (static_cast<uint64_t>(id) * 0x85EBCA6Bull) ^ 0x5E5C0ull);
        for (size_t k = formas.size() - 1; k > 0; --k)
            std::swap(formas[k], formas[azar.Entero(static_cast<uint32_t>(k + 1))]);
        for (int k : formas) {
            SDisenoEscudo otro = d;
            otro.forma = k % 4;
            otro.motivo = (k / 4) % 7;
            otro.estrella = k / 28 != 0;
            if (!usados.count(clave(otro))) {
                d = otro;
                break;
            }
        }
        usados.insert(clave(d));
        disenos[id] = d;
    }
    return disenos;
}

bool EscribirEscudosMundo(uint32_t semilla, const std::vector<uint16_t>& ids)
{
    CCarpetaMundo carpetas[3];
    for (int t = 0; t < 3; ++t)
        if (!carpetas[t].Abrir(kCarpetas[t]))
            return false;
    const std::map<uint16_t, SDisenoEscudo> disenos = DisenosEscudosMundo(semilla, ids);
    auto escribir = [&](uint32_t id) {
        const auto it = disenos.find(static_cast<uint16_t>(id));
        const SDisenoEscudo diseno = it != disenos.end() ? it->second : DisenoEscudoMundo(semilla, id);
        char nombre[16];
        char fichero[24];
        std::snprintf(fichero, sizeof(fichero), "%s.bmp", NombreEscudo(id, nombre, sizeof(nombre)));
        for (int t = 0; t < 3; ++t)
            if (!carpetas[t].Grabar(fichero, DibujarEscudoMundo(diseno, kTamanos[t][0], kTamanos[t][1]).Bmp()))
                return false;
        return true;
    };
    if (!escribir(0))
        return false;
    for (uint16_t id : ids)
        if (id != 0 && !escribir(id))
            return false;
    return true;
}
