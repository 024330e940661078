// CRORIridow: window tree, geometry, attributes, pictures, timers, focus, modal runs and default events.
#include "platform/lienzo/gfx/ventana.h"

#include <algorithm>
#include <cstring>

#include "platform/lienzo/gfx/barradesplazamiento.h"
#include "platform/lienzo/gfx/paleta.h"
#include "platform/lienzo/gfx/pantalla.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/reloj.h"

// Keeps the tree of windows and gives each window its default behaviour. Create links a window
// into its parent's child list, stored bottom to top, and Close takes it out again after closing
// its children. Positions are relative to the parent, so a repaint request climbs the parents to
// become a screen rectangle before it goes to CGFXSistema, which also handles timers, focus,
// cursor and modal runs. By default keys climb from child to parent and stop at modalWindow, while
// notifications climb to the root. The static members here are shared by the whole program.
CRORIridow* CRORIridow::modalWindow = nullptr;
bool CRORIridow::openModesOn = true;
bool CRORIridow::startFull = false;
bool CRORIridow::fullScreen = false;
bool CRORIridow::constantUpdate = false;
int CRORIridow::language = 0;
uint8_t CRORIridow::keyboardMap[512] = {};

namespace {

CGFXPalette g_PaletaPantalla;
constexpr uint32_t kPasoFundido = 12;  // ms per step of a fade shown on the display

// One step of a fade: the new brightness, shown for a moment when a display is open.
void PasoFundido(int brillo)
{
    CGFXSistema::PonerBrillo(brillo);
    // With no display open there is no pause, so a fade runs through its steps at once.
    if (CGFXPantalla::Abierta())
        Sleep(kPasoFundido);
}

}  // namespace

// One palette object serves every window, so LoadPal called on one window changes it for the whole
// program.
CGFXPalette* CRORIridow::Palette = &g_PaletaPantalla;

CRORIridow::CRORIridow() : m_pFuente(GFXGetFontInfo(nullptr)) {}

CRORIridow::~CRORIridow()
{
    // The call is qualified because a destructor no longer reaches overrides in derived classes;
    // only this class's part of closing runs here.
    CRORIridow::Close();
    // Close returns early on a window that is not created, so this call covers that case too.
    CGFXSistema::VentanaCerrada(this);
    BorrarTextoEnSitio(m_sTexto);
}

void CRORIridow::BorrarTextoEnSitio(std::string& s)
{
    // explicit_bzero is used because a plain memset on memory about to be released may be
    // optimised away. The string keeps its length and holds zeros until it is assigned or
    // destroyed.
    if (!s.empty())
        explicit_bzero(s.data(), s.size());
}

void CRORIridow::AsignarTexto(const char* texto)
{
    // Copied first: the text given may be this window's own. The old letters are wiped where they
    // lie before the new ones go in, so that a text taken away (a password) stays nowhere in memory:
    // neither in a buffer given up for a longer one nor past the end of a shorter one.
    std::string nuevo = texto ? texto : "";
    BorrarTextoEnSitio(m_sTexto);
    m_sTexto.assign(nuevo);
    BorrarTextoEnSitio(nuevo);
}

// ---- creation and the tree ---------------------------------------------------

int CRORIridow::Create(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
                       CColor frente, CColor fondo)
{
    if (m_bCreada)
        Close();
    // A window may not hang from itself, from a window not created or from one of its own
    // descendants: a loop in the tree would make the walks along m_pPadre endless. The Close above
    // has already run by now, so a created window given a refused parent ends up closed.
    if (padre == this || (padre && (!padre->m_bCreada || padre->IsDescendantOf(this))))
        return 0;
    // Without a parent the window goes under the main window, unless it is the main window itself.
    // It stays a root only when there is no other main window.
    if (!padre && CGFXSistema::Principal() && CGFXSistema::Principal() != this)
        padre = CGFXSistema::Principal();
    m_pPadre = padre;
    // Right and bottom are raised to at least left and top, so sizes are never negative: (50,
    // 20)-(30, 60) becomes (50, 20)-(50, 60), with width 0.
    m_rc = CRectangulo(rc.left, rc.top, std::max(rc.left, rc.right), std::max(rc.top, rc.bottom));
    AsignarTexto(texto);
    m_nEstilo = estilo;
    m_nId = id;
    m_cFrente = frente;
    m_cFondo = fondo;
    // Only the disabled bit is cleared; marks that widgets keep in the other bits survive a new
    // Create.
    m_nFlags &= ~GFX_WF_DESACTIVADA;
    m_bVisible = true;
    // A Close during a modal run leaves this flag set, so it is cleared for the window's new life.
    m_bFinModal = false;
    m_bCreada = true;
    if (padre)
        padre->m_aHijos.push_back(this);
    else
        CGFXSistema::VentanaCreada(this);
    Invalidate();
    return 1;
}

