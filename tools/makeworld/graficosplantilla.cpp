// The squad and match screens' stand-in pictures: the live-match screen's discs, ball frames, tracks
// and buttons, the tactics screen's buttons, row frames and predefined formations' chooser, and the
// man-marking screen's rows, line grips and mini-pitch markers; each one plain, of the size its screen uses.
#include "tools/makeworld/graficosplantilla.h"

#include <cstdio>
#include <string>

#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"
#include "tools/makeworld/lienzomundo.h"
#include "tools/makeworld/pictogramasmundo.h"

namespace {

// Running count for the whole file: GrabarPlantilla hands it to Grabar on each save,
// EscribirGraficosPlantillaMundo sets it back to zero and NumGraficosPlantillaMundo reads it.
int g_nGraficosPlantilla = 0;

// The single way to disk for the pictures here, so that a new picture saved through it is counted
// with the rest; its false travels up through the callers' && chains.
bool GrabarPlantilla(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosPlantilla);
}

// A flat picture with a lighter border.
CImagenMundo PlanoPlantilla(int ancho, int alto, SColorMundo color, SColorMundo borde)
{
    CImagenMundo img(ancho, alto, 0);
    img.Rectangulo(0, 0, ancho, alto, img.Color(color));
    GraficosMundo::Borde(img, borde);
    return img;
}

// A disc on black (its mask: white disc on black).
CImagenMundo DiscoPlantilla(int ancho, int alto, SColorMundo color)
{
    CImagenMundo img(ancho, alto, 0);
    // Black has to be asked for before the disc's colour: palette entries are handed out in order,
    // so it becomes entry 0, the value the blank picture holds. The other way round, the ground
    // would take the disc's colour.
    img.Color({0, 0, 0});
    // The half pixel taken off each radius keeps the rim inside the picture: at 26 x 24 the centre
    // is (13, 12) and the radii are 12.5 and 11.5.
    img.Elipse(ancho / 2.0, alto / 2.0, ancho / 2.0 - 0.5, alto / 2.0 - 0.5, img.Color(color));
    return img;
}

// An opaque mask.
CImagenMundo LlenoPlantilla(int ancho, int alto)
{
    CImagenMundo img(ancho, alto, 0);
    img.Rectangulo(0, 0, ancho, alto, img.Color({255, 255, 255}));
    return img;
}

// Writes three files from one base name: the normal picture, the lit one and a single opaque mask
// of the same size. A failed save skips those after it.
bool BotonPlantilla(const std::string& base, int ancho, int alto, SColorMundo color)
{
    // Halving and adding 120 gives 120 to 247 per channel, so the cast cannot wrap. {160, 50, 50}
    // becomes {200, 145, 145}.
    const SColorMundo claro{static_cast<uint8_t>(color.r / 2 + 120), static_cast<uint8_t>(color.g / 2 + 120),
                            static_cast<uint8_t>(color.b / 2 + 120)};
    return GrabarPlantilla(base + "_off.bmp", PlanoPlantilla(ancho, alto, color, claro)) &&
           GrabarPlantilla(base + "_on.bmp", PlanoPlantilla(ancho, alto, claro, {255, 255, 255})) &&
           GrabarPlantilla(base + "_alpha.bmp", LlenoPlantilla(ancho, alto));
}

// A button of the live-match screen's bar: flat, a lighter border, its action's pictogram in the
// middle (white; dark on the lit picture).
bool BotonPictogramaPlantilla(const std::string& base, int ancho, int alto, SColorMundo color, EPictograma p)
{
    // The same lightening as in BotonPlantilla, which keeps both kinds of button alike: {60, 100,
    // 60} becomes {150, 170, 150}.
    const SColorMundo claro{static_cast<uint8_t>(color.r / 2 + 120), static_cast<uint8_t>(color.g / 2 + 120),
                            static_cast<uint8_t>(color.b / 2 + 120)};
    // Both states go through this one drawing, so that they differ in their three colours and not
    // in the pictogram's place or size.
    auto dibujo = [&](SColorMundo fondo, SColorMundo borde, SColorMundo tinta) {
        CLienzoMundo l(ancho, alto);
        l.Color(borde);
        l.Pintar();
        l.Color(fondo);
        l.Rectangulo(1, 1, ancho - 2, alto - 2);
        DibujarPictograma(l, p, ancho / 2.0, alto / 2.0, (alto - 4) / 2.0, tinta);
        return l.Imagen(fondo);
    };
    // The lit ground has at least 120 in each channel, too pale for white ink to stand out well,
    // hence the dark ink there.
    return GrabarPlantilla(base + "_off.bmp", dibujo(color, claro, {255, 255, 255})) &&
           GrabarPlantilla(base + "_on.bmp", dibujo(claro, {255, 255, 255}, {10, 20, 40})) &&
           GrabarPlantilla(base + "_alpha.bmp", LlenoPlantilla(ancho, alto));
}

