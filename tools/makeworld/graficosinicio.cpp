// The sample world's stand-ins for the start menu, help, credits and options pictures: the menu
// background, its option labels and figures, the options circle with its region map, the splash
// picture, the help window and pages, and the credits' mask and pictures.
#include "tools/makeworld/graficosinicio.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/lienzo/gfx/superficie.h"
#include "tools/makeworld/ayudamundo.h"
#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"
#include "tools/makeworld/lienzomundo.h"
#include "tools/makeworld/pictogramasmundo.h"

namespace {

// One running total for the three ways a file is saved here: pictures, texts and labels. The help
// pages written by the other module are added to it at the end of their step.
int g_nGraficosInicio = 0;

// Saves a drawn picture and passes the total along, so callers need not count. The labels don't
// come through here, since they are drawn on a CGFXSurface and not on a CImagenMundo.
bool GrabarImagenInicio(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosInicio);
}

// The counterpart for the HTML pages: same total, but a text in place of a picture.
bool GrabarTextoInicio(const std::string& ruta, const std::string& texto)
{
    return GraficosMundo::GrabarTexto(ruta, texto, g_nGraficosInicio);
}

// A text on a plain ground as an 8-bit GIF: the ground at index 0, the ink
// blended towards `tinta` by the text's coverage.
bool GrabarRotuloInicio(const std::string& ruta, int ancho, int alto, const char* fuente, const char* texto,
                        CColor fondo, CColor tinta, int flags)
{
    // The label is saved straight from the surface and not through GraficosMundo::Grabar, so the
    // folder step and the counting have to be done in this function.
    if (!GraficosMundo::CrearCarpetasDe(ruta))
        return false;
    CGFXSurface s;
    // Depth 8 makes each pixel an index into the palette set below, which is what lets the ground
    // sit at index 0.
    if (!s.Create(ancho, alto, 8))
        return false;
    CColor paleta[256];
    // A straight ramp from fondo at index 0 to tinta at index 255, multiplied before dividing so
    // that the integer division loses less than one step. For the menu labels, from (8, 20, 48) to
    // (255, 220, 90), index 128 gives 8 + 247 * 128 / 255 = 131, 20 + 100 = 120 and 48 + 21 = 69.
    // Both ends come out exact.
    for (int i = 0; i < 256; ++i)
        paleta[i] = CColor(fondo.R() + (tinta.R() - fondo.R()) * i / 255, fondo.G() + (tinta.G() - fondo.G()) * i / 255,
                           fondo.B() + (tinta.B() - fondo.B()) * i / 255);
    s.SetPalette(paleta, 256);
    // The text is drawn in white and tinta is not passed: the ink colour acts only through the
    // palette above. To change the colour of a label, change the ramp and not this argument.
    s.Text(fuente, s.Rect(), texto, CColor(255, 255, 255), flags);
    if (!s.SaveGIF(ruta.c_str()))
        return false;
    // Reached only when the file has been saved; each earlier failure returns false and leaves the
    // total as it was.
    ++g_nGraficosInicio;
    return true;
}

// The options circle (196 x 203): five sectors around a hub. `regiones`
// gives the region map instead: palette index = region number (0 outside).
CImagenMundo CirculoInicio(bool regiones, int resaltada)
{
    // The size, the centre and the radius of 95 are repeated in MascaraCirculoInicio. The two must
    // change together, or the mask no longer fits the circle.
    constexpr int kAncho = 196, kAlto = 203;
    CImagenMundo img(kAncho, kAlto, 0);
    // Entry 0 is the ground outside the ring and the hub; entries 1 to 5 are the sectors,
    // clockwise from the top.
    static const SColorMundo kColores[6] = {
        {10, 20, 40}, {40, 110, 190}, {40, 160, 90}, {190, 150, 40}, {180, 50, 50}, {130, 70, 170},
    };
    uint8_t indices[6];
    // The six colours are registered in the order 0 to 5 on a new picture, and the region map
    // depends on it: that order is what makes the index of a pixel equal to its region number.
    // Registering another colour earlier would shift every region.
    for (int r = 0; r < 6; ++r) {
        // For the region map the colour is a grey whose three components are the region number,
        // which keeps the six entries distinct, and the highlight below is left out.
        SColorMundo c = regiones ? SColorMundo{static_cast<uint8_t>(r), static_cast<uint8_t>(r), static_cast<uint8_t>(r)}
                                 : kColores[r];
        // The highlighted sector gets 70 more per component, held at 255 because the cast to
        // uint8_t would otherwise wrap round to a dark value. Sector 3, (190, 150, 40), becomes
        // (255, 220, 110): its red would have been 260, which wraps to 4.
        if (!regiones && r == resaltada)
            c = {static_cast<uint8_t>(std::min(255, c.r + 70)), static_cast<uint8_t>(std::min(255, c.g + 70)),
                 static_cast<uint8_t>(std::min(255, c.b + 70))};
        indices[r] = img.Color(c);
    }
    // The centre is (98, 101.5). A radius of 95 leaves 3 pixels free at the sides and 6.5 above
    // and below.
    const double cx = kAncho / 2.0, cy = kAlto / 2.0, radio = 95.0;
    for (int y = 0; y < kAlto; ++y)
        for (int x = 0; x < kAncho; ++x) {
            // The half added to x and y measures from the middle of the pixel, which keeps the
            // circle symmetric about its centre.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double d = std::sqrt(dx * dx + dy * dy);
            // Pixels beyond the radius and those in the hub, closer than 22 to the centre, are
            // skipped and keep index 0. In the region map both therefore read as region 0, no
            // sector.
            if (d > radio || d < 22.0)
                continue;
            // Rows grow downwards, so atan2 grows clockwise on the picture; the quarter turn moves
            // its zero from the right to the top. The result lies between -90 and 270 degrees.
            double a = std::atan2(dy, dx) + M_PI / 2;  // 0 at the top, clockwise
            // Only the upper left quarter comes out negative. A point 45 degrees up and left gives
            // -135 + 90 = -45, which becomes 315 degrees.
            if (a < 0)
                a += 2 * M_PI;
            // Each sector takes 72 degrees. At 315 degrees the quotient is 4.375, so the sector is
            // 5; straight to the left, at 270 degrees, it is 3.75 and the sector is 4. The %
            // applies before the 1 is added, and it brings a quotient rounded up to exactly 5 back
            // to sector 1, which keeps the index inside the table.
            const int sector = 1 + static_cast<int>(a / (2 * M_PI / 5)) % 5;
            img.Poner(x, y, indices[sector]);
        }
    // The region map has to leave here: its value is in the indices set above, and the pictograms
    // and the passage through the canvas would replace them with drawn colours.
    if (regiones)
        return img;
    // Each sector's pictogram (options, guide, presentation, quit, credits) in the middle of its ring.
    static const EPictograma kSectores[5] = {EPictograma::Engranaje, EPictograma::Ayuda, EPictograma::Avanzar,
                                             EPictograma::Puerta, EPictograma::Estrella};
    // The pictograms are drawn on a CLienzoMundo, so the finished circle is first copied to one,
    // each index looked up in the palette. The picture returned is built from the canvas and not
    // from img, so its indices need not be the sector numbers.
    CLienzoMundo l(kAncho, kAlto);
    for (int y = 0; y < kAlto; ++y)
        for (int x = 0; x < kAncho; ++x)
            l.PonerPixel(x, y, img.Paleta()[img.Pixel(x, y)]);
    // r runs from 0 to 4 while the sectors run from 1 to 5: kSectores[r] belongs to sector r + 1,
    // so reordering the table changes which pictogram a region shows.
    for (int r = 0; r < 5; ++r) {
        // The middle angle of the sector, turned back by the quarter turn that was added when the
        // sectors were filled. For r = 0 it is 36 - 90 = -54 degrees, which puts the pictogram at
        // about (133, 53), up and to the right of the centre.
        const double a = (r + 0.5) * 2 * M_PI / 5 - M_PI / 2;
        // A distance of 60 is close to the middle of the ring, which runs from 22 to 95.
        DibujarPictograma(l, kSectores[r], cx + 60 * std::cos(a), cy + 60 * std::sin(a), 20, {255, 255, 255});
    }
    return l.Imagen();
}

