// Fuzz target: the lobby's messages as a machine of a local-network game receives them.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(MensajesSala)
