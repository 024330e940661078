// Fuzz target: the text lists (countries, first names, surnames).
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(ListasTexto)
