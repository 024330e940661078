// The transfer screens' constructors handed to the screen factory.
#include "screens/club/transfers/pantallasfichajes.h"

#include "app/fabricapantallas.h"
#include "core/enlaceclub.h"
#include "screens/club/transfers/klbwincartera.h"
#include "screens/club/transfers/klbwinestadoofertas.h"
#include "screens/club/transfers/klbwinfichar.h"
#include "screens/club/transfers/klbwinficharentrenador.h"
#include "screens/club/transfers/klbwinsecretario.h"
#include "screens/club/transfers/pantallaofertas.h"
#include "screens/club/transfers/pantallaultimosfichajes.h"
#include "screens/pasoscomunes.h"

void ReiniciarMemoriasPantallasFichajes()
{
    CPantallaOfertas::s_nEquipo = 0;
    KLBWinFichar::s_nVista = 0;
}

void InstalarPantallasFichajes()
{
    InstalarPantallas<KLBWinEstadoOfertas, KLBWinCartera, KLBWinFichar, KLBWinSecretario, CPantallaOfertas,
                      CPantallaUltimosFichajes, KLBWinFicharEntrenador>();
    // Managers without a club look for one on Mondays of the coach mode (the season loop's call).
    EnlaceClub().m_pPantallaMercadoEntrenadores = &PantallaMercadoEntrenadoresLibre;
}
