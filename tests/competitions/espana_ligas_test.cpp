// The Spanish first and second divisions: calendars on their fixed dates, result values and board
// confidence, the settlement of the season's places (European places, relegation, promotion with
// affiliated clubs, reserve sides forced down), the awards, the saved records and update files.
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "competitions/clasificadosporpais.h"
#include "competitions/espana/liga2b.h"
#include "competitions/espana/valoresliga.h"
#include "competitions/fabrica.h"
#include "core/contexto.h"
#include "core/flujomemoria.h"
#include "espana_comun.h"
#include "flujos_prueba.h"

namespace {

class LigasEsp : public PruebaLigasEsp {
protected:
    // The first and second divisions and the cup of a new game, calendars generated.
    void CrearLista(bool conCopa = true)
    {
        ASSERT_TRUE(AnadirPorIds({1001, 1000}));
        if (conCopa) {
            ASSERT_TRUE(Lista().AnadirPorId(3000));
        }
        Lista().CargarTodas();
        m_pLiga1 = dynamic_cast<CLiga1*>(Lista().Buscar(1000));
        m_pLiga2 = dynamic_cast<CLiga2*>(Lista().Buscar(1001));
        ASSERT_NE(m_pLiga1, nullptr);
        ASSERT_NE(m_pLiga2, nullptr);
    }
    // The cup decided with that winner and runner-up.
    void DecidirCopa(uint16_t campeon, uint16_t subcampeon)
    {
        auto* copa = dynamic_cast<CCopaRey*>(Lista().Buscar(3000));
        ASSERT_NE(copa, nullptr);
        copa->m_nFase = CCopaRey::kFaseDecidida;
        copa->m_nCampeon = campeon;
        copa->Final().m_nLocal = campeon;
        copa->Final().m_nVisitante = subcampeon;
    }
    // The day after the last matchday, prepared then played, for both divisions (in list order).
    void DiaTrasLaTemporada(int dias = 1)
    {
        CNXDate dia = CLiga1::kFechas[CLiga1::kNumFechas - 1];
        for (int d = 0; d < dias; ++d) {
            dia.SumarDias(1);
            *CContextoJuego::m_pFechaActual = dia;
            Lista().PrepararFecha(dia);
            Lista().JugarFecha(dia);
        }
    }

