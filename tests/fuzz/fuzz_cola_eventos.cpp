// Fuzz target: the client's queue of server events.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(ColaEventos)
