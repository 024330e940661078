// Puts the award pages behind the season awards' screen steps.
#pragma once

#include "competitions/enlacepremios.h"

// Installs the award pages (once at start-up).
void InstalarPantallasPremios();

namespace PantallasPremiosJuego {
// One award step on the main window: the award pages are built, run modally and deleted; the
// information screens of the season's start and end show nothing yet. Answers the page's result, 915
// when nothing was shown.
int MostrarPaso(EPasoPremios paso, int mes, int ano);
}  // namespace PantallasPremiosJuego
