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
// An information step on an online client: the screen built from the received list (949, 945 and
// 947 take theirs; 946 and 977 none), shown, run and deleted. 915 when nothing was shown (an award
// step, or 949 / 945 / 947 without their list).
int MostrarRecibido(const CEnvioPremios& recibido);
}  // namespace PantallasPremiosJuego
