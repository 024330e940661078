// The main window (display size, display window or headless) and the application object's start and end.
#include "platform/lienzo/gfx/ventanaprincipal.h"

#include <SDL.h>

#include <cstdio>

#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/pantalla.h"
#include "platform/lienzo/gfx/sistema.h"

namespace {

// Holds the size, depth code and pointer flag, which outlive any one main window, and runs the
// program from start to end around that window. The size setters only store values: Initialize
// reads them when it makes the window, and afterwards Reset is what carries a new size to the
// window and its display. Execute drives the whole run and destroys the window before it returns.
// The statics pMainWnd and pApp give the latest object made of each kind until that object is
// destroyed.
int g_nAnchoVentana = 800;
int g_nAltoVentana = 600;
int g_nProfundidad = 32;
bool g_bCursorVisible = true;

}  // namespace

void GFXSetWidth(int ancho)
{
    // A width outside 1 to 16384 is ignored and the old one stays, so Reset(0, 600, 32) sets the
    // height but keeps the width.
    if (ancho > 0 && ancho <= 16384)
        g_nAnchoVentana = ancho;
}

void GFXSetHeight(int alto)
{
    if (alto > 0 && alto <= 16384)
        g_nAltoVentana = alto;
}

void GFXSetDepth(int profundidad) { g_nProfundidad = profundidad; }
int GFXGetWidth() { return g_nAnchoVentana; }
int GFXGetHeight() { return g_nAltoVentana; }
int GFXGetDepth() { return g_nProfundidad; }

// ---- main window --------------------------------------------------------------

CGFXMainWindow* CGFXMainWindow::pMainWnd = nullptr;

CGFXMainWindow::CGFXMainWindow()
{
    pMainWnd = this;
}

CGFXMainWindow::~CGFXMainWindow()
{
    CRORIridow::Close();
    // Each pointer is cleared only while it still names this window. Deleting an older window
    // after a newer one was made thus leaves the newer one registered and the display open.
    if (CGFXSistema::Principal() == this)
        CGFXSistema::PonerPrincipal(nullptr);
    if (pMainWnd == this) {
        pMainWnd = nullptr;
        CGFXPantalla::Cerrar();
    }
}

int CGFXMainWindow::Initialize()
{
    CGFXSistema::PonerPrincipal(this);
    CGFXSistema::CambiarTamanoPantalla(g_nAnchoVentana, g_nAltoVentana);
    const std::string titulo = GetText();
    if (!Create(nullptr, CRectangulo(0, 0, g_nAnchoVentana, g_nAltoVentana), titulo.c_str(), 0, 0, GetColorFG(), GetColorBG()))
        return 0;
    // The result of opening the display is not checked, so a headless run also gives 1; only a
    // failed Create gives 0.
    CGFXPantalla::Abrir(g_nAnchoVentana, g_nAltoVentana, titulo.c_str());
    Invalidate();
    return 1;
}

int CGFXMainWindow::Run() { return RunModal(); }

int CGFXMainWindow::Reset(int ancho, int alto, int profundidad)
{
    GFXSetWidth(ancho);
    GFXSetHeight(alto);
    GFXSetDepth(profundidad);
    CGFXSistema::CambiarTamanoPantalla(g_nAnchoVentana, g_nAltoVentana);
    Move(CRectangulo(0, 0, g_nAnchoVentana, g_nAltoVentana));
    // When no display is open, the stored size and the window still change, but none is opened
    // here.
    if (CGFXPantalla::Abierta())
        CGFXPantalla::Abrir(g_nAnchoVentana, g_nAltoVentana, GetText());
    Invalidate();
    return 1;
}

void CGFXMainWindow::DoUpdate()
{
    CGFXSistema::Repintar();
    CGFXSistema::Presentar();
}

bool CGFXMainWindow::HasDisplay() const { return CGFXPantalla::Abierta(); }
CGFXSurface& CGFXMainWindow::GetScreen() { return CGFXSistema::Pantalla(); }

void CGFXMainWindow::GFXShowCursor(bool mostrar)
{
    g_bCursorVisible = mostrar;
    if (CGFXPantalla::Abierta())
        SDL_ShowCursor(mostrar ? SDL_ENABLE : SDL_DISABLE);
}

bool CGFXMainWindow::CursorShown() { return g_bCursorVisible; }

void CGFXMainWindow::SetText(const char* texto, bool repintar)
{
    CRORIridow::SetText(texto, repintar);
    CGFXPantalla::PonerTitulo(GetText());
}

void CGFXMainWindow::PaintWindow(CGFXDrawContext& dc)
{
    dc.FillRect(CliRect(), GetColorBG().EsNinguno() ? CColor(0, 0, 0) : GetColorBG());
    DibujarImagen(dc, 0, 0, 0);
}

// ---- application object ------------------------------------------------------------

CRORIriApp* CRORIriApp::pApp = nullptr;

CRORIriApp::CRORIriApp() { pApp = this; }

CRORIriApp::~CRORIriApp()
{
    if (pApp == this)
        pApp = nullptr;
}

int CRORIriApp::InitApp() { return 1; }
CGFXMainWindow* CRORIriApp::CreateMainWindow() { return new CGFXMainWindow(); }
int CRORIriApp::ExitApp() { return 0; }

const char* CRORIriApp::GetArg(int i) const
{
    return i >= 0 && i < GetArgCount() ? m_aArgs[static_cast<size_t>(i)].c_str() : nullptr;
}

int CRORIriApp::Execute(int argc, char** argv)
{
    m_aArgs.clear();
    m_sLinea.clear();
    for (int i = 0; i < argc && argv && argv[i]; ++i) {
        m_aArgs.emplace_back(argv[i]);
        // The program's name is kept as argument 0 but left out of the line: for the arguments
        // juego, a b and c, GetArgCount gives 3 and the line is "a b" c.
        if (i == 0)
            continue;
        if (!m_sLinea.empty())
            m_sLinea += ' ';
        const std::string a = argv[i];
        m_sLinea += a.find(' ') != std::string::npos ? "\"" + a + "\"" : a;
    }
    // A refused start returns here, so ExitApp is not called.
    if (!InitApp())
        return m_nCodigoSalida;
    CGFXMainWindow* ventana = nullptr;
    try {
        ventana = CreateMainWindow();
        // Run's result is dropped; the exit code changes only through SetExitCode.
        if (ventana && ventana->Initialize())
            ventana->Run();
    } catch (const CGFXException& e) {
        std::fprintf(stderr, "engine: the program ended on code %d %s\n", e.GetCode(), e.GetText());
    }
    delete ventana;
    ExitApp();
    return m_nCodigoSalida;
}
