// The message pump: queue, routing of mouse and keys, timers on the pump's clock, modal runs and repaints.
#include "platform/lienzo/gfx/sistema.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pantalla.h"
#include "platform/lienzo/gfx/ventana.h"
#include "platform/win/reloj.h"

namespace {

// Runs the engine's single message pump over state shared by the whole program: a queue, timers,
// the window under the pointer, focus, capture, damage and a stack of modal windows. A step takes
// one queued message, or else repaints, or else fires one due timer. Mouse messages are routed by
// hit testing and keys by focus, both confined to the innermost modal window. A modal run repeats
// these steps, then turns to idle work, script steps and waiting. Handlers may close windows, move
// the focus or start nested runs, so state is updated before a handler is called and checked again
// afterwards.
struct Temporizador {
    CRORIridow* ventana;
    uint32_t id;
    uint32_t periodo;  // ms, at least 1
    uint32_t vence;    // clock value of the next delivery
    uint64_t orden;    // ties go to the timer set first
};

std::deque<GFXMensaje> g_cola;
std::vector<Temporizador> g_temporizadores;
uint64_t g_nOrden = 0;
bool g_bRelojVirtual = false;
uint32_t g_nBaseVirtual = 0;
// Added to whichever clock is in use; advancing the clock and switching between real and virtual
// time both work by changing it.
uint32_t g_nDesplazamiento = 0;
CRORIridow* g_pPrincipal = nullptr;
std::vector<CRORIridow*> g_aRaices;  // windows without a parent when there is no main window
CRORIridow* g_pFoco = nullptr;
CRORIridow* g_pEncima = nullptr;
CRORIridow* g_pCaptura = nullptr;
CPunto g_ptRaton;  // the pointer's last position
CRORIridow* g_pToolTip = nullptr;
std::string g_sCursor;
CGFXSurface g_Pantalla;
int g_nAnchoPantalla = 800, g_nAltoPantalla = 600;
// The part of the screen picture that still has to be repainted, kept as one rectangle in screen
// coordinates.
CRectangulo g_rcSucio;
int g_nBrillo = 256;
std::vector<CRORIridow*> g_aModales;  // innermost last
std::function<void(CRORIridow*)> g_fnSinEntrada;
bool g_bFinAvisado = false;  // the line saying why the program ends is written
std::deque<std::function<void()>> g_guion;
// Above 0 a window may still have a handler on the call stack, so Eliminar puts off the delete.
int g_nDespachos = 0;                     // handlers running now (nested)
std::vector<CRORIridow*> g_aPorEliminar;  // windows to delete when none runs

// Signed distance from `ahora` to `momento` on the wrapping clock.
int32_t Distancia(uint32_t momento, uint32_t ahora) { return static_cast<int32_t>(momento - ahora); }

}  // namespace

// Marks the handling of one message, timer or script step; windows deleted
// meanwhile are deleted when the outermost handling ends.
class CGFXSistema::Despacho {
public:
    Despacho() { ++g_nDespachos; }
    ~Despacho()
    {
        // A nested handling, such as one inside a modal run started by a handler, leaves the list
        // to the outermost one.
        if (--g_nDespachos > 0)
            return;
        while (!g_aPorEliminar.empty()) {
            CRORIridow* v = g_aPorEliminar.back();
            // The window leaves the list before it is deleted, so that a handling started from its
            // destructor cannot find it here and delete it twice.
            g_aPorEliminar.pop_back();
            delete v;
        }
    }
    Despacho(const Despacho&) = delete;
    Despacho& operator=(const Despacho&) = delete;
};

// Deletes at once when no handler runs. Otherwise the window is closed now and its memory is kept
// until the outermost handling ends, because a handler may be deleting its own window.
void CGFXSistema::Eliminar(CRORIridow* v)
{
    if (!v)
        return;
    if (g_nDespachos == 0) {
        delete v;
        return;
    }
    v->Close();
    // A window handed in twice is listed once, which prevents a double delete.
    if (std::find(g_aPorEliminar.begin(), g_aPorEliminar.end(), v) == g_aPorEliminar.end())
        g_aPorEliminar.push_back(v);
}

