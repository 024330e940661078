// One record of a binary stream read or written whole: a record that comes short undoes its move.
#pragma once
#include <cstdint>
#include <cstddef>
#include <cstring>

#include "platform/lienzo/flujo.h"

// Runs `campos`, the reads or writes of one record through the OrThrow forms. A closed stream
// answers false at once. When a field comes short (the int the OrThrow forms throw, or one that
// `campos` throws itself on a value it refuses) the stream moves back to where the record began
// and the answer is false, so that a caller never finds the stream in the middle of a record.
template <class FnCampos>
bool IntentarRegistro(CNXStream& fichero, FnCampos campos)
{
    if (!fichero.IsOpen())
        return false;
    const int32_t inicio = fichero.GetPosition();
    try {
        campos();
    } catch (int) {
        fichero.Seek(inicio);
        return false;
    }
    return true;
}

// The tag that opens some records: its letters, then the byte 0x1A.
constexpr int kMaxLetrasEtiqueta = 15;

// Writes a tag of `nLetras` letters (at most kMaxLetrasEtiqueta) in one write; throws when short.
inline void EscribirEtiqueta(CNXOutputStream& f, const char* letras, int nLetras)
{
    if (nLetras < 0 || nLetras > kMaxLetrasEtiqueta)
        throw CNXStream::kErrorCorto;
    char etiqueta[kMaxLetrasEtiqueta + 1];
    std::memcpy(etiqueta, letras, static_cast<size_t>(nLetras));
    etiqueta[nLetras] = 0x1A;
    f.WriteOrThrow(etiqueta, nLetras + 1, 1);
}

// Reads a tag written by EscribirEtiqueta; throws when the stream is short or holds another tag.
inline void LeerEtiqueta(CNXInputStream& f, const char* letras, int nLetras)
{
    if (nLetras < 0 || nLetras > kMaxLetrasEtiqueta)
        throw CNXStream::kErrorCorto;
    char leida[kMaxLetrasEtiqueta + 1];
    f.ReadOrThrow(leida, nLetras + 1, 1);
    if (std::memcmp(leida, letras, static_cast<size_t>(nLetras)) != 0 || leida[nLetras] != 0x1A)
        throw 1;
}

// A fixed table of values written or read in order through the OrThrow forms.
template <class T, std::size_t N>
void EscribirTabla(CNXOutputStream& f, const T (&tabla)[N])
{
    for (const T& v : tabla)
        f.WriteOrThrow(v);
}

template <class T, std::size_t N>
void LeerTabla(CNXInputStream& f, T (&tabla)[N])
{
    for (T& v : tabla)
        f.ReadOrThrow(v);
}
