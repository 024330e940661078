// The white text caption.
#include "app/etiquetatextoblanco.h"

#include "app/textogirado.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/superficie.h"

// Draws the text into an 8-bit mask, upright or through MascaraTextoGirado, and lays white through
// it; with no area or no mask, nothing is painted.
void CEtiquetaTextoBlanco::PaintWindow(CGFXDrawContext& dc)
{
    const int w = Width();
    const int h = GetRect().Height();
    SetFont(kFuente, false);
    // A window of no area has nothing to show.
    if (w <= 0 || h <= 0)
        return;
    CGFXSurface mascara;
    if (m_bGirada) {
        if (MascaraTextoGirado(mascara, w, h, GetText(), m_pszFuenteGirada))
            dc.DrawMask(mascara, 0, 0, CColor(255, 255, 255));
        // Left even without a mask, so a turned caption is never drawn upright instead.
        return;
    }
    if (!mascara.Create(w, h, 8))
        return;
    mascara.Text(kFuente, CRectangulo(0, 0, w, h), GetText(), CColor(255, 255, 255), 0x100);
    dc.DrawMask(mascara, 0, 0, CColor(255, 255, 255));
}
