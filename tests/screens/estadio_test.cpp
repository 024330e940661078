// The stadium window: its tabs and the match-day tab without a match, the generic picture by size,
// closing forgetting only the unconfirmed works choices, the attendance graph's bars, the works and
// summary pages' texts and the match-day page's prices, steps and limits, all driven by clicks.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "comun/idioma_restaurado.h"
#include "comun/lista_cargada.h"
#include "comun/pintado_comprobado.h"
#include "app/ventanamensaje.h"
#include "club/cateringestadio.h"
#include "club/estadioequipoclub.h"
#include "club/humanoequipoclub.h"
#include "club/vallas.h"
#include "core/dinero.h"
#include "core/estadio.h"
#include "core/formateadores.h"
#include "core/textodinero.h"
#include "core/opciones.h"
#include "entorno_oficina.h"
#include "screens/club/stadium/klbwinestadioneo.h"
#include "screens/club/stadium/klbwinverestadio.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "texts/tablas.h"
#include "texts/tx_klbwinestadioneo.h"
#include "texts/tx_klbwingraficaaforo.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinestresumen.h"
#include "texts/tx_klbwinestvallas.h"
#include "texts/tx_klbwinestremodelar.h"
#include "texts/tx_klbwinestobras.h"
#include "texts/tablas.h"
#include "comun/idioma_restaurado.h"
#include "comun/textos_pintados.h"
#include "core/fecha.h"
#include "tools/makeworld/graficosoficina.h"
#include "comun/graficos_pantallas.h"

namespace {

class Estadio : public PruebaPantallaOficina<KLBWinEstadioNeo> {
protected:
    void SetUp() override
    {
        PruebaPantallaOficina::SetUp();
        ASSERT_TRUE(GraficosPantallasPrueba());
        m_pEstadio = EstadioPropio();
        m_pEstadio->m_nAforo = 30000;
        for (int i = 0; i < 4; ++i) {
            m_pEstadio->SetPrecio(4 + i, CPaginaDiaPartido::kMinimoEntrada[i]);
            m_pEstadio->SetPrecio(8 + i, CPaginaDiaPartido::kMinimoAbono[i]);
        }
        m_pOficina->SetVallas(new CListaVallas());
        Modular(false);
    }
    void TearDown() override
    {
        CContextoJuego::m_nSemana = 0;
        Modular(false);
        PruebaPantallaOficina::TearDown();
    }
    static void Modular(bool si) { CContextoJuego::m_pOpciones->SetOpcion(OPCION_ESTADIO_MODULAR, si ? 1 : 0); }
    // A stand of pieces: the first stand holds the kinds given, by position.
    void Grada(std::initializer_list<uint32_t> tipos)
    {
        int p = 0;
        for (uint32_t t : tipos)
            m_pEstadio->m_aGradas[0].SetPieza(p++, t, false);
    }
    template <class P>
    P* Pagina()
    {
        return dynamic_cast<P*>(m_pPantalla->Pagina());
    }
    // The texts the open page draws.
    std::vector<std::string> TextosPagina() { return Textos(Dibujar(), m_pPantalla->Pagina()); }
    // The Text calls the open page makes, with their rectangles in the page's own coordinates.
    std::vector<GFXLlamadaDibujo> LlamadasPagina()
    {
        std::vector<GFXLlamadaDibujo> l;
        const CRectangulo abs = m_pPantalla->Pagina()->GetAbsRect();
        for (GFXLlamadaDibujo d : Dibujar())
            if (d.operacion == "Text" && d.ventana == m_pPantalla->Pagina()) {
                d.rc = d.rc.Desplazado(-abs.left, -abs.top);
                l.push_back(d);
            }
        return l;
    }
    static std::string Asientos(int n)
    {
        char t[256];
        return FormatoAsientos(t, n);
    }

    CEstadioEquipoClub* m_pEstadio = nullptr;
};

// ---- the window -----------------------------------------------------------------------------------

TEST_F(Estadio, OpensOnTheSummaryAndEachTabReplacesThePage)
{
    PartidoActual();
    KLBWinEstadioNeo& w = Abrir();
    EXPECT_EQ(w.GetPestana(), KLBWinEstadioNeo::kIdResumen);
    EXPECT_NE(Pagina<CPaginaResumen>(), nullptr);
    EXPECT_TRUE(w.Pestana(KLBWinEstadioNeo::kIdResumen).GetCheck());
    const struct {
        uint32_t id;
        bool (*es)(CPaginaEstadio*);
    } pestanas[] = {
        {KLBWinEstadioNeo::kIdObras, [](CPaginaEstadio* p) { return dynamic_cast<CPaginaObras*>(p) != nullptr; }},
        {KLBWinEstadioNeo::kIdGrafica, [](CPaginaEstadio* p) { return dynamic_cast<CPaginaGrafica*>(p) != nullptr; }},
        {KLBWinEstadioNeo::kIdDiaPartido,
         [](CPaginaEstadio* p) { return dynamic_cast<CPaginaDiaPartido*>(p) != nullptr; }},
        {KLBWinEstadioNeo::kIdResumen, [](CPaginaEstadio* p) { return dynamic_cast<CPaginaResumen*>(p) != nullptr; }},
    };
    for (const auto& p : pestanas) {
        SCOPED_TRACE(p.id);
        ASSERT_TRUE(Clic(p.id));
        EXPECT_EQ(w.GetPestana(), p.id);
        EXPECT_TRUE(p.es(w.Pagina()));
        EXPECT_TRUE(w.Pagina()->IsCreated());
        EXPECT_EQ(w.Pagina()->GetImagen()->Width(), 307);
        EXPECT_EQ(w.Pagina()->GetImagen()->Height(), p.id == KLBWinEstadioNeo::kIdGrafica ? 513 : 515);
        for (uint32_t otra = KLBWinEstadioNeo::kIdRemodelar; otra <= KLBWinEstadioNeo::kIdResumen; ++otra)
            EXPECT_EQ(w.Pestana(otra).GetCheck(), otra == p.id ? 1 : 0) << otra;
    }
}

// No control of a page reaches over its picture's frame, on the right where the buttons stand.
TEST_F(Estadio, EveryPagesControlsStayInsideItsFrame)
{
    PartidoActual();
    KLBWinEstadioNeo& w = Abrir();
    for (uint32_t id = KLBWinEstadioNeo::kIdRemodelar; id <= KLBWinEstadioNeo::kIdResumen; ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(Clic(id));
        CPaginaEstadio* p = w.Pagina();
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->GetImagen(), nullptr);
        // The frame is the picture's last column.
        const int marco = p->GetImagen()->Width() - 1;
        int vistos = 0;
        for (int i = 0; i < p->GetChildCount(); ++i) {
            const CRORIridow* hijo = p->GetChild(i);
            if (!hijo->IsCreated() || !hijo->IsVisible())
                continue;
            ++vistos;
            EXPECT_LE(hijo->GetRect().right, marco) << "control " << hijo->GetId();
        }
        if (id != KLBWinEstadioNeo::kIdResumen && id != KLBWinEstadioNeo::kIdObras && id != KLBWinEstadioNeo::kIdGrafica)
            EXPECT_GT(vistos, 0);
    }
}

// Every page but the remodelling one (whose head holds its tabs) names itself in its picture's head
// strip, which stood as an empty frame: its tab's name, once, inside the strip.
TEST_F(Estadio, EveryPageNamesItselfInItsHeadStrip)
{
    PartidoActual();
    KLBWinEstadioNeo& w = Abrir();
    for (uint32_t id = KLBWinEstadioNeo::kIdRemodelar; id <= KLBWinEstadioNeo::kIdResumen; ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(Clic(id));
        const std::string nombre = w.Pestana(id).GetText();
        int enCabecera = 0;
        for (const GFXLlamadaDibujo& l : LlamadasPagina())
            enCabecera += l.texto == nombre && l.rc.top >= 0 && l.rc.bottom <= CPaginaEstadio::kAltoCabecera;
        EXPECT_EQ(enCabecera, id == KLBWinEstadioNeo::kIdRemodelar ? 0 : 1) << nombre;
    }
}

TEST_F(Estadio, ClickingTheOpenTabBuildsItsPageAfresh)
{
    Modular(true);
    Grada({1, 4, 7, 10});
    PartidoActual();
    Abrir();
    ASSERT_TRUE(Clic(KLBWinEstadioNeo::kIdDiaPartido));
    ASSERT_TRUE(Clic(CPaginaDiaPartido::kIdTipoAsiento0 + 2));
    EXPECT_EQ(Pagina<CPaginaDiaPartido>()->GetTipo(), 2);
    ASSERT_TRUE(Clic(KLBWinEstadioNeo::kIdDiaPartido));
    EXPECT_EQ(Pagina<CPaginaDiaPartido>()->GetTipo(), 0);
    EXPECT_TRUE(Pagina<CPaginaDiaPartido>()->BotonTipo(0).GetCheck());
}

TEST_F(Estadio, MatchDayTabOnlyWithACurrentMatch)
{
    Abrir();
    EXPECT_FALSE(Activo(KLBWinEstadioNeo::kIdDiaPartido));
    EXPECT_FALSE(Clic(KLBWinEstadioNeo::kIdDiaPartido));
    EXPECT_EQ(m_pPantalla->GetPestana(), KLBWinEstadioNeo::kIdResumen);
    PartidoActual(false);
    Abrir();
    EXPECT_TRUE(Activo(KLBWinEstadioNeo::kIdDiaPartido));
}

TEST_F(Estadio, GenericPictureBySeats)
{
    const struct {
        uint32_t asientos;
        int imagen;
    } casos[] = {{0, 0}, {11818, 0}, {11819, 1}, {65000, 5}, {129999, 10}, {130000, 11}, {400000, 11}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.asientos);
        EXPECT_EQ(NumeroImagenEstadio(c.asientos), static_cast<uint32_t>(c.imagen));
        m_pEstadio->m_nAforo = c.asientos;
        EXPECT_EQ(Abrir().GetImagenEstadio(), c.imagen);
    }
    // A league club with its own photo shows the photo.
    Club().m_bLiga = 1;
    EscribirBmp("dbdat\\estadios\\0010.jpg", 30, 20);
    EXPECT_EQ(Abrir().GetImagenEstadio(), -1);
    // The modular stadium shows no picture.
    Club().m_bLiga = 0;
    Modular(true);
    EXPECT_EQ(Abrir().GetImagenEstadio(), -1);
}

// The generic ground's plan names its four sides on the picture, inside it and clear of each other,
// whichever page is open; a club's photo and the modular stadium show none.
TEST_F(Estadio, TheGenericPlanNamesItsSides)
{
    KLBWinEstadioNeo& w = Abrir();
    ASSERT_GE(w.GetImagenEstadio(), 0);
    const auto lados = w.LadosPlano();
    ASSERT_EQ(lados.size(), 4u);
    const auto llamadas = Dibujar();
    const CRectangulo imagen(312, 116 + KLBWinEstadioNeo::kFilasBajoInfo, 312 + 306, 116 + 290);
    for (size_t i = 0; i < lados.size(); ++i) {
        const auto& [rc, nombre] = lados[i];
        SCOPED_TRACE(nombre);
        EXPECT_TRUE(imagen.Contiene(rc));
        for (size_t j = i + 1; j < lados.size(); ++j)
            EXPECT_TRUE(rc.Interseccion(lados[j].first).IsEmpty());
        EXPECT_TRUE(Contiene(Textos(llamadas, &w), nombre));
    }
    for (const char* n : {tx_klbwinestvallas::TX_NORTEM, tx_klbwinestvallas::TX_SURM, tx_klbwinestvallas::TX_ESTEM,
                          tx_klbwinestvallas::TX_OESTEM})
        EXPECT_EQ(std::count_if(lados.begin(), lados.end(), [n](const auto& l) { return std::string(l.second) == n; }), 1)
            << n;
    Modular(true);
    EXPECT_TRUE(Abrir().LadosPlano().empty());
}

// The generic ground shows what it stands for: rows of seats on each of its four stands (a plain
// grey slab, rows on one side only, showed no stands), more rows for a larger ground, and a marked
// pitch.
TEST_F(Estadio, TheGenericGroundShowsItsStandsOnEverySide)
{
    constexpr int x0 = 312, y0 = 116, cx = 153, cy = 170, mx = 70, my = 45;
    auto pixel = [](int x, int y) { return GFXPantallaPruebas().ColorVisible(x0 + x, y0 + y) & 0xFFFFFFu; };
    auto asiento = [](uint32_t c) { return c == 0x3C5496u || c == 0xB43434u; };
    // The seat pixels met going out from the pitch's edge at (x, y) by (dx, dy).
    auto filas = [&](int x, int y, int dx, int dy) {
        int n = 0;
        for (int k = 0; k < 80; ++k)
            n += asiento(pixel(x + k * dx, y + k * dy));
        return n;
    };
    int antes = 0;
    for (uint32_t asientos : {0u, 24600u, 130000u}) {
        SCOPED_TRACE(asientos);
        m_pEstadio->m_nAforo = asientos;
        KLBWinEstadioNeo& w = Abrir();
        ASSERT_GE(w.GetImagenEstadio(), 0);
        Dibujar();
        const int oeste = filas(cx + 10, cy - my - 1, 0, -1), este = filas(cx + 10, cy + my, 0, 1);
        const int sur = filas(cx - mx - 1, cy + 10, -1, 0), norte = filas(cx + mx, cy + 10, 1, 0);
        for (int lado : {oeste, este, sur, norte})
            EXPECT_GE(lado, 4);
        EXPECT_EQ(oeste, este);
        EXPECT_EQ(sur, norte);
        EXPECT_GT(oeste, antes) << "a larger ground, more rows";
        antes = oeste;
        // The halfway line and the goal lines in white over the grass.
        for (const auto& [x, y] : {std::pair{cx, cy + 25}, {cx - mx + 2, cy + 30}, {cx + mx - 3, cy - 30}})
            EXPECT_GE(GFXLuminancia(CColor(pixel(x, y))), 0.8) << x << "," << y;
        EXPECT_LT(GFXLuminancia(CColor(pixel(cx - 30, cy + 30))), 0.4) << "grass between the lines";
    }
}

// The seats of the bar under the picture as the screen shows them: the columns of its second row
// in the stands' grey, and those striped in the works' yellow.
struct SBarraVista {
    int gris = 0, amarillo = 0;
};
SBarraVista BarraVista(const CGFXSurface& pantalla, const CRectangulo& barra)
{
    SBarraVista v;
    for (int x = barra.left; x < barra.right; ++x) {
        const uint32_t c = pantalla.ColorVisible(x, barra.top + barra.Height() / 2) & 0xFFFFFFu;
        v.gris += c == 0x9696A0u;
        v.amarillo += c == 0xFAC81Eu;
    }
    return v;
}

