// CGFXEditControl: editing keys, typed characters, the caret and the field's look.
#include "platform/lienzo/gfx/edicion.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/lienzo/gfx/teclas.h"

namespace {

constexpr uint32_t kParpadeo = 500;  // ms between caret blinks

// A working copy of the field's text for one edit that leaves nothing behind: its buffer is
// reserved once with room for the edit (`extra` letters more), so that it never moves, and is
// wiped whole when it goes, the letters an erase moved past its end as well.
class CTextoTrabajo {
public:
    CTextoTrabajo(const char* texto, size_t extra = 0)
    {
        const size_t n = texto ? std::strlen(texto) : 0;
        // Reserving comes before the text is copied in: a buffer that had to grow later would be
        // freed with its letters unwiped. An edit must therefore add no more than `extra` letters.
        m_s.reserve(n + extra);
        m_s.assign(texto ? texto : "", n);
        m_nInicial = n;
    }
    ~CTextoTrabajo()
    {
        // Brings the size back to at least the starting length, so the wipe covers letters beyond
        // a shortened end. "hello" cut to "ho" has size 2 and grows to 5 again, within the
        // reserved room.
        m_s.resize(std::max(m_nInicial, m_s.size()), '\0');
        if (!m_s.empty())
            explicit_bzero(m_s.data(), m_s.size());
    }
    CTextoTrabajo(const CTextoTrabajo&) = delete;
    CTextoTrabajo& operator=(const CTextoTrabajo&) = delete;
    std::string& s() { return m_s; }

private:
    std::string m_s;
    size_t m_nInicial = 0;
};

int Longitud(const char* texto)
{
    return texto ? static_cast<int>(std::strlen(texto)) : 0;
}

}  // namespace

int CGFXEditControl::Create(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
                            CColor frente, CColor fondo)
{
    if (!CGFXControl::Create(padre, rc, texto, estilo, id, frente, fondo))
        return 0;
    // Runs the first text through this class's SetText, which applies the limit and sets caret and
    // anchor at the end.
    SetText(texto, false);
    m_bCaretVisible = false;
    return 1;
}

void CGFXEditControl::SetText(const char* texto, bool repintar)
{
    // The text is copied before the base class replaces it, because SetTextLimit passes in the
    // field's own GetText().
    CTextoTrabajo trabajo(texto);
    std::string& t = trabajo.s();
    if (m_nLimite > 0 && static_cast<int>(t.size()) > m_nLimite)
        t.resize(static_cast<size_t>(m_nLimite));
    CGFXControl::SetText(t.c_str(), repintar);
    m_nCaret = m_nAncla = static_cast<int>(t.size());
}

void CGFXEditControl::SetTextLimit(int limite)
{
    // A negative limit becomes 0, no limit. With limit 5, "abcdefg" is cut to "abcde" and the
    // caret lands at 5.
    m_nLimite = std::max(limite, 0);
    if (m_nLimite > 0 && Longitud(GetText()) > m_nLimite)
        SetText(GetText());
}

void CGFXEditControl::SetCaret(int pos, bool extender)
{
    const int n = Longitud(GetText());
    m_nCaret = std::clamp(pos, 0, n);
    if (!extender)
        m_nAncla = m_nCaret;
    // When stretching, the anchor stays where it was and is only held within the present text:
    // anchor 2 and SetCaret(4, true) select [2, 4).
    m_nAncla = std::clamp(m_nAncla, 0, n);
    Invalidate();
}

void CGFXEditControl::Seleccionar(int desde, int hasta)
{
    const int n = Longitud(GetText());
    m_nAncla = std::clamp(desde, 0, n);
    m_nCaret = std::clamp(hasta, 0, n);
    Invalidate();
}

// Changes t and the caret but not the field's own text, so a caller must pass t on to
// PonerTextoConCaret. With "hello", anchor 4 and caret 1, it erases [1, 4), leaves "ho" and puts
// both ends at 1.
bool CGFXEditControl::BorrarSeleccion(std::string& t)
{
    const int n = static_cast<int>(t.size());
    const int a = std::clamp(GetSeleccionInicio(), 0, n), b = std::clamp(GetSeleccionFin(), 0, n);
    if (a == b)
        return false;
    t.erase(static_cast<size_t>(a), static_cast<size_t>(b - a));
    m_nCaret = m_nAncla = a;
    return true;
}

void CGFXEditControl::PonerTextoConCaret(const std::string& t, int caret)
{
    // Calls the base version on purpose: this class's SetText would send the caret to the end
    // after each edit. No limit is applied here, so callers keep to it themselves.
    CGFXControl::SetText(t.c_str());
    m_nCaret = m_nAncla = std::clamp(caret, 0, static_cast<int>(t.size()));
}

