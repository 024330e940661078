// The transfer screens' stand-in pictures: each one plain, of the size the screens expect.
#include "tools/makeworld/graficosfichajes.h"

#include <string>

#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"

namespace {

int g_nGraficosFichajes = 0;

bool GrabarFichajes(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosFichajes);
}

CImagenMundo LineaClara(int ancho, int alto)
{
    return GraficosMundo::Rampa(ancho, alto, {215, 222, 235}, {175, 185, 205}, {240, 245, 255}, 31);
}

CImagenMundo LineaEncendida(int ancho, int alto)
{
    return GraficosMundo::Rampa(ancho, alto, {240, 225, 150}, {200, 180, 100}, {255, 250, 210}, 31);
}

// A plain arrow in a w x h picture, pointing right (or left), on black; with `mascara` the arrow
// white on black, its mask.
CImagenMundo FlechaNivel(int ancho, int alto, bool derecha, SColorMundo color, bool mascara)
{
    CImagenMundo img(ancho, alto, 0);
    img.Rectangulo(0, 0, ancho, alto, img.Color({0, 0, 0}));
    const uint8_t c = img.Color(mascara ? SColorMundo{255, 255, 255} : color);
    const int centro = alto / 2;
    for (int y = 0; y < alto; ++y) {
        const int largo = ancho - ancho * (y > centro ? y - centro : centro - y) / (centro + 1);
        if (derecha)
            img.Rectangulo(0, y, largo, y + 1, c);
        else
            img.Rectangulo(ancho - largo, y, ancho, y + 1, c);
    }
    return img;
}

// The zoomed scale's marks: a long one every 10 rows, a short one every 2, on black; with `mascara`
// the marks white, its mask.
CImagenMundo EscalaNivel(bool mascara)
{
    CImagenMundo img(68, 100, 0);
    img.Rectangulo(0, 0, 68, 100, img.Color({0, 0, 0}));
    const uint8_t c = img.Color(mascara ? SColorMundo{255, 255, 255} : SColorMundo{235, 240, 250});
    for (int y = 0; y < 100; y += 2)
        img.Rectangulo(y % 10 == 0 ? 19 : 58, y, 68, y + 1, c);
    return img;
}

}  // namespace

