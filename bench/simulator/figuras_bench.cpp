// 25 human figures stepped and posed every tick: the animation step (queue, frames, linking,
// displacement) and the mesh deformed from the skeleton, in microseconds a tick.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/win/rutas.h"
#include "simulator/animacionessim.h"
#include "simulator/presentation/catalogoanimaciones.h"
#include "simulator/presentation/humanosim.h"
#include "simulator/simulador.h"
#include "tools/simgen/simgen.h"

#include "carpeta_bench.h"

namespace {

// A temporary game folder with the generated skeleton and the gait records.
class CCarpetaFigurasBench : public CCarpetaTemporalBench {
public:
    CCarpetaFigurasBench() : CCarpetaTemporalBench("klb_figuras_bench_")
    {
        // The base constructor has already switched the game folder, so GetCarpetaJuego() names
        // the temporary one here, and the base destructor removes this tree with it.
        std::filesystem::create_directories(std::filesystem::path(GetCarpetaJuego()) / "simuldat" / "esquelanim");
        CEsqHum esq;
        EsqueletoSimgen(esq);
        esq.GuardaFichero((std::string("simuldat\\") + kEsqueletoSimgen).c_str());
        for (int r = 0; r <= 6; ++r) {
            CAnimacion a;
            // A record for which no clip can be generated is left without a file. The benchmark
            // asks for animations 0, 2 and 3, all inside this range.
            if (AnimacionSimgen(r, 2000, a))
                a.GuardaFichero(g_aCatalogoAnimaciones[r].szFichero, kEsqueletoSimgen);
        }
    }
};

void FigurasPasoYPose25(benchmark::State& state)
{
    // Declared first so that it is destroyed last: the folder outlives the simulator and the
    // figures.
    CCarpetaFigurasBench carpeta;
    CControlPartido control;
    control.m_Opciones.m_nModo = COpcionesPartido::kModoVer3D;
    CSimulador sim(&control);
    sim.CargarAnimaciones();
    CGFX3DMallaElastica base;
    if (!sim.m_pAnimaciones || MallaFiguraSimgen(false, base) < 0) {
        state.SkipWithError("no animation set or mesh");
        return;
    }
    std::vector<std::unique_ptr<CHumanoSim>> figuras;
    for (int i = 0; i < 25; ++i) {
        // The two indices run 0-10 under 0, 0-10 under 1 and 0-2 under 2; i = 24 gives (2, 2).
        auto f = std::make_unique<CHumanoSim>(i / 11, i % 11);
        f->m_Malla.Create(base);
        // The figures get a plain pointer; sim keeps the set and, being declared earlier, outlives
        // them.
        f->Iniciar(sim.m_pAnimaciones.get(), 0);
        f->m_Malla.Escala(C3DPoint(0.01f, 0.01f, 0.01f), C3DPoint(100.0f, 100.0f, 100.0f));
        f->PonerPosicion(C3DPoint(static_cast<float>(i) - 12.0f, 0.0f, 0.0f));
        // Speeds run from 0.15 to 0.24 and repeat every ten figures.
        f->m_fVelocidad = 0.15f + 0.01f * static_cast<float>(i % 10);
        figuras.push_back(std::move(f));
    }
    uint32_t tick = 0;
    for (auto _ : state) {
        // The choice moves on every 40 ticks and is offset by the figure's index, so the figures
        // do not all change to the same gait. At tick 0 figures 0, 1 and 2 ask for 0, 2 and 3; at
        // tick 40 figure 0 asks for 2.
        for (std::size_t i = 0; i < figuras.size(); ++i) {
            CHumanoSim& f = *figuras[i];
            // A figure changes gait now and then.
            f.PonerAnimacion(((tick / 40) + i) % 3 == 0 ? 0 : ((tick / 40) + i) % 3 == 1 ? 2 : 3, true, true);
            f.AvanzarAnimacion(true, false);
            f.m_Malla.Deforma();
        }
        ++tick;
        benchmark::DoNotOptimize(figuras[0]->m_Malla.GetVertices().data());
    }
    state.SetLabel("microseconds per tick of 25 figures");
}
BENCHMARK(FigurasPasoYPose25)->Unit(benchmark::kMicrosecond);

}  // namespace
