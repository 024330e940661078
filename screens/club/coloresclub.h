// A club's two colours as its badge shows them, and the club's goods painted in them: the shop's
// pictures are drawn in the shop's own navy and gold, each with a colour map beside it that says
// how much of every pixel is each of those two colours.
#pragma once
#include "core/fotojugador.h"
#include "platform/lienzo/gfx/superficie.h"

class CEquipo;
class CJugador;

struct SColoresClub {
    CColor primero, segundo;
};

// The colours the shop's pictures are drawn in, which their maps stand for.
constexpr SColoresClub kColoresTienda{CColor(25, 55, 130), CColor(220, 175, 50)};

// The two colours a badge's field is made of: its transparent pixels and its outline (the colour
// its shield starts with along the middle row) left out, those that cover a tenth of the field or
// more in the palette's order (the first colour before the second), else the most used. False
// where the badge shows fewer than two colours.
bool ColoresDeEscudo(const CGFXSurface& escudo, SColoresClub& colores);

// The club's colours by its own mini badge; false where it has none of its own (the stand-in
// badge is no club's) or the badge does not give two colours.
bool ColoresDelClub(CEquipo& equipo, SColoresClub& colores);

// The shirt of a player's photo: his present club's colours by its badge (a loan's club while he is
// there), plain grey for a player without a club that shows its colours.
SCamisaFoto CamisaFotoDe(const CJugador* jugador);

// Paints a 32-bit picture drawn in the shop's colours in `colores`, by the colour map at the game
// path `mapa` (red: the share of the first colour, green: of the second, 0 to 255). False, the
// picture as it was, where the map does not load or is not of the picture's size.
bool PintarConColoresClub(CGFXSurface& imagen, const char* mapa, const SColoresClub& colores);
