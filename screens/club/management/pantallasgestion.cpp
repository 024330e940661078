// The club office's screens handed to the screen factory.
#include "screens/club/management/pantallasgestion.h"

#include "app/fabricapantallas.h"
#include "screens/club/management/klbwincaja.h"
#include "screens/club/management/klbwininfocatering.h"
#include "screens/club/management/klbwininfotvmerchandising.h"
#include "screens/club/management/klbwindirectiva.h"
#include "screens/club/management/klbwinhistorialmanager.h"
#include "screens/club/management/klbwinmerchandising.h"
#include "screens/club/management/klbwinnoticias.h"
#include "screens/club/management/klbwinofertassponsors.h"
#include "screens/club/management/klbwinofertastv.h"
#include "screens/club/management/klbwinrecordmanager.h"
#include "screens/club/management/klbwinseguros.h"
#include "screens/pasoscomunes.h"

// Hands eleven office screen classes to InstalarPantallas as template arguments, in a single call
// with no other state here.
void InstalarPantallasGestion()
{
    // The classes are named at compile time, so a new screen needs its header included above as
    // well as a place in this list; KLBWinSeguros, for one, carries its number 934 as kIdPantalla.
    InstalarPantallas<KLBWinCaja, KLBWinDirectiva, KLBWinOfertasSponsors, KLBWinOfertasTV, KLBWinMerchandising,
                      KLBWinNoticias, KLBWinRecordManager, KLBWinSeguros, KLBWinInfoTVMerchandising, KLBWinInfoCatering,
                      KLBWinHistorialManager>();
}