// ---- input --------------------------------------------------------------------

void CGFXSistema::Encolar(GFXMensaje m) { g_cola.push_back(std::move(m)); }
bool CGFXSistema::HayMensajes() { return !g_cola.empty(); }

// ---- clock --------------------------------------------------------------------

uint32_t CGFXSistema::Ahora() { return (g_bRelojVirtual ? g_nBaseVirtual : timeGetTime()) + g_nDesplazamiento; }

// The offset is recomputed so that the reading does not jump. If the clock reads 5000 while
// timeGetTime gives 3000, the offset becomes 2000; a virtual clock then stays at 5000 until
// Avanzar moves it.
void CGFXSistema::UsarRelojVirtual(bool virtual_)
{
    if (virtual_ == g_bRelojVirtual)
        return;
    // The clock goes on from where it stands.
    const uint32_t ahora = Ahora();
    g_bRelojVirtual = virtual_;
    g_nBaseVirtual = timeGetTime();
    g_nDesplazamiento = ahora - (virtual_ ? g_nBaseVirtual : timeGetTime());
}

bool CGFXSistema::RelojVirtual() { return g_bRelojVirtual; }

// Moves in hops from one due timer to the next, so each handler sees the clock at its own due
// time. With a 10 ms timer just set on the virtual clock, Avanzar(25) fires it at 10 and at 20 and
// then adds the last 5. A handler that sets or kills timers is taken into account, since the list
// is searched again after each hop.
void CGFXSistema::Avanzar(uint32_t ms)
{
    uint32_t resto = ms;
    for (;;) {
        const uint32_t ahora = Ahora();
        int64_t mejor = -1;
        for (const Temporizador& t : g_temporizadores) {
            // An overdue timer counts as distance 0, so it fires without moving the clock. The
            // subtraction allows for the 32-bit wrap: from 0xFFFFFFFB to 5 is 10 ms. This holds
            // for spans below 2^31 ms.
            const int64_t d = std::max<int32_t>(Distancia(t.vence, ahora), 0);
            if (d <= resto && (mejor < 0 || d < mejor))
                mejor = d;
        }
        if (mejor < 0) {
            g_nDesplazamiento += resto;
            return;
        }
        g_nDesplazamiento += static_cast<uint32_t>(mejor);
        resto -= static_cast<uint32_t>(mejor);
        DispararTemporizador();
    }
}

// ---- timers ---------------------------------------------------------------------

void CGFXSistema::PonerTemporizador(CRORIridow* v, uint32_t id, uint32_t ms)
{
    // A period of 0 would divide by zero in DispararTemporizador and would keep Avanzar from
    // getting ahead.
    const uint32_t periodo = std::max<uint32_t>(ms, 1);
    for (Temporizador& t : g_temporizadores)
        if (t.ventana == v && t.id == id) {
            t.periodo = periodo;
            t.vence = Ahora() + periodo;
            return;
        }
    g_temporizadores.push_back(Temporizador{v, id, periodo, Ahora() + periodo, g_nOrden++});
}

void CGFXSistema::QuitarTemporizador(CRORIridow* v, uint32_t id)
{
    std::erase_if(g_temporizadores, [&](const Temporizador& t) { return t.ventana == v && t.id == id; });
}

bool CGFXSistema::TieneTemporizador(const CRORIridow* v, uint32_t id)
{
    return std::any_of(g_temporizadores.begin(), g_temporizadores.end(),
                       [&](const Temporizador& t) { return t.ventana == v && t.id == id; });
}

