// The display window across the 3D mode: after a match watched in a smaller display mode the 2D
// picture comes back in the same window, centred, drawn over all of it from (0, 0). At any window
// size the picture is scaled and centred by the rule the mouse is mapped through.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/lienzo/gfx/escalado.h"
#include "platform/lienzo/gfx/pantalla.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventana.h"
#include "platform/lienzo/gl/contextogl.h"
#include "platform/lienzo/gfx/superficie.h"

namespace {

int g_nVentanasOcultadas = 0;

int VigilaOcultadas(void*, SDL_Event* e)
{
    if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_HIDDEN)
        ++g_nVentanasOcultadas;
    return 0;
}

// The offscreen driver's window: shows nothing, keeps its pixels.
class PantallaModo3D : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* d = std::getenv("SDL_VIDEODRIVER");
        m_bHabiaDriver = d != nullptr;
        m_sDriver = d ? d : "";
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The video and its OpenGL library kept up after the window closes: the driver's libraries
        // stay loaded to the end, where the leak check knows them (unloaded, they would be nameless).
        static const bool s_bVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
        if (!s_bVideo)
            GTEST_SKIP() << "no offscreen video";
        CGFXPantalla::PermitirFueraDePantalla(true);
        // The program's earlier cases may have left the display forced off (their test mode).
        CGFXPantalla::ForzarSinPantalla(false);
        if (!CGFXPantalla::Abrir(800, 600, "prueba"))
            GTEST_SKIP() << "no offscreen window: " << SDL_GetError();
        SDL_AddEventWatch(&VigilaOcultadas, nullptr);
    }
    void TearDown() override
    {
        SDL_DelEventWatch(&VigilaOcultadas, nullptr);
        CGFXPantalla::Cerrar();
        CGFXPantalla::PermitirFueraDePantalla(false);
        if (m_bHabiaDriver)
            setenv("SDL_VIDEODRIVER", m_sDriver.c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }

    // The offscreen driver's one window.
    static SDL_Window* Ventana()
    {
        SDL_Window* v = nullptr;
        for (Uint32 id = 1; id < 1000 && !v; ++id)
            v = SDL_GetWindowFromID(id);
        return v;
    }
    // The pointer moved to a point of the window, as the screens see it.
    static CPunto RatonEn(SDL_Window* v, int x, int y)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(v);
        e.motion.x = x;
        e.motion.y = y;
        EXPECT_EQ(SDL_PushEvent(&e), 1);
        CGFXPantalla::LeerEventos();
        CGFXSistema::ProcesarPendientes();
        return CGFXSistema::PosicionRaton();
    }

    // A picture with a red top-left corner, a blue bottom-right corner and green between.
    static void Picture(CGFXSurface& s, int ancho, int alto)
    {
        ASSERT_TRUE(s.Create(ancho, alto, 32));
        s.FillRect(CRectangulo(0, 0, ancho, alto), CColor(0, 200, 0));
        s.FillRect(CRectangulo(0, 0, 4, 4), CColor(255, 0, 0));
        s.FillRect(CRectangulo(ancho - 4, alto - 4, ancho, alto), CColor(0, 0, 255));
    }

    // The window's pixels as last shown, read back.
    struct SMostrado {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        uint32_t Rgb(int x, int y) const { return px[static_cast<size_t>(y) * w + x] & 0xFFFFFFu; }
    };
    // Shows the picture and reads the window back; false when it cannot be read.
    static bool Mostrar(const CGFXSurface& s, SMostrado& m)
    {
        CGFXPantalla::Presentar(s, 256);
        return CGFXPantalla::LeerMostrado(m.px, m.w, m.h);
    }

    bool m_bHabiaDriver = false;
    std::string m_sDriver;
};

// The window closed and a signal reach the program as one quit event: only the window's close comes
// with its close event before it, and a quit with none before it is told apart as a signal's (the
// program asks before it ends for the first, not for the second).
TEST_F(PantallaModo3D, AQuitWithoutTheWindowsCloseIsASignals)
{
    SDL_Window* v = Ventana();
    ASSERT_NE(v, nullptr);
    SDL_Event cierre{};
    cierre.type = SDL_WINDOWEVENT;
    cierre.window.windowID = SDL_GetWindowID(v);
    cierre.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_Event salir{};
    salir.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&cierre), 1);
    ASSERT_EQ(SDL_PushEvent(&salir), 1);
    CGFXPantalla::LeerEventos();
    EXPECT_FALSE(CGFXPantalla::CierrePorSenal()) << "the window's close";
    ASSERT_EQ(SDL_PushEvent(&salir), 1);
    CGFXPantalla::LeerEventos();
    EXPECT_TRUE(CGFXPantalla::CierrePorSenal()) << "a quit with no close before it";
    CGFXSistema::Reiniciar();
}

