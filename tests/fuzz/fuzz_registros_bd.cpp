// Fuzz target: the database records of stadiums, coaches, players, teams and coach contracts.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(RegistrosBD)
