// The engine's GIF writer: an 8-bit picture with its 256-colour table, coded by giflib.
//
// The file is a GIF89a with one global colour table of 256 entries (red,
// green, blue bytes), one image at (0, 0) with no local table, no interlace
// and no extension blocks, LZW data with a minimum code size of 8, and the
// trailer.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/tipos.h"

class CNXOutputStream;

// Writes a whole GIF file to the stream: `indices` holds `ancho` x `alto`
// bytes, rows `paso` bytes apart; `paleta` has 256 entries (a colour "none"
// is written black). False when the size is outside 1..65535 in either
// direction, `indices` or `paleta` is null, the coder fails or a write comes
// short (the stream's error flag then tells the same).
bool EscribirGIF(CNXOutputStream& f, const uint8_t* indices, int ancho, int alto, int paso, const CColor* paleta);

class CGFXSurface;

// Reads a GIF file (a program path, through the path resolver) as an 8-bit picture that keeps the
// file's pixel indices and its colour table (entries past the table's end black), through giflib.
// The transparent index of the image's graphic control block becomes the picture's colour key (its
// pixels then show alpha 0); an index outside the file's table is ignored.
// Only a whole picture is taken: its first image covering the whole screen, with a colour table.
// With `ancho` and `alto` above 0 the picture must have that size. False, `out` left empty, for a
// missing, damaged or non-GIF file, or one of another size; the caller then falls back.
bool LeerGIF(const char* ruta, CGFXSurface& out, int ancho = 0, int alto = 0);
