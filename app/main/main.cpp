// Program entry point: the game's application object runs the main window. Until the start menu
// is part of the program, a plain screen stands in its place: it shows the product name and quits
// on Escape (or at once when there is no display and no input).
#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "app/klbgfxdialog.h"
#include "app/managerapp.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/teclas.h"
#include "texts/sin_contexto.h"

namespace {

class CMenuProvisional : public CKlbGFXDialog {
public:
    int Init(CRORIridow* padre, CEquipo* equipo, int) override
    {
        if (!CrearDialogo(padre, kPantallaMenuInicio, equipo))
            return 0;
        SetKeyboardFocus();
        return 1;
    }
    void PaintWindow(CGFXDrawContext& dc) override
    {
        CKlbGFXDialog::PaintWindow(dc);
        dc.SetFont("helncb14");
        dc.SetColorFG(CColor(255, 255, 255));
        dc.Text(CliRect(), TEXTO_NOMBREPRODUCTO, 0);
    }
    void GFXEvKeyDown(int tecla, int repeticion, uint32_t flags) override
    {
        if (tecla == GFX_TECLA_ESC)
            EndModal(kFlujoSalir);
        else
            CKlbGFXDialog::GFXEvKeyDown(tecla, repeticion, flags);
    }
};

CKlbGFXDialog* CrearMenuProvisional()
{
    return new CMenuProvisional();
}

CManagerApp g_aplicacion;

}  // namespace

int main(int argc, char** argv)
{
    if (!FabricaPantallas::Buscar(kPantallaMenuInicio)->m_pfnCrear)
        FabricaPantallas::SetCreadorPantalla(kPantallaMenuInicio, &CrearMenuProvisional);
    // Closing the display, or having none, quits the program.
    CGFXSistema::PonerSinEntrada([](CRORIridow* modal) {
        if (modal)
            modal->EndModal(kFlujoSalir);
    });
    return g_aplicacion.Execute(argc, argv);
}
