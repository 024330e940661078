// Start-up of the squad and match screens: their entries in the screen factory and the live-match
// loop of watched matches.
#pragma once

// Registers the tactics, highlights and man-marking screens and installs the live-match loop.
void InstalarPantallasPlantilla();
