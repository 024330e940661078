// The shop screen: the first product chosen on opening, prices and order sizes halved from division
// level 4, the price and quantity arrows and their limits, ordering, the automatic mode with a seeded
// draw, the figures (shop count, profits in dark red without a sign, last week's sales) and the
// chart's emphasised series; the goods in the club's own colours.
#include <cstdlib>
#include <string>
#include <vector>

#include "club/estadioequipoclub.h"
#include "club/humanoequipoclub.h"
#include "club/merchandising.h"
#include "core/contexto.h"
#include "core/opciones.h"
#include "entorno_oficina.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/crt.h"
#include "screens/club/management/klbwinmerchandising.h"
#include "comun/grafica_pintada.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"
#include "texts/tablas.h"
#include "texts/tx_MIXED.h"
#include "core/ficheroseditor.h"
#include "screens/club/coloresclub.h"
#include "tools/makeworld/escudosmundo.h"
#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/marcasmundo.h"
#include "escudo_prueba.h"

namespace {

class Merchandising : public PruebaPantallaOficina<KLBWinMerchandising> {
protected:
    void SetUp() override
    {
        PruebaPantallaOficina::SetUp();
        m_pEstadio = new CEstadioEquipoClub();
        Club().m_pEstadioEquipo = m_pEstadio;
        Tiendas(1);
        Club().m_nNivel = 0;
        CContextoJuego::m_nSemana = 10;
        ASSERT_TRUE(GraficosPantallasPrueba());
    }
    void TearDown() override
    {
        CContextoJuego::m_nSemana = 0;
        PruebaPantallaOficina::TearDown();
    }
    void Tiendas(uint32_t nivel) { m_pEstadio->m_anInstalaciones[1] = nivel; }
    CProductoMerchandising& Producto(int i) { return m_pOficina->m_Merchandising.m_aProductos[i]; }
    CPanelProducto& Panel() { return *m_pPantalla->Panel(); }
    uint32_t PrecioMostrado() { return static_cast<uint32_t>(Panel().Precio().GetValor()); }

    // The club's mini badge in two colours of its own, where the game reads it.
    void EscudoDelClub(SColorMundo primero, SColorMundo segundo, int motivo = 2, bool estrella = true, int forma = 0)
    {
        SDisenoEscudo d;
        d.forma = forma;
        d.motivo = motivo;
        d.estrella = estrella;
        d.primario = primero;
        d.secundario = segundo;
        Club().LiberarEscudos();
        ASSERT_TRUE(GrabarEscudoPrueba("miniesc", Club().m_nId, d, kAnchoEscudoMini, kAltoEscudoMini));
    }

    CEstadioEquipoClub* m_pEstadio = nullptr;
};

CColor ColorDe(SColorMundo c) { return CColor(c.r, c.g, c.b); }

// The pixels of a 32-bit picture within `tolerancia` of a colour on each channel.
int PixelesCerca(const CGFXSurface& s, CColor c, int tolerancia = 24)
{
    int n = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            const CColor p(s.GetPixel(x, y));
            n += std::abs(p.R() - c.R()) <= tolerancia && std::abs(p.G() - c.G()) <= tolerancia &&
                 std::abs(p.B() - c.B()) <= tolerancia;
        }
    return n;
}

TEST_F(Merchandising, OpeningChoosesTheFirstProductAndShowsItsBigPicture)
{
    KLBWinMerchandising& p = Abrir();
    EXPECT_EQ(p.Producto(), 0);
    EXPECT_TRUE(p.BotonProducto(0).GetCheck());
    EXPECT_STREQ(p.Senalado(), " ");
    bool grande = false;
    for (const GFXLlamadaDibujo& l : Dibujar())
        if (l.operacion == "DrawMix" && l.ventana == &p && l.rc.left == p.GetAbsRect().left &&
            l.rc.top == p.GetAbsRect().top + 239)
            grande = true;
    EXPECT_TRUE(grande);
    // Pointing at a product names it; leaving it clears the caption.
    p.OnEntrarProducto(&p.BotonProducto(4));
    EXPECT_STREQ(p.Senalado(), NombreProductoMerchandising(4));
    p.OnSalirProducto(&p.BotonProducto(4));
    EXPECT_STREQ(p.Senalado(), " ");
}

