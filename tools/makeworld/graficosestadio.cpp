// The stadium window's stand-in pictures, each of the size the window lays out: plain ramps, and
// the facilities' symbols on theirs.
#include "tools/makeworld/graficosestadio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/lienzo/gfx/fuentes.h"
#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"
#include "tools/makeworld/marcasmundo.h"

namespace {

using GraficosMundo::RampaComun;

int g_nGraficosEstadio = 0;

bool GrabarGraficoEstadio(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosEstadio);
}

// A catering article on a light plate filling a picture of that size; veiled, the plate and the
// article are greyed under a dark film (a product the chosen kind of outlet does not sell).
CImagenMundo ArticuloCatering(int ancho, int alto, int articulo, bool velado)
{
    const double lado = (ancho < alto ? ancho : alto) - 6;
    return ArticuloEnPlatoMundo(ancho, alto,
                                {kPlatoCateringArriba, kPlatoCateringAbajo, 6, (ancho - lado) / 2, (alto - lado) / 2, lado},
                                DibujarCateringMundo, articulo, velado);
}

// A generic stadium seen from above: the pitch in the middle, mown in stripes and marked, the
// running track round it and the stands on all four sides, their rows of seats between steps, the
// wider the larger the picture's number (0 to 11). Its top 50 rows lie under the information box and
// are left in the window's colour.
CImagenMundo EstadioGenerico(int numero)
{
    CImagenMundo img = RampaComun(306, 290, {120, 170, 220}, {70, 110, 160}, {40, 60, 90});
    img.Rectangulo(0, 0, 306, 50, img.Color({24, 44, 74}));
    constexpr int cx = 153, cy = 170, mx = 70, my = 45;  // the pitch's centre and half sides
    auto marco = [&](int x0, int y0, int x1, int y1, uint8_t c) {
        img.Rectangulo(x0, y0, x1, y0 + 1, c);
        img.Rectangulo(x0, y1 - 1, x1, y1, c);
        img.Rectangulo(x0, y0, x0 + 1, y1, c);
        img.Rectangulo(x1 - 1, y0, x1, y1, c);
    };
    const int pista = 4;
    const int grada = 8 + 5 * numero;
    const int fuera = pista + grada;
    // The stands: concrete with rows of seats every three pixels, in the two colours of the seats.
    const uint8_t hormigon = img.Color({150, 150, 160}), techo = img.Color({96, 98, 112});
    img.Rectangulo(cx - mx - fuera - 2, cy - my - fuera - 2, cx + mx + fuera + 2, cy + my + fuera + 2, techo);
    img.Rectangulo(cx - mx - fuera, cy - my - fuera, cx + mx + fuera, cy + my + fuera, hormigon);
    const uint8_t asientos[2] = {img.Color({60, 84, 150}), img.Color({180, 52, 52})};
    for (int f = pista + 1, fila = 0; f + 2 <= fuera; f += 3, ++fila)
        for (int k = 0; k < 2; ++k)
            marco(cx - mx - f - k, cy - my - f - k, cx + mx + f + k, cy + my + f + k, asientos[(fila / 3) % 2]);
    // The stairways that cut each stand, and the corners where two stands meet.
    for (int x = cx - mx + 20; x < cx + mx; x += 35) {
        img.Rectangulo(x, cy - my - fuera, x + 2, cy - my - pista, hormigon);
        img.Rectangulo(x, cy + my + pista, x + 2, cy + my + fuera, hormigon);
    }
    for (int y = cy - my + 22; y < cy + my; y += 45) {
        img.Rectangulo(cx - mx - fuera, y, cx - mx - pista, y + 2, hormigon);
        img.Rectangulo(cx + mx + pista, y, cx + mx + fuera, y + 2, hormigon);
    }
    // The track, then the pitch in two greens.
    img.Rectangulo(cx - mx - pista, cy - my - pista, cx + mx + pista, cy + my + pista, img.Color({168, 92, 64}));
    const uint8_t verdes[2] = {img.Color({40, 140, 60}), img.Color({52, 158, 72})};
    for (int x = cx - mx, franja = 0; x < cx + mx; x += 14, ++franja)
        img.Rectangulo(x, cy - my, std::min(x + 14, cx + mx), cy + my, verdes[franja % 2]);
    // The markings: touch and goal lines, halfway line and circle, both penalty areas and goals.
    const uint8_t cal = img.Color({236, 244, 236});
    marco(cx - mx + 2, cy - my + 2, cx + mx - 2, cy + my - 2, cal);
    img.Rectangulo(cx, cy - my + 2, cx + 1, cy + my - 2, cal);
    for (int y = 0; y < img.Alto(); ++y)
        for (int x = 0; x < img.Ancho(); ++x) {
            const double d = std::hypot(x + 0.5 - (cx + 0.5), y + 0.5 - cy);
            if (d >= 11.5 && d <= 12.5)
                img.Poner(x, y, cal);
        }
    marco(cx - mx + 2, cy - 20, cx - mx + 20, cy + 20, cal);
    marco(cx + mx - 20, cy - 20, cx + mx - 2, cy + 20, cal);
    img.Rectangulo(cx - mx - 1, cy - 6, cx - mx + 2, cy + 6, cal);
    img.Rectangulo(cx + mx - 2, cy - 6, cx + mx + 1, cy + 6, cal);
    return img;
}

