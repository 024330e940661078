// The draw screen's stand-in pictures: each plain, of the size the screen places it at.
#include "tools/makeworld/graficossorteo.h"

#include <initializer_list>
#include <string>

#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/pictogramasmundo.h"

namespace {

int g_nGraficosSorteo = 0;

// A rectangle of a small picture, from (x0, y0) to (x1, y1), and its colour.
struct SRectanguloSorteo {
    int x0, y0, x1, y1;
    SColorMundo color;
};
constexpr SColorMundo kOpacoSorteo = {255, 255, 255};

// A small picture on black with its rectangles filled in turn (a mask's with the opaque white).
CImagenMundo RectangulosSobreNegro(int ancho, int alto, std::initializer_list<SRectanguloSorteo> rectangulos)
{
    CImagenMundo img(ancho, alto, 0);
    img.Rectangulo(0, 0, ancho, alto, img.Color({0, 0, 0}));
    for (const SRectanguloSorteo& r : rectangulos)
        img.Rectangulo(r.x0, r.y0, r.x1, r.y1, img.Color(r.color));
    return img;
}

constexpr const char* kCarpetaSorteo = "Graficos\\comps\\sorteo\\";
// The screens' top bar, above the background picture.
constexpr int kAltoBarraSorteo = 52;

// The competitions' draw pictures (334 x 173, behind the title of the draw).
constexpr const char* kImagenesCompeticion[] = {
    "cccup.jpg",          "charity.jpg",         "copa_Belgica.jpg",  "copa_Escocia.jpg",
    "copa_Holandesa.jpg", "copa_Portugal.jpg",   "copa_alemana.jpg",  "copa_europa.jpg",
    "copa_fa.jpg",        "copa_francia.jpg",    "copa_italia.jpg",   "copa_libertadores.jpg",
    "copa_rey.jpg",       "copa_uefa.jpg",       "copa_virtual.jpg",
};

constexpr const char* kRutasSorteo[] = {
    "Graficos\\comps\\sorteo\\sorteogrupos_fondo.jpg",
    "Graficos\\comps\\sorteo\\sorteo16_fondo.jpg",
    "Graficos\\comps\\sorteo\\sorteo4_fondo.jpg",
    "Graficos\\comps\\sorteo\\sorteo2_fondo.jpg",
    "Graficos\\comps\\sorteo\\degradado.bmp",
    "Graficos\\comps\\sorteo\\degradado_alpha.bmp",
    "Graficos\\comps\\sorteo\\fondo_1jugador.bmp",
    "Graficos\\botones\\general\\bot_off.bmp",
    "Graficos\\botones\\general\\bot_off_alpha.bmp",
    "Graficos\\botones\\general\\bot_on.bmp",
    "Graficos\\botones\\general\\bot_on_alpha.bmp",
    "Graficos\\lineas\\linea09.bmp",
    "Graficos\\lineas\\linea09_titulo.bmp",
    "Graficos\\lineas\\linea09_titulo_alpha.bmp",
    "Graficos\\comps\\resultados globales\\fondo_resultados globales.jpg",
    "Graficos\\comps\\calendario visionar partidos\\fondo_visionar_partidos.jpg",
    "Graficos\\comps\\calendario visionar partidos\\bar_competicion.bmp",
    "Graficos\\comps\\calendario visionar partidos\\bar_competicion_alpha.bmp",
    "Graficos\\comps\\calendario visionar partidos\\bar_jornada.bmp",
    "Graficos\\comps\\calendario visionar partidos\\bar_jornada_alpha.bmp",
    "Graficos\\comps\\calendario visionar partidos\\linea4_up_off.bmp",
    "Graficos\\comps\\calendario visionar partidos\\linea4_center_on.bmp",
    "Graficos\\comps\\calendario visionar partidos\\linea4_down_alpha.bmp",
    "Graficos\\comps\\calendario visionar partidos\\ico_camara.bmp",
    "Graficos\\comps\\calendario visionar partidos\\ico_camara_alpha.bmp",
    "Graficos\\FinalPartido\\amarilla.bmp",
    "Graficos\\FinalPartido\\roja.bmp",
    "Graficos\\FinalPartido\\tarjeta_alpha.bmp",
    "Graficos\\FinalPartido\\targ2.bmp",
    "Graficos\\FinalPartido\\targ2_alpha.bmp",
    "Graficos\\estadisticas\\linea_center_a_on.bmp",
    "Graficos\\estadisticas\\linea_center_a_off.bmp",
    "Graficos\\estadisticas\\linea_up_a_on.bmp",
    "Graficos\\estadisticas\\linea_up_a_off.bmp",
    "Graficos\\estadisticas\\linea_up_a_alpha.bmp",
    "Graficos\\estadisticas\\linea_down_a_on.bmp",
    "Graficos\\estadisticas\\linea_down_a_off.bmp",
    "Graficos\\estadisticas\\linea_down_a_alpha.bmp",
    "Graficos\\estadisticas\\linea_b.bmp",
    "Graficos\\estadisticas\\linea_b_alpha.bmp",
    "graficos\\clasificacion_goleadores\\ventana_jugador\\fondo_goleador.jpg",
    "graficos\\clasificacion_goleadores\\clas_gol_graf46.bmp",
    "graficos\\clasificacion_goleadores\\clas_gol_graf46b.bmp",
    "graficos\\clasificacion_goleadores\\linea3_up_off.bmp",
    "graficos\\clasificacion_goleadores\\linea3_up_on.bmp",
    "graficos\\clasificacion_goleadores\\linea3_up_alpha.bmp",
    "graficos\\clasificacion_goleadores\\linea3_center_off.bmp",
    "graficos\\clasificacion_goleadores\\linea3_center_on.bmp",
    "graficos\\clasificacion_goleadores\\linea3_down_off.bmp",
    "graficos\\clasificacion_goleadores\\linea3_down_on.bmp",
    "graficos\\clasificacion_goleadores\\linea3_down_alpha.bmp",
    "graficos\\clasificacion_goleadores\\fle_jug_on.bmp",
    "graficos\\clasificacion_goleadores\\fle_jug_off.bmp",
    "graficos\\clasificacion_goleadores\\fle_jug_alpha.bmp",
};

// The first-row places of the six end-of-matchday panels.
constexpr int kCajasFinal[6][2] = {{0, 130}, {318, 130}, {0, 258}, {0, 389}, {318, 389}, {318, 258}};

bool GrabarSorteo(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosSorteo);
}

