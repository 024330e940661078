// The show-team dialog: the team's record over its squad list (three tabs, seven framed rows, legend
// and scroll bar), closed by VOLVER or, when the caller allows it, by picking a player.
#include "screens/club/management/klbwindlgmuestraequipo.h"

#include <cstdio>
#include <new>

#include "app/flujos.h"
#include "app/enlacewidgets.h"
#include "app/graficosglobales.h"
#include "app/widgetsseleccion.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/paises.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_KLBWinDlgMuestraEquipo.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_klbwinestadioneo.h"
#include "texts/tx_klbwinestadoofertas.h"

namespace {

const GFXW_MSGMAP_ENTRY kMapaMuestraEquipo[] = {
    GFXW_CLICK(KLBWinDlgMuestraEquipo::kIdVolver, KLBWinDlgMuestraEquipo::Volver),
    GFXW_CLICKS(KLBWinDlgMuestraEquipo::kIdPrimeraFila, KLBWinDlgMuestraEquipo::kIdUltimaFila,
                KLBWinDlgMuestraEquipo::ElegirJugador),
    GFXW_SCROLL(KLBWinDlgMuestraEquipo::kIdScroll, KLBWinDlgMuestraEquipo::Desplazar),
    {0, 0, 0, nullptr},
};

// The row frame pictures, in the order they are loaded (the first failure
// stops the dialog).
constexpr const char* kMarcosMuestraEquipo[] = {
    "graficos\\tiradores\\linea_up_a_on.bmp",     "graficos\\tiradores\\linea_up_a_off.bmp",
    "graficos\\tiradores\\linea_up_a_alpha.bmp",  "graficos\\tiradores\\linea_center_a_on.bmp",
    "graficos\\tiradores\\linea_center_a_off.bmp", "graficos\\tiradores\\linea_down_a_on.bmp",
    "graficos\\tiradores\\linea_down_a_off.bmp",  "graficos\\tiradores\\linea_down_a_alpha.bmp",
};

// The rows: 378 pixels wide from (22, 158), a list's rows.
constexpr int kXFilasMuestraEquipo = 22;
constexpr int kYFilasMuestraEquipo = 158;
constexpr int kAnchoFilaMuestraEquipo = 378;
// The header's name boxes: the stadium's on the left ends, and the coach's, the competition's and
// the position's on the right start, 8 pixels short of the badge's well (186 to 252).
constexpr int kXNombresIzquierda = 44;
constexpr int kXFinNombresIzquierda = 175;
constexpr int kXNombresDerecha = 263;
// The brightness of the upper and lower rows' masks (of 256).
constexpr int kFactorAlfaMuestraEquipo = 192;

// Whether a modal run's result is a flow code that the callers pass on.
bool EsFlujoMuestraEquipo(int r)
{
    return r == kResultadoContinuar || (r >= kFlujoOnlineRepetir && r <= kFlujoOnlineDesconexion) ||
           r == kFlujoMenuInicio || r == kFlujoSalir;
}

}  // namespace

// ---- the row ---------------------------------------------------------------------------------

CBarraJugadorEquipo::~CBarraJugadorEquipo()
{
    Close();
}

void CBarraJugadorEquipo::QuitarZonaActiva()
{
    // An inner rectangle outside the row: no point of the row lies in it.
    SetInnerRect(CRectangulo(-2, -2, -1, -1));
}

bool CBarraJugadorEquipo::TieneZonaActiva() const
{
    const CRectangulo& r = GetInnerRect();
    return r.IsEmpty() || !r.Interseccion(CliRect()).IsEmpty();
}

void CBarraJugadorEquipo::GFXEvMouseRDown(const CPunto& pt, uint32_t teclas)
{
    CVentanaFila::GFXEvMouseRDown(pt, teclas);
}

// ---- the dialog ------------------------------------------------------------------------------