// The hoardings' sixteen advertisers (fictional names, the same in every language), each with its
// colour.
struct SAnunciante {
    const char* nombre;
    SColorMundo color;
};
constexpr SAnunciante kAnunciantes[16] = {
    {"BRISAL", {20, 110, 170}},  {"Tirsana", {170, 40, 40}},  {"ALVIANO", {30, 120, 60}},  {"Cumbral", {120, 60, 150}},
    {"DELTANO", {200, 110, 10}}, {"Farola", {20, 90, 120}},   {"GALEVO", {150, 30, 90}},   {"Horiza", {40, 70, 160}},
    {"ISARDO", {110, 80, 30}},   {"Jovela", {190, 50, 100}},  {"KALTOR", {20, 20, 20}},    {"Lumaro", {0, 120, 120}},
    {"MAREVA", {30, 60, 130}},   {"Nuvera", {140, 100, 20}},  {"ORVIDA", {90, 40, 40}},    {"Quesda", {60, 100, 40}}};

// An advertiser's board as the hoardings' rows show it: a light plate with a band of its colour on
// the left and its name in that colour, dark enough to read on the plate.
CImagenMundo TableroAnunciante(int i)
{
    const SAnunciante& a = kAnunciantes[i & 15];
    CImagenMundo img = RampaComun(100, 28, {250, 250, 248}, {222, 226, 232}, {120, 130, 150});
    img.Rectangulo(1, 1, 8, 27, img.Color(a.color));
    const SColorMundo tinta{static_cast<uint8_t>(a.color.r * 3 / 4), static_cast<uint8_t>(a.color.g * 3 / 4),
                            static_cast<uint8_t>(a.color.b * 3 / 4)};
    for (const char* fuente : {"helncb12", "helncb11", "helncb10"})
        if (GFXGetFontInfo(fuente)->TextWidth(a.nombre) <= 86) {
            img.Rotulo(fuente, 54, 14, a.nombre, img.Color(tinta));
            break;
        }
    return img;
}

// The colour of a seat grade class 1..4 (cheapest to executive).
SColorMundo ColorClase(int clase)
{
    static const SColorMundo kClases[4] = {{150, 150, 160}, {70, 120, 200}, {200, 70, 60}, {220, 180, 60}};
    return kClases[(clase - 1) & 3];
}

// A stand piece: a block in its grade's colour with a darker row line every 4 pixels; with the
// roof a lighter band along its length.
CImagenMundo PiezaGrada(int ancho, int alto, int clase, bool techo)
{
    const SColorMundo c = ColorClase(clase);
    CImagenMundo img(ancho, alto, 0);
    img.Rectangulo(0, 0, ancho, alto, img.Color(c));
    const uint8_t linea = img.Color({static_cast<uint8_t>(c.r / 2), static_cast<uint8_t>(c.g / 2), static_cast<uint8_t>(c.b / 2)});
    if (ancho >= alto)
        for (int y = 3; y < alto; y += 4)
            img.Rectangulo(0, y, ancho, y + 1, linea);
    else
        for (int x = 3; x < ancho; x += 4)
            img.Rectangulo(x, 0, x + 1, alto, linea);
    if (techo)
        img.Rectangulo(0, 0, ancho >= alto ? ancho : 5, ancho >= alto ? 5 : alto, img.Color({225, 230, 235}));
    return img;
}

