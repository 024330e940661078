// The in-memory output stream: what it holds, whatever way the bytes went in (straight into the
// room past the end, through the stream's own write, a seek back and over), and a stream emptied
// and filled again.
#include "core/flujomemoria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// A little-endian model of the values the stream is given, to compare with.
void Anadir(std::vector<uint8_t>& modelo, uint64_t valor, int ancho)
{
    for (int i = 0; i < ancho; ++i)
        modelo.push_back(static_cast<uint8_t>(valor >> (8 * i)));
}

// Writes `n` values of mixed widths and a block of `bloque` bytes every 1000th value.
void Llenar(CFlujoMemoria& f, std::vector<uint8_t>& modelo, int n, int bloque, uint32_t semilla)
{
    std::vector<uint8_t> trozo(static_cast<size_t>(bloque));
    for (int i = 0; i < n; ++i) {
        semilla = semilla * 1103515245u + 12345u;
        switch (semilla >> 29) {
        case 0:
        case 1:
            ASSERT_EQ(f.Write(static_cast<uint8_t>(semilla >> 8)), 1);
            Anadir(modelo, static_cast<uint8_t>(semilla >> 8), 1);
            break;
        case 2:
        case 3:
            ASSERT_EQ(f.Write(static_cast<uint16_t>(semilla >> 4)), 2);
            Anadir(modelo, static_cast<uint16_t>(semilla >> 4), 2);
            break;
        case 4:
        case 5:
            ASSERT_EQ(f.Write(semilla), 4);
            Anadir(modelo, semilla, 4);
            break;
        default: {
            const uint64_t v = (static_cast<uint64_t>(semilla) << 32) | ~semilla;
            ASSERT_EQ(f.Write(v), 8);
            Anadir(modelo, v, 8);
        }
        }
        if (i % 1000 == 999) {
            for (int k = 0; k < bloque; ++k)
                trozo[static_cast<size_t>(k)] = static_cast<uint8_t>(semilla + k);
            ASSERT_EQ(f.Write(trozo.data(), bloque), bloque);
            modelo.insert(modelo.end(), trozo.begin(), trozo.end());
        }
        ASSERT_EQ(f.GetPosition(), static_cast<int32_t>(modelo.size()));
        ASSERT_EQ(f.GetSize(), static_cast<int32_t>(modelo.size()));
    }
}

TEST(FlujoMemoriaEscritura, HoldsExactlyTheBytesWrittenWhateverTheirSizes)
{
    // Blocks smaller than the room past the end, about its size and several times it.
    for (int bloque : {3, 70000, 300000}) {
        CFlujoMemoria f;
        std::vector<uint8_t> modelo;
        ASSERT_NO_FATAL_FAILURE(Llenar(f, modelo, 40000, bloque, 7u + static_cast<uint32_t>(bloque)));
        EXPECT_EQ(f.Bytes(), modelo) << "blocks of " << bloque;
        EXPECT_FALSE(f.HasError());
        // Bytes() changes nothing: writing goes on after it.
        ASSERT_EQ(f.Write(uint16_t{0xBEEF}), 2);
        Anadir(modelo, 0xBEEF, 2);
        EXPECT_EQ(f.Bytes(), modelo);
    }
}

TEST(FlujoMemoriaEscritura, ASeekBackOverwritesAndTheEndStays)
{
    CFlujoMemoria f;
    std::vector<uint8_t> modelo;
    ASSERT_NO_FATAL_FAILURE(Llenar(f, modelo, 5000, 10, 99u));
    const int32_t fin = f.GetSize();
    ASSERT_TRUE(f.Seek(4));
    ASSERT_EQ(f.Write(uint32_t{0x04030201}), 4);
    for (int i = 0; i < 4; ++i)
        modelo[static_cast<size_t>(4 + i)] = static_cast<uint8_t>(i + 1);
    EXPECT_EQ(f.GetPosition(), 8);
    EXPECT_EQ(f.GetSize(), fin);
    EXPECT_FALSE(f.Seek(fin + 1));
    EXPECT_TRUE(f.Seek(fin));
    ASSERT_EQ(f.Write(uint8_t{0x7F}), 1);
    modelo.push_back(0x7F);
    EXPECT_EQ(f.Bytes(), modelo);
}

