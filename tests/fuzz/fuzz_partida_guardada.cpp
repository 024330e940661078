// Fuzz target: the saved game's file checks and the team and player records of its body.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(PartidaGuardada)
