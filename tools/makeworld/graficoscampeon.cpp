// The champion screen's backgrounds: each 800 x 548 (the screen below its top bar), tinted by the
// competition's kind so that the walks tell them apart; the screen sets the trophy on them.
#include "tools/makeworld/graficoscampeon.h"

#include <cairo.h>

#include <cmath>
#include <string>

#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"
#include "tools/makeworld/lienzomundo.h"

const char* const kGraficosCampeonMundo[] = {
    "CUEFA.bmp", "apertura_es_fon.jpg", "barcelona_es_fon.jpg", "cccup_es_fon.jpg", "charity_es_fon.jpg",
    "clausura_es_fon.jpg", "clibertadores_es_fon.jpg", "competvirtual_es_fon.jpg", "concepcion_es_fon.jpg",
    "copaBelgica_es_fon.jpg", "copaEscocia_es_fon.jpg", "copaHolanda_es_fon.jpg", "copaale_es_fon.jpg",
    "copafra_es_fon.jpg", "copaita_es_fon.jpg", "copaportugal_es_fon.jpg", "coparey_es_fon.jpg", "facup_es_fon.jpg",
    "generico.bmp", "intercon_es_fon.jpg", "ligaale_es_fon.jpg", "ligabel_es_fon.jpg", "ligacamp_es_fon.jpg",
    "ligaesc_es_fon.jpg", "ligaesp_es_fon.jpg", "ligafra_es_fon.jpg", "ligahol_es_fon.jpg", "ligaing_es_fon.jpg",
    "ligapor_es_fon.jpg", "mallorca_es_fon.jpg", "morvel_es_fon.jpg", "naranja_es_fon.jpg", "salineros_es_fon.jpg",
    "scudetto_es_fon.jpg", "solvante_es_fon.jpg", "supercopale_es_fon.jpg", "supercopesp_es_fon.jpg",
    "supercopeur_es_fon.jpg", "supercopfra_es_fon.jpg", "supercopita_es_fon.jpg", "torvel_es_fon.jpg",
    "uefa_es_fon.jpg", "valderno_es_fon.jpg", "vigo_es_fon.jpg", "villagijon_es_fon.jpg", "villamadrid_es_fon.jpg",
};
const int kNumGraficosCampeonMundo = static_cast<int>(sizeof kGraficosCampeonMundo / sizeof kGraficosCampeonMundo[0]);

namespace {

int g_nGraficosCampeon = 0;

constexpr int kAltoFondoCampeon = 548;  // 600 less the top bar
constexpr int kBarraArriba = 600 - kAltoFondoCampeon;
constexpr int kCentroTrofeoY = 330;  // the screen's row of the trophy's middle

// The tint of a picture: leagues green, cups blue, super cups and tournaments purple, the rest red.
SColorMundo TonoCampeon(const std::string& nombre)
{
    if (nombre.rfind("liga", 0) == 0 || nombre.rfind("apertura", 0) == 0 || nombre.rfind("clausura", 0) == 0 ||
        nombre.rfind("scudetto", 0) == 0)
        return {30, 100, 50};
    if (nombre.rfind("copa", 0) == 0 || nombre.rfind("facup", 0) == 0 || nombre.rfind("cccup", 0) == 0)
        return {30, 60, 120};
    if (nombre.rfind("supercop", 0) == 0 || nombre.rfind("charity", 0) == 0 || nombre.rfind("intercon", 0) == 0)
        return {90, 40, 110};
    return {110, 40, 40};
}

// A ramp with rays of light round the place the screen puts the competition's trophy (its large
// trophy picture, 101 x 151, centred on (400, 330) of the screen), the stand it stands on and a
// plaque under it where the name (250..470, 505..525 on the screen) and the badge (503..551,
// 469..533) stand; the competition's name goes at 213, 133. The trophy is the screen's, not the
// picture's: each competition shows the one trophy its other pictures show.
CImagenMundo FondoCampeon(SColorMundo tono)
{
    CLienzoMundo l(800, kAltoFondoCampeon);
    l.Degradado(0, tono, kAltoFondoCampeon, {8, 10, 20});
    l.Pintar();
    const double cy = kCentroTrofeoY - kBarraArriba;
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        double p[] = {400, cy, 400 + 600 * std::cos(a), cy + 600 * std::sin(a), 400 + 600 * std::cos(a + 0.18),
                      cy + 600 * std::sin(a + 0.18)};
        l.Color({255, 240, 200}, 0.05);
        l.Poligono(p, 3);
        cairo_fill(l.Cr());
    }
    l.Luz(400, cy, 20, 400, cy, 150, 1, 0.95, 0.8, 0.3);
    cairo_paint(l.Cr());
    // The stand under the trophy's picture.
    const double pie = cy + 151 / 2.0;
    l.Color({70, 55, 30});
    l.Rectangulo(330, pie, 140, 10);
    l.Color({40, 30, 18});
    l.Rectangulo(340, pie + 10, 120, 22);
    l.Color({200, 170, 90});
    l.Rectangulo(330, pie, 140, 2);
    // The plaque.
    l.Color({25, 30, 50});
    l.Rectangulo(230, 460 - kBarraArriba, 340, 80);
    l.Color({60, 70, 100});
    l.Rectangulo(240, 500 - kBarraArriba, 240, 30);
    return l.Imagen();
}

}  // namespace

bool EscribirGraficosCampeonMundo()
{
    g_nGraficosCampeon = 0;
    bool ok = true;
    for (int i = 0; i < kNumGraficosCampeonMundo; ++i) {
        const std::string nombre = kGraficosCampeonMundo[i];
        ok = ok && GraficosMundo::Grabar("graficos\\campeon\\" + nombre, FondoCampeon(TonoCampeon(nombre)),
                                         g_nGraficosCampeon);
    }
    return ok;
}

int NumGraficosCampeonMundo()
{
    return g_nGraficosCampeon;
}
