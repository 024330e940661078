// The online windows' stand-in pictures and pages.
#include "tools/makeworld/graficosonline.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"
#include "tools/makeworld/lienzomundo.h"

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

// The picture behind the lost-connection message (800 x 600; the message window stands on its middle,
// 480 x 240): a stadium at night whose floodlights are going out, their lamps half dark, and above
// the window the link between the two towers cut, the cable's two ends pulled apart with a spark
// between them. No words: it reads the same in every language.
CImagenMundo FondoConexionPerdida()
{
    CLienzoMundo l(800, 600);
    cairo_t* cr = l.Cr();
    l.Degradado(0, {3, 6, 18}, 330, {14, 24, 52});
    l.Pintar();
    // A few stars.
    for (int k = 0; k < 70; ++k) {
        const uint32_t h = (static_cast<uint32_t>(k) * 2654435761u) ^ 0x5bd1e995u;
        l.Color({200, 210, 240}, 0.25 + (h % 5) * 0.12);
        l.Circulo(h % 800, (h >> 10) % 200, 0.6 + (h >> 20) % 2 * 0.5);
    }
    // The grass round the pitch, then the pitch in perspective, mown in stripes, dimmer towards the
    // stands, with its lines.
    l.Color({10, 46, 24});
    l.Rectangulo(0, 330, 800, 270);
    for (int i = 0; i < 9; ++i) {
        const double y0 = 330 + i * 30, y1 = y0 + 30;
        const double a0 = 150 + (y0 - 330) * 1.5, a1 = 150 + (y1 - 330) * 1.5;
        double p[] = {400 - a0 * 2.0, y0, 400 + a0 * 2.0, y0, 400 + a1 * 2.0, y1, 400 - a1 * 2.0, y1};
        const int luz = 20 + i * 3;
        l.Color(i % 2 ? SColorMundo{12, static_cast<uint8_t>(40 + luz), 22} : SColorMundo{16, static_cast<uint8_t>(48 + luz), 26});
        l.Poligono(p, 4);
        cairo_fill(cr);
    }
    l.LineasCampo(330, 150 * 2.0, 450, 2.5, 62, {140, 170, 150}, 0.55);
    // The far stand, empty: rows of dark seats, a handful of people left, the roof over them.
    for (int fila = 0; fila < 8; ++fila) {
        const double y = 232 + fila * 12;
        l.Color({static_cast<uint8_t>(18 + fila * 3), static_cast<uint8_t>(24 + fila * 3), static_cast<uint8_t>(44 + fila * 4)});
        l.Rectangulo(0, y, 800, 11);
        for (int k = 0; k < 14; ++k) {
            const uint32_t h = (static_cast<uint32_t>(fila) * 7919u + static_cast<uint32_t>(k) * 104729u) * 2654435761u;
            l.Color(h % 2 ? SColorMundo{190, 70, 60} : SColorMundo{200, 200, 200}, 0.3);
            l.Rectangulo((h >> 8) % 800, y + 3, 3, 4);
        }
    }
    l.Color({8, 12, 24});
    l.Rectangulo(0, 218, 800, 14);
    // The two floodlight towers, their masts up to a head of 4 x 3 lamps; a few lamps still burn,
    // the rest have gone dark.
    const double torres[2] = {95.0, 705.0};
    for (int t = 0; t < 2; ++t) {
        const double x = torres[t];
        l.Color({48, 56, 72});
        l.Rectangulo(x - 4, 112, 8, 220);
        l.Luz(x, 86, 6, x, 86, 90, 1, 0.95, 0.8, t == 0 ? 0.35 : 0.18);
        cairo_paint(cr);
        l.Color({30, 34, 44});
        l.RectanguloRedondo(x - 40, 62, 80, 50, 5);
        for (int fila = 0; fila < 3; ++fila)
            for (int col = 0; col < 4; ++col) {
                const bool encendida = (t == 0 && (fila * 4 + col) % 5 == 1) || (t == 1 && fila * 4 + col == 6);
                l.Color(encendida ? SColorMundo{255, 246, 210} : SColorMundo{62, 66, 78});
                l.RectanguloRedondo(x - 35 + col * 18, 67 + fila * 15, 14, 11, 2);
            }
    }
    // The cable from each tower's head to the middle, sagging, and its two ends apart over the window.
    auto cable = [&](double x0, double y0, double x1, double y1) {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.35, y0 + 70, x1 - (x1 - x0) * 0.3, y1 + 20, x1, y1);
        l.Trazo({20, 24, 32}, 9);
        l.Trazo({150, 160, 178}, 5);
        cairo_new_path(cr);
    };
    cable(135, 100, 330, 110);
    cable(665, 100, 470, 110);
    // The plug on the left: its body and two prongs pointing at the socket on the right.
    l.Color({200, 206, 218});
    l.RectanguloRedondo(318, 92, 46, 36, 6);
    l.Color({230, 190, 80});
    l.Rectangulo(364, 99, 20, 6);
    l.Rectangulo(364, 115, 20, 6);
    l.Color({200, 206, 218});
    l.RectanguloRedondo(436, 92, 46, 36, 6);
    l.Color({24, 28, 38});
    l.Rectangulo(436, 99, 10, 6);
    l.Rectangulo(436, 115, 10, 6);
    // The spark in the gap: a glow and a jagged bolt.
    l.Luz(410, 110, 2, 410, 110, 46, 1.0, 0.55, 0.1, 0.8);
    l.Circulo(410, 110, 46);
    cairo_fill(cr);
    const double rayo[] = {404, 82, 420, 104, 408, 108, 418, 138, 398, 112, 410, 108};
    l.Color({255, 210, 70});
    l.Poligono(rayo, 6);
    cairo_fill(cr);
    for (int k = 0; k < 6; ++k) {
        const double a = k * M_PI / 3 + 0.4;
        cairo_new_path(cr);
        cairo_move_to(cr, 410 + 22 * std::cos(a), 110 + 22 * std::sin(a));
        cairo_line_to(cr, 410 + 32 * std::cos(a), 110 + 32 * std::sin(a));
        l.Trazo({255, 170, 60}, 2.5);
    }
    cairo_new_path(cr);
    return l.Imagen();
}

