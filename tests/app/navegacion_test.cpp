// The navigation loop with its back history of five ids, the player card and the match options
// outside it, flow codes, handed-on values; running one screen; the start-menu loop.
#include "app/enlacewidgets.h"
#include "app_entorno.h"
#include "core/equipo.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/opciones.h"

namespace {

class Navegacion : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        PantallasPrueba<900, 911, 920, 921, 922, 923, 924, 925, 926, 927, 955, 956, 995, 20030>();
        m_Equipo.m_nId = 12;
        m_Equipo.m_pOficina = new CHumanoEquipo();
        // A league game: no career, no coach mode.
        Ventana();
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, 0);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    }
    void TearDown() override
    {
        CContextoJuego::m_bPartidaOnline = 0;
        PruebaApp::TearDown();
    }
    int Navegar(int primera, int valor = 0) { return Ventana().NavegarPantallas(&m_Equipo, primera, valor); }

    CEquipo m_Equipo;
};

TEST_F(Navegacion, AtrasSeisVecesLlegaAlHub)
{
    auto& g = GuionPantallas();
    g.Resultados({921, 922, 923, 924, 925, 926, 900, 900, 900, 900, 900, 900, 915});
    EXPECT_EQ(Navegar(900), 915);
    EXPECT_EQ(g.Ids(), (std::vector<int>{900, 921, 922, 923, 924, 925, 926, 925, 924, 923, 922, 921, 900}));
    EXPECT_EQ(g.inesperadas, 0);
    EXPECT_EQ(g.destruidas, 13);
    EXPECT_FALSE(CGFXKlbMainWnd::s_bBucleNavegacion);
}

TEST_F(Navegacion, HistoriaCaso)
{
    struct Caso {
        int primera;
        std::vector<int> resultados;
        std::vector<int> visitas;
    };
    const Caso casos[] = {
        // The player card is never recorded: back from the screen after it skips it.
        {927, {955, 900, 915}, {927, 955, 927}},
        {927, {955, 956, 900, 915}, {927, 955, 956, 927}},
        // A first screen that goes back with no history opens the hub; the hub
        // going back returns to that first screen.
        {921, {900, 900, 915}, {921, 900, 921}},
        // Going to the screen on top of the history pops it.
        {921, {922, 921, 900, 915}, {921, 922, 921, 900}},
        // A screen that names itself runs again and records itself.
        {921, {921, 900, 900, 915}, {921, 921, 921, 900}},
        // The goal gallery is not opened from here: it counts as back.
        {922, {986, 915}, {922, 922}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.primera);
        GuionPantallas() = CGuionPantallas();
        for (int r : c.resultados)
            GuionPantallas().Resultados({r});
        EXPECT_EQ(Navegar(c.primera), 915);
        EXPECT_EQ(GuionPantallas().Ids(), c.visitas);
        EXPECT_EQ(GuionPantallas().inesperadas, 0);
    }
}

TEST_F(Navegacion, CodigosDeFlujo)
{
    auto& g = GuionPantallas();
    auto codigoLanzado = [&](int primera) {
        try {
            Navegar(primera);
        } catch (const CGFXException& e) {
            return e.GetCode();
        }
        return 0;
    };
    // A screen that ends with 20027 quits the program; with 20030, leaves the game.
    g.Resultados({922, kFlujoSalir});
    EXPECT_EQ(codigoLanzado(921), kFlujoSalir);
    g.Resultados({kFlujoMenuInicio});
    EXPECT_EQ(codigoLanzado(921), kFlujoMenuInicio);
    EXPECT_FALSE(CGFXKlbMainWnd::s_bBucleNavegacion);
    // A 20027 thrown from inside a screen only leaves the game.
    g.pasos.push_back([](CKlbGFXDialog&) -> int { throw CGFXException(kFlujoSalir, ""); });
    EXPECT_EQ(codigoLanzado(921), kFlujoMenuInicio);
    // Any other code thrown inside a screen leaves the game too; 915 continues.
    g.pasos.push_back([](CKlbGFXDialog&) -> int { throw CGFXException(12345, ""); });
    EXPECT_EQ(codigoLanzado(921), kFlujoMenuInicio);
    g.pasos.push_back([](CKlbGFXDialog&) -> int { throw CGFXException(kResultadoContinuar, ""); });
    EXPECT_EQ(codigoLanzado(921), 0);
    // The online codes 5002 and 5003 end the loop as results.
    g.Resultados({kFlujoOnlineEvento});
    EXPECT_EQ(Navegar(921), kFlujoOnlineEvento);
    g.Resultados({922, kFlujoOnlineDesconexion});
    EXPECT_EQ(Navegar(921), kFlujoOnlineDesconexion);
    EXPECT_EQ(g.inesperadas, 0);
    EXPECT_TRUE(g.pasos.empty());
}

