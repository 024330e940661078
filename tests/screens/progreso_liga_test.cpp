// The league progress chart (968), headless: the chart geometry by the part's size, the series built from
// the played matchdays' orders (one matchday a single point, a club missing from an order one row below
// the last), the drop-downs that leave out every series' club, and the competition chosen from the
// handed-on value or the club's first league.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/listacompeticiones.h"
#include "entorno_pantalla_ligas.h"
#include "escudo_prueba.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/info/pantallaprogresoliga.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_pantallaprogresoliga.h"
#include "comun/pintado_comprobado.h"
#include "comun/textos_pintados.h"

namespace {

using PProg = CPantallaProgresoLiga;

// A league part with its teams, its matchdays and the table order after each played one.
class CLigaProgreso : public CLigaGrupoFalsa {
public:
    CLigaProgreso(int32_t id, std::vector<uint16_t> equipos, int jornadas) : CLigaGrupoFalsa(id, std::move(equipos))
    {
        m_descriptor = CDescriptorCompeticion(8, 16, 22, 1, 0, 1);
        m_nJornadas = jornadas;
    }
    int GetNumJornadas(int) override { return m_nJornadas; }
    bool JornadaJugada(int, int j) override { return j < static_cast<int>(m_aOrdenes.size()); }
    void GetOrdenEnJornada(int, CListaIdsEquipo& lista, int j) override
    {
        lista.RemoveAll();
        for (uint16_t t : m_aOrdenes[static_cast<size_t>(j)])
            lista.Anadir(t);
    }
    int m_nJornadas;
    std::vector<std::vector<uint16_t>> m_aOrdenes;
};

class ProgresoLiga : public PruebaPantallaLigas<PProg, CLigaProgreso> {
protected:
    CLigaProgreso& Anadir(int32_t id, std::vector<uint16_t> equipos, int jornadas) { return Nueva(id, equipos, jornadas); }
    // Chooses a club in a series' drop-down as its choice does: its command and its value.
    void Elegir(int serie, uint16_t equipo) { PulsarControl(m_pPantalla.get(), static_cast<uint32_t>(serie + 1), equipo); }
};

TEST(ProgresoLigaGeometria, ElDibujoYSuSitioPorElNumeroDeEquipos)
{
    struct Caso {
        int equipos;
        const char* imagen;
        int x, y, alto, ancho, y0, x0;
    };
    const Caso casos[] = {
        {18, "graficos\\progreso_en_liga\\pro_liga_graf18.bmp", 72, 163, 290, 410, 216, 109},
        {20, "graficos\\progreso_en_liga\\pro_liga_graf20.bmp", 45, 150, 320, 456, 203, 83},
        {22, "graficos\\progreso_en_liga\\pro_liga_graf22.bmp", 25, 130, 350, 506, 183, 62},
        {24, "graficos\\progreso_en_liga\\pro_liga_graf24.bmp", 2, 127, 385, 480, 179, 38},
        {16, "graficos\\progreso_en_liga\\pro_liga_graf24.bmp", 2, 127, 385, 480, 179, 38},
        {19, "graficos\\progreso_en_liga\\pro_liga_graf24.bmp", 2, 127, 385, 480, 179, 38},
    };
    for (const Caso& c : casos) {
        const PProg::CGeometria& g = PProg::GeometriaPorEquipos(c.equipos);
        EXPECT_STREQ(g.imagen, c.imagen) << c.equipos;
        EXPECT_EQ(g.x, c.x) << c.equipos;
        EXPECT_EQ(g.y, c.y) << c.equipos;
        EXPECT_EQ(g.alto, c.alto) << c.equipos;
        EXPECT_EQ(g.ancho, c.ancho) << c.equipos;
        EXPECT_EQ(g.y0, c.y0) << c.equipos;
        EXPECT_EQ(g.x0, c.x0) << c.equipos;
    }
}

TEST(ProgresoLigaGeometria, LaPosicionDeUnEquipoAusenteEsElLargoDelOrden)
{
    const std::vector<uint16_t> orden = {20, 10, 30};
    const struct {
        uint16_t equipo;
        int posicion;
    } casos[] = {{20, 0}, {10, 1}, {30, 2}, {40, 3}};
    for (const auto& c : casos)
        EXPECT_EQ(PProg::Posicion(orden, c.equipo), c.posicion) << c.equipo;
}

TEST_F(ProgresoLiga, LasSeriesSiguenLasJornadasJugadasYLosDesplegablesDejanFueraLasSeries)
{
    CLigaProgreso& liga = Anadir(1000, {10, 20, 30, 40}, 6);
    liga.m_aOrdenes = {{10, 20, 30, 40}, {20, 10, 30}};
    ASSERT_NE(Abrir(10, 0), 0);
    PProg& p = *m_pPantalla;
    EXPECT_EQ(p.GetCompeticion(), 1000);
    EXPECT_EQ(p.Posiciones(0), (std::vector<int>{0, 1}));
    EXPECT_STREQ(p.Rotulo(0).GetText(), "Norte");
    EXPECT_STREQ(p.Rotulo(1).GetText(), tx_MIXED::TX_COMPARA);
    EXPECT_EQ(Opciones(1), (std::vector<uintptr_t>{20, 30, 40}));

    Elegir(1, 40);
    EXPECT_EQ(p.EquipoSerie(1), 40);
    // Club 40 left the second order: one row below its last place.
    EXPECT_EQ(p.Posiciones(1), (std::vector<int>{3, 3}));
    EXPECT_STREQ(p.Rotulo(1).GetText(), "Oeste");
    // Every drop-down leaves out the clubs of all series.
    for (int s = 0; s < PProg::kSeries; ++s)
        EXPECT_EQ(Opciones(s), (std::vector<uintptr_t>{20, 30})) << s;
    // The same club again changes nothing.
    Elegir(1, 40);
    EXPECT_EQ(p.EquipoSerie(1), 40);

    // The lines' points: 4 clubs and 6 matchdays on the 24-club chart.
    const std::vector<CPunto> cero = p.PuntosSerie(0);
    ASSERT_EQ(cero.size(), 2u);
    EXPECT_EQ(cero[0], CPunto(38 + 40, 179 + 48));
    EXPECT_EQ(cero[1], CPunto(38 + 40 + 80, 179 + 48 + 96));
    const std::vector<CPunto> uno = p.PuntosSerie(1);
    ASSERT_EQ(uno.size(), 2u);
    EXPECT_EQ(uno[0].y, 179 + 48 + 288);
    EXPECT_TRUE(p.PuntosSerie(2).empty());
}

TEST_F(ProgresoLiga, UnaJornadaEsUnPuntoYNingunaNingunaLinea)
{
    struct Caso {
        std::vector<std::vector<uint16_t>> ordenes;
        size_t puntos;
    };
    const Caso casos[] = {{{}, 0}, {{{30, 10, 20, 40}}, 1}, {{{30, 10, 20, 40}, {10, 30, 20, 40}, {10, 20, 30, 40}}, 3}};
    for (const Caso& c : casos) {
        CLigaProgreso& liga = Anadir(1000, {10, 20, 30, 40}, 6);
        liga.m_aOrdenes = c.ordenes;
        ASSERT_NE(Abrir(10, 0), 0);
        EXPECT_EQ(m_pPantalla->PuntosSerie(0).size(), c.puntos);
        m_pPantalla.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_aComps.clear();
    }
}

// After the first matchday each series' only place is a mark of 5 by 5 pixels in the series'
// colour round its point, which the chart shows where a lone pixel was lost.
TEST_F(ProgresoLiga, UnaSolaJornadaSeVeComoUnaMarca)
{
    CLigaProgreso& liga = Anadir(1000, {10, 20, 30, 40}, 6);
    liga.m_aOrdenes = {{30, 10, 20, 40}};
    ASSERT_NE(Abrir(10, 0), 0);
    Elegir(1, 40);
    CGFXSurface lienzo;
    ASSERT_TRUE(lienzo.Create(800, 600, 32));
    CGFXDrawContext dc(lienzo);
    dc.FillRect(CRectangulo(0, 0, 800, 600), CColor(128, 128, 128));
    m_pPantalla->PaintWindow(dc);
    for (int serie : {0, 1}) {
        SCOPED_TRACE(serie);
        const std::vector<CPunto> p = m_pPantalla->PuntosSerie(serie);
        ASSERT_EQ(p.size(), 1u);
        const uint32_t color = PProg::kColoresSerie[serie] & 0xFFFFFFu;
        int enColor = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                enColor += (lienzo.GetPixel(p[0].x + dx, p[0].y + dy) & 0xFFFFFFu) == color;
        EXPECT_EQ(enColor, 25);
    }
}

// Every series' line reads on the chart's light bands as on its dark ones (the white and the cyan
// lines were lost on the light ones, the black one on the dark), and a key in the series' colour
// beside its crest tells which club a line is: the captions and crests are all alike in colour.
TEST_F(ProgresoLiga, CadaLineaSeLeeYSuClaveJuntoAlEscudoDiceDeQuienEs)
{
    for (uint16_t club : {10, 20, 30, 40}) {
        SDisenoEscudo d;
        d.primario = {200, 30, 40};
        d.secundario = {250, 250, 250};
        ASSERT_TRUE(GrabarEscudoPrueba("miniesc", club, d, kAnchoEscudoMini, kAltoEscudoMini));
        CContextoJuego::m_pListaEquipos->GetEquipo(club)->LiberarEscudos();
    }
    CLigaProgreso& liga = Anadir(1000, {10, 20, 30, 40}, 6);
    // Each club keeps its place: four level lines, a row apart.
    liga.m_aOrdenes = {{10, 20, 30, 40}, {10, 20, 30, 40}, {10, 20, 30, 40}};
    ASSERT_NE(Abrir(10, 0), 0);
    Elegir(1, 20);
    Elegir(2, 30);
    Elegir(3, 40);
    PProg& p = *m_pPantalla;
    const CColor fondos[] = {CColor(200, 210, 225), CColor(20, 30, 60)};
    for (const CColor& fondo : fondos) {
        SCOPED_TRACE(fondo.R());
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(800, 600, 32));
        CGFXDrawContext dc(lienzo);
        dc.FillRect(CRectangulo(0, 0, 800, 600), fondo);
        p.PaintWindow(dc);
        // Some pixel across the line's middle reads 3:1 on the ground.
        auto seLee = [&](const CPunto& c) {
            for (int dy = -2; dy <= 2; ++dy)
                if (GFXContraste(CColor(lienzo.GetPixel(c.x, c.y + dy) & 0xFFFFFFu), fondo) >= 3.0)
                    return true;
            return false;
        };
        for (int a = 0; a < PProg::kSeries; ++a) {
            SCOPED_TRACE(a);
            const std::vector<CPunto> puntos = p.PuntosSerie(a);
            ASSERT_EQ(puntos.size(), 3u);
            EXPECT_TRUE(seLee(CPunto((puntos[0].x + puntos[1].x) / 2, puntos[0].y))) << "the line";
            const CRectangulo clave = p.ClaveSerie(a);
            ASSERT_FALSE(clave.IsEmpty());
            const CPunto medio((clave.left + clave.right) / 2, (clave.top + clave.bottom) / 2);
            EXPECT_EQ(lienzo.GetPixel(medio.x, medio.y) & 0xFFFFFFu, PProg::kColoresSerie[a] & 0xFFFFFFu);
            EXPECT_TRUE(seLee(medio)) << "the key";
        }
    }
    // Each key stands clear of every crest, caption, drop-down and other key, left of the sections'
    // panel.
    for (int a = 0; a < PProg::kSeries; ++a) {
        const CRectangulo clave = p.ClaveSerie(a);
        EXPECT_LE(clave.right, 670) << a;
        for (int b = 0; b < PProg::kSeries; ++b) {
            EXPECT_TRUE(clave.Interseccion(p.Rotulo(b).GetRect()).IsEmpty()) << a << " " << b;
            EXPECT_TRUE(clave.Interseccion(p.Desplegable(b).GetRect()).IsEmpty()) << a << " " << b;
            EXPECT_TRUE(clave.Interseccion(p.Escudo(b).GetRect()).IsEmpty()) << a << " " << b;
            if (b != a)
                EXPECT_TRUE(clave.Interseccion(p.ClaveSerie(b)).IsEmpty()) << a << " " << b;
        }
    }
}