TEST_F(PantallaModo3D, LeavingThe3DModeGivesThePictureBackOverTheWholeWindow)
{
    if (!CGFXPantalla::Modo3D(true))
        GTEST_SKIP() << "the window gives no OpenGL 3.3 context";
    ASSERT_TRUE(CGFXPantalla::EnModo3D());
    // The match's display mode, then back to the screens' size and the 2D picture, in the order
    // the simulator leaves it.
    ASSERT_TRUE(CGFXPantalla::Abrir(640, 480, "prueba"));
    ASSERT_TRUE(CGFXPantalla::EnModo3D());
    g_nVentanasOcultadas = 0;
    ASSERT_TRUE(CGFXPantalla::Abrir(800, 600, "prueba"));
    ASSERT_TRUE(CGFXPantalla::Modo3D(false));
    SDL_PumpEvents();
    // The same window throughout: a window remade by the renderer lands where the 640 x 480 one stood.
    EXPECT_EQ(g_nVentanasOcultadas, 0);
    CRectangulo ventana, escritorio;
    ASSERT_TRUE(CGFXPantalla::Geometria(ventana, escritorio));
    EXPECT_EQ(ventana.right - ventana.left, 800);
    EXPECT_EQ(ventana.bottom - ventana.top, 600);
    EXPECT_EQ(ventana.left - escritorio.left, (escritorio.right - escritorio.left - 800) / 2);
    EXPECT_EQ(ventana.top - escritorio.top, (escritorio.bottom - escritorio.top - 600) / 2);

    CGFXSurface s;
    Picture(s, 800, 600);
    SMostrado m;
    ASSERT_TRUE(Mostrar(s, m));
    ASSERT_EQ(m.w, 800);
    ASSERT_EQ(m.h, 600);
    EXPECT_EQ(m.Rgb(0, 0), 0xFF0000u);
    EXPECT_EQ(m.Rgb(3, 3), 0xFF0000u);
    EXPECT_EQ(m.Rgb(4, 4), 0x00C800u);
    EXPECT_EQ(m.Rgb(400, 300), 0x00C800u);
    EXPECT_EQ(m.Rgb(795, 595), 0x00C800u);
    EXPECT_EQ(m.Rgb(799, 599), 0x0000FFu);
}

// The 3D device's context made for the first time while the 2D window is up (the program asks
// whether 3D works after its window opened): the window goes on showing every picture drawn after.
TEST_F(PantallaModo3D, TheFirst3DContextLeavesThe2DWindowShowingItsPictures)
{
    CContextoGL& gl = CContextoGL::Instancia();
    ASSERT_FALSE(gl.EnVentana());
    gl.OlvidaParaPrueba();
    // The picture shown whole: its corner and its middle.
    auto mostrado = [](const CGFXSurface& s, uint32_t& esquina, uint32_t& centro) {
        SMostrado m;
        if (!Mostrar(s, m) || m.w < 800 || m.h < 600)
            return false;
        esquina = m.Rgb(0, 0);
        centro = m.Rgb(400, 300);
        return true;
    };
    CGFXSurface s;
    Picture(s, 800, 600);
    uint32_t esquina = 0, centro = 0;
    ASSERT_TRUE(mostrado(s, esquina, centro));
    ASSERT_EQ(esquina, 0xFF0000u);
    ASSERT_EQ(centro, 0x00C800u);
    if (!gl.Activa())
        GTEST_SKIP() << "no EGL context: " << gl.Error();
    // Another picture after the context was made: yellow over all of it.
    s.FillRect(CRectangulo(0, 0, 800, 600), CColor(255, 255, 0));
    ASSERT_TRUE(mostrado(s, esquina, centro));
    EXPECT_EQ(esquina, 0xFFFF00u);
    EXPECT_EQ(centro, 0xFFFF00u);
    // And again after the context was used once more between two pictures.
    ASSERT_TRUE(gl.Activa());
    s.FillRect(CRectangulo(0, 0, 800, 600), CColor(0, 0, 255));
    ASSERT_TRUE(mostrado(s, esquina, centro));
    EXPECT_EQ(centro, 0x0000FFu);
}

