// The SDL2 display window: presenting the screen picture, translating SDL events into pump messages, cursors.
#include "platform/lienzo/gfx/pantalla.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/lienzo/gfx/escalado.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/teclas.h"
#include "platform/lienzo/gfx/ventana.h"
#include "platform/lienzo/gl/contextogl.h"

namespace {

bool g_bForzarSinPantalla = false;
bool g_bFueraDePantalla = false;  // the offscreen driver opens a window (tests)
SDL_Window* g_pVentana = nullptr;
SDL_Renderer* g_pRender = nullptr;
SDL_Texture* g_pTextura = nullptr;
int g_nAncho = 0, g_nAlto = 0;
SDL_Cursor* g_apCursores[3] = {nullptr, nullptr, nullptr};  // arrow, wait, hand
std::vector<uint32_t> g_aBrillo;                             // the picture darkened for a fade

// The X display lost: its server ended or the connection to it broke. The X library's default
// answer ends the process with exit() from whichever thread found the broken connection, running
// the program's static destructors while the call stack above still uses what they destroy (the
// match's menus freed from under the running match: a heap corruption abort). The handlers below
// note it instead, and the pump gives the program the closed window's message: the program quits
// as it does when its window is closed (its settings written), with no display from then on.
std::atomic<bool> g_bPantallaPerdida{false};
bool g_bCierrePorPerdida = false;  // the closed window's message given for it
bool g_bVentanaCerrada = false;    // the window's close event came, its quit event not yet
bool g_bCierrePorSenal = false;    // a quit event came with no close event before it
// Inside SDL's making or taking down of a window, which waits for the server's answer (the window
// mapped or unmapped) in a loop that a broken connection never ends: a loss found there cannot go
// back to the library.
thread_local int t_nEsperaVentana = 0;
constexpr int kSalidaPantallaPerdida = 1;  // as a normal quit

struct CEsperaVentana {
    CEsperaVentana() { ++t_nEsperaVentana; }
    ~CEsperaVentana() { --t_nEsperaVentana; }
    CEsperaVentana(const CEsperaVentana&) = delete;
    CEsperaVentana& operator=(const CEsperaVentana&) = delete;
};

int ConexionXRota(void*)
{
    if (!g_bPantallaPerdida.exchange(true)) {
        static const char kAviso[] = "klb: the connection to the display was lost; the game quits\n";
        [[maybe_unused]] const ssize_t n = ::write(2, kAviso, sizeof kAviso - 1);
    }
    if (t_nEsperaVentana > 0) {
        // The window is being made or taken down (at the end of a quit its settings are written
        // already): the process ends here, without the destructors that exit() would run.
        std::fflush(nullptr);
        ::_exit(kSalidaPantallaPerdida);
    }
    return 0;
}

// Called by the X library after the handler above instead of its exit(): returning leaves the
// connection marked broken, and later calls on it fail at once without reaching the server.
void SinSalidaPorConexionX(void*, void*) {}

// The window's X connection as the OpenGL driver sees it. The driver copies each frame of a 3D
// match to the window through its own requests on that connection, past the X library: once the
// server has gone the X library, asked for no reply, may never learn it, and the driver's copy of
// a frame over a broken connection spins for tens of seconds (it splits the picture by the largest
// request the connection takes, which a broken one gives as none). So the connection is looked at
// before each frame goes and at each read of the events: its socket hung up by the server, or the
// connection marked broken. The libraries are those SDL and the driver loaded; each one found is
// held loaded for as long as the process runs, as they are.
struct SConexionX {
    void* pDisplay = nullptr;
    int nSocket = -1;
    void* (*pConexion)(void*) = nullptr;  // the X library's connection under a display
    int (*pError)(void*) = nullptr;       // non-zero once that connection has broken
};
SConexionX g_ConexionX;

void BuscarConexionX(void* display, int socket)
{
    g_ConexionX.pDisplay = display;
    g_ConexionX.nSocket = socket;
    if (!g_ConexionX.pConexion)
        if (void* lib = ::dlopen("libX11-xcb.so.1", RTLD_NOW | RTLD_NOLOAD))
            g_ConexionX.pConexion = reinterpret_cast<void* (*)(void*)>(::dlsym(lib, "XGetXCBConnection"));
    if (!g_ConexionX.pError)
        if (void* lib = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD))
            g_ConexionX.pError = reinterpret_cast<int (*)(void*)>(::dlsym(lib, "xcb_connection_has_error"));
}

