// The simulator's window over the main window (headless, the 3D device in its context without a
// surface): the loading screen, the frames drawn in the window, keys, a display mode asked for
// from the keyboard, leaving with the transition picture, and a match played in the window ending
// as one played without it.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "comun/capacidades_delegadas.h"
#include "comun/carpeta_temporal.h"
#include "core/opcionespartido.h"
#include "entorno_simulador.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/menu3d.h"
#include "platform/lienzo/excepcion.h"
#include "simulator/repeticiongol.h"
#include "platform/win/ficheros.h"
#include "tools/simgen/imagen.h"

namespace {

constexpr int kTecCtrlV3D = 29, kTecEscapeV3D = 1, kTecXV3D = 45, kTecF4V3D = 62, kTecArribaV3D = 328, kTecEnterV3D = 28;

// The clock of the window's runs: 16 ticks at every reading, and what a test wants done at a reading.
uint32_t g_nRelojV3D = 0;
int g_nLecturasV3D = 0;
std::function<void(int)> g_fnEnLecturaV3D;
uint32_t RelojV3D()
{
    ++g_nLecturasV3D;
    if (g_fnEnLecturaV3D)
        g_fnEnLecturaV3D(g_nLecturasV3D);
    return g_nRelojV3D += 16 * 33;
}

void TeclaV3D(int tecla, bool abajo)
{
    GFXMensaje m;
    m.tipo = abajo ? GFXMensaje::TeclaAbajo : GFXMensaje::TeclaArriba;
    m.tecla = tecla;
    m.repeticion = 1;
    CGFXSistema::Encolar(std::move(m));
}

void PulsaV3D(int tecla)
{
    TeclaV3D(tecla, true);
    TeclaV3D(tecla, false);
}

// Escape opens the pause menu; Up wraps to its last option, the way out; Enter takes it.
void SalePorPausaV3D()
{
    PulsaV3D(kTecEscapeV3D);
    PulsaV3D(kTecArribaV3D);
    PulsaV3D(kTecEnterV3D);
}

bool CercaV3D(uint32_t a, uint32_t b, int tol)
{
    for (int d : {16, 8, 0})
        if (std::abs(static_cast<int>((a >> d) & 0xFF) - static_cast<int>((b >> d) & 0xFF)) > tol)
            return false;
    return true;
}

// The transition picture's waits, with what the screen showed meanwhile.
struct STransicionV3D {
    int veces = 0;
    uint32_t ms = 0;
    uint32_t centro = 0, esquina = 0;
    int ancho = 0;
};
STransicionV3D g_TransicionV3D;
void EsperaV3D(uint32_t ms)
{
    ++g_TransicionV3D.veces;
    g_TransicionV3D.ms = ms;
    g_TransicionV3D.ancho = CGFXSistema::Pantalla().Width();
    g_TransicionV3D.centro = GFXPixel(400, 300);
    g_TransicionV3D.esquina = GFXPixel(20, 20);
}

// A main window of 160 x 120 in a game folder holding the transition picture.
class Ventana3D : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        // The transition picture: blue with a white band down the middle.
        CImagenSim im(800, 600, 0x1030A0);
        im.Rectangulo(380, 0, 420, 600, 0xFFFFFF);
        const std::vector<uint8_t> jpg = im.Jpeg();
        ASSERT_FALSE(jpg.empty());
        CrearFichero(CSimulador::kImagenTransicion, std::string(jpg.begin(), jpg.end()));
        GFXIniciarPruebas();
        GFXSetWidth(160);
        GFXSetHeight(120);
        m_pPrincipal = std::make_unique<CGFXMainWindow>();
        ASSERT_NE(m_pPrincipal->Initialize(), 0);
        g_nRelojV3D = 0;
        g_nLecturasV3D = 0;
        g_fnEnLecturaV3D = nullptr;
        g_TransicionV3D = STransicionV3D();
    }
    void TearDown() override
    {
        g_fnEnLecturaV3D = nullptr;
        m_pSim.reset();
        m_pPrincipal.reset();
        for (int t : {kTecCtrlV3D, kTecEscapeV3D, kTecXV3D, kTecF4V3D})
            CRORIridow::keyboardMap[t] = 0;
        GFXSetWidth(800);
        GFXSetHeight(600);
        GFXSetDepth(32);
        CarpetaJuegoTemporal::TearDown();
    }
    // A loaded simulator on a 160 x 120 display mode (one the display refuses: the window keeps
    // the main window's size).
    CSimulador& Cargado(uint32_t semilla, bool sinVentana = false)
    {
        m_pSim.reset();
        m_pControl = simtest::Control();
        m_pControl->m_Opciones.m_nAncho = 160;
        m_pControl->m_Opciones.m_nAlto = 120;
        m_pControl->m_Opciones.m_abSonido[3] = 0;
        m_pSim = std::make_unique<CSimulador>(m_pControl.get());
        m_pSim->m_pReloj = &RelojV3D;
        m_pSim->m_pEsperaTransicion = &EsperaV3D;
        m_pSim->m_bSinVentana = sinVentana ? 1 : 0;
        m_pSim->m_nSemillaPartido = semilla;
        EXPECT_TRUE(m_pSim->Cargar());
        return *m_pSim;
    }

    std::unique_ptr<CGFXMainWindow> m_pPrincipal;
    std::unique_ptr<CControlPartido> m_pControl;
    std::unique_ptr<CSimulador> m_pSim;
};

