// Benchmark of a headless Spanish season: the small sample world's database loaded, the four
// Spanish competitions of a new game (first and second divisions, cup, super cup) created, and
// every day of the season run through the team steps, the call-ups and the competitions' day with
// the quick simulation, up to the day the last competition finishes; timed per season.
#include "bench/competitions/temporada_bench.h"
#include "competitions/espana/liga1.h"
#include "competitions/fabrica.h"

namespace {

void BM_TemporadaEspana(benchmark::State& estado)
{
    static BenchTemporada::CMundo mundo("espana", false);
    int64_t partidos = 0, dias = 0;
    BenchTemporada::Correr(
        estado, mundo,
        [](CListaCompeticiones& lista) {
            // The awards record finishes only through steps that are not part of the game yet.
            const auto premios = FabricaCompeticiones::SetCreador(7000, nullptr);
            lista.CrearCompeticionesPartida();
            FabricaCompeticiones::SetCreador(7000, premios);
        },
        [&](CListaCompeticiones& lista) {
            if (auto* liga = dynamic_cast<CLiga1*>(lista.Buscar(1000)))
                partidos += liga->NumJornadas() * liga->PartidosPorJornadaLiga();
        },
        dias);
    estado.counters["first_division_matches"] = benchmark::Counter(static_cast<double>(partidos));
}
BENCHMARK(BM_TemporadaEspana)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
