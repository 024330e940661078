// The simulator's display: the colour depth of its 3D interface, a display mode applied to the
// device (dithering, texture filter, viewport depth, ambient colour, scene light, fog), and the
// scene light.
#include <algorithm>
#include <cmath>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/gfx/pantalla.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/menu3d.h"
#include "platform/win/ficheros.h"
#include "platform/win/reloj.h"
#include "simulator/presentation/menuspartido.h"
#include "simulator/presentation/radar.h"
#include "simulator/simulador.h"

namespace {

// The 2D screens' size, and their depth code by the processor's family.
constexpr int kAncho2D = 800;
constexpr int kAlto2D = 600;

int Profundidad2D()
{
    return CapacidadesPartido().FamiliaProcesador() < 6 ? 34 : 33;
}

void EsperaTransicionPlataforma(uint32_t ms)
{
    Sleep(ms);
}

}  // namespace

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
    // The display's own OpenGL context when it has one (else the device keeps its own), and the
    // device the frames are drawn on.
    if (CGFXMainWindow::pMainWnd && CGFXMainWindow::pMainWnd->IsCreated()) {
        CGFXPantalla::Modo3D(true);
        m_bModo3D = 1;
    }
    const bool valido = m_pModoValido ? m_pModoValido(o.m_nAncho, o.m_nAlto)
                                      : CGFX3DDevice::ValidMode(o.m_nAncho, o.m_nAlto, 32);
    // The device at the mode's size; with a mode the display refuses, at the display's own.
    int ancho = o.m_nAncho, alto = o.m_nAlto;
    if (!valido && m_bModo3D) {
        ancho = CGFXMainWindow::pMainWnd->Width();
        alto = CGFXMainWindow::pMainWnd->Height();
    }
    if (!m_pDispositivoVentana)
        m_pDispositivoVentana = std::make_unique<CGFX3DDevice>();
    CGFX3DDevice& d = *m_pDispositivoVentana;
    if ((!d.Creado() || d.Width() != ancho || d.Height() != alto) && !d.CambiaModo(ancho, alto, 32))
        d.Create(std::max(1, ancho), std::max(1, alto));
    if (d.Creado())
        d.PonActual();
    // The in-match menus and their resources.
    CargarRecursosMenus(ModoHardware(), false);
    CrearMenusPartido(*this);
    if (valido)
        CambiarModoVideo(o.m_nAncho, o.m_nAlto);
    if (s_pAntesDeAbrir)
        s_pAntesDeAbrir(*this);
    if (CGFXMainWindow::pMainWnd)
        CGFXMainWindow::pMainWnd->DoUpdate();
    CRORIridow::constantUpdate = true;
    m_bOpcionesAplicadas = 0;
}

bool CSimulador::EntrarModo3D()
{
    if (IsCreated())
        return true;
    CRORIridow* padre = CGFXMainWindow::pMainWnd;
    if (!padre || !padre->IsCreated())
        return false;
    PrepararModo3D();
    CGFXMainWindow::GFXShowCursor(false);
    m_bCursorMenus = 0;
    m_pPadre = padre;
    if (!Create(padre, padre->CliRect(), "", 0x4000, 0, CColor::Ninguno(), CColor(255, 255, 255))) {
        RestaurarModo2D();
        CGFXMainWindow::GFXShowCursor(true);
        return false;
    }
    MoveToTop(false);
    SetKeyboardFocus();
    Invalidate();
    m_bCambioPedido = m_bCambioPedidoGuardado;
    m_Sonido.m_bSilencio = 0;
    AnotarPaseo("ventana_3d");
    return true;
}

const char* CSimulador::ImagenTransicion(bool noche, bool (*existe)(const char* ruta))
{
    return !noche && existe && existe(kImagenTransicionDia) ? kImagenTransicionDia : kImagenTransicion;
}

