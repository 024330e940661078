// CTramoFijo: a run of a record's fixed fields gathered in order (little-endian) into a buffer on
// the caller's stack and written at once: one write for the run instead of one a field.
//
// The buffer is the caller's own array, apart from the count kept here: a field is stored through
// a byte pointer, which may reach any object whose address went out, and the array's address goes
// out with each write. Were the count beside the array, every field stored would make the compiler
// read the count again; apart, it stays in a register, and in a straight run of fields it is known
// at each field, so that each field is one store.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/lienzo/flujo.h"
#include "platform/lienzo/ordenbytes.h"

template <std::size_t N>
class CTramoFijo {
public:
    explicit CTramoFijo(unsigned char (&bytes)[N]) : m_pBytes(bytes) {}
    CTramoFijo(const CTramoFijo&) = delete;
    CTramoFijo& operator=(const CTramoFijo&) = delete;

    // More than the buffer's room throws, as a short write does.
    template <class T>
        requires std::is_arithmetic_v<T>
    void Poner(T valor)
    {
        Hueco(sizeof(T));
        ALittleEndian(valor, m_pBytes + m_nUsados);
        m_nUsados += sizeof(T);
    }
    void Poner(const uint8_t* bytes, std::size_t n)
    {
        Hueco(n);
        std::memcpy(m_pBytes + m_nUsados, bytes, n);
        m_nUsados += n;
    }
    // Whether `n` more bytes fit.
    bool Cabe(std::size_t n) const { return m_nUsados + n <= N; }
    // The run so far into the stream; the buffer is empty again.
    void Escribir(CNXOutputStream& f)
    {
        if (m_nUsados > 0) {
            std::size_t n = m_nUsados;
            // The compiler knows a run's length lies within the buffer, and copies a run it knows
            // bounded with the processor's string move (`rep movsq`), whose start-up made it slower
            // than the library's copy for runs of a few hundred bytes of varying length (a player's
            // record and a match's fields, some 52,000 runs each day's start; docs/measuring.md).
            // Past a few words the length is hidden from it, so that the copy is the library's.
            if constexpr (N > kTramoCorto)
                asm("" : "+r"(n));
            f.WriteOrThrow(m_pBytes, static_cast<int>(n));
        }
        m_nUsados = 0;
    }

private:
    // A buffer this small keeps its copy inline: a few moves.
    static constexpr std::size_t kTramoCorto = 64;
    void Hueco(std::size_t n) const
    {
        if (!Cabe(n))
            throw CNXStream::kErrorCorto;
    }
    unsigned char* const m_pBytes;
    std::size_t m_nUsados = 0;
};

// CTramoContinuo: a whole record's fields gathered in runs of the caller's buffer. Each part
// first asks for the room it may take at most (Asegurar): the run so far goes to the stream when
// that does not fit, so that the part's fields are each one store (the count stays in a register
// while the run's address does not go out: its steps are inlined). A record of variable parts
// (lists, texts) is then one write in the common case rather than one a section. Flujo() gives the
// stream itself, for a part that has its own writer: what was gathered goes first.
template <std::size_t N>
class CTramoContinuo {
public:
    CTramoContinuo(CNXOutputStream& f, unsigned char (&bytes)[N]) : m_Flujo(f), m_Tramo(bytes) {}
    CTramoContinuo(const CTramoContinuo&) = delete;
    CTramoContinuo& operator=(const CTramoContinuo&) = delete;

    // Room for `n` bytes (at most N) in the run.
    [[gnu::always_inline]] void Asegurar(std::size_t n)
    {
        if (!m_Tramo.Cabe(n))
            m_Tramo.Escribir(m_Flujo);
    }
    // A field within the room asked for (more throws, as a short write does).
    template <class T>
        requires std::is_arithmetic_v<T>
    [[gnu::always_inline]] void Poner(T valor)
    {
        m_Tramo.Poner(valor);
    }
    [[gnu::always_inline]] void Poner(const uint8_t* bytes, std::size_t n) { m_Tramo.Poner(bytes, n); }
    [[gnu::always_inline]] CNXOutputStream& Flujo()
    {
        m_Tramo.Escribir(m_Flujo);
        return m_Flujo;
    }
    [[gnu::always_inline]] void Terminar() { m_Tramo.Escribir(m_Flujo); }

private:
    CNXOutputStream& m_Flujo;
    CTramoFijo<N> m_Tramo;
};

// A record of at most N bytes written in runs of a buffer on the stack: `poner` gathers its fields
// into the CTramoContinuo it is given, and what is left goes to the stream at the end.
template <std::size_t N, class FnPoner>
[[gnu::always_inline]] inline void EscribirEnTramo(CNXOutputStream& f, FnPoner poner)
{
    unsigned char bytes[N];
    CTramoContinuo tramo(f, bytes);
    poner(tramo);
    tramo.Terminar();
}
