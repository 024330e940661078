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

void InstalarPantallasGestion()
{
    FabricaPantallas::SetCreadorPantalla(KLBWinCaja::kIdPantalla, &CrearPantallaCaja);
    FabricaPantallas::SetCreadorPantalla(KLBWinDirectiva::kIdPantalla, &CrearPantallaDirectiva);
    FabricaPantallas::SetCreadorPantalla(KLBWinOfertasSponsors::kIdPantalla, &CrearPantallaOfertasSponsors);
    FabricaPantallas::SetCreadorPantalla(KLBWinOfertasTV::kIdPantalla, &CrearPantallaOfertasTV);
    FabricaPantallas::SetCreadorPantalla(KLBWinMerchandising::kIdPantalla, &CrearPantallaMerchandising);
    FabricaPantallas::SetCreadorPantalla(KLBWinNoticias::kIdPantalla, &CrearPantallaNoticias);
    FabricaPantallas::SetCreadorPantalla(KLBWinRecordManager::kIdPantalla, &CrearPantallaRecordsManager);
    FabricaPantallas::SetCreadorPantalla(KLBWinSeguros::kIdPantalla, &CrearPantallaSeguros);
    FabricaPantallas::SetCreadorPantalla(KLBWinInfoTVMerchandising::kIdPantalla, &CrearPantallaInfoTVMerchandising);
    FabricaPantallas::SetCreadorPantalla(KLBWinInfoCatering::kIdPantalla, &CrearPantallaInfoTV);
    FabricaPantallas::SetCreadorPantalla(KLBWinHistorialManager::kIdPantalla, &CrearPantallaHistorialManager);
}
