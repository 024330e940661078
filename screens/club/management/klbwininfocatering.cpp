// The catering information screen: sixteen summary boxes in a 4 x 4 grid.
#include "screens/club/management/klbwininfocatering.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "club/humanoequipoclub.h"
#include "core/dinero.h"
#include "core/textodinero.h"
#include "core/equipo.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwincatering.h"
#include "texts/tx_klbwininfotvmerchandising.h"

// ---- a box --------------------------------------------------------------------------------------

int CCajaResumenCatering::Crear(CRORIridow* padre, const CPunto& pt, int fila, const CResumenCatering& resumen,
                                int ano)
{
    m_nFila = fila;
    m_Resumen = resumen;
    m_nAno = ano;
    // The product name becomes the window text, which PaintWindow reads back with GetText() for
    // the title strip. If creation fails, 0 is returned before the font is set.
    if (!Create(padre, CRectangulo(pt, CTamano(kAncho, kAlto)), NombreProductoCatering(fila), 0, 0))
        return 0;
    SetFont("Micro8", false);
    return 1;
}

// Paints from top to bottom: the title strip down to 18, the season line from 20 to 32, then five
// rows of 14 pixels every 15 from y = 34, so the last one ends at 108. The amounts take two
// passes, one to settle their common format and one to draw.
void CCajaResumenCatering::PaintWindow(CGFXDrawContext& dc)
{
    const CRectangulo rc = CliRect();
    dc.FillRect(rc, CColor(20, 40, 75), 200);
    dc.FillRect(CRectangulo(0, 0, rc.right, 18), CColor(60, 100, 160));
    dc.SetFont("helncb10");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(4, 0, rc.right - 4, 18), GetText(), GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
    char texto[kTamTexto];
    // Both years are cut to two digits, so 1999 gives "99-00". Year 0, which Init passes when
    // there is no club data, selects the current season caption instead.
    if (m_nAno > 0)
        std::snprintf(texto, sizeof texto, "%s %02d-%02d", tx_MIXED::TX_TEMPORADA, m_nAno % 100, (m_nAno + 1) % 100);
    else
        std::snprintf(texto, sizeof texto, "%s", tx_klbwininfotvmerchandising::TX_TEMPORADAACTUAL);
    // This font stays selected for the rest of the box, and both the money column and the caption
    // widths below are measured with it.
    dc.SetFont("Micro8");
    dc.SetColorFG(CColor(190, 210, 240));
    dc.Text(CRectangulo(4, 20, rc.right - 4, 32), texto, GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
    // Units bought and sold, purchase cost, revenue and the difference (dark red when a loss).
    const double beneficio = static_cast<double>(m_Resumen.m_nIngresos) - m_Resumen.m_nCoste;
    const struct {
        const char* titulo;
        double valor;
        bool dinero;
    } filas[] = {{tx_klbwininfotvmerchandising::TX_UNIDADES_COMPRADAS, static_cast<double>(m_Resumen.m_nCompradas), false},
                 {tx_klbwininfotvmerchandising::TX_UVENDIDAS_B, static_cast<double>(m_Resumen.m_nVendidas), false},
                 {tx_MIXED::TX_GASTOS, static_cast<double>(m_Resumen.m_nCoste), true},
                 {tx_MIXED::TX_INGRESOS, static_cast<double>(m_Resumen.m_nIngresos), true},
                 {tx_MIXED::TX_BENEFICIOS, beneficio, true}};
    // The three amounts are one column, written the one way: the way the widest fits.
    CColumnaDinero columna(dc.GetFont());
    // Each amount has to be added before the first one is written, because the widest decides the
    // format. They go in without sign, and the width given is that of the figure rectangle, from
    // 80 to rc.right - 4.
    for (const auto& f : filas)
        if (f.dinero)
            columna.Anadir(f.valor < 0 ? -f.valor : f.valor, rc.right - 4 - 80);
    int y = 34;
    for (const auto& f : filas) {
        if (f.dinero)
            columna.Texto(texto, f.valor < 0 ? -f.valor : f.valor);
        else
            std::snprintf(texto, sizeof texto, "%.0f", f.valor);
        // A count's caption has the room up to its short figure, a space clear of it (the Catalan
        // units' captions run longer than the amounts' column leaves).
        const int finTitulo =
            f.dinero ? 80 : std::max(80, rc.right - 4 - dc.GetFont()->TextWidth(texto) - 6);
        dc.SetColorFG(CColor(255, 255, 255));
        dc.Text(CRectangulo(4, y, finTitulo, y + 14), f.titulo, GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
        const CRectangulo cifra(80, y, rc.right - 4, y + 14);
        // Amounts are written without a minus sign, so colour alone marks a loss: revenue 300
        // against cost 500 shows 200 in dark red.
        dc.SetColorFG(f.valor < 0 ? CColor(110, 0, 0) : CColor(255, 255, 255));
        dc.Text(cifra, texto, GFX_TXT_DERECHA | GFX_TXT_LLENO);
        y += 15;
    }
}

// ---- the screen ---------------------------------------------------------------------------------

KLBWinInfoCatering::~KLBWinInfoCatering()
{
    // The child controls are closed before the dialog's own window, while these members still
    // exist.
    CerrarControles(m_aCajas, m_Cabecera.m_Escudo, m_Cabecera.m_Fecha, m_Cabecera.m_TituloCompeticion);
    Close();
}

// A null club, or one without office data, still opens the screen: the year stays 0 and each box
// gets a default summary.
int KLBWinInfoCatering::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    SetColorFG(CColor(255, 255, 255), false);
    SetFont("Ascenda12", false);
    m_pszAyuda = "ayuda\\info_tv.htm";
    Titulo().PonerTexto(tx_MIXED::TX_INFOCATERING);
    m_Cabecera.Crear(this, equipo);
    const CHumanoEquipoClub* oficina = equipo ? OficinaClub(*equipo) : nullptr;
    const int ano = oficina ? oficina->m_aBalances[0].m_Fecha.GetYear() : 0;
    for (int fila = 0; fila < kNumCajas; ++fila) {
        const CResumenCatering resumen = oficina ? oficina->m_Catering.GetFilaResumen(fila, 0) : CResumenCatering();
        // Boxes fill the grid row by row: fila 6 is column 2 of row 1, at (342, 188).
        const CPunto pt(10 + 166 * (fila % 4), 70 + 118 * (fila / 4));
        m_aCajas[fila].Crear(this, pt, fila, resumen, ano);
    }
    return 1;
}
