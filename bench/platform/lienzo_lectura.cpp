// Speed of the engine's memory reader on many small values, as the database
// loaders read their entries.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/lienzo/lectorbinario.h"

namespace {
std::vector<uint8_t> Datos(std::size_t bytes)
{
    std::vector<uint8_t> v(bytes);
    for (std::size_t i = 0; i < bytes; ++i)
        v[i] = static_cast<uint8_t>(i * 37 + 11);
    return v;
}
}  // namespace

// Mixed u8, u16 and u32 fields, 7 bytes a round.
void BM_LeerValoresPequenos(benchmark::State& estado)
{
    const std::vector<uint8_t> datos = Datos(static_cast<std::size_t>(estado.range(0)));
    for (auto _ : estado) {
        CNXReadBinaryFile f;
        f.OpenMemory(datos.data(), static_cast<int32_t>(datos.size()));
        uint32_t suma = 0;
        uint8_t b;
        uint16_t w;
        uint32_t d;
        while (f.Read(b) == 1 && f.Read(w) == 2 && f.Read(d) == 4)
            suma += b + w + d;
        benchmark::DoNotOptimize(suma);
    }
    estado.SetBytesProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_LeerValoresPequenos)->Arg(4096)->Arg(1 << 20);

// Encoded texts of 12 characters, as the names of the player entries.
void BM_DecodificarNombres(benchmark::State& estado)
{
    std::vector<uint8_t> datos;
    const char nombre[] = "Fernández 10";
    for (int i = 0; i < 10000; ++i) {
        datos.push_back(sizeof nombre);
        datos.push_back(0);
        datos.insert(datos.end(), nombre, nombre + sizeof nombre);
    }
    char buffer[64];
    for (auto _ : estado) {
        CNXReadBinaryFile f;
        f.OpenMemory(datos.data(), static_cast<int32_t>(datos.size()));
        int total = 0;
        while (const int n = f.Decode(buffer, sizeof buffer))
            total += n;
        benchmark::DoNotOptimize(total);
    }
    estado.SetItemsProcessed(estado.iterations() * 10000);
}
BENCHMARK(BM_DecodificarNombres);
