// A count read from outside bytes, checked against what the stream still
// holds before a list is sized by it.
#pragma once
#include <cstdint>

#include "platform/lienzo/flujo.h"

// Throws 1 when n entries of at least `bytesPorEntrada` bytes each cannot fit
// in the bytes left in the stream (or n is negative).
inline void ComprobarCuentaRestante(const CNXInputStream& f, int64_t n, int64_t bytesPorEntrada)
{
    const int64_t restantes = static_cast<int64_t>(f.GetSize()) - f.GetPosition();
    if (n < 0 || n * bytesPorEntrada > restantes)
        throw 1;
}