// The stadium viewer's pictures (a 576 x 384 canvas: the pitch in the middle, each tier a ring 22
// pixels further out, as the viewer lays them) and the works icon's (a 224 x 192 region).
bool EscribirVistaEstadio()
{
    bool ok = true;
    char ruta[256];
    const std::string ver = "Graficos\\ESTADIO\\EXTENSION\\VER ESTADIO\\";
    const std::string piezas = ver + "PIEZAS ESTADIO\\";
    const std::string luces = ver + "ILUMINACION\\";
    ok = ok && GrabarGraficoEstadio(ver + "ver estadio_fondo.jpg", RampaComun(800, 600, {150, 185, 220}, {90, 120, 160}, {60, 80, 110}));
    const SColorMundo campos[3] = {{50, 150, 60}, {90, 140, 60}, {130, 120, 70}};
    const char* nombresCampo[3] = {"CAMPO.BMP", "CAMPO2.BMP", "CAMPO3.BMP"};
    for (int k = 0; k < 3; ++k) {
        CImagenMundo campo(300, 180, 0);
        campo.Rectangulo(0, 0, 300, 180, campo.Color(campos[k]));
        const uint8_t cal = campo.Color({235, 240, 235});
        campo.Rectangulo(149, 0, 151, 180, cal);
        campo.Rectangulo(0, 0, 300, 2, cal);
        campo.Rectangulo(0, 178, 300, 180, cal);
        ok = ok && GrabarGraficoEstadio(piezas + nombresCampo[k], campo);
    }
    ok = ok && GrabarGraficoEstadio(piezas + "CAMPO_ALPHA.BMP", GraficosMundo::Mascara(300, 180, 255));
    for (int capa = 1; capa <= 4; ++capa) {
        const int d = 22 * (capa == 4 ? 3 : capa);
        for (int lado = 1; lado <= 4; ++lado) {
            const bool vertical = lado == 1 || lado == 3;
            const int ancho = vertical ? 20 : 300 + 2 * d - 40;
            const int alto = vertical ? 180 + 2 * d - 40 : 20;
            for (int clase = 1; clase <= 4; ++clase) {
                std::snprintf(ruta, sizeof ruta, "piso%d_late%d_C%d.bmp", capa, lado, clase);
                ok = ok && GrabarGraficoEstadio(piezas + ruta, PiezaGrada(ancho, alto, clase, capa == 3));
                std::snprintf(ruta, sizeof ruta, "piso%d_esqui%d_C%d.bmp", capa, lado, clase);
                ok = ok && GrabarGraficoEstadio(piezas + ruta, PiezaGrada(20, 20, clase, capa == 3));
            }
            std::snprintf(ruta, sizeof ruta, "piso%d_late%d_alpha.bmp", capa, lado);
            ok = ok && GrabarGraficoEstadio(piezas + ruta, GraficosMundo::Mascara(ancho, alto, 255));
            std::snprintf(ruta, sizeof ruta, "piso%d_esqui%d_alpha.bmp", capa, lado);
            ok = ok && GrabarGraficoEstadio(piezas + ruta, GraficosMundo::Mascara(20, 20, 255));
        }
    }
    // The towers, the towers' glow and the light cast over each side (drawn at the canvas origin).
    for (int i = 1; i <= 4; ++i) {
        CImagenMundo torre(16, 70, 0);
        torre.Rectangulo(0, 0, 16, 70, torre.Color({0, 0, 0}));
        torre.Rectangulo(6, 10, 10, 70, torre.Color({90, 90, 100}));
        torre.Rectangulo(0, 0, 16, 10, torre.Color({240, 240, 210}));
        std::snprintf(ruta, sizeof ruta, "torre0%d.bmp", i);
        ok = ok && GrabarGraficoEstadio(luces + ruta, torre);
        CImagenMundo torreAlfa(16, 70, 0);
        torreAlfa.Color({0, 0, 0});
        torreAlfa.Rectangulo(6, 10, 10, 70, torreAlfa.Color({255, 255, 255}));
        torreAlfa.Rectangulo(0, 0, 16, 10, torreAlfa.Color({255, 255, 255}));
        std::snprintf(ruta, sizeof ruta, "torre0%d_alpha.bmp", i);
        ok = ok && GrabarGraficoEstadio(luces + ruta, torreAlfa);
    }
    CImagenMundo brillo(576, 384, 0);
    brillo.Color({0, 0, 0});
    const uint8_t halo = brillo.Color({110, 110, 110});
    for (const auto& t : {std::pair<int, int>{48, 15}, {528, 15}, {528, 305}, {48, 305}})
        brillo.Elipse(t.first, t.second, 14, 10, halo);
    ok = ok && GrabarGraficoEstadio(luces + "luz_torres.bmp", brillo);
    CImagenMundo luz(576, 384, 0);
    luz.Rectangulo(0, 0, 576, 384, luz.Color({255, 250, 215}));
    ok = ok && GrabarGraficoEstadio(luces + "iluminacion.bmp", luz);
    for (int lado = 1; lado <= 4; ++lado) {
        CImagenMundo cono(576, 384, 0);
        cono.Color({0, 0, 0});
        const uint8_t suave = cono.Color({70, 70, 70});
        switch (lado) {
        case 1: cono.Rectangulo(72, 58, 138, 326, suave); break;
        case 2: cono.Rectangulo(92, 36, 484, 102, suave); break;
        case 3: cono.Rectangulo(438, 58, 504, 326, suave); break;
        default: cono.Rectangulo(92, 282, 484, 348, suave); break;
        }
        std::snprintf(ruta, sizeof ruta, "luz_foco0%d_alpha.bmp", lado);
        ok = ok && GrabarGraficoEstadio(luces + ruta, cono);
    }
    const std::string botones = ver + "BOT_VER ESTADIO\\";
    ok = ok && GrabarGraficoEstadio(botones + "BOT_SELEC.BMP", RampaComun(94, 17, {90, 140, 210}, {40, 70, 130}, {20, 40, 80}));
    ok = ok && GrabarGraficoEstadio(botones + "BOT_SELEC_ALPHA.BMP", GraficosMundo::Mascara(94, 17, 255));
    const SColorMundo iconos[3] = {{250, 230, 120}, {200, 210, 225}, {250, 190, 40}};
    for (int i = 1; i <= 3; ++i) {
        std::snprintf(ruta, sizeof ruta, "ico_serv3_pas%d.bmp", i);
        ok = ok && GrabarGraficoEstadio(botones + ruta, RampaComun(19, 19, iconos[i - 1], iconos[i - 1], {40, 40, 40}));
    }
    CImagenMundo icoAlfa(19, 19, 0);
    icoAlfa.Color({0, 0, 0});
    icoAlfa.Elipse(9.0, 9.0, 9.0, 9.0, icoAlfa.Color({255, 255, 255}));
    ok = ok && GrabarGraficoEstadio("Graficos\\estadio\\ico_eq_alpha.bmp", icoAlfa);
    // The stadium window's viewer button and the works icon's pieces (one tier at a time, drawn at
    // the region's origin: each picture covers the 224 x 192 region, its mask only the piece).
    const std::string modular = "Graficos\\ESTADIO\\EXTENSION\\ESTADIO MODULAR\\";
    // The viewer button shows what it opens: the ground seen from above, a pitch with its halfway
    // line inside the stands, on the button's ramp.
    auto botonVisor = [](SColorMundo arriba, SColorMundo abajo, SColorMundo borde) {
        CImagenMundo img = RampaComun(48, 51, arriba, abajo, borde);
        img.Rectangulo(7, 11, 41, 40, img.Color({40, 40, 48}));
        img.Rectangulo(8, 12, 40, 39, img.Color({165, 165, 175}));
        img.Rectangulo(13, 17, 35, 34, img.Color({40, 140, 60}));
        img.Rectangulo(23, 17, 25, 34, img.Color({235, 240, 235}));
        return img;
    };
    ok = ok && GrabarGraficoEstadio(modular + "BOT_ESTADIO MODULAR\\BOT_VER_ON.BMP",
                                    botonVisor({250, 220, 110}, {200, 150, 40}, {90, 60, 20}));
    ok = ok && GrabarGraficoEstadio(modular + "BOT_ESTADIO MODULAR\\BOT_VER_OFF.BMP",
                                    botonVisor({120, 160, 220}, {60, 90, 150}, {30, 45, 80}));
    const std::string icono = modular + "ICONO ESTADIO\\";
    for (int tier = 1; tier <= 3; ++tier) {
        const int d = 18 * tier;
        // Sides 1 West, 2 North, 3 East, 4 South; corners 1 to 4 from the north-west clockwise.
        const int x0 = 112 - 40 - d, x1 = 112 + 40 + d, y0 = 96 - 25 - d, y1 = 96 + 25 + d;
        const int lados[4][4] = {{x0, y0 + 16, x0 + 16, y1 - 16}, {x0 + 16, y0, x1 - 16, y0 + 16},
                                 {x1 - 16, y0 + 16, x1, y1 - 16}, {x0 + 16, y1 - 16, x1 - 16, y1}};
        const int esquinas[4][2] = {{x0, y0}, {x1 - 16, y0}, {x1 - 16, y1 - 16}, {x0, y1 - 16}};
        for (int s = 1; s <= 4; ++s) {
            const int* l = lados[s - 1];
            const int* e = esquinas[s - 1];
            for (int clase = 1; clase <= 4; ++clase) {
                // The ground is palette entry 0, black: the piece stands on it alone, so that the
                // picture shows its shape even where its mask is missing.
                CImagenMundo lado(224, 192, 0);
                lado.Color({0, 0, 0});
                lado.Rectangulo(l[0], l[1], l[2], l[3], lado.Color(ColorClase(clase)));
                std::snprintf(ruta, sizeof ruta, "piso%d_late%d_C%d.bmp", tier, s, clase);
                ok = ok && GrabarGraficoEstadio(icono + ruta, lado);
                CImagenMundo esquina(224, 192, 0);
                esquina.Color({0, 0, 0});
                esquina.Rectangulo(e[0], e[1], e[0] + 16, e[1] + 16, esquina.Color(ColorClase(clase)));
                std::snprintf(ruta, sizeof ruta, "piso%d_esqui%d_C%d.bmp", tier, s, clase);
                ok = ok && GrabarGraficoEstadio(icono + ruta, esquina);
            }
            CImagenMundo ladoAlfa(224, 192, 0);
            ladoAlfa.Color({0, 0, 0});
            ladoAlfa.Rectangulo(l[0], l[1], l[2], l[3], ladoAlfa.Color({255, 255, 255}));
            std::snprintf(ruta, sizeof ruta, "piso%d_late%d_alpha.bmp", tier, s);
            ok = ok && GrabarGraficoEstadio(icono + ruta, ladoAlfa);
            CImagenMundo esquinaAlfa(224, 192, 0);
            esquinaAlfa.Color({0, 0, 0});
            esquinaAlfa.Rectangulo(e[0], e[1], e[0] + 16, e[1] + 16, esquinaAlfa.Color({255, 255, 255}));
            std::snprintf(ruta, sizeof ruta, "piso%d_esqui%d_alpha.bmp", tier, s);
            ok = ok && GrabarGraficoEstadio(icono + ruta, esquinaAlfa);
        }
    }
    return ok;
}

