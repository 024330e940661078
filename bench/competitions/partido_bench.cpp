// Benchmark of the quick simulation: 10,000 matches between clubs of the small
// sample world, each played whole through match play (crowd, live match,
// quick simulation, best players, season counters), timed per match.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/archivofdi.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "platform/win/crt.h"
#include "platform/win/rutas.h"
#include "tools/makeworld/mundo.h"

namespace {

constexpr int kPartidos = 10000;

// The small world, written once into a temporary folder, loaded into this
// thread's game context; the folder is removed when the program ends.
class CMundoCargado {
public:
    CMundoCargado()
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
        m_bListo = GenerarMundo(opciones) && CargarBaseDatos();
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
        std::error_code ec;
        if (!m_sCarpeta.empty())
            std::filesystem::remove_all(m_sCarpeta, ec);
    }
    bool Listo() const { return m_bListo; }
    const std::vector<CEquipo*>& Clubes() const { return m_aClubes; }

private:
    std::string m_sCarpeta;
    std::vector<CEquipo*> m_aClubes;
    bool m_bListo = false;
};

CMundoCargado& Mundo()
{
    static CMundoCargado mundo;
    return mundo;
}

void BM_PartidoRapido(benchmark::State& estado)
{
    if (!Mundo().Listo()) {
        estado.SkipWithError("the sample world could not be written or loaded");
        return;
    }
    const std::vector<CEquipo*>& clubes = Mundo().Clubes();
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

}  // namespace
