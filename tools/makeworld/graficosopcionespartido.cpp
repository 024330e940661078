// The match options pages' stand-in pictures: both backgrounds with their panels, the four
// match-type icons with their pictograms, the tactic key box, the game-length panel, the camera arrows,
// the weather boxes, the check cross and the control devices; each plain, of the size its page uses.
#include "tools/makeworld/graficosopcionespartido.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"
#include "tools/makeworld/lienzomundo.h"
#include "tools/makeworld/pictogramasmundo.h"

namespace {

int g_nGraficosOpcionesPartido = 0;

bool GrabarOpcionesPartido(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosOpcionesPartido);
}

// A flat panel with a lighter border.
void PanelOpcionesPartido(CImagenMundo& img, int x0, int y0, int x1, int y1, SColorMundo color, SColorMundo borde)
{
    img.Rectangulo(x0, y0, x1, y1, img.Color(borde));
    img.Rectangulo(x0 + 1, y0 + 1, x1 - 1, y1 - 1, img.Color(color));
}

// The multiplayer windows' ground: the framed window and its title band down to `titulo`.
CImagenMundo VentanaOpcionesPartido(int ancho, int alto, int titulo)
{
    CImagenMundo fondo(ancho, alto, 0);
    PanelOpcionesPartido(fondo, 0, 0, ancho, alto, {18, 40, 78}, {110, 160, 220});
    PanelOpcionesPartido(fondo, 4, 4, ancho - 4, titulo, {40, 80, 140}, {110, 160, 220});
    return fondo;
}

// A panel of a multiplayer window, and the frame of a text field on it.
void CuadroOpcionesPartido(CImagenMundo& img, int x0, int y0, int x1, int y1)
{
    PanelOpcionesPartido(img, x0, y0, x1, y1, {12, 28, 58}, {70, 110, 170});
}
void CampoOpcionesPartido(CImagenMundo& img, int x0, int y0, int x1, int y1)
{
    PanelOpcionesPartido(img, x0, y0, x1, y1, {10, 25, 50}, {170, 200, 240});
}

// The four match types: the picture's name, the button's place on the screen and size, the
// tile's colour and its pictogram (the page writes each type's name under it in the chosen
// language): playing it with the ball, watching it on a screen, its summary as a list, the result
// straight away.
struct STipoOpcionesPartido {
    const char* nombre;
    int x, y, ancho, alto;
    SColorMundo color;
    EPictograma pictograma;
};
const STipoOpcionesPartido kTiposOpcionesPartido[4] = {
    {"ico_inter_on", 151, 108, 70, 42, {40, 110, 60}, EPictograma::Balon},
    {"ico_visio_on", 248, 98, 71, 55, {40, 90, 160}, EPictograma::Antena},
    {"ico_resum_on", 339, 90, 56, 73, {170, 120, 30}, EPictograma::Lista},
    {"ico_result_on", 420, 112, 59, 31, {140, 50, 50}, EPictograma::Avanzar}};

// The pictogram's pixels of a tile of that size, in one colour, into a palettised picture at (x, y).
void PictogramaOpcionesPartido(CImagenMundo& img, int x, int y, const STipoOpcionesPartido& t, SColorMundo tinta)
{
    CLienzoMundo l(t.ancho, t.alto);
    DibujarPictograma(l, t.pictograma, t.ancho / 2.0, t.alto / 2.0, std::min(t.ancho, t.alto) * 0.38, tinta);
    const uint8_t c = img.Color(tinta);
    for (int j = 0; j < t.alto; ++j)
        for (int i = 0; i < t.ancho; ++i) {
            SColorMundo p;
            uint8_t alfa = 0;
            l.Pixel(i, j, p, alfa);
            if (alfa >= 128)
                img.Poner(x + i, y + j, c);
        }
}

