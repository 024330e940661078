// Start-up of the squad and match screens.
#include "screens/club/squad/pantallasplantilla.h"

#include "screens/club/squad/klbwinemparejamientos.h"
#include "screens/club/squad/klbwinhighlights.h"
#include "screens/club/squad/klbwintacticas.h"
#include "screens/club/squad/partidovivo.h"

// Runs the installers of the squad and match screens in turn and keeps no state itself.
void InstalarPantallasPlantilla()
{
    InstalarPantallaHighlights();
    InstalarPantallaTacticas();
    InstalarPantallaEmparejamientos();
    // Only sets callback pointers in the match link, simulator and goal gallery; no match starts
    // here.
    InstalarPartidoVivo();
}
