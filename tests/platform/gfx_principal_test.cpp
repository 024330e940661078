// The engine's main window (headless, 800 by 600) and the application object's start and end.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx_entorno.h"
#include "platform/lienzo/gfx/pantalla.h"

namespace {

class PruebaPrincipal : public PruebaGfx {
protected:
    void TearDown() override
    {
        GFXSetWidth(800);
        GFXSetHeight(600);
        GFXSetDepth(32);
        PruebaGfx::TearDown();
    }
};

TEST_F(PruebaPrincipal, HeadlessMainWindowOf800By600Presents)
{
    CGFXMainWindow principal;
    principal.SetText("Trivanto");
    EXPECT_EQ(CGFXMainWindow::pMainWnd, &principal);
    ASSERT_NE(principal.Initialize(), 0);
    EXPECT_FALSE(principal.HasDisplay());
    EXPECT_TRUE(principal.ValidDevices());
    EXPECT_EQ(principal.GetRect(), CRectangulo(0, 0, 800, 600));
    EXPECT_EQ(principal.GetScreen().Size(), CTamano(800, 600));
    EXPECT_STREQ(principal.GetText(), "Trivanto");

    // A window made without a parent is a child of the main window.
    CRORIridow hija;
    hija.Create(nullptr, CRectangulo(100, 100, 200, 150), "", 0, 0, CColor::Ninguno(), CColor(0, 200, 0));
    EXPECT_EQ(hija.GetParent(), &principal);
    principal.DoUpdate();
    EXPECT_EQ(GFXPixel(150, 120), 0x00C800u);
    EXPECT_EQ(GFXPixel(10, 10), 0u);  // the main window's black
    EXPECT_EQ(GFXPixelesDistintos(principal.GetRect(), CColor(0, 0, 0)), 100 * 50);
    // A thumbnail of the screen keeps the picture's layout.
    CGFXDrawContext dc(principal.GetScreen());
    CGFXSurface miniatura;
    ASSERT_TRUE(dc.GetThumbNail(miniatura, 112, 84));
    EXPECT_EQ(miniatura.Size(), CTamano(112, 84));
    EXPECT_EQ(miniatura.GetPixel(21, 16), 0x00C800u);
    EXPECT_EQ(miniatura.GetPixel(2, 2), 0u);

    // Fades darken and lighten what the display shows, not the picture.
    CRORIridow::PaletteDarken();
    EXPECT_EQ(CGFXSistema::Brillo(), 0);
    EXPECT_EQ(GFXPixel(150, 120), 0x00C800u);
    CRORIridow::PaletteLighten();
    EXPECT_EQ(CGFXSistema::Brillo(), 256);

    // Another size and depth code.
    ASSERT_NE(principal.Reset(1024, 768, 34), 0);
    EXPECT_EQ(GFXGetDepth(), 34);
    EXPECT_EQ(principal.GetScreen().Size(), CTamano(1024, 768));
    EXPECT_EQ(principal.GetRect(), CRectangulo(0, 0, 1024, 768));
}

// An application that records the order of the engine's calls.
class AppRegistro : public CRORIriApp {
public:
    struct Principal : public CGFXMainWindow {
        AppRegistro* app = nullptr;
        int Initialize() override
        {
            app->log.push_back("Initialize");
            return CGFXMainWindow::Initialize();
        }
        int Run() override
        {
            app->log.push_back("Run");
            if (app->lanzar)
                throw CGFXException(20030, "flow");
            app->SetExitCode(26);
            return 1;
        }
        ~Principal() override { app->log.push_back("delete"); }
    };
    int InitApp() override
    {
        log.push_back("InitApp");
        return iniciar;
    }
    CGFXMainWindow* CreateMainWindow() override
    {
        log.push_back("CreateMainWindow");
        auto* p = new Principal();
        p->app = this;
        return p;
    }
    int ExitApp() override
    {
        log.push_back(CGFXMainWindow::pMainWnd ? "ExitApp with window" : "ExitApp");
        return 0;
    }
    std::vector<std::string> log;
    bool lanzar = false;
    int iniciar = 1;
};

TEST_F(PruebaPrincipal, ApplicationStartAndEndOrder)
{
    struct Caso {
        const char* nombre;
        bool lanzar;
        int iniciar;
        std::vector<std::string> esperado;
        int codigo;
    };
    const std::vector<Caso> casos = {
        {"normal", false, 1, {"InitApp", "CreateMainWindow", "Initialize", "Run", "delete", "ExitApp"}, 26},
        {"exception out of Run", true, 1, {"InitApp", "CreateMainWindow", "Initialize", "Run", "delete", "ExitApp"}, 0},
        {"InitApp refuses", false, 0, {"InitApp"}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AppRegistro app;
        app.lanzar = c.lanzar;
        app.iniciar = c.iniciar;
        EXPECT_EQ(CRORIriApp::pApp, &app);
        char prog[] = "klb";
        char a1[] = "0";
        char a2[] = "/opt/el lanzador/lanzador";
        char* argv[] = {prog, a1, a2, nullptr};
        EXPECT_EQ(app.Execute(3, argv), c.codigo);
        EXPECT_EQ(app.log, c.esperado);
        EXPECT_STREQ(app.GetCommandLine(), "0 \"/opt/el lanzador/lanzador\"");
        EXPECT_EQ(app.GetArgCount(), 3);
        EXPECT_STREQ(app.GetArg(2), "/opt/el lanzador/lanzador");
        EXPECT_EQ(app.GetArg(3), nullptr);
        EXPECT_EQ(CGFXMainWindow::pMainWnd, nullptr);
    }
    EXPECT_EQ(CRORIriApp::pApp, nullptr);
}

TEST_F(PruebaPrincipal, TheBaseMainRoutineEndsWithoutInput)
{
    // The plain engine main window runs modally; headless with no input it
    // ends at once and the start reports it.
    CRORIriApp app;
    char prog[] = "klb";
    char* argv[] = {prog, nullptr};
    app.SetExitCode(3);
    EXPECT_EQ(app.Execute(1, argv), 3);
    EXPECT_STREQ(app.GetCommandLine(), "");
}

// Abrir's answer and reason in a child process whose display library starts afresh (the tests
// before may have left its video system running on another driver): "1" or "0", then the reason.
std::string AbrirEnHijo()
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return "";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tubo[0]);
        for (int i = 0; i < 64 && SDL_WasInit(SDL_INIT_VIDEO); ++i)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        const std::string r = (CGFXPantalla::Abrir(320, 240, "prueba") ? "1" : "0") + CGFXPantalla::MotivoSinVentana();
        [[maybe_unused]] const ssize_t n = ::write(tubo[1], r.data(), r.size());
        std::_Exit(0);
    }
    ::close(tubo[1]);
    std::string r;
    char trozo[256];
    for (ssize_t n; (n = ::read(tubo[0], trozo, sizeof trozo)) > 0;)
        r.append(trozo, static_cast<size_t>(n));
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    return r;
}

