// Start-up and shut-down of the program: command line, splash picture, launcher events, exit codes,
// the launcher's relaunch command line, the files written at the end and the friendly-game options.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app_entorno.h"
#include "app_mundo.h"
#include "core/opciones.h"
#include "platform/lienzo/gfx/pantalla.h"
#include "texts/tablas.h"

namespace {

class VentanaPrueba : public CGFXKlbMainWnd {
public:
    static int s_nPresentaciones;

protected:
    void MostrarPresentacion() override
    {
        ++s_nPresentaciones;
        CGFXKlbMainWnd::MostrarPresentacion();
    }
};
int VentanaPrueba::s_nPresentaciones = 0;

class AppPrueba : public CManagerApp {
public:
    CGFXMainWindow* CreateMainWindow() override { return new VentanaPrueba(); }
};

class Arranque : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        VentanaPrueba::s_nPresentaciones = 0;
        PantallasPrueba<kPantallaMenuInicio>();
    }
    // Runs the program with these arguments after its name; its exit code.
    int Ejecutar(const std::vector<std::string>& argumentos)
    {
        std::vector<std::string> todos = {"klb"};
        todos.insert(todos.end(), argumentos.begin(), argumentos.end());
        std::vector<char*> argv;
        for (auto& a : todos)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        AppPrueba app;
        return app.Execute(static_cast<int>(todos.size()), argv.data());
    }
};

TEST_F(Arranque, CodigosDeSalidaYLineaDelLanzador)
{
    struct Caso {
        int resultadoMenu;
        int codigo;
        const char* linea;  // relaunch command line; null: the launcher is not started
    };
    const Caso casos[] = {
        {kFlujoSalir, 1, nullptr},
        {20023, 25, "/opt/klb/lanzador KLB519"},
        {20024, 26, "/opt/klb/lanzador KLB51A"},
        {20025, 27, "/opt/klb/lanzador KLB51B"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resultadoMenu);
        m_Lanzador = CLanzadorFalso();
        m_Lanzador.m_bExisten = true;
        GuionPantallas() = CGuionPantallas();
        GuionPantallas().Resultados({c.resultadoMenu});
        EXPECT_EQ(Ejecutar({"0", "/opt/klb/lanzador"}), c.codigo);
        EXPECT_EQ(EstadoLanzador().m_nCodigoSalida, static_cast<uint32_t>(c.codigo));
        EXPECT_STREQ(EstadoLanzador().m_szRutaLanzador, "/opt/klb/lanzador");
        EXPECT_EQ(VentanaPrueba::s_nPresentaciones, 0) << "\"0\" and a path: no splash";
        EXPECT_EQ(GuionPantallas().inesperadas, 0);
        // The first event is signalled at the start in every case.
        ASSERT_GE(m_Lanzador.m_aLlamadas.size(), 3u);
        EXPECT_EQ(m_Lanzador.m_aLlamadas[2], "senalar1");
        if (c.linea) {
            EXPECT_EQ(m_Lanzador.m_sLinea, c.linea);
            EXPECT_EQ(m_Lanzador.m_sPrograma, "/opt/klb/lanzador");
            EXPECT_EQ(m_Lanzador.m_sLinea, m_Lanzador.m_sPrograma + " " + m_Lanzador.m_sArgumento);
            // Reset, start, wait for the launcher's signal, reset, close; then the second event.
            const std::vector<std::string> final(m_Lanzador.m_aLlamadas.end() - 6, m_Lanzador.m_aLlamadas.end());
            EXPECT_EQ(final, (std::vector<std::string>{"reiniciar1", "iniciar", "esperar1", "reiniciar1",
                                                       "cerrarproceso", "senalar2"}));
        } else {
            EXPECT_FALSE(m_Lanzador.Llamada("iniciar"));
            EXPECT_TRUE(m_Lanzador.Llamada("cerrar1"));
            EXPECT_TRUE(m_Lanzador.Llamada("cerrar2"));
            EXPECT_FALSE(m_Lanzador.m_abAbierto[0]);
        }
        EXPECT_EQ(CContextoJuego::m_pOpciones, nullptr) << "the game context is destroyed last";
    }
}

