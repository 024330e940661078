// The club office screens' stand-in pictures: each one plain, of the size the screens expect.
#include "tools/makeworld/graficosoficina.h"

#include <cairo.h>

#include <cstdio>
#include <string>

#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"
#include "tools/makeworld/lienzomundo.h"
#include "tools/makeworld/marcasmundo.h"

namespace {

using GraficosMundo::RampaComun;

int g_nGraficosOficina = 0;

bool GrabarGraficoOficina(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosOficina);
}

// A cash page's background (the screen below its top bar): a dark ground, the header strip, the
// two columns of the page in the page's own tint, the chart's band on the summary and the week
// boxes at the bottom.
CImagenMundo PaginaCajaOficina(SColorMundo tinte, bool grafico)
{
    CImagenMundo img = RampaComun(800, 548, {20, 35, 70}, {5, 10, 25}, {60, 90, 140});
    const uint8_t cabecera = img.Color({35, 60, 110});
    img.Rectangulo(0, 0, 591, 63, cabecera);
    const uint8_t columna = img.Color(tinte);
    const int y0 = 64;  // the page's top, below the header strip
    const int alto = grafico ? 285 : 367;
    img.Rectangulo(8, y0 + 4, 296, y0 + alto, columna);
    img.Rectangulo(306, y0 + 4, 594, y0 + alto, columna);
    if (grafico) {
        img.Rectangulo(8, y0 + 288, 594, y0 + 367, img.Color({150, 170, 200}));
        img.Rectangulo(60, y0 + 321, 540, y0 + 322, img.Color({40, 40, 60}));
    }
    const uint8_t recuadro = img.Color({30, 70, 120});
    img.Rectangulo(58, 436, 58 + 237, 436 + 81, recuadro);
    img.Rectangulo(308, 436, 308 + 237, 436 + 81, recuadro);
    return img;
}

// A TV offer's row (671 x 79): a band with the set whose screen the channel's logo fills (the logo is
// drawn over the screen, centred in the row's first 200 pixels), and at the right end the round box
// that shows whether the offer is the one chosen: empty, or lit with a tick.
CImagenMundo FilaOfertaTVOficina(bool elegida)
{
    const int ancho = 671, alto = 79;
    CLienzoMundo l(ancho, alto);
    cairo_t* cr = l.Cr();
    l.Degradado(0, elegida ? SColorMundo{70, 100, 160} : SColorMundo{32, 52, 92}, alto,
                elegida ? SColorMundo{35, 55, 100} : SColorMundo{14, 24, 48});
    l.RectanguloRedondo(0, 0, ancho, alto, 6);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0.5, 0.5, ancho - 1, alto - 1);
    l.Trazo(elegida ? SColorMundo{200, 200, 90} : SColorMundo{90, 120, 170}, 1);
    cairo_new_path(cr);
    // The set: its casing round the logo's screen (120 x 60), two feet and the power light.
    l.Color({52, 56, 66});
    l.RectanguloRedondo(30, 3, 140, 70, 7);
    l.Color({120, 126, 140});
    cairo_new_path(cr);
    cairo_rectangle(cr, 30.5, 3.5, 139, 69);
    l.Trazo({120, 126, 140}, 1);
    cairo_new_path(cr);
    l.Color({10, 12, 18});
    l.Rectangulo(38, 8, 124, 63);
    l.Color({52, 56, 66});
    l.Rectangulo(55, 73, 16, 4);
    l.Rectangulo(129, 73, 16, 4);
    l.Color(elegida ? SColorMundo{90, 230, 90} : SColorMundo{200, 60, 50});
    l.Circulo(164, 67, 2);
    // The line between the set and the offer's terms.
    l.Color({150, 175, 215}, 0.5);
    l.Rectangulo(196, 10, 1, alto - 20);
    // The choice box, below the top 27 pixels, which the commercial information's TV row shows.
    const double cx = 634, cy = alto / 2.0, r = 12;
    if (elegida) {
        l.Color({250, 215, 80});
        l.Circulo(cx, cy, r);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 6, cy + 0.5);
        cairo_line_to(cr, cx - 2, cy + 5);
        cairo_line_to(cr, cx + 6, cy - 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        l.Trazo({40, 30, 10}, 3.5);
        cairo_new_path(cr);
    } else {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r - 1, 0, 6.283185307179586);
        l.Trazo({150, 175, 215}, 2);
        cairo_new_path(cr);
    }
    return l.Imagen();
}