// The mask is a full disc with no hole for the hub, so the hub shows in the ground colour of the
// circle while the corners of the picture are hidden.
CImagenMundo MascaraCirculoInicio()
{
    constexpr int kAncho = 196, kAlto = 203;
    CImagenMundo img(kAncho, kAlto, 0);
    img.Color({0, 0, 0});  // index 0, the ground: transparent
    // Centre and radius are those used in CirculoInicio. The white is registered after the black,
    // since the ground must keep index 0.
    img.Elipse(kAncho / 2.0, kAlto / 2.0, 95.0, 95.0, img.Color({255, 255, 255}));
    return img;
}

// A figure beside the options: a medallion with the option's pictogram on the black key ground.
CImagenMundo FiguraInicio(int n)
{
    // The pictograms and the colours below are parallel tables, in the order of the file names in
    // kFigurasInicio: figure 0 is the trophy on gold, saved as h.gif.
    static const EPictograma kFiguras[7] = {EPictograma::Trofeo, EPictograma::Carpeta, EPictograma::Ayuda,
                                            EPictograma::Antena, EPictograma::Balon,   EPictograma::Pizarra,
                                            EPictograma::Estadio};
    static const SColorMundo kColores[7] = {{200, 160, 40}, {60, 130, 200}, {60, 170, 110}, {150, 90, 190},
                                            {40, 150, 70},  {200, 90, 50},  {40, 120, 170}};
    CLienzoMundo l(150, 220);
    // The remainder keeps n inside both tables; the caller passes 0 to 6, so each figure has its
    // own entry.
    const SColorMundo c = kColores[n % 7];
    // The fill goes from a lighter shade at row 40 to the plain colour at row 200, a little beyond
    // the disc at both ends, as the disc runs from row 42 to 178. The lighter shade adds 60 per
    // component, held at 255: (200, 160, 40) gives (255, 220, 100).
    l.Degradado(40, {static_cast<uint8_t>(std::min(255, c.r + 60)), static_cast<uint8_t>(std::min(255, c.g + 60)),
                     static_cast<uint8_t>(std::min(255, c.b + 60))},
                200, c);
    l.Circulo(75, 110, 68);
    // cairo_arc joins its start to the current point with a straight line if the path has one.
    // Emptying the path first keeps a stray line out of the rim.
    cairo_new_path(l.Cr());
    cairo_arc(l.Cr(), 75, 110, 68, 0, 2 * M_PI);
    // The stroke is centred on the path, so a rim 4 wide covers radii 66 to 70 and hides the edge
    // of the disc.
    l.Trazo({235, 240, 250}, 4);
    // The pictogram must start from an empty path, or its own fills and strokes could take in the
    // ring.
    cairo_new_path(l.Cr());
    DibujarPictograma(l, kFiguras[n % 7], 75, 110, 44, {255, 255, 255});
    // The pixels outside the medallion come out in this black. The disc and its rim take up only
    // columns 5 to 145 and rows 40 to 180 of the 150 x 220 picture.
    return l.Imagen({0, 0, 0});
}

