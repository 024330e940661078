// The training and advanced tactics screens' stand-in pictures, each plain and of the size the
// screens lay out.
#include "tools/makeworld/graficosentrenamiento.h"

#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"
#include "tools/makeworld/ejerciciosmundo.h"
#include "tools/makeworld/lienzomundo.h"
#include "tools/makeworld/pictogramasmundo.h"

namespace {

using GraficosMundo::RampaComun;

// Running count shared by the screens' pictures and the help pages.
// EscribirGraficosEntrenamientoMundo sets it back to zero, each picture hands it to
// GraficosMundo::Grabar, and the help pages, saved through GrabarFicheroMundo without it, are
// added by hand.
int g_nGraficosEntrenamiento = 0;

bool GrabarGraficoEntrenamiento(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosEntrenamiento);
}

// The colour of the staff group that runs an exercise code (the icons and the dialogs' cells).
SColorMundo ColorGrupoEntrenamiento(int codigo)
{
    // Codes from 16 up are the goalkeepers' and get the yellow. What is left below 16 (1, 2, 3, 7,
    // 8, 9 and 11) is technique, in green. Code 0, the rest day, would also fall to green here, so
    // both callers test for it first and use grey.
    switch (codigo) {
    case 4: case 10: case 12: return {70, 120, 200};             // tactics
    case 5: case 6: case 13: return {210, 120, 50};              // physical
    case 14: case 15: return {60, 170, 150};                     // medical
    default: return codigo >= 16 ? SColorMundo{190, 170, 40} : SColorMundo{70, 160, 70};  // goalkeeping, technique
    }
}

// An exercise icon: the exercise's scene on grass in a frame of its staff group's colour, with a plate
// for the session's count; code 0 the rest day.
CImagenMundo IconoEntrenamiento(int codigo)
{
    CLienzoMundo l(65, 65);
    // The whole canvas takes the group's colour first. The scene is then laid at 3, 3 with a side
    // of 59, ending at 62, so a band 3 pixels wide stays visible around it as the frame.
    l.Color(codigo > 0 ? ColorGrupoEntrenamiento(codigo) : SColorMundo{120, 120, 120});
    l.Pintar();
    DibujarEjercicioMundo(l, codigo, 3, 3, 59);
    // A light plate at the lower right, where the plan writes the session's count in black.
    l.Color({245, 245, 235});
    // Drawn after the scene because it has to cover it. It spans 38 to 54 across and 48 to 64
    // down, so it also runs over part of the lower frame.
    l.RectanguloRedondo(38, 48, 16, 16, 3);
    return l.Imagen();
}

// An exercise dialog's background: title band, the labels' band and sixteen cells (two columns
// of eight, 160 x 54) with the exercise's small icon at the left of each.
CImagenMundo FondoDialogoEntrenamiento(bool porteros)
{
    CLienzoMundo l(325, 545);
    l.Degradado(0, {25, 55, 35}, 545, {10, 30, 20});
    l.Pintar();
    l.Color({40, 85, 55});
    l.Rectangulo(30, 20, 265, 18);
    // Outfield players have 15 exercises and goalkeepers 12, and in both dialogs one more cell at
    // the end holds the rest day.
    const int n = porteros ? 13 : 16;
    for (int i = 0; i < n; ++i) {
        // Cells fill the left column downwards, then the right one. Cell 7 lies at 2, 434 and cell
        // 8 at 162, 56; the goalkeepers' last cell, 12, lies at 162, 272. The panel is drawn 2
        // pixels inside its 160 x 54 cell on each side, which leaves 4 pixels between neighbours.
        const int x = i < 8 ? 2 : 162, y = 56 + 54 * (i % 8);
        l.Color({35, 75, 50});
        l.Rectangulo(x + 2, y + 2, 156, 50);
        const bool descanso = i == n - 1;
        // The cell's order gives the exercise: outfield cells 0 to 14 are codes 1 to 15,
        // goalkeepers' cells 0 to 11 are codes 16 to 27. A change in this order moves the pictures
        // away from the codes of their cells.
        const int codigo = descanso ? 0 : (porteros ? i + 16 : i + 1);
        l.Color(descanso ? SColorMundo{120, 120, 120} : ColorGrupoEntrenamiento(codigo));
        // A 40-pixel square in the group's colour under a 36-pixel scene leaves a frame of 2
        // pixels, a smaller form of the one IconoEntrenamiento draws.
        l.Rectangulo(x + 8, y + 7, 40, 40);
        DibujarEjercicioMundo(l, codigo, x + 10, y + 9, 36);
    }
    return l.Imagen();
}

