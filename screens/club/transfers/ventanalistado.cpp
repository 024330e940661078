// The player-picking window: the club on the world map, its squad, the picked row.
#include "screens/club/transfers/ventanalistado.h"

#include <algorithm>
#include <new>

#include "app/selectorpaises.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "screens/imagenesboton.h"
#include "texts/tx_MIXED.h"

namespace {

// A row click reaches OnFila only for ids 100 to 113, so the ids Crear gives the rows from
// kIdPrimeraFila up have to stay inside that span.
const GFXW_MSGMAP_ENTRY kMapaListado[] = {
    GFXW_CLICK(902, CVentanaListado::OnCancelar),
    GFXW_CLICK(1000, CVentanaListado::BuscarEquipo),
    GFXW_CLICKS(100, 113, CVentanaListado::OnFila),
    GFXW_SCROLL(1650, CVentanaListado::OnScroll),
    {0, 0, 0, nullptr},
};

// The order matters: on and off for the top, centre and bottom rows, then the top and bottom
// masks, which Crear picks out by index as 6 and 7. The centre has no mask.
const char* const kMarcosListado[8] = {
    "graficos\\tiradores\\linea_up_a_on.bmp",     "graficos\\tiradores\\linea_up_a_off.bmp",
    "graficos\\tiradores\\linea_center_a_on.bmp", "graficos\\tiradores\\linea_center_a_off.bmp",
    "graficos\\tiradores\\linea_down_a_on.bmp",   "graficos\\tiradores\\linea_down_a_off.bmp",
    "graficos\\tiradores\\linea_up_a_alpha.bmp",  "graficos\\tiradores\\linea_down_a_alpha.bmp",
};

}  // namespace

const GFXW_MSGMAP CVentanaListado::gfxwMsgMap = {&CKlbGFXDialogListas::gfxwMsgMap, kMapaListado};

// While this is null, BuscarEquipo runs the real world map; a function set here gets the same
// excluded clubs, and its result is handled the same way.
int (*CVentanaListado::s_pElegirEquipo)(CVentanaListado*, const CLista<uint32_t>&) = nullptr;

CVentanaListado::~CVentanaListado()
{
    // The controls are closed in the body, while the pictures they draw with are still alive; the
    // members are destroyed only after it.
    CerrarControles(m_Scroll, m_aFilas, m_Cancelar, m_Buscar, m_Leyenda);
    Close();
}

// Builds the window and runs the first club search before returning. It gives 1 only if that
// search left a club on show, so backing out of the map at this point makes the creation fail, and
// the caller must then delete the window.
int CVentanaListado::Crear(CRORIridow* padre, CEquipo* equipoPadre)
{
    if (!Create(padre, CRectangulo(180, 141, 180 + 439, 141 + 318), "", 0, 0, CColor(255, 255, 255)))
        return 0;
    m_pPadre = equipoPadre;
    m_pMostrado = nullptr;
    const int prof = GFXGetDepth();
    m_Fondo.Create("Graficos\\Cartera\\listado_cartera_fondo.jpg", 0, -1, prof);
    m_Boton.CargarSinMascaras("Graficos\\botones\\General\\bot");
    m_BotonBuscar.CargarSinMascaras("Graficos\\botones\\General\\bot04");
    m_Cancelar.Crear(this, EnImagen(CRectangulo(6, 275, 6 + 95, 275 + 34), m_Boton.m_Off), tx_MIXED::TX_CANCELAR, 0x800, kIdCancelar,
                     CColor(255, 255, 255));
    m_Cancelar.SetFont("helncb12", false);
    m_Boton.Poner(m_Cancelar);
    m_Buscar.Crear(this, EnImagen(CRectangulo(314, 275, 314 + 108, 275 + 34), m_BotonBuscar.m_Off), tx_MIXED::TX_BUSCAREQUIPO, 0x800, kIdBuscar,
                   CColor(255, 255, 255));
    m_Buscar.SetFont("helncb12", false);
    m_BotonBuscar.Poner(m_Buscar);
    CargarMarcosFila(m_aMarcos, kMarcosListado, 192);
    AnadirPestanas(163, 34);
    AnadirLista(16, 45, 0, 3, 1);
    AnadirListaAPestanas(0, 0);
    for (int i = 0; i < kFilas; ++i) {
        CGFXButtonJugador& f = m_aFilas[i];
        // A row that can't be created is skipped whole: it gets no frame and is not joined to the
        // list.
        if (!CrearFilaLista(f, this, 16, 65, 378, i, kIdPrimeraFila + static_cast<uint32_t>(i)))
            continue;
        PonerMarcoFila(f, i, kFilas, m_aMarcos, SiHay(m_aMarcos[6]), SiHay(m_aMarcos[7]), true);
        f.m_bColores = 1;
        f.PonerLista(GetLista(0));
        AnadirColumna(&f, 0);
    }
    m_Leyenda.Crear(this, CPunto(16, 263));
    m_Scroll.Crear(this, CRectangulo(400, 63, 414, 261), kIdScroll);
    m_Scroll.SetRangeStep(kFilas, kFilas, 1, kFilas, false);
    SeleccionarFila(0, 0, false);
    m_Scroll.SetPos(0, false);
    // This stays last because a picked club is listed at once, which needs the list, its rows and
    // the scroll bar made above.
    BuscarEquipo(nullptr);
    return m_pMostrado ? 1 : 0;
}

