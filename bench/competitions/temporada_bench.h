// The headless season benchmarks' shared pieces: the small or the full sample world written once
// into a temporary folder, and one season run day by day through the team steps, the call-ups and
// the competitions' day with the quick simulation, up to the day the last competition finishes.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <time.h>

#include <benchmark/benchmark.h>

#include "club/instalarclub.h"
#include "competitions/enlacecompeticionesequipojuego.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/competicion.h"
#include "competitions/enlacepartidoequipo.h"
#include "competitions/listacompeticiones.h"
#include "core/archivofdi.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/listaequipos.h"
#include "core/paises.h"
#include "platform/win/crt.h"
#include "platform/win/rutas.h"
#include "tools/makeworld/mundo.h"

namespace BenchTemporada {

constexpr int kDiasMaximos = 450;  // no season lasts longer

// The small world (with every English club when asked) or the full one, written once into a
// temporary folder that is removed when the program ends; the game's links are installed with it.
class CMundo {
public:
    enum ETamano { kPequeno, kCompleto };
    CMundo(const char* nombre, bool inglaterra, ETamano tamano = kPequeno)
    {
        std::string plantilla =
            (std::filesystem::temp_directory_path() / ("klb-bench-" + std::string(nombre) + "-XXXXXX")).string();
        if (::mkdtemp(plantilla.data()))
            m_sCarpeta = plantilla;
        if (m_sCarpeta.empty())
            return;
        SetCarpetaJuego(m_sCarpeta);
        std::filesystem::create_directories(std::filesystem::path(m_sCarpeta) / "actliga");
        COpcionesMundo opciones;
        opciones.m_bPequeno = tamano == kPequeno;
        opciones.m_bInglaterra = inglaterra;
        CrearContextoJuego();
        m_bListo = GenerarMundo(opciones);
        DestruirContextoJuego();
        InstalarEnlaceCompeticiones();
        InstalarEnlaceCompeticionesEquipo();
        InstalarPasosEquipoPartido();
        InstalarClub();
    }
    ~CMundo()
    {
        std::error_code ec;
        if (!m_sCarpeta.empty())
            std::filesystem::remove_all(m_sCarpeta, ec);
    }
    CMundo(const CMundo&) = delete;
    CMundo& operator=(const CMundo&) = delete;
    bool Listo() const { return m_bListo; }

private:
    std::string m_sCarpeta;
    bool m_bListo = false;
};

// What the game loads at start-up and for a new game: the country table (which countries count as
// EU members decides who is foreign in a league's line-up limits), the database and the call-up
// dates. False when the database or the dates could not be loaded.
inline bool CargarComoElJuego()
{
    CContextoJuego::m_pListaPaises->Cargar();
    return CargarBaseDatos() && CContextoJuego::m_pFechasConvocatoria->Cargar();
}

// The steps of a season's day that the benchmarks time apart.
enum EPaso { kLunes, kJornada, kSemanal };

// A new game's season ready to play from its first day, from a fresh game context with the
// database loaded and the seed fixed: `crear(lista)` makes the season's competitions. False (and
// no context left) when the database could not be loaded.
template <class FnCrear>
bool EmpezarTemporada(FnCrear crear)
{
    klb_srand(2001);
    CrearContextoJuego();
    if (!CargarComoElJuego()) {
        DestruirContextoJuego();
        return false;
    }
    CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
    crear(lista);
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    equipos.IniciarTemporada();
    lista.PrimeraFecha(*CContextoJuego::m_pFechaActual);
    equipos.NuevaTemporada();
    equipos.m_bTemporadaEnCurso = 1;
    return true;
}

// One day of the season, as the game's loop runs it: the Monday step, the call-ups, the
// competitions' day and the Sunday step; each of the three steps named in EPaso runs as
// `paso(kind, step)`, so that a benchmark can time it or leave the timer off. True once every
// competition has finished (the date stays on that day), else the date moves to the next day.
template <class FnPaso>
bool JugarDia(FnPaso paso)
{
    CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    if (fecha.EsLunes())
        paso(kLunes, [&] { equipos.PasoLunes(); });
    equipos.ProcesarConvocatorias();
    paso(kJornada, [&] {
        lista.PrepararFecha(fecha);
        lista.JugarFecha(fecha);
    });
    CContextoJuego::m_pPartidoActual = nullptr;
    CContextoJuego::m_pCompeticionActual = nullptr;
    if (fecha.EsDomingo())
        paso(kSemanal, [&] { equipos.PasoSemanal(); });
    if (lista.TodasTerminadas(fecha))
        return true;
    fecha.SumarDias(1);
    return false;
}

// The competitions and the game context of a season let go.
inline void TerminarTemporada()
{
    CContextoJuego::m_pCompeticiones->BorrarTodas();
    DestruirContextoJuego();
    DestruirCacheArchivos();
}

// The thread's CPU seconds: on a shared machine the wall clock counts the waits for a core as well.
inline double SegundosCpu()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// One season per iteration from a fresh game context with the database loaded: `crear(lista)`
// makes the season's competitions, `contar(lista)` reads them once the season is over (before they
// are deleted). `dias` adds the days run before the last one. Skips with an error when the world
// or the database is missing. The counters give the CPU seconds of an iteration's Monday and
// weekly team steps and of its competitions' days (their preparation and matches).
template <class FnCrear, class FnContar>
void Correr(benchmark::State& estado, const CMundo& mundo, FnCrear crear, FnContar contar, int64_t& dias)
{
    if (!mundo.Listo()) {
        estado.SkipWithError("the sample world could not be written");
        return;
    }
    double segundos[3] = {};
    auto medir = [&segundos](EPaso tipo, auto&& paso) {
        const double inicio = SegundosCpu();
        paso();
        segundos[tipo] += SegundosCpu() - inicio;
    };
    for (auto _ : estado) {
        if (!EmpezarTemporada(crear)) {
            estado.SkipWithError("the database could not be loaded");
            return;
        }
        bool terminada = false;
        for (int dia = 0; dia < kDiasMaximos && !terminada; ++dia) {
            terminada = JugarDia(medir);
            if (!terminada)
                ++dias;
        }
        CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
        if (!terminada) {
            std::string pendientes;
            for (CCompeticion* c : lista.m_aCompeticiones)
                if (!c->TerminadaEn(*CContextoJuego::m_pFechaActual)) {
                    pendientes += ' ';
                    pendientes += std::to_string(c->GetId());
                }
            estado.SetLabel("gave up after " + std::to_string(kDiasMaximos) + " days; unfinished:" + pendientes);
        }
        contar(lista);
        TerminarTemporada();
    }
    auto contador = [](double s) { return benchmark::Counter(s, benchmark::Counter::kAvgIterations); };
    estado.counters["weekly_s"] = contador(segundos[kSemanal]);
    estado.counters["monday_s"] = contador(segundos[kLunes]);
    estado.counters["matchdays_s"] = contador(segundos[kJornada]);
}

}  // namespace BenchTemporada
