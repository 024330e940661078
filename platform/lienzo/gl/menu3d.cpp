// The 3D menus' logic: fonts by name, sprites, option states and sizes, edit boxes, progress bars, cursor, choice and the menu list.
#include "platform/lienzo/gl/menu3d.h"

#include <algorithm>

#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gl/dispositivo3d.h"

// Keeps the state of on-screen menus and turns keys, clicks and pointer moves into cursor moves
// and choices, without drawing text or bars itself. Input enters through the menu list, which
// picks one menu; that menu finds the option concerned, changes its state and reports a choice
// through the virtual AvisaClick. The cursor index and the options' states are separate data, so
// code that moves the cursor by hand must update both. Menus of bars lay out their rows again
// whenever the cursor moves, which is how they scroll. The list owns its menus, while a menu only
// points to its options.
CGFX3DFont FNT3D_DEFECTO;
// Defined after the default font, so it is destroyed before it: menus deleted by the list's
// destructor can still reach the font their options fall back to.
CGFX3DMenuList ListaMenus;

// ---- fonts ------------------------------------------------------------------------------

bool CGFX3DFont::Create(const char* recurso)
{
    m_sNombre = recurso ? recurso : "";
    return !m_sNombre.empty();
}

// The font is looked up by name at each call, so nothing is cached here; a null text is measured
// as an empty one.
CTamano CGFX3DFont::Medida(const char* texto) const { return GFXGetFontInfo(Nombre())->TextSize(texto ? texto : ""); }

int CGFX3DFont::Alto() const { return GFXGetFontInfo(Nombre())->GetHeight(); }

// ---- sprites ----------------------------------------------------------------------------

bool CGFX3DSprite::Create(uint32_t argb, const SArea3D& pantalla, CGFX3DTexture* textura, const SArea3D& areaTextura,
                          int conversion1, int conversion2, float angulo)
{
    m_nColor = argb;
    m_Pantalla = pantalla;
    // Only the pointer is kept and Destroy does not delete it, so the texture must outlive the
    // sprite's use.
    m_pTextura = textura;
    m_Textura = areaTextura;
    m_nConversion1 = conversion1;
    m_nConversion2 = conversion2;
    m_fAngulo = angulo;
    m_bCreado = true;
    return true;
}

void CGFX3DSprite::Destroy()
{
    m_bCreado = false;
    m_pTextura = nullptr;
}

// ---- options ----------------------------------------------------------------------------

bool CGFX3DMenuOption::Create(const char* nombre, const char* texto, int x, int y, int ancho, int alto)
{
    PonNombreOpcion(nombre);
    PonTexto(texto);
    m_nX = x;
    m_nY = y;
    m_nAncho = ancho;
    m_nAlto = alto;
    // State and enabled flag start afresh, but font, colours and owning menu stay as they were, so
    // a font set before Create is the one measured below.
    m_nEstado = OPC3D_NORMAL;
    m_bActiva = true;
    DeterminaTamanio();
    return true;
}

// Name, place, state and the menu's pointer to the option all stay. An option sized by its text
// (-1) now measures 0 by 0, so no click can hit it.
void CGFX3DMenuOption::Destroy()
{
    m_sTexto.clear();
    m_nAnchoTexto = m_nAltoTexto = 0;
}

int CGFX3DMenuOption::PonEstado(int estado)
{
    m_nEstado = estado;
    return 1;
}

bool CGFX3DMenuOption::Seleccionable() const
{
    // The state values are powers of two but are compared whole, not as bit flags: a state of 20
    // (4 + 16) would count neither as text nor as selected.
    return m_bActiva && m_nEstado != OPC3D_TEXTO && m_nEstado != OPC3D_INICIAL;
}

// The measure is a snapshot. Setting another font, or a text through the base PonTexto, does not
// refresh it, so call this again when the size comes from the text.
void CGFX3DMenuOption::DeterminaTamanio()
{
    const CTamano t = Fuente()->Medida(m_sTexto.c_str());
    m_nAnchoTexto = t.cx;
    m_nAltoTexto = t.cy;
}

