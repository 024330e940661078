// The catering screen: the notices it acknowledges, the kind and product it opens on, the price and
// quantity steps and their limits, one purchase per product and week, the automatic mode ordering
// at once, the kind tabs and the chart from the first week on, all driven by clicks.
#include <set>
#include <string>
#include <vector>

#include "club/catering.h"
#include "club/estadioequipoclub.h"
#include "club/humanoequipoclub.h"
#include "core/aviso.h"
#include "core/dinero.h"
#include "core/estadio.h"
#include "entorno_oficina.h"
#include "screens/club/stadium/klbwincatering.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinestresumen.h"
#include "comun/grafica_pintada.h"
#include "comun/graficos_pantallas.h"
#include "comun/pintado_comprobado.h"
#include "comun/textos_pintados.h"
#include "comun/idioma_restaurado.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "texts/tablas.h"
#include "texts/tx_klbwincatering.h"

namespace {

class Catering : public PruebaPantallaOficina<KLBWinCatering> {
protected:
    void SetUp() override
    {
        PruebaPantallaOficina::SetUp();
        ASSERT_TRUE(GraficosPantallasPrueba());
        m_pEstadio = EstadioPropio();
        CContextoJuego::m_nSemana = 0;
    }
    void TearDown() override
    {
        m_pPantalla.reset();
        Club().m_pEstadio = nullptr;
        CContextoJuego::m_nSemana = 0;
        PruebaPantallaOficina::TearDown();
    }
    CProductoCatering& Fila(int r) { return m_pOficina->m_Catering.m_aFilas[r]; }

