// The runs of fixed fields a record gathers on the stack before one write: every length a buffer
// holds reaches the stream as the same bytes, whether the buffer is small (its copy inline) or
// large (its copy the library's), into a stream with room for it or into one that must grow.
#include "core/tramofijo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/flujomemoria.h"

namespace {

// A run of `n` bytes, each field a byte of its own but every fourth a u32, and its model.
template <std::size_t N>
void PonerRun(CTramoFijo<N>& tramo, std::vector<uint8_t>& modelo, std::size_t n, uint32_t semilla)
{
    std::size_t puestos = 0;
    while (puestos < n) {
        semilla = semilla * 1103515245u + 12345u;
        if (n - puestos >= 4 && (semilla >> 30) == 0) {
            tramo.Poner(semilla);
            for (int i = 0; i < 4; ++i)
                modelo.push_back(static_cast<uint8_t>(semilla >> (8 * i)));
            puestos += 4;
        } else {
            const auto b = static_cast<uint8_t>(semilla >> 16);
            tramo.Poner(b);
            modelo.push_back(b);
            ++puestos;
        }
    }
}

// Every length from 1 to N, run after run into one stream (which grows as they come: the first
// runs go through its own write, the later ones straight into its room), then a stream emptied
// and filled again, whose room is already there.
template <std::size_t N>
void TodasLasLongitudes()
{
    CFlujoMemoria f;
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        f.Vaciar();
        std::vector<uint8_t> modelo;
        unsigned char bytes[N];
        CTramoFijo<N> tramo(bytes);
        for (std::size_t n = 1; n <= N; ++n) {
            PonerRun(tramo, modelo, n, static_cast<uint32_t>(n * 7919 + N));
            tramo.Escribir(f);
            // The buffer is empty again: a second write adds nothing.
            tramo.Escribir(f);
            ASSERT_EQ(f.GetSize(), static_cast<int32_t>(modelo.size())) << "buffer " << N << ", run " << n;
        }
        EXPECT_EQ(f.Bytes(), modelo) << "buffer " << N << ", pass " << vuelta;
        EXPECT_FALSE(f.HasError());
    }
}

TEST(TramoFijo, EveryRunLengthReachesTheStreamAsItsBytes)
{
    TodasLasLongitudes<1>();
    TodasLasLongitudes<8>();
    TodasLasLongitudes<64>();
    TodasLasLongitudes<65>();
    TodasLasLongitudes<256>();
    TodasLasLongitudes<512>();
}

TEST(TramoFijo, AFieldPastTheBufferThrowsAndTheRunSoFarStays)
{
    CFlujoMemoria f;
    unsigned char bytes[70];
    CTramoFijo<sizeof bytes> tramo(bytes);
    std::vector<uint8_t> modelo;
    PonerRun(tramo, modelo, 68, 3u);
    EXPECT_THROW(tramo.Poner(uint32_t{0xDEADBEEF}), int);
    tramo.Escribir(f);
    EXPECT_EQ(f.Bytes(), modelo);
}

TEST(TramoContinuo, ARecordLargerThanItsBufferGoesOutInRunsAsOneRecord)
{
    // Parts of 40 bytes, each asking for its room first, through a buffer of 100: the run goes out
    // whenever the next part does not fit, and the stream holds the parts in order.
    CFlujoMemoria f;
    std::vector<uint8_t> modelo;
    EscribirEnTramo<100>(f, [&](auto& tramo) {
        for (int parte = 0; parte < 9; ++parte) {
            tramo.Asegurar(40);
            for (int k = 0; k < 10; ++k) {
                const uint32_t v = static_cast<uint32_t>(parte * 1000 + k);
                tramo.Poner(v);
                for (int i = 0; i < 4; ++i)
                    modelo.push_back(static_cast<uint8_t>(v >> (8 * i)));
            }
        }
    });
    EXPECT_EQ(f.Bytes(), modelo);
}

}  // namespace