// Bytes put over written ones stay where they go and move nothing; a span reaching past the bytes
// written (or before the start) changes nothing.
TEST(FlujoMemoriaEscritura, RewrittenBytesLeaveThePositionAndTheRest)
{
    CFlujoMemoria f;
    std::vector<uint8_t> modelo;
    // Past the room of the first growth, so that the span lies in bytes both ways went in.
    ASSERT_NO_FATAL_FAILURE(Llenar(f, modelo, 3000, 5000, 11u));
    const int32_t fin = f.GetSize();
    const uint8_t nuevos[6] = {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6};
    for (int32_t pos : {0, 4093, fin - 6}) {
        ASSERT_TRUE(f.Reescribir(pos, nuevos, 6)) << pos;
        std::copy(nuevos, nuevos + 6, modelo.begin() + pos);
    }
    EXPECT_FALSE(f.Reescribir(fin - 5, nuevos, 6));
    EXPECT_FALSE(f.Reescribir(-1, nuevos, 6));
    EXPECT_FALSE(f.Reescribir(0, nullptr, 6));
    EXPECT_TRUE(f.Reescribir(fin, nuevos, 0)) << "no bytes at the end are all written";
    EXPECT_FALSE(f.Reescribir(fin + 1, nuevos, 0));
    EXPECT_EQ(f.GetPosition(), fin);
    EXPECT_EQ(f.GetSize(), fin);
    ASSERT_EQ(f.Write(uint8_t{0x5A}), 1);
    modelo.push_back(0x5A);
    EXPECT_EQ(f.Bytes(), modelo);
    // After a seek back the bytes beyond the position are still written ones.
    ASSERT_TRUE(f.Seek(10));
    EXPECT_TRUE(f.Reescribir(fin - 6, nuevos, 6));
    EXPECT_EQ(f.GetPosition(), 10);
    // A stream with nothing written has no byte to put anything over.
    CFlujoMemoria vacio;
    EXPECT_TRUE(vacio.Reescribir(0, nuevos, 0));
    EXPECT_FALSE(vacio.Reescribir(0, nuevos, 1));
    EXPECT_TRUE(vacio.Bytes().empty());
}

TEST(FlujoMemoriaEscritura, AnEmptiedStreamFilledAgainHoldsOnlyTheNewBytes)
{
    CFlujoMemoria f;
    std::vector<uint8_t> primero;
    ASSERT_NO_FATAL_FAILURE(Llenar(f, primero, 30000, 20, 3u));
    // A shorter, then a longer filling than the one before; the error flag goes with the bytes.
    for (int n : {1000, 60000}) {
        f.Vaciar();
        EXPECT_EQ(f.GetSize(), 0);
        EXPECT_EQ(f.GetPosition(), 0);
        std::vector<uint8_t> modelo;
        ASSERT_NO_FATAL_FAILURE(Llenar(f, modelo, n, 5, static_cast<uint32_t>(n)));
        EXPECT_EQ(f.Bytes(), modelo) << n << " values";
    }
    f.Vaciar();
    EXPECT_TRUE(f.Bytes().empty());
    EXPECT_FALSE(f.Seek(1));
}

// Room given at once in the middle of a filling (after a seek back, so that the position is not
// the end) keeps the bytes, the position and the size, and the writes after it, up to that room,
// go into the same block; room asked for below what the stream has changes nothing.
TEST(FlujoMemoriaEscritura, RoomGivenAtOnceKeepsTheBytesAndTakesTheWritesUpToIt)
{
    CFlujoMemoria f;
    std::vector<uint8_t> modelo;
    ASSERT_NO_FATAL_FAILURE(Llenar(f, modelo, 3000, 5000, 21u));
    const int32_t fin = f.GetSize();
    ASSERT_TRUE(f.Seek(fin - 8));
    constexpr std::size_t kRoom = 4u << 20;
    f.Reservar(kRoom);
    EXPECT_EQ(f.GetPosition(), fin - 8);
    EXPECT_EQ(f.GetSize(), fin);
    ASSERT_EQ(f.Write(uint32_t{0x0D0C0B0A}), 4);
    for (int i = 0; i < 4; ++i)
        modelo[static_cast<size_t>(fin - 8 + i)] = static_cast<uint8_t>(0x0A + i);
    ASSERT_TRUE(f.Seek(fin));
    const uint8_t* bloque = f.Datos();
    ASSERT_NO_FATAL_FAILURE(Llenar(f, modelo, 200000, 3000, 5u));
    ASSERT_LE(modelo.size(), kRoom);
    EXPECT_EQ(f.Datos(), bloque) << "the writes up to the room given moved the bytes";
    const uint8_t nuevos[3] = {0xC1, 0xC2, 0xC3};
    ASSERT_TRUE(f.Reescribir(fin - 2, nuevos, 3));
    std::copy(nuevos, nuevos + 3, modelo.begin() + (fin - 2));
    f.Reservar(16);
    EXPECT_EQ(f.Datos(), bloque);
    EXPECT_EQ(f.Bytes(), modelo);
}

