// The staff screen: its rows and photo boxes over the club office's staff, and the fire popup.
#include "screens/club/management/klbwinempleados.h"

#include <cstdio>
#include <new>

#include "app/empleadosanimados.h"
#include "app/ventanamensaje.h"
#include "club/humanoequipoclub.h"
#include "club/personalclub.h"
#include "core/dinero.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/textodinero.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_empleados.h"

namespace {

const GFXW_MSGMAP_ENTRY kMapaEmpleados[] = {
    GFXW_CLICK(KLBWinEmpleados::kIdContratar, KLBWinEmpleados::OnContratar),
    GFXW_CLICK(KLBWinEmpleados::kIdDespedir, KLBWinEmpleados::OnDespedir),
    {0, 0, 0, nullptr},
};

const GFXW_MSGMAP_ENTRY kMapaDespedirEmpleado[] = {
    GFXW_CLICK(CDlgDespedirEmpleado::kIdOk, CDlgDespedirEmpleado::OnOk),
    GFXW_CLICK(CDlgDespedirEmpleado::kIdCancelar, CDlgDespedirEmpleado::OnCancelar),
    GFXW_CLICKS(CDlgDespedirEmpleado::kIdPrimerDespedir, CDlgDespedirEmpleado::kIdPrimerDespedir + 11,
                CDlgDespedirEmpleado::OnDespedir),
    {0, 0, 0, nullptr},
};

// The photo folder under Graficos\Empleados of each kind (the four coaches share one).
constexpr int kCarpetaFotoEmpleado[CEmpleados::kNumTipos] = {0, 0, 0, 0, 1, 2, 9, 4, 5, 6, 7};
// The kinds of the photo boxes after the coaches' (box 0): the left column, then the right.
constexpr int kTiposFotoEmpleado[KLBWinEmpleados::kNumFotos] = {-1, 4, 6, 8, 10, 5, 7, 9};
// Where each row and each photo box stands.
constexpr int kAltoFilaEmpleado = 57, kAnchoFilaEmpleado = 220;
constexpr int kYCaptionEntrenadores = 68;
// The screen's buttons end 4 pixels left of the sections' panel (from x 670), 8 pixels apart.
constexpr int kDerechaBotonesEmpleados = 666, kHuecoBotonesEmpleados = 8;

CPunto SitioFilaEmpleado(int tipo)
{
    if (tipo < 4)
        return CPunto(tipo < 2 ? 120 : 360, 88 + 62 * (tipo % 2));
    const int i = (tipo - 4) / 2;  // 4, 6, 8, 10 left; 5, 7, 9 right
    return CPunto(tipo % 2 == 0 ? 120 : 450, 232 + 70 * i);
}

CPunto SitioFotoEmpleado(int i)
{
    if (i == 0)
        return CPunto(30, 88);
    const CPunto fila = SitioFilaEmpleado(kTiposFotoEmpleado[i]);
    return CPunto(fila.x - 90, fila.y);
}

bool TieneEmpleado(const CEquipo* equipo, int tipo)
{
    return equipo && equipo->GetEmpleado(tipo) != nullptr;
}

}  // namespace

// ---- rows and photos ----------------------------------------------------------------------------

void CControlFilaEmpleado::PaintWindow(CGFXDrawContext& dc)
{
    const CRectangulo rc = CliRect();
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(214, 246, 255));
    dc.Text(CRectangulo(2, 0, rc.right, 17), NombreTipoEmpleado(m_nTipo), GFX_TXT_IZQUIERDA);
    const CEmpleado* e = m_pEquipo ? m_pEquipo->GetEmpleado(m_nTipo) : nullptr;
    if (!e)
        return;
    // Light on the screen's dark blue: the name and the level, then the wage in light green.
    dc.SetColorFG(CColor(235, 240, 255));
    // The stars end short of the row's right edge, which the right column shares with the sections'
    // panel.
    DibujarNivelEmpleado(dc, CRectangulo(0, 19, rc.right - 4, 37), rc.right - 4, *e, true, true);
    dc.SetColorFG(CColor(190, 230, 150));
    dc.Text(CRectangulo(2, 39, rc.right, 56), tx_MIXED::TX_SUELDO, GFX_TXT_IZQUIERDA);
    // The wage right of its caption, whole where it fits there.
    char dinero[kTamTexto];
    const CGFXFontInfo* fuente = dc.GetFont();
    TextoDinero(dinero, e->m_nSueldo * 1000000.0, fuente, rc.right - 14 - fuente->TextWidth(tx_MIXED::TX_SUELDO));
    dc.Text(CRectangulo(2, 39, rc.right - 6, 56), dinero, GFX_TXT_DERECHA);
}

