// The training screen's stand-in pictures, each plain and of the size the screen lays out.
#include "tools/makeworld/graficosentrenamiento.h"

#include <cstdio>
#include <string>
#include <vector>

#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/imagenmundo.h"

namespace {

int g_nGraficosEntrenamiento = 0;

bool GrabarGraficoEntrenamiento(const std::string& ruta, const CImagenMundo& img)
{
    return GraficosMundo::Grabar(ruta, img, g_nGraficosEntrenamiento);
}

CImagenMundo RampaEntrenamiento(int ancho, int alto, SColorMundo arriba, SColorMundo abajo, SColorMundo borde)
{
    return GraficosMundo::Rampa(ancho, alto, arriba, abajo, borde, 31);
}

// The colour of the staff group that runs an exercise code (the icons and the dialogs' cells).
SColorMundo ColorGrupoEntrenamiento(int codigo)
{
    switch (codigo) {
    case 4: case 10: case 12: return {70, 120, 200};             // tactics
    case 5: case 6: case 13: return {210, 120, 50};              // physical
    case 14: case 15: return {60, 170, 150};                     // medical
    default: return codigo >= 16 ? SColorMundo{190, 170, 40} : SColorMundo{70, 160, 70};  // goalkeeping, technique
    }
}

// An exercise icon: a disc of its group's colour with its code on a grass square; code 0 a bare one.
CImagenMundo IconoEntrenamiento(int codigo)
{
    CImagenMundo img = RampaEntrenamiento(65, 65, {60, 130, 60}, {40, 95, 40}, {25, 60, 25});
    if (codigo > 0) {
        img.Elipse(32, 30, 24, 24, img.Color(ColorGrupoEntrenamiento(codigo)));
        char texto[8];
        std::snprintf(texto, sizeof texto, "%d", codigo);
        img.Rotulo("helneb14", 32, 30, texto, img.Color({255, 255, 255}));
    }
    return img;
}

// An exercise dialog's background: title band, the labels' band and sixteen cells (two columns
// of eight, 160 x 54) with the exercise's small icon at the left of each.
CImagenMundo FondoDialogoEntrenamiento(bool porteros)
{
    CImagenMundo img = RampaEntrenamiento(325, 545, {25, 55, 35}, {10, 30, 20}, {90, 140, 100});
    img.Rectangulo(30, 20, 295, 38, img.Color({40, 85, 55}));
    const int n = porteros ? 13 : 16;
    for (int i = 0; i < n; ++i) {
        const int x = i < 8 ? 2 : 162, y = 56 + 54 * (i % 8);
        img.Rectangulo(x + 2, y + 2, x + 158, y + 52, img.Color({35, 75, 50}));
        const bool descanso = i == n - 1;
        const int codigo = descanso ? 0 : (porteros ? i + 16 : i + 1);
        const SColorMundo c = descanso ? SColorMundo{120, 120, 120} : ColorGrupoEntrenamiento(codigo);
        img.Elipse(x + 28, y + 27, 18, 18, img.Color(c));
    }
    return img;
}

const char kAyudaEntrenamiento[] =
    "<html><head><title>Entrenamiento</title></head><body><h1>Entrenamiento</h1>"
    "<p>La semana tiene 21 sesiones, tres por día. Elige uno o varios jugadores de la lista (al pasar el "
    "puntero sobre uno se ve su semana) y pulsa una sesión para escoger el ejercicio.</p><ul>"
    "<li>INVERTIR cambia la selección por el resto de la plantilla.</li>"
    "<li>AUTO prepara la semana con los entrenadores que tiene el club.</li>"
    "<li>ENTRENADORES muestra el cuerpo técnico y su nivel.</li></ul>"
    "<p>Cada ejercicio necesita a su entrenador: sin él, su botón no se puede elegir.</p></body></html>";

}  // namespace

bool EscribirGraficosEntrenamientoMundo()
{
    g_nGraficosEntrenamiento = 0;
    const std::string e = "Graficos\\Entrenamiento\\";
    bool ok = true;
    for (const char* parte : {"up", "center", "down"}) {
        const std::string base = e + "linea_" + parte;
        ok = ok && GrabarGraficoEntrenamiento(base + "_On.bmp",
                                              RampaEntrenamiento(210, 17, {240, 225, 150}, {200, 180, 100}, {255, 250, 210}));
        ok = ok && GrabarGraficoEntrenamiento(base + "_Off.bmp",
                                              RampaEntrenamiento(210, 17, {215, 222, 235}, {175, 185, 205}, {240, 245, 255}));
    }
    ok = ok && GrabarGraficoEntrenamiento(e + "linea_up_Alpha.bmp", GraficosMundo::Mascara(210, 17, 255));
    ok = ok && GrabarGraficoEntrenamiento(e + "linea_down_Alpha.bmp", GraficosMundo::Mascara(210, 17, 255));
    for (int i = 0; i < 29 && ok; ++i) {
        char nombre[16];
        std::snprintf(nombre, sizeof nombre, i < 16 ? "jc_%02d.bmp" : "ep_%02d.bmp", i < 16 ? i : i - 16);
        ok = GrabarGraficoEntrenamiento(e + nombre, IconoEntrenamiento(i));
    }
    {
        CImagenMundo mascara(65, 65, 0);
        mascara.Rectangulo(2, 2, 63, 63, mascara.Color({255, 255, 255}));
        ok = ok && GrabarGraficoEntrenamiento(e + "jc_Alpha.bmp", mascara);
    }
    ok = ok && GrabarGraficoEntrenamiento(e + "ico_on.bmp",
                                          RampaEntrenamiento(158, 52, {240, 210, 90}, {200, 160, 40}, {255, 240, 170}));
    {
        CImagenMundo marco(158, 52, 0);
        marco.Rectangulo(0, 0, 158, 52, marco.Color({110, 110, 110}));
        marco.Rectangulo(0, 0, 158, 3, marco.Color({255, 255, 255}));
        marco.Rectangulo(0, 49, 158, 52, marco.Color({255, 255, 255}));
        ok = ok && GrabarGraficoEntrenamiento(e + "ico_on_alpha.bmp", marco);
    }
    ok = ok && GrabarGraficoEntrenamiento(e + "entrefondo.jpg", FondoDialogoEntrenamiento(true));
    ok = ok && GrabarGraficoEntrenamiento(e + "entrefondo2.jpg", FondoDialogoEntrenamiento(false));
    {
        // The staff dialog: five rows with a light plate under each black name, the photos' frames.
        CImagenMundo fondo = RampaEntrenamiento(400, 505, {25, 55, 35}, {10, 30, 20}, {90, 140, 100});
        const uint8_t placa = fondo.Color({215, 225, 215}), fila = fondo.Color({40, 85, 55});
        const int filas[5][2] = {{3, 81}, {3, 146}, {3, 211}, {3, 276}, {39, 380}};
        for (const auto& f : filas) {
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
    return ok;
}

int NumGraficosEntrenamientoMundo()
{
    return g_nGraficosEntrenamiento;
}