// Milliseconds until the next timer: 0 when one is already due, -1 when there is none.
int64_t CGFXSistema::ProximoTemporizador()
{
    const uint32_t ahora = Ahora();
    int64_t mejor = -1;
    for (const Temporizador& t : g_temporizadores) {
        const int64_t d = std::max<int32_t>(Distancia(t.vence, ahora), 0);
        if (mejor < 0 || d < mejor)
            mejor = d;
    }
    return mejor;
}

// Fires at most one timer, the one longest overdue, and tells whether it did.
bool CGFXSistema::DispararTemporizador()
{
    const uint32_t ahora = Ahora();
    Temporizador* elegido = nullptr;
    for (Temporizador& t : g_temporizadores) {
        const int32_t d = Distancia(t.vence, ahora);
        if (d > 0)
            continue;
        if (!elegido || d < Distancia(elegido->vence, ahora) ||
            (d == Distancia(elegido->vence, ahora) && t.orden < elegido->orden))
            elegido = &t;
    }
    if (!elegido)
        return false;
    // The next delivery is set before the handler runs: it may kill the timer,
    // set it again or close the window.
    const uint32_t cuenta = 1 + (ahora - elegido->vence) / elegido->periodo;
    elegido->vence += cuenta * elegido->periodo;
    // Window and id are copied out because the handler may change the timer list, after which
    // `elegido` would point nowhere valid.
    CRORIridow* v = elegido->ventana;
    const uint32_t id = elegido->id;
    Despacho despacho;
    v->GFXEvTimer(id, cuenta);
    return true;
}

// ---- windows ----------------------------------------------------------------------

void CGFXSistema::PonerPrincipal(CRORIridow* v)
{
    // The main window is taken out of the roots, so it is not held in both places. While it is
    // set, painting and hit testing start from it and leave the roots aside.
    g_pPrincipal = v;
    if (v)
        std::erase(g_aRaices, v);
}

CRORIridow* CGFXSistema::Principal() { return g_pPrincipal; }

void CGFXSistema::VentanaCreada(CRORIridow* v)
{
    if (v != g_pPrincipal && std::find(g_aRaices.begin(), g_aRaices.end(), v) == g_aRaices.end())
        g_aRaices.push_back(v);
}

// Drops the pump's timers, root entry, focus, pointer, capture and tooltip references to a closing
// window. The focus and mouse-out handlers are not called for it.
void CGFXSistema::VentanaCerrada(CRORIridow* v)
{
    std::erase_if(g_temporizadores, [v](const Temporizador& t) { return t.ventana == v; });
    std::erase(g_aRaices, v);
    if (g_pFoco == v)
        g_pFoco = nullptr;
    if (g_pEncima == v) {
        g_pEncima = nullptr;
        // Its tooltip goes with it (the pointer is over no window until it moves again).
        if (g_pToolTip && g_pToolTip != v)
            g_pToolTip->SetText("");
    }
    if (g_pCaptura == v)
        g_pCaptura = nullptr;
    if (g_pToolTip == v)
        g_pToolTip = nullptr;
    // A window closed during its own modal run ends that run.
    if (std::find(g_aModales.begin(), g_aModales.end(), v) != g_aModales.end())
        v->m_bFinModal = true;
}

CRORIridow* CGFXSistema::Foco() { return g_pFoco; }

void CGFXSistema::PonerFoco(CRORIridow* v)
{
    if (v == g_pFoco || (v && !v->IsCreated()))
        return;
    CRORIridow* anterior = g_pFoco;
    // The new focus is in place before the old window is told, so its handler sees the final
    // state. That handler may move the focus again or close `v`; the check below then keeps `v`
    // from being told of a focus it no longer has.
    g_pFoco = v;
    if (anterior)
        anterior->GFXEvLooseKeyboardFocus();
    if (v && g_pFoco == v)
        v->GFXEvKeyboardFocus();
}