const GFXW_MSGMAP KLBWinDlgMuestraEquipo::gfxwMsgMap = {&CKlbGFXDialogListas::gfxwMsgMap, kMapaMuestraEquipo};

KLBWinDlgMuestraEquipo::~KLBWinDlgMuestraEquipo()
{
    CerrarControles(m_Scroll, m_Leyenda, m_aFilas, m_Volver);
    for (CGFXSurface& s : m_aMarcos)
        s.Destroy();
    Close();
}

int KLBWinDlgMuestraEquipo::Crear(CRORIridow* padre, CEquipo* equipo, int clickable)
{
    if (!Create(padre, CRectangulo(180, 141, 180 + 439, 141 + 318), "", 0, 0, CColor(255, 255, 255)))
        return 0;
    if (!equipo)
        return 1;
    m_pEquipo = equipo;
    m_bClickable = clickable ? 1 : 0;
    const int prof = GFXGetDepth();
    if (!m_Fondo.Create("graficos\\MenuManager2\\ventana_mostrar_equipo.jpg", 0, -1, prof))
        return 0;
    for (int i = 0; i < kNumMarcos; ++i) {
        const bool alfa = i == kArribaAlfa || i == kAbajoAlfa;
        const bool bien = alfa ? m_aMarcos[i].CreateAlpha(kMarcosMuestraEquipo[i])
                               : m_aMarcos[i].Create(kMarcosMuestraEquipo[i], 0, -1, prof);
        if (!bien)
            return 0;
    }

    // VOLVER, with its pictures when they are there.
    m_Boton.CargarSinMascaras("Graficos\\botones\\General\\bot");
    m_Volver.Crear(this, CRectangulo(300, 282, 395, 316), tx_klbwinestadoofertas::texto_Volver, 0x800, kIdVolver,
                   CColor(255, 255, 255));
    m_Volver.SetFont("helncb12", false);
    m_Boton.Poner(m_Volver);

    m_aMarcos[kArribaAlfa].DoFactor(kFactorAlfaMuestraEquipo);
    m_aMarcos[kAbajoAlfa].DoFactor(kFactorAlfaMuestraEquipo);
    m_nFilasVisibles = kFilasVisibles;
    AnadirPestanas(166, 130);
    // The strip of the rows' own columns (variant 4: 378 pixels, closing on the position, the age
    // where one's own squad has the energy), so that every heading has its figures below it and
    // none lies beyond the rows under the scroll bar.
    AnadirLista(kXFilasMuestraEquipo, 141, 0, 4, 0);
    AnadirListaAPestanas(0, 0);
    for (int i = 0; i < kFilasVisibles; ++i)
        CrearFila(i);

    m_Leyenda.Crear(this, CPunto(22, 298));
    m_Scroll.Crear(this, CRectangulo(402, 155, 416, 281), kIdScroll);
    const int n = equipo->GetNumJugadores();
    for (int i = 0; i < n; ++i)
        if (CJugador* j = equipo->GetJugador(i))
            AnadirFila(j, 0);
    const int filas = NumFilas(0);
    if (filas <= kFilasVisibles) {
        m_Scroll.Close();
        RefrescarLista(0);
    } else {
        m_Scroll.SetRangeStep(filas, kFilasVisibles, 1, kFilasVisibles, false);
        m_Scroll.SetPos(0, false);
        SeleccionarFila(0, 0, true);
    }
    Move(CRectangulo(181, 142, 620, 460));
    return 1;
}