int CGFX3DMenuOption::AccionesRatonClickIzquierdo(const CPunto& p)
{
    (void)p;
    const int r = PonEstado(OPC3D_SELECCIONADA);
    if (m_pMenu) {
        // State and cursor are both set before AvisaClick, since a derived menu may read either to
        // learn what was chosen. If the option is no longer in the list, IndiceDe gives -1 and
        // PonOpcionActual ignores it.
        m_pMenu->PonOpcionActual(m_pMenu->IndiceDe(this));
        return m_pMenu->AvisaClick();
    }
    return r;
}

uint32_t CGFX3DMenuOption::ColorEstado() const
{
    // Being disabled wins over the state, so a disabled option never shows the selected colour.
    if (!m_bActiva)
        return m_nColorDesactivado;
    if (m_nEstado == OPC3D_SELECCIONADA || m_nEstado == OPC3D_RESALTADA)
        return 0xFFFF40;
    return m_nColorTexto;
}

// Length is counted in bytes and backspace removes one byte. With a maximum of 3 and "abc" typed,
// a further "d" changes nothing and PonTexto is not called.
void CGFX3DMOEditBox::EvChar(unsigned char c)
{
    std::string t = Texto();
    if (c == 8) {
        if (!t.empty())
            t.pop_back();
    } else if (c >= 32 && c != 127 && static_cast<int>(t.size()) < m_nMaximo) {
        t.push_back(static_cast<char>(c));
    } else {
        return;
    }
    PonTexto(t.c_str());
}

bool CGFX3DBarraProgreso::Create(const char* nombre, int x, int y, int ancho, int alto, float minimo, float maximo,
                                 float valor)
{
    CGFX3DMenuOption::Create(nombre, "", x, y, ancho, alto);
    // A bar takes the plain text state, so the cursor and the mouse pass over it.
    PonEstado(OPC3D_TEXTO);
    PonBarra(0, 0, ancho, alto);
    PonRango(minimo, maximo);
    PonValor(valor);
    // PonRango and PonValor both mark the bar changed, so the flag has to be cleared after them
    // for a new bar to start unchanged.
    m_bCambiada = false;
    return true;
}

void CGFX3DBarraProgreso::PonBarra(int x, int y, int ancho, int alto)
{
    m_nBx = x;
    m_nBy = y;
    m_nBw = ancho < 0 ? 0 : ancho;
    m_nBh = alto < 0 ? 0 : alto;
}

void CGFX3DBarraProgreso::PonRango(float minimo, float maximo)
{
    m_fMinimo = minimo;
    m_fMaximo = maximo;
    // The current value is fitted into the new range at once, which also marks the bar changed.
    PonValor(m_fValor);
}

void CGFX3DBarraProgreso::PonValor(float valor)
{
    // The ends may come in either order: with a range of 10 to 0, a value of 12 is cut to 10.
    const float lo = std::min(m_fMinimo, m_fMaximo), hi = std::max(m_fMinimo, m_fMaximo);
    // Not-a-number falls to the minimum.
    m_fValor = valor >= lo ? (valor <= hi ? valor : hi) : lo;
    m_bCambiada = true;
}

float CGFX3DBarraProgreso::Fraccion() const
{
    const float rango = m_fMaximo - m_fMinimo;
    // An empty or reversed range, or one that is not a number, gives 0 and avoids the division.
    // Otherwise a value of 50 in 20 to 80 gives 30 / 60 = 0.5.
    if (!(rango > 0.0f))
        return 0.0f;
    const float f = (m_fValor - m_fMinimo) / rango;
    return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
}

// ---- menus ------------------------------------------------------------------------------

CGFX3DMenu::CGFX3DMenu() = default;

// The options are not touched: they usually are members of the derived menu, gone by now.
CGFX3DMenu::~CGFX3DMenu() = default;

bool CGFX3DMenu::Create(const char* texto)
{
    m_Opcion.Create("", texto);
    return true;
}

void CGFX3DMenu::PonNombre(const char* n)
{
    m_sNombre = n ? n : "";
}