bool EscribirHighlightsPlantilla()
{
    // Once ok turns false, && no longer evaluates its right side: no later picture is saved and
    // the first failure is what the caller gets.
    bool ok = true;
    const std::string h = "graficos\\highlights\\";
    ok = ok && GrabarPlantilla(h + "bola2_off.bmp", DiscoPlantilla(26, 24, {200, 40, 40}));
    ok = ok && GrabarPlantilla(h + "bola2_on.bmp", DiscoPlantilla(26, 24, {255, 200, 60}));
    ok = ok && GrabarPlantilla(h + "bola_off.bmp", DiscoPlantilla(26, 24, {40, 70, 210}));
    ok = ok && GrabarPlantilla(h + "bola_on.bmp", DiscoPlantilla(26, 24, {255, 200, 60}));
    // Same size and therefore same ellipse as the four coloured discs above; a change to their
    // size has to be made here too.
    ok = ok && GrabarPlantilla(h + "bola_alpha.bmp", DiscoPlantilla(26, 24, {255, 255, 255}));
    ok = ok && GrabarPlantilla(h + "bola_estela.bmp", DiscoPlantilla(11, 11, {240, 120, 120}));
    ok = ok && GrabarPlantilla(h + "bola_estela_azul.bmp", DiscoPlantilla(11, 11, {120, 150, 240}));
    ok = ok && GrabarPlantilla(h + "crunom.bmp", PlanoPlantilla(20, 19, {60, 90, 150}, {220, 230, 250}));
    ok = ok && GrabarPlantilla(h + "cartel.bmp", PlanoPlantilla(85, 23, {230, 220, 160}, {120, 100, 40}));
    ok = ok && GrabarPlantilla(h + "cartel_alpha.bmp", LlenoPlantilla(85, 23));
    // The ball grows with its height: frame i is a white disc of 8 + i pixels.
    for (int i = 1; i <= 10; ++i) {
        char ruta[64];
        CImagenMundo bal(28, 26, 0);
        bal.Color({0, 0, 0});
        // Dividing by 2.0 matters: whole-number division would give frames 2 and 3 the same size.
        // The radius runs from 4.5 (i = 1) to 9 (i = 10), which fits round the centre of a 28 x 26
        // picture.
        bal.Elipse(14.0, 13.0, 4.0 + i / 2.0, 4.0 + i / 2.0, bal.Color({250, 250, 250}));
        std::snprintf(ruta, sizeof ruta, "bal%02d.bmp", i);
        ok = ok && GrabarPlantilla(h + ruta, bal);
        CImagenMundo mascara(28, 26, 0);
        mascara.Color({0, 0, 0});
        // Centre and radii must match the ball's above, or the mask would cut its rim or show
        // black round it.
        mascara.Elipse(14.0, 13.0, 4.0 + i / 2.0, 4.0 + i / 2.0, mascara.Color({255, 255, 255}));
        std::snprintf(ruta, sizeof ruta, "bal%02d_alpha.bmp", i);
        ok = ok && GrabarPlantilla(h + ruta, mascara);
    }
    const std::string g = "Graficos\\botones\\General\\";
    ok = ok && BotonPlantilla(g + "bot08", 77, 17, {160, 50, 50});
    ok = ok && BotonPlantilla(g + "bot09", 77, 17, {50, 70, 160});
    // The bar under the pitch: play or pause (also the kick-off's and the going on's button), slower,
    // faster, and the goal's replay.
    ok = ok && BotonPictogramaPlantilla(g + "bot10", 28, 17, {60, 100, 60}, EPictograma::JugarPausa);
    ok = ok && BotonPictogramaPlantilla(g + "bot11", 25, 17, {60, 60, 110}, EPictograma::Lento);
    ok = ok && BotonPictogramaPlantilla(g + "bot12", 25, 17, {60, 60, 110}, EPictograma::Rapido);
    ok = ok && BotonPictogramaPlantilla(g + "bot13", 28, 17, {110, 60, 60}, EPictograma::Repetir);
    return ok;
}

