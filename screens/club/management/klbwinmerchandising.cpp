// The club shop screen: product buttons, the chosen product's panel and chart, the figures written
// over the background, and the automatic mode.
#include "screens/club/management/klbwinmerchandising.h"

#include <cstdio>
#include <new>

#include "club/estadioequipoclub.h"
#include "club/humanoequipoclub.h"
#include "club/merchandising.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/dinero.h"
#include "core/textodinero.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/listacompeticiones.h"
#include "platform/lienzo/cadena.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/coloresclub.h"
#include "screens/club/stadium/grafica.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_cklbwinmerchandising.h"
#include "texts/tx_klbwinestresumen.h"
#include "texts/tx_klbwinmerchandising.h"

namespace {

// The press, enter and leave rows each cover ids 300 to 311, so one handler serves the whole shelf
// and works out the product from the control's id. The range has to agree with the ids Init gives
// the buttons from kIdPrimerProducto on. The all-zero row ends the table.
const GFXW_MSGMAP_ENTRY kMapaMerchandising[] = {
    GFXW_CLICKS(300, 311, KLBWinMerchandising::OnProducto),
    {GFX_EV_RATON_DENTRO, 300, 311, GFXW_HANDLER(KLBWinMerchandising::OnEntrarProducto)},
    {GFX_EV_RATON_FUERA, 300, 311, GFXW_HANDLER(KLBWinMerchandising::OnSalirProducto)},
    GFXW_CLICK(201, KLBWinMerchandising::OnAutomatico),
    {0, 0, 0, nullptr},
};
// Each pair of arrows shares one handler, which tells plus from minus by the control's id.
const GFXW_MSGMAP_ENTRY kMapaPanelProducto[] = {
    GFXW_CLICK(202, CPanelProducto::OnPedir),
    GFXW_CLICKS(400, 401, CPanelProducto::OnPrecio),
    GFXW_CLICKS(402, 403, CPanelProducto::OnCantidad),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP_ENTRY kMapaGraficaMerchandising[] = {
    GFXW_CLICKS(501, 504, CGraficaMerchandising::OnSerie),
    {0, 0, 0, nullptr},
};

const CColor kBlancoTienda(255, 255, 255);
const CColor kNegroTienda(0, 0, 0);
const CColor kRojoTienda(110, 0, 0);
const CColor kAmarilloTienda(255, 255, 0);
// Indexed by series: 0 units sold, 1 price, 2 league position, 3 income. Serie's cases and the
// captions in Crear follow the same order, so a change to one has to be made in all three.
const CColor kColoresSeries[CGraficaMerchandising::kNumSeries] = {CColor(100, 255, 100), CColor(255, 223, 100),
                                                                  CColor(0, 255, 255), CColor(255, 100, 100)};

// Where the screen writes its captions and figures: a column left of the section panel, each
// figure right-aligned in it, on its caption's line or on the line below a long caption.
constexpr int kXTextos = 530, kXCifras = 560, kXFinCifras = 665;
// These heights are in window coordinates. PaintWindow uses them as they are, while Init subtracts
// kAltoBarraArriba because it writes into the background. A caption over its figure sits
// kAltoLinea higher: the shop's expenses have their figure at 164 and their caption at 148.
constexpr int kYVentas = 65, kYSemana = 85, kYTotal = 103;
constexpr int kYTotales = 128, kYGastosTienda = 164, kYIngresosTienda = 198, kYBeneficioTienda = 232;
constexpr int kYStock = 256;
constexpr int kYIngresos = 296, kYGastos = 330, kYBeneficio = 364;
constexpr int kYTiendas = 390;
// Both the height of a figure's rectangle and the distance from a long caption down to its figure.
constexpr int kAltoLinea = 16;

// An amount as the shop's figures show it (a loss as its absolute value, drawn in red): whole where
// it fits in the figures' column, in millions where it does not.
std::string DineroTienda(double pesetas)
{
    char s[kTamTexto];
    // The sign is lost here, so a caller that must tell a loss from a profit keeps its own flag,
    // as CifrasActuales does.
    const double a = pesetas < 0 ? -pesetas : pesetas;
    // The fit is measured with helncb12 over 665 - 560 = 105 pixels. PaintWindow draws the figures
    // with the same face and width, and the two must change together.
    return TextoDinero(s, a, GFXGetFontInfo("helncb12"), kXFinCifras - kXCifras);
}

// A count of units: a number with the language's separators, never converted as money is.
std::string UnidadesTienda(uint32_t n)
{
    // The number is formatted first and copied into a local buffer, which then gets the language's
    // separators. The text is returned as a std::string, so it outlives that buffer.
    CStrBase numero;
    char s[kTamTexto];
    std::snprintf(s, sizeof s, "%s", static_cast<const char*>(numero.FormatNumber(n)));
    return SeparadoresIdioma(s);
}

// The club's level serves as the category that the shop's rules take for costs, price limits,
// quantity steps and the automatic mode.
int CategoriaTienda(const CEquipo& equipo)
{
    return static_cast<int>(equipo.m_nNivel);
}

}  // namespace

// Each map names its base class's map first, then its own table, so the base's handlers stay
// reachable from the derived window.
const GFXW_MSGMAP KLBWinMerchandising::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaMerchandising};
const GFXW_MSGMAP CPanelProducto::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaPanelProducto};
const GFXW_MSGMAP CGraficaMerchandising::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaGraficaMerchandising};

