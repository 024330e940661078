// Tests of the squad pickers of a team: the ideal-eleven places, the bench
// pick by demarcation with its fallback, the replacement for a position, and
// the weekly line-up of a computer team that plays in no league.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "temporada_comun.h"

namespace {

class PickersEquipo : public PruebaTemporada {
protected:
    void SetUp() override
    {
        PruebaTemporada::SetUp();
        Competiciones({Comp(1000, true, 22, {10}, 1, 0xFFFF, true), Comp(1001, true, 22, {10}, 1, 0, true)});
        Equipos({10});
        E(10).m_nCompeticion = 1000;
        Actual(1000);
    }
    // A player whose performance score is driven by his goals (counter 4).
    CJugador* ConGoles(int demarcacion, int posicion, int goles, int media = 60, int pie = 0)
    {
        CJugador* j = Jugador(10, demarcacion, posicion, media);
        j->m_Estadisticas.m_anContador[4] = static_cast<uint32_t>(goles);
        j->m_nPie = static_cast<uint8_t>(pie);
        return j;
    }
    // Club 10's stored eleven of the weekly match: one player of 60 for each slot's code, held in
    // his slot, the slots' codes the club's.
    std::vector<CJugador*> OnceGuardado()
    {
        constexpr int kCodigos[11] = {1, 2, 3, 5, 6, 7, 8, 18, 11, 13, 9};
        CEquipo& e = E(10);
        std::vector<CJugador*> once;
        for (int s = 1; s <= 11; ++s) {
            const int posicion = kCodigos[s - 1] - 1;
            CJugador* j = Jugador(10, DemarcacionDePosicion(posicion), posicion, 60);
            j->m_nHuecoGuardado = static_cast<uint8_t>(s);
            e.m_aRolPuesto[s - 1] = static_cast<uint8_t>(kCodigos[s - 1]);
            once.push_back(j);
        }
        return once;
    }
};

}  // namespace

TEST_F(PickersEquipo, OnceIdealPorPuesto)
{
    // Goalkeepers: equal scores, the later one wins only with a higher sum.
    CJugador* portero1 = Jugador(10, 0, 0, 60);
    CJugador* portero2 = Jugador(10, 0, 0, 70);
    CJugador* portero3 = Jugador(10, 0, 0, 50);
    portero1->m_Estadisticas.m_anContador[0] = 5;
    portero2->m_Estadisticas.m_anContador[0] = 5;
    portero3->m_Estadisticas.m_anContador[0] = 5;
    // Defenders: two right backs of equal score and sum (the first stays), a
    // left back, and the centre places sharing a position 15 player.
    CJugador* lateralD = ConGoles(1, 2, 2);
    ConGoles(1, 2, 2);
    CJugador* lateralI = ConGoles(1, 3, 1);
    CJugador* central4 = ConGoles(1, 4, 10);
    ConGoles(1, 5, 8);
    CJugador* central6 = ConGoles(1, 6, 4);
    CJugador* libre15 = ConGoles(1, 15, 6);
    // Midfielders by foot: 0 right, 1 left, 2 both.
    CJugador* medioZurdo = ConGoles(2, 9, 1, 60, 1);
    CJugador* medioDiestro = ConGoles(2, 9, 5, 60, 0);
    CJugador* medioAmbas = ConGoles(2, 9, 4, 60, 2);
    CJugador* medioDiestro2 = ConGoles(2, 9, 3, 60, 0);
    ConGoles(2, 9, 2, 60, 2);
    // Forwards: nobody left-footed, so place 9 takes the two-footed one.
    CJugador* delanteroDiestro = ConGoles(3, 8, 4, 60, 0);
    CJugador* delanteroAmbas = ConGoles(3, 8, 1, 60, 2);
    ConGoles(3, 8, 3, 60, 0);

    const struct {
        int puesto;
        CJugador* esperado;
    } kCasos[] = {
        {0, portero2},  {1, lateralD},     {2, lateralI},      {3, libre15},   {4, central4},
        {5, medioZurdo}, {6, medioDiestro}, {7, medioAmbas},    {8, medioDiestro2},
        {9, delanteroAmbas}, {10, delanteroDiestro},
    };
    for (const auto& c : kCasos)
        EXPECT_EQ(E(10).ElegirPuesto(c.puesto), c.esperado->m_nId) << "place " << c.puesto;
    EXPECT_NE(E(10).ElegirPuesto3(), central6->m_nId);
    EXPECT_EQ(E(10).ElegirPuesto(11), 0);
}

