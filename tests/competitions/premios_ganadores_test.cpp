// Who wins the season awards on a small fixture of two countries' leagues and a cup: the managers'
// rule (points after the last matchday plus twice the rounds reached everywhere), the managers page
// of a local game (evaluation, a human club winning a tie), the player of the year with the
// most-skilled fallback, the countries that qualify for each page, and the award lists' levels
// and orders.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "competitions/espana/coparey.h"
#include "competitions/premiosganadores.h"
#include "core/equipo.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/listamanagers.h"
#include "prueba_comun.h"

namespace {

// A league whose parts, points, rounds and award answers the test sets.
class CLigaGanadoresPrueba : public CCompeticionPrueba {
public:
    CLigaGanadoresPrueba(int32_t id, uint16_t pais, uint8_t nivel, std::vector<std::vector<uint16_t>> grupos)
        : CCompeticionPrueba(id, CDescriptorCompeticion(8, 16, pais, 1, 0, nivel)), m_grupos(std::move(grupos))
    {
        for (const auto& g : m_grupos)
            m_equipos.insert(m_equipos.end(), g.begin(), g.end());
        m_fechasJornada = {CNXDate(1, 9, 2000), CNXDate(8, 9, 2000), CNXDate(15, 9, 2000)};
    }
    std::vector<std::vector<uint16_t>> m_grupos;
    std::map<uint16_t, int> m_puntos;                       // after the last matchday
    std::map<int, std::pair<uint16_t, int>> m_goleador, m_portero;  // per part: player, count
    std::map<uint16_t, uint16_t> m_jugadorMes, m_jugadorTemporada;  // per team

    int GetNumGrupos() override { return static_cast<int>(m_grupos.size()); }
    int GetNumEquiposGrupo(int g) override { return static_cast<int>(m_grupos[static_cast<size_t>(g)].size()); }
    uint16_t GetEquipoGrupo(int g, int i) override { return m_grupos[static_cast<size_t>(g)][static_cast<size_t>(i)]; }
    int GetPuntosEnJornada(int, uint32_t e, int j) override
    {
        // Any matchday but the last answers nonsense, so that the rule must ask the last one.
        return j == GetNumJornadas(0) - 1 ? m_puntos[static_cast<uint16_t>(e)] : -1000;
    }
    uint16_t GetMejorGoleador(int g, int& cuenta) override
    {
        cuenta = m_goleador.count(g) ? m_goleador[g].second : 0;
        return m_goleador.count(g) ? m_goleador[g].first : 0;
    }
    uint16_t GetMejorPortero(int g, int& cuenta) override
    {
        cuenta = m_portero.count(g) ? m_portero[g].second : 0;
        return m_portero.count(g) ? m_portero[g].first : 0;
    }
    uint16_t GetJugadorDelMesEquipo(int, uint32_t e, int mes, int ano) override
    {
        m_pedido = {mes, ano};
        return m_jugadorMes[static_cast<uint16_t>(e)];
    }
    uint16_t GetJugadorTemporadaEquipo(int, uint32_t e) override { return m_jugadorTemporada[static_cast<uint16_t>(e)]; }
    std::pair<int, int> m_pedido;
};

// A cup that knows how far its clubs went.
class CCopaGanadoresPrueba : public CCompeticionPrueba {
public:
    CCopaGanadoresPrueba() : CCompeticionPrueba(3000, CDescriptorCompeticion(8, 16, 22, 0, 1, 1)) {}
    std::map<uint16_t, int> m_rondas;
    bool EsParticipante(uint32_t e) override { return m_rondas.count(static_cast<uint16_t>(e)) != 0; }
    int GetRondasSuperadas(uint32_t e) override { return m_rondas[static_cast<uint16_t>(e)]; }
};

class PremiosGanadores : public PruebaConContexto {
protected:
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        m_pEspana = new CLigaGanadoresPrueba(1000, 22, 1, {{1, 2, 3}});
        m_pInglesa = new CLigaGanadoresPrueba(1003, 30, 1, {{4, 5}, {6, 7}});
        m_pSegunda = new CLigaGanadoresPrueba(1001, 22, 2, {{8, 9}});
        m_pCopa = new CCopaGanadoresPrueba();
        for (CCompeticion* c : std::initializer_list<CCompeticion*>{m_pEspana, m_pSegunda, m_pInglesa, m_pCopa})
            Lista().m_aCompeticiones.Anadir(c);
        for (uint16_t id = 1; id <= 9; ++id) {
            CEquipo* e = CContextoJuego::m_pListaEquipos->m_aEquipos.Add();
            e->m_nId = id;
            e->m_nPais = id <= 3 || id >= 8 ? 22 : 30;
        }
    }
    void TearDown() override
    {
        for (CEquipo& e : CContextoJuego::m_pListaEquipos->m_aEquipos)
            e.m_aPlantilla.RemoveAll();
        PruebaConContexto::TearDown();
    }
    CEquipo* Equipo(uint16_t id) { return CContextoJuego::m_pListaEquipos->GetEquipo(id); }
    CJugador* Jugador(uint16_t id, int v, int r, int a, int c)
    {
        m_jugadores.push_back(std::make_unique<CJugador>());
        CJugador* j = m_jugadores.back().get();
        j->m_nId = id;
        j->m_nVelocidad = static_cast<uint8_t>(v);
        j->m_nResistencia = static_cast<uint8_t>(r);
        j->m_nAgresividad = static_cast<uint8_t>(a);
        j->m_nCalidad = static_cast<uint8_t>(c);
        return j;
    }

