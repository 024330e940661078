// The season's closing pictures: each one plain, of the size its screen places it at.
#include "tools/makeworld/graficospremios.h"

#include <string>

#include "tools/makeworld/banderasmundo.h"
#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"
#include "tools/makeworld/mundo.h"

namespace {

using GraficosMundo::RampaComun;

int g_nGraficosPremios = 0;

constexpr int kAltoFondoPremios = 548;  // 600 less the top bar
constexpr const char* kCarpetaTablasFin = "Graficos\\comps\\final liga\\";
// A folder with a letter beyond ASCII: written through the path resolver as every other picture, so
// that it lands on disk under the name the screens look for.
constexpr const char* kCarpetaJugadoresAno = "Graficos\\comps\\jugadores_del_año\\";

bool GrabarGraficoPremios(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosPremios);
}

// An end-of-season table: a dark title band over a light panel for the black club names.
CImagenMundo TablaFinPremios(int ancho, int alto)
{
    CImagenMundo img = RampaComun(ancho, alto, {215, 225, 238}, {180, 195, 215}, {60, 80, 120});
    img.Rectangulo(1, 1, ancho - 1, 23, img.Color({25, 45, 85}));
    return img;
}

// An award page's background: a dark ramp with a lighter column where the rows stand.
CImagenMundo FondoPaginaPremios(SColorMundo tono)
{
    CImagenMundo img = RampaComun(800, kAltoFondoPremios, tono, {10, 15, 30}, {70, 100, 150});
    const SColorMundo columna{static_cast<uint8_t>(tono.r / 2), static_cast<uint8_t>(tono.g / 2),
                              static_cast<uint8_t>(tono.b / 2)};
    img.Rectangulo(50, 50, 470, kAltoFondoPremios - 20, img.Color(columna));
    return img;
}

// The end of the leagues' background: a ramp with the light table the wide first-division window draws
// on, where the country view places it (16, 72 on the screen; 570 x 145).
CImagenMundo FondoFinLigaPremios(SColorMundo tono)
{
    CImagenMundo img = RampaComun(800, kAltoFondoPremios, tono, {10, 15, 30}, {70, 100, 150});
    constexpr int x = 16, y = 72 - (600 - kAltoFondoPremios), ancho = 570, alto = 145;
    img.Rectangulo(x, y, x + ancho, y + alto, img.Color({200, 215, 235}));
    img.Rectangulo(x + 1, y + 1, x + ancho - 1, y + 23, img.Color({25, 45, 85}));
    return img;
}

}  // namespace

