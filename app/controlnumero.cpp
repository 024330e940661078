// The number edit field (typing, caret, parsing, scaling and clamping, money display) and the stepper with its arrows.
#include "app/controlnumero.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/textodinero.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/teclas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"

namespace {

// The digits of a text, in order, read as a 64-bit integer (other characters dropped).
int64_t NumeroLeerDigitos(const char* s)
{
    // A null or empty text skips the loop and gives 0, and "1.250 x" gives 1250.
    int64_t v = 0;
    for (; s && *s; ++s) {
        if (*s < '0' || *s > '9')
            continue;
        // The test leaves room for one more digit: the largest v let through is
        // 922337203685477579, and ten times that plus 9 still fits in 64 bits. Past it the
        // remaining digits are ignored rather than wrapping round.
        if (v > (INT64_MAX - 9) / 10)
            break;  // more digits than an amount can have: keep what fits
        v = v * 10 + (*s - '0');
    }
    return v;
}

// A text of digits read as a signed 64-bit decimal integer (an empty text is 0).
int64_t NumeroLeerEntero(const char* s)
{
    // Only a minus in first place counts. "-250" is read from its second character as 250 and then
    // negated, which cannot overflow because v is never below zero.
    const bool negativo = s && *s == '-';
    const int64_t v = NumeroLeerDigitos(negativo ? s + 1 : s);
    return negativo ? -v : v;
}

void NumeroEntero(char* buffer, size_t tam, double valor)
{
    // The cast drops the fraction towards zero, so 2.9 is written as 2.
    std::snprintf(buffer, tam, "%" PRId64, static_cast<int64_t>(valor));
}

}  // namespace

// ---- edit field ----------------------------------------------------------------------------

int CControlTexto::Create(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
                          CColor frente, CColor fondo)
{
    const int r = CGFXControl::Create(padre, rc, texto, estilo, id, frente, fondo);
    if (r) {
        // The caret starts at the end, and the length limit grows if needed so that the initial
        // text fits.
        const int largo = static_cast<int>(std::strlen(GetText()));
        m_nCursor = largo;
        m_nLongitudMaxima = std::max(m_nLongitudMaxima, largo);
        m_nEstado = kNoEditando;
        m_rcTexto = CliRect();
        // The timer runs from creation on, whether or not the field is being edited; GFXEvTimer
        // decides if a tick matters.
        SetTimer(kTimerCursor, kPeriodoCursor_ms);
        // Creation sets the money format, so a different format has to be chosen after this call.
        m_nFormato = kDinero;
    }
    return r;
}

void CControlTexto::SetText(const char* texto, bool repintar)
{
    // The base class stores the text first and the result is then cut to the limit. The class's
    // own updates call CGFXControl::SetText directly, so formatted money is not cut by a limit
    // meant for typed digits.
    CGFXControl::SetText(texto, repintar);
    const std::string actual = GetText();
    if (static_cast<int>(actual.size()) > m_nLongitudMaxima)
        CGFXControl::SetText(actual.substr(0, static_cast<size_t>(std::max(m_nLongitudMaxima, 0))).c_str(), repintar);
}

void CControlTexto::LimitarLongitud(int n)
{
    m_nLongitudMaxima = n;
    const std::string actual = GetText();
    // Text already too long is shortened at once; a negative n counts as 0 for the cut.
    if (static_cast<int>(actual.size()) > n) {
        CGFXControl::SetText(actual.substr(0, static_cast<size_t>(std::max(n, 0))).c_str(), false);
        Invalidate();
    }
}

// Outside editing, a format in millions keeps m_dValor in millions: a stored 2.5 stands for
// 2500000.
double CControlTexto::ValorReal() const { return EnMillones() ? m_dValor * 1000000.0 : m_dValor; }