// The remodelling page's pictures: the tabs, the simple extensions' button, the car-park storeys,
// the items' pictures and level icons, the empty outlet's dot and the stand pieces' previews.
// A ring of centre (cx, cy) between the radii r - 1 and r + 1.
void Anillo(CImagenMundo& img, double cx, double cy, double r, uint8_t indice)
{
    for (int y = 0; y < img.Alto(); ++y)
        for (int x = 0; x < img.Ancho(); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d >= r - 1.0 && d <= r + 1.0)
                img.Poner(x, y, indice);
        }
}

// The symbol of a stadium facility (equipment 0 to 5: floodlights, pitch heating, changing
// rooms, scoreboards, access, disabled access) or service (0 to 3: medical room, shop, cafés,
// toilets) drawn over its 60 x 46 ramp, so that the remodelling page's box shows what it is.
void SimboloInstalacion(CImagenMundo& img, bool servicio, int i)
{
    const uint8_t claro = img.Color({235, 235, 240}), oscuro = img.Color({30, 30, 40});
    const uint8_t amarillo = img.Color({250, 215, 60}), rojo = img.Color({215, 50, 45});
    const uint8_t verde = img.Color({60, 150, 70});
    if (!servicio) {
        switch (i) {
        case 0:  // a floodlight pylon: its lamps on a head over the pole
            img.Rectangulo(28, 16, 32, 42, claro);
            img.Rectangulo(16, 6, 44, 17, claro);
            for (int f = 0; f < 2; ++f)
                for (int c = 0; c < 4; ++c)
                    img.Rectangulo(18 + 6 * c, 8 + 5 * f, 22 + 6 * c, 11 + 5 * f, amarillo);
            break;
        case 1:  // a pitch with the heat rising from it
            img.Rectangulo(8, 26, 52, 40, verde);
            img.Rectangulo(29, 26, 31, 40, claro);
            for (int c = 0; c < 3; ++c)
                for (int y = 6; y < 23; ++y)
                    img.Rectangulo(15 + 14 * c + ((y / 3) % 2) * 2, y, 17 + 14 * c + ((y / 3) % 2) * 2, y + 1, rojo);
            break;
        case 2:  // a shirt on its hanger
            img.Rectangulo(29, 4, 31, 10, claro);
            img.Rectangulo(20, 12, 40, 42, claro);
            img.Rectangulo(11, 12, 20, 24, claro);
            img.Rectangulo(40, 12, 49, 24, claro);
            img.Elipse(30, 12, 5, 3, oscuro);
            img.Rectangulo(27, 20, 33, 34, rojo);
            break;
        case 3:  // a scoreboard with its lamps and score
            img.Rectangulo(6, 7, 54, 39, claro);
            img.Rectangulo(8, 9, 52, 37, oscuro);
            img.Rectangulo(13, 14, 25, 32, amarillo);
            img.Rectangulo(16, 17, 22, 21, oscuro);
            img.Rectangulo(16, 25, 22, 29, oscuro);
            img.Rectangulo(28, 21, 32, 25, amarillo);
            img.Rectangulo(38, 14, 42, 32, amarillo);
            break;
        case 4:  // a gate with an arrow going in
            img.Rectangulo(12, 8, 48, 13, claro);
            img.Rectangulo(12, 8, 18, 42, claro);
            img.Rectangulo(42, 8, 48, 42, claro);
            img.Rectangulo(20, 24, 34, 29, amarillo);
            for (int k = 0; k < 7; ++k)
                img.Rectangulo(34 + k, 20 + k, 35 + k, 33 - k, amarillo);
            break;
        default:  // a wheelchair
            img.Elipse(24, 8, 3.5, 3.5, claro);
            img.Rectangulo(22, 13, 27, 27, claro);
            img.Rectangulo(22, 24, 37, 28, claro);
            img.Rectangulo(34, 24, 38, 38, claro);
            img.Rectangulo(38, 34, 44, 38, claro);
            Anillo(img, 25, 32, 9, claro);
            break;
        }
        return;
    }
    switch (i) {
    case 0:  // a red cross on a white disc
        img.Elipse(30, 23, 17, 17, claro);
        img.Rectangulo(26, 11, 34, 35, rojo);
        img.Rectangulo(18, 19, 42, 27, rojo);
        break;
    case 1:  // a shopping bag
        Anillo(img, 30, 17, 7, claro);
        img.Rectangulo(15, 17, 45, 42, claro);
        img.Rectangulo(15, 17, 45, 21, amarillo);
        break;
    case 2:  // a cup on its saucer
        img.Rectangulo(18, 14, 36, 36, claro);
        Anillo(img, 38, 24, 5, claro);
        img.Rectangulo(12, 36, 44, 40, claro);
        for (int c = 0; c < 2; ++c)
            for (int y = 4; y < 12; ++y)
                img.Rectangulo(23 + 7 * c + ((y / 2) % 2), y, 24 + 7 * c + ((y / 2) % 2), y + 1, claro);
        break;
    default:  // a man and a woman
        img.Elipse(19, 10, 4, 4, claro);
        img.Rectangulo(15, 16, 24, 31, claro);
        img.Rectangulo(16, 31, 19, 42, claro);
        img.Rectangulo(20, 31, 23, 42, claro);
        img.Rectangulo(29, 6, 31, 42, claro);
        img.Elipse(41, 10, 4, 4, claro);
        for (int k = 0; k < 16; ++k)
            img.Rectangulo(40 - k / 2, 16 + k, 42 + k / 2 + 1, 17 + k, claro);
        img.Rectangulo(37, 32, 40, 42, claro);
        img.Rectangulo(42, 32, 45, 42, claro);
        break;
    }
}

