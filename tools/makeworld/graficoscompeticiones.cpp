// The competition widgets' pictures, each of the size the widgets place it at.
#include "tools/makeworld/graficoscompeticiones.h"

#include <cairo.h>

#include <string>
#include <tuple>
#include <utility>

#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"
#include "tools/makeworld/lienzomundo.h"
#include "tools/makeworld/pictogramasmundo.h"
#include "tools/makeworld/trofeosmundo.h"

namespace {

int g_nGraficosCompeticiones = 0;

constexpr const char* kCompClasif = "Graficos\\comps\\clasificacion primera division\\";
constexpr const char* kCompResultados = "Graficos\\comps\\resultados primera division\\";
constexpr const char* kCompRonda = "Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\";

bool GrabarGraficoComp(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosCompeticiones);
}

// A vertical ramp between two colours, a step a row, with a one-pixel border.
CImagenMundo RampaComp(int ancho, int alto, SColorMundo arriba, SColorMundo abajo, SColorMundo borde)
{
    return GraficosMundo::Rampa(ancho, alto, arriba, abajo, borde, alto > 1 ? alto - 1 : 1);
}

// The results screen's trophy art (115 x 160): the chosen competition's small trophy stands on it
// (the screen's window at 36, 0 of the picture for a national one, at 36, 84 for an international
// one, 20 wide), so the art leaves both places free: a glow with a ball where the national one
// stands (hidden under it), and on the shelf two trophies' signs at the sides. The signs are no
// competition's trophy: the art serves every country but Argentina, and a league's or cup's trophy
// of one country shown on another's competitions would be a trophy they do not have. The chosen
// cup's name is written in white over rows 74 to 84 with the cups button at its left (the screen's
// places, from the picture's top left at (516, 341)): a dark plate lies under them.
CImagenMundo ArteTrofeosComp(SColorMundo arriba, SColorMundo abajo, SColorMundo borde)
{
    CLienzoMundo l(115, 160);
    l.Degradado(0, arriba, 160, abajo);
    l.Pintar();
    l.Luz(46, 24, 2, 46, 30, 34, 1, 0.95, 0.8, 0.35);
    cairo_paint(l.Cr());
    // The ball of the competitions' football in the glow, for the international cups: a national
    // one's trophy stands over it and hides it whole.
    DibujarPictograma(l, EPictograma::Balon, 46, 20, 8, borde);
    l.Color({16, 20, 38}, 0.9);
    l.Rectangulo(0, 68, 115, 20);
    l.Color(borde, 0.8);
    l.Rectangulo(0, 67, 115, 1);
    l.Rectangulo(0, 88, 115, 1);
    l.Rectangulo(4, 148, 107, 5);
    DibujarPictograma(l, EPictograma::Trofeo, 17, 128, 16, borde);
    DibujarPictograma(l, EPictograma::Trofeo, 98, 128, 16, borde);
    return l.Imagen(abajo);
}

// The background of a cup's last page (below the top bar, 800 x 548): the round's ramp with a
// light plate under the winner panel's caption, which is black (the panel stands at x 12 or 22,
// y 424 of the screen; its caption box at 85 to 243, 68 to 93 of the panel), and, for the pages that
// show the final's match-info box at (279, 156), a light card under its black texts with a dark
// column under its white goals (162 to 185, 87 to 131 of the box).
CImagenMundo FondoFinalComp(SColorMundo arriba, SColorMundo abajo, SColorMundo borde, bool tarjeta)
{
    constexpr double kArriba = 52;  // the screen row the background starts at
    const SColorMundo claro{232, 224, 200}, filo{176, 150, 96}, marcador{44, 34, 22};
    CLienzoMundo l(800, 548);
    l.Degradado(0, arriba, 548, abajo);
    l.Pintar();
    l.Color(borde);
    l.Rectangulo(0, 0, 800, 1);
    l.Rectangulo(0, 547, 800, 1);
    l.Rectangulo(0, 0, 1, 548);
    l.Rectangulo(799, 0, 1, 548);
    auto placa = [&](double x, double y, double ancho, double alto, double radio) {
        l.Color(filo);
        l.RectanguloRedondo(x, y - kArriba, ancho, alto, radio);
        l.Color(claro);
        l.RectanguloRedondo(x + 1.5, y + 1.5 - kArriba, ancho - 3, alto - 3, radio - 1);
    };
    // From the caption's left edge at the nearer panel to its right edge at the farther one, above
    // the team's name (white, from y 519 on).
    placa(93, 489, 176, 30, 6);
    if (tarjeta) {
        placa(279, 156, 193, 156, 8);
        l.Color(marcador);
        l.RectanguloRedondo(279 + 157, 156 + 83 - kArriba, 32, 52, 4);
    }
    return l.Imagen(abajo);
}

