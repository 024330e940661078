// The club office's screens handed to the screen factory.
#include "screens/club/management/pantallasgestion.h"

#include "app/fabricapantallas.h"
#include "screens/club/management/klbwincaja.h"
#include "screens/club/management/klbwindirectiva.h"

void InstalarPantallasGestion()
{
    FabricaPantallas::SetCreadorPantalla(KLBWinCaja::kIdPantalla, &CrearPantallaCaja);
    FabricaPantallas::SetCreadorPantalla(KLBWinDirectiva::kIdPantalla, &CrearPantallaDirectiva);
}
