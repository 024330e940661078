// The calendar screen's stand-in pictures, each of the size its window places it at.
#include "tools/makeworld/graficoscalendario.h"

#include <string>

#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"
#include "tools/makeworld/lienzomundo.h"
#include "tools/makeworld/pictogramasmundo.h"
#include "tools/makeworld/trofeosmundo.h"

namespace {

int g_nGraficosCalendario = 0;

constexpr const char* kCarpetaCalendario = "graficos\\calendario\\";
constexpr const char* kCarpetaMini = "Graficos\\copas\\calendario\\mini\\";

// The small calendar pictures of every competition, and the draw's.
constexpr const char* kMinis[] = {
    "cccup calendario.bmp", "charity calendario.bmp", "ciudadmallorca calendario.bmp",
    "ciudadvigo calendario.bmp", "ciudatbarcelona calendario.bmp", "clausura calendario.bmp",
    "copa alemana calendario.bmp", "copa_Belgica.bmp", "copa_Escocia.bmp", "copa_Holandesa.bmp",
    "copa_Portugal.bmp", "copa_francia calendario.bmp", "copa_italia calendario.bmp", "coparey calendario.bmp",
    "facup calendario.bmp", "intercontinental calendario.bmp", "league calendario.bmp",
    "libertadores calendario.bmp", "liga alemana calendario.bmp", "liga calendario.bmp", "liga_Belgica.bmp",
    "liga_Escocia.bmp", "liga_Holandesa.bmp", "liga_Portugal.bmp", "liga_francia calendario.bmp",
    "liga_italia calendario.bmp", "ligacampeones calendario.bmp", "lineaconcepcion.bmp", "morvela calendario.bmp",
    "pretemporada calendario.bmp", "salineros calendario.bmp", "solvante calendario.bmp",
    "super_copa spana calendario.bmp", "supercopa alemana calendario.bmp", "supercopa_europa calendario.bmp",
    "supercopa_francia calendario.bmp", "supercopa_italia calendario.bmp", "torvel calendario.bmp",
    "trofeonaranja calendario.bmp", "uefa calendario.bmp", "valderno calendario.bmp", "villagijon calendario.bmp",
    "villamadrid calendario.bmp", "virtual calendario.bmp", "sorteo calendario.bmp",
};
constexpr int kNumMinis = static_cast<int>(sizeof kMinis / sizeof kMinis[0]);

bool GrabarCalendario(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosCalendario);
}

// An arrow button's picture: a triangle pointing left or right on a ramp.
CImagenMundo Flecha(bool derecha, SColorMundo tono)
{
    CImagenMundo img = GraficosMundo::Rampa(27, 19, tono, {20, 30, 60}, {200, 210, 230}, 15);
    const uint8_t blanco = img.Color({250, 250, 250});
    for (int i = 0; i < 7; ++i) {
        const int x = derecha ? 9 + i : 17 - i;
        img.Rectangulo(x, 9 - (6 - i), x + 1, 10 + (6 - i), blanco);
    }
    return img;
}