void CRORIridow::Close()
{
    if (!m_bCreada)
        return;
    // The repaint is asked for first, while the window is still created and linked: Invalidate
    // ignores a closed window and needs the parents to find the screen position.
    Invalidate();
    // Children first, top to bottom; each removes itself from the list.
    while (!m_aHijos.empty())
        m_aHijos.back()->Close();
    CGFXSistema::VentanaCerrada(this);
    QuitarDePadre();
    FreeImage(-1);
    m_bCreada = false;
    // Closing a window in the middle of its modal run also asks that run to end, leaving the
    // result as it was.
    if (m_bEnModal)
        m_bFinModal = true;
}

void CRORIridow::QuitarDePadre()
{
    if (m_pPadre)
        std::erase(m_pPadre->m_aHijos, this);
    m_pPadre = nullptr;
}

CRORIridow* CRORIridow::GetChild(int i) const
{
    return i >= 0 && i < GetChildCount() ? m_aHijos[static_cast<size_t>(i)] : nullptr;
}

bool CRORIridow::IsDescendantOf(const CRORIridow* antecesor) const
{
    // The walk starts at the window itself, so a window counts as its own descendant. A null
    // ancestor gives false.
    for (const CRORIridow* v = this; v; v = v->m_pPadre)
        if (v == antecesor)
            return true;
    return false;
}

CRORIridow* CRORIridow::GetAncestorOfKind(int tipo, int otroTipo) const
{
    // The default second kind, -1, matches none of the GFX_WK values, so a call with one kind
    // tests just that one.
    for (CRORIridow* v = m_pPadre; v; v = v->m_pPadre) {
        const int k = v->GetWindowKind();
        if (k == tipo || k == otroTipo)
            return v;
    }
    return nullptr;
}

CRectangulo CRORIridow::GetAbsRect() const
{
    // Adds the corner of each ancestor in turn: a child at (10, 5) in a root placed at (100, 50)
    // starts at (110, 55).
    CRectangulo r = m_rc;
    for (const CRORIridow* p = m_pPadre; p; p = p->m_pPadre)
        r = r.Desplazado(p->m_rc.left, p->m_rc.top);
    return r;
}

// With the window's corner at (110, 55) on the screen, the screen point (115, 60) is (5, 5) inside
// it; CliToAbs goes the other way.
CPunto CRORIridow::AbsToCli(const CPunto& p) const { return p - GetAbsRect().TopLeft(); }
CPunto CRORIridow::CliToAbs(const CPunto& p) const { return p + GetAbsRect().TopLeft(); }

void CRORIridow::Move(const CRectangulo& rc, bool repintar)
{
    // Two repaints are asked for, one for the place being left and one for the new place.
    if (repintar)
        Invalidate();
    m_rc = CRectangulo(rc.left, rc.top, std::max(rc.left, rc.right), std::max(rc.top, rc.bottom));
    if (repintar)
        Invalidate();
}

void CRORIridow::MoveToTop(bool repintar)
{
    if (!m_pPadre)
        return;
    // Taken out before being added at the end, so the window stays in the list once.
    std::erase(m_pPadre->m_aHijos, this);
    m_pPadre->m_aHijos.push_back(this);
    if (repintar)
        Invalidate();
}

void CRORIridow::MoveToBottom(bool repintar)
{
    if (!m_pPadre)
        return;
    std::erase(m_pPadre->m_aHijos, this);
    m_pPadre->m_aHijos.insert(m_pPadre->m_aHijos.begin(), this);
    // Here the whole parent is repainted, where MoveToTop repaints just the window's own
    // rectangle.
    if (repintar)
        m_pPadre->Invalidate();
}

void CRORIridow::MoveWndUp(bool repintar)
{
    if (!m_pPadre)
        return;
    auto& h = m_pPadre->m_aHijos;
    auto it = std::find(h.begin(), h.end(), this);
    // Swaps with the next sibling above: raising A in A, B, C gives B, A, C. The topmost window
    // stays where it is.
    if (it != h.end() && it + 1 != h.end())
        std::iter_swap(it, it + 1);
    if (repintar)
        Invalidate();
}

// ---- attributes -----------------------------------------------------------------

void CRORIridow::SetText(const char* texto, bool repintar)
{
    AsignarTexto(texto);
    if (repintar)
        Invalidate();
}

