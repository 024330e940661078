// Linked into the walks' build of the game: the penalty rule is in place before main runs.
#include "tools/paseopenalti/penaltipaseo.h"

namespace {

[[maybe_unused]] const bool g_bInstalado = (InstalarPenaltiPaseo(), true);

}  // namespace