// A gauge dot, 8 by 7, of one colour on black (white: its mask).
CImagenMundo DiscoOficina(SColorMundo color)
{
    CImagenMundo img(8, 7, 0);
    img.Color({0, 0, 0});
    img.Elipse(3.5, 3.0, 3.5, 3.0, img.Color(color));
    return img;
}

// An insurance group's icon, 16 by 15: a shield of the group's colour with the group's digit, the
// number the insurance popup's buttons carry; with `mascara` its coverage as the mask. The digit is
// dark on a light shield and white on a dark one, or always white (`blanca`) for the player panel's
// icon, which the panel draws half faded over its dark ground, where a dark digit would vanish.
CImagenMundo EscudoSeguroOficina(int grupo, SColorMundo color, bool mascara, bool blanca)
{
    CLienzoMundo l(16, 15);
    const double escudo[] = {1.5, 0.5, 14.5, 0.5, 14.5, 7.0, 8.0, 14.5, 1.5, 7.0};
    l.Poligono(escudo, 5);
    l.Color(color);
    cairo_fill_preserve(l.Cr());
    l.Trazo({20, 25, 40}, 1.0);
    cairo_new_path(l.Cr());
    const double luz = 0.299 * color.r + 0.587 * color.g + 0.114 * color.b;
    const SColorMundo tinta = luz > 140 && !blanca ? SColorMundo{20, 25, 40} : SColorMundo{255, 255, 255};
    l.Texto(std::to_string(grupo), 8.0, 6.5, 10, true, tinta);
    return mascara ? l.Mascara() : l.Imagen();
}

