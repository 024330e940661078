// The goal gallery's stand-in pictures, each plain and of the size the gallery lays out.
#include "tools/makeworld/graficosgaleria.h"

#include <string>
#include <vector>

#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"

namespace {

using GraficosMundo::RampaComun;

// Passed to Grabar with each picture and raised by hand for the help page, which is saved by
// another route.
int g_nGraficosGaleria = 0;

bool GrabarGraficoGaleria(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosGaleria);
}

// A background below the top bar: a dark ground with the frame of the panels' or the list's area.
CImagenMundo FondoGaleria(bool lista)
{
    CImagenMundo img = RampaComun(800, 548, {18, 30, 60}, {4, 8, 22}, {60, 90, 140});
    const uint8_t marco = img.Color({40, 70, 120});
    // The list page gets a header strip and, 4 rows below it, the ground of the rows; the photo
    // page gets a single thin strip near the top.
    if (lista) {
        img.Rectangulo(12, 40, 505, 62, marco);
        img.Rectangulo(14, 66, 503, 330, img.Color({25, 45, 85}));
    } else {
        img.Rectangulo(8, 30, 530, 36, marco);
    }
    return img;
}

// A 20 x 20 round button with a mark of its own.
CImagenMundo BotonGaleria(SColorMundo fondo, SColorMundo marca, int tipo)
{
    CImagenMundo img(20, 20, 0);
    // Centre and radius 9.5 make the disc span pixels 0 to 19, the whole width of the picture; the
    // corners keep the initial index 0.
    img.Elipse(9.5, 9.5, 9.5, 9.5, img.Color(fondo));
    const uint8_t m = img.Color(marca);
    if (tipo == 0) {
        // A cross: 19 - i mirrors i around the centre 9.5, so row 5 is marked at columns 5 and 14,
        // and row 14 at 14 and 5.
        for (int i = 5; i < 15; ++i) {
            img.Poner(i, i, m);
            img.Poner(19 - i, i, m);
        }
    } else if (tipo == 1) {
        // A triangle pointing right, built column by column. The halving takes one row off each
        // end every two columns: column 6 runs from 5 to 15, column 14 from 9 to 11.
        for (int x = 6; x < 15; ++x)
            img.Rectangulo(x, 5 + (x - 6) / 2, x + 1, 15 - (x - 6) / 2, m);
    } else {
        img.Rectangulo(5, 5, 15, 15, m);
        // The notch is cut by painting the ground colour over the square, so it has to come
        // second.
        img.Rectangulo(7, 5, 13, 9, img.Color(fondo));
    }
    return img;
}

// An array and not a pointer, so that sizeof gives the length of the page in bytes.
const char kAyudaGaleria[] =
    "<html><head><title>Galería de goles</title></head><body><h1>Galería de goles</h1>"
    "<p>Los goles guardados durante los partidos aparecen aquí, tres a tres con su imagen (FOTOS) o en "
    "una lista de catorce (LISTA).</p><ul><li>El botón de reproducir vuelve a ver el gol.</li>"
    "<li>El aspa borra el fichero del gol.</li><li>El tercer botón dice el nombre del fichero, para "
    "intercambiar goles con otros jugadores.</li></ul></body></html>";

}  // namespace

// Once a picture fails, ok stays false and && skips the later saves, so the count stops at the
// pictures written up to then.
bool EscribirGraficosGaleriaMundo()
{
    g_nGraficosGaleria = 0;
    const std::string g = "Graficos\\Galeria_Goles\\";
    bool ok = GrabarGraficoGaleria(g + "fondo_fotos.jpg", FondoGaleria(false));
    ok = ok && GrabarGraficoGaleria(g + "fondo_lista.jpg", FondoGaleria(true));
    {
        CImagenMundo panel = RampaComun(493, 146, {70, 110, 170}, {30, 55, 100}, {150, 190, 240});
        // The light strips where the panel writes its black texts.
        const uint8_t claro = panel.Color({200, 215, 235});
        panel.Rectangulo(108, 27, 380, 46, claro);
        panel.Rectangulo(146, 100, 374, 119, claro);
        ok = ok && GrabarGraficoGaleria(g + "ventana.bmp", panel);
    }
    ok = ok && GrabarGraficoGaleria(g + "ventana_alpha.bmp", GraficosMundo::Mascara(493, 146, 255));
    {
        // The thumbnail's frame: the picture shows inside, with a soft edge.
        CImagenMundo marco(96, 72, 0);
        // Grey first, white over it: a grey ring 2 pixels wide remains around the white opening,
        // and the outer 2 pixels stay at index 0.
        marco.Rectangulo(2, 2, 94, 70, marco.Color({160, 160, 160}));
        marco.Rectangulo(4, 4, 92, 68, marco.Color({255, 255, 255}));
        ok = ok && GrabarGraficoGaleria(g + "rejilla_monitor_imagen_alpha.bmp", marco);
    }
    const struct {
        const char* nombre;
        SColorMundo arriba, abajo;
    } filas[] = {{"barra_top", {190, 205, 225}, {160, 180, 210}}, {"barra_top_on", {250, 220, 120}, {230, 190, 80}},
                 {"barra_med", {175, 190, 215}, {160, 178, 205}}, {"barra_med_on", {250, 220, 120}, {230, 190, 80}},
                 {"barra_down", {160, 180, 210}, {130, 150, 190}}, {"barra_down_on", {250, 220, 120}, {230, 190, 80}}};
    for (const auto& f : filas)
        ok = ok && GrabarGraficoGaleria(g + f.nombre + ".bmp", RampaComun(483, 17, f.arriba, f.abajo, {90, 110, 150}));
    ok = ok && GrabarGraficoGaleria(g + "barra_top_alpha.bmp", GraficosMundo::Mascara(483, 17, 255));
    ok = ok && GrabarGraficoGaleria(g + "barra_down_alpha.bmp", GraficosMundo::Mascara(483, 17, 255));

    const std::string otros = "Graficos\\botones\\Otros\\";
    const struct {
        const char* nombre;
        int tipo;
    } botones[] = {{"bot_ne_salir", 0}, {"bot_ne_play", 1}, {"bot_ne_grabar", 2}};
    // Both states of a button share the mark chosen by tipo and swap to a warm ground with a dark
    // mark when lit. The outline is the same for all, so one mask serves the six pictures.
    for (const auto& b : botones) {
        ok = ok && GrabarGraficoGaleria(otros + b.nombre + ".bmp", BotonGaleria({40, 60, 100}, {230, 235, 245}, b.tipo));
        ok = ok && GrabarGraficoGaleria(otros + b.nombre + "_on.bmp", BotonGaleria({240, 190, 60}, {20, 30, 60}, b.tipo));
    }
    {
        CImagenMundo alfa(20, 20, 0);
        // Must stay the same ellipse as in BotonGaleria, or the mask would cut the disc or show
        // its corners.
        alfa.Elipse(9.5, 9.5, 9.5, 9.5, alfa.Color({255, 255, 255}));
        ok = ok && GrabarGraficoGaleria(otros + "bot_ne_alpha.bmp", alfa);
    }
    if (ok && CrearCarpetasMundo("ayuda")) {
        // The - 1 leaves out the literal's closing null, which must not end up in the file.
        const std::vector<uint8_t> bytes(kAyudaGaleria, kAyudaGaleria + sizeof kAyudaGaleria - 1);
        ok = GrabarFicheroMundo("ayuda\\view_replays.html", bytes);
        g_nGraficosGaleria += ok ? 1 : 0;
    }
    return ok;
}

int NumGraficosGaleriaMundo()
{
    return g_nGraficosGaleria;
}
