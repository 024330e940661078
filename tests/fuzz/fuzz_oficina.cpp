// Fuzz target: the club office and its parts (finances, stadium, catering, notices, contracts, searches, news).
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(Oficina)