// Product 3 (tracksuits): base cost 5000, top price 20000, step 1000 and a first order of 5000 units;
// from division level 4 on, all of them halved. The order's units are grouped as the prices are
// (they read "5000" beside "5.001 pts.").
TEST_F(Merchandising, FromLevelFourPricesAndOrdersAreHalved)
{
    const struct {
        uint32_t nivel, minimo, maximo, cantidad;
        const char* unidades;
    } casos[] = {{0, 5000, 20000, 5000, "5.000"},
                 {3, 5000, 20000, 5000, "5.000"},
                 {4, 2500, 10000, 2500, "2.500"},
                 {6, 2500, 10000, 2500, "2.500"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nivel);
        Club().m_nNivel = c.nivel;
        Producto(3).m_nPrecio = c.maximo - 500;
        KLBWinMerchandising& p = Abrir();
        ASSERT_TRUE(Clic(KLBWinMerchandising::kIdPrimerProducto + 3));
        EXPECT_EQ(p.Producto(), 3);
        EXPECT_EQ(Panel().Cantidad(), c.cantidad);
        EXPECT_STREQ(Panel().EtiquetaCantidad().GetText(), c.unidades);
        // Up from half a step below the top: the step is tested first, so the price passes the top.
        ASSERT_TRUE(Clic(CPanelProducto::kIdMasPrecio));
        EXPECT_EQ(Producto(3).m_nPrecio, c.maximo - 500 + (c.nivel >= 4 ? 500 : 1000));
        EXPECT_FALSE(Activo(CPanelProducto::kIdMasPrecio));
    }
}

TEST_F(Merchandising, PriceArrowsStopAtTheTopPriceAndTheBaseCost)
{
    Producto(0).m_nPrecio = 450;
    Abrir();
    EXPECT_TRUE(Activo(CPanelProducto::kIdMasPrecio));
    ASSERT_TRUE(Clic(CPanelProducto::kIdMasPrecio));
    EXPECT_EQ(Producto(0).m_nPrecio, 500u);
    EXPECT_EQ(PrecioMostrado(), 500u);
    EXPECT_FALSE(Activo(CPanelProducto::kIdMasPrecio));
    EXPECT_TRUE(Activo(CPanelProducto::kIdMenosPrecio));

    Producto(0).m_nPrecio = 100;
    Abrir();
    ASSERT_TRUE(Clic(CPanelProducto::kIdMenosPrecio));
    EXPECT_EQ(Producto(0).m_nPrecio, 50u);
    EXPECT_FALSE(Activo(CPanelProducto::kIdMenosPrecio));
    EXPECT_TRUE(Activo(CPanelProducto::kIdMasPrecio));
}

// The unit cost falls by a fifteenth of the base for each threshold the order passes: for the
// tracksuits (base 5000), 5000 x (1 - k x 6.67 %) + 1 pesetas, truncated.
TEST_F(Merchandising, QuantityArrowsWalkTheSixThresholdsAndTheUnitCostFalls)
{
    Abrir();
    ASSERT_TRUE(Clic(KLBWinMerchandising::kIdPrimerProducto + 3));
    EXPECT_FALSE(Activo(CPanelProducto::kIdMenosCantidad));
    const struct {
        uint32_t cantidad;
        const char* coste;
    } pasos[] = {{5000, "5.001 pts."},  {10000, "4.667 pts."},  {20000, "4.334 pts."},
                 {50000, "4.001 pts."}, {100000, "3.667 pts."}, {200000, "3.334 pts."}};
    EXPECT_STREQ(Panel().EtiquetaCoste().GetText(), pasos[0].coste);
    for (int k = 1; k < 6; ++k) {
        ASSERT_TRUE(Clic(CPanelProducto::kIdMasCantidad)) << k;
        EXPECT_EQ(Panel().Cantidad(), pasos[k].cantidad);
        EXPECT_STREQ(Panel().EtiquetaCoste().GetText(), pasos[k].coste) << k;
    }
    EXPECT_FALSE(Activo(CPanelProducto::kIdMasCantidad));
    ASSERT_TRUE(Clic(CPanelProducto::kIdMenosCantidad));
    EXPECT_EQ(Panel().Cantidad(), 100000u);
    EXPECT_TRUE(Activo(CPanelProducto::kIdMasCantidad));
}

