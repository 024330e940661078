// Loading and releasing the pictures that every screen shares.
#include "app/graficosnavegacion.h"

#include <string>

namespace {

// Fills and empties the one shared CGraficosNavegacion object that GraficosNavegacion() hands out.
// CargarGraficosNavegacion loads the buttons, statements and panel pieces each time it is called,
// while CargarGraficosMarco loads a frame pair only when the colour depth changed or one of its
// pictures is empty. That depth is kept here between calls. LiberarGraficosNavegacion empties both
// groups and forgets the depth.
int g_nProfundidadMarco = -1;  // colour depth the frame pictures were loaded at

void CargarNavegacion(CGFXSurface& s, const char* nombre)
{
    s.Create((std::string("Graficos\\navegacion\\") + nombre).c_str());
}

// A round button of the frame, drawn over the screen without a mask: the colour of its top-left
// corner, round the disc, is transparent. A picture whose corner has the colour of its middle has no
// surround and is kept whole.
void CargarBotonNavegacion(CGFXSurface& s, const char* nombre)
{
    // This first load has no transparent colour; it is there so that the corner pixel can be read
    // and used as the key in a second load.
    CargarNavegacion(s, nombre);
    // An empty picture has no pixels to read, and one with its own alpha needs no key colour.
    if (s.IsEmpty() || s.HasAlpha())
        return;
    const uint32_t clave = s.GetPixel(0, 0);
    // For a 40 x 40 picture this compares pixel (0, 0) with (20, 20). With equal colours the key
    // would make the disc itself transparent.
    if (clave == s.GetPixel(s.Width() / 2, s.Height() / 2))
        return;
    s.Create((std::string("Graficos\\navegacion\\") + nombre).c_str(), 0, static_cast<int>(clave));
}

// The standard and section buttons whose off and on pictures are two files of one root, in the
// order they load.
struct SParNavegacion {
    // A pointer to a member array, so that loading and releasing can walk the same table; g.*p.par
    // gives the two pictures inside the object.
    CGFXSurface (CGraficosNavegacion::*par)[2];
    const char* raiz;
};
constexpr SParNavegacion kParesNavegacion[] = {
    {&CGraficosNavegacion::salirMenu, "bot_salirmen"},
    {&CGraficosNavegacion::salir, "bot_salir"},
    {&CGraficosNavegacion::salirWin, "bot_salirwin"},
    {&CGraficosNavegacion::ayuda, "bot_ayuda"},
    {&CGraficosNavegacion::config, "bot_config"},
    {&CGraficosNavegacion::partido, "bot_partido"},
    {&CGraficosNavegacion::volver, "bot_volver"},
    {&CGraficosNavegacion::avanzar, "bot_avanzar"},
    {&CGraficosNavegacion::seguimiento, "bot_seguimiento"},
    {&CGraficosNavegacion::entrenamiento, "bot_entrenamiento"},
    {&CGraficosNavegacion::mercadoJugadores, "bot_mercado_jugadores"},
    {&CGraficosNavegacion::finanzas, "bot_finanzas"},
    {&CGraficosNavegacion::mercadoEntrenadores, "bot_mercado_entrenadores"},
};

// The order is on, off, alpha, so index 0 is the lit picture here, whereas in the button pairs
// index 0 is the off one.
void CargarDeclaracion(CGFXSurface (&d)[3], const char* raiz)
{
    const std::string base = std::string("graficos\\MenuManager2\\") + raiz;
    d[0].Create((base + "_on.bmp").c_str());
    d[1].Create((base + "_off.bmp").c_str());
    d[2].CreateAlpha((base + "_alpha.bmp").c_str());
}

}  // namespace

CGraficosNavegacion& GraficosNavegacion()
{
    // Built on the first call and kept until the program ends, so releasing destroys the pictures'
    // pixels but not this object.
    static CGraficosNavegacion graficos;
    return graficos;
}