// A display that opens no window says why: the run without one asked for, the driver chosen
// that shows none, no display named, or the display library's own words on the display it could
// not reach (an X display number no server answers on).
TEST_F(PruebaPrincipal, UnaPantallaQueNoAbreDiceElMotivo)
{
    struct CEntorno {
        std::string nombre, valor;
        bool habia;
        explicit CEntorno(const char* n) : nombre(n)
        {
            const char* v = std::getenv(n);
            habia = v != nullptr;
            valor = v ? v : "";
        }
        ~CEntorno()
        {
            if (habia)
                ::setenv(nombre.c_str(), valor.c_str(), 1);
            else
                ::unsetenv(nombre.c_str());
        }
    } driver("SDL_VIDEODRIVER"), x11("DISPLAY"), wayland("WAYLAND_DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ASSERT_FALSE(std::filesystem::exists("/tmp/.X11-unix/X6987")) << "a server on the display used below";
    const struct {
        const char* caso;
        bool forzado;
        const char* driver;   // null: unset
        const char* display;  // null: unset
        std::vector<std::string> dice;
    } kCasos[] = {
        {"a run without a window asked for", true, nullptr, ":6987", {"without a window"}},
        {"the dummy driver", false, "dummy", ":6987", {"SDL_VIDEODRIVER=dummy", "no window"}},
        {"no display named", false, nullptr, nullptr, {"DISPLAY and WAYLAND_DISPLAY are not set"}},
        {"no server on the display", false, "x11", ":6987", {"the video system did not start: ", ", on DISPLAY=:6987"}},
        // No driver chosen: not another driver that shows nothing in the display's place.
        {"no server on the display, no driver chosen", false, nullptr, ":6987",
         {"the video system did not start: ", ", on DISPLAY=:6987"}},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        CGFXPantalla::ForzarSinPantalla(c.forzado);
        if (c.driver)
            ::setenv("SDL_VIDEODRIVER", c.driver, 1);
        else
            ::unsetenv("SDL_VIDEODRIVER");
        if (c.display)
            ::setenv("DISPLAY", c.display, 1);
        else
            ::unsetenv("DISPLAY");
        const std::string r = AbrirEnHijo();
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r[0], '0') << "no window opened";
        const std::string motivo = r.substr(1);
        for (const std::string& d : c.dice)
            EXPECT_NE(motivo.find(d), std::string::npos) << motivo;
        const std::string tras = "the video system did not start: ";
        if (motivo.find(tras) != std::string::npos) {
            // The library's own words follow what failed.
            EXPECT_GT(motivo.find(", on DISPLAY="), motivo.find(tras) + tras.size()) << "SDL's reason is given: " << motivo;
        }
    }
    CGFXPantalla::ForzarSinPantalla(true);
}

}  // namespace
