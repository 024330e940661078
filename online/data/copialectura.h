// The memory copy a message body works through so that a body that does not read whole changes
// nothing: a record written into memory, and a reader on those bytes.
#pragma once
#include "core/flujomemoria.h"
#include "platform/lienzo/lectorbinario.h"

// `escribir` (a record's writer into the copy); false when it gave up (the record writers throw an
// int) or the copy failed.
template <class F>
bool EscribirCopiaVTDA(CFlujoMemoria& copia, F escribir)
{
    try {
        escribir(copia);
        return !copia.HasError();
    } catch (int) {
        return false;
    }
}

// `leer` over a reader on the copy's bytes; false when the copy cannot be opened, or `leer` answers
// false or gives up (the record readers throw an int on a short or corrupt stream).
template <class F>
bool LeerCopiaVTDA(const CFlujoMemoria& copia, F leer)
{
    CNXReadBinaryFile r;
    if (!r.OpenMemory(copia.Bytes().data(), static_cast<int32_t>(copia.Bytes().size())))
        return false;
    try {
        return leer(static_cast<CNXInputStream&>(r));
    } catch (int) {
        return false;
    }
}

// A store with Leer and Escribir (the news, the staff market) read from a body only when the whole
// body reads: into a fresh store first, then that store's bytes into `destino`.
template <class T>
bool LeerEnteroVTDA(CNXInputStream& f, T& destino)
{
    T leido;
    if (!leido.Leer(f) || f.HasError())
        return false;
    CFlujoMemoria copia;
    if (!leido.Escribir(copia))
        return false;
    return LeerCopiaVTDA(copia, [&](CNXInputStream& r) { return destino.Leer(r); });
}
