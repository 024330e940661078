// CGFXScrollBarControl: position arithmetic, arrows, track presses, thumb dragging and the bar's look.
#include "platform/lienzo/gfx/barradesplazamiento.h"

#include <algorithm>

namespace {

// Ids handed to the arrow buttons in Create. Notify recognises the arrows by address, not by these
// numbers.
constexpr uint32_t kIdFlechaArriba = 1;
constexpr uint32_t kIdFlechaAbajo = 2;
// A long range would shrink the thumb to almost nothing; LargoPulgar holds it at this length while
// the track has room.
constexpr int kPulgarMinimo = 8;  // pixels

}  // namespace

int CGFXScrollBarControl::Create(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo,
                                 uint32_t id, CColor frente, CColor fondo)
{
    if (!CGFXControl::Create(padre, rc, texto, estilo, id, frente, fondo))
        return 0;
    // The arrows take the bar as parent, so their clicks reach Notify. Style 0x800 stops them
    // filling a background, and their rectangles stay empty until ColocarFlechas sets them.
    m_FlechaArriba.Create(this, CRectangulo(), "", 0x800, kIdFlechaArriba, frente, fondo);
    m_FlechaAbajo.Create(this, CRectangulo(), "", 0x800, kIdFlechaAbajo, frente, fondo);
    ColocarFlechas();
    m_bArrastrando = false;
    return 1;
}

void CGFXScrollBarControl::Close()
{
    m_bArrastrando = false;
    CGFXControl::Close();
}

void CGFXScrollBarControl::Move(const CRectangulo& rc, bool repintar)
{
    CGFXControl::Move(rc, repintar);
    ColocarFlechas();
}

// Both arrows get the same length, at most half the bar, so they do not overlap. A bar 16 wide and
// 100 high has 16-pixel arrows; at 20 high they are 10 each and leave no track.
void CGFXScrollBarControl::ColocarFlechas()
{
    const int w = Width(), h = Height();
    if (Vertical()) {
        const int lado = std::min(w, h / 2);
        m_FlechaArriba.Move(CRectangulo(0, 0, w, lado), false);
        m_FlechaAbajo.Move(CRectangulo(0, h - lado, w, h), false);
    } else {
        const int lado = std::min(h, w / 2);
        m_FlechaArriba.Move(CRectangulo(0, 0, lado, h), false);
        m_FlechaAbajo.Move(CRectangulo(w - lado, 0, w, h), false);
    }
    Invalidate();
}

int CGFXScrollBarControl::GetMaxPos() const { return std::max(0, m_nRango - m_nPagina); }

// The limits are stored before SetPos runs, so the old position is clamped to the new ones:
// position 40 becomes 20 when the range falls to 30 with a page of 10.
void CGFXScrollBarControl::SetRangeStep(int rango, int pagina, int paso, int pasoPagina, bool repintar)
{
    m_nRango = std::max(rango, 0);
    m_nPagina = std::max(pagina, 1);
    m_nPaso = std::max(paso, 1);
    m_nPasoPagina = std::max(pasoPagina, 1);
    SetPos(m_nPos, repintar);
}

void CGFXScrollBarControl::SetPos(int pos, bool repintar)
{
    const int nueva = std::clamp(pos, 0, GetMaxPos());
    const bool cambia = nueva != m_nPos;
    m_nPos = nueva;
    if (repintar && cambia)
        Invalidate();
}

// Only the pointers are kept, so the surfaces must stay alive while the bar can paint.
void CGFXScrollBarControl::SetBtnCenter(CGFXSurface* centro, CGFXSurface* arriba, CGFXSurface* abajo)
{
    m_pCentro = centro;
    m_pExtremoArriba = arriba;
    m_pExtremoAbajo = abajo;
    Invalidate();
}

int CGFXScrollBarControl::InicioPista() const
{
    return Vertical() ? m_FlechaArriba.Height() : m_FlechaArriba.Width();
}

// Doubling the first arrow's length accounts for both, which holds because ColocarFlechas makes
// them equal.
int CGFXScrollBarControl::LargoPista() const
{
    const int total = Vertical() ? Height() : Width();
    return std::max(0, total - 2 * InicioPista());
}

int CGFXScrollBarControl::LargoPulgar() const
{
    const int pista = LargoPista();
    if (m_nRango <= 0 || m_nPagina >= m_nRango)
        return pista;
    // The thumb takes the page's share of the track: 100 pixels, page 10 and range 50 give 20,
    // while range 1000 gives 1, raised to 8. A track under 8 pixels lowers the minimum too, which
    // keeps the clamp's bounds in order.
    return std::clamp(static_cast<int>(static_cast<long long>(pista) * m_nPagina / m_nRango), std::min(kPulgarMinimo, pista), pista);
}

CRectangulo CGFXScrollBarControl::GetThumbRect() const
{
    const int pista = LargoPista(), pulgar = LargoPulgar(), maximo = GetMaxPos();
    // The thumb's free travel maps onto 0..GetMaxPos: with 80 pixels of travel, position 10 of 40
    // starts it 20 past the arrow.
    const int desde = InicioPista() + (maximo > 0 ? static_cast<int>(static_cast<long long>(pista - pulgar) * m_nPos / maximo) : 0);
    return Vertical() ? CRectangulo(0, desde, Width(), desde + pulgar) : CRectangulo(desde, 0, desde + pulgar, Height());
}

