// progresotemporadas: writes the small sample world with every Spanish division into a fresh folder,
// plays a number of seasons with the quick simulation (each ended by the season change, which
// records every league club's final place and moves the promoted and relegated clubs), and shows the
// seasons progress chart (969) on an 800 x 600 screen for a club of the asked division's first part,
// with the division's next club in the second series. The screen picture is also written as a
// binary PPM.
//
//     progresotemporadas <league id> <picture.ppm> [seasons] [seconds]
//
// Four seasons by default.
//
// Once the screen is shown the file "<picture.ppm>.listo" appears; the program ends after the seconds
// (default 20) or when its window is closed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "competitions/competicion.h"
#include "competitions/listacompeticiones.h"
#include "core/contexto.h"
#include "core/listaequipos.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/pantalla.h"
#include "platform/lienzo/gfx/sistema.h"
#include "screens/competitions/info/pantallaprogresotemporadas.h"
#include "screens/competitions/instalarpaginas.h"
#include "tools/comun/argumentos.h"
#include "tools/paginaclasif/grabarppm.h"
#include "tools/paginaclasif/temporadarapida.h"

int main(int argc, char** argv)
{
    constexpr const char* kUso = "usage: progresotemporadas <league id> <picture.ppm> [seasons] [seconds]\n";
    if (const int estado = argumentos::Revisar(argc, argv, "progresotemporadas", kUso); estado != argumentos::kSeguir)
        return estado;
    if (argc < 3) {
        std::fputs(kUso, stderr);
        return 2;
    }
    const int32_t idLiga = std::atoi(argv[1]);
    const std::string salida = argv[2];
    const int temporadas = argc > 3 ? std::atoi(argv[3]) : 4;
    const int segundos = argc > 4 ? std::atoi(argv[4]) : 20;

    COpcionesMundo opciones;
    opciones.m_bPequeno = true;
    opciones.m_bEspanaCompleta = true;
    const std::string carpeta =
        PrepararHerramienta("progresotemporadas", opciones, {1000, 1001, 1002, 1026, 1003, 5004}, false);
    if (carpeta.empty())
        return 1;
    CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
    InstalarPaginasCompeticion();

    for (int t = 0; t < temporadas; ++t) {
        JugarTemporadaRapida(420, [&](const CNXDate& f) { return lista.TodasTerminadas(f); }, t == 0);
        const CNXDate fecha = *CContextoJuego::m_pFechaActual;
        const bool cambio = lista.CambioTemporada(fecha);
        std::printf("progresotemporadas: season %d ended on %d/%d/%d%s\n", t + 1, fecha.GetDay(), fecha.GetMonth(),
                    fecha.GetYear(), cambio ? "" : " (not finished: no season change)");
        if (!cambio)
            break;
    }

    CCompeticion* liga = lista.Buscar(idLiga);
    if (!liga || liga->GetNumEquiposGrupo(0) < 2) {
        std::fprintf(stderr, "progresotemporadas: no league %d with two clubs\n", idLiga);
        return 1;
    }
    CEquipo* equipo = CContextoJuego::m_pListaEquipos->GetEquipo(liga->GetEquipoGrupo(0, 0));
    const uint16_t segundo = liga->GetEquipoGrupo(0, 1);

    CGFXPantalla::Abrir(800, 600, "progresotemporadas");
    int resultado = 1;
    {
        CPantallaProgresoTemporadas pantalla;
        if (pantalla.Init(nullptr, equipo, (idLiga << 16) | 0)) {
            // The second club as its drop-down's choice gives it.
            CGFXButtonControl opcion;
            if (opcion.Create(&pantalla, CRectangulo(0, 0, 5, 5), "", 0, 2)) {
                opcion.SetData(segundo);
                pantalla.Notify(GFX_EV_CLICK, &opcion);
                opcion.Close();
            }
            if (MostrarYGrabarPagina(salida, segundos, "progresotemporadas"))
                resultado = 0;
        } else {
            std::fprintf(stderr, "progresotemporadas: the screen could not be built\n");
        }
    }
    TerminarHerramienta(carpeta);
    return resultado;
}