CRORIridow* CGFXSistema::Encima() { return g_pEncima; }
CRORIridow* CGFXSistema::ToolTipFijo() { return g_pToolTip; }
void CGFXSistema::PonerToolTipFijo(CRORIridow* v) { g_pToolTip = v; }
const char* CGFXSistema::Cursor() { return g_sCursor.c_str(); }

void CGFXSistema::PonerCursor(const char* nombre)
{
    g_sCursor = nombre ? nombre : "";
    CGFXPantalla::PonerCursor(g_sCursor.c_str());
}

// ---- paint --------------------------------------------------------------------------

CGFXSurface& CGFXSistema::Pantalla()
{
    // The picture is made on first use, at the size set by then.
    if (g_Pantalla.IsEmpty())
        g_Pantalla.Create(g_nAnchoPantalla, g_nAltoPantalla, 32);
    return g_Pantalla;
}

void CGFXSistema::CambiarTamanoPantalla(int ancho, int alto)
{
    // A size outside 1..16384 is ignored and the current picture stays.
    if (ancho < 1 || alto < 1 || ancho > 16384 || alto > 16384)
        return;
    g_nAnchoPantalla = ancho;
    g_nAltoPantalla = alto;
    // The new picture has none of the old contents to rely on, so all of it is marked for
    // repainting.
    g_Pantalla.Create(ancho, alto, 32);
    g_rcSucio = g_Pantalla.Rect();
}

void CGFXSistema::Invalidar(const CRectangulo& rcPantalla)
{
    g_rcSucio = g_rcSucio.Union(rcPantalla.Interseccion(Pantalla().Rect()));
}

void CGFXSistema::Repintar()
{
    if (g_rcSucio.IsEmpty())
        return;
    // The damage is taken and cleared before painting, so that anything invalidated by a paint
    // handler stays pending for the next repaint instead of being lost.
    const CRectangulo rc = g_rcSucio;
    g_rcSucio = CRectangulo();
    RepintarYa(rc);
}

// Paints the given area at once, whether or not it was marked, and shows the result. The damage
// still pending is left as it is.
void CGFXSistema::RepintarYa(const CRectangulo& rcPantalla)
{
    CGFXSurface& pantalla = Pantalla();
    const CRectangulo rc = rcPantalla.Interseccion(pantalla.Rect());
    if (rc.IsEmpty())
        return;
    // What no window covers stays black.
    pantalla.ResetClip();
    pantalla.FillRect(rc, CColor(0, 0, 0));
    // The legibility check judges what this repaint draws; the zone is taken off however it ends.
    struct CZona {
        CZona(const CGFXSurface& s, const CRectangulo& r) { GFXPonerZonaRepintada(&s, r); }
        ~CZona() { GFXPonerZonaRepintada(nullptr, CRectangulo()); }
    } zona(pantalla, rc);
    if (g_pPrincipal) {
        PintarArbol(g_pPrincipal, rc);
    } else {
        // The loop runs over a copy, so a paint handler that adds or removes a root does not
        // invalidate its iterators.
        const std::vector<CRORIridow*> raices = g_aRaices;
        for (CRORIridow* v : raices)
            PintarArbol(v, rc);
    }
    Presentar();
}