    CLigaGanadoresPrueba* m_pEspana = nullptr;
    CLigaGanadoresPrueba* m_pInglesa = nullptr;
    CLigaGanadoresPrueba* m_pSegunda = nullptr;
    CCopaGanadoresPrueba* m_pCopa = nullptr;
    std::vector<std::unique_ptr<CJugador>> m_jugadores;
};

TEST_F(PremiosGanadores, ReglaDeLosManagers)
{
    namespace p = PremiosTemporada;
    // Spain: every club is in its league (-1 round, doubled: -2); the cup adds twice its rounds.
    //   1: 40 - 2 = 38;  2: 36 - 2 + 2 x 3 = 40;  3: 38 - 2 + 2 x 1 = 38.
    m_pEspana->m_puntos = {{1, 40}, {2, 36}, {3, 38}};
    m_pCopa->m_rondas = {{2, 3}, {3, 1}};
    EXPECT_EQ(p::MejorEquipoSubcompeticion(1000, 0), 2);
    // Without the cup the best score is club 1's 38 (club 3 equal on 36, club 2 on 34).
    m_pCopa->m_rondas.clear();
    EXPECT_EQ(p::MejorEquipoSubcompeticion(1000, 0), 1);
    // Three cup rounds are worth six points, no more and no less: club 2 with 35 points and three
    // rounds scores 35 - 2 + 6 = 39 against club 1's 40 - 2 = 38; with 33 points it scores 37.
    m_pCopa->m_rondas = {{2, 3}};
    m_pEspana->m_puntos = {{1, 40}, {2, 35}, {3, 10}};
    EXPECT_EQ(p::MejorEquipoSubcompeticion(1000, 0), 2);
    m_pEspana->m_puntos = {{1, 40}, {2, 33}, {3, 10}};
    EXPECT_EQ(p::MejorEquipoSubcompeticion(1000, 0), 1);
    m_pCopa->m_rondas.clear();
    // A tie goes to the club that comes first in its part: 1 and 3 on 40 - 2 = 38.
    m_pEspana->m_puntos = {{1, 40}, {2, 20}, {3, 40}};
    EXPECT_EQ(p::MejorEquipoSubcompeticion(1000, 0), 1);
    m_pEspana->m_puntos = {{1, 39}, {2, 20}, {3, 40}};
    EXPECT_EQ(p::MejorEquipoSubcompeticion(1000, 0), 3);
    // Each group of a league has its own best team; a competition not in the list has none.
    m_pInglesa->m_puntos = {{4, 20}, {5, 20}, {6, 10}, {7, 12}};
    EXPECT_EQ(p::MejorEquipoSubcompeticion(1003, 0), 4);
    EXPECT_EQ(p::MejorEquipoSubcompeticion(1003, 1), 7);
    EXPECT_EQ(p::MejorEquipoSubcompeticion(1012, 0), 0);
}

