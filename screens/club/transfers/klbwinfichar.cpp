// The transfer market: the transfer or loan list in 22 rows, the view drop-down, the info line.
#include "screens/club/transfers/klbwinfichar.h"

#include <cstdio>
#include <new>

#include "app/enlacewidgets.h"
#include "app/filatactica.h"
#include "app/ventanamensaje.h"
#include "core/cesion.h"
#include "core/contexto.h"
#include "core/dinero.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listatransferibles.h"
#include "core/paises.h"
#include "core/textodinero.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "screens/club/transfers/verfichajugador.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/imagenesboton.h"
#include "screens/pasoscomunes.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinfichar.h"

namespace {

using CVenta = CPantallaJugadoresVenta;
// The row's cells under the list's heads, from the average on: the average's and the role's heads
// are as wide as their captions need in the heads' face ("MOY", "ROLE").
constexpr int kXMediaFila = 144, kXMoralFila = 171, kXRolFila = 191, kXDemFila = 221;
// The clause's cell, from the end of the position's, and the wage's.
constexpr int kXClausulaFila = 251, kXSueldoFila = 303, kXAnosFila = 356;
// The room an amount of a market row has in its cell, a few pixels clear of each side.
constexpr int kAnchoDineroFila = kXSueldoFila - kXClausulaFila - 6;
const GFXW_MSGMAP_ENTRY kMapaJugadoresVenta[] = {
    GFXW_CLICKS(CVenta::kIdFila, CVenta::kIdFila + CVenta::kMaxFilas, CVenta::OnFila),
    {GFX_EV_RATON_DENTRO, CVenta::kIdFila, CVenta::kIdFila + CVenta::kMaxFilas, GFXW_HANDLER(CVenta::OnEncima)},
    {GFX_EV_RATON_FUERA, CVenta::kIdFila, CVenta::kIdFila + CVenta::kMaxFilas, GFXW_HANDLER(CVenta::OnFuera)},
    GFXW_SCROLL(CVenta::kIdScroll, CVenta::OnScroll),
    {0, 0, 0, nullptr},
};

const GFXW_MSGMAP_ENTRY kMapaFichar[] = {
    GFXW_CLICKS(250, 251, KLBWinFichar::CambiarVista),
    {0, 0, 0, nullptr},
};

constexpr int kAnosSinLimite = 14;  // longer contracts show "-"
// A row's first cells: the foot icon from x 2, the shirt number up to the flag, the flag up to the name.
constexpr int kXNumeroFila = 16, kXBanderaFila = 33;

// The money icon the rows share.
CGFXSurface g_IconoDinero, g_IconoDineroAlfa;

const char* NombreVistaFichar(int vista)
{
    return vista == 1 ? tx_klbwinfichar::TX_CEDIBLES2 : tx_klbwinfichar::TX_TRANSFERIBLES2;
}

CListaTransferibles* ListaVista(int vista)
{
    return vista == 1 ? CContextoJuego::m_pListaCedibles : CContextoJuego::m_pListaTransferibles;
}

}  // namespace

// ---- rows -------------------------------------------------------------------------------------

const char* const CBotonJugadorVenta::kMarcos[8] = {
    "Graficos\\Fichar\\linea06_up_On.bmp",     "Graficos\\Fichar\\linea06_up_Off.bmp",
    "Graficos\\Fichar\\linea06_center_On.bmp", "Graficos\\Fichar\\linea06_center_Off.bmp",
    "Graficos\\Fichar\\linea06_down_On.bmp",   "Graficos\\Fichar\\linea06_down_Off.bmp",
    "Graficos\\Fichar\\linea06_up_Alpha.bmp",  "Graficos\\Fichar\\linea06_down_Alpha.bmp",
};

CBotonJugadorVenta::~CBotonJugadorVenta()
{
    Close();
}

int CBotonJugadorVenta::AnosTotales(const CJugador& j)
{
    int anos = j.m_Contrato.m_nAnos;
    if (j.m_pCesion && j.m_pCesion->m_nEquipo == j.m_Contrato.m_nEquipo)
        anos += j.m_pCesion->m_nAnos;
    return anos;
}

bool CBotonJugadorVenta::TieneOfertas(const CJugador& j)
{
    return JugadorConOfertas(j);
}

void CBotonJugadorVenta::CargarIconoDinero()
{
    CargarConMascara(g_IconoDinero, g_IconoDineroAlfa, "Graficos\\Fichar\\ico_din");
}