TEST_F(Merchandising, AnOrderIsStoredAndShownAsBeingMade)
{
    KLBWinMerchandising& p = Abrir();
    ASSERT_TRUE(Clic(KLBWinMerchandising::kIdPrimerProducto + 5));
    EXPECT_TRUE(p.BotonProducto(5).GetCheck());
    EXPECT_FALSE(p.BotonProducto(0).GetCheck());
    ASSERT_TRUE(Clic(CPanelProducto::kIdMasCantidad));
    ASSERT_TRUE(Clic(CPanelProducto::kIdPedir));
    EXPECT_EQ(Producto(5).m_nPedido, 10000u);
    EXPECT_TRUE(Panel().Fabricando());
    for (uint32_t id : {CPanelProducto::kIdPedir, CPanelProducto::kIdMasCantidad, CPanelProducto::kIdMenosCantidad})
        EXPECT_FALSE(Activo(id)) << id;
    // Chosen again later, the product still shows its order being made.
    ASSERT_TRUE(Clic(KLBWinMerchandising::kIdPrimerProducto));
    EXPECT_FALSE(Panel().Fabricando());
    ASSERT_TRUE(Clic(KLBWinMerchandising::kIdPrimerProducto + 5));
    EXPECT_TRUE(Panel().Fabricando());
    EXPECT_EQ(Panel().Cantidad(), 10000u);
}

TEST_F(Merchandising, WithoutShopsNothingCanBePricedOrOrdered)
{
    Tiendas(0);
    Producto(2).m_nPedido = 700;
    KLBWinMerchandising& p = Abrir();
    EXPECT_FALSE(p.Automatico().IsCreated());
    for (uint32_t id : {CPanelProducto::kIdPedir, CPanelProducto::kIdMasPrecio, CPanelProducto::kIdMenosPrecio,
                        CPanelProducto::kIdMasCantidad})
        EXPECT_FALSE(Activo(id)) << id;
    ASSERT_TRUE(Clic(KLBWinMerchandising::kIdPrimerProducto + 2));
    EXPECT_TRUE(Panel().Fabricando());
}

TEST_F(Merchandising, TheAutomaticModePricesAtTheMiddleAndOrdersForEmptyShelves)
{
    Producto(0).m_nStock = 0;
    Producto(0).m_nPedido = 3;
    Producto(1).m_nStock = 1000000;  // far above a twentieth of any draw
    Producto(1).m_nPedido = 77;
    Producto(4).m_nPrecio = 9000;
    KLBWinMerchandising& p = Abrir();
    EXPECT_STREQ(p.Automatico().GetText(), "AUTO");
    klb_srand(7);
    ASSERT_TRUE(Clic(KLBWinMerchandising::kIdAutomatico));
    EXPECT_EQ(m_pOficina->m_bTiendaAutomatica, 1);
    EXPECT_STREQ(p.Automatico().GetText(), "MANUAL");
    EXPECT_EQ(Producto(0).m_nPrecio, 275u);    // (50 + 500) / 2
    EXPECT_EQ(Producto(4).m_nPrecio, 8500u);   // (3000 + 14000) / 2
    // Fifteen draws below a tenth of the reference quantity each.
    const uint32_t techo = 15 * (ReposicionBaseMerchandising(0) / 10);
    EXPECT_NE(Producto(0).m_nPedido, 3u);
    EXPECT_GT(Producto(0).m_nPedido, 0u);
    EXPECT_LT(Producto(0).m_nPedido, techo);
    EXPECT_EQ(Producto(1).m_nPedido, 77u);
    // The panel is rebuilt: product 0 now shows its order.
    EXPECT_TRUE(Panel().Fabricando());
    // Off again: nothing changes but the flag.
    const uint32_t pedido = Producto(0).m_nPedido;
    ASSERT_TRUE(Clic(KLBWinMerchandising::kIdAutomatico));
    EXPECT_EQ(m_pOficina->m_bTiendaAutomatica, 0);
    EXPECT_STREQ(p.Automatico().GetText(), "AUTO");
    EXPECT_EQ(Producto(0).m_nPrecio, 275u);
    EXPECT_EQ(Producto(0).m_nPedido, pedido);
}

