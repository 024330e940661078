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
