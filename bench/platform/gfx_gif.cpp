// Speed of the shirt pictures' conversion to a palette and of the GIF writer.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/lienzo/flujo.h"
#include "platform/lienzo/gfx/gif.h"
#include "platform/lienzo/gfx/superficie.h"

namespace {

// 256 x 256 bytes: noise over all values (the table restarts often) or
// horizontal bands (long strings).
std::vector<uint8_t> Indices(bool ruido)
{
    std::vector<uint8_t> v(256 * 256);
    uint32_t estado = 12345;
    for (size_t i = 0; i < v.size(); ++i) {
        estado = estado * 1103515245u + 12345u;
        v[i] = ruido ? static_cast<uint8_t>(estado >> 16) : static_cast<uint8_t>(i / 2048);
    }
    return v;
}

// A stream that only counts the bytes it is given.
class FlujoContador : public CNXOutputStream {
public:
    bool IsOpen() const override { return true; }
    int32_t GetPosition() const override { return m_nBytes; }
    int32_t GetSize() const override { return m_nBytes; }
    bool Seek(int32_t) override { return false; }

protected:
    int EscribirBytes(const void*, int bytes) override
    {
        m_nBytes += bytes;
        return bytes;
    }

private:
    int32_t m_nBytes = 0;
};

void EscribirIndices(benchmark::State& state, bool ruido)
{
    const std::vector<uint8_t> v = Indices(ruido);
    CColor paleta[256];
    for (int i = 0; i < 256; ++i)
        paleta[i] = CColor(i, i, i);
    for (auto _ : state) {
        FlujoContador f;
        benchmark::DoNotOptimize(EscribirGIF(f, v.data(), 256, 256, 256, paleta));
        benchmark::DoNotOptimize(f.GetSize());
    }
}

void BM_EscribirRuido(benchmark::State& state) { EscribirIndices(state, true); }
BENCHMARK(BM_EscribirRuido);

void BM_EscribirFranjas(benchmark::State& state) { EscribirIndices(state, false); }
BENCHMARK(BM_EscribirFranjas);

// A shirt of a gradient and a badge converted to a 252-colour cube.
void BM_ConvertirCamiseta(benchmark::State& state)
{
    CGFXSurface camiseta;
    camiseta.Create(256, 256, 32);
    camiseta.Gradient(camiseta.Rect(), CColor(200, 20, 20), CColor(20, 20, 200));
    camiseta.FillRect(CRectangulo(44, 16, 113, 88), CColor(10, 200, 40));
    CColor paleta[256];
    for (int i = 0; i < 252; ++i)
        paleta[i] = CColor(i % 6 * 51, i / 6 % 7 * 42, i / 42 * 51);
    CGFXSurface destino;
    destino.Create(256, 256, 8);
    destino.SetPalette(paleta, 256);
    for (auto _ : state)
        benchmark::DoNotOptimize(destino.Convert(camiseta, CGFXSurface::kConvertirPaleta));
}
BENCHMARK(BM_ConvertirCamiseta);

}  // namespace