// Before the first matchday the chart, which has no line to draw, says so inside its drawing area;
// once a matchday is played the note is gone.
TEST_F(ProgresoLiga, SinJornadasLaGraficaLoDice)
{
    const struct {
        std::vector<std::vector<uint16_t>> ordenes;
        bool nota;
    } casos[] = {{{}, true}, {{{30, 10, 20, 40}}, false}};
    for (const auto& c : casos) {
        CLigaProgreso& liga = Anadir(1000, {10, 20, 30, 40}, 6);
        liga.m_aOrdenes = c.ordenes;
        ASSERT_NE(Abrir(10, 0), 0);
        const PProg::CGeometria& g = m_pPantalla->Geometria();
        const CRectangulo area(g.x0, g.y0, g.x0 + g.ancho, g.y0 + g.alto);
        int notas = 0;
        for (const GFXLlamadaDibujo& l : PintarLlamadasTexto(*m_pPantalla, 800, 600))
            if (l.texto == tx_pantallaprogresoliga::TEXT_SINJORNADAS) {
                ++notas;
                EXPECT_TRUE(area.left <= l.rc.left && l.rc.right <= area.right && area.top <= l.rc.top &&
                            l.rc.bottom <= area.bottom)
                    << "the note stands inside the chart";
            }
        EXPECT_EQ(notas, c.nota ? 1 : 0) << c.ordenes.size() << " matchdays";
        m_pPantalla.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_aComps.clear();
    }
    EXPECT_STRNE(tx_pantallaprogresoliga::TEXT_SINJORNADAS, "");
}

