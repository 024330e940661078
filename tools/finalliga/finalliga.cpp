// finalliga: writes the small sample world with every Spanish division, England and Argentina into a
// fresh folder, plays the season with the quick simulation until every league part hands out its
// end-of-season window, and shows the end of the leagues (946) on an 800 x 600 screen, on the view
// asked for: Spain's country view (22), another country by its code (30 England, 3 Argentina), or one
// of Spain's group views (1002, 1026 for the third division's first ten groups, 1036 for the others).
// With 1004, 1005 or 1006 the results page of that English division switched to its play-off (settled
// by then) instead, its background under the game's top bar as the game's frame draws it. The screen
// picture is also written as a binary PPM.
//
//     finalliga <view> <picture.ppm> [seconds]
//
// Once the screen is shown the file "<picture.ppm>.listo" appears; the program ends after the seconds
// (default 20) or when its window is closed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "competitions/enlacecompeticionesequipojuego.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/enlacepartidoequipo.h"
#include "competitions/listacompeticiones.h"
#include "app/klbgfxdialog.h"
#include "competitions/paginacompeticion.h"
#include "competitions/premiosganadores.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/fechasconvocatoria.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "platform/lienzo/gfx/pantalla.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/crt.h"
#include "platform/win/rutas.h"
#include "screens/competitions/instalarpaginas.h"
#include "screens/competitions/info/pantallasinfo.h"
#include "screens/competitions/resultadosliga.h"
#include "tools/comun/argumentos.h"
#include "tools/paginaclasif/grabarppm.h"
#include "tools/paginaclasif/temporadarapida.h"

namespace {

// The league parts of the list that do not hand out their end-of-season window yet, as "id/part"
// (printed when the season ran out before they settled).
std::string PartesSinVentana(CListaCompeticiones& lista)
{
    std::string r;
    PremiosTemporada::RecorrerPartesSinVentana(lista, [&r](CCompeticion* c, int j) {
        if (!r.empty())
            r.push_back(' ');
        r.append(std::to_string(c->GetId())).push_back('/');
        r.append(std::to_string(j));
        return true;
    });
    return r;
}

// The page's background moved down under the game's top bar, where the game's frame draws it: the
// tool's page has no frame, so its picture was drawn from row 0 and the plates that the pictures
// lay under the finals' black texts (the winner's caption, the match box and its score) stood 52
// pixels above them.
void FondoBajoLaBarra(CKlbGFXDialog& pantalla)
{
    CGFXSurface& fondo = pantalla.Fondo();
    CGFXSurface copia;
    if (fondo.IsEmpty() || !copia.Create(fondo))
        return;
    if (!fondo.Create(800, 600, GFXGetDepth()))
        return;
    fondo.FillRect(CRectangulo(0, 0, 800, 600), CColor(24, 48, 92));
    fondo.DrawBitmap(copia, 0, CKlbGFXDialog::kAltoBarraArriba);
    pantalla.Invalidate(false);
}

}  // namespace

int main(int argc, char** argv)
{
    constexpr const char* kUso = "usage: finalliga <22|30|3|1002|1026|1036|1004|1005|1006> <picture.ppm> [seconds]\n";
    if (const int estado = argumentos::Revisar(argc, argv, "finalliga", kUso); estado != argumentos::kSeguir)
        return estado;
    if (argc < 3) {
        std::fputs(kUso, stderr);
        return 2;
    }
    const int vista = std::atoi(argv[1]);
    const std::string salida = argv[2];
    const int segundos = argc > 3 ? std::atoi(argv[3]) : 20;

    COpcionesMundo opciones;
    opciones.m_bPequeno = true;
    opciones.m_bEspanaCompleta = true;
    opciones.m_bInglaterra = true;
    opciones.m_bArgentina = true;
    const std::string carpeta = PrepararHerramienta(
        "finalliga", opciones, {1000, 1001, 1002, 1026, 1003, 1004, 1005, 1006, 1014, 1015, 3006, 5004}, true);
    if (carpeta.empty())
        return 1;
    CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
    // The windows come from the screens' page makers.
    InstalarPaginasCompeticion();

    JugarTemporadaRapida(420, [&](const CNXDate&) { return PartesSinVentana(lista).empty(); });
    const CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    const std::string pendientes = PartesSinVentana(lista);
    std::printf("finalliga: %d/%d/%d%s%s\n", fecha.GetDay(), fecha.GetMonth(), fecha.GetYear(),
                pendientes.empty() ? "" : ", not settled: ", pendientes.c_str());

    CGFXPantalla::Abrir(800, 600, "finalliga");
    int resultado = 1;
    if (vista >= 1004 && vista <= 1006) {
        // An English division's play-off, as its results page's play-off button opens it.
        CKlbGFXDialog pantalla;
        CrearFondoPagina(pantalla);
        CCompeticion* liga = lista.Buscar(vista);
        CPaginaCompeticion* pagina = liga ? liga->CrearPaginaPrincipal(0) : nullptr;
        auto* vistas = dynamic_cast<CPaginaConVistas*>(pagina);
        if (vistas && pagina->Abrir(&pantalla, liga, 1, 0) && vistas->CambiarVista(1) && vistas->Vista() == 1) {
            FondoBajoLaBarra(pantalla);
            if (MostrarYGrabarPagina(salida, segundos, "finalliga"))
                resultado = 0;
        } else {
            std::fprintf(stderr, "finalliga: no play-off page for %d\n", vista);
        }
        LiberarPagina(pagina);
        pantalla.Close();
    } else {
        CPantallaFinalesLiga pantalla;
        if (pantalla.Construir(nullptr)) {
            if (vista == 1002 || vista == 1026 || vista == 1036)
                pantalla.MostrarDivisionEspana(static_cast<uint16_t>(vista == 1036 ? 1026 : vista), vista == 1036 ? 10 : 0);
            else if (vista != 22) {
                pantalla.m_Selector.SeleccionarPais(vista);
                pantalla.OnSeleccion(nullptr);
            }
            if (MostrarYGrabarPagina(salida, segundos, "finalliga"))
                resultado = 0;
        } else {
            std::fprintf(stderr, "finalliga: the screen could not be built\n");
        }
    }
    TerminarHerramienta(carpeta);
    return resultado;
}
