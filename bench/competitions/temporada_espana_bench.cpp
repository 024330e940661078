// Benchmark of a headless Spanish season: the small sample world's database loaded, the four
// Spanish competitions of a new game (first and second divisions, cup, super cup) created, and
// every day of the season run through the team steps, the call-ups and the competitions' day with
// the quick simulation, up to the day the last competition finishes; timed per season.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "club/instalarclub.h"
#include "competitions/espana/liga1.h"
#include "competitions/fabrica.h"
#include "competitions/listacompeticiones.h"
#include "core/archivofdi.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "competitions/enlacecompeticionesequipojuego.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/enlacepartidoequipo.h"
#include "core/listaequipos.h"
#include "platform/win/crt.h"
#include "platform/win/rutas.h"
#include "tools/makeworld/mundo.h"

namespace {

// The small world, written once into a temporary folder that is removed when the program ends.
class CMundoEspana {
public:
    CMundoEspana()
    {
        std::string plantilla = (std::filesystem::temp_directory_path() / "klb-bench-espana-XXXXXX").string();
        if (::mkdtemp(plantilla.data()))
            m_sCarpeta = plantilla;
        if (m_sCarpeta.empty())
            return;
        SetCarpetaJuego(m_sCarpeta);
        std::filesystem::create_directories(std::filesystem::path(m_sCarpeta) / "actliga");
        COpcionesMundo opciones;
        opciones.m_bPequeno = true;
        CrearContextoJuego();
        m_bListo = GenerarMundo(opciones);
        DestruirContextoJuego();
        InstalarEnlaceCompeticiones();
        InstalarEnlaceCompeticionesEquipo();
        InstalarPasosEquipoPartido();
        InstalarClub();
    }
    ~CMundoEspana()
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

CMundoEspana& MundoEspana()
{
    static CMundoEspana mundo;
    return mundo;
}

void BM_TemporadaEspana(benchmark::State& estado)
{
    if (!MundoEspana().Listo()) {
        estado.SkipWithError("the sample world could not be written");
        return;
    }
    int64_t partidos = 0;
    for (auto _ : estado) {
        klb_srand(2001);
        CrearContextoJuego();
        if (!CargarBaseDatos() || !CContextoJuego::m_pFechasConvocatoria->Cargar()) {
            DestruirContextoJuego();
            estado.SkipWithError("the database could not be loaded");
            return;
        }
        // The awards record finishes only through steps that are not part of the game yet.
        const auto premios = FabricaCompeticiones::SetCreador(7000, nullptr);
        CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
        lista.CrearCompeticionesPartida();
        FabricaCompeticiones::SetCreador(7000, premios);
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        equipos.IniciarTemporada();
        CNXDate& fecha = *CContextoJuego::m_pFechaActual;
        lista.PrimeraFecha(fecha);
        equipos.NuevaTemporada();
        equipos.m_bTemporadaEnCurso = 1;
        for (int dia = 0; dia < 400; ++dia) {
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
        if (auto* liga = dynamic_cast<CLiga1*>(lista.Buscar(1000)))
            partidos += liga->NumJornadas() * liga->PartidosPorJornadaLiga();
        lista.BorrarTodas();
        DestruirContextoJuego();
        DestruirCacheArchivos();
    }
    estado.counters["first_division_matches"] = benchmark::Counter(static_cast<double>(partidos));
}
BENCHMARK(BM_TemporadaEspana)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