bool ConexionXRotaYa()
{
    const SConexionX& c = g_ConexionX;
    if (!c.pDisplay)
        return false;
    if (c.nSocket >= 0) {
        pollfd p{c.nSocket, POLLRDHUP, 0};
        if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0)
            return true;
    }
    if (c.pConexion && c.pError)
        if (void* conexion = c.pConexion(c.pDisplay))
            return c.pError(conexion) != 0;
    return false;
}

// The display found gone outside the X library: noted as the library's handler notes it.
bool PantallaPerdidaYa()
{
    if (!g_bPantallaPerdida && g_pVentana && ConexionXRotaYa())
        ConexionXRota(nullptr);
    return g_bPantallaPerdida;
}

// Installs the handlers above for the window's X connection (the library is the one SDL loaded;
// an X library without the exit handler, older than 1.7, keeps its own answer), and finds the
// connection's own state for the pump (again after the OpenGL driver is loaded).
void VigilarConexionX(SDL_Window* ventana)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(ventana, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return;
    void* lib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!lib)
        return;
    using FnSocket = int (*)(void*);
    auto numeroSocket = reinterpret_cast<FnSocket>(::dlsym(lib, "XConnectionNumber"));
    BuscarConexionX(info.info.x11.display, numeroSocket ? numeroSocket(info.info.x11.display) : -1);
    CContextoGL::Instancia().PonerPantallaPerdida(&PantallaPerdidaYa);
    using FnManejador = int (*)(void*);
    using FnSalida = void (*)(void*, void*);
    using FnPonerManejador = FnManejador (*)(FnManejador);
    using FnPonerSalida = void (*)(void*, FnSalida, void*);
    auto ponerManejador = reinterpret_cast<FnPonerManejador>(::dlsym(lib, "XSetIOErrorHandler"));
    auto ponerSalida = reinterpret_cast<FnPonerSalida>(::dlsym(lib, "XSetIOErrorExitHandler"));
    if (ponerManejador && ponerSalida) {
        // A write to a connection whose server has gone raises SIGPIPE, which would end the
        // process before the library can tell the handler: it must fail and be noted instead.
        std::signal(SIGPIPE, SIG_IGN);
        ponerManejador(&ConexionXRota);
        ponerSalida(info.info.x11.display, &SinSalidaPorConexionX, nullptr);
    }
    ::dlclose(lib);  // SDL keeps the library loaded
}

// Whether a window manager runs on the window's display (it names itself on the root window). Without
// one nobody makes a full-screen window fill the display: SDL takes it as the display's size while
// the window keeps the size it was made with, and the picture would be drawn for the larger size and
// cut to the smaller. False when it cannot be told (not X, or the library not found).
bool SinGestorDeVentanas(SDL_Window* ventana)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(ventana, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return false;
    void* lib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!lib)
        return false;
    using FnAtomo = unsigned long (*)(void*, const char*, int);
    using FnRaiz = unsigned long (*)(void*);
    using FnPropiedad = int (*)(void*, unsigned long, unsigned long, long, long, int, unsigned long, unsigned long*,
                                int*, unsigned long*, unsigned long*, unsigned char**);
    using FnLiberar = int (*)(void*);
    auto atomo = reinterpret_cast<FnAtomo>(::dlsym(lib, "XInternAtom"));
    auto raiz = reinterpret_cast<FnRaiz>(::dlsym(lib, "XDefaultRootWindow"));
    auto propiedad = reinterpret_cast<FnPropiedad>(::dlsym(lib, "XGetWindowProperty"));
    auto liberar = reinterpret_cast<FnLiberar>(::dlsym(lib, "XFree"));
    bool sinGestor = false;
    if (atomo && raiz && propiedad && liberar) {
        void* d = info.info.x11.display;
        const unsigned long marca = atomo(d, "_NET_SUPPORTING_WM_CHECK", 1);  // only if it exists
        unsigned long tipo = 0, n = 0, resto = 0;
        int formato = 0;
        unsigned char* datos = nullptr;
        constexpr unsigned long kCualquierTipo = 0;
        const bool leida = marca != 0 && propiedad(d, raiz(d), marca, 0, 1, 0, kCualquierTipo, &tipo, &formato, &n,
                                                   &resto, &datos) == 0;
        sinGestor = marca == 0 || (leida && n == 0);
        if (datos)
            liberar(datos);
    }
    ::dlclose(lib);  // SDL keeps the library loaded
    return sinGestor;
}

