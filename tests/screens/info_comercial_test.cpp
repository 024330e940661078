// The commercial information screen and the catering information screen it leads to: the TV row's
// texts, the products chosen by their buttons, amounts and their colours, the season selectors'
// limits and the catering summary boxes; the shop's goods in the club's colours.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "club/catering.h"
#include "club/contratotv.h"
#include "club/humanoequipoclub.h"
#include "core/dinero.h"
#include "entorno_oficina.h"
#include "fichero_juego.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "screens/club/management/klbwininfocatering.h"
#include "screens/club/management/klbwininfotvmerchandising.h"
#include "texts/tx_klbwininfotvmerchandising.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"
#include "core/ficheroseditor.h"
#include "screens/club/coloresclub.h"
#include "tools/makeworld/escudosmundo.h"
#include "tools/makeworld/graficosbase.h"
#include "tinta_imagen.h"
#include "escudo_prueba.h"

namespace {

std::string Pts(double v)
{
    char t[64];
    FormatoDineroPts(t, v);
    return t;
}

class InfoComercial : public PruebaPantallaOficina<KLBWinInfoTVMerchandising> {
protected:
    void SetUp() override
    {
        PruebaPantallaOficina::SetUp();
        ASSERT_TRUE(GraficosPantallasPrueba());
        m_pOficina->m_aBalances[0].m_Fecha = CNXDate(4, 8, 2001);
    }
    // `n` past seasons of every catering product: season i (oldest first) with a cost of
    // 1000 (i + 1) and a revenue of 3000 / (i + 1).
    void Historia(int n)
    {
        for (auto& h : m_pOficina->m_Catering.m_aHistoria) {
            h.RemoveAll();
            for (int i = 0; i < n; ++i) {
                CResumenCatering r;
                r.m_nCompradas = 10u * static_cast<uint32_t>(i + 1);
                r.m_nVendidas = 5u * static_cast<uint32_t>(i + 1);
                r.m_nCoste = 1000u * static_cast<uint32_t>(i + 1);
                r.m_nIngresos = 3000u / static_cast<uint32_t>(i + 1);
                h.Anadir(r);
            }
        }
    }
};

TEST_F(InfoComercial, TheTVRowSaysWhyThereIsNoContract)
{
    const std::string sin = tx_klbwininfotvmerchandising::TX_NOTIENESCONTRATOTV;
    const std::string espera = tx_klbwininfotvmerchandising::TX_ESPERAOFERTAS;
    EXPECT_EQ(SinSaltos(Abrir().FilaTV().GetText()), SinSaltos(sin + espera)) << "no contract, no offers";
    m_pOficina->m_aOfertasTV.Anadir(new CContratoTV());
    {
        KLBWinInfoTVMerchandising& sinContrato = Abrir();
        EXPECT_EQ(SinSaltos(sinContrato.FilaTV().GetText()), SinSaltos(sin)) << "offers wait";
        // No set round a logo that is not there: the text stands on the screen's ground.
        const CGFXSurface* fondo = sinContrato.FilaTV().GetImage(0);
        EXPECT_TRUE(!fondo || fondo->IsEmpty());
    }

    auto* c = new CContratoTV();
    c->m_nTodos = 40;
    c->m_nAnos = 2;
    c->m_nSorteo = 3;
    m_pOficina->m_pContratoTV = c;
    m_pOficina->m_fTVPartido = 1250000.0f;
    KLBWinInfoTVMerchandising& p = Abrir();
    char texto[1024];
    c->Texto(texto, sizeof texto, Club().m_nPaisLiga);
    EXPECT_EQ(SinSaltos(p.FilaTV().GetText()), SinSaltos(texto));
    EXPECT_FALSE(p.FilaTV().IsEnabled());
    ASSERT_NE(p.FilaTV().GetImage(1), nullptr);
    EXPECT_FALSE(p.FilaTV().GetImage(1)->IsEmpty()) << "the channel's icon";
    ASSERT_NE(p.FilaTV().GetImage(0), nullptr);
    EXPECT_FALSE(p.FilaTV().GetImage(0)->IsEmpty()) << "the set round it";
}

// The TV income's amounts stand a clear line below their headings: no letter of one touches the other.
TEST_F(InfoComercial, TheTVAmountsStandClearOfTheirHeadings)
{
    KLBWinInfoTVMerchandising& pantalla = Abrir();
    GFXRepintarComprobandoTextos();
    const auto& textos = GFXTextosDibujados();
    for (const char* titulo : {tx_klbwininfotvmerchandising::TX_INGRESOSPROXIMOPARTIDO,
                               tx_klbwininfotvmerchandising::TX_INGRESOSTEMPORADA}) {
        SCOPED_TRACE(titulo);
        const GFXTextoDibujado* cabecera = nullptr;
        for (const GFXTextoDibujado& t : textos)
            if (t.texto == titulo && !t.lineas.empty())
                cabecera = &t;
        ASSERT_NE(cabecera, nullptr);
        const CRectangulo c = cabecera->lineas.back();
        // The amount: the next text below whose ink lies across the heading's.
        const GFXTextoDibujado* importe = nullptr;
        for (const GFXTextoDibujado& t : textos)
            if (&t != cabecera && !t.lineas.empty() && t.lineas[0].top >= c.top + 2 && t.lineas[0].top < c.bottom + 20 &&
                t.lineas[0].left < c.right && t.lineas[0].right > c.left)
                importe = &t;
        ASSERT_NE(importe, nullptr);
        EXPECT_GE(importe->lineas[0].top - c.bottom, 3) << importe->texto;
        // Nor does it reach into the TV row below.
        EXPECT_LE(importe->lineas[0].bottom, pantalla.FilaTV().GetAbsRect().top) << importe->texto;
    }
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        EXPECT_NE(f.tipo, GFXFaltaTexto::kCortado) << f.texto;
}

TEST_F(InfoComercial, ProductButtonsChooseTheirProduct)
{
    struct Caso {
        uint32_t id;
        int indice;
        bool catering;
    };
    KLBWinInfoTVMerchandising& p = Abrir();
    EXPECT_EQ(p.Indice(), 1) << "REFRESCO chosen at the start";
    EXPECT_TRUE(p.Producto(0).GetCheck());
    for (const Caso& c : {Caso{414, 14, true}, Caso{427, 28, false}, Caso{415, 16, true}, Caso{408, 2, true},
                          Caso{416, 17, false}}) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(PulsarId(&p, c.id));
        EXPECT_EQ(p.Indice(), c.indice);
        EXPECT_TRUE(p.Producto(static_cast<int>(c.id - 400)).GetCheck());
        EXPECT_STREQ(p.TituloCantidad().GetText(), c.catering ? tx_klbwininfotvmerchandising::TX_UNIDADES_COMPRADAS
                                                              : tx_klbwininfotvmerchandising::TX_UFABRICADAS);
        EXPECT_FALSE(p.ImagenProducto().IsEmpty()) << "the product's picture";
        EXPECT_STRNE(p.NombreProducto().GetText(), "");
    }
    EXPECT_FALSE(p.Producto(0).GetCheck()) << "one radio group";
}