// The start menu's background: a stadium at night seen from the stands, quiet enough for the
// options' labels on its right.
CImagenMundo FondoMenuInicio()
{
    // The scene is painted from back to front and each step covers what lies under it: sky, pitch,
    // stand, roof, floodlights and last the dark band. Moving a step changes what hides what.
    CLienzoMundo l(800, 600);
    cairo_t* cr = l.Cr();
    l.Degradado(0, {6, 14, 40}, 600, {12, 30, 70});
    l.Pintar();
    // The pitch in perspective, in stripes, with its lines.
    for (int i = 0; i < 8; ++i) {
        // Eight stripes of 30 rows fill the picture from row 360 to its bottom edge at 600.
        const double y0 = 360 + i * 30, y1 = y0 + 30;
        // The half width grows in a straight line with the row, which gives the perspective. The
        // first stripe goes from 120 * 2.2 = 264 either side of the centre at row 360 to 168 * 2.2
        // = 369.6 at row 390. From about row 399 the pitch is wider than the picture and runs off
        // both sides. The lower edge of a stripe is computed as the upper edge of the next, so no
        // gap opens between them.
        const double a0 = 120 + (y0 - 360) * 1.6, a1 = 120 + (y1 - 360) * 1.6;
        // The corners go round the trapezium: top left, top right, bottom right, bottom left.
        // Swapping the last two would make the outline cross itself.
        double p[] = {400 - a0 * 2.2, y0, 400 + a0 * 2.2, y0, 400 + a1 * 2.2, y1, 400 - a1 * 2.2, y1};
        l.Color(i % 2 ? SColorMundo{24, 80, 40} : SColorMundo{28, 92, 46});
        l.Poligono(p, 4);
        cairo_fill(cr);
    }
    // The first two values repeat the far edge of the stripes, row 360 and half width 120 * 2.2.
    // If the stripes move, these have to move with them or the lines leave the grass.
    l.LineasCampo(360, 120 * 2.2, 470, 2.6, 60, {150, 190, 160}, 0.6);
    // The far stand: tiers of dim seats with a sprinkle of lit faces, and the roof.
    for (int fila = 0; fila < 9; ++fila) {
        // Tiers are 12 rows apart but 11 high, so a thin line of sky separates them. The ninth
        // ends at row 357, just above the pitch.
        const double y = 250 + fila * 12;
        // Each tier is a little lighter than the one above it, from (20, 30, 60) to (44, 54, 92),
        // well within uint8_t.
        l.Color({static_cast<uint8_t>(20 + fila * 3), static_cast<uint8_t>(30 + fila * 3), static_cast<uint8_t>(60 + fila * 4)});
        l.Rectangulo(0, y, 800, 11);
        for (int k = 0; k < 80; ++k) {
            // A hash of tier and seat number stands in for a random generator, so the picture has
            // the same crowd in each run. The factors are unsigned, so overflow wraps modulo 2^32
            // as defined; with signed integers it would be undefined behaviour.
            const uint32_t h = (static_cast<uint32_t>(fila) * 7919u + static_cast<uint32_t>(k) * 104729u) * 2654435761u;
            // The remainder by 3 picks red, white or blue. In the first tier, k = 0 gives h = 0
            // and a red mark at column 0; k = 1 gives h = 349612873, remainder 1, so a white mark.
            l.Color(h % 3 == 0 ? SColorMundo{200, 60, 60} : h % 3 == 1 ? SColorMundo{230, 230, 230} : SColorMundo{70, 110, 200},
                    0.35);
            // The column comes from the bits above the lowest 8: for h = 349612873 that is 1365675
            // % 800 = 75. Columns can repeat, so marks may overlap, and one near 799 is cut by the
            // edge of the picture. Starting 3 rows down, a mark 4 high stays inside its tier.
            l.Rectangulo((h >> 8) % 800, y + 3, 3, 4);
        }
    }
    l.Color({10, 16, 30});
    // The roof fills rows 236 to 250 and so ends exactly where the first tier starts.
    l.Rectangulo(0, 236, 800, 14);
    // Floodlights with their glow.
    for (double x : {90.0, 710.0}) {
        // The glow is painted before the mast and the lamp so that it stays behind them. Both
        // floodlights use the same offsets from x, and 90 and 710 lie at equal distances from the
        // sides.
        l.Luz(x, 120, 4, x, 120, 120, 1, 1, 0.9, 0.55);
        cairo_paint(cr);
        l.Color({60, 70, 90});
        // The mast goes down to row 240, 4 rows into the roof, so that no gap shows between the
        // two.
        l.Rectangulo(x - 3, 130, 6, 110);
        l.Color({250, 250, 220});
        l.RectanguloRedondo(x - 24, 104, 48, 22, 4);
    }
    // A darker band on the right, where the options' labels stand.
    cairo_pattern_t* banda = cairo_pattern_create_linear(380, 0, 560, 0);
    // The band starts fully transparent at column 380, the left edge of the rectangle filled
    // below, so no seam shows there.
    cairo_pattern_add_color_stop_rgba(banda, 0, 0.02, 0.05, 0.12, 0.0);
    // The opacity reaches 0.75 at column 560 and is about 0.375 halfway, at 470. Past its last
    // stop a cairo linear gradient keeps the end colour by default, so the rest up to column 800
    // stays at 0.75.
    cairo_pattern_add_color_stop_rgba(banda, 1, 0.02, 0.05, 0.12, 0.75);
    cairo_set_source(cr, banda);
    // cairo_set_source takes its own reference to the pattern, so this releases only the one held
    // here and the fill below can still use it.
    cairo_pattern_destroy(banda);
    cairo_rectangle(cr, 380, 0, 420, 600);
    cairo_fill(cr);
    return l.Imagen();
}

// The labels of the start menu's options in Spanish (the plain folder), then in the languages that
// have a folder of their own under it (the folder names the start menu looks for).
constexpr int kIdiomasEtiquetasInicio = 6;
// The position of a folder is the language number, and it selects the text in column 1 + number of
// kEtiquetasInicio. Reordering one table without the other would put labels in the wrong folder.
const char* const kCarpetasEtiquetasInicio[kIdiomasEtiquetasInicio] = {"", "en", "it", "fr", "ca", "de"};
// Column 0 is the file name, the same in each language folder; the texts follow in the order of
// the folders. A new language needs a higher count, a folder and a text in all eight rows: a text
// left out compiles as a null pointer and would be handed to the text drawing.
const char* const kEtiquetasInicio[8][1 + kIdiomasEtiquetasInicio] = {
    {"historia.gif", "HISTORIA", "HISTORY", "STORIA", "HISTOIRE", "HISTÒRIA", "GESCHICHTE"},
    {"base.gif", "BASE DE DATOS", "DATABASE", "DATABASE", "BASE DE DONNÉES", "BASE DE DADES", "DATENBANK"},
    {"seguimiento.gif", "GUÍ" "A", "GUIDE", "GUIDA", "GUIDE", "GUIA", "ANLEITUNG"},
    {"comp.gif", "JUEGO EN RED", "ONLINE GAME", "GIOCO IN RETE", "JEU EN RÉSEAU", "JOC EN XARXA", "NETZWERKSPIEL"},
    {"futbol.gif", "CONTINUAR", "CONTINUE", "CONTINUA", "CONTINUER", "CONTINUAR", "FORTSETZEN"},
    {"selvane.gif", "NUEVA PARTIDA", "NEW GAME", "NUOVA PARTITA", "NOUVELLE PARTIE", "NOVA PARTIDA", "NEUES SPIEL"},
    {"simulador.gif", "PARTIDO AMISTOSO", "FRIENDLY MATCH", "AMICHEVOLE", "MATCH AMICAL", "PARTIT AMISTÓS",
     "FREUNDSCHAFTSSPIEL"},
    {"editor.gif", "EDITOR", "TEAM EDITOR", "EDITOR SQUADRE", "ÉDITEUR", "EDITOR D'EQUIPS", "TEAM-EDITOR"},
};
// In the order of the tables inside FiguraInicio, which receives the position of the name in this
// list.
const char* const kFigurasInicio[7] = {"h.gif", "b.gif", "s.gif", "c.gif", "f.gif", "e.gif", "3.gif"};

