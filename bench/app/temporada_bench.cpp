// Benchmark of a headless season of the full sample world: the game prepared from the database
// archives, one human-managed club, every day of a season of the Spanish first division's dates
// through the season loop, and the tear-down. A season whose competitions cannot all finish (the
// stub first division leaves those that need its clubs waiting) gives up after 450 days, naming
// the competitions still unfinished.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "app/klbgfxdialog.h"
#include "app/managerapp.h"
#include "app/ventanaprincipal.h"
#include "competitions/competicionstub.h"
#include "competitions/fabrica.h"
#include "competitions/listacompeticiones.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/opciones.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/rutas.h"
#include "tools/makeworld/mundo.h"
#include "tests/app/seleccion_primer_club.h"

namespace {

int g_nDias = 0;
constexpr int kDiasMaximosBanco = 450;  // no season lasts longer
std::string g_sSinTerminar;             // the competitions unfinished when the season gave up

// The first division with the dates of a season that plays no matches; the
// game ends with 20030 on the first day after the season change.
class CLigaBanco : public CStubLiga {
public:
    static constexpr int32_t kId = 1000;
    CLigaBanco() : CStubLiga(kId) {}
    CNXDate& GetPrimeraFecha(CNXDate& f) override { return f = FechaDeTemporada(CNXDate(27, 8, 2000)); }
    CNXDate& GetUltimaFecha(CNXDate& f) override { return f = FechaDeTemporada(CNXDate(20, 5, 2001)); }
    bool TerminadaEn(const CNXDate& f) override
    {
        CNXDate ultima;
        return !(f < GetUltimaFecha(ultima));
    }
    bool JugarFecha(const CNXDate& fecha) override
    {
        ++g_nDias;
        if (m_bCambiada)
            throw CGFXException(kFlujoMenuInicio, "");
        if (g_nDias > kDiasMaximosBanco) {
            g_sSinTerminar.clear();
            for (CCompeticion* c : CContextoJuego::m_pListaCompeticiones->m_aCompeticiones)
                if (!c->TerminadaEn(fecha)) {
                    if (!g_sSinTerminar.empty())
                        g_sSinTerminar += ' ';
                    g_sSinTerminar += std::to_string(c->GetId());
                }
            std::fprintf(stderr, "the season gave up after %d days; unfinished competitions: %s\n",
                         kDiasMaximosBanco, g_sSinTerminar.c_str());
            throw CGFXException(kFlujoMenuInicio, "");
        }
        return true;
    }
    bool CambioTemporada(int32_t n, bool primera, void** traspaso) override
    {
        m_bCambiada = true;
        return CStubLiga::CambioTemporada(n, primera, traspaso);
    }

private:
    bool m_bCambiada = false;
};

CCompeticion* CrearLiga()
{
    return new CLigaBanco();
}

// The choice of club: the first club of the first division, taken by a manager without a name.
struct CEleccionBanco {
    static constexpr int32_t kLiga = CLigaBanco::kId;
    static constexpr const char* kNombre = "";
    static void Anotar(uint16_t) {}
};

void BM_TemporadaMundo(benchmark::State& state)
{
    std::string carpeta = (std::filesystem::temp_directory_path() / "klb-bench-app-XXXXXX").string();
    if (!::mkdtemp(carpeta.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string anterior = GetCarpetaJuego();
    SetCarpetaJuego(carpeta);
    COpcionesMundo opciones;
    if (!GenerarMundo(opciones)) {
        state.SkipWithError("the sample world could not be written");
        return;
    }
    GFXIniciarPruebas();
    InstalarEnlacesAplicacion();
    const auto liga = FabricaCompeticiones::SetCreador(CLigaBanco::kId, &CrearLiga);
    // The awards record finishes only through its own steps, not yet part of the game.
    const auto premios = FabricaCompeticiones::SetCreador(7000, nullptr);
    const auto seleccion = FabricaPantallas::SetCreadorPantalla(kPantallaSeleccion, &CSeleccionPrimerClub<CEleccionBanco>::Crear);
    auto* ventana = new CGFXKlbMainWnd();
    ventana->Initialize();
    ventana->Arrancar();
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, 0);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    g_sSinTerminar.clear();
    for (auto _ : state) {
        g_nDias = 0;
        ventana->BucleTemporada();
        benchmark::DoNotOptimize(g_nDias);
    }
    state.counters["dias"] = g_nDias;
    if (!g_sSinTerminar.empty())
        state.SetLabel("gave up after " + std::to_string(kDiasMaximosBanco) + " days; unfinished: " + g_sSinTerminar);
    ventana->Finalizar();
    DestruirContextoJuego();
    delete ventana;
    FabricaPantallas::SetCreadorPantalla(kPantallaSeleccion, seleccion);
    FabricaCompeticiones::SetCreador(7000, premios);
    FabricaCompeticiones::SetCreador(CLigaBanco::kId, liga);
    SetCarpetaJuego(anterior);
    std::error_code ec;
    std::filesystem::remove_all(carpeta, ec);
}
BENCHMARK(BM_TemporadaMundo)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