// The chosen product's quantities are captioned whole in every language, a shop's good's and a
// catering product's alike (the German captions were wider than their box and cut at both ends).
TEST_F(InfoComercial, TheQuantitiesCaptionsStandWholeInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        KLBWinInfoTVMerchandising& p = Abrir();
        for (uint32_t producto : {408u, 420u}) {
            ASSERT_TRUE(PulsarId(&p, producto));
            GFXRepintarComprobandoTextos();
            const auto& textos = GFXTextosDibujados();
            for (const char* caption : {p.TituloCantidad().GetText(), tx_klbwininfotvmerchandising::TX_UVENDIDAS_B})
                EXPECT_TRUE(std::any_of(textos.begin(), textos.end(),
                                        [&](const GFXTextoDibujado& t) { return t.texto == caption; }))
                    << caption;
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                EXPECT_NE(f.tipo, GFXFaltaTexto::kCortado) << f.texto;
            // Whole words but in Spanish's own captions, each caption's box ending left of its
            // quantity's (the Catalan captions are wider than the box left of the amounts' column).
            if (lengua >= textos::kIdiomaIngles)
                for (const char* caption : {p.TituloCantidad().GetText(), tx_klbwininfotvmerchandising::TX_UVENDIDAS_B})
                    EXPECT_EQ(std::string(caption).find(". "), std::string::npos) << caption;
            EXPECT_LE(p.TituloCantidad().GetRect().right, p.Cantidad(0).GetRect().left);
            EXPECT_EQ(p.Cantidad(0).GetRect().left, p.Cantidad(1).GetRect().left);
        }
    }
}