TEST_F(Arranque, ArgumentosPresentacionYEventos)
{
    struct Caso {
        std::vector<std::string> args;
        int presentaciones;
        const char* ruta;
    };
    const Caso casos[] = {
        {{}, 1, ""},
        {{"0"}, 1, "0"},  // the single "0" is also the launcher path
        {{"0", "/ruta/lanzador"}, 0, "/ruta/lanzador"},
        {{"1", "/ruta/lanzador"}, 1, "/ruta/lanzador"},
        {{"00", "x"}, 1, "x"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.args.size());
        m_Lanzador = CLanzadorFalso();  // started without a launcher: no events exist
        VentanaPrueba::s_nPresentaciones = 0;
        GuionPantallas() = CGuionPantallas();
        GuionPantallas().Resultados({20024});
        EXPECT_EQ(Ejecutar(c.args), 26);
        EXPECT_EQ(VentanaPrueba::s_nPresentaciones, c.presentaciones);
        EXPECT_STREQ(EstadoLanzador().m_szRutaLanzador, c.ruta);
        // Without the events nothing is signalled and nothing is started.
        EXPECT_TRUE(m_Lanzador.Llamada("abrir1"));
        EXPECT_TRUE(m_Lanzador.Llamada("abrir2"));
        EXPECT_FALSE(m_Lanzador.Llamada("senalar1"));
        EXPECT_FALSE(m_Lanzador.Llamada("iniciar"));
        EXPECT_FALSE(m_Lanzador.Llamada("senalar2"));
    }
}

TEST_F(Arranque, LanzadorQueNoArrancaNoSeEspera)
{
    m_Lanzador.m_bExisten = true;
    m_Lanzador.m_bArranca = false;
    GuionPantallas().Resultados({20025});
    EXPECT_EQ(Ejecutar({"0", "/no/existe"}), 27);
    EXPECT_TRUE(m_Lanzador.Llamada("iniciar"));
    EXPECT_FALSE(m_Lanzador.Llamada("esperar1"));
    EXPECT_FALSE(m_Lanzador.Llamada("cerrarproceso"));
}

// The game program started where no window opens (here SDL's dummy video driver, as the tests
// run): it says so on standard error in the player's language with the display library's reason
// and the way to run it, ends with its own status, and writes none of its settings.
TEST_F(Arranque, SinVentanaSeDiceElMotivoYNoSeGrabaNada)
{
    const CIdiomaRestaurado restaurado(true);
    const char* antes = std::getenv("SDL_VIDEODRIVER");
    const std::string driverAntes = antes ? antes : "";
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    struct CComoElPrograma {
        CComoElPrograma()
        {
            CGFXKlbMainWnd::s_bVentanaExigida = true;
            CGFXPantalla::ForzarSinPantalla(false);  // the session's own display, as the program's
        }
        ~CComoElPrograma()
        {
            CGFXKlbMainWnd::s_bVentanaExigida = false;
            CGFXPantalla::ForzarSinPantalla(true);
        }
    } comoElPrograma;
    const struct {
        int32_t idioma;
        const char* frase;
    } kCasos[] = {
        {textos::kIdiomaIngles, "The game's window could not be opened (SDL_VIDEODRIVER=dummy"},
        {textos::kIdiomaEspanol, "No se ha podido abrir la ventana del juego (SDL_VIDEODRIVER=dummy"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.idioma);
        textos::principal::AplicarIdiomaJuego(c.idioma);
        VentanaPrueba::s_nPresentaciones = 0;
        GuionPantallas() = CGuionPantallas();
        GuionPantallas().Resultados({kFlujoSalir});
        testing::internal::CaptureStderr();
        EXPECT_EQ(Ejecutar({}), kSalidaSinPantalla);
        const std::string dicho = testing::internal::GetCapturedStderr();
        EXPECT_NE(dicho.find(c.frase), std::string::npos) << dicho;
        EXPECT_NE(dicho.find("xvfb-run"), std::string::npos) << dicho;
        EXPECT_EQ(VentanaPrueba::s_nPresentaciones, 0) << "nothing shown on no window";
        for (const char* f : {"manager.ini", "ruv.ini", "sound.ini", "save/partido.dat"})
            EXPECT_FALSE(std::filesystem::exists(Real(f))) << f << " written";
    }
    if (driverAntes.empty())
        ::unsetenv("SDL_VIDEODRIVER");
    else
        ::setenv("SDL_VIDEODRIVER", driverAntes.c_str(), 1);
}

