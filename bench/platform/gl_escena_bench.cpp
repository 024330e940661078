// A match frame on the 3D device at 800 x 600 headless: stadium, 25 figures with shadows, goals with nets, ball, overlays.
#include <benchmark/benchmark.h>

#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/escenaprueba.h"

static void BM_PartidoDibujado800x600(benchmark::State& state)
{
    CGFX3DDevice d;
    if (!d.Create(800, 600)) {
        state.SkipWithError(("no OpenGL context: " + d.Error()).c_str());
        return;
    }
    CEscenaPrueba3D escena;
    escena.Prepara(d, static_cast<int>(state.range(0)));
    // One frame before timing: the programs are compiled on their first use.
    escena.Dibuja(d, 0);
    d.Finish();
    int paso = 0;
    for (auto _ : state) {
        escena.Dibuja(d, paso++);
        d.Finish();
    }
}
// The argument is the texture filter mode: 2 mip-mapping, 3 trilinear.
BENCHMARK(BM_PartidoDibujado800x600)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();