TEST_F(PickersEquipo, OnceIdealSinCandidatos)
{
    // Place 6 wants a right-footed or two-footed midfielder other than the
    // player of place 5: with only left-footed ones there is nobody.
    ConGoles(2, 9, 3, 60, 1);
    ConGoles(2, 9, 2, 60, 1);
    EXPECT_NE(E(10).ElegirPuesto5(), 0);
    EXPECT_EQ(E(10).ElegirPuesto6(), 0);
    // Place 5 with nobody left-footed falls back to any midfielder.
    CEquipo& e = E(10);
    for (CJugador* j : e.m_aPlantilla)
        j->m_nPie = 0;
    EXPECT_EQ(e.ElegirPuesto5(), e.m_aPlantilla[0]->m_nId);
    EXPECT_EQ(e.ElegirPuesto0(), 0);
    EXPECT_EQ(e.ElegirPuesto9(), 0);
}

TEST_F(PickersEquipo, SuplentePorDemarcacion)
{
    // The values are sum4 x freshness; freshness 1 makes them the sums.
    auto conValor = [this](int demarcacion, int media) {
        CJugador* j = Jugador(10, demarcacion, demarcacion == 0 ? 0 : 9, media);
        j->m_nForma2 = 1;
        return j;
    };
    CJugador* defensaAlto = conValor(1, 60);
    CJugador* defensaBajo = conValor(1, 40);
    CJugador* medioAlto = conValor(2, 50);
    CJugador* medioBajo = conValor(2, 30);
    CJugador* medioIgual = conValor(2, 30);
    // In his own demarcation the highest value, a later player winning a tie.
    EXPECT_EQ(E(10).MejorSuplentePorDemarcacion(2), medioAlto);
    medioAlto->m_nHueco = 12;
    medioBajo->m_nHueco = 13;
    medioIgual->m_nHueco = 14;
    // No midfielder unplaced: demarcation 1 is tried, the lowest value taken.
    EXPECT_EQ(E(10).MejorSuplentePorDemarcacion(2), defensaBajo);
    // No forward: 2 is tried first (all placed), then 1.
    EXPECT_EQ(E(10).MejorSuplentePorDemarcacion(3), defensaBajo);
    // No goalkeeper: the search wraps from 0 to 3, then 2, then 1.
    CJugador* delantero = conValor(3, 70);
    EXPECT_EQ(E(10).MejorSuplentePorDemarcacion(0), delantero);
    // A fallback value of 9,999 or more is never taken.
    delantero->m_nForma2 = 99;
    defensaAlto->m_nForma2 = 99;
    defensaBajo->m_nForma2 = 99;
    EXPECT_EQ(E(10).MejorSuplentePorDemarcacion(0), nullptr);
    // In the own demarcation any value is accepted.
    EXPECT_EQ(E(10).MejorSuplentePorDemarcacion(1), defensaAlto);
}

TEST_F(PickersEquipo, SustitutoParaUnPuesto)
{
    Jugador(10, 0, 0, 60)->m_nHueco = 1;
    CJugador* elegido = Jugador(10, 1, 4, 60);       // fits position 4, on the bench
    CJugador* lesionado = Jugador(10, 1, 4, 65);     // better, but injured
    CJugador* titular = Jugador(10, 1, 4, 70);       // better, but in the eleven
    CJugador* otroPuesto = Jugador(10, 3, 8, 75);    // a forward: his penalty for 4 is not 0
    CJugador* nativo = Jugador(10, 1, 4, 50);
    elegido->m_nHueco = 12;
    lesionado->m_nHueco = 13;
    lesionado->m_Lesion.m_nSemanas = lesionado->m_Lesion.m_nTotal = 2;
    titular->m_nHueco = 5;
    otroPuesto->m_nHueco = 14;
    nativo->m_nHueco = 15;
    EXPECT_EQ(E(10).ElegirSustituto(4), elegido);
    // With no foreigner admitted, a foreign candidate is passed over.
    elegido->m_nNacionalidad = 30;
    Actual(1001);
    EXPECT_EQ(E(10).ElegirSustituto(4), nativo);
    // Nobody fits: none.
    EXPECT_EQ(E(10).ElegirSustituto(0), nullptr);
}