bool EscribirPiezasRemodelar()
{
    bool ok = true;
    char ruta[256];
    const std::string e = "Graficos\\estadio\\";
    for (int t = 1; t <= 4; ++t) {
        std::snprintf(ruta, sizeof ruta, "mainb%d.bmp", t);
        ok = ok && GrabarGraficoEstadio(e + ruta, RampaComun(124, 32, {60, 80, 120}, {30, 40, 70}, {120, 150, 200}));
        std::snprintf(ruta, sizeof ruta, "mainb%d_on.bmp", t);
        ok = ok && GrabarGraficoEstadio(e + ruta, RampaComun(124, 32, {90, 140, 210}, {40, 70, 130}, {230, 230, 120}));
    }
    ok = ok && GrabarGraficoEstadio(e + "sel_gradas.bmp", RampaComun(190, 42, {70, 110, 170}, {30, 50, 90}, {160, 200, 240}));
    ok = ok && GrabarGraficoEstadio(e + "piso_1.bmp", RampaComun(22, 14, {230, 200, 90}, {180, 140, 40}, {90, 60, 20}));
    ok = ok && GrabarGraficoEstadio(e + "piso_3.bmp", RampaComun(22, 14, {150, 155, 165}, {100, 105, 115}, {60, 60, 70}));
    ok = ok && GrabarGraficoEstadio(e + "piso_alpha.bmp", GraficosMundo::Mascara(22, 14, 255));
    // Level icons: 1 built (green), 2 the next level (yellow), 3 not yet (grey).
    const SColorMundo niveles[3] = {{70, 200, 90}, {250, 220, 60}, {130, 130, 140}};
    for (int paso = 1; paso <= 3; ++paso) {
        const SColorMundo c = niveles[paso - 1];
        for (int i = 1; i <= 6; ++i) {
            std::snprintf(ruta, sizeof ruta, "ico_eq%d_pas%d.bmp", i, paso);
            ok = ok && GrabarGraficoEstadio(e + ruta, RampaComun(19, 19, c, c, {40, 40, 40}));
        }
        for (int i = 1; i <= 4; ++i) {
            std::snprintf(ruta, sizeof ruta, "ico_serv%d_pas%d.bmp", i, paso);
            ok = ok && GrabarGraficoEstadio(e + ruta, RampaComun(19, 19, c, c, {40, 40, 40}));
        }
    }
    for (int i = 1; i <= 6; ++i) {
        std::snprintf(ruta, sizeof ruta, "ico_equip%d.bmp", i);
        const SColorMundo c{static_cast<uint8_t>(60 + 30 * i), 120, static_cast<uint8_t>(240 - 30 * i)};
        CImagenMundo icono = RampaComun(60, 46, c, {30, 30, 40}, {220, 220, 230});
        SimboloInstalacion(icono, false, i - 1);
        ok = ok && GrabarGraficoEstadio(e + ruta, icono);
    }
    for (int i = 1; i <= 4; ++i) {
        std::snprintf(ruta, sizeof ruta, "ico_serv%d.bmp", i);
        const SColorMundo c{120, static_cast<uint8_t>(60 + 40 * i), static_cast<uint8_t>(230 - 40 * i)};
        CImagenMundo icono = RampaComun(60, 46, c, {30, 30, 40}, {220, 220, 230});
        SimboloInstalacion(icono, true, i - 1);
        ok = ok && GrabarGraficoEstadio(e + ruta, icono);
    }
    CImagenMundo vacio(7, 7, 0);
    vacio.Color({0, 0, 0});
    vacio.Elipse(3.0, 3.0, 3.5, 3.5, vacio.Color({235, 235, 235}));
    ok = ok && GrabarGraficoEstadio(e + "circ_mouse.bmp", vacio);
    // The previews (192 x 128): a side stand or the four corners of a tier in the grade's colour,
    // the higher the tier the deeper the stand.
    const std::string piezas = "Graficos\\estadio\\extension\\estadio modular\\piezas laterales\\";
    for (int tier = 1; tier <= 3; ++tier) {
        const int fondo = 30 + 25 * tier;
        CImagenMundo ladoAlfa(192, 128, 0);
        ladoAlfa.Color({0, 0, 0});
        ladoAlfa.Rectangulo(16, 118 - fondo, 176, 118, ladoAlfa.Color({255, 255, 255}));
        std::snprintf(ruta, sizeof ruta, "anfi%d_late_alpha.bmp", tier);
        ok = ok && GrabarGraficoEstadio(piezas + ruta, ladoAlfa);
        CImagenMundo esquinaAlfa(192, 128, 0);
        esquinaAlfa.Color({0, 0, 0});
        for (const int x : {16, 136})
            esquinaAlfa.Rectangulo(x, 118 - fondo, x + 40, 118, esquinaAlfa.Color({255, 255, 255}));
        std::snprintf(ruta, sizeof ruta, "anfi%d_esqui_alpha.bmp", tier);
        ok = ok && GrabarGraficoEstadio(piezas + ruta, esquinaAlfa);
        for (int clase = 1; clase <= 4; ++clase) {
            CImagenMundo lado(192, 128, 0);
            lado.Rectangulo(0, 0, 192, 128, lado.Color({0, 0, 0}));
            lado.Rectangulo(16, 118 - fondo, 176, 118, lado.Color(ColorClase(clase)));
            for (int y = 118 - fondo + 4; y < 118; y += 6)
                lado.Rectangulo(16, y, 176, y + 1, lado.Color({40, 40, 50}));
            std::snprintf(ruta, sizeof ruta, "anfi%d_late_c%d.bmp", tier, clase);
            ok = ok && GrabarGraficoEstadio(piezas + ruta, lado);
            CImagenMundo esquina(192, 128, 0);
            esquina.Rectangulo(0, 0, 192, 128, esquina.Color({0, 0, 0}));
            for (const int x : {16, 136})
                esquina.Rectangulo(x, 118 - fondo, x + 40, 118, esquina.Color(ColorClase(clase)));
            std::snprintf(ruta, sizeof ruta, "anfi%d_esqui_c%d.bmp", tier, clase);
            ok = ok && GrabarGraficoEstadio(piezas + ruta, esquina);
        }
    }
    return ok;
}

}  // namespace

