// The new-game screens' stand-in pictures: the world map and its regions, rows, buttons and windows.
#include "tools/makeworld/graficosseleccion.h"

#include <cstdio>
#include <string>

#include "app/regionesmapa.h"
#include "tools/makeworld/imagenmundo.h"

namespace {

int g_nGraficosSeleccion = 0;

bool GrabarSeleccion(const std::string& ruta, const CImagenMundo& img)
{
    const size_t barra = ruta.rfind('\\');
    if (barra != std::string::npos && !CrearCarpetasMundo(ruta.substr(0, barra).c_str()))
        return false;
    if (!GrabarFicheroMundo(ruta.c_str(), img.Bmp()))
        return false;
    ++g_nGraficosSeleccion;
    return true;
}

// A vertical ramp between two colours with a one-pixel border.
CImagenMundo RampaSeleccion(int ancho, int alto, SColorMundo arriba, SColorMundo abajo, SColorMundo borde)
{
    CImagenMundo img(ancho, alto, 0);
    uint8_t indices[32];
    for (int i = 0; i < 32; ++i)
        indices[i] = img.Color({static_cast<uint8_t>(arriba.r + (abajo.r - arriba.r) * i / 31),
                                static_cast<uint8_t>(arriba.g + (abajo.g - arriba.g) * i / 31),
                                static_cast<uint8_t>(arriba.b + (abajo.b - arriba.b) * i / 31)});
    for (int y = 0; y < alto; ++y)
        img.Rectangulo(0, y, ancho, y + 1, indices[alto > 1 ? y * 31 / (alto - 1) : 0]);
    const uint8_t b = img.Color(borde);
    img.Rectangulo(0, 0, ancho, 1, b);
    img.Rectangulo(0, alto - 1, ancho, alto, b);
    img.Rectangulo(0, 0, 1, alto, b);
    img.Rectangulo(ancho - 1, 0, ancho, alto, b);
    return img;
}

CImagenMundo MascaraSeleccion(int ancho, int alto, uint8_t valor)
{
    CImagenMundo img(ancho, alto, 0);
    img.Rectangulo(0, 0, ancho, alto, img.Color({valor, valor, valor}));
    return img;
}

// A picture whose palette index i is the grey level i, so that an index
// drawn is the value read back at 8 bits (the country maps and the masks).
CImagenMundo GrisesSeleccion(int ancho, int alto)
{
    CImagenMundo img(ancho, alto, 0);
    for (int i = 0; i < 256; ++i)
        img.Color({static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i)});
    return img;
}

constexpr int kAnchoMapaSeleccion = 400;
constexpr int kCeldaAnchoSeleccion = 80;
constexpr int kCeldaAltoSeleccion = 30;

int AltoMapaSeleccion(int region)
{
    const int alto = 240 - ArribaRegionMapa(region);
    return alto < 60 ? 60 : alto;
}

// Country k of a region stands in a block of a grid over the map, leaving a
// band of sea around every block.
void BloquePaisSeleccion(int k, int& x0, int& y0, int& x1, int& y1)
{
    const int porFila = kAnchoMapaSeleccion / kCeldaAnchoSeleccion;
    const int c = k % porFila;
    const int f = k / porFila;
    x0 = c * kCeldaAnchoSeleccion + 4;
    y0 = f * kCeldaAltoSeleccion + 4;
    x1 = x0 + kCeldaAnchoSeleccion - 8;
    y1 = y0 + kCeldaAltoSeleccion - 8;
}

// The region's map, sea and countries, with one country lit (0: none).
CImagenMundo MapaRegionSeleccion(int region, uint32_t lit)
{
    CImagenMundo img(kAnchoMapaSeleccion, AltoMapaSeleccion(region), 0);
    img.Rectangulo(0, 0, img.Ancho(), img.Alto(), img.Color({20, 50, 110}));
    for (uint32_t k = 0;; ++k) {
        const uint32_t pais = PaisDeRegion(k, static_cast<uint32_t>(region));
        if (!pais)
            break;
        int x0, y0, x1, y1;
        BloquePaisSeleccion(static_cast<int>(k), x0, y0, x1, y1);
        const uint8_t tono = static_cast<uint8_t>(90 + (pais * 37) % 100);
        const SColorMundo c = pais == lit ? SColorMundo{240, 220, 90} : SColorMundo{40, tono, 50};
        img.Rectangulo(x0, y0, x1, y1, img.Color(c));
    }
    return img;
}

