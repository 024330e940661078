// The catering screen: products of an outlet kind, their prices and orders, automatic purchasing,
// the figures, the weekly chart and the outlets' plan.
#include "screens/club/stadium/klbwincatering.h"

#include <cmath>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "app/fabricapantallas.h"
#include "club/catering.h"
#include "club/cateringestadio.h"
#include "club/estadioequipoclub.h"
#include "club/humanoequipoclub.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/dinero.h"
#include "core/textodinero.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/listacompeticiones.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/stadium/grafica.h"
#include "screens/club/stadium/klbwinestadioneo.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwincatering.h"
#include "texts/tx_klbwinestresumen.h"

namespace {

// Ids here must match those Init gives the controls, since each handler works out its index by
// subtracting the first id of its block. The pointer entering or leaving covers the same 1000 to
// 1015 as the product clicks. The row of zeros closes the table, so new entries go above it.
const GFXW_MSGMAP_ENTRY kMapaCatering[] = {
    GFXW_CLICKS(1000, 1015, KLBWinCatering::OnProducto),
    {GFX_EV_RATON_DENTRO, 1000, 1015, GFXW_HANDLER(KLBWinCatering::OnEntrarProducto)},
    {GFX_EV_RATON_FUERA, 1000, 1015, GFXW_HANDLER(KLBWinCatering::OnSalirProducto)},
    GFXW_CLICKS(1100, 1101, KLBWinCatering::OnPrecio),
    GFXW_CLICKS(1102, 1103, KLBWinCatering::OnCantidad),
    GFXW_CLICK(1104, KLBWinCatering::OnComprar),
    GFXW_CLICKS(1200, 1202, KLBWinCatering::OnTipo),
    GFXW_CLICK(1250, KLBWinCatering::OnAutomatico),
    GFXW_CLICKS(1300, 1303, KLBWinCatering::OnSerie),
    {0, 0, 0, nullptr},
};

const CColor kBlancoCatering(255, 255, 255);
const CColor kNegroCatering(0, 0, 0);
// Besides being a colour, this marks a loss: the texto helper in PaintWindow compares against it
// to choose between the dark and the light red. A loss passed in another shade would be treated as
// an ordinary figure.
const CColor kRojoCatering(110, 0, 0);

// The products each kind sells: kind 1 ten, kind 2 twelve, kind 3 all sixteen.
int ProductosTipo(int tipo)
{
    int primera = 0, cuenta = 0;
    // The first row is of no use here and is dropped. A kind that FilasTipo refuses counts as zero
    // products, which makes OnTipo disable all sixteen buttons.
    return CCatering::FilasTipo(tipo, primera, cuenta) ? cuenta : 0;
}

// The ground's plan stands below the kind tabs (which end at y 232), so that no tab covers its top
// stand nor the outlets drawn there.
constexpr int kXPlano = 207, kYPlano = 235;

// The plan's outlet slots, from the plan's top left corner.
constexpr int kPuntosPuesto[CCateringEstadio::kNumPuestos][2] = {
    {7, 86},   {47, 59},  {85, 54},   {122, 59}, {161, 86}, {161, 117}, {122, 143}, {85, 148},
    {47, 143}, {7, 117},  {16, 101},  {59, 65},  {110, 65}, {152, 48},  {110, 84},  {59, 84},
    {33, 48},  {71, 19},  {97, 19},   {135, 48}, {97, 77},  {71, 77}};

}  // namespace

// Links this screen's table to the one of CKlbGFXDialog, so the dialog's own messages keep their
// handlers.
const GFXW_MSGMAP KLBWinCatering::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaCatering};

// Draws one of three states: disabled with the veiled picture, enabled and checked at full
// brightness, or enabled and unchecked under a translucent black layer. A missing picture draws
// nothing, so the background shows through.
void CBotonProductoCatering::PaintWindow(CGFXDrawContext& dc)
{
    // Tested before the check mark, because a disabled product shows its veiled picture without
    // the extra dimming.
    if (!IsEnabled()) {
        if (m_pVelada && !m_pVelada->IsEmpty())
            dc.DrawBitmap(*m_pVelada, 0, 0);
        return;
    }
    if (!m_pImagen || m_pImagen->IsEmpty())
        return;
    dc.DrawBitmap(*m_pImagen, 0, 0);
    // The chosen product stands out; the others are drawn dimmed.
    if (!GetCheck())
        dc.FillRect(CliRect(), CColor(0, 0, 0), 120);
}

// Climbs the ladder of order sizes, whose steps grow with the quantity: 190 gives 200, 200 gives
// 250, 950 gives 1000, 1000 gives 2000. From 50000 on the quantity stays as it is.
uint32_t KLBWinCatering::CantidadSiguiente(uint32_t n)
{
    if (n < 200)
        return n + 10;
    if (n < 1000)
        return n + 50;
    if (n < 50000)
        return n + 1000;
    return n;
}