bool EscribirTacticasPlantilla()
{
    bool ok = true;
    const std::string t = "Graficos\\tacticas\\";
    // Width of each button's picture, button n at position n - 1; button 5, for example, is 140
    // wide. The loop's bound and this table must grow together.
    static const int kAnchos[10] = {121, 98, 88, 79, 140, 98, 107, 116, 137, 120};
    for (int n = 1; n <= 10; ++n) {
        const int alto = 17;
        ok = ok && GrabarPlantilla(t + "boton" + std::to_string(n) + "_on.bmp",
                                   PlanoPlantilla(kAnchos[n - 1], alto, {210, 200, 120}, {255, 250, 200}));
        ok = ok && GrabarPlantilla(t + "boton" + std::to_string(n) + "_on_alpha.bmp", LlenoPlantilla(kAnchos[n - 1], alto));
    }
    for (const char* parte : {"up", "center", "down"}) {
        ok = ok && GrabarPlantilla(t + "linea_" + parte + "_on.bmp", PlanoPlantilla(568, 17, {250, 230, 150}, {160, 130, 40}));
        ok = ok && GrabarPlantilla(t + "linea_" + parte + "_off.bmp", PlanoPlantilla(568, 17, {235, 235, 235}, {150, 150, 150}));
    }
    // Only the two end pieces get a mask, one each for the lit and plain pictures; the centre
    // piece has none.
    ok = ok && GrabarPlantilla(t + "linea_up_alpha.bmp", LlenoPlantilla(568, 17));
    ok = ok && GrabarPlantilla(t + "linea_down_alpha.bmp", LlenoPlantilla(568, 17));
    ok = ok && GrabarPlantilla(t + "predef\\fondo.jpg", PlanoPlantilla(418, 394, {30, 90, 40}, {200, 230, 200}));
    // These names count from 00 to 09, unlike the buttons above, which count from 1 without
    // padding.
    for (int i = 0; i < 10; ++i) {
        char ruta[64];
        std::snprintf(ruta, sizeof ruta, "predef\\cam%.2d.bmp", i);
        CImagenMundo campo = PlanoPlantilla(158, 200, {40, 130, 50}, {230, 240, 230});
        const uint8_t punto = campo.Color({255, 255, 255});
        // The bound is inclusive, so field i gets i % 4 + 3 dots: 3 for i = 0, 6 for i = 3, then 3
        // again for i = 4. The sixth dot (k = 5) lies at (130, 84), still inside the 158 x 200
        // field.
        for (int k = 0; k <= i % 4 + 2; ++k)
            campo.Elipse(30.0 + 20.0 * k, 60.0 + 12.0 * (k % 3), 4.0, 4.0, punto);
        ok = ok && GrabarPlantilla(t + ruta, campo);
    }
    const std::string a = "Graficos\\alineacion\\";
    ok = ok && GrabarPlantilla(a + "bot_on.bmp", PlanoPlantilla(95, 34, {90, 130, 190}, {200, 220, 255}));
    ok = ok && GrabarPlantilla(a + "bot_off.bmp", PlanoPlantilla(95, 34, {40, 70, 120}, {120, 150, 200}));
    ok = ok && GrabarPlantilla(a + "bot_on_alpha.bmp", LlenoPlantilla(95, 34));
    ok = ok && GrabarPlantilla(a + "bot_off_alpha.bmp", LlenoPlantilla(95, 34));
    const std::string b = "Graficos\\botones\\Barras\\";
    ok = ok && GrabarPlantilla(b + "barra_3.bmp", PlanoPlantilla(571, 17, {30, 50, 110}, {120, 150, 210}));
    ok = ok && GrabarPlantilla(b + "barra_4.bmp", PlanoPlantilla(571, 17, {60, 90, 170}, {170, 190, 240}));
    // This name has no underscore before "alpha", unlike the other masks here.
    ok = ok && GrabarPlantilla(b + "barra_3alpha.bmp", LlenoPlantilla(571, 17));
    return ok;
}

