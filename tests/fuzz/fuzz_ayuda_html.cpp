// Fuzz target: the help pages' HTML.
#include "tests/fuzz/entradas/principal.h"

// The help view reads nothing of the world or the game, only the system's fonts and pictures
// beside the page: its process makes the game folder alone, so that the world's maker, the
// database and the club model are not linked in (their counters were scanned for every input).
KLB_PROGRAMA_FUZZ(AyudaHtml, ::fuzzklb::PrepararCarpetaFuzz, nullptr)
