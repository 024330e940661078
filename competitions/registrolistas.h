// Lists of a saved record kept with their counts: each list's element count (16 bits), then its
// elements; reading, a count that is not the list's present size refuses the record. And the
// match a record may hold or not.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/fecha.h"
#include "core/partido.h"
#include "platform/lienzo/flujo.h"
#include "platform/lienzo/lista.h"

namespace RegistroListas {
inline void EscribirElemento(CNXOutputStream& f, uint16_t v) { f.WriteOrThrow(v); }
inline void EscribirElemento(CNXOutputStream& f, const CPartido& p) { p.Guardar(f); }
inline void EscribirElemento(CNXOutputStream& f, const CNXDate& d) { d.Escribir(f); }
inline void LeerElemento(CNXInputStream& f, uint16_t& v) { f.ReadOrThrow(v); }
inline void LeerElemento(CNXInputStream& f, CPartido& p) { p.Cargar(f); }
inline void LeerElemento(CNXInputStream& f, CNXDate& d) { d.Leer(f); }

// Reads a count; throws (the record refused) when it is not `esperado`.
inline void LeerCuenta(CNXInputStream& f, int esperado)
{
    uint16_t n = 0;
    f.ReadOrThrow(n);
    if (n != esperado)
        throw 1;
}

// A match a record may hold: a flag byte (1 present, 0 none), then the match when present.
inline void EscribirPartidoOpcional(CNXOutputStream& f, const CPartido* p)
{
    f.WriteOrThrow(static_cast<uint8_t>(p ? 1 : 0));
    if (p)
        p->Guardar(f);
}
// Reads one into `p` (owned): the old record is deleted first; a flag other than 0 or 1 throws.
void LeerPartidoOpcional(CNXInputStream& f, CPartido*& p);

// A round-robin league's calendar in its record: the matchday count and the matches a matchday
// (16 bits each), every match, every date, then the champion and runner-up. Writing, lists of
// other counts than those two make are refused (throws 1); reading, counts other than those the
// league is sized for are (throws 1), and the lists are read as they are sized.
void EscribirCalendarioLiga(CNXOutputStream& f, int jornadas, int porJornada, const CLista<CPartido>& partidos,
                            const CLista<CNXDate>& fechas, uint16_t campeon, uint16_t subcampeon);
void LeerCalendarioLiga(CNXInputStream& f, int jornadas, int porJornada, CLista<CPartido>& partidos,
                        CLista<CNXDate>& fechas, uint16_t& campeon, uint16_t& subcampeon);

// How far a first division's settlement has gone: whether its title is settled (a byte, 1 yes)
// and the stage its season end has reached (16 bits; the small countries keep there the UEFA
// places their title step gave).
inline void EscribirCierre(CNXOutputStream& f, bool decidido, int32_t etapa)
{
    f.WriteOrThrow(static_cast<uint8_t>(decidido ? 1 : 0));
    f.WriteOrThrow(static_cast<uint16_t>(etapa));
}
// Reads both before it sets either; a byte other than 1 reads as not settled.
inline void LeerCierre(CNXInputStream& f, bool& decidido, int32_t& etapa)
{
    uint8_t d = 0;
    uint16_t e = 0;
    f.ReadOrThrow(d);
    f.ReadOrThrow(e);
    decidido = d == 1;
    etapa = e;
}

template <class T>
void EscribirLista(CNXOutputStream& f, const CLista<T>& l)
{
    f.WriteOrThrow(static_cast<uint16_t>(l.GetNum()));
    for (const T& e : l)
        EscribirElemento(f, e);
}

template <class T>
void LeerLista(CNXInputStream& f, CLista<T>& l)
{
    LeerCuenta(f, l.GetNum());
    for (T& e : l)
        LeerElemento(f, e);
}

// A list whose count the record gives, up to `maximo` (written as EscribirLista writes it): read,
// a larger count is refused (throws 1) before the list is emptied and sized to it.
template <class T>
void LeerListaHasta(CNXInputStream& f, CLista<T>& l, int maximo)
{
    uint16_t n = 0;
    f.ReadOrThrow(n);
    if (n > maximo)
        throw 1;
    l.RemoveAll();
    l.SetSize(n);
    for (T& e : l)
        LeerElemento(f, e);
}

// Two lists of one length (ids and their values): the count, then the first list's items, then the
// second's. Writing, lists of two lengths or longer than `maximo` are refused (throws 1); reading, a
// count above `maximo` or more items than the stream has left are, before anything is sized.
template <class A, class B>
void EscribirPares(CNXOutputStream& f, const CLista<A>& primera, const CLista<B>& segunda, int maximo)
{
    if (primera.GetNum() != segunda.GetNum() || primera.GetNum() > maximo)
        throw 1;
    f.WriteOrThrow(static_cast<uint16_t>(primera.GetNum()));
    for (A v : primera)
        f.WriteOrThrow(v);
    for (B v : segunda)
        f.WriteOrThrow(v);
}

template <class A, class B>
void LeerPares(CNXInputStream& f, CLista<A>& primera, CLista<B>& segunda, int maximo)
{
    uint16_t n = 0;
    f.ReadOrThrow(n);
    constexpr int32_t kBytesPar = static_cast<int32_t>(sizeof(A) + sizeof(B));
    if (n > maximo || f.GetSize() - f.GetPosition() < static_cast<int32_t>(n) * kBytesPar)
        throw 1;
    primera.SetSize(n);
    segunda.SetSize(n);
    for (A& v : primera)
        f.ReadOrThrow(v);
    for (B& v : segunda)
        f.ReadOrThrow(v);
}

template <class T, std::size_t N>
void Escribir(CNXOutputStream& f, const CLista<T> (&listas)[N])
{
    for (const CLista<T>& l : listas)
        EscribirLista(f, l);
}

template <class T, std::size_t N>
void Leer(CNXInputStream& f, CLista<T> (&listas)[N])
{
    for (CLista<T>& l : listas)
        LeerLista(f, l);
}
}  // namespace RegistroListas