bool MapaMundiSeleccion()
{
    bool ok = true;
    ok = ok && GrabarSeleccion("Graficos\\mapamundi\\mapmundi_fondo.jpg",
                               RampaSeleccion(640, 405, {20, 40, 80}, {5, 15, 35}, {120, 160, 220}));
    ok = ok && GrabarSeleccion("Graficos\\mapamundi\\mapmundi_alpha.bmp", MascaraSeleccion(640, 405, 240));
    ok = ok && GrabarSeleccion("Graficos\\mapamundi\\over.bmp", RampaSeleccion(26, 36, {230, 220, 120}, {160, 140, 40}, {255, 255, 255}));
    ok = ok && GrabarSeleccion("Graficos\\botones\\barras\\barr_42_off.bmp", RampaSeleccion(25, 17, {40, 80, 140}, {20, 40, 80}, {120, 150, 200}));
    ok = ok && GrabarSeleccion("Graficos\\botones\\barras\\barr_42_on.bmp", RampaSeleccion(25, 17, {200, 170, 60}, {140, 110, 30}, {255, 230, 140}));
    ok = ok && GrabarSeleccion("Graficos\\botones\\barras\\barr_42_alpha.bmp", MascaraSeleccion(25, 17, 255));
    ok = ok && GrabarSeleccion("graficos\\tiradores\\cruz_off.bmp", RampaSeleccion(28, 24, {150, 40, 40}, {90, 20, 20}, {230, 200, 200}));
    ok = ok && GrabarSeleccion("graficos\\tiradores\\cruz_on.bmp", RampaSeleccion(28, 24, {220, 80, 80}, {150, 40, 40}, {255, 230, 230}));
    for (int r = 0; r < kNumRegionesMapa; ++r) {
        const std::string raiz = std::string("Graficos\\mapamundi\\region\\") + RaizRegionMapa(r);
        const int alto = AltoMapaSeleccion(r);
        CImagenMundo mascara = GrisesSeleccion(kAnchoMapaSeleccion, alto);
        CImagenMundo paises = GrisesSeleccion(kAnchoMapaSeleccion, alto);
        for (uint32_t k = 0;; ++k) {
            const uint32_t pais = PaisDeRegion(k, static_cast<uint32_t>(r));
            if (!pais)
                break;
            int x0, y0, x1, y1;
            BloquePaisSeleccion(static_cast<int>(k), x0, y0, x1, y1);
            mascara.Rectangulo(x0, y0, x1, y1, 255);
            paises.Rectangulo(x0, y0, x1, y1, static_cast<uint8_t>(pais));
            char ruta[80];
            std::snprintf(ruta, sizeof ruta, "Graficos\\mapamundi\\region\\map%03u.bmp", static_cast<unsigned>(pais));
            ok = ok && GrabarSeleccion(ruta, MapaRegionSeleccion(r, pais));
        }
        ok = ok && GrabarSeleccion(raiz + ".bmp", MapaRegionSeleccion(r, 0));
        ok = ok && GrabarSeleccion(raiz + "_alpha.bmp", mascara);
        ok = ok && GrabarSeleccion(raiz + "_colores.bmp", paises);
    }
    return ok;
}