void CFotoEmpleado::Animar(const CGFX2DAnimation* clip, const CGFX2DAnimation* alfa)
{
    m_Clip.Empezar(clip, alfa);
    Invalidate();
}

bool CFotoEmpleado::Avanzar(int ms)
{
    const CClipEmpleado::EPaso paso = m_Clip.Avanzar(ms);
    if (paso == CClipEmpleado::EPaso::kFin || paso == CClipEmpleado::EPaso::kFotograma)
        Invalidate();
    return paso == CClipEmpleado::EPaso::kIgual || paso == CClipEmpleado::EPaso::kFotograma;
}

void CFotoEmpleado::PaintWindow(CGFXDrawContext& dc)
{
    if (m_pMarco && !m_pMarco->IsEmpty()) {
        if (m_pMarcoAlfa && !m_pMarcoAlfa->IsEmpty())
            dc.DrawMix(*m_pMarco, *m_pMarcoAlfa, 0, 0);
        else
            dc.DrawBitmap(*m_pMarco, 0, 0);
    }
    if (!m_pFoto || m_pFoto->IsEmpty())
        return;
    const CGFXSurface* m = nullptr;
    if (const CGFXSurface* f = m_Clip.Fotograma(m)) {
        if (m)
            dc.DrawMix(*f, *m, 14, 7);
        else
            dc.DrawBitmap(*f, 14, 7);
        return;
    }
    dc.DrawBitmap(*m_pFoto, 14, 7);
}

// ---- the screen ---------------------------------------------------------------------------------

const GFXW_MSGMAP KLBWinEmpleados::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaEmpleados};

KLBWinEmpleados::~KLBWinEmpleados()
{
    CerrarControles(m_Contratar, m_Despedir, m_aFilas, m_aFotos, m_CabeceraClub);
    for (CGFXSurface& s : m_aImagenesFoto)
        s.Destroy();
    m_Bot.Liberar();
    for (CGFXSurface* s : {&m_Marco, &m_MarcoAlfa})
        s->Destroy();
}

int KLBWinEmpleados::TipoDeFoto(int i)
{
    return i >= 0 && i < kNumFotos ? kTiposFotoEmpleado[i] : -1;
}

int KLBWinEmpleados::EmpleadoDeFoto(int i)
{
    if (i < 0 || i >= kNumFotos)
        return -1;
    // The photo folders of the members are their tab numbers; the observer's (9) has no member.
    const int carpeta = kCarpetaFotoEmpleado[kTiposFotoEmpleado[i] < 0 ? 0 : kTiposFotoEmpleado[i]];
    return carpeta < CEmpleadosMonitor::kNumEmpleados ? carpeta : -1;
}

void KLBWinEmpleados::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id == kTimerAnimacion)
        AnimarFotos(kPeriodoAnimacion_ms);
    CKlbGFXDialog::GFXEvTimer(id, cuenta);
}