// A small calendar picture: a page with a coloured top band; the tone changes along the list.
CImagenMundo Mini(int i)
{
    const bool sorteo = i == kNumMinis - 1;
    const SColorMundo tono = sorteo ? SColorMundo{120, 120, 120}
                                    : SColorMundo{static_cast<uint8_t>(60 + (i * 37) % 180),
                                                  static_cast<uint8_t>(60 + (i * 71) % 180),
                                                  static_cast<uint8_t>(60 + (i * 113) % 180)};
    CImagenMundo img(29, 33, 0);
    img.Rectangulo(0, 0, 29, 33, img.Color({240, 240, 235}));
    img.Rectangulo(0, 0, 29, 9, img.Color(tono));
    const uint8_t borde = img.Color({40, 40, 40});
    img.Rectangulo(0, 0, 29, 1, borde);
    img.Rectangulo(0, 32, 29, 33, borde);
    img.Rectangulo(0, 0, 1, 33, borde);
    img.Rectangulo(28, 0, 29, 33, borde);
    if (sorteo)
        img.Rotulo("helncb12", 14, 20, "?", img.Color({40, 40, 40}));
    else if (EsTrofeoDelMundo(kMinis[i])) {
        // The competition's own trophy on the page, as its other pictures show it: the band's colour
        // alone told one competition's leaf from another's.
        // Over a dark outline a pixel wide, so that silver stands out from the light page as gold does.
        CLienzoMundo l(29, 33);
        DibujarTrofeoMundo(l, DisenoTrofeoMundo(kMinis[i]), 14.5, 30, 19);
        auto cubre = [&l](int x, int y) {
            SColorMundo c;
            uint8_t alfa = 0;
            l.Pixel(x, y, c, alfa);
            return alfa >= 128;
        };
        const uint8_t contorno = img.Color({24, 26, 40});
        for (int y = 10; y < 32; ++y)
            for (int x = 1; x < 28; ++x) {
                if (cubre(x, y)) {
                    SColorMundo c;
                    uint8_t alfa = 0;
                    l.Pixel(x, y, c, alfa);
                    img.Poner(x, y, img.Color(c));
                } else if (cubre(x - 1, y) || cubre(x + 1, y) || cubre(x, y - 1) || cubre(x, y + 1)) {
                    img.Poner(x, y, contorno);
                }
            }
    }
    return img;
}

}  // namespace

int NumImagenesCalendarioMini()
{
    return kNumMinis;
}

const char* ImagenCalendarioMini(int i)
{
    static std::string ruta;
    ruta = i >= 0 && i < kNumMinis ? std::string(kCarpetaMini) + kMinis[i] : std::string();
    return ruta.c_str();
}

