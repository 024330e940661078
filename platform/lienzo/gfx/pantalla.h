// The display: the SDL2 window that shows the screen picture and feeds input to the pump, or none (headless).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lienzo/gfx/superficie.h"

// The program has one display. Without a graphical session (no DISPLAY or
// WAYLAND_DISPLAY, SDL_VIDEODRIVER=dummy or offscreen), or when the window
// cannot be made, there is no display and everything runs headless: windows
// are still painted into the screen picture, nothing is shown, and no input
// arrives but what the program or a test queues.
class CGFXPantalla {
public:
    // Opens the display window (ancho x alto logical pixels, scaled to fit
    // the desktop when it is much larger). True when a window is shown.
    static bool Abrir(int ancho, int alto, const char* titulo);
    // Why the last Abrir opened no window, in the display library's own words where it gave some
    // (the driver chosen that shows none, the display it could not reach, the window or renderer
    // it could not make); "" after a window was opened.
    static const std::string& MotivoSinVentana();
    // Why this session can show no window (HaySesionGrafica false), in the same words; "" when it can.
    static std::string MotivoSinSesion();
    static void Cerrar();
    static bool Abierta();
    // Shows the picture at a brightness of 0..256.
    static void Presentar(const CGFXSurface& pantalla, int brillo);
    // While the 3D mode is on, the window's own OpenGL context is the 3D
    // device's, and the picture is shown as a texture in it (one window
    // throughout). False when there is no window or it gives no OpenGL 3.3
    // context (the 3D device then keeps its context without a surface).
    static bool Modo3D(bool activar);
    static bool EnModo3D();
    // Moves the display library's pending events into the pump's queue.
    static void LeerEventos();
    // Whether the program was asked to end by a signal (SIGTERM, SIGINT: a shutdown, Ctrl-C in its
    // terminal) rather than by its window's close: the library gives both as one quit event, and
    // only a window closed comes with its window's close event before it. A signal ends the program
    // without a question.
    static bool CierrePorSenal();
    // Waits at most `ms` for an event of the display.
    static void Esperar(uint32_t ms);
    static void PonerCursor(const char* nombre);
    static void PonerTitulo(const char* titulo);
    // Never opens a window (tests, the server mode), whatever the session.
    static void ForzarSinPantalla(bool forzar);
    // Lets the offscreen display driver open its window (tests: a window that shows nothing but
    // keeps what it is given, read back by LeerMostrado).
    static void PermitirFueraDePantalla(bool permitir);
    // The 2D picture as the window draws it, read back from the window's own pixels (ARGB, rows
    // top to bottom), at the window's drawable size. False in the 3D mode or without a window.
    static bool LeerMostrado(std::vector<uint32_t>& pixeles, int& ancho, int& alto);
    // The window's place and size on the desktop, and the desktop's bounds.
    static bool Geometria(CRectangulo& ventana, CRectangulo& escritorio);
    // Whether a window could be shown in this session.
    static bool HaySesionGrafica();
    // Whether the session names no display (X11 or Wayland) and no display driver was chosen: a
    // run that would show nothing and could not be played. A chosen driver ("dummy" in the tests)
    // is a windowless run asked for.
    static bool SinPantallaNiDriver();
};
