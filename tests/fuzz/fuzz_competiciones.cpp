// Fuzz target: the competition list, every competition record, the update files and their parts.
#include "tests/fuzz/entradas/principal.h"

// Inputs up to 64 kB: a league's record is its every fixture, and the largest seeds (the lower
// Spanish divisions, 200 kB and 1.5 MB) made every input that grew from them cost a hundred small
// ones. Cut, they still reach their readers' checks of counts and sizes; whole, they run in the
// replay test.
const char* const kBanderasCompeticiones[] = {"-max_len=65536", nullptr};

KLB_OBJETIVO_FUZZ_CON(Competiciones, kBanderasCompeticiones)