std::string CGFXEditControl::TextoMostrado() const
{
    // One '*' per byte keeps positions in the drawn text equal to those in the real one, which
    // AnchoHasta and the caret depend on.
    if (GetStyle() & GFX_ES_CLAVE)
        return std::string(static_cast<size_t>(Longitud(GetText())), '*');
    return GetText();
}

int CGFXEditControl::AnchoHasta(int n) const
{
    // Measures the text as drawn, so in a password field the caret and the selection line up with
    // the asterisks.
    const std::string t = TextoMostrado();
    return GetFont()->TextSize(t.substr(0, static_cast<size_t>(std::clamp(n, 0, static_cast<int>(t.size())))).c_str()).cx;
}

int CGFXEditControl::PosicionEn(const CPunto& pt) const
{
    // Before the first character whose middle lies right of the point.
    const int x = pt.x - GetMargin() - 2;
    const int n = Longitud(GetText());
    for (int i = 0; i < n; ++i)
        if ((AnchoHasta(i) + AnchoHasta(i + 1)) / 2 > x)
            return i;
    return n;
}

void CGFXEditControl::GFXEvMouseLDown(const CPunto& pt, uint32_t)
{
    if (!IsEnabled())
        return;
    SetKeyboardFocus();
    // A click with Shift held stretches the selection from the old anchor instead of dropping it.
    SetCaret(PosicionEn(pt), m_bMayusculas);
}

void CGFXEditControl::GFXEvMouseLDblClick(const CPunto& pt, uint32_t)
{
    if (!IsEnabled())
        return;
    SetKeyboardFocus();
    // The word clicked: the letters and digits around the point (a space alone selects itself).
    const std::string_view t = GetText();
    const int n = static_cast<int>(t.size());
    // Every byte but a space belongs to a word, punctuation included: "a,b" is selected whole.
    auto palabra = [&](int i) { return t[static_cast<size_t>(i)] != ' '; };
    int pos = std::min(PosicionEn(pt), n);
    // A click past the end gives n, which is no valid index, so the last character is taken. In
    // "ab cd" position 5 becomes 4 and "cd", [3, 5), is selected.
    if (pos == n && pos > 0)
        --pos;
    if (n == 0) {
        SetCaret(0);
        return;
    }
    if (!palabra(pos)) {
        Seleccionar(pos, pos + 1);
        return;
    }
    int a = pos, b = pos;
    while (a > 0 && palabra(a - 1))
        --a;
    while (b < n && palabra(b))
        ++b;
    Seleccionar(a, b);
}

void CGFXEditControl::GFXEvKeyDown(int tecla, int repeticion, uint32_t flags)
{
    CTextoTrabajo trabajo(GetText());
    std::string& t = trabajo.s();
    const int n = static_cast<int>(t.size());
    const bool extender = m_bMayusculas;
    switch (GFXTeclaBase(tecla)) {
    case GFX_TECLA_MAYUSCULAS:
    case GFX_TECLA_MAYUSCULAS_DER: m_bMayusculas = true; return;
    case GFX_TECLA_CTRL: m_bControl = true; return;
    case GFX_TECLA_A:
        // Without Ctrl the key goes on to the base class; the letter itself arrives through
        // GFXEvChar.
        if (m_bControl) {
            Seleccionar(0, n);
            return;
        }
        break;
    case GFX_TECLA_KP_INICIO: SetCaret(0, extender); return;
    case GFX_TECLA_KP_FIN: SetCaret(n, extender); return;
    case GFX_TECLA_KP_IZQUIERDA:
        // With a selection and no Shift, an arrow only drops it, at the side of the arrow: from
        // [2, 5) left goes to 2 and right to 5, without a further step.
        if (!extender && GetSeleccionInicio() != GetSeleccionFin())
            SetCaret(GetSeleccionInicio());
        else
            SetCaret(m_nCaret - 1, extender);
        return;
    case GFX_TECLA_KP_DERECHA:
        if (!extender && GetSeleccionInicio() != GetSeleccionFin())
            SetCaret(GetSeleccionFin());
        else
            SetCaret(m_nCaret + 1, extender);
        return;
    case GFX_TECLA_KP_SUPRIMIR:
        // BorrarSeleccion has already moved m_nCaret to the start of the gap, so that value is
        // passed on. Without a selection, Delete at the end of the text does nothing.
        if (BorrarSeleccion(t)) {
            PonerTextoConCaret(t, m_nCaret);
        } else if (m_nCaret < n) {
            t.erase(static_cast<size_t>(m_nCaret), 1);
            PonerTextoConCaret(t, m_nCaret);
        }
        return;
    default:
        break;
    }
    CGFXControl::GFXEvKeyDown(tecla, repeticion, flags);
}

