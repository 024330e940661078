// Fuzz target: the version line of "update.ini", the online lines of manager.ini and the stand-in directory's accounts.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(FicherosTexto)