    CLiga1* m_pLiga1 = nullptr;
    CLiga2* m_pLiga2 = nullptr;
};

TEST_F(LigasEsp, FabricaCreaLasCuatroCompeticiones)
{
    for (int32_t id : {1000, 1001, 3000, 4000}) {
        std::unique_ptr<CCompeticion> c(CrearCompeticion(&id));
        ASSERT_NE(c, nullptr) << id;
        EXPECT_EQ(c->GetId(), id);
    }
    int32_t id = 1000;
    EXPECT_NE(dynamic_cast<CLiga1*>(std::unique_ptr<CCompeticion>(CrearCompeticion(&id)).get()), nullptr);
    id = 3000;
    EXPECT_NE(dynamic_cast<CCopaRey*>(std::unique_ptr<CCompeticion>(CrearCompeticion(&id)).get()), nullptr);
}

TEST_F(LigasEsp, CalendariosEnSusFechasFijas)
{
    CrearLista(false);
    struct {
        CLigaEsp* liga;
        int jornadas, equipos;
        const CNXDate* fechas;
        const uint16_t* entrantes;
    } casos[] = {{m_pLiga1, 38, 20, CLiga1::kFechas, CLiga1::kEquiposDefecto},
                 {m_pLiga2, 42, 22, CLiga2::kFechas, CLiga2::kEquiposDefecto}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.liga->GetId());
        ASSERT_EQ(c.liga->NumJornadas(), c.jornadas);
        ASSERT_EQ(c.liga->GetNumFechas(), c.jornadas);
        for (int j = 0; j < c.jornadas; ++j)
            EXPECT_EQ(*c.liga->GetFecha(j), c.fechas[j]) << j;
        // The first matchday pairs the entrants two by two in their order, the first at home.
        for (int i = 0; i < c.equipos / 2; ++i) {
            EXPECT_EQ(c.liga->Partido(0, i)->m_nLocal, c.entrantes[2 * i]);
            EXPECT_EQ(c.liga->Partido(0, i)->m_nVisitante, c.entrantes[2 * i + 1]);
        }
        // Every club meets every other twice, once at home, and plays once on every matchday.
        std::map<std::pair<int, int>, int> encuentros;
        for (int j = 0; j < c.jornadas; ++j) {
            std::set<int> hoy;
            for (int i = 0; i < c.equipos / 2; ++i) {
                const CPartido* p = c.liga->Partido(j, i);
                EXPECT_FALSE(p->m_bJugado);
                EXPECT_EQ(p->m_nEstadio, p->m_nLocal) << "the home club's ground";
                ++encuentros[{p->m_nLocal, p->m_nVisitante}];
                EXPECT_TRUE(hoy.insert(p->m_nLocal).second && hoy.insert(p->m_nVisitante).second);
            }
        }
        EXPECT_EQ(encuentros.size(), static_cast<size_t>(c.equipos * (c.equipos - 1)));
        for (const auto& [par, n] : encuentros)
            EXPECT_EQ(n, 1);
    }
    // The weekday matchdays.
    EXPECT_EQ(m_pLiga1->FechaJornada(7), CNXDate(1, 11, 2000));
    EXPECT_EQ(m_pLiga1->FechaJornada(15), CNXDate(20, 12, 2000));
    EXPECT_EQ(m_pLiga2->FechaJornada(22), CNXDate(1, 2, 2001));
    EXPECT_EQ(m_pLiga1->JornadaDeFecha(CNXDate(8, 10, 2000)), -1);
    char texto[32];
    EXPECT_STREQ(m_pLiga1->DescribirFecha(0, CNXDate(1, 11, 2000), texto, sizeof texto), "Jornada 8");
    EXPECT_EQ(m_pLiga1->DescribirFecha(0, CNXDate(8, 10, 2000), texto, sizeof texto), nullptr);
    EXPECT_EQ(m_pLiga1->DescribirFecha(0, CNXDate(1, 11, 2000), texto, 5), nullptr) << "does not fit";
}

TEST_F(LigasEsp, ValorDelResultadoPorNiveles)
{
    struct {
        int h, a, golesLocal, golesVisitante, local, visitante;
    } casos[] = {
        {0, 3, 0, 1, -24, 20},  // the title candidate loses at home to a club fighting relegation
        {4, 0, 2, 0, 8, -4},    // levels of different bands: the defaults
        {4, 0, 1, 1, -2, 0},
        {4, 0, 0, 3, -10, 15},
        {10, 0, 2, 0, 0, -4},   // home level outside 0..9: nothing for the home side
        {0, 10, 2, 0, 8, 0},    // away level outside: nothing for the away side
        {5, 6, 1, 1, -3, 6},
        {7, 9, 1, 0, 8, -3},    // third band: the home value by the away level, the away by the home
        {9, 7, 1, 0, 10, -4},
        {8, 8, 2, 2, 1, 6},
        {2, 2, 0, 0, -1, 5},
        {3, 1, 0, 2, -3, 4},
        {6, 5, 3, 3, 1, -1},
        {1, 2, 4, 1, 4, -4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.h << "," << c.a << " " << c.golesLocal << "-" << c.golesVisitante);
        CPartido p;
        p.m_nLocal = 11;
        p.m_nVisitante = 12;
        p.m_nGolesLocal = static_cast<uint8_t>(c.golesLocal);
        p.m_nGolesVisitante = static_cast<uint8_t>(c.golesVisitante);
        EXPECT_EQ(ValoresLigaEsp::ValorResultado(c.h, c.a, 11, &p), c.local);
        EXPECT_EQ(ValoresLigaEsp::ValorResultado(c.h, c.a, 12, &p), c.visitante);
    }
    // The away table's last column: only the home level matters.
    CPartido p;
    p.m_nLocal = 1;
    p.m_nVisitante = 2;
    p.m_nGolesLocal = 0;
    p.m_nGolesVisitante = 1;
    for (int a : {7, 8, 9})
        EXPECT_EQ(ValoresLigaEsp::ValorResultado(8, a, 2, &p), 12);
    // Through a league, on the game's current match.
    CrearLista(false);
    CContextoJuego::m_pPartidoActual = &p;
    EXPECT_EQ(m_pLiga1->ValorResultado(0, 3, 2), 20);
    EXPECT_EQ(m_pLiga2->ValorResultado(0, 3, 1), -24);
    CContextoJuego::m_pPartidoActual = nullptr;
    EXPECT_EQ(m_pLiga1->ValorResultado(0, 3, 2), 0);
}