TEST_F(Navegacion, ValorTraspasadoYBandera)
{
    auto& g = GuionPantallas();
    g.pasos.push_back([](CKlbGFXDialog& p) {
        EXPECT_TRUE(CGFXKlbMainWnd::s_bBucleNavegacion);
        p.SetData(77);
        return 922;
    });
    g.Resultados({923, 915});
    EXPECT_EQ(Navegar(921, 5), 915);
    ASSERT_EQ(g.visitas.size(), 3u);
    EXPECT_EQ(g.visitas[0].valor, 5);
    EXPECT_EQ(g.visitas[1].valor, 77);
    EXPECT_EQ(g.visitas[2].valor, 0);
    EXPECT_EQ(g.visitas[0].equipo, &m_Equipo);
}

// The player card's request names a player by pointer: it forgets a player who is destroyed, and a
// navigation loop starts without the card's player of an earlier loop, while within the loop the
// card opens with the player that the screen before it asked for.
TEST_F(Navegacion, LaFichaNoGuardaUnJugadorDestruidoNiDeOtroBucle)
{
    CPeticionFichaJugador& peticion = PeticionFichaJugador();
    auto* destruido = new CJugador();
    auto* otro = new CJugador();
    peticion.m_pJugador = destruido;
    delete otro;
    EXPECT_EQ(peticion.m_pJugador, destruido) << "another player's end changes nothing";
    delete destruido;
    EXPECT_EQ(peticion.m_pJugador, nullptr);

    CJugador antes, pedido;
    peticion.m_pJugador = &antes;
    auto& g = GuionPantallas();
    g.pasos.push_back([&](CKlbGFXDialog&) {
        EXPECT_EQ(PeticionFichaJugador().m_pJugador, nullptr);
        PeticionFichaJugador().m_pJugador = &pedido;
        return 955;
    });
    g.pasos.push_back([&](CKlbGFXDialog&) {
        EXPECT_EQ(PeticionFichaJugador().m_pJugador, &pedido);
        return 900;
    });
    g.Resultados({915});
    EXPECT_EQ(Navegar(927), 915);
    EXPECT_EQ(g.Ids(), (std::vector<int>{927, 955, 927}));
    peticion = CPeticionFichaJugador();
}

TEST_F(Navegacion, PantallaInexistenteYEquipoSinOficina)
{
    auto& g = GuionPantallas();
    // A screen that is not part of the program counts as continue.
    g.Resultados({931});
    EXPECT_EQ(Navegar(921), 915);
    EXPECT_EQ(g.Ids(), std::vector<int>{921});

    // A team without a club office: the screen is made but not run; with no
    // manager in charge the game ends, in a career game it continues.
    Ventana();
    delete m_Equipo.m_pOficina;
    m_Equipo.m_pOficina = nullptr;
    g = CGuionPantallas();
    EXPECT_THROW(
        {
            try {
                Navegar(921);
            } catch (const CGFXException& e) {
                EXPECT_EQ(e.GetCode(), kFlujoMenuInicio);
                throw;
            }
        },
        CGFXException);
    EXPECT_EQ(g.visitas.size(), 1u);
    EXPECT_EQ(g.destruidas, 1);
    EXPECT_EQ(g.inesperadas, 0) << "the screen did not run";
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, 1);
    EXPECT_EQ(Navegar(921), 915);
}

int g_nOpcionesLlamadas = 0;
int g_nResultadoOpciones = 915;
int OpcionesPrueba(CGFXKlbMainWnd*, COpcionesPartido* opciones)
{
    ++g_nOpcionesLlamadas;
    EXPECT_NE(opciones, nullptr);
    return g_nResultadoOpciones;
}

TEST_F(Navegacion, OpcionesDePartido)
{
    auto& g = GuionPantallas();
    EnlaceJuego().m_pOpcionesPartido = &OpcionesPrueba;
    g_nOpcionesLlamadas = 0;
    // Without a match configuration the options count as back.
    g.Resultados({998, 915});
    EXPECT_EQ(Navegar(921), 915);
    EXPECT_EQ(g_nOpcionesLlamadas, 0);
    EXPECT_EQ(g.Ids(), (std::vector<int>{921, 921}));

    Ventana().Arrancar();
    ASSERT_NE(Ventana().GetOpcionesPartido(), nullptr);
    // Accepted: the flag is set and the loop goes back; the options are never recorded.
    g = CGuionPantallas();
    g_nResultadoOpciones = 915;
    g.Resultados({998, 915});
    EXPECT_EQ(Navegar(921), 915);
    EXPECT_EQ(g_nOpcionesLlamadas, 1);
    EXPECT_TRUE(CGFXKlbMainWnd::s_bConfigPartidoCambiada);
    EXPECT_EQ(g.Ids(), (std::vector<int>{921, 921}));
    // Another result of the options is the next screen.
    g = CGuionPantallas();
    g_nResultadoOpciones = 923;
    g.Resultados({998, 900, 900, 915});
    EXPECT_EQ(Navegar(921), 915);
    EXPECT_EQ(g.Ids(), (std::vector<int>{921, 923, 921, 900}));
    Ventana().Finalizar();
}