// The insurance screen: the rows' frames, the insurance buttons' arrows (grey for none, a colour
// per group, pale when highlighted), the groups' icons and the popup's ground.
bool EscribirGraficosSegurosOficina()
{
    bool ok = true;
    const std::string seguro = "graficos\\seguro\\";
    ok = ok && GrabarGraficoOficina(seguro + "venta_segu_fondo.jpg",
                                    RampaComun(458, 376, {35, 60, 105}, {10, 20, 45}, {120, 150, 200}));
    for (const char* fila : {"up", "center", "down"}) {
        const std::string base = seguro + "linea_" + fila;
        ok = ok && GrabarGraficoOficina(base + "_off.bmp", RampaComun(590, 17, {200, 210, 225}, {170, 180, 200}, {120, 130, 160}));
        ok = ok && GrabarGraficoOficina(base + "_on.bmp", RampaComun(590, 17, {250, 230, 150}, {220, 190, 90}, {160, 130, 40}));
        if (std::string(fila) != "center")
            ok = ok && GrabarGraficoOficina(base + "_alpha.bmp", GraficosMundo::Mascara(590, 17, 255));
    }
    const SColorMundo grupos[3] = {{90, 180, 90}, {220, 180, 40}, {210, 70, 60}};
    // A row's insurance button opens the groups' popup: an arrow pointing down on its ramp, white
    // edged in black so that it reads on the light and on the dark ones.
    auto flecha = [](CImagenMundo img) {
        const uint8_t borde = img.Color({20, 20, 25}), punta = img.Color({255, 255, 255});
        for (int f = 0; f < 6; ++f)
            img.Rectangulo(3 + f, 4 + f, 15 - f, 5 + f, borde);
        for (int f = 0; f < 4; ++f)
            img.Rectangulo(5 + f, 5 + f, 13 - f, 6 + f, punta);
        return img;
    };
    ok = ok && GrabarGraficoOficina(seguro + "flec_segu_off.bmp", flecha(RampaComun(18, 15, {120, 120, 130}, {80, 80, 90}, {40, 40, 50})));
    ok = ok && GrabarGraficoOficina(seguro + "flec_segu_on.bmp", flecha(RampaComun(18, 15, {255, 255, 220}, {230, 230, 180}, {40, 40, 50})));
    ok = ok && GrabarGraficoOficina(seguro + "flec_segu_alpha.bmp", GraficosMundo::Mascara(18, 15, 255));
    ok = ok && GrabarGraficoOficina(seguro + "flec_segu_off_alpha.bmp", GraficosMundo::Mascara(18, 15, 160));
    for (int k = 1; k <= 3; ++k) {
        const SColorMundo c = grupos[k - 1];
        const std::string n = std::to_string(k);
        ok = ok && GrabarGraficoOficina(seguro + "flec_segu_" + n + ".bmp", flecha(RampaComun(18, 15, c, {30, 30, 30}, {40, 40, 50})));
        for (const std::string& carpeta : {std::string("Graficos\\"), seguro}) {
            const bool panel = carpeta == seguro;
            ok = ok && GrabarGraficoOficina(carpeta + "ico_segu_" + n + ".bmp", EscudoSeguroOficina(k, c, false, panel));
            ok = ok && GrabarGraficoOficina(carpeta + "ico_segu_" + n + "_alpha.bmp", EscudoSeguroOficina(k, c, true, panel));
        }
    }
    const std::string botones = "Graficos\\botones\\General\\";
    ok = ok && GrabarGraficoOficina(botones + "bot05_off.bmp", RampaComun(45, 37, {50, 80, 130}, {30, 50, 90}, {120, 150, 200}));
    ok = ok && GrabarGraficoOficina(botones + "bot05_on.bmp", RampaComun(45, 37, {200, 150, 40}, {140, 90, 20}, {250, 220, 140}));
    ok = ok && GrabarGraficoOficina(botones + "bot05_off_alpha.bmp", GraficosMundo::Mascara(45, 37, 255));
    ok = ok && GrabarGraficoOficina(botones + "bot05_on_alpha.bmp", GraficosMundo::Mascara(45, 37, 255));
    return ok;
}