// Kept as an array and not as a pointer, since the code that saves it takes its length from
// sizeof.
const char kAyudaEntrenamiento[] =
    "<html><head><title>Entrenamiento</title></head><body><h1>Entrenamiento</h1>"
    "<p>La semana tiene 21 sesiones, tres por día. Elige uno o varios jugadores de la lista (al pasar el "
    "puntero sobre uno se ve su semana) y pulsa una sesión para escoger el ejercicio.</p><ul>"
    "<li>INVERTIR cambia la selección por el resto de la plantilla.</li>"
    "<li>AUTO prepara la semana con los entrenadores que tiene el club.</li>"
    "<li>ENTRENADORES muestra el cuerpo técnico y su nivel.</li></ul>"
    "<p>Cada ejercicio necesita a su entrenador: sin él, su botón no se puede elegir.</p></body></html>";

const char kAyudaTacticasAvanzadas[] =
    "<html><head><title>Tácticas avanzadas</title></head><body><h1>Tácticas avanzadas</h1>"
    "<p>Cada jugador tiene una posición en ataque (flecha) y otra en defensa (bola), en general y para "
    "cada una de las 20 zonas donde puede estar el balón.</p><ul>"
    "<li>Sin zona elegida, al mover un jugador se desplazan todas sus posiciones.</li>"
    "<li>Pulsa una zona para ver y cambiar las posiciones de esa zona; el botón derecho sobre otra "
    "zona copia en ella las de la zona elegida.</li>"
    "<li>SEGUIMIENTO DEL BALÓN: arrastra el balón y mira cómo se mueve el equipo.</li>"
    "<li>SEGUIMIENTO POR POSICIÓN: pulsa zonas vecinas para ver el recorrido de cada jugador.</li>"
    "<li>SIMULACIÓN DE JUGADA: elige una de las siete jugadas ensayadas.</li></ul></body></html>";