// A stand extension too small to bring the next picture (24,600 and 28,600 seats both show the
// third) still moves the bar under it; a work under way follows the seats striped, and the caption
// says what it adds and the weeks it has left.
TEST_F(Estadio, AnExtensionTooSmallForThePictureStillMovesTheGroundsBar)
{
    const struct {
        uint32_t asientos;
        int32_t orden;
        uint32_t semanas, enObras;
    } casos[] = {{24600, CEstadioEquipoClub::kSinOrden, 0, 0}, {28600, CEstadioEquipoClub::kSinOrden, 0, 0},
                 {28600, 112, 35, 8000}, {126000, 113, 50, 12000}};
    int grisAntes = -1;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.asientos << " seats, order " << c.orden);
        m_pEstadio->m_nAforo = c.asientos;
        m_pEstadio->m_nOrden1 = c.orden;
        m_pEstadio->m_bActivo1 = c.enObras != 0;
        m_pEstadio->m_nSemanas1 = c.semanas;
        KLBWinEstadioNeo& w = Abrir();
        if (c.asientos < 100000)
            EXPECT_EQ(w.GetImagenEstadio(), 2);
        EXPECT_EQ(w.AsientosEnObras(), c.enObras);
        const KLBWinEstadioNeo::STiraAforo t = w.TiraAforo();
        const std::vector<std::string> textos = Textos(Dibujar(), &w);
        EXPECT_TRUE(Contiene(textos, Asientos(static_cast<int>(c.asientos))));
        const SBarraVista v = BarraVista(GFXPantallaPruebas(), t.barra);
        // The seats' share of the bar's 306 pixels, out of the largest ground's 130,000.
        EXPECT_NEAR(v.gris, static_cast<int>(c.asientos * 306 / 130000), 1);
        if (c.enObras == 0) {
            EXPECT_EQ(v.amarillo, 0);
            EXPECT_TRUE(t.obra.empty());
            if (grisAntes >= 0)
                EXPECT_GE(v.gris, grisAntes + 8) << "4,000 seats more move the bar by 9 pixels";
            grisAntes = v.gris;
        } else {
            // The yellow half of the stripes, up to the bar's end for a ground that passes the largest.
            const int obra = static_cast<int>(std::min<uint32_t>(c.asientos + c.enObras, 130000) * 306 / 130000) -
                             static_cast<int>(c.asientos * 306 / 130000);
            EXPECT_NEAR(v.amarillo, obra / 2, 3);
            char semanas[256];
            const std::string obraTexto = "+" + Asientos(static_cast<int>(c.enObras)) + ", " +
                                          FormatoSemanas(semanas, static_cast<int32_t>(c.semanas));
            EXPECT_EQ(t.obra, obraTexto);
            EXPECT_TRUE(Contiene(textos, obraTexto));
        }
        // Every picture's step is marked, the last at the bar's end.
        ASSERT_EQ(t.marcas.size(), 11u);
        EXPECT_EQ(t.marcas.back(), t.barra.right);
    }
}

TEST_F(Estadio, ClosingForgetsOnlyUnconfirmedChoices)
{
    // A car-park storey chosen and not accepted, an equipment work under way.
    m_pEstadio->m_nOrden2 = 145;
    m_pEstadio->m_nOrden3 = 459;
    m_pEstadio->m_bActivo3 = 1;
    Abrir();
    m_pPantalla.reset();
    EXPECT_EQ(m_pEstadio->m_nOrden2, CEstadioEquipoClub::kSinOrden);
    EXPECT_EQ(m_pEstadio->m_nOrden3, 459);
    // Accepted during the visit: the choice stays.
    Abrir();
    m_pEstadio->m_nOrden2 = 146;
    m_pEstadio->m_nOrden4 = 515;
    m_pPantalla->ConfirmarObra(OBRA_PARKING);
    m_pPantalla.reset();
    EXPECT_EQ(m_pEstadio->m_nOrden2, 146);
    EXPECT_EQ(m_pEstadio->m_nOrden4, CEstadioEquipoClub::kSinOrden);
}

TEST_F(Estadio, WorksTotalUnderThePicture)
{
    m_pEstadio->m_nSemanas1 = 3;
    m_pEstadio->m_fCoste1 = 1000000.5f;
    m_pEstadio->m_nSemanas4 = 2;
    m_pEstadio->m_fCoste4 = 250000.0f;
    KLBWinEstadioNeo& w = Abrir();
    EXPECT_DOUBLE_EQ(w.TotalObras(), 3000001.0 + 500000.0);
    EXPECT_TRUE(Contiene(Textos(Dibujar(), &w), "3.500.001 pts."));
}

// The works total's caption under the picture stands right of the open page, which would otherwise
// hide its first letter, whichever page is open.
TEST_F(Estadio, TheWorksTotalCaptionStandsRightOfThePages)
{
    KLBWinEstadioNeo& w = Abrir();
    for (uint32_t pestana : {KLBWinEstadioNeo::kIdResumen, KLBWinEstadioNeo::kIdObras, KLBWinEstadioNeo::kIdGrafica}) {
        SCOPED_TRACE(pestana);
        ASSERT_TRUE(Clic(pestana));
        ASSERT_NE(w.Pagina(), nullptr);
        const int derechaPagina = w.Pagina()->GetAbsRect().right;
        int vistos = 0;
        for (const GFXLlamadaDibujo& l : Dibujar())
            if (l.operacion == "Text" && l.ventana == &w && l.texto == tx_klbwinestadioneo::TX_T_REMODELACINO) {
                ++vistos;
                EXPECT_GE(l.rc.left, derechaPagina);
            }
        EXPECT_EQ(vistos, 1);
    }
}

// The works' total keeps a gap from its caption in every language, whatever its size: the Italian
// caption and a total of 1.700 million ran into each other; the total shortens where it must.
TEST_F(Estadio, TheWorksTotalKeepsClearOfItsCaption)
{
    const CIdiomaRestaurado restaurado(true);
    m_pEstadio->m_nSemanas1 = 20;
    m_pEstadio->m_fCoste1 = 85000000.0f;  // 1.700 million
    for (int32_t idioma = textos::kIdiomaEspanol; idioma <= textos::kIdiomaAleman; ++idioma) {
        SCOPED_TRACE(idioma);
        textos::principal::AplicarIdiomaJuego(idioma);
        KLBWinEstadioNeo& w = Abrir();
        const std::vector<GFXLlamadaDibujo> llamadas = Dibujar();
        const GFXLlamadaDibujo* caption = nullptr;
        const GFXLlamadaDibujo* total = nullptr;
        for (const GFXLlamadaDibujo& l : llamadas) {
            if (l.operacion != "Text" || l.ventana != &w)
                continue;
            if (l.texto == tx_klbwinestadioneo::TX_T_REMODELACINO)
                caption = &l;
            else if (caption && !total)
                total = &l;
        }
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(total, nullptr);
        const CGFXFontInfo& f = *GFXGetFontInfo("helncb12");
        const int finCaption = caption->rc.left + f.TextWidth(caption->texto.c_str());
        const int inicioTotal = total->rc.right - f.TextWidth(total->texto.c_str());
        EXPECT_GE(inicioTotal, finCaption + KLBWinEstadioNeo::kHuecoTotalObras)
            << caption->texto << " | " << total->texto;
        EXPECT_GE(total->rc.left, finCaption) << total->texto;
    }
}

// ---- the attendance graph ---------------------------------------------------------------------

TEST_F(Estadio, GraphBarsOneForEachWeekPlayed)
{
    m_pEstadio->m_nAforo = 29000;
    m_pEstadio->m_nAforoExtra = 1000;  // 30,000 in all
    PartidoActual();
    Abrir();
    ASSERT_TRUE(Clic(KLBWinEstadioNeo::kIdGrafica));
    ASSERT_NE(Pagina<CPaginaGrafica>(), nullptr);
    EXPECT_EQ(Pagina<CPaginaGrafica>()->Capacidad(), 30000u);
    CContextoJuego::m_nSemana = 0;
    EXPECT_TRUE(Pagina<CPaginaGrafica>()->Barras().empty());
    CContextoJuego::m_nSemana = 10;
    // Weeks: an empty one, a full house, one of two home matches (twice the ground), a third.
    m_pOficina->m_aBalances[1].m_nAsistencia = 30000;
    m_pOficina->m_aBalances[2].m_nAsistencia = 60000;
    m_pOficina->m_aBalances[3].m_nAsistencia = 10000;
    const auto barras = Pagina<CPaginaGrafica>()->Barras();
    ASSERT_EQ(barras.size(), 10u);
    EXPECT_EQ(barras.front().x, 42);
    EXPECT_EQ(barras.back().x, 87);
    const int bloques[4] = {1, 30, 30, 10};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(barras[static_cast<size_t>(i)].bloques, bloques[i]) << i;
    // Every block drawn stays inside the page and the bars end at y 267.
    int dibujados = 0;
    const CRectangulo pagina = m_pPantalla->Pagina()->GetAbsRect();
    for (const GFXLlamadaDibujo& l : Dibujar())
        if (l.ventana == m_pPantalla->Pagina() && l.operacion == "DrawBitmap" && l.rc.Width() == 4) {
            ++dibujados;
            EXPECT_GE(l.rc.top, pagina.top);
            EXPECT_LE(l.rc.bottom, pagina.top + 271);
        }
    EXPECT_EQ(dibujados, 1 + 30 + 30 + 10 + 6);
    // A ground without capacity draws nothing.
    m_pEstadio->m_nAforo = m_pEstadio->m_nAforoExtra = 0;
    EXPECT_TRUE(Pagina<CPaginaGrafica>()->Barras().empty());
}

// ---- the works page ---------------------------------------------------------------------------

TEST_F(Estadio, WorksPageRowsAmountsAndWeeks)
{
    Modular(true);
    // A South-side piece of the first tier's lowest grade (kind 10, 15,000 seats) being built where
    // a small piece stood, and a scoreboard under way.
    Grada({12, 12, 12, 12, 12});
    m_pEstadio->m_nOrden1 = 0 * 25 + 2 * 5 + 0;
    m_pEstadio->m_bActivo1 = 1;
    m_pEstadio->m_fCoste1 = 10000000.0f;
    m_pEstadio->m_nSemanas1 = 4;
    m_pEstadio->m_bActivo3 = 1;
    m_pEstadio->m_nTipo3 = 3;
    m_pEstadio->m_fCoste3 = 2500000.0f;
    m_pEstadio->m_nSemanas3 = 2;
    // An outlet whose slot holds 7 weeks.
    m_pEstadio->m_nPuestoEnObras = 5;
    m_pEstadio->m_Catering.m_aPuestos[5].m_bOperativo = 0;
    m_pEstadio->m_Catering.m_aPuestos[5].m_nSemanas = 7;
    m_pEstadio->m_Catering.m_aPuestos[5].m_fCoste = 2500000.0f;
    Abrir();
    ASSERT_TRUE(Clic(KLBWinEstadioNeo::kIdObras));
    CPaginaObras* p = Pagina<CPaginaObras>();
    ASSERT_NE(p, nullptr);
    // The slots' instalments and the outlet's own (its cost over the 7 weeks it has left).
    EXPECT_DOUBLE_EQ(p->CosteSemanal(), 12500000.0 + static_cast<double>(2500000.0f / 7.0f));
    EXPECT_EQ(p->SemanasPuestoEnObras(), 1);
    const auto llamadas = LlamadasPagina();
    auto en = [&](const std::string& texto, int x, int y) {
        return std::any_of(llamadas.begin(), llamadas.end(), [&](const GFXLlamadaDibujo& l) {
            return l.texto == texto && l.rc.left == x && l.rc.top == y;
        });
    };
    char t[256];
    EXPECT_TRUE(en(Asientos(15000), 40, 126));
    EXPECT_TRUE(en("40.000.000 pts.", 156, 125));
    EXPECT_TRUE(en("4", 250, 125));
    // The scoreboard's row beside its label.
    EXPECT_TRUE(en("5.000.000 pts.", 156, 308));
    EXPECT_TRUE(en("2", 250, 308));
    // The outlet: its own cost, 1 week shown, its slot left as it was.
    EXPECT_TRUE(en("2.500.000 pts.", 156, 428));
    EXPECT_TRUE(en("+1", 250, 428) || en("1", 250, 428));
    EXPECT_EQ(m_pEstadio->m_Catering.m_aPuestos[5].m_nSemanas, 7u);
    // The weekly total, 12,857,142.86, whole and rounded to the peseta.
    std::string total;
    for (const GFXLlamadaDibujo& l : llamadas)
        if (l.rc.left == 200 && l.rc.top == 485)
            total = l.texto;
    EXPECT_EQ(total, "12.857.143 pts.");
}

TEST_F(Estadio, WorksPageSimpleExtensionAndNothingUnderWay)
{
    Abrir();
    ASSERT_TRUE(Clic(KLBWinEstadioNeo::kIdObras));
    char t[256];
    auto textos = TextosPagina();
    EXPECT_TRUE(Contiene(textos, "0 pts."));
    EXPECT_EQ(std::count_if(textos.begin(), textos.end(), [](const std::string& s) { return s.find("seat") != std::string::npos; }), 0);
    m_pEstadio->m_nOrden1 = 112;  // the second extension
    m_pEstadio->m_bActivo1 = 1;
    m_pEstadio->m_nSemanas1 = 35;
    EXPECT_TRUE(Contiene(TextosPagina(), Asientos(8000)));
}

// Every block of the works page names itself on the line of its column headings, left of them, so
// that a block with nothing under way still says what its headings are for.
TEST_F(Estadio, EachWorksBlockIsNamedOnItsHeadingsLine)
{
    Abrir();
    ASSERT_TRUE(Clic(KLBWinEstadioNeo::kIdObras));
    const std::vector<GFXLlamadaDibujo> llamadas = LlamadasPagina();
    std::vector<CRectangulo> cabeceras;
    for (const GFXLlamadaDibujo& l : llamadas)
        if (l.texto == tx_klbwinestobras::TEXTO_PORPAGARMAYUS)
            cabeceras.push_back(l.rc);
    ASSERT_EQ(cabeceras.size(), 4u);
    const char* const* const titulos[] = {&tx_klbwinestresumen::TX_GRADAS2B, &tx_klbwinestresumen::TX_PARKING2B,
                                          &tx_klbwinestresumen::TX_EQUIPAMIENTO2B,
                                          &tx_klbwinestresumen::TX_SERVICIOS2B};
    std::vector<int> lineas;
    for (const char* const* titulo : titulos) {
        SCOPED_TRACE(*titulo);
        int vistos = 0;
        for (const GFXLlamadaDibujo& l : llamadas) {
            if (l.texto != *titulo)
                continue;
            ++vistos;
            auto cabecera = std::find_if(cabeceras.begin(), cabeceras.end(),
                                         [&](const CRectangulo& c) { return c.top == l.rc.top; });
            ASSERT_NE(cabecera, cabeceras.end());
            EXPECT_LE(l.rc.right, cabecera->left);
            lineas.push_back(l.rc.top);
        }
        EXPECT_EQ(vistos, 1);
    }
    // One block to a line, in the page's order.
    EXPECT_TRUE(std::is_sorted(lineas.begin(), lineas.end()));
    EXPECT_EQ(std::adjacent_find(lineas.begin(), lineas.end()), lineas.end());
}