void CControlTexto::TextoActual(char* buffer, size_t tam) const
{
    char texto[256];
    // Editing comes first so that the user sees bare digits, which GFXEvChar can insert into and
    // read back, instead of formatted money.
    if (Editando()) {
        NumeroEntero(texto, sizeof(texto), m_dValor);
    } else if (m_nFormato & (kMillonesLargo | kMillonesCorto | kPesetas | kPts | kDinero)) {
        // Money as every screen writes it: whole where it fits in the box, in millions where not; a
        // group's fields all in the way the widest of them takes.
        const CGFXFontInfo* fuente = GetFont() ? GetFont() : GFXGetFontInfo(nullptr);
        if (m_pGrupoDinero) {
            // The column must receive all the group's values before it writes one, since the
            // widest decides the form for the whole group. This field is added separately, so its
            // own value counts even if the group does not list it.
            CColumnaDinero columna(fuente);
            for (const CControlTexto* c : *m_pGrupoDinero)
                if (c && c->IsCreated())
                    columna.Anadir(c->ValorReal(), c->AnchoDineroAgrupado());
            columna.Anadir(ValorReal(), AnchoDineroAgrupado());
            columna.Texto(texto, ValorReal());
        } else {
            TextoDinero(texto, ValorReal(), fuente, Width());
        }
    } else {
        NumeroEntero(texto, sizeof(texto), m_dValor);
    }
    std::snprintf(buffer, tam, "%s", texto);
}

void CControlTexto::ActualizarTexto()
{
    char texto[256];
    TextoActual(texto, sizeof(texto));
    // The text is replaced only when it differs, and without asking for a repaint, because
    // PaintWindow itself calls this method.
    if (std::strcmp(texto, GetText()) != 0)
        CGFXControl::SetText(texto, false);
}

void CControlTexto::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id != kTimerCursor) {
        CGFXControl::GFXEvTimer(id, cuenta);
        return;
    }
    // The caret blinks only in an enabled, focused field being edited in the active window;
    // otherwise the tick changes nothing and causes no repaint.
    if (!IsEnabled() || !HasKeyboardFocus() || !Editando() || !IsActiveUnderModal())
        return;
    m_nEstado = m_nEstado == 1 ? 0 : 1;
    Invalidate();
}

void CControlTexto::GFXEvKeyDown(int tecla, int repeticion, uint32_t flags)
{
    const int largo = static_cast<int>(std::strlen(GetText()));
    bool cambio = false;
    switch (GFXTeclaBase(tecla)) {
    case GFX_TECLA_KP_INICIO:
        // The comparison comes before the assignment, so a caret already at the start causes no
        // repaint.
        cambio = m_nCursor != 0;
        m_nCursor = 0;
        break;
    case GFX_TECLA_KP_IZQUIERDA:
        if (m_nCursor > 0) {
            --m_nCursor;
            cambio = true;
        }
        break;
    case GFX_TECLA_KP_DERECHA:
        if (m_nCursor < largo) {
            ++m_nCursor;
            cambio = true;
        }
        break;
    case GFX_TECLA_KP_FIN:
        cambio = m_nCursor != largo;
        m_nCursor = largo;
        break;
    case GFX_TECLA_KP_SUPRIMIR:
        if (m_nCursor >= 0 && m_nCursor < largo) {
            std::string t = GetText();
            t.erase(static_cast<size_t>(m_nCursor), 1);
            CGFXControl::SetText(t.c_str(), false);
            cambio = true;
        }
        break;
    default: CGFXControl::GFXEvKeyDown(tecla, repeticion, flags); return;
    }
    if (cambio)
        Invalidate();
}

bool CControlTexto::GFXEvChar(unsigned char c, int repeticion)
{
    std::string t = GetText();
    const int largo = static_cast<int>(t.size());
    if (c == 8 && m_nCursor > 0) {
        // The caret may lie beyond the text if the text was replaced by a shorter one, so it is
        // brought back before the character to its left is erased.
        const int pos = std::min(m_nCursor, largo);
        if (pos > 0)
            t.erase(static_cast<size_t>(pos - 1), 1);
        // A digit is inserted at the caret only below the length limit; at the limit it goes to
        // the base class like any other unhandled character.
        m_nCursor = pos - 1;
    } else if (c >= '0' && c <= '9' && largo < m_nLongitudMaxima) {
        m_nCursor = std::clamp(m_nCursor, 0, largo);
        t.insert(static_cast<size_t>(m_nCursor), 1, static_cast<char>(c));
        ++m_nCursor;
    } else if (c == 13 && Editando()) {
        // Enter hands the focus to the parent; reading the final number and applying the limits is
        // left to GFXEvLooseKeyboardFocus. The key counts as handled even without a parent.
        if (GetParent())
            GetParent()->SetKeyboardFocus();
        return true;
    } else {
        return CGFXControl::GFXEvChar(c, repeticion);
    }
    CGFXControl::SetText(t.c_str(), false);
    // The value must follow the text, because the next paint rebuilds the text from m_dValor while
    // editing. Typing 5 after "0" gives "05", value 5, redrawn as "5", and Colocar pulls the caret
    // from 2 back to 1.
    m_dValor = static_cast<double>(NumeroLeerEntero(t.c_str()));
    Invalidate();
    return true;
}