bool EscribirGraficosPremiosMundo()
{
    g_nGraficosPremios = 0;
    bool ok = true;

    // The end-of-season windows' tables, each of the size of the widest window that draws it: the
    // second divisions' (423 x 144), the third-division groups' (543 x 144) and the tall one.
    const struct {
        const char* nombre;
        int ancho, alto;
    } tablas[] = {{"tabla2", 570, 145}, {"tabla2b", 423, 144}, {"tabla3", 423, 144},
                  {"tabla3b", 543, 144}, {"tabla4", 570, 400}, {"tabla4b", 543, 144}};
    for (const auto& t : tablas)
        ok = ok && GrabarGraficoPremios(std::string(kCarpetaTablasFin) + t.nombre + ".bmp", TablaFinPremios(t.ancho, t.alto));

    // The end of the leagues' backgrounds: the country view's and Argentina's.
    ok = ok && GrabarGraficoPremios(std::string(kCarpetaTablasFin) + "final_liga_esp_fondo.jpg",
                                    FondoFinLigaPremios({90, 40, 40}));
    ok = ok && GrabarGraficoPremios(std::string(kCarpetaTablasFin) + "final_liga_libertadores_fondo.jpg",
                                    FondoFinLigaPremios({40, 90, 110}));

    // The scorers', keepers' and managers' pages of the month and year: the background and the box
    // of each row (346 x 60, drawn every 70 points).
    ok = ok && GrabarGraficoPremios("Graficos\\comps\\goleadores_ano\\fondo_goleadores_ano.jpg",
                                    FondoPaginaPremios({40, 70, 120}));
    for (const char* caja : {"Graficos\\comps\\goleadores_ano\\caja_gol", "Graficos\\comps\\managers_ano\\caja_managers"}) {
        ok = ok && GrabarGraficoPremios(std::string(caja) + ".bmp",
                                        RampaComun(346, 60, {225, 230, 240}, {185, 195, 215}, {60, 80, 120}));
        ok = ok && GrabarGraficoPremios(std::string(caja) + "_alpha.bmp", GraficosMundo::Mascara(346, 60, 235));
    }

    // The players of the month and year: the background and the rows of the list (395 x 18), the first
    // and last with masks, the middle ones in two shades.
    ok = ok && GrabarGraficoPremios(std::string(kCarpetaJugadoresAno) + "fondo_jugadores.jpg",
                                    FondoPaginaPremios({30, 80, 70}));
    const struct {
        const char* nombre;
        SColorMundo color;
    } filas[] = {{"barra_top_clara", {220, 230, 240}}, {"barra_med_clara", {220, 230, 240}},
                 {"barra_down_clara", {220, 230, 240}}, {"barra_med_oscura", {190, 205, 225}},
                 {"barra_down_oscura", {190, 205, 225}}};
    for (const auto& f : filas)
        ok = ok && GrabarGraficoPremios(std::string(kCarpetaJugadoresAno) + f.nombre + ".bmp",
                                        RampaComun(395, 18, f.color, f.color, {120, 140, 170}));
    for (const char* mascara : {"barra_top_alpha", "barra_down_alpha"})
        ok = ok && GrabarGraficoPremios(std::string(kCarpetaJugadoresAno) + mascara + ".bmp",
                                        GraficosMundo::Mascara(395, 18, 240));

    // The cup finals' panels: the title bar over the two row bars, of the one-match design (205 wide)
    // and of the two-legged one (235 wide), each with its mask.
    const struct {
        const char* nombre;
        int ancho, alto;
        SColorMundo color;
    } barras[] = {{"barra1_titulo", 195, 18, {25, 45, 85}}, {"barra1", 205, 21, {225, 230, 240}},
                  {"barra2_titulo", 225, 18, {25, 45, 85}}, {"barra2", 235, 21, {225, 230, 240}}};
    for (const auto& b : barras) {
        const std::string base = std::string("Graficos\\comps\\Ganadores_comps\\") + b.nombre;
        ok = ok && GrabarGraficoPremios(base + ".bmp", RampaComun(b.ancho, b.alto, b.color, b.color, {120, 140, 170}));
        ok = ok && GrabarGraficoPremios(base + "_alpha.bmp", GraficosMundo::Mascara(b.ancho, b.alto, 235));
    }
    // The start of the leagues: the background with a dark column under the rows (42, 117 on the
    // screen, 400 wide) and the rows' lines, plain and lit for a human-managed club.
    {
        CImagenMundo fondo = RampaComun(800, kAltoFondoPremios, {40, 60, 100}, {10, 15, 30}, {70, 100, 150});
        fondo.Rectangulo(36, 75 - (600 - kAltoFondoPremios), 448, 560 - (600 - kAltoFondoPremios), fondo.Color({20, 30, 55}));
        ok = ok && GrabarGraficoPremios("Graficos\\comps\\comienzo_liga\\fondo_comienzo_liga.jpg", fondo);
    }
    for (const char* parte : {"up", "center", "down"}) {
        const std::string base = std::string("Graficos\\lineas\\linea06_") + parte;
        ok = ok && GrabarGraficoPremios(base + "_off.bmp", RampaComun(399, 16, {220, 228, 238}, {200, 210, 225}, {120, 140, 170}));
        ok = ok && GrabarGraficoPremios(base + "_on.bmp", RampaComun(399, 16, {250, 220, 140}, {230, 195, 110}, {150, 120, 60}));
        ok = ok && GrabarGraficoPremios(base + "_alpha.bmp", GraficosMundo::Mascara(399, 16, 240));
    }
    // The clubs-in-competitions boxes: the title bar and the row bar (223 wide), with their masks.
    ok = ok && GrabarGraficoPremios("Graficos\\lineas\\linea11.bmp", RampaComun(223, 16, {25, 45, 85}, {25, 45, 85}, {120, 140, 170}));
    ok = ok && GrabarGraficoPremios("Graficos\\lineas\\linea11_alpha.bmp", GraficosMundo::Mascara(223, 16, 240));
    ok = ok && GrabarGraficoPremios("Graficos\\lineas\\linea12.bmp", RampaComun(223, 15, {225, 230, 240}, {205, 212, 228}, {120, 140, 170}));
    ok = ok && GrabarGraficoPremios("Graficos\\lineas\\linea12_alpha.bmp", GraficosMundo::Mascara(223, 15, 240));

    // The overall standings: each panel's title bar (261 x 21) and row bars (289 x 15, the leader's
    // lighter), with their masks, and the ten small flags (34 x 25) under one mask.
    {
        const std::string carpeta = "Graficos\\comps\\clasificacion global\\";
        const struct {
            const char* nombre;
            int ancho, alto;
            SColorMundo color;
        } arte[] = {{"barra_titulo", 261, 21, {25, 45, 85}}, {"barra1", 289, 15, {250, 225, 150}},
                    {"barra2", 289, 15, {220, 228, 238}}};
        for (const auto& a : arte) {
            ok = ok && GrabarGraficoPremios(carpeta + a.nombre + ".bmp",
                                            RampaComun(a.ancho, a.alto, a.color, a.color, {120, 140, 170}));
            ok = ok && GrabarGraficoPremios(carpeta + a.nombre + "_alpha.bmp", GraficosMundo::Mascara(a.ancho, a.alto, 240));
        }
        // Each league country's own flag, as the database's flags draw it, in a thin dark frame that
        // keeps a white field apart from the light rows.
        const struct {
            const char* nombre;
            unsigned pais;
        } banderas[] = {{"italia_peq", 36},    {"alemania_peq", 2},   {"espana_peq", 22}, {"inglaterra_peq", 30},
                        {"argentina_peq", 3},  {"francia_peq", 24},   {"portugal_peq", 47}, {"escocia_peq", 19},
                        {"holanda_peq", 27},   {"belgica_peq", 12}};
        for (const auto& b : banderas) {
            CImagenMundo bandera = DibujarBanderaMundo(COpcionesMundo().m_nSemilla, b.pais, 34, 25);
            const uint8_t marco = bandera.Color({60, 60, 60});
            bandera.Rectangulo(0, 0, 34, 1, marco);
            bandera.Rectangulo(0, 24, 34, 25, marco);
            bandera.Rectangulo(0, 0, 1, 25, marco);
            bandera.Rectangulo(33, 0, 34, 25, marco);
            ok = ok && GrabarGraficoPremios(carpeta + "banderas\\" + b.nombre + ".bmp", bandera);
        }
        ok = ok && GrabarGraficoPremios(carpeta + "banderas\\bandera_peq_alpha.bmp", GraficosMundo::Mascara(34, 25, 250));
    }

    // The quick card of another club's player: a dark panel under its name, data and OK button.
    ok = ok && GrabarGraficoPremios("Graficos\\FICHAJ\\fondoRival.jpg",
                                    RampaComun(356, 342, {45, 65, 110}, {15, 25, 50}, {110, 140, 200}));
    // The loan window: its title, the weeks between two arrows, CANCEL and OK.
    ok = ok && GrabarGraficoPremios("Graficos\\FICHAJ\\ventana_cesion_fondo.jpg",
                                    RampaComun(324, 136, {45, 65, 110}, {15, 25, 50}, {110, 140, 200}));
    return ok;
}

int NumGraficosPremiosMundo()
{
    return g_nGraficosPremios;
}
