// The installation of every screen and upward operation of the program, as the game's entry point runs it.
#pragma once

// Puts the screens into the screen factory and the operations that the lower layers call into
// their hooks: the 3D device, the start menu, the competition pages, the champion
// screen and its launcher, the award pages, the club
// screens, the new-game screens, the show-team and coach-contract dialogs, the squad screens and
// the key definition window of the match-type page.
// The application object adds its own when it starts (InstalarEnlacesAplicacion).
void InstalarPrograma();
