// Fuzz target: an online game's team data bodies.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(ClasesEquipo)