// A grey mask: `valor` everywhere (255 opaque).
CImagenMundo MascaraComp(int ancho, int alto, uint8_t valor)
{
    CImagenMundo img(ancho, alto, 0);
    img.Rectangulo(0, 0, ancho, alto, img.Color({valor, valor, valor}));
    return img;
}

// The group stages' background: the group tables' rows and the match boxes write their names and
// figures in black and dark blue, so each lies on a light plate (screen places of the tables at
// x 63, y 139, 250, 360, 471 and of the boxes at x 328, y 139 to 527, moved up by the top bar).
CImagenMundo FondoLiguillaComp()
{
    CImagenMundo img = RampaComp(800, 548, {25, 60, 50}, {10, 25, 30}, {60, 110, 100});
    const uint8_t borde = img.Color({120, 130, 150});
    const uint8_t placa = img.Color({205, 215, 228});
    auto plancha = [&](int x0, int y0, int x1, int y1) {
        img.Rectangulo(x0 - 1, y0 - 1, x1 + 1, y1 + 1, borde);
        img.Rectangulo(x0, y0, x1, y1, placa);
    };
    constexpr int kArriba = 52;
    for (int y : {139, 250, 360, 471})
        plancha(62, y + 20 - kArriba, 304, y + 82 - kArriba);
    for (int y : {139, 195, 251, 307, 362, 417, 472, 527})
        plancha(327, y - kArriba, 472, y + 46 - kArriba);
    return img;
}

bool ParComp(const std::string& base, const CImagenMundo& img, uint8_t alfa, const char* sufijoAlfa = "_alpha")
{
    return GrabarGraficoComp(base + ".bmp", img) &&
           GrabarGraficoComp(base + sufijoAlfa + ".bmp", MascaraComp(img.Ancho(), img.Alto(), alfa));
}

// A row frame: a dark ramp (lighter when lit) with a brighter edge on the side that closes the table.
CImagenMundo MarcoFilaComp(int ancho, int alto, const char* parte, bool encendida, SColorMundo color)
{
    const SColorMundo claro = GraficosMundo::Mezcla(color, {255, 255, 255}, 1, 4);
    const SColorMundo oscuro = GraficosMundo::Mezcla(color, {0, 0, 0}, 1, 3);
    CImagenMundo img = RampaComp(ancho, alto, encendida ? claro : color, oscuro, {70, 100, 150});
    const uint8_t borde = img.Color({170, 200, 240});
    if (parte[0] == 'u')
        img.Rectangulo(0, 0, ancho, 2, borde);
    else if (parte[0] == 'd')
        img.Rectangulo(0, alto - 2, ancho, alto, borde);
    return img;
}

