// The Argentine first division's standings page: the tournament of the opening matchday, the tournament
// buttons, the figures counted over the tournament shown, the relegation averages view with the history
// of the two seasons before and the statistics popup numbered over the season.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "comun/botones_en_imagen.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "competitions/argentina/ligaargentina.h"
#include "competitions/argentina/ligaargentinab.h"
#include "entorno_clasificacion.h"
#include "screens/competitions/clasificacionarg.h"
#include "texts/tablas.h"
#include "texts/tx_MIXED.h"

namespace {

class ClasificacionArg : public PruebaClasificacion {
protected:
    void SetUp() override
    {
        PruebaClasificacion::SetUp();
        ClubesNumerados(CLigaArgentina::kEquiposDefecto, 3);
    }
    CPaginaClasificacionArg* Pagina() { return PaginaCreada<CPaginaClasificacionArg>(m_Liga); }
    // Matchdays [desde, hasta) played, every match 0-0; today the day after the last of them.
    void EmpatesHasta(int desde, int hasta)
    {
        for (int j = desde; j < hasta; ++j)
            for (int i = 0; i < m_Liga.GetPartidosPorJornada(); ++i) {
                CPartido* p = m_Liga.Partido(j, i);
                p->m_nGolesLocal = p->m_nGolesVisitante = 0;
                p->m_bJugado = 1;
            }
        CNXDate hoy = m_Liga.GetFechaJornadaArg(hasta - 1);
        hoy.SumarDias(1);
        Hoy(hoy);
    }
    // The team's match of matchday j, written from its side.
    CPartido* Resultado(int j, uint16_t equipo, int propios, int ajenos)
    {
        for (int i = 0; i < m_Liga.GetPartidosPorJornada(); ++i) {
            CPartido* p = m_Liga.Partido(j, i);
            if (p->m_nLocal != equipo && p->m_nVisitante != equipo)
                continue;
            p->m_nGolesLocal = static_cast<uint8_t>(p->m_nLocal == equipo ? propios : ajenos);
            p->m_nGolesVisitante = static_cast<uint8_t>(p->m_nLocal == equipo ? ajenos : propios);
            return p;
        }
        return nullptr;
    }
    uint16_t Rival(int j, uint16_t equipo)
    {
        for (int i = 0; i < m_Liga.GetPartidosPorJornada(); ++i) {
            const CPartido* p = m_Liga.Partido(j, i);
            if (p->m_nLocal == equipo)
                return p->m_nVisitante;
            if (p->m_nVisitante == equipo)
                return p->m_nLocal;
        }
        return 0;
    }
    static int Fila(CPaginaClasificacionArg& p, uint16_t equipo)
    {
        for (int r = 0; r < CPaginaClasificacionArg::kFilas; ++r)
            if (p.Fila(r).Fila().m_nEquipo == equipo)
                return r;
        return -1;
    }
    static void Pulsar(CGFXButtonControl& b)
    {
        GFXPostClick(&b);
        GFXProcesarMensajes();
    }
    CLigaArgentina m_Liga;
};

TEST_F(ClasificacionArg, AntesDeCualquierJornadaElAperturaEnElOrdenDeLaLiga)
{
    CNXDate antes = m_Liga.GetFechaJornadaArg(0);
    antes.SumarDias(-2);
    Hoy(antes);
    CPaginaClasificacionArg* p = Pagina();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetJornada(), 1u);
    EXPECT_EQ(p->Barra().GetMaximo(), 1u);
    EXPECT_STREQ(p->Barra().EtiquetaTitulo().GetText(), tx_MIXED::TX_LIGA_ARG);
    EXPECT_EQ(p->Fila(0).GetRect().top, 19) << "rows three pixels lower than the other pages'";
    for (int r = 0; r < CPaginaClasificacionArg::kFilas; ++r) {
        EXPECT_EQ(p->Fila(r).Fila().m_nEquipo, CLigaArgentina::kEquiposDefecto[r]) << r;
        EXPECT_EQ(p->Fila(r).Fila().m_nTendencia, 1u) << r;
        EXPECT_EQ(p->Fila(r).Fila().m_nJugados, 0) << r;
        EXPECT_FALSE(p->Promedio(r).IsCreated()) << r;
    }
    EXPECT_TRUE(p->Selector().BotonApertura().IsCreated());
    EXPECT_FALSE(p->Selector().BotonClausura().IsCreated()) << "opened in the Apertura";
    EXPECT_EQ(p->Selector().BotonApertura().GetCheck(), 1);

