// Fuzz target: the goal files of the goal gallery.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(Goles)