// ---- product button ------------------------------------------------------------------------------

void CBotonProducto::PaintWindow(CGFXDrawContext& dc)
{
    // An unchecked button paints nothing: what shows there is the dimmed copy that Init drew into
    // the background at the same place.
    if (GetCheck())
        DibujarSiHay(dc, GetImage(0), GetImageMask(0), 0, 0);
}

// ---- chart ---------------------------------------------------------------------------------------

int CGraficaMerchandising::Crear(CRORIridow* padre, const CMerchandising& tienda, const CHumanoEquipoClub& oficina,
                                 int producto, int equipos)
{
    // The shop and the office are kept as pointers, not copied, so both must outlive the chart. In
    // return, each painting reads their current figures.
    m_pTienda = &tienda;
    m_pOficina = &oficina;
    m_nProducto = producto;
    m_nEquipos = equipos;
    // 1000 matches no series index, so the chart opens with no line emphasised.
    m_nResaltada = 1000;
    if (!Create(padre, CRectangulo(240, 220, 240 + kAncho, 220 + kAlto), "", 0x800, 0))
        return 0;
    // The table holds the addresses of the text variables, not the texts. It is built once, yet
    // each chart created reads the texts as they are at that moment.
    static const char* const* const kTextos[kNumSeries] = {&tx_MIXED::TX_UVENDIDAS_A, &tx_MIXED::TX_PRECIOS,
                                                           &tx_MIXED::TX_POSENLIGA, &tx_MIXED::TX_INGRESOS};
    for (int k = 0; k < kNumSeries; ++k) {
        char texto[kTamTexto];
        const char* t = k == 3 ? Capitalizar(texto, *kTextos[k]) : *kTextos[k];
        // The captions split the chart's width into equal columns, and each button ends 2 pixels
        // short of the next one.
        const int x = k * (kAncho / kNumSeries);
        m_aSeries[k].Crear(this, CRectangulo(x, kAlto - 22, x + kAncho / kNumSeries - 2, kAlto), t, 0,
                           kIdPrimeraSerie + static_cast<uint32_t>(k), kBlancoTienda, kAmarilloTienda);
        // The four captions share the chart's width: the smaller type keeps the longest whole, and a
        // narrower face still the one that runs longer.
        m_aSeries[k].SetFont(GFXFuenteQueCabe({"helncb10", "helncr10", "helncr9"}, t, kAncho / kNumSeries - 2), false);
    }
    return 1;
}

// Builds one value for each week counted so far, oldest first. With m_nSemana at 3 it returns
// weeks 0, 1 and 2; at 0 it returns an empty list. The count is capped at kSemanas, the length of
// the product's weekly records.
std::vector<float> CGraficaMerchandising::Serie(int serie) const
{
    std::vector<float> v;
    const int semanas = static_cast<int>(CContextoJuego::m_nSemana);
    // The pointers are tested because the list can be asked for before Crear has set them; the
    // answer is then empty.
    if (!m_pTienda || !m_pOficina)
        return v;
    const CProductoMerchandising& pr = m_pTienda->m_aProductos[m_nProducto];
    for (int w = 0; w < semanas && w < CProductoMerchandising::kSemanas; ++w) {
        switch (serie) {
        case 0:
            v.push_back(static_cast<float>(pr.m_anVendidas[w]));
            break;
        case 1:
            v.push_back(static_cast<float>(pr.m_anPrecios[w]));
            break;
        case 2:
            // The position comes from the office, not from the product, so this line is the same
            // whichever product is chosen.
            v.push_back(static_cast<float>(m_pOficina->m_anPosiciones[w]));
            break;
        default:
            // Income is worked out from the week's units and price: 300 sold at 2000 gives 600000.
            // The product is taken in double so that it cannot wrap as an integer one could.
            v.push_back(static_cast<float>(static_cast<double>(pr.m_anVendidas[w]) * pr.m_anPrecios[w]));
            break;
        }
    }
    return v;
}

