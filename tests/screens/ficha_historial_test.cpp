// The player card's history page and its chart, driven by clicks on their own controls: the page
// offered and opened only with statistics, the rows and scroll bar, the minute bands, the filters,
// the totals row, the selectors that change nothing when chosen again, the table and graph swap, and
// the chart's steps, scales and series choice.
#include <string>
#include <vector>

#include "core/contexto.h"
#include "core/estadisticas.h"
#include "entorno_ficha.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "screens/club/playercard/klbwinfichaj.h"
#include "texts/tx_klbwinfichaj_historial.h"
#include "texts/tx_misc.h"

namespace {

using TextosFila = std::vector<std::string>;

class FichaHistorial : public PruebaFicha {
protected:
    void TearDown() override
    {
        CContextoJuego::m_pEstadisticas->m_aEntradas.RemoveAll();
        CContextoJuego::m_pEstadisticas->m_nNum = 0;
        PruebaFicha::TearDown();
    }
    static CPartidoJugador Partido(uint16_t flags, std::vector<uint8_t> minutos = {})
    {
        CPartidoJugador p;
        p.m_nFlags = static_cast<uint16_t>(flags | CPartidoJugador::kJugado);
        for (uint8_t m : minutos)
            p.m_aMinutosGoles.Anadir(m);
        return p;
    }
    static void Anadir(const CJugador& j, const CPartidoJugador& p)
    {
        CContextoJuego::m_pEstadisticas->AnadirPartido(j.m_nId, p);
    }
    // Adds a season's totals to one of the player's three lists (0 all, 1 cups, 2 league).
    static void AnadirTemporada(const CJugador& j, int lista, const CTotalesEstadistica& t)
    {
        CEstadisticas& e = *CContextoJuego::m_pEstadisticas;
        if (!e.TieneDatos(j.m_nId))
            e.AnadirPartido(j.m_nId, Partido(0));
        for (uint32_t i = 0; i < e.m_nNum; ++i)
            if (e.m_aEntradas[static_cast<int>(i)].m_nJugador == j.m_nId) {
                CEstadisticasEntrada& en = e.m_aEntradas[static_cast<int>(i)];
                (lista == 0 ? en.m_aTotales : lista == 1 ? en.m_aTotalesSinMarcar : en.m_aTotalesMarcados).Anadir(t);
            }
    }
    bool Abrir(KLBWinFichaj& f, CJugador& j, int pagina = KLBWinFichaj::kPaginaHistorial)
    {
        return AbrirEn(f, j, pagina, KLBWinFichaj::kPaginaHistorial);
    }
    // Opens a drop-down of the page and clicks one of its choices, as the user does.
    static void Elegir(KLBWinFichaj& f, CBotonKlb& selector, uint32_t id)
    {
        CGFXGuion g;
        g.Accion([&selector] { ASSERT_TRUE(GFXPostClickControl(&selector)); });
        g.Accion([&f, &selector, id] {
            ASSERT_TRUE(selector.EstaAbierta());
            ASSERT_TRUE(GFXPostClickId(&f.PaginaHistorial(), id)) << id;
        });
        // The list closes on its timer once a choice is checked.
        g.Avanzar(2 * CBotonKlb::kPeriodoLista_ms);
        g.Terminar(0);
        g.EjecutarModal(f);
    }
    static void Pulsar(KLBWinFichaj& f, CRORIridow* control, int veces = 1)
    {
        CGFXGuion g;
        for (int i = 0; i < veces; ++i)
            g.Accion([control] { ASSERT_TRUE(GFXPostClickControl(control)); });
        g.Terminar(0);
        g.EjecutarModal(f);
    }
    static std::string Columna(CFilaHistorial& fila, int col)
    {
        const TextosFila t = fila.Textos();
        return col < static_cast<int>(t.size()) ? t[static_cast<size_t>(col)] : "<none>";
    }
};

TEST_F(FichaHistorial, OfferedAndOpenedOnlyWithStatistics)
{
    CJugador& j = *EnHueco(3);
    {
        KLBWinFichaj f;
        EXPECT_FALSE(Abrir(f, j));
        EXPECT_EQ(f.PaginaAbierta(), KLBWinFichaj::kPaginaTacticas) << "page 4 without statistics opens tactics";
        EXPECT_FALSE(f.BarraSeguimiento().IsCreated() && f.BarraSeguimiento().TieneOpcion(KLBWinFichaj::kHistorial));
    }
    Anadir(j, Partido(0));
    KLBWinFichaj f;
    EXPECT_FALSE(Abrir(f, j, KLBWinFichaj::kPaginaTacticas));
    ASSERT_EQ(f.PaginaAbierta(), KLBWinFichaj::kPaginaTacticas);
    ASSERT_TRUE(f.BarraSeguimiento().TieneOpcion(KLBWinFichaj::kHistorial));
    // The FOLLOW-UP item opens the page.
    ElegirEnBarra(f, f.BarraSeguimiento(), KLBWinFichaj::kHistorial);
    EXPECT_EQ(f.PaginaAbierta(), KLBWinFichaj::kPaginaHistorial);
    EXPECT_STREQ(f.TituloPagina().GetText(), tx_klbwinfichaj_historial::TEXTO_HISTORIALDELJUGADOR);
    EXPECT_STREQ(f.PaginaHistorial().BotonGrafica().GetText(), tx_misc::TX_TABLA[1]);
}

TEST_F(FichaHistorial, RowsAndScrollBarByTheNumberOfMatches)
{
    struct Caso {
        int partidos;
        bool scroll;
        int bajadas;            // clicks on the scroll bar's down arrow
        int primerNumero;       // the MATCH column of the first and last rows then
        std::string ultimo;     // "" for an empty last row
    };
    const Caso casos[] = {{5, false, 0, 1, ""}, {7, false, 0, 1, "7"}, {8, true, 1, 2, "8"},
                          {20, true, 0, 1, "7"}, {20, true, 13, 14, "20"}, {20, true, 20, 14, "20"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.partidos);
        SCOPED_TRACE(c.bajadas);
        CJugador& j = *EnHueco(5);
        CContextoJuego::m_pEstadisticas->m_aEntradas.RemoveAll();
        CContextoJuego::m_pEstadisticas->m_nNum = 0;
        for (int i = 0; i < c.partidos; ++i)
            Anadir(j, Partido(0));
        KLBWinFichaj f;
        ASSERT_TRUE(Abrir(f, j));
        CTablaHistorial& t = f.PaginaHistorial().Tabla();
        EXPECT_EQ(t.Scroll().IsEnabled(), c.scroll);
        if (c.scroll) {
            EXPECT_EQ(t.Scroll().GetRange(), c.partidos);
            EXPECT_EQ(t.Scroll().GetPage(), CTablaHistorial::kNumFilas);
        }
        if (c.bajadas)
            Pulsar(f, t.Scroll().GetArrowDown(), c.bajadas);
        EXPECT_EQ(Columna(t.Fila(0), 0), std::to_string(c.primerNumero));
        EXPECT_EQ(t.Fila(6).TieneEntrada() ? Columna(t.Fila(6), 0) : "", c.ultimo);
    }
}

TEST_F(FichaHistorial, GoalMinutesFallInTheirBandsInRowsAndTotals)
{
    CJugador& j = *EnHueco(9);
    // Home with goals in minutes 15 and 16; away with 90 and 91.
    Anadir(j, Partido(CPartidoJugador::kEnCasa, {15, 16}));
    Anadir(j, Partido(0, {90, 91}));
    KLBWinFichaj f;
    ASSERT_TRUE(Abrir(f, j));
    KLBWinFichajHistorial& h = f.PaginaHistorial();
    Elegir(f, h.SelectorTipo(), KLBWinFichajHistorial::kIdTablaGlobal + 2);
    CTablaHistorial& t = h.Tabla();
    ASSERT_EQ(t.Modo(), 2);
    // MATCH, TOTAL, G(H), G(A), 1-15 ... 75-90, +90.
    EXPECT_EQ(t.Fila(0).Textos(), (TextosFila{"1", "2", "2", "0", "1", "1", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(t.Fila(1).Textos(), (TextosFila{"2", "2", "0", "2", "0", "0", "0", "0", "0", "1", "1"}));
    EXPECT_EQ(t.Total().Textos(), (TextosFila{"", "4", "2", "2", "1", "1", "0", "0", "0", "1", "1"}));
    EXPECT_EQ(t.Cabecera().NumColumnas(), 11);
    EXPECT_STREQ(h.TextoTipo(), tx_misc::TX_TABLAS[2]);
}

TEST_F(FichaHistorial, FiltersChooseMatchesAndSeasonLists)
{
    CJugador& j = *EnHueco(7);
    // The leagues mark their match days: the second match is the league's, the others cup matches.
    Anadir(j, Partido(0, {10}));
    Anadir(j, Partido(CPartidoJugador::kMarcado, {20, 30}));
    Anadir(j, Partido(0, {40, 50, 60}));
    for (int lista = 0; lista < 3; ++lista) {
        CTotalesEstadistica s;
        s.m_nTemporada = static_cast<uint16_t>(lista + 1);  // 2001 all, 2002 cups, 2003 league
        AnadirTemporada(j, lista, s);
    }
    KLBWinFichaj f;
    ASSERT_TRUE(Abrir(f, j));
    KLBWinFichajHistorial& h = f.PaginaHistorial();
    CTablaHistorial& t = h.Tabla();
    struct Caso {
        uint32_t filtro;
        TextosFila goles;  // the GOALS column of the season's rows
        std::string anio;
    };
    const Caso casos[] = {{KLBWinFichajHistorial::kIdSoloCopas, {"1", "3"}, "2002"},
                          {KLBWinFichajHistorial::kIdSoloLiga, {"2"}, "2003"},
                          {KLBWinFichajHistorial::kIdTodas, {"1", "2", "3"}, "2001"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filtro);
        Elegir(f, h.SelectorCarrera(), KLBWinFichajHistorial::kIdTemporada);
        Elegir(f, h.SelectorFiltro(), c.filtro);
        TextosFila goles;
        for (int i = 0; i < CTablaHistorial::kNumFilas; ++i)
            if (t.Fila(i).TieneEntrada())
                goles.push_back(Columna(t.Fila(i), 1));
        EXPECT_EQ(goles, c.goles);
        Elegir(f, h.SelectorCarrera(), KLBWinFichajHistorial::kIdCarrera);
        ASSERT_EQ(t.NumEntradas(), 1);
        EXPECT_EQ(Columna(t.Fila(0), 0), c.anio);
        EXPECT_STREQ(h.TextoCarrera(), tx_misc::TX_TEMPORADA_B[1]);
    }
}

TEST_F(FichaHistorial, TotalsRowByHand)
{
    CJugador& j = *EnHueco(4);
    CPartidoJugador a = Partido(CPartidoJugador::kEnCasa | CPartidoJugador::kC3, {33});
    a.m_nC1 = 90;
    a.m_nC2 = 12;
    a.m_nMoral = 60;
    a.m_nValoracion = 2;
    const uint8_t ca[8] = {3, 1, 20, 5, 4, 2, 0, 1};
    std::copy(std::begin(ca), std::end(ca), a.m_aC5);
    a.m_nGolesFavor = 2;
    a.m_nGolesContra = 1;
    CPartidoJugador b = Partido(CPartidoJugador::kGanado | (CPartidoJugador::kC13 << 2));
    b.m_nC1 = 45;
    b.m_nC2 = 8;
    b.m_nMoral = 80;
    const uint8_t cb[8] = {1, 2, 10, 10, 1, 1, 0, 0};
    std::copy(std::begin(cb), std::end(cb), b.m_aC5);
    Anadir(j, a);
    Anadir(j, b);
    KLBWinFichaj f;
    ASSERT_TRUE(Abrir(f, j));
    KLBWinFichajHistorial& h = f.PaginaHistorial();
    CTablaHistorial& t = h.Tabla();
    // General: GOALS, POS., SHOTS, PASSES, TACKLES, PA, YC, RC, SO, INJ.
    EXPECT_EQ(t.Fila(0).Textos(), (TextosFila{"1", "1", "12", "3/1", "20/5", "4/2", "0", "1", "0", "0", "0"}));
    EXPECT_EQ(t.Total().Textos(), (TextosFila{"", "1", "20", "4/3", "30/15", "5/3", "0", "1", "0", "0", "1"}));
    // Matches: P, MiP, MO (the rows' mean: the accumulator's running halving 0 -> 30 -> 55 read
    // a morale no row had), MM and TG; the rows' result and LP.
    Elegir(f, h.SelectorTipo(), KLBWinFichajHistorial::kIdTablaGlobal + 1);
    ASSERT_EQ(t.Modo(), 1);
    EXPECT_EQ(Columna(t.Fila(0), 7), "2-1");
    EXPECT_EQ(Columna(t.Fila(0), 11), "3");
    EXPECT_EQ(t.Total().Textos(), (TextosFila{"", "", "", "2", "135", "70", "1", "", "", "", "", "", "1"}));
}

// The totals row's morale is the rows' mean: one match at 99 reads 99 (the halving accumulator read
// 49), the seasons' each weighted by its matches, a season without matches once.
TEST_F(FichaHistorial, TheTotalsMoraleIsTheRowsMean)
{
    const struct {
        std::vector<int> partidos;
        std::vector<std::pair<int, int>> temporadas;  // morale, matches played
        int media;
    } casos[] = {
        {{99}, {}, 99},
        {{60, 80}, {}, 70},
        {{10, 20, 90}, {}, 40},
        {{}, {{66, 30}, {50, 10}}, 62},
        {{}, {{80, 0}, {40, 0}}, 60},
        {{}, {}, 0},
    };
    for (const auto& c : casos) {
        std::vector<CPartidoJugador> p(c.partidos.size());
        std::vector<const CPartidoJugador*> ps;
        for (size_t i = 0; i < p.size(); ++i) {
            p[i].m_nMoral = static_cast<uint8_t>(c.partidos[i]);
            ps.push_back(&p[i]);
        }
        std::vector<CTotalesEstadistica> t(c.temporadas.size());
        std::vector<const CTotalesEstadistica*> ts;
        for (size_t i = 0; i < t.size(); ++i) {
            t[i].m_nMoral = static_cast<uint8_t>(c.temporadas[i].first);
            t[i].m_nJugados = static_cast<uint8_t>(c.temporadas[i].second);
            ts.push_back(&t[i]);
        }
        EXPECT_EQ(historial::MoralMedia(ps, ts), c.media) << c.media;
    }
    // On the card: one match played at morale 99.
    CJugador& j = *EnHueco(4);
    CPartidoJugador a = Partido(CPartidoJugador::kEnCasa);
    a.m_nC1 = 90;
    a.m_nMoral = 99;
    Anadir(j, a);
    KLBWinFichaj f;
    ASSERT_TRUE(Abrir(f, j));
    KLBWinFichajHistorial& h = f.PaginaHistorial();
    Elegir(f, h.SelectorTipo(), KLBWinFichajHistorial::kIdTablaGlobal + 1);
    ASSERT_EQ(h.Tabla().Modo(), 1);
    EXPECT_EQ(h.Tabla().Total().Textos()[5], "99");
}

// Every column heading of the six tables fits its column in its face, in every language (German
// GESAMT ran past both ends of its column, and SdS into Ergebn.).
TEST_F(FichaHistorial, EveryColumnHeadingFitsItsColumnInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    CJugador& j = *EnHueco(4);
    Anadir(j, Partido(CPartidoJugador::kEnCasa));
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        KLBWinFichaj f;
        ASSERT_TRUE(Abrir(f, j));
        KLBWinFichajHistorial& h = f.PaginaHistorial();
        for (uint32_t carrera : {KLBWinFichajHistorial::kIdTemporada, KLBWinFichajHistorial::kIdCarrera}) {
            Elegir(f, h.SelectorCarrera(), carrera);
            for (uint32_t tipo = 0; tipo < 3; ++tipo) {
                Elegir(f, h.SelectorTipo(), KLBWinFichajHistorial::kIdTablaGlobal + tipo);
                CCabeceraHistorial& c = h.Tabla().Cabecera();
                SCOPED_TRACE(testing::Message() << "language " << lengua << ", mode " << h.Tabla().Modo());
                ASSERT_GT(c.NumColumnas(), 0);
                for (int i = 0; i < c.NumColumnas(); ++i) {
                    CGFXStaticControl& col = c.Columna(i);
                    ASSERT_NE(col.GetFont(), nullptr);
                    EXPECT_LE(col.GetFont()->TextWidth(col.GetText()), col.Width()) << col.GetText();
                }
            }
        }
    }
}

TEST_F(FichaHistorial, TheSameChoiceChangesNothingAndTheGraphKeepsTheLabels)
{
    CJugador& j = *EnHueco(6);
    for (int i = 0; i < 12; ++i)
        Anadir(j, Partido(i % 2 ? 0 : CPartidoJugador::kMarcado));
    KLBWinFichaj f;
    ASSERT_TRUE(Abrir(f, j));
    KLBWinFichajHistorial& h = f.PaginaHistorial();
    CTablaHistorial& t = h.Tabla();
    Pulsar(f, t.Scroll().GetArrowDown(), 3);
    ASSERT_EQ(t.Primera(), 3);
    // SEASON, ALL and GENERAL again: no rebuild, the table stays where it was scrolled.
    Elegir(f, h.SelectorCarrera(), KLBWinFichajHistorial::kIdTemporada);
    Elegir(f, h.SelectorFiltro(), KLBWinFichajHistorial::kIdTodas);
    Elegir(f, h.SelectorTipo(), KLBWinFichajHistorial::kIdTablaGlobal);
    EXPECT_EQ(t.Primera(), 3);
    Elegir(f, h.SelectorFiltro(), KLBWinFichajHistorial::kIdSoloCopas);
    EXPECT_EQ(t.Primera(), 0);
    EXPECT_EQ(t.NumEntradas(), 6);

    Pulsar(f, &h.BotonGrafica());
    ASSERT_TRUE(h.GraficaVisible());
    EXPECT_FALSE(t.IsCreated());
    EXPECT_FALSE(h.SelectorTipo().IsCreated());
    EXPECT_STREQ(h.BotonGrafica().GetText(), tx_misc::TX_TABLA[0]);
    EXPECT_EQ(h.Grafica().ColumnasDibujadas(), 6) << "the chart draws the cup matches the filter keeps";
    Elegir(f, h.SelectorFiltro(), KLBWinFichajHistorial::kIdSoloLiga);
    EXPECT_EQ(h.Grafica().ColumnasDibujadas(), 6);
    Elegir(f, h.SelectorFiltro(), KLBWinFichajHistorial::kIdTodas);
    EXPECT_EQ(h.Grafica().ColumnasDibujadas(), 12);
    Elegir(f, h.SelectorFiltro(), KLBWinFichajHistorial::kIdSoloCopas);

    Pulsar(f, &h.BotonGrafica());
    ASSERT_FALSE(h.GraficaVisible());
    EXPECT_STREQ(h.BotonGrafica().GetText(), tx_misc::TX_TABLA[1]);
    // Back on the table: the filter the label shows, the general kind.
    EXPECT_EQ(t.Filtro(), 1);
    EXPECT_STREQ(h.TextoFiltro(), tx_misc::TX_LIGAS[1]);
    EXPECT_EQ(t.NumEntradas(), 6);
    EXPECT_EQ(t.Tipo(), 0);
    EXPECT_STREQ(h.TextoTipo(), tx_misc::TX_TABLAS[0]);
}

TEST_F(FichaHistorial, ChartStepsAndScales)
{
    struct Paso {
        int cuenta, paso;
    };
    for (const Paso& p : {Paso{1, 5}, Paso{25, 5}, Paso{26, 2}, Paso{50, 2}, Paso{51, 1}})
        EXPECT_EQ(CGraficaHistorial::PasoBloques(p.cuenta), p.paso) << p.cuenta;
    struct Punto {
        int valor, maximo;
        bool invertida;
        int hueco, y;
    };
    // y = 145 - v*145/M + k + 7; inverted v*145/M + k + 7; no scale: the base line.
    const Punto puntos[] = {{0, 0, false, 0, 152}, {0, 0, false, 3, 155}, {5, 10, false, 1, 81},
                            {10, 10, false, 0, 7},  {0, 24, true, 0, 7},    {23, 24, true, 2, 147}};
    for (const Punto& p : puntos)
        EXPECT_EQ(CGraficaHistorial::YPunto(p.valor, p.maximo, p.invertida, p.hueco), p.y) << p.valor << "/" << p.maximo;

    for (const Paso& p : {Paso{25, 5}, Paso{26, 2}, Paso{51, 1}}) {
        SCOPED_TRACE(p.cuenta);
        CJugador& j = *EnHueco(8);
        CContextoJuego::m_pEstadisticas->m_aEntradas.RemoveAll();
        CContextoJuego::m_pEstadisticas->m_nNum = 0;
        for (int i = 0; i < p.cuenta; ++i)
            Anadir(j, Partido(i % 3 == 0 ? CPartidoJugador::kEnCasa : 0, {static_cast<uint8_t>(10 + i % 70)}));
        KLBWinFichaj f;
        ASSERT_TRUE(Abrir(f, j));
        Pulsar(f, &f.PaginaHistorial().BotonGrafica());
        const CGraficaHistorial& g = f.PaginaHistorial().Grafica();
        EXPECT_EQ(g.PasoDibujado(), p.paso);
        EXPECT_EQ(g.ColumnasDibujadas(), p.cuenta);
        EXPECT_EQ(static_cast<int>(g.ValoresHueco(0).size()), p.cuenta);
        EXPECT_EQ(g.ValoresHueco(0).back(), p.cuenta) << "matches played, running";
    }
}

// A season of one match has one value in each series and no segment to join it to: each slot
// still shows it, a stroke in its colour at its value's height at the first column.
TEST_F(FichaHistorial, ASeasonOfOneMatchShowsEverySeriesValue)
{
    CJugador& j = *EnHueco(8);
    const CPartidoJugador partido = Partido(CPartidoJugador::kEnCasa | CPartidoJugador::kGanado, {12, 70});
    Anadir(j, partido);
    KLBWinFichaj f;
    ASSERT_TRUE(Abrir(f, j));
    Pulsar(f, &f.PaginaHistorial().BotonGrafica());
    const CGraficaHistorial& g = f.PaginaHistorial().Grafica();
    const CGFXSurface& s = g.Superficie();
    ASSERT_FALSE(s.IsEmpty());
    const std::vector<const CPartidoJugador*> partidos = {&partido};
    for (int k = 0; k < CGraficaHistorial::kNumHuecos; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(g.ValoresHueco(k).size(), 1u);
        std::vector<int> v;
        int maximo = 0;
        bool invertida = false;
        CGraficaHistorial::SerieTemporada(g.Serie(k), partidos, v, maximo, invertida);
        ASSERT_EQ(v, g.ValoresHueco(k));
        const int y = CGraficaHistorial::YPunto(v[0], maximo, invertida, k);
        const uint32_t color = CGraficaHistorial::ColorHueco(k).Valor() & 0xFFFFFFu;
        // The first column's segment runs from x 10 to 15: its middle holds the stroke.
        int enColor = 0;
        for (int x = 11; x <= 14; ++x)
            enColor += (s.GetPixel(x, y) & 0xFFFFFFu) == color;
        EXPECT_EQ(enColor, 4) << "value " << v[0] << " of " << maximo << " at y " << y;
    }
}

TEST_F(FichaHistorial, SeriesValuesOfSeasonAndCareer)
{
    std::vector<CPartidoJugador> p(3);
    p[0] = Partido(CPartidoJugador::kEnCasa, {5, 6});
    p[0].m_nMoral = 70;
    p[0].m_nValoracion = 4;
    p[1] = Partido(0, {7});
    p[1].m_nMoral = 40;
    p[2] = Partido(CPartidoJugador::kEnCasa | CPartidoJugador::kGanado, {8});
    std::vector<const CPartidoJugador*> ps = {&p[0], &p[1], &p[2]};
    struct Caso {
        int serie;
        std::vector<int> valores;
        int maximo;
        bool invertida;
    };
    // Each case's series as `serie` gives it: its values, its maximum and whether it is drawn upside down.
    auto comprobar = [](const auto& casos, auto serie) {
        for (const Caso& c : casos) {
            std::vector<int> v;
            int maximo = -1;
            bool invertida = false;
            serie(c.serie, v, maximo, invertida);
            EXPECT_EQ(v, c.valores) << c.serie;
            EXPECT_EQ(maximo, c.maximo) << c.serie;
            EXPECT_EQ(invertida, c.invertida) << c.serie;
        }
    };
    const Caso temporada[] = {{0, {1, 2, 3}, 3, false},  {2, {70, 40, 30}, 100, false}, {4, {4, 0, 0}, 24, true},
                              {5, {0, 0, 1}, 1, false},  {6, {2, 3, 4}, 4, false},      {12, {2, 3}, 3, false},
                              {13, {1}, 1, false}};
    p[2].m_nMoral = 30;
    comprobar(temporada, [&](int serie, std::vector<int>& v, int& maximo, bool& invertida) {
        CGraficaHistorial::SerieTemporada(serie, ps, v, maximo, invertida);
    });
    CTotalesEstadistica a, b;
    a.m_nPosicion = 3;
    a.m_nGolesCasa = 7;
    a.m_nMoral = 66;
    b.m_nPosicion = 12;
    b.m_nGolesCasa = 2;
    b.m_nMoral = 50;
    std::vector<const CTotalesEstadistica*> ts = {&a, &b};
    const Caso carrera[] = {{4, {3, 12}, 30, true}, {12, {7, 2}, 7, false}, {2, {66, 50}, 100, false}};
    comprobar(carrera, [&](int serie, std::vector<int>& v, int& maximo, bool& invertida) {
        CGraficaHistorial::SerieCarrera(serie, ts, v, maximo, invertida);
    });
}

TEST_F(FichaHistorial, LongCellsAndLegendLabelsTakeAFaceThatFits)
{
    // The DIV column is 40 pixels wide, a legend label 132 less its margins.
    struct Caso {
        const char* texto;
        int ancho;
        const char* cara;  // null: a smaller face than the rows' own, in which it fits
    };
    const Caso casos[] = {{"12", 40, "helncb12"},
                          {"Primera", 40, nullptr},
                          {"Premier League", 40, "Micro8"},  // fits in none: the smallest face
                          {"Matches played", 128, "helncb12"},
                          {"Matches on the bench", 128, nullptr},
                          {"Partite da squalificato", 128, nullptr}};
    for (const Caso& c : casos) {
        const char* f = historial::FuenteAjustada(c.texto, c.ancho);
        ASSERT_NE(GFXGetFontInfo(f), nullptr) << f;
        if (c.cara) {
            EXPECT_STREQ(f, c.cara) << c.texto;
        } else {
            EXPECT_STRNE(f, "helncb12") << c.texto;
            EXPECT_LE(GFXGetFontInfo(f)->TextWidth(c.texto), c.ancho) << c.texto;
        }
    }
    // The chart's legend labels take the face their texts need.
    CJugador& j = *EnHueco(2);
    Anadir(j, Partido(0));
    KLBWinFichaj f;
    ASSERT_TRUE(Abrir(f, j));
    Pulsar(f, &f.PaginaHistorial().BotonGrafica());
    CGraficaHistorial& g = f.PaginaHistorial().Grafica();
    for (int k = 0; k < CGraficaHistorial::kNumHuecos; ++k) {
        CGFXStaticControl& l = g.Leyenda(k);
        ASSERT_TRUE(l.IsCreated()) << k;
        ASSERT_NE(l.GetFont(), nullptr) << k;
        EXPECT_LE(l.GetFont()->TextWidth(l.GetText()), l.Width() - 2 * l.GetMargin()) << l.GetText();
        EXPECT_EQ(l.GetFont(), GFXGetFontInfo(historial::FuenteAjustada(l.GetText(), l.Width() - 2 * l.GetMargin())))
            << l.GetText();
    }
}

TEST_F(FichaHistorial, ChoosingASeriesSwapsTheChoices)
{
    CJugador& j = *EnHueco(2);
    Anadir(j, Partido(0));
    Anadir(j, Partido(0));
    KLBWinFichaj f;
    ASSERT_TRUE(Abrir(f, j));
    Pulsar(f, &f.PaginaHistorial().BotonGrafica());
    CGraficaHistorial& g = f.PaginaHistorial().Grafica();
    ASSERT_EQ((std::vector<int>{g.Serie(0), g.Serie(1), g.Serie(2), g.Serie(3)}), (std::vector<int>{0, 1, 8, 9}));
    auto tiene = [&g](int hueco, int serie) {
        CBotonKlb& b = g.Selector(hueco);
        for (int i = 0; i < b.GetNumOpciones(); ++i)
            if (b.GetOpcion(i)->GetIdOpcion() == static_cast<int>(CGraficaHistorial::kIdPrimeraSerie) + serie)
                return true;
        return false;
    };
    ASSERT_TRUE(tiene(0, 8));
    // Slot 0 takes Saves, which slot 2 shows too.
    CGFXGuion guion;
    guion.Accion([&g] { ASSERT_TRUE(GFXPostClickControl(&g.Selector(0))); });
    guion.Accion([&g] { ASSERT_TRUE(GFXPostClickId(&g, CGraficaHistorial::kIdPrimeraSerie + 8)); });
    guion.Terminar(0);
    guion.EjecutarModal(f);
    EXPECT_EQ(g.Serie(0), 8);
    EXPECT_EQ(g.Serie(2), 8);
    EXPECT_STREQ(g.NombreSerie(0), g.NombreSerie(2));
    for (int k = 0; k < CGraficaHistorial::kNumHuecos; ++k) {
        EXPECT_FALSE(tiene(k, 8)) << k;
        EXPECT_FALSE(g.Selector(k).EstaAbierta()) << k;
    }
    EXPECT_TRUE(tiene(0, 0)) << "the slot's previous series is offered again";
    EXPECT_FALSE(tiene(1, 0));
    // Two matches: the running saves are all 0, on the base line.
    EXPECT_EQ(g.ValoresHueco(0), (std::vector<int>{0, 0}));
}

}  // namespace
