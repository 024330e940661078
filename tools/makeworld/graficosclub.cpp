// The club screens' stand-in pictures: each one plain, of the size the screens expect.
#include "tools/makeworld/graficosclub.h"

#include <cairo.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/fotojugador.h"
#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"
#include "tools/makeworld/animacionmundo.h"
#include "tools/makeworld/caramundo.h"
#include "tools/makeworld/lienzomundo.h"
#include "tools/makeworld/pictogramasmundo.h"
#include "tools/makeworld/fotosmundo.h"
#include "tools/makeworld/trofeosmundo.h"

namespace {

using GraficosMundo::RampaComun;

int g_nGraficosClub = 0;

bool GrabarGraficoClub(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosClub);
}

// A disc (a marker or a badge) of one colour on a black ground, and its mask.
CImagenMundo DiscoClub(int ancho, int alto, SColorMundo color, bool mascara)
{
    CImagenMundo img(ancho, alto, 0);
    img.Color({0, 0, 0});
    img.Elipse((ancho - 1) / 2.0, (alto - 1) / 2.0, ancho / 2.0 - 0.5, alto / 2.0 - 0.5,
               img.Color(mascara ? SColorMundo{255, 255, 255} : color));
    return img;
}

// A delete disc: the disc with a white cross over its middle (the mask is the plain disc's).
CImagenMundo DiscoCruz(int lado, SColorMundo color)
{
    CImagenMundo img = DiscoClub(lado, lado, color, false);
    const uint8_t blanco = img.Color({250, 250, 250});
    const int margen = lado / 4;
    for (int k = margen; k < lado - margen; ++k)
        for (int g = -1; g <= 0; ++g) {
            img.Poner(k + g, k, blanco);
            img.Poner(k + 1 + g, k, blanco);
            img.Poner(lado - 1 - k - g, k, blanco);
            img.Poner(lado - 2 - k - g, k, blanco);
        }
    return img;
}

SColorMundo AclararClub(SColorMundo c, int d)
{
    auto k = [d](uint8_t v) { return static_cast<uint8_t>(std::max(0, std::min(255, v + d))); };
    return {k(c.r), k(c.g), k(c.b)};
}

// A number drawn from a competition's name, for its pictures' colours.
unsigned HashNombreClub(const std::string& nombre)
{
    unsigned h = 0;
    for (char c : nombre)
        h = h * 31 + static_cast<unsigned char>(c);
    return h;
}

// A competition's own colour from its name: each channel `desde` plus a share of the name's hash
// below `rango` (red from its lowest digits, in the base of red's range, then green's, then blue's).
SColorMundo ColorNombreClub(const std::string& nombre, SColorMundo desde, SColorMundo rango)
{
    const unsigned h = HashNombreClub(nombre);
    return {static_cast<uint8_t>(desde.r + h % rango.r), static_cast<uint8_t>(desde.g + (h / rango.r) % rango.g),
            static_cast<uint8_t>(desde.b + (h / (rango.r * rango.g)) % rango.b)};
}

// A competition picture of the hub (540 x 400, behind the staff tabs at both sides): the stadium
// under a night sky with the competition's trophy in front, in the competition's colour.
CImagenMundo CopaClub(const std::string& nombre)
{
    const SColorMundo base = ColorNombreClub(nombre, {30, 40, 80}, {60, 70, 100});
    CLienzoMundo l(540, 400);
    l.Degradado(0, base, 400, {10, 15, 30});
    l.Pintar();
    DibujarEstadioMundo(l, 70, 110, 400, 230, AclararClub(base, 40), {200, 200, 210});
    // The pitch's centre, (270, 225), is left to the hub, which shows the managed club's badge there;
    // the competition's trophy stands in front of the near stand, in a pool of light.
    // The general picture (a league without a picture of its own, a friendly) stands for no
    // competition: no trophy that no competition has, and no light for one.
    if (EsTrofeoDelMundo(nombre)) {
        l.Luz(270, 360, 10, 270, 360, 120, 1, 1, 0.85, 0.45);
        cairo_paint(l.Cr());
        DibujarTrofeoMundo(l, DisenoTrofeoMundo(nombre), 270, 394, 96);
    }
    return l.Imagen();
}

// The staff messages' background: a dark panel with the competition's colour
// at the top, light enough below for the white message text.
CImagenMundo MensajesClub(const std::string& nombre)
{
    const SColorMundo base = ColorNombreClub(nombre, {40, 50, 90}, {50, 60, 80});
    // Dark enough everywhere for the white message text; the competition's trophy shows faintly.
    CLienzoMundo l(268, 297);
    l.Degradado(0, base, 297, {12, 18, 36});
    l.Pintar();
    if (EsTrofeoDelMundo(nombre)) {
        cairo_push_group(l.Cr());
        DibujarTrofeoMundo(l, DisenoTrofeoMundo(nombre), 134, 290, 260);
        cairo_pop_group_to_source(l.Cr());
        cairo_paint_with_alpha(l.Cr(), 0.12);
    }
    l.Color({150, 180, 230});
    cairo_rectangle(l.Cr(), 0.5, 0.5, 267, 296);
    l.Trazo({150, 180, 230}, 1);
    cairo_new_path(l.Cr());
    return l.Imagen();
}

// The trade of each staff tab, as its pictogram.
constexpr EPictograma kOficiosTira[kNumEmpleadosMundo] = {
    EPictograma::Pizarra, EPictograma::Cruz, EPictograma::Cerebro, EPictograma::Maletin, EPictograma::Traspaso,
    EPictograma::Cono,    EPictograma::Lupa, EPictograma::Regadera, EPictograma::Carpeta};

