// The shirt textures of a human-managed club with its sponsor's badge, and their palette.
//
// The simulator loads a club's kits by team id from "simuldat\texturas\camisetas":
// a\ca%04d.gif (home) and b\cb%04d.gif (away), 256 x 256, and their small
// variants a\da%04d.gif and b\db%04d.gif, 128 x 64, all 8 bits per pixel in
// the shirt palette. Clean shirts may be kept in the folder's backup\a and
// backup\b; the office reads them, never fills them (the kit tear-down of the
// application copies them back at the end of a game).
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/tipos.h"

class CEquipo;

// Entries of the colour cube in the shirt palette (6 reds x 7 greens x 6 blues).
constexpr int kColoresPaletaCamisetas = 252;

// The shirt palette: entry b x 42 + g x 6 + r (r, b 0..5, g 0..6) holds red
// r x 255 / 5, green g x 255 / 6 and blue b x 255 / 5 (integer divisions),
// each entry four bytes: blue, green, red, 0. The last four entries are zero.
void CrearPaletaCamisetas(uint8_t tabla[256][4]);
// The same palette as engine colours.
void ColoresPaletaCamisetas(CColor colores[256]);

// The installed kit operation of the season loop: the office of the team, if
// it has one, composes its shirts.
void ComponerCamisetasEquipo(CEquipo* equipo);

// Paths of the shirt files of a team (Windows form, relative to the game folder).
// `cual` 'a' home or 'b' away; `pequena` the 128 x 64 variant.
void RutaCamiseta(char* ruta, int capacidad, char cual, bool pequena, uint32_t equipo);