uint32_t TeclasRaton()
{
    uint32_t t = 0;
    const uint32_t botones = SDL_GetMouseState(nullptr, nullptr);
    if (botones & SDL_BUTTON(SDL_BUTTON_LEFT))
        t |= GFX_MK_IZQUIERDO;
    if (botones & SDL_BUTTON(SDL_BUTTON_RIGHT))
        t |= GFX_MK_DERECHO;
    const SDL_Keymod mod = SDL_GetModState();
    if (mod & KMOD_SHIFT)
        t |= GFX_MK_MAYUSCULAS;
    if (mod & KMOD_CTRL)
        t |= GFX_MK_CONTROL;
    return t;
}

// A point of the window in the picture's pixels, by the rule the picture is drawn with.
CPunto PuntoEnImagen(int x, int y)
{
    int w = 0, h = 0;
    if (g_pVentana)
        SDL_GetWindowSize(g_pVentana, &w, &h);
    return PuntoVentanaEnImagen(CPunto(x, y), w, h, g_nAncho, g_nAlto);
}

// The picture drawn by the window's renderer over its whole output, in the area the mouse is
// mapped through; black bands around it.
void CopiarImagenAlRender()
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(g_pRender, &w, &h);
    const CRectangulo a = AreaImagenEnVentana(w, h, g_nAncho, g_nAlto);
    const SDL_Rect destino{a.left, a.top, a.right - a.left, a.bottom - a.top};
    SDL_RenderSetViewport(g_pRender, nullptr);
    SDL_SetRenderDrawColor(g_pRender, 0, 0, 0, 255);
    SDL_RenderClear(g_pRender);
    SDL_RenderCopy(g_pRender, g_pTextura, nullptr, &destino);
}

void EncolarRaton(GFXMensaje::Tipo tipo, int x, int y)
{
    // The window's point in the picture's pixels, in the 2D and the 3D mode alike: both show the
    // picture (the 3D mode its frame, at the mode's size) in the same centred area of the window.
    GFXMensaje m;
    m.tipo = tipo;
    m.pt = PuntoEnImagen(x, y);
    m.teclas = TeclasRaton();
    CGFXSistema::Encolar(std::move(m));
}

// The 2D screens' renderer. A window made for OpenGL (after a 3D match) keeps SDL's first
// choice; one that is not yet (from the start menu until the first 3D match) draws through SDL's
// software renderer into the window's own framebuffer, so that no OpenGL driver (a software one
// holds some 60 MB) is loaded for menus.
SDL_Renderer* CrearRender2D(SDL_Window* v)
{
    if (SDL_GetWindowFlags(v) & SDL_WINDOW_OPENGL)
        return SDL_CreateRenderer(v, -1, 0);
    // The window's framebuffer in the window system's own memory, not an OpenGL texture (which
    // would remake the window for OpenGL).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(v, -1, SDL_RENDERER_SOFTWARE);
}

// Makes the window one OpenGL can draw in, if it is not yet: SDL remakes the native window (the
// same SDL window, its place and size kept) when its OpenGL renderer is made on it; that renderer
// goes at once, the 3D mode makes its own context. False when the display gives no OpenGL.
bool HacerVentanaGL(SDL_Window* v)
{
    if (SDL_GetWindowFlags(v) & SDL_WINDOW_OPENGL)
        return true;
    int indice = -1;
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && std::strcmp(info.name, "opengl") == 0)
            indice = i;
    }
    if (indice < 0)
        return false;
    CEsperaVentana espera;
    if (SDL_Renderer* r = SDL_CreateRenderer(v, indice, 0))
        SDL_DestroyRenderer(r);
    // The attributes the renderer set shape no context of ours.
    SDL_GL_ResetAttributes();
    return (SDL_GetWindowFlags(v) & SDL_WINDOW_OPENGL) != 0;
}