TEST_F(PremiosGanadores, ManagersDeUnaPartidaLocal)
{
    // Total = value x weight / 255 per criterion: criterion 0 (weight 27) at 255 gives 27,
    // criterion 1 (weight 12) at 255 gives 12; the default marks give 0.
    Equipo(4)->m_Evaluacion.m_aValor[0] = 255;
    Equipo(5)->m_Evaluacion.m_aValor[0] = 255;
    ASSERT_EQ(Equipo(4)->m_Evaluacion.Total(), 27);
    EXPECT_EQ(PremiosTemporada::MejorManagerSubcompeticion(1003, 0), 4) << "equal computer clubs: the first";
    Equipo(5)->m_pOficina = new CHumanoEquipo();
    EXPECT_EQ(PremiosTemporada::MejorManagerSubcompeticion(1003, 0), 5) << "a human club wins the tie, coming second";
    Equipo(4)->m_pOficina = new CHumanoEquipo();
    Equipo(5)->m_Evaluacion.m_aValor[0] = 0;
    Equipo(5)->m_Evaluacion.m_aValor[1] = 255;
    EXPECT_EQ(PremiosTemporada::MejorManagerSubcompeticion(1003, 0), 4) << "27 beats 12";
}

TEST_F(PremiosGanadores, JugadorDelAnio)
{
    namespace p = PremiosTemporada;
    m_pEspana->m_jugadorTemporada = {{1, 501}};
    EXPECT_EQ(p::JugadorAnioEquipo(1000, 0, 1), 501) << "the league's player of the season";
    // Without one, the squad's most skilled by the average of the four skills, the remainder dropped:
    // 90+90+90+90 = 360 -> 90 and 91+91+91+90 = 363 -> 90 tie, the first wins; 92 x 4 -> 92 wins.
    CEquipo* e = Equipo(2);
    EXPECT_EQ(p::JugadorAnioEquipo(1000, 0, 2), 0) << "no player of the season and no squad";
    e->m_aPlantilla.Anadir(Jugador(601, 90, 90, 90, 90));
    e->m_aPlantilla.Anadir(Jugador(602, 91, 91, 91, 90));
    EXPECT_EQ(p::JugadorAnioEquipo(1000, 0, 2), 601);
    e->m_aPlantilla.Anadir(Jugador(603, 92, 92, 92, 92));
    EXPECT_EQ(p::JugadorAnioEquipo(1000, 0, 2), 603);
}

