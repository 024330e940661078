// The league page bases and the drop shadows.
#include "screens/competitions/widgets/paginasliga.h"

#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "screens/competitions/widgets/selectores.h"

void CEnlacePantallaPagina::CerrarGrupo()
{
    if (m_pPadre) {
        // The stored screen is cleared before the call, so a second CerrarGrupo, from the base
        // destructor or during the closing itself, finds nothing to do.
        CGFXDialog* padre = m_pPadre;
        m_pPadre = nullptr;
        padre->CloseCtrlGroup(m_nGrupo);
    }
}

CPaginaResultadosBase::~CPaginaResultadosBase()
{
    CerrarGrupo();
}

CPaginaClasificacion::~CPaginaClasificacion()
{
    CerrarGrupo();
}

void CPaginaClasificacion::Estadisticas(uint16_t, int) {}

void CSombraHorizontal::PaintWindow(CGFXDrawContext& dc)
{
    const int h = Height();
    const int largo = Width() - m_nMargen;
    if (h <= 0 || largo <= 0)
        return;
    // The strength falls evenly by row: with a height of 4 and m_nAlfa 80 the rows get 80, 60, 40
    // and 20.
    for (int i = 0; i < h; ++i)
        dc.FillRect(CRectangulo(i, i, i + largo, i + 1), CColor(0, 0, 0), m_nAlfa * (h - i) / h);
}

void CSombraVertical::PaintWindow(CGFXDrawContext& dc)
{
    const int w = Width();
    const int largo = Height() - m_nMargen;
    if (w <= 0 || largo <= 0)
        return;
    for (int i = 0; i < w; ++i)
        dc.FillRect(CRectangulo(i, i + 1, i + 1, i + 1 + largo), CColor(0, 0, 0), m_nAlfa * (w - i) / w);
}

bool CPaginaClasificacion::CambiarJornada(uint32_t jornada, CBarraJornada& barra)
{
    const uint32_t antes = GetJornada();
    m_nJornada = jornada;
    // Compares what GetJornada reports before and after, not the argument, because a derived page
    // may override it. The new value stays stored even when false is returned.
    if (GetJornada() == antes)
        return false;
    barra.PonerJornada(jornada, false);
    return true;
}
