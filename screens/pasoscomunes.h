// Small steps that the screens share.
#pragma once
#include "platform/lienzo/excepcion.h"

class CGFXSurface;
class CRORIridow;

// The picture, or none where it did not load: what a control takes as an optional mask or image.
CGFXSurface* SiHay(CGFXSurface& imagen);

// The four pictures of a button: `raiz` followed by "_on.bmp", "_off.bmp", "_on_alpha.bmp" and
// "_off_alpha.bmp", in the display's depth.
void CargarImagenesBoton(const char* raiz, CGFXSurface& on, CGFXSurface& off, CGFXSurface& onAlfa,
                         CGFXSurface& offAlfa);

// Gives a button its resting picture `off` (image 0) and its pressed or checked picture `on` (image 2,
// and image 3 as well with `tambienImagen3`), each with its mask (none: null). A picture that did not
// load leaves its images as they were.
void PonerImagenesBoton(CRORIridow& boton, CGFXSurface& off, CGFXSurface* offAlfa, CGFXSurface& on,
                        CGFXSurface* onAlfa, bool tambienImagen3 = false);

// Closes the controls in the order given, as a screen's destructor does with its own; an array (or
// any range) of controls closes its elements in turn, an array of arrays row by row.
template <class C>
void CerrarControl(C& control)
{
    if constexpr (requires { control.Close(); }) {
        control.Close();
    } else {
        for (auto& elemento : control)
            CerrarControl(elemento);
    }
}

template <class... C>
void CerrarControles(C&... controles)
{
    (CerrarControl(controles), ...);
}
