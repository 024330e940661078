// The engine's main window (headless, 800 by 600) and the application object's start and end.
#include <string>
#include <vector>

#include "gfx_entorno.h"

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

}  // namespace
