// A caption whose text is painted in white over whatever lies beneath it: no background of its own,
// only the glyphs (the coach-hiring screen's captions); or turned to read upwards (the calendar's side
// captions).
#pragma once
#include "platform/lienzo/gfx/control.h"

class CEtiquetaTextoBlanco : public CGFXControl {
public:
    static constexpr const char* kFuente = "helncb12";
    // The text written into a mask of the window's size (built anew on every paint) and white laid
    // through it onto what is beneath.
    void PaintWindow(CGFXDrawContext& dc) override;
    // A turned caption reads upwards (for captions standing beside a panel), in `fuente`.
    void SetGirada(bool girada, const char* fuente = kFuente)
    {
        m_bGirada = girada;
        m_pszFuenteGirada = fuente;
    }
    bool EsGirada() const { return m_bGirada; }

private:
    bool m_bGirada = false;
    const char* m_pszFuenteGirada = kFuente;
};
