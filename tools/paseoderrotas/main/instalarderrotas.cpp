// Linked into the walks' build of the game: the defeats are in place before main runs.
#include "tools/paseoderrotas/derrotapaseo.h"

namespace {

[[maybe_unused]] const bool g_bInstalado = (InstalarDerrotasPaseo(), true);

}  // namespace
