// The engine's random number, drawn from the run-time library's generator.
#include "platform/lienzo/aleatorio.h"

#include "platform/win/crt.h"

static_assert(kRandomMax == KLB_RAND_MAX, "the engine's range is the run-time generator's");

int Random()
{
    return klb_rand();
}
