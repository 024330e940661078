// Text that reads upwards (turned a quarter to the left), for captions standing beside a panel or a
// scale: the text is laid flat into a mask, and the mask turned.
#pragma once

class CGFXSurface;

// Builds in `mascara` an 8-bit mask `ancho` wide and `alto` high holding the text in the font, centred,
// reading from the bottom up (the glyphs' tops facing left). False when the mask cannot be made.
bool MascaraTextoGirado(CGFXSurface& mascara, int ancho, int alto, const char* texto, const char* fuente);