TEST_F(Arranque, FicherosDelFinal)
{
    GuionPantallas().Resultados({kFlujoSalir});
    EXPECT_EQ(Ejecutar({"0", "x"}), 1);
    EXPECT_NE(Contenido("manager.ini").find("PANTALLA COMPLETA: "), std::string::npos);
    EXPECT_NE(Contenido("manager.ini").find("NPORTSERVER: 3600\r\n"), std::string::npos);
    EXPECT_NE(Contenido("manager.ini").find(std::string("IPSERVER: ") + CAjustesManager().szServidor),
              std::string::npos);
    EXPECT_NE(Contenido("ruv.ini").find("NIVEL RUV: 4\r\n"), std::string::npos);
    // No sound bank in the folder: the library is not running and its volumes read 100.
    EXPECT_NE(Contenido("sound.ini").find("VOLUMEN SONIDO: 100\r\n"), std::string::npos);
    EXPECT_EQ(Contenido("save/partido.dat").size(), 149u);
}

TEST_F(Arranque, SalirAlMenuDesdeElMenuTerminaLimpio)
{
    // Leaving for the start menu from the start menu itself ends the program
    // like quitting, with its shut-down, rather than aborting it.
    m_Lanzador.m_bExisten = true;
    GuionPantallas().Resultados({kFlujoMenuInicio});
    EXPECT_EQ(Ejecutar({"0", "x"}), 1);
    EXPECT_EQ(EstadoLanzador().m_nCodigoSalida, 1u);
    EXPECT_TRUE(m_Lanzador.Llamada("cerrar1"));
    EXPECT_FALSE(Contenido("sound.ini").empty());
}

TEST_F(Arranque, OtroCodigoDaCeroYSigueAlMotor)
{
    m_Lanzador.m_bExisten = true;
    GuionPantallas().pasos.push_back([](CKlbGFXDialog&) -> int { throw CGFXException(CGFXException::kSinMemoria, ""); });
    EXPECT_EQ(Ejecutar({"0", "x"}), 0);
    EXPECT_EQ(EstadoLanzador().m_nCodigoSalida, 0u);
    EXPECT_TRUE(m_Lanzador.Llamada("cerrar1"));
    EXPECT_TRUE(m_Lanzador.Llamada("cerrar2"));
    EXPECT_FALSE(Contenido("manager.ini").empty()) << "the shut-down ran";
    EXPECT_EQ(CContextoJuego::m_pOpciones, nullptr);
}

TEST_F(Arranque, AmistosoDevuelveLasOpciones)
{
    CopiarMundoPequeno(m_sCarpeta);  // no game starts without a whole database
    // Option values before the friendly game, chosen unlike what the game sets.
    const std::vector<std::pair<int, int>> antes = {{10, 0}, {18, 0}, {0, 1}, {12, 1}, {13, 0}, {16, 1},
                                                    {11, 0}, {5, 1},  {17, 1}, {20, 1}, {24, 1}};
    bool vistoEnLaPartida = false;
    auto& g = GuionPantallas();
    g.pasos.push_back([&](CKlbGFXDialog&) {
        COpciones& o = *CContextoJuego::m_pOpciones;
        for (auto [n, v] : antes)
            o.SetOpcion(n, static_cast<uint32_t>(v));
        for (int n : {4, 6, 7, 8})
            o.SetOpcion(n, 1);
        return kMenuJugar;
    });
    PantallasPrueba<kPantallaConfigVirtual>();
    g.pasos.push_back([&](CKlbGFXDialog&) {
        // The set-up screen of the variant runs with the friendly game's options.
        const COpciones& o = *CContextoJuego::m_pOpciones;
        vistoEnLaPartida = true;
        EXPECT_EQ(o.GetOpcion(4), 0);
        EXPECT_EQ(o.GetOpcion(6), 1);
        EXPECT_EQ(o.GetOpcion(7), 0);
        EXPECT_EQ(o.GetOpcion(8), 0);
        for (int n : {10, 18, 13, 11})
            EXPECT_EQ(o.GetOpcion(n), 1) << n;
        for (int n : {0, 12, 16, 5, 17, 20, 24})
            EXPECT_EQ(o.GetOpcion(n), 0) << n;
        return kResultadoAtras;
    });
    g.pasos.push_back([&](CKlbGFXDialog&) {
        const COpciones& o = *CContextoJuego::m_pOpciones;
        for (auto [n, v] : antes)
            EXPECT_EQ(o.GetOpcion(n), v) << n;
        EXPECT_EQ(o.GetOpcion(6), 0);
        EXPECT_EQ(o.GetOpcion(7), 0);
        return kFlujoSalir;
    });
    EXPECT_EQ(Ejecutar({"0", "x"}), 1);
    EXPECT_TRUE(vistoEnLaPartida);
    EXPECT_TRUE(g.pasos.empty());
    // The variant's set-up screen got 1 as its value.
    ASSERT_GE(g.visitas.size(), 2u);
    EXPECT_EQ(g.visitas[1].id, kPantallaConfigVirtual);
    EXPECT_EQ(g.visitas[1].valor, 1);
}

