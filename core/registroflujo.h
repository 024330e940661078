// One record of a binary stream read or written whole: a record that comes short undoes its move.
#pragma once
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <type_traits>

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

// A field the stream keeps narrower, as a TGuardado: read as one through the OrThrow forms, then put
// into the field.
template <class TGuardado, class TCampo>
void LeerComo(CNXInputStream& f, TCampo& campo)
{
    TGuardado v{};
    f.ReadOrThrow(v);
    campo = static_cast<TCampo>(v);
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

// A record's fields named once for both directions. A field list is a template over its step: the
// same `Campo(x, codigo)` call writes x through an output stream's OrThrow forms (CEscrituraCampos)
// or reads it through an input stream's (CLecturaCampos), `codigo` being what a short field throws.
// The list takes its record as `const R&` to write and as `R&` to read (reading into a const
// record does not compile). What a load does beyond mirroring the save (a count held against a
// limit or the bytes left, a version's extra field, an index rebuilt) stays written beside the
// list, on the load's side; `kLee` tells a list which side it runs on. A list takes its step by
// value: a copy of its own holds the stream where no byte the list stores can reach it, so the
// compiler need not load it again after each field.
template <class TFlujo>
class CPasoCampos {
public:
    static constexpr bool kLee = std::is_base_of_v<CNXInputStream, TFlujo>;
    explicit CPasoCampos(TFlujo& f) : m_f(f) {}

    template <class T>
        requires std::is_arithmetic_v<std::remove_cvref_t<T>>
    void Campo(T&& valor, int codigo = CNXStream::kErrorCorto)
    {
        if constexpr (kLee)
            m_f.ReadOrThrow(valor, codigo);
        else
            m_f.WriteOrThrow(valor, codigo);
    }
    // A fixed table of values, in order.
    template <class T, std::size_t N>
    void Campo(T (&tabla)[N], int codigo = CNXStream::kErrorCorto)
    {
        for (T& v : tabla)
            Campo(v, codigo);
    }
    // A flag kept as a byte: written 1 when set, 0 when not; read, any byte but 0 sets it (to 1).
    template <class T>
    void Bandera(T& b, int codigo = CNXStream::kErrorCorto)
    {
        if constexpr (kLee) {
            uint8_t byte = 0;
            Campo(byte, codigo);
            b = static_cast<T>(byte ? 1 : 0);
        } else {
            Campo(static_cast<uint8_t>(b ? 1 : 0), codigo);
        }
    }
    // A flag kept as a byte that only the byte 1 sets: written as Bandera writes it; read, any
    // other byte clears it (records whose stored files hold such bytes read them so).
    template <class T>
    void BanderaUno(T& b, int codigo = CNXStream::kErrorCorto)
    {
        if constexpr (kLee) {
            uint8_t byte = 0;
            Campo(byte, codigo);
            b = static_cast<T>(byte == 1 ? 1 : 0);
        } else {
            Bandera(b, codigo);
        }
    }
    TFlujo& Flujo() const { return m_f; }

private:
    TFlujo& m_f;
};

using CEscrituraCampos = CPasoCampos<CNXOutputStream>;
using CLecturaCampos = CPasoCampos<CNXInputStream>;