void CControlTexto::GFXEvKeyboardFocus()
{
    // The state changes first so that ActualizarTexto writes plain digits. In millions, 2.5
    // becomes 2500000 for editing.
    m_nEstado = 1;
    if (EnMillones())
        m_dValor *= 1000000.0;
    ActualizarTexto();
    Invalidate();
}

bool CControlTexto::GFXEvLooseKeyboardFocus()
{
    // The digits are read while the text is still the edited one. With a format in millions
    // 2500000 goes back to 2.5 before the limits are applied, so the limits are in the format's
    // own unit.
    m_dValor = static_cast<double>(NumeroLeerDigitos(GetText()));
    if (EnMillones())
        m_dValor *= 0.000001;
    if (m_dValor < static_cast<double>(m_nMinimo))
        m_dValor = static_cast<double>(m_nMinimo);
    else if (m_dValor > static_cast<double>(m_nMaximo))
        m_dValor = static_cast<double>(m_nMaximo);
    // Editing must end before the text is rebuilt, or it would stay as plain digits instead of the
    // display format.
    m_nEstado = kNoEditando;
    ActualizarTexto();
    Invalidate();
    return true;
}

void CControlTexto::GFXEvMouseLDown(const CPunto& pt, uint32_t teclas)
{
    // The base class handles the press first; a disabled field does not take the focus.
    CGFXControl::GFXEvMouseLDown(pt, teclas);
    if (IsEnabled())
        SetKeyboardFocus();
}

void CControlTexto::Colocar(const CGFXFontInfo* fuente)
{
    const std::string t = GetText();
    const int largo = static_cast<int>(t.size());
    m_nCursor = std::clamp(m_nCursor, 0, largo);
    const CTamano tam = fuente ? fuente->TextSize(t.c_str()) : CTamano();
    const int w = Width();
    const int h = Height();
    // The position is worked out afresh only when the measured size changes or the rectangle is
    // empty. Otherwise the sideways shift made for the caret is kept between paints.
    if (!(tam == m_TamTexto) || m_rcTexto.IsEmpty()) {
        m_TamTexto = tam;
        // Along one side: at the start with the style's first bit, at the end with its second,
        // else centred.
        const auto desde = [estilo = GetStyle()](uint32_t inicio, uint32_t fin, int lado, int largoTexto) {
            if (estilo & inicio)
                return 0;
            if (estilo & fin)
                return lado - largoTexto;
            // For a side of 100 and a text of 33, this gives 50 - 17 = 33. A text longer than the
            // side gives a negative start, which the caret steps below correct as needed.
            return lado / 2 - (largoTexto + 1) / 2;
        };
        const int x = desde(0x20, 0x40, w, tam.cx);
        const int y = desde(0x100, 0x200, h, tam.cy);
        m_rcTexto = CRectangulo(x, y, x + tam.cx, y + tam.cy);
    }
    const int anchoHastaCursor = fuente ? fuente->TextWidth(t.substr(0, static_cast<size_t>(m_nCursor)).c_str()) : 0;
    // The caret sits on the last pixel column of the text before it, or at the text's left edge
    // when nothing precedes it.
    int cx = m_rcTexto.left + (anchoHastaCursor ? anchoHastaCursor - 1 : 0);
    // Slides the text so the caret stays visible. In a box 100 wide, a text of 120 starts at -10;
    // a caret at its end falls on 109, so the text moves 10 left and the caret lands on 99.
    if (cx >= w) {
        m_rcTexto = m_rcTexto.Desplazado(w - 1 - cx, 0);
        cx = w - 1;
    } else if (cx < 0) {
        m_rcTexto = m_rcTexto.Desplazado(-cx, 0);
        cx = 0;
    }
    int cy = m_rcTexto.top;
    // Text that fits is moved up until its bottom is inside; text taller than the box is not, and
    // has its top brought to 0 if it started above.
    if (cy + tam.cy > h && tam.cy <= h) {
        m_rcTexto = m_rcTexto.Desplazado(0, h - tam.cy - cy);
        cy = h - tam.cy;
    } else if (cy < 0) {
        m_rcTexto = m_rcTexto.Desplazado(0, -cy);
        cy = 0;
    }
    m_rcCursor = CRectangulo(cx, cy, cx + 1, cy + tam.cy);
}

