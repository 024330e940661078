// Fuzz target: an online game's whole-game body and its human managers' list.
#include "tests/fuzz/entradas/principal.h"

// The target's kept game is made on the fuzzing thread itself, over the context the process would
// keep for the sample world's database: no input waits for another thread.
KLB_PROGRAMA_FUZZ(PartidaOnline, ::fuzzklb::PrepararProcesoPartidaOnline, nullptr)