// A staff tab (155 x 45): the 70 pixels next to the screen's edge show while it is closed, with the
// notice counts (light on dark) at their inner side and the member's face at the edge; the part that
// slides out holds his trade's pictogram. Absent members are grey, with the pictogram alone.
CImagenMundo TiraEmpleadoClub(int tipo, bool presente)
{
    const bool izquierda = tipo == 0 || tipo == 1 || tipo == 2 || tipo == 5 || tipo == 6;
    const SColorMundo c = presente ? ColorEmpleadoMundo(tipo) : SColorMundo{75, 75, 80};
    CLienzoMundo l(155, 45);
    l.Degradado(0, AclararClub(c, 35), 45, AclararClub(c, -30));
    l.Pintar();
    l.Color({230, 235, 245}, 0.8);
    cairo_rectangle(l.Cr(), 0.5, 0.5, 154, 44);
    l.Trazo({220, 228, 240}, 1);
    cairo_new_path(l.Cr());
    // The counts' strip: dark, for the light figures the hub writes there.
    const double xCuentas = izquierda ? 155 - 70 : 48;
    l.Color({10, 16, 30}, 0.85);
    l.RectanguloRedondo(xCuentas, 2, 22, 41, 4);
    const double xCara = izquierda ? 107 : 1;
    if (presente) {
        CLienzoMundo cara(46, 43);
        DibujarCaraMundo(cara, 0, 0, 46, 43, RasgosEmpleadoMundo(tipo));
        cairo_set_source_surface(l.Cr(), cairo_get_target(cara.Cr()), xCara, 1);
        cairo_paint(l.Cr());
        // The trade, small, at the face's lower corner.
        const double xo = izquierda ? xCara + 38 : xCara + 8;
        l.Color({245, 245, 250});
        l.Circulo(xo, 36, 8);
        DibujarPictograma(l, kOficiosTira[tipo], xo, 36, 6, c);
    } else {
        DibujarPictograma(l, kOficiosTira[tipo], xCara + 23, 22.5, 16, {150, 150, 155});
    }
    // The sliding part: the trade large and faint.
    const double xOficio = izquierda ? 42 : 113;
    DibujarPictograma(l, kOficiosTira[tipo], xOficio, 22.5, 18, AclararClub(c, 70));
    return l.Imagen();
}

// A member's animation on his tab (59 x 44): the game steps it every 25 ms, so each frame is written
// as many times as its time holds such steps.
std::vector<SFotogramaMundo> AnimacionEmpleadoClub(int tipo, int ancho, int alto)
{
    std::vector<SFotogramaMundo> pasos;
    for (const SFotogramaMundo& f : AnimacionEmpleadoMundo(tipo, ancho, alto, EClipEmpleado::Habla, false))
        for (int n = 0; n < std::max(1, f.centesimas / 3); ++n)
            pasos.push_back(f);
    return pasos;
}

bool GrabarAnimacionClub(const std::string& ruta, const std::string& rutaMascara, const std::vector<SFotogramaMundo>& f)
{
    return GrabarAnimacionMundo(ruta, rutaMascara, f, g_nGraficosClub);
}

}  // namespace

