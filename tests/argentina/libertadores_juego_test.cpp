// The South American club cup through a season: the group draw by country, the matchdays over two
// days with their prize money, the group tables, the round of 16 of winners against runners-up, the
// quarter-final rule, the final's pairing and play, and the answers about dates, matches, levels,
// statistics, players and texts along the way.
#include <cstring>

#include "competitions/enlacecompeticionesjuego.h"
#include "core/enlacecompeticiones.h"
#include "core/jugador.h"
#include "comun/tarjetas_copa.h"
#include "libertadores_comun.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_ar.h"

namespace {

class LibertadoresJuego : public PruebaLibertadores {
protected:
    void Crear(const std::set<uint16_t>& humanos = {})
    {
        Registros(humanos);
        ASSERT_TRUE(m_c.EstaLista());
    }
    // The clubs of group g in group order.
    std::vector<uint16_t> Grupo(int g) const
    {
        std::vector<uint16_t> ids;
        for (const CEntradaLiguilla& e : *m_c.Liguilla().GetGrupo(g))
            ids.push_back(e.m_nEquipo);
        return ids;
    }
    // The whole season with `resultado` up to and including `hasta`.
    template <class Fn>
    void Hasta(const CNXDate& hasta, Fn resultado)
    {
        Dias(m_c, CNXDate(22, 2, 2001), hasta, resultado);
    }
    void Hasta(const CNXDate& hasta) { Hasta(hasta, GanaMenor); }

