// Fuzz target: the whole body of a saved game, loaded into a fresh game behind a header whose CRC
// is right.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(CuerpoPartidaGuardada)