// A draw background: a dark blue field with the light boxes where the reel, the detail panel and the
// list of pairs (or the group boxes) stand. The picture is laid under the screen's top bar, so a box
// around a panel at screen row y is drawn at y less the bar's height (they stood that much too low:
// the group titles on the boxes' lower edges, the rows across them).
CImagenMundo FondoSorteo(bool grupos)
{
    CImagenMundo img = GraficosMundo::Rampa(800, 600, {20, 40, 90}, {6, 12, 35}, {70, 100, 160}, 24);
    const uint8_t caja = img.Color({34, 60, 118});
    const uint8_t borde = img.Color({110, 150, 210});
    auto marco = [&](int x0, int y0, int x1, int y1) {
        img.Rectangulo(x0, y0, x1, y1, borde);
        img.Rectangulo(x0 + 1, y0 + 1, x1 - 1, y1 - 1, caja);
    };
    // A box around a panel given in screen rows.
    constexpr int kBarra = kAltoBarraSorteo;
    auto marcoPantalla = [&](int x0, int y0, int x1, int y1) { marco(x0, y0 - kBarra, x1, y1 - kBarra); };
    marcoPantalla(3, 232, 331, 376);   // the reel
    marcoPantalla(3, 377, 360, 541);   // the detail panel
    marco(378, 30, 598, 56);           // the heading, written on the picture itself at (382, 33)
    if (grupos) {
        marcoPantalla(343, 118, 491, 280);
        marcoPantalla(343, 312, 491, 474);
        marcoPantalla(480, 118, 658, 280);
        marcoPantalla(480, 312, 658, 474);
    } else {
        marcoPantalla(335, 108, 633, 510);
    }
    return img;
}

