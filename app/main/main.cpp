// Program entry point: the engine's application object runs the main window (until the start menu exists,
// an empty 800 by 600 window that closes on Escape, or at once when there is no display).
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/teclas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"

namespace {

class CVentanaArranque : public CGFXMainWindow {
public:
    int Run() override
    {
        // Closing the display, or having none, ends the program quietly.
        CGFXSistema::PonerSinEntrada([](CRORIridow* modal) {
            if (modal)
                modal->EndModal(0);
        });
        return RunModal();
    }
    void GFXEvKeyDown(int tecla, int repeticion, uint32_t flags) override
    {
        if (tecla == GFX_TECLA_ESC)
            EndModal(0);
        else
            CGFXMainWindow::GFXEvKeyDown(tecla, repeticion, flags);
    }
};

class CAplicacion : public CRORIriApp {
public:
    CGFXMainWindow* CreateMainWindow() override
    {
        auto* ventana = new CVentanaArranque();
        ventana->SetText("Trivanto");
        return ventana;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    CAplicacion aplicacion;
    return aplicacion.Execute(argc, argv);
}