void CControlTexto::PaintWindow(CGFXDrawContext& dc)
{
    DibujarImagen(dc, 0, 0, 0);
    // The order matters: the text is settled first, then Colocar measures it and sets the
    // rectangles used below.
    ActualizarTexto();
    Colocar(dc.GetFont());
    // Only a copy is widened for drawing, as Colocar relies on the stored rectangle at the next
    // paint.
    CRectangulo rc = m_rcTexto;
    rc.right += 4;
    dc.Text(rc, GetText(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA | GFX_TXT_ARRIBA);
    if (Editando())
        dc.FillRect(m_rcCursor, m_nEstado == 1 ? CColor(0xFFFFFF) : CColor(0x000000));
}

// ---- stepper ----------------------------------------------------------------------------------

namespace {
const GFXW_MSGMAP_ENTRY kMapaControlNumero[] = {
    GFXW_CLICK(CControlNumero::kIdDerecha, CControlNumero::Subir),
    GFXW_CLICK(CControlNumero::kIdIzquierda, CControlNumero::Bajar),
    {0, 0, 0, nullptr},
};
}  // namespace

const GFXW_MSGMAP CControlNumero::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaControlNumero};

CControlNumero::~CControlNumero()
{
    // The window is closed before the surfaces are destroyed, since its controls were given
    // pointers to them.
    Close();
    for (CGFXSurface* s : {&m_DerOn, &m_DerOnAlfa, &m_DerOff, &m_DerOffAlfa, &m_IzqOn, &m_IzqOnAlfa, &m_IzqOff,
                           &m_IzqOffAlfa, &m_DerOscura, &m_IzqOscura, &m_Barra, &m_BarraAlfa})
        s->Destroy();
}