void CGFX3DMenu::Destroy()
{
    // Only the pointers go; the options themselves belong to whoever made them.
    m_aOpciones.clear();
    m_nActual = 0;
    m_Opcion.Destroy();
}

void CGFX3DMenu::AniadeOpcion(CGFX3DMenuOption* o)
{
    // An option held twice would get two cursor stops and make IndiceDe ambiguous, so a repeat is
    // ignored.
    if (!o || IndiceDe(o) >= 0)
        return;
    o->m_pMenu = this;
    m_aOpciones.push_back(o);
}

CGFX3DMenuOption* CGFX3DMenu::Opcion(int i) const
{
    return i >= 0 && i < NumOpciones() ? m_aOpciones[static_cast<std::size_t>(i)] : nullptr;
}

int CGFX3DMenu::IndiceDe(const CGFX3DMenuOption* o) const
{
    for (int i = 0; i < NumOpciones(); ++i)
        if (m_aOpciones[static_cast<std::size_t>(i)] == o)
            return i;
    return -1;
}

// Moves the index only: neither the old option's state nor the new one's changes, so callers set
// those themselves. An index out of range leaves the cursor alone.
void CGFX3DMenu::PonOpcionActual(int i)
{
    if (i >= 0 && i < NumOpciones()) {
        m_nActual = i;
        CursorMovido();
    }
}

// Goes by state and not by cursor. The two can differ: a new menu has its cursor at 0 while no
// option is selected yet.
int CGFX3DMenu::OpcionSeleccionada() const
{
    for (int i = 0; i < NumOpciones(); ++i)
        if (m_aOpciones[static_cast<std::size_t>(i)]->Estado() == OPC3D_SELECCIONADA)
            return i;
    return -1;
}

void CGFX3DMenu::ActivaOpcion(int i)
{
    if (CGFX3DMenuOption* o = Opcion(i))
        o->PonActiva(true);
}

void CGFX3DMenu::DesactivaOpcion(int i)
{
    CGFX3DMenuOption* o = Opcion(i);
    if (!o)
        return;
    o->PonActiva(false);
    if (o->Estado() == OPC3D_SELECCIONADA)
        o->PonEstado(OPC3D_NORMAL);
    // The option is already disabled here, so the search cannot settle on it again. If no other
    // can be selected, the index stays on it, and EvPulsa then refuses it.
    if (i == m_nActual)
        MueveCursor(1);
}

void CGFX3DMenu::MueveCursor(int paso)
{
    const int n = NumOpciones();
    if (n == 0)
        return;
    // A cursor outside the list starts one step before the wanted end: going down from n - 1 lands
    // first on 0, going up from 0 lands first on n - 1.
    int i = m_nActual < 0 || m_nActual >= n ? (paso > 0 ? n - 1 : 0) : m_nActual;
    for (int k = 0; k < n; ++k) {
        // Adding n keeps the remainder from going negative: with 3 options, up from 0 gives (0 - 1
        // + 3) % 3 = 2. The n turns end on the starting option, so the search stops even when
        // nothing can be selected.
        i = (i + paso + n) % n;
        CGFX3DMenuOption* o = m_aOpciones[static_cast<std::size_t>(i)];
        if (!o->Seleccionable())
            continue;
        // The old option is released before the new one is selected; the other way round, a lone
        // selectable option, being both, would end up unselected.
        if (CGFX3DMenuOption* viejo = Opcion(m_nActual); viejo && viejo->Estado() == OPC3D_SELECCIONADA)
            viejo->PonEstado(OPC3D_NORMAL);
        m_nActual = i;
        o->PonEstado(OPC3D_SELECCIONADA);
        CursorMovido();
        return;
    }
}

void CGFX3DMenu::EvTeclaArriba() { MueveCursor(-1); }
void CGFX3DMenu::EvTeclaAbajo() { MueveCursor(1); }

void CGFX3DMenu::EvPulsa()
{
    CGFX3DMenuOption* o = Opcion(m_nActual);
    if (!o || !o->Seleccionable())
        return;
    // Set before the notice, so that AvisaClick finds the choice through OpcionSeleccionada.
    o->PonEstado(OPC3D_SELECCIONADA);
    AvisaClick();
}

