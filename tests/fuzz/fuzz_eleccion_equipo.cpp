// Fuzz target: an answer of the team choice over the network.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(EleccionEquipo)