// The commercial information screen: the season selectors' arrows, the product buttons' checked
// frame and each product's picture (catering then shop, each the article itself).
bool EscribirGraficosInfoComercialOficina()
{
    bool ok = true;
    const std::string tv = "graficos\\tvmerchan\\";
    // A small square button with an arrow pointing its way (the later season on the right, the
    // earlier on the left), or the product's checked frame with an arrow pointing at its name.
    auto flecha = [](int ancho, int alto, SColorMundo arriba, SColorMundo abajo, SColorMundo borde, SColorMundo tinta,
                     bool aLaDerecha) {
        CLienzoMundo l(ancho, alto);
        l.Color(borde);
        l.Pintar();
        l.Degradado(1, arriba, alto - 1, abajo);
        l.Rectangulo(1, 1, ancho - 2, alto - 2);
        const double cx = ancho / 2.0, cy = alto / 2.0, a = (alto - 6) / 2.0;
        const double punta = aLaDerecha ? cx + a : cx - a, base = aLaDerecha ? cx - a * 0.8 : cx + a * 0.8;
        const double xy[] = {base, cy - a, punta, cy, base, cy + a};
        l.Poligono(xy, 3);
        l.Color(tinta);
        cairo_fill(l.Cr());
        return l.Imagen(borde);
    };
    for (const char* lado : {"der", "izq"}) {
        const std::string l = lado;
        const bool derecha = l == "der";
        ok = ok && GrabarGraficoOficina(tv + "fle_selec_on_" + l + ".bmp",
                                        flecha(15, 15, {250, 220, 120}, {200, 160, 40}, {90, 60, 10}, {40, 30, 10}, derecha));
        ok = ok && GrabarGraficoOficina(tv + "fle_selec_off_" + l + ".bmp",
                                        flecha(15, 15, {150, 170, 200}, {90, 110, 150}, {40, 50, 80}, {255, 255, 255}, derecha));
        ok = ok && GrabarGraficoOficina(tv + "fle_selec_" + l + "_alpha.bmp", GraficosMundo::Mascara(15, 15, 255));
    }
    ok = ok && GrabarGraficoOficina(tv + "product_Selec.bmp",
                                    flecha(39, 19, {250, 220, 120}, {210, 170, 50}, {255, 255, 255}, {60, 40, 10}, true));
    ok = ok && GrabarGraficoOficina(tv + "product_Selec_alpha.bmp", GraficosMundo::Mascara(39, 19, 200));
    // Each line's picture shows the article on a light plate: the catering's food and drink, the
    // shop's goods.
    auto articulo = [](bool catering, int k) {
        if (catering)
            return ArticuloEnPlatoMundo(120, 90, {kPlatoCateringArriba, kPlatoCateringAbajo, 8, 18, 2, 86},
                                        DibujarCateringMundo, k);
        return ArticuloEnPlatoMundo(120, 90, {kPlatoTiendaArriba, kPlatoTiendaAbajo, 8, 18, 2, 86},
                                    DibujarArticuloTiendaMundo, k);
    };
    for (int k = 1; k <= kNumCateringMundo; ++k) {
        char n[48];
        std::snprintf(n, sizeof n, "ico_cat%02d_center.bmp", k);
        ok = ok && GrabarGraficoOficina(tv + n, articulo(true, k - 1));
        if (k > kNumArticulosTiendaMundo)
            continue;
        std::snprintf(n, sizeof n, "ico_mer%02d_center.bmp", k);
        ok = ok && GrabarGraficoOficina(tv + n, articulo(false, k - 1));
        // The shop's goods are the club's: their colour map, as the shop screen's pictures have.
        std::snprintf(n, sizeof n, "ico_mer%02d_center_colores.bmp", k);
        ok = ok && GrabarGraficoOficina(tv + n, MapaColoresClubMundo(
                                                    120, 90,
                                                    [](CLienzoMundo& l, const SColoresClubMundo& club, int a) {
                                                        l.Degradado(0, kPlatoTiendaArriba, 90, kPlatoTiendaAbajo);
                                                        l.RectanguloRedondo(0, 0, 120, 90, 8);
                                                        DibujarArticuloTiendaMundo(l, a, 18, 2, 86, club);
                                                    },
                                                    k - 1));
    }
    return ok;
}

// The manager history screen: the season rows (light, pale gold while chosen), the competition
// rows, the first and last of each list with their masks.
bool EscribirGraficosHistorialOficina()
{
    bool ok = true;
    const std::string historial = "graficos\\historial_manager\\";
    for (const char* fila : {"up", "center", "down"}) {
        const std::string base = historial + "linea_a_" + fila;
        ok = ok && GrabarGraficoOficina(base + ".bmp", RampaComun(592, 17, {205, 215, 230}, {175, 185, 205}, {120, 130, 160}));
        ok = ok && GrabarGraficoOficina(base + "_on.bmp", RampaComun(592, 17, {250, 230, 150}, {220, 190, 90}, {160, 130, 40}));
        if (std::string(fila) != "center")
            ok = ok && GrabarGraficoOficina(base + "_alpha.bmp", GraficosMundo::Mascara(592, 17, 255));
    }
    for (const char* fila : {"up", "center1", "down"}) {
        const std::string base = historial + "linea_b_" + fila;
        ok = ok && GrabarGraficoOficina(base + ".bmp", RampaComun(468, 17, {210, 225, 215}, {180, 200, 190}, {120, 150, 130}));
        if (std::string(fila) != "center1")
            ok = ok && GrabarGraficoOficina(base + "_alpha.bmp", GraficosMundo::Mascara(468, 17, 255));
    }
    return ok;
}

}  // namespace

