// Fuzz target: the TCP provider's frames as the host and as a client read them.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(TramasRed)
