// Linked into the walks' build of the game: the defeats are in place before main runs.
#include "app/programajuego.h"
#include "tools/paseoderrotas/derrotapaseo.h"

namespace {

[[maybe_unused]] const bool g_bInstalado =
    (InstalarDerrotasPaseo(),
     ProgramaJuego() = {"klb_derrotas", "The game as the coach's career walk runs it: every match of a human-managed club "
                                        "ends in a defeat by three goals, so that its board dismisses him within a walk."},
     true);

}  // namespace