bool EscribirGraficosCalendarioMundo()
{
    g_nGraficosCalendario = 0;
    bool ok = true;
    const std::string c = kCarpetaCalendario;
    // The month arrows: on, under the pointer, off (greyed) and their mask.
    const struct {
        const char* nombre;
        bool derecha;
    } flechas[] = {{"fle_cal01", false}, {"fle_cal02", true}};
    for (const auto& f : flechas) {
        ok = ok && GrabarCalendario(c + f.nombre + "_on.bmp", Flecha(f.derecha, {40, 80, 150}));
        ok = ok && GrabarCalendario(c + f.nombre + "_mouse.bmp", Flecha(f.derecha, {70, 130, 210}));
        ok = ok && GrabarCalendario(c + f.nombre + "_off.bmp", Flecha(f.derecha, {110, 110, 110}));
        ok = ok && GrabarCalendario(c + f.nombre + "_alpha.bmp", GraficosMundo::Mascara(27, 19, 255));
    }
    // The date boxes of a league, of a Spanish cup and of any other competition.
    const SColorMundo tonos[] = {{30, 60, 120}, {120, 40, 30}, {40, 90, 50}};
    for (int i = 0; i < 3; ++i)
        ok = ok && GrabarCalendario(c + "cuadro_fecha" + std::to_string(i + 1) + ".bmp",
                                    GraficosMundo::Rampa(71, 31, tonos[i], {15, 20, 30}, {200, 200, 200}, 15));
    // The chosen day's window: a dark panel with the light body where the black competition lines stand.
    CImagenMundo ventana = GraficosMundo::Rampa(509, 157, {40, 60, 100}, {10, 15, 30}, {120, 150, 200}, 31);
    ventana.Rectangulo(78, 23, 427, 49, ventana.Color({20, 25, 40}));
    ventana.Rectangulo(78, 61, 427, 98, ventana.Color({215, 222, 232}));
    ok = ok && GrabarCalendario(c + "selec_fecha\\sel_fecha.jpg", ventana);
    for (int i = 0; i < kNumMinis; ++i)
        ok = ok && GrabarCalendario(std::string(kCarpetaMini) + kMinis[i], Mini(i));
    // The league progress charts, one per table size: a light plate with a row band per position, the
    // chart's area starting where the screen puts its first row and column.
    const struct {
        int equipos, x, y, alto, ancho, y0, x0;
    } graficos[] = {{18, 72, 163, 290, 410, 216, 109},
                    {20, 45, 150, 320, 456, 203, 83},
                    {22, 25, 130, 350, 506, 183, 62},
                    {24, 2, 127, 385, 480, 179, 38}};
    for (const auto& g : graficos) {
        const int ancho = g.x0 - g.x + g.ancho + 8, alto = g.y0 - g.y + g.alto + 8;
        CImagenMundo img = GraficosMundo::Rampa(ancho, alto, {200, 210, 225}, {170, 185, 205}, {60, 80, 120}, 15);
        const uint8_t banda = img.Color({150, 165, 190});
        for (int f = 0; f < g.equipos; f += 2) {
            const int y0 = g.y0 - g.y + g.alto * f / g.equipos;
            img.Rectangulo(g.x0 - g.x, y0, g.x0 - g.x + g.ancho, y0 + g.alto / g.equipos, banda);
        }
        ok = ok && GrabarCalendario("graficos\\progreso_en_liga\\pro_liga_graf" + std::to_string(g.equipos) + ".bmp", img);
    }
    // The seasons progress charts, one per pyramid: a dark strip on the left for the white division
    // names and a light plate with a band for every other season column. The picture stands at (30, y)
    // of the background, where the scale starts; the columns start at x 75.
    const struct {
        const char* nombre;
        int alto;
    } piramides[] = {{"graf_ing", 464}, {"graf_ale", 339}, {"graf_ita", 339}, {"graf_arg", 273}, {"graf_fra", 230}};
    for (const auto& g : piramides) {
        const int ancho = 400, alto = g.alto + 6;
        CImagenMundo img = GraficosMundo::Rampa(ancho, alto, {200, 210, 225}, {170, 185, 205}, {60, 80, 120}, 15);
        const uint8_t oscuro = img.Color({30, 45, 80});
        const uint8_t banda = img.Color({150, 165, 190});
        img.Rectangulo(0, 0, 45, alto, oscuro);
        for (int b = 1; b < 10; b += 2)
            img.Rectangulo(45 + b * 331 / 10, 0, 47 + (b + 1) * 331 / 10, g.alto + 3, banda);
        ok = ok && GrabarCalendario(std::string("graficos\\progreso_temporada\\") + g.nombre + ".bmp", img);
    }
    ok = ok && EscribirGraficosCompeticionVirtualMundo();
    ok = ok && GrabarCalendario("Graficos\\comps\\pretemporada\\fondo_pretemporada.jpg", FondoPretemporadaMundo());
    return ok;
}

CImagenMundo FondoPretemporadaMundo()
{
    // Each band holds its slot's buttons with a few pixels to spare on every side (they stood out of
    // a band that ended at x 540 and left their first and last rows half outside it).
    CImagenMundo pre = GraficosMundo::Rampa(800, 548, {30, 70, 50}, {10, 25, 20}, {90, 140, 110}, 31);
    for (int k = 0; k < 5; ++k) {
        const int b = 100 * k - 52;
        pre.Rectangulo(90, 64 + b, 566, 156 + b, pre.Color({20, 35, 30}));
        pre.Rectangulo(160, 99 + b, 420, 143 + b, pre.Color({215, 225, 215}));
    }
    return pre;
}