bool EscribirGraficosEstadioMundo()
{
    g_nGraficosEstadio = 0;
    bool ok = true;
    // The page backgrounds: a title strip above, the page's body below (from y 63); the graph's
    // body has a pale band where the bars stand.
    const std::string modular = "Graficos\\Estadio\\extension\\estadio modular\\";
    const struct {
        const char* nombre;
        int alto;
        SColorMundo tinte;
    } paginas[] = {{"grafica", 513, {60, 90, 140}}, {"obras", 515, {130, 110, 80}}, {"partido", 515, {70, 120, 90}},
                   {"vallas", 515, {110, 80, 120}}, {"resumen", 515, {50, 80, 110}}};
    for (const auto& p : paginas) {
        const std::string base = modular + "estadio " + p.nombre + "_fondo";
        ok = ok && GrabarGraficoEstadio(base + ".jpg", RampaComun(307, 63, {40, 60, 100}, {20, 30, 60}, {120, 150, 200}));
        const SColorMundo oscuro{static_cast<uint8_t>(p.tinte.r / 2), static_cast<uint8_t>(p.tinte.g / 2),
                                 static_cast<uint8_t>(p.tinte.b / 2)};
        CImagenMundo cuerpo = RampaComun(307, p.alto - 63, p.tinte, oscuro, {150, 170, 200});
        if (std::string(p.nombre) == "grafica")
            cuerpo.Rectangulo(40, 50, 300, 214, cuerpo.Color({200, 215, 235}));
        ok = ok && GrabarGraficoEstadio(base + "1.jpg", cuerpo);
        if (std::string(p.nombre) == "resumen")
            ok = ok && GrabarGraficoEstadio(base + "2.jpg", RampaComun(307, p.alto - 63, {60, 90, 110}, oscuro, {150, 170, 200}));
    }
    // The remodelling page: its head and one body per tab.
    ok = ok && GrabarGraficoEstadio(modular + "estadio remodelacion_fondo.jpg",
                                    RampaComun(307, 121, {40, 60, 100}, {20, 30, 60}, {120, 150, 200}));
    // The foot of each body (from y 313 of the body) is a pale panel for the cost of the work.
    for (const char* pestana : {"gradas", "remo", "park", "equi", "serv", "serv cafet"}) {
        CImagenMundo cuerpo = RampaComun(307, 394, {90, 110, 140}, {45, 55, 70}, {150, 170, 200});
        if (std::string(pestana) == "park")
            cuerpo.Rectangulo(4, 313, 303, 390, cuerpo.Color({30, 50, 80}));
        else
            cuerpo.Rectangulo(4, 321, 303, 390, cuerpo.Color({200, 215, 230}));
        if (std::string(pestana) == "serv cafet") {
            // The plan of the ground the outlets stand around.
            cuerpo.Rectangulo(110, 94, 300, 296, cuerpo.Color({150, 150, 160}));
            cuerpo.Rectangulo(140, 124, 270, 266, cuerpo.Color({40, 140, 60}));
            cuerpo.Rectangulo(204, 124, 206, 266, cuerpo.Color({230, 240, 230}));
        }
        ok = ok && GrabarGraficoEstadio(modular + "estadio " + pestana + "_fondo.jpg", cuerpo);
    }
    ok = ok && EscribirPiezasRemodelar();
    // The window's background without the modular stadium (below the top bar).
    ok = ok && GrabarGraficoEstadio("Graficos\\ESTADIO\\EXTENSION\\estadio modular\\estadio modular_fondo2.jpg",
                                    RampaComun(800, 548, {30, 55, 90}, {10, 20, 35}, {70, 100, 140}));
    char ruta[64];
    for (int n = 0; n <= 11; ++n) {
        std::snprintf(ruta, sizeof ruta, "graficos\\estadio\\estadio%d.bmp", n);
        ok = ok && GrabarGraficoEstadio(ruta, EstadioGenerico(n));
    }
    ok = ok && GrabarGraficoEstadio("Graficos\\estadio\\butGraff.bmp",
                                    RampaComun(4, 4, {60, 160, 230}, {30, 100, 180}, {30, 90, 170}));
    // A work under way: the road works' barrier, a board striped yellow and black on two legs; its
    // mask the same shapes.
    CImagenMundo obra(16, 16, 0), obraAlfa(16, 16, 0);
    obra.Color({0, 0, 0});
    obraAlfa.Color({0, 0, 0});
    const uint8_t amarillo = obra.Color({250, 200, 30}), negro = obra.Color({30, 30, 30}),
                  pata = obra.Color({200, 200, 205}), opaco = obraAlfa.Color({255, 255, 255});
    for (int x : {3, 11}) {
        obra.Rectangulo(x, 9, x + 2, 16, pata);
        obraAlfa.Rectangulo(x, 9, x + 2, 16, opaco);
    }
    obra.Rectangulo(0, 3, 16, 10, negro);
    obraAlfa.Rectangulo(0, 3, 16, 10, opaco);
    for (int y = 4; y < 9; ++y)
        for (int x = 1; x < 15; ++x)
            if ((x + y) % 6 < 3)
                obra.Poner(x, y, amarillo);
    ok = ok && GrabarGraficoEstadio("Graficos\\estadio\\ico_construc.bmp", obra);
    ok = ok && GrabarGraficoEstadio("Graficos\\estadio\\ico_construc_alpha.bmp", obraAlfa);
    ok = ok && GrabarGraficoEstadio("Graficos\\ESTADIO\\barra_entrada.bmp",
                                    RampaComun(270, 18, {40, 70, 120}, {20, 35, 60}, {120, 150, 200}));
    ok = ok && GrabarGraficoEstadio("Graficos\\ESTADIO\\barra_entrada_alpha.bmp", GraficosMundo::Mascara(270, 18, 255));
    ok = ok && GrabarGraficoEstadio("Graficos\\ESTADIO\\Selec_entra.bmp",
                                    RampaComun(262, 19, {70, 110, 170}, {35, 55, 90}, {160, 200, 240}));
    ok = ok && GrabarGraficoEstadio("Graficos\\ESTADIO\\Selec_entra_alpha.bmp", GraficosMundo::Mascara(262, 19, 255));
    // The hoardings page: the advertisers' logos, the list rows' box and the boards seen from above.
    for (int n = 1; n <= 16; ++n) {
        std::snprintf(ruta, sizeof ruta, "graficos\\estadio\\sponsor%02d.bmp", n);
        ok = ok && GrabarGraficoEstadio(ruta, TableroAnunciante(n - 1));
    }
    ok = ok && GrabarGraficoEstadio("Graficos\\Estadio\\Datos_caja_big.bmp",
                                    RampaComun(244, 32, {50, 70, 110}, {25, 35, 60}, {130, 160, 210}));
    ok = ok && GrabarGraficoEstadio("Graficos\\Estadio\\Datos_caja_big_alpha.bmp", GraficosMundo::Mascara(244, 32, 255));
    ok = ok && GrabarGraficoEstadio("Graficos\\Estadio\\valla_on1.bmp",
                                    RampaComun(8, 5, {240, 220, 80}, {200, 170, 40}, {120, 90, 20}));
    ok = ok && GrabarGraficoEstadio("Graficos\\Estadio\\valla_on2.bmp",
                                    RampaComun(5, 8, {240, 220, 80}, {200, 170, 40}, {120, 90, 20}));
    // The catering screen: the products (small, large and veiled), the kind tabs, the plans by
    // number of tiers, the outlets' dots and the product icon.
    const std::string catering = "graficos\\catering\\";
    // Picture n (1 to 16) is catering article n - 1, on a light plate: small on its button, greyed
    // where a kind does not sell it, and big for the panel. The big one ends above the product's
    // name and icon, which the screen draws below it inside the picture's place.
    for (int n = 1; n <= kNumCateringMundo; ++n) {
        std::snprintf(ruta, sizeof ruta, "cat_%02d", n);
        const std::string base = catering + ruta;
        ok = ok && GrabarGraficoEstadio(base + ".bmp", ArticuloCatering(67, 71, n - 1, false));
        ok = ok && GrabarGraficoEstadio(base + "_big.bmp", ArticuloCatering(158, 118, n - 1, false));
        if ((n >= 6 && n <= 8) || n >= 14)
            ok = ok && GrabarGraficoEstadio(base + "_velado.bmp", ArticuloCatering(67, 71, n - 1, true));
    }
    const struct {
        const char* nombre;
        SColorMundo color;
    } tipos[] = {{"cat_bot_bar_on", {230, 190, 90}}, {"cat_bot_cafe_on", {200, 150, 100}},
                 {"cat_bot_resta_on", {220, 120, 110}}, {"cat_bot_disabled", {110, 115, 125}}};
    for (const auto& t : tipos)
        ok = ok && GrabarGraficoEstadio(catering + t.nombre + ".bmp", RampaComun(105, 17, t.color, {60, 60, 60}, {250, 250, 250}));
    ok = ok && GrabarGraficoEstadio(catering + "cat_bot_disabled_alpha.bmp", GraficosMundo::Mascara(105, 17, 255));
    for (int pisos = 1; pisos <= 3; ++pisos) {
        CImagenMundo plano = RampaComun(176, 160, {60, 70, 80}, {40, 45, 55}, {150, 160, 170});
        for (int k = 0; k < pisos; ++k) {
            const uint8_t gris = static_cast<uint8_t>(120 + 30 * k);
            plano.Rectangulo(8 + 10 * k, 8 + 10 * k, 168 - 10 * k, 152 - 10 * k,
                             plano.Color({gris, gris, static_cast<uint8_t>(gris + 10)}));
        }
        plano.Rectangulo(48, 48, 128, 112, plano.Color({40, 140, 60}));
        std::snprintf(ruta, sizeof ruta, "campo_%d_pisos.bmp", pisos);
        ok = ok && GrabarGraficoEstadio(catering + ruta, plano);
    }
    const struct {
        const char* nombre;
        SColorMundo color;
    } puestos[] = {{"circ_cafe", {250, 200, 60}}, {"circ_bare", {90, 200, 250}}, {"circ_rest", {240, 90, 90}}};
    for (const auto& p : puestos) {
        CImagenMundo punto(7, 7, 0);
        punto.Color({0, 0, 0});
        punto.Elipse(3.0, 3.0, 3.5, 3.5, punto.Color(p.color));
        ok = ok && GrabarGraficoEstadio(std::string("Graficos\\estadio\\") + p.nombre + ".bmp", punto);
    }
    CImagenMundo puntoAlfa(7, 7, 0);
    puntoAlfa.Color({0, 0, 0});
    puntoAlfa.Elipse(3.0, 3.0, 3.5, 3.5, puntoAlfa.Color({255, 255, 255}));
    ok = ok && GrabarGraficoEstadio("Graficos\\estadio\\circ_alpha.bmp", puntoAlfa);
    // The outlets' icon beside the chosen product's name: a cup of coffee on its saucer, on the
    // icon's warm ramp.
    CImagenMundo taza = RampaComun(16, 16, {240, 230, 200}, {180, 140, 90}, {90, 60, 30});
    const uint8_t loza = taza.Color({250, 250, 250}), cafe = taza.Color({90, 50, 20}), sombra = taza.Color({60, 40, 25});
    taza.Rectangulo(2, 12, 14, 14, sombra);  // the saucer
    taza.Rectangulo(3, 12, 13, 13, loza);
    taza.Rectangulo(4, 5, 11, 12, loza);     // the cup
    taza.Rectangulo(5, 5, 10, 7, cafe);      // the coffee in it
    taza.Rectangulo(11, 7, 13, 8, loza);     // the handle
    taza.Rectangulo(12, 8, 13, 10, loza);
    taza.Rectangulo(11, 10, 13, 11, loza);
    ok = ok && GrabarGraficoEstadio(catering + "ico_cafe.bmp", taza);
    ok = ok && GrabarGraficoEstadio(catering + "ico_cafe_alpha.bmp", GraficosMundo::Mascara(16, 16, 255));
    ok = ok && EscribirVistaEstadio();
    return ok;
}

int NumGraficosEstadioMundo()
{
    return g_nGraficosEstadio;
}
