// CGFXDrawContext: drawing calls translated to picture coordinates and clipped; the record of drawing calls.
#include "platform/lienzo/gfx/contexto.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/lienzo/gfx/legibilidad.h"

namespace {

bool g_bGrabando = false;
std::vector<GFXLlamadaDibujo>& Registro()
{
    static std::vector<GFXLlamadaDibujo> registro;
    return registro;
}

}  // namespace

void GFXGrabarDibujo(bool activo) { g_bGrabando = activo; }
bool GFXGrabandoDibujo() { return g_bGrabando; }
const std::vector<GFXLlamadaDibujo>& GFXLlamadasDibujo() { return Registro(); }
void GFXBorrarLlamadasDibujo() { Registro().clear(); }

// One drawing call: the picture's clip is the context's for the call's
// duration, and the call is recorded while recording is on.
class CGFXDrawContext::Llamada {
public:
    Llamada(CGFXDrawContext& dc, const char* op, const CRectangulo& rc, CColor color, const char* texto = nullptr)
        : m_dc(dc), m_rcAnterior(dc.m_pDestino->GetClip())
    {
        dc.m_pDestino->SetClip(dc.m_rcRecorte);
        if (g_bGrabando) {
            GFXLlamadaDibujo l;
            l.operacion = op;
            l.ventana = dc.m_pVentana;
            l.rc = rc.Desplazado(dc.m_ptOrigen.x, dc.m_ptOrigen.y);
            l.color = color;
            l.texto = texto ? texto : "";
            Registro().push_back(std::move(l));
        }
    }
    ~Llamada() { m_dc.m_pDestino->SetClip(m_rcAnterior); }
    Llamada(const Llamada&) = delete;
    Llamada& operator=(const Llamada&) = delete;

private:
    CGFXDrawContext& m_dc;
    CRectangulo m_rcAnterior;
};

CGFXDrawContext::CGFXDrawContext(CGFXSurface& destino)
    : CGFXDrawContext(destino, CPunto(), destino.Rect())
{
}

CGFXDrawContext::CGFXDrawContext(CGFXSurface& destino, const CPunto& origen, const CRectangulo& recorte)
    : m_pDestino(&destino), m_ptOrigen(origen), m_rcRecorte(recorte.Interseccion(destino.Rect())),
      m_pFuente(GFXGetFontInfo(nullptr))
{
}

void CGFXDrawContext::SetPaintRect(const CRectangulo& rc)
{
    m_rcRecorte = m_rcRecorte.Interseccion(rc.Desplazado(m_ptOrigen.x, m_ptOrigen.y));
}

void CGFXDrawContext::FillRect(const CRectangulo& rc, CColor color, int alfa)
{
    Llamada l(*this, "FillRect", rc, Color(color));
    m_pDestino->FillRect(rc.Desplazado(m_ptOrigen.x, m_ptOrigen.y), Color(color), alfa);
}

void CGFXDrawContext::Frame(const CRectangulo& rc, CColor color)
{
    Llamada l(*this, "Frame", rc, Color(color));
    m_pDestino->Frame(rc.Desplazado(m_ptOrigen.x, m_ptOrigen.y), Color(color));
}

CColor CGFXDrawContext::ColorLegible(const CRectangulo& rc, CColor color) const
{
    if (color.EsNinguno())
        color = m_cFrente;
    return GFXColorLegibleEn(*m_pDestino, rc.Desplazado(m_ptOrigen.x, m_ptOrigen.y), color);
}

CColor CGFXDrawContext::ColorApagado(const CRectangulo& rc, CColor color) const
{
    if (color.EsNinguno())
        color = m_cFrente;
    return GFXColorApagadoEn(*m_pDestino, rc.Desplazado(m_ptOrigen.x, m_ptOrigen.y), color);
}

namespace {

// The first row of an 8-bit coverage picture holding a pixel of at least 128 and one past its last
// (-1 and -1 when none does).
std::pair<int, int> FilasConTinta(const CGFXSurface& cobertura)
{
    std::pair<int, int> filas(-1, -1);
    for (int y = 0; y < cobertura.Height(); ++y) {
        bool tinta = false;
        if (cobertura.Depth() == 8) {
            const uint8_t* fila = cobertura.Bits() + static_cast<size_t>(y) * static_cast<size_t>(cobertura.Pitch());
            tinta = std::any_of(fila, fila + cobertura.Width(), [](uint8_t v) { return v >= 128; });
        } else {
            for (int x = 0; x < cobertura.Width() && !tinta; ++x)
                tinta = cobertura.GetPixel(x, y) >= 128;
        }
        if (tinta) {
            if (filas.first < 0)
                filas.first = y;
            filas.second = y + 1;
        }
    }
    return filas;
}

}  // namespace