// Paints a window and then its children in list order, so later children lie on top; BuscarVentana
// walks the same list backwards to match.
void CGFXSistema::PintarArbol(CRORIridow* v, const CRectangulo& recorte)
{
    if (!v->m_bCreada || !v->m_bVisible)
        return;
    const CRectangulo abs = v->GetAbsRect();
    const CRectangulo clip = abs.Interseccion(recorte);
    if (clip.IsEmpty())
        return;
    CGFXDrawContext dc(Pantalla(), abs.TopLeft(), clip);
    dc.SetWindow(v);
    dc.SetFont(v->m_pFuente);
    dc.SetColorFG(v->m_cFrente.EsNinguno() ? CColor(0, 0, 0) : v->m_cFrente);
    dc.SetColorBG(v->m_cFondo);
    int flags = 0;
    // When both styles of a pair are set, left wins over right and top over bottom.
    if (v->m_nEstilo & GFX_WS_TEXTO_IZQUIERDA)
        flags |= GFX_TXT_IZQUIERDA;
    else if (v->m_nEstilo & GFX_WS_TEXTO_DERECHA)
        flags |= GFX_TXT_DERECHA;
    if (v->m_nEstilo & GFX_WS_TEXTO_ARRIBA)
        flags |= GFX_TXT_ARRIBA;
    else if (v->m_nEstilo & GFX_WS_TEXTO_ABAJO)
        flags |= GFX_TXT_ABAJO;
    dc.SetTextFlags(flags);
    v->PaintWindow(dc);
    const std::vector<CRORIridow*> hijos = v->m_aHijos;
    for (CRORIridow* h : hijos)
        PintarArbol(h, clip);
}

int CGFXSistema::Brillo() { return g_nBrillo; }

void CGFXSistema::PonerBrillo(int brillo)
{
    g_nBrillo = std::clamp(brillo, 0, 256);
    Presentar();
}

void CGFXSistema::Presentar()
{
    if (CGFXPantalla::Abierta())
        CGFXPantalla::Presentar(Pantalla(), g_nBrillo);
}

// ---- routing ---------------------------------------------------------------------------

CRORIridow* CGFXSistema::BuscarVentana(const CPunto& pt)
{
    struct Busqueda {
        const CPunto& pt;
        CRORIridow* En(CRORIridow* v, const CPunto& origenPadre) const
        {
            // A hidden or disabled window takes its children out of the search as well, and
            // whatever lies beneath it can be found instead.
            if (!v->m_bCreada || !v->m_bVisible || !v->IsEnabled())
                return nullptr;
            // Window rectangles are relative to the parent, so the origin is carried down: a child
            // at (10, 20) in a parent at (100, 50) is tested at (110, 70).
            const CRectangulo abs = v->m_rc.Desplazado(origenPadre.x, origenPadre.y);
            if (!abs.Contiene(pt) || !v->AceptaPunto(CPunto(pt.x - abs.left, pt.y - abs.top)))
                return nullptr;
            for (auto it = v->m_aHijos.rbegin(); it != v->m_aHijos.rend(); ++it)
                if (CRORIridow* h = En(*it, abs.TopLeft()))
                    return h;
            return v;
        }
    } busqueda{pt};
    // A modal window may have a parent, so its search starts from that parent's screen origin; the
    // main window and the roots start from (0, 0).
    auto origen = [](CRORIridow* v) { return v->m_pPadre ? v->m_pPadre->GetAbsRect().TopLeft() : CPunto(); };
    if (CRORIridow* modal = VentanaModal())
        return modal->IsShown() ? busqueda.En(modal, origen(modal)) : nullptr;
    if (g_pPrincipal)
        return busqueda.En(g_pPrincipal, CPunto());
    for (auto it = g_aRaices.rbegin(); it != g_aRaices.rend(); ++it)
        if (CRORIridow* v = busqueda.En(*it, CPunto()))
            return v;
    return nullptr;
}

CRORIridow* CGFXSistema::DestinoTeclado()
{
    CRORIridow* modal = VentanaModal();
    // The focus gets the keys only while its window is shown, enabled and, in a modal run, inside
    // the modal window. A focus left outside is not cleared, so it takes keys again once the run
    // ends.
    if (g_pFoco && g_pFoco->IsCreated() && g_pFoco->IsShown() && g_pFoco->IsEnabled() &&
        (!modal || g_pFoco->IsDescendantOf(modal)))
        return g_pFoco;
    if (modal)
        return modal;
    if (g_pPrincipal)
        return g_pPrincipal;
    // Without a main window the root created last takes the keys; null when there is none.
    return g_aRaices.empty() ? nullptr : g_aRaices.back();
}

