// The match sound's cost: a headless match at the default length with the match sound on the sound
// library's silent output (a small bank of every match sound), against the same match without it;
// the difference per tick is the sound's cost.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "carpeta_bench.h"
#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "lado_bench.h"
#include "platform/tq4/tq4.h"
#include "simulator/simulador.h"

namespace {

// Every sound the match plays, half a second each; names keyed by the benchmark sides' ids.
bool EscribirBancoBench(const char* ruta)
{
    CTQ4EscritorBanco w;
    // All the entries below share this one clip, which keeps the bank small.
    const uint32_t clip = w.AniadirClip(TQ4Pcm(kTQ4FrecuenciaBanco / 2, 800), ETQ4Codec::Pcm16);
    std::vector<STQ4Fila> claves;
    // 100 and 200 are the team ids that PartidoCargadoBench gives the two sides.
    for (uint16_t k : {uint16_t{65535}, uint16_t{100}, uint16_t{200}})
        claves.push_back({k, clip});
    for (uint16_t k = 0; k <= 20; ++k)
        claves.push_back({k, clip});
    // The players' ids as LadoBench numbers them: 1000-1010 and 2000-2010. A change of ids there
    // must be repeated here.
    for (uint16_t k = 0; k < 11; ++k) {
        claves.push_back({static_cast<uint16_t>(1000 + k), clip});
        claves.push_back({static_cast<uint16_t>(2000 + k), clip});
    }
    for (int id = 0; id <= 99; ++id)
        w.AniadirClipEntrada(id, clip, 90, id == 94 ? kTQ4Bucle : 0, 0);
    for (int id = 101; id <= 450; ++id)
        w.AniadirTabla(id, claves, 90, 0, id >= 430 ? 1 : 2);
    return w.Escribir(ruta);
}

struct SPartidoSonidoBench {
    // The simulator holds a pointer to control, so control is declared first and destroyed after
    // it.
    CControlPartido control;
    std::unique_ptr<CSimulador> sim;
    SPartidoSonidoBench(uint32_t semilla, bool sonido)
    {
        control.m_Opciones.m_nModo = COpcionesPartido::kModoVer3D;
        control.m_Opciones.m_nDuracion = 1;
        // The switches are set before PartidoCargadoBench, which already loads the match with
        // these options.
        for (uint8_t& b : control.m_Opciones.m_abSonido)
            b = sonido ? 1 : 0;
        control.m_Opciones.m_nVolumen = 100;
        control.m_Opciones.m_nDispositivoSonido = 0xFFFF;
        sim = PartidoCargadoBench(control, semilla);
    }
    void Jugar()
    {
        // The cap of 50 calls ends the loop even if the match never reports its end.
        for (int runs = 0; runs < 50 && !sim->m_bPartidoTerminado; ++runs)
            sim->Jugar();
    }
};

void PartidoConSonidoNulo(benchmark::State& state)
{
    CCarpetaTemporalBench carpeta("klb_bench_sonido_");
    if (!EscribirBancoBench("SFX.dat")) {
        state.SkipWithError("the bank could not be written");
        return;
    }
    CTQ4SoundManager biblioteca;
    uint32_t reloj = 0;
    if (!biblioteca.Create() || !biblioteca.Init(CTQ4File("SFX.dat"), nullptr, TQ4_NDevices() - 1, 0, 2, "")) {
        state.SkipWithError("the library could not open the bank");
        return;
    }
    const CSimulador* actual = nullptr;
    // The library's time follows the simulated ticks at 33 ms each, not the wall clock, since a
    // headless match does not run in real time. reloj holds the finished matches: after one of
    // 14,400 ticks it stands at 475,200 ms, and the next match counts on from there.
    biblioteca.SetClock([&] { return reloj + (actual ? actual->m_nTickPartido * 33u : 0u); });
    TQ4_Manager() = &biblioteca;
    uint32_t semilla = 1;
    int64_t ticks = 0;
    double conSonido = 0, sinSonido = 0;
    for (auto _ : state) {
        using Reloj = std::chrono::steady_clock;
        const auto t0 = Reloj::now();
        {
            SPartidoSonidoBench p(semilla, true);
            actual = p.sim.get();
            p.Jugar();
            ticks += p.sim->m_nTickPartido;
            reloj += p.sim->m_nTickPartido * 33u;
            // Cleared while p still lives, so the clock never reads a destroyed simulator.
            actual = nullptr;
        }
        const auto t1 = Reloj::now();
        // The silent match stays out of the benchmark's own time; t2 and t3 measure it separately.
        state.PauseTiming();
        TQ4_Manager() = nullptr;
        const auto t2 = Reloj::now();
        {
            // The same seed as the match with sound, so that the two times can be compared.
            SPartidoSonidoBench p(semilla, false);
            p.Jugar();
        }
        const auto t3 = Reloj::now();
        TQ4_Manager() = &biblioteca;
        state.ResumeTiming();
        conSonido += std::chrono::duration<double, std::micro>(t1 - t0).count();
        sinSonido += std::chrono::duration<double, std::micro>(t3 - t2).count();
        ++semilla;
    }
    // The global pointer is cleared before the library behind it is destroyed.
    TQ4_Manager() = nullptr;
    biblioteca.Destroy();
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
    // Both times include loading and tearing down the match, and both are divided by the ticks of
    // the matches with sound. With 14,400 ticks, 720,000 us with sound and 576,000 without give 10
    // us per tick.
    state.counters["sound_us_per_tick"] = ticks > 0 ? (conSonido - sinSonido) / static_cast<double>(ticks) : 0.0;
    state.counters["match_us_per_tick"] = ticks > 0 ? sinSonido / static_cast<double>(ticks) : 0.0;
}
// Each iteration plays two whole matches, so the count is fixed at three, with seeds 1 to 3.
BENCHMARK(PartidoConSonidoNulo)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
