// Fuzz target: the serial line's frames of play between machines.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(TramasSerie)