    CEstadioEquipoClub* m_pEstadio = nullptr;
    CEstadio m_Campo{};
};

TEST_F(Catering, OpensOnTheCafesFirstProductAndAcknowledgesItsNotices)
{
    // The three catering notices and one of another kind, which stays.
    for (uint32_t tipo : {1200u, 1201u, 1202u, 1100u}) {
        CNXAviso aviso;
        aviso.m_nTipo = tipo;
        m_pOficina->m_Colas[0].Anadir(aviso);
    }
    ASSERT_EQ(m_pOficina->m_Colas.ContarAvisos(), 4);
    KLBWinCatering& w = Abrir();
    EXPECT_EQ(m_pOficina->m_Colas.ContarAvisos(), 1);
    EXPECT_EQ(m_pOficina->m_Colas[0].BuscarPrimero(1100), 0);
    EXPECT_EQ(w.GetTipo(), 2);
    EXPECT_EQ(w.GetProducto(), 0);
    EXPECT_EQ(w.Fila(), &Fila(10));
    EXPECT_TRUE(w.BotonProducto(0).GetCheck());
    for (int p = 0; p < 16; ++p)
        EXPECT_EQ(w.BotonProducto(p).IsEnabled(), p < 12) << p;
}

TEST_F(Catering, KindTabsEnableTheirProducts)
{
    KLBWinCatering& w = Abrir();
    const struct {
        uint32_t id;
        int tipo, productos, primeraFila;
    } casos[] = {{KLBWinCatering::kIdTipo1, 1, 10, 0}, {KLBWinCatering::kIdTipo1 + 2, 3, 16, 22},
                 {KLBWinCatering::kIdTipo1 + 1, 2, 12, 10}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        ASSERT_TRUE(Clic(KLBWinCatering::kIdProducto0 + 5));
        ASSERT_TRUE(Clic(c.id));
        EXPECT_EQ(w.GetTipo(), c.tipo);
        EXPECT_EQ(w.GetProducto(), 0);
        EXPECT_EQ(w.Fila(), &Fila(c.primeraFila));
        for (int p = 0; p < 16; ++p)
            EXPECT_EQ(w.BotonProducto(p).IsEnabled(), p < c.productos) << p;
    }
}

TEST_F(Catering, PriceStepsStopAtTheReferenceAndTheBaseCost)
{
    CProductoCatering& f = Fila(10);
    f.m_fPrecioReferencia = 500.0f;
    f.m_fCosteBase = 10.0f;
    f.m_fPrecio = 480.0f;
    Abrir();
    ASSERT_TRUE(Clic(KLBWinCatering::kIdSubirPrecio));
    EXPECT_FLOAT_EQ(f.m_fPrecio, 500.0f);
    EXPECT_FALSE(Activo(KLBWinCatering::kIdSubirPrecio));
    EXPECT_TRUE(Activo(KLBWinCatering::kIdBajarPrecio));
    f.m_fPrecio = 20.0f;
    ASSERT_TRUE(Clic(KLBWinCatering::kIdBajarPrecio));
    EXPECT_FLOAT_EQ(f.m_fPrecio, 10.0f);
    EXPECT_FALSE(Activo(KLBWinCatering::kIdBajarPrecio));
    EXPECT_TRUE(Activo(KLBWinCatering::kIdSubirPrecio));
}

TEST_F(Catering, QuantityLadder)
{
    const struct {
        uint32_t desde, arriba, abajo;
    } casos[] = {{40, 50, 40},      {190, 200, 180},     {200, 250, 190},      {250, 300, 200},
                 {1000, 2000, 950}, {49000, 50000, 48000}, {50000, 50000, 49000}, {1001, 2001, 1}};
    for (const auto& c : casos) {
        EXPECT_EQ(KLBWinCatering::CantidadSiguiente(c.desde), c.arriba) << c.desde;
        EXPECT_EQ(KLBWinCatering::CantidadAnterior(c.desde), c.abajo) << c.desde;
    }
    Fila(10).m_nCantidadPedido = 190;
    Abrir();
    ASSERT_TRUE(Clic(KLBWinCatering::kIdSubirCantidad));
    ASSERT_TRUE(Clic(KLBWinCatering::kIdSubirCantidad));
    EXPECT_EQ(Fila(10).m_nCantidadPedido, 250u);
}

TEST_F(Catering, OnePurchasePerProductAndWeek)
{
    CContextoJuego::m_nSemana = 5;
    Fila(10).m_nCantidadPedido = 300;
    KLBWinCatering& w = Abrir();
    ASSERT_TRUE(Clic(KLBWinCatering::kIdComprar));
    EXPECT_EQ(Fila(10).UnidadesCompradasDesde(5), 300u);
    EXPECT_FALSE(Activo(KLBWinCatering::kIdComprar));
    EXPECT_FALSE(Activo(KLBWinCatering::kIdSubirCantidad));
    // Another product can still be bought; back on the first, its order stays closed.
    ASSERT_TRUE(Clic(KLBWinCatering::kIdProducto0 + 1));
    EXPECT_TRUE(Activo(KLBWinCatering::kIdComprar));
    ASSERT_TRUE(Clic(KLBWinCatering::kIdProducto0));
    EXPECT_EQ(w.Fila(), &Fila(10));
    EXPECT_FALSE(Activo(KLBWinCatering::kIdComprar));
    EXPECT_FALSE(Clic(KLBWinCatering::kIdComprar));
    EXPECT_EQ(Fila(10).UnidadesCompradasDesde(5), 300u);
    // The next week opens it again.
    CContextoJuego::m_nSemana = 6;
    Abrir();
    EXPECT_TRUE(Activo(KLBWinCatering::kIdComprar));
}

TEST_F(Catering, SwitchingModeOrdersOnceAndNamesTheOtherMode)
{
    // The ground the outlets serve: 30,000 seats.
    m_Campo.m_nAforo = 30000;
    Club().m_pEstadio = &m_Campo;
    m_pEstadio->m_nAforo = 30000;
    m_pEstadio->m_Catering.PonerPuesto(2, 1, 30000, 0, 0);
    KLBWinCatering& w = Abrir();
    EXPECT_STREQ(w.Boton(KLBWinCatering::kIdAutomatico).GetText(), tx_MIXED::TX_AUTO);
    uint32_t antes = 0;
    for (const CProductoCatering& f : m_pOficina->m_Catering.m_aFilas)
        antes += f.UnidadesCompradas();
    ASSERT_TRUE(Clic(KLBWinCatering::kIdAutomatico));
    EXPECT_EQ(m_pOficina->m_bCateringAutomatico, 1);
    EXPECT_STREQ(w.Boton(KLBWinCatering::kIdAutomatico).GetText(), tx_klbwinestresumen::TX_MARCADORES0);
    uint32_t despues = 0;
    for (const CProductoCatering& f : m_pOficina->m_Catering.m_aFilas)
        despues += f.UnidadesCompradas();
    EXPECT_GT(despues, antes);
    ASSERT_TRUE(Clic(KLBWinCatering::kIdAutomatico));
    EXPECT_EQ(m_pOficina->m_bCateringAutomatico, 0);
    EXPECT_STREQ(w.Boton(KLBWinCatering::kIdAutomatico).GetText(), tx_MIXED::TX_AUTO);
}

TEST_F(Catering, ChartFromTheFirstWeekAndTheChosenSeries)
{
    KLBWinCatering& w = Abrir();
    Dibujar();
    EXPECT_FALSE(w.GraficaDibujada());
    CContextoJuego::m_nSemana = 3;
    Dibujar();
    EXPECT_TRUE(w.GraficaDibujada());
    ASSERT_TRUE(Clic(KLBWinCatering::kIdSerie0 + 2));
    EXPECT_EQ(w.GetSerie(), static_cast<int>(KLBWinCatering::kIdSerie0 + 2));
    ASSERT_TRUE(Clic(KLBWinCatering::kIdSerie0 + 2));
    EXPECT_EQ(w.GetSerie(), 0);
}

// A season's first weeks span a share of the chart the weeks played ask for, eight weeks at least,
// rather than a sliver of 53 at its left edge; and the chart's axes show while nothing is sold.
TEST_F(Catering, TheFirstWeeksSpanTheirShareOfTheChartOverItsAxes)
{
    constexpr int izquierda = KLBWinCatering::kIzquierdaGrafica, derecha = KLBWinCatering::kDerechaGrafica;
    const CRectangulo zona(izquierda, KLBWinCatering::kArribaGrafica, derecha, KLBWinCatering::kAbajoGrafica);
    const CColor precio(255, 223, 100);  // the price series, level at the top of its own scale
    // The league position in the middle of a 20-club league keeps its line off the price's.
    for (uint8_t& p : m_pOficina->m_anPosiciones)
        p = 10;
    const struct {
        uint32_t semanas, huecos;
    } casos[] = {{1, 8}, {2, 8}, {5, 8}, {8, 8}, {20, 20}, {52, 52}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.semanas);
        CContextoJuego::m_nSemana = c.semanas;
        KLBWinCatering& w = Abrir();
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(w.Width(), w.Height(), 32));
        PintarComprobandoTextos(w, lienzo);
        ASSERT_TRUE(w.GraficaDibujada());
        ComprobarSemanasGrafica(lienzo, c.semanas, c.huecos, izquierda, derecha, zona, precio, KLBWinCatering::kColorEjesGrafica);
        m_pPantalla.reset();
    }
}