void CGraficaMerchandising::OnSerie(CRORIridow* control)
{
    const int k = static_cast<int>(control->GetId() - kIdPrimeraSerie);
    // Pressing the emphasised series again clears the emphasis. The loop below then sets all the
    // buttons from m_nResaltada, so at most one stays checked.
    m_nResaltada = m_nResaltada == k ? kNinguna : k;
    for (int j = 0; j < kNumSeries; ++j)
        m_aSeries[j].SetCheck(j == m_nResaltada);
    Invalidate();
}

void CGraficaMerchandising::PaintWindow(CGFXDrawContext& dc)
{
    CGFXDialog::PaintWindow(dc);
    dc.SetFont("helncb10");
    // The chart's place in the window, and the axes its lines stand on.
    ParametrosGrafica sitio;
    sitio.dc = &dc;
    // The emphasised series' scale figures stand left of the chart's left edge: room for "-100." in
    // the small face (at 4 they were cut to a sliver by the window's edge).
    sitio.izquierda = kIzquierdaGraficaMerchandising;
    sitio.arriba = 4;
    sitio.derecha = kAncho - 4;
    sitio.abajo = kAlto - 28;
    DibujarEjesGrafica(sitio, kColorEjes);
    // Every series gets the same number of slots along the chart, so a given week falls at the
    // same place on each line.
    const uint32_t huecos = HuecosGrafica(CContextoJuego::m_nSemana, static_cast<uint32_t>(CProductoMerchandising::kSemanas));
    // The emphasised series last, over the others, with its scale's labels.
    for (int paso = 0; paso < 2; ++paso)
        for (int k = 0; k < kNumSeries; ++k) {
            // The first pass skips the emphasised series and the second skips all the others. With
            // none emphasised, the first pass draws the four and the second draws nothing.
            if ((k == m_nResaltada) != (paso == 1))
                continue;
            const std::vector<float> valores = Serie(k);
            // Each series works on a fresh copy of the place, so the limits set for the league
            // position do not carry over to the next line.
            ParametrosGrafica p = sitio;
            p.color = kColoresSeries[k];
            p.nValores = static_cast<uint32_t>(valores.size());
            p.nHuecos = huecos;
            // This points into the local list of values, so the chart has to be drawn before the
            // iteration ends. An empty list is passed as null with a count of 0.
            p.pValores = valores.empty() ? nullptr : valores.data();
            p.nMarcas = 5;
            p.bEtiquetas = k == m_nResaltada ? 1 : 0;
            // The league position runs from 1 at the top down to the last place.
            p.nModo = k == 2 ? 3 : 2;
            if (k == 2) {
                p.fMinimo = 1.0f;
                // A league of 20 gives a scale from 1 to 20. With one team or an unknown number
                // the lower end becomes 2, because a scale from 1 to 1 would have no height.
                p.fMaximo = static_cast<float>(m_nEquipos > 1 ? m_nEquipos : 2);
            }
            DibujarGrafica(p);
        }
    // Before the product's first sale (every week before the first match day) its lines say little:
    // the chart says so.
    bool vendido = false;
    // One week with a sale is enough to hide the notice. In week 0 the list is empty, so the
    // notice shows.
    for (float v : Serie(0))
        vendido = vendido || v > 0.0f;
    if (!vendido)
        DibujarSinVentasGrafica(sitio, tx_MIXED::TX_SINVENTAS);
}

// ---- product panel -------------------------------------------------------------------------------

