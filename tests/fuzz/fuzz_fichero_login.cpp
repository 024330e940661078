// Fuzz target: the LOGIN window's file (login.dat).
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(FicheroLogin)