// The works page's weeks heads stand whole in every language by the whole word (German headed them
// "WO.", Italian "SETT."), a space clear of the amounts' heads before them and inside the page.
TEST_F(Estadio, TheWorksWeeksHeadsTakeTheWholeWord)
{
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        Abrir();
        ASSERT_TRUE(Clic(KLBWinEstadioNeo::kIdObras));
        CRORIridow& pagina = *m_pPantalla->Pagina();
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(pagina.Width(), pagina.Height(), 32));
        const std::vector<GFXTextoDibujado> dibujados = PintarSinSolapes(pagina, lienzo);
        // The heads' lines, one to a block (a line drawn twice counts once), and where the amounts'
        // heads end on each.
        std::set<int> enteras;
        std::map<int, int> finPagar;
        for (const GFXTextoDibujado& t : dibujados)
            for (const CRectangulo& l : t.lineas)
                if (t.texto == tx_klbwinestobras::TEXTO_PORPAGARMAYUS)
                    finPagar[l.top] = l.right;
        for (const GFXTextoDibujado& t : dibujados)
            for (const CRectangulo& l : t.lineas) {
                if (std::string(tx_MIXED::TX_SEM) != tx_MIXED::TX_SEMANA)
                    EXPECT_NE(t.texto, tx_MIXED::TX_SEM) << "the short form";
                if (t.texto != tx_MIXED::TX_SEMANA)
                    continue;
                enteras.insert(l.top);
                EXPECT_LE(l.right, pagina.Width());
                if (finPagar.count(l.top))
                    EXPECT_GE(l.left - finPagar[l.top], 4) << "a space after " << tx_klbwinestobras::TEXTO_PORPAGARMAYUS;
            }
        EXPECT_EQ(enteras.size(), 4u);
    }
}

// ---- the summary ------------------------------------------------------------------------------

TEST_F(Estadio, SummaryOccupancyLevelsAndPrices)
{
    CListaVallas& vallas = *m_pOficina->m_pVallas;
    auto contrato = [&](int lado, uint32_t plazas) {
        auto* c = new CContratoValla();
        c->m_nLado = static_cast<uint32_t>(lado);
        c->m_nPlazas = plazas;
        c->m_bActivo = 1;
        vallas.m_aContratos.Anadir(c);
    };
    // North: two contracts of 2 boards (4 of 6); East: one of 4 boards (4 of 10); an offer ignored.
    contrato(0, 2);
    contrato(0, 2);
    contrato(1, 4);
    auto* oferta = new CContratoValla();
    oferta->m_nLado = 2;
    oferta->m_nPlazas = 3;
    vallas.m_aContratos.Anadir(oferta);
    m_pEstadio->m_anAmpliaciones[2] = 4;
    m_pEstadio->m_nPuestosConstruidos = 2;
    m_pEstadio->m_anServicios[0] = 4;  // floodlights beyond the texts' last level
    Modular(true);
    Abrir();
    const auto llamadas = LlamadasPagina();
    auto valor = [&](int y) {
        for (const GFXLlamadaDibujo& l : llamadas)
            if (l.rc.top == y && l.rc.left == 22 && l.rc.right == 294)
                return l.texto;
        return std::string("<none>");
    };
    EXPECT_EQ(valor(450), "66 %");
    EXPECT_EQ(valor(462), "0 %");
    EXPECT_EQ(valor(474), "40 %");
    EXPECT_EQ(valor(486), "0 %");
    EXPECT_EQ(valor(301), tx_klbwinestresumen::TX_PARKING4);
    EXPECT_EQ(valor(223), "2");
    EXPECT_EQ(valor(96), tx_klbwinestresumen::TX_FOCOS3);
    // A ticket's and a season ticket's price, each with its unit.
    EXPECT_EQ(valor(414), "1.000 pts./20.000 pts.");
    EXPECT_EQ(valor(378), "5.000 pts./80.000 pts.");
    EXPECT_EQ(valor(339), Asientos(30000));
}

// The summary's captions read their whole words in the languages with room for them (the Italian,
// French and Catalan pitch heating, bars and disabled access were cut short), each whole in its row
// and clear of the value right of it, the longest heating value among them.
TEST_F(Estadio, TheSummarysCaptionsReadWholeAndClearOfTheirValues)
{
    using namespace tx_klbwinestresumen;
    const CIdiomaRestaurado restaurado(true);
    for (int32_t idioma = textos::kIdiomaEspanol; idioma <= textos::kIdiomaAleman; ++idioma) {
        SCOPED_TRACE(idioma);
        textos::principal::AplicarIdiomaJuego(idioma);
        KLBWinEstadioNeo& w = Abrir();
        ASSERT_NE(w.Pagina(), nullptr);
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(w.Pagina()->Width(), w.Pagina()->Height(), 32));
        const std::vector<GFXTextoDibujado> dibujados = PintarSinSolapes(*w.Pagina(), lienzo);
        bool calefaccion = false;
        for (const GFXTextoDibujado& t : dibujados)
            calefaccion = calefaccion || t.texto == TX_CALEFACION0;
        EXPECT_TRUE(calefaccion) << TX_CALEFACION0;
        if (idioma < textos::kIdiomaItaliano)
            continue;
        for (const char* rotulo : {TX_CALECESPED, TX_CAFETERIAS2B, TX_ACCMINUSVALIDOS})
            EXPECT_EQ(std::string(rotulo).find('.'), std::string::npos) << rotulo;
    }
}

TEST_F(Estadio, SummaryWithoutModularStadiumShowsTheClubsOnePrice)
{
    Club().m_nPrecioEntrada = 1500;
    Abrir();
    char t[256];
    const auto textos = TextosPagina();
    EXPECT_TRUE(Contiene(textos, FormatoDineroPts(t, 1500)));
    EXPECT_FALSE(Contiene(textos, tx_klbwinestresumen::TX_ENTRVIP));
    EXPECT_TRUE(Contiene(textos, tx_klbwinestresumen::TX_PRECIOENTRADA));
}

TEST_F(Estadio, LevelTextsReadALevelOutOfRangeAsTheHighest)
{
    using namespace tx_klbwinestresumen;
    const struct {
        const char* obtenido;
        const char* esperado;
    } casos[] = {
        {TextoNivelEquipamiento(0, 0), TX_FOCOS0},      {TextoNivelEquipamiento(0, 3), TX_FOCOS3},
        {TextoNivelEquipamiento(0, 4), TX_FOCOS3},      {TextoNivelEquipamiento(1, 1), TX_CALEFACION1},
        {TextoNivelEquipamiento(1, 2), TX_CALEFACION1}, {TextoNivelEquipamiento(5, 3), TX_MINUSV3},
        {TextoNivelServicio(0, 3), TX_ENFERMERIA2},     {TextoNivelServicio(2, 3), TEXTO_LAVABOS3},
        {TextoNivelParking(4), TX_PARKING4},            {TextoNivelParking(9), TX_PARKING4},
        {TextoNivelParking(-1), TX_PARKING0},
    };
    for (size_t i = 0; i < sizeof casos / sizeof casos[0]; ++i)
        EXPECT_STREQ(casos[i].obtenido, casos[i].esperado) << i;
}

// ---- the match day ----------------------------------------------------------------------------

