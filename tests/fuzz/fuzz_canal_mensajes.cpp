// Fuzz target: the message channel's messages and the session bodies.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(MensajesCanal)
