// The goal rankings of the top scorers and goalkeepers screens as pure functions: the leading run of
// fully played matchdays, what each goal record counts for, the order of equal counts, and the
// cumulative rankings matchday by matchday.
#include <string>
#include <vector>

#include "entorno_pantallas.h"
#include "screens/competitions/info/rankinggoles.h"

namespace {

using RankingGoles::ETipo;

// A league of one group whose matchdays the test fills.
class CLigaRanking : public CCompeticionFalsa {
public:
    // The descriptor matches that of a level 1 league of country 22 in the seasons chart tests;
    // the cases below vary only the matchdays.
    CLigaRanking() : CCompeticionFalsa(4100) { m_descriptor = CDescriptorCompeticion(8, 16, 22, 1, 0, 1); }
    int GetNumJornadas(int) override { return static_cast<int>(m_aJornadas.size()); }
    // Fills the caller's list with pointers into m_aJornadas, so they hold only while that vector
    // and its matchdays are not resized. An index past the end gives the last matchday again, not
    // an empty list: with 3 matchdays, j = 7 becomes 2. Callers must take the end from
    // GetNumJornadas.
    void GetPartidosJornada(int, CListaPunterosPartido& l, int j) override
    {
        l.RemoveAll();
        // A league clamps the matchday to its range.
        j = std::max(0, std::min(j, GetNumJornadas(0) - 1));
        // With no matchdays the clamp still yields 0, so this return must come before the indexing
        // below.
        if (m_aJornadas.empty())
            return;
        for (CPartido& p : m_aJornadas[static_cast<size_t>(j)])
            l.Anadir(&p);
    }
    // Outer index is the matchday, counted from 0; the inner vector holds its matches and may be
    // empty.
    std::vector<std::vector<CPartido>> m_aJornadas;
};

// A shoot-out kick gets minute 0 and every other goal minute 30, so minutes do not tell apart the
// ordinary goals of a match.
CEventoPartido Gol(uint16_t goleador, uint16_t portero, int32_t periodo = CEventoPartido::kPrimeraParte,
                   bool propia = false)
{
    CEventoPartido e;
    e.m_nGoleador = goleador;
    e.m_nPortero = portero;
    e.m_nTipo = periodo;
    e.m_nMinuto = periodo == CEventoPartido::kPenalti ? 0 : 30;
    e.m_bPropia = propia ? 1 : 0;
    return e;
}

// SetEventos is skipped for a goalless match, which keeps whatever events PartidoPrueba gave it.
CPartido Jugado(std::vector<CEventoPartido> goles, bool jugado = true)
{
    CPartido p = PartidoPrueba(10, 20, 0, 0, jugado);
    if (!goles.empty())
        p.SetEventos(goles.data(), static_cast<int>(goles.size()));
    return p;
}

// Turns each entry into "player:count" in ranking order, so one comparison checks both order and
// counts.
std::vector<std::string> Texto(const CRanking& r)
{
    std::vector<std::string> v;
    for (const CEntradaRanking& e : r)
        v.push_back(std::to_string(e.m_nJugador) + ":" + std::to_string(e.m_nCuenta));
    return v;
}

TEST(RankingGoles, LaRachaDeJornadasJugadasTerminaEnLaPrimeraIncompleta)
{
    struct Caso {
        const char* nombre;
        std::vector<int> jornadas;  // per matchday: 1 played, 0 one match unplayed, -1 empty
        size_t esperadas;
    };
    // In {1, -1, 1, 0} the first and third matchdays count, the lone empty one is skipped and the
    // incomplete fourth ends the run, giving 2.
    const Caso casos[] = {
        {"1-5 played, 6 incomplete, 7 played", {1, 1, 1, 1, 1, 0, 1}, 5},
        {"all played", {1, 1, 1}, 3},
        {"first incomplete", {0, 1, 1}, 0},
        {"no matchdays", {}, 0},
        {"an empty matchday after a played one is passed over", {1, -1, 1, 0}, 2},
        {"two empty matchdays in a row end the run", {1, -1, -1, 1}, 1},
        {"the first matchday empty", {-1, 1}, 0},
    };
    for (const Caso& c : casos) {
        CLigaRanking liga;
        for (int j : c.jornadas) {
            std::vector<CPartido> d;
            // A value of -1 still adds a matchday, but one without matches. For 0 the first match
            // is played and the second is not, so a single unplayed match must be enough to end
            // the run.
            if (j >= 0) {
                d.push_back(Jugado({}));
                d.push_back(Jugado({}, j == 1));
            }
            liga.m_aJornadas.push_back(std::move(d));
        }
        const auto jornadas = RankingGoles::JornadasJugadas(liga, 0);
        EXPECT_EQ(jornadas.size(), c.esperadas) << c.nombre;
        // Two matches in each entry shows that a skipped empty matchday leaves no empty entry
        // behind.
        for (const auto& j : jornadas)
            EXPECT_EQ(j.size(), 2u) << c.nombre;
    }
}

TEST(RankingGoles, QueCuentaCadaGol)
{
    struct Caso {
        ETipo tipo;
        uint16_t goleador, portero;
        int32_t periodo;
        bool propia;
        uint32_t cuenta;
    };
    // An own goal counts against the keeper but not for its scorer, and a shoot-out kick counts
    // for neither. The result 0 means that nobody is credited, as with a goal that has no keeper.
    const Caso casos[] = {
        {ETipo::kGoleadores, 7, 40, CEventoPartido::kSegundaParte, false, 7},
        {ETipo::kGoleadores, 7, 40, CEventoPartido::kPenalti, false, 0},
        {ETipo::kGoleadores, 7, 40, CEventoPartido::kPrimeraParte, true, 0},
        {ETipo::kPorteros, 7, 40, CEventoPartido::kProrroga1, false, 40},
        {ETipo::kPorteros, 7, 40, CEventoPartido::kPrimeraParte, true, 40},
        {ETipo::kPorteros, 7, 40, CEventoPartido::kPenalti, false, 0},
        {ETipo::kPorteros, 7, 0, CEventoPartido::kPrimeraParte, false, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RankingGoles::JugadorQueCuenta(c.tipo, c.goleador, c.portero, c.periodo, c.propia ? 1 : 0), c.cuenta)
            << c.goleador << "/" << c.portero << "/" << c.periodo << "/" << c.propia;
}

TEST(RankingGoles, OrdenDeLasCuentasIguales)
{
    struct Caso {
        ETipo tipo;
        std::vector<int32_t> cuentas;  // players 1, 2, 3 ... in first-goal order
        std::vector<uint32_t> orden;
    };
    // Scorers go from most to fewest, keepers from fewest to most. Ties follow no simple rule: {1,
    // 1, 2} leaves player 1 ahead of 2, while {1, 3, 2, 3} puts player 4 ahead of 2. A stable sort
    // would therefore fail these cases.
    const Caso casos[] = {
        {ETipo::kGoleadores, {1, 1, 2}, {3, 1, 2}},
        {ETipo::kGoleadores, {2, 1, 1}, {1, 2, 3}},
        {ETipo::kGoleadores, {1, 3, 2, 3}, {4, 2, 3, 1}},
        {ETipo::kPorteros, {3, 3}, {2, 1}},
        {ETipo::kPorteros, {4, 1, 2}, {2, 3, 1}},
        {ETipo::kPorteros, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Caso& c : casos) {
        CRanking r;
        for (size_t i = 0; i < c.cuentas.size(); ++i)
            r.push_back({static_cast<uint32_t>(i + 1), c.cuentas[i]});
        RankingGoles::Ordenar(r, c.tipo);
        std::vector<uint32_t> orden;
        for (const CEntradaRanking& e : r)
            orden.push_back(e.m_nJugador);
        EXPECT_EQ(orden, c.orden) << ::testing::PrintToString(c.cuentas);
    }
}

TEST(RankingGoles, LosRankingsSeAcumulanJornadaAJornada)
{
    // Matchday 1: player 5 scores twice past keeper 90, a shoot-out kick of player 6, an own goal of
    // player 7 past keeper 91. Matchday 2: player 6 once past keeper 91, a goal with no keeper by 8.
    // Matchday 3: nothing. Matchday 4: player 9's first goal, past keeper 90.
    std::vector<CJornadaRanking> jornadas(4);
    std::vector<CPartido> partidos;
    partidos.reserve(4);
    partidos.push_back(Jugado({Gol(5, 90), Gol(6, 0, CEventoPartido::kPenalti), Gol(7, 91, CEventoPartido::kPrimeraParte, true),
                               Gol(5, 90, CEventoPartido::kSegundaParte)}));
    partidos.push_back(Jugado({Gol(6, 91), Gol(8, 0)}));
    partidos.push_back(Jugado({}));
    partidos.push_back(Jugado({Gol(9, 90)}));
    // Addresses are taken once all four matches are in place; growing the vector beyond its
    // capacity afterwards would leave these pointers dangling.
    for (size_t i = 0; i < 4; ++i)
        jornadas[i].push_back(&partidos[i]);

    const auto goleadores = RankingGoles::Rankings(jornadas, ETipo::kGoleadores);
    ASSERT_EQ(goleadores.size(), 4u);
    EXPECT_EQ(Texto(goleadores[0]), (std::vector<std::string>{"5:2"}));
    EXPECT_EQ(Texto(goleadores[1]), (std::vector<std::string>{"5:2", "6:1", "8:1"}));
    // A goalless matchday still gets its own ranking, a repeat of the previous one, so indexes
    // stay aligned with matchdays.
    EXPECT_EQ(Texto(goleadores[2]), Texto(goleadores[1]));
    EXPECT_EQ(Texto(goleadores[3]), (std::vector<std::string>{"5:2", "6:1", "8:1", "9:1"}));

    const auto porteros = RankingGoles::Rankings(jornadas, ETipo::kPorteros);
    ASSERT_EQ(porteros.size(), 4u);
    // Keeper 90 concedes twice and 91 once, through the own goal, so 91 leads. On matchday 2 they
    // draw level at 2 and 91 stays ahead.
    EXPECT_EQ(Texto(porteros[0]), (std::vector<std::string>{"91:1", "90:2"}));
    EXPECT_EQ(Texto(porteros[1]), (std::vector<std::string>{"91:2", "90:2"}));
    EXPECT_EQ(Texto(porteros[3]), (std::vector<std::string>{"91:2", "90:3"}));
    EXPECT_TRUE(RankingGoles::Rankings({}, ETipo::kGoleadores).empty());
}

}  // namespace
