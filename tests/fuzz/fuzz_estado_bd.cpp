// Fuzz target: the replicated database's state record as a client reads it.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(EstadoBD)
