// The team-rating gauge: the average of the eleven as a bar of segments and a percentage.
#include "screens/club/squad/indicadormedia.h"

#include <cstdio>

#include "app/graficosglobales.h"
#include "core/equipo.h"
#include "platform/lienzo/gfx/contexto.h"
#include "texts/tx_MIXED.h"

// Draws a one-line summary of a team's strength from the team pointer it holds. Crear and
// PonerEquipo set that pointer, and PaintWindow reads the team anew at each paint, so no figure is
// cached. Valor feeds both the segment bar and the printed percentage, which keeps the two in
// agreement.
CIndicadorMediaEquipo::~CIndicadorMediaEquipo()
{
    Close();
}

int CIndicadorMediaEquipo::Crear(CRORIridow* padre, const CRectangulo& rc, CEquipo* equipo)
{
    const int r = Create(padre, rc, "", 0, 0, CColor(255, 255, 255));
    if (!r)
        return 0;
    SetFont("helneb14", false);
    m_pEquipo = equipo;
    return r;
}

void CIndicadorMediaEquipo::PonerEquipo(CEquipo* equipo)
{
    m_pEquipo = equipo;
    Invalidate();
}

int CIndicadorMediaEquipo::Valor(const CEquipo* equipo)
{
    // The divisor is fixed at 11 and the division drops the fraction: a sum of 835 gives 75.
    return equipo ? equipo->SumaMediasAlineacion() / 11 : 0;
}

void CIndicadorMediaEquipo::PaintWindow(CGFXDrawContext& dc)
{
    if (!IsEnabled() || !m_pEquipo)
        return;
    const int alto = Height();
    int x = 0;
    if (CGFXSurface* escudo = m_pEquipo->GetEscudoNano()) {
        // With a missing or empty badge x stays 0, so the caption and bar start at the left edge.
        if (!escudo->IsEmpty()) {
            dc.DrawBitmap(*escudo, 0, (alto - escudo->Height()) / 2);
            x = escudo->Width() + 4;
        }
    }
    const int valor = Valor(m_pEquipo);
    dc.SetFont("helcb11");
    dc.SetColorFG(CColor(255, 255, 255));
    // Beside a badge the caption may need a smaller face to stay clear of the figure.
    DibujarNombreAjustado(dc, CRectangulo(x, 0, Width() - 50, alto / 2), tx_MIXED::TX_MEDIAEQUIPO,
                          GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    const CGFXSurface& llena = g_EstrellaMiniClara[0];
    // The step is one segment plus a pixel of gap; 12 stands in when the picture has no width, so
    // the step is never zero.
    DibujarBarraSegmentos(dc, CRectangulo(x, alto / 2 + 2, x + llena.Width(), alto / 2 + 2 + llena.Height()),
                          CPunto(llena.Width() > 0 ? llena.Width() + 1 : 12, 0), &llena, &g_EstrellaMiniClaraAlpha[0],
                          &g_EstrellaMiniClara[1], &g_EstrellaMiniClaraAlpha[1], CRectangulo(), valor);
    char texto[16];
    std::snprintf(texto, sizeof texto, "%u%%", static_cast<unsigned>(valor));
    dc.SetFont("helneb14");
    dc.Text(CRectangulo(Width() - 50, 0, Width(), alto), texto, GFX_TXT_LLENO | GFX_TXT_DERECHA);
}