void EncolarCaracter(unsigned char c)
{
    GFXMensaje m;
    m.tipo = GFXMensaje::Caracter;
    m.car = c;
    CGFXSistema::Encolar(std::move(m));
}

}  // namespace

bool CGFXPantalla::HaySesionGrafica()
{
    if (g_bForzarSinPantalla)
        return false;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::strcmp(driver, "offscreen") == 0)
        return g_bFueraDePantalla;
    if (driver && std::strcmp(driver, "dummy") == 0)
        return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

bool CGFXPantalla::SinPantallaNiDriver()
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return !(driver && *driver) && !(x11 && *x11) && !(wayland && *wayland);
}

void CGFXPantalla::ForzarSinPantalla(bool forzar)
{
    g_bForzarSinPantalla = forzar;
    if (forzar)
        Cerrar();
}

void CGFXPantalla::PermitirFueraDePantalla(bool permitir)
{
    g_bFueraDePantalla = permitir;
}

namespace {

std::string g_sMotivoSinVentana;

// The reason of a failed opening: `que` failed, with the display library's words and the display
// it was asked for.
void NotarSinVentana(const char* que)
{
    g_sMotivoSinVentana = que;
    const char* sdl = SDL_GetError();
    if (sdl && *sdl)
        g_sMotivoSinVentana += std::string(": ") + sdl;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (x11 && *x11)
        g_sMotivoSinVentana += std::string(", on DISPLAY=") + x11;
    else if (wayland && *wayland)
        g_sMotivoSinVentana += std::string(", on WAYLAND_DISPLAY=") + wayland;
}

}  // namespace

std::string CGFXPantalla::MotivoSinSesion()
{
    if (HaySesionGrafica())
        return "";
    if (g_bForzarSinPantalla)
        return "the program runs without a window";
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
        return std::string("SDL_VIDEODRIVER=") + driver + " chooses a video driver that shows no window";
    return "no display is named: DISPLAY and WAYLAND_DISPLAY are not set";
}

const std::string& CGFXPantalla::MotivoSinVentana() { return g_sMotivoSinVentana; }

