// The club screens' constructors handed to the screen factory.
#include "screens/club/pantallasclub.h"

#include "app/fabricapantallas.h"
#include "screens/club/management/klbwinmenuprincipal.h"
#include "screens/club/squad/klbwinalineacion.h"

void InstalarPantallasClub()
{
    FabricaPantallas::SetCreadorPantalla(900, &CrearPantallaHub);
    FabricaPantallas::SetCreadorPantalla(911, &CrearPantallaHub);
    FabricaPantallas::SetCreadorPantalla(KLBWinAlineacion::kIdPantalla, &CrearPantallaAlineacion);
    FabricaPantallas::g_bDesactivarSinPantalla = true;
}
