// The display settings, the main window CGFXMainWindow and the application object CRORIriApp.
#pragma once
#include <string>
#include <vector>

#include "platform/lienzo/gfx/ventana.h"

class CGFX_API;
class CNet;

// ---- display settings ------------------------------------------------------
// Size (pixels) and colour-depth code that the main window is made with. The
// depth code is kept and handed back (pictures loaded at any code but 8 are
// 32-bit). Defaults: 800 by 600, depth code 32.
void GFXSetWidth(int ancho);
void GFXSetHeight(int alto);
void GFXSetDepth(int profundidad);
int GFXGetWidth();
int GFXGetHeight();
int GFXGetDepth();

// The program's one main window: the root of every window, as large as the
// display. It shows the display window (SDL2) when a graphical session
// exists, or runs headless with the same code (gfx/pantalla.h).
class CGFXMainWindow : public CRORIridow {
public:
    CGFXMainWindow();
    ~CGFXMainWindow() override;
    int GetWindowKind() const override { return GFX_WK_PRINCIPAL; }

    // The main window (null before one is made and after it is deleted).
    static CGFXMainWindow* pMainWnd;

    // Makes the window at the display size with its text as the title and
    // opens the display. Non-zero on success.
    virtual int Initialize();
    // The program's main routine, run once after Initialize; the base runs
    // the window modally and gives its result.
    virtual int Run();

    // Remakes the display at a new size and depth code; non-zero on success.
    int Reset(int ancho, int alto, int profundidad);
    // Whether the display devices can be used; always true here.
    bool ValidDevices() { return true; }
    // The 3D interface i (gfx/api3d.h), or null; whether 3D can be used.
    static CGFX_API* GetAPI(int i);
    static bool Is3DOK();
    // Repaints what waits to be repainted and shows it now.
    void DoUpdate();
    // True when the display window is shown (false headless).
    bool HasDisplay() const;
    // The picture the windows are painted into.
    CGFXSurface& GetScreen();
    // Shows or hides the pointer over the display.
    static void GFXShowCursor(bool mostrar);
    static bool CursorShown();

    // The network object of play between machines (net.h, netmotor.h): the type kept from the
    // settings (0 and 1 name the same providers here), made by CrearNet and destroyed by
    // DestruirNet. It lists the providers 1 TCP/IP, 4 serial cable and 7 modem.
    static void SetNetType(int tipo);
    static int GetNetType();
    static CNet* CrearNet();
    static void DestruirNet(CNet* red);

    void SetText(const char* texto, bool repintar = true) override;
    // The main window fills its background: black unless given a colour.
    void PaintWindow(CGFXDrawContext& dc) override;
};

// The application object: one per program, made as a static object. The
// engine's start (Execute) keeps the command line, calls InitApp, makes the
// main window with CreateMainWindow, runs its Initialize and Run, deletes
// it, and calls ExitApp; it gives the exit code the program set.
class CRORIriApp {
public:
    CRORIriApp();
    virtual ~CRORIriApp();
    CRORIriApp(const CRORIriApp&) = delete;
    CRORIriApp& operator=(const CRORIriApp&) = delete;

    static CRORIriApp* pApp;

    // Prepares the program before the main window exists; 0 stops the start.
    virtual int InitApp();
    // The main window to run; the base makes a plain CGFXMainWindow.
    virtual CGFXMainWindow* CreateMainWindow();
    // Called last, after the main window is gone.
    virtual int ExitApp();

    // Runs the program as described above. A CGFXException that leaves Run
    // is reported on the error output and ends the run (the main window is
    // still deleted and ExitApp still called). Gives the exit code.
    int Execute(int argc, char** argv);

    // The arguments after the program's name, separated by blanks (an
    // argument holding a blank is quoted), as the platform's command line.
    const char* GetCommandLine() const { return m_sLinea.c_str(); }
    int GetArgCount() const { return static_cast<int>(m_aArgs.size()); }
    // Argument i, 0 being the program; null outside.
    const char* GetArg(int i) const;
    void SetExitCode(int codigo) { m_nCodigoSalida = codigo; }
    int GetExitCode() const { return m_nCodigoSalida; }
    // The program's id for the engine and whether it asks for the 3D
    // devices; kept for the program (the engine behaves the same).
    void SetProgramId(int id) { m_nIdPrograma = id; }
    int GetProgramId() const { return m_nIdPrograma; }
    void Set3D(bool tres) { m_b3D = tres; }
    bool Is3D() const { return m_b3D; }

private:
    std::vector<std::string> m_aArgs;
    std::string m_sLinea;
    int m_nCodigoSalida = 0;
    int m_nIdPrograma = 0;
    bool m_b3D = false;
};