    CCopaLibertadoresAbierta m_c;
};

TEST_F(LibertadoresJuego, SorteoDeGruposPorPaisSinAzar)
{
    Crear();
    std::vector<std::vector<uint16_t>> primera;
    for (uint32_t semilla : {5u, 77u}) {
        klb_srand(semilla);
        CCopaLibertadoresAbierta c;
        ASSERT_TRUE(c.EstaLista());
        // Nothing before the first group date; the draw in its prepare pass.
        c.SortearLiguilla(CNXDate(22, 2, 2001));
        EXPECT_EQ(c.GetFase(), 5);
        c.ProcesarFecha(CNXDate(23, 2, 2001), true);
        EXPECT_EQ(c.GetFase(), 0);
        std::vector<std::vector<uint16_t>> grupos;
        std::set<uint16_t> todos;
        for (int g = 0; g < 8; ++g) {
            std::vector<uint16_t> ids;
            std::set<int> paises;
            for (const CEntradaLiguilla& e : *c.Liguilla().GetGrupo(g)) {
                ids.push_back(e.m_nEquipo);
                todos.insert(e.m_nEquipo);
                EXPECT_TRUE(paises.insert(Entorno::PaisDeEquipo(e.m_nEquipo)).second) << "two of one country in group " << g;
            }
            ASSERT_EQ(ids.size(), 4u);
            // The fixtures: matchday d's two records, home first, with the home club's stadium.
            const int esperado[6][2][2] = {{{1, 2}, {3, 0}}, {{0, 1}, {2, 3}}, {{1, 3}, {2, 0}},
                                           {{3, 1}, {0, 2}}, {{0, 3}, {2, 1}}, {{1, 0}, {3, 2}}};
            for (int d = 0; d < 6; ++d)
                for (int m = 0; m < 2; ++m) {
                    const CPartido& p = c.m_Partidos[0][12 * g + 2 * d + m];
                    EXPECT_EQ(p.m_nLocal, ids[static_cast<size_t>(esperado[d][m][0])]);
                    EXPECT_EQ(p.m_nVisitante, ids[static_cast<size_t>(esperado[d][m][1])]);
                    EXPECT_EQ(p.m_nEstadio, Entorno::EstadioDeEquipo(p.m_nLocal));
                }
            grupos.push_back(ids);
        }
        EXPECT_EQ(todos.size(), 32u);
        // A second call on the same day draws nothing again.
        const uint16_t antes = c.m_Partidos[0][0].m_nLocal;
        c.SortearLiguilla(CNXDate(23, 2, 2001));
        EXPECT_EQ(c.m_Partidos[0][0].m_nLocal, antes);
        if (primera.empty())
            primera = grupos;
        else
            EXPECT_EQ(grupos, primera) << "the default entrants' groups follow from their countries only";
    }
}

TEST_F(LibertadoresJuego, JornadasEnDosDiasConPremiosYConsultas)
{
    klb_srand(11);
    Crear();
    Dia(m_c, CNXDate(23, 2, 2001), GanaMenor);
    // A club of group index 5 plays on the day after the matchday's date.
    const uint16_t t = Grupo(5)[0];
    const uint16_t u = Grupo(1)[0];
    EXPECT_TRUE(m_c.TienePartido(CNXDate(24, 2, 2001), t));
    EXPECT_FALSE(m_c.TienePartido(CNXDate(23, 2, 2001), t));
    EXPECT_TRUE(m_c.TienePartido(CNXDate(23, 2, 2001), u));
    EXPECT_FALSE(m_c.TienePartido(CNXDate(24, 2, 2001), u));
    CPartido* p = nullptr;
    char texto[64] = "";
    ASSERT_TRUE(m_c.BuscarPartido(p, CNXDate(24, 2, 2001), t, texto, sizeof texto));
    ASSERT_NE(p, nullptr);
    const long indice = p - m_c.m_Partidos[0].GetDatos();
    EXPECT_TRUE(indice == 60 || indice == 61) << indice;
    EXPECT_STREQ(texto, "Liguilla 1");
    EXPECT_FALSE(m_c.BuscarPartido(p, CNXDate(25, 2, 2001), t, texto, sizeof texto));
    // Groups 1 to 4 played on the 23rd, groups 5 to 8 not yet.
    for (int g = 0; g < 8; ++g)
        for (int k = 12 * g; k < 12 * g + 2; ++k)
            EXPECT_EQ(m_c.m_Partidos[0][k].m_bJugado, g < 4 ? 1 : 0) << k;
    Dia(m_c, CNXDate(24, 2, 2001), GanaMenor);
    for (int k = 48; k < 96; k += 12)
        EXPECT_EQ(m_c.m_Partidos[0][k].m_bJugado, 1) << k;
    // The keyword text of the last match played: group stage 1, matchday 1.
    char estado[256] = "";
    m_c.AnadirEstado(estado, 0, 0);
    EXPECT_STREQ(estado, " LIGUILLA = 1 JORNADA = 1");
}

TEST_F(LibertadoresJuego, DineroDeLaLiguillaPorResultado)
{
    // Result of every match for the human club -> what its six group matches pay, plus 106,000,000
    // once for taking part.
    struct Caso {
        const char* que;
        int propios, ajenos;
        double total;
    };
    const Caso casos[] = {
        {"six wins", 2, 0, 106e6 + 6 * 106e6},
        {"six draws", 1, 1, 106e6 + 6 * 79e6},
        {"six defeats", 0, 3, 106e6 + 6 * 53e6},
    };
    Registros({2604});
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        klb_srand(2);
        m_registro.ingresos.clear();
        m_forzados.clear();
        CCopaLibertadoresAbierta c;
        ASSERT_TRUE(c.EstaLista());
        auto resultado = [&](uint16_t l, uint16_t v) {
            if (l == 2604)
                return std::make_pair(k.propios, k.ajenos);
            if (v == 2604)
                return std::make_pair(k.ajenos, k.propios);
            return std::make_pair(1, 0);
        };
        Dia(c, CNXDate(23, 2, 2001), resultado);
        Dia(c, CNXDate(24, 2, 2001), resultado);
        // Taking part is paid once, in the prepare pass of the club's first matchday.
        int participacion = 0;
        for (const auto& i : m_registro.ingresos)
            participacion += std::get<0>(i) == 2604 && std::get<2>(i) == 106e6f ? 1 : 0;
        EXPECT_GE(participacion, 1);
        Dias(c, CNXDate(25, 2, 2001), CNXDate(2, 5, 2001), resultado);
        EXPECT_DOUBLE_EQ(m_registro.Total(2604), k.total);
        for (const auto& i : m_registro.ingresos)
            EXPECT_EQ(std::get<1>(i), static_cast<uint32_t>(CCopaLibertadores::kId));
        // Clubs without an office get nothing.
        EXPECT_EQ(m_registro.Total(2601), 0.0);
    }
}

