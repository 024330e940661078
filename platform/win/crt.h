// The run-time library's random generator: klb_rand and klb_srand.
//
// The game's random draws follow the original run-time library's generator, so
// that seeded runs repeat and every rule written as "n x rand() / 32768" or
// "(n x rand()) >> 15" gives a value below n. Game code must use klb_rand and
// klb_srand, never the C library's rand, srand or random, whose sequence and
// range differ.
//
// The generator is linear congruential: state = state x 214013 + 2531011
// (modulo 2^32), value = (state >> 16) & 0x7FFF. Its state is per thread, as the
// run-time library keeps it and as the game context is per thread: every thread
// starts with the seed 1 and seeding one thread leaves the others alone.
#pragma once
#include <cstdint>

#include "platform/win/crtestado.h"

// Largest value of klb_rand.
constexpr int KLB_RAND_MAX = 0x7FFF;

// The calling thread's state; klb_srand sets it, klb_rand_estado reads it.
inline thread_local uint32_t t_nEstadoKlbRand = 1;

// Next value of the calling thread's generator, 0 to 32767 (inline: a season draws millions).
inline int klb_rand()
{
    return klb_rand_paso(t_nEstadoKlbRand);
}

// Sets the calling thread's state; srand(1) restarts the sequence of a new
// thread (41, 18467, 6334, 26500, 19169, ...).
void klb_srand(uint32_t semilla);
