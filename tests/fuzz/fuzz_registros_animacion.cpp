// Fuzz target: the simulator's reading of an animation record's clip file.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(RegistrosAnimacion)