// After the automatic mode's middle price of 275, four steps down give 75 and a fifth 25, below the
// base cost of 50, because the arrow tests before it steps.
TEST_F(Merchandising, APriceOffTheStepGridCanEndBelowTheBaseCost)
{
    Producto(0).m_nStock = 1000000;
    Abrir();
    ASSERT_TRUE(Clic(KLBWinMerchandising::kIdAutomatico));
    for (int k = 0; k < 4; ++k)
        ASSERT_TRUE(Clic(CPanelProducto::kIdMenosPrecio));
    EXPECT_EQ(Producto(0).m_nPrecio, 75u);
    EXPECT_TRUE(Activo(CPanelProducto::kIdMenosPrecio));
    ASSERT_TRUE(Clic(CPanelProducto::kIdMenosPrecio));
    EXPECT_EQ(Producto(0).m_nPrecio, 25u);
    EXPECT_FALSE(Activo(CPanelProducto::kIdMenosPrecio));
}

TEST_F(Merchandising, FiguresShopCountProfitsAndLastWeek)
{
    const struct {
        uint32_t tiendas;
        const char* mostradas;
    } niveles[] = {{0, "0"}, {1, "1"}, {2, "5"}, {3, "10"}};
    for (const auto& n : niveles) {
        Tiendas(n.tiendas);
        EXPECT_EQ(Abrir().CifrasActuales().tiendas, n.mostradas) << n.tiendas;
    }
    // Product 0 sold 30 units at 100 in week 9 (3,000) and cost 253,000: a loss of 250,000.
    Producto(0).m_anVendidas[9] = 30;
    Producto(0).m_anPrecios[9] = 100;
    Producto(0).m_nCosteTotal = 253000;
    // Product 1 sold 2,500 units at 1,000 (2,500,000), at no cost.
    Producto(1).m_anVendidas[2] = 2500;
    Producto(1).m_anPrecios[2] = 1000;
    KLBWinMerchandising& p = Abrir();
    KLBWinMerchandising::Cifras c = p.CifrasActuales();
    EXPECT_EQ(c.semana, "30");
    EXPECT_EQ(c.total, "30");
    EXPECT_EQ(c.beneficio, "250.000 pts.");
    EXPECT_TRUE(c.beneficioNegativo);
    EXPECT_EQ(c.ingresosTienda, "2.503.000 pts.");
    EXPECT_EQ(c.beneficioTienda, "2.250.000 pts.");
    EXPECT_FALSE(c.beneficioTiendaNegativo);
    bool rojo = false;
    for (const GFXLlamadaDibujo& l : Dibujar())
        if (l.operacion == "Text" && l.ventana == &p && l.texto == "250.000 pts.")
            rojo = l.color == CColor(110, 0, 0);
    EXPECT_TRUE(rojo);
    // Week 0: nothing sold "last week", and the chart has no points to draw.
    CContextoJuego::m_nSemana = 0;
    EXPECT_EQ(p.CifrasActuales().semana, "0");
    for (int s = 0; s < CGraficaMerchandising::kNumSeries; ++s)
        EXPECT_TRUE(Panel().Grafica().Serie(s).empty()) << s;
}

// A season's first weeks span a share of the chart the weeks played ask for, eight weeks at least,
// rather than a sliver of 52 at its left edge; and the chart's axes show while nothing is sold.
TEST_F(Merchandising, TheFirstWeeksSpanTheirShareOfTheChartOverItsAxes)
{
    constexpr int izquierda = kIzquierdaGraficaMerchandising, derecha = CGraficaMerchandising::kAncho - 4;
    const CRectangulo zona(izquierda, 4, derecha, CGraficaMerchandising::kAlto - 28);
    const CColor precio(255, 223, 100);  // the price series, level at the top of its own scale
    for (uint32_t& p : Producto(0).m_anPrecios)
        p = 1000;
    // The league position in the middle of the league keeps its line off the price's.
    for (uint8_t& p : m_pOficina->m_anPosiciones)
        p = 10;
    const struct {
        uint32_t semanas, huecos;
    } casos[] = {{1, 8}, {3, 8}, {8, 8}, {30, 30}, {52, 52}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.semanas);
        CContextoJuego::m_nSemana = c.semanas;
        Abrir();
        CGraficaMerchandising& g = Panel().Grafica();
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(g.Width(), g.Height(), 32));
        PintarComprobandoTextos(g, lienzo);
        ComprobarSemanasGrafica(lienzo, c.semanas, c.huecos, izquierda, derecha, zona, precio, CGraficaMerchandising::kColorEjes);
        m_pPantalla.reset();
    }
}

