// The millisecond clock (timeGetTime, GetTickCount) and Sleep.
//
// The clock counts milliseconds in an unsigned 32-bit value that wraps to 0
// after about 49.7 days, as the platform's does. An interval is always computed
// as an unsigned 32-bit subtraction (now - start), which stays right across the
// wrap; a comparison such as "now > start + d" does not.
#pragma once
#include <cstdint>

// Milliseconds of the monotonic clock (not the time of day), wrapping at 2^32.
uint32_t timeGetTime();
// The same clock.
uint32_t GetTickCount();

// Suspends the calling thread for at least `ms` milliseconds; 0 only yields.
void Sleep(uint32_t ms);

// Adds `ms` (modulo 2^32) to every later reading of the clock, for tests that
// need the clock near its wrap. The shift is process-wide; 0 removes it.
void DesplazarReloj(uint32_t ms);