// The 2D screens draw without OpenGL: the window is made for it only when the 3D mode first needs
// it, and stays so for the 2D screens after.
TEST_F(PantallaModo3D, TheWindowIsMadeForOpenGLOnlyWhenThe3DModeNeedsIt)
{
    SDL_Window* v = Ventana();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(SDL_GetWindowFlags(v) & SDL_WINDOW_OPENGL, 0u);
    CGFXSurface s;
    Picture(s, 800, 600);
    SMostrado m;
    ASSERT_TRUE(Mostrar(s, m));
    ASSERT_EQ(m.w, 800);
    EXPECT_EQ(m.Rgb(0, 0), 0xFF0000u);
    EXPECT_EQ(m.Rgb(400, 300), 0x00C800u);
    if (!CGFXPantalla::Modo3D(true))
        GTEST_SKIP() << "the window gives no OpenGL 3.3 context";
    EXPECT_NE(SDL_GetWindowFlags(v) & SDL_WINDOW_OPENGL, 0u);
    ASSERT_TRUE(CGFXPantalla::Modo3D(false));
    EXPECT_NE(SDL_GetWindowFlags(v) & SDL_WINDOW_OPENGL, 0u);
    ASSERT_TRUE(Mostrar(s, m));
    EXPECT_EQ(m.Rgb(799, 599), 0x0000FFu);
}

// The 3D mode's frame in a larger window: a window that covers the display keeps covering it at a
// smaller mode, and the mouse is mapped into the frame through the same centred area as the
// picture, once (a window twice the mode's size gives half its points).
TEST_F(PantallaModo3D, ElRatonDelModo3DCaeEnElFotogramaAgrandado)
{
    SDL_Window* v = Ventana();
    ASSERT_NE(v, nullptr);
    if (!CGFXPantalla::Modo3D(true))
        GTEST_SKIP() << "the window gives no OpenGL 3.3 context";
    struct SCaso {
        bool cubre;  // the window covers the display
        int w, h;    // the window's size, set after the mode change
        int x, y, ix, iy;
    } casos[] = {
        {false, 1280, 960, 640, 480, 320, 240},
        {false, 1280, 960, 1279, 959, 639, 479},
        {true, 1280, 1024, 640, 512, 320, 240},
        {true, 1280, 1024, 0, 32, 0, 0},
        {true, 1280, 1024, 10, 5, 5, 0},
    };
    for (const SCaso& c : casos) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + (c.cubre ? " covering" : ""));
        SDL_SetWindowSize(v, c.w, c.h);
        SDL_PumpEvents();
        CRORIridow::fullScreen = c.cubre;
        ASSERT_TRUE(CGFXPantalla::Abrir(800, 600, "prueba"));
        ASSERT_TRUE(CGFXPantalla::Abrir(640, 480, "prueba"));
        ASSERT_TRUE(CGFXPantalla::EnModo3D());
        int ww = 0, wh = 0;
        SDL_GetWindowSize(v, &ww, &wh);
        if (c.cubre) {
            EXPECT_EQ(ww, c.w);
            EXPECT_EQ(wh, c.h);
        } else {
            SDL_SetWindowSize(v, c.w, c.h);
            SDL_PumpEvents();
            SDL_GetWindowSize(v, &ww, &wh);
        }
        if (ww != c.w || wh != c.h)
            GTEST_SKIP() << "the offscreen window kept its size";
        const CPunto p = RatonEn(v, c.x, c.y);
        EXPECT_EQ(p.x, c.ix);
        EXPECT_EQ(p.y, c.iy);
    }
    CRORIridow::fullScreen = false;
    ASSERT_TRUE(CGFXPantalla::Modo3D(false));
}

// Whether 3D can be had, asked of another program: its exit status is the answer, and no context
// is made in this process for it; a program that cannot be run leaves the question to this one.
TEST(ContextoGLDisponible, LaRespuestaDeOtroProgramaNoCargaElControladorAqui)
{
    CContextoGL& gl = CContextoGL::Instancia();
    ASSERT_FALSE(gl.EnVentana());
    struct SCaso {
        const char* programa;
        int respuesta;  // 1 yes, 0 no, -1 as this process answers
    } casos[] = {{"/bin/true", 1}, {"/bin/false", 0}, {"/no/existe/programa", -1}};
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.programa);
        gl.OlvidaParaPrueba();
        gl.ComprobarAparte(c.programa, "--comprobar-3d");
        const bool disponible = gl.Disponible();
        if (c.respuesta >= 0) {
            EXPECT_EQ(disponible, c.respuesta == 1);
            EXPECT_FALSE(gl.Valido());
        } else {
            EXPECT_EQ(disponible, gl.Valido());
        }
        // Asked once: the same answer again.
        EXPECT_EQ(gl.Disponible(), disponible);
    }
    gl.OlvidaParaPrueba();
}

}  // namespace