void CPanelProducto::Crear(CRORIridow* pantalla, CMerchandising& tienda, CHumanoEquipoClub& oficina, int producto,
                           int categoria, int tiendas, int equipos, CImagenesDirectiva& imagenes)
{
    // The panel takes one of three forms. With an order pending, the text of goods being made
    // replaces the quantity controls. With no order and no shops, it stays empty. Otherwise it has
    // everything. Without shops there are no price controls and no chart in either case.
    m_pTienda = &tienda;
    m_pOficina = &oficina;
    m_nProducto = producto;
    m_nCategoria = categoria;
    m_nEquipos = equipos;
    m_nUmbral = 0;
    if (!Create(pantalla, CRectangulo(0, 430, 515, 600), "", 0x800, 0))
        return;
    CProductoMerchandising& pr = tienda.m_aProductos[producto];
    // An arrow of the 20-pixel square at (x, y), as big as its picture and centred on that square.
    const CTamano tamFlecha = TamanoDe(imagenes.der.m_Off, CTamano(20, 20));
    // The corner moves by half the difference between the square and the picture: a 24-pixel arrow
    // asked for at x 300 starts at 298 and stays centred on 310.
    const auto flecha = [tamFlecha](int x, int y) {
        return CRectangulo(CPunto(x + (20 - tamFlecha.cx) / 2, y + (20 - tamFlecha.cy) / 2), tamFlecha);
    };
    if (pr.m_nPedido != 0) {
        // The pending order's quantity is taken over because the unit cost shown further down
        // depends on it.
        m_nCantidad = pr.m_nPedido;
        // The quantity controls have not been created on this path, so the Close calls in
        // MostrarFabricando must accept a control that never existed.
        MostrarFabricando();
    } else {
        // Quantities are not free numbers but steps from 0 to 5 of the category's scale. The panel
        // opens on step 0, which is why the minus arrow starts disabled.
        m_nCantidad = UmbralCantidadMerchandising(categoria, 0);
        if (tiendas == 0)
            return;
        // The button and the arrows as big as their pictures, centred on the quantity's line: smaller,
        // they cut their plates' right and bottom borders.
        const auto [anchoPedir, altoPedir] = TamanoDe(imagenes.boton.m_Off, CTamano(81, 21));
        m_Pedir.Crear(this, CRectangulo(CPunto(395, 86 - altoPedir / 2), CTamano(anchoPedir, altoPedir)), tx_MIXED::TX_OK,
                      0, kIdPedir, kBlancoTienda);
        imagenes.Boton(m_Pedir);
        m_MasCantidad.Crear(this, flecha(300, 76), "", 0, kIdMasCantidad);
        imagenes.Flecha(m_MasCantidad, true);
        m_MenosCantidad.Crear(this, flecha(180, 76), "", 0, kIdMenosCantidad);
        imagenes.Flecha(m_MenosCantidad, false);
        m_MenosCantidad.Enable(false);
        m_Cantidad.Create(this, CRectangulo(202, 78, 298, 94), "", 0x800, 0, kBlancoTienda);
        m_Cantidad.SetFont("helncb12", false);
        // This writes the quantity alone, since the cost label does not exist yet; the later call
        // fills that one in.
        MostrarCantidad();
    }
    if (tiendas == 0)
        return;
    m_nPaso = PasoPrecioMerchandising(categoria, producto);
    const uint32_t base = CosteBaseMerchandising(categoria, producto);
    const uint32_t maximo = PrecioMaximoMerchandising(categoria, producto);
    m_Precio.Create(this, CRectangulo(202, 42, 298, 60), "", 0, kIdPrecio, kBlancoTienda);
    // The field's limits are the same base cost and maximum price that the arrows test in
    // OnPrecio.
    m_Precio.PonerLimites(base, maximo);
    m_Precio.LimitarLongitud(10);
    m_Precio.PonerValor(pr.m_nPrecio);
    m_MasPrecio.Crear(this, flecha(300, 40), "", 0, kIdMasPrecio);
    imagenes.Flecha(m_MasPrecio, true);
    // The arrows start in the state OnPrecio would leave them in: plus is off at the maximum
    // price, minus is off at the base cost.
    m_MasPrecio.Enable(pr.m_nPrecio < maximo);
    m_MenosPrecio.Crear(this, flecha(180, 40), "", 0, kIdMenosPrecio);
    imagenes.Flecha(m_MenosPrecio, false);
    m_MenosPrecio.Enable(base < pr.m_nPrecio);
    m_Coste.Create(this, CRectangulo(202, 112, 298, 128), "", 0x800, 0, kNegroTienda);
    m_Coste.SetFont("helncb12", false);
    // Called again now that the cost label exists. With an order pending there is no quantity
    // label, and the cost is all it writes.
    MostrarCantidad();
    // The chart's parent is the screen, because it lies above the panel's own area, which starts
    // at y 430. It is still a member of the panel and is replaced along with it.
    m_Grafica.Crear(pantalla, tienda, oficina, producto, equipos);
}