void CRORIridow::Enable(bool activa, bool repintar)
{
    // The earlier state is read before the flag changes, so focus and repaint react only to a real
    // change.
    const bool antes = IsEnabled();
    if (activa)
        m_nFlags &= ~GFX_WF_DESACTIVADA;
    else
        m_nFlags |= GFX_WF_DESACTIVADA;
    // A window being disabled gives up the keyboard focus; enabling it later does not bring the
    // focus back.
    if (antes && !activa && HasKeyboardFocus())
        CGFXSistema::PonerFoco(nullptr);
    if (repintar && antes != activa)
        Invalidate();
}

void CRORIridow::ShowWindow(bool visible)
{
    if (visible == m_bVisible)
        return;
    Invalidate();
    m_bVisible = visible;
    Invalidate();
}

bool CRORIridow::IsShown() const
{
    // Each window on the way up must also be created, not just visible.
    for (const CRORIridow* v = this; v; v = v->m_pPadre)
        if (!v->m_bVisible || !v->m_bCreada)
            return false;
    return true;
}

void CRORIridow::SetColorFG(CColor c, bool repintar)
{
    m_cFrente = c;
    if (repintar)
        Invalidate();
}

void CRORIridow::SetColorBG(CColor c, bool repintar)
{
    m_cFondo = c;
    if (repintar)
        Invalidate();
}

void CRORIridow::SetFont(const char* nombre, bool repintar)
{
    SetFont(GFXGetFontInfo(nombre), repintar);
}

void CRORIridow::SetFont(CGFXFontInfo* fuente, bool repintar)
{
    // A null font selects the same default as the constructor.
    m_pFuente = fuente ? fuente : GFXGetFontInfo(nullptr);
    if (repintar)
        Invalidate();
}

// ---- pictures ----------------------------------------------------------------------

void CRORIridow::SetImage(CGFXSurface* imagen, CGFXSurface* mascara, int estado, int modo, int alfa, int extra)
{
    if (estado < 0 || estado > 5)
        return;
    Imagen& i = m_aImagenes[estado];
    // Destroys a picture loaded earlier by path into this slot, so pointers to it obtained from
    // GetImage end here.
    i.pPropia.reset();
    i.pImagen = imagen;
    i.pMascara = imagen ? mascara : nullptr;
    i.nModo = modo;
    i.nAlfa = alfa;
    i.nExtra = extra;
    Invalidate();
}

void CRORIridow::SetImage(CGFXSurface* imagen, int estado, int modo, int alfa, int extra)
{
    SetImage(imagen, nullptr, estado, modo, alfa, extra);
}

bool CRORIridow::SetImage(const char* ruta, int estado, int modo, int alfa, int extra)
{
    if (estado < 0 || estado > 5)
        return false;
    auto propia = std::make_unique<CGFXSurface>();
    const bool cargada = propia->Create(ruta, 0, -1, GFXGetDepth());
    // This must come before the ownership transfer below, since SetImage resets pPropia. Moving
    // the unique_ptr leaves the surface at the same address, so pImagen stays valid. After a
    // failed load the null picture empties the slot.
    SetImage(cargada ? propia.get() : nullptr, nullptr, estado, modo, alfa, extra);
    if (cargada)
        m_aImagenes[estado].pPropia = std::move(propia);
    return cargada;
}

CGFXSurface* CRORIridow::GetImage(int estado) const
{
    return estado >= 0 && estado <= 5 ? m_aImagenes[estado].pImagen : nullptr;
}

CGFXSurface* CRORIridow::GetImageMask(int estado) const
{
    return estado >= 0 && estado <= 5 ? m_aImagenes[estado].pMascara : nullptr;
}

void CRORIridow::FreeImage(int estado)
{
    // A negative state matches every slot; a state above 5 matches none.
    for (int i = 0; i <= 5; ++i)
        if (estado < 0 || estado == i) {
            m_aImagenes[i].pImagen = nullptr;
            m_aImagenes[i].pMascara = nullptr;
            m_aImagenes[i].pPropia.reset();
        }
    if (m_bCreada)
        Invalidate();
}

bool CRORIridow::DibujarImagen(CGFXDrawContext& dc, int i, int x, int y) const
{
    const CGFXSurface* img = GetImage(i);
    if (!img || img->IsEmpty())
        return false;
    const CGFXSurface* mascara = GetImageMask(i);
    if (mascara && !mascara->IsEmpty())
        dc.DrawMix(*img, *mascara, x, y);
    else
        dc.DrawBitmap(*img, x, y);
    return true;
}

// ---- paint ---------------------------------------------------------------------------