// Each entry is a path and the whole page as one string. Adjacent literals are joined with nothing
// between them, so the space between two words has to be inside one of the pieces.
const char* const kPaginasAyudaInicio[][2] = {
    {"ayuda\\guia.htm",
     "<html><head><title>Guía</title></head><body><h1>Guía del juego</h1>"
     "<p>Desde el menú de inicio se empieza una partida nueva, se juega un partido amistoso, se abre "
     "el juego en red o el editor de equipos.</p>"
     "<ul><li>El círculo de opciones abre las opciones, esta guía, la presentación, la salida y los "
     "créditos.</li><li>F1 abre la guía y F2 la presentación.</li><li>La rueda del ratón y las "
     "flechas del teclado desplazan esta página.</li></ul>"
     "<h2>Una partida nueva</h2>"
     "<p>NUEVA PARTIDA pide el nombre del manager y el club que va a dirigir, elegido por país y "
     "liga. OPCIONES GENERALES fija lo que el juego hace por el manager: las finanzas, las "
     "renovaciones, las convocatorias, la grabación.</p>"
     "<h2>La temporada</h2>"
     "<p>Cada semana se preparan los entrenamientos, la alineación y la táctica; los partidos se "
     "juegan día a día.</p>"
     "<h2>El menú del manager</h2>"
     "<p>Entre partido y partido se vuelve al menú del manager: arriba, la fecha y el próximo "
     "partido; en el centro, las noticias; a los lados, el personal del club (un clic muestra sus "
     "avisos). Los botones redondos abren las secciones:</p>"
     "<ul><li>MANAGER: la alineación, las tácticas, los tiradores, las estadísticas, los "
     "entrenamientos, los lesionados, los dorsales y el próximo rival.</li>"
     "<li>FINANZAS: la caja, los seguros, la directiva, las ofertas de televisión, los "
     "patrocinadores, el merchandising, el catering y el estadio.</li>"
     "<li>MERCADO: fichar jugadores, la cartera, las ofertas, las búsquedas del secretario, los "
     "últimos fichajes, los empleados, la plantilla y los juveniles.</li>"
     "<li>SEGUIMIENTO: los resultados, las clasificaciones, el progreso de la temporada, los "
     "goleadores, los porteros, el calendario y los demás partidos.</li>"
     "<li>ENTRENADOR: la carrera y los récords del manager.</li></ul>"
     "<p>El botón de jugar, abajo a la derecha, lleva al próximo partido cuando la alineación es "
     "correcta.</p>"
     "<h2>El partido</h2>"
     "<p>Una alineación correcta tiene once jugadores en el campo, ninguno lesionado ni sancionado. "
     "El partido se juega en modo interactivo, se ve en 3D, se ve en resumen o se toma solo el "
     "resultado; mientras se ve se pueden cambiar las tácticas y hacer sustituciones.</p>"
     "<h2>Los jugadores</h2>"
     "<p>Un clic en un jugador de una lista abre su ficha: sus cualidades, su contrato, su historial "
     "y las ofertas por él. Las ofertas de otros clubes llegan como avisos; el club que paga la "
     "cláusula de rescisión de un jugador se lo lleva.</p>"
     "<h2>La directiva y la afición</h2>"
     "<p>La directiva y la afición juzgan los resultados; su confianza se ve en FINANZAS, DIRECTIVA. "
     "El manager que la pierde es destituido.</p>"
     "<h2>Grabar</h2>"
     "<p>El botón del disco del menú del manager graba la partida en una de las ocho ranuras; con la "
     "grabación automática (OPCIONES GENERALES) el juego también se graba cada semana en la ranura "
     "AUTO. Una partida grabada durante un día se carga al principio de ese día.</p>"
     "</body></html>"},
    {"ayuda\\menu_manager.htm",
     "<html><head><title>Menú del manager</title></head><body><h1>Menú del manager</h1>"
     "<p>Entre partido y partido el manager vuelve aquí: arriba, la fecha, la competición y el equipo; "
     "en el centro, los titulares de las noticias de la competición y el texto del titular elegido.</p>"
     "<ul><li>Las pestañas de los lados son el personal del club; se abren con un clic y muestran sus "
     "avisos.</li><li>El panel de la derecha lleva a la alineación, las tácticas y las demás pantallas "
     "del club.</li><li>SEGUIR lleva al partido cuando la alineación es correcta.</li></ul></body></html>"},
    {"ayuda\\menu_manager_competicion_virtual.htm",
     "<html><head><title>Menú del manager</title></head><body><h1>Menú del manager</h1>"
     "<p>El partido amistoso: se preparan la alineación y las tácticas y SEGUIR lleva al partido.</p>"
     "</body></html>"},
    {"ayuda\\selecciona_tipo_de_partido.htm",
     "<html><body><h1>Tipo de partido</h1><p>Interactivo, visionado, resumen o solo el resultado.</p>"
     "</body></html>"},
    {"ayuda\\selecciona_tipo_de_partido.competicion.virtual.htm",
     "<html><body><h1>Tipo de partido</h1><p>El partido de la competición virtual.</p></body></html>"},
};