bool EscribirGraficosFichajesMundo()
{
    g_nGraficosFichajes = 0;
    bool ok = true;
    // The latest transfers: 579 x 17 lines, the first and last with masks.
    const std::string ult = "Graficos\\Ultimos_fichajes\\";
    for (const char* m : {"linea07_up", "linea07_center", "linea07_down"})
        ok = ok && GrabarFichajes(ult + m + "_off.bmp", LineaClara(579, 17));
    for (const char* m : {"linea07_up_alpha", "linea07_down_alpha"})
        ok = ok && GrabarFichajes(ult + m + ".bmp", GraficosMundo::Mascara(579, 17, 255));
    // The offers screen: the player rows' frames (382 x 17), lit and unlit, and the masks.
    const std::string of = "Graficos\\FicharOf\\";
    for (const char* m : {"linea_up_a", "linea_center_a", "linea_down_a"}) {
        ok = ok && GrabarFichajes(of + m + "_On.bmp", LineaEncendida(382, 17));
        ok = ok && GrabarFichajes(of + m + "_Off.bmp", LineaClara(382, 17));
    }
    for (const char* m : {"linea_up_a_Alpha", "linea_down_a_Alpha"})
        ok = ok && GrabarFichajes(of + m + ".bmp", GraficosMundo::Mascara(382, 17, 235));
    // The portfolio: the rows' lit picture, the notice buttons and the player list window.
    const std::string car = "Graficos\\Cartera\\";
    ok = ok && GrabarFichajes(car + "linea_on.bmp", LineaEncendida(445, 35));
    ok = ok && GrabarFichajes(car + "linea_on_alpha.bmp", GraficosMundo::Mascara(445, 35, 200));
    ok = ok && GrabarFichajes(car + "mensa_off.bmp", GraficosMundo::Rampa(15, 15, {50, 80, 130}, {30, 50, 90}, {120, 150, 200}, 14));
    ok = ok && GrabarFichajes(car + "mensa_on.bmp", GraficosMundo::Rampa(15, 15, {240, 200, 70}, {190, 150, 40}, {255, 235, 160}, 14));
    ok = ok && GrabarFichajes(car + "mensa_alpha.bmp", GraficosMundo::Mascara(15, 15, 255));
    ok = ok && GrabarFichajes(car + "listado_cartera_fondo.jpg",
                              GraficosMundo::Rampa(439, 318, {40, 60, 100}, {15, 25, 45}, {140, 170, 220}, 31));
    // The terms of an offer (the state of offers' popup).
    ok = ok && GrabarFichajes("Graficos\\Estado_Ofertas\\fondo.jpg",
                              GraficosMundo::Rampa(504, 323, {40, 60, 100}, {15, 25, 45}, {140, 170, 220}, 31));
    // The command buttons of the offers screen (SEARCH TEAM) and the player list window.
    const std::string gen = "Graficos\\botones\\General\\";
    const struct {
        const char* nombre;
        int ancho;
    } botones[] = {{"bot03", 122}, {"bot04", 108}};
    for (const auto& b : botones) {
        const std::string raiz = gen + b.nombre;
        ok = ok && GrabarFichajes(raiz + "_off.bmp", GraficosMundo::Rampa(b.ancho, 34, {50, 80, 130}, {30, 50, 90}, {120, 150, 200}, 31));
        ok = ok && GrabarFichajes(raiz + "_on.bmp", GraficosMundo::Rampa(b.ancho, 34, {90, 130, 190}, {50, 80, 130}, {200, 220, 255}, 31));
        ok = ok && GrabarFichajes(raiz + "_off_alpha.bmp", GraficosMundo::Mascara(b.ancho, 34, 255));
        ok = ok && GrabarFichajes(raiz + "_on_alpha.bmp", GraficosMundo::Mascara(b.ancho, 34, 255));
    }
    // The player card's contract page: the field between a number's arrows.
    ok = ok && GrabarFichajes("Graficos\\fichaj\\barra2m.bmp",
                              GraficosMundo::Rampa(64, 14, {226, 232, 242}, {196, 206, 224}, {120, 140, 170}, 31));
    ok = ok && GrabarFichajes("Graficos\\fichaj\\barra2m_alpha.bmp", GraficosMundo::Mascara(64, 14, 255));
    // The exchange-player list: its background and the rows' pictures (first, middle, last).
    const std::string elige = "Graficos\\FICHAJ\\EligeJugador\\";
    ok = ok && GrabarFichajes(elige + "fondo.jpg",
                              GraficosMundo::Rampa(529, 323, {40, 60, 100}, {15, 25, 45}, {140, 170, 220}, 31));
    for (const char* fila : {"barra_up_On", "barra_med_On", "barra_down_on"})
        ok = ok && GrabarFichajes(elige + fila + ".bmp", GraficosMundo::Rampa(460, 17, {90, 130, 190}, {50, 80, 130}, {200, 220, 255}, 31));
    for (const char* fila : {"barra_up_off", "barra_med_Off", "barra_down_off"})
        ok = ok && GrabarFichajes(elige + fila + ".bmp", GraficosMundo::Rampa(460, 17, {50, 80, 130}, {30, 50, 90}, {120, 150, 200}, 31));
    for (const char* mascara : {"barra_up_On_alpha", "barra_up_off_alpha", "barra_down_on_alpha", "barra_down_off_alpha"})
        ok = ok && GrabarFichajes(elige + mascara + ".bmp", GraficosMundo::Mascara(460, 17, 255));
    // The job search: its rows' frames (376 x 18; shown while ticked) and a piece of the season-level bar.
    const std::string ent = "Graficos\\Entrenadores\\";
    for (const char* m : {"linea_up_on", "linea_center_on", "linea_down_on"})
        ok = ok && GrabarFichajes(ent + m + ".bmp", LineaEncendida(376, 18));
    ok = ok && GrabarFichajes(ent + "linea_nivel.bmp",
                              GraficosMundo::Rampa(14, 3, {90, 200, 90}, {50, 140, 50}, {180, 240, 180}, 2));
    // The job search's season-level gauge: the bands' gradients (a row per tenth from the centre),
    // the scale's marks, the arrows and the scale's backdrop.
    const struct {
        const char* nombre;
        SColorMundo cerca, lejos;
    } gradientes[] = {{"gradienteVerde.bmp", {90, 210, 90}, {30, 110, 30}},
                      {"gradienteRojo.bmp", {230, 80, 70}, {120, 20, 20}},
                      {"gradienteAmarillo.bmp", {245, 225, 90}, {170, 130, 20}}};
    for (const auto& g : gradientes)
        ok = ok && GrabarFichajes(ent + g.nombre, GraficosMundo::Rampa(48, 50, g.cerca, g.lejos, g.cerca, 49));
    ok = ok && GrabarFichajes(ent + "escala.bmp", EscalaNivel(false));
    ok = ok && GrabarFichajes(ent + "escala_alpha.bmp", EscalaNivel(true));
    const struct {
        const char* nombre;
        bool derecha;
        SColorMundo color;
    } flechas[] = {{"flecha", true, {255, 255, 255}}, {"flechaMax", false, {220, 160, 44}},
                   {"flechaMin", false, {184, 12, 12}}};
    for (const auto& f : flechas) {
        ok = ok && GrabarFichajes(ent + f.nombre + ".bmp", FlechaNivel(18, 11, f.derecha, f.color, false));
        ok = ok && GrabarFichajes(ent + f.nombre + "_alpha.bmp", FlechaNivel(18, 11, f.derecha, f.color, true));
    }
    ok = ok && GrabarFichajes(ent + "transparencia.bmp",
                              GraficosMundo::Rampa(68, 129, {20, 30, 55}, {10, 15, 30}, {90, 110, 150}, 31));
    // The technical secretary: the message panel under the criteria and the hovered player's line.
    const std::string sec = "Graficos\\Secretario\\";
    ok = ok && GrabarFichajes(sec + "secre_dialogo.bmp",
                              GraficosMundo::Rampa(378, 143, {40, 60, 100}, {15, 25, 45}, {140, 170, 220}, 31));
    ok = ok && GrabarFichajes(sec + "linea_abajo.bmp",
                              GraficosMundo::Rampa(401, 18, {30, 50, 90}, {15, 25, 45}, {120, 150, 200}, 31));
    return ok;
}

int NumGraficosFichajesMundo()
{
    return g_nGraficosFichajes;
}
