// The transfer screens' constructors handed to the screen factory.
#pragma once

// Puts the transfer screens that are part of the program into the factory's table.
void InstalarPantallasFichajes();
// Forgets what the transfer screens keep between visits (a new or loaded game).
void ReiniciarMemoriasPantallasFichajes();
