// Zeroing of small fixed blocks on the match's hot paths.
#pragma once
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Zeroes the N blocks of 16 bytes at `p` by N vector stores written out one by one: the compiler
// makes a loop of them, or a memset of this size, a string store, whose start costs more than the
// stores themselves. `p` needs no alignment beyond its type's.
template <int N>
inline void VaciarBloques16(void* p)
{
#if defined(__SSE2__)
    auto* const v = static_cast<__m128i*>(p);
    const __m128i cero = _mm_setzero_si128();
    [&]<int... I>(std::integer_sequence<int, I...>) {
        (_mm_storeu_si128(v + I, cero), ...);
    }(std::make_integer_sequence<int, N>{});
#else
    std::memset(p, 0, 16 * N);
#endif
}
