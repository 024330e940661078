// Fuzz target: the directory's admission tickets.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(BilletesDirectorio)