int CControlNumero::Crear(CRORIridow* padre, int x, int y, int tipo, const char* texto, uint32_t estilo, uint32_t id,
                          CColor color)
{
    // The width places the right arrow: at 122 it spans 93 to 122, while the left one stays at 0
    // to 29.
    const int ancho = tipo == 0 ? 122 : 182;
    const int r = Create(padre, CRectangulo(x, y, x + ancho, y + 27), texto, estilo, id, color, CColor::Ninguno());
    if (!r)
        return 0;
    const int prof = GFXGetDepth();
    const char* barras[3][2] = {
        {"Graficos\\fichaj\\barra2m.bmp", "Graficos\\fichaj\\barra2m_alpha.bmp"},
        {"Graficos\\fichaj\\barra1m.bmp", "Graficos\\fichaj\\barra1m_alpha.bmp"},
        {"Graficos\\fichaj\\linea_v_2.bmp", "Graficos\\fichaj\\linea_v_2_alpha.bmp"},
    };
    if (tipo >= 0 && tipo <= 2) {
        m_Barra.Create(barras[tipo][0], 0, -1, prof);
        m_BarraAlfa.CreateAlpha(barras[tipo][1]);
    }
    // The field takes the bar's size, so the bar must be loaded first; with no bar its width and
    // height come from an empty surface.
    m_Texto.Create(this, CRectangulo(29, 7, 29 + m_Barra.Width(), 7 + m_Barra.Height()), "", 2048, kIdTexto);
    if (!m_Barra.IsEmpty())
        m_Texto.SetImage(&m_Barra, m_BarraAlfa.IsEmpty() ? nullptr : &m_BarraAlfa, 0);

    const char* kFlechas = "Graficos\\botones\\Flechas\\";
    auto cargar = [&](CGFXSurface& s, const char* nombre, bool alfa) {
        const std::string ruta = std::string(kFlechas) + nombre;
        return alfa ? s.CreateAlpha(ruta.c_str()) : s.Create(ruta.c_str(), 0, -1, prof);
    };
    cargar(m_DerOn, "fle_der_on.bmp", false);
    cargar(m_DerOnAlfa, "fle_der_on_alpha.bmp", true);
    cargar(m_DerOff, "fle_der_off.bmp", false);
    cargar(m_DerOffAlfa, "fle_der_off_alpha.bmp", true);
    // The on picture is loaded a second time because DoFactor alters the surface it is called on,
    // and m_DerOn must keep its own colours.
    if (cargar(m_DerOscura, "fle_der_on.bmp", false))
        m_DerOscura.DoFactor(128);
    cargar(m_IzqOn, "fle_izq_on.bmp", false);
    cargar(m_IzqOnAlfa, "fle_izq_on_alpha.bmp", true);
    cargar(m_IzqOff, "fle_izq_off.bmp", false);
    cargar(m_IzqOffAlfa, "fle_izq_off_alpha.bmp", true);
    if (cargar(m_IzqOscura, "fle_izq_on.bmp", false))
        m_IzqOscura.DoFactor(128);

    auto mascara = [](CGFXSurface& s) { return s.IsEmpty() ? nullptr : &s; };
    struct Flecha {
        CBotonImagenRepeticion* boton;
        CRectangulo rc;
        uint32_t id;
        CGFXSurface *on, *onAlfa, *off, *offAlfa, *oscura;
    };
    const Flecha flechas[2] = {
        {&m_Derecha, CRectangulo(ancho - 29, 0, ancho, 23), kIdDerecha, &m_DerOn, &m_DerOnAlfa, &m_DerOff,
         &m_DerOffAlfa, &m_DerOscura},
        {&m_Izquierda, CRectangulo(0, 0, 29, 23), kIdIzquierda, &m_IzqOn, &m_IzqOnAlfa, &m_IzqOff, &m_IzqOffAlfa,
         &m_IzqOscura},
    };
    for (const Flecha& f : flechas) {
        f.boton->Crear(this, f.rc, "", 2048, f.id, CColor(255, 255, 255), CColor(0xDEDFDE));
        if (!f.on->IsEmpty())
            f.boton->SetImage(f.on, mascara(*f.onAlfa), 2);
        if (!f.off->IsEmpty())
            f.boton->SetImage(f.off, mascara(*f.offAlfa), 0);
        if (!f.oscura->IsEmpty())
            f.boton->SetImage(f.oscura, mascara(*f.offAlfa), 4);
        // Presses count on the arrow's core, which ends where its picture ends.
        const CRectangulo imagen = EnImagen(CRectangulo(0, 0, 24, 19), *f.off);
        f.boton->SetInnerRect(CRectangulo(4, 4, std::min(f.rc.Width(), imagen.right), std::min(f.rc.Height(), imagen.bottom)));
    }
    return r;
}

void CControlNumero::PonerValor(int32_t maximo, int32_t minimo, float paso)
{
    m_nMaximo = maximo;
    m_nMinimo = minimo;
    m_fPaso = paso;
    // The starting value is taken from the control's data, so that has to be set before this call.
    m_Texto.PonerValor(static_cast<double>(static_cast<uint32_t>(GetData())));
    m_Texto.PonerLimites(static_cast<uint32_t>(minimo), static_cast<uint32_t>(maximo));
    m_Texto.LimitarLongitud(13);
}

void CControlNumero::Subir(CRORIridow*)
{
    // A step that would pass the maximum is refused, not shortened: at 90 with a step of 30 and a
    // maximum of 100, the value stays 90.
    const double v = m_Texto.GetValor() + static_cast<double>(m_fPaso);
    if (v <= static_cast<double>(m_nMaximo))
        m_Texto.PonerValor(v);
}

void CControlNumero::Bajar(CRORIridow*)
{
    // Mirrors Subir at the lower end: at 10 with a step of 30 and a minimum of 0, the value stays
    // 10.
    const double v = m_Texto.GetValor() - static_cast<double>(m_fPaso);
    if (v >= static_cast<double>(m_nMinimo))
        m_Texto.PonerValor(v);
}
