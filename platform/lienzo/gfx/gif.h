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
