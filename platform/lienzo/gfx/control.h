// CGFXControl, the base of the engine's controls, and CGFXStaticControl, a window that shows a text.
#pragma once
#include "platform/lienzo/gfx/ventana.h"

// A control: a window that always has a parent and takes the parent's font
// when it is made (until it is given one of its own).
class CGFXControl : public CRORIridow {
public:
    // As the window's Create; 0 without a created parent.
    int Create(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
               CColor frente = CColor::Ninguno(), CColor fondo = CColor::Ninguno()) override;
    int GetWindowKind() const override { return GFX_WK_CONTROL; }

protected:
    // Writes the window's text into the client rectangle less the margin,
    // aligned by the style, in the context's font and colour.
    void DibujarTexto(CGFXDrawContext& dc, int dx = 0, int dy = 0) const;
};

// A static text: background colour (when it has one), image 0, then the text.
class CGFXStaticControl : public CGFXControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};