bool EscribirEmparejamientosPlantilla()
{
    bool ok = true;
    const std::string e = "Graficos\\Emparejamientos\\";
    ok = ok && GrabarPlantilla(e + "flecha_abajo.bmp", PlanoPlantilla(26, 116, {180, 60, 60}, {250, 200, 200}));
    ok = ok && GrabarPlantilla(e + "flecha_arriba.bmp", PlanoPlantilla(26, 116, {60, 60, 180}, {200, 200, 250}));
    struct Barra {
        const char* raiz;
        int ancho;
    };
    // Three columns of 220, 219 and 221 pixels, each with three pieces and masks for its top and
    // bottom only: 15 files in all.
    for (const Barra& barra : {Barra{"barra_izq", 220}, Barra{"barra2", 219}, Barra{"barra_der", 221}}) {
        for (const char* parte : {"top", "med", "down"})
            ok = ok && GrabarPlantilla(e + barra.raiz + "_" + parte + ".bmp",
                                       PlanoPlantilla(barra.ancho, 17, {240, 220, 140}, {160, 130, 40}));
        ok = ok && GrabarPlantilla(e + barra.raiz + "_top_alpha.bmp", LlenoPlantilla(barra.ancho, 17));
        ok = ok && GrabarPlantilla(e + barra.raiz + "_down_alpha.bmp", LlenoPlantilla(barra.ancho, 17));
    }
    ok = ok && GrabarPlantilla(e + "flecha_emparejamiento.bmp", PlanoPlantilla(59, 17, {220, 120, 40}, {255, 220, 160}));
    ok = ok && GrabarPlantilla(e + "flecha_emparejamiento_alpha.bmp", LlenoPlantilla(59, 17));
    const std::string f = "Graficos\\botones\\Flechas2\\";
    ok = ok && GrabarPlantilla(f + "flecha_peq.bmp", DiscoPlantilla(10, 10, {240, 200, 60}));
    ok = ok && GrabarPlantilla(f + "flecha_peq_alpha.bmp", DiscoPlantilla(10, 10, {255, 255, 255}));
    ok = ok && GrabarPlantilla(f + "bola_peq_1.bmp", DiscoPlantilla(10, 10, {250, 250, 250}));
    ok = ok && GrabarPlantilla(f + "bola_peq_alpha.bmp", DiscoPlantilla(10, 10, {255, 255, 255}));
    return ok;
}

}  // namespace

// The live-match screen's background (below the top bar, 800 x 548): a
// ramp with a light panel behind the incidents list (screen rectangle
// (120, 470)-(527, 551)), whose rows are written in black.
bool FondoHighlightsPlantilla()
{
    // Height of the top bar (600 - 548), taken off screen rows to get picture rows: screen row 470
    // is row 418 here.
    constexpr int kArriba = 52;
    CImagenMundo img(800, 548, 0);
    for (int y = 0; y < 548; ++y) {
        // Whole-number division makes bands of equal colour, i going from 0 to 31; the last value
        // is reached only on row 547. Row 300 gives i = 17 and the colour (15, 51, 97).
        const int i = y * 31 / 547;
        img.Rectangulo(0, y, 800, y + 1,
                       img.Color({static_cast<uint8_t>(20 - 10 * i / 31), static_cast<uint8_t>(76 - 46 * i / 31),
                                  static_cast<uint8_t>(152 - 102 * i / 31)}));
    }
    // The frame is a rectangle one pixel larger on each side and must come first, as the panel is
    // painted over its middle. Right and bottom ends are exclusive, as the one-row bands above
    // show.
    img.Rectangulo(119, 469 - kArriba, 528, 552 - kArriba, img.Color({120, 150, 200}));
    img.Rectangulo(120, 470 - kArriba, 527, 551 - kArriba, img.Color({205, 215, 232}));
    return GrabarPlantilla("graficos\\fondos\\fondo16.jpg", img);
}

bool EscribirGraficosPlantillaMundo()
{
    // Without this, a second call would add its pictures to the first call's count.
    g_nGraficosPlantilla = 0;
    return EscribirHighlightsPlantilla() && EscribirTacticasPlantilla() && EscribirEmparejamientosPlantilla() &&
           FondoHighlightsPlantilla();
}

// Zero before the first write. A complete run saves 118 pictures: 48 for the live match, 46 for
// tactics, 23 for man-marking and the background; a run that fails stops short of that.
int NumGraficosPlantillaMundo()
{
    return g_nGraficosPlantilla;
}
