// Fuzz target: an online game's competition data bodies.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(ClasesCompeticion)
