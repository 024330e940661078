// The run-time generator's state, for a caller that keeps a sequence of its own beside the game's.
#pragma once
#include <cstdint>

// The calling thread's state as it stands: klb_srand with it continues the same sequence.
uint32_t klb_rand_estado();