void KLBWinEmpleados::AnimarFotos(int ms)
{
    for (int i = 0; i < kNumFotos; ++i) {
        CFotoEmpleado& foto = m_aFotos[i];
        if (foto.Avanzar(ms) || !foto.TieneFoto())
            continue;
        m_aEspera_ms[i] -= ms;
        if (m_aEspera_ms[i] > 0)
            continue;
        // A clip of the member's, then a wait of two to seven seconds before the next.
        m_nAzar = m_nAzar * 1103515245u + 12345u;
        const int clip = static_cast<int>((m_nAzar >> 16) % CEmpleadosMonitor::kClipsPorEmpleado);
        m_aEspera_ms[i] = 2000 + static_cast<int>((m_nAzar >> 8) % 5000u);
        const CGFX2DAnimation* alfa = nullptr;
        if (const CGFX2DAnimation* a = AnimacionEmpleadoMonitor(EmpleadoDeFoto(i), clip, &alfa))
            foto.Animar(a, alfa);
    }
}

int KLBWinEmpleados::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    m_pszAyuda = "ayuda\\empleados.htm";
    Titulo().PonerTexto(tx_empleados::TEXTO_PERSONALDELCLUB);

    CargarBotonesPersonal(m_Bot);
    // SIGN and SACK side by side, their whole pictures, ending clear of the sections' panel.
    const CTamano tam = TamanoBotonPersonal(m_Bot);
    const int xDespedir = kDerechaBotonesEmpleados - tam.cx;
    m_Bot.CrearFila(this,
                    {{&m_Contratar, xDespedir - kHuecoBotonesEmpleados - tam.cx, tx_MIXED::TX_CONTRATAR, kIdContratar},
                     {&m_Despedir, xDespedir, tx_MIXED::TX_DESPEDIR, kIdDespedir}},
                    510, tam, CColor(255, 255, 255), CColor::Ninguno(), kFuenteBotonPersonal);

    CargarConMascara(m_Marco, m_MarcoAlfa, "Graficos\\Empleados\\foto_asistente");

    for (int tipo = 0; tipo < CEmpleados::kNumTipos; ++tipo) {
        m_aFilas[tipo].Preparar(equipo, tipo);
        m_aFilas[tipo].Create(this, CRectangulo(SitioFilaEmpleado(tipo), CTamano(kAnchoFilaEmpleado, kAltoFilaEmpleado)),
                              "", 0, 0);
    }
    for (int i = 0; i < kNumFotos; ++i)
        m_aFotos[i].Create(this, CRectangulo(SitioFotoEmpleado(i), CTamano(82, 59)), "", 0, 0);

    m_CabeceraClub.Crear(this, equipo);
    SetFont("helneb11", false);
    RehacerFotos();
    // The boxes start their first clips one after another, soon after the screen opens.
    m_nAzar = static_cast<uint32_t>(equipo ? equipo->m_nId : 0) * 2654435761u + 1u;
    for (int i = 0; i < kNumFotos; ++i)
        m_aEspera_ms[i] = 400 + 700 * i;
    SetTimer(kTimerAnimacion, kPeriodoAnimacion_ms);
    return 1;
}

void KLBWinEmpleados::RehacerFotos()
{
    CEquipo* equipo = GetEquipo();
    for (int i = 0; i < kNumFotos; ++i) {
        const int tipo = kTiposFotoEmpleado[i];
        const bool hay = tipo < 0 ? (TieneEmpleado(equipo, 0) || TieneEmpleado(equipo, 1) ||
                                     TieneEmpleado(equipo, 2) || TieneEmpleado(equipo, 3))
                                  : TieneEmpleado(equipo, tipo);
        CGFXSurface& foto = m_aImagenesFoto[i];
        foto.Destroy();
        if (hay) {
            char ruta[96];
            std::snprintf(ruta, sizeof ruta, "Graficos\\Empleados\\%d\\foto_normal.bmp",
                          kCarpetaFotoEmpleado[tipo < 0 ? 0 : tipo]);
            foto.Create(ruta, 0, -1, GFXGetDepth());
        }
        m_aFotos[i].Poner(&m_Marco, &m_MarcoAlfa, hay ? &foto : nullptr);
    }
}

void KLBWinEmpleados::OnContratar(CRORIridow*)
{
    // Whatever ends the popup, the screen shows the staff as they are now;
    // a flow code then ends the screen too (the runner passed it on).
    EjecutarContratarEmpleado(this, GetEquipo(), 0);
    RehacerFotos();
    Invalidate();
}

