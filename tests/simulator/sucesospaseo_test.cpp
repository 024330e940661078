// The walks' switch: with KLB_PASEO_SUCESOS naming a file, a match watched in 3D or on the highlights
// screen writes each stoppage and restart as it starts and each card and flag an official shows, one
// word a line; without the variable, headless or in a mode nobody watches, nothing is written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/opcionespartido.h"
#include "entorno_simulador.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "simulator/behaviour/arbitrosim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"
#include "tools/paseopenalti/penaltipaseo.h"

namespace {

using simtest::CPartidoPrueba;

std::vector<std::string> LineasSucesos(const std::string& ruta)
{
    std::vector<std::string> v;
    std::ifstream f(ruta);
    for (std::string l; std::getline(f, l);)
        v.push_back(l);
    return v;
}

// The variable set for the test's length only.
struct VariableSucesos {
    std::string ruta;
    explicit VariableSucesos(const std::string& r) : ruta(r)
    {
        std::filesystem::remove(ruta);
        setenv("KLB_PASEO_SUCESOS", ruta.c_str(), 1);
    }
    ~VariableSucesos()
    {
        unsetenv("KLB_PASEO_SUCESOS");
        std::filesystem::remove(ruta);
    }
};

// A foul with a booking, the card, a corner signalled by the linesman, the corner kick, half time.
void JugarSucesos(CSimulador& s)
{
    s.m_bAmonestacion = 1;
    s.PonerEstado(CSimulador::kSecFalta);
    s.m_Arbitro.Animar(CArbitroSim::kTipoAmarilla);
    s.m_bAmonestacion = 0;
    s.PonerEstado(CSimulador::kSecCorner);
    s.m_aLinieres[0].Animar(CArbitroSim::kTipoCornerBandera);
    s.PonerEstado(CSimulador::kSaqueCorner);
    s.PonerEstado(CSimulador::kFinPeriodo);
}

TEST(SucesosPaseo, ElPartidoEnVentanaAnotaLoQueEmpiezaEnElCampo)
{
    const std::string ruta = (std::filesystem::temp_directory_path() / "klb_sucesos_paseo_test.txt").string();
    // {the variable set, the match in a window, presentation mode, lines written}
    struct Caso {
        bool variable, ventana;
        int modo;
        std::vector<std::string> lineas;
    };
    const uint32_t azar = klb_rand_estado();
    const std::vector<std::string> todo = {"falta_tarjeta", "tarjeta_amarilla", "corner", "bandera", "saque_corner",
                                           "fin_periodo"};
    const Caso casos[] = {
        {true, true, COpcionesPartido::kModoVer3D, todo},
        {true, true, COpcionesPartido::kModo3D, todo},
        {true, false, COpcionesPartido::kModoVer3D, {}},    // headless: nothing
        {true, true, COpcionesPartido::kModoRapido, todo},  // the background run on the highlights screen
        {true, false, COpcionesPartido::kModoRapido, {}},   // the same run finished headless: nothing
        {true, true, COpcionesPartido::kModoResumen, {}},   // no 3D window: nothing
        {false, true, COpcionesPartido::kModoVer3D, {}},    // the switch off: nothing
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p(c.modo);
        CSimulador& s = *p.sim;
        s.PonerEstado(CSimulador::kJuego);
        s.m_bSinVentana = c.ventana ? 0 : 1;
        {
            VariableSucesos v(ruta);
            if (!c.variable)
                unsetenv("KLB_PASEO_SUCESOS");
            JugarSucesos(s);
            EXPECT_EQ(LineasSucesos(ruta), c.lineas) << c.variable << c.ventana << c.modo;
        }
        s.m_bSinVentana = 1;
    }
    klb_srand(azar);
}

// The walks' build of the game installs its rule before the foul: in a match watched in the 3D
// window, the first foul before any booking is a penalty with a booking, wherever the foul was
// (from the offender's own penalty spot); in every other case, and in the game (nothing
// installed), the foul stays what it was.
TEST(SucesosPaseo, ElPenaltiDelPaseoSoloInstaladoYUnaVez)
{
    struct Caso {
        const char* que;
        bool instalado, ventana;
        int modo;
        bool propiaMitad;
        int amonestaciones;  // bookings earlier in the match
        bool penalti;
    };
    const uint32_t azar = klb_rand_estado();
    const Caso casos[] = {
        {"watched in 3D", true, true, COpcionesPartido::kModoVer3D, true, 0, true},
        {"played in 3D", true, true, COpcionesPartido::kModo3D, true, 0, true},
        {"the game's own build", false, true, COpcionesPartido::kModoVer3D, true, 0, false},
        {"headless", true, false, COpcionesPartido::kModoVer3D, true, 0, false},
        {"the highlights screen's run", true, true, COpcionesPartido::kModoRapido, true, 0, false},
        {"a foul in the rival's half", true, true, COpcionesPartido::kModoVer3D, false, 0, true},
        {"after a booking", true, true, COpcionesPartido::kModoVer3D, true, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CPartidoPrueba p(c.modo);
        CSimulador& s = *p.sim;
        s.m_bSinVentana = c.ventana ? 0 : 1;
        s.m_nAmonestaciones = c.amonestaciones;
        CJugadorSim& infractor = s.m_aEquipos[1].m_aJugadores[3];
        const float propia = infractor.PropiaPorteria().x >= 0.0f ? 1.0f : -1.0f;
        const C3DPoint donde((c.propiaMitad ? 30.0f : -30.0f) * propia, 10.0f, 0.0f);
        infractor.PonerPosicion(donde);
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.ColocarEn(donde);
        s.m_pImplicado = &infractor;
        s.m_bFaltaAmonestacion = 0;
        s.m_bFaltaPenalti = 0;
        if (c.instalado)
            InstalarPenaltiPaseo();
        s.FaltaCometida();
        CSimulador::s_pAntesDeFalta = nullptr;
        const C3DPoint punto = infractor.PropioPuntoPenalti();
        const C3DPoint spot = s.m_Balon.m_vPuntoSaque;
        EXPECT_EQ((s.m_nBitsIncidente & 0x01) != 0, c.penalti);
        EXPECT_EQ(s.m_bAmonestacion != 0, c.penalti);
        EXPECT_EQ(s.m_nAmonestaciones, c.amonestaciones + (c.penalti ? 1 : 0));
        if (c.penalti) {
            EXPECT_NEAR(spot.Distancia(punto), 0.0f, 1e-4f);
        } else {
            EXPECT_NEAR(spot.DistanciaXY(donde), 0.0f, 1e-4f);
        }
        s.m_bSinVentana = 1;
    }
    klb_srand(azar);
}

TEST(SucesosPaseo, NombresDeLosEstados)
{
    struct Caso {
        uint32_t estado;
        bool tarjeta;
        const char* nombre;
    };
    const Caso casos[] = {
        {CSimulador::kSecFalta, false, "falta"},         {CSimulador::kSecFalta, true, "falta_tarjeta"},
        {CSimulador::kSecPenalti, true, "penalti_tarjeta"}, {CSimulador::kSecBanda, true, "banda"},
        {CSimulador::kFinPeriodo, false, "fin_periodo"}, {CSimulador::kSaqueBanda, false, "saque_banda"},
        {CSimulador::kPenalti, false, "lanzamiento_penalti"}, {10, false, ""}, {99, false, ""},
    };
    for (const Caso& c : casos)
        EXPECT_STREQ(CSimulador::NombreEstadoPaseo(c.estado, c.tarjeta), c.nombre) << c.estado;
}

}  // namespace