// Goes down the same ladder. The comparisons are strict here and exclusive on the way up, so a
// boundary takes the small step down and the large one up: 2000 gives 1000, 1000 gives 950, 250
// gives 200, 200 gives 190. At 50 or less the quantity stays, so the unsigned subtraction can't
// wrap below zero.
uint32_t KLBWinCatering::CantidadAnterior(uint32_t n)
{
    if (n > 1000)
        return n - 1000;
    if (n > 200)
        return n - 50;
    if (n > 50)
        return n - 10;
    return n;
}

KLBWinCatering::~KLBWinCatering()
{
    // Members are destroyed after this body, so the window closes while its buttons and the
    // surfaces they point to still exist.
    Close();
}

// Maps a control id to its button by its distance from the first id of the block, so the ids of a
// block must stay consecutive and in the order of the array.
CBotonImagen& KLBWinCatering::Boton(uint32_t id)
{
    if (id >= kIdSubirPrecio && id <= kIdComprar)
        return m_aBotones[id - kIdSubirPrecio];
    if (id >= kIdTipo1 && id < kIdTipo1 + 3)
        return m_aTipos[id - kIdTipo1];
    if (id >= kIdSerie0 && id < kIdSerie0 + 4)
        return m_aSeries[id - kIdSerie0];
    // Any id outside the three blocks ends here, product ids included; those buttons are reached
    // through m_aProductos.
    return m_Automatico;
}

// Needs m_pCatering and m_nAforo already set, since the product pictures come from the catering
// rows and the plan depends on the capacity.
void KLBWinCatering::CargarImagenes()
{
    const int prof = GFXGetDepth();
    // The buttons take their pictures from rows 22 to 37 whatever kind is selected; changing the
    // kind only enables or disables them.
    for (int p = 0; p < 16; ++p)
        m_aImagenes[p].Create(m_pCatering->m_aFilas[22 + p].m_szImagen, 0, -1, prof);
    // Only products 10 to 15 have a veiled picture, because only they are ever disabled: the
    // shortest kind sells ten. The other entries of m_aVeladas stay empty.
    static const struct {
        int producto;
        const char* ruta;
    } kVeladas[] = {{10, "graficos\\catering\\cat_06_velado.bmp"}, {11, "graficos\\catering\\cat_14_velado.bmp"},
                    {12, "graficos\\catering\\cat_07_velado.bmp"}, {13, "graficos\\catering\\cat_15_velado.bmp"},
                    {14, "graficos\\catering\\cat_08_velado.bmp"}, {15, "graficos\\catering\\cat_16_velado.bmp"}};
    for (const auto& v : kVeladas)
        m_aVeladas[v.producto].Create(v.ruta, 0, -1, prof);
    m_Flechas.Cargar();
    m_Bot06.Cargar("Graficos\\botones\\General\\bot06");
    m_Bot02.Cargar("Graficos\\botones\\General\\bot02");
    m_aTipoOn[0].Create("graficos\\catering\\cat_bot_bar_on.bmp", 0, -1, prof);
    m_aTipoOn[1].Create("graficos\\catering\\cat_bot_cafe_on.bmp", 0, -1, prof);
    m_aTipoOn[2].Create("graficos\\catering\\cat_bot_resta_on.bmp", 0, -1, prof);
    CargarConMascara(m_TipoOff, m_TipoOffAlfa, "graficos\\catering\\cat_bot_disabled");
    // The limits are exclusive: 39999 seats load the first plan, 40000 the second and 90000 the
    // third.
    const char* plano = m_nAforo < 40000   ? "graficos\\catering\\campo_1_pisos.bmp"
                        : m_nAforo < 90000 ? "graficos\\catering\\campo_2_pisos.bmp"
                                           : "graficos\\catering\\campo_3_pisos.bmp";
    m_Plano.Create(plano, 0, -1, prof);
    m_aPuesto[0].Create("Graficos\\estadio\\circ_cafe.bmp", 0, -1, prof);
    m_aPuesto[1].Create("Graficos\\estadio\\circ_bare.bmp", 0, -1, prof);
    m_aPuesto[2].Create("Graficos\\estadio\\circ_rest.bmp", 0, -1, prof);
    m_PuestoAlfa.CreateAlpha("Graficos\\estadio\\circ_alpha.bmp");
    CargarConMascara(m_Icono, m_IconoAlfa, "graficos\\catering\\ico_cafe");
}