// Until the chosen product sells (the weeks before the first match day, week 0 too) its chart says
// so, whole and legible in its box in every language, over the axes the weeks will run on; once it
// has sold, the chart shows its lines alone.
TEST_F(Catering, AChartWithNoSaleYetSaysSoInEveryLanguage)
{
    const CIdiomaRestaurado restaurado(true);
    const CRectangulo caja(KLBWinCatering::kIzquierdaGrafica, KLBWinCatering::kArribaGrafica,
                           KLBWinCatering::kDerechaGrafica, KLBWinCatering::kAbajoGrafica);
    for (uint8_t& p : m_pOficina->m_anPosiciones)
        p = 10;
    for (uint32_t semana : {0u, 3u}) {
        CContextoJuego::m_nSemana = semana;
        for (int32_t idioma = textos::kIdiomaEspanol; idioma <= textos::kIdiomaAleman; ++idioma) {
            SCOPED_TRACE(testing::Message() << "week " << semana << ", language " << idioma);
            textos::principal::AplicarIdiomaJuego(idioma);
            KLBWinCatering& w = Abrir();
            CGFXSurface lienzo;
            ASSERT_TRUE(lienzo.Create(w.Width(), w.Height(), 32));
            GFXBorrarFaltasTexto();
            GFXComprobarTextos(true);
            {
                CGFXDrawContext dc(lienzo);
                w.PaintWindow(dc);
            }
            GFXComprobarTextos(false);
            int leyendas = 0;
            for (const GFXTextoDibujado& t : GFXTextosDibujados())
                if (t.texto == tx_MIXED::TX_SINVENTAS) {
                    ++leyendas;
                    ASSERT_EQ(t.lineas.size(), 1u);
                    EXPECT_TRUE(caja.Contiene(t.lineas[0])) << "in the chart's box";
                    EXPECT_TRUE(GFXTextoVisible(t, lienzo));
                }
            EXPECT_EQ(leyendas, 1);
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                if (f.texto == tx_MIXED::TX_SINVENTAS)
                    ADD_FAILURE() << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast") << ": " << f.texto;
            GFXBorrarFaltasTexto();
            // The axes show from week 0 on.
            EXPECT_GT(PixelesDeColor(lienzo, KLBWinCatering::kColorEjesGrafica,
                                     CRectangulo(caja.left, caja.top, caja.left, caja.bottom)),
                      100);
            m_pPantalla.reset();
        }
    }
    // A sale in the first week: the chart has its lines, and no caption.
    textos::principal::AplicarIdiomaJuego(textos::kIdiomaEspanol);
    CContextoJuego::m_nSemana = 3;
    for (CProductoCatering& f : m_pOficina->m_Catering.m_aFilas) {
        CVentaCatering v;
        v.m_fPrecio = 200.0f;
        v.m_nUnidades = 40;
        v.m_nSemana = 0;
        f.m_aVentas.Anadir(v);
    }
    KLBWinCatering& w = Abrir();
    CGFXSurface lienzo;
    ASSERT_TRUE(lienzo.Create(w.Width(), w.Height(), 32));
    for (const GFXTextoDibujado& t : PintarComprobandoTextos(w, lienzo))
        EXPECT_NE(t.texto, tx_MIXED::TX_SINVENTAS);
    EXPECT_TRUE(w.GraficaDibujada());
}