TEST_F(Arranque, AmistosoTerminadoPorSalirDevuelveLasOpciones)
{
    CopiarMundoPequeno(m_sCarpeta);  // no game starts without a whole database
    // A quit from inside the friendly game puts the options back before the settings files are
    // written: animated staff (option 16), on before the game and off during it, is saved on.
    auto& g = GuionPantallas();
    g.pasos.push_back([&](CKlbGFXDialog&) {
        COpciones& o = *CContextoJuego::m_pOpciones;
        o.SetOpcion(6, 1);
        o.SetOpcion(16, 1);
        return kMenuJugar;
    });
    PantallasPrueba<kPantallaConfigVirtual>();
    g.pasos.push_back([&](CKlbGFXDialog&) {
        EXPECT_EQ(CContextoJuego::m_pOpciones->GetOpcion(16), 0) << "the friendly game runs without it";
        return kFlujoSalir;
    });
    EXPECT_EQ(Ejecutar({"0", "x"}), 1);
    EXPECT_TRUE(g.pasos.empty());
    EXPECT_NE(Contenido("ruv.ini").find("EMPLEADOS ANIMADOS: ON\r\n"), std::string::npos) << Contenido("ruv.ini");
}

TEST_F(Arranque, EditorDeEquipos)
{
    CopiarMundoPequeno(m_sCarpeta);  // no game starts without a whole database
    // The editor runs at the depth code 34 and the display's depth comes back
    // after it; 20030 from it ends the editor quietly, 20027 quits.
    PantallasPrueba<kPantallaEditor>();
    auto& g = GuionPantallas();
    std::vector<int> profundidades;
    g.Resultados({kMenuEditor});
    g.pasos.push_back([&](CKlbGFXDialog&) {
        profundidades.push_back(GFXGetDepth());
        return kFlujoMenuInicio;
    });
    g.Resultados({kMenuEditor});
    g.pasos.push_back([&](CKlbGFXDialog&) {
        profundidades.push_back(GFXGetDepth());
        return kFlujoSalir;
    });
    EXPECT_EQ(Ejecutar({"0", "x"}), 1);
    EXPECT_EQ(profundidades, (std::vector<int>{34, 34}));
    EXPECT_EQ(GFXGetDepth(), CManagerApp::kProfundidadNormal);
    EXPECT_EQ(g.Ids(), (std::vector<int>{20030, 1001, 20030, 1001}));
    EXPECT_TRUE(g.pasos.empty());
    GFXSetDepth(32);
}

int g_nSelecciones = 0;
int g_nPartidasOnline = 0;