// The first line boundary counted from `desde`'s line that is not before `fin`.
std::uintptr_t LineaHasta(std::uintptr_t desde, std::uintptr_t fin)
{
    std::uintptr_t l = desde & ~std::uintptr_t{63};
    while (l < fin)
        l += 64;
    return l;
}

TEST(FlujoMemoriaEscritura, AskingAheadCoversEachLineOnceAndStopsAtTheRoomsEnd)
{
    // No room yet: nothing to ask for.
    {
        CFlujoMemoria f;
        std::uintptr_t hasta = 0;
        f.AnticiparEscritura(4096, hasta);
        EXPECT_EQ(hasta, 0u);
    }
    // An emptied stream keeps the room its bytes took, so that every case below lies in it.
    CFlujoMemoria f;
    const std::vector<uint8_t> bloque(5000, 7);
    ASSERT_EQ(f.Write(bloque.data(), static_cast<int>(bloque.size())), 5000);
    struct Caso {
        int posicion;    // bytes written before the asking
        size_t adelanto;
    };
    for (const Caso& c : {Caso{0, 1}, Caso{0, 64}, Caso{1, 64}, Caso{63, 2}, Caso{100, 2048}, Caso{2000, 2999}}) {
        f.Vaciar();
        ASSERT_EQ(f.Write(bloque.data(), c.posicion), c.posicion);
        const auto desde = reinterpret_cast<std::uintptr_t>(f.Datos()) + static_cast<std::uintptr_t>(c.posicion);
        std::uintptr_t hasta = 0;
        f.AnticiparEscritura(c.adelanto, hasta);
        const std::uintptr_t esperado = LineaHasta(desde, desde + c.adelanto);
        EXPECT_EQ(hasta, esperado) << c.posicion << " written, " << c.adelanto << " ahead";
        // Asked again from the same place, or for less, no line is asked twice.
        f.AnticiparEscritura(c.adelanto, hasta);
        f.AnticiparEscritura(c.adelanto / 2, hasta);
        EXPECT_EQ(hasta, esperado) << c.posicion << " written, asked again";
        // Further on, only the lines past the mark.
        ASSERT_EQ(f.Write(bloque.data(), 100), 100);
        f.AnticiparEscritura(c.adelanto, hasta);
        EXPECT_EQ(hasta, std::max(esperado, LineaHasta(desde, desde + 100 + c.adelanto)))
            << c.posicion << " written, then 100 more";
        EXPECT_EQ(f.GetPosition(), c.posicion + 100);
    }

    // Far ahead, the asking stops at the room's end: the room is found as the place where a byte
    // no longer fits and the stream moves to a larger block.
    CFlujoMemoria g;
    ASSERT_EQ(g.Write(bloque.data(), 10), 10);
    const uint8_t* antes = g.Datos();
    const auto desde = reinterpret_cast<std::uintptr_t>(antes) + 10;
    std::uintptr_t hasta = 0;
    g.AnticiparEscritura(size_t{1} << 30, hasta);
    int fin = 10;
    while (g.Datos() == antes && fin < (1 << 22)) {
        ASSERT_EQ(g.Write(static_cast<uint8_t>(1)), 1);
        ++fin;
    }
    ASSERT_NE(g.Datos(), antes) << "the room never ran out";
    // The byte that moved the stream was the first past the room.
    const auto finHueco = reinterpret_cast<std::uintptr_t>(antes) + static_cast<std::uintptr_t>(fin - 1);
    EXPECT_EQ(hasta, LineaHasta(desde, finHueco));

    // In the room it moved to, a mark left in another room (here one lying above it) is not taken
    // for this room's: the asking starts again from the position.
    const auto nuevo = reinterpret_cast<std::uintptr_t>(g.Datos()) + static_cast<std::uintptr_t>(g.GetPosition());
    hasta = ~std::uintptr_t{63};
    g.AnticiparEscritura(64, hasta);
    EXPECT_EQ(hasta, LineaHasta(nuevo, nuevo + 64));
}

}  // namespace