// The advanced tactics screen: tabs, the zones' cells, the markers, the ball, the tactic buttons.
bool TacticasAvanzadasMundo()
{
    // Path prefix of nearly all of this screen's pictures; the attack and defence markers go to
    // the Flechas2 folder instead.
    const std::string t = "graficos\\tacticas_avanzadas\\";
    bool ok = true;
    // The tabs: general, attack, defence, the ball, positions, the rehearsed moves; a pictogram each.
    static const EPictograma kTemas[6] = {EPictograma::Pizarra, EPictograma::Avanzar, EPictograma::Escudo,
                                          EPictograma::Balon,   EPictograma::Diana,   EPictograma::Carrera};
    // The tab's place in kTemas decides its file number, so entry 0 becomes botsign1 and entry 5
    // botsign6. Since each write is joined with ok &&, the first failure stops all later writes
    // while the result stays false to the end.
    for (int i = 0; i < 6; ++i) {
        const std::string base = t + "botsign" + std::to_string(i + 1);
        // Lit tabs are gold with a dark pictogram and unlit ones blue with a white one, so that
        // the sign contrasts with its ground in both states.
        auto boton = [&](bool encendido) {
            CLienzoMundo l(36, 40);
            l.Degradado(0, encendido ? SColorMundo{240, 210, 90} : SColorMundo{70, 100, 160}, 40,
                        encendido ? SColorMundo{200, 160, 40} : SColorMundo{40, 60, 110});
            l.Pintar();
            DibujarPictograma(l, kTemas[i], 18, 20, 12, encendido ? SColorMundo{20, 30, 60} : SColorMundo{255, 255, 255});
            return l.Imagen();
        };
        ok = ok && GrabarGraficoEntrenamiento(base + "_on.bmp", boton(true));
        ok = ok && GrabarGraficoEntrenamiento(base + "_off.bmp", boton(false));
        ok = ok && GrabarGraficoEntrenamiento(base + "_alpha.bmp", GraficosMundo::Mascara(36, 40, 255));
    }
    {
        // The frame for the tab under the pointer. The same image serves as picture and mask: its
        // white border of 2 pixels is opaque as a mask, and its black middle lets the tab below
        // show through.
        CImagenMundo encima(36, 40, 0);
        encima.Color({0, 0, 0});  // index 0, the ground, stays black
        const uint8_t borde = encima.Color({255, 255, 255});
        encima.Rectangulo(0, 0, 36, 2, borde);
        encima.Rectangulo(0, 38, 36, 40, borde);
        encima.Rectangulo(0, 0, 2, 40, borde);
        encima.Rectangulo(34, 0, 36, 40, borde);
        ok = ok && GrabarGraficoEntrenamiento(t + "botsign_mouse.bmp", encima);
        ok = ok && GrabarGraficoEntrenamiento(t + "botsign_mouse_alpha.bmp", encima);
    }
    // The rows' button that opens the player's popup: gold, with an arrow pointing at the popup.
    {
        CLienzoMundo l(28, 16);
        l.Color({255, 240, 170});
        l.Pintar();
        l.Degradado(1, {240, 210, 90}, 15, {200, 160, 40});
        // The canvas was painted in the pale edge colour, so filling only 26 x 14 from 1, 1 leaves
        // a rim one pixel wide.
        l.Rectangulo(1, 1, 26, 14);
        const double flecha[] = {9, 3.5, 20, 8, 9, 12.5};
        l.Poligono(flecha, 3);
        l.Color({40, 30, 10});
        cairo_fill(l.Cr());
        ok = ok && GrabarGraficoEntrenamiento(t + "botfle_on.bmp", l.Imagen({255, 240, 170}));
    }
    ok = ok && GrabarGraficoEntrenamiento(t + "botfle_on_alpha.bmp", GraficosMundo::Mascara(28, 16, 255));
    // The zones' cells: grass in stripes by band, the pitch's lines where they fall.
    static constexpr int kZonas[20][4] = {
        {0, 0, 105, 64},    {105, 0, 104, 64},  {211, 0, 104, 64},  {318, 0, 105, 64},  {0, 66, 52, 60},
        {52, 66, 77, 60},   {130, 66, 78, 60},  {210, 66, 78, 60},  {290, 66, 77, 60},  {368, 66, 52, 60},
        {0, 127, 52, 61},   {52, 127, 77, 61},  {130, 127, 78, 61}, {210, 127, 78, 61}, {290, 127, 77, 61},
        {368, 127, 52, 61}, {0, 190, 105, 64},  {105, 190, 104, 64}, {211, 190, 104, 64}, {318, 190, 105, 64}};
    // Each row of zones starts at an even index (0, 4, 10 and 16), so every row begins with a
    // light cell and alternates from there.
    for (int z = 0; z < 20 && ok; ++z) {
        const int ancho = kZonas[z][2], alto = kZonas[z][3];
        const bool claro = (z % 2) == 0;
        CImagenMundo img = RampaComun(ancho, alto, claro ? SColorMundo{70, 150, 70} : SColorMundo{55, 130, 55},
                                              claro ? SColorMundo{60, 135, 60} : SColorMundo{45, 115, 45},
                                              {200, 230, 200});
        // The halfway line where the zone holds it.
        const int medio = 214 - kZonas[z][0];
        // The halfway line is at x 214 of the pitch, turned here into a column of the cell. Zone
        // index 2 starts at 211 and gets it in column 3; index 7 starts at 210 and gets it in
        // column 4. Index 1 would need column 109 of 104, so it has none. Four cells carry the
        // line, one in each row.
        if (medio >= 0 && medio < ancho)
            img.Rectangulo(medio, 0, medio + 1, alto, img.Color({235, 245, 235}));
        char nombre[32];
        // File numbers start at 1 while the table starts at 0, so the cells run from camp01.bmp to
        // camp20.bmp.
        std::snprintf(nombre, sizeof nombre, "camp%02d.bmp", z + 1);
        ok = GrabarGraficoEntrenamiento(t + nombre, img);
    }
    // Corner brackets, each made of two bars 3 pixels thick that meet in an L: 1 is top left, 2
    // top right, 3 bottom left and 4 bottom right. For 3, the flat bar takes rows 7 to 9 and the
    // upright one columns 0 to 2.
    for (int i = 1; i <= 4 && ok; ++i) {
        CImagenMundo esquina(10, 10, 0);
        esquina.Color({0, 0, 0});
        const uint8_t c = esquina.Color({140, 170, 30});
        const bool derecha = i % 2 == 0, abajo = i > 2;
        esquina.Rectangulo(0, abajo ? 7 : 0, 10, abajo ? 10 : 3, c);
        esquina.Rectangulo(derecha ? 7 : 0, 0, derecha ? 10 : 3, 10, c);
        CImagenMundo alfa(10, 10, 0);
        alfa.Color({0, 0, 0});
        const uint8_t b = alfa.Color({255, 255, 255});
        // The mask repeats the two bars of the picture in white. Both pairs must keep the same
        // coordinates, or the bracket is cut or shows its black ground.
        alfa.Rectangulo(0, abajo ? 7 : 0, 10, abajo ? 10 : 3, b);
        alfa.Rectangulo(derecha ? 7 : 0, 0, derecha ? 10 : 3, 10, b);
        ok = ok && GrabarGraficoEntrenamiento(t + "esquina_" + std::to_string(i) + ".bmp", esquina);
        ok = ok && GrabarGraficoEntrenamiento(t + "esquina_" + std::to_string(i) + "_alpha.bmp", alfa);
    }
    // The markers: a red arrow-head for attack, a blue ball for defence, light when highlighted.
    const std::string f2 = "Graficos\\botones\\Flechas2\\";
    auto marcador = [](SColorMundo color, bool flecha) {
        CImagenMundo img(29, 30, 0);
        img.Color({0, 0, 0});  // index 0, the ground the mask leaves out
        const uint8_t c = img.Color(color);
        if (flecha) {
            for (int y = 2; y < 28; ++y) {
                // The arrow-head points right: each row starts at x 2 and grows by two pixels a
                // row towards the middle. Row 2 is 2 pixels long, rows 14 and 15 are both 26, and
                // row 27 is 2 again, so the shape is symmetrical.
                const int medio = y < 15 ? y - 2 : 27 - y;
                img.Rectangulo(2, y, 4 + 2 * medio, y + 1, c);
            }
        } else {
            img.Elipse(14, 14.5, 12.5, 12.5, c);
        }
        return img;
    };
    auto mascaraMarcador = [&](bool flecha) {
        // The mask is the marker itself drawn in white on black, so its outline cannot drift from
        // the coloured ones. One mask serves both the lit and the unlit picture of a shape.
        CImagenMundo img = marcador({255, 255, 255}, flecha);
        return img;
    };
    ok = ok && GrabarGraficoEntrenamiento(f2 + "flecha_gran_off.bmp", marcador({220, 70, 50}, true));
    ok = ok && GrabarGraficoEntrenamiento(f2 + "flecha_gran_on.bmp", marcador({255, 200, 80}, true));
    ok = ok && GrabarGraficoEntrenamiento(f2 + "flecha_gran_alpha.bmp", mascaraMarcador(true));
    ok = ok && GrabarGraficoEntrenamiento(f2 + "bola_gran2_off.bmp", marcador({60, 100, 220}, false));
    ok = ok && GrabarGraficoEntrenamiento(f2 + "bola_gran2_on.bmp", marcador({140, 220, 255}, false));
    ok = ok && GrabarGraficoEntrenamiento(f2 + "bola_gran_alpha.bmp", mascaraMarcador(false));
    {
        CImagenMundo balon(15, 14, 0);
        balon.Color({0, 0, 0});
        balon.Elipse(7, 6.5, 6.5, 6, balon.Color({250, 250, 250}));
        balon.Elipse(7, 6.5, 2, 2, balon.Color({30, 30, 30}));
        CImagenMundo alfa(15, 14, 0);
        alfa.Color({0, 0, 0});
        // Only the outer disc is repeated in the mask. The dark spot in the middle belongs to the
        // ball and has to be opaque too.
        alfa.Elipse(7, 6.5, 6.5, 6, alfa.Color({255, 255, 255}));
        ok = ok && GrabarGraficoEntrenamiento(t + "BALON.bmp", balon);
        ok = ok && GrabarGraficoEntrenamiento(t + "BALON_alpha.bmp", alfa);
    }
    {
        CImagenMundo cruz(22, 20, 0);
        cruz.Rectangulo(2, 2, 20, 18, cruz.Color({240, 240, 240}));
        cruz.Rectangulo(5, 5, 17, 15, cruz.Color({40, 160, 40}));
        ok = ok && GrabarGraficoEntrenamiento(t + "crunom.bmp", cruz);
        ok = ok && GrabarGraficoEntrenamiento(t + "crunom_alpha.bmp", GraficosMundo::Mascara(22, 20, 255));
    }
    // The four bars are the same picture under four names.
    for (int i = 1; i <= 4; ++i) {
        ok = ok && GrabarGraficoEntrenamiento(t + "bon" + std::to_string(i) + ".bmp",
                                              RampaComun(145, 19, {225, 230, 240}, {185, 195, 215}, {120, 130, 160}));
        ok = ok && GrabarGraficoEntrenamiento(t + "bon" + std::to_string(i) + "_alpha.bmp", GraficosMundo::Mascara(145, 19, 255));
    }
    // The player popup: the line under its heading, its close arrow pointing left.
    ok = ok && GrabarGraficoEntrenamiento(t + "linea2.bmp",
                                          RampaComun(571, 2, {240, 210, 90}, {200, 160, 40}, {255, 240, 170}));
    ok = ok && GrabarGraficoEntrenamiento(t + "linea2_alpha.bmp", GraficosMundo::Mascara(571, 2, 255));
    {
        auto punta = [](SColorMundo color) {
            CImagenMundo img(22, 14, 0);
            img.Color({0, 0, 0});
            const uint8_t c = img.Color(color);
            for (int x = 2; x < 20; ++x) {
                // Half the height of the column: 0 at x 2, a single pixel at row 7, up to 5 at x
                // 19, rows 2 to 12. The product comes before the division because 6 / 18 alone is
                // 0 in integers and would flatten the arrow to a line.
                const int medio = (x - 2) * 6 / 18;
                img.Rectangulo(x, 7 - medio, x + 1, 7 + medio + 1, c);
            }
            return img;
        };
        const CImagenMundo flecha = punta({240, 210, 90}), alfa = punta({255, 255, 255});
        ok = ok && GrabarGraficoEntrenamiento(t + "flechaizq.bmp", flecha);
        ok = ok && GrabarGraficoEntrenamiento(t + "flechaizq_alpha.bmp", alfa);
    }
    if (ok && CrearCarpetasMundo("ayuda")) {
        // The - 1 drops the terminating zero of the literal, which must not end up in the page.
        const std::vector<uint8_t> bytes(kAyudaTacticasAvanzadas, kAyudaTacticasAvanzadas + sizeof kAyudaTacticasAvanzadas - 1);
        // The same page is saved under two names, and the two are added to the count only when
        // both were written.
        ok = GrabarFicheroMundo("ayuda\\tacticas_avanzadas.htm", bytes) &&
             GrabarFicheroMundo("ayuda\\tacticas_avanzadas.competicion.virtual.htm", bytes);
        g_nGraficosEntrenamiento += ok ? 2 : 0;
    }
    return ok;
}

}  // namespace