// The shop's goods are shown in the club's own colours, as its shop shows them, not in the shop's
// navy and gold; the catering's are as they are.
TEST_F(InfoComercial, TheShopsGoodsAreInTheClubsColours)
{
    SDisenoEscudo d;
    d.primario = {200, 30, 40};
    d.secundario = {250, 250, 250};
    ASSERT_TRUE(GrabarEscudoPrueba("miniesc", Club().m_nId, d, kAnchoEscudoMini, kAltoEscudoMini));
    Club().LiberarEscudos();
    KLBWinInfoTVMerchandising& p = Abrir();
    auto cerca = [](const CGFXSurface& s, CColor c) {
        int n = 0;
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x) {
                const CColor v(s.GetPixel(x, y));
                n += std::abs(v.R() - c.R()) <= 24 && std::abs(v.G() - c.G()) <= 24 && std::abs(v.B() - c.B()) <= 24;
            }
        return n;
    };
    for (uint32_t id : {416u, 420u, 422u}) {  // pins, shirts, scarves
        SCOPED_TRACE(id);
        ASSERT_TRUE(PulsarId(&p, id));
        const CGFXSurface& imagen = p.ImagenProducto();
        ASSERT_FALSE(imagen.IsEmpty());
        EXPECT_GT(cerca(imagen, CColor(200, 30, 40)), 100);
        EXPECT_EQ(cerca(imagen, kColoresTienda.primero), 0);
        EXPECT_EQ(cerca(imagen, kColoresTienda.segundo), 0);
    }
}

// A loss is shown whole as its absolute value in red, readable on the screen's ground beneath it
// (the dark red it had read at 1.3:1 there); a profit of millions whole as well where its box holds
// it, white.
TEST_F(InfoComercial, AmountsByTheirSizeAndSign)
{
    CProductoMerchandising& camisetas = m_pOficina->m_Merchandising.m_aProductos[4];
    camisetas.m_nCosteTotal = 250000;
    KLBWinInfoTVMerchandising& p = Abrir();
    CGFXStaticControl& beneficio = p.Cifra(KLBWinInfoTVMerchandising::kBloqueTienda, KLBWinInfoTVMerchandising::kBeneficio);
    EXPECT_EQ(std::string(beneficio.GetText()), Pts(250000));
    const CColor perdida = beneficio.GetColorFG();
    EXPECT_GT(perdida.R(), perdida.G() + 60) << "a loss is red";
    const CGFXSurface& fondo = p.Fondo();
    ASSERT_FALSE(fondo.IsEmpty());
    const CRectangulo& rc = beneficio.GetRect();
    double menor = 21.0;
    for (int y = rc.top; y < rc.bottom; y += 2)
        for (int x = rc.left; x < rc.right; x += 4)
            menor = std::min(menor, GFXContraste(perdida, CColor(fondo.GetPixel(x, y) & 0xFFFFFFu)));
    EXPECT_GE(menor, 3.0) << "the loss against the ground beneath it";

    camisetas.m_anVendidas[0] = 1;
    camisetas.m_anPrecios[0] = 2750000;
    KLBWinInfoTVMerchandising& q = Abrir();
    CGFXStaticControl& beneficio2 = q.Cifra(KLBWinInfoTVMerchandising::kBloqueTienda, KLBWinInfoTVMerchandising::kBeneficio);
    EXPECT_EQ(std::string(beneficio2.GetText()), Pts(2500000));
    EXPECT_EQ(beneficio2.GetColorFG(), CColor(255, 255, 255));
    // The shirts chosen: the same figures for the product, with its units.
    ASSERT_TRUE(PulsarId(&q, 420));
    EXPECT_EQ(std::string(q.Cifra(KLBWinInfoTVMerchandising::kBloqueProducto, KLBWinInfoTVMerchandising::kGastos).GetText()),
              Pts(250000));
    EXPECT_STREQ(q.Cantidad(1).GetText(), "1");
}

