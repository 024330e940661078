// Small steps that the screens share.
#pragma once
#include "platform/lienzo/excepcion.h"

class CGFXSurface;

// The four pictures of a button: `raiz` followed by "_on.bmp", "_off.bmp", "_on_alpha.bmp" and
// "_off_alpha.bmp", in the display's depth.
void CargarImagenesBoton(const char* raiz, CGFXSurface& on, CGFXSurface& off, CGFXSurface& onAlfa,
                         CGFXSurface& offAlfa);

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