// The result is in ascending order whichever id was added first: club 40 with affiliate 12 gives
// 12, 40. The affiliate counts only with its option on, and an affiliate id of 0 or equal to the
// club's own is left out. Without a parent club nothing is excluded.
CLista<uint32_t> CVentanaListado::Excluidos() const
{
    CLista<uint32_t> lista;
    if (!m_pPadre)
        return lista;
    lista.Anadir(m_pPadre->m_nId);
    const COpciones* op = CContextoJuego::m_pOpciones;
    if (op && op->GetOpcion(OPCION_FILIAL) != 0 && m_pPadre->m_nFilial != 0 && m_pPadre->m_nFilial != m_pPadre->m_nId)
        lista.Anadir(m_pPadre->m_nFilial);
    std::sort(lista.begin(), lista.end());
    return lista;
}

// Climbs the parent chain up to the main window and keeps the last popup met, so the map belongs
// to the outermost popup rather than to this window. With no popup above, it is this window.
CKlbGFXPopup* CVentanaListado::DuenoDelMapa()
{
    CKlbGFXPopup* dueno = this;
    CRORIridow* principal = CGFXSistema::Principal();
    for (CRORIridow* v = GetParent(); v && v != principal; v = v->GetParent())
        if (auto* popup = dynamic_cast<CKlbGFXPopup*>(v))
            dueno = popup;
    return dueno;
}

void CVentanaListado::BuscarEquipo(CRORIridow*)
{
    const CLista<uint32_t> excluidos = Excluidos();
    const int r =
        s_pElegirEquipo ? s_pElegirEquipo(this, excluidos) : CSelectorPaises::Ejecutar(DuenoDelMapa(), excluidos);
    // These results are flow codes, not team ids, so they are caught before the club lookup and
    // end this window with the same code.
    if (r == 915 || (r >= 5001 && r <= 5003)) {
        EndModal(r);
        return;
    }
    if (r <= 0)
        return;
    CEquipo* e = CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(static_cast<uint32_t>(r))
                                                 : nullptr;
    // Picking the club already on show changes nothing, so its list is not refilled.
    if (!e || e == m_pMostrado)
        return;
    m_pMostrado = e;
    RellenarLista();
    Invalidate();
}

// Empties the list before adding, or the former club's players would remain. Empty squad slots are
// skipped, and the bar comes last because it depends on how many rows were added.
void CVentanaListado::RellenarLista()
{
    VaciarLista(0);
    if (m_pMostrado)
        for (int i = 0; i < m_pMostrado->GetNumJugadores(); ++i)
            if (CJugador* j = m_pMostrado->GetJugador(i))
                AnadirFila(j, 0);
    MostrarListaConBarra(m_Scroll, CRectangulo(400, 63, 414, 261), kIdScroll, kFilas, kFilas);
}

void CVentanaListado::OnCancelar(CRORIridow*)
{
    m_nElegido = 0;
    EndModal(0);
}

// A click on a row without a player is ignored and the window stays open. Otherwise the id goes to
// the caller's variable before EndModal, since the window may be gone once the run returns.
void CVentanaListado::OnFila(CRORIridow* control)
{
    auto* fila = dynamic_cast<CGFXButtonJugador*>(control);
    const CJugador* j = fila ? fila->GetJugador() : nullptr;
    if (!j)
        return;
    m_nElegido = j->m_nId;
    if (m_pDestino)
        *m_pDestino = m_nElegido;
    EndModal(kResultadoJugador);
}

void CVentanaListado::OnScroll(CRORIridow*)
{
    SeguirBarraLista(*this, m_Scroll);
}

void CVentanaListado::Show()
{
    CKlbGFXPopup::Show();
}

void CVentanaListado::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_Fondo.IsEmpty())
        dc.DrawBitmap(m_Fondo, 0, 0);
    // Until a club has been picked there is only the background to draw, and the names below would
    // read through a null pointer.
    if (!m_pMostrado)
        return;
    dc.SetFont("helneb11");
    dc.SetColorFG(CColor(0xB4, 0xEF, 0xFF));
    CListaPaises* paises = CContextoJuego::m_pListaPaises;
    const char* pais = paises ? paises->GetNombre(m_pMostrado->m_nPais) : "";
    dc.Text(CRectangulo(42, 10, 182, 24), pais ? pais : "", GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(244, 10, 416, 24), m_pMostrado->GetNombre(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

// Returns the picked player's id, or 0 when there is none. A window whose creation failed was
// never run, so it is deleted here by hand.
uint32_t EjecutarVentanaListado(CKlbGFXPopup* dueno, CEquipo* equipo)
{
    auto* v = NuevoObjeto<CVentanaListado>();
    if (!v->Crear(dueno, equipo)) {
        delete v;
        return 0;
    }
    // The run deletes the window; the pick is written here before.
    uint32_t elegido = 0;
    v->PonerDestino(&elegido);
    const int r = CKlbGFXPopup::EjecutarPopup(v, dueno);
    // Only the player result lets the id through; a cancel and the map's flow codes all come back
    // to the caller as 0.
    return r == CVentanaListado::kResultadoJugador ? elegido : 0;
}