void KLBWinEmpleados::OnDespedir(CRORIridow*)
{
    auto* dlg = NuevoObjeto<CDlgDespedirEmpleado>();
    if (dlg->Crear(this, GetEquipo()))
        CKlbGFXPopup::EjecutarPopup(dlg, this);
    else
        delete dlg;
    RehacerFotos();
    Invalidate();
}

void KLBWinEmpleados::PaintWindow(CGFXDrawContext& dc)
{
    CKlbGFXDialog::PaintWindow(dc);
    dc.SetFont("helneb11");
    dc.SetColorFG(CColor(152, 212, 237));
    dc.Text(CRectangulo(120, kYCaptionEntrenadores, 580, kYCaptionEntrenadores + 16), tx_empleados::EMPL7,
            GFX_TXT_IZQUIERDA);
}

// ---- the fire popup ------------------------------------------------------------------------------

const GFXW_MSGMAP CDlgDespedirEmpleado::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaDespedirEmpleado};

namespace {
constexpr int kYPrimeraDespedir = 28, kPasoDespedir = 21;
}

CDlgDespedirEmpleado::~CDlgDespedirEmpleado()
{
    CerrarControles(m_Ok, m_Cancelar, m_aDespedir);
    m_Fondo.Destroy();
    m_Bot.Liberar();
    Close();
}

bool CDlgDespedirEmpleado::Crear(CRORIridow* padre, CEquipo* equipo)
{
    m_pEquipo = equipo;
    if (!Create(padre, CRectangulo(149, 154, 149 + 501, 154 + 292), "", 0, 0, CColor::Ninguno()))
        return false;
    SetOpenMode(6);
    m_Fondo.Create("Graficos\\Empleados\\fondo_despedir.jpg", 0, -1, GFXGetDepth());
    CargarBotonesPersonal(m_Bot);
    for (int tipo = 0; tipo < CDlgContratarEmpleado::kNumTipos; ++tipo) {
        CGFXButtonControl& b = m_aDespedir[tipo];
        b.Create(this, CRectangulo(CPunto(10, kYPrimeraDespedir + kPasoDespedir * tipo), CTamano(84, 19)),
                 tx_MIXED::TX_DESPEDIR, 0, kIdPrimerDespedir + static_cast<uint32_t>(tipo), CColor(255, 255, 255),
                 CColor(120, 30, 30));
        b.SetFont("helcb11", false);
        b.Enable(TieneEmpleado(equipo, tipo), false);
    }
    // OK and CANCEL side by side, their whole pictures, ending 10 pixels inside the popup.
    const CTamano tam = TamanoBotonPersonal(m_Bot);
    const int xCancelar = 501 - 10 - tam.cx;
    m_Bot.CrearFila(this,
                    {{&m_Ok, xCancelar - kHuecoBotonesEmpleados - tam.cx, tx_MIXED::TX_OK, kIdOk},
                     {&m_Cancelar, xCancelar, tx_MIXED::TX_CANCELAR, kIdCancelar}},
                    257, tam, CColor(255, 255, 255), CColor::Ninguno(), kFuenteBotonPersonal);
    return true;
}

bool CDlgDespedirEmpleado::Marcado(int tipo) const
{
    return tipo >= 0 && tipo < CDlgContratarEmpleado::kNumTipos && TieneEmpleado(m_pEquipo, tipo) &&
           !m_aDespedir[tipo].IsEnabled();
}

void CDlgDespedirEmpleado::OnDespedir(CRORIridow* control)
{
    const int tipo = static_cast<int>(control->GetId() - kIdPrimerDespedir);
    if (tipo < 0 || tipo >= CDlgContratarEmpleado::kNumTipos)
        return;
    const uint32_t flags = GFXBitTipoMensaje(GFX_MB_SI) | GFXBitTipoMensaje(GFX_MB_NO);
    if (!m_pEquipo || MensajePersonaje(TEXTO_NOMBREPRODUCTO, PreguntaDespedirEmpleado(*m_pEquipo, tipo).c_str(), flags,
                                       0, 0) != GFX_MB_SI)
        return;
    m_aDespedir[tipo].Enable(false);
    Invalidate();
}