TEST_F(PickersEquipo, PartidoSinLiga)
{
    // Sixteen players: no random injury can be drawn (the injured count plus
    // 16 must stay below the squad size), so the step is deterministic.
    CEquipo& e = E(10);
    std::vector<CJugador*> once = OnceGuardado();
    // The stored centre back of slot 4 (code 5) is injured.
    CJugador* lesionado = once[3];
    lesionado->m_Lesion.m_nSemanas = lesionado->m_Lesion.m_nTotal = 3;
    // Reserves: one of code 5 itself, a better one of a replacement code (6)
    // and three more. The injured player is not stored back into his slot,
    // but the fill-in pick has no availability test: the reserve of code 5
    // must be the better of the two to take the slot.
    CJugador* mismoCodigo = Jugador(10, 1, 4, 65);
    CJugador* sustituto = Jugador(10, 1, 5, 80);
    std::vector<CJugador*> reservas = {mismoCodigo, sustituto};
    for (int i = 0; i < 3; ++i)
        reservas.push_back(Jugador(10, 2, 9, 55));
    for (std::size_t i = 0; i < reservas.size(); ++i)
        reservas[i]->m_nHuecoGuardado = static_cast<uint8_t>(12 + i);
    // A contract that extends itself after one more match, and one after three.
    once[5]->m_Contrato.m_nPartidosRenovacion = 1;
    once[6]->m_Contrato.m_nPartidosRenovacion = 3;

    e.PartidoSinLiga();

    for (int s = 1; s <= 11; ++s) {
        CJugador* esperado = s == 4 ? mismoCodigo : once[static_cast<std::size_t>(s - 1)];
        EXPECT_EQ(e.BuscarJugadorPorDorsal(s), esperado) << "slot " << s;
    }
    EXPECT_EQ(lesionado->m_nHueco, CJugador::kSinHueco);
    for (CJugador* j : e.m_aPlantilla) {
        const bool enOnce = j->m_nHueco >= 1 && j->m_nHueco <= 11;
        const int forma = enOnce ? 73 : (j == lesionado ? 68 : 71);
        EXPECT_EQ(j->m_nForma, forma) << "player " << j->m_nId;
        EXPECT_EQ(j->m_Estadisticas.m_anContador[0], enOnce ? 1u : 0u);
        EXPECT_EQ(j->m_Estadisticas.m_anContador[1], enOnce ? 90u : 0u);
    }
    ASSERT_NE(once[5]->m_pCesion, nullptr);
    EXPECT_EQ(once[6]->m_pCesion, nullptr);
    EXPECT_EQ(once[6]->m_Contrato.m_nContadorRenovacion, 1);
    EXPECT_EQ(sustituto->m_nHueco, CJugador::kSinHueco);
}