TEST_F(Catering, HoveringAProductNamesIt)
{
    KLBWinCatering& w = Abrir();
    GFXPostMouseMove(&w.BotonProducto(3));
    GFXProcesarMensajes();
    EXPECT_STREQ(w.NombreProducto().GetText(), Fila(22 + 3).m_pszNombre);
}

// The sample world's product pictures show the articles and leave the chosen product's name in
// sight: after a repaint the name's white letters show where the big picture's place overlaps its
// row, and a product button is not a plain ramp.
TEST_F(Catering, TheChosenProductsNameShowsBelowItsPicture)
{
    KLBWinCatering& w = Abrir();
    GFXRepintarTodo();
    const CRectangulo rc = w.GetAbsRect();
    int blancos = 0;
    for (int y = 361; y < 379; ++y)
        for (int x = 95; x < 150; ++x) {
            const CColor c(GFXPixel(rc.left + x, rc.top + y) & 0xFFFFFF);
            blancos += c.R() > 230 && c.G() > 230 && c.B() > 230;
        }
    EXPECT_GT(blancos, 15);
    const CRectangulo boton = w.BotonProducto(0).GetAbsRect();
    // Across its middle row the article's colours, not a plain ramp's one.
    std::set<uint32_t> colores;
    for (int x = 4; x < boton.Width() - 4; ++x)
        colores.insert(GFXPixel(boton.left + x, boton.top + boton.Height() / 2) & 0xFFFFFF);
    EXPECT_GE(colores.size(), 4u);
}