bool EscribirGraficosOficinaMundo()
{
    g_nGraficosOficina = 0;
    bool ok = true;
    // ---- the cash screen ----
    const std::string caja = "Graficos\\caja\\";
    ok = ok && GrabarGraficoOficina(caja + "caja.jpg", PaginaCajaOficina({120, 150, 190}, true));
    ok = ok && GrabarGraficoOficina(caja + "ingresos.jpg", PaginaCajaOficina({110, 170, 140}, false));
    ok = ok && GrabarGraficoOficina(caja + "gastos.jpg", PaginaCajaOficina({170, 130, 130}, false));
    for (const char* lado : {"izq", "der"}) {
        const std::string base = caja + "barr_fech_" + lado;
        ok = ok && GrabarGraficoOficina(base + ".bmp", RampaComun(30, 17, {60, 90, 150}, {30, 45, 90}, {140, 170, 220}));
        ok = ok && GrabarGraficoOficina(base + "_alpha.bmp", GraficosMundo::Mascara(30, 17, 255));
    }
    // ---- the board screen ----
    // The gauge's 50 dots run from green through yellow to red; the lit one is white.
    const std::string directiva = "Graficos\\directiva\\";
    for (int k = 1; k <= 50; ++k) {
        const uint8_t r = static_cast<uint8_t>(k <= 25 ? 40 + k * 8 : 240);
        const uint8_t g = static_cast<uint8_t>(k <= 25 ? 200 : 200 - (k - 25) * 7);
        ok = ok && GrabarGraficoOficina(directiva + "circ_col" + std::to_string(k) + ".bmp", DiscoOficina({r, g, 40}));
    }
    ok = ok && GrabarGraficoOficina(directiva + "circ_col_on.bmp", DiscoOficina({255, 255, 255}));
    ok = ok && GrabarGraficoOficina(directiva + "circ_col_alpha.bmp", DiscoOficina({255, 255, 255}));
    ok = ok && GrabarGraficoOficina(directiva + "creditos_fondo.jpg",
                                    RampaComun(322, 143, {40, 70, 120}, {15, 25, 50}, {150, 180, 230}));
    // ---- the sponsor offers window ----
    // Each brand's logo a plain tile of its own colour on a white badge; the highlight a pale tile.
    const std::string sponsors = "Graficos\\Sponsors\\";
    ok = ok && GrabarGraficoOficina(sponsors + "fondo_sponsors.jpg",
                                    RampaComun(800, 548, {25, 45, 80}, {8, 12, 30}, {70, 100, 150}));
    ok = ok && GrabarGraficoOficina(sponsors + "sobreexponer_seleccionado.bmp", GraficosMundo::Mascara(116, 98, 90));
    for (int b = 1; b <= kNumSponsorsMundo; ++b) {
        CLienzoMundo l(116, 98);
        DibujarSponsorMundo(l, b - 1);
        const std::string base = sponsors + "icono_" + std::to_string(b);
        ok = ok && GrabarGraficoOficina(base + ".bmp", l.Imagen());
        ok = ok && GrabarGraficoOficina(base + "_alpha.bmp", l.Mascara());
    }
    // ---- the TV offers rows: a row unchosen and chosen, and a channel logo each ----
    const std::string tv = "Graficos\\OfertasTV\\";
    const CImagenMundo filaTV[2] = {FilaOfertaTVOficina(false), FilaOfertaTVOficina(true)};
    for (int k = 1; k <= kNumCanalesMundo; ++k) {
        const std::string n = std::to_string(k);
        ok = ok && GrabarGraficoOficina(tv + n + "_off.bmp", filaTV[0]);
        ok = ok && GrabarGraficoOficina(tv + n + "_on.bmp", filaTV[1]);
        CLienzoMundo l(120, 60);
        DibujarCanalMundo(l, k - 1);
        // The logo's corners take the colour of the set's screen it is drawn on.
        ok = ok && GrabarGraficoOficina(tv + "icotv_0" + n + ".bmp", l.Imagen({10, 12, 18}));
    }
    // ---- the shop: each product drawn, small on its shelf button, big for the panel, in the order
    // of the shop's accounts (pins, gloves, caps, ... photos), which the screen names them by; in the
    // shop's navy and gold, each with the map of where those stand, by which the screen paints the
    // club's own colours over them ----
    const std::string tienda = "graficos\\merchandising\\";
    auto pequeno = [](CLienzoMundo& l, const SColoresClubMundo& club, int k) {
        l.Degradado(0, {235, 238, 245}, 72, {185, 192, 210});
        l.RectanguloRedondo(0, 0, 84, 72, 6);
        DibujarArticuloTiendaMundo(l, k, 8, 2, 68, club);
    };
    auto grande = [](CLienzoMundo& l, const SColoresClubMundo& club, int k) {
        DibujarArticuloTiendaMundo(l, k, 30, 0, 175, club);
    };
    for (int k = 1; k <= kNumProductosTiendaMundo; ++k) {
        char n[16];
        std::snprintf(n, sizeof n, "%02d", k);
        CLienzoMundo boton(84, 72);
        pequeno(boton, kColoresTiendaMundo, k - 1);
        ok = ok && GrabarGraficoOficina(tienda + "mer_" + n + ".bmp", boton.Imagen({30, 30, 30}));
        ok = ok && GrabarGraficoOficina(tienda + "mer_" + n + "_colores.bmp", MapaColoresClubMundo(84, 72, pequeno, k - 1));
        CLienzoMundo panel(230, 180);
        grande(panel, kColoresTiendaMundo, k - 1);
        ok = ok && GrabarGraficoOficina(tienda + "mer_" + n + "_big.bmp", panel.Imagen({20, 20, 20}));
        ok = ok && GrabarGraficoOficina(tienda + "mer_" + n + "_big_alpha.bmp", panel.Mascara());
        ok = ok && GrabarGraficoOficina(tienda + "mer_" + n + "_big_colores.bmp", MapaColoresClubMundo(230, 180, grande, k - 1));
    }
    // ---- the newspaper's headline bar ----
    const std::string noticias = "Graficos\\Noticias\\";
    ok = ok && GrabarGraficoOficina(noticias + "barr_not_off.bmp", RampaComun(291, 17, {40, 60, 90}, {20, 30, 50}, {80, 110, 150}));
    ok = ok && GrabarGraficoOficina(noticias + "barr_not_on.bmp", RampaComun(291, 17, {190, 220, 240}, {140, 180, 210}, {255, 255, 255}));
    ok = ok && GrabarGraficoOficina(noticias + "barr_not_alpha.bmp", GraficosMundo::Mascara(291, 17, 255));
    const std::string botones = "Graficos\\botones\\General\\";
    ok = ok && GrabarGraficoOficina(botones + "bot07_off.bmp", RampaComun(81, 21, {50, 80, 130}, {30, 50, 90}, {120, 150, 200}));
    ok = ok && GrabarGraficoOficina(botones + "bot07_on.bmp", RampaComun(81, 21, {200, 150, 40}, {140, 90, 20}, {250, 220, 140}));
    ok = ok && GrabarGraficoOficina(botones + "bot07_off_alpha.bmp", GraficosMundo::Mascara(81, 21, 255));
    ok = ok && GrabarGraficoOficina(botones + "bot07_on_alpha.bmp", GraficosMundo::Mascara(81, 21, 255));
    ok = ok && GrabarGraficoOficina(botones + "bot06_off.bmp", RampaComun(81, 21, {60, 90, 60}, {30, 50, 30}, {140, 200, 140}));
    ok = ok && GrabarGraficoOficina(botones + "bot06_on.bmp", RampaComun(81, 21, {200, 150, 40}, {140, 90, 20}, {250, 220, 140}));
    ok = ok && GrabarGraficoOficina(botones + "bot06_off_alpha.bmp", GraficosMundo::Mascara(81, 21, 255));
    ok = ok && GrabarGraficoOficina(botones + "bot06_on_alpha.bmp", GraficosMundo::Mascara(81, 21, 255));
    ok = ok && EscribirGraficosSegurosOficina();
    ok = ok && EscribirGraficosInfoComercialOficina();
    ok = ok && EscribirGraficosHistorialOficina();
    return ok;
}

int NumGraficosOficinaMundo()
{
    return g_nGraficosOficina;
}