// The attendance graph's capacity marks group thousands as the language does and fit their room
// beside the bars (Spanish read "24600" beside "24.600 asientos").
TEST_F(Estadio, TheGraphsCapacityMarksGroupThousandsAndFit)
{
    CIdiomaRestaurado idioma(true);
    const struct {
        int32_t idioma;
        uint32_t aforo;
        std::vector<std::string> marcas;
    } casos[] = {{textos::kIdiomaEspanol, 30000, {"30.000", "20.000", "10.000"}},
                 {textos::kIdiomaIngles, 30000, {"30,000", "20,000", "10,000"}},
                 {textos::kIdiomaEspanol, 120000, {"120.000", "80.000", "40.000"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "language " << c.idioma << ", " << c.aforo << " seats");
        textos::principal::AplicarIdiomaJuego(c.idioma);
        m_pEstadio->m_nAforo = c.aforo;
        Abrir();
        ASSERT_TRUE(Clic(KLBWinEstadioNeo::kIdGrafica));
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        const std::vector<std::string> t = TextosPagina();
        GFXComprobarTextos(false);
        for (const std::string& m : c.marcas)
            EXPECT_TRUE(Contiene(t, m)) << m;
        // Each mark keeps a gap from the graph's light ground, which starts at x 40 (they touched it).
        int vistas = 0;
        for (const GFXLlamadaDibujo& l : LlamadasPagina())
            if (std::find(c.marcas.begin(), c.marcas.end(), l.texto) != c.marcas.end()) {
                ++vistas;
                EXPECT_LE(l.rc.right, 40 - 2) << l.texto;
            }
        EXPECT_EQ(vistas, static_cast<int>(c.marcas.size()));
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            if (f.tipo == GFXFaltaTexto::kCortado && f.control.find("CPaginaGrafica") != std::string::npos) {
                ADD_FAILURE() << f.texto << " cut";
            }
        GFXBorrarFaltasTexto();
    }
}

class EstadioDiaPartido : public Estadio {
protected:
    CPaginaDiaPartido& AbrirDiaPartido(bool enCasa = true)
    {
        PartidoActual(enCasa);
        m_Partido.m_nEstadio = static_cast<uint16_t>(enCasa ? Club().GetIdEstadio() : Club().GetIdEstadio() + 1);
        Abrir();
        EXPECT_TRUE(Clic(KLBWinEstadioNeo::kIdDiaPartido));
        return *Pagina<CPaginaDiaPartido>();
    }
};

TEST_F(EstadioDiaPartido, ExecutiveStepsToItsMaximum)
{
    Modular(true);
    Grada({1, 4, 7, 10});  // every seat type
    m_pEstadio->SetPrecio(4 + 3, 7750);
    CPaginaDiaPartido& p = AbrirDiaPartido();
    EXPECT_EQ(p.GetTipo(), 0);
    ASSERT_TRUE(Clic(CPaginaDiaPartido::kIdTipoAsiento0 + 3));
    EXPECT_EQ(p.GetTipo(), 3);
    ASSERT_TRUE(Clic(CPaginaDiaPartido::kIdSubirEntrada));
    EXPECT_EQ(m_pEstadio->GetPrecio(7), 8000u);
    EXPECT_FALSE(p.Flecha(CPaginaDiaPartido::kIdSubirEntrada).IsEnabled());
    EXPECT_TRUE(p.Flecha(CPaginaDiaPartido::kIdBajarEntrada).IsEnabled());
    char t[256];
    EXPECT_STREQ(p.EtiquetaEntrada().GetText(), "8.000 pts.");
    ASSERT_TRUE(Clic(CPaginaDiaPartido::kIdBajarEntrada));
    EXPECT_EQ(m_pEstadio->GetPrecio(7), 7750u);
}

TEST_F(EstadioDiaPartido, StoredPricesOutOfRangeArePulledIn)
{
    Modular(true);
    Grada({1, 4, 7, 10});
    m_pEstadio->SetPrecio(4, 900);
    m_pEstadio->SetPrecio(8, 60000);
    CPaginaDiaPartido& p = AbrirDiaPartido();
    EXPECT_EQ(m_pEstadio->GetPrecio(4), 1000u);
    EXPECT_EQ(m_pEstadio->GetPrecio(8), 50000u);
    EXPECT_FALSE(p.Flecha(CPaginaDiaPartido::kIdBajarEntrada).IsEnabled());
    EXPECT_FALSE(p.Flecha(CPaginaDiaPartido::kIdSubirAbono).IsEnabled());
    EXPECT_TRUE(p.Flecha(CPaginaDiaPartido::kIdBajarAbono).IsEnabled());
}

TEST_F(EstadioDiaPartido, AwayTicketArrowsStayOffSeasonTicketsStillMove)
{
    Modular(true);
    Grada({1, 4, 7, 10});
    CPaginaDiaPartido& p = AbrirDiaPartido(false);
    ASSERT_TRUE(p.Temporada());
    for (uint32_t tipo : {0u, 2u}) {
        ASSERT_TRUE(Clic(CPaginaDiaPartido::kIdTipoAsiento0 + tipo));
        EXPECT_FALSE(p.Flecha(CPaginaDiaPartido::kIdSubirEntrada).IsEnabled());
        EXPECT_FALSE(p.Flecha(CPaginaDiaPartido::kIdBajarEntrada).IsEnabled());
    }
    ASSERT_TRUE(Clic(CPaginaDiaPartido::kIdSubirAbono));
    EXPECT_EQ(m_pEstadio->GetPrecio(8 + 2), 50500u);
}

// The ticket price's round arrows show the page's picture around their discs, not their pictures'
// dark square corners, whether they step (a home match) or stand off (away).
TEST_F(EstadioDiaPartido, TheTicketArrowsShowThePageAroundTheirDiscs)
{
    for (const bool enCasa : {true, false}) {
        SCOPED_TRACE(enCasa ? "home" : "away");
        CPaginaDiaPartido& p = AbrirDiaPartido(enCasa);
        Dibujar();
        const CGFXSurface& pantalla = GFXPantallaPruebas();
        const CGFXSurface* fondo = p.GetImagen();
        ASSERT_NE(fondo, nullptr);
        for (const uint32_t id : {CPaginaDiaPartido::kIdBajarEntrada, CPaginaDiaPartido::kIdSubirEntrada}) {
            const CRORIridow& b = p.Flecha(id);
            if (id == CPaginaDiaPartido::kIdSubirEntrada)
                ASSERT_EQ(b.IsEnabled(), enCasa) << "up from the lowest price at home only";
            const CRectangulo rc = b.GetRect(), abs = b.GetAbsRect();
            const int w = rc.Width(), h = rc.Height();
            for (const CPunto esquina : {CPunto(0, 0), CPunto(w - 1, 0), CPunto(0, h - 1), CPunto(w - 1, h - 1)})
                EXPECT_EQ(pantalla.ColorVisible(abs.left + esquina.x, abs.top + esquina.y) & 0xFFFFFFu,
                          fondo->ColorVisible(rc.left + esquina.x, rc.top + esquina.y) & 0xFFFFFFu)
                    << "arrow " << id << " at " << esquina.x << "," << esquina.y;
            EXPECT_NE(pantalla.ColorVisible(abs.left + w / 2, abs.top + h / 4) & 0xFFFFFFu,
                      fondo->ColorVisible(rc.left + w / 2, rc.top + h / 4) & 0xFFFFFFu)
                << "the disc of arrow " << id << " is drawn";
        }
    }
}

// The match's details (the club, its ground, the competition, the kind of seat) read over the page's
// own picture: the maroon they are drawn in gives way where the picture is too dark for it.
TEST_F(EstadioDiaPartido, TheMatchDetailsReadOverThePagesPicture)
{
    ASSERT_TRUE(EscribirGraficosOficinaMundo());
    Modular(true);
    Grada({1, 4, 7, 10});
    CPaginaDiaPartido& p = AbrirDiaPartido();
    ASSERT_TRUE(p.Temporada());
    GFXBorrarFaltasTexto();
    GFXComprobarTextos(true);
    Dibujar();
    GFXComprobarTextos(false);
    const std::string club = Club().GetNombre();
    bool visto = false;
    for (const GFXTextoDibujado& t : GFXTextosDibujados())
        visto = visto || t.texto == club;
    EXPECT_TRUE(visto) << "the club's name is drawn";
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        if (f.tipo == GFXFaltaTexto::kContraste && f.control.find("CPaginaDiaPartido") != std::string::npos) {
            ADD_FAILURE() << f.texto << " at contrast " << f.contraste;
        }
    GFXBorrarFaltasTexto();
}

// The match day's date in the language's short form, as every other screen writes a date: German
// read "5/3/2001" for "5.3.2001".
TEST_F(EstadioDiaPartido, TheDateReadsInTheLanguagesShortForm)
{
    ASSERT_NE(CContextoJuego::m_pFechaActual, nullptr);
    const CNXDate antes = *CContextoJuego::m_pFechaActual;
    *CContextoJuego::m_pFechaActual = CNXDate(5, 3, 2001);
    CIdiomaRestaurado idioma(true);
    const struct {
        int32_t idioma;
        const char* fecha;
    } casos[] = {{textos::kIdiomaEspanol, "5/3/2001"}, {textos::kIdiomaIngles, "5/3/2001"},
                 {textos::kIdiomaAleman, "5.3.2001"}};
    for (const auto& c : casos) {
        textos::principal::AplicarIdiomaJuego(c.idioma);
        CPaginaDiaPartido& p = AbrirDiaPartido();
        bool vista = false;
        for (const GFXLlamadaDibujo& t : PintarLlamadasTexto(p))
            vista = vista || t.texto == c.fecha;
        EXPECT_TRUE(vista) << "language " << c.idioma << ": " << c.fecha << " not drawn";
    }
    *CContextoJuego::m_pFechaActual = antes;
}

// The match's details stand on lines of their own, with or without the modular stadium: the home
// match's rival and the chosen seat type were written on the same line, one over the other.
TEST_F(EstadioDiaPartido, TheMatchDetailsDoNotOverlap)
{
    for (bool modular : {false, true}) {
        SCOPED_TRACE(modular ? "modular" : "plain");
        Modular(modular);
        if (modular)
            Grada({1, 4, 7, 10});
        CPaginaDiaPartido& p = AbrirDiaPartido();
        std::vector<GFXLlamadaDibujo> textos;
        for (const GFXLlamadaDibujo& t : PintarLlamadasTexto(p))
            if (!t.texto.empty() && t.rc.top >= 140 && t.rc.bottom <= 250)
                textos.push_back(t);
        ASSERT_GE(textos.size(), modular ? 6u : 5u) << "the details drawn";
        for (size_t a = 0; a < textos.size(); ++a)
            for (size_t b = a + 1; b < textos.size(); ++b)
                EXPECT_TRUE(textos[a].rc.Interseccion(textos[b].rc).IsEmpty())
                    << "\"" << textos[a].texto << "\" and \"" << textos[b].texto << "\"";
    }
}

// The large price on the ticket's last line has its caption beside it, on its rows and left of it,
// whole and readable in every language and with either stadium: it stood there with nothing saying
// what it was.
TEST_F(EstadioDiaPartido, TheLargePriceHasItsCaptionBesideIt)
{
    ASSERT_TRUE(EscribirGraficosOficinaMundo());
    CIdiomaRestaurado idioma(true);
    Club().m_nPrecioEntrada = 1500;
    for (const int32_t lengua : {textos::kIdiomaEspanol, textos::kIdiomaIngles, textos::kIdiomaAleman,
                                 textos::kIdiomaFrances, textos::kIdiomaItaliano, textos::kIdiomaCatalan})
        for (bool modular : {false, true}) {
            SCOPED_TRACE(std::to_string(lengua) + (modular ? " modular" : " plain"));
            textos::principal::AplicarIdiomaJuego(lengua);
            Modular(modular);
            if (modular)
                Grada({1, 4, 7, 10});
            CPaginaDiaPartido& p = AbrirDiaPartido();
            const CRectangulo precio = p.EntradaGrande().GetRect();
            const std::string rotulo = tx_klbwinestresumen::TX_PRECIOENTRADA;
            GFXBorrarFaltasTexto();
            GFXComprobarTextos(true);
            const std::vector<GFXLlamadaDibujo> llamadas = PintarLlamadasTexto(p);
            GFXComprobarTextos(false);
            const GFXLlamadaDibujo* visto = nullptr;
            for (const GFXLlamadaDibujo& t : llamadas)
                if (t.texto == rotulo)
                    visto = &t;
            ASSERT_NE(visto, nullptr) << "\"" << rotulo << "\" not drawn";
            EXPECT_LT(visto->rc.top, precio.bottom);
            EXPECT_GT(visto->rc.bottom, precio.top) << "the caption stands on the price's rows";
            EXPECT_LE(visto->rc.right, precio.left) << "the caption stands left of the price";
            for (const GFXLlamadaDibujo& t : llamadas)
                if (&t != visto && !t.texto.empty())
                    EXPECT_TRUE(t.rc.Interseccion(visto->rc).IsEmpty()) << "\"" << t.texto << "\" over the caption";
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                if (f.texto == rotulo)
                    ADD_FAILURE() << (f.tipo == GFXFaltaTexto::kCortado ? "cut: " : "contrast: ") << f.texto;
            GFXBorrarFaltasTexto();
        }
}

TEST_F(EstadioDiaPartido, TheSeasonTicketPriceStandsInItsFramePieces)
{
    // The two pieces of the frame, each as large as its picture, beside the season-ticket arrows.
    ASSERT_TRUE(EscribirGraficosOficinaMundo());
    Modular(true);
    Grada({1, 4, 7, 10});
    CPaginaDiaPartido& p = AbrirDiaPartido();
    ASSERT_TRUE(p.Temporada());
    const CRectangulo esperados[2] = {{21, 351, 51, 368}, {162, 351, 192, 368}};
    for (int lado = 0; lado < 2; ++lado) {
        CPiezaMarcoAbono& pieza = p.PiezaMarco(lado);
        ASSERT_TRUE(pieza.IsCreated()) << lado;
        EXPECT_EQ(pieza.GetParent(), &p);
        EXPECT_EQ(pieza.GetRect(), esperados[lado]) << lado;
        ASSERT_NE(pieza.m_pImagen, nullptr);
        EXPECT_FALSE(pieza.m_pImagen->IsEmpty()) << lado;
    }
    // The pieces are drawn (through their alphas) when the page paints.
    int dibujadas = 0;
    for (const GFXLlamadaDibujo& l : Dibujar())
        if ((l.ventana == &p.PiezaMarco(0) || l.ventana == &p.PiezaMarco(1)) && l.operacion == "DrawMix")
            ++dibujadas;
    EXPECT_EQ(dibujadas, 2);
}

TEST_F(EstadioDiaPartido, SeatTypesWithoutSeatsAreOffAndTheFirstWithSeatsIsChosen)
{
    Modular(true);
    Grada({7, 1});  // Normal and Executive seats only
    CPaginaDiaPartido& p = AbrirDiaPartido();
    EXPECT_FALSE(p.BotonTipo(0).IsEnabled());
    EXPECT_FALSE(p.BotonTipo(2).IsEnabled());
    EXPECT_TRUE(p.BotonTipo(1).IsEnabled());
    EXPECT_EQ(p.GetTipo(), 1);
    EXPECT_TRUE(p.BotonTipo(1).GetCheck());
    EXPECT_FALSE(Clic(CPaginaDiaPartido::kIdTipoAsiento0));
}

// The seat types' rows group their seats' thousands as the language does ("10000 seats." in English).
TEST_F(EstadioDiaPartido, TheSeatTypesGroupTheirSeatsThousands)
{
    CIdiomaRestaurado idioma(true);
    Modular(true);
    Grada({1, 4, 7, 10});
    for (const auto& [lengua, separador] : {std::pair{textos::kIdiomaEspanol, '.'}, std::pair{textos::kIdiomaIngles, ','}}) {
        SCOPED_TRACE(lengua);
        textos::principal::AplicarIdiomaJuego(lengua);
        CPaginaDiaPartido& p = AbrirDiaPartido();
        int vistas = 0;
        for (int tipo = 0; tipo < 4; ++tipo) {
            const unsigned plazas = m_pEstadio->GetPlazasTipo(tipo);
            if (plazas < 1000)
                continue;
            char esperado[32];
            std::snprintf(esperado, sizeof esperado, "%u%c%03u ", plazas / 1000, separador, plazas % 1000);
            bool visto = false;
            for (const GFXLlamadaDibujo& t : PintarLlamadasTexto(p.BotonTipo(tipo)))
                visto = visto || t.texto.rfind(esperado, 0) == 0;
            EXPECT_TRUE(visto) << "type " << tipo << " does not begin " << esperado;
            ++vistas;
        }
        EXPECT_GT(vistas, 0) << "no seat type of thousands";
    }
}

TEST_F(EstadioDiaPartido, NoSeasonTicketsAfterTheFourthMatch)
{
    class CLigaJugada : public CLigaClubPrueba {
    public:
        CLigaJugada() : CLigaClubPrueba(1001) {}
        int GetPartidosJugados(uint32_t) override { return 4; }
    };
    Modular(true);
    Grada({1, 4, 7, 10});
    CLigaJugada liga;
    Club().m_nCompeticion = 1001;
    AnadirCargada(liga);
    CPaginaDiaPartido& p = AbrirDiaPartido();
    EXPECT_FALSE(p.Temporada());
    EXPECT_FALSE(p.Flecha(CPaginaDiaPartido::kIdSubirAbono).IsCreated());
    EXPECT_FALSE(p.EtiquetaAbono().IsCreated());
    EXPECT_FALSE(p.PiezaMarco(0).IsCreated());
    EXPECT_FALSE(p.PiezaMarco(1).IsCreated());
    m_pPantalla.reset();
    CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.RemoveAt(1);
    CContextoJuego::m_pListaCompeticiones->m_aCargadas.RemoveAt(1);
}

TEST_F(EstadioDiaPartido, OnePriceWithoutModularStadium)
{
    Club().m_nPrecioEntrada = 1500;
    CPaginaDiaPartido& p = AbrirDiaPartido();
    EXPECT_FALSE(p.BotonTipo(0).IsCreated());
    EXPECT_FALSE(p.PiezaMarco(0).IsCreated());
    EXPECT_FALSE(p.Flecha(CPaginaDiaPartido::kIdBajarEntrada).IsEnabled());
    int pasos = 0;
    while (Clic(CPaginaDiaPartido::kIdSubirEntrada))
        ++pasos;
    EXPECT_EQ(pasos, 14);
    EXPECT_EQ(Club().m_nPrecioEntrada, 5000u);
}

// ---- the hoardings ------------------------------------------------------------------------------

class EstadioVallas : public Estadio {
protected:
    CContratoValla& Contrato(int lado, uint32_t plazas, bool activo = false, uint32_t total = 1000000,
                             uint32_t duracion = 5)
    {
        auto* c = new CContratoValla();
        c->m_nLado = static_cast<uint32_t>(lado);
        c->m_nPlazas = plazas;
        c->m_nPrecioTotal = total;
        c->m_nDuracion = duracion;
        c->m_nPosicion = 3;
        if (activo)
            c->Activar(true);
        m_pOficina->m_pVallas->m_aContratos.Anadir(c);
        return *c;
    }
    CPaginaVallas& AbrirVallas()
    {
        Abrir();
        EXPECT_TRUE(Clic(KLBWinEstadioNeo::kIdVallas));
        return *Pagina<CPaginaVallas>();
    }
};

// The remodelling page's box of the chosen facility or service shows its symbol: each picture holds
// a figure that reads 3:1 on its ramp (the box was an empty ramp).
TEST_F(EstadioVallas, EveryFacilitysBoxShowsItsSymbol)
{
    std::vector<std::string> rutas;
    for (int i = 1; i <= 6; ++i)
        rutas.push_back("graficos\\estadio\\ico_equip" + std::to_string(i) + ".bmp");
    for (int i = 1; i <= 4; ++i)
        rutas.push_back("graficos\\estadio\\ico_serv" + std::to_string(i) + ".bmp");
    for (const std::string& ruta : rutas) {
        SCOPED_TRACE(ruta);
        CGFXSurface s;
        ASSERT_TRUE(s.Create(ruta.c_str(), 0, -1, 32));
        int figura = 0;
        for (int y = 2; y < s.Height() - 2; ++y) {
            // The ramp's colour of the row: its first pixel inside the frame.
            const CColor rampa(s.ColorVisible(2, y) & 0xFFFFFFu);
            for (int x = 2; x < s.Width() - 2; ++x)
                figura += GFXContraste(CColor(s.ColorVisible(x, y) & 0xFFFFFFu), rampa) >= kContrasteMinimo;
        }
        EXPECT_GE(figura, s.Width() * s.Height() / 10) << "no figure on the ramp";
    }
}

// Each advertiser's board, as the offers' and bought contracts' rows show it in their BRAND column,
// writes the advertiser's name: a run of letters that read 3:1 on the board's own light plate, and no
// two boards alike.
TEST_F(EstadioVallas, EveryAdvertisersBoardWritesItsName)
{
    std::vector<std::vector<bool>> letras;
    char ruta[64];
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        std::snprintf(ruta, sizeof ruta, "graficos\\estadio\\sponsor%02d.bmp", n);
        CGFXSurface s;
        ASSERT_TRUE(s.Create(ruta, 0, -1, 32));
        // The plate is the picture's median; the name's ink reads on it.
        std::vector<std::pair<double, uint32_t>> pixeles;
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x)
                pixeles.emplace_back(GFXLuminancia(CColor(s.ColorVisible(x, y) & 0xFFFFFFu)), s.ColorVisible(x, y));
        std::sort(pixeles.begin(), pixeles.end());
        const CColor placa(pixeles[pixeles.size() / 2].second & 0xFFFFFFu);
        std::vector<bool> tinta;
        int columnas = 0;
        for (int x = 0; x < s.Width(); ++x) {
            bool enColumna = false;
            for (int y = 0; y < s.Height(); ++y) {
                // Inside the plate's frame and right of the advertiser's band.
                const bool t = x >= 10 && x < s.Width() - 2 && y >= 2 && y < s.Height() - 2 &&
                               GFXContraste(CColor(s.ColorVisible(x, y) & 0xFFFFFFu), placa) >= kContrasteMinimo;
                tinta.push_back(t);
                enColumna = enColumna || t;
            }
            columnas += enColumna;
        }
        EXPECT_GE(columnas, 25) << "a name of letters across the board";
        EXPECT_TRUE(std::find(letras.begin(), letras.end(), tinta) == letras.end()) << "the same board as another";
        letras.push_back(tinta);
    }
}