    // The averages of the two seasons before: 9001 had 59 and 47 points from 38 matches each,
    // (59 + 47) / 76 = 1.3947...; 9014 has a history of no matches.
    Pulsar(p->Selector().BotonPromedios());
    ASSERT_TRUE(p->Selector().Promedios());
    EXPECT_EQ(p->GetJornada(), 1u);
    const int r9001 = Fila(*p, 9001), r9014 = Fila(*p, 9014);
    ASSERT_GE(r9001, 0);
    ASSERT_GE(r9014, 0);
    EXPECT_STREQ(p->Promedio(r9001).GetText(), "1,395");
    EXPECT_STREQ(p->Promedio(r9014).GetText(), "0,000");
    // With each language's decimal mark: the point read as a thousands' mark in Spanish and French.
    {
        CIdiomaRestaurado idioma(true);
        for (auto [lengua, visto] : {std::pair{3, "1.395"}, {5, "1,395"}, {7, "1,395"}, {4, "1,395"}}) {
            textos::principal::AplicarIdiomaJuego(lengua);
            Pulsar(p->Selector().BotonPromedios());
            Pulsar(p->Selector().BotonPromedios());
            ASSERT_TRUE(p->Selector().Promedios());
            EXPECT_STREQ(p->Promedio(Fila(*p, 9001)).GetText(), visto) << "language " << lengua;
        }
    }
    EXPECT_EQ(p->Promedio(0).GetRect(), CRectangulo(410, 167, 460, 181));
    Pulsar(p->Selector().BotonPromedios());
    EXPECT_FALSE(p->Promedio(0).IsCreated()) << "the boxes go with the averages view";
}

TEST_F(ClasificacionArg, LosPromediosCuentanLaTemporadaYLasDosAnteriores)
{
    // Five matchdays, every other match 0-0: 9001 wins three, draws one and loses one (10 points from 5
    // matches); a club with an empty history that never meets it does the same.
    EmpatesHasta(0, 5);
    uint16_t otro = 0;
    for (uint16_t t : {9014, 9026, 9046}) {
        bool seCruzan = false;
        for (int j = 0; j < 5; ++j)
            seCruzan = seCruzan || Rival(j, 9001) == t;
        if (!seCruzan) {
            otro = t;
            break;
        }
    }
    ASSERT_NE(otro, 0);
    const int goles[5][2] = {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {0, 1}};
    for (int j = 0; j < 5; ++j) {
        ASSERT_NE(Resultado(j, 9001, goles[j][0], goles[j][1]), nullptr);
        ASSERT_NE(Resultado(j, otro, goles[j][0], goles[j][1]), nullptr);
    }
    CPaginaClasificacionArg* p = Pagina();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->GetJornada(), 5u);
    EXPECT_EQ(p->Fila(Fila(*p, 9001)).Fila().m_nPuntos, 10);
    Pulsar(p->Selector().BotonPromedios());
    EXPECT_EQ(p->GetJornada(), 5u) << "the toggle keeps the matchday";
    // (10 + 59 + 47) / (5 + 38 + 38) = 1.4320...; 10 points from 5 matches alone: 2.000.
    EXPECT_STREQ(p->Promedio(Fila(*p, 9001)).GetText(), "1,432");
    EXPECT_STREQ(p->Promedio(Fila(*p, otro)).GetText(), "2,000");
    // The rows stand by average, best first; the figures beside them are still the tournament's.
    double anterior = 1e9;
    for (int r = 0; r < CPaginaClasificacionArg::kFilas; ++r) {
        ASSERT_TRUE(p->Promedio(r).IsCreated()) << r;
        std::string cifra = p->Promedio(r).GetText();
        std::replace(cifra.begin(), cifra.end(), ',', '.');
        const double v = std::atof(cifra.c_str());
        EXPECT_LE(v, anterior + 1e-9) << r;
        anterior = v;
        EXPECT_EQ(p->Fila(r).Fila().m_nJugados, 5) << r;
    }
    EXPECT_EQ(Fila(*p, otro), 0) << "2.000 is the best average";
}

