// Fuzz target: the pictures the engine loads (still, 8-bit with a key colour, alpha masks, animations).
#include "tests/fuzz/entradas/principal.h"

// The picture library sizes some of its buffers straight from a file's header
// and copes with a failed allocation; a huge request must fail as it does in
// the game rather than stop the program.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

// A few bytes that the system's picture libraries keep after some damaged
// files are theirs to mend; the engine's own allocations stay checked.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libSDL2\nleak:libSDL2_image\n";
}

// Those requests are left to the allocator, which refuses what it cannot
// give. The picture libraries keep a few bytes across some loads, which the
// per-input leak check would take for a leak on every such input; the end of
// the run still checks for leaks.
const char* const kBanderasImagenes[] = {"-malloc_limit_mb=65536", "-detect_leaks=0", nullptr};

KLB_OBJETIVO_FUZZ_CON(Imagenes, kBanderasImagenes)
