// Test facilities: posting input, scripts for modal runs, the virtual clock and reading the screen picture.
#include "platform/lienzo/gfx/pruebas.h"

#include <string>

#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pantalla.h"

namespace {

// Turns test calls into engine messages and script steps, so that a test drives windows through
// the pump as a user's input would. Points are converted to screen coordinates when a message is
// posted, and nothing reaches a window until the pump takes the message from its queue. A script
// gathers closures that run in the pump's turn during a modal run, so they act on the windows as
// they are by then. The repaint and pixel functions work on the shared screen picture.
CPunto PuntoPantalla(CRORIridow* v, CPunto pt)
{
    if (!v)
        return pt;
    if (pt.x == -1 && pt.y == -1)
        pt = CPunto(v->Width() / 2, v->Height() / 2);
    return v->CliToAbs(pt);
}

void PostRaton(GFXMensaje::Tipo tipo, CPunto abs, uint32_t teclas)
{
    GFXMensaje m;
    m.tipo = tipo;
    m.pt = abs;
    m.teclas = teclas;
    CGFXSistema::Encolar(std::move(m));
}

void PostTecla(GFXMensaje::Tipo tipo, int tecla, unsigned char car)
{
    GFXMensaje m;
    m.tipo = tipo;
    m.tecla = tecla;
    m.car = car;
    CGFXSistema::Encolar(std::move(m));
}

}  // namespace

void GFXIniciarPruebas()
{
    CGFXPantalla::ForzarSinPantalla(true);
    // The reset must come before the virtual clock is turned on, because it puts the pump back on
    // the real clock.
    CGFXSistema::Reiniciar();
    CGFXSistema::UsarRelojVirtual(true);
    GFXGrabarDibujo(false);
    GFXBorrarLlamadasDibujo();
}

void GFXPostClick(CRORIridow* v, CPunto pt)
{
    const CPunto abs = PuntoPantalla(v, pt);
    // The move goes first so that the window under the pointer has had its mouse-in before the
    // button arrives. The release carries no button flag, since the button is no longer held by
    // then.
    PostRaton(GFXMensaje::RatonMover, abs, 0);
    PostRaton(GFXMensaje::RatonIzqAbajo, abs, GFX_MK_IZQUIERDO);
    PostRaton(GFXMensaje::RatonIzqArriba, abs, 0);
}

void GFXPostRightClick(CRORIridow* v, CPunto pt)
{
    const CPunto abs = PuntoPantalla(v, pt);
    PostRaton(GFXMensaje::RatonMover, abs, 0);
    PostRaton(GFXMensaje::RatonDerAbajo, abs, GFX_MK_DERECHO);
    PostRaton(GFXMensaje::RatonDerArriba, abs, 0);
}

void GFXPostMouseMove(CRORIridow* v, CPunto pt) { PostRaton(GFXMensaje::RatonMover, PuntoPantalla(v, pt), 0); }
void GFXPostMouseDown(CRORIridow* v, CPunto pt) { PostRaton(GFXMensaje::RatonIzqAbajo, PuntoPantalla(v, pt), GFX_MK_IZQUIERDO); }
void GFXPostMouseUp(CRORIridow* v, CPunto pt) { PostRaton(GFXMensaje::RatonIzqArriba, PuntoPantalla(v, pt), 0); }

void GFXPostWheel(CRORIridow* v, CPunto pt, int pasos)
{
    const CPunto abs = PuntoPantalla(v, pt);
    PostRaton(GFXMensaje::RatonMover, abs, 0);
    GFXMensaje m;
    m.tipo = GFXMensaje::RatonRueda;
    m.pt = abs;
    m.rueda = pasos;
    CGFXSistema::Encolar(std::move(m));
}

CRORIridow* GFXBuscarControl(CRORIridow* pantalla, uint32_t id)
{
    // Null picks the modal window for the outermost call; the recursion below passes a real child
    // each time. The root's own id is not compared.
    CRORIridow* raiz = pantalla ? pantalla : CGFXSistema::VentanaModal();
    if (!raiz || !raiz->IsCreated() || !raiz->IsVisible())
        return nullptr;
    // Children are tried last to first because later ones are painted on top: if children 0 and 2
    // share the id, child 2 is found. A hidden child takes its whole subtree out of the search.
    for (int i = raiz->GetChildCount() - 1; i >= 0; --i) {
        CRORIridow* h = raiz->GetChild(i);
        if (!h || !h->IsCreated() || !h->IsVisible())
            continue;
        if (h->GetId() == id)
            return h;
        if (CRORIridow* n = GFXBuscarControl(h, id))
            return n;
    }
    return nullptr;
}

