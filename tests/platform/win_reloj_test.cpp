// The millisecond clock across its 32-bit wrap, and the run-time library's random generator.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "platform/win/reloj.h"

namespace {

TEST(Reloj, IntervalSurvivesTheWrap)
{
    // Put the clock 5 ms before its wrap, then let 20 ms pass.
    DesplazarReloj(0);
    const uint32_t bruto = timeGetTime();
    DesplazarReloj(0xFFFFFFFFu - 5u - bruto);
    const uint32_t inicio = timeGetTime();
    Sleep(20);
    const uint32_t fin = GetTickCount();
    DesplazarReloj(0);

    EXPECT_GE(inicio, 0xFFFFFFFFu - 5u);
    EXPECT_LT(fin, inicio);           // the reading wrapped ...
    EXPECT_GE(fin - inicio, 20u);     // ... and the unsigned difference is still the time passed
    EXPECT_LT(fin - inicio, 60000u);
}

TEST(Reloj, SleepWaitsAtLeastTheTimeAsked)
{
    const uint32_t inicio = timeGetTime();
    Sleep(15);
    EXPECT_GE(timeGetTime() - inicio, 15u);
    Sleep(0);  // only yields
}

std::vector<int> Sacar(int n)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back(klb_rand());
    return v;
}

TEST(Azar, SequenceOfTheRunTimeLibrary)
{
    const std::vector<int> esperada = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    klb_srand(1);
    EXPECT_EQ(Sacar(10), esperada);

    // A new thread starts with the seed 1 and does not disturb this one.
    klb_srand(12345);
    const std::vector<int> aqui = Sacar(3);
    std::vector<int> enHilo;
    std::thread([&] { enHilo = Sacar(10); }).join();
    EXPECT_EQ(enHilo, esperada);
    klb_srand(12345);
    EXPECT_EQ(Sacar(3), aqui);

    // Seed 0 gives the state 0 sequence, not the default one.
    klb_srand(0);
    EXPECT_EQ(Sacar(3), (std::vector<int>{38, 7719, 21238}));
}

TEST(Azar, ValuesStayBelowTheRangeAndDrawsBelowN)
{
    klb_srand(20010701);
    int maximo = 0;
    const uint32_t ns[] = {1, 2, 7, 20, 100, 10001, 32768, 65535};
    for (int i = 0; i < 20000; ++i) {
        const int r = klb_rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, KLB_RAND_MAX);
        maximo = std::max(maximo, r);
        for (uint32_t n : ns) {
            ASSERT_LT((n * static_cast<uint32_t>(r)) >> 15, n);  // Azar(n)
            ASSERT_LT(static_cast<int>(n) * r / 32768, static_cast<int>(n));
        }
    }
    EXPECT_GT(maximo, 32000);  // the whole 15-bit range is used
}

// A draw compared at the state's scale answers as the value compared with the bound, and moves the
// state as a draw does: for every bound 0..32768 (and beyond either end), states whose next value is
// just below, at and just above the bound, with the state's top bit and low bits either way, and
// a run of ordinary states.
TEST(Azar, ADrawBelowABoundAtTheStatesScaleIsTheValueBelowIt)
{
    // The state before a given one: the multiplier's inverse modulo 2^32 (Newton's iteration).
    uint32_t inverso = 214013u;
    for (int i = 0; i < 5; ++i)
        inverso *= 2u - 214013u * inverso;
    ASSERT_EQ(inverso * 214013u, 1u);
    auto anterior = [inverso](uint32_t estado) { return (estado - 2531011u) * inverso; };
    int bajo = 0, noBajo = 0;
    auto comprobar = [&](uint32_t estado, int umbral) {
        uint32_t a = estado, b = estado;
        const int valor = klb_rand_paso(a);
        const bool esperado = valor < (umbral < 0 ? 0 : umbral);
        ASSERT_EQ(klb_rand_bajo(b, klb_rand_umbral_estado(umbral)), esperado)
            << "state " << estado << ", bound " << umbral << ", value " << valor;
        ASSERT_EQ(a, b);
        ++(esperado ? bajo : noBajo);
    };
    uint32_t corrida = 977u;
    for (int umbral = -2; umbral <= 32770; ++umbral) {
        for (int valor : {umbral - 1, umbral, umbral + 1, 0, 32767}) {
            if (valor < 0 || valor > 32767)
                continue;
            for (uint32_t alto : {0u, 0x80000000u})
                for (uint32_t bajos : {0u, 1u, 0x8000u, 0xFFFFu})
                    comprobar(anterior(alto | (static_cast<uint32_t>(valor) << 16) | bajos), umbral);
        }
        for (int i = 0; i < 4; ++i) {
            comprobar(corrida, umbral);
            klb_rand_paso(corrida);
        }
    }
    EXPECT_GT(bajo, 100000);
    EXPECT_GT(noBajo, 100000);
}

// A jump of k steps lands where k draws do, and the value read from the state it reaches is the
// value the k-th draw answers: for jumps of 1 to 5 and 8 steps (the ones the quick match takes),
// from states at the ends of the range, with the top bit and the low bits either way, and a run of
// ordinary states.
template <unsigned k>
void ComprobarSalto(uint32_t estado)
{
    uint32_t paso = estado;
    int ultimo = 0;
    for (unsigned i = 0; i < k; ++i)
        ultimo = klb_rand_paso(paso);
    const uint32_t salto = klb_rand_salto<k>(estado);
    ASSERT_EQ(salto, paso) << k << " steps from state " << estado;
    ASSERT_EQ(klb_rand_valor(salto), ultimo) << k << " steps from state " << estado;
}

TEST(Azar, AJumpOfKStepsIsKDraws)
{
    std::vector<uint32_t> estados = {0u, 1u, 2u, 0x7FFFu, 0x8000u, 0xFFFFu, 0x10000u, 0x7FFFFFFFu,
                                     0x80000000u, 0x80000001u, 0xFFFF0000u, 0xFFFFFFFEu, 0xFFFFFFFFu};
    uint32_t corrida = 20010701u;
    for (int i = 0; i < 5000; ++i) {
        estados.push_back(corrida);
        klb_rand_paso(corrida);
    }
    for (uint32_t e : estados) {
        ComprobarSalto<1>(e);
        ComprobarSalto<2>(e);
        ComprobarSalto<3>(e);
        ComprobarSalto<4>(e);
        ComprobarSalto<5>(e);
        ComprobarSalto<8>(e);
    }
    // Worked out before the run starts as well.
    static_assert(klb_rand_salto<1>(1u) == 1u * 214013u + 2531011u);
    static_assert(klb_rand_valor(klb_rand_salto<1>(1u)) == 41);
    static_assert(klb_rand_valor(klb_rand_salto<2>(1u)) == 18467);
}

}  // namespace