// Until the product sells (the weeks before the first match day, week 0 too) its chart says so,
// whole and legible in its box in every language, the emphasised series' scale beside it; once it
// has sold, the chart shows its lines alone.
TEST_F(Merchandising, AChartWithNoSaleYetSaysSoInEveryLanguage)
{
    const CIdiomaRestaurado restaurado(true);
    const CRectangulo caja(kIzquierdaGraficaMerchandising, 4, CGraficaMerchandising::kAncho - 4,
                           CGraficaMerchandising::kAlto - 28);
    for (uint32_t& p : Producto(0).m_anPrecios)
        p = 1000;
    for (uint8_t& p : m_pOficina->m_anPosiciones)
        p = 10;
    for (uint32_t semana : {0u, 3u}) {
        CContextoJuego::m_nSemana = semana;
        for (int32_t idioma = textos::kIdiomaEspanol; idioma <= textos::kIdiomaAleman; ++idioma) {
            SCOPED_TRACE(testing::Message() << "week " << semana << ", language " << idioma);
            textos::principal::AplicarIdiomaJuego(idioma);
            Abrir();
            CGraficaMerchandising& g = Panel().Grafica();
            ASSERT_TRUE(PulsarId(&g, CGraficaMerchandising::kIdPrimeraSerie + 1));
            CGFXSurface lienzo;
            ASSERT_TRUE(lienzo.Create(g.Width(), g.Height(), 32));
            GFXBorrarFaltasTexto();
            GFXComprobarTextos(true);
            {
                CGFXDrawContext dc(lienzo);
                g.PaintWindow(dc);
            }
            GFXComprobarTextos(false);
            const std::vector<GFXTextoDibujado> dibujados = GFXTextosDibujados();
            int leyendas = 0;
            for (const GFXTextoDibujado& t : dibujados)
                if (t.texto == tx_MIXED::TX_SINVENTAS) {
                    ++leyendas;
                    ASSERT_EQ(t.lineas.size(), 1u);
                    EXPECT_TRUE(caja.Contiene(t.lineas[0])) << "in the chart's box";
                    EXPECT_TRUE(GFXTextoVisible(t, lienzo));
                }
            EXPECT_EQ(leyendas, 1);
            for (const auto& [a, b] : GFXTextosSolapados(dibujados, lienzo))
                ADD_FAILURE() << "overlap: " << dibujados[a].texto << " | " << dibujados[b].texto;
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                if (f.texto == tx_MIXED::TX_SINVENTAS)
                    ADD_FAILURE() << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast") << ": " << f.texto;
            GFXBorrarFaltasTexto();
            m_pPantalla.reset();
        }
    }
    textos::principal::AplicarIdiomaJuego(textos::kIdiomaEspanol);
    CContextoJuego::m_nSemana = 3;
    Producto(0).m_anVendidas[1] = 25;
    Abrir();
    CGraficaMerchandising& g = Panel().Grafica();
    CGFXSurface lienzo;
    ASSERT_TRUE(lienzo.Create(g.Width(), g.Height(), 32));
    for (const GFXTextoDibujado& t : PintarComprobandoTextos(g, lienzo))
        EXPECT_NE(t.texto, tx_MIXED::TX_SINVENTAS);
}

// Units in stock and sold are counts, with the language's separators: the euro option, which turns
// the money figures into euros, leaves them as they are.
TEST_F(Merchandising, UnitsAreCountedNotConvertedAsMoney)
{
    Producto(0).m_nStock = 1500;
    Producto(0).m_anVendidas[9] = 2500;
    Producto(0).m_anPrecios[9] = 1000;
    for (int euros : {0, 1}) {
        SCOPED_TRACE(euros ? "in euros" : "in pesetas");
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_EUROS, euros);
        KLBWinMerchandising::Cifras c = Abrir().CifrasActuales();
        EXPECT_EQ(c.stock, "1.500");
        EXPECT_EQ(c.semana, "2.500");
        EXPECT_EQ(c.total, "2.500");
        // The money beside them follows the option.
        EXPECT_EQ(c.ingresos[0] == '\x80', euros == 1) << c.ingresos;
    }
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_EUROS, 0);
}

