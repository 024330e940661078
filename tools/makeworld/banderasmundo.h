// The sample world's country flags: each country's own flag, plainly drawn (a
// fictional one for a number the table does not know),
// written big as "dbdat\banderas\ba96%04u.bmp" and small as
// "dbdat\miniband\ba96%04u.bmp". Country 0's flag stands in for a missing one.
#pragma once
#include <cstdint>

#include "tools/makeworld/imagenmundo.h"

// The big flag fills the 30 x 20 boxes of the match information; the small one
// sits in the 12-pixel rows of the player lists.
constexpr int kAnchoBandera = 30;
constexpr int kAltoBandera = 20;
constexpr int kAnchoBanderaMini = 16;
constexpr int kAltoBanderaMini = 11;

// The flag of a country at a size, the same for the same seed and country.
CImagenMundo DibujarBanderaMundo(uint32_t semilla, unsigned pais, int ancho, int alto);

// Writes both flags of countries 0 .. numPaises - 1 (folders created when
// missing). False when a file cannot be written.
bool EscribirBanderasMundo(uint32_t semilla, unsigned numPaises);

// The country selector's flag: 80 x 60, the flag waving on a pole ("dbdat\aniband\ba%04u.gif"),
// and the mask of its cloth, the same for every country ("dbdat\aniband\alpha.gif").
constexpr int kAnchoBanderaOndeando = 80;
constexpr int kAltoBanderaOndeando = 60;
// The flag of a country waving in a picture of that size (or, with `mascara`, the cloth's mask,
// the same whatever the country).
CImagenMundo DibujarBanderaOndeandoMundo(uint32_t semilla, unsigned pais, int ancho, int alto, bool mascara);
