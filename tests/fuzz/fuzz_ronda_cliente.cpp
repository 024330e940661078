// Fuzz target: the online client's round over the messages of its server.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(RondaCliente)
