// paginaclasif: writes the small sample world with England, Italy and France into a fresh folder, plays
// the season with the quick simulation until the Premier League, Serie A and the French first division
// have played their twelfth matchday, and shows the standings page of one of them at that matchday on an
// 800 x 600 screen; the screen picture is also written as a binary PPM. With 1014 the world also holds
// Argentina and the season runs until its first division has played its twelfth matchday as well; the
// word "promedios" after the seconds switches that page to its relegation averages.
//
//     paginaclasif <1003|1007|1010|1014> <picture.ppm> [seconds] [promedios]
//
// Once the page is shown the file "<picture.ppm>.listo" appears; the program ends after the seconds
// (default 20) or when its window is closed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "competitions/argentina/ligaargentina.h"
#include "competitions/enlacecompeticionesequipojuego.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/enlacepartidoequipo.h"
#include "competitions/francia/france1.h"
#include "competitions/inglaterra/premierleague.h"
#include "competitions/italia/seriea.h"
#include "competitions/listacompeticiones.h"
#include "competitions/paginacompeticion.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/fechasconvocatoria.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/pantalla.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/win/crt.h"
#include "platform/win/reloj.h"
#include "platform/win/rutas.h"
#include "screens/competitions/clasificacionarg.h"
#include "screens/competitions/instalarpaginas.h"
#include "screens/competitions/widgets/paginasliga.h"
#include "tools/comun/argumentos.h"
#include "tools/makeworld/graficosclasificacion.h"
#include "tools/makeworld/graficospantallas.h"
#include "tools/makeworld/mundo.h"
#include "tools/paginaclasif/grabarppm.h"
#include "tools/paginaclasif/temporadarapida.h"

namespace {

constexpr int kJornadaMostrada = 12;

// A league's twelfth matchday complete and its last day past.
template <class Liga>
bool JornadaTerminadaLiga(Liga& liga, const CNXDate& hoy)
{
    const CNXDate fin = liga.GetFechaJornadaLiga(kJornadaMostrada - 1);
    return liga.GetPrimeraJornadaPendiente() >= kJornadaMostrada - 1 && (fin < hoy || fin == hoy);
}

// The day the matchday of the three leagues is over (the Premier League's twelfth match date played
// and past).
bool JornadaTerminada(CPremierLeague& premier, CSerieA& italia, CFrance1& francia, const CNXDate& hoy)
{
    const bool inglesa = premier.UltimaFechaJugada() >= kJornadaMostrada - 1 &&
                         premier.GetFechaLiga(kJornadaMostrada - 1) < hoy;
    return inglesa && JornadaTerminadaLiga(italia, hoy) && JornadaTerminadaLiga(francia, hoy);
}

// The Argentine first division's twelfth matchday complete and its day past (a league not asked for
// does not hold the season back).
bool JornadaTerminadaArg(const CLigaArgentina* liga, const CNXDate& hoy)
{
    return !liga || (liga->UltimaJornadaJugada() >= kJornadaMostrada - 1 &&
                     liga->GetFechaJornadaArg(kJornadaMostrada - 1) < hoy);
}

}  // namespace

int main(int argc, char** argv)
{
    constexpr const char* kUso = "usage: paginaclasif <1003|1007|1010|1014> <picture.ppm> [seconds] [promedios]\n";
    if (const int estado = argumentos::Revisar(argc, argv, "paginaclasif", kUso); estado != argumentos::kSeguir)
        return estado;
    if (argc < 3) {
        std::fputs(kUso, stderr);
        return 2;
    }
    const int32_t id = std::atoi(argv[1]);
    const std::string salida = argv[2];
    const int segundos = argc > 3 ? std::atoi(argv[3]) : 20;
    const bool promedios = argc > 4 && std::string(argv[4]) == "promedios";
    const bool argentina = id == CLigaArgentina::kId;

    const std::string carpeta = CarpetaHerramienta("paginaclasif");
    if (carpeta.empty())
        return 1;
    COpcionesMundo opciones;
    opciones.m_bPequeno = true;
    opciones.m_bInglaterra = true;
    opciones.m_bItalia = true;
    opciones.m_bFrancia = true;
    opciones.m_bArgentina = argentina;
    if (!GenerarMundo(opciones) || !EscribirGraficosPantallasMundo() || !EscribirGraficosClasificacionMundo()) {
        std::fprintf(stderr, "paginaclasif: the sample world could not be written\n");
        return 1;
    }

    std::vector<int32_t> ids = {1003, 1007, 1010};
    if (argentina)
        ids.push_back(CLigaArgentina::kId);
    if (!CargarMundoHerramienta("paginaclasif", ids, true))
        return 1;
    CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
    auto* premier = dynamic_cast<CPremierLeague*>(lista.Buscar(1003));
    auto* italia = dynamic_cast<CSerieA*>(lista.Buscar(1007));
    auto* francia = dynamic_cast<CFrance1*>(lista.Buscar(1010));
    auto* ligaArg = dynamic_cast<CLigaArgentina*>(lista.Buscar(CLigaArgentina::kId));
    if (!premier || !italia || !francia || (argentina && !ligaArg))
        return 1;

    // The days as the game plays them, every match by the quick simulation.
    JugarTemporadaRapida(400, [&](const CNXDate& hoy) {
        return JornadaTerminada(*premier, *italia, *francia, hoy) && JornadaTerminadaArg(ligaArg, hoy);
    });
    const CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    std::printf("paginaclasif: %d/%d/%d\n", fecha.GetDay(), fecha.GetMonth(), fecha.GetYear());

    InstalarPaginasCompeticion();
    CGFXPantalla::Abrir(800, 600, "paginaclasif");
    CCompeticion* competicion = lista.Buscar(id);
    int resultado = 1;
    {
        CGFXDialog pantalla;
        CrearFondoPagina(pantalla);
        CPaginaBase* pagina = competicion ? competicion->CrearPaginaClasificacion(0) : nullptr;
        if (pagina && pagina->Crear(&pantalla, competicion, 0, 0)) {
            if (auto* p = dynamic_cast<CPaginaClasificacion*>(pagina))
                p->PonerJornada(kJornadaMostrada);
            auto* paginaArg = dynamic_cast<CPaginaClasificacionArg*>(pagina);
            if (promedios && paginaArg)
                paginaArg->Selector().CambiarPromedios(nullptr);
            if (MostrarYGrabarPagina(salida, segundos, "paginaclasif"))
                resultado = 0;
        } else {
            std::fprintf(stderr, "paginaclasif: no standings page for %d\n", id);
        }
        LiberarPagina(pagina);
        pantalla.Close();
    }
    TerminarHerramienta(carpeta);
    return resultado;
}
