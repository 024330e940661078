// The league matchday page made from its table of members: the opening matchday of each family, the
// scores held back while a match of the matchday is unplayed, the strip's arrows at both ends, the
// matchday followed by the strip and a league with more matches per matchday than the page holds.
#include <vector>

#include "competitions/argentina/ligaargentina.h"
#include "competitions/argentina/ligaargentinab.h"
#include "competitions/espana/liga1.h"
#include "competitions/espana/liga2.h"
#include "competitions/inglaterra/premierleague.h"
#include "competitions/mundial/simumundi.h"
#include "entorno_clasificacion.h"
#include "screens/competitions/jornadaliga.h"
#include "screens/competitions/widgets/paginaspantalla.h"

namespace {

class JornadaLiga : public PruebaClasificacion {
protected:
    void SetUp() override
    {
        PruebaClasificacion::SetUp();
        ClubesNumerados(CLiga2::kEquiposDefecto, 40);
    }
    void TearDown() override
    {
        for (CPaginaCompeticion* p : m_aPaginasCompeticion)
            LiberarPagina(p);
        PruebaClasificacion::TearDown();
    }
    // The league's matchday page from its maker, opened on the test screen; null when either fails.
    CPaginaJornadaLiga* Pagina(CCompeticion& liga, int grupo = 0)
    {
        CPaginaCompeticion* base = liga.CrearPaginaPrincipal(grupo);
        if (!base)
            return nullptr;
        m_aPaginasCompeticion.push_back(base);
        auto* p = dynamic_cast<CPaginaJornadaLiga*>(base);
        return p && p->Abrir(&m_Pantalla, &liga, 1, 0) ? p : nullptr;
    }
    std::vector<CPaginaCompeticion*> m_aPaginasCompeticion;
};

TEST_F(JornadaLiga, LaJornadaInicialDeCadaFamilia)
{
    // The Spanish page: the matchdays dated before today; on a matchday's own date, the one before.
    CLiga2 segunda;
    ASSERT_TRUE(segunda.PonerEquipos(22, CLiga2::kEquiposDefecto));
    ASSERT_TRUE(segunda.GenerarCalendarioInicial());
    segunda.PonerFechasTemporada();
    ASSERT_EQ(segunda.NumJornadas(), 42);
    CNXDate antes = segunda.FechaJornada(0);
    antes.SumarDias(-3);
    CNXDate despues3 = segunda.FechaJornada(2);
    despues3.SumarDias(1);
    CNXDate fin = segunda.FechaJornada(41);
    fin.SumarDias(1);
    const struct {
        CNXDate hoy;
        uint32_t jornada;
    } espana[] = {
        {antes, 1}, {segunda.FechaJornada(0), 1}, {segunda.FechaJornada(2), 2}, {despues3, 3}, {fin, 42},
    };
    for (const auto& c : espana) {
        SCOPED_TRACE(c.jornada);
        Hoy(c.hoy);
        CPaginaJornadaLiga* p = Pagina(segunda);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetJornada(), c.jornada);
        EXPECT_EQ(p->Tira().GetMaximo(), 42u);
    }

    // A league-base page: the matchday after the last fully played one, whatever the date.
    CLigaAbierta<CFrance1> francia;
    const struct {
        int jugadas;
        uint32_t jornada;
    } plantilla[] = {{0, 1}, {5, 5}, {francia.GetNumJornadasLiga(), static_cast<uint32_t>(francia.GetNumJornadasLiga())}};
    for (const auto& c : plantilla) {
        SCOPED_TRACE(c.jugadas);
        francia.EmpatesHasta(c.jugadas);
        CPaginaJornadaLiga* p = Pagina(francia);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetJornada(), c.jornada);
    }
}