// A list's light row strips, `raiz` + up, center or down + `marca` + _off (light, from `claro` to
// `medio`) or _on (warm, under the pointer), with the opaque masks of the end rows.
bool FilasLucesSorteo(const std::string& raiz, const char* marca, int ancho, int alto, SColorMundo claro,
                      SColorMundo medio)
{
    bool ok = true;
    for (const char* parte : {"up", "center", "down"}) {
        const std::string fila = raiz + parte + marca;
        ok = ok && GrabarSorteo(fila + "_off.bmp", GraficosMundo::Rampa(ancho, alto, claro, medio, {140, 155, 185}, 6));
        ok = ok && GrabarSorteo(fila + "_on.bmp",
                                GraficosMundo::Rampa(ancho, alto, {250, 236, 180}, {236, 214, 140}, {180, 150, 80}, 6));
    }
    for (const char* parte : {"up", "down"})
        ok = ok && GrabarSorteo(raiz + parte + marca + "_alpha.bmp", GraficosMundo::Mascara(ancho, alto, 255));
    return ok;
}

}  // namespace

// The choice of matches to watch: a dark blue field with the list's frame (rows from y 121 on the
// screen) starting below the dates' caption over it, and the drop-downs' column ending before the
// side bar (x 670 on).
CImagenMundo FondoVisionarPartidos()
{
    CImagenMundo fondo = GraficosMundo::Rampa(800, 548, {30, 50, 95}, {10, 16, 40}, {80, 110, 170}, 24);
    const uint8_t caja = fondo.Color({200, 210, 228});
    const uint8_t borde = fondo.Color({110, 140, 190});
    fondo.Rectangulo(32, 67, 474, 474, borde);
    fondo.Rectangulo(34, 69, 472, 472, caja);
    fondo.Rectangulo(486, 14, 664, 180, borde);
    fondo.Rectangulo(488, 16, 662, 178, fondo.Color({40, 64, 120}));
    return fondo;
}