void CGFXSistema::ActualizarEncima(CRORIridow* nueva, const CPunto& pt, uint32_t teclas)
{
    if (nueva == g_pEncima)
        return;
    CRORIridow* anterior = g_pEncima;
    // Stored before any handler runs: the mouse-out handler may close the new window or start a
    // modal run, and the check before GFXEvMouseIn then skips a window that is no longer under the
    // pointer.
    g_pEncima = nueva;
    if (g_pToolTip && g_pToolTip != nueva)
        g_pToolTip->SetText(nueva ? nueva->GetToolTipText() : "");
    if (anterior)
        anterior->GFXEvMouseOut(anterior->AbsToCli(pt), teclas);
    if (nueva && g_pEncima == nueva)
        nueva->GFXEvMouseIn(nueva->AbsToCli(pt), teclas);
}

CPunto CGFXSistema::PosicionRaton()
{
    return g_ptRaton;
}

void CGFXSistema::DespacharRaton(GFXMensaje& m)
{
    g_ptRaton = m.pt;
    ActualizarEncima(BuscarVentana(m.pt), m.pt, m.teclas);
    // Capture keeps a drag going after the pointer leaves the window, so it covers moves and the
    // left release. The wheel and the right button go to the window under the pointer.
    const bool sigueCaptura = m.tipo == GFXMensaje::RatonMover || m.tipo == GFXMensaje::RatonIzqArriba;
    // The hit test is repeated because the mouse-in and mouse-out handlers just called may have
    // closed or moved windows.
    CRORIridow* destino = g_pCaptura && sigueCaptura ? g_pCaptura : BuscarVentana(m.pt);
    // Capture ends before the release handler runs, and even when the release finds no window.
    if (m.tipo == GFXMensaje::RatonIzqArriba)
        g_pCaptura = nullptr;
    if (!destino)
        return;
    // For a captured window this point can be negative or beyond its size.
    const CPunto local = destino->AbsToCli(m.pt);
    switch (m.tipo) {
    case GFXMensaje::RatonMover: destino->GFXEvMouseMove(local, m.teclas); break;
    case GFXMensaje::RatonIzqAbajo:
        // Capture is set before the handler, since the handler may close this window or open a
        // modal run, and both clear it. Setting it afterwards would bring the capture back.
        g_pCaptura = destino;
        destino->GFXEvMouseLDown(local, m.teclas);
        break;
    case GFXMensaje::RatonIzqArriba: destino->GFXEvMouseLUp(local, m.teclas); break;
    case GFXMensaje::RatonIzqDoble:
        g_pCaptura = destino;
        destino->GFXEvMouseLDblClick(local, m.teclas);
        break;
    case GFXMensaje::RatonDerAbajo: destino->GFXEvMouseRDown(local, m.teclas); break;
    case GFXMensaje::RatonDerArriba: destino->GFXEvMouseRUp(local, m.teclas); break;
    case GFXMensaje::RatonDerDoble: destino->GFXEvMouseRDblClick(local, m.teclas); break;
    case GFXMensaje::RatonRueda: destino->GFXEvMouseWheel(local, m.rueda, m.teclas); break;
    default: break;
    }
}

void CGFXSistema::DespacharTecla(GFXMensaje& m)
{
    // The key state is recorded even when no window takes the key; the mask keeps the index within
    // 0..511.
    if (m.tipo == GFXMensaje::TeclaAbajo || m.tipo == GFXMensaje::TeclaArriba)
        CRORIridow::keyboardMap[m.tecla & 511] = m.tipo == GFXMensaje::TeclaAbajo ? 1 : 0;
    CRORIridow* destino = DestinoTeclado();
    if (!destino)
        return;
    if (m.tipo == GFXMensaje::TeclaAbajo)
        destino->GFXEvKeyDown(m.tecla, m.repeticion, m.teclas);
    else if (m.tipo == GFXMensaje::TeclaArriba)
        destino->GFXEvKeyUp(m.tecla, m.teclas);
    else
        destino->GFXEvChar(m.car, m.repeticion);
}