// The virtual league: as many matches as its entrants make pairs, opening after the last fully played
// matchday whatever the date.
TEST_F(JornadaLiga, LaLigaVirtualAbreTrasSuUltimaJornadaCompleta)
{
    const struct {
        int equipos, jugadas;
        uint32_t jornada;
    } casos[] = {{4, 0, 1}, {4, 2, 2}, {20, 5, 5}, {20, 38, 38}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.equipos * 100 + c.jugadas);
        CSimuMundiLiga liga;
        ASSERT_TRUE(liga.Configurar(c.equipos, CLiga2::kEquiposDefecto, false));
        ASSERT_TRUE(liga.ConstruirCalendario());
        for (int j = 0; j < c.jugadas; ++j)
            for (int i = 0; i < liga.GetPartidosPorJornada(); ++i)
                liga.Partido(j, i)->m_bJugado = 1;
        // The next matchday partly played does not count.
        if (c.jugadas < liga.GetNumJornadasLiga())
            liga.Partido(c.jugadas, 0)->m_bJugado = 1;
        CPaginaJornadaLiga* p = Pagina(liga);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetJornada(), c.jornada);
        EXPECT_EQ(p->NumPartidos(), c.equipos / 2);
        EXPECT_EQ(p->Tira().GetMaximo(), static_cast<uint32_t>(liga.GetNumJornadasLiga()));
        EXPECT_EQ(p->Panel().MostrarResultado(), c.jugadas > 0);
        EXPECT_EQ(p->Panel().Partido(0), liga.Partido(static_cast<int>(c.jornada) - 1, 0));
    }
}

// The Argentine second division: the page of the group its index names, with that group's matches.
TEST_F(JornadaLiga, CadaGrupoDeLaSegundaArgentina)
{
    CLigaArgentinaB liga;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < liga.Grupo(1)->GetPartidosPorJornada(); ++i)
            liga.Grupo(1)->Partido(j, i)->m_bJugado = 1;
    const struct {
        int indice, grupo, partidos;
        uint32_t jornadas, inicial;
    } casos[] = {{0, 0, 8, 30, 1}, {1, 1, 9, 34, 4}, {5, 1, 9, 34, 4}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.indice);
        CPaginaJornadaLiga* p = Pagina(liga, c.indice);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->NumPartidos(), c.partidos);
        EXPECT_EQ(p->Tira().GetMaximo(), c.jornadas);
        EXPECT_EQ(p->GetJornada(), c.inicial);
        EXPECT_EQ(p->Panel().Partido(0), liga.Grupo(c.grupo)->Partido(static_cast<int>(c.inicial) - 1, 0));
    }
}

// The Argentine first division by halves: the season's matchday after the last complete one, past the
// Apertura's 19 shown in the Clausura with the strip counting within the half.
TEST_F(JornadaLiga, LaPrimeraArgentinaAbreEnLaMitadDeSuJornada)
{
    const struct {
        int jugadas;
        bool clausura;
        uint32_t jornada;
    } casos[] = {{0, false, 1}, {12, false, 12}, {19, false, 19}, {25, true, 6}, {38, true, 19}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.jugadas);
        CLigaArgentina liga;
        ASSERT_EQ(liga.GetNumJornadasLiga(), 38);
        for (int j = 0; j < c.jugadas; ++j)
            for (int i = 0; i < liga.GetPartidosPorJornada(); ++i)
                liga.Partido(j, i)->m_bJugado = 1;
        CPaginaJornadaLiga* p = Pagina(liga);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Clausura(), c.clausura);
        EXPECT_EQ(p->GetJornada(), c.jornada);
        EXPECT_EQ(p->Tira().GetActual(), c.jornada);
        EXPECT_EQ(p->Tira().GetMaximo(), 19u);
        EXPECT_EQ(p->NumPartidos(), 10);
        const int temporada = static_cast<int>(c.jornada) - 1 + (c.clausura ? 19 : 0);
        EXPECT_EQ(p->Panel().Partido(0), liga.Partido(temporada, 0));
        EXPECT_EQ(p->Panel().MostrarResultado(), c.jugadas > 0);
        EXPECT_EQ(p->Mitades().BotonApertura().GetCheck() != 0, !c.clausura);
        EXPECT_EQ(p->Mitades().BotonClausura().GetCheck() != 0, c.clausura);
    }
}