void CRORIridow::Invalidate(bool ahora)
{
    Invalidate(CliRect(), ahora);
}

void CRORIridow::Invalidate(const CRectangulo& rc, bool ahora)
{
    // Attributes can be set before Create, since their repaint requests stop here.
    if (!m_bCreada)
        return;
    // Clipped in the window's own coordinates first, then shifted to the screen. For a 100 by 50
    // window at (200, 100), (90, 40)-(150, 80) is cut to (90, 40)-(100, 50) and becomes (290,
    // 140)-(300, 150).
    const CRectangulo abs = rc.Interseccion(CliRect()).Desplazado(GetAbsRect().left, GetAbsRect().top);
    if (ahora)
        CGFXSistema::RepintarYa(abs);
    else
        CGFXSistema::Invalidar(abs);
}

void CRORIridow::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_cFondo.EsNinguno())
        dc.FillRect(CliRect(), m_cFondo);
    // ImagenActual is virtual, so a derived class can change the picture shown without replacing
    // this method.
    DibujarImagen(dc, ImagenActual(), 0, 0);
}

// ---- timers, focus, modal runs ----------------------------------------------------------

void CRORIridow::SetTimer(uint32_t id, uint32_t ms)
{
    if (m_bCreada)
        CGFXSistema::PonerTemporizador(this, id, ms);
}

void CRORIridow::KillTimer(uint32_t id) { CGFXSistema::QuitarTemporizador(this, id); }
bool CRORIridow::HasTimer(uint32_t id) const { return CGFXSistema::TieneTemporizador(this, id); }

void CRORIridow::SetKeyboardFocus()
{
    if (m_bCreada)
        CGFXSistema::PonerFoco(this);
}

CRORIridow* CRORIridow::GetKeyboardFocus() { return CGFXSistema::Foco(); }

int CRORIridow::RunModal() { return CGFXSistema::EjecutarModal(this); }

void CRORIridow::EndModal(int resultado)
{
    m_nResultadoModal = resultado;
    if (m_bEnModal)
        m_bFinModal = true;
}

bool CRORIridow::IsActiveUnderModal() const
{
    const CRORIridow* modal = modalWindow;
    if (!modal || modal == CGFXSistema::Principal())
        return true;
    const CRORIridow* v = this;
    // Step 0 tests the window itself and steps 1 to 10 its ancestors, so a window nested deeper
    // than that below the modal one gets false.
    for (int i = 0; v && i <= 10; ++i, v = v->m_pPadre)
        if (v == modal)
            return true;
    return false;
}

// ---- cursor, tooltips, transitions, palette ------------------------------------------------

void CRORIridow::ChangeCursor(const char* nombre) { CGFXSistema::PonerCursor(nombre); }
const char* CRORIridow::GetCursorName() { return CGFXSistema::Cursor(); }

void CRORIridow::SetToolTipText(const char* texto, bool mostrarYa)
{
    m_sToolTip = texto ? texto : "";
    // The visible tooltip changes at once only if the pointer is over this window and a fixed
    // tooltip window is set; otherwise the text is just stored.
    if (mostrarYa && CGFXSistema::Encima() == this && CGFXSistema::ToolTipFijo())
        CGFXSistema::ToolTipFijo()->SetText(m_sToolTip.c_str());
}

void CRORIridow::SetFixedToolTipWindow(CRORIridow* ventana) { CGFXSistema::PonerToolTipFijo(ventana); }
CRORIridow* CRORIridow::GetFixedToolTipWindow() { return CGFXSistema::ToolTipFijo(); }

void CRORIridow::SetOpenMode(int modo)
{
    m_nModoApertura = modo;
    Invalidate();
}

bool CRORIridow::LoadPal(const char* nombre) { return Palette->Load(nombre); }

void CRORIridow::PaletteDarken(int pasos)
{
    // Zero or negative counts become one step, which also keeps the division below valid.
    const int n = std::max(pasos, 1);
    const int inicio = CGFXSistema::Brillo();
    // Multiplying before dividing makes the last step land exactly on 0. From 256 in 8 steps the
    // values are 224, 192 and so on down to 0.
    for (int i = 1; i <= n; ++i)
        PasoFundido(inicio - inicio * i / n);
}

void CRORIridow::PaletteLighten(int pasos)
{
    const int n = std::max(pasos, 1);
    const int inicio = CGFXSistema::Brillo();
    // Repainted before the first step, so that the brightening starts from the current contents of
    // the windows.
    CGFXSistema::Repintar();
    // The last step lands exactly on 256 from whatever brightness it began with; from 0 in 8 steps
    // it goes 32, 64 and so on.
    for (int i = 1; i <= n; ++i)
        PasoFundido(inicio + (256 - inicio) * i / n);
}