void CargarGraficosNavegacion()
{
    CGraficosNavegacion& g = GraficosNavegacion();
    for (const SParNavegacion& p : kParesNavegacion) {
        CargarBotonNavegacion((g.*p.par)[0], (std::string(p.raiz) + "_off.bmp").c_str());
        CargarBotonNavegacion((g.*p.par)[1], (std::string(p.raiz) + "_on.bmp").c_str());
    }
    // The hub button is lit in both states.
    CargarBotonNavegacion(g.menuManager[0], "bot_menu_manager_on.bmp");
    CargarBotonNavegacion(g.menuManager[1], "bot_menu_manager_on.bmp");
    CargarDeclaracion(g.declaracion3, "declaracion3");
    CargarDeclaracion(g.declaracion2, "declaracion2");
    CargarDeclaracion(g.declaracion1, "declaracion1");
    CargarNavegacion(g.botonOpciones, "boton_opciones.bmp");
    CargarNavegacion(g.cierreOpciones, "boton_cierre_opciones.bmp");
    g.cierreOpcionesAlfa.CreateAlpha("Graficos\\navegacion\\boton_cierre_opciones_alpha.bmp");
    g.alfaOpciones.CreateAlpha("Graficos\\navegacion\\alpha_opciones.bmp");
    // Made from alfaOpciones, so it has to come after that picture is loaded.
    g.mascaraPanel.Create(g.alfaOpciones, 1);
}

void LiberarGraficosNavegacion()
{
    CGraficosNavegacion& g = GraficosNavegacion();
    for (const SParNavegacion& p : kParesNavegacion)
        for (CGFXSurface& s : g.*p.par)
            s.Destroy();
    // These pairs are not in kParesNavegacion and need their own release.
    for (CGFXSurface* par : {g.menuManager, g.panel}) {
        par[0].Destroy();
        par[1].Destroy();
    }
    for (CGFXSurface* d : {g.declaracion3, g.declaracion2, g.declaracion1})
        for (int i = 0; i < 3; ++i)
            d[i].Destroy();
    for (CGFXSurface* s : {&g.botonOpciones, &g.cierreOpciones, &g.cierreOpcionesAlfa, &g.alfaOpciones,
                           &g.mascaraPanel, &g.abajo, &g.abajoAlfa, &g.barraDer, &g.barraDerAlfa, &g.arriba,
                           &g.arribaAlfa})
        s->Destroy();
    g_nProfundidadMarco = -1;
}

bool CargarGraficosMarco(int profundidad)
{
    CGraficosNavegacion& g = GraficosNavegacion();
    // Compared before the stored depth is overwritten on the next line; the other way round a
    // change would never be seen.
    const bool cambio = profundidad != g_nProfundidadMarco;
    g_nProfundidadMarco = profundidad;
    bool cargado = false;
    struct Par {
        CGFXSurface* imagen;
        CGFXSurface* alfa;
        const char* rutaImagen;
        const char* rutaAlfa;
    };
    const Par pares[] = {
        {&g.abajo, &g.abajoAlfa, "Graficos\\navegacion\\abajo.jpg", "Graficos\\navegacion\\abajo_alpha.bmp"},
        {&g.barraDer, &g.barraDerAlfa, "Graficos\\navegacion\\barra_der.jpg", "Graficos\\navegacion\\barra_der_alpha.bmp"},
        {&g.arriba, &g.arribaAlfa, "Graficos\\navegacion\\arriba.jpg", "Graficos\\navegacion\\arriba_alpha.bmp"},
    };
    for (const Par& p : pares) {
        // Each pair is decided alone. A missing file leaves its picture empty, so that pair is
        // tried again on the next call even at the same depth.
        if (cambio || p.imagen->IsEmpty() || p.alfa->IsEmpty()) {
            p.imagen->Create(p.rutaImagen, 0, -1, profundidad);
            p.alfa->CreateAlpha(p.rutaAlfa);
            cargado = true;
        }
    }
    return cargado;
}