// The notification goes out even when the clamp leaves the position unchanged; Rueda stays silent
// in that case.
void CGFXScrollBarControl::Desplazar(int delta, int evento)
{
    SetPos(m_nPos + delta);
    NotificarPadre(evento);
}

bool CGFXScrollBarControl::Rueda(int pasos)
{
    constexpr int kPasosPorMuesca = 3;
    const int antes = m_nPos;
    // Notches up are positive but lower the position: one notch with a step of 2 goes from 10 to
    // 4.
    SetPos(m_nPos - pasos * kPasosPorMuesca * m_nPaso);
    if (m_nPos == antes)
        return false;
    NotificarPadre(pasos > 0 ? GFX_EV_SCROLL_LINEA_ARRIBA : GFX_EV_SCROLL_LINEA_ABAJO);
    return true;
}

void CGFXScrollBarControl::GFXEvMouseWheel(const CPunto&, int pasos, uint32_t)
{
    Rueda(pasos);
}

bool CGFXScrollBarControl::Notify(int evento, CRORIridow* control)
{
    // The arrows are the bar's own buttons: their clicks move the bar and
    // their other notifications stay here.
    if (control == &m_FlechaArriba || control == &m_FlechaAbajo) {
        if (evento == GFX_EV_CLICK) {
            if (control == &m_FlechaArriba)
                Desplazar(-m_nPaso, GFX_EV_SCROLL_LINEA_ARRIBA);
            else
                Desplazar(m_nPaso, GFX_EV_SCROLL_LINEA_ABAJO);
        }
        return true;
    }
    return CGFXControl::Notify(evento, control);
}

void CGFXScrollBarControl::GFXEvMouseLDown(const CPunto& pt, uint32_t)
{
    const CRectangulo pulgar = GetThumbRect();
    const int p = Vertical() ? pt.y : pt.x;
    const int a = Vertical() ? pulgar.top : pulgar.left;
    const int b = Vertical() ? pulgar.bottom : pulgar.right;
    if (p >= a && p < b) {
        m_bArrastrando = true;
        // Keeping the offset inside the thumb stops it jumping to the pointer on the first move: a
        // press at 41 on a thumb starting at 36 keeps 5.
        m_nAgarre = p - a;
        NotificarPadre(GFX_EV_ARRASTRE_INICIO);
    } else if (p < a) {
        Desplazar(-m_nPasoPagina, GFX_EV_SCROLL_PAGINA_ARRIBA);
    } else {
        Desplazar(m_nPasoPagina, GFX_EV_SCROLL_PAGINA_ABAJO);
    }
}

void CGFXScrollBarControl::GFXEvMouseMove(const CPunto& pt, uint32_t)
{
    if (!m_bArrastrando)
        return;
    const int recorrido = LargoPista() - LargoPulgar();
    const int p = (Vertical() ? pt.y : pt.x) - m_nAgarre - InicioPista();
    // The inverse of GetThumbRect, with half the travel added to round to the nearest position: 21
    // pixels of 80 with a maximum of 40 is 10.5 and gives 11. A pointer past either end gives a
    // value out of bounds, which SetPos clamps.
    const int nueva = recorrido > 0 ? static_cast<int>((static_cast<long long>(p) * GetMaxPos() + recorrido / 2) / recorrido) : 0;
    const int antes = m_nPos;
    SetPos(nueva);
    if (m_nPos != antes)
        NotificarPadre(GFX_EV_SCROLL_POSICION);
}

void CGFXScrollBarControl::GFXEvMouseLUp(const CPunto&, uint32_t)
{
    if (!m_bArrastrando)
        return;
    m_bArrastrando = false;
    NotificarPadre(GFX_EV_ARRASTRE_FIN);
}

void CGFXScrollBarControl::PaintWindow(CGFXDrawContext& dc)
{
    dc.FillRect(CliRect(), GetColorFG());
    const CRectangulo pulgar = GetThumbRect();
    if (m_pCentro && !m_pCentro->IsEmpty()) {
        const int arriba = m_pExtremoArriba ? (Vertical() ? m_pExtremoArriba->Height() : m_pExtremoArriba->Width()) : 0;
        const int abajo = m_pExtremoAbajo ? (Vertical() ? m_pExtremoAbajo->Height() : m_pExtremoAbajo->Width()) : 0;
        // The middle is stretched only over what the ends leave: a 20-pixel thumb with 3-pixel
        // ends has a middle of 14. A null end takes no room.
        CRectangulo medio = pulgar;
        if (Vertical()) {
            medio.top += arriba;
            medio.bottom -= abajo;
        } else {
            medio.left += arriba;
            medio.right -= abajo;
        }
        dc.DrawStretch(*m_pCentro, medio);
        if (m_pExtremoArriba)
            dc.DrawBitmap(*m_pExtremoArriba, pulgar.left, pulgar.top);
        if (m_pExtremoAbajo)
            dc.DrawBitmap(*m_pExtremoAbajo, Vertical() ? pulgar.left : pulgar.right - abajo,
                          Vertical() ? pulgar.bottom - abajo : pulgar.top);
    } else {
        dc.FillRect(pulgar, GetColorBG().EsNinguno() ? GetColorFG() : GetColorBG());
    }
}