bool GFXPostClickControl(CRORIridow* control, bool derecho)
{
    if (!control || !control->IsCreated() || !control->IsShown() || control->Width() <= 0 || control->Height() <= 0)
        return false;
    const CPunto medio = control->CliToAbs(CPunto(control->Width() / 2, control->Height() / 2));
    CRORIridow* alli = CGFXSistema::VentanaEnPunto(medio);
    if (!alli || !alli->IsDescendantOf(control))
        return false;
    // `medio` is already a screen point, so a null window is passed to keep it from being
    // converted a second time.
    if (derecho)
        GFXPostRightClick(nullptr, medio);
    else
        GFXPostClick(nullptr, medio);
    return true;
}

bool GFXPostClickId(CRORIridow* pantalla, uint32_t id, bool derecho)
{
    return GFXPostClickControl(GFXBuscarControl(pantalla, id), derecho);
}

void GFXPostKey(int tecla, unsigned char car)
{
    PostTecla(GFXMensaje::TeclaAbajo, tecla, 0);
    // The character carries key code 0 and sits between press and release, the order in which
    // typing delivers them.
    if (car)
        PostTecla(GFXMensaje::Caracter, 0, car);
    PostTecla(GFXMensaje::TeclaArriba, tecla, 0);
}

void GFXPostChar(unsigned char c) { PostTecla(GFXMensaje::Caracter, 0, c); }

void GFXPostText(const char* texto)
{
    // Bytes are read as unsigned so that characters above 127 keep their code. A null text posts
    // nothing.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(texto ? texto : ""); *p; ++p)
        GFXPostChar(*p);
}

void GFXProcesarMensajes() { CGFXSistema::ProcesarPendientes(); }
void GFXAvanzarReloj(uint32_t ms) { CGFXSistema::Avanzar(ms); }

CGFXGuion& CGFXGuion::Click(CRORIridow* v, CPunto pt)
{
    // The window pointer is kept and the centre is worked out when the step runs, so `v` must
    // still exist then and may have moved or been resized.
    m_aPasos.push_back([v, pt] { GFXPostClick(v, pt); });
    return *this;
}

CGFXGuion& CGFXGuion::Tecla(int tecla, unsigned char car)
{
    m_aPasos.push_back([tecla, car] { GFXPostKey(tecla, car); });
    return *this;
}

CGFXGuion& CGFXGuion::Texto(const char* texto)
{
    // The text is copied because the step runs later, when the caller's buffer may be gone.
    const std::string t = texto ? texto : "";
    m_aPasos.push_back([t] { GFXPostText(t.c_str()); });
    return *this;
}

CGFXGuion& CGFXGuion::RatonA(CRORIridow* v, CPunto pt)
{
    m_aPasos.push_back([v, pt] { GFXPostMouseMove(v, pt); });
    return *this;
}

CGFXGuion& CGFXGuion::Avanzar(uint32_t ms)
{
    m_aPasos.push_back([ms] { CGFXSistema::Avanzar(ms); });
    return *this;
}

CGFXGuion& CGFXGuion::Accion(std::function<void()> fn)
{
    m_aPasos.push_back(std::move(fn));
    return *this;
}

CGFXGuion& CGFXGuion::Terminar(int valor)
{
    m_aPasos.push_back([valor] {
        // The window is looked up when the step runs, so this ends whichever run is innermost at
        // that moment; with no modal run it does nothing.
        if (CRORIridow* v = CGFXSistema::VentanaModal())
            v->EndModal(valor);
    });
    return *this;
}

// The script keeps its own steps, so handing it over twice queues them twice.
void CGFXGuion::Encolar() { CGFXSistema::AnteponerPasosGuion(m_aPasos); }

int CGFXGuion::EjecutarModal(CRORIridow& v)
{
    Encolar();
    return v.RunModal();
}

// This paints directly and leaves the pending damage as it was, so a later pump step may paint
// that area again.
void GFXRepintarTodo() { CGFXSistema::RepintarYa(CGFXSistema::Pantalla().Rect()); }
void GFXRepintarComprobandoTextos()
{
    // Old faults are cleared before the check goes on, and it goes off right after, so the results
    // belong to this one repaint.
    GFXBorrarFaltasTexto();
    GFXComprobarTextos(true);
    GFXRepintarTodo();
    GFXComprobarTextos(false);
}
void GFXRepintarGrabandoDibujo()
{
    GFXBorrarLlamadasDibujo();
    GFXGrabarDibujo(true);
    GFXRepintarTodo();
    GFXGrabarDibujo(false);
}
const CGFXSurface& GFXPantallaPruebas() { return CGFXSistema::Pantalla(); }
uint32_t GFXPixel(int x, int y) { return CGFXSistema::Pantalla().GetPixel(x, y); }

int GFXPixelesDistintos(const CRectangulo& rc, CColor fondo)
{
    const CGFXSurface& s = CGFXSistema::Pantalla();
    // Parts of `rc` outside the picture are cut off and not counted; the right and bottom edges
    // are excluded.
    const CRectangulo r = rc.Interseccion(s.Rect());
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += s.GetPixel(x, y) != fondo.Valor() ? 1 : 0;
    return n;
}
