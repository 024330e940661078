// Benchmark of a headless English season: the small sample world with every English club loaded,
// England's four divisions, the two cups and the Charity Shield created as a new game does, and
// every day of the season (48 weeks, the play-offs and the cups) run through the team steps, the
// call-ups and the competitions' day with the quick simulation, up to the day the last division
// finishes; timed per season, the database load included.
#include "bench/competitions/temporada_bench.h"
#include "competitions/inglaterra/premierbase.h"
#include "core/opciones.h"

namespace {

void BM_TemporadaInglaterra(benchmark::State& estado)
{
    static BenchTemporada::CMundo mundo("inglaterra", true);
    int64_t partidos = 0, dias = 0;
    BenchTemporada::Correr(
        estado, mundo,
        [](CListaCompeticiones& lista) {
            // England's competitions are played when the other countries' are.
            CContextoJuego::m_pOpciones->SetOpcion(8, 1);
            for (int32_t id : {1003, 1006, 1004, 1005, 3001, 3002, 4001})
                lista.AnadirPorId(id);
            lista.Inicializar();
            lista.CargarTodas();
        },
        [&](CListaCompeticiones& lista) {
            for (int32_t id : {1003, 1004, 1005, 1006})
                if (auto* liga = dynamic_cast<CPremierBase*>(lista.Buscar(id)))
                    partidos += liga->GetNumPartidos();
        },
        dias);
    estado.counters["league_matches"] = benchmark::Counter(static_cast<double>(partidos));
    estado.counters["days"] = benchmark::Counter(static_cast<double>(dias));
}
BENCHMARK(BM_TemporadaInglaterra)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
