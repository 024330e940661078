// The standings pages' stand-in pictures: header bars, row frames, trend and zone icons, the bars
// of the matchday and day selectors with their arrows, and the statistics popup's ground.
#include "tools/makeworld/graficosclasificacion.h"

#include <string>

#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"

namespace {

constexpr const char* kGrafClasifCarpeta = "Graficos\\comps\\clasificacion primera division\\";

int g_nGraficosClasificacion = 0;

bool GrafClasifGrabar(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosClasificacion);
}

// A vertical ramp between two colours in 255 steps with a one-pixel border.
CImagenMundo GrafClasifRampa(int ancho, int alto, SColorMundo arriba, SColorMundo abajo, SColorMundo borde)
{
    return GraficosMundo::Rampa(ancho, alto, arriba, abajo, borde, 255);
}

// A triangle pointing up (or down) in a square; as a mask, white on black.
CImagenMundo GrafClasifTriangulo(int lado, SColorMundo color, bool arriba, bool mascara)
{
    CImagenMundo img(lado, lado, 0);
    img.Color({0, 0, 0});
    const uint8_t c = img.Color(mascara ? SColorMundo{255, 255, 255} : color);
    for (int y = 1; y < lado - 1; ++y) {
        const int fila = arriba ? y : lado - 1 - y;
        const int medio = (lado - 2) * fila / (2 * (lado - 2));
        img.Rectangulo(lado / 2 - medio - 1, y, lado / 2 + medio + 1, y + 1, c);
    }
    return img;
}

// A disc with a lighter centre; as a mask, the disc in white.
CImagenMundo GrafClasifDisco(int lado, SColorMundo color, bool mascara)
{
    CImagenMundo img(lado, lado, 0);
    img.Color({0, 0, 0});
    const double r = lado / 2.0;
    if (mascara) {
        img.Elipse(r, r, r - 0.5, r - 0.5, img.Color({255, 255, 255}));
        return img;
    }
    img.Elipse(r, r, r - 0.5, r - 0.5, img.Color(color));
    img.Elipse(r, r, r / 3.0, r / 3.0, img.Color({255, 255, 255}));
    return img;
}

// An arrow of the selector strips: a triangle pointing left or right.
CImagenMundo GrafClasifFlecha(int ancho, int alto, bool izquierda, bool encendida, bool mascara)
{
    CImagenMundo img(ancho, alto, 0);
    img.Color({0, 0, 0});
    const uint8_t c = img.Color(mascara ? SColorMundo{255, 255, 255}
                                        : encendida ? SColorMundo{255, 220, 120} : SColorMundo{200, 220, 240});
    const int medio = alto / 2;
    for (int x = 4; x < ancho - 4; ++x) {
        const int paso = izquierda ? x - 4 : ancho - 5 - x;
        const int alcance = paso * (medio - 3) / (ancho - 9 > 0 ? ancho - 9 : 1);
        img.Rectangulo(x, medio - alcance, x + 1, medio + alcance + 1, c);
    }
    return img;
}

}  // namespace