TEST_F(Arranque, PartidaOnline)
{
    g_nSelecciones = g_nPartidasOnline = 0;
    EnlaceJuego().m_pSeleccionOnline = [](CGFXKlbMainWnd*, char* servidor, uint8_t* id, int* valor) {
        ++g_nSelecciones;
        std::snprintf(servidor, 256, "%s", "servidor");
        id[15] = 7;
        *valor = 3;
        return g_nSelecciones == 1 ? kResultadoAtras : kResultadoContinuar;
    };
    EnlaceJuego().m_pPartidaOnline = [](CGFXKlbMainWnd*, const char* servidor, const uint8_t* id, int valor) {
        ++g_nPartidasOnline;
        EXPECT_STREQ(servidor, "servidor");
        EXPECT_EQ(id[15], 7);
        EXPECT_EQ(valor, 3);
        const COpciones& o = *CContextoJuego::m_pOpciones;
        EXPECT_EQ(o.GetOpcion(6) + o.GetOpcion(7) + o.GetOpcion(22), 0);
        // Leaving the online game goes back to the start menu.
        throw CGFXException(kFlujoMenuInicio, "");
    };
    auto& g = GuionPantallas();
    g.Resultados({kMenuOnline});
    g.pasos.push_back([](CKlbGFXDialog&) {
        for (int n : {6, 7, 22})
            CContextoJuego::m_pOpciones->SetOpcion(n, 1);
        return kMenuOnline;
    });
    g.Resultados({20023});
    EXPECT_EQ(Ejecutar({"0", "x"}), 25);
    EXPECT_EQ(g_nSelecciones, 2);
    EXPECT_EQ(g_nPartidasOnline, 1) << "only a chosen game runs";
}

TEST_F(Arranque, PideLaPantallaDe800Por600)
{
    GuionPantallas().Resultados({kFlujoSalir});
    GFXSetWidth(640);
    GFXSetHeight(480);
    Ejecutar({"0", "x"});
    EXPECT_EQ(GFXGetWidth(), 800);
    EXPECT_EQ(GFXGetHeight(), 600);
    EXPECT_EQ(GFXGetDepth(), CManagerApp::kProfundidadNormal);
    GFXSetDepth(32);
}

// The engine's texts (message boxes, the in-match menus) follow the language chosen at start-up:
// each text-table code maps to the engine's index of the same language.
TEST_F(Arranque, IdiomaDelMotorSegunElDeArranque)
{
    struct Caso {
        int32_t codigo;
        int motor;  // 0 Spanish, 1 English, 2 Italian, 3 Catalan, 4 Argentine, 5 French, 6 German
    };
    const Caso casos[] = {
        {textos::kIdiomaEspanol, 0}, {textos::kIdiomaArgentino, 4}, {textos::kIdiomaIngles, 1},
        {textos::kIdiomaItaliano, 2}, {textos::kIdiomaFrances, 5}, {textos::kIdiomaCatalan, 3},
        {textos::kIdiomaAleman, 6}, {textos::kIdiomaClaves, 0},
    };
    const CIdiomaRestaurado restaurado;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        textos::principal::g_nIdioma = c.codigo;
        CRORIridow::language = 9;
        GuionPantallas() = CGuionPantallas();
        GuionPantallas().Resultados({kFlujoSalir});
        EXPECT_EQ(Ejecutar({"0", "x"}), 1);
        EXPECT_EQ(CRORIridow::language, c.motor);
    }
    CRORIridow::language = 0;
}

// With the walks' record on, the start-up notes the language it chose ("=idioma CODE") before any
// window, so that a walk can tell the language it asked for from another; without it, nothing.
TEST_F(Arranque, ElIdiomaElegidoQuedaEnElRegistroDeLosPaseos)
{
    const CIdiomaRestaurado restaurado;
    const std::string ruta = Real("pantallas.txt");
    setenv("KLB_PASEO_PANTALLAS", ruta.c_str(), 1);
    for (int32_t codigo : {textos::kIdiomaIngles, textos::kIdiomaEspanol, textos::kIdiomaAleman}) {
        SCOPED_TRACE(codigo);
        std::filesystem::remove(ruta);
        textos::principal::g_nIdioma = codigo;
        GuionPantallas() = CGuionPantallas();
        GuionPantallas().Resultados({kFlujoSalir});
        Ejecutar({"0", "x"});
        const std::string registro = Contenido("pantallas.txt");
        EXPECT_EQ(registro.substr(0, registro.find('\n') + 1), "=idioma " + std::to_string(codigo) + "\n");
    }
    unsetenv("KLB_PASEO_PANTALLAS");
    std::filesystem::remove(ruta);
    GuionPantallas() = CGuionPantallas();
    GuionPantallas().Resultados({kFlujoSalir});
    Ejecutar({"0", "x"});
    EXPECT_FALSE(std::filesystem::exists(ruta));
    CRORIridow::language = 0;
}

}  // namespace
