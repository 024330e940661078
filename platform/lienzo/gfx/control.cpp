// CGFXControl and CGFXStaticControl: creation under a parent and the text of a control.
#include "platform/lienzo/gfx/control.h"

// Makes a control only under a created parent, handing it the parent's font before the window
// itself is made, and writes its text inside the margin when a static control is painted.
int CGFXControl::Create(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
                        CColor frente, CColor fondo)
{
    if (!padre || !padre->IsCreated())
        return 0;
    // A font set before Create is kept, unless it is the default one that GFXGetFontInfo(nullptr)
    // gives.
    if (GetFont() == GFXGetFontInfo(nullptr))
        SetFont(padre->GetFont(), false);
    return CRORIridow::Create(padre, rc, texto, estilo, id, frente, fondo);
}

void CGFXControl::DibujarTexto(CGFXDrawContext& dc, int dx, int dy) const
{
    const int m = GetMargin();
    const CRectangulo rc(m + dx, m + dy, Width() - m + dx, Height() - m + dy);
    dc.Text(rc, GetText());
}

void CGFXStaticControl::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    DibujarTexto(dc);
}