TEST_F(ClasificacionArg, ElClausuraYSusBotones)
{
    EmpatesHasta(0, 25);
    // One club loses its first Apertura match 0-1 (below first place of the Apertura's final table) and
    // wins its Clausura matches 2-0.
    const uint16_t lider = CLigaArgentina::kEquiposDefecto[5];
    ASSERT_NE(Resultado(0, lider, 0, 1), nullptr);
    for (int j = 19; j < 25; ++j)
        ASSERT_NE(Resultado(j, lider, 2, 0), nullptr);
    CPaginaClasificacionArg* p = Pagina();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->GetJornada(), 25u);
    EXPECT_EQ(p->InicioTorneo(), 19);
    EXPECT_STREQ(p->Barra().EtiquetaValor().GetText(), "6") << "the bar counts within the tournament";
    ASSERT_TRUE(p->Selector().BotonClausura().IsCreated());
    EXPECT_EQ(p->Selector().BotonClausura().GetCheck(), 1);
    EXPECT_EQ(p->Selector().BotonApertura().GetCheck(), 0);
    EXPECT_EQ(p->Fila(0).Fila().m_nEquipo, lider);
    EXPECT_EQ(p->Fila(0).Fila().m_nJugados, 6) << "only the Clausura's matches";
    EXPECT_EQ(p->Fila(0).Fila().m_nPuntos, 18);

    // The popup lists only Clausura matches, numbered over the season, and names the season matchday.
    CVistaPopup v;
    EjecutarEstadisticas(m_Pantalla, v, [&] { p->Estadisticas(lider, EstadisticasClasificacion::kGanados); });
    ASSERT_TRUE(v.abierto);
    EXPECT_EQ(v.jornadas, (std::vector<int32_t>{20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(v.pie, std::string(tx_MIXED::TX_DATJOR) + " 25");

    // The Clausura button while the Clausura is shown changes nothing; the Apertura button shows its
    // first matchday; the Clausura button then shows matchday 20, counted 1 on the bar.
    Pulsar(p->Selector().BotonClausura());
    EXPECT_EQ(p->GetJornada(), 25u);
    Pulsar(p->Selector().BotonApertura());
    EXPECT_EQ(p->GetJornada(), 1u);
    EXPECT_EQ(p->InicioTorneo(), 0);
    EXPECT_EQ(p->Selector().BotonApertura().GetCheck(), 1);
    EXPECT_EQ(p->Selector().BotonClausura().GetCheck(), 0);
    for (int r = 0; r < CPaginaClasificacionArg::kFilas; ++r)
        EXPECT_EQ(p->Fila(r).Fila().m_nTendencia, 1u) << "Apertura matchday 1: " << r;
    Pulsar(p->Selector().BotonClausura());
    EXPECT_EQ(p->GetJornada(), 20u);
    EXPECT_STREQ(p->Barra().EtiquetaValor().GetText(), "1");
    EXPECT_EQ(p->Fila(0).Fila().m_nEquipo, lider);
    EXPECT_EQ(p->Fila(0).Fila().m_nJugados, 1);
    EXPECT_EQ(p->Fila(0).Fila().m_nTendencia, 0) << "up from the Apertura's final table, all level";
}

// The Apertura and Clausura buttons take their clicks on their pictures alone: their boxes were eight
// pixels wider than the pictures, so that a click right of APERTURA pressed it.
TEST_F(ClasificacionArg, LosBotonesDelTorneoSoloSobreSuImagen)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    EmpatesHasta(0, 25);
    CPaginaClasificacionArg* p = Pagina();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->Selector().BotonApertura().IsCreated());
    const CGFXSurface* imagen = p->Selector().BotonApertura().GetImage(0);
    ASSERT_TRUE(imagen && !imagen->IsEmpty());
    for (const SBotonFueraDeImagen& f : BotonesFueraDeImagen(p->Selector()))
        ADD_FAILURE() << DescribirBotonFueraDeImagen(f);
}

// The tournament buttons' captions keep clear of the buttons' borders in every language: the German
// averages' "DURCHSCHNITT" ran over both ends of its button.
TEST_F(ClasificacionArg, LosTextosDeLosBotonesDelTorneoNoPisanSuBorde)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    EmpatesHasta(0, 25);
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        CPaginaClasificacionArg* p = Pagina();
        ASSERT_NE(p, nullptr);
        for (CGFXButtonControl* b : {&p->Selector().BotonApertura(), &p->Selector().BotonClausura(),
                                     &p->Selector().BotonPromedios()}) {
            if (!b->IsCreated())
                continue;
            SCOPED_TRACE(testing::Message() << "language " << lengua << ": " << b->GetText());
            ASSERT_NE(b->GetFont(), nullptr);
            EXPECT_LE(b->GetFont()->TextWidth(b->GetText()), b->Width() - 8) << "over the button's border";
        }
    }
}

}  // namespace

