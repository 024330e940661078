// Puts the award pages behind the season awards' screen steps.
#pragma once

#include "competitions/enlacepremios.h"

// Installs the award pages (once at start-up).
void InstalarPantallasPremios();

namespace PantallasPremiosJuego {
// One award step on the main window: the award page or information screen is built, run modally
// and deleted (an information screen is built only by the installed CPantallasCompInfo operations).
// Answers the screen's result, 915 when nothing was shown.
int MostrarPaso(EPasoPremios paso, int mes, int ano);
// A step on an online client: the screen built from the received list (949, 945 and 947 take
// theirs; 946 and 977 none; the award pages of the managers and players of the month of the date,
// of the managers of the year, of the top scorers and of the goalkeepers take theirs), shown, run
// and deleted. 915 when nothing was shown (the players of the year, or a step without its list).
int MostrarRecibido(const CEnvioPremios& recibido);
// An award page (managers, top scorers, goalkeepers) over a list (empty: from the leagues), run
// modally; 915 when it could not be built.
int MostrarPaginaPremios(EPasoPremios paso, int mes, int ano, const CListaPremios& premios);
}  // namespace PantallasPremiosJuego