void CGFXDrawContext::Text(const CRectangulo& rc, const char* texto, int flags)
{
    Llamada l(*this, "Text", rc, m_cFrente, texto);
    if (!texto || !*texto || m_cFrente.EsNinguno())
        return;
    const int f = flags < 0 ? m_nFlags : flags;
    const int intensidad = (f & GFX_TXT_LLENO) || !(f & GFX_TXT_MEDIO) ? 256 : 128;
    const CGFXFontInfo& fuente = *m_pFuente;

    // The text never leaves its rectangle.
    const CRectangulo rcAbs = rc.Desplazado(m_ptOrigen.x, m_ptOrigen.y);
    m_pDestino->SetClip(m_rcRecorte.Interseccion(rcAbs));
    const bool comprobar = GFXComprobandoTextos();
    // A text wholly outside the part being drawn paints nothing: its lines are not rendered (a
    // page or list drawn a part at a time met every text in each part).
    if (m_pDestino->GetClip().IsEmpty() && !comprobar)
        return;
    if (comprobar)
        GFXEmpezarTexto(m_pVentana, texto, rcAbs, m_cFrente, intensidad);

    const int alto = fuente.TextHeight(texto);
    int y = rc.top + (rc.Height() - alto) / 2;
    if (f & GFX_TXT_ARRIBA)
        y = rc.top;
    else if (f & GFX_TXT_ABAJO)
        y = rc.bottom - alto;
    const char* p = texto;
    std::string copia;  // a line of several, on its own
    for (;;) {
        const char* fin = std::strchr(p, '\n');
        if (fin)
            copia.assign(p, static_cast<size_t>(fin - p));
        const char* linea = fin ? copia.c_str() : p;
        if (*linea) {
            // A line set at the left needs no measuring.
            int x = rc.left;
            if (!(f & GFX_TXT_IZQUIERDA)) {
                const int ancho = fuente.TextWidth(linea);
                x = f & GFX_TXT_DERECHA ? rc.right - ancho : rc.left + (rc.Width() - ancho) / 2;
            }
            if (const CGFXSurface* cobertura = fuente.Cobertura(linea)) {
                // A line of one text in a box about its height: where its ink would pass one edge
                // of the box (a descender below a box as high as the font's line) and there is
                // room at the other, it moves by as much as that room allows.
                int yLinea = y;
                if (!fin && p == texto) {
                    const auto [arriba, abajo] = FilasConTinta(*cobertura);
                    if (arriba >= 0) {
                        const int sobraAbajo = y + abajo - rc.bottom, holguraArriba = y + arriba - rc.top;
                        const int sobraArriba = rc.top - (y + arriba), holguraAbajo = rc.bottom - (y + abajo);
                        if (sobraAbajo > 0 && holguraArriba > 0)
                            yLinea -= std::min(sobraAbajo, holguraArriba);
                        else if (sobraArriba > 0 && holguraAbajo > 0)
                            yLinea += std::min(sobraArriba, holguraAbajo);
                    }
                }
                const CRectangulo destino(CPunto(x + m_ptOrigen.x, yLinea + m_ptOrigen.y), cobertura->Size());
                if (comprobar)
                    GFXComprobarLinea(*m_pDestino, *cobertura, destino, m_rcRecorte);
                m_pDestino->PintarMascara(*cobertura, destino, m_cFrente, CPunto(), intensidad);
            }
        }
        if (!fin)
            break;
        y += fuente.GetLineSkip();
        p = fin + 1;
    }
    if (comprobar)
        GFXTerminarTexto();
}

void CGFXDrawContext::Text(int x, int y, const char* texto)
{
    // A text placed by its corner has no box of its own: the box is its size, with two pixels more to
    // the right and below, where a glyph's ink may pass its advance and the line's height.
    // A box that starts right of or below the part being drawn, or ends above it, paints nothing
    // whatever its width: its text is not measured (a page drawn a part at a time meets every
    // text of the part's lines), unless the call is recorded or its text checked.
    if (!g_bGrabando && !GFXComprobandoTextos() && texto) {
        const int izquierda = x + m_ptOrigen.x, arriba = y + m_ptOrigen.y;
        if (m_rcRecorte.IsEmpty() || izquierda >= m_rcRecorte.right || arriba >= m_rcRecorte.bottom ||
            arriba + m_pFuente->TextHeight(texto) + 2 <= m_rcRecorte.top)
            return;
    }
    const CTamano t = m_pFuente->TextSize(texto);
    Text(CRectangulo(CPunto(x, y), CTamano(t.cx + 2, t.cy + 2)), texto,
         GFX_TXT_IZQUIERDA | GFX_TXT_ARRIBA | (m_nFlags & (GFX_TXT_MEDIO | GFX_TXT_LLENO)));
}

