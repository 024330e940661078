// The simulator's display: the colour depth of its 3D interface, a display mode applied to the
// device (dithering, texture filter, viewport depth, ambient colour, scene light, fog), and the
// scene light.
#include <cmath>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "simulator/simulador.h"

int CSimulador::ProfundidadInterfaz(int interfaz, int profundidad, int actual)
{
    switch (interfaz) {
    case 0: return 8;
    case 1: return 34;
    case 2:
    case 3: return profundidad == 32 ? 32 : 34;
    default: return actual;
    }
}

SModoVideoSim CSimulador::AjustesModoVideo(const COpcionesPartido& o, bool noche, bool lluvia, bool nieve,
                                           bool hardware, bool nieblaDispositivo)
{
    SModoVideoSim m;
    m.bTramado = hardware && ((nieblaDispositivo && o.m_bNiebla) || o.m_bTramado);
    static const int kFiltros[4] = {kFiltroTrilineal, kFiltroMipmap, kFiltroBilineal, kFiltroPunto};
    const int f = o.m_nFiltroTexturas;
    m.nFiltro = kFiltros[f >= 0 && f < 4 ? f : 3];
    m.ambiente = noche ? SColor3D{0.36470589f, 0.50588238f, 0.90588236f} : SColor3D{1.0f, 1.0f, 1.0f};
    m.bNiebla = hardware && nieblaDispositivo && o.m_bNiebla && (lluvia || nieve);
    const float gris = lluvia ? 0.5f : 0.7f;
    m.colorNiebla = SColor3D{gris, gris, gris};
    return m;
}

void CSimulador::PrepararModo3D()
{
    if (!m_pControl)
        return;
    COpcionesPartido& o = m_pControl->m_Opciones;
    GFXSetDepth(ProfundidadInterfaz(o.m_nRenderizador, o.m_nProfundidad, GFXGetDepth()));
    if (CGFX3DDevice::ValidMode(o.m_nAncho, o.m_nAlto, 32))
        CambiarModoVideo(o.m_nAncho, o.m_nAlto);
    m_bOpcionesAplicadas = 0;
}

void CSimulador::CambiarModoVideo(int ancho, int alto)
{
    if (!m_pControl)
        return;
    COpcionesPartido& o = m_pControl->m_Opciones;
    o.m_nAncho = static_cast<uint16_t>(ancho);
    o.m_nAlto = static_cast<uint16_t>(alto);
    o.IndiceResolucion();
    GFXSetWidth(ancho);
    GFXSetHeight(alto);
    m_nAnchoPantalla = ancho;
    m_nAltoPantalla = alto;
    CalcularMarcoRadar();
    CGFX3DDevice* d = gDeviceActual;
    if (!d)
        return;
    if (d->Width() != ancho || d->Height() != alto)
        d->CambiaModo(ancho, alto, 32);
    const bool noche = m_pControl->m_bNoche != 0;
    const bool lluvia = m_pControl->m_nLluvia != 0, nieve = m_pControl->m_nNieve != 0;
    const SModoVideoSim m = AjustesModoVideo(o, noche, lluvia, nieve, ModoHardware(), true);
    m_bTramado = m.bTramado ? 1 : 0;
    d->SetFiltro(m.nFiltro);
    d->Estados().fLejos = 2500.0f;
    d->Estados().ambiente = m.ambiente;
    d->SetEstado(kEstIluminacion, true);
    PonerLuz();
    d->SetNiebla(m.bNiebla, 7.0f, 250.0f, m.colorNiebla);
}

void CSimulador::PonerLuz()
{
    CGFX3DDevice* d = gDeviceActual;
    if (!d || !ModoHardware())
        return;
    const C3DPoint a = m_Escena.aCajaLuz[0], b = m_Escena.aCajaLuz[1];
    C3DPoint dir = b - a;
    const float n = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    dir = n > 0.0f ? dir * (1.0f / n) : C3DPoint(0.0f, 0.0f, -1.0f);
    const bool noche = m_pControl && m_pControl->m_bNoche;
    const SColor3D color = noche ? SColor3D{2.0f, 2.0f, 2.0f} : SColor3D{1.984375f, 1.9921875f, 1.640625f};
    // The light travels from the second point towards the first: down onto the pitch.
    s_nLuzEscena = 1;
    d->SetLuz(s_nLuzEscena, dir * -1.0f, color, true);
    d->SetEstado(kEstIluminacion, true);
}