void KLBWinDlgMuestraEquipo::CrearFila(int i)
{
    CBarraJugadorEquipo& fila = m_aFilas[i];
    if (!CrearFilaLista(fila, this, kXFilasMuestraEquipo, kYFilasMuestraEquipo, kAnchoFilaMuestraEquipo, i,
                        kIdPrimeraFila + static_cast<uint32_t>(i)))
        return;
    fila.SetFont("helneb9", false);
    CGFXSurface* on = &m_aMarcos[kCentroOn];
    CGFXSurface* off = &m_aMarcos[kCentroOff];
    CGFXSurface* alfa = nullptr;
    if (i == 0) {
        on = &m_aMarcos[kArribaOn];
        off = &m_aMarcos[kArribaOff];
        alfa = &m_aMarcos[kArribaAlfa];
    } else if (i == kFilasVisibles - 1) {
        on = &m_aMarcos[kAbajoOn];
        off = &m_aMarcos[kAbajoOff];
        alfa = &m_aMarcos[kAbajoAlfa];
    }
    fila.SetImage(on, alfa, 2);
    fila.SetImage(off, alfa, 0);
    fila.m_bColores = 1;
    fila.m_bEdad = 1;
    fila.PonerLista(GetLista(0));
    AnadirColumna(&fila, 0);
    if (!m_bClickable)
        fila.QuitarZonaActiva();
}

void KLBWinDlgMuestraEquipo::Volver(CRORIridow*)
{
    m_nJugadorElegido = 0;
    EndModal(0);
}

void KLBWinDlgMuestraEquipo::ElegirJugador(CRORIridow* control)
{
    if (!m_bClickable)
        return;
    auto* fila = dynamic_cast<CBarraJugadorEquipo*>(control);
    const CJugador* j = fila ? fila->GetJugador() : nullptr;
    if (!j || j->m_nId == 0)
        return;
    m_nJugadorElegido = j->m_nId;
    if (m_pDestinoEleccion)
        *m_pDestinoEleccion = j->m_nId;
    EndModal(kResultadoJugador);
}

void KLBWinDlgMuestraEquipo::Desplazar(CRORIridow*)
{
    if (m_Scroll.IsCreated() && NumListas() > 0)
        SeleccionarFila(m_Scroll.GetPos(), 0, false);
}

void KLBWinDlgMuestraEquipo::Show()
{
    CKlbGFXPopup::Show();
    if (!CRORIridow::GetKeyboardFocus() && CGFXMainWindow::pMainWnd)
        CGFXMainWindow::pMainWnd->SetKeyboardFocus();
}