// The icon beside the chosen product's name (16 x 16 at 75, 361) is a cup on its saucer: light
// china with dark coffee in it over the icon's ground, not a plain square.
TEST_F(Catering, TheOutletsIconBesideTheNameShowsACup)
{
    KLBWinCatering& w = Abrir();
    GFXRepintarTodo();
    const CRectangulo rc = w.GetAbsRect();
    int loza = 0, cafe = 0;
    // Inside the icon's one-pixel frame, which is dark on its own.
    for (int y = 362; y < 376; ++y)
        for (int x = 76; x < 90; ++x) {
            const CColor c(GFXPixel(rc.left + x, rc.top + y) & 0xFFFFFF);
            loza += c.R() > 240 && c.G() > 240 && c.B() > 240;
            cafe += c.R() < 110 && c.G() < 70 && c.B() < 40;
        }
    EXPECT_GE(loza, 30);
    EXPECT_GE(cafe, 5);
    // The china stands in the middle, the coffee above it.
    const CColor medio(GFXPixel(rc.left + 75 + 7, rc.top + 361 + 9) & 0xFFFFFF);
    EXPECT_GT(medio.R(), 240);
}

// The ground's plan stands clear of the kind tabs and of the product buttons above it, and every
// outlet of a full ground is drawn on the plan where no tab covers it (the top stand's two were
// drawn under the BARS tab, and the tabs over the plan's top edge).
TEST_F(Catering, ThePlanAndEveryOutletStandClearOfTheTabs)
{
    constexpr int kAforo = 100000;
    m_Campo.m_nAforo = kAforo;
    Club().m_pEstadio = &m_Campo;
    m_pEstadio->m_nAforo = kAforo;
    for (int s = 0; s < CCateringEstadio::kNumPuestos; ++s)
        ASSERT_GE(m_pEstadio->m_Catering.PonerPuesto(1 + s % 3, s, kAforo, 0, 0), 0.0f) << "slot " << s;
    GFXBorrarLlamadasDibujo();
    GFXGrabarDibujo(true);
    KLBWinCatering& w = Abrir();
    GFXGrabarDibujo(false);
    const std::vector<GFXLlamadaDibujo> fondo = GFXLlamadasDibujo();
    const std::vector<GFXLlamadaDibujo> pintura = Dibujar();
    const CRectangulo plano = w.LugarPlano();
    ASSERT_FALSE(plano.IsEmpty()) << "the sample plan did not load";
    // The plan is drawn there, into the background (which starts below the top bar).
    bool dibujado = false;
    for (const GFXLlamadaDibujo& l : fondo)
        dibujado |= l.operacion == "DrawBitmap" && l.rc.Desplazado(0, CKlbGFXDialog::kAltoBarraArriba) == plano;
    EXPECT_TRUE(dibujado) << "no plan drawn at its place";
    auto enVentana = [&](CRORIridow& c) { return c.GetAbsRect().Desplazado(-w.GetAbsRect().left, -w.GetAbsRect().top); };
    for (int t = 0; t < 3; ++t)
        EXPECT_TRUE(enVentana(w.BotonTipo(t)).Interseccion(plano).IsEmpty()) << "kind tab " << t << " covers the plan";
    for (int p = 0; p < 16; ++p)
        EXPECT_TRUE(enVentana(w.BotonProducto(p)).Interseccion(plano).IsEmpty()) << "product " << p << " covers the plan";
    // Each outlet is drawn once at its place, inside the plan and under no tab.
    for (int s = 0; s < CCateringEstadio::kNumPuestos; ++s) {
        const CRectangulo rc = w.LugarPuesto(s, 1 + s % 3);
        int veces = 0;
        for (const GFXLlamadaDibujo& l : pintura)
            veces += l.ventana == &w && (l.operacion == "DrawMix" || l.operacion == "FillRect") && l.rc == rc;
        EXPECT_EQ(veces, 1) << "outlet " << s;
        EXPECT_TRUE(plano.Contiene(rc)) << "outlet " << s << " off the plan";
        for (int t = 0; t < 3; ++t)
            EXPECT_TRUE(enVentana(w.BotonTipo(t)).Interseccion(rc).IsEmpty()) << "outlet " << s << " under tab " << t;
    }
}

}  // namespace