// Rows drawn over a list: up, centre and down pieces, with the masks of the
// two ends.
bool FilasSeleccion(const std::string& base, int ancho, int alto, bool conOff, const char* sufijoOn,
                    const char* sufijoAlfa)
{
    bool ok = true;
    for (const char* parte : {"up", "center", "down"}) {
        const std::string raiz = base + parte;
        ok = ok && GrabarSeleccion(raiz + sufijoOn + ".bmp", RampaSeleccion(ancho, alto, {150, 190, 230}, {100, 140, 190}, {210, 230, 250}));
        if (conOff)
            ok = ok && GrabarSeleccion(raiz + "_off.bmp", RampaSeleccion(ancho, alto, {200, 210, 225}, {170, 180, 200}, {230, 235, 245}));
        if (parte[0] != 'c')
            ok = ok && GrabarSeleccion(raiz + sufijoAlfa + ".bmp", MascaraSeleccion(ancho, alto, 255));
    }
    return ok;
}

bool BotonesSeleccion()
{
    bool ok = true;
    const struct {
        const char* nombre;
        int ancho, alto;
    } botones[] = {{"bot03", 122, 34}, {"bot02", 95, 34}, {"bot16", 25, 17}, {"bot", 110, 24}};
    for (const auto& b : botones) {
        const std::string base = std::string("Graficos\\botones\\General\\") + b.nombre;
        ok = ok && GrabarSeleccion(base + "_off.bmp", RampaSeleccion(b.ancho, b.alto, {50, 80, 130}, {30, 50, 90}, {120, 150, 200}));
        ok = ok && GrabarSeleccion(base + "_on.bmp", RampaSeleccion(b.ancho, b.alto, {90, 130, 190}, {50, 80, 130}, {200, 220, 255}));
        ok = ok && GrabarSeleccion(base + "_off_alpha.bmp", MascaraSeleccion(b.ancho, b.alto, 255));
        ok = ok && GrabarSeleccion(base + "_on_alpha.bmp", MascaraSeleccion(b.ancho, b.alto, 255));
        ok = ok && GrabarSeleccion(base + "_alpha.bmp", MascaraSeleccion(b.ancho, b.alto, 255));
    }
    const std::string flecha = "graficos\\botones\\flechas\\fle2_der";
    ok = ok && GrabarSeleccion(flecha + "_off.bmp", RampaSeleccion(22, 18, {60, 90, 150}, {30, 50, 90}, {150, 180, 230}));
    ok = ok && GrabarSeleccion(flecha + "_on.bmp", RampaSeleccion(22, 18, {200, 170, 60}, {140, 110, 30}, {255, 230, 140}));
    ok = ok && GrabarSeleccion(flecha + "_off_alpha.bmp", MascaraSeleccion(22, 18, 255));
    ok = ok && GrabarSeleccion(flecha + "_on_alpha.bmp", MascaraSeleccion(22, 18, 255));
    return ok;
}

}  // namespace

// The job offers screen's background (below the top bar, 800 x 548): the
// screen's ramp with light panels where its rows and details stand (screen
// rows 130 to 274, offers 301 to 481, details 512 to 572).
// The show-team window: light boxes under the dark values of the team's
// record (foundation, stadium, capacity on the left; coach, league, position on
// the right), a frame for the badge and a light well behind the squad rows.
CImagenMundo FondoMuestraEquipoSeleccion()
{
    CImagenMundo img = RampaSeleccion(439, 318, {40, 70, 110}, {15, 30, 50}, {140, 170, 220});
    const uint8_t borde = img.Color({120, 150, 200});
    const uint8_t claro = img.Color({200, 212, 232});
    const uint8_t pozo = img.Color({70, 95, 130});
    auto panel = [&](int x0, int y0, int x1, int y1, uint8_t relleno) {
        img.Rectangulo(x0 - 1, y0 - 1, x1 + 1, y1 + 1, borde);
        img.Rectangulo(x0, y0, x1, y1, relleno);
    };
    // The name boxes reach to 8 pixels of the badge's well: stadiums' and coaches' names are long.
    panel(40, 46, 177, 61, claro);
    panel(40, 76, 177, 91, claro);
    panel(40, 106, 177, 121, claro);
    panel(261, 46, 400, 61, claro);
    panel(261, 76, 400, 91, claro);
    panel(261, 106, 400, 121, claro);
    panel(186, 38, 252, 118, pozo);
    panel(21, 157, 401, 283, pozo);
    return img;
}