TEST_F(PickersEquipo, PartidoSinLigaNoRenuevaALaEdadDeRetirarse)
{
    // The weekly match's renewal clause, as the league match's: a player who has reached his
    // retirement age (33, a goalkeeper 35) is not kept on when the clause's count is reached.
    const struct {
        int hueco;  // 1 the goalkeeper, 7 a midfielder
        int nacido;
        bool renovado;
    } casos[] = {
        {7, 1968, true},  {7, 1967, false}, {7, 1960, false},
        {1, 1966, true},  {1, 1965, false},
    };
    CEquipo& e = E(10);
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.hueco << ", born " << c.nacido);
        e.m_aPlantilla.RemoveAll();
        const std::vector<CJugador*> once = OnceGuardado();
        for (int i = 0; i < 5; ++i)
            Jugador(10, 2, 9, 55)->m_nHuecoGuardado = static_cast<uint8_t>(12 + i);
        CJugador* j = once[static_cast<std::size_t>(c.hueco - 1)];
        j->m_FechaNacimiento = CNXDate(1, 1, c.nacido);
        j->m_Contrato.m_nPartidosRenovacion = 20;
        j->m_Contrato.m_nContadorRenovacion = 19;

        e.PartidoSinLiga();

        ASSERT_EQ(j->m_nHueco, c.hueco) << "he played the match";
        EXPECT_EQ(j->m_Contrato.m_nContadorRenovacion, 20) << "the match is counted all the same";
        EXPECT_EQ(j->m_pCesion != nullptr, c.renovado);
        EXPECT_EQ(j->GetAnosContrato(), c.renovado ? 3 + j->m_Contrato.m_nAnos : 3);
    }
}

TEST_F(PickersEquipo, PartidoSinLigaComoSiSeBuscaraDeNuevo)
{
    // Squads of up to sixteen (no random injury is drawn) with injured players, stored slots and
    // codes nobody holds: the eleven is the one found by asking the whole squad again for every
    // code of every slot. Seeded draws, the same every run.
    uint32_t semilla = 777;
    auto azar = [&semilla](int n) {
        semilla = semilla * 1103515245u + 12345u;
        return static_cast<int>((semilla >> 16) % static_cast<uint32_t>(n));
    };
    CEquipo& e = E(10);
    int vacios = 0;
    for (int ronda = 0; ronda < 120; ++ronda) {
        SCOPED_TRACE(::testing::Message() << "round " << ronda);
        e.m_aPlantilla.RemoveAll();
        const int n = 6 + azar(11);
        for (int s = 1; s <= 11; ++s)
            e.m_aRolPuesto[s - 1] = static_cast<uint8_t>(1 + azar(18));
        for (int i = 0; i < n; ++i) {
            const int posicion = azar(18);
            CJugador* j = Jugador(10, DemarcacionDePosicion(posicion), posicion, 40 + azar(50));
            if (azar(3) == 0)
                j->m_aPosiciones[1] = static_cast<uint8_t>(azar(18));
            j->m_nHuecoGuardado = static_cast<uint8_t>(azar(2) == 0 ? 1 + azar(11) : 255);
            if (azar(4) == 0)
                j->m_Lesion.m_nSemanas = j->m_Lesion.m_nTotal = 2;
        }
        // The reference.
        for (CJugador* j : e.m_aPlantilla)
            j->m_nHueco = CJugador::kSinHueco;
        for (CJugador* j : e.m_aPlantilla) {
            const int s = j->m_nHuecoGuardado;
            if (s >= 1 && s <= 11 && !j->EstaLesionado() && !e.BuscarJugadorPorDorsal(s))
                j->m_nHueco = static_cast<uint8_t>(s);
        }
        for (int s = 1; s <= 11; ++s) {
            if (e.BuscarJugadorPorDorsal(s))
                continue;
            for (int k = e.m_aRolPuesto[s - 1]; k >= 1; --k)
                if (CJugador* j = e.MejorLibrePorPuesto(k)) {
                    j->m_nHueco = static_cast<uint8_t>(s);
                    break;
                }
        }
        std::vector<CJugador*> esperado(12, nullptr);
        for (int s = 1; s <= 11; ++s)
            esperado[static_cast<std::size_t>(s)] = e.BuscarJugadorPorDorsal(s);

        e.PartidoSinLiga();
        for (int s = 1; s <= 11; ++s) {
            EXPECT_EQ(e.BuscarJugadorPorDorsal(s), esperado[static_cast<std::size_t>(s)]) << "slot " << s;
            vacios += esperado[static_cast<std::size_t>(s)] ? 0 : 1;
        }
    }
    EXPECT_GT(vacios, 0) << "some squads leave slots nobody fills";
}