void CBotonJugadorVenta::LiberarIconoDinero()
{
    g_IconoDinero.Destroy();
    g_IconoDineroAlfa.Destroy();
}

void CBotonJugadorVenta::PaintWindow(CGFXDrawContext& dc)
{
    DibujarImagenFila(dc, *this, !IsEnabled() ? 4 : (IsPressed() || GetCheck()) ? 2 : 0, true);
    const CJugador* j = GetJugador();
    if (!j)
        return;
    char texto[kTamTexto];
    auto celda = [&](const char* t, CColor color, int x0, int x1) {
        dc.SetColorFG(color);
        // A sum in a language's longer words takes a narrower face rather than leave its cell.
        dc.SetFont(GFXFuenteQueCabe({"helneb10", "helncb10", "helncr10", "helncr9"}, t, x1 - x0));
        dc.Text(CRectangulo(x0, 1, x1, 17), t, GFX_TXT_LLENO);
    };
    const int pie = CBotonJugadorCampo::IconoPie(j->m_nPie);
    if (pie >= 0)
        DibujarConMascara(dc, g_aPie[pie], g_aPieAlpha[pie], 2, 1);
    dc.SetFont("helneb10");
    // The number between the foot icon and the flag, neither drawn over it.
    std::snprintf(texto, sizeof texto, "%u", static_cast<unsigned>(j->m_nDorsal));
    celda(texto, CColor(0x003366), kXNumeroFila, kXBanderaFila);
    if (j->EsExtranjeroActual()) {
        CListaPaises* paises = CContextoJuego::m_pListaPaises;
        if (CGFXSurface* bandera = paises ? paises->GetBanderaMini(j->m_nNacionalidad) : nullptr)
            if (!bandera->IsEmpty())
                dc.DrawBitmap(*bandera, kXBanderaFila, 4);
    }
    // The name ends before the money icon where the icon is drawn, in a narrower face where it needs
    // one (shortened only where none holds it), rather than run under the icon.
    const int finNombre = TieneOfertas(*j) ? kXIconoOfertas - 1 : kFinNombre;
    dc.SetColorFG(CColor(0));
    DibujarNombreFila(dc, j->GetNombre(), kXNombre, finNombre);
    DibujarIconoOfertas(dc, *j, g_IconoDinero, g_IconoDineroAlfa, kXIconoOfertas);
    dc.SetFont("helneb10");
    std::snprintf(texto, sizeof texto, "%d", j->SumaBasicas() / 4);
    celda(texto, CColor(0x001b84), kXMediaFila, kXMoralFila);
    std::snprintf(texto, sizeof texto, "%d", j->GetMedia());
    celda(texto, CColor(0), kXMoralFila, kXRolFila);
    const int pos = j->m_aPosiciones[0] < 18 ? j->m_aPosiciones[0] : 0;
    if (!g_aRolCampo[pos].IsEmpty())
        dc.DrawBitmap(g_aRolCampo[pos], (kXRolFila + kXDemFila - g_aRolCampo[pos].Width()) / 2, 1);
    // The position in its own cell under its head, ended a few pixels before the clause's cell, so that
    // a wide position ("ABW") and a clause that fills its room ("1.893 Mio.") keep a gap between them.
    celda(tx_MIXED::TX_DEMARC1[j->m_nDemarcacion < 4 ? j->m_nDemarcacion : 0], CColor(0), kXDemFila - 2,
          kXClausulaFila - 4);
    // Clause and wage whole where they fit in the cell's face, in millions where they do not; a few
    // pixels kept clear at each side. Each column is written the one way over the whole list, the way
    // its widest amount fits.
    const CGFXFontInfo* cifras = GFXGetFontInfo("helneb10");
    const CColumnaDinero clausulas = ColumnaDineroDeLista<CJugador>(
        *this, cifras, kAnchoDineroFila, [](const CJugador& p) { return p.m_Contrato.m_fClausula; });
    const CColumnaDinero sueldos = ColumnaSueldosDeLista(*this, cifras, kAnchoDineroFila);
    celda(clausulas.Texto(texto, j->m_Contrato.m_fClausula), CColor(0), kXClausulaFila, kXSueldoFila);
    celda(sueldos.Texto(texto, j->m_Contrato.m_fSueldo), CColor(0), kXSueldoFila, kXAnosFila);
    const int total = AnosTotales(*j);
    if (total > kAnosSinLimite) {
        celda("-", CColor(0), kXAnosFila, 374);
        celda("-", CColor(0), 375, 393);
        return;
    }
    std::snprintf(texto, sizeof texto, "%d", total);
    celda(texto, CColor(0), kXAnosFila, 374);
    const int quedan = j->m_Contrato.m_nAnosRestantes;
    std::snprintf(texto, sizeof texto, "%d", quedan);
    celda(texto, quedan > 1 ? CColor(41, 60, 173) : CColor(255, 28, 0), 375, 393);
}

