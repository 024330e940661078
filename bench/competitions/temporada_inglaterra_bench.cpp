// Benchmark of a headless English season: the small sample world with every English club loaded,
// England's four divisions, the two cups and the Charity Shield created as a new game does, and
// every day of the season (48 weeks, the play-offs and the cups) run through the team steps, the call-ups and the competitions' day with the quick
// simulation, up to the day the last division finishes; timed per season, the database load
// included.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "club/instalarclub.h"
#include "competitions/enlacecompeticionesequipojuego.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/enlacepartidoequipo.h"
#include "competitions/inglaterra/premierbase.h"
#include "competitions/listacompeticiones.h"
#include "core/archivofdi.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "platform/win/crt.h"
#include "platform/win/rutas.h"
#include "tools/makeworld/mundo.h"

namespace {

// The small world with England, written once into a temporary folder removed at the end.
class CMundoInglaterra {
public:
    CMundoInglaterra()
    {
        std::string plantilla = (std::filesystem::temp_directory_path() / "klb-bench-inglaterra-XXXXXX").string();
        if (::mkdtemp(plantilla.data()))
            m_sCarpeta = plantilla;
        if (m_sCarpeta.empty())
            return;
        SetCarpetaJuego(m_sCarpeta);
        std::filesystem::create_directories(std::filesystem::path(m_sCarpeta) / "actliga");
        COpcionesMundo opciones;
        opciones.m_bPequeno = true;
        opciones.m_bInglaterra = true;
        CrearContextoJuego();
        m_bListo = GenerarMundo(opciones);
        DestruirContextoJuego();
        InstalarEnlaceCompeticiones();
        InstalarEnlaceCompeticionesEquipo();
        InstalarPasosEquipoPartido();
        InstalarClub();
    }
    ~CMundoInglaterra()
    {
        std::error_code ec;
        if (!m_sCarpeta.empty())
            std::filesystem::remove_all(m_sCarpeta, ec);
    }
    bool Listo() const { return m_bListo; }

private:
    std::string m_sCarpeta;
    bool m_bListo = false;
};

CMundoInglaterra& MundoInglaterra()
{
    static CMundoInglaterra mundo;
    return mundo;
}

void BM_TemporadaInglaterra(benchmark::State& estado)
{
    if (!MundoInglaterra().Listo()) {
        estado.SkipWithError("the sample world could not be written");
        return;
    }
    int64_t partidos = 0, dias = 0;
    for (auto _ : estado) {
        klb_srand(2001);
        CrearContextoJuego();
        if (!CargarBaseDatos() || !CContextoJuego::m_pFechasConvocatoria->Cargar()) {
            DestruirContextoJuego();
            estado.SkipWithError("the database could not be loaded");
            return;
        }
        // England's competitions are played when the other countries' are.
        CContextoJuego::m_pOpciones->SetOpcion(8, 1);
        CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
        for (int32_t id : {1003, 1006, 1004, 1005, 3001, 3002, 4001})
            lista.AnadirPorId(id);
        lista.Inicializar();
        lista.CargarTodas();
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        equipos.IniciarTemporada();
        CNXDate& fecha = *CContextoJuego::m_pFechaActual;
        lista.PrimeraFecha(fecha);
        equipos.NuevaTemporada();
        equipos.m_bTemporadaEnCurso = 1;
        for (int dia = 0; dia < 400; ++dia, ++dias) {
            if (fecha.EsLunes())
                equipos.PasoLunes();
            equipos.ProcesarConvocatorias();
            lista.PrepararFecha(fecha);
            lista.JugarFecha(fecha);
            CContextoJuego::m_pPartidoActual = nullptr;
            CContextoJuego::m_pCompeticionActual = nullptr;
            if (fecha.EsDomingo())
                equipos.PasoSemanal();
            if (lista.TodasTerminadas(fecha))
                break;
            fecha.SumarDias(1);
        }
        for (int32_t id : {1003, 1004, 1005, 1006})
            if (auto* liga = dynamic_cast<CPremierBase*>(lista.Buscar(id)))
                partidos += liga->GetNumPartidos();
        lista.BorrarTodas();
        DestruirContextoJuego();
        DestruirCacheArchivos();
    }
    estado.counters["league_matches"] = benchmark::Counter(static_cast<double>(partidos));
    estado.counters["days"] = benchmark::Counter(static_cast<double>(dias));
}
BENCHMARK(BM_TemporadaInglaterra)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