TEST_F(LigasEsp, ConfianzaDeLaDirectiva)
{
    struct {
        int posicion, nivel, valor;
    } casos[] = {
        {2, 0, 99},  {3, 0, 70},  {5, 0, 70},  {6, 0, 50},  {10, 0, 50}, {11, 0, 30}, {15, 0, 30}, {16, 0, 10},
        {5, 1, 99},  {6, 1, 70},  {8, 1, 70},  {9, 1, 50},  {13, 1, 50}, {14, 1, 20}, {10, 2, 99}, {11, 2, 70},
        {14, 5, 70}, {15, 8, 30}, {18, 3, 99}, {19, 3, 50}, {3, 4, 99},  {4, 7, 70},  {7, 4, 50},  {11, 7, 50},
        {12, 4, 30}, {16, 7, 10}, {16, 6, 99}, {17, 9, 50}, {-1, 0, 99}, {21, 10, 99}, {21, -1, 99},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValoresLigaEsp::ConfianzaObjetivo(c.posicion, c.nivel, false), c.valor)
            << c.posicion << " " << c.nivel;
    for (int nivel = 0; nivel <= 9; ++nivel)
        EXPECT_EQ(ValoresLigaEsp::ConfianzaObjetivo(19, nivel, true), 99);
    // Through the league: before its first matchday every club is trusted; afterwards its place
    // in the current order counts.
    CrearLista(false);
    JugarPorOrden(*m_pLiga1);
    *CContextoJuego::m_pFechaActual = CNXDate(1, 9, 2000);
    EXPECT_EQ(m_pLiga1->GetExpectativa(CLiga1::kEquiposDefecto[19], 0), 99);
    *CContextoJuego::m_pFechaActual = CNXDate(1, 3, 2001);
    EXPECT_EQ(m_pLiga1->GetExpectativa(CLiga1::kEquiposDefecto[19], 0), 10);
    EXPECT_EQ(m_pLiga1->GetExpectativa(CLiga1::kEquiposDefecto[3], 0), 70);
    EXPECT_EQ(m_pLiga1->GetExpectativa(999, 1), 99) << "no entrant: counts as first";
}

