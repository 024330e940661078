// The sound buttons: the sounds chosen by size and queued at each mouse event.
#include "app/botonsonido.h"

#include "app/ventanaprincipal.h"
#include "simulator/sound/gestorsonido.h"

// Gives an engine button a table of sound ids, one per mouse event, and plays from it. Creation
// fills two entries from the button's area, and SetSonido can change any entry. Each mouse handler
// passes its entry to the manager that the subclass's ObtenerSonido returns, then runs the
// engine's own handler. The navigation button also paints its own disabled state.
CBotonSonido::CBotonSonido()
{
    for (int& s : m_anSonidos)
        s = -1;
}

void CBotonSonido::SonidosPorArea(int area, int& entra, int& abajo)
{
    // The bounds are exclusive: a 150 by 150 button has area 22500, fails this test and gets 27
    // and 33.
    if (area > 22500) {
        entra = 29;
        abajo = 35;
    } else if (area > 10000) {
        entra = 27;
        abajo = 33;
    } else if (area > 2500) {
        entra = 25;
        abajo = 31;
    } else {
        entra = 74;
        abajo = 75;
    }
}

int CBotonSonido::Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
                        CColor color, CColor color2)
{
    // This overwrites both entries, so a SetSonido for either event lasts only if made after
    // Crear.
    SonidosPorArea(rc.Width() * rc.Height(), m_anSonidos[kEntra], m_anSonidos[kIzqAbajo]);
    return CGFXControl::Create(padre, rc, texto, estilo, id, color, color2);
}

void CBotonSonido::Sonar(int evento)
{
    // With no manager the event is silent, but the engine handler still runs.
    if (CGestorSonido* sonido = ObtenerSonido())
        sonido->EncolarEvento(m_anSonidos[evento]);
}

// Each mouse event queues its sound, then does what the engine button does with it.
#define BOTON_SONIDO_EVENTO(operacion, evento)                     \
    void CBotonSonido::operacion(const CPunto& pt, uint32_t teclas) \
    {                                                               \
        Sonar(evento);                                              \
        CGFXButtonControl::operacion(pt, teclas);                   \
    }

BOTON_SONIDO_EVENTO(GFXEvMouseLDown, kIzqAbajo)
BOTON_SONIDO_EVENTO(GFXEvMouseLUp, kIzqArriba)
BOTON_SONIDO_EVENTO(GFXEvMouseLDblClick, kIzqDoble)
BOTON_SONIDO_EVENTO(GFXEvMouseRDown, kDerAbajo)
BOTON_SONIDO_EVENTO(GFXEvMouseRUp, kDerArriba)
BOTON_SONIDO_EVENTO(GFXEvMouseRDblClick, kDerDoble)
BOTON_SONIDO_EVENTO(GFXEvMouseIn, kEntra)
BOTON_SONIDO_EVENTO(GFXEvMouseOut, kSale)

#undef BOTON_SONIDO_EVENTO

CGestorSonido* CBotonNavegacion::ObtenerSonido()
{
    return CGFXKlbMainWnd::ObtenerSonidoJuego();
}

void CBotonNavegacion::PaintWindow(CGFXDrawContext& dc)
{
    const CGFXSurface* img = GetImage(0);
    // Fading needs a picture, so a disabled button without one is painted like an enabled one.
    if (IsEnabled() || !img || img->IsEmpty()) {
        CBotonSonido::PaintWindow(dc);
        return;
    }
    const CGFXSurface* mascara = GetImageMask(0);
    if (mascara && !mascara->IsEmpty())
        dc.DrawMix(*img, *mascara, 0, 0, kNivelDesactivado);
    else
        dc.DrawBitmapEx(*img, 0, 0, 0, 0, 0, kNivelDesactivado);
}
