// Benchmark of the database's checksum a save carries, over the full sample world's archives:
// argument 0 sums the files at every save (every file taken as just changed, so nothing is kept),
// argument 1 as a game's later saves find them (unchanged since the sum before).
#include <time.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/mundobanco.h"
#include "club/partidaguardada.h"
#include "platform/win/rutas.h"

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
    std::string carpeta = (std::filesystem::temp_directory_path() / "klb-bench-checksum-XXXXXX").string();
    if (!::mkdtemp(carpeta.data())) {
        estado.SkipWithError("no temporary folder");
        return;
    }
    const std::string anterior = GetCarpetaJuego();
    SetCarpetaJuego(carpeta);
    if (PonerMundo(carpeta)) {
        SetRelojChecksumBaseDatos(estado.range(0) == 0 ? &RelojCero : &RelojAdelantado);
        uint32_t crc = ChecksumBaseDatos();
        for (auto _ : estado) {
            crc ^= ChecksumBaseDatos();
            benchmark::DoNotOptimize(crc);
        }
        SetRelojChecksumBaseDatos(nullptr);
    } else {
        estado.SkipWithError("the sample world could not be written");
    }
    SetCarpetaJuego(anterior);
    std::error_code ec;
    std::filesystem::remove_all(carpeta, ec);
}
BENCHMARK(BM_ChecksumBaseDatos)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
