// Fuzz target: each competition's own update file.
#include "tests/fuzz/entradas/principal.h"

// Inputs up to 64 kB, as for the competition records: the lower Spanish divisions' update files
// (200 kB and 1.5 MB, their every fixture) made every input grown from them cost a hundred small
// ones. Cut, they still reach their readers' checks of counts and sizes; whole, they run in the
// replay test.
const char* const kBanderasActualizaciones[] = {"-max_len=65536", nullptr};

KLB_OBJETIVO_FUZZ_CON(Actualizaciones, kBanderasActualizaciones)
