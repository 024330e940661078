// Screen ids, screen results and flow codes that the start-up, the loops and the screens share.
#pragma once

// ---- Screen results that name no screen ----------------------------------------
constexpr int kResultadoContinuar = 915;        // continue or accept
constexpr int kResultadoAtras = 900;            // back (with an empty history: the hub)
constexpr int kResultadoOpcionesPartido = 998;  // the match options

// ---- Flow codes: they travel as CGFXException codes through nested modal runs ----
constexpr int kFlujoMenuInicio = 20030;         // leave the game for the start menu
constexpr int kFlujoSalir = 20027;              // quit the program
constexpr int kFlujoOnlineRepetir = 5001;       // online: run the same screen again
constexpr int kFlujoOnlineEvento = 5002;        // online: a server event arrived
constexpr int kFlujoOnlineDesconexion = 5003;   // online: the connection is lost

// ---- Exit status of the program when it ends before its start menu ----------------------
// Started with no display to show a window on and no windowless run asked for (the normal quit
// ends with 1, the launcher's hand-overs with 25 to 27).
constexpr int kSalidaSinPantalla = 3;

// ---- Start-menu results ------------------------------------------------------------
constexpr int kMenuJugar = 20022;                // play a game (option 6: a friendly match or virtual competition)
constexpr int kMenuLanzadorPrimero = 20023;      // 20023 to 20025 end the program and hand over to the launcher
constexpr int kMenuLanzadorUltimo = 20025;
constexpr int kMenuOnline = 20050;               // the online game
constexpr int kMenuEditor = 1001;                // the team editor
constexpr int kMenuCreditos = 995;               // the credits, then the start menu again
constexpr int kMenuGaleriaGoles = 986;           // clears the current match, runs the goal gallery, then the start menu again
constexpr int kMenuCargarPartida = 913;          // the load window, then the loaded game
constexpr int kMenuContinuar = 20051;            // the newest saved game loaded at once

// ---- Screen ids the loops name -------------------------------------------------------
constexpr int kPantallaHub = 900;
constexpr int kPantallaHubEconomia = 911;        // the hub, in place of the economy screens in coach mode
constexpr int kPantallaGrabarPartida = 912;      // the save window
constexpr int kPantallaCargarPartida = 913;      // the load window
constexpr int kPantallaFichaJugador = 955;       // never recorded in the back history
constexpr int kPantallaProgresoLiga = 968;
constexpr int kPantallaProgresoTemporada = 969;
constexpr int kPantallaOfertasCarrera = 971;
constexpr int kPantallaVirtualSiguiente = 972;   // the own club of a virtual competition, asked for by its set-up
constexpr int kPantallaSeleccion = 975;          // choice of name and club
constexpr int kPantallaConfigVirtual = 984;      // virtual competition set-up
constexpr int kPantallaGaleriaGoles = 986;
constexpr int kPantallaCreditos = 995;
constexpr int kPantallaContratarEntrenador = 993;
constexpr int kPantallaEditor = 1001;
constexpr int kPantallaMenuInicio = 20030;

// The catch rule: where the code that runs a screen, a popup or a modal loop
// catches a CGFXException, 915 and 5001 to 5003 keep their meaning and every
// other code counts as leaving the game (20030).
constexpr int CodigoCapturado(int codigo)
{
    return (codigo == kResultadoContinuar || (codigo >= kFlujoOnlineRepetir && codigo <= kFlujoOnlineDesconexion))
               ? codigo
               : kFlujoMenuInicio;
}
