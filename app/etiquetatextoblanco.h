// A caption whose text is painted in white over whatever lies beneath it: no background of its own,
// only the glyphs (the coach-hiring screen's captions).
#pragma once
#include "platform/lienzo/gfx/control.h"

class CEtiquetaTextoBlanco : public CGFXControl {
public:
    static constexpr const char* kFuente = "helncb12";
    // The text written into a mask of the window's size (built anew on every paint) and white laid
    // through it onto what is beneath.
    void PaintWindow(CGFXDrawContext& dc) override;
};
