// The run-time generator's state, for a caller that keeps a sequence of its own beside the game's.
#pragma once
#include <cstdint>

// The calling thread's state as it stands: klb_srand with it continues the same sequence.
uint32_t klb_rand_estado();

// One step of the generator on a state that the caller holds: the state moves on and the value is
// the one klb_rand would give from that state.
inline int klb_rand_paso(uint32_t& estado)
{
    estado = estado * 214013u + 2531011u;
    return static_cast<int>((estado >> 16) & 0x7FFFu);
}

// The state `pasos` steps of klb_rand_paso on from `estado`, in one multiply and add: the
// multiplier's power and the increments' sum it comes to. The states of a stretch of draws then
// come side by side from the one before it instead of each from the last.
// (klb_rand_salto_factores(pasos, false) is the multiplier, with true the increment.)
constexpr uint32_t klb_rand_salto_factores(unsigned pasos, bool incremento)
{
    uint32_t m = 1u, c = 0u;
    for (unsigned i = 0; i < pasos; ++i) {
        m *= 214013u;
        c = c * 214013u + 2531011u;
    }
    return incremento ? c : m;
}
template <unsigned pasos>
constexpr uint32_t klb_rand_salto(uint32_t estado)
{
    constexpr uint32_t multiplicador = klb_rand_salto_factores(pasos, false);
    constexpr uint32_t incremento = klb_rand_salto_factores(pasos, true);
    return estado * multiplicador + incremento;
}

// The generator's value of a state, as klb_rand_paso answers it on reaching that state.
constexpr int klb_rand_valor(uint32_t estado)
{
    return static_cast<int>((estado >> 16) & 0x7FFFu);
}

// A bound on the generator's values taken to the scale of its state, for klb_rand_bajo: values
// below `umbral` (0..32768; 0 none, 32768 and more all).
inline uint32_t klb_rand_umbral_estado(int umbral)
{
    if (umbral <= 0)
        return 0;
    return umbral >= 0x8000 ? 0xFFFFFFFFu : static_cast<uint32_t>(umbral) << 17;
}

// One step of the generator on the caller's state, answering whether the value klb_rand_paso would
// give is below the bound that klb_rand_umbral_estado made. The value is the state's bits 16..30,
// which the state moved up one bit holds as its top 15: it is below u exactly when that is below
// u << 17 (the largest, 0xFFFFFFFE, is below the bound that takes all values).
inline bool klb_rand_bajo(uint32_t& estado, uint32_t umbralEstado)
{
    estado = estado * 214013u + 2531011u;
    return (estado << 1) < umbralEstado;
}