TEST_F(Ventana3D, LaCargaSeVeYLaVentanaMuestraLaEscenaDeCadaFrame)
{
    CSimulador& s = Cargado(3);
    // The load switched the display to 3D and drew its last caption over the bar: the bar's
    // pieces (no bar picture here) from a quarter of the width, three quarters of the way down.
    EXPECT_TRUE(s.EnModo3D());
    EXPECT_FALSE(s.IsCreated()) << "the window opens with the run";
    EXPECT_TRUE(CercaV3D(GFXPixel(44, 84), 0xE0C040u, 8)) << std::hex << GFXPixel(44, 84);
    EXPECT_TRUE(CercaV3D(GFXPixel(20, 84), 0x000000u, 8)) << "left of the bar";

    // At the 40th reading of the clock the window has just been painted: the screen holds the
    // frame the scene gives now, drawn on a device of our own.
    CGFX3DDevice propio;
    ASSERT_TRUE(propio.Create(160, 120)) << propio.Error();
    int distintos = -1, lisos = 0;
    bool abierta = false;
    g_fnEnLecturaV3D = [&](int n) {
        if (n == 40) {
            abierta = s.IsCreated() && s.IsVisible() && CRORIridow::modalWindow == &s;
            CGFX3DDevice* anterior = gDeviceActual;
            propio.PonActual();
            s.DibujarFrame(propio);
            std::vector<uint32_t> p;
            propio.LeePixeles(p);
            anterior->PonActual();
            distintos = 0;
            for (int y = 0; y < 120; ++y)
                for (int x = 0; x < 160; ++x) {
                    const uint32_t c = p[static_cast<std::size_t>(y) * 160 + x] & 0xFFFFFF;
                    distintos += GFXPixel(x, y) != c;
                    lisos += c == (p[0] & 0xFFFFFF);
                }
        }
        if (n == 41)
            SalePorPausaV3D();
    };
    EXPECT_EQ(s.Jugar(), 0) << "left by the pause menu";
    EXPECT_TRUE(abierta) << "the run is the window's own modal run";
    EXPECT_EQ(distintos, 0);
    EXPECT_LT(lisos, 160 * 120) << "the frame shows more than its background";
}

