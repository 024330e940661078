// The stadium window's stand-in pictures, each plain and of the size the window lays out.
#include "tools/makeworld/graficosestadio.h"

#include <cstdio>
#include <string>

#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"

namespace {

int g_nGraficosEstadio = 0;

bool GrabarGraficoEstadio(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosEstadio);
}

CImagenMundo RampaEstadio(int ancho, int alto, SColorMundo arriba, SColorMundo abajo, SColorMundo borde)
{
    return GraficosMundo::Rampa(ancho, alto, arriba, abajo, borde, 31);
}

// A generic stadium seen from above: the pitch in the middle and the stands around it, the wider
// the larger the picture's number (0 to 11). Its top 50 rows lie under the information box and
// are left in the window's colour.
CImagenMundo EstadioGenerico(int numero)
{
    CImagenMundo img = RampaEstadio(306, 290, {120, 170, 220}, {70, 110, 160}, {40, 60, 90});
    img.Rectangulo(0, 0, 306, 50, img.Color({24, 44, 74}));
    const int cy = 170;
    const int grada = 8 + 5 * numero;
    img.Rectangulo(153 - 70 - grada, cy - 45 - grada, 153 + 70 + grada, cy + 45 + grada, img.Color({150, 150, 160}));
    for (int f = 0; f < grada; f += 6)
        img.Rectangulo(153 - 70 - f, cy - 45 - f, 153 + 70 + f, cy - 44 - f, img.Color({110, 110, 125}));
    img.Rectangulo(153 - 70, cy - 45, 153 + 70, cy + 45, img.Color({40, 140, 60}));
    img.Rectangulo(152, cy - 45, 154, cy + 45, img.Color({230, 240, 230}));
    return img;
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
        ok = ok && GrabarGraficoEstadio(base + ".jpg", RampaEstadio(307, 63, {40, 60, 100}, {20, 30, 60}, {120, 150, 200}));
        const SColorMundo oscuro{static_cast<uint8_t>(p.tinte.r / 2), static_cast<uint8_t>(p.tinte.g / 2),
                                 static_cast<uint8_t>(p.tinte.b / 2)};
        CImagenMundo cuerpo = RampaEstadio(307, p.alto - 63, p.tinte, oscuro, {150, 170, 200});
        if (std::string(p.nombre) == "grafica")
            cuerpo.Rectangulo(40, 50, 300, 214, cuerpo.Color({200, 215, 235}));
        ok = ok && GrabarGraficoEstadio(base + "1.jpg", cuerpo);
        if (std::string(p.nombre) == "resumen")
            ok = ok && GrabarGraficoEstadio(base + "2.jpg", RampaEstadio(307, p.alto - 63, {60, 90, 110}, oscuro, {150, 170, 200}));
    }
    // The remodelling page: its head and one body per tab.
    ok = ok && GrabarGraficoEstadio(modular + "estadio remodelacion_fondo.jpg",
                                    RampaEstadio(307, 121, {40, 60, 100}, {20, 30, 60}, {120, 150, 200}));
    for (const char* pestana : {"gradas", "remo", "park", "equi", "serv"})
        ok = ok && GrabarGraficoEstadio(modular + "estadio " + pestana + "_fondo.jpg",
                                        RampaEstadio(307, 394, {90, 110, 140}, {45, 55, 70}, {150, 170, 200}));
    // The window's background without the modular stadium (below the top bar).
    ok = ok && GrabarGraficoEstadio("Graficos\\ESTADIO\\EXTENSION\\estadio modular\\estadio modular_fondo2.jpg",
                                    RampaEstadio(800, 548, {30, 55, 90}, {10, 20, 35}, {70, 100, 140}));
    char ruta[64];
    for (int n = 0; n <= 11; ++n) {
        std::snprintf(ruta, sizeof ruta, "graficos\\estadio\\estadio%d.bmp", n);
        ok = ok && GrabarGraficoEstadio(ruta, EstadioGenerico(n));
    }
    ok = ok && GrabarGraficoEstadio("Graficos\\estadio\\butGraff.bmp",
                                    RampaEstadio(4, 4, {60, 160, 230}, {30, 100, 180}, {30, 90, 170}));
    CImagenMundo obra(16, 16, 0);
    obra.Color({0, 0, 0});
    obra.Elipse(7.5, 7.5, 7.5, 7.5, obra.Color({250, 190, 40}));
    obra.Rectangulo(6, 3, 10, 13, obra.Color({40, 40, 40}));
    ok = ok && GrabarGraficoEstadio("Graficos\\estadio\\ico_construc.bmp", obra);
    CImagenMundo obraAlfa(16, 16, 0);
    obraAlfa.Color({0, 0, 0});
    obraAlfa.Elipse(7.5, 7.5, 7.5, 7.5, obraAlfa.Color({255, 255, 255}));
    ok = ok && GrabarGraficoEstadio("Graficos\\estadio\\ico_construc_alpha.bmp", obraAlfa);
    ok = ok && GrabarGraficoEstadio("Graficos\\ESTADIO\\barra_entrada.bmp",
                                    RampaEstadio(270, 18, {40, 70, 120}, {20, 35, 60}, {120, 150, 200}));
    ok = ok && GrabarGraficoEstadio("Graficos\\ESTADIO\\barra_entrada_alpha.bmp", GraficosMundo::Mascara(270, 18, 255));
    ok = ok && GrabarGraficoEstadio("Graficos\\ESTADIO\\Selec_entra.bmp",
                                    RampaEstadio(262, 19, {70, 110, 170}, {35, 55, 90}, {160, 200, 240}));
    ok = ok && GrabarGraficoEstadio("Graficos\\ESTADIO\\Selec_entra_alpha.bmp", GraficosMundo::Mascara(262, 19, 255));
    // The hoardings page: the advertisers' logos, the list rows' box and the boards seen from above.
    for (int n = 1; n <= 16; ++n) {
        std::snprintf(ruta, sizeof ruta, "graficos\\estadio\\sponsor%02d.bmp", n);
        const SColorMundo c{static_cast<uint8_t>(50 + n * 12), static_cast<uint8_t>(230 - n * 11),
                            static_cast<uint8_t>(n % 2 ? 210 : 70)};
        ok = ok && GrabarGraficoEstadio(ruta, RampaEstadio(100, 28, c, {240, 240, 240}, {255, 255, 255}));
    }
    ok = ok && GrabarGraficoEstadio("Graficos\\Estadio\\Datos_caja_big.bmp",
                                    RampaEstadio(244, 32, {50, 70, 110}, {25, 35, 60}, {130, 160, 210}));
    ok = ok && GrabarGraficoEstadio("Graficos\\Estadio\\Datos_caja_big_alpha.bmp", GraficosMundo::Mascara(244, 32, 255));
    ok = ok && GrabarGraficoEstadio("Graficos\\Estadio\\valla_on1.bmp",
                                    RampaEstadio(8, 5, {240, 220, 80}, {200, 170, 40}, {120, 90, 20}));
    ok = ok && GrabarGraficoEstadio("Graficos\\Estadio\\valla_on2.bmp",
                                    RampaEstadio(5, 8, {240, 220, 80}, {200, 170, 40}, {120, 90, 20}));
    // The catering screen: the products (small, large and veiled), the kind tabs, the plans by
    // number of tiers, the outlets' dots and the product icon.
    const std::string catering = "graficos\\catering\\";
    for (int n = 1; n <= 16; ++n) {
        const SColorMundo c{static_cast<uint8_t>(70 + n * 10), static_cast<uint8_t>(200 - n * 7),
                            static_cast<uint8_t>(n % 3 ? 90 : 220)};
        std::snprintf(ruta, sizeof ruta, "cat_%02d", n);
        const std::string base = catering + ruta;
        ok = ok && GrabarGraficoEstadio(base + ".bmp", RampaEstadio(67, 71, c, {30, 30, 30}, {255, 255, 255}));
        ok = ok && GrabarGraficoEstadio(base + "_big.bmp", RampaEstadio(158, 156, c, {20, 20, 20}, {255, 255, 255}));
        if ((n >= 6 && n <= 8) || n >= 14)
            ok = ok && GrabarGraficoEstadio(base + "_velado.bmp",
                                            RampaEstadio(67, 71, {90, 95, 105}, {50, 55, 60}, {120, 125, 135}));
    }
    const struct {
        const char* nombre;
        SColorMundo color;
    } tipos[] = {{"cat_bot_bar_on", {230, 190, 90}}, {"cat_bot_cafe_on", {200, 150, 100}},
                 {"cat_bot_resta_on", {220, 120, 110}}, {"cat_bot_disabled", {110, 115, 125}}};
    for (const auto& t : tipos)
        ok = ok && GrabarGraficoEstadio(catering + t.nombre + ".bmp", RampaEstadio(105, 17, t.color, {60, 60, 60}, {250, 250, 250}));
    ok = ok && GrabarGraficoEstadio(catering + "cat_bot_disabled_alpha.bmp", GraficosMundo::Mascara(105, 17, 255));
    for (int pisos = 1; pisos <= 3; ++pisos) {
        CImagenMundo plano = RampaEstadio(176, 160, {60, 70, 80}, {40, 45, 55}, {150, 160, 170});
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
    ok = ok && GrabarGraficoEstadio(catering + "ico_cafe.bmp", RampaEstadio(16, 16, {240, 230, 200}, {180, 140, 90}, {90, 60, 30}));
    ok = ok && GrabarGraficoEstadio(catering + "ico_cafe_alpha.bmp", GraficosMundo::Mascara(16, 16, 255));
    return ok;
}

int NumGraficosEstadioMundo()
{
    return g_nGraficosEstadio;
}
