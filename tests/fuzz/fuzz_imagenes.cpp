// Fuzz target: the pictures the engine loads (still, 8-bit with a key colour, alpha masks, animations).
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ("imagenes")
