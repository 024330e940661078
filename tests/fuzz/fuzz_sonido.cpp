// Fuzz target: the sound bank "SFX.dat" that the sound library reads.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(Sonido)