bool EscribirGraficosClubMundo()
{
    g_nGraficosClub = 0;
    bool ok = true;
    // ---- the hub ----
    const std::string mm2 = "graficos\\MenuManager2\\";
    ok = ok && GrabarGraficoClub(mm2 + "barr_not_on.bmp", RampaComun(296, 18, {70, 110, 170}, {40, 70, 120}, {200, 220, 255}));
    ok = ok && GrabarGraficoClub(mm2 + "barr_not_off.bmp", RampaComun(296, 18, {35, 55, 95}, {20, 35, 65}, {90, 120, 170}));
    ok = ok && GrabarGraficoClub(mm2 + "barr_not_alpha.bmp", GraficosMundo::Mascara(296, 18, 255));
    ok = ok && GrabarGraficoClub(mm2 + "mensa_on.bmp", DiscoClub(18, 14, {230, 60, 40}, false));
    ok = ok && GrabarGraficoClub(mm2 + "mensa_on_alpha.bmp", DiscoClub(18, 14, {}, true));
    ok = ok && GrabarGraficoClub(mm2 + "tira_bolas.bmp", RampaComun(155, 45, {60, 90, 140}, {30, 45, 70}, {150, 180, 230}));
    ok = ok && GrabarGraficoClub(mm2 + "tira_general_alpha.bmp", GraficosMundo::Mascara(155, 45, 255));
    ok = ok && GrabarGraficoClub(mm2 + "tira_general_alpha2.bmp", GraficosMundo::Mascara(155, 45, 255));
    ok = ok && GrabarGraficoClub(mm2 + "x_off.bmp", DiscoCruz(20, {160, 40, 40}));
    ok = ok && GrabarGraficoClub(mm2 + "x_on.bmp", DiscoCruz(20, {230, 70, 70}));
    ok = ok && GrabarGraficoClub(mm2 + "x_alpha.bmp", DiscoClub(20, 20, {}, true));
    // The staff tabs: present in the member's colour with his face where his animation plays and
    // his trade's pictogram at the far end; absent grey with the pictogram alone.
    const char* const kRaices[] = {"entrena", "medico", "psico", "direc", "secre", "entre_juv", "ojeador", "jardinero", "vuv"};
    for (int k = 0; k < 9; ++k) {
        const std::string base = mm2 + "tira_" + kRaices[k];
        ok = ok && GrabarGraficoClub(base + ".bmp", TiraEmpleadoClub(k, true));
        ok = ok && GrabarGraficoClub(base + "_alpha.bmp", GraficosMundo::Mascara(155, 45, 255));
        ok = ok && GrabarGraficoClub(base + "_off.bmp", TiraEmpleadoClub(k, false));
        // The member's animation on the tab (a blink and a word, back to the still face) and its mask.
        const std::string ani = mm2 + "Animaciones\\ani_" + kRaices[k];
        ok = ok && GrabarAnimacionClub(ani + ".gif", ani + "_alpha.gif", AnimacionEmpleadoClub(k, 59, 44));
    }
    const char* const kCopas[] = {
        "pmenu_manager_general.jpg", "pmenu_manager_liga.jpg", "pmenu_manager_liga_inglesa.jpg",
        "pmenu_manager_liga_italiana.jpg", "pmenu_manager_liga_francia.jpg", "pmenu_manager_liga_alemana.jpg",
        "pmenu_manager_clausura.jpg", "pmenu_manager_liga_portugal.jpg", "pmenu_manager_liga_escocesa.jpg",
        "pmenu_manager_liga_holandesa.jpg", "pmenu_manager_liga_belgica.jpg", "pmenu_manager_coparey.jpg",
        "pmenu_manager_fa_cup.jpg", "pmenu_manager_copa_liga_inglesa.jpg", "pmenu_manager_copa_italia.jpg",
        "pmenu_manager_copa_francia.jpg", "pmenu_manager_copa_alemana.jpg", "pmenu_manager_copa_portugal.jpg",
        "pmenu_manager_copa_escocia.jpg", "pmenu_manager_copa_holandesa.jpg", "pmenu_manager_copa_belgica.jpg",
        "pmenu_manager_supercopa.jpg", "pmenu_manager_charity.jpg", "pmenu_manager_supercopa_italia.jpg",
        "pmenu_manager_supercopa_francia.jpg", "pmenu_manager_supercopa_alemana.jpg", "pmenu_manager_uefa.jpg",
        "pmenu_manager_sincopa.jpg", "pmenu_manager_liga_campeones.jpg", "pmenu_manager_supercopa_europea.jpg",
        "pmenu_manager_copa_libertadores.jpg", "pmenu_manager_copa_intercontinental.jpg",
        "pmenu_manager_competicion_virtual.jpg", "pmenu_manager_torvel.jpg", "pmenu_manager_solvante.jpg",
        "pmenu_manager_trofeo_naranja.jpg", "pmenu_manager_morvela.jpg", "pmenu_manager_valderno.jpg",
        "pmenu_manager_salineros.jpg", "pmenu_manager_ciudad_mallorca.jpg", "pmenu_manager_lineaconcepcion.jpg",
        "pmenu_manager_ciutatbarcelona.jpg", "pmenu_manager_ciudadvigo.jpg", "pmenu_manager_villa_madrid.jpg",
        "pmenu_manager_villa_gijon.jpg"};
    for (const char* c : kCopas) {
        ok = ok && GrabarGraficoClub(std::string("Graficos\\MenuManager2\\Copas\\") + c, CopaClub(c));
        // The staff messages' background of the same competition: a 2 before the extension.
        std::string f = c;
        f.insert(f.rfind('.'), "2");
        ok = ok && GrabarGraficoClub("Graficos\\MenuManager2\\Copas\\" + f, MensajesClub(f));
    }
    const std::string nav = "Graficos\\Navegacion\\";
    // The hub's round buttons: 2 saves the game, 3 opens the options.
    static const EPictograma kBotones[3] = {EPictograma::Casa, EPictograma::Disco, EPictograma::Engranaje};
    for (int b = 1; b <= 3; ++b) {
        const std::string n = "boton" + std::to_string(b);
        const SColorMundo c{static_cast<uint8_t>(60 + 40 * b), 110, 170};
        ok = ok && GrabarGraficoClub(nav + n + "_on.bmp", BotonRedondoMundo(30, c, true, kBotones[b - 1], {0, 0, 0}, 31));
        ok = ok && GrabarGraficoClub(nav + n + "_off.bmp", BotonRedondoMundo(30, c, false, kBotones[b - 1], {0, 0, 0}, 31));
    }
    ok = ok && GrabarGraficoClub(nav + "mascara.bmp", DiscoClub(30, 31, {}, true));
    {
        CLienzoMundo l(44, 29);
        l.Degradado(0, {240, 210, 110}, 29, {170, 130, 50});
        l.RectanguloRedondo(0, 0, 44, 29, 5);
        DibujarPictograma(l, EPictograma::Periodico, 22, 14.5, 12, {40, 30, 10});
        ok = ok && GrabarGraficoClub("graficos\\MenuManager\\noticias_on.bmp", l.Imagen());
    }

    // ---- the squad ----
    for (const char* m : {"linea_up", "linea_center", "linea_down"}) {
        const std::string base = std::string("Graficos\\Plantilla\\") + m;
        ok = ok && GrabarGraficoClub(base + "_on.bmp", RampaComun(472, 17, {240, 225, 150}, {200, 180, 100}, {255, 250, 210}));
        ok = ok && GrabarGraficoClub(base + "_off.bmp", RampaComun(472, 17, {215, 222, 235}, {175, 185, 205}, {240, 245, 255}));
        ok = ok && GrabarGraficoClub(base + "_alpha.bmp", GraficosMundo::Mascara(472, 17, 235));
    }
    ok = ok && GrabarGraficoClub("Graficos\\Fichar\\ico_din.bmp", DiscoClub(12, 14, {240, 200, 40}, false));
    ok = ok && GrabarGraficoClub("Graficos\\Fichar\\ico_din_alpha.bmp", DiscoClub(12, 14, {}, true));
    // ---- the transfer market: its row frames and the bar under the view's name ----
    for (const char* m : {"linea06_up", "linea06_center", "linea06_down"}) {
        const std::string base = std::string("Graficos\\Fichar\\") + m;
        ok = ok && GrabarGraficoClub(base + "_On.bmp", RampaComun(400, 17, {240, 225, 150}, {200, 180, 100}, {255, 250, 210}));
        ok = ok && GrabarGraficoClub(base + "_Off.bmp", RampaComun(400, 17, {215, 222, 235}, {175, 185, 205}, {240, 245, 255}));
    }
    ok = ok && GrabarGraficoClub("Graficos\\Fichar\\linea06_up_Alpha.bmp", GraficosMundo::Mascara(400, 17, 235));
    ok = ok && GrabarGraficoClub("Graficos\\Fichar\\linea06_down_Alpha.bmp", GraficosMundo::Mascara(400, 17, 235));
    ok = ok && GrabarGraficoClub("Graficos\\Fichar\\barra_arriba08.bmp", RampaComun(260, 16, {40, 60, 110}, {20, 30, 60}, {120, 150, 210}));
    ok = ok && GrabarGraficoClub("Graficos\\Fichar\\barra_arriba08_alpha.bmp", GraficosMundo::Mascara(260, 16, 255));

    // ---- the line-up ----
    for (const char* m : {"linea_up", "linea_center", "linea_down"}) {
        const std::string base = std::string("Graficos\\alineacion\\") + m;
        ok = ok && GrabarGraficoClub(base + "_a_on.bmp", RampaComun(378, 18, {240, 225, 150}, {200, 180, 100}, {255, 250, 210}));
        ok = ok && GrabarGraficoClub(base + "_a_off.bmp", RampaComun(378, 18, {215, 222, 235}, {175, 185, 205}, {240, 245, 255}));
        ok = ok && GrabarGraficoClub(base + "_a_alpha.bmp", GraficosMundo::Mascara(378, 18, 235));
        ok = ok && GrabarGraficoClub(std::string("graficos\\tiradores\\") + m + "_gris.bmp",
                                     RampaComun(378, 18, {150, 150, 150}, {120, 120, 120}, {180, 180, 180}));
    }
    ok = ok && GrabarGraficoClub("Graficos\\alineacion\\bot_on.bmp", RampaComun(73, 22, {90, 140, 210}, {50, 90, 150}, {210, 230, 255}));
    ok = ok && GrabarGraficoClub("Graficos\\alineacion\\bot_off.bmp", RampaComun(73, 22, {45, 70, 115}, {25, 40, 70}, {110, 140, 190}));
    ok = ok && GrabarGraficoClub("Graficos\\alineacion\\bot_on_alpha.bmp", GraficosMundo::Mascara(73, 22, 255));
    ok = ok && GrabarGraficoClub("Graficos\\alineacion\\bot_off_alpha.bmp", GraficosMundo::Mascara(73, 22, 255));
    // The rival view's bullets.
    ok = ok && GrabarGraficoClub("Graficos\\alineacion\\bol_on.bmp", DiscoClub(11, 11, {240, 200, 40}, false));
    ok = ok && GrabarGraficoClub("Graficos\\alineacion\\bol_off.bmp", DiscoClub(11, 11, {120, 130, 150}, false));
    ok = ok && GrabarGraficoClub("Graficos\\alineacion\\bol_alpha.bmp", DiscoClub(11, 11, {}, true));
    const std::string flechas = "Graficos\\botones\\Flechas2\\";
    ok = ok && GrabarGraficoClub(flechas + "flecha_peq.bmp", DiscoClub(12, 10, {240, 200, 40}, false));
    ok = ok && GrabarGraficoClub(flechas + "flecha_peq_alpha.bmp", DiscoClub(12, 10, {}, true));
    ok = ok && GrabarGraficoClub(flechas + "bola_peq_1.bmp", DiscoClub(12, 10, {250, 250, 250}, false));
    ok = ok && GrabarGraficoClub(flechas + "bola_peq_alpha.bmp", DiscoClub(12, 10, {}, true));

    // ---- the roles popup ----
    ok = ok && GrabarGraficoClub("Graficos\\tacticas\\fondo_roles.jpg", RampaComun(242, 389, {205, 215, 235}, {150, 165, 195}, {90, 110, 150}));
    ok = ok && GrabarGraficoClub("Graficos\\tacticas\\seleccion.bmp", RampaComun(213, 17, {230, 200, 90}, {190, 160, 60}, {255, 240, 170}));
    // ---- the hub's press conference: one picture set per style, a microphone of its own colour ----
    const SColorMundo kColoresPrensa[3] = {{70, 150, 90}, {200, 170, 60}, {200, 70, 60}};
    for (int n = 1; n <= 3; ++n) {
        const std::string base = mm2 + "declaracion" + std::to_string(n);
        for (bool on : {true, false}) {
            const SColorMundo c = kColoresPrensa[n - 1];
            CImagenMundo img = DiscoClub(56, 56, on ? c : SColorMundo{static_cast<uint8_t>(c.r / 2), static_cast<uint8_t>(c.g / 2), static_cast<uint8_t>(c.b / 2)}, false);
            img.Elipse(27.5, 20, 8, 11, img.Color({235, 235, 235}));
            img.Rectangulo(26, 30, 30, 44, img.Color({235, 235, 235}));
            ok = ok && GrabarGraficoClub(base + (on ? "_on.bmp" : "_off.bmp"), img);
        }
        ok = ok && GrabarGraficoClub(base + "_alpha.bmp", DiscoClub(56, 56, {}, true));
    }
    // ---- the staff screen and its popups ----
    const std::string emp = "Graficos\\Empleados\\";
    ok = ok && GrabarGraficoClub(emp + "fondo_contratar.jpg", RampaComun(501, 292, {70, 100, 150}, {30, 45, 80}, {160, 190, 230}));
    ok = ok && GrabarGraficoClub(emp + "fondo_despedir.jpg", RampaComun(501, 292, {150, 160, 185}, {90, 100, 130}, {200, 210, 235}));
    ok = ok && GrabarGraficoClub(emp + "foto_asistente.bmp", RampaComun(82, 59, {120, 140, 170}, {60, 75, 100}, {220, 230, 250}));
    ok = ok && GrabarGraficoClub(emp + "foto_asistente_alpha.bmp", GraficosMundo::Mascara(82, 59, 255));
    // One photo per group folder. The folders 0 to 8 are the staff members of the hub's tabs: the
    // photo is the member's own face, the still frame of his clips in the monitor set; the observer
    // (folder 9), who has no tab, a face of his own.
    for (int carpeta : {0, 1, 2, 4, 5, 6, 7, 9}) {
        const CImagenMundo foto = [carpeta] {
            if (carpeta < kNumEmpleadosMundo)
                return AnimacionEmpleadoMundo(carpeta, 54, 45, EClipEmpleado::Parpadeo, false).front().imagen;
            CLienzoMundo l(54, 45);
            l.Degradado(0, {220, 120, 40}, 45, {30, 40, 60});
            l.Pintar();
            SRasgosCara rasgos = RasgosCaraMundo(900u + static_cast<uint32_t>(carpeta), 35 + carpeta * 3);
            rasgos.corbata = true;
            DibujarCaraMundo(l, 4, 1, 46, 44, rasgos);
            return l.Imagen();
        }();
        ok = ok && GrabarGraficoClub(emp + std::to_string(carpeta) + "\\foto_normal.bmp", foto);
        ok = ok && GrabarGraficoClub(emp + std::to_string(carpeta) + "\\foto_normal_alpha.bmp", GraficosMundo::Mascara(54, 45, 255));
    }
    // The animated staff: per member an idle picture and clips, each with its mask. The monitor set
    // fills the staff screen's photo (54 x 45, on the member's ground); the menu set is the member
    // cut out (52 x 56), beside his name in the corner of his messages dialog.
    struct SSetEmpleados {
        const char* carpeta;
        int ancho, alto;
        bool recortada;
        std::vector<std::pair<const char*, EClipEmpleado>> clips;
    };
    const SSetEmpleados kSets[] = {
        {"monitor", 54, 45, false,
         {{"parpadeo", EClipEmpleado::Parpadeo}, {"habla", EClipEmpleado::Habla}, {"sonrisa", EClipEmpleado::Sonrisa},
          {"niega", EClipEmpleado::Niega}, {"asiente", EClipEmpleado::Asiente}, {"mira", EClipEmpleado::Mira}}},
        {"menu", 52, 56, true, {{"habla", EClipEmpleado::Habla}, {"sonrisa", EClipEmpleado::Sonrisa}}},
    };
    for (const SSetEmpleados& set : kSets) {
        for (int k = 0; k < kNumEmpleadosMundo; ++k) {
            const std::string base = emp + std::to_string(k) + "\\" + set.carpeta + "\\";
            const std::vector<SFotogramaMundo> quieto =
                AnimacionEmpleadoMundo(k, set.ancho, set.alto, EClipEmpleado::Parpadeo, set.recortada);
            ok = ok && GrabarAnimacionClub(base + "parado.gif", base + "parado_alpha.gif", {quieto.front()});
            for (const auto& [nombre, clip] : set.clips)
                ok = ok && GrabarAnimacionClub(base + nombre + ".gif", base + nombre + "_alpha.gif",
                                               AnimacionEmpleadoMundo(k, set.ancho, set.alto, clip, set.recortada));
        }
    }
    // ---- the youth players screen ----
    const std::string juv = "Graficos\\Juveniles\\";
    ok = ok && GrabarGraficoClub(juv + "linea2_on.bmp", RampaComun(387, 17, {240, 225, 150}, {200, 180, 100}, {255, 250, 210}));
    ok = ok && GrabarGraficoClub(juv + "linea2_off.bmp", RampaComun(387, 17, {215, 222, 235}, {175, 185, 205}, {240, 245, 255}));
    for (const char* m : {"linea2_up_alpha", "linea2_center_alpha", "linea2_down_alpha"})
        ok = ok && GrabarGraficoClub(juv + m + ".bmp", GraficosMundo::Mascara(387, 17, 235));
    for (const char* m : {"linea1_up", "linea1_center", "linea1_down"}) {
        ok = ok && GrabarGraficoClub(juv + m + "_on.bmp", RampaComun(276, 17, {240, 225, 150}, {200, 180, 100}, {255, 250, 210}));
        ok = ok && GrabarGraficoClub(juv + m + "_off.bmp", RampaComun(276, 17, {215, 222, 235}, {175, 185, 205}, {240, 245, 255}));
    }
    for (const char* m : {"linea1_up_alpha", "linea1_down_alpha"})
        ok = ok && GrabarGraficoClub(juv + m + ".bmp", GraficosMundo::Mascara(276, 17, 235));
    ok = ok && GrabarGraficoClub(juv + "bot.bmp", RampaComun(20, 17, {60, 90, 150}, {30, 45, 90}, {150, 180, 230}));
    ok = ok && GrabarGraficoClub(juv + "bot_alpha.bmp", GraficosMundo::Mascara(20, 17, 255));
    ok = ok && GrabarGraficoClub(juv + "boton_on.bmp", DiscoClub(13, 13, {80, 220, 80}, false));
    ok = ok && GrabarGraficoClub(juv + "boton_rojo.bmp", DiscoClub(13, 13, {220, 60, 50}, false));
    ok = ok && GrabarGraficoClub(juv + "boton_inactivo.bmp", DiscoClub(13, 13, {110, 110, 120}, false));
    ok = ok && GrabarGraficoClub(juv + "boton_rojo_alpha.bmp", DiscoClub(13, 13, {}, true));
    ok = ok && GrabarGraficoClub(juv + "recuadro.bmp", RampaComun(278, 126, {50, 75, 120}, {20, 30, 60}, {150, 180, 230}));
    // ---- the shirt numbers screen ----
    const std::string dor = "Graficos\\Dorsales\\";
    for (const char* m : {"linea_up", "linea_center", "linea_down"}) {
        ok = ok && GrabarGraficoClub(dor + m + "_on.bmp", RampaComun(229, 17, {240, 225, 150}, {200, 180, 100}, {255, 250, 210}));
        ok = ok && GrabarGraficoClub(dor + m + "_off.bmp", RampaComun(229, 17, {215, 222, 235}, {175, 185, 205}, {240, 245, 255}));
    }
    for (const char* m : {"linea_up_alpha", "linea_down_alpha"})
        ok = ok && GrabarGraficoClub(dor + m + ".bmp", GraficosMundo::Mascara(229, 17, 235));
    ok = ok && GrabarGraficoClub(dor + "rectan_mouse.bmp", RampaComun(31, 31, {60, 110, 190}, {30, 60, 120}, {200, 220, 255}));
    ok = ok && GrabarGraficoClub(dor + "rectan_on.bmp", RampaComun(31, 31, {240, 210, 90}, {200, 160, 50}, {255, 240, 170}));
    // ---- the injuries screen: rows, care marks, body figures with the injured part in red ----
    const std::string les = "Graficos\\Lesionados\\";
    for (const char* m : {"linea_up", "linea_center", "linea_down"}) {
        const std::string parte = std::string(m).substr(6);
        ok = ok && GrabarGraficoClub(les + m + ".bmp", RampaComun(579, 17, {215, 222, 235}, {175, 185, 205}, {240, 245, 255}));
        ok = ok && GrabarGraficoClub(les + "linea_h_" + parte + "_on.bmp", RampaComun(579, 17, {240, 225, 150}, {200, 180, 100}, {255, 250, 210}));
        if (parte != "center") {
            ok = ok && GrabarGraficoClub(les + m + "_alpha.bmp", GraficosMundo::Mascara(579, 17, 235));
            ok = ok && GrabarGraficoClub(les + "linea_h_" + parte + "_on_alpha.bmp", GraficosMundo::Mascara(579, 17, 235));
        }
    }
    ok = ok && GrabarGraficoClub(les + "h_on.bmp", DiscoClub(14, 14, {240, 60, 50}, false));
    ok = ok && GrabarGraficoClub(les + "h_off.bmp", DiscoClub(14, 14, {120, 120, 130}, false));
    ok = ok && GrabarGraficoClub(les + "h_vel.bmp", DiscoClub(14, 14, {200, 90, 80}, false));
    ok = ok && GrabarGraficoClub(les + "h_alpha.bmp", DiscoClub(14, 14, {}, true));
    auto figura = [&](int parte) {
        CImagenMundo img(16, 17, 0);
        img.Color({0, 0, 0});
        const uint8_t piel = img.Color({200, 200, 210});
        const uint8_t rojo = img.Color({230, 40, 40});
        img.Elipse(7.5, 2.5, 2.5, 2.5, parte == 0 ? rojo : piel);
        img.Rectangulo(5, 5, 10, 10, parte == 1 ? rojo : piel);
        img.Rectangulo(5, 11, 7, 16, parte == 2 ? rojo : piel);
        img.Rectangulo(8, 11, 10, 16, parte == 2 ? rojo : piel);
        img.Rectangulo(2, 5, 4, 10, parte == 3 ? rojo : piel);
        img.Rectangulo(11, 5, 13, 10, parte == 3 ? rojo : piel);
        return img;
    };
    ok = ok && GrabarGraficoClub(les + "jug_lesio_off.bmp", figura(-1));
    ok = ok && GrabarGraficoClub(les + "jug_lesio_cabe.bmp", figura(0));
    ok = ok && GrabarGraficoClub(les + "jug_lesio_esto.bmp", figura(1));
    ok = ok && GrabarGraficoClub(les + "jug_lesio_pier.bmp", figura(2));
    ok = ok && GrabarGraficoClub(les + "jug_lesio_braz.bmp", figura(3));
    ok = ok && GrabarGraficoClub(les + "jug_lesio_alpha.bmp", GraficosMundo::Mascara(16, 17, 255));
    ok = ok && GrabarGraficoClub(les + "jug_lesio_gen_alpha.bmp", GraficosMundo::Mascara(16, 17, 255));
    // The insurance groups' icons (Graficos\\ico_segu_N) are the office's, written with its screens.
    // ---- the player card's menu bars: a caption strip and a button at its right ----
    // The button opens the bar's items above it (as it does the history chart's and the seasons'
    // progress series): an arrow pointing up.
    ok = ok && GrabarGraficoClub("Graficos\\botones\\General\\bot14_On.bmp",
                                 BotonFlechaMundo(24, 16, {240, 200, 70}, {190, 150, 40}, {255, 235, 160}, {40, 30, 10},
                                                  EFlechaBoton::Arriba));
    ok = ok && GrabarGraficoClub("Graficos\\botones\\General\\bot14_Off.bmp",
                                 BotonFlechaMundo(24, 16, {80, 110, 160}, {40, 60, 100}, {160, 190, 230}, {255, 255, 255},
                                                  EFlechaBoton::Arriba));
    ok = ok && GrabarGraficoClub("Graficos\\botones\\General\\bot14_Alpha.bmp", GraficosMundo::Mascara(24, 16, 255));
    ok = ok && GrabarGraficoClub("Graficos\\fichar\\barra01_selec.bmp", RampaComun(104, 16, {40, 60, 110}, {20, 30, 60}, {120, 150, 210}));
    ok = ok && GrabarGraficoClub("Graficos\\fichar\\barra01_selec_alpha.bmp", GraficosMundo::Mascara(104, 16, 255));
    ok = ok && GrabarGraficoClub("Graficos\\botones\\Otros\\bot_ro_on.bmp", DiscoClub(15, 15, {240, 200, 40}, false));
    ok = ok && GrabarGraficoClub("Graficos\\botones\\Otros\\bot_ro_off.bmp", DiscoClub(15, 15, {90, 100, 120}, false));
    // ---- the player card's physio page: its background, the injury icons and the group buttons ----
    const std::string fj = "Graficos\\FICHAJ\\";
    ok = ok && GrabarGraficoClub(fj + "Ffisio.jpg", RampaComun(634, 198, {150, 180, 215}, {105, 135, 175}, {60, 80, 120}));
    const SColorMundo kColoresLesion[4] = {{70, 170, 90}, {220, 160, 50}, {210, 90, 50}, {190, 40, 40}};
    const char* const kIconosLesion[4] = {"lesion_1.bmp", "lesion_2.bmp", "lesion_4.bmp", "lesion_5.bmp"};
    for (int i = 0; i < 4; ++i)
        ok = ok && GrabarGraficoClub(fj + kIconosLesion[i], DiscoClub(16, 16, kColoresLesion[i], false));
    ok = ok && GrabarGraficoClub(fj + "lesion_alpha.bmp", DiscoClub(16, 16, {}, true));
    ok = ok && GrabarGraficoClub(fj + "bot_on.bmp", RampaComun(90, 18, {240, 200, 70}, {190, 150, 40}, {255, 235, 160}));
    ok = ok && GrabarGraficoClub(fj + "bot_off.bmp", RampaComun(90, 18, {80, 110, 160}, {40, 60, 100}, {160, 190, 230}));
    ok = ok && GrabarGraficoClub(fj + "bot_on_alpha.bmp", GraficosMundo::Mascara(90, 18, 255));
    ok = ok && GrabarGraficoClub(fj + "bot_off_alpha.bmp", GraficosMundo::Mascara(90, 18, 255));
    // ---- the offers page: the condition icons (a coloured disc each), the frame around the detail
    // (left edge, title band, two rules, bottom edge, right edge) and the grid under the icons ----
    for (int k = 1; k <= 11; ++k) {
        const std::string icono = fj + "iconos\\icono_" + std::to_string(k);
        const SColorMundo c = {static_cast<uint8_t>(40 + 19 * k), static_cast<uint8_t>(200 - 13 * k), static_cast<uint8_t>(90 + 11 * k)};
        ok = ok && GrabarGraficoClub(icono + ".bmp", DiscoClub(15, 15, c, false));
        ok = ok && GrabarGraficoClub(icono + "_alpha.bmp", DiscoClub(15, 15, {}, true));
    }
    const struct {
        int ancho, alto;
    } kMarcosOfertas[6] = {{1, 191}, {393, 20}, {393, 2}, {393, 2}, {393, 1}, {2, 191}};
    for (int k = 0; k < 6; ++k)
        ok = ok && GrabarGraficoClub(fj + "marco_" + std::to_string(k + 1) + ".bmp",
                                     RampaComun(kMarcosOfertas[k].ancho, kMarcosOfertas[k].alto, {90, 120, 170}, {60, 85, 130}, {150, 175, 215}));
    CImagenMundo rejillaOfertas = RampaComun(254, 19, {190, 205, 228}, {160, 178, 205}, {110, 130, 165});
    for (int x = 0; x <= 253; x += 23)
        rejillaOfertas.Rectangulo(x, 0, x + 1, 19, rejillaOfertas.Color({110, 130, 165}));
    ok = ok && GrabarGraficoClub(fj + "rejilla.bmp", rejillaOfertas);
    // ---- the tick of the contract panel's clauses and of the offer's check boxes: 9 x 9, the inside
    // of the boxes' 11-pixel frame and what the panel leaves left of its captions; two red strokes
    // corner to corner, the mask the strokes alone, so that the box shows round them ----
    CImagenMundo cruz(9, 9, 0), cruzAlfa(9, 9, 0);
    cruz.Color({0, 0, 0});
    cruzAlfa.Color({0, 0, 0});
    const uint8_t rojo = cruz.Color({200, 30, 30}), opaco = cruzAlfa.Color({255, 255, 255});
    for (int i = 0; i < 9; ++i)
        for (int x : {i, i + 1, 8 - i, 7 - i})
            if (x >= 0 && x < 9) {
                cruz.Poner(x, i, rojo);
                cruzAlfa.Poner(x, i, opaco);
            }
    ok = ok && GrabarGraficoClub("Graficos\\fichaj\\Cruz.bmp", cruz);
    ok = ok && GrabarGraficoClub("Graficos\\fichaj\\Cruz_Alpha.bmp", cruzAlfa);
    // A player without a photo: a grey figure where the photo stands.
    ok = ok && GrabarGraficoClub("Graficos\\fichaj\\sin_foto.bmp", DibujarSinFotoMundo());
    // The layers the game composes the faces of players given an id during a game from.
    ok = ok && GrabarGraficoClub(kRutaPartesCara, DibujarPartesCaraMundo());
    // ---- the tactics page: a small pitch, the statistics table's bars, the role arrow ----
    CImagenMundo campo = RampaComun(634, 198, {60, 130, 70}, {40, 100, 50}, {30, 70, 40});
    campo.Rectangulo(67, 23, 67 + 271, 23 + 1, campo.Color({235, 235, 235}));
    campo.Rectangulo(67, 23 + 170, 67 + 271, 23 + 171, campo.Color({235, 235, 235}));
    campo.Rectangulo(67, 23, 68, 23 + 171, campo.Color({235, 235, 235}));
    campo.Rectangulo(67 + 270, 23, 67 + 271, 23 + 171, campo.Color({235, 235, 235}));
    campo.Rectangulo(67 + 135, 23, 67 + 136, 23 + 171, campo.Color({235, 235, 235}));
    ok = ok && GrabarGraficoClub(fj + "campo.jpg", campo);
    for (const char* b : {"barra_top", "barra_med", "barra_down"}) {
        ok = ok && GrabarGraficoClub(fj + b + ".bmp", RampaComun(222, 13, {200, 215, 235}, {170, 185, 210}, {120, 140, 180}));
        ok = ok && GrabarGraficoClub(fj + b + "_alpha.bmp", GraficosMundo::Mascara(222, 13, 255));
    }
    // ---- the history page: the table's bars by kind (a light, a blue and a green family), the
    // chart's grid and the colour keys of its columns ----
    const SColorMundo kTonosHistorial[3][2] = {{{225, 232, 242}, {195, 205, 222}},
                                              {{205, 222, 245}, {170, 192, 228}},
                                              {{210, 238, 215}, {175, 210, 182}}};
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k) + ".bmp";
        const SColorMundo a = kTonosHistorial[k][0], b = kTonosHistorial[k][1];
        ok = ok && GrabarGraficoClub(fj + "tmp\\barra_top_" + n, RampaComun(401, 18, a, b, {110, 125, 150}));
        ok = ok && GrabarGraficoClub(fj + "tmp\\barra_med_" + n, RampaComun(401, 18, a, b, {150, 165, 190}));
        ok = ok && GrabarGraficoClub(fj + "tmp\\barra_down_" + n, RampaComun(401, 18, a, b, {110, 125, 150}));
        ok = ok && GrabarGraficoClub(fj + "tmp\\barra_total_" + n, RampaComun(401, 18, {250, 215, 120}, {215, 175, 70}, {150, 110, 30}));
        ok = ok && GrabarGraficoClub(fj + "tmp\\barra_campos_" + n, RampaComun(401, 17, {40, 60, 100}, {20, 35, 70}, {90, 120, 170}));
    }
    for (const char* m : {"barra_top_alpha", "barra_down_alpha", "barra_total_alpha"})
        ok = ok && GrabarGraficoClub(fj + "tmp\\" + m + ".bmp", GraficosMundo::Mascara(401, 18, 255));
    ok = ok && GrabarGraficoClub(fj + "tmp\\barra_campos_alpha.bmp", GraficosMundo::Mascara(401, 17, 255));
    CImagenMundo cuadricula = RampaComun(536, 200, {30, 45, 75}, {20, 30, 55}, {80, 100, 140});
    // The plotting area in a middle tone: the black blocks of the matches played show on it, and so
    // do the white and yellow series lines.
    cuadricula.Rectangulo(8, 7, 361, 153, cuadricula.Color({105, 122, 150}));
    const uint8_t rejilla = cuadricula.Color({140, 158, 188});
    for (int y = 7; y <= 152; y += 29)
        cuadricula.Rectangulo(8, y, 360, y + 1, rejilla);
    for (int x = 8; x <= 360; x += 25)
        cuadricula.Rectangulo(x, 7, x + 1, 153, rejilla);
    ok = ok && GrabarGraficoClub(fj + "Cuadricula.bmp", cuadricula);
    CImagenMundo leyenda(10, 69, 0);
    leyenda.Color({0, 0, 0});
    const SColorMundo kClaves[4] = {{0, 0, 0}, {0, 51, 51}, {0, 102, 51}, {0, 204, 102}};
    const uint8_t bordeClave = leyenda.Color({200, 200, 200});
    for (int k = 0; k < 4; ++k) {
        leyenda.Rectangulo(0, 18 * k + 2, 10, 18 * k + 12, bordeClave);
        leyenda.Rectangulo(1, 18 * k + 3, 9, 18 * k + 11, leyenda.Color(kClaves[k]));
    }
    ok = ok && GrabarGraficoClub(fj + "leyenda.bmp", leyenda);
    ok = ok && GrabarGraficoClub(fj + "linea_celeste.bmp", RampaComun(215, 1, {120, 200, 240}, {120, 200, 240}, {120, 200, 240}));
    ok = ok && GrabarGraficoClub(fj + "flec_Off.bmp", DiscoClub(16, 16, {80, 110, 160}, false));
    ok = ok && GrabarGraficoClub(fj + "flec_On.bmp", DiscoClub(16, 16, {240, 200, 70}, false));
    ok = ok && GrabarGraficoClub(fj + "flec_off_alpha.bmp", DiscoClub(16, 16, {}, true));
    ok = ok && GrabarGraficoClub(fj + "flec_on_alpha.bmp", DiscoClub(16, 16, {}, true));
    // ---- the training page: the day lines, the half circle behind TRAINERS, the three session rings ----
    ok = ok && GrabarGraficoClub(fj + "lineas_negras.bmp", RampaComun(250, 13, {70, 80, 100}, {40, 48, 64}, {20, 24, 32}));
    ok = ok && GrabarGraficoClub(fj + "lineas_negras_ON.bmp", RampaComun(250, 13, {240, 200, 70}, {190, 150, 40}, {120, 90, 20}));
    ok = ok && GrabarGraficoClub(fj + "lineas_negras_alpha.bmp", GraficosMundo::Mascara(250, 13, 255));
    ok = ok && GrabarGraficoClub(fj + "semicirculo.bmp", RampaComun(230, 190, {45, 70, 115}, {25, 40, 75}, {90, 120, 170}));
    CImagenMundo anillos(203, 65, 0);
    CImagenMundo anillosAlfa(203, 65, 0);
    anillos.Color({0, 0, 0});
    anillosAlfa.Color({0, 0, 0});
    for (int i = 0; i < 3; ++i) {
        const double cx = 32 + 69 * i;
        anillos.Elipse(cx, 32, 32, 32, anillos.Color({200, 215, 235}));
        anillos.Elipse(cx, 32, 28, 28, anillos.Color({60, 80, 120}));
        anillosAlfa.Elipse(cx, 32, 32, 32, anillosAlfa.Color({255, 255, 255}));
    }
    ok = ok && GrabarGraficoClub(fj + "circulos.bmp", anillos);
    ok = ok && GrabarGraficoClub(fj + "circulos_alpha.bmp", anillosAlfa);
    return ok;
}

int NumGraficosClubMundo()
{
    return g_nGraficosClub;
}
