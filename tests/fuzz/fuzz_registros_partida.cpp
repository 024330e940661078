// Fuzz target: the saved-game records of managers, offers, contracts, staff, notices and lists.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(RegistrosPartida)