TEST_F(EstadioVallas, AcceptChecksTheSidesFreeBoards)
{
    CContextoJuego::m_bSinMensajes = 1;
    Contrato(0, 4, true);  // North: 4 of 6 boards sold
    CContratoValla& tres = Contrato(0, 3);
    CContratoValla& dos = Contrato(0, 2);
    CPaginaVallas& p = AbrirVallas();
    EXPECT_EQ(p.GetLado(), 0);
    ASSERT_EQ(p.Fila(0).m_pContrato, &tres);
    ASSERT_TRUE(Clic(CPaginaVallas::kIdFila0));
    EXPECT_EQ(p.Seleccionado(), &tres);
    ASSERT_TRUE(Clic(CPaginaVallas::kIdAceptar));
    EXPECT_FALSE(tres.m_bActivo);
    EXPECT_EQ(m_pOficina->m_pVallas->GetLibres(0), 2);
    // Clicking the chosen row again leaves none chosen: accept does nothing.
    ASSERT_TRUE(Clic(CPaginaVallas::kIdFila0));
    EXPECT_EQ(p.Seleccionado(), nullptr);
    ASSERT_TRUE(Clic(CPaginaVallas::kIdFila0 + 1));
    EXPECT_EQ(p.Seleccionado(), &dos);
    ASSERT_TRUE(Clic(CPaginaVallas::kIdAceptar));
    EXPECT_TRUE(dos.m_bActivo);
    EXPECT_EQ(dos.m_nQuedan, dos.m_nDuracion);
    EXPECT_EQ(m_pOficina->m_pVallas->GetLibres(0), 0);
    // The list now holds the one offer left.
    EXPECT_EQ(p.Fila(0).m_pContrato, &tres);
    EXPECT_FALSE(p.Fila(1).IsEnabled());
    CContextoJuego::m_bSinMensajes = 0;
}

TEST_F(EstadioVallas, FillAcceptsWhatFitsInListOrder)
{
    CContratoValla& cuatro = Contrato(0, 4);
    CContratoValla& tres = Contrato(0, 3);
    CContratoValla& dos = Contrato(0, 2);
    CContratoValla& este = Contrato(1, 6);
    CPaginaVallas& p = AbrirVallas();
    ASSERT_TRUE(Clic(CPaginaVallas::kIdLado0 + 1));
    EXPECT_EQ(p.GetLado(), 1);
    ASSERT_TRUE(Clic(CPaginaVallas::kIdRellenar));
    EXPECT_TRUE(p.Rellenando());
    GFXAvanzarReloj(60 * CPaginaVallas::kPasoRelleno_ms);
    EXPECT_FALSE(p.Rellenando());
    EXPECT_TRUE(cuatro.m_bActivo);
    EXPECT_FALSE(tres.m_bActivo);
    EXPECT_TRUE(dos.m_bActivo);
    EXPECT_TRUE(este.m_bActivo);
    EXPECT_EQ(p.GetLado(), 0);
    EXPECT_FALSE(p.Compradas());
}

TEST_F(EstadioVallas, FillShowsEachOfferTakenScrolledToPickedOutThenActivated)
{
    // North (6 boards): six offers too large, the seventh of 2 boards fits.
    for (int i = 0; i < 6; ++i)
        Contrato(0, 7);
    CContratoValla& cabe = Contrato(0, 2);
    CContratoValla& oeste = Contrato(3, 10);
    CPaginaVallas& p = AbrirVallas();
    ASSERT_TRUE(Clic(CPaginaVallas::kIdRellenar));
    struct Estado {
        int lado, primera;
        bool elegida, activa;
        bool operator==(const Estado& o) const
        {
            return lado == o.lado && primera == o.primera && elegida == o.elegida && activa == o.activa;
        }
    };
    std::vector<Estado> estados;
    for (int paso = 0; paso < 40 && p.Rellenando(); ++paso) {
        GFXAvanzarReloj(CPaginaVallas::kPasoRelleno_ms);
        const Estado e{p.GetLado(), p.GetPrimera(), p.Seleccionado() == &cabe, cabe.m_bActivo != 0};
        if (estados.empty() || !(estados.back() == e))
            estados.push_back(e);
    }
    ASSERT_FALSE(p.Rellenando());
    // Down a row at a time until the seventh row shows, picked out, then taken (the list one
    // shorter); back to the top.
    const std::vector<Estado> esperados = {
        {0, 0, false, false}, {0, 1, false, false}, {0, 2, false, false}, {0, 2, true, false},
        {0, 1, false, true},  {0, 0, false, true},  {1, 0, false, true},  {2, 0, false, true},
        {3, 0, false, true},  {0, 0, false, true}};
    ASSERT_EQ(estados.size(), esperados.size());
    for (size_t i = 0; i < estados.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(estados[i].lado, esperados[i].lado);
        EXPECT_EQ(estados[i].primera, esperados[i].primera);
        EXPECT_EQ(estados[i].elegida, esperados[i].elegida);
        EXPECT_EQ(estados[i].activa, esperados[i].activa);
    }
    EXPECT_TRUE(oeste.m_bActivo);
    EXPECT_EQ(m_pOficina->m_pVallas->GetLibres(0), 4);
}

TEST_F(EstadioVallas, LeavingOrClickingDuringAFillTakesWhatItWouldHaveTaken)
{
    CContratoValla& norte = Contrato(0, 6);
    CContratoValla& sur = Contrato(2, 3);
    CPaginaVallas& p = AbrirVallas();
    ASSERT_TRUE(Clic(CPaginaVallas::kIdRellenar));
    ASSERT_TRUE(p.Rellenando());
    // A side clicked: the fill ends at once, then the side shows.
    ASSERT_TRUE(Clic(CPaginaVallas::kIdLado0 + 2));
    EXPECT_FALSE(p.Rellenando());
    EXPECT_TRUE(norte.m_bActivo);
    EXPECT_TRUE(sur.m_bActivo);
    EXPECT_EQ(p.GetLado(), 2);
    // Another tab while filling: the page goes, the offers are taken all the same.
    CContratoValla& este = Contrato(1, 4);
    ASSERT_TRUE(Clic(CPaginaVallas::kIdRellenar));
    ASSERT_TRUE(Pagina<CPaginaVallas>()->Rellenando());
    ASSERT_TRUE(Clic(KLBWinEstadioNeo::kIdResumen));
    EXPECT_TRUE(este.m_bActivo);
}

TEST_F(EstadioVallas, ScrollBarFromSixOffers)
{
    for (int i = 0; i < 5; ++i)
        Contrato(1, 1);
    CPaginaVallas& p = AbrirVallas();
    ASSERT_TRUE(Clic(CPaginaVallas::kIdLado0 + 1));
    EXPECT_FALSE(p.Scroll().IsCreated());
    CContratoValla& sexta = Contrato(1, 1);
    ASSERT_TRUE(Clic(CPaginaVallas::kIdLado0 + 1));
    ASSERT_TRUE(p.Scroll().IsCreated());
    p.Scroll().SetPos(1, false);
    p.Desplazar();
    EXPECT_EQ(p.GetPrimera(), 1);
    EXPECT_EQ(p.Fila(4).m_pContrato, &sexta);
}

TEST_F(EstadioVallas, ViewSwitchesToBoughtContractsAndTheirMatchesLeft)
{
    CContratoValla& comprada = Contrato(2, 2, true);
    comprada.m_nQuedan = 2;
    Contrato(2, 1);
    CPaginaVallas& p = AbrirVallas();
    ASSERT_TRUE(Clic(CPaginaVallas::kIdLado0 + 2));
    EXPECT_NE(p.Fila(0).m_pContrato, &comprada);
    ASSERT_TRUE(Clic(CPaginaVallas::kIdVista));
    EXPECT_TRUE(p.Compradas());
    EXPECT_EQ(p.Fila(0).m_pContrato, &comprada);
    EXPECT_STREQ(p.BotonVista().GetText(), tx_klbwinestvallas::TX_PORCOMPRAR);
    // Accept does nothing in the bought view: the contract keeps its matches left.
    ASSERT_TRUE(Clic(CPaginaVallas::kIdFila0));
    ASSERT_TRUE(Clic(CPaginaVallas::kIdAceptar));
    EXPECT_EQ(comprada.m_nQuedan, 2u);
    // Matches left: 2 in yellow.
    bool amarillo = false;
    for (const GFXLlamadaDibujo& l : Dibujar())
        if (l.ventana == &p.Fila(0) && l.operacion == "Text" && l.texto == "2" && l.color == CColor(255, 255, 0))
            amarillo = true;
    EXPECT_TRUE(amarillo);
}

// The list's heading names what the list shows: the offers received for the side, or its contracts
// in force in the bought view (it said "offers received" over them), whole in every language.
TEST_F(EstadioVallas, TheListsHeadingNamesTheOffersOrTheContractsInForce)
{
    Contrato(2, 2, true);
    Contrato(2, 1);
    CPaginaVallas& p = AbrirVallas();
    ASSERT_TRUE(Clic(CPaginaVallas::kIdLado0 + 2));
    CIdiomaRestaurado idioma(true);
    for (int32_t l = textos::kIdiomaEspanol; l <= textos::kIdiomaAleman; ++l) {
        textos::principal::AplicarIdiomaJuego(l);
        for (const bool compradas : {false, true}) {
            SCOPED_TRACE(testing::Message() << "language " << l << (compradas ? " bought" : " offers"));
            if (p.Compradas() != compradas)
                ASSERT_TRUE(Clic(CPaginaVallas::kIdVista));
            const std::string formato =
                compradas ? tx_klbwinestvallas::TX_CONTRATOSZONA : tx_klbwinestvallas::TX_OFERTASRECIBIDAS;
            const std::string principio = formato.substr(0, formato.find("%s"));
            ASSERT_FALSE(principio.empty());
            GFXRepintarComprobandoTextos();
            std::string encabezado;
            for (const GFXTextoDibujado& t : GFXTextosDibujados())
                if (t.texto.rfind(principio, 0) == 0)
                    encabezado = t.texto;
            EXPECT_FALSE(encabezado.empty()) << principio;
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                EXPECT_FALSE(f.tipo == GFXFaltaTexto::kCortado && f.texto == encabezado) << "'" << f.texto << "' cut";
            GFXBorrarFaltasTexto();
        }
    }
}

TEST_F(EstadioVallas, AutomaticHiringFillsAtOnceAndNamesTheOtherMode)
{
    CContratoValla& oferta = Contrato(3, 2);
    CPaginaVallas& p = AbrirVallas();
    EXPECT_STREQ(p.BotonModo().GetText(), tx_MIXED::TX_AUTO);
    ASSERT_TRUE(Clic(CPaginaVallas::kIdAutomatico));
    EXPECT_EQ(m_pOficina->m_bVallasAutomaticas, 1);
    GFXAvanzarReloj(20 * CPaginaVallas::kPasoRelleno_ms);
    EXPECT_TRUE(oferta.m_bActivo);
    EXPECT_STREQ(p.BotonModo().GetText(), tx_klbwinestresumen::TX_MARCADORES0);
    ASSERT_TRUE(Clic(CPaginaVallas::kIdAutomatico));
    EXPECT_EQ(m_pOficina->m_bVallasAutomaticas, 0);
    EXPECT_STREQ(p.BotonModo().GetText(), tx_MIXED::TX_AUTO);
}