// The unit cost depends on the quantity, so both are refreshed together. Either label may be
// missing, according to the panel's form and how far Crear has got, hence the two tests.
void CPanelProducto::MostrarCantidad()
{
    char s[kTamTexto];
    if (m_Cantidad.IsCreated())
        m_Cantidad.SetText(UnidadesTienda(m_nCantidad).c_str());  // grouped as the prices are
    if (m_Coste.IsCreated())
        m_Coste.SetText(TextoDinero(s, CosteUnidadMerchandising(m_nCategoria, m_nProducto, m_nCantidad), m_Coste));
}

void CPanelProducto::MostrarFabricando()
{
    m_Pedir.Close();
    m_MasCantidad.Close();
    m_MenosCantidad.Close();
    m_Cantidad.Close();
    m_Fabricando.Create(this, CRectangulo(202, 78, 380, 94), tx_klbwinmerchandising::TX_FABRICANDO, 0x800, 0,
                        kBlancoTienda);
    m_Fabricando.SetFont("helncb12", false);
}

// Ordering stores the quantity in the product and nothing more: no money or stock is touched here.
// A non-zero m_nPedido is what Crear looks at, so the panel shows the goods being made when the
// product is chosen again.
void CPanelProducto::OnPedir(CRORIridow*)
{
    m_pTienda->m_aProductos[m_nProducto].m_nPedido = m_nCantidad;
    MostrarFabricando();
}

void CPanelProducto::OnPrecio(CRORIridow* control)
{
    CProductoMerchandising& pr = m_pTienda->m_aProductos[m_nProducto];
    const uint32_t base = CosteBaseMerchandising(m_nCategoria, m_nProducto);
    const uint32_t maximo = PrecioMaximoMerchandising(m_nCategoria, m_nProducto);
    // A typed price is taken when an arrow is pressed; the step is tested before it is made.
    pr.m_nPrecio = static_cast<uint32_t>(m_Precio.GetValor());
    if (control->GetId() == kIdMasPrecio) {
        if (pr.m_nPrecio < maximo) {
            pr.m_nPrecio += m_nPaso;
            m_Precio.PonerValor(pr.m_nPrecio);
        }
    } else if (base < pr.m_nPrecio) {
        pr.m_nPrecio -= m_nPaso;
        m_Precio.PonerValor(pr.m_nPrecio);
    }
    // With a step of 100 and a maximum of 1500, pressing plus at 1400 stores 1500 and turns the
    // plus arrow off, while minus stays on.
    m_MasPrecio.Enable(pr.m_nPrecio < maximo);
    m_MenosPrecio.Enable(base < pr.m_nPrecio);
}

// Moves one step along the quantity scale, staying within 0 and 5. The new quantity lives in the
// panel until OnPedir stores it in the shop.
void CPanelProducto::OnCantidad(CRORIridow* control)
{
    if (control->GetId() == kIdMasCantidad) {
        if (m_nUmbral < 5)
            ++m_nUmbral;
    } else if (m_nUmbral > 0) {
        --m_nUmbral;
    }
    m_nCantidad = UmbralCantidadMerchandising(m_nCategoria, m_nUmbral);
    MostrarCantidad();
    m_MasCantidad.Enable(m_nUmbral < 5);
    m_MenosCantidad.Enable(m_nUmbral > 0);
}

// ---- the screen ----------------------------------------------------------------------------------

KLBWinMerchandising::~KLBWinMerchandising()
{
    // The screen owns the panel through a raw pointer; ElegirProducto is the other place that
    // deletes it.
    delete m_pPanel;
}

// The value is the stadium's shop level, which CifrasActuales turns into a number of shops. It is
// 0 with no club or no stadium, and 0 leaves out the price controls, the order button, the chart
// and the automatic mode's button.
int KLBWinMerchandising::Tiendas() const
{
    const CEquipo* e = GetEquipo();
    return e && e->m_pEstadioEquipo ? static_cast<int>(e->m_pEstadioEquipo->GetNumTiendas()) : 0;
}