// Builds the screen in dependent steps: the dialog, the club's data, the pictures, the controls
// that measure themselves by those pictures, the captions drawn into the background, and last the
// first selection. It returns what CrearDialogo returned.
int KLBWinCatering::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    const int r = CrearDialogo(padre, kIdPantalla, equipo);
    m_pOficina = equipo ? OficinaClub(*equipo) : nullptr;
    // Without an office the dialog is left bare. m_pCatering and m_pFila are then never set by
    // this method, and the handlers and PaintWindow test them before use. Past this point equipo
    // is known not to be null, since a null one gives no office.
    if (!r || !m_pOficina)
        return r;
    m_pszAyuda = "ayuda\\catering.htm";
    m_pEquipo = equipo;
    m_pCatering = &m_pOficina->m_Catering;
    const CEstadioEquipoClub* estadio = EstadioClub(equipo);
    // Null when the club has no stadium: the plan is then painted without outlets and OnAutomatico
    // places no orders.
    m_pPuestos = estadio ? &estadio->m_Catering : nullptr;
    m_nAforo = equipo->GetAforo() + equipo->GetAforoExtra();
    // With no competition the count is 0, and PintarGrafica falls back to a scale of 20 positions.
    CCompeticion* liga = CompeticionDelClub(equipo);
    m_nEquiposLiga = liga ? liga->GetNumEquipos() : 0;
    // Opening the screen acknowledges the catering notices.
    for (uint32_t aviso : {1200u, 1201u, 1202u})
        m_pOficina->QuitarAvisosTipo(aviso);
    Titulo().PonerTexto(tx_MIXED::TX_CATERING);
    m_Cabecera.Crear(this, equipo);
    // Has to come before the controls, as the arrows, the buy button and the automatic button take
    // their sizes from the loaded pictures.
    CargarImagenes();

    for (int c = 0; c < 8; ++c)
        for (int k = 0; k < 2; ++k) {
            // Products are numbered down each column and then to the right: product 3 is column 1,
            // second row, at x 81, y 138. The kinds sell ten, twelve and sixteen, all even, so the
            // disabled products always fill whole columns at the right.
            const int p = 2 * c + k;
            CBotonProductoCatering& b = m_aProductos[p];
            const int x = 9 + 72 * c, y = k == 0 ? 62 : 138;
            // The button keeps only pointers to the surfaces, so these arrays must outlive it and
            // must not move.
            b.m_pImagen = &m_aImagenes[p];
            b.m_pVelada = &m_aVeladas[p];
            b.Create(this, CRectangulo(x, y, x + 67, y + 71), "", 0x800, kIdProducto0 + static_cast<uint32_t>(p));
            b.SetFont("Ascenda8", false);
        }
    m_Nombre.Create(this, CRectangulo(16, 216, 16 + 168, 216 + 14), "", 0x800, 0, kBlancoCatering);
    m_Nombre.SetFont("helneb9", false);
    // Only a starting place; ElegirProducto moves the picture to the rectangle stored in the
    // product's row.
    m_ImagenGrande.Create(this, CRectangulo(0, 239, 158, 395), "", 0x800, 0);

    const struct {
        uint32_t id;
        int x, y;
        bool derecha;
    } flechas[4] = {{kIdSubirPrecio, 203, 433, true},
                    {kIdBajarPrecio, 115, 433, false},
                    {kIdSubirCantidad, 203, 487, true},
                    {kIdBajarCantidad, 115, 487, false}};
    for (const auto& f : flechas) {
        CBotonImagen& b = Boton(f.id);
        b.Crear(this, EnImagen(CRectangulo(f.x, f.y, f.x + 29, f.y + 27), (f.derecha ? m_Flechas.der : m_Flechas.izq).m_Off),
                "", 0x800, f.id);
        m_Flechas.Poner(b, f.derecha);
    }
    CBotonImagen& comprar = Boton(kIdComprar);
    // The plate narrowed to the button and the button as tall as the plate, its top kept clear of the
    // orders' caption above it: the plate's right and bottom borders were cut at the button's edges.
    constexpr int kAnchoComprar = 69;
    // Narrowed before its height is read, so that the button is built to the plate it will really
    // carry.
    m_Bot06.Estrechar(kAnchoComprar);
    const int altoComprar = TamanoDe(m_Bot06.m_Off, CTamano(kAnchoComprar, 29)).cy;
    comprar.Crear(this, CRectangulo(CPunto(258, 485), CTamano(kAnchoComprar, altoComprar)),
                  tx_MIXED::TX_OK, 0x800, kIdComprar, kBlancoCatering);
    comprar.SetFont("Helneb11", false);
    m_Bot06.Poner(comprar);

    const struct {
        const char* texto;
        int x;
    } tipos[3] = {{tx_klbwincatering::TX_CFT_BARES, 257},
                  {tx_klbwincatering::TX_CFT_CAFETERIAS, 369},
                  {tx_klbwincatering::TX_CFT_RESTAURANTES, 477}};
    for (int t = 0; t < 3; ++t) {
        CBotonImagen& b = m_aTipos[t];
        b.Crear(this, CRectangulo(tipos[t].x, 215, tipos[t].x + 105, 215 + 17), tipos[t].texto, 0x800,
                kIdTipo1 + static_cast<uint32_t>(t), kNegroCatering);
        b.SetFont("helncb12", false);
        // A picture that failed to load is not set, which leaves the tab with its caption alone.
        if (!m_aTipoOn[t].IsEmpty())
            b.SetImage(&m_aTipoOn[t], 0);
        if (!m_TipoOff.IsEmpty())
            b.SetImage(&m_TipoOff, SiHay(m_TipoOffAlfa), 4);
    }
    const struct {
        const char* texto;
        int x, ancho;
    } series[4] = {{tx_MIXED::TX_UVENDIDAS_A, 390, 70},
                   {tx_MIXED::TX_PRECIOS, 462, 51},
                   {tx_MIXED::TX_POSENLIGA, 515, 63},
                   {tx_MIXED::TX_INGRESOS, 580, 85}};
    for (int s = 0; s < 4; ++s) {
        CBotonImagen& b = m_aSeries[s];
        b.Crear(this, CRectangulo(series[s].x, 398, series[s].x + series[s].ancho, 398 + 15), series[s].texto, 0x800,
                kIdSerie0 + static_cast<uint32_t>(s), kBlancoCatering, CColor(255, 255, 0));
        // Side by side, each in its own width: a longer language's caption takes a narrower face.
        b.SetFont(GFXFuenteQueCabe({"helncb12", "helncb10", "helncr10", "helncr9"}, series[s].texto, series[s].ancho - 2),
                  false);
    }
    m_Automatico.Crear(this, EnImagen(CRectangulo(534, 464, 534 + 103, 464 + 34), m_Bot02.m_Off), "", 0x800,
                       kIdAutomatico, kBlancoCatering);
    m_Automatico.SetFont("helncb12", false);
    m_Bot02.Poner(m_Automatico);
    // Must follow the creation of m_Automatico, whose text and tooltip it sets.
    TextosModo();

    // The fixed captions and the plan, drawn once into the background (which starts below the top
    // bar). The order row's captions end above the buy button, the orders' 5 pixels short of the unit
    // cost's (BESTELLUNG ran up to it); the price's and the quantity's stand at the left of their own
    // rows, level with their figures; the sales' heads stand under the plan.
    if (!Fondo().IsEmpty()) {
        CGFXDrawContext dc(Fondo());
        dc.SetColorFG(kBlancoCatering);
        const int y0 = kAltoBarraArriba;
        const struct {
            const char* texto;
            int x, y, ancho;
            bool pequeno;
        } rotulos[] = {
            {tx_MIXED::TX_PRECIOUNIDAD, 3, 439, 110, false},  {tx_MIXED::TX_CANTIDAD_A, 3, 493, 110, false},
            {tx_MIXED::TX_SEMANA_B, 264, 420, 60, false},     {tx_MIXED::TX_TOTAL, 329, 420, 60, false},
            {tx_MIXED::TX_VENTAS, 253, 400, 135, false},      {tx_klbwincatering::TX_CFT_PEDIDOS, 253, 469, 58, false},
            {tx_MIXED::TX_COSTEUNIDAD, 316, 469, 106, false}, {tx_MIXED::TX_STOCK, 275, 524, 110, false},
            {tx_MIXED::TX_INGRESOS, 425, 420, 90, false},     {tx_MIXED::TX_GASTOS, 425, 474, 90, false},
            {tx_MIXED::TX_BENEFICIOS, 425, 524, 90, false},   {tx_MIXED::TX_TOTALGASTOS, 5, 542, 85, true},
            {tx_MIXED::TX_TOTALINGRESOS, 95, 542, 85, true},  {tx_MIXED::TX_TOTALBENEFICIOS, 185, 542, 85, true},
        };
        // A caption too wide for its place (the longer languages) takes a narrower face.
        for (const auto& r : rotulos) {
            dc.SetFont(r.pequeno ? GFXFuenteQueCabe({"helncb10", "helncr10", "helncb9", "helncr9"}, r.texto, r.ancho)
                                 : GFXFuenteQueCabe({"helneb11", "helcb11", "helncb10", "helncr10"}, r.texto, r.ancho));
            dc.Text(CRectangulo(r.x, r.y - y0, r.x + r.ancho, r.y - y0 + 15), r.texto, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
        }
        // The plan becomes part of the background, while the outlets are painted over it on every
        // PaintWindow because they depend on the stadium's data.
        if (!m_Plano.IsEmpty())
            dc.DrawBitmap(m_Plano, kXPlano, kYPlano - y0);
    }
    // Set before ElegirProducto, which reads the kind to find its block of rows. Kind 2 sells
    // twelve products, hence the four buttons disabled below.
    m_nTipo = 2;
    m_aProductos[0].SetCheck(1, false);
    for (int p = 12; p < 16; ++p)
        m_aProductos[p].Enable(false, false);
    // Comes last because it touches the price and order buttons and the large picture, which must
    // all exist by now.
    ElegirProducto(0);
    return r;
}