void CGFX3DMenu::EvChar(unsigned char c)
{
    if (CGFX3DMenuOption* o = Opcion(m_nActual))
        o->EvChar(c);
}

bool CGFX3DMenu::Contiene(const CPunto& p) const
{
    // Right and bottom edges are excluded, so two menus side by side never both claim a pixel.
    return p.x >= m_nX && p.y >= m_nY && p.x < m_nX + m_nAncho && p.y < m_nY + m_nAlto;
}

int CGFX3DMenu::OpcionEn(const CPunto& p) const
{
    for (int i = 0; i < NumOpciones(); ++i) {
        const CGFX3DMenuOption* o = m_aOpciones[static_cast<std::size_t>(i)];
        // Options are placed relative to their menu, while the point is in screen pixels. An
        // option of zero width or height can contain no point.
        const int x = m_nX + o->X(), y = m_nY + o->Y();
        if (o->Seleccionable() && p.x >= x && p.y >= y && p.x < x + o->Ancho() && p.y < y + o->Alto())
            return i;
    }
    return -1;
}

int CGFX3DMenu::EvClickIzquierdo(const CPunto& p)
{
    const int i = OpcionEn(p);
    if (i < 0)
        return 0;
    CGFX3DMenuOption* o = m_aOpciones[static_cast<std::size_t>(i)];
    if (OpcionConValor(i)) {
        // The cursor must be on this option before the key handler runs, as that handler is given
        // no index. With a width of 101, offsets 0 to 49 go left and the rest right.
        EvRatonEncima(p);
        if (p.x < m_nX + o->X() + o->Ancho() / 2)
            EvTeclaIzquierda();
        else
            EvTeclaDerecha();
        return 1;
    }
    // The click itself releases no other option, so the old one is returned to normal here;
    // otherwise two would be in the selected state and OpcionSeleccionada would answer the first.
    if (CGFX3DMenuOption* viejo = Opcion(m_nActual); viejo && viejo != o && viejo->Estado() == OPC3D_SELECCIONADA)
        viejo->PonEstado(OPC3D_NORMAL);
    return o->AccionesRatonClickIzquierdo(p);
}

bool CGFX3DMenu::EvRatonEncima(const CPunto& p)
{
    const int i = OpcionEn(p);
    // A pointer resting on the same option answers false, so a menu is not laid out again at every
    // mouse move.
    if (i < 0 || i == m_nActual)
        return false;
    if (CGFX3DMenuOption* viejo = Opcion(m_nActual); viejo && viejo->Estado() == OPC3D_SELECCIONADA)
        viejo->PonEstado(OPC3D_NORMAL);
    m_nActual = i;
    m_aOpciones[static_cast<std::size_t>(i)]->PonEstado(OPC3D_SELECCIONADA);
    CursorMovido();
    return true;
}

// ---- menus of textured bars -------------------------------------------------------------

CGFX3DMenuAlfa::CGFX3DMenuAlfa() = default;

bool CGFX3DMenuAlfa::Create(const char* titulo, const InfoOpcionMenuAlfa& arriba, const InfoOpcionMenuAlfa& medio,
                            const InfoOpcionMenuAlfa& abajo, const InfoOpcionMenuAlfa& flechaArriba,
                            const InfoOpcionMenuAlfa& flechaAbajo)
{
    CGFX3DMenu::Create(titulo);
    m_Looks[0] = arriba;
    m_Looks[1] = medio;
    m_Looks[2] = abajo;
    m_Looks[3] = flechaArriba;
    m_Looks[4] = flechaAbajo;
    m_bElegido = 0;
    // Row sizes come from the looks, so the layout has to follow their assignment.
    Distribuye();
    return true;
}

void CGFX3DMenuAlfa::Aniade(CGFX3DMenuOption* o)
{
    AniadeOpcion(o);
    Distribuye();
}

void CGFX3DMenuAlfa::PonFilasVisibles(int n)
{
    m_nFilas = n < 1 ? 1 : n;
    Distribuye();
}