// A page background below the top bar: a dark vertical ramp with a heading
// band at each heading's place and panels behind the page's groups.
CImagenMundo FondoOpcionesPartido(bool configuracion)
{
    CImagenMundo img(800, 548, 0);
    for (int y = 0; y < 548; ++y)
        img.Rectangulo(0, y, 800, y + 1, img.Color(GraficosMundo::Mezcla({25, 55, 105}, {8, 18, 40}, y / 18, 30)));
    const SColorMundo panel{20, 45, 85}, borde{90, 140, 200}, banda{40, 80, 140};
    if (configuracion) {
        PanelOpcionesPartido(img, 10, 30, 660, 320, panel, borde);
        PanelOpcionesPartido(img, 10, 330, 660, 540, panel, borde);
        return img;
    }
    // Page rows in picture rows (52 above the screen's): the types 33-140, the
    // tactic keys 142-250 with their dark title on a light band, the control
    // heading at 259, the players' rows 303-468.
    PanelOpcionesPartido(img, 125, 2, 505, 26, banda, borde);
    PanelOpcionesPartido(img, 125, 30, 505, 140, panel, borde);
    PanelOpcionesPartido(img, 85, 142, 505, 250, panel, borde);
    PanelOpcionesPartido(img, 133, 143, 491, 163, {190, 205, 230}, borde);
    PanelOpcionesPartido(img, 137, 257, 517, 281, banda, borde);
    PanelOpcionesPartido(img, 20, 300, 640, 470, panel, borde);
    // The match types' buttons show their picture only when pointed at or chosen: the
    // background holds each one's dimmed tile in its place, so that all four can be seen.
    for (const STipoOpcionesPartido& t : kTiposOpcionesPartido) {
        const SColorMundo apagado{static_cast<uint8_t>(t.color.r / 2), static_cast<uint8_t>(t.color.g / 2),
                                  static_cast<uint8_t>(t.color.b / 2)};
        PanelOpcionesPartido(img, t.x, t.y - 52, t.x + t.ancho, t.y - 52 + t.alto, apagado, {120, 140, 170});
        PictogramaOpcionesPartido(img, t.x, t.y - 52, t, {170, 180, 200});
    }
    // The players' check boxes (their cross is drawn only when checked).
    for (int x : {30, 179, 328, 477})
        PanelOpcionesPartido(img, x, 387 - 52, x + 20, 406 - 52, {10, 25, 50}, {150, 190, 235});
    return img;
}

// A match-type icon: a framed tile with the type's pictogram in white.
CImagenMundo IconoOpcionesPartido(const STipoOpcionesPartido& t)
{
    CImagenMundo img(t.ancho, t.alto, 0);
    img.Color({0, 0, 0});
    PanelOpcionesPartido(img, 0, 0, t.ancho, t.alto, t.color, {230, 240, 255});
    PictogramaOpcionesPartido(img, 0, 0, t, {255, 255, 255});
    return img;
}

CImagenMundo LlenoOpcionesPartido(int ancho, int alto)
{
    CImagenMundo img(ancho, alto, 0);
    img.Rectangulo(0, 0, ancho, alto, img.Color({255, 255, 255}));
    return img;
}

// A triangle pointing left, right, down or up, on black (its mask: white on black).
CImagenMundo FlechaOpcionesPartido(int lado, int sentido, SColorMundo color)
{
    CImagenMundo img(lado, lado, 0);
    img.Color({0, 0, 0});
    const uint8_t c = img.Color(color);
    const int medio = lado / 2;
    for (int i = 0; i < lado; ++i) {
        // The row's length: the whole side at the middle row, nothing at the ends.
        const int largo = std::min(lado, 2 * (medio - std::abs(i - medio)));
        for (int j = 0; j < largo; ++j) {
            switch (sentido) {
            case 0: img.Poner(lado - largo + j, i, c); break;
            case 1: img.Poner(j, i, c); break;
            case 2: img.Poner(i, j, c); break;
            default: img.Poner(i, lado - largo + j, c); break;
            }
        }
    }
    return img;
}

}  // namespace

