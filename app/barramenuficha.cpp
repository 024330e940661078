// The player card's menu bar: its pictures, the items' column and its paint.
#include "app/barramenuficha.h"

#include <algorithm>

#include "app/graficosglobales.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"

// Builds and paints a bar made of a caption strip with a button at its right, and leaves opening,
// polling and closing the list to CBotonKlb. Crear places the first entry one row above the bar,
// which makes the inherited layout stack the others upwards.
int CBarraMenuFicha::Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id)
{
    const int r = CBotonKlb::Crear(padre, rc, texto, estilo | 0x800, id);
    const int prof = GFXGetDepth();
    m_BotonOn.Create("Graficos\\botones\\General\\bot14_On.bmp", 0, -1, prof);
    m_BotonOff.Create("Graficos\\botones\\General\\bot14_Off.bmp", 0, -1, prof);
    m_BotonAlfa.CreateAlpha("Graficos\\botones\\General\\bot14_Alpha.bmp");
    m_Tira.Create("Graficos\\fichar\\barra01_selec.bmp", 0, -1, prof);
    m_TiraAlfa.CreateAlpha("Graficos\\fichar\\barra01_selec_alpha.bmp");
    // The items stand in a column directly above the bar.
    PonerArea(rc, CRectangulo(rc.left, rc.top - kAltoOpcion, rc.right, rc.bottom - kAltoOpcion), kAltoOpcion);
    if (r) {
        SetFont("helneb9", false);
        // Limits clicks to the button part, cut to the bar's own size: a strip of 200 and a button
        // of 30 in a bar 230 wide give 200 to 230. If either picture is missing, no inner
        // rectangle is set.
        const int x0 = std::min(m_Tira.Width(), Width());
        const int x1 = std::min(m_Tira.Width() + m_BotonOn.Width(), Width());
        const int y1 = std::min(m_BotonOn.IsEmpty() ? Height() : m_BotonOn.Height(), Height());
        if (!m_Tira.IsEmpty() && !m_BotonOn.IsEmpty())
            SetInnerRect(CRectangulo(x0, 0, x1, y1));
    }
    return r;
}

bool CBarraMenuFicha::TieneOpcion(int id) const
{
    for (int i = 0; i < GetNumOpciones(); ++i)
        if (GetOpcion(i)->GetIdOpcion() == id)
            return true;
    return false;
}

void CBarraMenuFicha::PaintWindow(CGFXDrawContext& dc)
{
    DibujarConMascara(dc, m_Tira, m_TiraAlfa, 0, 0);
    const bool encendido = GetCheck() || IsPointerOver();
    DibujarConMascara(dc, encendido ? m_BotonOn : m_BotonOff, m_BotonAlfa, m_Tira.Width(), 0);
    dc.SetFont("helneb9");
    dc.SetColorFG(CColor(255, 255, 255));
    // The caption keeps to the strip so that it does not run under the button; without a strip it
    // gets the whole bar.
    const int ancho = m_Tira.IsEmpty() ? Width() : m_Tira.Width();
    dc.Text(CRectangulo(0, 0, ancho, Height()), GetText(), GFX_TXT_LLENO);
}