void CGFXSistema::Despachar(GFXMensaje& m)
{
    Despacho despacho;
    switch (m.tipo) {
    case GFXMensaje::TeclaAbajo:
    case GFXMensaje::TeclaArriba:
    case GFXMensaje::Caracter: DespacharTecla(m); break;
    // Closing the display window goes through the same handler as a run left without input; if
    // that handler does not deal with it, the exception is thrown.
    case GFXMensaje::Cierre: SinEntrada(VentanaModal()); break;
    case GFXMensaje::Accion:
        if (m.accion)
            m.accion();
        break;
    default: DespacharRaton(m); break;
    }
}

// ---- pump and modal runs -----------------------------------------------------------------

bool CGFXSistema::Paso()
{
    CGFXPantalla::LeerEventos();
    if (!g_cola.empty()) {
        // The message leaves the queue before it is handled, because a nested modal run in its
        // handler takes messages from the same queue.
        GFXMensaje m = std::move(g_cola.front());
        g_cola.pop_front();
        Despachar(m);
        return true;
    }
    // Painting comes before timers, so that timers that keep falling due (a
    // handler slower than its period) never keep the screen from being drawn.
    if (!g_rcSucio.IsEmpty()) {
        Repintar();
        return true;
    }
    if (DispararTemporizador())
        return true;
    return false;
}

void CGFXSistema::ProcesarPendientes()
{
    // Ends when a step finds nothing to do. Script steps are not taken here, as they belong to
    // EjecutarModal.
    while (Paso()) {
    }
}

CRORIridow* CGFXSistema::VentanaModal() { return g_aModales.empty() ? nullptr : g_aModales.back(); }
int CGFXSistema::ProfundidadModal() { return static_cast<int>(g_aModales.size()); }

void CGFXSistema::PonerSinEntrada(std::function<void(CRORIridow*)> fn) { g_fnSinEntrada = std::move(fn); }

void CGFXSistema::AvisarFinSinEntrada(bool ventanaCerrada)
{
    // The line is written once until Reiniciar, however many nested runs end for the same reason.
    if (g_bFinAvisado)
        return;
    g_bFinAvisado = true;
    std::fputs(ventanaCerrada ? "engine: the window was closed: the program ends\n"
                              : "engine: the display was lost or cannot be shown: the program ends\n",
               stderr);
}

// Asks the installed handler what to do and returns only if the run was ended or there is now
// input or a script step to go on with. Otherwise, or without a handler, it throws, which unwinds
// the modal runs.
void CGFXSistema::SinEntrada(CRORIridow* modal)
{
    if (g_fnSinEntrada) {
        // With no display the run that the handler ends is the program ending: it is said why.
        // A window closed is the handler's to weigh (it may ask first), and its to report.
        const bool sinPantalla = !CGFXPantalla::Abierta();
        g_fnSinEntrada(modal);
        if (sinPantalla && modal && modal->m_bFinModal)
            AvisarFinSinEntrada(false);
        // A handler that neither ended the run nor gave input would leave the
        // run waiting for ever.
        if ((modal && modal->m_bFinModal) || !g_cola.empty() || !g_guion.empty())
            return;
    }
    throw CGFXException(GFX_ERR_SIN_ENTRADA, "no input: no display is shown and nothing is queued");
}

void CGFXSistema::AnadirPasoGuion(std::function<void()> paso) { g_guion.push_back(std::move(paso)); }

void CGFXSistema::AnteponerPasosGuion(const std::vector<std::function<void()>>& pasos)
{
    // The steps keep their own order: with C pending, handing in A and B gives A, B, C.
    g_guion.insert(g_guion.begin(), pasos.begin(), pasos.end());
}
int CGFXSistema::PasosGuionPendientes() { return static_cast<int>(g_guion.size()); }

