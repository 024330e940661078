// The manager history window and its list of seasons.
#include "app/historialmanager.h"

#include <cstdio>
#include <new>

#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/dinero.h"
#include "core/textodinero.h"
#include "core/formato.h"
#include "core/listacompeticiones.h"
#include "core/manager.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "app/widgetsseleccion.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinseleccionpro.h"

namespace {

// Shows a manager's seasons in a modal window with a scrolling list.
// CVentanaHistorialManager::Crear builds everything through Construir and then runs the window
// until Aceptar ends it. The list reads the seasons into m_aEntradas once and creates a fixed set
// of row windows, each holding a pointer to one entry. Scrolling moves no window: the message map
// calls the window's MoverLista, which hands the bar's position to the list, and the list points
// its rows at other entries and repaints them.
constexpr const char* kCarpetaHistorial = "graficos\\seleccionpro\\ventana\\";
constexpr int kColorClubHistorial = 0x2443;
// Where a row's sales and purchases start; the purchases reach to the row's end.
constexpr int kXVentas = 384;
// The list's header table repeats these two edges as plain 384 and 481, so a change here has to be
// made there too.
constexpr int kXCompras = 481;

}  // namespace

// ---- rows ----------------------------------------------------------------------------------

void CFilaHistorialManager::PaintWindow(CGFXDrawContext& dc)
{
    // A row past the last season has no entry and draws nothing, not even its background picture.
    const CTemporadaManager* t = GetTemporada();
    if (!t)
        return;
    if (CGFXSurface* imagen = GetImage(0)) {
        if (CGFXSurface* mascara = GetImageMask(0))
            dc.DrawMix(*imagen, *mascara, 0, 0);
        else
            dc.DrawBitmap(*imagen, 0, 0);
    }
    const int h = 17;
    dc.SetColorFG(GetColorFG());
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    // Looked up by id at each paint; without a list or a match the division cell stays blank.
    CCompeticion* c = lista ? lista->Buscar(t->m_nCompeticion) : nullptr;
    dc.Text(CRectangulo(114, 0, 175, h), c ? c->GetTextoNombre() : "");
    char texto[64];
    // A place of 0 means there is none to show and is drawn as a dash.
    const uint32_t posicion = t->PuestoLiga(c);
    dc.Text(CRectangulo(175, 0, 218, h), posicion ? FormatoOrdinal(texto, posicion) : "-");
    dc.Text(CRectangulo(218, 0, 256, h), t->m_bObjetivo ? tx_MIXED::TX_SI : tx_MIXED::TX_NO);
    std::snprintf(texto, sizeof texto, "%u", static_cast<unsigned>(t->m_nConfianzaDirectiva));
    dc.Text(CRectangulo(256, 0, 325, h), texto);
    std::snprintf(texto, sizeof texto, "%u", static_cast<unsigned>(t->m_nConfianzaPublico));
    dc.Text(CRectangulo(325, 0, 384, h), texto);
    // Sales and purchases whole where they fit in their columns, in millions where they do not;
    // each column the one way over every season (the list gives it).
    char dinero[kTamTexto];
    dc.Text(CRectangulo(kXVentas, 0, kXCompras, h), m_Ventas.Texto(dinero, t->m_fVentas));
    dc.Text(CRectangulo(kXCompras, 0, Width(), h), m_Compras.Texto(dinero, t->m_fCompras));
    // The club's name has its own colour, so it is drawn last, after the cells that use the row's
    // colour.
    dc.SetColorFG(CColor(kColorClubHistorial));
    dc.Text(CRectangulo(9, 0, 114, h), NombreEquipo(t->m_nEquipo), GFX_TXT_IZQUIERDA);
}

// ---- the list ----------------------------------------------------------------------------------

CListaHistorialManager::~CListaHistorialManager()
{
    // The bar and the rows are children of this window and are closed before it. The loop relies
    // on m_nVisibles being the size of m_aFilas.
    m_Scroll.Close();
    if (m_aFilas)
        for (int j = 0; j < m_nVisibles; ++j)
            m_aFilas[j].Close();
    Close();
}