int KLBWinMerchandising::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    // Without the club's office there is no shop to show, so Init fails. Past this test the
    // handlers use m_pOficina and m_pTienda unchecked.
    m_pOficina = equipo ? OficinaClub(*equipo) : nullptr;
    if (!m_pOficina)
        return 0;
    // The shop is a part of the office, so this pointer is good for as long as the office exists.
    m_pTienda = &m_pOficina->m_Merchandising;
    m_nCategoria = CategoriaTienda(*equipo);
    // A club with no competition leaves the number of teams at its earlier value; the chart copes
    // with a number below 2.
    if (CCompeticion* c = CompeticionDelClub(equipo))
        m_nEquipos = c->GetNumEquipos();
    m_pszAyuda = "ayuda\\merchandising.htm";
    Titulo().PonerTexto(tx_MIXED::TX_MERCHANDISING);
    m_Cabecera.Crear(this, equipo);
    // The pictures must be loaded before ElegirProducto runs below, since the panel sizes its
    // arrows and order button from them.
    m_Imagenes.Cargar("bot06");

    // The goods are the club's: made in its badge's colours where it has a badge of its own.
    SColoresClub colores;
    const bool delClub = ColoresDelClub(*equipo, colores);
    for (int i = 0; i < kNumProductos; ++i) {
        char ruta[96];
        // The files are numbered from 01 and the products from 0, so product 0 uses mer_01_big.
        std::snprintf(ruta, sizeof ruta, "graficos\\merchandising\\mer_%02d_big", i + 1);
        CargarConMascara(m_aGrandes[i], m_aGrandesAlfa[i], ruta);
        if (delClub) {
            std::snprintf(ruta, sizeof ruta, "graficos\\merchandising\\mer_%02d_big_colores.bmp", i + 1);
            PintarConColoresClub(m_aGrandes[i], ruta, colores);
        }
        // Six products to a row: product 7 falls in column 1 of row 1, at x 98 and y 132.
        const int x = 10 + 88 * (i % 6), y = 58 + 74 * (i / 6);
        CBotonProducto& b = m_aProductos[i];
        if (b.Create(this, CRectangulo(x, y, x + 84, y + 72), "", 0x800, kIdPrimerProducto + static_cast<uint32_t>(i))) {
            std::snprintf(ruta, sizeof ruta, "graficos\\merchandising\\mer_%02d.bmp", i + 1);
            const bool cargada = b.SetImage(ruta, 0);
            if (cargada && delClub) {
                std::snprintf(ruta, sizeof ruta, "graficos\\merchandising\\mer_%02d_colores.bmp", i + 1);
                // The colouring comes before the shelf copy is drawn below, so the dimmed picture
                // and the bright one show the same colours.
                PintarConColoresClub(*b.GetImage(0), ruta, colores);
            }
            // The shelf shows every product, dimmed; the chosen one's button draws it bright.
            if (cargada && !Fondo().IsEmpty()) {
                CGFXDrawContext dc(Fondo());
                dc.DrawBitmapEx(*b.GetImage(0), x, y - kAltoBarraArriba, 0, 0, 0, 110);
            }
        }
    }

    // The fixed captions, written into the background.
    if (!Fondo().IsEmpty()) {
        // These texts do not change while the screen is open. Written once into the background,
        // they leave PaintWindow just the product's picture, the names and the figures to draw.
        CGFXDrawContext dc(Fondo());
        dc.SetColorFG(kBlancoTienda);
        const int y0 = -kAltoBarraArriba;  // the background starts below the top bar
        // One buffer serves all the capitalised captions: each is drawn before the next one
        // overwrites it.
        char s[kTamTexto];
        dc.SetFont("helneb11");
        dc.Text(kXTextos, y0 + kYVentas, tx_MIXED::TX_VENTAS);
        dc.Text(kXTextos, y0 + kYTotales, tx_MIXED::TX_TOTALES);
        dc.Text(kXTextos, y0 + kYStock, tx_MIXED::TX_STOCK);
        dc.Text(10, y0 + 432, tx_klbwinmerchandising::TX_FABRICAR);
        dc.SetFont("helncb12");
        dc.Text(kXTextos, y0 + kYSemana, tx_MIXED::TX_SEMANA_B);
        dc.Text(kXTextos, y0 + kYTotal, Capitalizar(s, tx_MIXED::TX_TOTAL));
        dc.Text(kXTextos, y0 + kYGastosTienda - kAltoLinea, Capitalizar(s, tx_MIXED::TX_GASTOS));
        dc.Text(kXTextos, y0 + kYIngresosTienda - kAltoLinea, Capitalizar(s, tx_MIXED::TX_INGRESOS));
        dc.Text(kXTextos, y0 + kYBeneficioTienda - kAltoLinea, Capitalizar(s, tx_MIXED::TX_BENEFICIOS));
        dc.Text(kXTextos, y0 + kYIngresos - kAltoLinea, tx_MIXED::TX_TOTALINGRESOS);
        dc.Text(kXTextos, y0 + kYGastos - kAltoLinea, tx_MIXED::TX_TOTALGASTOS);
        dc.Text(kXTextos, y0 + kYBeneficio - kAltoLinea, tx_MIXED::TX_TOTALBENEFICIOS);
        dc.Text(kXTextos, y0 + kYTiendas, tx_klbwinmerchandising::TX_TIENDAS);
        dc.Text(20, y0 + 472, tx_MIXED::TX_PRECIOUNIDAD);
        dc.Text(20, y0 + 508, tx_MIXED::TX_CANTIDAD_A);
        dc.Text(20, y0 + 544, tx_MIXED::TX_COSTEUNIDAD);
    }

    // The first button is checked by hand because ElegirProducto changes the panel but not the
    // buttons.
    m_aProductos[0].SetCheck(1, false);
    ElegirProducto(0);
    Senalar(" ");
    if (Tiendas() != 0) {
        m_ImagenesAuto.Cargar("bot02");
        m_Automatico.Crear(this, EnImagen(CRectangulo(534, 464, 534 + 103, 464 + 34), m_ImagenesAuto.boton.m_Off), "", 0,
                           kIdAutomatico, kBlancoTienda);
        m_ImagenesAuto.Boton(m_Automatico);
        TextoAutomatico();
    }
    return 1;
}