TEST_F(LibertadoresJuego, TablasDeGrupoYOctavosGanadoresContraSegundos)
{
    Registros({});
    for (uint32_t semilla : {1u, 9u, 23u, 101u}) {
        SCOPED_TRACE(semilla);
        klb_srand(semilla);
        m_forzados.clear();
        m_registro.avisos.clear();
        CCopaLibertadoresAbierta c;
        ASSERT_TRUE(c.EstaLista());
        Dias(c, CNXDate(22, 2, 2001), CNXDate(20, 4, 2001), GanaMenor);
        // Before the last group day no statistic counts.
        const uint16_t alguno = c.EquiposRonda(0)[0];
        EXPECT_EQ(c.GetPartidosJugados(alguno), 0);
        EXPECT_EQ(c.EquiposRonda(1)[0], 0);
        Dia(c, CNXDate(21, 4, 2001), GanaMenor);
        // The lowest id of each group wins it, the second lowest is runner-up.
        for (int g = 0; g < 8; ++g) {
            std::vector<uint16_t> ids;
            for (const CEntradaLiguilla& e : *c.Liguilla().GetGrupo(g))
                ids.push_back(e.m_nEquipo);
            std::sort(ids.begin(), ids.end());
            EXPECT_EQ(c.EquiposRonda(1)[g], ids[0]) << g;
            EXPECT_EQ(c.EquiposRonda(1)[8 + g], ids[1]) << g;
            EXPECT_TRUE(c.EsSegundoDeGrupo(ids[1]));
            EXPECT_FALSE(c.EsSegundoDeGrupo(ids[0]));
            // Notices: through for the first two, out for the others.
            EXPECT_EQ(m_registro.Avisos(ids[0], true), 1);
            EXPECT_EQ(m_registro.Avisos(ids[3], false), 1);
            EXPECT_EQ(c.GetPartidosJugados(ids[3]), 6);
            EXPECT_EQ(c.GetPartidosPerdidos(ids[3]), 6);
            EXPECT_EQ(c.GetPartidosGanados(ids[0]), 6);
            // Won 2-0 at home three times and 1-0 away three times.
            EXPECT_EQ(c.GetGolesFavor(ids[0]), 9);
            EXPECT_EQ(c.GetGolesContra(ids[0]), 0);
        }
        // The quarter-final dates do not count for round-of-16 clubs before their round is known.
        EXPECT_FALSE(c.TienePartido(CNXDate(17, 5, 2001), c.EquiposRonda(1)[0]));
        Dia(c, CNXDate(3, 5, 2001), GanaMenor);
        EXPECT_EQ(c.GetFase(), 1);
        std::set<uint16_t> vistos;
        for (int i = 0; i < 8; ++i) {
            const CPartido& ida = c.m_Partidos[1][i];
            const CPartido& vuelta = c.m_Partidos[1][8 + i];
            EXPECT_TRUE(c.EsSegundoDeGrupo(ida.m_nLocal)) << "runner-up at home first, tie " << i;
            EXPECT_FALSE(c.EsSegundoDeGrupo(ida.m_nVisitante)) << i;
            EXPECT_TRUE(c.EquiposRonda(1).Contiene(ida.m_nVisitante));
            EXPECT_EQ(vuelta.m_nLocal, ida.m_nVisitante);
            EXPECT_EQ(vuelta.m_nVisitante, ida.m_nLocal);
            EXPECT_EQ(vuelta.m_nEstadio, Entorno::EstadioDeEquipo(vuelta.m_nLocal));
            vistos.insert(ida.m_nLocal);
            vistos.insert(ida.m_nVisitante);
        }
        EXPECT_EQ(vistos.size(), 16u);
        // The first legs count only once the whole round (both legs) is played.
        EXPECT_EQ(c.GetPartidosJugados(c.m_Partidos[1][0].m_nLocal), 6);
        Dia(c, CNXDate(10, 5, 2001), GanaMenor);
        for (int i = 0; i < 8; ++i) {
            const CPartido& ida = c.m_Partidos[1][i];
            EXPECT_EQ(c.EquiposRonda(2)[i], std::min(ida.m_nLocal, ida.m_nVisitante)) << "winner of tie " << i;
        }
        EXPECT_EQ(c.GetPartidosJugados(c.m_Partidos[1][0].m_nLocal), 8);
        // Now the quarter-finalists' dates are known, before their draw.
        EXPECT_TRUE(c.TienePartido(CNXDate(17, 5, 2001), c.EquiposRonda(2)[0]));
        Dia(c, CNXDate(17, 5, 2001), GanaMenor);
        EXPECT_EQ(c.GetFase(), 2);
        const uint16_t s1 = c.EquiposRonda(2)[6], s2 = c.EquiposRonda(2)[7];
        int ties1 = -1, ties2 = -1;
        for (int i = 0; i < 4; ++i) {
            const CPartido& p = c.m_Partidos[2][i];
            if (p.m_nLocal == s1)
                ties1 = i;
            if (p.m_nLocal == s2)
                ties2 = i;
            EXPECT_NE(p.m_nVisitante, s1);
            EXPECT_NE(p.m_nVisitante, s2);
        }
        EXPECT_GE(ties1, 0);
        EXPECT_GE(ties2, 0);
        EXPECT_NE(ties1, ties2);
    }
}

