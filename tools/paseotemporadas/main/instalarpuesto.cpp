// Linked into the season walks' build of the game: the board's and the fans' dismissals found on the
// hub are noted in the walks' record and held off before main runs; the coach's (notice 1) goes on.
#include <string>

#include "app/klbgfxdialog.h"
#include "screens/club/management/klbwinmenuprincipal.h"

namespace {

bool DespidoDePaseo(const CEquipo& /*equipo*/, int motivo)
{
    if (motivo == 1)
        return true;
    CKlbGFXPopup::AnotarVentanaPaseo('=', "despido " + std::to_string(motivo));
    return false;
}

[[maybe_unused]] const bool g_bInstalado = (KLBWinMenuPrincipal::s_pAntesDeDespido = &DespidoDePaseo, true);

}  // namespace
