// Benchmark of the database load of a game over the full sample world: the
// four archives read into the game context's tables (the goal is well under
// 100 ms), with the world of the previous pass torn down first or into a new
// context, and each table apart.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "bench/mundobanco.h"
#include "core/archivofdi.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "platform/win/rutas.h"

namespace {

// The system's share of this thread's CPU time so far, in ms (the archives' mapping, the folders
// and the files a load opens, lists and deletes).
double MsSistema()
{
    rusage uso{};
    getrusage(RUSAGE_THREAD, &uso);
    return uso.ru_stime.tv_sec * 1e3 + uso.ru_stime.tv_usec * 1e-3;
}

// The full world, written once for the program's benchmarks (see CMundoBanco).
CMundoBanco& MundoCompleto()
{
    static CMundoBanco mundo("klb-bench-mundo");
    return mundo;
}

void BM_CargarBaseDatos(benchmark::State& estado)
{
    if (!MundoCompleto().Listo()) {
        estado.SkipWithError("the sample world could not be written");
        return;
    }
    CrearContextoJuego();
    const double sistema = MsSistema();
    for (auto _ : estado) {
        const bool ok = CargarBaseDatos();
        benchmark::DoNotOptimize(ok);
        if (!ok)
            estado.SkipWithError("the database did not load");
    }
    estado.counters["sistema_ms"] = (MsSistema() - sistema) / static_cast<double>(estado.iterations());
    estado.counters["equipos"] = CContextoJuego::m_pListaEquipos->GetNum();
    estado.counters["jugadores"] = CContextoJuego::m_pListaJugadores->GetNumJugadores();
    DestruirContextoJuego();
}
BENCHMARK(BM_CargarBaseDatos)->Unit(benchmark::kMillisecond);

// The load of a game started from the menu: into a new game context, so that no world is torn
// down first (each pass the previous context goes and a new one is made, untimed).
void BM_CargarBaseDatosContextoNuevo(benchmark::State& estado)
{
    if (!MundoCompleto().Listo()) {
        estado.SkipWithError("the sample world could not be written");
        return;
    }
    CrearContextoJuego();
    for (auto _ : estado) {
        estado.PauseTiming();
        DestruirContextoJuego();
        CrearContextoJuego();
        estado.ResumeTiming();
        const bool ok = CargarBaseDatos();
        benchmark::DoNotOptimize(ok);
        if (!ok)
            estado.SkipWithError("the database did not load");
    }
    estado.counters["jugadores"] = CContextoJuego::m_pListaJugadores->GetNumJugadores();
    DestruirContextoJuego();
}
BENCHMARK(BM_CargarBaseDatosContextoNuevo)->Unit(benchmark::kMillisecond);

void BM_CargarJugadores(benchmark::State& estado)
{
    if (!MundoCompleto().Listo()) {
        estado.SkipWithError("the sample world could not be written");
        return;
    }
    CrearContextoJuego();
    CrearCacheArchivos();
    for (auto _ : estado)
        CContextoJuego::m_pListaJugadores->Cargar();
    DestruirCacheArchivos();
    DestruirContextoJuego();
}
BENCHMARK(BM_CargarJugadores)->Unit(benchmark::kMillisecond);

void BM_BuscarEquipo(benchmark::State& estado)
{
    if (!MundoCompleto().Listo()) {
        estado.SkipWithError("the sample world could not be written");
        return;
    }
    CrearContextoJuego();
    CargarBaseDatos();
    const CListaEquipos& t = *CContextoJuego::m_pListaEquipos;
    uint32_t id = 0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(t.GetEquipo(id));
        id = (id + 37) % 10000;
    }
    DestruirContextoJuego();
}
BENCHMARK(BM_BuscarEquipo);

}  // namespace