TEST_F(LibertadoresJuego, LaFinalSeEmparejaElOchoDeJunioYSeJuegaElVeintiuno)
{
    klb_srand(4);
    Crear({2601, 2602, 2604, 3000});
    Hasta(CNXDate(7, 6, 2001));
    EXPECT_EQ(m_c.GetFase(), 3);
    EXPECT_EQ(m_c.m_Partidos[4][0].m_nLocal, 0) << "not paired on the day of the second legs";
    const double antes = m_registro.Total(2601) + m_registro.Total(2602) + m_registro.Total(3000);
    Dia(m_c, CNXDate(8, 6, 2001), GanaMenor);
    EXPECT_EQ(m_c.GetFase(), 4);
    const CPartido& ida = m_c.m_Partidos[4][0];
    const CPartido& vuelta = m_c.m_Partidos[4][1];
    EXPECT_EQ(std::set<uint16_t>({ida.m_nLocal, ida.m_nVisitante}),
              std::set<uint16_t>({m_c.EquiposRonda(4)[0], m_c.EquiposRonda(4)[1]}));
    EXPECT_EQ(vuelta.m_nLocal, ida.m_nVisitante);
    EXPECT_EQ(vuelta.m_nVisitante, ida.m_nLocal);
    char texto[32];
    EXPECT_STREQ(m_c.DescribirFecha(0, CNXDate(14, 6, 2001), texto, sizeof texto), "Final");
    Hasta(CNXDate(20, 6, 2001));
    EXPECT_EQ(m_c.GetCampeon(), 303) << "the holder stays until the second leg";
    // The first leg carries the final's marks and settles nothing (a club's step files no won tie).
    EXPECT_TRUE(ida.m_nCambiosDia & 0x2000u);
    EXPECT_TRUE(ida.EsPrimeraPierna());
    Dia(m_c, CNXDate(21, 6, 2001), GanaMenor);
    EXPECT_TRUE(vuelta.m_nCambiosDia & 0x2000u);
    EXPECT_FALSE(vuelta.EsPrimeraPierna());
    const uint16_t campeon = std::min(ida.m_nLocal, ida.m_nVisitante);
    const uint16_t finalista = std::max(ida.m_nLocal, ida.m_nVisitante);
    EXPECT_EQ(m_c.GetCampeon(), campeon);
    EXPECT_EQ(m_c.GetSubcampeon(), finalista);
    EXPECT_EQ(m_c.GetFase(), 6);
    EXPECT_EQ(m_c.GetNumEquipos(), 0);
    EXPECT_TRUE(m_c.EsParticipante(campeon)) << "the season's clubs count until the season change";
    EXPECT_FALSE(m_c.ProcesarFecha(CNXDate(22, 6, 2001), true));
    // With the lowest ids winning, 2601 and 2602 (both of country 8) meet in the final or before.
    // Nothing is paid between the groups and the final; the final pays its two human-managed sides.
    const double despues = m_registro.Total(2601) + m_registro.Total(2602) + m_registro.Total(3000);
    double esperado = 0;
    for (uint16_t t : {2601, 2602, 3000})
        if (t == campeon)
            esperado += 1060e6;
        else if (t == finalista)
            esperado += 848e6;
    EXPECT_DOUBLE_EQ(despues - antes, esperado);
    EXPECT_EQ(campeon, 2601);
    // Levels reached: holder 0, finalist 1, semi-finalists 2, quarter-finalists 3, round of 16 4,
    // groups 5.
    for (int r = 0; r < 5; ++r)
        for (uint16_t t : m_c.EquiposRonda(r)) {
            if (r < 4 && m_c.EquiposRonda(r + 1).Contiene(t))
                continue;
            const int nivel = t == campeon ? 0 : (r == 4 ? 1 : 5 - r);
            EXPECT_EQ(m_c.GetPuestoActual(t), nivel) << t << " out in round " << r;
            EXPECT_EQ(m_c.GetRondasSuperadas(t), r) << t;
        }
    // Both legs of the final count.
    EXPECT_EQ(m_c.GetPartidosJugados(campeon), 6 + 2 * 4);
    EXPECT_EQ(m_c.GetPartidosGanados(campeon), 6 + 2 * 4);
}

