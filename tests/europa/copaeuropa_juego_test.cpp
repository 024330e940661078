// The champions' cup through a season: phases by date, the draws' pairings and group schedule,
// the group halves, the hand-overs to the UEFA cup, the quarter-final rule, the final, the prize
// money and notices of a human-managed club, and a season with empty places.
#include <algorithm>
#include <map>

#include "competitions/entorno.h"
#include "europa_comun.h"
#include "platform/win/crt.h"

namespace {

class CopaEuropaJuego : public PruebaEuropa {
protected:
    void SetUp() override
    {
        PruebaEuropa::SetUp();
        m_uefa = new CUEFAPrueba();
        Lista().m_aCompeticiones.Anadir(m_uefa);
        klb_srand(5);
    }
    CUEFAPrueba* m_uefa = nullptr;
};

TEST_F(CopaEuropaJuego, TemporadaCompletaConFasesSorteosYPremios)
{
    CCopaEuropa c;
    ASSERT_TRUE(c.EstaLista());
    Registros({1, 1752}, {1});

    // Phase by date, each date played through its two passes.
    const std::pair<CNXDate, int> fases[] = {
        {{25, 7, 2000}, 7}, {{26, 7, 2000}, 0}, {{8, 8, 2000}, 1},  {{12, 9, 2000}, 2}, {{8, 11, 2000}, 2},
        {{21, 11, 2000}, 3}, {{3, 4, 2001}, 4}, {{1, 5, 2001}, 5},  {{9, 5, 2001}, 6},
        {{23, 5, 2001}, 8}};
    CNXDate dia(20, 7, 2000);
    std::map<int, std::vector<uint16_t>> listaAntes;
    for (const auto& [fecha, fase] : fases) {
        CNXDate antes = fecha;
        antes.SumarDias(-1);
        Dias(c, dia, antes, GanaMenor);
        const bool cierre = fecha == CNXDate(8, 11, 2000);
        // The first group stage closes on the day after its last matchday, not before.
        if (cierre) {
            EXPECT_EQ(c.m_EntrantesRonda[3][0], 0);
        }
        Dia(c, fecha, GanaMenor);
        if (cierre) {
            EXPECT_NE(c.m_EntrantesRonda[3][0], 0);
        }
        EXPECT_EQ(c.GetFase(), fase) << fecha.GetDay() << "-" << fecha.GetMonth();
        dia = fecha;
        dia.SumarDias(1);
        if (fase == 1) {
            // Second qualifying round: winners of round 0 at home against the third of the
            // second-round list and on; the first two of that list meet places 31 and 32.
            const CLista<CPartido>& p = c.m_PartidosRonda[1];
            EXPECT_EQ(p[0].m_nLocal, 1552);  // beat 2004
            EXPECT_EQ(p[0].m_nVisitante, 213);
            EXPECT_EQ(p[14].m_nLocal, 506);
            EXPECT_EQ(p[14].m_nVisitante, 306);
            EXPECT_EQ(p[15].m_nLocal, 1752);
            EXPECT_EQ(p[15].m_nVisitante, 411);
            EXPECT_EQ(p[16].m_nLocal, 213);  // second legs mirror
            EXPECT_EQ(p[16].m_nVisitante, 1552);
            EXPECT_EQ(p[16].m_nEstadio, 213);
        }
        if (fase == 2 && !cierre) {
            // Losers of the second qualifying round went to the UEFA cup in list order.
            ASSERT_EQ(m_uefa->m_Eliminados.GetNum(), 16);
            EXPECT_TRUE(m_uefa->m_Eliminados.Contiene(1752));
            EXPECT_FALSE(m_uefa->m_Eliminados.Contiene(411));
            EXPECT_EQ(CContextoJuego::m_pListaEquipos->GetEquipo(1752)->m_nCompeticion, 5000u);
            EXPECT_EQ(CContextoJuego::m_pListaEquipos->GetEquipo(1)->m_nCompeticion, 5002u);
            // Group schedule of group A in the draw's order, and only groups A-D on the day.
            const CListaEntradas& a = *c.m_Liguilla1.GetGrupo(0);
            const CPartido* pa = c.m_PartidosRonda[2].GetDatos();
            const int casos[12][2] = {{2, 3}, {4, 1}, {1, 2}, {3, 4}, {2, 4}, {3, 1},
                                      {4, 2}, {1, 3}, {1, 4}, {3, 2}, {2, 1}, {4, 3}};
            for (int m = 0; m < 12; ++m) {
                EXPECT_EQ(pa[m].m_nLocal, a[casos[m][0] - 1].m_nEquipo) << m;
                EXPECT_EQ(pa[m].m_nVisitante, a[casos[m][1] - 1].m_nEquipo) << m;
            }
            for (int g = 0; g < 8; ++g)
                EXPECT_EQ(c.m_PartidosRonda[2][12 * g].m_bJugado, g < 4 ? 1 : 0) << g;
            // 32 different clubs, four to a group.
            std::set<uint16_t> todos;
            for (int g = 0; g < 8; ++g)
                for (const CEntradaLiguilla& e : *c.m_Liguilla1.GetGrupo(g))
                    todos.insert(e.m_nEquipo);
            EXPECT_EQ(todos.size(), 32u);
            // Groups E-H on the following day.
            Dia(c, CNXDate(13, 9, 2000), GanaMenor);
            dia = CNXDate(14, 9, 2000);
            for (int g = 4; g < 8; ++g)
                EXPECT_EQ(c.m_PartidosRonda[2][12 * g].m_bJugado, 1) << g;
            EXPECT_EQ(c.m_PartidosRonda[2][2].m_bJugado, 0);
        }
        if (fase == 3) {
            // Winners A-H then runners-up; thirds to the UEFA cup and out of the index.
            ASSERT_EQ(m_uefa->m_Terceros.GetNum(), 8);
            for (int g = 0; g < 8; ++g) {
                std::vector<uint16_t> grupo;
                for (const CEntradaLiguilla& e : *c.m_Liguilla1.GetGrupo(g))
                    grupo.push_back(e.m_nEquipo);
                std::sort(grupo.begin(), grupo.end());
                EXPECT_EQ(c.m_EntrantesRonda[3][g], grupo[0]) << g;
                EXPECT_EQ(c.m_EntrantesRonda[3][8 + g], grupo[1]) << g;
                EXPECT_EQ(m_uefa->m_Terceros[g], grupo[2]) << g;
                EXPECT_FALSE(c.EsParticipante(grupo[2]));
            }
        }
        if (fase == 4) {
            const uint16_t p7 = c.m_EntrantesRonda[4][6], p8 = c.m_EntrantesRonda[4][7];
            std::set<uint16_t> locales;
            for (int i = 0; i < 4; ++i) {
                const CPartido& p = c.m_PartidosRonda[4][i];
                EXPECT_NE(p.m_nVisitante, p7);
                EXPECT_NE(p.m_nVisitante, p8);
                EXPECT_FALSE((p.m_nLocal == p7 && p.m_nVisitante == p8) || (p.m_nLocal == p8 && p.m_nVisitante == p7));
                locales.insert(p.m_nLocal);
                locales.insert(p.m_nVisitante);
            }
            EXPECT_EQ(locales, std::set<uint16_t>(c.m_EntrantesRonda[4].begin(), c.m_EntrantesRonda[4].end()));
        }
    }
    const CPartido& final = c.m_PartidosRonda[6][0];
    EXPECT_EQ(final.m_nEstadio, CCopaEuropa::kEstadioFinal);
    EXPECT_TRUE(final.m_bJugado);
    EXPECT_EQ(c.GetCampeon(), 1);
    EXPECT_EQ(c.GetSubcampeon(), final.m_nLocal == 1 ? final.m_nVisitante : final.m_nLocal);
    EXPECT_TRUE(c.m_IdsLiguilla.IsEmpty());
    EXPECT_TRUE(c.m_IdsSegundaRonda.IsEmpty());
    EXPECT_FALSE(c.ProcesarFecha(CNXDate(24, 5, 2001), true));
    EXPECT_EQ(c.GetPuestoActual(1), 0);
    EXPECT_EQ(c.GetPuestoActual(c.GetSubcampeon()), 1);

    // Club 1 won every match: the start fee with its notice, twelve group wins, the quarter-final
    // and semi-final bonuses with their notices and the winner's final money.
    std::vector<float> importes;
    for (const auto& [equipo, clave, importe] : m_registro.ingresos) {
        EXPECT_EQ(equipo, 1);
        EXPECT_EQ(clave, 5002u);
        importes.push_back(importe);
    }
    std::sort(importes.begin(), importes.end());
    std::vector<float> esperados(13, 106000000.0f);
    esperados.insert(esperados.end(), {424000000.0f, 530000000.0f, 1060000000.0f});
    EXPECT_EQ(importes, esperados);
    EXPECT_EQ(m_registro.Avisos(1, 1077), 1);
    EXPECT_EQ(m_registro.Avisos(1, 1079), 1);
    EXPECT_EQ(m_registro.Avisos(1, 1080), 1);
    // Through the two group stages, the quarter-final and the semi-final.
    EXPECT_EQ(m_registro.AvisosCopa(1, CCopaEuropa::kId, 'P'), 4);
    EXPECT_EQ(m_registro.AvisosCopa(1752, CCopaEuropa::kId, 'E'), 1);
    // Statistics of the champion: 12 group matches, 2 x 2 legs and the final, all won.
    EXPECT_EQ(c.GetPartidosJugados(1), 17);
    EXPECT_EQ(c.GetPartidosGanados(1), 17);
    EXPECT_EQ(c.GetPartidosPerdidos(1), 0);
    EXPECT_EQ(c.GetGolesContra(1), 0);
    // In the entrant lists of both group stages, the quarter-finals, the semi-finals and the final.
    EXPECT_EQ(c.GetRondasSuperadas(1), 5);
}

TEST_F(CopaEuropaJuego, PremiosDeGruposPorResultadoYSinCuotaEnLaSegundaFase)
{
    CCopaEuropa c;
    ASSERT_TRUE(c.EstaLista());
    Registros({1}, {1});
    // 1-1 in every group match, home wins in the qualifying rounds.
    auto resultado = [](uint16_t l, uint16_t v) { return l < v ? std::make_pair(2, 0) : std::make_pair(0, 1); };
    Dias(c, CNXDate(20, 7, 2000), CNXDate(11, 9, 2000), resultado);
    auto empate = [](uint16_t, uint16_t) { return std::make_pair(1, 1); };
    Dias(c, CNXDate(12, 9, 2000), CNXDate(8, 11, 2000), empate);
    std::vector<float> importes;
    for (const auto& i : m_registro.ingresos)
        importes.push_back(std::get<2>(i));
    std::vector<float> esperados = {106000000.0f};
    esperados.insert(esperados.end(), 6, 79000000.0f);
    EXPECT_EQ(importes, esperados);
    // Every group level on all counts: the entry order decides, so the first two of each group go on.
    for (int g = 0; g < 8; ++g) {
        const CListaEntradas& grupo = *c.m_Liguilla1.GetGrupo(g);
        EXPECT_EQ(c.m_EntrantesRonda[3][g], grupo[0].m_nEquipo);
        EXPECT_EQ(c.m_EntrantesRonda[3][8 + g], grupo[1].m_nEquipo);
    }
    const bool sigue = c.m_EntrantesRonda[3].Contiene(1);
    m_registro.ingresos.clear();
    m_registro.avisos.clear();
    auto gana = [](uint16_t l, uint16_t) { return l == 1 ? std::make_pair(3, 0) : std::make_pair(0, 2); };
    Dias(c, CNXDate(9, 11, 2000), CNXDate(22, 11, 2000), gana);
    if (sigue) {
        // Second stage matchday 1: the result money only, no start fee and no notice 1077.
        EXPECT_EQ(m_registro.Avisos(1, 1077), 0);
        ASSERT_EQ(m_registro.ingresos.size(), 1u);
        const float x = std::get<2>(m_registro.ingresos[0]);
        EXPECT_TRUE(x == 106000000.0f || x == 53000000.0f) << x;
    } else {
        EXPECT_TRUE(m_registro.ingresos.empty());
    }
}

TEST_F(CopaEuropaJuego, ConPaisesSinClubesLlegaALaFinal)
{
    // No club in any country of the places table: every pick finds none.
    for (auto& [pais, clubes] : m_paises.m_clubes)
        clubes.clear();
    CCopaEuropa c;
    ASSERT_TRUE(c.EstaLista());
    c.m_nFase = CCopaEuropa::kFaseTerminada;
    c.m_IdsLiguilla.RemoveAll();
    c.m_IdsSegundaRonda.RemoveAll();
    c.m_nCampeon = 1;
    void* t = nullptr;
    ASSERT_TRUE(c.CambioTemporada(0, true, &t));
    ASSERT_TRUE(c.CambioTemporada(0, false, &t));
    for (uint16_t x : c.m_EntrantesRonda[0])
        EXPECT_EQ(x, 0);
    EXPECT_EQ(std::count(c.m_IdsSegundaRonda.begin(), c.m_IdsSegundaRonda.end(), 0), 6);
    Dias(c, CNXDate(20, 7, 2000), CNXDate(30, 5, 2001), GanaMenor);
    EXPECT_EQ(c.GetFase(), CCopaEuropa::kFaseTerminada);
    EXPECT_EQ(c.GetCampeon(), 1);
    EXPECT_NE(c.GetSubcampeon(), 0);
}

TEST_F(CopaEuropaJuego, CuartosConLasPlazas7y8SiempreEnCasaYSeparadas)
{
    for (unsigned semilla = 1; semilla <= 60; ++semilla) {
        SCOPED_TRACE(semilla);
        klb_srand(semilla);
        CCopaEuropa c;
        ASSERT_TRUE(c.EstaLista());
        c.m_nFase = CCopaEuropa::kLiguilla2;
        for (int i = 0; i < 8; ++i)
            c.m_EntrantesRonda[4][i] = static_cast<uint16_t>(801 + i);
        c.SortearCuartos(c.m_FechasIda[4]);
        ASSERT_EQ(c.GetFase(), CCopaEuropa::kCuartos);
        std::set<uint16_t> vistos;
        for (int i = 0; i < 4; ++i) {
            const CPartido& p = c.m_PartidosRonda[4][i];
            vistos.insert(p.m_nLocal);
            vistos.insert(p.m_nVisitante);
            EXPECT_TRUE(p.m_nVisitante != 807 && p.m_nVisitante != 808);
            EXPECT_EQ(c.m_PartidosRonda[4][i + 4].m_nLocal, p.m_nVisitante);
        }
        EXPECT_EQ(vistos.size(), 8u);
    }
}

TEST_F(CopaEuropaJuego, PrimeraLiguillaCon15DirectosYPaisesRepartidos)
{
    struct Caso {
        const char* nombre;
        int espanoles;  // Spanish clubs among the 32
        bool juntos;    // two of them must share a group
    };
    const Caso casos[] = {{"ocho de un pais", 8, false}, {"nueve de un pais", 9, true}};
    CClasificadosPorPais listas;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        CCopaEuropa c;
        ASSERT_TRUE(c.EstaLista());
        c.m_nFase = CCopaEuropa::kSegundaRonda;
        // Places 1-16: the Spanish clubs first, then clubs of 16 other countries.
        std::vector<uint16_t> clubes;
        for (int i = 0; i < caso.espanoles; ++i)
            clubes.push_back(listas.GetClasificado(22, i));
        const int otros[] = {26, 5, 50, 17, 18, 53, 44, 48, 54, 46, 49, 56, 15, 35, 29, 62, 20, 112, 55, 21, 23, 7, 33};
        for (int k = 0; clubes.size() < 31; ++k)
            clubes.push_back(ClubPais(otros[k], 0));
        for (int i = 0; i < 16; ++i)
            c.m_EntrantesRonda[2][i] = clubes[static_cast<size_t>(i)];
        c.m_IdsLiguilla.RemoveAll();
        for (int i = 16; i < 31; ++i)
            c.m_IdsLiguilla.Anadir(clubes[static_cast<size_t>(i)]);
        c.SortearLiguilla(c.m_FechasLiguilla1[0]);
        ASSERT_EQ(c.GetFase(), CCopaEuropa::kLiguilla1);
        // With 15 direct entrants a Dutch club completes them.
        ASSERT_EQ(c.m_IdsLiguilla.GetNum(), 16);
        EXPECT_EQ(Entorno::PaisDeEquipo(c.m_IdsLiguilla[15]), 27);
        EXPECT_EQ(c.m_EntrantesRonda[2][31], c.m_IdsLiguilla[15]);
        bool juntos = false;
        for (int g = 0; g < 8; ++g) {
            int n = 0;
            for (const CEntradaLiguilla& e : *c.m_Liguilla1.GetGrupo(g))
                n += Entorno::PaisDeEquipo(e.m_nEquipo) == 22 ? 1 : 0;
            juntos = juntos || n > 1;
        }
        EXPECT_EQ(juntos, caso.juntos);
    }
}

