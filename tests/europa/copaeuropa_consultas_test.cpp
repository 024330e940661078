// The champions' cup's answers as tables of cases: round texts by date, match dates, names, status
// text, levels reached, a group's halves, and the group table's tie-breaks at the end of a stage.
#include <cstring>
#include <map>

#include "competitions/enlacecompeticionesjuego.h"
#include "core/enlacecompeticiones.h"
#include "core/jugador.h"
#include "europa_comun.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_eu.h"

namespace {

// The tests work on their own cup, m_c, and write its entrants, matches and phase directly instead
// of playing a season up to the state they need.
class CopaEuropaConsultas : public PruebaEuropa {
protected:
    void SetUp() override
    {
        PruebaEuropa::SetUp();
        ASSERT_TRUE(m_c.EstaLista());
    }
    // Eight groups of four: group 0 holds 801-804 (places 1-4 of the entrant list), the others clubs
    // 2001 on; the matches on the fixed schedule, none played.
    void Grupos()
    {
        // Emptying first lets a test call this once per case without piling up groups.
        m_c.m_Liguilla1.Vaciar();
        for (int g = 0; g < 8; ++g) {
            CListaEntradas* grupo = m_c.m_Liguilla1.AnadirGrupo();
            for (int i = 0; i < 4; ++i) {
                // Group 1 gets 2005 to 2008 and group 7 gets 2029 to 2032, so a club's number
                // tells its group and place.
                const uint16_t t = static_cast<uint16_t>(g == 0 ? 801 + i : 2001 + 4 * g + i);
                grupo->Anadir()->Poner(t, static_cast<uint16_t>(Entorno::PaisDeEquipo(t)), CEntradaLiguilla::kSinClave, 0);
                // The entrant list is flat, four places per group, and must agree with the group
                // entries: the matches below take their clubs from it, and the tie-break by value
                // goes by this place.
                m_c.m_EntrantesRonda[2][4 * g + i] = t;
                m_c.GetIndice().SetValor(t, 1);
            }
        }
        for (int g = 0; g < 8; ++g)
            for (int j = 0; j < CCopaEuropa::kNumJornadas; ++j)
                for (int m = 0; m < 2; ++m) {
                    // Each group has twelve consecutive matches, two per matchday: group 5 on
                    // matchday index 2 uses 12 x 5 + 2 x 2 = 64 and 65.
                    CPartido& p = m_c.m_PartidosRonda[2][12 * g + 2 * j + m];
                    // The schedule gives places 0 to 3 within the group, so adding 4 x g turns
                    // them into positions of the entrant list.
                    p.m_nLocal = m_c.m_EntrantesRonda[2][4 * g + CCopaEuropa::kCalendarioGrupo[j][m][0]];
                    p.m_nVisitante = m_c.m_EntrantesRonda[2][4 * g + CCopaEuropa::kCalendarioGrupo[j][m][1]];
                }
        m_c.m_nFase = CCopaEuropa::kLiguilla1;
    }