// Keys reach the window: Ctrl+F4 asks for 640 x 480, which the next frame applies (display,
// window, device and configuration); X moves the radar on; the pause menu's way out leaves. Leaving closes the
// window, gives the 2D screens their 800 x 600 back and shows the transition picture for a second.
TEST_F(Ventana3D, TeclasModoPedidoYSalida)
{
    CSimulador& s = Cargado(5);
    // The walk-out skipped at once (the skip key pressed and released), so that the match is
    // under way by the time it is left and its clock shows whether the next run goes on.
    static int s_nLecturasSalto;
    s_nLecturasSalto = 0;
    s.m_pTeclaSalto = [] { return ++s_nLecturasSalto == 1; };
    const int radar = s.m_nPosicionRadar;
    int anchoVentana = 0, anchoDispositivo = 0;
    g_fnEnLecturaV3D = [&](int n) {
        if (n == 5) {
            TeclaV3D(kTecCtrlV3D, true);
            PulsaV3D(kTecF4V3D);
            TeclaV3D(kTecCtrlV3D, false);
            PulsaV3D(kTecXV3D);
        }
        if (n == 8) {
            anchoVentana = s.Width();
            anchoDispositivo = gDeviceActual ? gDeviceActual->Width() : 0;
            SalePorPausaV3D();
        }
    };
    EXPECT_EQ(s.Jugar(), 0);
    EXPECT_EQ(anchoVentana, 640);
    EXPECT_EQ(anchoDispositivo, 640);
    EXPECT_EQ(m_pControl->m_Opciones.m_nAncho, 640);
    EXPECT_EQ(m_pControl->m_Opciones.m_nAlto, 480);
    EXPECT_EQ(s.m_nPosicionRadar, radar + 1);
    EXPECT_EQ(s.m_bInterrumpido, 1);
    EXPECT_FALSE(s.m_bPartidoTerminado) << "the match waits where it stopped";
    EXPECT_FALSE(s.IsCreated());
    EXPECT_FALSE(s.EnModo3D());
    EXPECT_TRUE(CGFXMainWindow::CursorShown());
    EXPECT_EQ(m_pPrincipal->GetRect(), CRectangulo(0, 0, 800, 600));
    EXPECT_EQ(GFXGetDepth(), 33) << "the 2D depth of a machine of today's processor family";
    ASSERT_EQ(g_TransicionV3D.veces, 1);
    EXPECT_EQ(g_TransicionV3D.ms, 1000u);
    EXPECT_EQ(g_TransicionV3D.ancho, 800);
    EXPECT_TRUE(CercaV3D(g_TransicionV3D.centro, 0xFFFFFFu, 24)) << std::hex << g_TransicionV3D.centro;
    EXPECT_TRUE(CercaV3D(g_TransicionV3D.esquina, 0x1030A0u, 24)) << std::hex << g_TransicionV3D.esquina;
    // The picture went with its window.
    m_pPrincipal->DoUpdate();
    EXPECT_EQ(GFXPixel(400, 300), 0u);
    // The next run opens the window again and goes on from there.
    const int ticks = s.m_nTicksPrevios + s.m_nTicksPeriodo;
    g_fnEnLecturaV3D = [&](int n) {
        if (n == 20)
            SalePorPausaV3D();
    };
    EXPECT_EQ(s.Jugar(), 0);
    EXPECT_GT(s.m_nTicksPrevios + s.m_nTicksPeriodo, ticks);
    EXPECT_EQ(g_TransicionV3D.veces, 2);
}

// The transition picture on leaving the window is the match's time of day: the ground by day after
// a day match, under floodlights after a night one; a game folder made before the day picture
// existed shows its night picture for both. (Every match left through the night picture.)
TEST_F(Ventana3D, LaTransicionEsDeLaHoraDelPartido)
{
    struct Caso {
        const char* que;
        bool noche, conDia;
        uint32_t esquina;  // the picture's colour away from its white band
    };
    // The folder without the day picture first: a picture read once is kept by its name.
    const Caso casos[] = {
        {"a day match, a folder without the day picture", false, false, 0x1030A0u},
        {"a day match", false, true, 0x20A040u},
        {"a night match", true, true, 0x1030A0u},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        if (c.conDia) {
            CImagenSim dia(800, 600, 0x20A040);
            dia.Rectangulo(380, 0, 420, 600, 0xFFFFFF);
            const std::vector<uint8_t> jpg = dia.Jpeg();
            CrearFichero(CSimulador::kImagenTransicionDia, std::string(jpg.begin(), jpg.end()));
        }
        g_TransicionV3D = STransicionV3D();
        CSimulador& s = Cargado(3);
        m_pControl->m_bNoche = c.noche ? 1 : 0;
        g_fnEnLecturaV3D = [&](int n) {
            if (n == 8)
                SalePorPausaV3D();
        };
        EXPECT_EQ(s.Jugar(), 0);
        g_fnEnLecturaV3D = nullptr;
        ASSERT_EQ(g_TransicionV3D.veces, 1);
        EXPECT_TRUE(CercaV3D(g_TransicionV3D.esquina, c.esquina, 24)) << std::hex << g_TransicionV3D.esquina;
        EXPECT_TRUE(CercaV3D(g_TransicionV3D.centro, 0xFFFFFFu, 24)) << std::hex << g_TransicionV3D.centro;
    }
}