TEST_F(CopaEuropaJuego, SegundaLiguillaSeparaPaisesYGrupos)
{
    CCopaEuropa c;
    ASSERT_TRUE(c.EstaLista());
    // First-stage group g: winner W[g] and runner-up R[g] (the first two matches hold them). Two
    // winners each of the Netherlands, Belgium, Spain and France; runners-up of eight countries.
    const uint16_t w[8] = {801, 851, 1, 501, 802, 852, 4, 502};
    const int paises[8] = {26, 5, 50, 17, 18, 53, 44, 48};
    uint16_t r[8];
    for (int g = 0; g < 8; ++g) {
        r[g] = ClubPais(paises[g], 1);
        c.m_PartidosRonda[2][12 * g].m_nLocal = w[g];
        c.m_PartidosRonda[2][12 * g].m_nVisitante = r[g];
    }
    // A start that breaks both rules: compatriots together and clubs of one first-stage group.
    const uint16_t inicial[16] = {w[0], w[4], r[0], r[1], w[1], w[5], r[2], r[3],
                                  w[2], w[6], r[4], r[5], w[3], w[7], r[6], r[7]};
    c.m_Liguilla2.Vaciar();
    for (int g = 0; g < 4; ++g) {
        CListaEntradas* grupo = c.m_Liguilla2.AnadirGrupo();
        for (int i = 0; i < 4; ++i)
            *grupo->Anadir() = CEntradaLiguilla(inicial[4 * g + i]);
    }
    ASSERT_FALSE(c.SegundaLiguillaValida());
    c.RepartirSegundaLiguilla();
    EXPECT_TRUE(c.SegundaLiguillaValida());
    std::set<uint16_t> vistos;
    for (int g = 0; g < 4; ++g) {
        ASSERT_EQ(c.m_Liguilla2.GetGrupo(g)->GetNum(), 4);
        for (const CEntradaLiguilla& e : *c.m_Liguilla2.GetGrupo(g))
            vistos.insert(e.m_nEquipo);
    }
    EXPECT_EQ(vistos, std::set<uint16_t>(std::begin(inicial), std::end(inicial)));
}

