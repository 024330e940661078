// CContextoGL: the OpenGL 3.3 core context the 3D device draws in: the display window's own, or EGL without a surface.
#pragma once
#include <cstdint>
#include <string>

class CContextoGL {
public:
    // The one context of the process, made on first use. With no display
    // (tests, benchmarks, CI) it is an EGL context without a surface: Mesa's
    // surfaceless platform first, then the first EGL device (software included).
    static CContextoGL& Instancia();

    // Makes the context current on this thread; false (with Error() saying why)
    // when no OpenGL 3.3 core context can be had.
    bool Activa();
    // Whether an OpenGL 3.3 core context can be had: Activa's answer, unless ComprobarAparte
    // was asked first.
    bool Disponible();
    // Has Disponible ask a program of its own (run at once, waited for when the answer is first
    // needed) instead: `programa argumento` exits 0 where a context can be made (the game's
    // binary answers RespuestaComprobacion for that argument). The driver (some 60 MB for a
    // software one) then enters this process only when a 3D scene needs it. A program that cannot
    // be run leaves the question to Activa.
    void ComprobarAparte(const std::string& programa, const std::string& argumento);
    // The exit status of the program that answers: 0 where a context can be made, else 1.
    int RespuestaComprobacion();
    // Leaves the context on no thread (before another library makes its own current).
    void Suelta();
    bool Valido() const { return m_bValido || m_pVentanaGL; }

    // ---- the display window's context -----------------------------------------------
    // Makes a 3.3 core context for an SDL window made for OpenGL and draws in
    // it from now on (one window for the 2D screens and the 3D scene). False,
    // the EGL context kept, when the window gives none.
    bool UsaVentana(void* ventanaSDL);
    // Deletes the window's context (before the window goes); the EGL context
    // serves again.
    void DejaVentana();
    bool EnVentana() const { return m_pVentanaGL != nullptr; }
    // Changes whenever the context in use changes; objects made in an older
    // one are gone, and their owners make them again.
    unsigned Generacion() const { return m_nGeneracion; }
    // Shows a 32-bit picture (0xAARRGGBB rows, top first) over the window's
    // drawable area, keeping its proportions (black bands), and swaps. False
    // without the window's context.
    bool PresentaEnVentana(const uint8_t* bits, int paso, int ancho, int alto);
    // Asked just before each swap, once the picture is drawn: true when the window's display is
    // known to be gone, and the swap is not made (a driver's copy to a window over a broken
    // connection can spin). Installed by the display window.
    void PonerPantallaPerdida(bool (*pregunta)()) { m_pPantallaPerdida = pregunta; }
    const std::string& Error() const { return m_sError; }
    // A GL program of the two shader sources in the current context; 0 with `error` saying why when
    // one does not compile or the two do not link.
    static unsigned Programa(const char* vertices, const char* fragmentos, std::string& error);
    // The renderer's name as the driver reports it ("llvmpipe ..." in software).
    const std::string& Renderer() const { return m_sRenderer; }
    // Tests: drops the EGL context (never the window's), so that the next use makes it anew as
    // the first use of a process does.
    void OlvidaParaPrueba();

private:
    CContextoGL() = default;
    bool Crea();
    // The window renderer's context, current through SDL, leaves the thread by SDL's own call.
    static void CedeContextoSDL();

    bool m_bIntentado = false;
    bool m_bValido = false;
    int m_nDisponible = -1;  // -1 not asked yet, else whether a context could be made
    int m_nProcesoComprobacion = -1;  // the process answering Disponible, while it runs
    std::string m_sError;
    std::string m_sRenderer;
    void* m_pDisplay = nullptr;
    void* m_pContexto = nullptr;
    void* m_pVentana = nullptr;    // SDL_Window
    void* m_pVentanaGL = nullptr;  // SDL_GLContext
    unsigned m_nGeneracion = 1;
    unsigned m_nPrograma = 0, m_nVao = 0, m_nTextura = 0;  // the window's picture, in its context
    bool (*m_pPantallaPerdida)() = nullptr;
};