TEST_F(InfoComercial, SeasonSelectorsStopAtTheStoredSeasonsAndAtNinetyNine)
{
    // No stored season: both arrows off from the start.
    {
        KLBWinInfoTVMerchandising& p = Abrir();
        CSelectorTemporada& s = p.Selector(KLBWinInfoTVMerchandising::kBloqueCatering);
        EXPECT_STREQ(s.Texto(), tx_klbwininfotvmerchandising::TX_TEMPORADAACTUAL);
        EXPECT_FALSE(s.Atras().IsEnabled());
        EXPECT_FALSE(s.Adelante().IsEnabled());
    }
    // Two stored seasons from 2001: back to 00-01, then 99-00 and the end.
    Historia(2);
    KLBWinInfoTVMerchandising& p = Abrir();
    CSelectorTemporada& s = p.Selector(KLBWinInfoTVMerchandising::kBloqueCatering);
    ASSERT_TRUE(Pulsar(&s.Atras()));
    EXPECT_STREQ(s.Texto(), "TEMPORADA 00-01");
    EXPECT_TRUE(s.Adelante().IsEnabled());
    // The last stored season (cost 2000, revenue 1500) of every product: a loss of 16 x 500.
    const auto cifra = [&p](int c) {
        return std::string(p.Cifra(KLBWinInfoTVMerchandising::kBloqueCatering, c).GetText());
    };
    EXPECT_EQ(cifra(KLBWinInfoTVMerchandising::kGastos), Pts(32000));
    EXPECT_EQ(cifra(KLBWinInfoTVMerchandising::kIngresos), Pts(24000));
    EXPECT_EQ(cifra(KLBWinInfoTVMerchandising::kBeneficio), Pts(8000));
    ASSERT_TRUE(Pulsar(&s.Atras()));
    EXPECT_STREQ(s.Texto(), "TEMPORADA 99-00");
    EXPECT_FALSE(s.Atras().IsEnabled());
    ASSERT_TRUE(Pulsar(&s.Adelante()));
    ASSERT_TRUE(Pulsar(&s.Adelante()));
    EXPECT_STREQ(s.Texto(), tx_klbwininfotvmerchandising::TX_TEMPORADAACTUAL);
    EXPECT_FALSE(s.Adelante().IsEnabled());
    EXPECT_TRUE(s.Atras().IsEnabled());

    // From 2000 with three stored seasons the first step back reaches 99-00 and stops there.
    m_pOficina->m_aBalances[0].m_Fecha = CNXDate(4, 8, 2000);
    Historia(3);
    KLBWinInfoTVMerchandising& q = Abrir();
    CSelectorTemporada& t = q.Selector(KLBWinInfoTVMerchandising::kBloqueProducto);
    ASSERT_TRUE(Pulsar(&t.Atras()));
    EXPECT_STREQ(t.Texto(), "TEMPORADA 99-00");
    EXPECT_FALSE(t.Atras().IsEnabled());
    // The chosen product's last stored season: bought 30, sold 15.
    EXPECT_STREQ(q.Cantidad(0).GetText(), "30");
    EXPECT_STREQ(q.Cantidad(1).GetText(), "15");
}

TEST_F(InfoComercial, ItsButtonLeadsToTheCateringInformation)
{
    KLBWinInfoTVMerchandising& p = Abrir();
    CGFXGuion g;
    g.Accion([&p] { ASSERT_TRUE(GFXPostClickControl(&p.BotonInfoCatering())); });
    EXPECT_EQ(g.EjecutarModal(p), KLBWinInfoCatering::kIdPantalla);
}

TEST_F(InfoComercial, TheSampleWorldHasEveryPictureTheScreenLoads)
{
    std::vector<std::string> rutas = {"graficos\\tvmerchan\\product_Selec.bmp",
                                      "graficos\\tvmerchan\\product_Selec_alpha.bmp",
                                      "Graficos\\OfertasTV\\1_off.bmp", "Graficos\\OfertasTV\\1_on.bmp"};
    for (const char* lado : {"der", "izq"})
        for (const char* forma : {"fle_selec_on_%s.bmp", "fle_selec_off_%s.bmp", "fle_selec_%s_alpha.bmp"}) {
            char nombre[64];
            std::snprintf(nombre, sizeof nombre, forma, lado);
            rutas.push_back(std::string("graficos\\tvmerchan\\") + nombre);
        }
    for (int k = 1; k <= 16; ++k) {
        char nombre[64];
        std::snprintf(nombre, sizeof nombre, "graficos\\tvmerchan\\ico_cat%02d_center.bmp", k);
        rutas.push_back(nombre);
        if (k > 12)
            continue;
        std::snprintf(nombre, sizeof nombre, "graficos\\tvmerchan\\ico_mer%02d_center.bmp", k);
        rutas.push_back(nombre);
        std::snprintf(nombre, sizeof nombre, "graficos\\tvmerchan\\ico_mer%02d_center_colores.bmp", k);
        rutas.push_back(nombre);
    }
    for (const std::string& r : rutas) {
        EXPECT_TRUE(HayFicheroJuego(r)) << r;
    }
}

