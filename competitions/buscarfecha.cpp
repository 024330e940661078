// The scan of a table of dates for a day, 32 dates at a time.
#include "competitions/buscarfecha.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

static_assert(sizeof(CNXDate) == sizeof(uint32_t) && std::is_trivially_copyable_v<CNXDate>,
              "a date is compared as one word");

namespace {
// Four dates' words side by side, and the same sixteen bytes as two halves.
typedef uint32_t CuatroFechasBuscar __attribute__((vector_size(16)));
typedef uint64_t DosMitadesBuscar __attribute__((vector_size(16)));

CuatroFechasBuscar CuatroFechas(const CNXDate* fechas)
{
    CuatroFechasBuscar v;
    std::memcpy(&v, fechas, sizeof v);
    return v;
}
}  // namespace

int BuscarFecha(const CNXDate* fechas, int n, const CNXDate& fecha, int desde)
{
    if (!fechas || n <= 0)
        return -1;
    int k = desde < 0 ? 0 : desde;
    const uint32_t palabra = fecha.Palabra();
    // Whole blocks of 32 dates are passed over by one test of all their compares, made four side
    // by side (an equal word gives all ones in its lane), up to the first block that holds the day;
    // the dates left from there are compared one by one, so the answer is the first of them on the
    // day, as a scan of every date finds it.
    constexpr int kBloque = 32;
    const CuatroFechasBuscar clave = {palabra, palabra, palabra, palabra};
    for (; k + kBloque <= n; k += kBloque) {
        CuatroFechasBuscar iguales = {0, 0, 0, 0};
        for (int i = 0; i < kBloque; i += 4)
            iguales |= CuatroFechas(fechas + k + i) == clave;
        DosMitadesBuscar mitades;
        std::memcpy(&mitades, &iguales, sizeof mitades);
        if (mitades[0] | mitades[1])
            break;
    }
    for (; k < n; ++k)
        if (fechas[k].Palabra() == palabra)
            return k;
    return -1;
}
