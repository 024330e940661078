// Fuzz target: each competition's own update file.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ("actualizaciones")