// The chart's scales: every place from 1 to n in the picture's left margin, each level with the
// points of a club in that place, and the matchdays along its top margin over their columns, the
// first always and the others as often as they fit without running into each other; none is cut.
TEST_F(ProgresoLiga, LasEscalasNombranLosPuestosYLasJornadas)
{
    const struct {
        int equipos, jornadas;
    } casos[] = {{18, 34}, {20, 38}, {22, 42}, {24, 46}, {4, 6}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.equipos) + " clubs");
        std::vector<uint16_t> ids;
        for (int k = 0; k < c.equipos; ++k)
            ids.push_back(static_cast<uint16_t>(k < 4 ? 10 * (k + 1) : 100 + k));
        CLigaProgreso& liga = Anadir(1000, ids, c.jornadas);
        // Club 10 in every place in turn, one matchday each, so that its points meet every row.
        for (int j = 0; j < std::min(c.equipos, c.jornadas); ++j) {
            std::vector<uint16_t> orden(ids.begin() + 1, ids.end());
            orden.insert(orden.begin() + j, 10);
            liga.m_aOrdenes.push_back(orden);
        }
        ASSERT_NE(Abrir(10, 0), 0);
        const PProg::CGeometria& g = m_pPantalla->Geometria();
        const std::vector<CPunto> puntos = m_pPantalla->PuntosSerie(0);

        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(800, 600, 32));
        CGFXDrawContext fondo(lienzo);
        fondo.FillRect(CRectangulo(0, 0, 800, 600), CColor(200, 210, 225));
        std::vector<CRectangulo> puestos(static_cast<size_t>(c.equipos)), jornadas;
        std::vector<int> numerosJornada;
        for (const GFXTextoDibujado& t : PintarComprobandoTextos(*m_pPantalla, lienzo)) {
            if (t.lineas.size() != 1 || t.texto.empty() ||
                !std::all_of(t.texto.begin(), t.texto.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
                continue;
            const CRectangulo& tinta = t.lineas[0];
            const int n = std::stoi(t.texto);
            if (tinta.left >= g.x && tinta.right <= g.x0 && tinta.top >= g.y0 && tinta.bottom <= g.y0 + g.alto + 8) {
                ASSERT_GE(n, 1);
                ASSERT_LE(n, c.equipos);
                puestos[static_cast<size_t>(n - 1)] = tinta;
            } else if (tinta.top >= g.y && tinta.bottom <= g.y0 && tinta.left >= g.x0 - 10) {
                jornadas.push_back(tinta);
                numerosJornada.push_back(n);
            }
        }
        for (int p = 0; p < c.equipos; ++p) {
            const CRectangulo& r = puestos[static_cast<size_t>(p)];
            ASSERT_FALSE(r.IsEmpty()) << "place " << p + 1 << " is not named";
            if (p < static_cast<int>(puntos.size()))
                EXPECT_NEAR((r.top + r.bottom) / 2, puntos[static_cast<size_t>(p)].y, 3) << "place " << p + 1;
        }
        ASSERT_FALSE(numerosJornada.empty());
        EXPECT_EQ(numerosJornada.front(), 1);
        EXPECT_GE(numerosJornada.size(), static_cast<size_t>(std::min(c.jornadas, 6)));
        for (size_t k = 0; k < jornadas.size(); ++k) {
            const int j = numerosJornada[k];
            ASSERT_LE(j, c.jornadas);
            const int x = g.x0 + (g.ancho / c.jornadas) / 2 + (j - 1) * g.ancho / c.jornadas;
            EXPECT_NEAR((jornadas[k].left + jornadas[k].right) / 2, x, 2) << "matchday " << j;
            if (k > 0)
                EXPECT_GT(jornadas[k].left, jornadas[k - 1].right + 1)
                    << "matchday " << j << " runs into the one before";
        }
        m_pPantalla.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_aComps.clear();
    }
}