// The chosen side's free and sold boards are counted beside their names, each count on its name's
// line, clear of the side buttons; choosing another side counts that side's.
TEST_F(EstadioVallas, FreeAndSoldBoardsCountedForTheChosenSide)
{
    Contrato(0, 4, true);  // north: 4 of 6
    Contrato(1, 3, true);  // east: 3 + 2 of 10
    Contrato(1, 2, true);
    Contrato(1, 5);        // an offer only: it sells nothing
    CPaginaVallas& p = AbrirVallas();
    const struct {
        int lado;
        const char* libres;
        const char* vendidas;
    } casos[] = {{0, "2", "4"}, {1, "5", "5"}, {2, "6", "0"}, {3, "10", "0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lado);
        ASSERT_TRUE(Clic(CPaginaVallas::kIdLado0 + static_cast<uint32_t>(c.lado)));
        ASSERT_EQ(p.GetLado(), c.lado);
        const std::vector<GFXLlamadaDibujo> llamadas = LlamadasPagina();
        for (const auto& [nombre, cuenta] : {std::pair{tx_klbwinestvallas::TX_VALLASLIBRES, c.libres},
                                             std::pair{tx_klbwinestvallas::TX_VALLASVENDIDAS, c.vendidas}}) {
            SCOPED_TRACE(nombre);
            auto etiqueta = std::find_if(llamadas.begin(), llamadas.end(),
                                         [&](const GFXLlamadaDibujo& l) { return l.texto == nombre; });
            ASSERT_NE(etiqueta, llamadas.end());
            auto numero = std::find_if(llamadas.begin(), llamadas.end(), [&](const GFXLlamadaDibujo& l) {
                return l.rc.top == etiqueta->rc.top && l.rc.left >= etiqueta->rc.right;
            });
            ASSERT_NE(numero, llamadas.end());
            EXPECT_EQ(numero->texto, cuenta);
            for (int i = 0; i < p.GetChildCount(); ++i) {
                const CRORIridow* hijo = p.GetChild(i);
                if (hijo->GetId() < CPaginaVallas::kIdLado0 || hijo->GetId() >= CPaginaVallas::kIdLado0 + 4)
                    continue;
                EXPECT_TRUE(hijo->GetRect().Interseccion(etiqueta->rc).IsEmpty()) << hijo->GetId();
                EXPECT_TRUE(hijo->GetRect().Interseccion(numero->rc).IsEmpty()) << hijo->GetId();
            }
        }
    }
}

// The page's centre shows the ground with every board place of each side, before any is sold (it
// was blank until a board was sold): a free place as an empty frame, a sold one as a board; the
// places stay clear of the side buttons and of each other.
TEST_F(EstadioVallas, TheGroundShowsEveryBoardPlaceFreeOrSold)
{
    struct Caso {
        const char* nombre;
        std::vector<std::pair<int, uint32_t>> vendidas;  // side, boards of a contract in force
    };
    const Caso casos[] = {
        {"none sold", {}},
        {"north 4 of 6, east 3 + 2 of 10, west full", {{0, 4}, {1, 3}, {1, 2}, {3, 6}, {3, 4}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        int vendidas[4] = {0, 0, 0, 0};
        for (const auto& [lado, plazas] : c.vendidas) {
            Contrato(lado, plazas, true);
            vendidas[lado] += static_cast<int>(plazas);
        }
        CPaginaVallas& p = AbrirVallas();
        const CRectangulo abs = p.GetAbsRect();
        std::vector<GFXLlamadaDibujo> dibujos;
        for (GFXLlamadaDibujo d : Dibujar())
            if (d.ventana == &p && d.operacion != "Text") {
                d.rc = d.rc.Desplazado(-abs.left, -abs.top);
                dibujos.push_back(d);
            }
        std::vector<CRectangulo> plazas;
        for (int lado = 0; lado < 4; ++lado)
            for (int k = 0; k < CListaVallas::Capacidad(lado); ++k) {
                SCOPED_TRACE(testing::Message() << "side " << lado << ", place " << k);
                const CRectangulo rc = CPaginaVallas::PlazaValla(lado, k);
                const bool vendida = k < vendidas[lado];
                const bool dibujada = std::any_of(dibujos.begin(), dibujos.end(), [&](const GFXLlamadaDibujo& d) {
                    const bool comoDebe = vendida ? d.operacion == "DrawBitmap" || d.operacion == "FillRect"
                                                  : d.operacion == "Frame";
                    return comoDebe && d.rc.left == rc.left && d.rc.top == rc.top;
                });
                EXPECT_TRUE(dibujada) << (vendida ? "the sold board" : "the free place") << " is not drawn";
                EXPECT_TRUE(rc.Interseccion(CPaginaVallas::kCampo).IsEmpty()) << "on the pitch";
                for (int i = 0; i < p.GetChildCount(); ++i)
                    EXPECT_TRUE(p.GetChild(i)->GetRect().Interseccion(rc).IsEmpty()) << "under control " << p.GetChild(i)->GetId();
                for (const CRectangulo& otra : plazas)
                    EXPECT_TRUE(otra.Interseccion(rc).IsEmpty()) << "on another place";
                plazas.push_back(rc);
            }
    }
}

// The mode button's tooltip says, in the game's language, which mode a click turns to.
TEST_F(EstadioVallas, TheModeButtonsTooltipIsInTheGamesLanguage)
{
    textos::principal::AplicarIdiomaJuego(textos::kIdiomaIngles);
    CPaginaVallas& p = AbrirVallas();
    const std::string automatico = p.BotonModo().GetToolTipText();
    ASSERT_TRUE(Clic(CPaginaVallas::kIdAutomatico));
    const std::string manual = p.BotonModo().GetToolTipText();
    textos::principal::AplicarIdiomaJuego(textos::kIdiomaEspanol);
    EXPECT_EQ(automatico, textos::principal::TextoEnIdioma(tx_klbwinestvallas::TX_TOOL_MODOAUTOMATICO,
                                                            textos::kIdiomaIngles));
    EXPECT_EQ(manual, textos::principal::TextoEnIdioma(tx_klbwinestvallas::TX_TOOL_MODOMANUAL, textos::kIdiomaIngles));
    EXPECT_NE(automatico, manual);
}

TEST_F(Estadio, EveryPictureOfTheWindowIsWritten)
{
    char ruta[64];
    for (int n = 0; n <= 11; ++n) {
        std::snprintf(ruta, sizeof ruta, "graficos\\estadio\\estadio%d.bmp", n);
        CGFXSurface s;
        EXPECT_TRUE(s.Create(ruta)) << ruta;
    }
    for (int n = 1; n <= 16; ++n) {
        std::snprintf(ruta, sizeof ruta, "graficos\\estadio\\sponsor%.2u.bmp", static_cast<unsigned>(n));
        CGFXSurface s;
        EXPECT_TRUE(s.Create(ruta)) << ruta;
    }
}

// ---- the remodelling page ----------------------------------------------------------------------

// The questions need the program's main window.
class Remodelar : public ConVentanaPrincipal<Estadio> {
protected:
    CPaginaRemodelar& AbrirRemodelar(int pestana = 0)
    {
        Abrir();
        EXPECT_TRUE(Clic(KLBWinEstadioNeo::kIdRemodelar));
        CPaginaRemodelar* p = Pagina<CPaginaRemodelar>();
        EXPECT_NE(p, nullptr);
        if (pestana != 0) {
            EXPECT_TRUE(Clic(CPaginaRemodelar::kIdPestana0 + pestana));
        }
        return *p;
    }
    // Answers the next question with `respuesta` (yes or no) and notes its text.
    void Responder(uint32_t respuesta)
    {
        m_sPregunta.clear();
        CGFXGuion g;
        g.Accion([this, respuesta] {
            auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
            ASSERT_NE(m, nullptr);
            m_sPregunta = m->Texto().GetText();
            ASSERT_TRUE(GFXPostClickId(m, respuesta));
        });
        g.Encolar();
    }
    static std::string Dinero(double pesetas)
    {
        char t[kTamTexto];
        return TextoDinero(t, pesetas);
    }
    bool Marcado(uint32_t id)
    {
        auto* b = dynamic_cast<CGFXButtonControl*>(GFXBuscarControl(m_pPantalla.get(), id));
        return b && b->GetCheck();
    }
    std::string m_sPregunta;
};

TEST_F(Remodelar, TheTabOpensThePageOnTheStandsWithABackgroundPerTab)
{
    Modular(true);
    CPaginaRemodelar& p = AbrirRemodelar();
    EXPECT_EQ(p.GetPestana(), 0);
    EXPECT_TRUE(p.Esquinas() == false && p.GetGrada() == 0 && p.GetLado() == 0);
    const CGFXSurface* fondos[4];
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        ASSERT_TRUE(Clic(CPaginaRemodelar::kIdPestana0 + t));
        EXPECT_EQ(p.GetPestana(), t);
        fondos[t] = p.GetImagen();
        ASSERT_NE(fondos[t], nullptr);
        EXPECT_EQ(fondos[t]->Width(), 307);
        EXPECT_EQ(fondos[t]->Height(), 515);
        EXPECT_TRUE(p.Panel().IsCreated());
        EXPECT_EQ(p.Panel().Ancho(), t == OBRA_PARKING);
        EXPECT_FALSE(p.Aceptar().IsEnabled()) << "nothing chosen";
    }
    EXPECT_NE(fondos[0], fondos[1]);
    EXPECT_NE(fondos[2], fondos[3]);
}

TEST_F(Remodelar, GradesOnlyUpwardsAndHigherSidesStandOnTheTierBelow)
{
    Modular(true);
    // First tier: West built as executive (kind 2), South as basic (kind 10).
    m_pEstadio->m_aGradas[0].SetPieza(0, 2, false);
    m_pEstadio->m_aGradas[0].SetPieza(2, 10, false);
    CPaginaRemodelar& p = AbrirRemodelar();
    EXPECT_TRUE(Marcado(CPaginaRemodelar::kIdTramo0));
    EXPECT_TRUE(Marcado(CPaginaRemodelar::kIdLado0));
    for (uint32_t g = 0; g < 4; ++g)
        EXPECT_FALSE(Activo(CPaginaRemodelar::kIdCalidad0 + g)) << "West is executive already: " << g;
    EXPECT_FALSE(Activo(CPaginaRemodelar::kIdTramo0 + 1)) << "corners need four pieces";
    EXPECT_TRUE(Activo(CPaginaRemodelar::kIdTramo0 + 2));
    EXPECT_FALSE(Activo(CPaginaRemodelar::kIdTramo0 + 4)) << "nothing on the second tier";
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdLado0 + 2));  // South
    EXPECT_EQ(p.GetLado(), 2);
    const bool sur[4] = {false, true, true, true};
    for (uint32_t g = 0; g < 4; ++g)
        EXPECT_EQ(Activo(CPaginaRemodelar::kIdCalidad0 + g), sur[g]) << g;
    // The second tier: only the sides built below, the first of them chosen; an empty slot takes
    // every grade.
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdTramo0 + 2));
    EXPECT_EQ(p.GetGrada(), 1);
    const bool lados[4] = {true, false, true, false};
    for (uint32_t l = 0; l < 4; ++l)
        EXPECT_EQ(Activo(CPaginaRemodelar::kIdLado0 + l), lados[l]) << l;
    EXPECT_EQ(p.GetLado(), 0);
    EXPECT_TRUE(Marcado(CPaginaRemodelar::kIdLado0));
    EXPECT_FALSE(Marcado(CPaginaRemodelar::kIdTramo0));
    EXPECT_TRUE(Marcado(CPaginaRemodelar::kIdTramo0 + 2));
    for (uint32_t g = 0; g < 4; ++g)
        EXPECT_TRUE(Activo(CPaginaRemodelar::kIdCalidad0 + g)) << g;
    EXPECT_TRUE(p.Vista().empty()) << "nothing built or chosen there";
    // A grade chosen: its piece code, its preview and its cost; chosen again, forgotten.
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdCalidad0 + 2));
    EXPECT_EQ(m_pEstadio->m_nOrden1, (1 * 5 + 0) * 5 + 2);
    EXPECT_TRUE(p.Aceptar().IsEnabled());
    EXPECT_NE(p.Vista().find("anfi2_late_c3.bmp"), std::string::npos) << p.Vista();
    EXPECT_EQ(p.Panel().Precio(), Dinero(CosteObraGrada(2, true, 0)));
    EXPECT_EQ(p.Panel().Semanas(), std::to_string(SemanasObraGrada(2, true, 0)) + " " + tx_MIXED::TX_SEMANAS);
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdCalidad0 + 2));
    EXPECT_EQ(m_pEstadio->m_nOrden1, CEstadioEquipoClub::kSinOrden);
    EXPECT_FALSE(p.Aceptar().IsEnabled());
    EXPECT_TRUE(p.Panel().Precio().empty());
    // The first tier's corners once it has four pieces: the sides are off, the corner code is
    // position 4.
    m_pEstadio->m_aGradas[0].SetPieza(1, 5, false);
    m_pEstadio->m_aGradas[0].SetPieza(3, 7, false);
    AbrirRemodelar();
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdTramo0 + 1));
    for (uint32_t l = 0; l < 4; ++l)
        EXPECT_FALSE(Activo(CPaginaRemodelar::kIdLado0 + l));
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdCalidad0 + 3));
    EXPECT_EQ(m_pEstadio->m_nOrden1, 4 * 5 + 3);
}

TEST_F(Remodelar, SimpleExtensionsUpToTheCapacityCeiling)
{
    const struct {
        uint32_t aforo;
        bool activas[3];
    } casos[] = {{30000, {true, true, true}},
                 {138000, {true, true, true}},
                 {138001, {true, true, false}},
                 {142001, {true, false, false}},
                 {146001, {false, false, false}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aforo);
        m_pEstadio->m_nAforo = c.aforo;
        AbrirRemodelar();
        for (uint32_t i = 0; i < 3; ++i)
            EXPECT_EQ(Activo(CPaginaRemodelar::kIdAmpliacion0 + i), c.activas[i]) << i;
    }
    m_pEstadio->m_nAforo = 30000;
    CPaginaRemodelar& p = AbrirRemodelar();
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdAmpliacion0 + 2));
    EXPECT_EQ(m_pEstadio->m_nOrden1, 113);
    auto* b = dynamic_cast<CGFXButtonControl*>(GFXBuscarControl(m_pPantalla.get(), 113));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->GetCheck());
    EXPECT_TRUE(p.Aceptar().IsEnabled());
    EXPECT_EQ(p.Panel().Precio(), Dinero(4250000000.0));
    EXPECT_EQ(p.Panel().Semanas(), std::string("50 ") + tx_MIXED::TX_SEMANAS);
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdAmpliacion0 + 2));
    EXPECT_EQ(m_pEstadio->m_nOrden1, CEstadioEquipoClub::kSinOrden);
    EXPECT_FALSE(p.Aceptar().IsEnabled());
    // A stand work under way: none can be chosen, the one being built is shown checked.
    m_pEstadio->m_nOrden1 = 112;
    m_pEstadio->m_bActivo1 = 1;
    AbrirRemodelar();
    for (uint32_t i = 0; i < 3; ++i)
        EXPECT_FALSE(Activo(CPaginaRemodelar::kIdAmpliacion0 + i));
    b = dynamic_cast<CGFXButtonControl*>(GFXBuscarControl(m_pPantalla.get(), 112));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->GetCheck());
}

// Each corner's car park says how many storeys it has beside its name.
TEST_F(Remodelar, EachCarParkCountsItsFloors)
{
    const uint32_t plantas[4] = {4, 2, 1, 0};
    for (int k = 0; k < 4; ++k)
        m_pEstadio->m_anAmpliaciones[k] = plantas[k];
    AbrirRemodelar(OBRA_PARKING);
    const auto textos = TextosPagina();
    for (const uint32_t n : plantas)
        EXPECT_TRUE(Contiene(textos, std::string(tx_klbwinestremodelar::TX_PLANTAS) + ": " + std::to_string(n))) << n;
    EXPECT_FALSE(Contiene(textos, tx_klbwinestremodelar::TX_PLANTAS)) << "never the word without its count";
}

TEST_F(Remodelar, OnlyEachCarParksNextStorey)
{
    m_pEstadio->m_anAmpliaciones[0] = 4;
    m_pEstadio->m_anAmpliaciones[1] = 2;
    CPaginaRemodelar& p = AbrirRemodelar(OBRA_PARKING);
    for (uint32_t k = 0; k < 4; ++k)
        for (uint32_t j = 0; j < 4; ++j) {
            const bool siguiente = (k == 1 && j == 2) || (k >= 2 && j == 0);
            EXPECT_EQ(Activo(CPaginaRemodelar::kIdPlanta0 + 4 * k + j), siguiente) << k << " " << j;
        }
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdPlanta0 + 6));
    EXPECT_EQ(m_pEstadio->m_nOrden2, 147);
    EXPECT_EQ(p.Panel().Plazas(), std::string("500 ") + tx_klbwinestremodelar::TX_PLAZAS);
    // The narrow panel's price box holds the price with its unit, in millions where the whole
    // figure does not fit it (the bare "500.000.000" said nothing of what it counts).
    char millones[kTamTexto], cifras[kTamTexto];
    EXPECT_EQ(p.Panel().Precio(), TextoDineroEnForma(millones, 500000000.0, 2));
    EXPECT_NE(p.Panel().Precio(), TextoDineroEnForma(cifras, 500000000.0, 1));
    EXPECT_EQ(p.Panel().Semanas(), std::string("7 ") + tx_MIXED::TX_SEMANAS);
    // Another car park's storey replaces the choice.
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdPlanta0 + 8));
    EXPECT_EQ(m_pEstadio->m_nOrden2, 149);
}

TEST_F(Remodelar, AcceptAsksThenStartsTheWorkAndTheTabShowsItUnderWay)
{
    CPaginaRemodelar& p = AbrirRemodelar(OBRA_EQUIPAMIENTO);
    // Floodlights: only the next level (500 kW) can be ordered.
    EXPECT_FALSE(Activo(CPaginaRemodelar::kIdNivelEquipo0));
    EXPECT_TRUE(Activo(CPaginaRemodelar::kIdNivelEquipo0 + 1));
    EXPECT_FALSE(Activo(CPaginaRemodelar::kIdNivelEquipo0 + 2));
    // The scoreboard has three levels, its second costs 20,000,000 in one week.
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdEquipo0 + 3));
    EXPECT_EQ(p.GetItem(), 3);
    EXPECT_EQ(GFXBuscarControl(m_pPantalla.get(), CPaginaRemodelar::kIdNivelEquipo0 + 12 + 3), nullptr);
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdNivelEquipo0 + 12 + 1));
    EXPECT_EQ(m_pEstadio->m_nOrden3, 464);
    EXPECT_EQ(p.Panel().Precio(), Dinero(20000000.0));
    EXPECT_EQ(p.Panel().Semanas(), std::string("1 ") + tx_MIXED::TX_SEMANA);
    // No: nothing starts.
    Responder(GFX_MB_NO);
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdAceptar));
    EXPECT_EQ(m_sPregunta, tx_klbwinestremodelar::TX_CONSTRUIR_EQUIPAMIENTO);
    EXPECT_FALSE(m_pEstadio->m_bActivo3);
    // Messages switched off: the question answers nothing and nothing starts.
    CContextoJuego::m_bSinMensajes = 1;
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdAceptar));
    CContextoJuego::m_bSinMensajes = 0;
    EXPECT_FALSE(m_pEstadio->m_bActivo3);
    // Yes: the work runs, nothing more of the kind can be chosen, and the choice outlives the window.
    Responder(GFX_MB_SI);
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdAceptar));
    EXPECT_TRUE(m_pEstadio->m_bActivo3);
    EXPECT_EQ(m_pEstadio->m_nSemanas3, 1u);
    EXPECT_FLOAT_EQ(m_pEstadio->m_fCoste3, 20000000.0f);
    EXPECT_FALSE(p.Aceptar().IsEnabled());
    for (uint32_t l = 0; l < 3; ++l)
        EXPECT_FALSE(Activo(CPaginaRemodelar::kIdNivelEquipo0 + 12 + l));
    EXPECT_FALSE(Clic(CPaginaRemodelar::kIdNivelEquipo0 + 12 + 1));
    EXPECT_EQ(m_pPantalla->TotalObras(), 20000000.0);
    m_pPantalla.reset();
    EXPECT_EQ(m_pEstadio->m_nOrden3, 464);
}