// The same pages in the other languages, each in the help folder's folder for its language (the
// help window looks there first, then in English, then at the Spanish page).
const char* const kPaginasAyudaIdiomas[][2] = {
    {"ayuda\\en\\guia.htm",
     "<html><head><title>Guide</title></head><body><h1>Game guide</h1>"
     "<p>From the start menu you begin a new game, play a friendly match, open the online game or the "
     "team editor.</p>"
     "<ul><li>The options circle opens the options, this guide, the presentation, the exit and the "
     "credits.</li><li>F1 opens the guide and F2 the presentation.</li><li>The mouse wheel and the "
     "arrow keys scroll this page.</li></ul>"
     "<h2>A new game</h2>"
     "<p>NEW GAME asks for your name and the club you will manage, chosen by country and league. "
     "GENERAL OPTIONS sets what the game does for you: the finances, the renewals, the call-ups, the "
     "saving.</p>"
     "<h2>The season</h2>"
     "<p>Each week you prepare the training, the line-up and the tactics; the matches are played day "
     "by day.</p>"
     "<h2>The manager menu</h2>"
     "<p>Between matches you come back to the manager menu: the date and your next match at the top, "
     "the news in the middle, your staff at the sides (a click on one shows his messages). The round "
     "buttons open the sections:</p>"
     "<ul><li>MANAGER: the line-up, the tactics, the set pieces, the statistics, the training, the "
     "injured, the shirt numbers and the next opponent.</li>"
     "<li>FINANCES: the cash, the insurance, the board, the TV offers, the sponsors, the "
     "merchandising, the catering and the stadium.</li>"
     "<li>MARKET: signing players, the shortlist, the offers, the secretary's searches, the latest "
     "transfers, the staff, the squad and the youth players.</li>"
     "<li>FOLLOW-UP: the results, the tables, the season's progress, the scorers, the goalkeepers, "
     "the fixtures and the other matches.</li>"
     "<li>COACH: your career and your records.</li></ul>"
     "<p>The play button at the bottom right goes on to the next match when the line-up is valid.</p>"
     "<h2>The match</h2>"
     "<p>A valid line-up has eleven players on the pitch, none of them injured or suspended. You play "
     "the match yourself, watch it in 3D, see its highlights or take the result only; while you watch "
     "it you can change the tactics and make substitutions.</p>"
     "<h2>The players</h2>"
     "<p>A click on a player in a list opens his card: his figures, his contract, his history and the "
     "offers for him. Offers from other clubs reach you as messages; a club that pays a player's "
     "release clause takes him.</p>"
     "<h2>The board and the fans</h2>"
     "<p>The board and the fans judge your results; their confidence shows under FINANCES, BOARD. A "
     "manager who loses it is dismissed.</p>"
     "<h2>Saving</h2>"
     "<p>The disk button of the manager menu saves the game in one of eight slots; with automatic "
     "saving on (GENERAL OPTIONS) the game also saves itself each week in the AUTO slot. A game saved "
     "during a day is loaded at that day's start.</p>"
     "</body></html>"},
    {"ayuda\\en\\menu_manager.htm",
     "<html><head><title>Manager menu</title></head><body><h1>Manager menu</h1>"
     "<p>Between one match and the next the manager comes back here: at the top, the date, the competition "
     "and the team; in the middle, the headlines of the competition's news and the text of the chosen "
     "headline.</p><ul><li>The tabs at the sides are the club's staff; a click opens them and shows their "
     "messages.</li><li>The panel on the right leads to the line-up, the tactics and the club's other "
     "screens.</li><li>CONTINUE goes to the match when the line-up is valid.</li></ul></body></html>"},
    {"ayuda\\en\\menu_manager_competicion_virtual.htm",
     "<html><head><title>Manager menu</title></head><body><h1>Manager menu</h1>"
     "<p>The friendly match: prepare the line-up and the tactics, and CONTINUE goes to the match.</p>"
     "</body></html>"},
    {"ayuda\\en\\selecciona_tipo_de_partido.htm",
     "<html><body><h1>Match type</h1><p>Interactive, watched, highlights or the result only.</p>"
     "</body></html>"},
    {"ayuda\\en\\selecciona_tipo_de_partido.competicion.virtual.htm",
     "<html><body><h1>Match type</h1><p>The match of the virtual competition.</p></body></html>"},
    {"ayuda\\it\\guia.htm",
     "<html><head><title>Guida</title></head><body><h1>Guida del gioco</h1>"
     "<p>Dal menu iniziale si comincia una nuova partita, si gioca un'amichevole, si apre il gioco in "
     "rete o l'editor delle squadre.</p>"
     "<ul><li>Il cerchio delle opzioni apre le opzioni, questa guida, la presentazione, l'uscita e i "
     "riconoscimenti.</li><li>F1 apre la guida e F2 la presentazione.</li><li>La rotella del mouse e "
     "i tasti freccia fanno scorrere questa pagina.</li></ul>"
     "<h2>Una nuova partita</h2>"
     "<p>NUOVA PARTITA chiede il nome del manager e la squadra da guidare, scelta per paese e "
     "campionato. OPZIONI GENERALI stabilisce che cosa fa il gioco al posto del manager: le finanze, "
     "i rinnovi, le convocazioni, il salvataggio.</p>"
     "<h2>La stagione</h2>"
     "<p>Ogni settimana si preparano gli allenamenti, la formazione e la tattica; le partite si "
     "giocano giorno per giorno.</p>"
     "<h2>Il menu del manager</h2>"
     "<p>Tra una partita e l'altra si torna al menu del manager: in alto la data e la prossima "
     "partita, al centro le notizie, ai lati lo staff del club (un clic mostra i suoi messaggi). I "
     "pulsanti rotondi aprono le sezioni:</p>"
     "<ul><li>MANAGER: la formazione, le tattiche, i tiratori, le statistiche, gli allenamenti, gli "
     "infortunati, i numeri di maglia e il prossimo avversario.</li>"
     "<li>FINANZE: la cassa, le assicurazioni, la dirigenza, le offerte televisive, gli sponsor, il "
     "merchandising, il catering e lo stadio.</li>"
     "<li>MERCATO: gli acquisti, gli osservati, le offerte, le ricerche del segretario, gli ultimi "
     "trasferimenti, i dipendenti, la rosa e i giovani.</li>"
     "<li>OSSERVAZIONE: i risultati, le classifiche, l'andamento della stagione, i marcatori, i "
     "portieri, il calendario e le altre partite.</li>"
     "<li>ALLENATORE: la carriera e i record del manager.</li></ul>"
     "<p>Il pulsante di gioco in basso a destra porta alla prossima partita quando la formazione è "
     "valida.</p>"
     "<h2>La partita</h2>"
     "<p>Una formazione valida ha undici giocatori in campo, nessuno infortunato o squalificato. La "
     "partita si gioca in modo interattivo, si guarda in 3D, se ne vede la sintesi o se ne prende "
     "solo il risultato; mentre la si guarda si possono cambiare le tattiche e fare sostituzioni.</p>"
     "<h2>I giocatori</h2>"
     "<p>Un clic su un giocatore di una lista apre la sua scheda: le sue qualità, il contratto, la "
     "storia e le offerte per lui. Le offerte degli altri club arrivano come messaggi; il club che "
     "paga la clausola rescissoria di un giocatore lo porta via.</p>"
     "<h2>La dirigenza e i tifosi</h2>"
     "<p>La dirigenza e i tifosi giudicano i risultati; la loro fiducia si vede in FINANZE, "
     "DIRIGENZA. Il manager che la perde viene esonerato.</p>"
     "<h2>Salvare</h2>"
     "<p>Il pulsante del disco del menu del manager salva la partita in uno degli otto spazi; con il "
     "salvataggio automatico (OPZIONI GENERALI) il gioco si salva anche ogni settimana nello spazio "
     "AUTO. Una partita salvata durante un giorno si carica all'inizio di quel giorno.</p>"
     "</body></html>"},
    {"ayuda\\fr\\guia.htm",
     "<html><head><title>Guide</title></head><body><h1>Guide du jeu</h1>"
     "<p>Depuis le menu de départ, on commence une nouvelle partie, on joue un match amical, on ouvre "
     "le jeu en réseau ou l'éditeur d'équipes.</p>"
     "<ul><li>Le cercle des options ouvre les options, ce guide, la présentation, la sortie et les "
     "crédits.</li><li>F1 ouvre le guide et F2 la présentation.</li><li>La molette de la souris et "
     "les flèches du clavier font défiler cette page.</li></ul>"
     "<h2>Une nouvelle partie</h2>"
     "<p>NOUVELLE PARTIE demande le nom du manager et le club qu'il va diriger, choisi par pays et "
     "par championnat. OPTIONS GÉNÉRALES fixe ce que le jeu fait à sa place&nbsp;: les finances, les "
     "prolongations, les convocations, l'enregistrement.</p>"
     "<h2>La saison</h2>"
     "<p>Chaque semaine, on prépare les entraînements, la composition et la tactique&nbsp;; les "
     "matchs se jouent jour après jour.</p>"
     "<h2>Le menu du manager</h2>"
     "<p>Entre deux matchs, on revient au menu du manager&nbsp;: en haut, la date et le prochain "
     "match&nbsp;; au centre, les nouvelles&nbsp;; sur les côtés, le personnel du club (un clic "
     "affiche ses messages). Les boutons ronds ouvrent les sections&nbsp;:</p>"
     "<ul><li>MANAGER&nbsp;: la composition, les tactiques, les tireurs, les statistiques, les "
     "entraînements, les blessés, les numéros et le prochain adversaire.</li>"
     "<li>FINANCES&nbsp;: la caisse, les assurances, la direction, les offres de télévision, les "
     "sponsors, le merchandising, la restauration et le stade.</li>"
     "<li>MARCHÉ&nbsp;: les recrutements, la liste, les offres, les recherches du secrétaire, les "
     "derniers transferts, les employés, l'effectif et les jeunes.</li>"
     "<li>SUIVI&nbsp;: les résultats, les classements, la progression de la saison, les buteurs, les "
     "gardiens, le calendrier et les autres matchs.</li>"
     "<li>ENTRAÎNEUR&nbsp;: la carrière et les records du manager.</li></ul>"
     "<p>Le bouton de jeu, en bas à droite, mène au prochain match quand la composition est "
     "valable.</p>"
     "<h2>Le match</h2>"
     "<p>Une composition valable compte onze joueurs sur le terrain, aucun blessé ni suspendu. On "
     "joue le match en mode interactif, on le regarde en 3D, on en voit le résumé ou on n'en prend "
     "que le résultat&nbsp;; pendant qu'on le regarde, on peut changer les tactiques et faire des "
     "remplacements.</p>"
     "<h2>Les joueurs</h2>"
     "<p>Un clic sur un joueur d'une liste ouvre sa fiche&nbsp;: ses qualités, son contrat, son "
     "historique et les offres pour lui. Les offres des autres clubs arrivent sous forme de "
     "messages&nbsp;; le club qui paie la clause libératoire d'un joueur l'emmène.</p>"
     "<h2>La direction et les supporters</h2>"
     "<p>La direction et les supporters jugent les résultats&nbsp;; leur confiance se voit dans "
     "FINANCES, DIRECTION. Le manager qui la perd est limogé.</p>"
     "<h2>Enregistrer</h2>"
     "<p>Le bouton du disque du menu du manager enregistre la partie dans l'un des huit "
     "emplacements&nbsp;; avec l'enregistrement automatique (OPTIONS GÉNÉRALES), le jeu s'enregistre "
     "aussi chaque semaine dans l'emplacement AUTO. Une partie enregistrée pendant une journée se "
     "charge au début de cette journée.</p>"
     "</body></html>"},
    {"ayuda\\ca\\guia.htm",
     "<html><head><title>Guia</title></head><body><h1>Guia del joc</h1>"
     "<p>Des del menú d'inici es comença una partida nova, es juga un partit amistós, s'obre el joc "
     "en xarxa o l'editor d'equips.</p>"
     "<ul><li>El cercle d'opcions obre les opcions, aquesta guia, la presentació, la sortida i els "
     "crèdits.</li><li>F1 obre la guia i F2 la presentació.</li><li>La roda del ratolí i les fletxes "
     "del teclat desplacen aquesta pàgina.</li></ul>"
     "<h2>Una partida nova</h2>"
     "<p>NOVA PARTIDA demana el nom del mànager i el club que dirigirà, triat per país i lliga. "
     "OPCIONS GENERALS fixa el que el joc fa per ell: les finances, les renovacions, les "
     "convocatòries, la gravació.</p>"
     "<h2>La temporada</h2>"
     "<p>Cada setmana es preparen els entrenaments, l'alineació i la tàctica; els partits es juguen "
     "dia a dia.</p>"
     "<h2>El menú del mànager</h2>"
     "<p>Entre partit i partit es torna al menú del mànager: a dalt, la data i el proper partit; al "
     "centre, les notícies; als costats, el personal del club (un clic mostra els seus avisos). Els "
     "botons rodons obren les seccions:</p>"
     "<ul><li>MÀNAGER: l'alineació, les tàctiques, els llançadors, les estadístiques, els "
     "entrenaments, els lesionats, els dorsals i el proper rival.</li>"
     "<li>FINANCES: la caixa, les assegurances, la directiva, les ofertes de televisió, els "
     "patrocinadors, el marxandatge, el càtering i l'estadi.</li>"
     "<li>MERCAT: fitxar jugadors, la cartera, les ofertes, les cerques del secretari, els últims "
     "fitxatges, els empleats, la plantilla i els juvenils.</li>"
     "<li>SEGUIMENT: els resultats, les classificacions, el progrés de la temporada, els golejadors, "
     "els porters, el calendari i els altres partits.</li>"
     "<li>ENTRENADOR: la carrera i els rècords del mànager.</li></ul>"
     "<p>El botó de jugar, a baix a la dreta, porta al proper partit quan l'alineació és correcta.</p>"
     "<h2>El partit</h2>"
     "<p>Una alineació correcta té onze jugadors al camp, cap de lesionat ni sancionat. El partit es "
     "juga en mode interactiu, es mira en 3D, se'n veu el resum o se'n pren només el resultat; mentre "
     "es mira es poden canviar les tàctiques i fer substitucions.</p>"
     "<h2>Els jugadors</h2>"
     "<p>Un clic en un jugador d'una llista obre la seva fitxa: les seves qualitats, el contracte, "
     "l'historial i les ofertes per ell. Les ofertes d'altres clubs arriben com a avisos; el club que "
     "paga la clàusula de rescissió d'un jugador se l'emporta.</p>"
     "<h2>La directiva i l'afició</h2>"
     "<p>La directiva i l'afició jutgen els resultats; la seva confiança es veu a FINANCES, "
     "DIRECTIVA. El mànager que la perd és destituït.</p>"
     "<h2>Gravar</h2>"
     "<p>El botó del disc del menú del mànager grava la partida en una de les vuit ranures; amb la "
     "gravació automàtica (OPCIONS GENERALS) el joc també es grava cada setmana a la ranura AUTO. Una "
     "partida gravada durant un dia es carrega al principi d'aquell dia.</p>"
     "</body></html>"},
    {"ayuda\\de\\guia.htm",
     "<html><head><title>Anleitung</title></head><body><h1>Spielanleitung</h1>"
     "<p>Im Startmenü beginnen Sie ein neues Spiel, spielen ein Freundschaftsspiel oder öffnen das "
     "Netzwerkspiel oder den Team-Editor.</p>"
     "<ul><li>Der Optionskreis öffnet die Optionen, diese Anleitung, die Präsentation, das Beenden "
     "und die Mitwirkenden.</li><li>F1 öffnet die Anleitung, F2 die Präsentation.</li><li>Mit dem "
     "Mausrad und den Pfeiltasten blättern Sie in dieser Seite.</li></ul>"
     "<h2>Ein neues Spiel</h2>"
     "<p>NEUES SPIEL fragt nach Ihrem Namen und dem Verein, den Sie führen, gewählt nach Land und "
     "Liga. In ALLGEMEINE OPTIONEN legen Sie fest, was das Spiel für Sie erledigt: die Finanzen, die "
     "Verlängerungen, die Nominierungen, das Speichern.</p>"
     "<h2>Die Saison</h2>"
     "<p>Jede Woche bereiten Sie Training, Aufstellung und Taktik vor; die Spiele werden Tag für Tag "
     "gespielt.</p>"
     "<h2>Das Managermenü</h2>"
     "<p>Zwischen zwei Spielen kehren Sie ins Managermenü zurück: oben das Datum und Ihr nächstes "
     "Spiel, in der Mitte die Nachrichten, an den Seiten Ihre Mitarbeiter (ein Klick zeigt ihre "
     "Meldungen). Die runden Knöpfe öffnen die Bereiche:</p>"
     "<ul><li>MANAGER: Aufstellung, Taktik, Standards, Statistik, Training, Verletzte, Rückennummern "
     "und der nächste Gegner.</li>"
     "<li>FINANZEN: Kasse, Versicherung, Vorstand, TV-Angebote, Sponsoren, Merchandising, Catering "
     "und Stadion.</li>"
     "<li>TRANSFERMARKT: Spieler verpflichten, die Merkliste, die Angebote, die Suche des "
     "Sportdirektors, die letzten Transfers, die Mitarbeiter, der Kader und die Jugend.</li>"
     "<li>BEOBACHTUNG: Ergebnisse, Tabellen, der Saisonverlauf, Torschützen, Torhüter, der Spielplan "
     "und die anderen Spiele.</li>"
     "<li>TRAINER: Ihre Laufbahn und Ihre Rekorde.</li></ul>"
     "<p>Der Spielknopf unten rechts führt zum nächsten Spiel, sobald die Aufstellung gültig ist.</p>"
     "<h2>Das Spiel</h2>"
     "<p>Eine gültige Aufstellung hat elf Spieler auf dem Platz, keiner verletzt oder gesperrt. Sie "
     "spielen das Spiel selbst, sehen es in 3D, sehen die Zusammenfassung oder nehmen nur das "
     "Ergebnis; während Sie zusehen, können Sie die Taktik ändern und auswechseln.</p>"
     "<h2>Die Spieler</h2>"
     "<p>Ein Klick auf einen Spieler in einer Liste öffnet seine Karte: seine Werte, sein Vertrag, "
     "seine Geschichte und die Angebote für ihn. Angebote anderer Vereine erreichen Sie als "
     "Meldungen; ein Verein, der die Ablöseklausel eines Spielers zahlt, nimmt ihn mit.</p>"
     "<h2>Vorstand und Fans</h2>"
     "<p>Vorstand und Fans beurteilen Ihre Ergebnisse; ihr Vertrauen sehen Sie unter FINANZEN, "
     "VORSTAND. Ein Manager, der es verliert, wird entlassen.</p>"
     "<h2>Speichern</h2>"
     "<p>Der Diskettenknopf des Managermenüs speichert das Spiel in einem der acht Plätze; mit dem "
     "automatischen Speichern (ALLGEMEINE OPTIONEN) speichert sich das Spiel außerdem jede Woche im "
     "Platz AUTO. Ein Spiel, das während eines Tages gespeichert wurde, wird am Anfang dieses Tages "
     "geladen.</p>"
     "</body></html>"},
};

}  // namespace

