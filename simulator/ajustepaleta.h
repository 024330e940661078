// Fitting the scene's textures to part of a palette, for an 8-bit display: each texel takes the
// nearest colour among the palette's entries from `primero` to `primero + cuenta - 1` and keeps
// its alpha. A range outside 0..255 is cut to it; an empty range changes nothing.
#pragma once

class Bsp_Map;
class CGFX3DTexture;
class CGFXPalette;

void AjustarTexturaPaleta(CGFX3DTexture& textura, const CGFXPalette& paleta, int primero, int cuenta);
// Every texture a scene map draws.
void AjustarMapaPaleta(const Bsp_Map& mapa, const CGFXPalette& paleta, int primero, int cuenta);
