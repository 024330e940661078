// The whole-world probe: three headless seasons of every country's competitions on the full
// sample world, as a new game makes them, played the way the season loop plays them. It reports
// the time of the three seasons and fails (with what it saw, on the error output) when a
// competition that named a champion names none in a later season, when a new calendar starts
// before the day of its change, or when a club plays two matches on one day.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "club/instalarclub.h"
#include "competitions/enlacecompeticionesequipojuego.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/enlacepartidoequipo.h"
#include "competitions/listacompeticiones.h"
#include "core/archivofdi.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "platform/win/crt.h"
#include "platform/win/rutas.h"
#include "bench/competitions/temporada_bench.h"
#include "tests/comun/sondeo_temporadas.h"
#include "tools/makeworld/mundo.h"

namespace {

void BM_SondeoTresTemporadasMundo(benchmark::State& estado)
{
    static BenchTemporada::CMundo mundo("sondeo", false, BenchTemporada::CMundo::kCompleto);
    if (!mundo.Listo()) {
        estado.SkipWithError("the sample world could not be written");
        return;
    }
    int fallos = 0, partidos = 0;
    for (auto _ : estado) {
        // KLB_SONDEO_SEMILLA=N probes the seasons of another seed.
        const char* semilla = std::getenv("KLB_SONDEO_SEMILLA");
        const unsigned long n = semilla && *semilla ? std::strtoul(semilla, nullptr, 10) : 0;
        klb_srand(n > 0 && n <= UINT32_MAX ? static_cast<uint32_t>(n) : 2003);
        CrearContextoJuego();
        if (!BenchTemporada::CargarComoElJuego()) {
            DestruirContextoJuego();
            estado.SkipWithError("the database could not be loaded");
            return;
        }
        COpciones& opciones = *CContextoJuego::m_pOpciones;
        opciones.SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
        opciones.SetOpcion(OPCION_PREMIOS_MENSUALES, 1);
        CContextoJuego::m_bMostrarPartidos = 0;
        CListaCompeticiones& lista = *CContextoJuego::m_pListaCompeticiones;
        lista.CrearCompeticionesPartida();
        CContextoJuego::m_pListaEquipos->IniciarTemporada();
        lista.PrimeraFecha(*CContextoJuego::m_pFechaActual);
        CSondeoTemporadas sondeo;
        sondeo.Jugar(3);
        for (const std::string& f : sondeo.m_aFallos)
            std::fprintf(stderr, "%s\n", f.c_str());
        fallos += static_cast<int>(sondeo.m_aFallos.size());
        partidos += sondeo.m_nPartidosVistos / 2;
        lista.BorrarTodas();
        DestruirContextoJuego();
        DestruirCacheArchivos();
    }
    estado.counters["matches"] = benchmark::Counter(partidos);
    estado.counters["faults"] = benchmark::Counter(fallos);
    if (fallos > 0)
        estado.SkipWithError("the seasons showed faults (listed above)");
}
BENCHMARK(BM_SondeoTresTemporadasMundo)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