// Shows the current mode on the button, while the tooltip offers the opposite one: manual while
// automatic purchasing is on, automatic while it is off. It must run again whenever the flag
// changes.
void KLBWinCatering::TextosModo()
{
    const bool automatico = m_pOficina && m_pOficina->m_bCateringAutomatico;
    m_Automatico.SetText(automatico ? tx_klbwinestresumen::TX_MARCADORES0 : tx_MIXED::TX_AUTO);
    m_Automatico.SetToolTipText(automatico ? tx_klbwincatering::TX_TOOL_MANUAL_CATERING
                                           : tx_klbwincatering::TX_TOOL_AUTO_CATERING);
}

// One batch per product and week: once the row has units bought since the current week, both
// quantity arrows and the buy button are disabled. They are disabled too when no row is selected.
// Call it after anything that can change the row or its purchases.
void KLBWinCatering::ControlesPedido()
{
    const bool abierto = m_pFila && m_pFila->UnidadesCompradasDesde(CContextoJuego::m_nSemana) == 0;
    for (uint32_t id : {kIdSubirCantidad, kIdBajarCantidad, kIdComprar})
        Boton(id).Enable(abierto);
}

// Turns a button index into a row of the selected kind and makes it the current one. The row found
// here is what the handlers modify and what the figures and the chart read, so m_nTipo must be
// right beforehand.
void KLBWinCatering::ElegirProducto(int producto)
{
    if (!m_pCatering)
        return;
    int primera = 0, cuenta = 0;
    if (!CCatering::FilasTipo(m_nTipo, primera, cuenta))
        return;
    // An index beyond the kind's products falls back to the first: 12 under kind 2, which has
    // products 0 to 11, selects 0.
    m_nProducto = (producto >= 0 && producto < cuenta) ? producto : 0;
    m_pFila = &m_pCatering->m_aFilas[primera + m_nProducto];
    // Reads m_pFila, so it has to follow the assignment above.
    ControlesPedido();
    const int prof = GFXGetDepth();
    // m_Grande is a single surface reused for every product. If the new picture can't be loaded,
    // the control's image is set to null so that it doesn't keep pointing at the destroyed one.
    m_Grande.Destroy();
    if (m_Grande.Create(m_pFila->m_szImagenGrande, 0, -1, prof))
        m_ImagenGrande.SetImage(&m_Grande, 0);
    else
        m_ImagenGrande.SetImage(static_cast<CGFXSurface*>(nullptr), 0);
    // Stored as left, top, right, bottom. A rectangle with its edges reversed is ignored and the
    // picture stays where it was.
    const int32_t* rc = m_pFila->m_anRect;
    if (rc[0] <= rc[2] && rc[1] <= rc[3])
        m_ImagenGrande.Move(CRectangulo(rc[0], rc[1], rc[2], rc[3]), false);
    // The price may rise only up to the reference price; at that limit the arrow starts disabled,
    // just as OnPrecio leaves it.
    Boton(kIdSubirPrecio).Enable(m_pFila->m_fPrecio < m_pFila->m_fPrecioReferencia);
    Boton(kIdBajarPrecio).Enable(m_pFila->m_fPrecio > 0.1f);
    m_bCambio = true;
    Invalidate();
}