// A piece of the round list's bracket: the row's band and the bracket line at its right side, which
// turns down in the first row, runs through in the middle ones and comes up in the last.
CImagenMundo LineaRondaComp(const char* parte, bool mascara)
{
    constexpr int kAncho = 470, kAlto = 16;
    if (mascara) {
        CImagenMundo m(kAncho, kAlto, 0);
        m.Rectangulo(0, 0, kAncho, kAlto, m.Color({200, 200, 200}));
        const uint8_t lleno = m.Color({255, 255, 255});
        m.Rectangulo(kAncho - 8, 0, kAncho - 6, kAlto, lleno);
        m.Rectangulo(0, kAlto - 1, kAncho - 6, kAlto, lleno);
        return m;
    }
    CImagenMundo img = RampaComp(kAncho, kAlto, {225, 230, 240}, {190, 200, 220}, {200, 210, 225});
    const uint8_t linea = img.Color({40, 60, 110});
    img.Rectangulo(0, kAlto - 1, kAncho - 6, kAlto, linea);
    const int y0 = parte[0] == 'u' ? kAlto / 2 : 0;
    const int y1 = parte[0] == 'd' ? kAlto / 2 + 1 : kAlto;
    img.Rectangulo(kAncho - 8, y0, kAncho - 6, y1, linea);
    return img;
}

}  // namespace

std::string CompeticionDeFicheroComp(std::string nombre)
{
    return CompeticionDeFicheroMundo(std::move(nombre));
}

// A cup's emblem over its round pages (60 x 60): its trophy on a dark round plate ringed in gold.
CImagenMundo EmblemaCopaComp(const std::string& competicion)
{
    CLienzoMundo l(60, 60);
    l.Degradado(0, {35, 45, 80}, 60, {10, 14, 30});
    l.Pintar();
    cairo_t* cr = l.Cr();
    l.Luz(30, 26, 2, 30, 30, 28, 0.55, 0.65, 0.95, 0.55);
    l.Circulo(30, 30, 27);
    cairo_new_path(cr);
    cairo_arc(cr, 30, 30, 27, 0, 6.283185307);
    l.Trazo({215, 180, 80}, 2.5);
    cairo_new_path(cr);
    DibujarTrofeoMundo(l, DisenoTrofeoMundo(competicion), 30, 50, 40);
    return l.Imagen({10, 14, 30});
}

// The winner's trophy of a cup's final page (101 x 151): the trophy lit in a dark show case.
CImagenMundo VitrinaCopaComp(const std::string& competicion)
{
    CLienzoMundo l(101, 151);
    l.Degradado(0, {30, 40, 70}, 151, {8, 10, 22});
    l.Pintar();
    cairo_t* cr = l.Cr();
    l.Luz(50.5, 60, 5, 50.5, 80, 75, 1, 0.95, 0.8, 0.35);
    cairo_paint(cr);
    // The shelf it stands on.
    l.Color({90, 70, 40});
    l.Rectangulo(8, 134, 85, 5);
    DibujarTrofeoMundo(l, DisenoTrofeoMundo(competicion), 50.5, 134, 104);
    cairo_rectangle(cr, 1, 1, 99, 149);
    l.Trazo({215, 180, 80}, 2);
    cairo_new_path(cr);
    return l.Imagen({8, 10, 22});
}

// A competition's small trophy (20 x 40), for the lists and boxes that name it: the trophy lit on a
// dark plate. Narrow and short: the clubs-in-competitions screen centres it 18 pixels left of its box's
// title, and the cup finals' boxes stand it 10 pixels into the box with its foot at 56, under the
// title's 16 pixels.
namespace {

void PlacaTrofeoMiniComp(CLienzoMundo& l)
{
    // A light plate, framed in navy: the small trophy stands on it wherever a screen sets it, on the
    // dark panels and on the results screen's gold art, where a dark plate read as a smudge.
    l.Degradado(0, {236, 240, 248}, 40, {178, 192, 218});
    l.Pintar();
    l.Luz(10, 16, 1, 10, 18, 14, 1, 1, 1, 0.7);
    cairo_paint(l.Cr());
    l.Color({40, 55, 95});
    l.Rectangulo(0, 0, 20, 1);
    l.Rectangulo(0, 39, 20, 1);
    l.Rectangulo(0, 0, 1, 40);
    l.Rectangulo(19, 0, 1, 40);
}

}  // namespace

CImagenMundo PlacaTrofeoMiniComp()
{
    CLienzoMundo l(20, 40);
    PlacaTrofeoMiniComp(l);
    return l.Imagen();
}