void CVentanaJugadorVenta::PaintWindow(CGFXDrawContext& dc)
{
    if (const CGFXSurface* img = GetImage(0))
        dc.DrawBitmap(*img, 0, 0);
    if (!m_pJugador)
        return;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    CEquipo* club = equipos ? equipos->GetEquipo(m_pJugador->m_nEquipo) : nullptr;
    if (club)
        if (CGFXSurface* escudo = club->GetEscudoRidi(); escudo && !escudo->IsEmpty())
            dc.DrawBitmapEx(*escudo, 18, 0, 16, 0, 0, 256);
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(59, 1, 251, 18), m_pJugador->GetNombreCompleto(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    if (club)
        dc.Text(CRectangulo(229, 1, 399, 18), club->GetNombre(), GFX_TXT_LLENO | GFX_TXT_DERECHA);
}

// ---- screens of players for sale ---------------------------------------------------------------

const GFXW_MSGMAP CPantallaJugadoresVenta::gfxwMsgMap = {&CKlbGFXDialogListas::gfxwMsgMap, kMapaJugadoresVenta};

void CPantallaJugadoresVenta::CrearFilas(CBotonJugadorVenta* filas, int n, int x, int y)
{
    if (m_aMarcos[0].IsEmpty())
        CargarMarcosFila(m_aMarcos, CBotonJugadorVenta::kMarcos);
    const int ancho = m_aMarcos[0].IsEmpty() ? CBotonJugadorVenta::kAncho : m_aMarcos[0].Width();
    const int alto = m_aMarcos[0].IsEmpty() ? CBotonJugadorVenta::kAlto : m_aMarcos[0].Height();
    for (int i = 0; i < n; ++i) {
        CBotonJugadorVenta& f = filas[i];
        const int yi = y + 18 * i;
        // Crear answers 0 when the pop-up menu's shared pictures are missing; the row is made all the same.
        f.Crear(this, CRectangulo(x, yi, x + ancho, yi + alto), "", 0x200000, kIdFila + static_cast<uint32_t>(i));
        if (!f.IsCreated())
            continue;
        PonerMarcoFila(f, i, n, m_aMarcos, SiHay(m_aMarcos[6]), SiHay(m_aMarcos[7]), true);
        AnadirColumna(&f, 0);
    }
}

void CPantallaJugadoresVenta::CrearInfo(const CRectangulo& rc)
{
    m_Info.Create(this, rc, "", 0x800, 0);
    m_Info.SetFont("helncb12", false);
}

void CPantallaJugadoresVenta::OnFila(CRORIridow* control)
{
    auto* fila = dynamic_cast<CBotonJugadorVenta*>(control);
    if (PedirFichaDeMercado(fila ? fila->GetJugador() : nullptr, GetEquipo(), true))
        EndModal(955);
}

void CPantallaJugadoresVenta::OnEncima(CRORIridow* control)
{
    if (!m_Info.IsCreated())
        return;
    auto* fila = dynamic_cast<CBotonJugadorVenta*>(control);
    m_Info.PonerJugador(fila ? fila->GetJugador() : nullptr);
    m_Info.Invalidate();
}

void CPantallaJugadoresVenta::OnFuera(CRORIridow*)
{
    if (!m_Info.GetJugador())
        return;
    m_Info.PonerJugador(nullptr);
    m_Info.Invalidate();
}

void CPantallaJugadoresVenta::OnScroll(CRORIridow*)
{
    if (m_Scroll.IsCreated() && NumListas() > 0)
        SeleccionarFila(m_Scroll.GetPos(), 0, false);
}

// ---- screen -----------------------------------------------------------------------------------

const GFXW_MSGMAP KLBWinFichar::gfxwMsgMap = {&CPantallaJugadoresVenta::gfxwMsgMap, kMapaFichar};

int KLBWinFichar::s_nVista = 0;

KLBWinFichar::~KLBWinFichar()
{
    CerrarControles(m_Scroll, m_aFilas, m_Selector, m_Mostrar, m_NombreVista, m_Leyenda, m_Info, m_CabeceraClub);
    Close();
}

int KLBWinFichar::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    const int creado = CrearDialogoConTitulo(padre, kIdPantalla, equipo, "ayuda\\jugador_a_la_venta.htm",
                                             tx_klbwinfichar::TX_JUGADORESVENTA);
    if (!creado)
        return 0;
    const int prof = GFXGetDepth();
    CBotonJugadorVenta::CargarIconoDinero();
    m_Bot.Cargar("Graficos\\botones\\General\\bot03");
    m_CabeceraClub.CrearTituloAntes(this, equipo ? equipo->m_nId : 0);

    CrearInfo(CRectangulo(46, 524, 432, 540));
    m_Leyenda.Crear(this, CPunto(56, 544));
    AnadirLista(50, 100, 7, 3, 0);
    CrearFilas(m_aFilas, kFilas, 51, 119);

    // The filter label and the view's name, each on its bar picture, and the view drop-down.
    CargarConMascara(m_Filtro, m_FiltroAlfa, "Graficos\\Fichar\\barra01_selec");
    CargarConMascara(m_Vista, m_VistaAlfa, "Graficos\\Fichar\\barra_arriba08");
    const auto [anchoFiltro, altoFiltro] = TamanoDe(m_Filtro, CTamano(104, 16));
    m_Mostrar.Create(this, CRectangulo(321, 66, 321 + anchoFiltro, 66 + altoFiltro), tx_MIXED::TX_MOSTRAR, 0x800, 0,
                     CColor(204, 255, 255));
    m_Mostrar.SetFont("helneb10", false);
    if (!m_Filtro.IsEmpty())
        m_Mostrar.SetImage(&m_Filtro, SiHay(m_FiltroAlfa), 0);
    const auto [anchoVista, altoVista] = TamanoDe(m_Vista, CTamano(260, 16));
    m_NombreVista.Create(this, CRectangulo(51, 66, 51 + anchoVista, 66 + altoVista), "", 0x800, 0,
                         CColor(204, 255, 255));
    m_NombreVista.SetFont("helneb10", false);
    if (!m_Vista.IsEmpty())
        m_NombreVista.SetImage(&m_Vista, SiHay(m_VistaAlfa), 0);
    m_Bar.Create("Graficos\\botones\\Barras\\bar00_Off.bmp", 0, -1, prof);
    m_BarOn.Create("Graficos\\botones\\Barras\\bar00_On.bmp", 0, -1, prof);
    m_BarAlfa.CreateAlpha("Graficos\\botones\\Barras\\bar00_alpha.bmp");
    const auto [anchoBar, altoBar] = TamanoDe(m_Bar, CTamano(16, 16));
    const int xBar = 321 + anchoFiltro;
    m_Selector.CrearConArea(this, CRectangulo(xBar, 66, xBar + anchoBar, 66 + altoBar), "",
                            CRectangulo(321, 66 + altoFiltro + 1, 449, 66 + altoFiltro + 15));
    PonerImagenesBoton(m_Selector, m_Bar, SiHay(m_BarAlfa), m_BarOn, SiHay(m_BarAlfa));
    for (int v = 0; v < 2; ++v)
        m_Selector.AnadirOpcion(static_cast<int>(kIdVista) + v, NombreVistaFichar(v), 0, 0);
    m_nVista = -1;
    MostrarVista(s_nVista == 1 ? 1 : 0);
    return creado;
}

void KLBWinFichar::MostrarVista(int vista)
{
    MarcarVista(m_Selector, static_cast<int>(kIdVista), m_nVista, vista);
    m_nVista = s_nVista = vista;
    VaciarLista(0);
    if (CListaTransferibles* lista = ListaVista(vista))
        for (int i = 0; i < lista->GetNum(); ++i)
            if (CJugador* j = lista->GetJugador(i))
                AnadirFila(j, 0);
    m_NombreVista.SetText(NombreVistaFichar(vista));
    // A full page of rows already takes the bar.
    MostrarListaConBarra(m_Scroll, CRectangulo(455, 117, 469, 521), kIdScroll, kFilas, kFilas - 1);
    Invalidate();
}

void KLBWinFichar::CambiarVista(CRORIridow* control)
{
    if (!control)
        return;
    const int vista = static_cast<int>(control->GetId() - kIdVista);
    if (vista != m_nVista)
        MostrarVista(vista);
    m_NombreVista.SetText(NombreVistaFichar(vista));
    m_NombreVista.Invalidate();
}