void CDlgDespedirEmpleado::OnOk(CRORIridow*)
{
    if (m_pEquipo)
        for (int tipo = 0; tipo < CDlgContratarEmpleado::kNumTipos; ++tipo)
            if (Marcado(tipo))
                DespedirEmpleado(*m_pEquipo, tipo);
    EndModal(static_cast<int>(kIdOk));
}

void CDlgDespedirEmpleado::OnCancelar(CRORIridow*)
{
    EndModal(static_cast<int>(kIdCancelar));
}

void CDlgDespedirEmpleado::PaintWindow(CGFXDrawContext& dc)
{
    DibujarFondo(dc, m_Fondo, CliRect(), CColor(28, 52, 92));
    // The title and the wage column's head in their light colours where the picture under them is
    // dark, else in the rows' dark blue.
    auto legible = [&](const CRectangulo& rc, CColor claro) {
        return dc.ColorLegible(rc, claro) == claro ? claro : CColor(4, 19, 48);
    };
    dc.SetFont("helneb11");
    const CRectangulo rcTitulo(14, 8, 480, 26), rcSueldo(400, 12, 490, 26);
    dc.SetColorFG(legible(rcTitulo, CColor(152, 212, 237)));
    dc.Text(rcTitulo, tx_empleados::TEXTO_DESPEDIRMEPLEADOS, GFX_TXT_IZQUIERDA);
    dc.SetFont("helneb9");
    dc.SetColorFG(legible(rcSueldo, CColor(250, 250, 250)));
    dc.Text(rcSueldo, tx_MIXED::TX_SUELDO, GFX_TXT_DERECHA);
    // The wages are one column, written the one way: the way the widest fits.
    CColumnaDinero sueldos(GFXGetFontInfo("helcb11"));
    for (int tipo = 0; tipo < CDlgContratarEmpleado::kNumTipos; ++tipo)
        if (const CEmpleado* e = m_pEquipo ? m_pEquipo->GetEmpleado(tipo) : nullptr; e && m_aDespedir[tipo].IsEnabled())
            sueldos.Anadir(e->m_nSueldo * 1000000.0, 490 - 412);
    for (int tipo = 0; tipo < CDlgContratarEmpleado::kNumTipos; ++tipo) {
        const int y = kYPrimeraDespedir + kPasoDespedir * tipo;
        dc.SetColorFG(CColor(4, 19, 48));
        // The kind's name whole in its column, before the member's name: in a narrower face where it
        // is long, else in its short form ("CHEF DES SERVICES MÉDICAUX" ran into the name).
        const CRectangulo rcTipo(100, y, 265, y + 19);
        const char* tipoNombre = NombreTipoEmpleado(tipo);
        const char* cara = GFXFuenteQueCabe({"helcb11", "helncb11", "helncb10"}, tipoNombre, rcTipo.Width());
        if (GFXGetFontInfo(cara)->TextWidth(tipoNombre) > rcTipo.Width()) {
            tipoNombre = NombreCortoTipoEmpleado(tipo);
            cara = GFXFuenteQueCabe({"helcb11", "helncb11", "helncb10"}, tipoNombre, rcTipo.Width());
        }
        dc.SetFont(cara);
        dc.Text(rcTipo, tipoNombre, GFX_TXT_IZQUIERDA);
        dc.SetFont("helcb11");
        const CEmpleado* e = m_pEquipo ? m_pEquipo->GetEmpleado(tipo) : nullptr;
        if (!e || !m_aDespedir[tipo].IsEnabled())
            continue;
        DibujarNivelEmpleado(dc, CRectangulo(266, y, 412, y + 19), 362, *e, false);
        char dinero[kTamTexto];
        sueldos.Texto(dinero, e->m_nSueldo * 1000000.0);
        dc.Text(CRectangulo(412, y, 490, y + 19), dinero, GFX_TXT_DERECHA);
    }
}
