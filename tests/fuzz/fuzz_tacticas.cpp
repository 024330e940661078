// Fuzz target: the manager's own tactics files.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(Tacticas)
