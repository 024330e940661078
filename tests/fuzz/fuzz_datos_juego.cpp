// Fuzz target: the call-up dates, the notice templates and the predefined tactics.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(DatosJuego)