bool CGFXPantalla::Abrir(int ancho, int alto, const char* titulo)
{
    if (g_bPantallaPerdida) {
        g_sMotivoSinVentana = "the connection to the display was lost";
        return false;  // no window on a display that is gone
    }
    if (g_pVentana && EnModo3D() && ancho > 0 && alto > 0 && (ancho != g_nAncho || alto != g_nAlto)) {
        // A display mode change during a match: the same window at the new
        // size, its context (and the 3D device's objects) kept. A window that
        // covers the display keeps covering it: the frame is scaled into it.
        if (CRORIridow::fullScreen) {
            g_nAncho = ancho;
            g_nAlto = alto;
            PonerTitulo(titulo);
            return true;
        }
        int w = 0, h = 0;
        SDL_GetWindowSize(g_pVentana, &w, &h);
        const int escala = g_nAncho > 0 && w >= g_nAncho ? w / g_nAncho : 1;
        SDL_SetWindowSize(g_pVentana, ancho * escala, alto * escala);
        SDL_SetWindowPosition(g_pVentana, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        g_nAncho = ancho;
        g_nAlto = alto;
        PonerTitulo(titulo);
        return true;
    }
    CContextoGL::Instancia().Suelta();  // the renderer made below may make its own context current
    if (g_pVentana) {
        if (ancho != g_nAncho || alto != g_nAlto) {
            Cerrar();
        } else {
            PonerTitulo(titulo);
            return true;
        }
    }
    // The window's OpenGL contexts through EGL, as the 3D device's own.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    CEsperaVentana espera;
    if (!HaySesionGrafica()) {
        g_sMotivoSinVentana = MotivoSinSesion();
        return false;
    }
    // With no driver chosen, only the drivers of the display the session names: SDL would go on
    // to one that shows nothing (its offscreen driver) when that display cannot be reached, and
    // the game would wait for input in a window no one sees.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"); !driver || !*driver) {
        const char* x11 = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        std::string lista = x11 && *x11 ? "x11" : "";
        if (wayland && *wayland)
            lista += lista.empty() ? "wayland" : ",wayland";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, lista.c_str());
    }
    SDL_ClearError();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        NotarSinVentana("the video system did not start");
        return false;
    }
    // Scaled by a whole factor when the desktop has room for it.
    int escala = 1;
    SDL_DisplayMode modo;
    if (SDL_GetDesktopDisplayMode(0, &modo) == 0)
        while ((escala + 1) * ancho <= modo.w * 9 / 10 && (escala + 1) * alto <= modo.h * 9 / 10 && escala < 4)
            ++escala;
    // Made for OpenGL only when a 3D match first needs it (HacerVentanaGL).
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (CRORIridow::startFull)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    g_pVentana = SDL_CreateWindow(GFXAnsiAUtf8(titulo ? titulo : "").c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  ancho * escala, alto * escala, flags);
    if (g_pVentana) {
        VigilarConexionX(g_pVentana);
        if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) && SinGestorDeVentanas(g_pVentana)) {
            // Full screen made by hand: the window itself as large as the display, the picture
            // scaled into it.
            SDL_Rect b{};
            if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(g_pVentana)), &b) == 0) {
                SDL_SetWindowFullscreen(g_pVentana, 0);
                SDL_SetWindowBordered(g_pVentana, SDL_FALSE);
                SDL_SetWindowPosition(g_pVentana, b.x, b.y);
                SDL_SetWindowSize(g_pVentana, b.w, b.h);
            }
        }
        g_pRender = CrearRender2D(g_pVentana);
    }
    if (g_pRender) {
        g_pTextura = SDL_CreateTexture(g_pRender, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ancho, alto);
    }
    if (!g_pTextura) {
        // Noted before the window goes: taking it down may set errors of its own.
        NotarSinVentana(!g_pVentana  ? "the window could not be made"
                        : !g_pRender ? "the window's renderer could not be made"
                                     : "the window's picture could not be made");
        const std::string motivo = g_sMotivoSinVentana;
        Cerrar();
        g_sMotivoSinVentana = motivo;
        return false;
    }
    g_sMotivoSinVentana.clear();
    g_nAncho = ancho;
    g_nAlto = alto;
    CRORIridow::fullScreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_StartTextInput();
    PonerCursor(CGFXSistema::Cursor());
    return true;
}

void CGFXPantalla::Cerrar()
{
    g_ConexionX.pDisplay = nullptr;
    g_ConexionX.nSocket = -1;
    if (g_bPantallaPerdida) {
        // The window, its renderer and its OpenGL context are left as they are: taking them down
        // would talk to a server that is gone (and the driver's context is the 3D device's still).
        g_pTextura = nullptr;
        g_pRender = nullptr;
        g_pVentana = nullptr;
        CRORIridow::fullScreen = false;
        return;
    }
    CEsperaVentana espera;
    CContextoGL::Instancia().DejaVentana();
    if (g_pTextura)
        SDL_DestroyTexture(g_pTextura);
    if (g_pRender)
        SDL_DestroyRenderer(g_pRender);
    if (g_pVentana)
        SDL_DestroyWindow(g_pVentana);
    const bool habia = g_pVentana != nullptr;
    g_pTextura = nullptr;
    g_pRender = nullptr;
    g_pVentana = nullptr;
    for (SDL_Cursor*& c : g_apCursores) {
        if (c)
            SDL_FreeCursor(c);
        c = nullptr;
    }
    if (habia)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    CRORIridow::fullScreen = false;
}

bool CGFXPantalla::Abierta() { return g_pVentana != nullptr && !g_bPantallaPerdida; }

bool CGFXPantalla::EnModo3D() { return Abierta() && CContextoGL::Instancia().EnVentana(); }

