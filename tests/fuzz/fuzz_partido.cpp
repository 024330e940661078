// Fuzz target: the match record in its full and online forms.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(Partido)
