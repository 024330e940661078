// The headless season benchmarks' shared pieces: the small or the full sample world written once
// into a temporary folder, and one season run day by day through the team steps, the call-ups and
// the competitions' day with the quick simulation, up to the day the last competition finishes.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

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

// One season per iteration from a fresh game context with the database loaded: `crear(lista)`
// makes the season's competitions, `contar(lista)` reads them once the season is over (before they
// are deleted). `dias` adds the days run before the last one. Skips with an error when the world
// or the database is missing.
template <class FnCrear, class FnContar>
void Correr(benchmark::State& estado, const CMundo& mundo, FnCrear crear, FnContar contar, int64_t& dias)
{
    if (!mundo.Listo()) {
        estado.SkipWithError("the sample world could not be written");
        return;
    }
    for (auto _ : estado) {
        klb_srand(2001);
        CrearContextoJuego();
        if (!CargarComoElJuego()) {
            DestruirContextoJuego();
            estado.SkipWithError("the database could not be loaded");
            return;
        }
        CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
        crear(lista);
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        equipos.IniciarTemporada();
        CNXDate& fecha = *CContextoJuego::m_pFechaActual;
        lista.PrimeraFecha(fecha);
        equipos.NuevaTemporada();
        equipos.m_bTemporadaEnCurso = 1;
        for (int dia = 0; dia < kDiasMaximos; ++dia, ++dias) {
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
        if (!lista.TodasTerminadas(fecha)) {
            std::string pendientes;
            for (CCompeticion* c : lista.m_aCompeticiones)
                if (!c->TerminadaEn(fecha)) {
                    pendientes += ' ';
                    pendientes += std::to_string(c->GetId());
                }
            estado.SetLabel("gave up after " + std::to_string(kDiasMaximos) + " days; unfinished:" + pendientes);
        }
        contar(lista);
        lista.BorrarTodas();
        DestruirContextoJuego();
        DestruirCacheArchivos();
    }
}

}  // namespace BenchTemporada