TEST_F(LigasEsp, PlazasDeFinDeTemporada)
{
    CrearLista();
    JugarPorOrden(*m_pLiga1);
    JugarPorOrden(*m_pLiga2);
    const uint16_t* o = CLiga1::kEquiposDefecto;
    DecidirCopa(o[10], o[0]);
    EXPECT_FALSE(m_pLiga1->PlazasDecididas());
    // The first division settles on the first day; the second, ahead of it in the list, on the
    // next one.
    DiaTrasLaTemporada(2);
    ASSERT_TRUE(m_pLiga1->PlazasDecididas());
    EXPECT_EQ(m_pLiga1->GetCampeon(), o[0]);
    EXPECT_EQ(m_pLiga1->GetSubcampeon(), o[1]);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_pLiga1->GetPlazaCampeones(i), o[i]);
    // UEFA: the 5th and 6th, the cup winner, and the fourth place from the table (8th).
    EXPECT_EQ(m_pLiga1->GetPlazaUEFA(0), o[4]);
    EXPECT_EQ(m_pLiga1->GetPlazaUEFA(1), o[5]);
    EXPECT_EQ(m_pLiga1->GetPlazaUEFA(2), o[10]);
    EXPECT_EQ(m_pLiga1->GetPlazaUEFA(3), o[7]);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_pLiga1->GetPlazaIntertoto(i), o[6 + i]);
    EXPECT_EQ(m_pLiga1->GetPromocion(0), o[16]);
    EXPECT_EQ(m_pLiga1->GetPromocion(1), o[17]);
    // The second division settled its promotion in the same day's play pass.
    const uint16_t* s = CLiga2::kEquiposDefecto;
    ASSERT_TRUE(m_pLiga2->PlazasDecididas());
    EXPECT_EQ(m_pLiga2->GetCampeon(), s[0]);
    EXPECT_EQ(m_pLiga2->GetSubcampeon(), s[1]);
    CListaIdsEquipo suben, bajan, bajan2, europa;
    m_pLiga2->GetAscendidos(suben);
    m_pLiga1->GetDescendidos(bajan);
    m_pLiga2->GetDescendidos(bajan2);
    m_pLiga1->GetPlazasContinentales(europa);
    ASSERT_EQ(suben.GetNum(), 3);
    EXPECT_EQ(suben[0], s[0]);
    EXPECT_EQ(suben[1], s[1]);
    EXPECT_EQ(suben[2], s[2]);
    ASSERT_EQ(bajan.GetNum(), 3);
    EXPECT_EQ(bajan[0], o[19]) << "the 20th";
    EXPECT_EQ(bajan[1], o[18]) << "the 19th";
    EXPECT_EQ(bajan[2], o[17]) << "the 18th, through the promotion tie";
    uint16_t a = 0, b = 0;
    m_pLiga1->GetDescensoPromocion(a, b);
    EXPECT_EQ(b, s[3]) << "the second division's fourth stays down, yet fills the place";
    ASSERT_EQ(bajan2.GetNum(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bajan2[i], s[18 + i]);
    ASSERT_EQ(europa.GetNum(), 3);
    EXPECT_TRUE(m_pLiga1->TemporadaResuelta());
    EXPECT_TRUE(m_pLiga1->TerminadaEn(CNXDate(18, 6, 2001)));
}

TEST_F(LigasEsp, LaLigaEsperaALaCopa)
{
    CrearLista();
    JugarPorOrden(*m_pLiga1);
    JugarPorOrden(*m_pLiga2);
    DiaTrasLaTemporada(3);
    EXPECT_EQ(m_pLiga1->GetCampeon(), CLiga1::kEquiposDefecto[0]) << "the title is known at once";
    EXPECT_EQ(m_pLiga1->GetPlazaUEFA(0), 0) << "the European places wait for the cup";
    EXPECT_FALSE(m_pLiga1->PlazasDecididas());
    EXPECT_EQ(m_pLiga2->GetCampeon(), 0) << "the second division waits for the first";
    EXPECT_EQ(m_pLiga1->CrearPaginaFinTemporada(0), nullptr);
}

