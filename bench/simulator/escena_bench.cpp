// The drawn match's cost: one frame of the generated scene (stadium, grass, lines, goals, ball and
// 25 figures) at 800x600 from the broadcast side, with the machine's load beside it; argument 1
// adds the display over it (scoreboard, tactic panels, incident box, player's panel and radar),
// argument 2 the display of the kick-off sequence, under the cinema bands.
// Its CPU time is the whole process's: the software rasterizer's own threads draw the frame while
// the benchmark's thread waits for them, so that column is the frame's cost on one core.
#include <benchmark/benchmark.h>
#include <unistd.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without valgrind's header the marks do nothing: the benchmark still runs, only the counted run
// under callgrind needs it (the valgrind package).
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gl/contextogl.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/win/rutas.h"
#include "simulator/presentation/dialogogol.h"
#include "simulator/presentation/elementospartido.h"
#include "simulator/presentation/marcador.h"
#include "simulator/presentation/menuspartido.h"
#include "simulator/simulador.h"
#include "tools/simgen/simgen.h"
#include "carpeta_bench.h"
#include "lado_bench.h"

namespace {

// The simulator data made once into a temporary game folder (models and pictures; the figures
// stand in their rest pose).
class CCarpetaEscenaBench : public CCarpetaTemporalBench {
public:
    CCarpetaEscenaBench() : CCarpetaTemporalBench("klb_escena_bench_")
    {
        COpcionesSimgen o;
        o.m_Kits = {{100, 0xC02020, 0xFFFFFF}, {200, 0x2040C0, 0xFFFFFF}};
        CResumenSimgen r;
        m_bHecha = GeneraModelosSimgen(o, r) && GeneraImagenesSimgen(o, r) && GeneraKitsSimgen(o, false, r);
    }
    bool m_bHecha = false;
};

void EscenaGenerada800x600(benchmark::State& state)
{
    CCarpetaEscenaBench carpeta;
    CGFX3DDevice d;
    if (!carpeta.m_bHecha || !d.Create(800, 600)) {
        state.SkipWithError("no simulator data or no OpenGL context");
        return;
    }
    CControlPartido control;
    control.m_Opciones.m_nModo = COpcionesPartido::kModoVer3D;
    control.m_Opciones.m_nRenderizador = 2;
    control.m_Opciones.m_nSombras = 1;
    control.m_Datos.m_nLargo = 105;
    control.m_Datos.m_nAncho = 68;
    control.m_Datos.m_nTerreno = 1;
    control.m_Datos.m_nAsistencia = 80;
    control.m_Datos.m_bModelo = 1;
    for (int i = 0; i < 5; ++i)
        control.m_Datos.m_anTipoGrada[i] = 4;
    LadoBench(control.m_aEquipos[0], 100, 1000);
    LadoBench(control.m_aEquipos[1], 200, 2000);
    control.m_aEquipos[0].SetNombre("LOCALES");
    control.m_aEquipos[1].SetNombre("VISITANTES");
    auto sim = std::make_unique<CSimulador>(&control);
    sim->m_bSinVentana = 1;
    sim->m_nSemillaPartido = 5;
    sim->Cargar();
    sim->PasoLocal();  // everyone in place for the kick-off
    const bool elementos = state.range(0) != 0;
    if (elementos) {
        // The clock stands still, so that the timed panels stay up.
        g_pRelojMenusPartido = [] { return 1000u; };
        CargarRecursosMenus();
        CrearMenusPartido(*sim);
        sim->m_bIndicadores = 1;
        sim->m_nEstado = state.range(0) == 2 ? CSimulador::kSecInicio : CSimulador::kJuego;
        sim->m_nAnchoPantalla = 800;
        sim->m_nAltoPantalla = 600;
        sim->PonerEsquinaRadar(3);
        ObtenerMarcador().m_bVisible = 1;
        MostrarNombreTactica(*sim, 0, "4-4-2");
        MostrarNombreTactica(*sim, 1, "4-3-3");
        MostrarIncidencia(*sim, 2, "9 DELANTERO", "FALTA");
        sim->m_Balon.m_pPoseedor = sim->m_Balon.m_pUltimoToque = &sim->m_aEquipos[0].m_aJugadores[9];
    }
    CGFX3DCamera& c = sim->m_Camara.Motor();
    c.SetZoom(10.0f);
    c.SetEye(C3DPoint(0.0f, -60.0f, 30.0f));
    c.SetTarget(C3DPoint(0.0f, 0.0f, 0.0f));
    int paso = 0;
    const auto frame = [&] {
        c.SetEye(C3DPoint(static_cast<float>(paso++ % 40) - 20.0f, -60.0f, 30.0f));
        sim->DibujarFrame(d);
        d.Finish();
    };
    // KLB_VOLCADO_ESCENA names a PPM file that receives the last frame, for a look.
    const auto volcado = [&] {
        const char* v = std::getenv("KLB_VOLCADO_ESCENA");
        if (!v)
            return;
        std::vector<uint32_t> px;
        d.LeePixeles(px);
        FILE* f = std::fopen(v, "wb");
        if (!f)
            return;
        std::fprintf(f, "P6 %d %d 255\n", d.Width(), d.Height());
        for (uint32_t argb : px) {
            const unsigned char rgb[3] = {static_cast<unsigned char>(argb >> 16), static_cast<unsigned char>(argb >> 8),
                                          static_cast<unsigned char>(argb)};
            std::fwrite(rgb, 1, 3, f);
        }
        std::fclose(f);
    };
    // KLB_FRAMES_CALLGRIND=N: four frames (the driver compiles its shaders), then N frames between
    // the marks that start and stop callgrind's count (run under `valgrind --tool=callgrind
    // --instr-atstart=no`), the last one written out (the same frame in every run), and no timing.
    if (const char* n = std::getenv("KLB_FRAMES_CALLGRIND")) {
        for (int i = 0; i < 4; ++i)
            frame();
        CALLGRIND_START_INSTRUMENTATION;
        for (int i = std::atoi(n); i > 0; --i)
            frame();
        CALLGRIND_STOP_INSTRUMENTATION;
        // The counters are not reported for a skipped run: the last frame's go to the error stream.
        const CGFX3DDevice::SCuentas& ultimo = d.Cuentas();
        std::fprintf(stderr, "last frame: draws %d programs %d textures %d uploads %d (%.1f kB)\n", ultimo.nDibujos,
                     ultimo.nProgramas, ultimo.nTexturas, ultimo.nSubidas,
                     static_cast<double>(ultimo.nBytesSubidos) / 1024.0);
        state.SkipWithError("frames counted, not timed");
    }
    for (auto _ : state)
        frame();
    volcado();
    int figuras = 3;
    for (const CEquipoSim& e : sim->m_aEquipos)
        figuras += e.m_nNumJugadores;
    double carga[1] = {0.0};
    if (getloadavg(carga, 1) < 1)
        carga[0] = -1.0;
    state.counters["figures"] = figuras;
    state.counters["load"] = carga[0];
    // What the last frame handed the driver.
    const CGFX3DDevice::SCuentas& cuentas = d.Cuentas();
    state.counters["draws"] = cuentas.nDibujos;
    state.counters["programs"] = cuentas.nProgramas;
    state.counters["textures"] = cuentas.nTexturas;
    state.counters["uploads"] = cuentas.nSubidas;
    state.counters["upload_kB"] = static_cast<double>(cuentas.nBytesSubidos) / 1024.0;
    state.counters["overlay_px_blended"] = static_cast<double>(cuentas.nPixelesMezclados);
    state.counters["overlay_px_opaque"] = static_cast<double>(cuentas.nPixelesOpacos);
    state.counters["flushes"] = cuentas.nEntregas;
    state.counters["overlay_px_copied"] = static_cast<double>(cuentas.nPixelesCopiados);
    state.SetLabel(CContextoGL::Instancia().Renderer());
    if (elementos) {
        sim->m_Balon.m_pPoseedor = sim->m_Balon.m_pUltimoToque = nullptr;
        ListaMenus.DestruyeTodosMenus();
        LiberarRecursosMenus();
        g_pRelojMenusPartido = nullptr;
    }
}
BENCHMARK(EscenaGenerada800x600)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime();

}  // namespace