// The picture's area in windows of several sizes (bands at the sides, above and below, none) and
// the window's points in the picture's pixels through that area; a point on a band is held to the
// picture's nearest edge.
TEST(EscaladoPantalla, AreaYPuntosPorLaMismaRegla)
{
    struct Punto {
        CPunto ventana, imagen;
    };
    struct Caso {
        int w, h;
        CRectangulo area;
        std::vector<Punto> puntos;
    };
    const Caso casos[] = {
        {800, 600, CRectangulo(0, 0, 800, 600), {{{0, 0}, {0, 0}}, {{799, 599}, {799, 599}}, {{400, 300}, {400, 300}}}},
        {1600, 1200, CRectangulo(0, 0, 1600, 1200), {{{800, 600}, {400, 300}}, {{1599, 1199}, {799, 599}}}},
        {1024, 768, CRectangulo(0, 0, 1024, 768), {{{512, 384}, {400, 300}}, {{1023, 0}, {799, 0}}}},
        {1920, 1080, CRectangulo(240, 0, 1680, 1080),
         {{{240, 0}, {0, 0}}, {{960, 540}, {400, 300}}, {{100, 540}, {0, 300}}, {{1900, 1079}, {799, 599}}}},
        {1280, 1024, CRectangulo(0, 32, 1280, 992),
         {{{640, 512}, {400, 300}}, {{0, 32}, {0, 0}}, {{10, 5}, {6, 0}}, {{1279, 1023}, {799, 599}}}},
        {800, 1000, CRectangulo(0, 200, 800, 800), {{{400, 500}, {400, 300}}, {{10, 100}, {10, 0}}, {{10, 900}, {10, 599}}}},
        {640, 480, CRectangulo(0, 0, 640, 480), {{{320, 240}, {400, 300}}, {{639, 479}, {798, 598}}}},
    };
    for (const Caso& c : casos) {
        const CRectangulo a = AreaImagenEnVentana(c.w, c.h, 800, 600);
        EXPECT_EQ(a.left, c.area.left) << c.w << "x" << c.h;
        EXPECT_EQ(a.top, c.area.top) << c.w << "x" << c.h;
        EXPECT_EQ(a.right, c.area.right) << c.w << "x" << c.h;
        EXPECT_EQ(a.bottom, c.area.bottom) << c.w << "x" << c.h;
        for (const Punto& p : c.puntos) {
            const CPunto r = PuntoVentanaEnImagen(p.ventana, c.w, c.h, 800, 600);
            EXPECT_EQ(r.x, p.imagen.x) << c.w << "x" << c.h << " at " << p.ventana.x << "," << p.ventana.y;
            EXPECT_EQ(r.y, p.imagen.y) << c.w << "x" << c.h << " at " << p.ventana.x << "," << p.ventana.y;
        }
    }
    const CRectangulo vacia = AreaImagenEnVentana(0, 0, 800, 600);
    EXPECT_EQ(vacia.right - vacia.left, 0);
}

// A window made wider than the picture: the picture drawn in its middle with black bands at the
// sides, and a pointer over the window's middle is over the picture's middle.
TEST_F(PantallaModo3D, UnaVentanaMasAnchaCentraLaImagenYElRaton)
{
    SDL_Window* v = Ventana();
    ASSERT_NE(v, nullptr);
    SDL_SetWindowSize(v, 1000, 600);
    SDL_PumpEvents();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(v, &ww, &wh);
    if (ww != 1000 || wh != 600)
        GTEST_SKIP() << "the offscreen window kept its size";
    CGFXSurface s;
    Picture(s, 800, 600);
    SMostrado m;
    ASSERT_TRUE(Mostrar(s, m));
    ASSERT_EQ(m.w, 1000);
    ASSERT_EQ(m.h, 600);
    EXPECT_EQ(m.Rgb(99, 0), 0x000000u) << "the left band";
    EXPECT_EQ(m.Rgb(100, 0), 0xFF0000u) << "the picture's top-left corner";
    EXPECT_EQ(m.Rgb(500, 300), 0x00C800u);
    EXPECT_EQ(m.Rgb(899, 599), 0x0000FFu) << "the picture's bottom-right corner";
    EXPECT_EQ(m.Rgb(900, 599), 0x000000u) << "the right band";

    for (const auto& [x, y, ix, iy] : std::vector<std::array<int, 4>>{{500, 300, 400, 300}, {100, 0, 0, 0}, {20, 599, 0, 599}}) {
        const CPunto p = RatonEn(v, x, y);
        EXPECT_EQ(p.x, ix) << x << "," << y;
        EXPECT_EQ(p.y, iy) << x << "," << y;
    }
}
