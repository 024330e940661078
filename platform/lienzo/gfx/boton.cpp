// CGFXButtonControl: state changes on mouse events, the click, and the default look.
#include "platform/lienzo/gfx/boton.h"

// Repaints only when the bit really changes, and tells the dialog nothing, so a handler may call
// it without causing another notification.
void CGFXButtonControl::SetCheck(int marcado, bool repintar)
{
    const uint32_t antes = m_nEstado;
    if (marcado)
        m_nEstado |= GFX_BOTON_MARCADO;
    else
        m_nEstado &= ~GFX_BOTON_MARCADO;
    if (repintar && antes != m_nEstado)
        Invalidate();
}

void CGFXButtonControl::Clicked() { NotificarPadre(GFX_EV_CLICK); }

// The pressed and pointer-over bits are dropped so that they do not survive into a later Create;
// the check bit is kept.
void CGFXButtonControl::Close()
{
    m_nEstado &= ~(GFX_BOTON_PULSADO | GFX_BOTON_ENCIMA);
    CGFXControl::Close();
}

bool CGFXButtonControl::AceptaPunto(const CPunto& pt) const
{
    return m_rcInterior.IsEmpty() || m_rcInterior.Contiene(pt);
}

// Unlike AceptaPunto, this also tests the client area, so a release outside the button does not
// count as a click even when no inner rectangle is set.
bool CGFXButtonControl::DentroInterior(const CPunto& pt) const
{
    return CliRect().Contiene(pt) && (m_rcInterior.IsEmpty() || m_rcInterior.Contiene(pt));
}

void CGFXButtonControl::GFXEvMouseLDown(const CPunto& pt, uint32_t)
{
    if (!IsEnabled() || !DentroInterior(pt))
        return;
    m_nEstado |= GFX_BOTON_PULSADO;
    Invalidate();
}

void CGFXButtonControl::GFXEvMouseLDblClick(const CPunto& pt, uint32_t teclas)
{
    // A quick second press counts as a press.
    GFXEvMouseLDown(pt, teclas);
}

void CGFXButtonControl::GFXEvMouseLUp(const CPunto& pt, uint32_t)
{
    if (!(m_nEstado & GFX_BOTON_PULSADO))
        return;
    // The bit is cleared before Clicked runs, so the dialog's handler finds the button already
    // released. A release that does not count as a click clears it too.
    m_nEstado &= ~GFX_BOTON_PULSADO;
    Invalidate();
    if (IsEnabled() && IsCreated() && DentroInterior(pt))
        Clicked();
}

void CGFXButtonControl::GFXEvMouseIn(const CPunto&, uint32_t)
{
    m_nEstado |= GFX_BOTON_ENCIMA;
    Invalidate();
    NotificarPadre(GFX_EV_RATON_DENTRO);
}

void CGFXButtonControl::GFXEvMouseOut(const CPunto&, uint32_t)
{
    m_nEstado &= ~GFX_BOTON_ENCIMA;
    Invalidate();
    NotificarPadre(GFX_EV_RATON_FUERA);
}

int CGFXButtonControl::ImagenActual() const
{
    // An empty surface counts as a missing image. A pressed button with neither image 2 nor 3
    // falls to 0, even if the pointer is over it and image 1 exists.
    auto hay = [this](int i) { return GetImage(i) && !GetImage(i)->IsEmpty(); };
    if (!IsEnabled())
        return hay(4) ? 4 : 0;
    if (m_nEstado & (GFX_BOTON_PULSADO | GFX_BOTON_MARCADO))
        return hay(2) ? 2 : (hay(3) ? 3 : 0);
    if (m_nEstado & GFX_BOTON_ENCIMA)
        return hay(1) ? 1 : 0;
    return 0;
}

void CGFXButtonControl::PaintWindow(CGFXDrawContext& dc)
{
    if (!GetColorBG().EsNinguno() && !(GetStyle() & (0x800 | 0x4000)))
        dc.FillRect(CliRect(), GetColorBG());
    DibujarImagen(dc, ImagenActual(), 0, 0);
    // Only the caption shifts while pressed; the image stays at 0, 0.
    const int d = (m_nEstado & GFX_BOTON_PULSADO) ? 1 : 0;
    if (!IsEnabled())
        dc.SetTextFlags((dc.GetTextFlags() & ~GFX_TXT_LLENO) | GFX_TXT_MEDIO);
    DibujarTexto(dc, d, d);
}