// Run after any change to the rows, the looks or the cursor. With 20 options, 14 rows and the
// cursor on 15, the first row becomes 15 - 14 + 1 = 2, showing 2 to 15.
void CGFX3DMenuAlfa::Distribuye()
{
    const int n = NumOpciones();
    const int ancho = std::max(m_Looks[1].nAncho, 1), alto = std::max(m_Looks[1].nAlto, 1);
    const int filas = std::min(n, m_nFilas);
    // The first row shown follows the cursor.
    if (m_nActual < m_nPrimera)
        m_nPrimera = m_nActual;
    if (m_nActual >= m_nPrimera + filas)
        m_nPrimera = m_nActual - filas + 1;
    // Keeps the last page full: with 20 options and 14 rows the first never passes 6. It also
    // mends the empty menu, where the step above yields 1 and this brings it back to 0.
    m_nPrimera = std::clamp(m_nPrimera, 0, std::max(0, n - filas));
    const int altoTitulo = std::max(m_Looks[0].nAlto, 1);
    for (int i = 0; i < n; ++i) {
        CGFX3DMenuOption* o = m_aOpciones[static_cast<std::size_t>(i)];
        const bool visible = i >= m_nPrimera && i < m_nPrimera + filas;
        // Rows not shown have no size, so that no click reaches them.
        o->PonPosicion(0, visible ? altoTitulo + (i - m_nPrimera) * alto : 0);
        o->PonTamanio(visible ? ancho : 0, visible ? alto : 0);
    }
    // The box covers the wider of title and rows, because the list offers the mouse only to menus
    // that contain the point.
    PonTamanio(std::max(ancho, m_Looks[0].nAncho), altoTitulo + filas * alto);
}

// ---- the menu list ----------------------------------------------------------------------

CGFX3DMenuList::~CGFX3DMenuList() { DestruyeTodosMenus(); }

void CGFX3DMenuList::AniadeMenu(CGFX3DMenu* menu)
{
    if (!menu)
        return;
    // Holding the same pointer twice would delete the menu twice.
    for (const auto& m : m_aMenus)
        if (m.get() == menu)
            return;
    m_aMenus.emplace_back(menu);
}

CGFX3DMenu* CGFX3DMenuList::ObtenerMenu(const char* nombre) const
{
    if (!nombre)
        return nullptr;
    for (const auto& m : m_aMenus)
        if (std::string(m->Nombre()) == nombre)
            return m.get();
    return nullptr;
}

CGFX3DMenu* CGFX3DMenuList::Menu(int i) const
{
    return i >= 0 && i < NumMenus() ? m_aMenus[static_cast<std::size_t>(i)].get() : nullptr;
}

void CGFX3DMenuList::EliminarMenu(CGFX3DMenu* menu)
{
    for (auto it = m_aMenus.begin(); it != m_aMenus.end(); ++it)
        if (it->get() == menu) {
            // The active pointer is cleared while the menu still exists, and the loop ends right
            // after the erase, which invalidates its iterator. The caller's pointer is dangling
            // afterwards.
            if (m_pMenuActivo == menu)
                m_pMenuActivo = nullptr;
            m_aMenus.erase(it);
            return;
        }
}

void CGFX3DMenuList::DestruyeTodosMenus()
{
    m_pMenuActivo = nullptr;
    m_bMenuAbierto = 0;
    // Deleted one by one from the end, so that a destructor may still look up the list.
    while (!m_aMenus.empty()) {
        // Taken out of the list first and deleted at the end of the turn, so a lookup made by its
        // destructor no longer finds it.
        std::unique_ptr<CGFX3DMenu> m = std::move(m_aMenus.back());
        m_aMenus.pop_back();
    }
}

bool CGFX3DMenuList::HayMenuActivo() const
{
    for (const auto& m : m_aMenus)
        if (m->Activado())
            return true;
    return false;
}

// Visibility is not asked: an active but hidden menu still takes keys, whereas the mouse needs a
// menu both shown and active.
CGFX3DMenu* CGFX3DMenuList::Destino() const
{
    if (m_pMenuActivo && m_pMenuActivo->Activado())
        for (const auto& m : m_aMenus)
            if (m.get() == m_pMenuActivo)
                return m_pMenuActivo;
    for (const auto& m : m_aMenus)
        if (m->Activado())
            return m.get();
    return nullptr;
}

