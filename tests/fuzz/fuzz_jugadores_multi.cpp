// Fuzz target: the multiplayer set-up's players file (save\jugadoresmulti.dat).
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(JugadoresMulti)
