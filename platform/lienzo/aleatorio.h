// Random: the engine's random number, 0 to 32767.
#pragma once

// Largest value of Random.
constexpr int kRandomMax = 0x7FFF;

// Next value of the calling thread's run-time generator (klb_rand), 0 to
// 32767: the engine draws from the same seeded sequence as the game, so a run
// started with the same seed repeats. Callers reduce it themselves
// (Random() % n, or the large-range rule of their own for n of 32768 or more).
int Random();