TEST_F(LigasEsp, PlazasEuropeasPorCasos)
{
    CrearLista(false);
    std::vector<uint16_t> o(20);
    for (int i = 0; i < 20; ++i)
        o[i] = static_cast<uint16_t>(100 + i);
    m_fuente.Anadir(104);
    m_fuente.Anadir(105);
    m_fuente.Anadir(300).pais = 30;
    struct {
        uint16_t europa, copa, subcopa;
        uint16_t poseedor, uefa[3], intertoto[4];
    } casos[] = {
        // A cup winner outside the places takes the third UEFA place.
        {0, 112, 101, 0, {104, 105, 112}, {106, 107, 108, 109}},
        // The cup winner already placed: its runner-up.
        {0, 100, 113, 0, {104, 105, 113}, {106, 107, 108, 109}},
        // Both finalists placed: the next club of the table.
        {0, 100, 104, 0, {104, 105, 106}, {107, 108, 109, 110}},
        // A Spanish champions' cup winner 6th takes the holder place; the UEFA places move past it.
        {105, 112, 101, 105, {104, 106, 112}, {107, 108, 109, 110}},
        // The holder 5th, the cup finalists placed.
        {104, 100, 101, 104, {105, 106, 107}, {108, 109, 110, 111}},
        // A winner of another country gives no holder place.
        {300, 112, 101, 0, {104, 105, 112}, {106, 107, 108, 109}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.europa << " " << c.copa << " " << c.subcopa);
        CLiga1 liga;
        ASSERT_TRUE(liga.AsignarPlazasEuropeas(c.europa, c.copa, c.subcopa, o.data(), 20));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(liga.GetPlazaCampeones(i), o[i]);
        EXPECT_EQ(liga.GetPoseedor(), c.poseedor);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(liga.GetPlazaUEFA(i), c.uefa[i]) << i;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(liga.GetPlazaIntertoto(i), c.intertoto[i]) << i;
    }
}

// The continental cups seen by the first division's season change: each takes the clubs it is
// given and the champions' cup keeps the country's qualifier list.
using CCopaEuropeaEsp = CCopaEuropeaPrueba;

// Final positions (indexes into the final table) of the cup's finalists and of the clubs each
// cup is handed.
struct CPlazasACopas {
    const char* caso;
    int copa, subcopa;
    std::vector<int> uefa, intertoto;
};

class PlazasALasCopasEsp : public LigasEsp, public testing::WithParamInterface<CPlazasACopas> {
protected:
    void SetUp() override
    {
        LigasEsp::SetUp();
        m_creadores = {{5000, FabricaCompeticiones::SetCreador(5000, &CrearCompeticionPrueba<CCopaEuropeaEsp, 5000>)},
                       {5001, FabricaCompeticiones::SetCreador(5001, &CrearCompeticionPrueba<CCopaEuropeaEsp, 5001>)},
                       {5002, FabricaCompeticiones::SetCreador(5002, &CrearCompeticionPrueba<CCopaEuropeaEsp, 5002>)}};
    }
    void TearDown() override
    {
        LigasEsp::TearDown();
        for (const auto& c : m_creadores)
            FabricaCompeticiones::SetCreador(c.first, c.second);
    }
    CCopaEuropeaEsp* Copa(int32_t id) { return dynamic_cast<CCopaEuropeaEsp*>(Lista().Buscar(id)); }
    std::vector<std::pair<int32_t, FabricaCompeticiones::FnCrear>> m_creadores;
};