// ---- default events ---------------------------------------------------------------------

bool CRORIridow::ModalIdle() { return false; }
void CRORIridow::GFXEvMouseMove(const CPunto&, uint32_t) {}
void CRORIridow::GFXEvMouseLDown(const CPunto&, uint32_t) {}
void CRORIridow::GFXEvMouseLUp(const CPunto&, uint32_t) {}
void CRORIridow::GFXEvMouseLDblClick(const CPunto&, uint32_t) {}
void CRORIridow::GFXEvMouseRDown(const CPunto&, uint32_t) {}
void CRORIridow::GFXEvMouseRUp(const CPunto&, uint32_t) {}
void CRORIridow::GFXEvMouseRDblClick(const CPunto&, uint32_t) {}

void CRORIridow::GFXEvMouseWheel(const CPunto& pt, int pasos, uint32_t teclas)
{
    if (pasos == 0)
        return;
    // The list's bar: of the vertical bars among the children that have somewhere to go, the one
    // nearest the point, a bar beside it (its rows at the point's height) before one above or below.
    CGFXScrollBarControl* barra = nullptr;
    int mejor = 0;
    for (CRORIridow* h : m_aHijos) {
        auto* b = dynamic_cast<CGFXScrollBarControl*>(h);
        // A bar wider than tall is taken as horizontal and skipped, as are hidden or disabled bars
        // and those with no range to scroll.
        if (!b || !b->IsShown() || !b->IsEnabled() || b->Height() < b->Width() || b->GetMaxPos() <= 0)
            continue;
        const CRectangulo& rc = b->GetRect();
        // The distance is 0 inside the bar's span. The right edge is exclusive, so a point exactly
        // on it is already 1 pixel away; dy treats the bottom edge alike.
        const int dx = pt.x < rc.left ? rc.left - pt.x : pt.x >= rc.right ? pt.x - rc.right + 1 : 0;
        const int dy = pt.y < rc.top ? rc.top - pt.y : pt.y >= rc.bottom ? pt.y - rc.bottom + 1 : 0;
        // Height differences weigh four times as much: a bar 30 pixels to the side at the point's
        // height scores 30 and beats one 10 pixels straight below, which scores 40. On a tie the
        // earlier child, lower in the stack, is kept.
        const int distancia = dx + 4 * dy;
        if (!barra || distancia < mejor) {
            barra = b;
            mejor = distancia;
        }
    }
    if (barra) {
        barra->Rueda(pasos);
        return;
    }
    if (m_pPadre)
        m_pPadre->GFXEvMouseWheel(CPunto(pt.x + m_rc.left, pt.y + m_rc.top), pasos, teclas);
}
void CRORIridow::GFXEvMouseIn(const CPunto&, uint32_t) {}
void CRORIridow::GFXEvMouseOut(const CPunto&, uint32_t) {}
void CRORIridow::GFXEvTimer(uint32_t, uint32_t) {}
void CRORIridow::GFXEvKeyboardFocus() {}
bool CRORIridow::GFXEvLooseKeyboardFocus() { return false; }

void CRORIridow::GFXEvKeyDown(int tecla, int repeticion, uint32_t flags)
{
    // The modal window is where keys stop, so windows behind it do not receive them through this
    // path. An override that does not call the base keeps the key to itself.
    if (m_pPadre && this != modalWindow)
        m_pPadre->GFXEvKeyDown(tecla, repeticion, flags);
}

void CRORIridow::GFXEvKeyUp(int tecla, uint32_t flags)
{
    if (m_pPadre && this != modalWindow)
        m_pPadre->GFXEvKeyUp(tecla, flags);
}

bool CRORIridow::GFXEvChar(unsigned char c, int repeticion)
{
    // False means that no window up to the modal one, or to the root, used the character.
    return m_pPadre && this != modalWindow && m_pPadre->GFXEvChar(c, repeticion);
}

bool CRORIridow::AceptaPunto(const CPunto&) const
{
    return true;
}

bool CRORIridow::Notify(int evento, CRORIridow* control)
{
    // The control pointer is passed on unchanged, so a handler far above still knows which control
    // sent the event.
    return m_pPadre && m_pPadre->Notify(evento, control);
}

bool CRORIridow::NotificarPadre(int evento)
{
    // Starts at the parent, so the window's own Notify is not asked about events it sends itself.
    return m_pPadre && m_pPadre->Notify(evento, this);
}