void CGFXDrawContext::DrawBitmap(const CGFXSurface& src, int x, int y)
{
    Llamada l(*this, "DrawBitmap", CRectangulo(CPunto(x, y), src.Size()), CColor::Ninguno());
    m_pDestino->DrawBitmap(src, x + m_ptOrigen.x, y + m_ptOrigen.y);
}

void CGFXDrawContext::DrawBitmap(const CGFXSurface& src, const CRectangulo& destino, const CPunto& origen)
{
    Llamada l(*this, "DrawBitmap", destino, CColor::Ninguno());
    m_pDestino->DrawBitmap(src, destino.Desplazado(m_ptOrigen.x, m_ptOrigen.y), origen);
}

void CGFXDrawContext::DrawBitmapEx(const CGFXSurface& src, int x, int y, int modo, int param1, int param2, int nivel)
{
    Llamada l(*this, "DrawBitmapEx", CRectangulo(CPunto(x, y), src.Size()), CColor::Ninguno());
    m_pDestino->DrawBitmapEx(src, x + m_ptOrigen.x, y + m_ptOrigen.y, modo, param1, param2, nivel);
}

void CGFXDrawContext::DrawMix(const CGFXSurface& imagen, const CGFXSurface& mascara, const CRectangulo& destino,
                              const CPunto& origen, int nivel)
{
    Llamada l(*this, "DrawMix", destino, CColor::Ninguno());
    m_pDestino->DrawMix(imagen, mascara, destino.Desplazado(m_ptOrigen.x, m_ptOrigen.y), origen, nivel);
}

void CGFXDrawContext::DrawMix(const CGFXSurface& imagen, const CGFXSurface& mascara, int x, int y, int nivel)
{
    const CGFXSurface& img = imagen.Depth() == 8 && mascara.Depth() == 32 ? mascara : imagen;
    DrawMix(imagen, mascara, CRectangulo(CPunto(x, y), img.Size()), CPunto(), nivel);
}

void CGFXDrawContext::DrawMask(const CGFXSurface& mascara, int x, int y, CColor color, int nivel)
{
    Llamada l(*this, "DrawMask", CRectangulo(CPunto(x, y), mascara.Size()), Color(color));
    m_pDestino->DrawMask(mascara, x + m_ptOrigen.x, y + m_ptOrigen.y, Color(color), nivel);
}

void CGFXDrawContext::DrawMaskBlur(const CGFXSurface& mascara, int x, int y, CColor color, int fuerza)
{
    Llamada l(*this, "DrawMaskBlur", CRectangulo(CPunto(x, y), mascara.Size()), Color(color));
    CGFXSurface borrosa;
    if (!borrosa.Create(mascara))
        return;
    borrosa.DoMotionBlur(fuerza);
    m_pDestino->DrawMask(borrosa, x + m_ptOrigen.x, y + m_ptOrigen.y, Color(color), 256);
}

void CGFXDrawContext::DrawStretch(const CGFXSurface& src, const CRectangulo& destino)
{
    Llamada l(*this, "DrawStretch", destino, CColor::Ninguno());
    m_pDestino->DrawStretch(src, destino.Desplazado(m_ptOrigen.x, m_ptOrigen.y));
}

void CGFXDrawContext::DrawStretch(const CGFXSurface& src, const CRectangulo& destino, const CRectangulo& fuente)
{
    Llamada l(*this, "DrawStretch", destino, CColor::Ninguno());
    m_pDestino->DrawStretch(src, destino.Desplazado(m_ptOrigen.x, m_ptOrigen.y), fuente);
}

void CGFXDrawContext::Line(int x0, int y0, int x1, int y1, CColor color)
{
    Llamada l(*this, "Line", CRectangulo(x0, y0, x1, y1), Color(color));
    m_pDestino->Line(x0 + m_ptOrigen.x, y0 + m_ptOrigen.y, x1 + m_ptOrigen.x, y1 + m_ptOrigen.y, Color(color));
}

void CGFXDrawContext::Gradient(const CRectangulo& rc, CColor desde, CColor hasta, bool vertical)
{
    Llamada l(*this, "Gradient", rc, desde);
    m_pDestino->Gradient(rc.Desplazado(m_ptOrigen.x, m_ptOrigen.y), desde, hasta, vertical);
}

bool CGFXDrawContext::GetThumbNail(CGFXSurface& destino, int ancho, int alto) const
{
    if (m_pDestino->IsEmpty() || &destino == m_pDestino || !destino.Create(ancho, alto, 32))
        return false;
    destino.DrawStretch(*m_pDestino, destino.Rect());
    return true;
}

void CGFXSurface::Text(const char* fuente, const CRectangulo& rc, const char* texto, CColor color, int flags)
{
    if (IsEmpty())
        return;
    CGFXDrawContext dc(*this);
    dc.SetFont(fuente);
    dc.SetColorFG(color);
    dc.Text(rc, texto, flags);
}
