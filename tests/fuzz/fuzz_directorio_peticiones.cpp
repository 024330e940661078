// Fuzz target: the stand-in directory's requests.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(PeticionesDirectorio)
