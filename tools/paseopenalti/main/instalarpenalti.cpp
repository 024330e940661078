// Linked into the walks' build of the game: the penalty rule is in place before main runs.
#include "app/programajuego.h"
#include "tools/paseopenalti/penaltipaseo.h"

namespace {

[[maybe_unused]] const bool g_bInstalado =
    (InstalarPenaltiPaseo(),
     ProgramaJuego() = {"klb_penalti", "The game as the match walk runs it to picture a penalty: a match's first foul by a "
                                       "player in his own half, before any booking, is a penalty with a booking."},
     true);

}  // namespace
