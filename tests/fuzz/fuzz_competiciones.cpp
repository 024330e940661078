// Fuzz target: the competition list, every competition record, the update files and their parts.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ("competiciones")