void KLBWinCatering::OnProducto(CRORIridow* control)
{
    const int p = static_cast<int>(control->GetId() - kIdProducto0);
    // Makes the sixteen buttons behave as a single choice, checking the one clicked and clearing
    // the rest.
    for (int i = 0; i < 16; ++i)
        m_aProductos[i].SetCheck(i == p ? 1 : 0, false);
    ElegirProducto(p);
}

// Shows the product's name while the pointer is over its button, and OnSalirProducto clears it.
// The name comes from the same rows, from 22 on, as the button's picture, so the two agree under
// any kind.
void KLBWinCatering::OnEntrarProducto(CRORIridow* control)
{
    const int p = static_cast<int>(control->GetId() - kIdProducto0);
    if (m_pCatering && p >= 0 && p < 16)
        m_Nombre.SetText(m_pCatering->m_aFilas[22 + p].m_pszNombre);
}

void KLBWinCatering::OnSalirProducto(CRORIridow*)
{
    m_Nombre.SetText("");
}

void KLBWinCatering::OnPrecio(CRORIridow* control)
{
    if (!m_pFila)
        return;
    // A reference into the club's catering, so each click changes the real price at once, with no
    // confirmation step.
    CProductoCatering& f = *m_pFila;
    if (control->GetId() == kIdSubirPrecio) {
        f.m_fPrecio += kPasoPrecio;
        // The step may overshoot, so the price is set to the limit exactly: with a reference of
        // 2.00, a step that would reach 2.05 leaves 2.00. Reaching the limit disables this arrow.
        if (f.m_fPrecio >= f.m_fPrecioReferencia) {
            f.m_fPrecio = f.m_fPrecioReferencia;
            Boton(kIdSubirPrecio).Enable(false);
        }
        // A rise takes the price off its lower limit, so the other arrow becomes usable again; the
        // branch below does the same in reverse.
        Boton(kIdBajarPrecio).Enable(true);
    } else {
        f.m_fPrecio -= kPasoPrecio;
        if (f.m_fPrecio <= f.m_fCosteBase) {
            f.m_fPrecio = f.m_fCosteBase;
            Boton(kIdBajarPrecio).Enable(false);
        }
        Boton(kIdSubirPrecio).Enable(true);
    }
    m_bCambio = true;
    Invalidate();
}

void KLBWinCatering::OnCantidad(CRORIridow* control)
{
    if (!m_pFila)
        return;
    // The order size lives in the product's row, so each product keeps its own when another is
    // selected.
    uint32_t& n = m_pFila->m_nCantidadPedido;
    n = control->GetId() == kIdSubirCantidad ? CantidadSiguiente(n) : CantidadAnterior(n);
    m_bCambio = true;
    Invalidate();
}