// Runs its own loop until something sets m_bFinModal, then gives the window's result. Runs nest: a
// handler or script step called from this loop may start another, and this one goes on when that
// returns.
int CGFXSistema::EjecutarModal(CRORIridow* v)
{
    if (!v->IsCreated())
        return v->m_nResultadoModal;
    v->m_bEnModal = true;
    v->m_bFinModal = false;
    v->m_nResultadoModal = 0;
    g_aModales.push_back(v);
    CRORIridow::modalWindow = v;
    // Windows outside the modal window lose the pointer and any capture.
    if (g_pEncima && !g_pEncima->IsDescendantOf(v)) {
        CRORIridow* anterior = g_pEncima;
        // Cleared before the call, so the handler already finds the pointer over no window.
        g_pEncima = nullptr;
        anterior->GFXEvMouseOut(CPunto(-1, -1), 0);
    }
    g_pCaptura = nullptr;
    // The window is drawn before the run takes any input: a click already
    // queued, or timers that keep falling due, would otherwise be handled
    // while the screen below still shows, on buttons the user cannot see.
    Invalidar(v->GetAbsRect());
    Repintar();

    // Shared by the normal end and the exception path, so the stack, modalWindow and the capture
    // are put right either way. The next outer modal window, if there is one, becomes the current
    // one again.
    auto terminar = [v]() {
        std::erase(g_aModales, v);
        CRORIridow::modalWindow = VentanaModal();
        v->m_bEnModal = false;
        g_pCaptura = nullptr;
    };
    try {
        while (!v->m_bFinModal) {
            if (Paso())
                continue;
            // While ModalIdle answers true the loop goes round without waiting, and script steps
            // are held back.
            if (v->ModalIdle()) {
                if (CRORIridow::constantUpdate)
                    Presentar();
                continue;
            }
            if (!g_guion.empty()) {
                // The step is taken off before it runs: it may start a nested run, whose own steps
                // go to the front of this same list.
                std::function<void()> paso = std::move(g_guion.front());
                g_guion.pop_front();
                Despacho despacho;
                paso();
                continue;
            }
            if (!CGFXPantalla::Abierta()) {
                SinEntrada(v);
                continue;
            }
            const int64_t espera = ProximoTemporizador();
            // The wait is at most 100 ms, so the loop looks around again regularly: a timer due in
            // 30 gives 30, one due in 250 gives 100, and no timer gives 100.
            CGFXPantalla::Esperar(espera < 0 || espera > 100 ? 100 : static_cast<uint32_t>(espera));
        }
    } catch (...) {
        terminar();
        throw;
    }
    terminar();
    return v->m_nResultadoModal;
}

void CGFXSistema::Reiniciar()
{
    g_cola.clear();
    g_guion.clear();
    g_temporizadores.clear();
    // Runs still on the call stack are told to end, so their loops stop when control gets back to
    // them. This has to happen before the list is cleared.
    for (CRORIridow* v : g_aModales) {
        v->m_bEnModal = false;
        v->m_bFinModal = true;
    }
    g_aModales.clear();
    CRORIridow::modalWindow = nullptr;
    // The pointers are dropped without calling any window's handlers.
    g_pFoco = g_pEncima = g_pCaptura = g_pToolTip = nullptr;
    g_sCursor.clear();
    g_nBrillo = 256;
    g_fnSinEntrada = nullptr;
    g_bFinAvisado = false;
    g_bRelojVirtual = false;
    // With the offset at 0 and the virtual clock off, Ahora gives timeGetTime again. The timers
    // were cleared above, so none is left with a due time from the old clock.
    g_nDesplazamiento = 0;
    g_rcSucio = CRectangulo();
    std::fill(std::begin(CRORIridow::keyboardMap), std::end(CRORIridow::keyboardMap), 0);
}
