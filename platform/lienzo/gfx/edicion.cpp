// CGFXEditControl: editing keys, typed characters, the caret and the field's look.
#include "platform/lienzo/gfx/edicion.h"

#include <algorithm>
#include <string>

#include "platform/lienzo/gfx/teclas.h"

namespace {

constexpr uint32_t kParpadeo = 500;  // ms between caret blinks

}  // namespace

int CGFXEditControl::Create(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
                            CColor frente, CColor fondo)
{
    if (!CGFXControl::Create(padre, rc, texto, estilo, id, frente, fondo))
        return 0;
    SetText(texto, false);
    m_bCaretVisible = false;
    return 1;
}

void CGFXEditControl::SetText(const char* texto, bool repintar)
{
    std::string t = texto ? texto : "";
    if (m_nLimite > 0 && static_cast<int>(t.size()) > m_nLimite)
        t.resize(static_cast<size_t>(m_nLimite));
    CGFXControl::SetText(t.c_str(), repintar);
    m_nCaret = static_cast<int>(t.size());
}

void CGFXEditControl::SetTextLimit(int limite)
{
    m_nLimite = std::max(limite, 0);
    if (m_nLimite > 0 && static_cast<int>(std::string(GetText()).size()) > m_nLimite)
        SetText(GetText());
}

void CGFXEditControl::SetCaret(int pos)
{
    const int n = static_cast<int>(std::string(GetText()).size());
    m_nCaret = std::clamp(pos, 0, n);
    Invalidate();
}

std::string CGFXEditControl::TextoMostrado() const
{
    const std::string t = GetText();
    return (GetStyle() & GFX_ES_CLAVE) ? std::string(t.size(), '*') : t;
}

int CGFXEditControl::AnchoHasta(int n) const
{
    const std::string t = TextoMostrado();
    return GetFont()->TextSize(t.substr(0, static_cast<size_t>(std::clamp(n, 0, static_cast<int>(t.size())))).c_str()).cx;
}

void CGFXEditControl::GFXEvMouseLDown(const CPunto& pt, uint32_t)
{
    if (!IsEnabled())
        return;
    SetKeyboardFocus();
    // The caret goes before the first character whose middle lies right of the press.
    const int x = pt.x - GetMargin() - 2;
    const int n = static_cast<int>(std::string(GetText()).size());
    int pos = n;
    for (int i = 0; i < n; ++i)
        if ((AnchoHasta(i) + AnchoHasta(i + 1)) / 2 > x) {
            pos = i;
            break;
        }
    SetCaret(pos);
}

void CGFXEditControl::GFXEvKeyDown(int tecla, int repeticion, uint32_t flags)
{
    std::string t = GetText();
    const int n = static_cast<int>(t.size());
    switch (GFXTeclaBase(tecla)) {
    case GFX_TECLA_KP_INICIO: SetCaret(0); return;
    case GFX_TECLA_KP_FIN: SetCaret(n); return;
    case GFX_TECLA_KP_IZQUIERDA: SetCaret(m_nCaret - 1); return;
    case GFX_TECLA_KP_DERECHA: SetCaret(m_nCaret + 1); return;
    case GFX_TECLA_KP_SUPRIMIR:
        if (m_nCaret < n) {
            t.erase(static_cast<size_t>(m_nCaret), 1);
            const int caret = m_nCaret;
            CGFXControl::SetText(t.c_str());
            m_nCaret = caret;
        }
        return;
    default:
        CGFXControl::GFXEvKeyDown(tecla, repeticion, flags);
    }
}

bool CGFXEditControl::GFXEvChar(unsigned char c, int repeticion)
{
    std::string t = GetText();
    m_nCaret = std::clamp(m_nCaret, 0, static_cast<int>(t.size()));
    if (c == 8) {
        if (m_nCaret > 0) {
            t.erase(static_cast<size_t>(m_nCaret - 1), 1);
            const int caret = m_nCaret - 1;
            CGFXControl::SetText(t.c_str());
            m_nCaret = caret;
        }
        return true;
    }
    if (c == 13) {
        NotificarPadre(GFX_EV_CLICK);
        return true;
    }
    if (c < 32 || c == 127)
        return CGFXControl::GFXEvChar(c, repeticion);
    for (int i = 0; i < std::max(repeticion, 1); ++i) {
        if (m_nLimite > 0 && static_cast<int>(t.size()) >= m_nLimite)
            break;
        t.insert(static_cast<size_t>(m_nCaret), 1, static_cast<char>(c));
        ++m_nCaret;
    }
    const int caret = m_nCaret;
    CGFXControl::SetText(t.c_str());
    m_nCaret = caret;
    return true;
}

void CGFXEditControl::GFXEvKeyboardFocus()
{
    m_bCaretVisible = true;
    SetTimer(kTimerCaret, kParpadeo);
    Invalidate();
}

bool CGFXEditControl::GFXEvLooseKeyboardFocus()
{
    m_bCaretVisible = false;
    KillTimer(kTimerCaret);
    Invalidate();
    return false;
}

void CGFXEditControl::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id != kTimerCaret) {
        CGFXControl::GFXEvTimer(id, cuenta);
        return;
    }
    m_bCaretVisible = HasKeyboardFocus() && !m_bCaretVisible;
    Invalidate();
}

void CGFXEditControl::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    const int x = GetMargin() + 2;
    const CRectangulo rc(x, 0, Width(), Height());
    dc.Text(rc, TextoMostrado().c_str(), GFX_TXT_IZQUIERDA);
    if (m_bCaretVisible && HasKeyboardFocus()) {
        const int alto = GetFont()->GetHeight();
        const int cx = x + AnchoHasta(m_nCaret);
        const int cy = (Height() - alto) / 2;
        dc.FillRect(CRectangulo(cx, cy, cx + 1, cy + alto));
    }
}