void KLBWinDlgMuestraEquipo::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_Fondo.IsEmpty())
        dc.DrawBitmap(m_Fondo, 0, 0);
    CEquipo* e = m_pEquipo;
    if (!e)
        return;
    char texto[64];
    dc.SetFont("helneb11");
    dc.SetColorFG(CColor(0xB4EFFF));
    DibujarNombreAjustado(dc, CRectangulo(93, 12, 342, 25), e->GetNombre(), -1);
    dc.SetFont("helneb10");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(35, 33, 116, 44), tx_KLBWinDlgMuestraEquipo::TX_MUESTRAEQUIPO_FUNDACION, GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(35, 64, 124, 74), tx_MIXED::TX_ESTADIO, GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(35, 93, 124, 104), tx_klbwinestadioneo::TEXTO_AFORO, GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(321, 33, 405, 44), tx_MIXED::TX_ENTRENADOR, GFX_TXT_DERECHA);
    dc.Text(CRectangulo(311, 63, 405, 74), tx_comp::TX_LIGA, GFX_TXT_DERECHA);
    dc.Text(CRectangulo(311, 93, 405, 104), tx_KLBWinDlgMuestraEquipo::TX_MUESTRAEQUIPO_PUESTO, GFX_TXT_DERECHA);
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(0, 0, 0));
    // A club whose record holds no foundation year shows a dash in its box rather than nothing.
    if (const int ano = e->GetAnoFundado())
        std::snprintf(texto, sizeof texto, "%d", ano);
    else
        std::snprintf(texto, sizeof texto, "-");
    dc.Text(CRectangulo(44, 47, 80, 60), texto, GFX_TXT_IZQUIERDA);
    // Long names take a narrower face instead of running past their boxes; the boxes reach to the
    // badge's well (a stadium's name is often three or four words long).
    DibujarNombreAjustado(dc, CRectangulo(kXNombresIzquierda, 77, kXFinNombresIzquierda, 90), e->GetNombreEstadio(),
                          GFX_TXT_IZQUIERDA);
    dc.SetFont("helncb12");
    std::snprintf(texto, sizeof texto, "%d", static_cast<int>(e->GetAforoUtil()));
    dc.Text(CRectangulo(44, 107, 87, 120), texto, GFX_TXT_IZQUIERDA);
    DibujarNombreAjustado(dc, CRectangulo(kXNombresDerecha, 47, 396, 60), e->m_pEntrenador ? e->m_pEntrenador->GetNombre() : "",
                          GFX_TXT_DERECHA);
    dc.SetFont("helncb12");
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    CCompeticion* c = lista ? lista->Buscar(static_cast<int32_t>(e->m_nCompeticion)) : nullptr;
    // A club of a country without leagues is entered in its continental cup alone: that cup is no
    // league of its own and holds no place in one, so the boxes show a dash and nothing.
    const bool enLiga = c && !c->EsCopaInternacional();
    const char* competicion = enLiga ? c->GetTextoNombre() : "-";
    DibujarNombreAjustado(dc, CRectangulo(kXNombresDerecha, 77, 396, 90), competicion ? competicion : "", GFX_TXT_DERECHA);
    dc.SetFont("helncb12");
    if (m_bClickable && enLiga) {
        std::snprintf(texto, sizeof texto, "%d", e->GetPosicionLiga() + 1);
        dc.Text(CRectangulo(kXNombresDerecha, 107, 396, 120), texto, GFX_TXT_DERECHA);
    }
    dc.SetFont("helneb14");
    dc.SetColorFG(CColor(255, 255, 0));
    std::snprintf(texto, sizeof texto, "%d%%", e->GetMediaPlantilla());
    dc.Text(CRectangulo(370, 10, 410, 24), texto);
    if (CGFXSurface* escudo = e->GetEscudoMini())
        dc.DrawBitmap(*escudo, 194, 45);
    if (CContextoJuego::m_pListaPaises)
        if (CGFXSurface* bandera = CContextoJuego::m_pListaPaises->GetBandera(e->m_nPais))
            dc.DrawBitmap(*bandera, 24, 8);
}

// ---- running it ------------------------------------------------------------------------------

int EjecutarMuestraEquipo(CRORIridow* padre, CEquipo* equipo, int clickable)
{
    auto* dlg = NuevoObjeto<KLBWinDlgMuestraEquipo>();
    if (!dlg->Crear(padre, equipo, clickable)) {
        delete dlg;
        return 0;
    }
    uint32_t elegido = 0;
    dlg->PonerDestinoEleccion(&elegido);
    const int r = CKlbGFXPopup::EjecutarPopup(dlg, dynamic_cast<CKlbGFXPopup*>(padre));
    // Closing a screen class leaves the waiting pointer; the screen below goes on.
    CRORIridow::ChangeCursor("");
    if (EsFlujoMuestraEquipo(r))
        throw CGFXException(r, "");
    return r == KLBWinDlgMuestraEquipo::kResultadoJugador ? static_cast<int>(elegido) : 0;
}

void InstalarMuestraEquipo()
{
    EnlaceSeleccion().m_pMuestraEquipo = [](CKlbGFXPopup* padre, CEquipo* equipo) {
        auto* dlg = NuevoObjeto<KLBWinDlgMuestraEquipo>();
        if (!dlg->Crear(padre, equipo, 0)) {
            delete dlg;
            return 0;
        }
        const int r = CKlbGFXPopup::EjecutarPopup(dlg, padre);
        CRORIridow::ChangeCursor("");
        return r;
    };
    EnlaceWidgets().m_pMuestraEquipo = [](CRORIridow* padre, CEquipo* equipo) {
        return EjecutarMuestraEquipo(padre, equipo, 1);
    };
}
