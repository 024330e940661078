// Benchmark of the quick simulation: 10,000 matches between clubs of the small
// sample world, each played whole through match play (crowd, live match,
// quick simulation, best players, season counters), timed per match; and one
// update of the live match of a 3D match, as the simulator's reports ask for it.
// Each run loads the world afresh, so that every repetition plays the same matches.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "competitions/controlpartido.h"
#include "core/archivofdi.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/paises.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/opcionespartido.h"
#include "core/partido.h"
#include "core/tactica.h"
#include "platform/win/crt.h"
#include "platform/win/rutas.h"
#include "tools/makeworld/mundo.h"

namespace {

constexpr int kPartidos = 10000;

// The small world, written once into a temporary folder that is removed when the program ends.
class CMundoEscrito {
public:
    CMundoEscrito()
    {
        std::string plantilla = (std::filesystem::temp_directory_path() / "klb-bench-partido-XXXXXX").string();
        if (::mkdtemp(plantilla.data()))
            m_sCarpeta = plantilla;
        if (m_sCarpeta.empty())
            return;
        SetCarpetaJuego(m_sCarpeta);
        COpcionesMundo opciones;
        opciones.m_bPequeno = true;
        CrearContextoJuego();
        m_bListo = GenerarMundo(opciones);
        DestruirContextoJuego();
        DestruirCacheArchivos();
    }
    ~CMundoEscrito()
    {
        std::error_code ec;
        if (!m_sCarpeta.empty())
            std::filesystem::remove_all(m_sCarpeta, ec);
    }
    bool Listo() const { return m_bListo; }
    const std::string& Carpeta() const { return m_sCarpeta; }

private:
    std::string m_sCarpeta;
    bool m_bListo = false;
};

CMundoEscrito& Mundo()
{
    static CMundoEscrito mundo;
    return mundo;
}

// The world as written, loaded for one run of a benchmark into a fresh game context of this
// thread, which goes when the run ends. The matches of a run change the players' form, fitness,
// cards and counters: a repetition that went on from what the run before it left played other
// matches than the first (another goals_per_match, a slower match), and the last run's context
// outlived the benchmark.
class CMundoCargado {
public:
    CMundoCargado()
    {
        DestruirContextoJuego();
        if (!Mundo().Listo())
            return;
        SetCarpetaJuego(Mundo().Carpeta());
        CrearContextoJuego();
        // The country table as the game loads it: who is foreign in a line-up depends on it.
        CContextoJuego::m_pListaPaises->Cargar();
        m_bListo = CargarBaseDatos();
        DestruirCacheArchivos();
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        const int reales = equipos.GetNumEquiposReales();
        for (int i = 0; i < reales; ++i)
            if (CEquipo* e = equipos.GetEquipoPosicion(i); e && e->GetNumJugadores() >= 11)
                m_aClubes.push_back(e);
        m_bListo = m_bListo && m_aClubes.size() >= 2;
    }
    ~CMundoCargado()
    {
        DestruirContextoJuego();
        DestruirCacheArchivos();
    }
    CMundoCargado(const CMundoCargado&) = delete;
    CMundoCargado& operator=(const CMundoCargado&) = delete;
    bool Listo() const { return m_bListo; }
    const std::vector<CEquipo*>& Clubes() const { return m_aClubes; }

private:
    std::vector<CEquipo*> m_aClubes;
    bool m_bListo = false;
};

void BM_PartidoRapido(benchmark::State& estado)
{
    const CMundoCargado mundo;
    if (!mundo.Listo()) {
        estado.SkipWithError("the sample world could not be written or loaded");
        return;
    }
    const std::vector<CEquipo*>& clubes = mundo.Clubes();
    const size_t n = clubes.size();
    klb_srand(2000);
    size_t i = 0;
    int64_t goles = 0;
    for (auto _ : estado) {
        // Every club meets the next ones in turn, at home.
        CEquipo* local = clubes[i % n];
        CEquipo* visitante = clubes[(i % n + 1 + (i / n) % (n - 1)) % n];
        CPartido p;
        p.m_nLocal = static_cast<uint16_t>(local->m_nId);
        p.m_nVisitante = static_cast<uint16_t>(visitante->m_nId);
        p.m_nEstadio = static_cast<uint16_t>(local->GetIdEstadio());
        p.m_nSuplentes = 5;
        p.m_bProrroga = p.m_bPenaltis = (i % 4 == 0);
        p.Jugar(true, false);
        goles += p.m_nGolesLocal + p.m_nGolesVisitante;
        benchmark::DoNotOptimize(p.m_bJugado);
        ++i;
    }
    estado.counters["goals_per_match"] = benchmark::Counter(static_cast<double>(goles) / static_cast<double>(i));
    estado.SetItemsProcessed(static_cast<int64_t>(i));
}
BENCHMARK(BM_PartidoRapido)->Iterations(kPartidos)->Unit(benchmark::kMicrosecond);

// One update of a 3D match's live match between two clubs with their tactics' saved copies:
// with argument 0 nothing changed since the last one; with 1 both clubs' copies were written
// (their shapes reworked) before it, so every slot's position tables are made again.
void BM_ActualizarPartidoVivo(benchmark::State& estado)
{
    const CMundoCargado mundo;
    if (!mundo.Listo()) {
        estado.SkipWithError("the sample world could not be written or loaded");
        return;
    }
    CEquipo* local = mundo.Clubes()[0];
    CEquipo* visitante = mundo.Clubes()[1];
    CPartido p;
    p.m_nLocal = static_cast<uint16_t>(local->m_nId);
    p.m_nVisitante = static_cast<uint16_t>(visitante->m_nId);
    p.m_nEstadio = static_cast<uint16_t>(local->GetIdEstadio());
    p.m_nSuplentes = 5;
    CContextoJuego::m_pPartidoActual = &p;
    COpcionesPartido& principal = OpcionesPartidoPrincipal();
    const COpcionesPartido anteriores = principal;
    principal.m_nModo = COpcionesPartido::kModoVer3D;
    local->GuardarTacticas();
    visitante->GuardarTacticas();
    const bool cambiar = estado.range(0) != 0;
    {
        CControlPartido control;
        control.CopiarOpciones();
        control.Actualizar(true);
        int16_t& valorLocal = CTactica::ArrayEntrada(local->m_aCopiasTacticas[0]->m_aEntradas[5], 0)[3];
        int16_t& valorVisitante = CTactica::ArrayEntrada(visitante->m_aCopiasTacticas[0]->m_aEntradas[5], 0)[3];
        for (auto _ : estado) {
            if (cambiar) {
                valorLocal = static_cast<int16_t>(valorLocal ^ 1);
                valorVisitante = static_cast<int16_t>(valorVisitante ^ 1);
            }
            control.Actualizar(false);
            benchmark::DoNotOptimize(control.m_aEquipos[1].m_aJugadores[5].m_apPosiciones[0]);
        }
    }
    local->LiberarCopiasTacticas();
    visitante->LiberarCopiasTacticas();
    principal = anteriores;
    CContextoJuego::m_pPartidoActual = nullptr;
}
BENCHMARK(BM_ActualizarPartidoVivo)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
