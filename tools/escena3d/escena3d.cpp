// escena3d: draws the hand-built match scene on the 3D device and shows it in the game's window for some seconds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/lienzo/gfx/pantalla.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gl/contextogl.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/escenaprueba.h"
#include "platform/win/reloj.h"

int main(int argc, char** argv)
{
    const int segundos = argc > 1 ? std::atoi(argv[1]) : 5;
    CGFX3DDevice d;
    if (!d.Create(800, 600)) {
        std::fprintf(stderr, "escena3d: no OpenGL context: %s\n", d.Error().c_str());
        return 1;
    }
    std::printf("escena3d: renderer %s\n", CContextoGL::Instancia().Renderer().c_str());
    CEscenaPrueba3D escena;
    escena.Prepara(d);
    CGFXSurface pantalla;
    if (!pantalla.Create(800, 600, 32))
        return 1;
    const bool ventana = CGFXPantalla::Abrir(800, 600, "escena3d");
    std::vector<uint32_t> pixeles;
    const uint32_t fin = timeGetTime() + static_cast<uint32_t>(segundos < 0 ? 0 : segundos) * 1000u;
    int paso = 0;
    do {
        escena.Dibuja(d, paso++);
        d.LeePixeles(pixeles);
        int pitch = 0;
        uint8_t* bits = pantalla.Lock(&pitch);
        for (int y = 0; y < 600; ++y)
            std::memcpy(bits + static_cast<std::size_t>(y) * pitch, &pixeles[static_cast<std::size_t>(y) * 800], 800 * 4);
        pantalla.Unlock();
        if (ventana) {
            CGFXPantalla::Presentar(pantalla, 256);
            CGFXPantalla::LeerEventos();
            CGFXPantalla::Esperar(30);
        }
    } while (ventana && static_cast<int32_t>(fin - timeGetTime()) > 0);
    CGFXPantalla::Cerrar();
    return 0;
}