// The walks tell the match's window from the screens by the game's notes (KLB_PASEO_SUCESOS): a
// line as the window opens or comes back, another as it steps aside for a screen or closes.
TEST_F(Ventana3D, LaVentanaAnotaParaLosPaseosCuandoSeAbreYCuandoSeVa)
{
    const std::string ruta = Real("sucesos.txt");
    setenv("KLB_PASEO_SUCESOS", ruta.c_str(), 1);
    CSimulador& s = Cargado(5);
    m_pControl->m_Opciones.m_nModo = COpcionesPartido::kModoVer3D;
    bool apartada = false, devuelta = false;
    g_fnEnLecturaV3D = [&](int n) {
        if (n == 6) {
            // The highlights screen's stop: the window steps aside, then comes back.
            s.SuspenderModo3D();
            apartada = !s.IsVisible();
            s.ReanudarModo3D();
            devuelta = s.IsVisible();
        }
        if (n == 8)
            SalePorPausaV3D();
    };
    s.Jugar();
    unsetenv("KLB_PASEO_SUCESOS");
    EXPECT_TRUE(apartada);
    EXPECT_TRUE(devuelta);
    std::vector<std::string> ventana;
    std::ifstream f(ruta);
    for (std::string l; std::getline(f, l);)
        if (l.rfind("ventana_", 0) == 0)
            ventana.push_back(l);
    const std::vector<std::string> esperado = {"ventana_3d", "ventana_2d", "ventana_3d", "ventana_2d"};
    EXPECT_EQ(ventana, esperado);
}

// A whole match in the window, drawn frame by frame, ends as the same match played without one:
// the same events, bookings and score.
TEST_F(Ventana3D, UnPartidoEnLaVentanaAcabaComoSinElla)
{
    CSimulador& sin = Cargado(11, true);
    simtest::JugarHastaElFinal(sin);
    ASSERT_TRUE(sin.m_bPartidoTerminado);
    const std::string registro = simtest::Registro(*m_pControl);
    const int goles[2] = {sin.m_aEquipos[0].m_nGoles, sin.m_aEquipos[1].m_nGoles};
    EXPECT_EQ(g_TransicionV3D.veces, 0) << "no window, no transition";

    g_nRelojV3D = 0;
    CSimulador& con = Cargado(11);
    int frames = 0;
    g_fnEnLecturaV3D = [&](int) { frames += con.IsCreated(); };
    simtest::JugarHastaElFinal(con);
    ASSERT_TRUE(con.m_bPartidoTerminado);
    EXPECT_GT(frames, 2 * 3600 / 16) << "every frame of both halves went through the window";
    EXPECT_EQ(simtest::Registro(*m_pControl), registro);
    EXPECT_EQ(con.m_aEquipos[0].m_nGoles, goles[0]);
    EXPECT_EQ(con.m_aEquipos[1].m_nGoles, goles[1]);
    EXPECT_FALSE(con.IsCreated());
    EXPECT_GE(g_TransicionV3D.veces, 1);
}


