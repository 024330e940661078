// A match's load of its animation set from the clip files of a game folder (the generator's
// skeleton and every record's clip, written an hour before the run, as an installed game holds
// them): argument 0 reads every file again for each match, argument 1 takes the set the last
// match read while no file changed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <system_error>

#include "competitions/controlpartido.h"
#include "simulator/animacionessim.h"
#include "simulator/simulador.h"
#include "carpeta_bench.h"
#include "tools/simgen/simgen.h"

namespace {

void CargaClipsDeFicheros(benchmark::State& state)
{
    CCarpetaTemporalBench carpeta("klb_bench_clips_");
    CResumenSimgen resumen;
    if (!GeneraAnimacionesSimgen(1, resumen)) {
        state.SkipWithError("the clips could not be written");
        return;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto antes = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(GetCarpetaJuego(), ec))
        if (e.is_regular_file(ec))
            fs::last_write_time(e.path(), antes, ec);
    InstalarAnimacionesSimgen();
    const bool guardada = state.range(0) != 0;
    OlvidarAnimacionesHechas();
    CControlPartido control;
    int clips = 0;
    for (auto _ : state) {
        if (!guardada)
            OlvidarAnimacionesHechas();
        CSimulador sim(&control);
        sim.CargarAnimaciones();
        clips = sim.m_pAnimaciones ? sim.m_pAnimaciones->NumCargadas() : 0;
        benchmark::DoNotOptimize(clips);
    }
    state.counters["clips"] = clips;
    OlvidarAnimacionesHechas();
}
BENCHMARK(CargaClipsDeFicheros)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
