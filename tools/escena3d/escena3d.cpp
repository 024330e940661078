// escena3d: draws the hand-built match scene and a 3D menu through the renderer and shows them in the game's window for some seconds.
//
//     escena3d [seconds [width height]]   (with a size, the display mode changes to it halfway)
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/pantalla.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gl/contextogl.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/escenaprueba.h"
#include "platform/lienzo/gl/menu3d.h"
#include "platform/lienzo/gl/render3d.h"
#include "platform/win/reloj.h"
#include "tools/comun/argumentos.h"

namespace {
// Slot 0 the scene, slot 1 the menus.
class CRenderEscena3D : public CGFX3DRenderer {
public:
    explicit CRenderEscena3D(CEscenaPrueba3D& e) : m_Escena(e) {}
    int nPaso = 0;

protected:
    void DibujaPlano0(CGFX3DContexto& ctx) override { m_Escena.Dibuja(*ctx.pDispositivo, nPaso); }
    void DibujaPlano1(CGFX3DContexto& ctx) override { ListaMenus.Dibuja(*ctx.pDispositivo); }

private:
    CEscenaPrueba3D& m_Escena;
};
}  // namespace

int main(int argc, char** argv)
{
    constexpr const char* kUso = "usage: escena3d [seconds] [width height]\n";
    if (const int estado = argumentos::Revisar(argc, argv, "escena3d", kUso); estado != argumentos::kSeguir)
        return estado;
    const int segundos = argc > 1 ? std::atoi(argv[1]) : 5;
    // The device is made first in the context without a surface; once the
    // window's context is in use it makes its frame buffer again there.
    CGFX3DDevice d;
    if (!d.Create(800, 600)) {
        std::fprintf(stderr, "escena3d: no OpenGL context: %s\n", d.Error().c_str());
        return 1;
    }
    const bool ventana = CGFXPantalla::Abrir(800, 600, "escena3d");
    const bool ventanaGL = ventana && CGFXPantalla::Modo3D(true);
    std::printf("escena3d: renderer %s, %s\n", CContextoGL::Instancia().Renderer().c_str(),
                ventanaGL ? "in the window's context" : "without a surface");
    CEscenaPrueba3D escena;
    escena.Prepara(d);

    // A menu of textured bars: a blue gradient, lit on the cursor's row.
    CGFX3DTexture barras;
    barras.Create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            barras.SetPixel(x, y, 0xE0000000u | (static_cast<uint32_t>(40 + y) << 8) | static_cast<uint32_t>(120 + y * 2));
    const InfoOpcionMenuAlfa barra{256, 28, 0, 1, 0, 1, &barras}, flecha{};
    auto* menu = new CGFX3DMenuAlfa;
    menu->Create("OPCIONES", barra, barra, barra, flecha, flecha);
    static CGFX3DMenuOption opciones[4];
    const char* textos[4] = {"CONTINUAR PARTIDO", "REPETICIONES", "TIPO DE CAMARA", "SONIDO"};
    for (int i = 0; i < 4; ++i) {
        opciones[i].Create("opcion", textos[i]);
        menu->Aniade(&opciones[i]);
    }
    menu->DesactivaOpcion(1);
    opciones[0].PonEstado(OPC3D_SELECCIONADA);
    menu->EvTeclaAbajo();
    menu->PonNombre("d");
    menu->PonVisible(true);
    menu->PonActivado(true);
    ListaMenus.AniadeMenu(menu);

    CGFXSurface pantalla;
    if (!pantalla.Create(800, 600, 32))
        return 1;
    CGFXDrawContext dc(pantalla);
    CGFX3DCamera camara;
    CRenderEscena3D render(escena);
    const uint32_t duracion = static_cast<uint32_t>(segundos < 0 ? 0 : segundos) * 1000u;
    const uint32_t fin = timeGetTime() + duracion;
    const int anchoModo = argc > 3 ? std::atoi(argv[2]) : 0, altoModo = argc > 3 ? std::atoi(argv[3]) : 0;
    bool cambiado = false;
    do {
        if (anchoModo > 0 && !cambiado && static_cast<int32_t>(fin - timeGetTime()) < static_cast<int32_t>(duracion / 2)) {
            // A display mode change: the device and the window take the new size.
            cambiado = true;
            if (d.CambiaModo(anchoModo, altoModo, 32) && pantalla.Create(anchoModo, altoModo, 32)) {
                dc = CGFXDrawContext(pantalla);
                if (ventana)
                    CGFXPantalla::Abrir(anchoModo, altoModo, "escena3d");
                std::printf("escena3d: display mode %d x %d\n", anchoModo, altoModo);
            } else {
                std::printf("escena3d: display mode %d x %d refused\n", anchoModo, altoModo);
            }
        }
        ++render.nPaso;
        render.Render(dc, camara);
        if (ventana) {
            CGFXPantalla::Presentar(pantalla, 256);
            CGFXPantalla::LeerEventos();
            CGFXPantalla::Esperar(30);
        }
    } while (ventana && static_cast<int32_t>(fin - timeGetTime()) > 0);
    ListaMenus.DestruyeTodosMenus();
    d.Destroy();
    CGFXPantalla::Cerrar();
    return 0;
}