// Closing the display (or a termination signal, which the platform turns into the same message)
// while the window runs: the platform's handler ends the innermost modal run with its quit answer.
// The simulator ends its play run at once and keeps the answer for whoever runs it, whether the
// close comes in play or while the controlled replay runs in the window; the match goes no further.
TEST_F(Ventana3D, CerrarLaPantallaTerminaLaEjecucionConLaRespuestaDeSalida)
{
    constexpr int kTecAbajoV3D = 336;
    struct Caso {
        const char* nombre;
        bool repeticion;  // the pause menu's REPLAYS first
    };
    const Caso casos[] = {{"in play", false}, {"in the controlled replay", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CGFXSistema::PonerSinEntrada([](CRORIridow* modal) {
            if (modal)
                modal->EndModal(CSimulador::kRespuestaSalir);
        });
        g_nRelojV3D = 0;
        g_nLecturasV3D = 0;
        CSimulador& s = Cargado(7);
        bool enRepeticion = false;
        int cierre = 0;
        g_fnEnLecturaV3D = [&](int n) {
            if (n == 10 && c.repeticion) {
                PulsaV3D(kTecEscapeV3D);
                PulsaV3D(kTecAbajoV3D);
                PulsaV3D(kTecEnterV3D);
            }
            if (n == 20) {
                enRepeticion = s.m_bRepeticionControlada != 0;
                cierre = n;
                GFXMensaje m;
                m.tipo = GFXMensaje::Cierre;
                CGFXSistema::Encolar(std::move(m));
            }
            if (n > 60 && !s.m_bSalidaPrograma)
                SalePorPausaV3D();  // the close was not taken: out by the pause menu, so the test ends
        };
        testing::internal::CaptureStderr();
        EXPECT_EQ(s.Jugar(), 0);
        const std::string error = testing::internal::GetCapturedStderr();
        EXPECT_NE(error.find("the match's window was told to close"), std::string::npos)
            << "the error output says why the game quits: " << error;
        EXPECT_EQ(enRepeticion, c.repeticion);
        EXPECT_EQ(s.m_bSalidaPrograma, 1);
        EXPECT_EQ(s.m_nCodigoFin, CSimulador::kCodigoSalir);
        EXPECT_LE(g_nLecturasV3D, cierre + 3) << "the run ended at the close";
        EXPECT_FALSE(s.m_bPartidoTerminado);
        EXPECT_FALSE(s.IsCreated());
        EXPECT_FALSE(s.EnModo3D());
        EXPECT_EQ(CRORIridow::modalWindow, nullptr);
        // Asked to play again, the simulator plays no further.
        const int lecturas = g_nLecturasV3D;
        EXPECT_EQ(s.Jugar(), 0);
        EXPECT_EQ(g_nLecturasV3D, lecturas);
        g_fnEnLecturaV3D = nullptr;
        m_pSim.reset();
        CGFXSistema::PonerSinEntrada(nullptr);
    }
}

// A machine that shows 3D, for the replay of a saved goal.
class CMaquina3DV3D : public CCapacidadesDelegadas {
public:
    using CCapacidadesDelegadas::CCapacidadesDelegadas;
    bool Hay3D() override { return true; }
};

// A saved goal played back in the window, as the goal gallery plays it: closing the display during
// the replay ends it at once, and the quit goes on to the gallery as the program's quit (thrown as
// the quit answer); the replay's simulator is gone.
TEST_F(Ventana3D, CerrarLaPantallaDuranteLaRepeticionDeUnGolGuardadoSaleDelPrograma)
{
    std::string ruta;
    {
        simtest::CPartidoPrueba fuente;
        for (int i = 0; i < 150; ++i)
            fuente.sim->PasoLocal();
        CRepeticionGol r;
        r.RellenarCabecera(*fuente.control, fuente.sim->m_aEquipos, 1);
        ruta = r.Grabar(fuente.sim->PistasRepeticion());
    }
    ASSERT_FALSE(ruta.empty());
    CMaquina3DV3D maquina(CapacidadesPartido());
    CCapacidadesPartido* antes = InstalarCapacidadesPartido(&maquina);
    CSimuladorRef::s_pPrepararRepeticion = [](CSimulador& s) {
        s.m_pReloj = &RelojV3D;
        s.m_pEsperaTransicion = &EsperaV3D;
    };
    CGFXSistema::PonerSinEntrada([](CRORIridow* modal) {
        if (modal)
            modal->EndModal(CSimulador::kRespuestaSalir);
    });
    bool enRepeticion = false;
    g_fnEnLecturaV3D = [&](int n) {
        if (n == 3) {
            const CSimulador* s = CSimuladorRef::Simulador();
            enRepeticion = s && s->IsCreated() && s->m_bRepeticion;
            GFXMensaje m;
            m.tipo = GFXMensaje::Cierre;
            CGFXSistema::Encolar(std::move(m));
        }
    };
    int codigo = 0;
    try {
        CSimuladorRef::ReproducirGol(ruta.c_str());
    } catch (const CGFXException& e) {
        codigo = e.GetCode();
    }
    EXPECT_TRUE(enRepeticion);
    EXPECT_EQ(codigo, CSimulador::kRespuestaSalir);
    EXPECT_LE(g_nLecturasV3D, 6) << "the replay ended at the close";
    EXPECT_EQ(CSimuladorRef::Simulador(), nullptr);
    EXPECT_EQ(CRORIridow::modalWindow, nullptr);
    g_fnEnLecturaV3D = nullptr;
    CGFXSistema::PonerSinEntrada(nullptr);
    CSimuladorRef::s_pPrepararRepeticion = nullptr;
    InstalarCapacidadesPartido(antes);
}

}  // namespace
