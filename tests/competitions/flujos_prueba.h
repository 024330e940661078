// Streams of the competition record tests: a memory writer that takes only so many bytes (to make
// a write come up short), a reader over a byte vector, a record read back and written again, and
// damaged copies of a record checked as refused.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/flujomemoria.h"
#include "platform/lienzo/lectorbinario.h"

// Accepts at most `capacidad` bytes in all; a write past that comes up short.
class CFlujoLimitado : public CFlujoMemoria {
public:
    explicit CFlujoLimitado(int32_t capacidad) : m_nCapacidad(capacidad) {}

protected:
    int EscribirBytes(const void* origen, int bytes) override
    {
        const int32_t libre = m_nCapacidad - GetPosition();
        if (libre <= 0)
            return 0;
        return CFlujoMemoria::EscribirBytes(origen, bytes < libre ? bytes : libre);
    }

private:
    int32_t m_nCapacidad;
};

// A reader over the bytes (which must outlive it).
class CLectorBytes : public CNXReadBinaryFile {
public:
    explicit CLectorBytes(const std::vector<uint8_t>& bytes, size_t largo = SIZE_MAX)
    {
        OpenMemory(bytes.data(), static_cast<int32_t>(largo < bytes.size() ? largo : bytes.size()));
    }
};

// A record's bytes with one byte changed.
inline std::vector<uint8_t> ConByte(std::vector<uint8_t> b, size_t i, uint8_t v)
{
    b[i] = v;
    return b;
}

// A record's first `largo` bytes: a record cut short.
inline std::vector<uint8_t> PrimerosBytes(const std::vector<uint8_t>& b, size_t largo)
{
    return std::vector<uint8_t>(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(largo < b.size() ? largo : b.size()));
}

// The record read into `copia` to its last byte and written again gives the same bytes (`nota`
// says why they must).
template <class Competicion>
void ReleerIgual(Competicion& copia, const std::vector<uint8_t>& bytes, const char* nota = "")
{
    CLectorBytes lector(bytes);
    ASSERT_TRUE(copia.Cargar(lector));
    EXPECT_EQ(lector.GetPosition(), static_cast<int32_t>(bytes.size())) << "the whole record is read";
    CFlujoMemoria g;
    ASSERT_TRUE(copia.Guardar(g));
    EXPECT_EQ(g.Bytes(), bytes) << nota;
}

// A damaged record: what is wrong with it, its bytes and how many of them can be read (SIZE_MAX:
// all).
struct CRegistroDanado {
    const char* que;
    std::vector<uint8_t> bytes;
    size_t largo = SIZE_MAX;
};

// A fresh competition of the kind refuses each damaged record and leaves the stream at the
// record's start.
template <class Competicion>
void EsperarRegistrosRechazados(const std::vector<CRegistroDanado>& casos)
{
    for (const CRegistroDanado& c : casos) {
        SCOPED_TRACE(c.que);
        Competicion copia;
        CLectorBytes lector(c.bytes, c.largo);
        EXPECT_FALSE(copia.Cargar(lector));
        EXPECT_EQ(lector.GetPosition(), 0) << "the stream goes back to the record's start";
    }
}

// The same on a competition already loaded: each damaged record is refused with the stream back
// at its start, and `sinCambios` checks that the competition is as it was.
template <class Competicion, class FnComprobar>
void ComprobarRegistrosRechazados(Competicion& c, const std::vector<CRegistroDanado>& casos, FnComprobar sinCambios)
{
    for (const CRegistroDanado& caso : casos) {
        SCOPED_TRACE(caso.que);
        CLectorBytes lector(caso.bytes, caso.largo);
        EXPECT_FALSE(c.Cargar(lector));
        EXPECT_EQ(lector.GetPosition(), 0);
        sinCambios();
    }
}