namespace {

class ClasificacionArgB : public PruebaClasificacion {
protected:
    void SetUp() override
    {
        PruebaClasificacion::SetUp();
        for (int g = 0; g < 2; ++g)
            ClubesNumerados(m_Liga.Grupo(g)->m_aEquipos, 3);
    }
    CPaginaClasificacionArgB* Pagina(int indice) { return PaginaCreada<CPaginaClasificacionArgB>(m_Liga, indice); }
    CLigaArgentinaB m_Liga;
};

TEST_F(ClasificacionArgB, CadaGrupoConSusFilasYSusJornadas)
{
    Hoy(CNXDate(1, 1, 2030));
    const struct {
        int indice;
        uint16_t grupo;
        int filas;
        uint32_t jornadas;
    } casos[] = {{-1, 0, 16, 30}, {0, 0, 16, 30}, {1, 1, 18, 34}, {2, 1, 18, 34}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.indice);
        CPaginaClasificacionArgB* p = Pagina(c.indice);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetGrupoLiga(), c.grupo);
        ASSERT_EQ(p->NumFilas(), c.filas);
        EXPECT_EQ(p->GetJornada(), 1u) << "nothing played";
        for (int r = 0; r < c.filas; ++r) {
            EXPECT_EQ(p->Fila(r).Fila().m_nEquipo, m_Liga.Grupo(c.grupo)->m_aEquipos[r]) << r;
            EXPECT_EQ(p->Fila(r).Fila().m_nTendencia, 1u) << r;
        }
        p->PonerJornada(c.jornadas + 1);
        EXPECT_EQ(p->GetJornada(), 1u);
        p->PonerJornada(20);
        EXPECT_STREQ(p->Barra().EtiquetaValor().GetText(), "20") << "no tournament offset";
        p->PonerJornada(c.jornadas);
        EXPECT_EQ(p->GetJornada(), c.jornadas);
    }
}

TEST_F(ClasificacionArgB, UnaJornadaAplazadaCuentaPorSuFecha)
{
    CGrupoArgentinaB& g = *m_Liga.Grupo(0);
    // Matchdays 1 to 3 drawn 0-0; matchday 6 moved to the day after matchday 2's date and played, its
    // first home side winning 3-0.
    for (int j : {0, 1, 2, 5})
        for (int i = 0; i < g.m_nPorJornada; ++i) {
            CPartido* p = g.Partido(j, i);
            p->m_nGolesLocal = p->m_nGolesVisitante = 0;
            p->m_bJugado = 1;
        }
    CNXDate movida = g.m_aFechasJornada[1];
    movida.SumarDias(1);
    ASSERT_TRUE(movida < g.m_aFechasJornada[2]);
    g.m_aFechasJornada[5] = movida;
    CPartido* ganado = g.Partido(5, 0);
    ganado->m_nGolesLocal = 3;
    const uint16_t x = ganado->m_nLocal;
    CNXDate hoy = g.m_aFechasJornada[2];
    hoy.SumarDias(1);
    Hoy(hoy);

    CPaginaClasificacionArgB* p = Pagina(0);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->GetJornada(), 3u);
    EXPECT_EQ(p->Barra().GetMaximo(), 3u);
    // Matchday 3's table holds the moved matchday: x leads with three draws and the win.
    EXPECT_EQ(p->Fila(0).Fila().m_nEquipo, x);
    EXPECT_EQ(p->Fila(0).Fila().m_nJugados, 4);
    EXPECT_EQ(p->Fila(0).Fila().m_nPuntos, 6);
    // The popup lists it among the matches up to matchday 3, numbered by the matchday of its date.
    CVistaPopup v;
    EjecutarEstadisticas(m_Pantalla, v, [&] { p->Estadisticas(x, EstadisticasClasificacion::kJugados); });
    ASSERT_TRUE(v.abierto);
    EXPECT_EQ(v.jornadas, (std::vector<int32_t>{1, 2, 3, 2}));
    EXPECT_EQ(v.pie, std::string(tx_MIXED::TX_DATJOR) + " 3");
    // Matchday 2's date comes before the moved one: two draws only.
    p->PonerJornada(2);
    const std::vector<int> filas = [&] {
        std::vector<int> f;
        for (int r = 0; r < p->NumFilas(); ++r)
            if (p->Fila(r).Fila().m_nEquipo == x)
                f.push_back(r);
        return f;
    }();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(p->Fila(filas[0]).Fila().m_nJugados, 2);
    EXPECT_EQ(p->Fila(filas[0]).Fila().m_nPuntos, 2);
}

}  // namespace