void CSimulador::SalirModo3D()
{
    // 1. The scene light leaves the device.
    if (gDeviceActual && s_nLuzEscena >= 0)
        gDeviceActual->SetLuz(s_nLuzEscena, C3DPoint(0.0f, 0.0f, -1.0f), SColor3D{0.0f, 0.0f, 0.0f}, false);
    // 2. The substitution request waits for the next opening, unless the run was left from the menu.
    m_bCambioPedidoGuardado = m_bCambioPedido;
    if (m_bInterrumpido)
        m_bCambioPedido = 0;
    const bool abierta = IsCreated();
    // 3, 4. The run ends; the screen goes black; the window closes; the pointer again.
    if (IsRunningModal())
        EndModal(0);
    CGFXSistema::Pantalla().FillRect(CGFXSistema::Pantalla().Rect(), CColor(0, 0, 0));
    CGFXSistema::Presentar();
    Close();
    CGFXMainWindow::GFXShowCursor(true);
    const bool en3D = m_bModo3D != 0;
    // 5. The 2D mode.
    RestaurarModo2D();
    // 6. The transition picture over the main window for a second.
    CGFXMainWindow* principal = CGFXMainWindow::pMainWnd;
    if ((abierta || en3D) && principal && principal->IsCreated()) {
        CRORIridow transicion;
        transicion.Create(principal, principal->CliRect(), "", 0, 0);
        transicion.SetImage(ImagenTransicion(m_pControl && m_pControl->m_bNoche, &ExisteRuta), 0, 50);
        transicion.MoveToTop(false);
        principal->Invalidate();
        principal->DoUpdate();
        (m_pEsperaTransicion ? m_pEsperaTransicion : &EsperaTransicionPlataforma)(kMsTransicion);
        transicion.Close();
        principal->Invalidate();
    }
    // 7. The match sound falls silent.
    if (m_Sonido.m_bIniciado) {
        m_Sonido.m_bSilencio = 1;
        m_Sonido.Actualizar();
    }
    if (abierta)
        AnotarPaseo("ventana_2d");
}

void CSimulador::RestaurarModo2D()
{
    if (!m_bModo3D)
        return;
    m_bModo3D = 0;
    ListaMenus.m_pMenuActivo = nullptr;
    ListaMenus.DestruyeTodosMenus();
    LiberarRecursosMenus();
    VaciarRadarPartido();
    const int profundidad = Profundidad2D();
    GFXSetDepth(profundidad);
    // Back to the 2D screens' size while the display still holds its 3D context (one window),
    // then the 2D picture.
    if (CGFXMainWindow* principal = CGFXMainWindow::pMainWnd) {
        if (principal->Width() != kAncho2D || principal->Height() != kAlto2D)
            principal->Reset(kAncho2D, kAlto2D, profundidad);
        CGFXPantalla::Modo3D(false);
        principal->Invalidate();
        principal->DoUpdate();
    } else {
        CGFXPantalla::Modo3D(false);
    }
    CRORIridow::constantUpdate = false;
}

void CSimulador::SuspenderModo3D()
{
    if (!IsCreated() || !IsVisible())
        return;
    ShowWindow(false);
    RestaurarModo2D();
    CGFXMainWindow::GFXShowCursor(true);
    AnotarPaseo("ventana_2d");
}

void CSimulador::ReanudarModo3D()
{
    if (!IsCreated() || IsVisible())
        return;
    PrepararModo3D();
    if (m_pPadre)
        Move(m_pPadre->CliRect(), false);
    ShowWindow(true);
    MoveToTop(false);
    SetKeyboardFocus();
    CGFXMainWindow::GFXShowCursor(false);
    Invalidate();
    AnotarPaseo("ventana_3d");
}

void CSimulador::AplicarModoPedido()
{
    if (m_nAnchoModoPedido <= 0 || m_nAltoModoPedido <= 0)
        return;
    const int ancho = m_nAnchoModoPedido, alto = m_nAltoModoPedido;
    m_nAnchoModoPedido = m_nAltoModoPedido = 0;
    CambiarModoVideo(ancho, alto);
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
    // The display at the mode's size while the 3D mode is on; the window covers it.
    if (m_bModo3D) {
        if (CGFXMainWindow* principal = CGFXMainWindow::pMainWnd) {
            if (principal->Width() != ancho || principal->Height() != alto)
                principal->Reset(ancho, alto, GFXGetDepth());
            if (IsCreated())
                Move(CRectangulo(0, 0, ancho, alto));
        }
    }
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
    // The light travels from the second point towards the first: down onto the pitch. Its
    // highlights are 0.8 and it adds 0.4 to the ambient light.
    s_nLuzEscena = 1;
    d->SetLuz(s_nLuzEscena, dir * -1.0f, color, SColor3D{0.8f, 0.8f, 0.8f}, SColor3D{0.4f, 0.4f, 0.4f}, true);
    d->SetEstado(kEstIluminacion, true);
}