CImagenMundo TrofeoMiniComp(const std::string& competicion)
{
    CLienzoMundo l(20, 40);
    PlacaTrofeoMiniComp(l);
    // The trophy over its own dark outline, a pixel wide all round, so that gold and silver alike
    // stand out from the light plate.
    cairo_t* cr = l.Cr();
    const int diseno = DisenoTrofeoMundo(competicion);
    cairo_push_group(cr);
    DibujarTrofeoMundo(l, diseno, 10, 36, 30);
    cairo_pattern_t* silueta = cairo_pop_group(cr);
    cairo_set_source_rgb(cr, 24 / 255.0, 26 / 255.0, 40 / 255.0);
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
        cairo_matrix_t m;
        cairo_matrix_init_translate(&m, -dx, -dy);
        cairo_pattern_set_matrix(silueta, &m);
        cairo_mask(cr, silueta);
    }
    cairo_pattern_destroy(silueta);
    DibujarTrofeoMundo(l, diseno, 10, 36, 30);
    return l.Imagen();
}

// A competition's medium trophy (74 x 104) alone on black, and its mask (the trophy's outline).
CImagenMundo TrofeoMedioComp(const std::string& competicion, CImagenMundo& mascara)
{
    CLienzoMundo l(74, 104);
    DibujarTrofeoMundo(l, DisenoTrofeoMundo(competicion), 37, 102, 96);
    mascara = l.Mascara();
    return l.Imagen();
}