    CCopaEuropa m_c;
};

TEST_F(CopaEuropaConsultas, TextoDeRondaPorFecha)
{
    struct Caso {
        CNXDate fecha;
        const char* texto;  // null: an empty text
    };
    // Group stage matchdays cover two days, so 12 and 13 September both carry the text. The 14th,
    // inside the stage but without matches, gives an empty one, as does the day after the final.
    const Caso casos[] = {
        {{26, 7, 2000}, tx_comp_eu::TEXTO_RONDA1_IDA}, {{2, 8, 2000}, tx_comp_eu::TEXTO_RONDA1_VUE},
        {{8, 8, 2000}, tx_comp_eu::TEXTO_RONDA2_IDA},  {{22, 8, 2000}, tx_comp_eu::TEXTO_RONDA2_VUE},
        {{12, 9, 2000}, tx_comp::TX_LIGUILLA1},        {{13, 9, 2000}, tx_comp::TX_LIGUILLA1},
        {{8, 11, 2000}, tx_comp::TX_LIGUILLA1},        {{21, 11, 2000}, tx_comp_eu::TEXTO_LIGUILLA2},
        {{14, 3, 2001}, tx_comp_eu::TEXTO_LIGUILLA2},  {{3, 4, 2001}, tx_comp::TX_1_4_IDA},
        {{17, 4, 2001}, tx_comp::TX_1_4_VUE},          {{1, 5, 2001}, tx_comp::TX_SEMI_MIN_IDA},
        {{8, 5, 2001}, tx_comp::TX_SEMI_MIN_VUE},      {{23, 5, 2001}, tx_comp::TX_FINAL},
        {{14, 9, 2000}, nullptr},                      {{24, 5, 2001}, nullptr},
    };
    for (const Caso& caso : casos) {
        // The buffer starts with an "x" so that an empty text has to be written, not just left
        // alone.
        char buffer[128] = "x";
        EXPECT_EQ(m_c.DescribirFecha(0, caso.fecha, buffer, sizeof buffer), buffer);
        EXPECT_STREQ(buffer, caso.texto ? caso.texto : "") << caso.fecha.GetDay() << "-" << caso.fecha.GetMonth();
    }
    char buffer[8] = "x";
    // The cup answers as a single group, index 0; another index gives null instead of an empty
    // text.
    EXPECT_EQ(m_c.DescribirFecha(1, CNXDate(26, 7, 2000), buffer, sizeof buffer), nullptr);
    // A text that does not fit leaves an empty one.
    char corto[2] = "x";
    EXPECT_EQ(m_c.DescribirFecha(0, CNXDate(23, 5, 2001), corto, sizeof corto), corto);
    EXPECT_STREQ(corto, "");
}

TEST_F(CopaEuropaConsultas, FechasDePartidoYNombre)
{
    // Only the first day of a group matchday counts here: 12 September is a match date and the
    // 13th is not, although both have a round text.
    const std::pair<CNXDate, bool> casos[] = {{{12, 9, 2000}, true}, {{13, 9, 2000}, false}, {{21, 11, 2000}, true},
                                              {{22, 11, 2000}, false}, {{2, 8, 2000}, true}, {{23, 5, 2001}, true},
                                              {{24, 5, 2001}, false}};
    for (const auto& [fecha, es] : casos)
        EXPECT_EQ(m_c.EsFechaDePartido(fecha), es) << fecha.GetDay() << "-" << fecha.GetMonth();
    const int largo = static_cast<int>(std::strlen(m_c.GetTextoNombre()));
    // The buffer has room for the name and its terminator, and the filling of 'z' shows whether a
    // refused call wrote anything.
    std::vector<char> buffer(static_cast<size_t>(largo) + 1, 'z');
    // A size equal to the name's length leaves no room for the terminator, so the call answers
    // null and leaves the buffer untouched. This differs from DescribirFecha, which empties a
    // buffer that is too small.
    EXPECT_EQ(m_c.GetNombre(buffer.data(), largo), nullptr);
    EXPECT_EQ(buffer[0], 'z');
    EXPECT_EQ(m_c.GetNombre(buffer.data(), largo + 1), buffer.data());
    EXPECT_STREQ(buffer.data(), m_c.GetTextoNombre());
    EXPECT_EQ(m_c.GetNombreGrupo(1, buffer.data(), largo + 1), nullptr);
    EXPECT_EQ(m_c.GetNumGrupos(), 1);
    EXPECT_TRUE(m_c.EsCopaInternacional());
    EXPECT_FALSE(m_c.EsPaisExtranjero(3));
    EXPECT_EQ(m_c.GetNivelObjetivo(1), 0);
    // Levels run from best to worst, 0 to 6, and 7 is past the end. EXPECT_EQ compares the
    // pointers here, so the method has to return the text constant itself and not a copy.
    const std::pair<int, const char*> niveles[] = {{0, tx_comp::TX_OBJ0},        {1, tx_comp::TX_OBJ1},
                                                   {2, tx_comp::TX_OBJ2},        {3, tx_comp::TX_1_4},
                                                   {4, tx_comp::TX_OBJLIGUILLA}, {5, tx_comp::TX_OBJRONDA1},
                                                   {6, tx_comp::TX_OBJPRELIM},   {7, nullptr}};
    for (const auto& [nivel, texto] : niveles)
        EXPECT_EQ(m_c.GetTextoNivel(nivel), texto) << nivel;
}

TEST_F(CopaEuropaConsultas, TextoDeEstado)
{
    // The text is added to what the buffer already holds, hence the leading space. The matchday
    // appears only for stages 2 and 3, the two group stages, and from stage 4 the cases expect
    // nothing.
    const std::tuple<int, int, const char*> casos[] = {
        {0, 0, " RONDA_PREVIA = 1"}, {1, 0, " RONDA_PREVIA = 2"}, {2, 3, " LIGUILLA = 1 JORNADA = 3"},
        {3, 6, " LIGUILLA = 2 JORNADA = 6"}, {4, 0, ""}, {6, 0, ""}};
    for (const auto& [etapa, jornada, esperado] : casos) {
        m_c.m_nEstadoEtapa = etapa;
        m_c.m_nEstadoJornada = jornada;
        char texto[256] = "";
        m_c.AnadirEstado(texto, 0, 0);
        EXPECT_STREQ(texto, esperado) << etapa;
    }
}

TEST_F(CopaEuropaConsultas, NivelAlcanzado)
{
    // 801 in rounds 2 to 4, 802 only in round 2, 803 only in round 0, 804 only in round 1.
    m_c.m_EntrantesRonda[0][0] = 803;
    m_c.m_EntrantesRonda[1][0] = 804;
    m_c.m_EntrantesRonda[2][0] = 801;
    m_c.m_EntrantesRonda[2][1] = 802;
    m_c.m_EntrantesRonda[3][0] = 801;
    m_c.m_EntrantesRonda[4][0] = 801;
    // 801 goes on through round 6, where 805 is the other finalist.
    m_c.m_EntrantesRonda[5][0] = 801;
    m_c.m_EntrantesRonda[6][0] = 801;
    m_c.m_EntrantesRonda[6][1] = 805;
    struct Caso {
        int fase;
        uint16_t equipo;
        int nivel;
    };
    // A smaller level is a better one. In phase 4 the club still in gets 3, the one that stopped
    // at round 2 gets 4, at round 1 gets 5 and at round 0 gets 6. A club that never entered, 999,
    // gets 6 in phase 6 but 5 in phase 1.
    const Caso casos[] = {
        {7, 801, 4}, {4, 801, 3}, {4, 802, 4}, {4, 803, 6}, {4, 804, 5}, {5, 801, 2}, {6, 801, 1},
        {6, 999, 6}, {1, 999, 5}, {8, 801, 1}, {8, 805, 1},
    };
    // The comma operator sets the phase before the level is asked for, and the outer parentheses
    // keep the pair a single macro argument.
    for (const Caso& caso : casos)
        EXPECT_EQ((m_c.m_nFase = caso.fase, m_c.GetPuestoActual(caso.equipo)), caso.nivel) << caso.fase << " " << caso.equipo;
    // Level 0 needs both the finished phase and the champion's number. The beaten finalist 801
    // counts five rounds passed, and 803, seen only in round 0, counts none.
    m_c.m_nFase = CCopaEuropa::kFaseTerminada;
    m_c.m_nCampeon = 805;
    EXPECT_EQ(m_c.GetPuestoActual(805), 0);
    EXPECT_EQ(m_c.GetRondasSuperadas(801), 5);
    EXPECT_EQ(m_c.GetRondasSuperadas(803), 0);
}

TEST_F(CopaEuropaConsultas, GrupoDeLaSegundaMitadJuegaAlDiaSiguiente)
{
    Grupos();
    // Group index 5 starts at 2001 + 20, so its third club is 2023.
    const uint16_t f = m_c.m_Liguilla1.GetGrupo(5)->GetDatos()[2].m_nEquipo;  // a club of group F
    const uint16_t a = 801;                                                 // of group A
    // The stored date is the day of the first four groups, and the others play on the next: on the
    // first matchday group A plays on 12 September and group F on the 13th. Both days are asked
    // for both clubs, so a match reported on two days would fail too.
    for (int j = 0; j < CCopaEuropa::kNumJornadas; ++j) {
        CNXDate dia = m_c.m_FechasLiguilla1[j], siguiente = dia;
        siguiente.SumarDias(1);
        EXPECT_FALSE(m_c.TienePartido(dia, f)) << j;
        EXPECT_TRUE(m_c.TienePartido(siguiente, f)) << j;
        EXPECT_TRUE(m_c.TienePartido(dia, a)) << j;
        EXPECT_FALSE(m_c.TienePartido(siguiente, a)) << j;
    }
    // Its match of matchday 3 and the round's text.
    CPartido* p = nullptr;
    char texto[64];
    // Index 2 is the third matchday, and the added day is the one on which group F plays.
    CNXDate tercera = m_c.m_FechasLiguilla1[2];
    tercera.SumarDias(1);
    ASSERT_TRUE(m_c.BuscarPartido(p, tercera, f, texto, sizeof texto));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->m_nLocal == f || p->m_nVisitante == f);
    // The distance from the start of the round's matches is the match's index: group 5, matchday
    // index 2, gives 64 or 65, depending on which of the day's two matches the club plays.
    const auto indice = p - m_c.m_PartidosRonda[2].GetDatos();
    EXPECT_TRUE(indice == 12 * 5 + 4 || indice == 12 * 5 + 5) << indice;
    EXPECT_STREQ(texto, tx_comp::TX_LIGUILLA1);
    // A club outside the cup finds no match, even on a day when others play.
    EXPECT_FALSE(m_c.BuscarPartido(p, tercera, 60000, texto, sizeof texto));
}