TEST_F(PremiosGanadores, PaisesQueTienenPremio)
{
    namespace p = PremiosTemporada;
    // Scorers and goalkeepers: every part of every league of the country needs one.
    m_pInglesa->m_goleador = {{0, {70, 12}}};
    EXPECT_FALSE(p::PaisConGoleadores(30)) << "the second group has no top scorer";
    m_pInglesa->m_goleador[1] = {71, 9};
    EXPECT_TRUE(p::PaisConGoleadores(30));
    EXPECT_FALSE(p::PaisConPorteros(30));
    EXPECT_FALSE(p::PaisConGoleadores(2)) << "a country without leagues";
    // The year's managers need a best team in every part; a month only needs a league.
    EXPECT_TRUE(p::PaisConPremioManagers(30, 0, 0));
    EXPECT_TRUE(p::PaisConPremioManagers(30, 3, 2001));
    EXPECT_FALSE(p::PaisConPremioManagers(2, 3, 2001));
    // The month's players: one listable part whose every club has a player of the month.
    m_pEspana->m_jugadorMes = {{1, 11}, {2, 12}};
    EXPECT_FALSE(p::PaisConJugadoresMes(22, 3, 2001)) << "club 3 has none, and the second division's clubs neither";
    m_pEspana->m_jugadorMes[3] = 13;
    EXPECT_TRUE(p::PaisConJugadoresMes(22, 3, 2001));
    EXPECT_EQ(m_pEspana->m_pedido, std::make_pair(3, 2001));
    // The first human manager's club in the lower Italian groups: none in September.
    auto* c1 = new CCompeticionPrueba(1009, CDescriptorCompeticion(8, 16, 36, 1, 0, 3));
    c1->m_equipos = {1};
    Lista().m_aCompeticiones.Anadir(c1);
    CContextoJuego::m_pListaManagers->Add()->m_nEquipo = 1;
    *CContextoJuego::m_pFechaActual = CNXDate(10, 9, 2001);
    EXPECT_FALSE(p::PaisConJugadoresMes(22, 8, 2001));
    *CContextoJuego::m_pFechaActual = CNXDate(10, 10, 2001);
    EXPECT_TRUE(p::PaisConJugadoresMes(22, 3, 2001));
}

TEST_F(PremiosGanadores, ListasPorNiveles)
{
    namespace p = PremiosTemporada;
    m_pEspana->m_puntos = {{1, 10}, {2, 30}, {3, 20}};
    m_pSegunda->m_puntos = {{8, 5}, {9, 6}};
    m_pInglesa->m_puntos = {{4, 1}, {5, 2}, {6, 4}, {7, 3}};
    m_pEspana->m_goleador = {{0, {100, 25}}};
    m_pInglesa->m_goleador = {{0, {104, 20}}, {1, {106, 18}}};

    // The countries in the order their leagues come from the query (by level, list order within);
    // each country's leagues in the same order.
    EXPECT_EQ(p::IdsLigas(), (std::vector<int32_t>{1000, 1003, 1001}));
    EXPECT_EQ(p::PaisesLigas(), (std::vector<uint16_t>{22, 30}));
    const CListaPremios goleadores = p::ListaPremiosGoleadores();
    ASSERT_EQ(goleadores.size(), 2u);
    EXPECT_EQ(goleadores[0].m_nPais, 22u);
    ASSERT_EQ(goleadores[0].m_aLigas.size(), 2u);
    EXPECT_EQ(goleadores[0].m_aLigas[0].m_nId, 1000u);
    EXPECT_EQ(goleadores[0].m_aLigas[1].m_nId, 1001u);
    const CSubPremio& espana = goleadores[0].m_aLigas[0].m_aSubs.at(0);
    EXPECT_EQ(espana.m_nMejorEquipo, 2u);
    ASSERT_EQ(espana.m_aEquipos.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Every club of the part carries the part's own top scorer and goals.
        EXPECT_EQ(espana.m_aEquipos[i].m_nEquipo, i + 1);
        EXPECT_EQ(espana.m_aEquipos[i].m_nJugador, 100u);
        EXPECT_EQ(espana.m_aEquipos[i].m_nValor, 25u);
    }
    EXPECT_EQ(goleadores[0].m_aLigas[1].m_aSubs.at(0).m_aEquipos.at(0).m_nJugador, 0u) << "no scorer";
    ASSERT_EQ(goleadores[1].m_aLigas.at(0).m_aSubs.size(), 2u) << "one element per group";
    EXPECT_EQ(goleadores[1].m_aLigas[0].m_aSubs[0].m_nMejorEquipo, 5u);
    EXPECT_EQ(goleadores[1].m_aLigas[0].m_aSubs[1].m_nMejorEquipo, 6u);
    EXPECT_EQ(goleadores[1].m_aLigas[0].m_aSubs[1].m_aEquipos.at(1).m_nJugador, 106u);

    // The month lists ask the leagues for the month before the date: the 1st of March gives February;
    // the managers' for the empty date gives December of year -1 (only its best teams are read).
    m_pEspana->m_jugadorMes = {{3, 33}};
    const CListaPremios jugadores = p::ListaPremiosJugadores(CNXDate(1, 3, 2001));
    EXPECT_EQ(jugadores[0].m_aLigas[0].m_aSubs[0].m_aEquipos.at(2).m_nJugador, 33u);
    EXPECT_EQ(jugadores[0].m_aLigas[0].m_aSubs[0].m_aEquipos.at(0).m_nJugador, 0u);
    p::ListaPremiosManagers(CNXDate(1, 3, 2001));
    EXPECT_EQ(m_pEspana->m_pedido, std::make_pair(2, 2001));
    p::ListaPremiosManagers(CNXDate());
    EXPECT_EQ(m_pEspana->m_pedido, std::make_pair(12, -1));

    // The start of the leagues: one element per part, groups included, with their clubs.
    const CListaComienzoLiga comienzo = p::ListaComienzoLiga();
    ASSERT_EQ(comienzo.size(), 4u);
    EXPECT_EQ(comienzo[1].m_nCompeticion, 1001u);
    EXPECT_EQ(comienzo[3].m_nCompeticion, 1003u);
    EXPECT_EQ(comienzo[3].m_nSub, 1u);
    EXPECT_EQ(comienzo[3].m_aEquipos, (std::vector<uint32_t>{6, 7}));
}

