// Benchmark of the database's checksum a save carries, over the full sample world's archives:
// argument 0 sums the files at every save (every file taken as just changed, so nothing is kept),
// argument 1 as a game's later saves find them (unchanged since the sum before).
#include <time.h>

#include <cstdint>

#include <benchmark/benchmark.h>

#include "bench/mundobanco.h"
#include "club/partidaguardada.h"

namespace {

int64_t RelojCero()
{
    return 0;
}

// A minute ahead: the world's files, written as the program starts, count as long unchanged.
int64_t RelojAdelantado()
{
    struct timespec t {};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return (static_cast<int64_t>(t.tv_sec) + 60) * 1000000000 + t.tv_nsec;
}

void BM_ChecksumBaseDatos(benchmark::State& estado)
{
    const CMundoBanco mundo("klb-bench-checksum");
    if (!mundo.Listo()) {
        estado.SkipWithError("the sample world could not be written");
        return;
    }
    SetRelojChecksumBaseDatos(estado.range(0) == 0 ? &RelojCero : &RelojAdelantado);
    uint32_t crc = ChecksumBaseDatos();
    for (auto _ : estado) {
        crc ^= ChecksumBaseDatos();
        benchmark::DoNotOptimize(crc);
    }
    SetRelojChecksumBaseDatos(nullptr);
}
BENCHMARK(BM_ChecksumBaseDatos)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