// The caption and the tooltip both follow the office's flag, so this has to be called after each
// change of the flag and once the button has been created.
void KLBWinMerchandising::TextoAutomatico()
{
    const bool automatico = m_pOficina->m_bTiendaAutomatica != 0;
    m_Automatico.SetText(automatico ? tx_klbwinestresumen::TX_MARCADORES0 : tx_MIXED::TX_AUTO);
    m_Automatico.SetToolTipText(automatico ? tx_cklbwinmerchandising::TX_TOOL_MANUAL_MERCHANDISING
                                           : tx_cklbwinmerchandising::TX_TOOL_AUTO_MERCHANDISING);
}

// The panel is built anew for each choice, and its controls then read the shop's current price and
// order. A quantity selected but not ordered is lost with the old panel, which goes first because
// the new one takes its place and its control ids.
void KLBWinMerchandising::ElegirProducto(int i)
{
    m_nProducto = i;
    delete m_pPanel;
    m_pPanel = NuevoObjeto<CPanelProducto>();
    m_pPanel->Crear(this, *m_pTienda, *m_pOficina, i, m_nCategoria, Tiendas(), m_nEquipos, m_Imagenes);
    Invalidate();
}

void KLBWinMerchandising::OnProducto(CRORIridow* control)
{
    // The index is checked before use because it goes on to address the arrays of buttons and
    // pictures.
    const int i = static_cast<int>(control->GetId() - kIdPrimerProducto);
    if (i < 0 || i >= kNumProductos)
        return;
    // The product buttons are one group: the chosen one alone is checked.
    for (int j = 0; j < kNumProductos; ++j)
        if (m_aProductos[j].IsCreated())
            m_aProductos[j].SetCheck(j == i);
    ElegirProducto(i);
}

void KLBWinMerchandising::OnEntrarProducto(CRORIridow* control)
{
    const int i = static_cast<int>(control->GetId() - kIdPrimerProducto);
    // Pointing at a product changes just the name written over the chart; the chosen product and
    // its panel stay as they are.
    if (i >= 0 && i < kNumProductos)
        Senalar(NombreProductoMerchandising(i));
    Invalidate();
}

void KLBWinMerchandising::Senalar(const char* nombre)
{
    // A null name is stored as an empty text, and one longer than the buffer is cut to fit.
    std::snprintf(m_szSenalado, sizeof m_szSenalado, "%s", nombre ? nombre : "");
}

void KLBWinMerchandising::OnSalirProducto(CRORIridow*)
{
    Senalar(" ");
    Invalidate();
}

void KLBWinMerchandising::OnAutomatico(CRORIridow*)
{
    if (m_pOficina->m_bTiendaAutomatica) {
        // Switching off clears the flag alone: the prices and orders already set stay in the shop.
        m_pOficina->m_bTiendaAutomatica = 0;
    } else {
        m_pOficina->m_bTiendaAutomatica = 1;
        // Switching on applies the automatic settings at once. The panel is then rebuilt for the
        // same product, since its fields would otherwise go on showing the values from before.
        m_pTienda->Automatico(m_nCategoria);
        ElegirProducto(m_nProducto);
    }
    TextoAutomatico();
    m_Automatico.Invalidate();
}