TEST_F(LibertadoresJuego, NivelesAntesDelSorteoYTextosDeNivel)
{
    Crear();
    for (uint16_t t : {5005, 2601, 303})
        EXPECT_EQ(m_c.GetPuestoActual(t), 4) << t;
    const char* textos[7] = {"Campeón", "Finalista", "Semifinalista", "1/4 Final", "Liguilla", "Ronda 1", "Prelim."};
    for (int i = 0; i < 7; ++i)
        EXPECT_STREQ(m_c.GetTextoNivel(i), textos[i]) << i;
    EXPECT_EQ(m_c.GetTextoNivel(7), nullptr);
    // Before the draw every entrant plays on the six first days and on none of the second ones.
    for (int d = 0; d < 6; ++d) {
        CNXDate f = *m_c.GetFecha(d);
        EXPECT_TRUE(m_c.TienePartido(f, 5005));
        CPartido* p = &m_c.m_Partidos[0][0];
        char texto[32] = "";
        EXPECT_TRUE(m_c.BuscarPartido(p, f, 5005, texto, sizeof texto));
        EXPECT_EQ(p, nullptr);
        EXPECT_STREQ(texto, "Liguilla 1");
        EXPECT_FALSE(m_c.TienePartido(f.DiaSiguiente(), 5005));
    }
    EXPECT_FALSE(m_c.TienePartido(CNXDate(23, 2, 2001), 303));
    EXPECT_EQ(m_c.GetPartidosJugados(5005), 0);
}

