// Fuzz target: an online game's player data bodies, the market lists and the news store.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(ClasesJugador)
