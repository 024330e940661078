// Tests of a player's effective match ratings and of his performance score, on values worked
// by hand.
#include <random>
#include <vector>

#include "core/contextopasos.h"
#include "temporada_comun.h"

namespace {

class ValoresJugador : public PruebaTemporada {
protected:
    void SetUp() override
    {
        PruebaTemporada::SetUp();
        Competiciones({Comp(1000, true, 22)});
        Equipos({10});
    }
    // A player of team 10 (no club office) with his four skills, form and contentment inputs.
    CJugador* Con(int velocidad, int resistencia, int agresividad, int calidad, int forma, int animo12, int animo34)
    {
        CJugador* j = Jugador(10, 2, 6, 50);
        j->m_nVelocidad = static_cast<uint8_t>(velocidad);
        j->m_nResistencia = static_cast<uint8_t>(resistencia);
        j->m_nAgresividad = static_cast<uint8_t>(agresividad);
        j->m_nCalidad = static_cast<uint8_t>(calidad);
        j->m_nForma = static_cast<uint8_t>(forma);
        j->m_nAnimo1 = j->m_nAnimo2 = static_cast<uint8_t>(animo12);
        j->m_nAnimo3 = j->m_nAnimo4 = static_cast<uint8_t>(animo34);
        return j;
    }
};

}  // namespace

