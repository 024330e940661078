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