bool EscribirGraficosCompeticionesMundo()
{
    g_nGraficosCompeticiones = 0;
    bool ok = true;
    const char* const partes[3] = {"up", "center", "down"};

    // The standings rows, trend icons, arrows and standings bars come with the standings pages' pictures.

    // The matchday results panel: its title bar and its rows.
    ok = ok && ParComp(std::string(kCompResultados) + "barra_arriba07",
                       RampaComp(390, 19, {60, 90, 150}, {25, 40, 80}, {120, 160, 220}), 240);
    for (const char* parte : partes)
        ok = ok && GrabarGraficoComp(std::string(kCompResultados) + "linea5_" + parte + "_off.bmp",
                                     MarcoFilaComp(389, 33, parte, false, {215, 222, 235})) &&
             GrabarGraficoComp(std::string(kCompResultados) + "linea5_" + parte + "_alpha.bmp", MascaraComp(389, 33, 235));

    // The strips' bar.
    ok = ok && ParComp(std::string(kCompRonda) + "barra_arriba",
                       RampaComp(592, 19, {50, 80, 140}, {20, 35, 70}, {110, 150, 210}), 230);

    // The cup round caption bar and the round list's bracket pieces.
    ok = ok && ParComp(std::string(kCompRonda) + "barra_partidos_r1",
                       RampaComp(488, 19, {40, 70, 130}, {15, 30, 60}, {110, 150, 210}), 235);
    for (const char* parte : partes) {
        const std::string base = std::string(kCompRonda) + "linea_" + parte;
        ok = ok && GrabarGraficoComp(base + "_off.bmp", LineaRondaComp(parte, false)) &&
             GrabarGraficoComp(base + "_alpha.bmp", LineaRondaComp(parte, true));
    }

    // The first background of the cup pages (below the top bar).
    CImagenMundo fondo = RampaComp(800, 548, {30, 70, 60}, {10, 30, 30}, {60, 120, 100});
    const uint8_t linea = fondo.Color({45, 95, 80});
    for (int x = 0; x < 800; x += 40)
        fondo.Rectangulo(x, 0, x + 1, 548, linea);
    ok = ok && GrabarGraficoComp("Graficos\\comps\\fondo_001.jpg", fondo);

    // The backgrounds of the cup pages' later rounds, each in a hue of its own.
    // The finals' pages (the winner panel, and on the first of them the final's match-info box)
    // have their plates under the black texts.
    enum EFinalComp { kRonda, kGanador, kGanadorYPartido };
    struct SFondoRonda {
        const char* ruta;
        SColorMundo arriba, abajo;
        EFinalComp final = kRonda;
    };
    const SFondoRonda fondosRonda[] = {
        {"Graficos\\comps\\resultados copa del rey\\octavos\\fondo_octavos.jpg", {30, 60, 90}, {10, 20, 40}},
        {"Graficos\\comps\\resultados copa del rey\\cuartos\\fondo_cuartos.jpg", {40, 50, 100}, {10, 15, 45}},
        {"Graficos\\comps\\resultados copa del rey\\semifinal\\fondo_semifinal2.jpg", {60, 40, 90}, {20, 10, 40}},
        {"Graficos\\comps\\resultados morvela\\semifinal\\fondo_semifinal2.jpg", {60, 40, 90}, {20, 10, 40}},
        {"Graficos\\comps\\resultados morvela\\3 y 4\\fondo_3y4.jpg", {50, 70, 90}, {15, 25, 40}},
        {"Graficos\\comps\\resultados copa intercontinental\\fondo_002.jpg", {80, 60, 20}, {30, 20, 5},
         kGanadorYPartido},
        {"Graficos\\comps\\resultados supercopa de españa\\fondo_supercopa españa.jpg", {90, 30, 30}, {35, 10, 10},
         kGanador},
        {"Graficos\\comps\\resultados intertoto\\fondo_semifinales.jpg", {30, 80, 70}, {10, 30, 25}},
        {"Graficos\\comps\\resultados intertoto\\fondo_intertoto_finales.jpg", {40, 90, 50}, {15, 35, 20}},
        {"Graficos\\comps\\resultados trofeo naranja\\fondo_tnaranja.jpg", {90, 70, 20}, {40, 25, 5}, kGanador},
    };
    for (const SFondoRonda& f : fondosRonda)
        ok = ok && GrabarGraficoComp(f.ruta, f.final == kRonda
                                                 ? RampaComp(800, 548, f.arriba, f.abajo, {120, 120, 140})
                                                 : FondoFinalComp(f.arriba, f.abajo, {120, 120, 140},
                                                                  f.final == kGanadorYPartido));

    // The group tables' column heads and the promotion groups' background.
    const std::string liguilla = "Graficos\\comps\\resultados copa de europa\\liguilla1\\";
    ok = ok && GrabarGraficoComp(liguilla + "bot_barr01_off.bmp",
                                 RampaComp(29, 17, {60, 90, 150}, {25, 40, 80}, {120, 160, 220}));
    ok = ok && GrabarGraficoComp(liguilla + "bot_barr01_alpha.bmp", MascaraComp(29, 17, 235));
    ok = ok && GrabarGraficoComp(liguilla + "bot_barr02_off.bmp",
                                 RampaComp(15, 17, {60, 90, 150}, {25, 40, 80}, {120, 160, 220}));
    ok = ok && GrabarGraficoComp(liguilla + "bot_barr03_off.bmp",
                                 RampaComp(20, 17, {60, 90, 150}, {25, 40, 80}, {120, 160, 220}));
    ok = ok && GrabarGraficoComp(liguilla + "bot_barr03_alpha.bmp", MascaraComp(20, 17, 235));
    ok = ok && GrabarGraficoComp(liguilla + "fondo_liguilla1y2.jpg", FondoLiguillaComp());
    // The group stages' toggle between groups A to D and E to H, and the box behind the eight letters.
    ok = ok && GrabarGraficoComp(liguilla + "bot_grupos_off.bmp",
                                 RampaComp(53, 17, {60, 90, 150}, {25, 40, 80}, {120, 160, 220}));
    ok = ok && GrabarGraficoComp(liguilla + "bot_grupos_on.bmp",
                                 RampaComp(53, 17, {150, 120, 40}, {90, 70, 20}, {230, 200, 110}));
    ok = ok && GrabarGraficoComp(liguilla + "bot_grupos_alpha.bmp", MascaraComp(53, 17, 235));
    ok = ok && GrabarGraficoComp(liguilla + "caja_selecc_grupos.bmp",
                                 RampaComp(53, 531, {30, 50, 90}, {15, 25, 50}, {90, 110, 160}));
    ok = ok && GrabarGraficoComp(liguilla + "caja_selecc_grupos_alpha.bmp", MascaraComp(53, 531, 200));
    // The group stages' header bar, wider than the rounds' one to hold the matchday's arrows.
    ok = ok && ParComp(liguilla + "barra_arriba2", RampaComp(534, 19, {50, 80, 140}, {20, 35, 70}, {110, 150, 210}), 230);

    // The title bar of the one-match pages.
    ok = ok && ParComp("Graficos\\comps\\resultados copa intercontinental\\barra",
                       RampaComp(532, 19, {40, 60, 110}, {15, 25, 55}, {110, 140, 200}), 235);

    // The results screen's trophy art, its cups button and the emblems and big trophies of the cups
    // whose pages stand in the results screen.
    ok = ok && GrabarGraficoComp("Graficos\\comps\\selec_trofeos_esp.bmp",
                                 ArteTrofeosComp({140, 110, 40}, {60, 45, 15}, {200, 170, 90}));
    ok = ok && GrabarGraficoComp("Graficos\\comps\\selec_trofeos_arg.bmp",
                                 ArteTrofeosComp({90, 140, 190}, {30, 60, 90}, {170, 200, 230}));
    // The cups button opens the list of the country's cups: a cup and the list's arrow beside it.
    auto botonCopas = [](bool encendido) {
        constexpr int ancho = 42, alto = 19;
        CLienzoMundo l(ancho, alto);
        if (encendido)
            BaldosaBotonMundo(l, {200, 220, 250}, {110, 150, 210}, {60, 90, 140});
        else
            BaldosaBotonMundo(l, {120, 160, 220}, {60, 90, 140}, {30, 45, 80});
        const SColorMundo tinta = encendido ? SColorMundo{20, 35, 70} : SColorMundo{255, 255, 255};
        DibujarPictograma(l, EPictograma::Trofeo, 15, alto / 2.0, 8, tinta);
        const double xy[] = {27, 7.5, 35, 7.5, 31, 12.5};
        l.Poligono(xy, 3);
        l.Color(tinta);
        cairo_fill(l.Cr());
        return l.Imagen();
    };
    ok = ok && GrabarGraficoComp("Graficos\\comps\\bot_off.bmp", botonCopas(false));
    ok = ok && GrabarGraficoComp("Graficos\\comps\\bot_on.bmp", botonCopas(true));
    ok = ok && GrabarGraficoComp("Graficos\\comps\\bot_alpha.bmp", MascaraComp(42, 19, 255));
    // Every competition's trophy pictures, each showing the trophy of the competition's other pictures.
    for (int i = 0; i < kNumTrofeosMundo; ++i) {
        const STrofeoMundo& t = kTrofeosMundo[i];
        const std::string copas = "Graficos\\copas\\";
        ok = ok && GrabarGraficoComp(copas + "resultado_competiciones\\" + t.emblema + ".bmp", EmblemaCopaComp(t.competicion));
        ok = ok && GrabarGraficoComp(copas + "big\\" + t.grande + ".bmp", VitrinaCopaComp(t.competicion));
        ok = ok && GrabarGraficoComp(copas + "mini\\" + t.mini + ".bmp", TrofeoMiniComp(t.competicion));
        // The medium one is drawn through its mask (the end-of-season screens give it a shadow).
        CImagenMundo mascara(1, 1);
        const CImagenMundo media = TrofeoMedioComp(t.competicion, mascara);
        ok = ok && GrabarGraficoComp(copas + "med\\" + t.media + ".bmp", media) &&
             GrabarGraficoComp(copas + "med\\" + t.media + "_alpha.bmp", mascara);
    }
    return ok;
}

int NumGraficosCompeticionesMundo()
{
    return g_nGraficosCompeticiones;
}