// The players list for the empty date is the year's, the one the online clients show as the players
// of the year: each club's player of the season, or its most skilled man, in every league part; the
// month the empty date would name (December of year -1, when nobody played) is never asked.
TEST_F(PremiosGanadores, ListaDeLosJugadoresDelAnio)
{
    namespace p = PremiosTemporada;
    m_pEspana->m_jugadorTemporada = {{1, 501}, {3, 503}};
    m_pEspana->m_jugadorMes = {{1, 11}, {2, 12}, {3, 13}};
    Equipo(2)->m_aPlantilla.Anadir(Jugador(601, 60, 60, 60, 60));
    Equipo(2)->m_aPlantilla.Anadir(Jugador(602, 70, 70, 70, 70));
    m_pInglesa->m_jugadorTemporada = {{4, 504}, {5, 505}, {6, 506}, {7, 507}};
    m_pEspana->m_pedido = m_pInglesa->m_pedido = {0, 0};

    const CListaPremios lista = p::ListaPremiosJugadores(CNXDate());
    const auto jugadores = [&](size_t pais, size_t liga, size_t sub) {
        std::vector<uint32_t> v;
        for (const CEntradaPremio& e : lista.at(pais).m_aLigas.at(liga).m_aSubs.at(sub).m_aEquipos)
            v.push_back(e.m_nJugador);
        return v;
    };
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(jugadores(0, 0, 0), (std::vector<uint32_t>{501, 602, 503})) << "club 2 by its most skilled";
    EXPECT_EQ(jugadores(0, 1, 0), (std::vector<uint32_t>{0, 0})) << "no player of the season, no squad";
    EXPECT_EQ(jugadores(1, 0, 0), (std::vector<uint32_t>{504, 505}));
    EXPECT_EQ(jugadores(1, 0, 1), (std::vector<uint32_t>{506, 507})) << "each group its own clubs";
    EXPECT_EQ(m_pEspana->m_pedido, std::make_pair(0, 0)) << "no month asked";
    EXPECT_EQ(m_pInglesa->m_pedido, std::make_pair(0, 0));

    // A date keeps the month's players.
    const CListaPremios mes = p::ListaPremiosJugadores(CNXDate(1, 1, 2001));
    EXPECT_EQ(mes.at(0).m_aLigas.at(0).m_aSubs.at(0).m_aEquipos.at(1).m_nJugador, 12u);
    EXPECT_EQ(m_pEspana->m_pedido, std::make_pair(12, 2000));
}

