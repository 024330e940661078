// Small steps that the screens share.
#include "screens/pasoscomunes.h"

#include <string>

#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"

CGFXSurface* SiHay(CGFXSurface& imagen)
{
    return imagen.IsEmpty() ? nullptr : &imagen;
}

void CargarImagenesBoton(const char* raiz, CGFXSurface& on, CGFXSurface& off, CGFXSurface& onAlfa, CGFXSurface& offAlfa)
{
    const int prof = GFXGetDepth();
    const std::string r = raiz;
    on.Create((r + "_on.bmp").c_str(), 0, -1, prof);
    off.Create((r + "_off.bmp").c_str(), 0, -1, prof);
    onAlfa.CreateAlpha((r + "_on_alpha.bmp").c_str());
    offAlfa.CreateAlpha((r + "_off_alpha.bmp").c_str());
}

void PonerImagenesBoton(CRORIridow& boton, CGFXSurface& off, CGFXSurface* offAlfa, CGFXSurface& on, CGFXSurface* onAlfa,
                        bool tambienImagen3)
{
    if (!off.IsEmpty())
        boton.SetImage(&off, offAlfa, 0);
    if (!on.IsEmpty()) {
        boton.SetImage(&on, onAlfa, 2);
        if (tambienImagen3)
            boton.SetImage(&on, onAlfa, 3);
    }
}