KLBWinMerchandising::Cifras KLBWinMerchandising::CifrasActuales() const
{
    Cifras c;
    // With no shop or no product chosen yet, the figures are returned as Cifras creates them.
    if (!m_pTienda || m_nProducto < 0)
        return c;
    char s[kTamTexto];
    static const int kTiendas[4] = {0, 1, 5, 10};
    const int nivel = Tiendas();
    // Turns the shop level into the number of shops: level 2 shows 5. A level outside 0 to 3 is
    // shown as it stands.
    c.tiendas = NumeroATexto(s, static_cast<uint32_t>(nivel >= 0 && nivel < 4 ? kTiendas[nivel] : nivel));
    c.gastosTienda = DineroTienda(m_pTienda->TotalCostes());
    c.ingresosTienda = DineroTienda(m_pTienda->TotalIngresos());
    c.beneficioTienda = DineroTienda(m_pTienda->TotalBeneficio());
    // DineroTienda drops the sign, so the loss is noted apart: a result of -500 is written as 500
    // and drawn in red.
    c.beneficioTiendaNegativo = m_pTienda->TotalBeneficio() < 0;
    const CProductoMerchandising& pr = m_pTienda->m_aProductos[m_nProducto];
    c.stock = UnidadesTienda(pr.m_nStock);
    const uint32_t w = CContextoJuego::m_nSemana;
    // The week shown is the last one counted: with the counter at 5 it reads index 4. At 0 there
    // is no such week, and past kSemanas there is no record, so both show 0.
    c.semana = UnidadesTienda(w == 0 || w > CProductoMerchandising::kSemanas ? 0 : pr.m_anVendidas[w - 1]);
    c.total = UnidadesTienda(pr.TotalUnidades());
    c.ingresos = DineroTienda(pr.TotalIngresos());
    c.gastos = DineroTienda(pr.m_nCosteTotal);
    c.beneficio = DineroTienda(pr.Beneficio());
    c.beneficioNegativo = pr.Beneficio() < 0;
    return c;
}

void KLBWinMerchandising::PaintWindow(CGFXDrawContext& dc)
{
    CKlbGFXDialog::PaintWindow(dc);
    // Until a product has been chosen the index is negative and cannot address the pictures.
    if (m_nProducto < 0)
        return;
    if (!m_aGrandes[m_nProducto].IsEmpty()) {
        // With a mask the picture is blended over the background; without one it is drawn whole.
        if (!m_aGrandesAlfa[m_nProducto].IsEmpty())
            dc.DrawMix(m_aGrandes[m_nProducto], m_aGrandesAlfa[m_nProducto], 0, 239);
        else
            dc.DrawBitmap(m_aGrandes[m_nProducto], 0, 239);
    }
    dc.SetColorFG(kBlancoTienda);
    dc.SetFont("helneb11");
    dc.Text(10, 222, NombreProductoMerchandising(m_nProducto));
    dc.SetFont("helneb9");
    dc.SetColorFG(CColor(200, 220, 255));
    dc.Text(250, 207, m_szSenalado);

    // The figures are worked out again at each painting, so a change in the shop needs no more
    // than an Invalidate to show.
    const Cifras c = CifrasActuales();
    dc.SetFont("helncb12");
    // Right-aligns a figure between x 560 and 665. The colour is set on each call, so the red of a
    // loss does not run on into the next figure.
    auto cifra = [&dc](int y, const std::string& t, const CColor& color) {
        dc.SetColorFG(color);
        dc.Text(CRectangulo(kXCifras, y, kXFinCifras, y + kAltoLinea), t.c_str(), GFX_TXT_LLENO | GFX_TXT_DERECHA);
    };
    cifra(kYTiendas, c.tiendas, kNegroTienda);
    cifra(kYGastosTienda, c.gastosTienda, kNegroTienda);
    cifra(kYIngresosTienda, c.ingresosTienda, kNegroTienda);
    cifra(kYBeneficioTienda, c.beneficioTienda, c.beneficioTiendaNegativo ? kRojoTienda : kNegroTienda);
    cifra(kYStock, c.stock, kNegroTienda);
    cifra(kYSemana, c.semana, kNegroTienda);
    cifra(kYTotal, c.total, kNegroTienda);
    cifra(kYIngresos, c.ingresos, kNegroTienda);
    cifra(kYGastos, c.gastos, kNegroTienda);
    cifra(kYBeneficio, c.beneficio, c.beneficioNegativo ? kRojoTienda : kNegroTienda);
}