TEST_F(Merchandising, TheChartsSeriesButtonsEmphasiseOneOrNone)
{
    CContextoJuego::m_nSemana = 3;
    m_pOficina->m_anPosiciones[0] = 4;
    m_pOficina->m_anPosiciones[1] = 2;
    m_pOficina->m_anPosiciones[2] = 1;
    Producto(0).m_anVendidas[1] = 10;
    Producto(0).m_anPrecios[1] = 300;
    Abrir();
    CGraficaMerchandising& g = Panel().Grafica();
    EXPECT_EQ(g.Serie(2), (std::vector<float>{4, 2, 1}));
    EXPECT_EQ(g.Serie(3), (std::vector<float>{0, 3000, 0}));
    EXPECT_EQ(g.Resaltada(), 1000);
    ASSERT_TRUE(PulsarId(&g, 502));
    EXPECT_EQ(g.Resaltada(), 1);
    ASSERT_TRUE(PulsarId(&g, 504));
    EXPECT_EQ(g.Resaltada(), 3);
    ASSERT_TRUE(PulsarId(&g, 504));
    EXPECT_EQ(g.Resaltada(), CGraficaMerchandising::kNinguna);
}

// Each series emphasised draws its scale's figures and unit whole inside the chart's window: the
// figures stood left of a chart edge 4 pixels in and were cut to a sliver.
TEST_F(Merchandising, TheEmphasisedSeriesScaleIsDrawnWhole)
{
    CContextoJuego::m_nSemana = 3;
    for (int w = 0; w < 3; ++w) {
        Producto(0).m_anVendidas[w] = static_cast<uint32_t>(40 + 300 * w);
        Producto(0).m_anPrecios[w] = 300;
        m_pOficina->m_anPosiciones[w] = static_cast<uint8_t>(w + 2);
    }
    Abrir();
    CGraficaMerchandising& g = Panel().Grafica();
    for (uint32_t id = 501; id <= 504; ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(PulsarId(&g, id));
        ASSERT_NE(g.Resaltada(), CGraficaMerchandising::kNinguna);
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        const auto llamadas = Dibujar();
        GFXComprobarTextos(false);
        int figuras = 0;
        for (const GFXLlamadaDibujo& l : llamadas)
            figuras += l.operacion == "Text" && l.ventana == &g && !l.texto.empty() && l.texto.back() == '.';
        EXPECT_GE(figuras, 2) << "the scale's figures are drawn";
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            if (f.tipo == GFXFaltaTexto::kCortado && f.control.find("CGraficaMerchandising") != std::string::npos)
                ADD_FAILURE() << "cut: " << f.texto;
        GFXBorrarFaltasTexto();
        ASSERT_TRUE(PulsarId(&g, id));  // back to none
    }
}

}  // namespace

// A badge's two colours, whatever its shape, motif and star, the first as the first.
TEST_F(Merchandising, TheBadgesTwoColoursAreReadInTheirOrderWhateverItsMotif)
{
    const SColorMundo primero{200, 30, 40}, segundo{250, 250, 250};
    for (int motivo = 0; motivo <= 6; ++motivo)
        for (bool estrella : {false, true}) {
            SCOPED_TRACE(testing::Message() << "motif " << motivo << " star " << estrella);
            EscudoDelClub(primero, segundo, motivo, estrella, motivo % 4);
            SColoresClub c;
            ASSERT_TRUE(ColoresDelClub(Club(), c));
            EXPECT_EQ(c.primero, ColorDe(primero));
            EXPECT_EQ(c.segundo, ColorDe(segundo));
        }
    CGFXSurface liso;
    ASSERT_TRUE(liso.Create(20, 20, 32));
    liso.FillRect(liso.Rect(), CColor(10, 200, 10));
    SColoresClub c;
    EXPECT_FALSE(ColoresDeEscudo(liso, c));
}