int CListaHistorialManager::Crear(CRORIridow* padre, const CRectangulo& rc, const CManager& manager, int visibles,
                                  bool anadirActual)
{
    const int creado = Create(padre, rc, "", 0x800, 0, CColor(214, 246, 255));
    if (!creado)
        return 0;
    SetFont("helneb9", false);
    const int prof = GFXGetDepth();
    const std::string base = kCarpetaHistorial;
    m_Arriba.Create((base + "linea_a_up.bmp").c_str(), 0, -1, prof);
    m_ArribaAlfa.CreateAlpha((base + "linea_a_up_alpha.bmp").c_str());
    m_Centro.Create((base + "linea_a_center.bmp").c_str(), 0, -1, prof);
    m_Abajo.Create((base + "linea_a_down.bmp").c_str(), 0, -1, prof);
    m_AbajoAlfa.CreateAlpha((base + "linea_a_down_alpha.bmp").c_str());

    const int n = manager.GetNumTemporadas();
    // Without a team there is no current season to add, whatever the caller asked for.
    if (!manager.TieneEquipo())
        anadirActual = false;
    const int total = anadirActual ? n + 1 : n;
    // Sized once, before any row takes an address: the rows keep plain pointers to these elements,
    // so resizing the array later would leave them dangling.
    m_aEntradas.SetSize(total);
    for (int i = 0; i < n; ++i)
        manager.GetTemporada(i, m_aEntradas[i]);
    if (anadirActual)
        m_aEntradas[n].Anotar(manager);

    // A negative count becomes 0, because the cast to size_t below would turn it into a huge array
    // size.
    m_nVisibles = visibles > 0 ? visibles : 0;
    m_aFilas.reset(new (std::nothrow) CFilaHistorialManager[static_cast<size_t>(m_nVisibles)]);
    // The nothrow form gives null instead of throwing, so the failure is reported here through the
    // library's own exception.
    if (!m_aFilas && m_nVisibles > 0)
        CGFXException::SinMemoria();
    // The list opens on the latest entries: with 20 seasons and 15 rows primera is 5 and the rows
    // show entries 5 to 19.
    const int primera = total > m_nVisibles ? total - m_nVisibles : 0;
    // The money columns over every season, in the rows' face and their columns' widths.
    const int anchoFila = rc.Width() - 20;
    CColumnaDinero ventas(GFXGetFontInfo("helncb12")), compras(GFXGetFontInfo("helncb12"));
    for (int i = 0; i < total; ++i) {
        // All entries are measured, not just the visible ones, so the money format stays the same
        // while scrolling. In a list 615 wide the rows are 595, which leaves 97 pixels for sales
        // and 114 for purchases.
        ventas.Anadir(m_aEntradas[i].m_fVentas, kXCompras - kXVentas);
        compras.Anadir(m_aEntradas[i].m_fCompras, anchoFila - kXCompras);
    }
    for (int j = 0; j < m_nVisibles; ++j) {
        CFilaHistorialManager& f = m_aFilas[j];
        // Rows are 14 pixels high at a step of 15: the first covers 18 to 32, the second 33 to 47.
        f.Create(this, CRectangulo(2, 18 + 15 * j, 2 + rc.Width() - 20, 32 + 15 * j), "", 0x260800,
                 kIdPrimeraFila + static_cast<uint32_t>(j), CColor(0, 0, 0));
        f.SetFont("helncb12", false);
        f.PonerColumnas(ventas, compras);
        // The picture depends on the place on screen, not on the season, so it stays put while
        // scrolling. With a single row the first test wins and it gets the top picture.
        if (j == 0)
            f.SetImage(&m_Arriba, m_ArribaAlfa.IsEmpty() ? nullptr : &m_ArribaAlfa, 0);
        else if (j == m_nVisibles - 1)
            f.SetImage(&m_Abajo, m_AbajoAlfa.IsEmpty() ? nullptr : &m_AbajoAlfa, 0);
        else
            f.SetImage(&m_Centro, 0);
        f.SetDataPtr(primera + j < total ? &m_aEntradas[primera + j] : nullptr);
        f.Enable(false, false);
    }
    if (total > m_nVisibles) {
        m_Scroll.Crear(this, CRectangulo(596, 19, 612, 253), kIdScroll);
        m_Scroll.SetRangeStep(total, m_nVisibles, 1, m_nVisibles, false);
        // The same value as primera, so the bar agrees with what the rows already show.
        m_Scroll.SetPos(total - m_nVisibles, false);
    }
    return creado;
}

// posicion is the entry for the top row: at 5, row 3 shows entry 8. Indexes outside the entries
// give a null pointer, which blanks the row.
void CListaHistorialManager::MoverLista(int posicion)
{
    const int total = m_aEntradas.GetNum();
    for (int i = 0; i < m_nVisibles; ++i) {
        const int e = posicion + i;
        m_aFilas[i].SetDataPtr(e >= 0 && e < total ? &m_aEntradas[e] : nullptr);
        m_aFilas[i].Invalidate();
    }
}

