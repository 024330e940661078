// paginaascenso: writes the small sample world with every Spanish division into a fresh folder, plays the
// season with the quick simulation until the promotion groups of the second division B and the third
// division have played their third matchday, and shows the results page of one of the two divisions
// switched to its promotion groups on an 800 x 600 screen (the third division's groups from the place
// given); the screen picture is also written as a binary PPM. With 8004 the Morvela trophy's page instead,
// once its semi-finals are played.
//
//     paginaascenso <1002|1026|8004> <picture.ppm> [first place] [seconds]
//
// Once the page is shown the file "<picture.ppm>.listo" appears; the program ends after the seconds
// (default 20) or when its window is closed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "competitions/enlacecompeticionesequipojuego.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/enlacepartidoequipo.h"
#include "competitions/espana/ligagrupos.h"
#include "competitions/verano/torneoverano.h"
#include "competitions/listacompeticiones.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/fechasconvocatoria.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/pantalla.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/win/crt.h"
#include "platform/win/reloj.h"
#include "platform/win/rutas.h"
#include "app/klbgfxdialog.h"
#include "screens/competitions/instalarpaginas.h"
#include "screens/competitions/liguillaascenso.h"
#include "screens/competitions/resultadosliga.h"
#include "tools/comun/argumentos.h"
#include "tools/paginaclasif/grabarppm.h"
#include "tools/paginaclasif/temporadarapida.h"

namespace {

constexpr int kJornadasAscenso = 3;

// Whether the season has come far enough for the page of competition `id`.
bool FaseJugada(CListaCompeticiones& lista, int32_t id)
{
    if (auto* t = dynamic_cast<CTorneoCuatro*>(lista.Buscar(id)))
        return t->Partido(0).m_bJugado && t->Partido(1).m_bJugado;
    for (int32_t division : {1002, 1026}) {
        auto* l = dynamic_cast<CLigaGruposEsp*>(lista.Buscar(division));
        if (!l || !l->AscensoFormado() || CVentanaLiguillaAscenso::JornadasJugadas(*l) < kJornadasAscenso)
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    constexpr const char* kUso = "usage: paginaascenso <1002|1026> <picture.ppm> [first place] [seconds]\n";
    if (const int estado = argumentos::Revisar(argc, argv, "paginaascenso", kUso); estado != argumentos::kSeguir)
        return estado;
    if (argc < 3) {
        std::fputs(kUso, stderr);
        return 2;
    }
    const int32_t id = std::atoi(argv[1]);
    const std::string salida = argv[2];
    const int primero = argc > 3 ? std::atoi(argv[3]) : 0;
    const int segundos = argc > 4 ? std::atoi(argv[4]) : 20;

    COpcionesMundo opciones;
    opciones.m_bPequeno = true;
    opciones.m_bEspanaCompleta = true;
    std::vector<int32_t> ids = {1000, 1001, 1002, 1026};
    if (id == 8004)
        ids = {1000, 1001, 8004};
    const std::string carpeta = PrepararHerramienta("paginaascenso", opciones, ids, false);
    if (carpeta.empty())
        return 1;
    CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;

    JugarTemporadaRapida(420, [&](const CNXDate&) { return FaseJugada(lista, id); });
    const CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    std::printf("paginaascenso: %d/%d/%d\n", fecha.GetDay(), fecha.GetMonth(), fecha.GetYear());

    InstalarPaginasCompeticion();
    CGFXPantalla::Abrir(800, 600, "paginaascenso");
    CCompeticion* competicion = lista.Buscar(id);
    int resultado = 1;
    {
        CKlbGFXDialog pantalla;
        CrearFondoPagina(pantalla);
        CPaginaCompeticion* pagina = competicion ? competicion->CrearPaginaPrincipal(0) : nullptr;
        auto* resultados = dynamic_cast<CPantallaResultadosLiga*>(pagina);
        auto* vistas = dynamic_cast<CPaginaConVistas*>(pagina);
        if (!vistas && pagina && pagina->PuedeAbrir(&pantalla, competicion) &&
            pagina->Abrir(&pantalla, competicion, 1, 0)) {
            // A tournament's page, as it opens.
            if (MostrarYGrabarPagina(salida, segundos, "paginaascenso"))
                resultado = 0;
        } else if (vistas && pagina->Abrir(&pantalla, competicion, 1, 0) && vistas->CambiarVista(1)) {
            if (auto* ascenso = resultados ? dynamic_cast<CVentanaLiguillaAscenso*>(resultados->PaginaFase(0)) : nullptr) {
                ascenso->MostrarGrupos(primero);
                if (ascenso->Desplazador().IsCreated())
                    ascenso->Desplazador().Barra().SetPos(ascenso->Primero(), true);
            }
            if (MostrarYGrabarPagina(salida, segundos, "paginaascenso"))
                resultado = 0;
        } else {
            std::fprintf(stderr, "paginaascenso: no promotion groups page for %d\n", id);
        }
        LiberarPagina(pagina);
        pantalla.Close();
    }
    TerminarHerramienta(carpeta);
    return resultado;
}
