// The content of screen 946 (the end of the leagues) as the game builds it.
#pragma once

#include "screens/competitions/info/pantallasinfo.h"

namespace FinalesLigaJuego {
// The screen built for the main window (the two numbers are not read); false when the base screen
// cannot be created.
bool Crear(CPantallaFinalesLiga& p, CRORIridow* padre, int a, int b);
// Puts Crear behind CPantallasCompInfo::CrearFinalesLiga.
void Instalar();
}  // namespace FinalesLigaJuego