bool EscribirGraficosCompeticionVirtualMundo()
{
    bool ok = true;
    // The set-up's backgrounds (below the top bar), one per kind and count: a dark field with a light
    // plate under every place row, where the rows draw their clubs' names in black.
    const struct {
        int equipos, a, b;
    } filas[] = {{2, 230, 120}, {4, 104, 120}, {6, 127, 70}, {8, 84, 60},  {10, 109, 44},
                 {12, 109, 34}, {14, 109, 30}, {16, 84, 30}, {18, 77, 27}, {20, 59, 26}};
    for (const auto& f : filas)
        for (const bool copa : {false, true}) {
            if (copa && f.equipos != 2 && f.equipos != 4 && f.equipos != 8 && f.equipos != 16)
                continue;
            CImagenMundo img = GraficosMundo::Rampa(800, 548, copa ? SColorMundo{60, 30, 30} : SColorMundo{25, 45, 80},
                                                    {10, 15, 25}, {90, 110, 150}, 31);
            const uint8_t placa = img.Color({215, 222, 232});
            const uint8_t hueco = img.Color({40, 50, 70});
            for (int i = 0; i < f.equipos; ++i) {
                const int y = f.a + i * f.b - 52;
                img.Rectangulo(3, y, 348, y + 22, hueco);
                img.Rectangulo(226, y + 1, 347, y + 21, placa);
            }
            // The right-hand column's panel.
            img.Rectangulo(495, 155, 650, 425, img.Color({30, 40, 60}));
            ok = ok && GrabarCalendario(std::string("Graficos\\Comp_Virtual\\fondo_") + (copa ? "copa" : "liga") +
                                            std::to_string(f.equipos) + ".jpg",
                                        img);
        }
    // The place rows' buttons: the human/computer switch (computer off and on, human off and on), remove
    // the club and create an own club (choose a real club has its pictures with the name screen's).
    const std::string g = "Graficos\\botones\\General\\";
    ok = ok && GrabarCalendario(g + "bot18_off.bmp", GraficosMundo::Rampa(31, 22, {90, 90, 100}, {40, 40, 50}, {150, 150, 160}, 11));
    ok = ok && GrabarCalendario(g + "bot18_on.bmp", GraficosMundo::Rampa(31, 22, {140, 140, 150}, {70, 70, 80}, {210, 210, 220}, 11));
    ok = ok && GrabarCalendario(g + "bot19_off.bmp", GraficosMundo::Rampa(31, 22, {40, 120, 60}, {20, 60, 30}, {120, 200, 140}, 11));
    ok = ok && GrabarCalendario(g + "bot19_on.bmp", GraficosMundo::Rampa(31, 22, {70, 180, 90}, {30, 90, 45}, {170, 240, 180}, 11));
    ok = ok && GrabarCalendario(g + "bot18_alpha.bmp", GraficosMundo::Mascara(31, 22, 255));
    // Remove: a white cross on red; own club: a white shield on gold; lit (pointed at, pressed), the
    // ground lighter and the pictogram dark, as the other pictogram buttons.
    const SColorMundo blanco{250, 250, 250}, oscuro{10, 20, 40};
    ok = ok && GrabarCalendario(g + "bot17_off.bmp", BotonPictogramaMundo(20, 17, {200, 120, 120}, {130, 40, 40},
                                                                        {70, 20, 20}, blanco, EPictograma::Aspa));
    ok = ok && GrabarCalendario(g + "bot17_on.bmp", BotonPictogramaMundo(20, 17, {250, 250, 250}, {250, 170, 170},
                                                                       {225, 140, 140}, oscuro, EPictograma::Aspa));
    ok = ok && GrabarCalendario(g + "bot15_off.bmp", BotonPictogramaMundo(25, 17, {200, 180, 110}, {120, 100, 30},
                                                                        {60, 50, 15}, blanco, EPictograma::Escudo));
    ok = ok && GrabarCalendario(g + "bot15_on.bmp", BotonPictogramaMundo(25, 17, {250, 250, 250}, {250, 230, 150},
                                                                       {225, 200, 110}, oscuro, EPictograma::Escudo));
    ok = ok && GrabarCalendario(g + "bot15_alpha.bmp", GraficosMundo::Mascara(25, 17, 255));
    return ok;
}

int NumGraficosCalendarioMundo()
{
    return g_nGraficosCalendario;
}