TEST_P(PlazasALasCopasEsp, CadaCopaTomaLasPlazasDeLaPaginaFinal)
{
    const CPlazasACopas& c = GetParam();
    CrearLista();
    ASSERT_TRUE(AnadirPorIds({5000, 5001, 5002}));
    CCopaEuropeaEsp *uefa = Copa(5000), *intertoto = Copa(5001), *europa = Copa(5002);
    ASSERT_TRUE(uefa && intertoto && europa);
    JugarPorOrden(*m_pLiga1);
    JugarPorOrden(*m_pLiga2);
    const uint16_t* o = CLiga1::kEquiposDefecto;
    DecidirCopa(o[c.copa], o[c.subcopa]);
    DiaTrasLaTemporada(2);
    ASSERT_TRUE(m_pLiga1->PlazasDecididas());
    // What the end-of-league page names, before the change clears it.
    std::vector<uint16_t> campeones, plazasUEFA, plazasIntertoto;
    for (int i = 0; i < 4; ++i)
        campeones.push_back(m_pLiga1->GetPlazaCampeones(i));
    for (int i = 0; i < 3; ++i)
        plazasUEFA.push_back(m_pLiga1->GetPlazaUEFA(i));
    for (int i = 0; i < 2; ++i)
        plazasIntertoto.push_back(m_pLiga1->GetPlazaIntertoto(i));
    std::vector<uint16_t> esperadosUEFA, esperadosIntertoto;
    for (int i : c.uefa)
        esperadosUEFA.push_back(o[i]);
    for (int i : c.intertoto)
        esperadosIntertoto.push_back(o[i]);
    ASSERT_EQ(campeones, (std::vector<uint16_t>{o[0], o[1], o[2], o[3]}));
    ASSERT_EQ(plazasUEFA, esperadosUEFA);
    ASSERT_EQ(plazasIntertoto, esperadosIntertoto);

    ASSERT_TRUE(Lista().CambioTemporada(CNXDate(1, 7, 2001)));
    // Champion and runner-up to the group stage, third and fourth to the qualifying round.
    EXPECT_EQ(europa->m_entrantes[0], (std::vector<uint16_t>{o[0], o[1]}));
    EXPECT_EQ(europa->m_entrantes[1], (std::vector<uint16_t>{o[2], o[3]}));
    // The UEFA cup takes the three UEFA places and nobody of the champions' cup.
    EXPECT_EQ(uefa->m_entrantes[0], esperadosUEFA);
    EXPECT_TRUE(uefa->m_entrantes[1].empty());
    // The Intertoto cup one club to each of its lists, none of the UEFA cup's.
    EXPECT_EQ(intertoto->m_entrantes[0], (std::vector<uint16_t>{esperadosIntertoto[0]}));
    EXPECT_EQ(intertoto->m_entrantes[1], (std::vector<uint16_t>{esperadosIntertoto[1]}));
    // The qualifier list the cups fall back on: the champions' cup places, the UEFA places, the
    // Intertoto places.
    std::vector<uint16_t> lista = campeones;
    lista.insert(lista.end(), esperadosUEFA.begin(), esperadosUEFA.end());
    lista.insert(lista.end(), esperadosIntertoto.begin(), esperadosIntertoto.end());
    for (size_t i = 0; i < lista.size(); ++i)
        EXPECT_EQ(europa->m_clasificados.GetClasificado(22, static_cast<int>(i)), lista[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PlazasALasCopasEsp,
    testing::Values(
        // The cup winner outside the places takes the third UEFA place; the Intertoto the 7th, 8th.
        CPlazasACopas{"ganador_fuera", 10, 0, {4, 5, 10}, {6, 7}},
        // The cup winner holds a Champions League place: its runner-up.
        CPlazasACopas{"ganador_en_la_liga_de_campeones", 3, 12, {4, 5, 12}, {6, 7}},
        // Both finalists already placed: the next club of the table, and the Intertoto after it.
        CPlazasACopas{"finalistas_clasificados", 0, 5, {4, 5, 6}, {7, 8}}),
    [](const testing::TestParamInfo<CPlazasACopas>& i) { return std::string(i.param.caso); });

// A grouped division's club-to-group answer (kept in an index between asks), and the
// competition's answer given from it, equal a search of the groups' clubs after every change to
// them: clubs moved between groups, a club in two groups (the first one holds it), a group
// emptied, the groups read back from the league's record, ids past 16 bits read as 16 bits, no
// club 0.
class CLiga2BGrupos : public CLiga2B {
public:
    using CLigaGruposEsp::LeerLiga;
    using CLigaGruposEsp::EscribirLiga;
    using CLigaGruposEsp::PonerEquiposDeGrupo;
};

// Each run asks one of the two answers first after every change, before the other can find the
// groups changed: the index GrupoDe keeps, and the competition's answers taken from it (its group
// of a club, whether a member holds him).
class GrupoDeUnClub : public LigasEsp, public testing::WithParamInterface<bool> {};

TEST_P(GrupoDeUnClub, IgualAUnaBusquedaTrasCadaCambio)
{
    const bool competicionPrimero = GetParam();
    CLiga2BGrupos liga;
    std::vector<std::vector<uint16_t>> grupos(CLiga2B::kNumGrupos);
    for (int g = 0; g < CLiga2B::kNumGrupos; ++g)
        for (int i = 0; i < 6; ++i)
            grupos[static_cast<size_t>(g)].push_back(static_cast<uint16_t>(700 + 10 * g + i));
    auto poner = [&](int g) {
        const std::vector<uint16_t>& ids = grupos[static_cast<size_t>(g)];
        ASSERT_TRUE(liga.PonerEquiposDeGrupo(g, static_cast<uint16_t>(ids.size()), ids.data()));
    };
    // `primero` is asked first, before any other ask can find the groups changed.
    auto comparar = [&](const char* paso, uint32_t primero) {
        SCOPED_TRACE(paso);
        EXPECT_EQ(liga.GetNumGrupos(), liga.CCompeticionGrupos::GetNumGrupos());
        std::vector<uint32_t> ids = {primero, 0, 1, 699, 0x10000 + 700, 0x10000};
        for (uint32_t id = 695; id < 745; ++id)
            ids.push_back(id);
        for (uint32_t id : ids) {
            int esperado = -1;
            for (int g = 0; g < CLiga2B::kNumGrupos && esperado < 0; ++g)
                if (liga.Grupo(g)->EsParticipante(id))
                    esperado = g;
            // The competition's answers against the walks of the groups and of the members they
            // stand for.
            const int recorrido = liga.CCompeticion::GetGrupoDeEquipo(id);
            EXPECT_EQ(recorrido, esperado) << id;
            const bool miembro = liga.CCompeticionGrupos::EsParticipante(id);
            EXPECT_EQ(miembro, esperado >= 0) << id;
            if (competicionPrimero) {
                EXPECT_EQ(liga.EsParticipante(id), miembro) << id;
                EXPECT_EQ(liga.GetGrupoDeEquipo(id), recorrido) << id;
            }
            EXPECT_EQ(liga.GrupoDe(id), esperado) << id;
            EXPECT_EQ(liga.GetGrupoDeEquipo(id), recorrido) << id;
            EXPECT_EQ(liga.EsParticipante(id), miembro) << id;
            EXPECT_EQ(liga.PosicionActual(id), esperado < 0 ? -1 : liga.Grupo(esperado)->PosicionActual(id)) << id;
        }
    };
    struct Paso {
        const char* nombre;
        std::function<void()> cambiar;
        uint32_t primero;  // the club asked about first
    };
    CFlujoMemoria guardado;
    const std::vector<Paso> pasos = {
        {"four groups of six", [&] { for (int g = 0; g < CLiga2B::kNumGrupos; ++g) poner(g); }, 700},
        {"nothing changed", [] {}, 733},
        {"a club moved from the first group to the last", [&] {
             grupos[3][2] = grupos[0][1];
             grupos[0][1] = 799;
             poner(0);
             poner(3);
         }, 732},
        {"a club in the second and the third groups", [&] {
             grupos[2][0] = grupos[1][4];
             poner(2);
         }, 714},
        {"a club of the last group also put in the first", [&] {
             grupos[0][5] = grupos[3][4];
             poner(0);
         }, 734},
        {"the second group given other clubs", [&] {
             grupos[1] = {790, 791, 792};
             poner(1);
         }, 711},
        {"the league's record taken, then a club moved", [&] {
             guardado.Vaciar();
             liga.EscribirLiga(guardado);
             grupos[3][0] = 791;
             poner(3);
         }, 730},
        {"the record read back (its groups' clubs as they were)", [&] {
             CLectorBytes lector(guardado.Bytes());
             liga.LeerLiga(lector);
         }, 730},
    };
    for (const Paso& p : pasos) {
        p.cambiar();
        comparar(p.nombre, p.primero);
    }
}

INSTANTIATE_TEST_SUITE_P(PrimeroIndiceOCompeticion, GrupoDeUnClub, testing::Bool());

}  // namespace
