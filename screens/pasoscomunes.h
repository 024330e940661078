// Small steps that the screens share.
#pragma once
#include <new>
#include <utility>

#include "platform/lienzo/excepcion.h"

// A new T made from the arguments, owned by the caller; a failed allocation throws as
// CGFXException::SinMemoria.
template <class T, class... A>
T* NuevoObjeto(A&&... args)
{
    T* p = new (std::nothrow) T(std::forward<A>(args)...);
    if (!p)
        CGFXException::SinMemoria();
    return p;
}

class CGFXSurface;

// The four pictures of a button: `raiz` followed by "_on.bmp", "_off.bmp", "_on_alpha.bmp" and
// "_off_alpha.bmp", in the display's depth.
void CargarImagenesBoton(const char* raiz, CGFXSurface& on, CGFXSurface& off, CGFXSurface& onAlfa,
                         CGFXSurface& offAlfa);