bool EscribirGraficosEntrenamientoMundo()
{
    // Starts the count afresh, so that a second call reports its own pictures and not the sum of
    // both.
    g_nGraficosEntrenamiento = 0;
    const std::string e = "Graficos\\Entrenamiento\\";
    bool ok = true;
    for (const char* parte : {"up", "center", "down"}) {
        const std::string base = e + "linea_" + parte;
        ok = ok && GrabarGraficoEntrenamiento(base + "_On.bmp",
                                              RampaComun(210, 17, {240, 225, 150}, {200, 180, 100}, {255, 250, 210}));
        ok = ok && GrabarGraficoEntrenamiento(base + "_Off.bmp",
                                              RampaComun(210, 17, {215, 222, 235}, {175, 185, 205}, {240, 245, 255}));
    }
    ok = ok && GrabarGraficoEntrenamiento(e + "linea_up_Alpha.bmp", GraficosMundo::Mascara(210, 17, 255));
    ok = ok && GrabarGraficoEntrenamiento(e + "linea_down_Alpha.bmp", GraficosMundo::Mascara(210, 17, 255));
    for (int i = 0; i < 29 && ok; ++i) {
        char nombre[16];
        // Icon codes 0 to 15 become jc_00 to jc_15, and 16 to 28 start again from zero as ep_00 to
        // ep_12. The picture is still drawn from the full code i, not from the number in the name.
        std::snprintf(nombre, sizeof nombre, i < 16 ? "jc_%02d.bmp" : "ep_%02d.bmp", i < 16 ? i : i - 16);
        ok = GrabarGraficoEntrenamiento(e + nombre, IconoEntrenamiento(i));
    }
    {
        CImagenMundo mascara(65, 65, 0);
        mascara.Color({0, 0, 0});
        // The white part leaves out 2 pixels on each side, so of the icon's 3-pixel frame only the
        // innermost pixel shows.
        mascara.Rectangulo(2, 2, 63, 63, mascara.Color({255, 255, 255}));
        ok = ok && GrabarGraficoEntrenamiento(e + "jc_Alpha.bmp", mascara);
    }
    ok = ok && GrabarGraficoEntrenamiento(e + "ico_on.bmp",
                                          RampaComun(158, 52, {240, 210, 90}, {200, 160, 40}, {255, 240, 170}));
    {
        CImagenMundo marco(158, 52, 0);
        // Mid grey all over, then full white on the top and bottom 3 rows: the gold of ico_on is
        // solid in those two bands and see-through between them, so what lies below can still be
        // seen.
        marco.Rectangulo(0, 0, 158, 52, marco.Color({110, 110, 110}));
        marco.Rectangulo(0, 0, 158, 3, marco.Color({255, 255, 255}));
        marco.Rectangulo(0, 49, 158, 52, marco.Color({255, 255, 255}));
        ok = ok && GrabarGraficoEntrenamiento(e + "ico_on_alpha.bmp", marco);
    }
    // The flag picks the goalkeepers' set for entrefondo.jpg and the outfield players' for
    // entrefondo2.jpg.
    ok = ok && GrabarGraficoEntrenamiento(e + "entrefondo.jpg", FondoDialogoEntrenamiento(true));
    ok = ok && GrabarGraficoEntrenamiento(e + "entrefondo2.jpg", FondoDialogoEntrenamiento(false));
    {
        // The staff dialog: five rows with a light plate under each black name, the photos' frames.
        CImagenMundo fondo = RampaComun(400, 505, {25, 55, 35}, {10, 30, 20}, {90, 140, 100});
        const uint8_t placa = fondo.Color({215, 225, 215}), fila = fondo.Color({40, 85, 55});
        // Top left corner of each row's band. The first four are 65 pixels apart; the fifth stands
        // apart, 36 pixels further right.
        const int filas[5][2] = {{3, 81}, {3, 146}, {3, 211}, {3, 276}, {39, 380}};
        for (const auto& f : filas) {
            // The band goes first and the two plates over it, at fixed offsets from the row's
            // corner. For the first row, at 3, 81, the plates cover y 101 to 116 and 120 to 135,
            // the second ending level with the band.
            fondo.Rectangulo(f[0], f[1], f[0] + 275, f[1] + 54, fila);
            fondo.Rectangulo(f[0] + 29, f[1] + 20, f[0] + 232, f[1] + 35, placa);
            fondo.Rectangulo(f[0] + 29, f[1] + 39, f[0] + 189, f[1] + 54, placa);
        }
        ok = ok && GrabarGraficoEntrenamiento(e + "entrefondo3.jpg", fondo);
    }
    if (ok && CrearCarpetasMundo("ayuda")) {
        const std::vector<uint8_t> bytes(kAyudaEntrenamiento, kAyudaEntrenamiento + sizeof kAyudaEntrenamiento - 1);
        ok = GrabarFicheroMundo("ayuda\\entrenamiento.htm", bytes);
        g_nGraficosEntrenamiento += ok ? 1 : 0;
    }
    // The advanced tactics pictures come last and add to the same count. They are not attempted
    // when something before them failed.
    return ok && TacticasAvanzadasMundo();
}

int NumGraficosEntrenamientoMundo()
{
    // Includes the help pages as well as the pictures, and is 0 until the first call of
    // EscribirGraficosEntrenamientoMundo.
    return g_nGraficosEntrenamiento;
}