const char kAyudaLogin[] =
    "<html><body><h2>JUEGO EN RED</h2>"
    "<p>Para jugar en red entra con tu cuenta en la ventana LOGIN. Si no tienes cuenta, pulsa REGISTRARSE "
    "y rellena tus datos; la cuenta queda creada en el directorio de partidas.</p>"
    "<p>Con la cuenta aceptada veras las partidas creadas. Elige una para ver sus opciones y pulsa SEGUIR "
    "para entrar en ella. \"Refrescar\" vuelve a pedir la lista.</p>"
    "<p>La contrase&ntilde;a no se guarda en ningun sitio: con \"Recordar contrase&ntilde;a\" se guarda solo "
    "una clave derivada de ella.</p></body></html>";

// The chat button's local news page, in each language's folder under "web\" (Spanish in the folder
// itself), as the help pages are: the screen shows the player's language.
const char* const kPaginasWeb[][2] = {
    {"web\\noticias.htm",
     "<html><body><h2>NOTICIAS DEL JUEGO EN RED</h2>"
     "<p>Bienvenido a la liga en red. Aquí encontrarás las novedades de las partidas creadas en el directorio "
     "de este equipo.</p>"
     "<p>Los mensajes del chat viajan cifrados, como todo lo que el juego envía al directorio y al servidor de "
     "la partida.</p></body></html>"},
    {"web\\en\\noticias.htm",
     "<html><body><h2>ONLINE GAME NEWS</h2>"
     "<p>Welcome to the online league. Here you will find the news of the games created in this computer's "
     "directory.</p>"
     "<p>The chat lines travel encrypted, as everything the game sends to the directory and to the game's "
     "server does.</p></body></html>"},
    {"web\\it\\noticias.htm",
     "<html><body><h2>NOTIZIE DEL GIOCO IN RETE</h2>"
     "<p>Benvenuto nella lega in rete. Qui troverai le novità delle partite create nella directory di questo "
     "computer.</p>"
     "<p>I messaggi della chat viaggiano cifrati, come tutto ciò che il gioco invia alla directory e al server "
     "della partita.</p></body></html>"},
    {"web\\fr\\noticias.htm",
     "<html><body><h2>NOUVELLES DU JEU EN RÉSEAU</h2>"
     "<p>Bienvenue dans la ligue en réseau. Tu trouveras ici les nouveautés des parties créées dans l'annuaire "
     "de cet ordinateur.</p>"
     "<p>Les messages du chat voyagent chiffrés, comme tout ce que le jeu envoie à l'annuaire et au serveur de "
     "la partie.</p></body></html>"},
    {"web\\ca\\noticias.htm",
     "<html><body><h2>NOTÍCIES DEL JOC EN XARXA</h2>"
     "<p>Benvingut a la lliga en xarxa. Aquí trobaràs les novetats de les partides creades al directori "
     "d'aquest ordinador.</p>"
     "<p>Els missatges del xat viatgen xifrats, com tot el que el joc envia al directori i al servidor de la "
     "partida.</p></body></html>"},
    {"web\\de\\noticias.htm",
     "<html><body><h2>NEUIGKEITEN DES NETZWERKSPIELS</h2>"
     "<p>Willkommen in der Netzwerkliga. Hier finden Sie die Neuigkeiten der Spiele, die im Verzeichnis dieses "
     "Computers angelegt sind.</p>"
     "<p>Die Chatnachrichten werden verschlüsselt übertragen, wie alles, was das Spiel an das Verzeichnis und an "
     "den Server des Spiels sendet.</p></body></html>"},
};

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
    // The login's check box has a cross of its own size, apart from the player card's 9-pixel one:
    // the two once had names that differ only in case, which is one file in the game folder.
    ok = ok && GrabarOnline("Graficos\\online\\casilla_cruz.bmp", Cruz(false));
    ok = ok && GrabarOnline("Graficos\\online\\casilla_cruz_alpha.bmp", Cruz(true));
    ok = ok && GrabarOnline("graficos\\Demo\\trivanto_demo.jpg", FondoConexionPerdida());
    ok = ok && GrabarPagina("ayuda\\pantlogin.htm", kAyudaLogin);
    for (const auto& pagina : kPaginasWeb)
        ok = ok && GrabarPagina(pagina[0], pagina[1]);
    return ok;
}

int NumGraficosOnlineMundo()
{
    return g_nGraficosOnline;
}
