// Fuzz target: an online game's whole-game body and its human managers' list.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(PartidaOnline)
