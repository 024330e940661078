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
#include "simulator/behaviour/arbitrosim.h"
#include "simulator/simulador.h"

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
