// Fuzz target: the editor's override files of teams and players, and the biographies.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(Editor)