int g_nEsperas = 0;
int g_nLiberaciones = 0;
int g_nFalloEnEspera = 0;  // the wait that throws 5003 (0: none)
std::vector<int> g_aEventos;

TEST_F(Navegacion, PartidaOnline)
{
    CContextoJuego::m_bPartidaOnline = 1;
    CEnlaceJuego& e = EnlaceJuego();
    e.m_pConexionViva = [] { return true; };
    e.m_pEsperarDatos = [] {
        if (++g_nEsperas == g_nFalloEnEspera)
            throw CGFXException(kFlujoOnlineDesconexion, "");
    };
    e.m_pLiberarGruposDatos = [] { ++g_nLiberaciones; };
    e.m_pEventoVuelveAPantalla = [](int pantalla) {
        g_aEventos.push_back(pantalla);
        return true;
    };
    g_nEsperas = g_nLiberaciones = g_nFalloEnEspera = 0;
    g_aEventos.clear();
    auto& g = GuionPantallas();
    // 5001 runs the same screen again without touching the history.
    g.Resultados({kFlujoOnlineRepetir, 922, 915});
    EXPECT_EQ(Navegar(921), 915);
    EXPECT_EQ(g.Ids(), (std::vector<int>{921, 921, 922}));
    EXPECT_EQ(g_nEsperas, 3);
    EXPECT_EQ(g_nLiberaciones, 3);
    // After each screen a queued event gets the top of the history, when there is one.
    EXPECT_EQ(g_aEventos, (std::vector<int>{921, 921}));

    // A lost connection met while waiting ends the loop before the screen.
    g = CGuionPantallas();
    g_nEsperas = 0;
    g_nFalloEnEspera = 2;
    g.Resultados({922});
    EXPECT_EQ(Navegar(921), kFlujoOnlineDesconexion);
    EXPECT_EQ(g.Ids(), std::vector<int>{921});
}

TEST_F(Navegacion, EjecutarPantalla)
{
    auto& g = GuionPantallas();
    g.Resultados({927});
    EXPECT_EQ(Ventana().EjecutarPantalla(921), 927);
    ASSERT_EQ(g.visitas.size(), 1u);
    EXPECT_EQ(g.visitas[0].equipo, nullptr);
    EXPECT_EQ(g.visitas[0].valor, 0);
    EXPECT_EQ(g.destruidas, 1);
    for (int codigo : {kFlujoMenuInicio, kFlujoSalir}) {
        g.Resultados({codigo});
        try {
            Ventana().EjecutarPantalla(921);
            ADD_FAILURE() << codigo;
        } catch (const CGFXException& e) {
            EXPECT_EQ(e.GetCode(), codigo);
        }
    }
    EXPECT_EQ(g.destruidas, 3);
}

TEST_F(Navegacion, MenuDeInicio)
{
    auto& g = GuionPantallas();
    CPartido* partido = reinterpret_cast<CPartido*>(&g);
    // 986 clears the current match and shows the menu again; 995 shows the
    // credits, then the menu.
    g.pasos.push_back([&](CKlbGFXDialog&) {
        CContextoJuego::m_pPartidoActual = partido;
        return kMenuGaleriaGoles;
    });
    g.pasos.push_back([&](CKlbGFXDialog&) {
        EXPECT_EQ(CContextoJuego::m_pPartidoActual, nullptr);
        return kMenuCreditos;
    });
    g.Resultados({900, kMenuJugar});
    EXPECT_EQ(Ventana().MenuInicio(), kMenuJugar);
    EXPECT_EQ(g.Ids(), (std::vector<int>{20030, 20030, 995, 20030}));

    for (int r : {20023, 20024, 20025, kMenuOnline, kMenuEditor, 12})
        g.Resultados({r});
    for (int r : {20023, 20024, 20025, kMenuOnline, kMenuEditor, 12})
        EXPECT_EQ(Ventana().MenuInicio(), r);

    for (int codigo : {kFlujoMenuInicio, kFlujoSalir}) {
        g.Resultados({codigo});
        EXPECT_THROW(Ventana().MenuInicio(), CGFXException);
    }
    // Quitting from the credits quits.
    g.Resultados({kMenuCreditos, kFlujoSalir});
    EXPECT_THROW(Ventana().MenuInicio(), CGFXException);
    EXPECT_EQ(g.inesperadas, 0);

    // Without a start menu the program quits.
    FabricaPantallas::SetCreadorPantalla(20030, nullptr);
    try {
        Ventana().MenuInicio();
        ADD_FAILURE();
    } catch (const CGFXException& e) {
        EXPECT_EQ(e.GetCode(), kFlujoSalir);
    }
}

}  // namespace