void CListaHistorialManager::PaintWindow(CGFXDrawContext& dc)
{
    dc.SetColorFG(GetColorFG());
    struct Columna {
        const char* texto;
        int desde, hasta;
    };
    // The edges follow the cells in CFilaHistorialManager::PaintWindow; move a column in both
    // places.
    const Columna columnas[] = {
        {tx_MIXED::TX_EQUIPO, 1, 114},     {tx_MIXED::TX_DIVISION, 114, 175},  {tx_MIXED::TX_POS, 175, 218},
        {tx_MIXED::TX_OBJ, 218, 256},      {tx_MIXED::TX_DIRECTIVA, 256, 325}, {tx_MIXED::TX_AFICION, 325, 384},
        {tx_MIXED::TX_VENTA_JUG, 384, 481}, {tx_MIXED::TX_COMPRA_JUG, 481, 591},
    };
    for (const Columna& c : columnas)
        dc.Text(CRectangulo(c.desde, 0, c.hasta, 16), c.texto);
}

// ---- the window --------------------------------------------------------------------------------

const GFXW_MSGMAP_ENTRY kMapaHistorialManager[] = {
    GFXW_CLICK(CVentanaHistorialManager::kIdOk, CVentanaHistorialManager::Aceptar),
    GFXW_SCROLL(CListaHistorialManager::kIdScroll, CVentanaHistorialManager::MoverLista),
    {0, 0, 0, nullptr},
};
// Messages without an entry in this table are passed on to CGFXDialog's map. The all-zero entry
// ends the table.
const GFXW_MSGMAP CVentanaHistorialManager::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaHistorialManager};

CVentanaHistorialManager::~CVentanaHistorialManager()
{
    m_Ok.Close();
    Close();
}

bool CVentanaHistorialManager::Construir(CRORIridow* padre, const CManager& manager, bool anadirActual)
{
    const int prof = GFXGetDepth();
    m_Fondo.Create((std::string(kCarpetaHistorial) + "vent_elige_ofer_fondo.jpg").c_str(), 0, -1, prof);
    // Without the background picture the window is 664 x 340, which centres it on the 800 x 600
    // screen at (68, 130).
    const int ancho = m_Fondo.IsEmpty() ? 664 : m_Fondo.Width();
    const int alto = m_Fondo.IsEmpty() ? 340 : m_Fondo.Height();
    const int x = (800 - ancho) / 2, y = (600 - alto) / 2;
    if (!Create(padre, CRectangulo(x, y, x + ancho, y + alto), "", 0x402, 0, CColor(255, 255, 255)))
        return false;
    // The name is kept for PaintWindow; one too long for the buffer is cut and still terminated.
    std::snprintf(m_szNombre, sizeof m_szNombre, "%s", manager.m_szNombre);
    SetFont("helneb15", false);
    m_OkOff.Create("Graficos\\botones\\General\\bot02_off.bmp", 0, -1, prof);
    m_OkOn.Create("Graficos\\botones\\General\\bot02_on.bmp", 0, -1, prof);
    m_OkOffAlfa.CreateAlpha("Graficos\\botones\\General\\bot02_off_alpha.bmp");
    m_OkOnAlfa.CreateAlpha("Graficos\\botones\\General\\bot02_on_alpha.bmp");
    m_Ok.Crear(this, CRectangulo(CPunto(538, 297), m_OkOff.IsEmpty() ? CTamano(95, 34) : m_OkOff.Size()), "OK", 0x800,
               kIdOk, CColor(214, 246, 255));
    // An empty mask picture is passed as null, so the button's picture is used without a mask.
    m_Ok.SetImage(&m_OkOff, m_OkOffAlfa.IsEmpty() ? nullptr : &m_OkOffAlfa, 0);
    m_Ok.SetImage(&m_OkOn, m_OkOnAlfa.IsEmpty() ? nullptr : &m_OkOnAlfa, 2);
    return m_Lista.Crear(this, CRectangulo(24, 39, 639, 305), manager, kFilasVisibles, anadirActual) != 0;
}

// When the window or its list could not be created, it returns without going modal.
void CVentanaHistorialManager::Crear(CRORIridow* padre, const CManager& manager, bool anadirActual)
{
    if (!Construir(padre, manager, anadirActual))
        return;
    SetOpenMode(6);
    RunModal();
}

void CVentanaHistorialManager::Aceptar(CRORIridow*)
{
    EndModal(1);
}

void CVentanaHistorialManager::MoverLista(CRORIridow* control)
{
    // A control that is not a scroll bar gives null here and is ignored.
    if (auto* scroll = dynamic_cast<CGFXScrollBarControl*>(control))
        m_Lista.MoverLista(scroll->GetPos());
}

void CVentanaHistorialManager::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_Fondo.IsEmpty())
        dc.DrawBitmap(m_Fondo, 0, 0);
    else
        dc.FillRect(CliRect(), CColor(20, 35, 70));
    dc.SetFont("helneb15");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(25, 13, 430, 27), tx_klbwinseleccionpro::TX_HISTORIALCOMO, GFX_TXT_IZQUIERDA);
    dc.SetFont("helncb12");
    dc.Text(CRectangulo(448, 13, 613, 27), m_szNombre, GFX_TXT_IZQUIERDA);
}