void KLBWinCatering::OnComprar(CRORIridow*)
{
    // Repeats the condition of ControlesPedido, so a click that arrives after the week's batch was
    // bought does not buy a second one.
    if (!m_pFila || m_pFila->UnidadesCompradasDesde(CContextoJuego::m_nSemana) != 0)
        return;
    // The weekly statement charges the batch bought this week.
    m_pFila->Comprar(m_pFila->m_nCantidadPedido);
    // The purchase just made closes the order controls for this product until the week changes.
    ControlesPedido();
    m_bCambio = true;
    Invalidate();
}

void KLBWinCatering::OnTipo(CRORIridow* control)
{
    const int tipo = static_cast<int>(control->GetId() - kIdTipo1) + 1;
    const int productos = ProductosTipo(tipo);
    for (int p = 0; p < 16; ++p) {
        // The buttons beyond the kind's count are disabled and draw their veiled pictures; the
        // check returns to the first product, to match the selection made at the end.
        m_aProductos[p].Enable(p < productos, false);
        m_aProductos[p].SetCheck(p == 0 ? 1 : 0, false);
    }
    for (int t = 0; t < 3; ++t)
        m_aTipos[t].SetColorFG(t == tipo - 1 ? CColor(255, 255, 0) : kNegroCatering, false);
    // Must be stored before ElegirProducto, which would otherwise pick product 0 of the previous
    // kind.
    m_nTipo = tipo;
    ElegirProducto(0);
}

void KLBWinCatering::OnAutomatico(CRORIridow*)
{
    if (!m_pOficina || !m_pCatering)
        return;
    m_pOficina->m_bCateringAutomatico = m_pOficina->m_bCateringAutomatico ? 0 : 1;
    TextosModo();
    if (m_pPuestos && m_pEquipo)
        m_pCatering->PedidosAutomaticos(CContextoJuego::m_nSemana, *m_pPuestos, *m_pEquipo);
    // Runs after the automatic orders, since they may have bought this week's batch of the
    // selected product.
    ControlesPedido();
    m_bCambio = true;
    Invalidate();
}

void KLBWinCatering::OnSerie(CRORIridow* control)
{
    const uint32_t id = control->GetId();
    // Clicking the highlighted series again switches the highlight off. The field holds the
    // button's id, not its index, and 0 means none; no series button has that id, so all the
    // captions then turn white.
    m_nSerie = m_nSerie == id ? 0 : id;
    for (int s = 0; s < 4; ++s)
        m_aSeries[s].SetColorFG(kIdSerie0 + static_cast<uint32_t>(s) == m_nSerie ? CColor(255, 255, 0) : kBlancoCatering,
                                false);
    m_bCambio = true;
    Invalidate();
}