bool EscribirGraficosOpcionesPartidoMundo()
{
    g_nGraficosOpcionesPartido = 0;
    bool ok = true;
    const std::string op = "Graficos\\comps\\opciones_partido\\";
    ok = ok && GrabarOpcionesPartido(op + "popciones_partido_fondo.jpg", FondoOpcionesPartido(false));
    ok = ok && GrabarOpcionesPartido(op + "popciones_partido_fondo5.jpg", FondoOpcionesPartido(true));

    // The match types, each the size of its button.
    for (const STipoOpcionesPartido& i : kTiposOpcionesPartido) {
        ok = ok && GrabarOpcionesPartido(op + i.nombre + ".bmp", IconoOpcionesPartido(i));
        ok = ok && GrabarOpcionesPartido(op + i.nombre + "_alpha.bmp", LlenoOpcionesPartido(i.ancho, i.alto));
    }
    {
        CImagenMundo casilla(69, 13, 0);
        PanelOpcionesPartido(casilla, 0, 0, 69, 13, {30, 60, 100}, {150, 200, 240});
        ok = ok && GrabarOpcionesPartido(op + "casilla_on.bmp", casilla);
        ok = ok && GrabarOpcionesPartido(op + "casilla_on_alpha.bmp", LlenoOpcionesPartido(69, 13));
    }
    {
        CImagenMundo minutos(125, 169, 0);
        PanelOpcionesPartido(minutos, 0, 0, 125, 169, {150, 190, 225}, {230, 240, 255});
        ok = ok && GrabarOpcionesPartido(op + "minutos.bmp", minutos);
    }
    static const char* const kCamaras[4] = {"camara_izq", "camara_der", "camara_abajo", "camara_arriba"};
    for (int i = 0; i < 4; ++i) {
        ok = ok && GrabarOpcionesPartido(op + kCamaras[i] + ".bmp", FlechaOpcionesPartido(16, i, {230, 200, 60}));
        ok = ok && GrabarOpcionesPartido(op + kCamaras[i] + "_alpha.bmp", FlechaOpcionesPartido(16, i, {255, 255, 255}));
    }
    for (int i = 1; i <= 2; ++i) {
        CImagenMundo cuadro(96, 11, 0);
        PanelOpcionesPartido(cuadro, 0, 0, 96, 11, {200, 215, 235}, {240, 245, 255});
        ok = ok && GrabarOpcionesPartido(op + "cuadrado" + std::to_string(i) + ".bmp", cuadro);
    }

    // The check cross of the configuration page, no larger than its boxes
    // (9 pixels), which it would otherwise widen.
    {
        constexpr int kLadoCruz = 9;
        CImagenMundo cruz(kLadoCruz, kLadoCruz, 0), alfa(kLadoCruz, kLadoCruz, 0);
        cruz.Color({0, 0, 0});
        alfa.Color({0, 0, 0});
        const uint8_t tinta = cruz.Color({255, 230, 120});
        const uint8_t lleno = alfa.Color({255, 255, 255});
        for (int i = 0; i < kLadoCruz; ++i) {
            cruz.Poner(i, i, tinta);
            cruz.Poner(kLadoCruz - 1 - i, i, tinta);
            alfa.Poner(i, i, lleno);
            alfa.Poner(kLadoCruz - 1 - i, i, lleno);
        }
        ok = ok && GrabarOpcionesPartido("Graficos\\botones\\otros\\cruz.bmp", cruz);
        ok = ok && GrabarOpcionesPartido("Graficos\\botones\\otros\\cruz_alpha.bmp", alfa);
    }

    // The control devices, as pictograms whatever the language: keyboard, gamepad, joystick.
    static const EPictograma kDispositivos[3] = {EPictograma::Teclado, EPictograma::Mando, EPictograma::Palanca};
    for (int d = 1; d <= 3; ++d) {
        CLienzoMundo l(95, 87);
        l.Degradado(0, {40, 75, 120}, 87, {22, 45, 80});
        l.Rectangulo(0, 0, 95, 87);
        cairo_fill(l.Cr());
        l.Rectangulo(0.5, 0.5, 94, 86);
        l.Trazo({120, 170, 220}, 1);
        cairo_new_path(l.Cr());
        DibujarPictograma(l, kDispositivos[d - 1], 47.5, 43.5, 32, {220, 235, 255});
        const CImagenMundo img = l.Imagen();
        ok = ok && GrabarOpcionesPartido("Graficos\\neomultijugador\\ico_control_izq" + std::to_string(d) + ".bmp", img);
        ok = ok && GrabarOpcionesPartido("Graficos\\neomultijugador\\ico_control_izq_alpha" + std::to_string(d) + ".bmp",
                                         LlenoOpcionesPartido(95, 87));
    }

    // The key definition window: a title band, the eight rows' strip and the buttons' ground.
    {
        CImagenMundo fondo = VentanaOpcionesPartido(285, 220, 30);
        CuadroOpcionesPartido(fondo, 4, 34, 281, 160);
        ok = ok && GrabarOpcionesPartido("Graficos\\neomultijugador\\ventana_teclas_fondo.jpg", fondo);
        CImagenMundo tecla(73, 13, 0);
        PanelOpcionesPartido(tecla, 0, 0, 73, 13, {50, 90, 150}, {170, 200, 240});
        ok = ok && GrabarOpcionesPartido(op + "define_tecla.bmp", tecla);
        ok = ok && GrabarOpcionesPartido(op + "define_tecla_alpha.bmp", LlenoOpcionesPartido(73, 13));
    }
    // The address window: title band, the join panel with the address field's frame, the create panel.
    {
        CImagenMundo fondo = VentanaOpcionesPartido(370, 310, 36);
        CuadroOpcionesPartido(fondo, 30, 92, 356, 194);
        CampoOpcionesPartido(fondo, 88, 129, 292, 148);
        CuadroOpcionesPartido(fondo, 30, 198, 356, 254);
        ok = ok && GrabarOpcionesPartido("Graficos\\neomultijugador\\ventana_ip.jpg", fondo);
    }
    // The create-game window of the local-network games: title band, the name panel with the field's
    // frame, the players' panel.
    {
        CImagenMundo fondo = VentanaOpcionesPartido(410, 310, 40);
        CuadroOpcionesPartido(fondo, 30, 62, 380, 124);
        CampoOpcionesPartido(fondo, 67, 96, 342, 116);
        CuadroOpcionesPartido(fondo, 30, 168, 380, 248);
        ok = ok && GrabarOpcionesPartido("Graficos\\neomultijugador\\tcp_ip\\ventana_crear_partida.jpg", fondo);
    }
    // The modem and serial connection window: title band and the status panel.
    {
        CImagenMundo fondo = VentanaOpcionesPartido(360, 200, 40);
        CuadroOpcionesPartido(fondo, 30, 62, 330, 108);
        ok = ok && GrabarOpcionesPartido("Graficos\\neomultijugador\\moden\\ventana_analisis.jpg", fondo);
    }
    return ok;
}

int NumGraficosOpcionesPartidoMundo()
{
    return g_nGraficosOpcionesPartido;
}
