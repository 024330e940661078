// Fuzz target: a batch of match messages as the network session receives it.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(LotesRed)