// The half buttons: the checked one changes nothing, the other shows its half's first matchday; the
// strip steps within the half and a matchday past the season is ignored.
TEST_F(JornadaLiga, LosBotonesDeMitadYLaTiraDentroDeLaMitad)
{
    CLigaArgentina liga;
    for (int j = 0; j < 25; ++j)
        for (int i = 0; i < liga.GetPartidosPorJornada(); ++i)
            liga.Partido(j, i)->m_bJugado = 1;
    CPaginaJornadaLiga* p = Pagina(liga);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->Clausura());
    ASSERT_EQ(p->GetJornada(), 6u);
    auto pulsar = [](CGFXButtonControl& b) {
        GFXPostClick(&b);
        GFXProcesarMensajes();
    };
    pulsar(p->Mitades().BotonClausura());
    EXPECT_TRUE(p->Clausura());
    EXPECT_EQ(p->GetJornada(), 6u) << "the half shown stays on its matchday";
    pulsar(p->Mitades().BotonApertura());
    EXPECT_FALSE(p->Clausura());
    EXPECT_EQ(p->GetJornada(), 1u);
    EXPECT_EQ(p->Tira().GetActual(), 1u);
    EXPECT_EQ(p->Panel().Partido(0), liga.Partido(0, 0));
    EXPECT_TRUE(p->Mitades().BotonApertura().GetCheck() != 0);
    EXPECT_FALSE(p->Mitades().BotonClausura().GetCheck() != 0);
    pulsar(p->Tira().FlechaSiguiente());
    EXPECT_EQ(p->GetJornada(), 2u);
    EXPECT_EQ(p->Panel().Partido(0), liga.Partido(1, 0));
    // From Apertura matchday 2 to the Clausura: its matchday 1 is the season's 20th, played.
    pulsar(p->Mitades().BotonClausura());
    EXPECT_TRUE(p->Clausura());
    EXPECT_EQ(p->GetJornada(), 1u);
    EXPECT_EQ(p->Panel().Partido(0), liga.Partido(19, 0));
    EXPECT_TRUE(p->Panel().MostrarResultado());
    // Clausura matchday 7 is the season's 26th, not played; the half's last has no forward arrow.
    p->PonerJornada(7);
    EXPECT_EQ(p->Panel().Partido(0), liga.Partido(25, 0));
    EXPECT_FALSE(p->Panel().MostrarResultado());
    p->PonerJornada(19);
    EXPECT_EQ(p->Panel().Partido(0), liga.Partido(37, 0));
    EXPECT_FALSE(p->Tira().FlechaSiguiente().IsEnabled());
    p->PonerJornada(60);
    EXPECT_EQ(p->GetJornada(), 19u) << "a matchday past the season changes nothing";
    EXPECT_EQ(p->Panel().Partido(0), liga.Partido(37, 0));
}

// The Premier League steps through its match dates: the strip shows each date as day/month/year and the
// panel that date's matches, with scores only before the date of the first unplayed match.
TEST_F(JornadaLiga, LaPremierPasaDeFechaEnFecha)
{
    const uint16_t* const e = CPremierLeague::kEquiposIniciales;
    const CNXDate d1(5, 8, 2000), miercoles(9, 8, 2000), d2(12, 8, 2000), d3(19, 8, 2000), d4(26, 8, 2000);
    // The fourth date's D-A is played but C-A, listed after it, is not: three dates are complete.
    CPremierAbierta liga;
    liga.Calendario({
        {e[0], e[1], 2, 0, true, d1},
        {e[2], e[3], 1, 0, true, d1},
        {e[1], e[2], 3, 1, true, d2},
        {e[3], e[0], 0, 2, true, d4},
        {e[0], e[2], 1, 0, true, d3},
        {e[1], e[3], 0, 0, true, miercoles},
        {e[2], e[0], 2, 2, false, d4},
    });
    ASSERT_EQ(liga.GetNumFechasLiga(), 5);
    ASSERT_EQ(liga.UltimaFechaJugada(), 3);
    CPaginaCompeticion* base = liga.CrearPaginaPrincipal(0);
    ASSERT_NE(base, nullptr);
    m_aPaginasCompeticion.push_back(base);
    auto* p = dynamic_cast<CPaginaFechasLiga*>(base);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->Abrir(&m_Pantalla, &liga, 1, 0));
    EXPECT_EQ(p->Tira().GetMaximo(), 5u);
    EXPECT_EQ(p->GetJornada(), 4u);
    const struct {
        uint32_t fecha;
        const char* texto;
        int partidos, primero;
        bool resultados, anterior, siguiente;
    } casos[] = {
        {4, "19/8/2000", 1, 4, true, true, true},  // the page opens on the last complete date
        {1, "5/8/2000", 2, 0, true, false, true},
        {2, "9/8/2000", 1, 5, true, true, true},
        {3, "12/8/2000", 1, 2, true, true, true},
        {5, "26/8/2000", 2, 3, false, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        p->PonerJornada(c.fecha);
        EXPECT_EQ(p->GetJornada(), c.fecha);
        EXPECT_STREQ(p->Tira().EtiquetaValor().GetText(), c.texto);
        EXPECT_EQ(p->Panel().NumPartidos(), c.partidos);
        EXPECT_EQ(p->Panel().Partido(0), &liga.PartidoLiga(c.primero));
        EXPECT_EQ(p->Panel().MostrarResultado(), c.resultados);
        EXPECT_EQ(p->Tira().FlechaAnterior().IsEnabled(), c.anterior);
        EXPECT_EQ(p->Tira().FlechaSiguiente().IsEnabled(), c.siguiente);
    }
    // A date past the season keeps what is shown.
    p->PonerJornada(9);
    EXPECT_EQ(p->GetJornada(), 5u);
    EXPECT_EQ(p->Panel().NumPartidos(), 2);
}