// The cup-finals list over a decided Spanish cup, which answers no match on its dates any more: the
// list holds the final the cup keeps, clubs, score, extra time and shoot-out as played; before the
// final is decided the entry has the champion's blank match.
class FinalesCopasDecididas : public PruebaConContexto {};

TEST_F(FinalesCopasDecididas, LaCopaDelReyDaLaFinalQueGuarda)
{
    auto* rey = new CCopaRey();
    Lista().m_aCompeticiones.Anadir(rey);
    ASSERT_TRUE(rey->HayDatos());
    rey->m_nFase = CCopaRey::kFaseFinal;
    rey->m_anFinalistas[0] = 14;
    rey->m_anFinalistas[1] = 27;
    CPartido& final = rey->Final();
    final.m_nLocal = 14;
    final.m_nVisitante = 27;
    final.m_nEstadio = 5;

    const auto entradaRey = [] {
        const CListaFinalesCopas lista = PremiosTemporada::ListaFinalesCopas(CNXDate());
        for (const CFinalCopa& f : lista)
            if (f.m_nCompeticion == static_cast<uint32_t>(CCopaRey::kId))
                return f;
        ADD_FAILURE() << "no Spanish cup in the list";
        return CFinalCopa();
    };
    // The final ahead: no champion, no match yet.
    CFinalCopa antes = entradaRey();
    EXPECT_EQ(antes.m_nPais, 22u);
    EXPECT_EQ(antes.m_nPartidos, 1u);
    EXPECT_EQ(antes.m_nCampeon, 0u);
    EXPECT_EQ(antes.m_Partido1.m_nLocal, 0u);

    // Played and decided: 2-2 after extra time, the visitors winning the shoot-out 3-4.
    final.m_nGolesLocal = 2;
    final.m_nGolesVisitante = 2;
    final.m_bJugado = 1;
    final.m_bProrrogaJugada = 1;
    final.m_nGolesProrrogaVisitante = 1;
    final.m_bPenaltisJugados = 1;
    final.m_nPenaltisLocal = 3;
    final.m_nPenaltisVisitante = 4;
    rey->m_nFase = CCopaRey::kFaseDecidida;
    rey->m_nCampeon = 27;
    rey->m_nSubcampeon = 14;
    const CNXDate* ultima = rey->GetFecha(rey->GetNumFechas() - 1);
    ASSERT_NE(ultima, nullptr);
    CPartido* p = nullptr;
    char texto[64] = {};
    ASSERT_FALSE(rey->BuscarPartido(p, *ultima, 27, texto, sizeof texto)) << "the cup answers its final by date after all";

    const CFinalCopa f = entradaRey();
    EXPECT_EQ(f.m_nCampeon, 27u);
    EXPECT_EQ(f.m_nPartidos, 1u);
    const CPartido& m = f.m_Partido1;
    EXPECT_EQ(m.m_nLocal, 14u);
    EXPECT_EQ(m.m_nVisitante, 27u);
    EXPECT_EQ(m.m_nGolesLocal, 2);
    EXPECT_EQ(m.m_nGolesVisitante, 2);
    EXPECT_EQ(m.m_bJugado, 1);
    EXPECT_EQ(m.m_nEstadio, 5u);
    EXPECT_EQ(m.m_bProrrogaJugada, 1);
    EXPECT_EQ(m.m_nGolesProrrogaVisitante, 1);
    EXPECT_EQ(m.m_bPenaltisJugados, 1);
    EXPECT_EQ(m.m_nPenaltisLocal, 3);
    EXPECT_EQ(m.m_nPenaltisVisitante, 4);
    EXPECT_EQ(f.m_Partido2.m_nLocal, 0u) << "a one-match final leaves the second record fresh";
}

}  // namespace
