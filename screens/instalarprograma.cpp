// The program's installation of its screens and upward operations.
#include "screens/instalarprograma.h"

#include "app/controlesmultijugador.h"
#include "app/menuinicio.h"
#include "app/tipopartido.h"
#include "app/widgetsseleccion.h"
#include "platform/lienzo/gl/apis3d.h"
#include "screens/club/management/klbwindlgmuestraequipo.h"
#include "screens/club/pantallasclub.h"
#include "screens/club/squad/pantallasplantilla.h"
#include "screens/club/transfers/dlgcontratoentrenador.h"
#include "screens/competitions/info/pantallacampeon.h"
#include "screens/competitions/instalarpaginas.h"
#include "screens/competitions/premios/instalarpremios.h"

void InstalarPrograma()
{
    // The 3D interfaces the options and the match set-up list: the OpenGL device.
    GFXInstalaAPIsGL();
    InstalarPantallasInicio();
    InstalarPaginasCompeticion();
    PantallaCampeon::Instalar();
    InstalarPantallasPremios();
    InstalarPantallasClub();
    InstalarPantallasNuevaPartida();
    InstalarMuestraEquipo();
    InstalarContratoEntrenador();
    InstalarPantallasPlantilla();
    // The match-type page's "Redefinir": the key definition window.
    KLBWinTipoPartido::s_pRedefinirTeclas = &RedefinirTeclasJugador;
}
