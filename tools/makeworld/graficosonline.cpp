// The online windows' stand-in pictures and pages.
#include "tools/makeworld/graficosonline.h"

#include <cstring>
#include <string>
#include <vector>

#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"

namespace {

int g_nGraficosOnline = 0;

bool GrabarOnline(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosOnline);
}

bool GrabarPagina(const char* ruta, const char* texto)
{
    return GraficosMundo::GrabarTexto(ruta, texto, g_nGraficosOnline);
}

// A window's background: a ramp with light wells where its edit fields stand.
CImagenMundo Ventana(int ancho, int alto, const std::vector<std::vector<int>>& pozos)
{
    CImagenMundo img = GraficosMundo::Rampa(ancho, alto, {40, 70, 120}, {12, 24, 48}, {150, 180, 230}, 24);
    const uint8_t borde = img.Color({150, 180, 230});
    const uint8_t claro = img.Color({235, 240, 250});
    for (const auto& p : pozos) {
        img.Rectangulo(p[0] - 1, p[1] - 1, p[0] + p[2] + 1, p[1] + p[3] + 1, borde);
        img.Rectangulo(p[0], p[1], p[0] + p[2], p[1] + p[3], claro);
    }
    return img;
}

// The cross of the check box, and its mask.
CImagenMundo Cruz(bool mascara)
{
    CImagenMundo img(16, 16, 0);
    const uint8_t fondo = img.Color(mascara ? SColorMundo{0, 0, 0} : SColorMundo{255, 255, 255});
    const uint8_t trazo = img.Color(mascara ? SColorMundo{255, 255, 255} : SColorMundo{200, 20, 20});
    img.Rectangulo(0, 0, 16, 16, fondo);
    for (int i = 2; i < 14; ++i) {
        img.Rectangulo(i, i - 1, i + 1, i + 2, trazo);
        img.Rectangulo(15 - i, i - 1, 16 - i, i + 2, trazo);
    }
    return img;
}

const char kAyudaLogin[] =
    "<html><body><h2>JUEGO EN RED</h2>"
    "<p>Para jugar en red entra con tu cuenta en la ventana LOGIN. Si no tienes cuenta, pulsa REGISTRARSE "
    "y rellena tus datos; la cuenta queda creada en el directorio de partidas.</p>"
    "<p>Con la cuenta aceptada veras las partidas creadas. Elige una para ver sus opciones y pulsa SEGUIR "
    "para entrar en ella. \"Refrescar\" vuelve a pedir la lista.</p>"
    "<p>La contrase&ntilde;a no se guarda en ningun sitio: con \"Recordar contrase&ntilde;a\" se guarda solo "
    "una clave derivada de ella.</p></body></html>";

const char kPaginaWeb[] =
    "<html><body><h2>NOTICIAS DEL JUEGO EN RED</h2>"
    "<p>Bienvenido a la liga en red. Aqui encontraras las novedades de las partidas creadas en el directorio "
    "de este equipo.</p>"
    "<p>Recuerda: en una partida por red local los mensajes del chat viajan sin cifrar.</p></body></html>";

}  // namespace

bool EscribirGraficosOnlineMundo()
{
    g_nGraficosOnline = 0;
    const std::string o = "Graficos\\online\\opciones_cliente\\";
    // The selection screen's background (below the top bar): a well for the rows on the left, one
    // for the option values on the right.
    // The values are written in white: their well is dark.
    CImagenMundo fondo = Ventana(800, 548, {{18, 116, 244, 342}});
    fondo.Rectangulo(531, 135, 673, 437, fondo.Color({150, 180, 230}));
    fondo.Rectangulo(532, 136, 672, 436, fondo.Color({16, 30, 60}));
    bool ok = GrabarOnline(o + "fondo_opciones_cliente.jpg", fondo);
    const struct {
        const char* nombre;
        SColorMundo arriba, abajo;
    } filas[] = {
        {"barra_med", {205, 215, 230}, {175, 185, 205}},   {"barra_med_on", {250, 230, 150}, {220, 190, 90}},
        {"barra_top", {215, 225, 240}, {175, 185, 205}},   {"barra_top_on", {250, 235, 160}, {220, 190, 90}},
        {"barra_down", {205, 215, 230}, {160, 170, 190}},  {"barra_down_on", {250, 230, 150}, {210, 180, 80}},
    };
    for (const auto& f : filas)
        ok = ok && GrabarOnline(o + f.nombre + ".bmp", GraficosMundo::Rampa(224, 17, f.arriba, f.abajo, {120, 130, 150}, 8));
    ok = ok && GrabarOnline(o + "barra_top_alpha.bmp", GraficosMundo::Mascara(224, 17, 255));
    ok = ok && GrabarOnline(o + "barra_down_alpha.bmp", GraficosMundo::Mascara(224, 17, 255));
    // LOGIN: the identifier and password fields; REGISTRO: its eight fields.
    ok = ok && GrabarOnline("Graficos\\online\\ventana_login.jpg",
                            Ventana(380, 350, {{81, 80, 215, 20}, {121, 138, 135, 20}, {109, 170, 140, 19}}));
    ok = ok && GrabarOnline("Graficos\\online\\ventana_registro.jpg",
                            Ventana(380, 350, {{127, 85, 170, 13}, {120, 105, 200, 13}, {145, 125, 70, 13},
                                               {275, 125, 70, 13}, {150, 145, 155, 13}, {217, 215, 120, 13},
                                               {245, 245, 100, 13}, {245, 265, 100, 13}}));
    const std::string g = "Graficos\\botones\\General\\";
    ok = ok && GrabarOnline(g + "bot06_off.bmp", GraficosMundo::Rampa(95, 34, {60, 90, 140}, {30, 50, 90}, {130, 160, 210}, 12));
    ok = ok && GrabarOnline(g + "bot06_on.bmp", GraficosMundo::Rampa(95, 34, {100, 140, 200}, {50, 80, 130}, {210, 225, 255}, 12));
    ok = ok && GrabarOnline(g + "bot06_off_alpha.bmp", GraficosMundo::Mascara(95, 34, 255));
    ok = ok && GrabarOnline(g + "bot06_on_alpha.bmp", GraficosMundo::Mascara(95, 34, 255));
    ok = ok && GrabarOnline("Graficos\\FichaJ\\cruz.bmp", Cruz(false));
    ok = ok && GrabarOnline("Graficos\\FichaJ\\cruz_alpha.bmp", Cruz(true));
    ok = ok && GrabarPagina("ayuda\\pantlogin.htm", kAyudaLogin);
    ok = ok && GrabarPagina("web\\noticias.htm", kPaginaWeb);
    return ok;
}

int NumGraficosOnlineMundo()
{
    return g_nGraficosOnline;
}