bool EscribirGraficosClasificacionMundo()
{
    g_nGraficosClasificacion = 0;
    bool ok = true;
    const std::string carpeta = kGrafClasifCarpeta;
    // Header bars, 17 pixels high, as wide as their columns.
    const struct {
        const char* nombre;
        int ancho;
        bool mascara;
    } barras[] = {{"bot_barr04", 48, true}, {"bot_barr05", 96, false}, {"bot_barr06", 25, false},
                  {"bot_barr07", 22, false}, {"bot_barr08", 30, true}};
    for (const auto& b : barras) {
        ok = ok && GrafClasifGrabar(carpeta + b.nombre + "_off.bmp",
                                    GrafClasifRampa(b.ancho, 17, {40, 80, 150}, {15, 35, 80}, {110, 150, 210}));
        if (b.mascara)
            ok = ok && GrafClasifGrabar(carpeta + b.nombre + "_alpha.bmp", GraficosMundo::Mascara(b.ancho, 17, 255));
    }
    // Row frames: the standard rows 313 pixels wide, the Italian ones 343, lit under the pointer.
    const struct {
        std::string base;
        int ancho;
    } filas[] = {{carpeta + "linea2", 313}, {"Graficos\\lineas\\linea08", 343}};
    for (const auto& f : filas)
        for (const char* parte : {"up", "center", "down"}) {
            const std::string base = f.base + "_" + parte;
            ok = ok && GrafClasifGrabar(base + "_off.bmp",
                                        GrafClasifRampa(f.ancho, 19, {232, 236, 244}, {200, 210, 226}, {150, 165, 190}));
            ok = ok && GrafClasifGrabar(base + "_on.bmp",
                                        GrafClasifRampa(f.ancho, 19, {120, 150, 200}, {80, 110, 170}, {200, 220, 255}));
            ok = ok && GrafClasifGrabar(base + "_Alpha.bmp", GraficosMundo::Mascara(f.ancho, 19, 255));
        }
    // Trend icons (up, level, down) and zone icons (Champions League, UEFA, relegation, promotion).
    ok = ok && GrafClasifGrabar(carpeta + "ico_sube.bmp", GrafClasifTriangulo(12, {40, 170, 60}, true, false));
    ok = ok && GrafClasifGrabar(carpeta + "ico_sube_alpha.bmp", GrafClasifTriangulo(12, {}, true, true));
    ok = ok && GrafClasifGrabar(carpeta + "ico_baja.bmp", GrafClasifTriangulo(12, {200, 40, 40}, false, false));
    ok = ok && GrafClasifGrabar(carpeta + "ico_baja_alpha.bmp", GrafClasifTriangulo(12, {}, false, true));
    {
        CImagenMundo igual(12, 12, 0);
        igual.Color({0, 0, 0});
        igual.Rectangulo(2, 5, 10, 8, igual.Color({120, 120, 130}));
        ok = ok && GrafClasifGrabar(carpeta + "ico_igual.bmp", igual);
        CImagenMundo mascara(12, 12, 0);
        mascara.Color({0, 0, 0});
        mascara.Rectangulo(2, 5, 10, 8, mascara.Color({255, 255, 255}));
        ok = ok && GrafClasifGrabar(carpeta + "ico_igual_alpha.bmp", mascara);
    }
    // A zone icon is the marker's ground, 81 by 18: a dark strip under the text, the symbol at its right end.
    const struct {
        const char* nombre;
        SColorMundo color;
        int forma;  // 0 disc, 1 up, 2 down
    } zonas[] = {{"ico_ceuropa", {60, 110, 230}, 0},
                 {"ico_uefa", {240, 150, 40}, 0},
                 {"ico_desciende", {220, 50, 50}, 2},
                 {"ico_ascenso", {60, 190, 80}, 1}};
    for (const auto& z : zonas) {
        for (bool mascara : {false, true}) {
            CImagenMundo img = mascara ? GraficosMundo::Mascara(81, 18, 150)
                                       : GrafClasifRampa(81, 18, {20, 40, 80}, {10, 22, 50}, {20, 40, 80});
            const CImagenMundo simbolo = z.forma == 0 ? GrafClasifDisco(14, z.color, mascara)
                                                      : GrafClasifTriangulo(14, z.color, z.forma == 1, mascara);
            for (int y = 0; y < 14; ++y)
                for (int x = 0; x < 14; ++x) {
                    const SColorMundo c = simbolo.Paleta()[simbolo.Pixel(x, y)];
                    if (c.r || c.g || c.b)
                        img.Poner(65 + x, 2 + y, img.Color(c));
                }
            ok = ok && GrafClasifGrabar(carpeta + z.nombre + (mascara ? "_alpha.bmp" : ".bmp"), img);
        }
    }
    // The bars of the matchday and day selectors, and the arrows they share with the results strips.
    ok = ok && GrafClasifGrabar(carpeta + "barra_arriba04.bmp",
                                GrafClasifRampa(333, 19, {25, 55, 110}, {10, 25, 60}, {90, 130, 200}));
    ok = ok && GrafClasifGrabar(carpeta + "barra_arriba04_alpha.bmp", GraficosMundo::Mascara(333, 19, 235));
    ok = ok && GrafClasifGrabar("Graficos\\barras_arriba\\barra_arriba10.bmp",
                                GrafClasifRampa(333, 19, {25, 55, 110}, {10, 25, 60}, {90, 130, 200}));
    ok = ok && GrafClasifGrabar("Graficos\\barras_arriba\\barra_arriba10_alpha.bmp", GraficosMundo::Mascara(333, 19, 235));
    const std::string flechas = "Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\";
    for (bool izquierda : {true, false})
        for (bool encendida : {false, true}) {
            const std::string base =
                flechas + (izquierda ? "fle_izq" : "fle_der") + (encendida ? "_on" : "_off");
            ok = ok && GrafClasifGrabar(base + ".bmp", GrafClasifFlecha(21, 19, izquierda, encendida, false));
            ok = ok && GrafClasifGrabar(base + "_alpha.bmp", GrafClasifFlecha(21, 19, izquierda, encendida, true));
        }
    // The boxes of the relegation averages beside the rows, 50 by 14: the first and the last rounded
    // off by their masks.
    for (const char* parte : {"TOP", "MED", "DOWN"}) {
        const std::string base = std::string("graficos\\botones\\barras\\barra_") + parte;
        ok = ok && GrafClasifGrabar(base + ".bmp",
                                    GrafClasifRampa(50, 14, {236, 232, 214}, {206, 198, 170}, {150, 140, 110}));
        if (std::string(parte) != "MED")
            ok = ok && GrafClasifGrabar(base + "_ALPHA.bmp", GraficosMundo::Mascara(50, 14, 255));
    }
    // The statistics popup's ground (its back button is the line-up screen's, written with the club screens).
    ok = ok && GrafClasifGrabar(carpeta + "fondo_goles_a_favor.jpg",
                                GrafClasifRampa(440, 318, {30, 55, 100}, {12, 22, 45}, {120, 160, 220}));
    return ok;
}

int NumGraficosClasificacionMundo()
{
    return g_nGraficosClasificacion;
}
