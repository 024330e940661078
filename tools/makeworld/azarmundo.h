// CAzarMundo: the generator's own random sequence (splitmix64), so that a seed
// always gives the same world, whatever the game's generator has drawn.
#pragma once
#include <cstdint>

class CAzarMundo {
public:
    explicit CAzarMundo(uint64_t semilla) : m_nEstado(semilla) {}

    uint64_t Siguiente()
    {
        uint64_t z = (m_nEstado += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n - 1 (0 for n of 0).
    uint32_t Entero(uint32_t n) { return n == 0 ? 0 : static_cast<uint32_t>(Siguiente() % n); }
    // a .. b inclusive.
    int Rango(int a, int b) { return b <= a ? a : a + static_cast<int>(Entero(static_cast<uint32_t>(b - a + 1))); }
    // True with p percent.
    bool Porcentaje(int p) { return static_cast<int>(Entero(100)) < p; }
    // A value around 0 with a spread of about `d` (sum of three draws).
    int Desvio(int d)
    {
        if (d <= 0)
            return 0;
        return Rango(-d, d) + Rango(-d, d) + Rango(-d, d);
    }

private:
    uint64_t m_nEstado;
};