// The level lists mark the level the stadium has, in the list's yellow and whole though it cannot
// be pressed, and no other (the floodlights' list lit up 1,500 kW, the only level that can be
// ordered, on a ground of 1,000 kW); a level chosen for the next work is framed instead.
TEST_F(Remodelar, TheLevelListsMarkTheStadiumsOwnLevel)
{
    const CIdiomaRestaurado restaurado(true);
    const CColor amarillo(255, 255, 0);
    const struct {
        int32_t idioma;
        int pestana;
        uint32_t item, base;
        int nivel;
        bool pedido;  // the next level chosen for a work
    } casos[] = {
        {textos::kIdiomaAleman, OBRA_EQUIPAMIENTO, 0, CPaginaRemodelar::kIdNivelEquipo0, 2, false},
        {textos::kIdiomaIngles, OBRA_EQUIPAMIENTO, 0, CPaginaRemodelar::kIdNivelEquipo0, 2, true},
        {textos::kIdiomaEspanol, OBRA_EQUIPAMIENTO, 0, CPaginaRemodelar::kIdNivelEquipo0, 0, false},
        {textos::kIdiomaFrances, OBRA_EQUIPAMIENTO, 0, CPaginaRemodelar::kIdNivelEquipo0, 3, false},
        {textos::kIdiomaEspanol, OBRA_SERVICIOS, 1, CPaginaRemodelar::kIdNivelServicio0 + 4, 1, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.idioma << " tab " << c.pestana << " level " << c.nivel);
        textos::principal::AplicarIdiomaJuego(c.idioma);
        if (c.pestana == OBRA_EQUIPAMIENTO)
            m_pEstadio->m_anServicios[0] = static_cast<uint32_t>(c.nivel);
        else
            m_pEstadio->m_anInstalaciones[1] = static_cast<uint32_t>(c.nivel);
        m_pEstadio->m_nOrden3 = m_pEstadio->m_nOrden4 = CEstadioEquipoClub::kSinOrden;
        AbrirRemodelar(c.pestana);
        if (c.pestana == OBRA_SERVICIOS)
            ASSERT_TRUE(Clic(CPaginaRemodelar::kIdServicio0 + c.item));
        const uint32_t siguiente = c.base + static_cast<uint32_t>(c.nivel) + 1;
        if (c.pedido)
            ASSERT_TRUE(Clic(siguiente));
        std::vector<std::string> amarillos;
        bool enmarcado = false;
        for (const GFXLlamadaDibujo& d : Dibujar()) {
            if (d.operacion == "Text" && d.color == amarillo)
                amarillos.push_back(d.texto);
            enmarcado = enmarcado || (d.operacion == "Frame" && d.ventana &&
                                      d.ventana == GFXBuscarControl(m_pPantalla.get(), siguiente));
        }
        const char* propio = c.pestana == OBRA_EQUIPAMIENTO ? TextoNivelEquipamiento(0, c.nivel)
                                                            : TextoNivelServicio(1, c.nivel);
        // The tab and the item chosen read in the same yellow.
        const bool equipo = c.pestana == OBRA_EQUIPAMIENTO;
        const char* item = equipo ? tx_klbwinestremodelar::TX_FOCOSILUMINACION : tx_klbwinestremodelar::TX_TIENDADELCLUB;
        const char* pestana = equipo ? tx_klbwinestresumen::TX_EQUIPAMIENTO2B : tx_klbwinestresumen::TX_SERVICIOS2B;
        std::vector<std::string> esperados = {pestana, item, propio};
        std::sort(amarillos.begin(), amarillos.end());
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(amarillos, esperados);
        EXPECT_EQ(enmarcado, c.pedido);
        m_pPantalla.reset();
    }
}

// The equipment's and the services' lists read on the page's slate-blue panel: each item's letters
// stand at 4.5:1 or more against the clear pixels between them (black read there at 3:1).
TEST_F(Remodelar, TheEquipmentAndServicesListsReadOnTheirPanel)
{
    auto luz = [](CColor c) {
        auto canal = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * canal(c.R()) + 0.7152 * canal(c.G()) + 0.0722 * canal(c.B());
    };
    auto mediana = [&](const std::vector<std::pair<CPunto, CColor>>& muestra) {
        std::vector<double> v;
        for (const auto& [punto, color] : muestra)
            v.push_back(luz(color));
        std::sort(v.begin(), v.end());
        return v.empty() ? -1.0 : v[v.size() / 2];
    };
    const struct {
        int pestana, items;
        uint32_t id0;
    } casos[] = {{OBRA_EQUIPAMIENTO, 6, CPaginaRemodelar::kIdEquipo0},
                 {OBRA_SERVICIOS, 4, CPaginaRemodelar::kIdServicio0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pestana);
        CPaginaRemodelar& p = AbrirRemodelar(c.pestana);
        GFXRepintarComprobandoTextos();
        for (int i = 0; i < c.items; ++i) {
            CRORIridow* item = GFXBuscarControl(&p, c.id0 + static_cast<uint32_t>(i));
            ASSERT_NE(item, nullptr) << i;
            const std::string texto = item->GetText();
            bool visto = false;
            for (const GFXTextoDibujado& t : GFXTextosDibujados()) {
                if (t.texto != texto)
                    continue;
                visto = true;
                const double tinta = mediana(t.tinta), claro = mediana(t.claros);
                ASSERT_GE(tinta, 0.0) << texto;
                ASSERT_GE(claro, 0.0) << texto;
                const double contraste = (std::max(tinta, claro) + 0.05) / (std::min(tinta, claro) + 0.05);
                EXPECT_GE(contraste, 4.5) << texto;
            }
            EXPECT_TRUE(visto) << texto;
        }
        GFXBorrarFaltasTexto();
        m_pPantalla.reset();
    }
}

TEST_F(Remodelar, TheCateringPlanCommitsTheOutletChosen)
{
    m_pEstadio->m_nAforo = 20000;
    m_pEstadio->m_Catering.PonerPuesto(1, 0, 20000, 0, 0);
    CPaginaRemodelar& p = AbrirRemodelar(OBRA_SERVICIOS);
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdServicio0 + CPaginaRemodelar::kItemCatering));
    EXPECT_EQ(p.GetItem(), CPaginaRemodelar::kItemCatering);
    // Built slots and those the ground is too small for are off.
    EXPECT_FALSE(Activo(CPaginaRemodelar::kIdPuesto0 + 0));
    EXPECT_TRUE(Activo(CPaginaRemodelar::kIdPuesto0 + 12)) << "15,000 seats";
    EXPECT_FALSE(Activo(CPaginaRemodelar::kIdPuesto0 + 14)) << "30,000 seats";
    EXPECT_FALSE(p.Aceptar().IsEnabled());
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdTipoPuesto0 + 1));  // cafés, kind 2
    EXPECT_EQ(p.Panel().Precio(), Dinero(2500000.0));
    EXPECT_EQ(p.Panel().Semanas(), std::string("3 ") + tx_MIXED::TX_SEMANAS);
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdPuesto0 + 3));
    EXPECT_EQ(p.GetPuesto(), 3);
    EXPECT_TRUE(p.Aceptar().IsEnabled());
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdPuesto0 + 3));
    EXPECT_EQ(p.GetPuesto(), -1);
    EXPECT_FALSE(p.Aceptar().IsEnabled());
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdPuesto0 + 3));
    Responder(GFX_MB_SI);
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdAceptar));
    EXPECT_EQ(m_sPregunta, tx_klbwinestremodelar::TX_CONSTRUIR_SERVICIOS);
    EXPECT_EQ(m_pEstadio->m_nPuestoEnObras, 3);
    EXPECT_EQ(m_pEstadio->m_Catering.GetTipoPuesto(3), 2);
    EXPECT_EQ(m_pEstadio->m_Catering.m_aPuestos[3].m_bOperativo, 0);
    // The outlet pays its own instalment; slot 4 is left as it was.
    EXPECT_FLOAT_EQ(m_pEstadio->CuotaPuestoEnObras(), 2500000.0f / 3.0f);
    EXPECT_EQ(m_pEstadio->m_nSemanas4, 0u);
    EXPECT_FLOAT_EQ(m_pEstadio->m_fCoste4, 0.0f);
    for (uint32_t i = 0; i < CCateringEstadio::kNumPuestos; ++i)
        EXPECT_FALSE(Activo(CPaginaRemodelar::kIdPuesto0 + i)) << i;
    for (uint32_t t = 0; t < 3; ++t)
        EXPECT_FALSE(Activo(CPaginaRemodelar::kIdTipoPuesto0 + t));
    EXPECT_FALSE(p.Aceptar().IsEnabled());
    // While the outlet is built, the other services wait too.
    ASSERT_TRUE(Clic(CPaginaRemodelar::kIdServicio0 + 0));
    for (uint32_t l = 0; l < 3; ++l)
        EXPECT_FALSE(Activo(CPaginaRemodelar::kIdNivelServicio0 + l)) << l;
}

// ---- the stadium viewer and the works icon --------------------------------------------------------

class VerEstadio : public Estadio {
protected:
    // Every slot of every tier built (kinds by position: sides of grade 1, corners of grade 3), the
    // floodlights at a level.
    void EstadioCompleto(int focos)
    {
        for (int g = 0; g < 3; ++g)
            for (int p = 0; p < 5; ++p)
                m_pEstadio->m_aGradas[g].m_aPiezas[p].m_nTipo = p == 4 ? 3u : (p <= 1 ? 8u : 7u);
        m_pEstadio->m_anServicios[0] = static_cast<uint32_t>(focos);
    }
    std::unique_ptr<KLBWinVerEstadio> Visor()
    {
        auto v = std::make_unique<KLBWinVerEstadio>();
        EXPECT_TRUE(v->Crear(nullptr, &Club()));
        return v;
    }
    static int Cuenta(const std::vector<std::string>& capas, const std::string& trozo)
    {
        return static_cast<int>(std::count_if(capas.begin(), capas.end(), [&](const std::string& c) {
            return c.find(trozo) != std::string::npos;
        }));
    }
    static int Indice(const std::vector<std::string>& capas, const std::string& trozo)
    {
        for (size_t i = 0; i < capas.size(); ++i)
            if (capas[i].find(trozo) != std::string::npos)
                return static_cast<int>(i);
        return -1;
    }
};

TEST_F(VerEstadio, TheViewerButtonOnlyWithTheModularStadiumAndItsFlowCodes)
{
    KLBWinEstadioNeo& w = Abrir();
    EXPECT_FALSE(w.BotonVerEstadio().IsCreated());
    Modular(true);
    KLBWinEstadioNeo& m = Abrir();
    ASSERT_TRUE(m.BotonVerEstadio().IsCreated());
    EXPECT_STREQ(m.RotuloVerEstadio().GetText(), tx_klbwinestadioneo::TX_VERESTADIO);
    // The caption stands under the button, whole in its room (it ran half over the button's picture).
    EXPECT_TRUE(m.RotuloVerEstadio().GetRect().Interseccion(m.BotonVerEstadio().GetRect()).IsEmpty());
    EXPECT_LE(m.RotuloVerEstadio().GetFont()->TextWidth(tx_klbwinestadioneo::TX_VERESTADIO),
              m.RotuloVerEstadio().GetRect().Width());
    // Back from the viewer returns to the window; a flow code or leaving the game ends it too.
    const struct {
        int lanzado;  // 0: the viewer's back (900)
        int ventana;  // how the stadium window ends
    } casos[] = {{0, 77}, {915, 915}, {5001, 5001}, {5003, 5003}, {20030, 20030}, {12, 20030}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lanzado);
        bool visor = false;
        CGFXGuion g;
        g.Click(&m.BotonVerEstadio()).Accion([&] {
            visor = dynamic_cast<KLBWinVerEstadio*>(CRORIridow::modalWindow) != nullptr;
            if (c.lanzado)
                throw CGFXException(c.lanzado, "");
            CRORIridow::modalWindow->EndModal(900);
        });
        if (!c.lanzado)
            g.Terminar(77);
        EXPECT_EQ(g.EjecutarModal(m), c.ventana);
        EXPECT_TRUE(visor);
    }
}

TEST_F(VerEstadio, TogglesFollowTheThirdTierTheFloodlightsAndTheWorks)
{
    Modular(true);
    const struct {
        bool tercera;
        int focos;
        bool obra;
        bool construccion, techo, techoMarcado, luz;
    } casos[] = {
        {false, 0, false, false, false, false, false},
        {true, 0, false, false, true, true, false},
        {false, 1, true, true, false, false, true},
        {true, 3, true, true, true, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.focos);
        *m_pEstadio = CEstadioEquipoClub();
        if (c.tercera)
            m_pEstadio->m_aGradas[2].m_aPiezas[0].m_nTipo = 8;
        m_pEstadio->m_anServicios[0] = static_cast<uint32_t>(c.focos);
        m_pEstadio->m_bActivo1 = c.obra ? 1 : 0;
        m_pEstadio->m_nOrden1 = c.obra ? 1 : CEstadioEquipoClub::kSinOrden;
        auto v = Visor();
        using V = KLBWinVerEstadio;
        EXPECT_EQ(v->Boton(V::kIdConstruccion).IsEnabled(), c.construccion);
        EXPECT_EQ(v->Icono(V::kIdConstruccion).IsEnabled(), c.construccion);
        EXPECT_FALSE(v->Boton(V::kIdConstruccion).GetCheck());
        EXPECT_EQ(v->Boton(V::kIdTecho).IsEnabled(), c.techo);
        EXPECT_EQ(v->Boton(V::kIdTecho).GetCheck() != 0, c.techoMarcado);
        EXPECT_EQ(v->Boton(V::kIdIluminacion).IsEnabled(), c.luz);
        EXPECT_EQ(v->Icono(V::kIdIluminacion).IsEnabled(), c.luz);
        EXPECT_EQ(v->Boton(V::kIdIluminacion).GetCheck() != 0, c.luz);
    }
}