bool EscribirGraficosSorteoMundo()
{
    g_nGraficosSorteo = 0;
    const std::string carpeta = kCarpetaSorteo;
    bool ok = GrabarSorteo(carpeta + "sorteogrupos_fondo.jpg", FondoSorteo(true));
    for (const char* f : {"sorteo16_fondo.jpg", "sorteo4_fondo.jpg", "sorteo2_fondo.jpg"})
        ok = ok && GrabarSorteo(carpeta + f, FondoSorteo(false));
    // The reel's gradient: light in the middle row, darker towards the edges, seen through its mask.
    {
        CImagenMundo img(326, 140, 0);
        for (int y = 0; y < 140; ++y) {
            const int d = y < 70 ? 70 - y : y - 69;
            const uint8_t v = static_cast<uint8_t>(235 - d * 2);
            img.Rectangulo(0, y, 326, y + 1, img.Color({v, v, static_cast<uint8_t>(v > 20 ? v - 20 : 0)}));
        }
        img.Rectangulo(0, 58, 326, 60, img.Color({255, 180, 0}));
        img.Rectangulo(0, 79, 326, 81, img.Color({255, 180, 0}));
        ok = ok && GrabarSorteo(carpeta + "degradado.bmp", img);
        ok = ok && GrabarSorteo(carpeta + "degradado_alpha.bmp", GraficosMundo::Mascara(326, 140, 255));
    }
    ok = ok && GrabarSorteo(carpeta + "fondo_1jugador.bmp",
                            GraficosMundo::Rampa(326, 140, {220, 225, 235}, {150, 160, 185}, {90, 100, 130}, 16));
    for (const char* f : kImagenesCompeticion) {
        CImagenMundo img = GraficosMundo::Rampa(334, 173, {60, 90, 150}, {15, 30, 70}, {150, 180, 230}, 16);
        const uint8_t oro = img.Color({230, 190, 60});
        img.Elipse(60, 70, 30, 40, oro);
        img.Rectangulo(50, 105, 70, 130, oro);
        img.Rectangulo(38, 130, 82, 138, oro);
        ok = ok && GrabarSorteo(carpeta + f, img);
    }
    // The end-of-matchday results: the match row, the heading bar and the background with its ten
    // country panels.
    ok = ok && GrabarSorteo("Graficos\\lineas\\linea09.bmp",
                            GraficosMundo::Rampa(291, 15, {235, 228, 200}, {205, 196, 160}, {150, 140, 100}, 6));
    ok = ok && GrabarSorteo("Graficos\\lineas\\linea09_titulo.bmp",
                            GraficosMundo::Rampa(291, 15, {250, 200, 70}, {215, 160, 40}, {160, 110, 20}, 6));
    ok = ok && GrabarSorteo("Graficos\\lineas\\linea09_titulo_alpha.bmp", GraficosMundo::Mascara(291, 15, 255));
    {
        CImagenMundo img = GraficosMundo::Rampa(800, 548, {24, 60, 40}, {8, 24, 16}, {70, 130, 90}, 24);
        const uint8_t caja = img.Color({36, 84, 58});
        const uint8_t borde = img.Color({110, 170, 130});
        for (const int* l : {kCajasFinal[0], kCajasFinal[1], kCajasFinal[2], kCajasFinal[3], kCajasFinal[4],
                             kCajasFinal[5]}) {
            // x, y of the panel's first row in screen coordinates: the background starts 52 lower.
            // The frame holds the title (the 20 rows above the first row), the six rows of 15
            // pixels from x on and the scroll bar at x + 295 to x + 311, with 4 pixels to spare;
            // a panel at the screen's left edge starts its frame there.
            const int x = l[0], y = l[1] - 52;
            const int x0 = x >= 4 ? x - 4 : 0;
            img.Rectangulo(x0, y - 24, x + 316, y + 95, borde);
            img.Rectangulo(x0 + 1, y - 23, x + 315, y + 94, caja);
        }
        ok = ok && GrabarSorteo("Graficos\\comps\\resultados globales\\fondo_resultados globales.jpg", img);
    }
    // The choice of matches to watch: the background with the list's frame, the two header bars, the
    // tree lines of a round block and the camera icon.
    {
        const std::string v = "Graficos\\comps\\calendario visionar partidos\\";
        ok = ok && GrabarSorteo(v + "fondo_visionar_partidos.jpg", FondoVisionarPartidos());
        ok = ok && GrabarSorteo(v + "bar_competicion.bmp",
                                GraficosMundo::Rampa(404, 17, {40, 80, 150}, {20, 45, 100}, {120, 160, 220}, 8));
        ok = ok && GrabarSorteo(v + "bar_competicion_alpha.bmp", GraficosMundo::Mascara(404, 17, 255));
        ok = ok && GrabarSorteo(v + "bar_jornada.bmp",
                                GraficosMundo::Rampa(404, 17, {170, 195, 230}, {140, 170, 215}, {100, 130, 180}, 8));
        ok = ok && GrabarSorteo(v + "bar_jornada_alpha.bmp", GraficosMundo::Mascara(404, 17, 255));
        for (const char* parte : {"up", "center", "down"}) {
            for (const bool on : {false, true}) {
                CImagenMundo img(414, 17, 0);
                img.Rectangulo(0, 0, 414, 17, img.Color(on ? SColorMundo{245, 230, 170} : SColorMundo{228, 234, 244}));
                const uint8_t linea = img.Color({90, 110, 150});
                const int y0 = parte[0] == 'u' ? 8 : 0;
                const int y1 = parte[0] == 'd' ? 9 : 17;
                img.Rectangulo(0, y0, 2, y1, linea);
                img.Rectangulo(0, 8, 5, 9, linea);
                ok = ok && GrabarSorteo(v + "linea4_" + parte + (on ? "_on.bmp" : "_off.bmp"), img);
            }
            ok = ok && GrabarSorteo(v + "linea4_" + parte + "_alpha.bmp", GraficosMundo::Mascara(414, 17, 255));
        }
        CImagenMundo camara(20, 11, 0);
        const uint8_t cuerpo = camara.Color({40, 40, 40});
        camara.Rectangulo(0, 0, 20, 11, camara.Color({255, 255, 255}));
        camara.Rectangulo(1, 2, 14, 10, cuerpo);
        camara.Rectangulo(14, 4, 19, 8, cuerpo);
        camara.Elipse(7, 6, 2.5, 2.5, camara.Color({200, 40, 40}));
        ok = ok && GrabarSorteo(v + "ico_camara.bmp", camara);
        ok = ok && GrabarSorteo(v + "ico_camara_alpha.bmp",
                                RectangulosSobreNegro(20, 11, {{1, 2, 14, 10, kOpacoSorteo}, {14, 4, 19, 8, kOpacoSorteo}}));
    }
    // The match information's cards: a yellow and a red card on one mask, and the second booking's
    // yellow card half over a red one.
    {
        const std::string f = "Graficos\\FinalPartido\\";
        const SColorMundo amarilla = {250, 215, 30}, roja = {220, 30, 30};
        ok = ok && GrabarSorteo(f + "amarilla.bmp", RectangulosSobreNegro(16, 22, {{3, 2, 15, 20, amarilla}}));
        ok = ok && GrabarSorteo(f + "roja.bmp", RectangulosSobreNegro(16, 22, {{3, 2, 15, 20, roja}}));
        ok = ok && GrabarSorteo(f + "tarjeta_alpha.bmp", RectangulosSobreNegro(16, 22, {{3, 2, 15, 20, kOpacoSorteo}}));
        ok = ok && GrabarSorteo(f + "targ2.bmp", RectangulosSobreNegro(22, 24, {{9, 2, 21, 20, roja}, {3, 5, 15, 23, amarilla}}));
        ok = ok && GrabarSorteo(f + "targ2_alpha.bmp",
                                RectangulosSobreNegro(22, 24, {{9, 2, 21, 20, kOpacoSorteo}, {3, 5, 15, 23, kOpacoSorteo}}));
    }
    // The squad statistics rows: light strips, warmer under the pointer, and the club-total strip.
    {
        const std::string e = "Graficos\\estadisticas\\";
        ok = ok && FilasLucesSorteo(e + "linea_", "_a", 590, 17, {226, 232, 242}, {200, 210, 228});
        ok = ok && GrabarSorteo(e + "linea_b.bmp",
                                GraficosMundo::Rampa(590, 18, {250, 214, 110}, {224, 180, 70}, {160, 120, 30}, 6));
        ok = ok && GrabarSorteo(e + "linea_b_alpha.bmp", GraficosMundo::Mascara(590, 18, 255));
    }
    // The top scorers and goalkeepers: the scorer window, the chart grid, the ranking rows and the
    // series buttons.
    {
        const std::string g = "graficos\\clasificacion_goleadores\\";
        ok = ok && GrabarSorteo(g + "ventana_jugador\\fondo_goleador.jpg",
                                GraficosMundo::Rampa(442, 292, {30, 60, 110}, {12, 26, 60}, {120, 160, 220}, 16));
        for (const char* f : {"clas_gol_graf46.bmp", "clas_gol_graf46b.bmp"}) {
            CImagenMundo img = GraficosMundo::Rampa(251, 218, {70, 110, 160}, {40, 70, 120}, {150, 190, 230}, 12);
            const uint8_t rejilla = img.Color({110, 150, 200});
            for (int y = 198; y > 10; y -= 25)
                img.Rectangulo(20, y, 245, y + 1, rejilla);
            for (int x = 23; x < 245; x += 25)
                img.Rectangulo(x, 10, x + 1, 199, rejilla);
            ok = ok && GrabarSorteo(g + f, img);
        }
        ok = ok && FilasLucesSorteo(g + "linea3_", "", 331, 16, {228, 234, 244}, {205, 214, 230});
        // The series buttons stand right of the chart, and the chart's empty note tells the player to
        // press one of these arrows: each points left, at the chart its player's goals go to.
        ok = ok && GrabarSorteo(g + "fle_jug_on.bmp", BotonFlechaMundo(23, 15, {250, 210, 80}, {220, 170, 40},
                                                                       {120, 90, 20}, {40, 30, 10},
                                                                       EFlechaBoton::Izquierda));
        ok = ok && GrabarSorteo(g + "fle_jug_off.bmp", BotonFlechaMundo(23, 15, {150, 160, 180}, {110, 120, 140},
                                                                        {70, 80, 100}, {255, 255, 255},
                                                                        EFlechaBoton::Izquierda));
        ok = ok && GrabarSorteo(g + "fle_jug_alpha.bmp", GraficosMundo::Mascara(23, 15, 255));
    }
    return ok;
}

int NumGraficosSorteoMundo()
{
    return g_nGraficosSorteo;
}

int NumRutasSorteoMundo()
{
    return static_cast<int>(sizeof kRutasSorteo / sizeof kRutasSorteo[0]);
}

const char* RutaSorteoMundo(int i)
{
    return i >= 0 && i < NumRutasSorteoMundo() ? kRutasSorteo[i] : nullptr;
}
