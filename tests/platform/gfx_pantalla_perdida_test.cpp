// The display's X server gone while the window shows a 3D match: the OpenGL driver sends each frame
// to the window on its own, past the X library, so that nothing else may ever read the broken
// connection; the pump must still find it and close the window as a closed window is closed.
// In a child process of its own (the window cannot be taken down on a server that has gone), on a
// virtual display of its own; skipped where Xvfb is not installed.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/lienzo/gfx/pantalla.h"
#include "platform/lienzo/gfx/superficie.h"
#include "pantalla_virtual.h"

namespace {

bool HayXvfb()
{
    const char* ruta = std::getenv("PATH");
    std::string resto = ruta ? ruta : "";
    while (!resto.empty()) {
        const std::size_t fin = resto.find(':');
        const std::string carpeta = resto.substr(0, fin);
        std::error_code e;
        if (!carpeta.empty() && std::filesystem::exists(carpeta + "/Xvfb", e))
            return true;
        resto = fin == std::string::npos ? "" : resto.substr(fin + 1);
    }
    return false;
}

// A virtual display of its own, made the one the process uses. The server's process, or -1.
pid_t ArrancarXvfb()
{
    std::string numero;
    const pid_t pid = ArrancarPantallaVirtual("320x240x24", numero);
    if (pid < 0 || numero.empty())
        return -1;
    ::setenv("DISPLAY", (":" + numero).c_str(), 1);
    return pid;
}

// The child's whole run; its exit status says what it met.
[[noreturn]] void VentanaTresDSinServidor()
{
    const pid_t xvfb = ArrancarXvfb();
    if (xvfb < 0) {
        std::fprintf(stderr, "Xvfb did not start\n");
        std::_Exit(2);
    }
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    CGFXPantalla::ForzarSinPantalla(false);
    if (!CGFXPantalla::Abrir(320, 240, "prueba") || !CGFXPantalla::Modo3D(true)) {
        std::fprintf(stderr, "no 3D window on the virtual display: %s\n", SDL_GetError());
        ::kill(xvfb, SIGTERM);
        std::_Exit(3);
    }
    CGFXSurface cuadro;
    cuadro.Create(320, 240, 32);
    for (int i = 0; i < 3; ++i) {
        CGFXPantalla::Presentar(cuadro, 256);
        CGFXPantalla::LeerEventos();
    }
    ::kill(xvfb, SIGTERM);
    ::waitpid(xvfb, nullptr, 0);
    // A driver spinning in a frame's copy is a hang, not a slow answer: the child is ended long
    // after any sound answer would have come.
    ::alarm(60);
    // The match goes on drawing and reading its events, frame after frame.
    for (int i = 0; i < 300; ++i) {
        CGFXPantalla::Presentar(cuadro, 256);
        CGFXPantalla::LeerEventos();
        if (!CGFXPantalla::Abierta())
            std::_Exit(0);
        ::usleep(10000);
    }
    std::fprintf(stderr, "the window still counts as open 3 s after its display went\n");
    std::_Exit(1);
}

TEST(PantallaPerdidaEnModo3D, ElPasoDeEventosNotaElServidorMuerto)
{
    if (!HayXvfb())
        GTEST_SKIP() << "Xvfb is not installed";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(VentanaTresDSinServidor(), ::testing::ExitedWithCode(0), "the connection to the display was lost");
}

}  // namespace
