// Fuzz target: the ".pal" palettes.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(Paletas)
