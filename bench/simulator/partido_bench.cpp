// The simulator's cost: a headless match at the default length (8 minutes, 14,400 ticks), and per tick.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "simulator/simulador.h"
#include "lado_bench.h"

namespace {

struct SPartidoBench {
    CControlPartido control;
    std::unique_ptr<CSimulador> sim;
    explicit SPartidoBench(uint32_t semilla)
    {
        control.m_Opciones.m_nModo = COpcionesPartido::kModoVer3D;
        control.m_Opciones.m_nDuracion = 1;
        sim = PartidoCargadoBench(control, semilla);
    }
};

void PartidoSinVentana(benchmark::State& state)
{
    uint32_t semilla = 1;
    int64_t ticks = 0;
    for (auto _ : state) {
        SPartidoBench p(semilla++);
        for (int runs = 0; runs < 50 && !p.sim->m_bPartidoTerminado; ++runs)
            p.sim->Jugar();
        ticks += p.sim->m_nTickPartido;
        benchmark::DoNotOptimize(p.sim->m_aEquipos[0].m_nGoles);
    }
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
    // Seconds of wall time per simulated tick, the players' decisions, gait and crowding included.
    state.counters["s_por_tick"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PartidoSinVentana)->Unit(benchmark::kMillisecond);

// The teams' shared reckoning of one tick in open play: distances, nearest players, order, offside
// line and zones for both sides, and the marking of the side without the ball.
void DecisionesEquipos(benchmark::State& state)
{
    SPartidoBench p(5);
    CSimulador& s = *p.sim;
    for (int k = 0; k < 600 && !s.m_bPartidoTerminado; ++k)
        s.PasoLocal();
    s.m_nEstado = CSimulador::kJuego;
    for (auto _ : state) {
        for (CEquipoSim& e : s.m_aEquipos)
            e.RecalcularTactica();
        s.m_aEquipos[1 - (s.m_Balon.m_nUltimoEquipo == 1 ? 1 : 0)].AsignarMarcas();
        benchmark::DoNotOptimize(s.m_aEquipos[0].m_pDesignado);
    }
}
BENCHMARK(DecisionesEquipos)->Unit(benchmark::kMicrosecond);

void TickLocal(benchmark::State& state)
{
    uint32_t semilla = 3;
    auto p = std::make_unique<SPartidoBench>(semilla);
    for (auto _ : state) {
        if (p->sim->m_bPartidoTerminado || p->sim->m_nCodigoFin == CSimulador::kCodigoSalir) {
            state.PauseTiming();
            p = std::make_unique<SPartidoBench>(++semilla);
            state.ResumeTiming();
        }
        p->sim->PasoLocal();
    }
}
BENCHMARK(TickLocal)->Unit(benchmark::kMicrosecond);

// One step of the camera during a stoppage: the director plays the end-of-period sequence (follow
// the referee, four random players, the referee again), built anew when it ends.
void CamaraDirectorPaso(benchmark::State& state)
{
    SPartidoBench p(7);
    CSimulador& s = *p.sim;
    CCamaraPartido& cam = s.m_Camara;
    s.m_nEstado = CSimulador::kFinPeriodo;
    for (auto _ : state) {
        if (!cam.PlanoActivo())
            cam.m_nEstadoAnterior = 0;  // the next step starts the sequence again
        cam.CamaraEstado(33);
        benchmark::DoNotOptimize(cam.Motor().m_vOjo);
    }
}
BENCHMARK(CamaraDirectorPaso)->Unit(benchmark::kMicrosecond);

}  // namespace
