// CGFXPalette: a 256-colour palette with darkened and lightened versions (fades, 8-bit pictures).
#pragma once
#include <string>

#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/tipos.h"

// The display works in 32-bit colour; palettes remain for the 8-bit pictures
// that carry indices and for the fades. A palette keeps its loaded colours
// and the colours it shows now (the loaded ones, darkened or lightened).
class CGFXPalette {
public:
    // A grey ramp (entry i = (i, i, i)).
    CGFXPalette();

    // Reads the palette `nombre` (a program path; ".pal" is added when the
    // name has no extension): 768 bytes or more of red, green, blue triples.
    // False, and the palette unchanged but for its name, when no such file
    // can be read.
    bool Load(const char* nombre);
    const char* GetName() const { return m_sNombre.c_str(); }

    void Set(int i, CColor c);
    // The colour entry i shows now (black outside 0..255).
    CColor Get(int i) const;
    CColor GetBase(int i) const;

    // Every entry `nivel`/256 of the way to black (0 none, 256 black).
    void Darken(int nivel);
    // Every entry `nivel`/256 of the way to white.
    void Lighten(int nivel);
    // Back to the loaded colours.
    void Restore();
    // Gives an 8-bit picture the colours this palette shows now.
    void Apply(CGFXSurface& superficie) const;

private:
    std::string m_sNombre;
    CColor m_aBase[256];
    CColor m_aActual[256];
};