TEST(ProgresoLigaGeometria, LasJornadasSeNombranCadaUnaDosCincoODiez)
{
    const struct {
        int sitio, ancho, paso;
    } casos[] = {{20, 16, 1}, {16, 16, 1}, {12, 16, 2}, {4, 16, 5}, {2, 16, 10}, {1, 16, 10}};
    for (const auto& c : casos)
        EXPECT_EQ(PProg::PasoRotulos(c.sitio, c.ancho), c.paso) << c.sitio << " px for " << c.ancho;
}

TEST_F(ProgresoLiga, LaCompeticionDelValorOLaPrimeraLigaDelEquipo)
{
    Anadir(1000, {20, 30}, 4);
    CLigaProgreso& segunda = Anadir(1001, {10, 40}, 4);
    segunda.m_aOrdenes = {{40, 10}};
    // No value: the first league that holds the club.
    ASSERT_NE(Abrir(10, 0), 0);
    EXPECT_EQ(m_pPantalla->GetCompeticion(), 1001);
    EXPECT_EQ(m_pPantalla->Posiciones(0), (std::vector<int>{1}));
    // A value names the competition and part; a club outside it leaves the first series empty.
    ASSERT_NE(Abrir(10, 1000 << 16), 0);
    EXPECT_EQ(m_pPantalla->GetCompeticion(), 1000);
    EXPECT_EQ(m_pPantalla->EquipoSerie(0), 0);
    EXPECT_EQ(m_pPantalla->Geometria().imagen, PProg::GeometriaPorEquipos(2).imagen);
    // No league holds the club: nothing to show.
    CContextoJuego::m_pListaCompeticiones->LiberarListas();
    m_aComps.clear();
    Anadir(1000, {20, 30}, 4);
    EXPECT_EQ(Abrir(10, 0), 0);
}

}  // namespace
