// Benchmark of a headless season of all ten countries on the full sample world: the database
// loaded, every competition of a new game with the foreign leagues played (option 8) and the
// monthly awards, and every day of the season run through the team steps, the call-ups and the
// competitions' day with the quick simulation, up to the day the last competition (the season
// awards) finishes; timed per season, the database load included.
#include "bench/competitions/temporada_bench.h"
#include "core/opciones.h"

namespace {

void BM_TemporadaDiezPaises(benchmark::State& estado)
{
    static BenchTemporada::CMundo mundo("paises", false, BenchTemporada::CMundo::kCompleto);
    int64_t dias = 0;
    const uint8_t mostrar = CContextoJuego::m_bMostrarPartidos;
    BenchTemporada::Correr(
        estado, mundo,
        [](CListaCompeticiones& lista) {
            COpciones& o = *CContextoJuego::m_pOpciones;
            o.SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
            o.SetOpcion(OPCION_PREMIOS_MENSUALES, 1);
            CContextoJuego::m_bMostrarPartidos = 0;
            lista.CrearCompeticionesPartida();
        },
        [](CListaCompeticiones&) {}, dias);
    CContextoJuego::m_bMostrarPartidos = mostrar;
    estado.counters["days"] = benchmark::Counter(static_cast<double>(dias));
}
BENCHMARK(BM_TemporadaDiezPaises)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