// h = (70 x his value with the team + 30 x his state value) / 100; without a club office the
// value with the team is (animo1 + animo2) / 2 + 18 and the state value (3 animo3 + 5 animo4) / 10
// + 15 + 5 (on neither list). The line strength is the mean of the four.
TEST_F(ValoresJugador, CualidadesPartidoPorFormaYAnimo)
{
    const struct {
        const char* que;
        int v, r, a, c, forma, animo12, animo34;
        int esperado[5];  // speed, stamina, aggression, quality, line
    } casos[] = {
        // h = (70 x 58 + 30 x 60) / 100 = 58. Speed 60 - 10 (form below 50); stamina 80 x 85 / 100
        // = 68, x 88 / 100 = 59; aggression 70 x 118 / 100 = 82 (form + 60 not below 100); quality
        // 90 x 95 / 100 = 85; line 276 / 4 = 69.
        {"form 45", 60, 80, 70, 90, 45, 40, 50, {50, 59, 82, 85, 69}},
        // h = (70 x 18 + 30 x 20) / 100 = 18. Speed 8 is not lowered (not above 10); stamina 99 x 70
        // / 100 = 69, x 48 / 100 = 33; aggression 99 x 90 / 100 = 89 (h + 60 = 78); quality 99 x 80
        // / 100 = 79; line 209 / 4 = 52.
        {"form 30", 8, 99, 99, 99, 30, 0, 0, {8, 33, 89, 79, 52}},
        // h = 99: no cut, aggression 99 x 159 / 100 capped at 99.
        {"all at the top", 99, 99, 99, 99, 99, 99, 99, {99, 99, 99, 99, 99}},
        // Form 50 exactly: no speed cut; stamina 70 x 90 / 100 = 63, h = (70 x 68 + 30 x 20) / 100 =
        // 53, x 83 / 100 = 52; aggression 70 x 113 / 100 = 79; quality 70 (form + 50 = 100).
        {"form 50", 70, 70, 70, 70, 50, 50, 0, {70, 52, 79, 70, 67}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const CJugador* j = Con(c.v, c.r, c.a, c.c, c.forma, c.animo12, c.animo34);
        int v = -1, r = -1, a = -1, q = -1, linea = -1;
        j->CualidadesPartido(v, r, a, q, linea);
        EXPECT_EQ((std::vector<int>{v, r, a, q, linea}), std::vector<int>(c.esperado, c.esperado + 5));
    }
}

// By line: goalkeepers c0 + 2 c11 + 200 less the goals against (here, without a team, c14 alone),
// 0 when those reach it; defenders 4 (c3 + 2 (c7 + c9)) + 5 c4; midfielders 6 c9 + 4 (c3 + 2 c7)
// + 10 c4; forwards 4 c3 + 10 c4; anyone injured for two weeks or more 0.
TEST_F(ValoresJugador, RendimientoPorLinea)
{
    const struct {
        const char* que;
        int demarcacion;
        uint32_t c0, c3, c4, c7, c9, c11, c14;
        uint8_t semanas;
        uint32_t esperado;
    } casos[] = {
        {"goalkeeper", 0, 10, 1, 0, 4, 4, 15, 3, 0, 237},
        {"goalkeeper beaten", 0, 10, 0, 0, 0, 0, 15, 240, 0, 0},
        {"defender", 1, 10, 1, 2, 10, 5, 9, 9, 0, 134},
        {"midfielder", 2, 10, 1, 2, 10, 7, 9, 9, 0, 146},
        {"forward", 3, 10, 1, 2, 10, 7, 9, 9, 0, 24},
        {"injured a week", 3, 10, 1, 2, 10, 7, 9, 9, 1, 24},
        {"injured two weeks", 2, 10, 1, 2, 10, 7, 9, 9, 2, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        CJugador* j = Jugador(0, c.demarcacion, c.demarcacion == 0 ? 0 : 8, 60);
        uint32_t* n = j->m_Estadisticas.m_anContador;
        n[0] = c.c0;
        n[3] = c.c3;
        n[4] = c.c4;
        n[7] = c.c7;
        n[9] = c.c9;
        n[11] = c.c11;
        n[14] = c.c14;
        n[5] = n[6] = n[8] = n[10] = 50;  // counters no score reads
        j->m_nSemanasLesionado = c.semanas;
        EXPECT_EQ(j->GetRendimiento(), c.esperado);
    }
}

TEST_F(ValoresJugador, ValorMedioDeUnaPlantillaDeVariosClubes)
{
    // The squad's mean value looks each club up once for a run of its players. Squads holding
    // players of clubs 10 and 20 (one of them with an office, whose value with the team differs
    // much from the +18 of a club without one) and of no club: the mean is each player's own
    // value's mean, and each player's value through his club is his value.
    const struct {
        int oficina;  // the club with an office
        std::vector<int> clubes;
    } casos[] = {
        {10, {10, 20}},     {10, {20, 10}},         {10, {10, 20, 20, 20}}, {20, {10, 20, 20, 20}},
        {10, {0, 10, 10}},  {20, {10, 0, 20, 10}},  {10, {10, 10, 10}},     {20, {20, 20, 10, 10}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << "office " << c.oficina << ", " << c.clubes.size() << " players");
        Equipos({10, 20});
        CEquipo& e = E(10);
        Oficina(static_cast<uint32_t>(c.oficina));
        int i = 0;
        for (int club : c.clubes) {
            CJugador* j = Con(40 + 5 * i, 60, 50, 70 - 3 * i, 60, 80, 60 - 5 * i);
            j->m_nEquipo = static_cast<uint16_t>(club);
            j->m_nHueco = static_cast<uint8_t>(1 + i);  // in the eleven, out of his position
            j->m_nPosicion = 16;
            EXPECT_EQ(j->ValorGeneralEn(EquipoDeJugador(j)), j->GetValorGeneral()) << "player " << i;
            ++i;
        }
        int total = 0;
        for (const CJugador* j : e.m_aPlantilla)
            total += j->GetValorGeneral();
        EXPECT_EQ(e.GetValorMedio(), total / e.GetNumJugadores());
        // The office makes a difference to the value.
        const CJugador* j = e.m_aPlantilla[0];
        EXPECT_NE(j->ValorGeneralEn(&E(static_cast<uint32_t>(c.oficina))), j->ValorGeneralEn(nullptr));
    }
}

// The squad walk reckons a player of a club without an office by its own inline form: over 400
// squads of random players (every byte of the values read drawn over its whole range, so the
// clamps at 30, 99 and the lists' bonuses are all crossed), of clubs with and without an office
// and of no club, the mean equals the mean of each player's ValorGeneralEn through his club.
TEST_F(ValoresJugador, ValorMedioComoElValorDeCadaJugador)
{
    std::mt19937 azar(53);
    auto byte = [&azar](int hasta = 255) { return static_cast<uint8_t>(azar() % static_cast<unsigned>(hasta + 1)); };
    Equipos({10, 20, 30});
    Oficina(20);
    int topeBajo = 0, topeAlto = 0, conOficina = 0;
    for (int caso = 0; caso < 400; ++caso) {
        CEquipo& e = E(10);
        e.m_aPlantilla.RemoveAll();  // the player table keeps the earlier squads' players
        const int n = 1 + static_cast<int>(azar() % 40);
        for (int i = 0; i < n; ++i) {
            CJugador* j = Jugador(10, byte(3), byte(17), byte(99));
            const bool normal = azar() % 2 == 0;  // in the usual ranges, or any byte
            j->m_nVelocidad = normal ? byte(99) : byte();
            j->m_nResistencia = normal ? byte(99) : byte();
            j->m_nAgresividad = normal ? byte(99) : byte();
            j->m_nCalidad = normal ? byte(99) : byte();
            j->m_nForma = normal ? byte(99) : byte();
            j->m_nAnimo1 = normal ? byte(99) : byte();
            j->m_nAnimo2 = normal ? byte(99) : byte();
            j->m_nAnimo3 = normal ? byte(99) : byte();
            j->m_nAnimo4 = normal ? byte(99) : byte();
            j->m_nFlags = byte();
            j->m_nSemanasLesionado = normal ? byte(10) : byte();
            j->m_nHueco = byte(20);
            j->m_nPosicion = byte(19);
            for (uint8_t& p : j->m_aPosiciones)
                p = azar() % 3 == 0 ? 98 : byte(17);
            static const uint16_t kClubes[] = {10, 10, 10, 20, 30, 0, 77};
            // Mostly runs of one club, as squads are.
            j->m_nEquipo = i > 0 && azar() % 4 != 0 ? e.m_aPlantilla[i - 1]->m_nEquipo : kClubes[azar() % 7];
        }
        int total = 0;
        for (const CJugador* j : e.m_aPlantilla) {
            const CEquipo* club = EquipoDeJugador(j);
            const int v = j->ValorGeneralEn(club);
            total += v;
            const int media = (70 * j->GetValorEstado() + 30 * j->ValorConEquipoEn(club)) / 100;
            topeBajo += media < 30;
            topeAlto += media > 99;
            conOficina += club && club->m_pOficina;
        }
        ASSERT_EQ(e.GetValorMedio(), total / n) << "squad " << caso << " of " << n;
    }
    // The table crossed both clamps and held players of the club with an office.
    EXPECT_GT(topeBajo, 50);
    EXPECT_GT(topeAlto, 50);
    EXPECT_GT(conOficina, 50);
}

// A squad of one player is his own value: the walk's inline form against ValorGeneralEn, player by
// player (a squad's mean can hide a value one off), over players drawn with every byte the value
// reads over its whole range and every pair of list flags; and a few worked by hand.
TEST_F(ValoresJugador, ElValorDeUnJugadorSoloEsSuValorGeneral)
{
    const struct {
        int v, r, a, c, forma, animo12, animo34, flags, semanas;
        int esperado;
    } casos[] = {
        // State (3 x 50 + 5 x 50) / 10 + 20 = 60, with the team 50 + 18 = 68: (70 x 60 + 30 x 68) /
        // 100 = 62; (62 + 240 + 60) / 6 = 60.
        {60, 60, 60, 60, 60, 50, 50, 0, 0, 60},
        // On the transfer list: state 40 + 5 = 45; (70 x 45 + 30 x 68) / 100 = 51; 351 / 6 = 58.
        {60, 60, 60, 60, 60, 50, 50, 1, 0, 58},
        // On the loan list: state 55; (3850 + 2040) / 100 = 58; 358 / 6 = 59.
        {60, 60, 60, 60, 60, 50, 50, 2, 0, 59},
        // On both: state 40; (2800 + 2040) / 100 = 48; 348 / 6 = 58.
        {60, 60, 60, 60, 60, 50, 50, 3, 0, 58},
        // Three weeks injured: with the team 68 + 6 = 74; (4200 + 2220) / 100 = 64; 364 / 6 = 60.
        {60, 60, 60, 60, 60, 50, 50, 0, 3, 60},
        // Nothing at all, on both lists: state 0, with the team 18: 540 / 100 = 5, raised to 30;
        // 30 / 6 = 5.
        {0, 0, 0, 0, 0, 0, 0, 3, 0, 5},
        // Contentment past its range (as a file may hold it): with the team 117 held at 99, state
        // (600 + 1000) / 10 + 20 = 180: (12600 + 2970) / 100 = 155, held at 99; (99 + 396 + 99) / 6 = 99.
        {99, 99, 99, 99, 99, 99, 200, 0, 0, 99},
    };
    for (const auto& c : casos) {
        CEquipo& e = E(10);
        e.m_aPlantilla.RemoveAll();
        CJugador* j = Con(c.v, c.r, c.a, c.c, c.forma, c.animo12, c.animo34);
        j->m_nFlags = static_cast<uint8_t>(c.flags);
        j->m_nSemanasLesionado = static_cast<uint8_t>(c.semanas);
        EXPECT_EQ(j->GetValorGeneral(), c.esperado) << "flags " << c.flags << ", weeks " << c.semanas;
        EXPECT_EQ(e.GetValorMedio(), c.esperado) << "flags " << c.flags << ", weeks " << c.semanas;
    }

    std::mt19937 azar(54);
    auto byte = [&azar](int hasta = 255) { return static_cast<uint8_t>(azar() % static_cast<unsigned>(hasta + 1)); };
    int listas[4] = {}, topeBajo = 0, topeAlto = 0, conEquipoAlTope = 0;
    for (int caso = 0; caso < 3000; ++caso) {
        CEquipo& e = E(10);
        e.m_aPlantilla.RemoveAll();
        CJugador* j = Jugador(10, byte(3), byte(17), byte(99));
        const bool normal = azar() % 2 == 0;
        for (uint8_t* b : {&j->m_nVelocidad, &j->m_nResistencia, &j->m_nAgresividad, &j->m_nCalidad, &j->m_nForma,
                           &j->m_nAnimo1, &j->m_nAnimo2, &j->m_nAnimo3, &j->m_nAnimo4})
            *b = normal ? byte(99) : byte();
        j->m_nFlags = byte();
        j->m_nSemanasLesionado = normal ? byte(10) : byte();
        const int valor = j->ValorGeneralEn(nullptr);
        ASSERT_EQ(e.GetValorMedio(), valor) << "player " << caso;
        ++listas[j->m_nFlags & 3];
        const int media = j->MediaEn(nullptr);
        const int sinTope = (70 * j->GetValorEstado() + 30 * j->ValorConEquipoEn(nullptr)) / 100;
        topeBajo += sinTope < 30 && media == 30;
        topeAlto += sinTope > 99 && media == 99;
        conEquipoAlTope += j->ValorConEquipoEn(nullptr) == 99;
    }
    for (int l = 0; l < 4; ++l)
        EXPECT_GT(listas[l], 500) << "list flags " << l;
    EXPECT_GT(topeBajo, 20);
    EXPECT_GT(topeAlto, 100);
    EXPECT_GT(conEquipoAlTope, 100);
}

// A squad's mean value is the mean of its players' values, whatever its size: squads of 1 to 70
// players drawn as above (every byte over its range, or within the usual ones), some with runs of
// players of another club without an office, against the mean of ValorGeneralEn with each one's
// club, player by player. Eight players are worked out side by side, so sizes on either side of
// every multiple of eight put each drawn player in every lane and the last ones in a block of their
// own.
TEST_F(ValoresJugador, LaMediaDeUnaPlantillaEsLaDeSusJugadores)
{
    Equipos({10, 20});
    std::mt19937 azar(55);
    auto byte = [&azar](int hasta = 255) { return static_cast<uint8_t>(azar() % static_cast<unsigned>(hasta + 1)); };
    std::vector<CJugador*> jugadores;
    for (int k = 0; k < 70; ++k)
        jugadores.push_back(Jugador(0, k % 4, 6, 50));
    for (int caso = 0; caso < 2000; ++caso) {
        const int n = 1 + caso % 70;
        CEquipo& e = E(10);
        e.m_aPlantilla.RemoveAll();
        const bool mezcla = caso % 3 == 0;
        int total = 0;
        for (int k = 0; k < n; ++k) {
            CJugador* j = jugadores[static_cast<size_t>(k)];
            j->m_nEquipo = static_cast<uint16_t>(mezcla && (k / 3) % 2 == 1 ? 20 : 10);
            e.m_aPlantilla.Anadir(j);
            const bool normal = azar() % 2 == 0;
            for (uint8_t* b : {&j->m_nVelocidad, &j->m_nResistencia, &j->m_nAgresividad, &j->m_nCalidad, &j->m_nForma,
                               &j->m_nAnimo1, &j->m_nAnimo2, &j->m_nAnimo3, &j->m_nAnimo4})
                *b = normal ? byte(99) : byte();
            j->m_nFlags = byte();
            j->m_nSemanasLesionado = normal ? byte(10) : byte();
            total += j->ValorGeneralEn(&E(j->m_nEquipo));
        }
        ASSERT_EQ(e.GetValorMedio(), total / n) << "squad " << caso << " of " << n;
    }
}