TEST_F(JornadaLiga, SinResultadosMientrasFalteUnPartidoYFlechasEnLosExtremos)
{
    CLigaAbierta<CFrance1> liga;
    liga.EmpatesHasta(2);
    // Matchday 3: every match but the last played.
    for (int i = 0; i + 1 < liga.GetPartidosPorJornada(); ++i)
        liga.Partido(2, i)->m_bJugado = 1;
    CPaginaJornadaLiga* p = Pagina(liga);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->GetJornada(), 2u);
    ASSERT_EQ(p->NumPartidos(), 9);
    EXPECT_TRUE(p->Panel().MostrarResultado());
    EXPECT_EQ(p->Panel().Partido(0), liga.Partido(1, 0));
    // The strip's forward arrow shows matchday 3: the played matches of it keep their scores hidden.
    GFXPostClick(&p->Tira().FlechaSiguiente());
    GFXProcesarMensajes();
    ASSERT_EQ(p->GetJornada(), 3u);
    EXPECT_EQ(p->Panel().Partido(8), liga.Partido(2, 8));
    EXPECT_FALSE(p->Panel().MostrarResultado());
    liga.Partido(2, 8)->m_bJugado = 1;
    p->PonerJornada(2);
    p->PonerJornada(3);
    EXPECT_TRUE(p->Panel().MostrarResultado());

    // Arrows: back off at matchday 1, forward off at the last matchday.
    p->PonerJornada(1);
    EXPECT_FALSE(p->Tira().FlechaAnterior().IsEnabled());
    EXPECT_TRUE(p->Tira().FlechaSiguiente().IsEnabled());
    const uint32_t ultima = static_cast<uint32_t>(liga.GetNumJornadasLiga());
    p->PonerJornada(ultima);
    EXPECT_EQ(p->Tira().GetMaximo(), ultima);
    EXPECT_TRUE(p->Tira().FlechaAnterior().IsEnabled());
    EXPECT_FALSE(p->Tira().FlechaSiguiente().IsEnabled());
}

TEST_F(JornadaLiga, UnaLigaConMasPartidosQueLaCapacidad)
{
    // The first division's page holds 10 matches; a calendar of 22 clubs plays 11 per matchday.
    CLiga1 primera;
    ASSERT_TRUE(primera.PonerEquipos(22, CLiga2::kEquiposDefecto, 0, nullptr));
    ASSERT_TRUE(primera.GenerarCalendarioInicial());
    ASSERT_EQ(primera.PartidosPorJornadaLiga(), 11);
    CPaginaJornadaLiga* p = Pagina(primera);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->NumPartidos(), 10);
    EXPECT_EQ(p->Panel().NumPartidos(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(p->Panel().Partido(i), primera.Partido(static_cast<int>(p->GetJornada()) - 1, i)) << i;
    // The eleventh match unplayed keeps the scores hidden although the ten shown are played.
    for (int i = 0; i < 10; ++i)
        primera.Partido(1, i)->m_bJugado = 1;
    p->PonerJornada(2);
    EXPECT_FALSE(p->Panel().MostrarResultado());
}

}  // namespace