TEST_F(CopaEuropaJuego, ColocarEnGrupoPorElMenosLlenoOIntercambio)
{
    CCopaEuropa c;
    ASSERT_TRUE(c.EstaLista());
    const uint16_t nl1 = 801, nl2 = 802, be1 = 851, be2 = 852, es1 = 1, es2 = 4, fr1 = 501, it1 = 201;
    struct Caso {
        const char* nombre;
        uint16_t grupos[4][4];
        uint16_t equipo;
        bool restrictivo;
        bool resultado;
        uint16_t esperados[4][4];
    };
    const Caso casos[] = {
        {"al grupo con menos equipos", {{nl1, be1, 0, 0}, {es1, 0, 0, 0}, {fr1, it1, 0, 0}, {be2, 0, 0, 0}}, nl2, true, true,
         {{nl1, be1, 0, 0}, {es1, nl2, 0, 0}, {fr1, it1, 0, 0}, {be2, 0, 0, 0}}},
        {"evita su pais", {{nl1, 0, 0, 0}, {es1, be1, 0, 0}, {fr1, it1, 0, 0}, {be2, 0, 0, 0}}, nl2, true, true,
         {{nl1, 0, 0, 0}, {es1, be1, 0, 0}, {fr1, it1, 0, 0}, {be2, nl2, 0, 0}}},
        {"sin restriccion al menos lleno", {{be1, fr1, it1, es2}, {nl1, 0, 0, 0}, {es1, 0, 0, 0}, {be2, nl2, 0, 0}}, 803, false, true,
         {{be1, fr1, it1, es2}, {nl1, 803, 0, 0}, {es1, 0, 0, 0}, {be2, nl2, 0, 0}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        uint16_t g[4][4];
        std::copy(&caso.grupos[0][0], &caso.grupos[0][0] + 16, &g[0][0]);
        EXPECT_EQ(c.ColocarEnGrupo(caso.equipo, g, caso.restrictivo), caso.resultado);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                EXPECT_EQ(g[i][j], caso.esperados[i][j]) << i << " " << j;
    }
    // Restrictive with every group holding a Dutch club: the fourth Spanish club of group 0 moves to
    // group 3, which has room and no Spanish club, and the Dutch newcomer takes its place.
    uint16_t g[4][4] = {{be1, fr1, it1, es2}, {nl1, 0, 0, 0}, {nl2, 0, 0, 0}, {803, be2, 0, 0}};
    EXPECT_TRUE(c.ColocarEnGrupo(804, g, true));
    EXPECT_EQ(g[0][3], 804);
    EXPECT_EQ(g[1][1], es2);
}

}  // namespace