TEST_F(CopaEuropaConsultas, TarjetasLesionesYSancionPorDosAmonestaciones)
{
    // The shared check gets the list and the cup's id, so it does not use m_c.
    ComprobarTarjetasYSancion(Lista(), CCopaEuropa::kId, 2);
}

TEST_F(CopaEuropaConsultas, DesempatesDelGrupo)
{
    // Group A: 801 (T1), 802 (T2), 803 (T3), 804 (T4); only A and B compete for the top.
    using R = std::map<std::pair<uint16_t, uint16_t>, std::pair<int, int>>;
    struct Caso {
        const char* nombre;
        // The key is ordered, so the two matches of a pair need their own entries: {A, B} is
        // played at A and {B, A} at B.
        R resultados;  // (home, away) -> goals; any other pair 0-0
        uint16_t valorB;
        uint16_t primero, segundo;
    };
    const uint16_t A = 801, B = 802, C = 803, D = 804;
    // The cases follow the order of the criteria, each level on those before it: points, matches
    // between the two, goals scored, goal difference, away goals between them, value, entry order.
    // In "goles a favor" A has 12-8 and B 8-0, so A leads despite +4 against +8. In "diferencia de
    // goles" both score 10, but A concedes 6 and B only 2, so B leads.
    const Caso casos[] = {
        {"puntos", {{{A, B}, {1, 0}}, {{B, A}, {0, 1}}, {{A, C}, {1, 0}}, {{C, A}, {0, 1}}, {{A, D}, {1, 0}},
                    {{D, A}, {0, 1}}, {{B, C}, {1, 0}}, {{C, B}, {0, 1}}, {{B, D}, {1, 0}}, {{D, B}, {0, 1}}},
         0, A, B},
        // Level on 12 points; A beat B twice, B scored far more.
        {"enfrentamientos directos", {{{A, B}, {1, 0}}, {{B, A}, {0, 1}}, {{C, A}, {1, 0}}, {{A, C}, {0, 1}},
                                      {{A, D}, {1, 0}}, {{D, A}, {0, 1}}, {{B, C}, {5, 0}}, {{C, B}, {0, 5}},
                                      {{B, D}, {5, 0}}, {{D, B}, {0, 5}}},
         0, A, B},
        // Level on points and between themselves; A scored more with a worse goal difference.
        {"goles a favor", {{{A, C}, {5, 4}}, {{C, A}, {4, 5}}, {{A, D}, {1, 0}}, {{D, A}, {0, 1}}, {{B, C}, {1, 0}},
                           {{C, B}, {0, 1}}, {{B, D}, {3, 0}}, {{D, B}, {0, 3}}},
         0, A, B},
        // Level on goals scored; B conceded fewer.
        {"diferencia de goles", {{{A, B}, {1, 1}}, {{B, A}, {1, 1}}, {{A, C}, {2, 1}}, {{C, A}, {1, 2}}, {{A, D}, {2, 1}},
                                 {{D, A}, {1, 2}}, {{B, C}, {2, 0}}, {{C, B}, {0, 2}}, {{B, D}, {2, 0}}, {{D, B}, {0, 2}}},
         0, B, A},
        // Everything level but B's two away goals at A against A's one at B.
        {"goles fuera entre ellos", {{{A, B}, {2, 2}}, {{B, A}, {1, 1}}, {{A, C}, {1, 0}}, {{C, A}, {0, 1}},
                                     {{A, D}, {1, 0}}, {{D, A}, {0, 1}}, {{B, C}, {1, 0}}, {{C, B}, {0, 1}},
                                     {{B, D}, {1, 0}}, {{D, B}, {0, 1}}},
         0, B, A},
        // Everything level: the higher value of the entrant list's place.
        {"valor", {{{A, B}, {1, 1}}, {{B, A}, {1, 1}}, {{A, C}, {1, 0}}, {{C, A}, {0, 1}}, {{A, D}, {1, 0}},
                   {{D, A}, {0, 1}}, {{B, C}, {1, 0}}, {{C, B}, {0, 1}}, {{B, D}, {1, 0}}, {{D, B}, {0, 1}}},
         5, B, A},
        {"todo igual", {{{A, B}, {1, 1}}, {{B, A}, {1, 1}}, {{A, C}, {1, 0}}, {{C, A}, {0, 1}}, {{A, D}, {1, 0}},
                        {{D, A}, {0, 1}}, {{B, C}, {1, 0}}, {{C, B}, {0, 1}}, {{B, D}, {1, 0}}, {{D, B}, {0, 1}}},
         0, A, B},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Grupos();
        // The values outlive a case, so they are cleared to keep an earlier case's value from
        // deciding a later tie.
        for (uint16_t& v : m_c.m_ValoresLiguilla)
            v = 0;
        m_c.m_ValoresLiguilla[1] = caso.valorB;  // B is place 2 of the entrant list
        // Group A owns the first twelve matches. Rewriting them all, with 0-0 for pairs the case
        // does not list, wipes the previous case's scores.
        for (int m = 0; m < 12; ++m) {
            CPartido& p = m_c.m_PartidosRonda[2][m];
            const auto it = caso.resultados.find({p.m_nLocal, p.m_nVisitante});
            const auto g = it == caso.resultados.end() ? std::make_pair(0, 0) : it->second;
            p.m_nGolesLocal = static_cast<uint8_t>(g.first);
            p.m_nGolesVisitante = static_cast<uint8_t>(g.second);
            p.m_bJugado = 1;
        }
        m_c.TerminarPrimeraLiguilla();
        // The next round takes the group winners in places 0 to 7 and the runners-up in 8 to 15,
        // both in group order, so group A fills 0 and 8.
        EXPECT_EQ(m_c.m_EntrantesRonda[3][0], caso.primero);
        EXPECT_EQ(m_c.m_EntrantesRonda[3][8], caso.segundo);
        // The other groups played nothing: their entry order stands.
        EXPECT_EQ(m_c.m_EntrantesRonda[3][1], 2005);
        // Group B fills places 1 and 9 with its first two entries, 2005 and 2006.
        EXPECT_EQ(m_c.m_EntrantesRonda[3][9], 2006);
    }
}

}  // namespace