CImagenMundo FondoOfertasSeleccion()
{
    constexpr int kArriba = 52;
    CImagenMundo img = RampaSeleccion(800, 548, {20, 67, 135}, {10, 30, 50}, {60, 90, 120});
    const uint8_t borde = img.Color({120, 150, 200});
    const uint8_t claro = img.Color({200, 212, 232});
    auto panel = [&](int x0, int y0, int x1, int y1) {
        img.Rectangulo(x0 - 1, y0 - 1 - kArriba, x1 + 1, y1 + 1 - kArriba, borde);
        img.Rectangulo(x0, y0 - kArriba, x1, y1 - kArriba, claro);
    };
    panel(102, 130, 558, 274);
    panel(175, 301, 453, 481);
    panel(56, 512, 318, 572);
    return img;
}

bool EscribirGraficosSeleccionMundo()
{
    g_nGraficosSeleccion = 0;
    bool ok = MapaMundiSeleccion();
    ok = ok && BotonesSeleccion();
    // The name-and-club screen's manager rows and the job offers' rows.
    ok = ok && FilasSeleccion("graficos\\seleccioneuro\\linea_", 289, 17, true, "_on", "_alpha");
    ok = ok && FilasSeleccion("graficos\\seleccionpro\\linea_b_", 278, 18, false, "_on", "_on_alpha");
    // The job offers' background: light panels behind the manager rows, the
    // offers and the club's details, whose texts are dark.
    ok = ok && GrabarSeleccion("graficos\\fondos\\fondo35.jpg", FondoOfertasSeleccion());
    // The history window and its rows.
    ok = ok && GrabarSeleccion("graficos\\seleccionpro\\ventana\\vent_elige_ofer_fondo.jpg",
                               RampaSeleccion(664, 340, {40, 60, 100}, {15, 25, 45}, {140, 170, 220}));
    ok = ok && FilasSeleccion("graficos\\seleccionpro\\ventana\\linea_a_", 595, 14, false, "", "_alpha");
    // The show-team window and its rows.
    ok = ok && GrabarSeleccion("graficos\\MenuManager2\\ventana_mostrar_equipo.jpg", FondoMuestraEquipoSeleccion());
    for (const char* parte : {"up", "center", "down"}) {
        const std::string raiz = std::string("graficos\\tiradores\\linea_") + parte + "_a";
        ok = ok && GrabarSeleccion(raiz + "_on.bmp", RampaSeleccion(378, 17, {150, 190, 230}, {100, 140, 190}, {210, 230, 250}));
        ok = ok && GrabarSeleccion(raiz + "_off.bmp", RampaSeleccion(378, 17, {200, 210, 225}, {170, 180, 200}, {230, 235, 245}));
        if (parte[0] != 'c')
            ok = ok && GrabarSeleccion(raiz + "_alpha.bmp", MascaraSeleccion(378, 17, 255));
    }
    // The set-piece takers' places.
    for (const char* parte : {"up", "center", "down"}) {
        const std::string raiz = std::string("graficos\\tiradores\\linea_") + parte + "_b";
        ok = ok && GrabarSeleccion(raiz + "_on.bmp", RampaSeleccion(149, 17, {240, 225, 150}, {200, 180, 100}, {255, 250, 210}));
        ok = ok && GrabarSeleccion(raiz + "_off.bmp", RampaSeleccion(149, 17, {200, 210, 225}, {170, 180, 200}, {230, 235, 245}));
        if (parte[0] != 'c')
            ok = ok && GrabarSeleccion(raiz + "_alpha.bmp", MascaraSeleccion(149, 17, 255));
    }
    // The coach contract window.
    ok = ok && GrabarSeleccion("Graficos\\ofertaentrenador\\contrato_entrenador_fondo.jpg",
                               RampaSeleccion(408, 290, {40, 60, 100}, {15, 25, 45}, {140, 170, 220}));
    return ok;
}

int NumGraficosSeleccionMundo()
{
    return g_nGraficosSeleccion;
}