void CGFX3DMenuList::EvTeclaArriba()
{
    if (CGFX3DMenu* m = Destino())
        m->EvTeclaArriba();
}

void CGFX3DMenuList::EvTeclaAbajo()
{
    if (CGFX3DMenu* m = Destino())
        m->EvTeclaAbajo();
}

void CGFX3DMenuList::EvTeclaIzquierda()
{
    if (CGFX3DMenu* m = Destino())
        m->EvTeclaIzquierda();
}

void CGFX3DMenuList::EvTeclaDerecha()
{
    if (CGFX3DMenu* m = Destino())
        m->EvTeclaDerecha();
}

void CGFX3DMenuList::EvPulsa()
{
    if (CGFX3DMenu* m = Destino())
        m->EvPulsa();
}

void CGFX3DMenuList::EvChar(unsigned char c)
{
    if (CGFX3DMenu* m = Destino())
        m->EvChar(c);
}

int CGFX3DMenuList::EvClickIzquierdo(const CPunto& p)
{
    // The menu drawn last lies on top.
    for (auto it = m_aMenus.rbegin(); it != m_aMenus.rend(); ++it) {
        CGFX3DMenu* m = it->get();
        // The topmost menu holding the point takes the click even where it has no option there:
        // the answer is then 0 and the menus beneath are not tried.
        if (m->Visible() && m->Activado() && m->Contiene(p))
            return m->EvClickIzquierdo(p);
    }
    return 0;
}

bool CGFX3DMenuList::EvRatonEncima(const CPunto& p)
{
    for (auto it = m_aMenus.rbegin(); it != m_aMenus.rend(); ++it) {
        CGFX3DMenu* m = it->get();
        if (m->Visible() && m->Activado() && m->Contiene(p))
            return m->EvRatonEncima(p);
    }
    return false;
}

// Every menu is asked, hidden or inactive ones too, so an override has to check its own
// visibility, as the menus of bars do.
bool CGFX3DMenuList::QuieroPararJuego() const
{
    for (const auto& m : m_aMenus)
        if (m->QuieroPararJuego())
            return true;
    return false;
}

bool CGFX3DMenuList::QuieroSalirJuego() const
{
    for (const auto& m : m_aMenus)
        if (m->QuieroSalirJuego())
            return true;
    return false;
}

void CGFX3DMenuList::Dibuja(CGFX3DDevice& d)
{
    // The panels drawn over a board's kept rows come in with them while they stay as they were.
    d.AbreEncimaFilas();
    // Goes by index and rereads the size each turn, so a menu added while another draws leaves no
    // stale iterator.
    for (std::size_t i = 0; i < m_aMenus.size(); ++i)
        if (m_aMenus[i]->Visible())
            m_aMenus[i]->Dibuja(d);
    d.CierraEncimaFilas();
}

void CGFX3DMenuList::DibujaEnDosPasadas(CGFX3DDevice& d, const std::function<void(CGFX3DDevice&)>& entre)
{
    d.AbreEncimaFilas();
    // The cast also matches classes derived from the menu of bars, so those wait for the second
    // pass too.
    for (std::size_t i = 0; i < m_aMenus.size(); ++i)
        if (m_aMenus[i]->Visible() && !dynamic_cast<const CGFX3DMenuAlfa*>(m_aMenus[i].get()))
            m_aMenus[i]->Dibuja(d);
    // An empty function would throw when called. Visibility is read again below, so a menu of bars
    // shown or hidden by this call is treated accordingly in the same frame.
    if (entre)
        entre(d);
    for (std::size_t i = 0; i < m_aMenus.size(); ++i)
        if (m_aMenus[i]->Visible() && dynamic_cast<const CGFX3DMenuAlfa*>(m_aMenus[i].get()))
            m_aMenus[i]->Dibuja(d);
    d.CierraEncimaFilas();
}