// Repaints all figures from the club's data each time, so the handlers only change the data and
// call Invalidate. The order matters: the dialog first, then figures and outlets, then the chart,
// and the no-sales caption on top.
void KLBWinCatering::PaintWindow(CGFXDrawContext& dc)
{
    CKlbGFXDialog::PaintWindow(dc);
    // Cleared on every repaint and set again only by PintarGrafica, so it tells whether the last
    // paint drew the chart.
    m_bGraficaDibujada = false;
    if (!m_pFila || !m_pCatering)
        return;
    const uint32_t semana = CContextoJuego::m_nSemana;
    const CProductoCatering& f = *m_pFila;
    // The figures are black (a loss dark red) where the background is light under them, white (a
    // loss light red) where it is dark.
    auto texto = [&](const CRectangulo& rc, const std::string& t, CColor color) {
        // The background surface starts below the top bar, so a screen rectangle is moved up by
        // the bar's height before its brightness is sampled.
        const CRectangulo enFondo = rc.Desplazado(0, -kAltoBarraArriba);
        // A loss is tested as if it were black. If black is judged readable there, the dark red is
        // used; otherwise the light one.
        CColor c = GFXColorLegibleEn(Fondo(), enFondo, color == kRojoCatering ? kNegroCatering : color);
        if (color == kRojoCatering)
            c = c == kNegroCatering ? kRojoCatering : CColor(255, 120, 120);
        dc.SetColorFG(c);
        dc.Text(rc, t.c_str(), GFX_TXT_LLENO | GFX_TXT_DERECHA);
    };
    // Money whole where it fits in its box, in millions where it does not.
    auto dinero = [&](const CRectangulo& rc, double importe, CColor color) {
        char t[kTamTexto];
        // The text is fitted with the context's current font, so the font must be set before
        // calling this helper.
        texto(rc, TextoDinero(t, importe, dc.GetFont(), rc.Width()), color);
    };
    dc.SetFont("helneb11");
    dc.SetColorFG(kBlancoCatering);
    // Beside its icon, left of the plan.
    dc.SetFont(GFXFuenteQueCabe({"helneb11", "helncb10", "helncr10"}, f.m_pszNombre, kXPlano - 2 - 95));
    dc.Text(CRectangulo(95, 361, kXPlano - 2, 379), f.m_pszNombre, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    if (!m_Icono.IsEmpty()) {
        if (!m_IconoAlfa.IsEmpty())
            dc.DrawMix(m_Icono, m_IconoAlfa, 75, 361);
        else
            dc.DrawBitmap(m_Icono, 75, 361);
    }
    dc.SetFont("helncb12");
    const double compras = m_pCatering->GastoCompras(CProductoCatering::kTodas, 0, CCatering::kTodosProductos);
    const double ventas = m_pCatering->IngresoVentas(CProductoCatering::kTodas, 0, CCatering::kTodosProductos);
    // Rounding down keeps a small loss visible: sales of 100.2 against purchases of 100.6 give
    // -0.4, which becomes -1 and is painted red.
    const double beneficio = std::floor(ventas - compras);
    dinero(CRectangulo(5, 558, 90, 573), compras, kNegroCatering);
    dinero(CRectangulo(95, 558, 180, 573), ventas, kNegroCatering);
    dinero(CRectangulo(180, 558, 265, 573), beneficio, beneficio < 0 ? kRojoCatering : kNegroCatering);
    // These belong to the selected product alone, while the three totals above cover all the
    // products.
    const double ingresoFila = f.IngresoVentas(CProductoCatering::kTodas);
    const double gastoFila = f.GastoCompras(CProductoCatering::kTodas);
    dinero(CRectangulo(425, 437, 510, 452), ingresoFila, kNegroCatering);
    dinero(CRectangulo(425, 491, 510, 506), gastoFila, kNegroCatering);
    dinero(CRectangulo(425, 541, 510, 556), ingresoFila - gastoFila,
          ingresoFila - gastoFila < 0 ? kRojoCatering : kNegroCatering);
    char t[256];
    // Shows the last finished week. In week 0 there is none, and the test keeps the unsigned
    // subtraction from wrapping to a huge week number.
    texto(CRectangulo(253, 438, 338, 453), NumeroATexto(t, semana > 0 ? f.UnidadesVendidasSemana(semana - 1) : 0),
          kNegroCatering);
    texto(CRectangulo(316, 438, 401, 453), NumeroATexto(t, f.UnidadesVendidasHasta(semana)), kNegroCatering);
    texto(CRectangulo(275, 540, 390, 555), NumeroATexto(t, f.Existencias(semana)), kNegroCatering);
    dinero(CRectangulo(140, 438, 202, 455), f.m_fPrecio, kBlancoCatering);
    // The unit cost is worked out for the quantity on order, so it is recalculated as the quantity
    // arrows are used.
    dinero(CRectangulo(316, 493, 401, 508), f.CosteUnitario(f.m_nCantidadPedido), kNegroCatering);
    std::snprintf(t, sizeof t, "%u", static_cast<unsigned>(f.m_nCantidadPedido));
    texto(CRectangulo(140, 492, 202, 509), t, kBlancoCatering);

    // The outlets on the plan.
    if (m_pPuestos)
        for (int s = 0; s < CCateringEstadio::kNumPuestos; ++s) {
            const int tipo = m_pPuestos->ComprobarPuesto(1, s, static_cast<int>(m_nAforo));
            // Anything outside 1 to 3 is a slot with no outlet to draw. The test also keeps the
            // index into m_aPuesto within its three pictures.
            if (tipo < 1 || tipo > 3)
                continue;
            const CGFXSurface& icono = m_aPuesto[tipo - 1];
            const CRectangulo rc = LugarPuesto(s, tipo);
            if (!icono.IsEmpty() && !m_PuestoAlfa.IsEmpty())
                dc.DrawMix(icono, m_PuestoAlfa, rc.left, rc.top);
            else
                dc.FillRect(rc, CColor(255, 200, 0));
        }
    // The chart from the first week on, on every repaint; before the product's first sale its axes
    // and a caption that says so.
    if (semana > 0)
        PintarGrafica(dc);
    // Called in week 0 too, when PintarGrafica is skipped, and after the chart so that the caption
    // lies over its lines.
    PintarSinVentas(dc);
    m_bCambio = false;
}

CRectangulo KLBWinCatering::LugarPlano() const
{
    // Without a picture the rectangle is empty but keeps its position.
    return CRectangulo(CPunto(kXPlano, kYPlano), m_Plano.IsEmpty() ? CTamano(0, 0) : m_Plano.Size());
}

CRectangulo KLBWinCatering::LugarPuesto(int puesto, int tipo) const
{
    // Its picture's size, or the 7-pixel square drawn without one.
    const CGFXSurface& icono = m_aPuesto[tipo >= 1 && tipo <= 3 ? tipo - 1 : 0];
    // The same condition as in PaintWindow, where both picture and mask are needed to draw the
    // icon; if one changes, so must the other, or the place reported will not match what is
    // painted.
    const CTamano t = !icono.IsEmpty() && !m_PuestoAlfa.IsEmpty() ? icono.Size() : CTamano(7, 7);
    // Slots are stored relative to the plan: slot 0, at 7 and 86, lands on x 214, y 321. The slot
    // must be a valid index of kPuntosPuesto.
    return CRectangulo(CPunto(kXPlano + kPuntosPuesto[puesto][0], kYPlano + kPuntosPuesto[puesto][1]), t);
}

namespace {
// The chart's place on the screen, in the window's drawing context: its axes, its caption and each
// series start from it.
ParametrosGrafica SitioGrafica(CGFXDrawContext& dc)
{
    // The fields not set here keep their defaults: no values, no labels and a scale taken from the
    // data. Each caller fills in only what it needs.
    ParametrosGrafica p;
    p.dc = &dc;
    p.izquierda = KLBWinCatering::kIzquierdaGrafica;
    p.arriba = KLBWinCatering::kArribaGrafica;
    p.derecha = KLBWinCatering::kDerechaGrafica;
    p.abajo = KLBWinCatering::kAbajoGrafica;
    return p;
}
}  // namespace

void KLBWinCatering::PintarSinVentas(CGFXDrawContext& dc)
{
    const uint32_t semanas = CContextoJuego::m_nSemana > 52 ? 52 : CContextoJuego::m_nSemana;
    // One week with sales is enough to leave without drawing. In week 0 the loop doesn't run and
    // the caption is drawn.
    for (uint32_t w = 0; w < semanas; ++w)
        if (m_pFila->UnidadesVendidasSemana(w) > 0)
            return;
    const ParametrosGrafica p = SitioGrafica(dc);
    dc.SetFont("helncb12");
    // From week 1 on PintarGrafica has already drawn the axes; in week 0 nobody else does.
    if (semanas == 0)
        DibujarEjesGrafica(p, kColorEjesGrafica);
    DibujarSinVentasGrafica(p, tx_MIXED::TX_SINVENTAS);
}

// Gathers four weekly series of the selected product and draws them one over another in the same
// box, each with its own scale. PaintWindow calls it only with a row selected and at least one
// week played.
void KLBWinCatering::PintarGrafica(CGFXDrawContext& dc)
{
    const CProductoCatering& f = *m_pFila;
    // The cap keeps the week index at 51 or below, also when reading m_anPosiciones.
    const uint32_t semanas = CContextoJuego::m_nSemana > 52 ? 52 : CContextoJuego::m_nSemana;
    // Filled completely before any drawing, because each call to DibujarGrafica receives a bare
    // pointer into these vectors, and a later push_back could move their contents.
    std::vector<float> valores[4];
    for (uint32_t w = 0; w < semanas; ++w) {
        valores[0].push_back(static_cast<float>(f.UnidadesVendidasSemana(w)));
        valores[1].push_back(f.PrecioEnSemana(w));
        valores[2].push_back(static_cast<float>(m_pOficina->m_anPosiciones[w]));
        valores[3].push_back(static_cast<float>(f.Beneficio(w)));
    }
    // By button: units sold, price, league position, income (profit).
    const struct {
        CColor color;
        uint32_t modo, marcas;
    } estilos[4] = {{CColor(100, 255, 100), 2, 4},
                    {CColor(255, 223, 100), 2, 4},
                    {CColor(0, 255, 255), 3, 4},
                    {CColor(255, 100, 100), 1, 3}};
    dc.SetFont("helncb12");
    auto serie = [&](int s, bool resaltada) {
        ParametrosGrafica p = SitioGrafica(dc);
        p.color = estilos[s].color;
        p.nValores = static_cast<uint32_t>(valores[s].size());
        // All four series get the same number of slots, so a given week falls at the same x in
        // each. In week 3 the chart still has eight slots.
        p.nHuecos = HuecosGrafica(semanas, kSemanasGrafica);
        p.pValores = valores[s].empty() ? nullptr : valores[s].data();
        p.nMarcas = estilos[s].marcas;
        p.nModo = estilos[s].modo;
        p.bEtiquetas = resaltada ? 1 : 0;
        // A fixed range from 0 to the number of teams, so a position means the same height every
        // week instead of being stretched to the club's own best and worst.
        if (s == 2) {
            p.fMinimo = 0.0f;
            p.fMaximo = static_cast<float>(m_nEquiposLiga > 0 ? m_nEquiposLiga : 20);
        }
        ::DibujarGrafica(p);
    };
    // Drawn first so that the series run over the axes.
    DibujarEjesGrafica(SitioGrafica(dc), kColorEjesGrafica);
    // Turns the stored button id into an index; -1 stands for no highlighted series, and all four
    // are then drawn plain.
    const int elegida = m_nSerie ? static_cast<int>(m_nSerie - kIdSerie0) : -1;
    for (int s = 0; s < 4; ++s)
        if (s != elegida)
            serie(s, false);
    // Drawn last so no other line covers it. It is the only series with labels, as four scales
    // printed at the same edge would overlap.
    if (elegida >= 0)
        serie(elegida, true);
    m_bGraficaDibujada = true;
}
