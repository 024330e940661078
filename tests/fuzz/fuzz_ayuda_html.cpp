// Fuzz target: the help pages' HTML.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ("ayuda_html")
