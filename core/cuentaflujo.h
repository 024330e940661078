// A count read from outside bytes, checked against what the stream still
// holds before a list is sized by it; and a list read after its count.
#pragma once
#include <cstdint>

#include "platform/lienzo/flujo.h"
#include "platform/lienzo/lista.h"

// Throws 1 when n entries of at least `bytesPorEntrada` bytes each cannot fit
// in the bytes left in the stream (or n is negative).
inline void ComprobarCuentaRestante(const CNXInputStream& f, int64_t n, int64_t bytesPorEntrada)
{
    const int64_t restantes = static_cast<int64_t>(f.GetSize()) - f.GetPosition();
    if (n < 0 || n * bytesPorEntrada > restantes)
        throw 1;
}

// A list whose count, a `TCuenta`, comes first: the count is checked as above (`bytesPorEntrada` at
// least an entry) before the list is sized, then `leer(entrada)` reads each entry. Read into a list of
// its own, so that the caller's stays as it was when a read throws.
template <class TCuenta, class T, class FnLeer>
CLista<T> LeerListaContada(CNXInputStream& f, int64_t bytesPorEntrada, FnLeer leer)
{
    TCuenta n = 0;
    f.ReadOrThrow(n);
    ComprobarCuentaRestante(f, n, bytesPorEntrada);
    CLista<T> lista;
    lista.SetSize(static_cast<int>(n));
    for (T& entrada : lista)
        leer(entrada);
    return lista;
}
