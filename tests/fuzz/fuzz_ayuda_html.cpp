// Fuzz target: the help pages' HTML.
#include "tests/fuzz/entradas/principal.h"

// Leaks are looked for once, at the end of the run, rather than after each input whose allocations
// outnumber its frees (some 6 to 8 in a hundred here, for the glyphs the type library keeps once
// met), run a second time under the leak checker: those runs and the allocation hooks that count
// for them were some twelfth of the loop's time. Memory an input leaks stays unreachable to the
// run's end, where the checker reports it with its allocation's stack and the run fails; the
// inputs kept in the repository are also replayed under the leak checker in the sanitized suite.
const char* const kBanderasAyudaHtml[] = {"-detect_leaks=0", nullptr};

// The help view reads nothing of the world or the game, only the system's fonts and pictures
// beside the page: its process makes the game folder alone, so that the world's maker, the
// database and the club model are not linked in (their counters were scanned for every input).
KLB_PROGRAMA_FUZZ(AyudaHtml, ::fuzzklb::PrepararCarpetaFuzz, kBanderasAyudaHtml)
