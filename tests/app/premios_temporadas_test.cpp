// A real headless game through the season loop: every country's competitions of the sample world
// (option 8), one human-managed club, every match by the quick simulation and the competition
// screens off. The season awards close every season (on the first Monday after the leagues and
// cups are over), the season changes and the next one is played; the game ends with 20030 after
// the last observed change.
#include <cstdio>
#include <optional>
#include <vector>

#include "app_entorno.h"
#include "seleccion_primer_club.h"
#include "competitions/fabrica.h"
#include "competitions/listacompeticiones.h"
#include "competitions/premios.h"
#include "core/equipo.h"
#include "core/opciones.h"
#include "comun/mundo_prueba.h"
#include "comun/opciones_temporadas.h"
#include "comun/sin_creadores.h"

namespace {

// What the awards saw of the season loop at each change.
struct CCambioPremios {
    CNXDate fecha;
    bool terminada = false;   // the awards reported the season as finished
    bool todas = false;       // every competition had finished
    int temporada = 0;
};
struct CRegistroPartidaPremios {
    std::vector<CCambioPremios> cambios;
    int temporadasHastaFin = 2;
    uint16_t equipoHumano = 0;
    int dias = 0;  // days played since the last change
};
CRegistroPartidaPremios g_partidaPremios;

// The awards as the game makes them, watched at the season change; the game ends on the first
// day played after the last change the test waits for.
class CPremiosObservados : public CPremios {
public:
    bool CambioTemporada(int32_t n, bool primera, void** traspaso) override
    {
        if (primera) {
            g_partidaPremios.dias = 0;
            CCambioPremios c;
            c.fecha = *CContextoJuego::m_pFechaActual;
            c.terminada = TerminadaEn(c.fecha);
            c.todas = CContextoJuego::m_pListaCompeticiones->TodasTerminadas(c.fecha);
            c.temporada = CContextoJuego::m_pListaCompeticiones->GetTemporada();
            g_partidaPremios.cambios.push_back(c);
        }
        return CPremios::CambioTemporada(n, primera, traspaso);
    }
    bool JugarFecha(const CNXDate& fecha) override
    {
        // A season that never ends would keep the game going for ever: no season lasts 450 days.
        if (static_cast<int>(g_partidaPremios.cambios.size()) >= g_partidaPremios.temporadasHastaFin ||
            ++g_partidaPremios.dias > 450)
            throw CGFXException(kFlujoMenuInicio, "");
        return CPremios::JugarFecha(fecha);
    }
};

CCompeticion* CrearPremiosObservados()
{
    return new CPremiosObservados();
}

// The choice of club: the human manager takes the first club of the Spanish first division.
struct CEleccionPremios {
    static constexpr int32_t kLiga = 1000;
    static constexpr const char* kNombre = "PREMIOS";
    static void Anotar(uint16_t id) { g_partidaPremios.equipoHumano = id; }
};

class PartidaConPremios : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        g_partidaPremios = CRegistroPartidaPremios();
        m_pfnPremios = FabricaCompeticiones::SetCreador(7000, &CrearPremiosObservados);
        // The sample world has no Argentine clubs: Argentina's leagues are played as their stubs.
        m_SinArgentina.emplace(std::vector<int32_t>{1014, 1015});
        COpcionesMundo opciones;
        opciones.m_bPequeno = true;
        opciones.m_bFotosSoloPrimera = true;
        InglaterraFranciaItalia(opciones);
        opciones.m_bEspanaCompleta = true;
        ASSERT_TRUE(GenerarMundoPrueba(opciones));
    }
    void TearDown() override
    {
        FabricaCompeticiones::SetCreador(7000, m_pfnPremios);
        m_SinArgentina.reset();
        CContextoJuego::m_bMostrarPartidos = 1;
        PruebaApp::TearDown();
    }
    FabricaCompeticiones::FnCrear m_pfnPremios = nullptr;
    std::optional<CSinCreadores> m_SinArgentina;
};

// Under the sanitizers a season of every country takes tens of seconds on a busy machine: the test
// plays two seasons (the ten-season run is the benchmark's).
TEST_F(PartidaConPremios, LasTemporadasTerminanConLosPremios)
{
    constexpr int kTemporadas = 2;
    FabricaPantallas::SetCreadorPantalla(kPantallaSeleccion, &CSeleccionPrimerClub<CEleccionPremios>::Crear);
    CGFXKlbMainWnd& v = Ventana();
    v.Arrancar();
    OpcionesTemporadasSinVer();
    g_partidaPremios.temporadasHastaFin = kTemporadas;

    v.BucleTemporada();  // ends by the 20030 of the third season's first day

    const CRegistroPartidaPremios& r = g_partidaPremios;
    ASSERT_NE(r.equipoHumano, 0) << "no club was taken";
    ASSERT_EQ(r.cambios.size(), static_cast<size_t>(kTemporadas)) << "the seasons reached their change";
    for (size_t i = 0; i < r.cambios.size(); ++i) {
        SCOPED_TRACE(i);
        const CCambioPremios& c = r.cambios[i];
        EXPECT_TRUE(c.terminada) << "the awards closed the season";
        EXPECT_TRUE(c.todas);
        EXPECT_EQ(c.temporada, static_cast<int>(i) + 1) << "the list is already on the next season";
        // The change comes in the summer after the season's leagues.
        EXPECT_EQ(c.fecha.GetYear(), 2001 + static_cast<int>(i));
        EXPECT_GE(c.fecha.GetMonth(), 5);
        EXPECT_LE(c.fecha.GetMonth(), 8);
    }
    EXPECT_EQ(CContextoJuego::m_pListaCompeticiones->GetNum(), 0) << "the game was torn down";
    v.Finalizar();
}

}  // namespace