bool CGFXPantalla::Modo3D(bool activar)
{
    if (!Abierta())
        return false;
    CContextoGL& gl = CContextoGL::Instancia();
    if (activar == gl.EnVentana())
        return true;
    if (activar) {
        // The 2D renderer and its context give way to the window's own.
        if (g_pTextura)
            SDL_DestroyTexture(g_pTextura);
        if (g_pRender)
            SDL_DestroyRenderer(g_pRender);
        g_pTextura = nullptr;
        g_pRender = nullptr;
        const bool hecho = HacerVentanaGL(g_pVentana) && gl.UsaVentana(g_pVentana);
        // The driver's libraries are loaded now: the connection's own state can be read.
        VigilarConexionX(g_pVentana);
        if (hecho)
            return true;
    } else {
        gl.DejaVentana();
    }
    // The 2D renderer again.
    g_pRender = CrearRender2D(g_pVentana);
    VigilarConexionX(g_pVentana);
    if (g_pRender) {
        g_pTextura = SDL_CreateTexture(g_pRender, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, g_nAncho, g_nAlto);
    }
    return !activar && g_pTextura != nullptr;
}

void CGFXPantalla::Presentar(const CGFXSurface& pantalla, int brillo)
{
    const bool gl = CContextoGL::Instancia().EnVentana();
    if (!Abierta() || (!g_pTextura && !gl) || pantalla.Width() != g_nAncho || pantalla.Height() != g_nAlto)
        return;
    // The window's renderer may draw through its own OpenGL context: the 3D
    // device's context leaves the thread first (it comes back at its next use).
    if (!gl)
        CContextoGL::Instancia().Suelta();
    const uint8_t* bits = pantalla.Bits();
    int paso = pantalla.Pitch();
    if (brillo < 256) {
        // A fade: the picture scaled towards black, the screen picture untouched.
        const int b = brillo < 0 ? 0 : brillo;
        g_aBrillo.resize(static_cast<size_t>(g_nAncho) * g_nAlto);
        for (int y = 0; y < g_nAlto; ++y)
            for (int x = 0; x < g_nAncho; ++x) {
                const uint32_t c = pantalla.ColorVisible(x, y);
                const uint32_t r = ((c >> 16) & 0xFF) * b / 256, g = ((c >> 8) & 0xFF) * b / 256, bl = (c & 0xFF) * b / 256;
                g_aBrillo[static_cast<size_t>(y) * g_nAncho + x] = 0xFF000000u | (r << 16) | (g << 8) | bl;
            }
        bits = reinterpret_cast<const uint8_t*>(g_aBrillo.data());
        paso = g_nAncho * 4;
    }
    if (gl) {
        if (!PantallaPerdidaYa())
            CContextoGL::Instancia().PresentaEnVentana(bits, paso, g_nAncho, g_nAlto);
        return;
    }
    SDL_UpdateTexture(g_pTextura, nullptr, bits, paso);
    CopiarImagenAlRender();
    SDL_RenderPresent(g_pRender);
}

bool CGFXPantalla::LeerMostrado(std::vector<uint32_t>& pixeles, int& ancho, int& alto)
{
    if (!Abierta() || !g_pRender || !g_pTextura || SDL_GetRendererOutputSize(g_pRender, &ancho, &alto) != 0 || ancho < 1 || alto < 1)
        return false;
    // The last picture drawn again as Presentar draws it, read before it is shown.
    CopiarImagenAlRender();
    pixeles.assign(static_cast<size_t>(ancho) * alto, 0);
    return SDL_RenderReadPixels(g_pRender, nullptr, SDL_PIXELFORMAT_ARGB8888, pixeles.data(), ancho * 4) == 0;
}

bool CGFXPantalla::Geometria(CRectangulo& ventana, CRectangulo& escritorio)
{
    if (!Abierta())
        return false;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(g_pVentana, &x, &y);
    SDL_GetWindowSize(g_pVentana, &w, &h);
    ventana = CRectangulo(x, y, x + w, y + h);
    SDL_Rect b{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(g_pVentana)), &b) != 0)
        return false;
    escritorio = CRectangulo(b.x, b.y, b.x + b.w, b.y + b.h);
    return true;
}

bool CGFXPantalla::CierrePorSenal() { return g_bCierrePorSenal; }