// Writes the whole set in one chain. After the first failure ok stays false and && skips the later
// saves along with the drawing done in their arguments, so a false result means that the set is
// incomplete and the files after the failed one were not tried.
bool EscribirGraficosInicioMundo()
{
    bool ok = true;
    // Start menu.
    {
        ok = ok && GrabarImagenInicio("graficos\\inicio\\22_menu_principal_fondo.jpg", FondoMenuInicio());
    }
    ok = ok && GrabarImagenInicio("graficos\\inicio\\circulo_opciones.bmp", CirculoInicio(false, 0));
    ok = ok && GrabarImagenInicio("graficos\\inicio\\circulo_opciones_alpha.bmp", MascaraCirculoInicio());
    // Drawn by the same function and with the same geometry as the visible circle, so the index of
    // a pixel here names the sector seen at that point, from 1 to 5, or 0 outside the ring.
    ok = ok && GrabarImagenInicio("graficos\\inicio\\circulo_opciones_colores.bmp", CirculoInicio(true, 0));
    // One more circle for each sector, with that sector lightened. The number in the file name is
    // the region number of the map, so the map's value leads straight to the picture to show.
    for (int r = 1; r <= 5; ++r)
        ok = ok && GrabarImagenInicio("graficos\\inicio\\circulo_opciones_" + std::to_string(r) + ".bmp",
                                      CirculoInicio(false, r));
    for (const auto& e : kEtiquetasInicio)
        for (int idioma = 0; idioma < kIdiomasEtiquetasInicio; ++idioma) {
            // Started afresh for each language; if it were kept across the loop, the folders would
            // pile up one inside the other.
            std::string carpeta = "graficos\\inicio\\animaciones\\";
            // The first character tells whether the entry names a folder. Only then is a level
            // added, as in graficos\inicio\animaciones\en\historia.gif; without the test the path
            // would get a doubled separator.
            if (*kCarpetasEtiquetasInicio[idioma])
                carpeta = carpeta + kCarpetasEtiquetasInicio[idioma] + "\\";
            // Every label has the same size, 242 x 22, whatever the length of its text, so a
            // longer translation has to fit in it. The 1 skips the file name in column 0. Eight
            // labels in six languages make 48 files.
            ok = ok && GrabarRotuloInicio(carpeta + e[0], 242, 22, "helneb14", e[1 + idioma], CColor(8, 20, 48),
                                          CColor(255, 220, 90), 0x20);
        }
    // i picks both the file name and the drawing, so the two lists must stay in step and hold
    // seven entries each.
    for (int i = 0; i < 7; ++i)
        ok = ok && GrabarImagenInicio(std::string("graficos\\inicio\\animaciones\\") + kFigurasInicio[i],
                                      FiguraInicio(i));
    ok = ok && GrabarRotuloInicio("recursos\\fondo29.bmp", 640, 480, "helneb28", "KLB MANAGER", CColor(10, 30, 80),
                                  CColor(255, 255, 255), 0);
    // Help window and pages.
    ok = ok && GrabarImagenInicio("graficos\\ayuda\\ventana_ayuda.jpg",
                                  GraficosMundo::RampaPaletaEntera(640, 480, {230, 235, 245}, {180, 190, 210}, {60, 80, 120}));
    // The lit and unlit buttons have the same size as the masks written below, 80 x 28; a new size
    // has to be set in all four.
    ok = ok && GrabarImagenInicio("graficos\\ayuda\\boton_ok_on.bmp", GraficosMundo::RampaPaletaEntera(80, 28, {90, 140, 210}, {50, 90, 150}, {220, 230, 255}));
    ok = ok && GrabarImagenInicio("graficos\\ayuda\\boton_ok_off.bmp", GraficosMundo::RampaPaletaEntera(80, 28, {50, 80, 140}, {30, 50, 90}, {150, 170, 210}));
    ok = ok && GrabarImagenInicio("graficos\\ayuda\\boton_ok_on_alpha.bmp", GraficosMundo::Mascara(80, 28, 255));
    ok = ok && GrabarImagenInicio("graficos\\ayuda\\boton_ok_alpha.bmp", GraficosMundo::Mascara(80, 28, 255));
    // The paths in the tables are complete, language folder included, so both page loops only hand
    // them on. A page for another language needs just a new entry.
    for (const auto& p : kPaginasAyudaInicio)
        ok = ok && GrabarTextoInicio(p[0], p[1]);
    for (const auto& p : kPaginasAyudaIdiomas)
        ok = ok && GrabarTextoInicio(p[0], p[1]);
    // The other screens' help pages in every language.
    ok = ok && EscribirPaginasAyudaMundo();
    // The other module counts its own pages, so they are added here to make the total cover them
    // too.
    g_nGraficosInicio += NumPaginasAyudaMundo();
    // Credits: the picture mask and the pictures of the rows.
    {
        CImagenMundo mascara(200, 150, 0);
        // Black is registered before white so that it gets index 0, the value the whole picture
        // was filled with; the corners are thus the black ground.
        mascara.Color({0, 0, 0});
        // Radii of 99 and 74 around (100, 75) keep the oval just inside the 200 x 150 picture, the
        // size of the credit pictures below.
        mascara.Elipse(100, 75, 99, 74, mascara.Color({255, 255, 255}));
        ok = ok && GrabarImagenInicio("graficos\\creditos\\mask.gif", mascara);
    }
    // The names run from credito01.jpg to credito44.jpg, with two digits. The longest path has 31
    // characters, well within the 64 of the buffer.
    for (int n = 1; n <= 44; ++n) {
        char ruta[64];
        std::snprintf(ruta, sizeof(ruta), "graficos\\creditos\\credito%02d.jpg", n);
        // Gives each picture a tint of its own. The remainder is taken before the 40 is added, so
        // t lies between 40 and 199 and fits in uint8_t. For n = 5, 185 % 160 = 25 and t = 65; the
        // blue below is then 200 - 32 = 168. As 37 and 160 share no factor, the 44 values are all
        // different.
        const uint8_t t = static_cast<uint8_t>(40 + (n * 37) % 160);
        ok = ok && GrabarImagenInicio(ruta, GraficosMundo::RampaPaletaEntera(200, 150, {t, 60, static_cast<uint8_t>(200 - t / 2)},
                                                        {10, 10, 30}, {200, 200, 220}));
    }
    // Options window: the two backgrounds, the switch cross, the volume knob,
    // the device drop-down button and the four notice-level figures.
    ok = ok && GrabarImagenInicio("Graficos\\vent_opciones\\fondo_mini.jpg",
                                  GraficosMundo::RampaPaletaEntera(383, 366, {30, 50, 100}, {8, 14, 34}, {120, 160, 220}));
    // The same colours and width as the small background, but 571 rows high where that one has
    // 366.
    ok = ok && GrabarImagenInicio("Graficos\\vent_opciones\\fondo.jpg",
                                  GraficosMundo::RampaPaletaEntera(383, 571, {30, 50, 100}, {8, 14, 34}, {120, 160, 220}));
    {
        // The cross and its mask are drawn side by side in one loop. In each, black is registered
        // first so that the ground has index 0.
        CImagenMundo cruz(14, 14, 0), alfa(14, 14, 0);
        cruz.Color({0, 0, 0});
        alfa.Color({0, 0, 0});
        const uint8_t tinta = cruz.Color({255, 230, 120});
        const uint8_t lleno = alfa.Color({255, 255, 255});
        // Two diagonals, each two pixels thick: g adds the row above. Column 13 - i mirrors column
        // i, so i = 5 marks rows 4 and 5 at columns 5 and 8, and i = 1 marks rows 0 and 1 at
        // columns 1 and 12.
        for (int i = 1; i < 13; ++i)
            for (int g = -1; g <= 0; ++g) {
                cruz.Poner(i, i + g < 0 ? 0 : i + g, tinta);
                cruz.Poner(13 - i, i + g < 0 ? 0 : i + g, tinta);
                // The mask takes exactly the positions of the cross, so only its strokes show and
                // not the black square around them.
                alfa.Poner(i, i + g < 0 ? 0 : i + g, lleno);
                alfa.Poner(13 - i, i + g < 0 ? 0 : i + g, lleno);
            }
        ok = ok && GrabarImagenInicio("Graficos\\vent_opciones\\crunom.bmp", cruz);
        ok = ok && GrabarImagenInicio("Graficos\\vent_opciones\\crunom_alpha.bmp", alfa);
    }
    {
        CImagenMundo alfa(16, 16, 0);
        alfa.Color({0, 0, 0});
        // The disc covers pixels 0 to 15. The knob picture itself is a plain square of shading,
        // and this mask alone makes it look round.
        alfa.Elipse(7.5, 7.5, 7.5, 7.5, alfa.Color({255, 255, 255}));
        ok = ok && GrabarImagenInicio("Graficos\\vent_opciones\\mando_volu.bmp",
                                      GraficosMundo::RampaPaletaEntera(16, 16, {240, 240, 250}, {150, 160, 190}, {90, 100, 130}));
        ok = ok && GrabarImagenInicio("Graficos\\vent_opciones\\mando_volu_alpha.bmp", alfa);
    }
    ok = ok && GrabarImagenInicio("Graficos\\botones\\General\\bot20_off.bmp",
                                  GraficosMundo::RampaPaletaEntera(20, 20, {60, 90, 150}, {30, 45, 80}, {150, 180, 230}));
    ok = ok && GrabarImagenInicio("Graficos\\botones\\General\\bot20_on.bmp",
                                  GraficosMundo::RampaPaletaEntera(20, 20, {110, 150, 210}, {60, 90, 150}, {220, 235, 255}));
    // One mask for both states of the button; being full, it leaves the whole 20 x 20 square
    // visible.
    ok = ok && GrabarImagenInicio("Graficos\\botones\\General\\bot20_alpha.bmp", GraficosMundo::Mascara(20, 20, 255));
    // Width and height of the four figures in the order of their files, ico1.bmp to ico4.bmp; the
    // file number is the position plus one.
    const int iconos[4][2] = {{33, 39}, {21, 39}, {11, 33}, {8, 25}};
    for (int i = 0; i < 4; ++i) {
        char ruta[64];
        std::snprintf(ruta, sizeof(ruta), "Graficos\\vent_opciones\\ico%d.bmp", i + 1);
        ok = ok && GrabarImagenInicio(ruta, GraficosMundo::RampaPaletaEntera(iconos[i][0], iconos[i][1], {230, 200, 90}, {150, 110, 40},
                                                        {255, 240, 180}));
    }
    return ok;
}

// The total kept by the savers above, help pages included; it is 0 before anything has been
// written.
int NumGraficosInicioMundo()
{
    return g_nGraficosInicio;
}
