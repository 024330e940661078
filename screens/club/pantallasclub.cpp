// The club screens' constructors handed to the screen factory.
#include "screens/club/pantallasclub.h"

#include "app/dialogolistas.h"
#include "app/enlacewidgets.h"
#include "app/enlacejuego.h"
#include "app/fabricapantallas.h"
#include "screens/club/management/klbwinempleados.h"
#include "screens/club/management/klbwinmenuprincipal.h"
#include "screens/club/management/pantallasgestion.h"
#include "screens/club/playercard/dlgcesion.h"
#include "screens/club/playercard/fichajugadorrival.h"
#include "screens/club/playercard/klbwinfichaj.h"
#include "screens/club/squad/klbwinalineacion.h"
#include "screens/club/squad/klbwindorsales.h"
#include "screens/club/squad/klbwinjuveniles.h"
#include "screens/club/squad/klbwinlesionados.h"
#include "screens/club/squad/klbwinplantilla.h"
#include "screens/club/squad/klbwintacticasav.h"
#include "screens/club/squad/klbwintiradores.h"
#include "screens/club/squad/klbwinverrival.h"
#include "screens/club/stadium/klbwinestadioneo.h"
#include "screens/club/training/klbwinneoentrenamiento.h"
#include "screens/club/transfers/pantallasfichajes.h"
#include "screens/club/transfers/verfichajugador.h"
#include "screens/pasoscomunes.h"

// Wires the club screens into the program at start-up: InstalarPantallasClub gives the factory a
// creator for each screen, points the application's hooks at the functions that serve them, and
// then calls the management, stadium and transfer installers. The reset below is not called from
// here; its address goes into one of those hooks, so it runs when the owner of the hook calls it.
void ReiniciarMemoriasPantallasClub()
{
    KLBWinPlantilla::s_nVista = 0;
    ReiniciarMemoriasPantallasFichajes();
}

void InstalarPantallasClub()
{
    // Two screen ids lead to the same class, so each is registered by number with the same
    // creator.
    FabricaPantallas::SetCreadorPantalla(900, &CrearPantallaDe<KLBWinMenuPrincipal>);
    FabricaPantallas::SetCreadorPantalla(911, &CrearPantallaDe<KLBWinMenuPrincipal>);
    InstalarPantallas<KLBWinAlineacion, KLBWinFichaj, KLBWinEmpleados, KLBWinPlantilla, KLBWinTiradores,
                      KLBWinJuveniles, KLBWinVerRival, KLBWinDorsales, KLBWinLesionados, KLBWinNeoEntrenamiento,
                      KLBWinTacticasAv>();
    // Each hook is a plain pointer, so assigning it again elsewhere would replace the function set
    // here.
    EnlaceJuego().m_pReiniciarMemoriasPantallas = &ReiniciarMemoriasPantallasClub;
    EnlaceWidgets().m_pFichaJugadorRival = &EjecutarFichaJugadorRival;
    EnlaceWidgets().m_pDialogoCesion = &EjecutarDialogoCesion;
    CKlbGFXDialogListas::s_pVerFichaJugador = &VerFichaJugadorLista;
    InstalarPantallasGestion();
    InstalarPantallasEstadio();
    InstalarPantallasFichajes();
    // Set after the installers above have run, so that the screens they register already have
    // their creators when the flag takes effect.
    FabricaPantallas::g_bDesactivarSinPantalla = true;
}