// The season selectors' buttons and the chosen product's frame carry an arrow pointing their way
// (they were plain boxes): dark or white ink on the half the arrow points to, its tip there.
TEST_F(InfoComercial, TheSelectorsAndTheChosenProductShowArrows)
{
    // The arrow's column heights: tallest at its base, one pixel at its tip.
    ComprobarFlechas({{"graficos\\tvmerchan\\fle_selec_on_der.bmp", EHaciaFlecha::kDerecha},
                      {"graficos\\tvmerchan\\fle_selec_off_der.bmp", EHaciaFlecha::kDerecha},
                      {"graficos\\tvmerchan\\fle_selec_on_izq.bmp", EHaciaFlecha::kIzquierda},
                      {"graficos\\tvmerchan\\fle_selec_off_izq.bmp", EHaciaFlecha::kIzquierda},
                      {"graficos\\tvmerchan\\product_Selec.bmp", EHaciaFlecha::kDerecha}});
}

class InfoCatering : public PruebaPantallaOficina<KLBWinInfoCatering> {};

TEST_F(InfoCatering, SixteenBoxesInAFourByFourGrid)
{
    // Product 5's record: 120 bought, 80 sold, 40,000 spent, 64,000 taken.
    CResumenCatering r;
    r.m_nCompradas = 120;
    r.m_nVendidas = 80;
    r.m_nCoste = 40000;
    r.m_nIngresos = 64000;
    m_pOficina->m_Catering.m_aHistoria[5].Anadir(r);
    m_pOficina->m_aBalances[0].m_Fecha = CNXDate(4, 8, 2001);
    KLBWinInfoCatering& p = Abrir();
    std::vector<CRectangulo> vistos;
    for (int i = 0; i < KLBWinInfoCatering::kNumCajas; ++i) {
        const CRectangulo rc = p.Caja(i).GetRect();
        for (const CRectangulo& o : vistos)
            EXPECT_TRUE(rc.Interseccion(o).IsEmpty()) << i;
        EXPECT_LE(rc.right, 680) << "clear of the section panel";
        EXPECT_LE(rc.bottom, 600);
        vistos.push_back(rc);
        EXPECT_STREQ(p.Caja(i).GetText(), NombreProductoCatering(i));
    }
    const auto textos = Textos(Dibujar(), &p.Caja(5));
    for (const std::string& t : std::vector<std::string>{"TEMPORADA 01-02", "120", "80", Pts(40000), Pts(64000), Pts(24000)})
        EXPECT_TRUE(Contiene(textos, t)) << t;
}

// A box's counts are captioned whole in every language, clear of their figures: the Catalan units'
// captions run longer than the amounts' column leaves them and take the room up to their counts.
TEST_F(InfoCatering, TheCountsCaptionsStandWholeBesideTheirFiguresInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    CResumenCatering r;
    r.m_nCompradas = 12000;
    r.m_nVendidas = 11500;
    r.m_nCoste = 40000;
    r.m_nIngresos = 64000;
    m_pOficina->m_Catering.m_aHistoria[5].Anadir(r);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        KLBWinInfoCatering& p = Abrir();
        CRORIridow& caja = p.Caja(5);
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(caja.Width(), caja.Height(), 32));
        const std::vector<GFXTextoDibujado> dibujados = PintarSinSolapes(caja, lienzo);
        int captions = 0;
        for (const GFXTextoDibujado& t : dibujados)
            captions += t.texto == tx_klbwininfotvmerchandising::TX_UNIDADES_COMPRADAS ||
                        t.texto == tx_klbwininfotvmerchandising::TX_UVENDIDAS_B;
        EXPECT_EQ(captions, 2);
    }
}

}  // namespace
