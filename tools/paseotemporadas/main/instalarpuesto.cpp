// Linked into the season walks' build of the game: the board's and the fans' dismissals found on the
// hub are noted in the walks' record and held off before main runs; the coach's (notice 1) goes on.
// KLB_PASEO_SEMILLA, a whole number above 0, is the seed of every new game's draws in place of the
// clock's, so that a walk meets the same season again (the same club's group, the same rounds).
#include <cstdlib>
#include <string>

#include "app/klbgfxdialog.h"
#include "app/programajuego.h"
#include "app/ventanaprincipal.h"
#include "screens/club/management/klbwinmenuprincipal.h"

namespace {

bool DespidoDePaseo(const CEquipo& /*equipo*/, int motivo)
{
    if (motivo == 1)
        return true;
    CKlbGFXPopup::AnotarVentanaPaseo('=', "despido " + std::to_string(motivo));
    return false;
}

uint32_t SemillaDePaseo()
{
    const char* texto = std::getenv("KLB_PASEO_SEMILLA");
    if (!texto || !*texto)
        return 0;
    char* fin = nullptr;
    const unsigned long long n = std::strtoull(texto, &fin, 10);
    return fin && *fin == '\0' && n > 0 && n <= UINT32_MAX ? static_cast<uint32_t>(n) : 0;
}

[[maybe_unused]] const bool g_bInstalado =
    (KLBWinMenuPrincipal::s_pAntesDeDespido = &DespidoDePaseo, CGFXKlbMainWnd::s_nSemillaFija = SemillaDePaseo(),
     ProgramaJuego() = {"klb_temporadas", "The game as the season walks run it: the board's and the fans' dismissals of a "
                                          "manager are held off and noted (KLB_PASEO_SEMILLA=N seeds every new game's draws)."},
     true);

}  // namespace