void CGFXPantalla::LeerEventos()
{
    if (PantallaPerdidaYa() && !g_bCierrePorPerdida) {
        // The display gone is the window closed: the program quits as it does then.
        g_bCierrePorPerdida = true;
        GFXMensaje m;
        m.tipo = GFXMensaje::Cierre;
        CGFXSistema::Encolar(std::move(m));
    }
    if (!Abierta())
        return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: {
            if (!g_bVentanaCerrada)
                g_bCierrePorSenal = true;
            g_bVentanaCerrada = false;
            GFXMensaje m;
            m.tipo = GFXMensaje::Cierre;
            CGFXSistema::Encolar(std::move(m));
            break;
        }
        case SDL_MOUSEMOTION:
            EncolarRaton(GFXMensaje::RatonMover, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN: {
            const bool doble = e.button.clicks >= 2 && e.button.clicks % 2 == 0;
            if (e.button.button == SDL_BUTTON_LEFT)
                EncolarRaton(doble ? GFXMensaje::RatonIzqDoble : GFXMensaje::RatonIzqAbajo, e.button.x, e.button.y);
            else if (e.button.button == SDL_BUTTON_RIGHT)
                EncolarRaton(doble ? GFXMensaje::RatonDerDoble : GFXMensaje::RatonDerAbajo, e.button.x, e.button.y);
            break;
        }
        case SDL_MOUSEWHEEL: {
            const int pasos = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (pasos == 0)
                break;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            GFXMensaje m;
            m.tipo = GFXMensaje::RatonRueda;
            m.pt = PuntoEnImagen(x, y);
            m.teclas = TeclasRaton();
            m.rueda = pasos;
            CGFXSistema::Encolar(std::move(m));
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                EncolarRaton(GFXMensaje::RatonIzqArriba, e.button.x, e.button.y);
            else if (e.button.button == SDL_BUTTON_RIGHT)
                EncolarRaton(GFXMensaje::RatonDerArriba, e.button.x, e.button.y);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int tecla = GFXTeclaDesdeSDL(e.key.keysym.scancode);
            if (tecla == 0)
                break;
            GFXMensaje m;
            m.tipo = e.type == SDL_KEYDOWN ? GFXMensaje::TeclaAbajo : GFXMensaje::TeclaArriba;
            m.tecla = tecla;
            m.repeticion = 1;
            CGFXSistema::Encolar(std::move(m));
            // Keys that type a control character give it as a character too,
            // as text input does not report them.
            if (e.type == SDL_KEYDOWN) {
                switch (e.key.keysym.sym) {
                case SDLK_RETURN:
                case SDLK_KP_ENTER: EncolarCaracter(13); break;
                case SDLK_BACKSPACE: EncolarCaracter(8); break;
                case SDLK_ESCAPE: EncolarCaracter(27); break;
                case SDLK_TAB: EncolarCaracter(9); break;
                default: break;
                }
            }
            break;
        }
        case SDL_TEXTINPUT:
            for (const char c : GFXUtf8AAnsi(e.text.text))
                EncolarCaracter(static_cast<unsigned char>(c));
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                g_bVentanaCerrada = true;
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                CGFXSistema::Invalidar(CGFXSistema::Pantalla().Rect());
            break;
        default:
            break;
        }
    }
}

void CGFXPantalla::Esperar(uint32_t ms)
{
    if (!Abierta())
        return;
    SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
}

void CGFXPantalla::PonerCursor(const char* nombre)
{
    if (!Abierta())
        return;
    int i = 0;
    SDL_SystemCursor sistema = SDL_SYSTEM_CURSOR_ARROW;
    if (nombre && SDL_strcasecmp(nombre, "Wait") == 0) {
        i = 1;
        sistema = SDL_SYSTEM_CURSOR_WAIT;
    } else if (nombre && SDL_strncasecmp(nombre, "curbot", 6) == 0) {
        i = 2;
        sistema = SDL_SYSTEM_CURSOR_HAND;
    }
    if (!g_apCursores[i])
        g_apCursores[i] = SDL_CreateSystemCursor(sistema);
    if (g_apCursores[i])
        SDL_SetCursor(g_apCursores[i]);
}

void CGFXPantalla::PonerTitulo(const char* titulo)
{
    if (Abierta())
        SDL_SetWindowTitle(g_pVentana, GFXAnsiAUtf8(titulo ? titulo : "").c_str());
}