// Every product, on its shelf and big in the panel, is made in the club's colours, with no trace of
// the shop's navy and gold, for clubs of quite other colours.
TEST_F(Merchandising, TheGoodsAreMadeInTheClubsColours)
{
    const struct {
        SColorMundo primero, segundo;
    } clubes[] = {{{200, 30, 40}, {250, 250, 250}}, {{30, 150, 70}, {120, 40, 140}}};
    for (const auto& club : clubes) {
        SCOPED_TRACE(testing::Message() << int(club.primero.r) << "," << int(club.primero.g) << "," << int(club.primero.b));
        EscudoDelClub(club.primero, club.segundo);
        KLBWinMerchandising& p = Abrir();
        for (int i = 0; i < KLBWinMerchandising::kNumProductos; ++i) {
            SCOPED_TRACE(NombreProductoMerchandising(i));
            const CGFXSurface* boton = p.BotonProducto(i).GetImage(0);
            ASSERT_NE(boton, nullptr);
            for (const CGFXSurface* s : {boton, &p.ImagenGrande(i)}) {
                ASSERT_FALSE(s->IsEmpty());
                EXPECT_EQ(PixelesCerca(*s, kColoresTienda.primero), 0);
                EXPECT_EQ(PixelesCerca(*s, kColoresTienda.segundo), 0);
                // The balls are white and black for every club.
                if (i != 9)
                    EXPECT_GT(PixelesCerca(*s, ColorDe(club.primero)), s == boton ? 20 : 150);
            }
        }
        // The scarf's stripes and the shirt's collar take the second colour.
        for (int i : {4, 6})
            EXPECT_GT(PixelesCerca(p.ImagenGrande(i), ColorDe(club.segundo)), 100) << NombreProductoMerchandising(i);
    }
}

// The shelf's pictures painted by their maps are the goods as drawn in the club's colours: the
// edges' blends included, within the maps' steps.
TEST_F(Merchandising, TheGoodsPaintedByTheirMapsAreTheGoodsDrawnInTheClubsColours)
{
    const SColoresClubMundo club{{30, 150, 70}, {240, 120, 20}};
    EscudoDelClub(club.primero, club.segundo);
    KLBWinMerchandising& p = Abrir();
    for (int i : {2, 4, 6, 8}) {
        SCOPED_TRACE(NombreProductoMerchandising(i));
        CLienzoMundo l(84, 72);
        l.Degradado(0, {235, 238, 245}, 72, {185, 192, 210});
        l.RectanguloRedondo(0, 0, 84, 72, 6);
        DibujarArticuloTiendaMundo(l, i, 8, 2, 68, club);
        int escritos = 0;
        ASSERT_TRUE(GraficosMundo::Grabar("graficos\\directo.bmp", l.Imagen({30, 30, 30}), escritos));
        CGFXSurface directo;
        ASSERT_TRUE(directo.Create("graficos\\directo.bmp", 0, -1, 32));
        const CGFXSurface& pintado = *p.BotonProducto(i).GetImage(0);
        ASSERT_EQ(pintado.Width(), directo.Width());
        ASSERT_EQ(pintado.Height(), directo.Height());
        int lejos = 0;
        long suma = 0;
        for (int y = 0; y < directo.Height(); ++y)
            for (int x = 0; x < directo.Width(); ++x) {
                const CColor a(pintado.GetPixel(x, y)), b(directo.GetPixel(x, y));
                const int d = std::max({std::abs(a.R() - b.R()), std::abs(a.G() - b.G()), std::abs(a.B() - b.B())});
                suma += d;
                lejos += d > 40;
            }
        const int n = directo.Width() * directo.Height();
        EXPECT_LT(suma, 6L * n);
        EXPECT_LT(lejos * 100, n);
    }
}

// A club without a badge of its own keeps the shop's navy and gold.
TEST_F(Merchandising, AClubWithoutABadgeOfItsOwnKeepsTheShopsColours)
{
    KLBWinMerchandising& p = Abrir();
    CGFXSurface fichero;
    ASSERT_TRUE(fichero.Create("graficos\\merchandising\\mer_05.bmp", 0, -1, 32));
    const CGFXSurface& boton = *p.BotonProducto(4).GetImage(0);
    ASSERT_EQ(boton.Width(), fichero.Width());
    EXPECT_GT(PixelesCerca(boton, kColoresTienda.primero), 100);
    for (int y = 0; y < fichero.Height(); ++y)
        for (int x = 0; x < fichero.Width(); ++x)
            ASSERT_EQ(boton.GetPixel(x, y), fichero.GetPixel(x, y)) << x << "," << y;
}
