// The engine's GIF writer: an 8-bit picture with its 256-colour table, LZW-compressed.
//
// The file is a GIF89a with one global colour table of 256 entries (red,
// green, blue bytes), one image at (0, 0) with no local table, no interlace
// and no extension blocks, LZW data with a minimum code size of 8 split into
// sub-blocks of at most 255 bytes, and the trailer. Codes grow from 9 to 12
// bits as the string table fills; when the table holds 4095 codes a clear
// code restarts it, as every GIF reader expects.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/lienzo/gfx/tipos.h"

class CNXOutputStream;

// The LZW data of the pixels, as GIF stores them after the minimum code size
// byte (without the sub-block framing): the codes packed least significant
// bit first. `indices` holds `ancho` x `alto` bytes, rows `paso` bytes apart.
std::vector<uint8_t> ComprimirLZWGIF(const uint8_t* indices, int ancho, int alto, int paso);

// Writes a whole GIF file to the stream: `paleta` has 256 entries (a colour
// "none" is written black). False when the size is outside 1..65535 in
// either direction, `indices` or `paleta` is null, or a write comes short
// (the stream's error flag then tells the same).
bool EscribirGIF(CNXOutputStream& f, const uint8_t* indices, int ancho, int alto, int paso, const CColor* paleta);