namespace {

// The orders' caption over the buy button keeps clear of the unit cost's caption beside it and of the
// button's top in every language (the German BESTELLUNG ran up to "Kosten/Einheit").
TEST_F(Catering, TheOrdersCaptionKeepsClearOfItsNeighboursInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        SCOPED_TRACE(lengua);
        textos::principal::AplicarIdiomaJuego(lengua);
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        KLBWinCatering& w = Abrir();
        GFXComprobarTextos(false);
        // The captions are drawn into the background, which starts below the top bar.
        auto tinta = [&](const char* texto) {
            CRectangulo r;
            for (const GFXTextoDibujado& t : GFXTextosDibujados())
                if (t.texto == texto && t.control.empty())
                    for (const CRectangulo& l : t.lineas)
                        r = r.IsEmpty() ? l : r.Union(l);
            EXPECT_FALSE(r.IsEmpty()) << "no caption " << texto;
            return r.Desplazado(0, CKlbGFXDialog::kAltoBarraArriba);
        };
        const CRectangulo pedidos = tinta(tx_klbwincatering::TX_CFT_PEDIDOS);
        const CRectangulo coste = tinta(tx_MIXED::TX_COSTEUNIDAD);
        const CRectangulo boton = w.Boton(KLBWinCatering::kIdComprar).GetRect();
        EXPECT_LE(pedidos.right + 4, coste.left) << tx_klbwincatering::TX_CFT_PEDIDOS;
        EXPECT_LE(pedidos.bottom + 3, boton.top) << tx_klbwincatering::TX_CFT_PEDIDOS;
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_NE(f.tipo, GFXFaltaTexto::kCortado) << "\"" << f.texto << "\" is cut";
        GFXBorrarFaltasTexto();
    }
}

// The product panel's two rows, price and quantity, each read on one line: its caption at the
// left of its own figure, level with it, and clear of the other row's figure (a caption left on
// the row above reads as the label of the figure beside it).
TEST_F(Catering, EachOrderRowsCaptionStandsBesideItsOwnFigure)
{
    GFXBorrarLlamadasDibujo();
    GFXGrabarDibujo(true);
    KLBWinCatering& w = Abrir();
    GFXGrabarDibujo(false);
    // The captions go into the background, which starts below the top bar.
    std::vector<GFXLlamadaDibujo> rotulos;
    for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo())
        if (l.operacion == "Text")
            rotulos.push_back(l);
    const std::vector<GFXLlamadaDibujo> cifras = PintarLlamadasTexto(w);
    ASSERT_NE(w.Fila(), nullptr);
    char precio[64];
    FormatoDineroPts(precio, w.Fila()->m_fPrecio);
    const std::string cantidad = std::to_string(w.Fila()->m_nCantidadPedido);
    // The figure of a row: its text in the product panel (the left third).
    auto cifra = [&](const std::string& texto) {
        for (const GFXLlamadaDibujo& l : cifras)
            if (l.texto == texto && l.rc.right < 250)
                return l.rc;
        ADD_FAILURE() << "no figure " << texto;
        return CRectangulo();
    };
    auto rotulo = [&](const char* texto) {
        for (const GFXLlamadaDibujo& l : rotulos)
            if (l.texto == texto)
                return l.rc.Desplazado(0, CKlbGFXDialog::kAltoBarraArriba);
        ADD_FAILURE() << "no caption " << texto;
        return CRectangulo();
    };
    const struct {
        const char* rotulo;
        CRectangulo propia, otra;
    } filas[] = {
        {tx_MIXED::TX_PRECIOUNIDAD, cifra(precio), cifra(cantidad)},
        {tx_MIXED::TX_CANTIDAD_A, cifra(cantidad), cifra(precio)},
    };
    auto solapan = [](const CRectangulo& a, const CRectangulo& b) { return a.top < b.bottom && b.top < a.bottom; };
    for (const auto& f : filas) {
        const CRectangulo r = rotulo(f.rotulo);
        EXPECT_TRUE(solapan(r, f.propia)) << f.rotulo << " is not level with its figure";
        EXPECT_FALSE(solapan(r, f.otra)) << f.rotulo << " stands beside the other row's figure";
        EXPECT_LT(r.right, f.propia.left) << f.rotulo << " is not at the left of its figure";
    }
}

}  // namespace
