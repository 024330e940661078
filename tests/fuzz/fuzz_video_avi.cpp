// Fuzz target: the goal clips' AVI files.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(VideoAvi)
