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
        if (m_nUsados > 0)
            f.WriteOrThrow(m_pBytes, static_cast<int>(m_nUsados));
        m_nUsados = 0;
    }

private:
    void Hueco(std::size_t n) const
    {
        if (!Cabe(n))
            throw CNXStream::kErrorCorto;
    }
    unsigned char* const m_pBytes;
    std::size_t m_nUsados = 0;
};