void CGFXEditControl::GFXEvKeyUp(int tecla, uint32_t flags)
{
    // Releases go on to the base class as well, while the presses of Shift and Ctrl stop in
    // GFXEvKeyDown.
    switch (GFXTeclaBase(tecla)) {
    case GFX_TECLA_MAYUSCULAS:
    case GFX_TECLA_MAYUSCULAS_DER: m_bMayusculas = false; break;
    case GFX_TECLA_CTRL: m_bControl = false; break;
    default: break;
    }
    CGFXControl::GFXEvKeyUp(tecla, flags);
}

bool CGFXEditControl::GFXEvChar(unsigned char c, int repeticion)
{
    // Room for the letters this key may insert, so that the copy never moves while it grows.
    const int nuevas = m_nLimite > 0 ? std::min(std::max(repeticion, 1), m_nLimite) : std::clamp(repeticion, 1, 4096);
    CTextoTrabajo trabajo(GetText(), static_cast<size_t>(nuevas));
    std::string& t = trabajo.s();
    // std::string throws on an insert or erase position past its end, so both ends are brought
    // within the text before any edit.
    m_nCaret = std::clamp(m_nCaret, 0, static_cast<int>(t.size()));
    m_nAncla = std::clamp(m_nAncla, 0, static_cast<int>(t.size()));
    // Backspace removes one character per call whatever the repeat count, and is taken even when
    // there is nothing to remove.
    if (c == 8) {
        if (BorrarSeleccion(t)) {
            PonerTextoConCaret(t, m_nCaret);
        } else if (m_nCaret > 0) {
            t.erase(static_cast<size_t>(m_nCaret - 1), 1);
            PonerTextoConCaret(t, m_nCaret - 1);
        }
        return true;
    }
    if (c == 13) {
        NotificarPadre(GFX_EV_CLICK);
        return true;
    }
    if (c < 32 || c == 127)
        return CGFXControl::GFXEvChar(c, repeticion);
    // Ctrl held: the key is a command (Ctrl+A), not a letter.
    if (m_bControl)
        return true;
    // Done before the limit is checked, so a full field can still replace: with limit 5, "abcde"
    // with "bc" selected and 'x' typed gives "axde".
    BorrarSeleccion(t);
    for (int i = 0; i < nuevas; ++i) {
        // Repeats stop at the limit: with limit 5, "abc" and four repeats of 'x' at its end give
        // "abcxx".
        if (m_nLimite > 0 && static_cast<int>(t.size()) >= m_nLimite)
            break;
        t.insert(static_cast<size_t>(m_nCaret), 1, static_cast<char>(c));
        ++m_nCaret;
    }
    PonerTextoConCaret(t, m_nCaret);
    return true;
}

void CGFXEditControl::GFXEvKeyboardFocus()
{
    // Shown at once rather than at the first tick of the timer.
    m_bCaretVisible = true;
    SetTimer(kTimerCaret, kParpadeo);
    Invalidate();
}

bool CGFXEditControl::GFXEvLooseKeyboardFocus()
{
    m_bCaretVisible = false;
    // The release of a key held now may go to another window; left set, the flag would make the
    // next click or letter act as if Shift or Ctrl were down.
    m_bMayusculas = m_bControl = false;
    m_nAncla = m_nCaret;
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
    // Flips at each tick while the field has the focus, and stays off without it.
    m_bCaretVisible = HasKeyboardFocus() && !m_bCaretVisible;
    Invalidate();
}

void CGFXEditControl::PaintWindow(CGFXDrawContext& dc)
{
    // The order matters: background, selection band, letters, then caret, each drawn over the one
    // before.
    CRORIridow::PaintWindow(dc);
    const int x = GetMargin() + 2;
    const CRectangulo rc(x, 0, Width(), Height());
    const int a = GetSeleccionInicio(), b = GetSeleccionFin();
    if (a != b && HasKeyboardFocus()) {
        // The selection: a blue band behind its letters.
        const int alto = GetFont()->GetHeight();
        // Centres the band by the font's height: a field 24 high with a font of 16 gives rows 4 to
        // 20. The caret below uses the same sum.
        const int cy = (Height() - alto) / 2;
        dc.FillRect(CRectangulo(x + AnchoHasta(a), cy, x + AnchoHasta(b), cy + alto), CColor(40, 90, 200));
    }
    dc.Text(rc, TextoMostrado().c_str(), GFX_TXT_IZQUIERDA);
    if (m_bCaretVisible && HasKeyboardFocus()) {
        const int alto = GetFont()->GetHeight();
        const int cx = x + AnchoHasta(m_nCaret);
        const int cy = (Height() - alto) / 2;
        dc.FillRect(CRectangulo(cx, cy, cx + 1, cy + alto));
    }
}