TEST_F(VerEstadio, LayersByLightRoofAndGrade)
{
    Modular(true);
    // Level 0: no towers, no light.
    EstadioCompleto(0);
    auto v0 = Visor();
    EXPECT_EQ(Cuenta(v0->CapasDibujadas(), "torre"), 0);
    EXPECT_EQ(Cuenta(v0->CapasDibujadas(), "luz_torres"), 0);
    // Every slot of the three tiers: 4 sides and 4 corner views each; the pitch first.
    EXPECT_EQ(Cuenta(v0->CapasDibujadas(), "_late"), 12);
    EXPECT_EQ(Cuenta(v0->CapasDibujadas(), "_esqui"), 12);
    EXPECT_EQ(Indice(v0->CapasDibujadas(), "CAMPO"), 0);
    // Back before front: the first tier's West (view 1) and South (view 4) before its East (3) and
    // North (2); its corner seen from side 1 first and from side 3 last of the tier's front.
    const auto& c0 = v0->CapasDibujadas();
    EXPECT_LT(Indice(c0, "piso1_late1_"), Indice(c0, "piso1_late3_"));
    EXPECT_LT(Indice(c0, "piso1_late4_"), Indice(c0, "piso1_late2_"));
    EXPECT_LT(Indice(c0, "piso3_late4_"), Indice(c0, "piso1_late3_")) << "every tier's back before any front";
    EXPECT_LT(Indice(c0, "piso1_esqui1_"), Indice(c0, "piso1_late1_"));
    EXPECT_GT(Indice(c0, "piso1_esqui3_"), Indice(c0, "piso1_late2_"));
    // Grade classes: kind 8 (West/East, grade 1) class 2, kind 7 (South/North) class 2, kind 3
    // (corners, grade 3) class 4.
    EXPECT_EQ(Cuenta(c0, "_late1_C2"), 3);
    EXPECT_EQ(Cuenta(c0, "_esqui1_C4"), 3);
    // Level 1: towers and their glow, no cones.
    EstadioCompleto(1);
    auto v1 = Visor();
    EXPECT_EQ(Cuenta(v1->CapasDibujadas(), "torre0"), 4);
    EXPECT_EQ(Cuenta(v1->CapasDibujadas(), "luz_torres"), 1);
    EXPECT_EQ(Cuenta(v1->CapasDibujadas(), "iluminacion"), 0);
    // Level 3 with the third tier only at West and North: a cone on those two sides.
    EstadioCompleto(3);
    for (int p : {1, 2, 4})
        m_pEstadio->m_aGradas[2].m_aPiezas[p].m_nTipo = 0;
    auto v3 = Visor();
    EXPECT_EQ(Cuenta(v3->CapasDibujadas(), "iluminacion"), 2);
    // The lighting toggle off: neither towers nor light; the roof off: the third tier as layer 4.
    ASSERT_TRUE(PulsarId(v3.get(), KLBWinVerEstadio::kIdIluminacion));
    EXPECT_EQ(Cuenta(v3->CapasDibujadas(), "torre0"), 0);
    EXPECT_EQ(Cuenta(v3->CapasDibujadas(), "iluminacion"), 0);
    EXPECT_EQ(Cuenta(v3->CapasDibujadas(), "piso3_"), 2);
    ASSERT_TRUE(PulsarId(v3.get(), KLBWinVerEstadio::kIdTecho));
    EXPECT_EQ(Cuenta(v3->CapasDibujadas(), "piso3_"), 0);
    EXPECT_EQ(Cuenta(v3->CapasDibujadas(), "piso4_"), 2);
    // Every picture drawn exists in the sample world.
    EstadioCompleto(3);
    auto todo = Visor();
    for (const std::string& ruta : todo->CapasDibujadas())
        EXPECT_TRUE(CNXFile::ExisteFichero(ruta.c_str())) << ruta;
}

TEST_F(VerEstadio, TheConstructionToggleWorksOnTheCopyOnly)
{
    Modular(true);
    EstadioCompleto(2);
    // The work under way: the first tier's West side at grade 2, where a grade-1 piece stands (a code
    // is tier x 25 + position x 5 + grade: 2).
    m_pEstadio->m_bActivo1 = 1;
    m_pEstadio->m_nOrden1 = 2;
    const CEstadioEquipoClub antes = *m_pEstadio;
    auto v = Visor();
    EXPECT_EQ(Cuenta(v->CapasDibujadas(), "piso1_late1_C2"), 1);
    ASSERT_TRUE(PulsarId(v.get(), KLBWinVerEstadio::kIdConstruccion));
    EXPECT_EQ(v->Copia().m_aGradas[0].m_aPiezas[0].m_nTipo, 5u) << "West at grade 2: 11 - 6";
    EXPECT_EQ(Cuenta(v->CapasDibujadas(), "piso1_late1_C3"), 1);
    EXPECT_EQ(m_pEstadio->m_aGradas[0].m_aPiezas[0].m_nTipo, antes.m_aGradas[0].m_aPiezas[0].m_nTipo);
    ASSERT_TRUE(PulsarId(v.get(), KLBWinVerEstadio::kIdConstruccion));
    EXPECT_EQ(v->Copia().m_aGradas[0].m_aPiezas[0].m_nTipo, 8u);
    EXPECT_EQ(Cuenta(v->CapasDibujadas(), "piso1_late1_C2"), 1);
    // A corner work (the third tier's Basic corners: 2 x 25 + 4 x 5 + 0, kind 12) in an empty slot,
    // on and off.
    m_pEstadio->m_aGradas[2].m_aPiezas[4].m_nTipo = 0;
    m_pEstadio->m_nOrden1 = 70;
    auto w = Visor();
    EXPECT_EQ(Cuenta(w->CapasDibujadas(), "piso3_esqui"), 0);
    ASSERT_TRUE(PulsarId(w.get(), KLBWinVerEstadio::kIdConstruccion));
    EXPECT_EQ(w->Copia().m_aGradas[2].m_aPiezas[4].m_nTipo, 12u);
    EXPECT_EQ(Cuenta(w->CapasDibujadas(), "piso3_esqui1_C1"), 1);
    EXPECT_EQ(Cuenta(w->CapasDibujadas(), "piso3_esqui"), 4);
    ASSERT_TRUE(PulsarId(w.get(), KLBWinVerEstadio::kIdConstruccion));
    EXPECT_EQ(w->Copia().m_aGradas[2].m_aPiezas[4].m_nTipo, 0u);
    EXPECT_EQ(m_pEstadio->m_aGradas[2].m_aPiezas[4].m_nTipo, 0u);
}

TEST_F(VerEstadio, SideTextsAndToggleCaptionsAreWhiteTheSideTextsOutlinedInBlack)
{
    // The side texts stand partly on the dark screen and partly on the picture's light sky: each is
    // white, drawn last, over four black copies one pixel away; the toggles' captions are white.
    Modular(true);
    EstadioCompleto(2);
    CEstadio campo{};
    std::snprintf(campo.m_szNombre, sizeof campo.m_szNombre, "%s", "Campo de Caslejo");
    CEstadio* const antes = Club().m_pEstadio;
    Club().m_pEstadio = &campo;
    auto v = Visor();
    const auto llamadas = Dibujar();
    Club().m_pEstadio = antes;
    std::vector<GFXLlamadaDibujo> textos;
    for (const GFXLlamadaDibujo& l : llamadas)
        if (l.ventana == v.get() && l.operacion == "Text")
            textos.push_back(l);
    const CColor blanco(255, 255, 255), negro(0, 0, 0);
    const std::string nombre = campo.m_szNombre;
    const std::string esperados[] = {nombre, tx_klbwingraficaaforo::TX_AFLUENCIA, tx_MIXED::TX_PARKING,
                                     tx_klbwinestadioneo::TEXTO_CESPED};
    for (const std::string& t : esperados) {
        SCOPED_TRACE(t);
        auto blanca = std::find_if(textos.rbegin(), textos.rend(),
                                   [&](const GFXLlamadaDibujo& l) { return l.texto == t; });
        ASSERT_NE(blanca, textos.rend());
        EXPECT_EQ(blanca->color, blanco);
        const CPunto desp[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const CPunto& d : desp)
            EXPECT_TRUE(std::any_of(textos.begin(), textos.end(), [&](const GFXLlamadaDibujo& l) {
                return l.texto == t && l.color == negro && l.rc == blanca->rc.Desplazado(d.x, d.y);
            })) << d.x << "," << d.y;
        EXPECT_FALSE(std::any_of(textos.begin(), textos.end(), [&](const GFXLlamadaDibujo& l) {
            return l.texto == t && l.color == negro && l.rc == blanca->rc;
        }));
    }
    const uint32_t ids[] = {KLBWinVerEstadio::kIdTecho, KLBWinVerEstadio::kIdIluminacion};
    for (uint32_t id : ids) {
        const CRORIridow* boton = &v->Boton(id);
        ASSERT_NE(boton, nullptr);
        bool dibujado = false;
        for (const GFXLlamadaDibujo& l : llamadas)
            if (l.ventana == boton && l.operacion == "Text") {
                dibujado = true;
                EXPECT_EQ(l.color, blanco) << l.texto;
            }
        EXPECT_TRUE(dibujado) << id;
    }
}

TEST_F(VerEstadio, TheWorksIconShowsThePieceUnderConstruction)
{
    const std::string carpeta = "Graficos\\ESTADIO\\EXTENSION\\ESTADIO MODULAR\\ICONO ESTADIO\\";
    // Codes: tier x 25 + position x 5 + grade (positions West, East, South, North, 4 the corners).
    const struct {
        bool modular;
        uint8_t activo;
        int32_t orden;
        const char* icono;  // empty: none
    } casos[] = {
        {true, 1, 68, "piso3_late2_C4.bmp"},   // third tier, North, grade 3
        {true, 1, 0, "piso1_late1_C1.bmp"},    // first tier, West, grade 0
        {true, 1, 31, "piso2_late3_C2.bmp"},   // second tier, East, grade 1
        {true, 1, 12, "piso1_late4_C3.bmp"},   // first tier, South, grade 2
        {true, 1, 7, "piso1_late3_C3.bmp"},    // first tier, East, grade 2
        {true, 1, 73, "piso3_esqui1_C4.bmp"},  // third tier, Executive corners (the first of four pictures)
        {true, 1, 70, "piso3_esqui1_C1.bmp"},  // third tier, Basic corners
        {true, 1, 74, ""},                     // no grade 4
        {true, 1, 111, ""},                    // a simple extension has no piece
        {true, 0, 68, ""},                     // chosen, not under way
        {false, 1, 68, ""},                    // no modular stadium
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.orden);
        Modular(c.modular);
        m_pEstadio->m_bActivo1 = c.activo;
        m_pEstadio->m_nOrden1 = c.orden;
        KLBWinEstadioNeo& w = Abrir();
        EXPECT_EQ(w.IconoObra(), *c.icono ? carpeta + c.icono : std::string()) << c.orden;
        if (*c.icono) {
            EXPECT_TRUE(CNXFile::ExisteFichero(w.IconoObra().c_str())) << w.IconoObra();
        }
    }
}

// The viewer button, lit or not, shows what it opens, a ground seen from above: a green pitch in its
// middle inside grey stands, not the button's plain ramp.
TEST_F(VerEstadio, TheViewerButtonShowsAGround)
{
    for (const char* nombre : {"BOT_VER_ON.BMP", "BOT_VER_OFF.BMP"}) {
        SCOPED_TRACE(nombre);
        CGFXSurface boton;
        ASSERT_TRUE(boton.Create(
            (std::string("Graficos\\ESTADIO\\EXTENSION\\ESTADIO MODULAR\\BOT_ESTADIO MODULAR\\") + nombre).c_str(), 0,
            -1, 32));
        ASSERT_GE(boton.Width(), 40);
        ASSERT_GE(boton.Height(), 40);
        auto verde = [](uint32_t p) {
            const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            return g > r + 50 && g > b + 50;
        };
        auto gris = [](uint32_t p) {
            const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            return std::max({r, g, b}) - std::min({r, g, b}) < 20 && r > 100;
        };
        const int cx = boton.Width() / 2, cy = boton.Height() / 2;
        int verdes = 0, grises = 0;
        for (int y = 0; y < boton.Height(); ++y)
            for (int x = 0; x < boton.Width(); ++x) {
                const uint32_t p = boton.GetPixel(x, y) & 0xFFFFFFu;
                verdes += verde(p);
                grises += gris(p);
            }
        EXPECT_TRUE(verde(boton.GetPixel(cx - 6, cy) & 0xFFFFFFu));
        EXPECT_GT(verdes, boton.Width() * boton.Height() / 8);
        EXPECT_GT(grises, boton.Width() * boton.Height() / 10);
        // The stands lie round the pitch: grey on its left and right.
        EXPECT_TRUE(gris(boton.GetPixel(cx - 15, cy) & 0xFFFFFFu));
        EXPECT_TRUE(gris(boton.GetPixel(cx + 15, cy) & 0xFFFFFFu));
    }
}

// Each piece of the works icon is its shape alone on black: the picture's coloured pixels are
// exactly those its mask lets through, so that the icon shows where the piece stands even drawn
// without its mask, and a piece never covers the rest of the icon with its colour.
TEST_F(VerEstadio, EachWorksIconPieceShowsItsShapeOnBlack)
{
    const std::string carpeta = "Graficos\\ESTADIO\\EXTENSION\\ESTADIO MODULAR\\ICONO ESTADIO\\";
    char nombre[64], alfa[64];
    for (int piso = 1; piso <= 3; ++piso)
        for (const char* parte : {"late", "esqui"})
            for (int s = 1; s <= 4; ++s) {
                std::snprintf(alfa, sizeof alfa, "piso%d_%s%d_alpha.bmp", piso, parte, s);
                CGFXSurface mascara;
                ASSERT_TRUE(mascara.CreateAlpha((carpeta + alfa).c_str())) << alfa;
                for (int clase = 1; clase <= 4; ++clase) {
                    std::snprintf(nombre, sizeof nombre, "piso%d_%s%d_C%d.bmp", piso, parte, s, clase);
                    SCOPED_TRACE(nombre);
                    CGFXSurface pieza;
                    ASSERT_TRUE(pieza.Create((carpeta + nombre).c_str()));
                    ASSERT_EQ(pieza.Width(), mascara.Width());
                    ASSERT_EQ(pieza.Height(), mascara.Height());
                    int dentro = 0, fuera = 0, negrosDentro = 0, coloresFuera = 0;
                    for (int y = 0; y < pieza.Height(); ++y)
                        for (int x = 0; x < pieza.Width(); ++x) {
                            const bool opaco = (mascara.GetPixel(x, y) & 0xFFFFFFu) != 0;
                            const bool negro = (pieza.GetPixel(x, y) & 0xFFFFFFu) == 0;
                            (opaco ? dentro : fuera) += 1;
                            negrosDentro += opaco && negro;
                            coloresFuera += !opaco && !negro;
                        }
                    EXPECT_GT(dentro, 0);
                    EXPECT_GT(fuera, dentro);
                    EXPECT_EQ(negrosDentro, 0);
                    EXPECT_EQ(coloresFuera, 0);
                }
            }
}

}  // namespace