TEST_F(LibertadoresJuego, TextoDeCadaFecha)
{
    Crear();
    const std::pair<CNXDate, const char*> casos[] = {
        {CNXDate(23, 2, 2001), "Liguilla 1"},     {CNXDate(24, 2, 2001), "Liguilla 1"},
        {CNXDate(21, 4, 2001), "Liguilla 1"},     {CNXDate(22, 4, 2001), nullptr},
        {CNXDate(3, 5, 2001), "1/8 Final - I."},  {CNXDate(10, 5, 2001), "1/8 Final - V."},
        {CNXDate(17, 5, 2001), "1/4 Final - I."}, {CNXDate(24, 5, 2001), "1/4 Final - V."},
        {CNXDate(31, 5, 2001), "Semifinales - I."}, {CNXDate(7, 6, 2001), "Semifinales - V."},
        {CNXDate(8, 6, 2001), nullptr},           {CNXDate(21, 6, 2001), "Final"},
    };
    for (const auto& [fecha, esperado] : casos) {
        char b[64] = "x";
        const char* r = m_c.DescribirFecha(0, fecha, b, sizeof b);
        if (esperado)
            EXPECT_STREQ(r, esperado) << fecha.GetDay() << "/" << fecha.GetMonth();
        else
            EXPECT_EQ(r, nullptr) << fecha.GetDay() << "/" << fecha.GetMonth();
    }
    char b[64];
    EXPECT_EQ(m_c.DescribirFecha(1, CNXDate(3, 5, 2001), b, sizeof b), nullptr);
    // A buffer of exactly the text's length has no room for its zero.
    EXPECT_EQ(m_c.DescribirFecha(0, CNXDate(10, 5, 2001), b, 14), nullptr);
    EXPECT_NE(m_c.DescribirFecha(0, CNXDate(10, 5, 2001), b, 15), nullptr);
    // On 10 May a round-of-16 club finds its second leg.
    klb_srand(6);
    Hasta(CNXDate(3, 5, 2001));
    const uint16_t t = m_c.m_Partidos[1][2].m_nVisitante;
    CPartido* p = nullptr;
    ASSERT_TRUE(m_c.BuscarPartido(p, CNXDate(10, 5, 2001), t, b, sizeof b));
    EXPECT_EQ(p, &m_c.m_Partidos[1][10]);
    EXPECT_STREQ(b, "1/8 Final - V.");
}

TEST_F(LibertadoresJuego, TarjetasLesionesYTextoDelPartido)
{
    // Cautions in two matches: a ban (state 4) once and the count starts again.
    ASSERT_NO_FATAL_FAILURE(ComprobarTarjetasYSancion(Lista(), CCopaLibertadores::kId, 2));

    // Keyword text by stage: groups with their matchday, round of 16 as a second group stage,
    // nothing for the later rounds.
    const std::tuple<int, int, const char*> textos[] = {
        {2, 4, " LIGUILLA = 1 JORNADA = 4"}, {3, 0, " LIGUILLA = 2 JORNADA = 0"}, {0, 0, " RONDA_PREVIA = 1"},
        {4, 0, ""}, {5, 0, ""}, {6, 0, ""}};
    for (const auto& [fase, jornada, esperado] : textos) {
        CCopaLibertadoresAbierta copa;
        copa.m_nFaseTexto = fase;
        copa.m_nJornadaTexto = jornada;
        char texto[256] = "";
        copa.AnadirEstado(texto, 0, 0);
        EXPECT_STREQ(texto, esperado) << fase;
    }
}

TEST_F(LibertadoresJuego, PlazasVaciasSeResuelvenSinPartido)
{
    // A season whose group places 29 to 31 stayed empty (a country without clubs): their matches
    // are not played, and the cup still reaches its final.
    klb_srand(8);
    Crear();
    for (int i = 29; i < 32; ++i)
        m_c.m_Equipos[0][i] = 0;
    Hasta(CNXDate(21, 6, 2001));
    EXPECT_EQ(m_c.GetFase(), 6);
    EXPECT_NE(m_c.GetCampeon(), 0);
    for (const CPartido& p : m_c.m_Partidos[0]) {
        if (!p.m_nLocal || !p.m_nVisitante) {
            EXPECT_EQ(p.m_anTaquilla[0], -1) << "a match with an empty place is never scheduled";
        }
    }
}

}  // namespace
