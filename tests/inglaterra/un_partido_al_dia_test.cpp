// Two English seasons with the four divisions, both cups and the Charity Shield: no club plays
// two matches on one day. The cups' dates that fall on league days (the FA Cup's first and third
// rounds on Saturdays, the League Cup's second-round second legs) move their ties to the next day
// on which both clubs are free, the Sunday after, and the ties of clubs the league leaves free that
// day stay where they were.
#include <set>

#include "competitions/inglaterra/copafa.h"
#include "competitions/inglaterra/copaliga.h"
#include "comun/sondeo_temporadas.h"
#include "comun/temporadas_mundo.h"
#include "platform/win/crt.h"

namespace {

class UnPartidoAlDiaIng : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { opciones.m_bInglaterra = true; }
};

TEST_F(UnPartidoAlDiaIng, LasCopasSeApartanDeLosDiasDeLiga)
{
    klb_srand(41);
    SetOpcion(8, true);
    ASSERT_TRUE(EmpezarTemporadasSondeo({1003, 1006, 1004, 1005, 3001, 3002, 4001}));
    auto* copaFA = dynamic_cast<CCopaInglesa*>(Lista().Buscar(3001));
    auto* copaLiga = dynamic_cast<CCopaLigaInglesa*>(Lista().Buscar(3002));
    ASSERT_TRUE(copaFA && copaLiga);

    CSondeoTemporadas sondeo;
    sondeo.Jugar(2);
    EXPECT_TRUE(sondeo.m_aFallos.empty()) << sondeo.Resumen();
    EXPECT_EQ(sondeo.m_nTemporadasJugadas, 2);

    // The second season, 2001/02: the dates of 2000/01 are 52 weeks on.
    std::set<uint16_t> arriba, abajo;  // the top two divisions, the bottom two
    for (int32_t id : {1003, 1004})
        for (uint16_t t : EquiposDe(Lista().Buscar(id)))
            arriba.insert(t);
    for (int32_t id : {1005, 1006})
        for (uint16_t t : EquiposDe(Lista().Buscar(id)))
            abajo.insert(t);
    // The FA Cup's first round, Saturday 27 October 2001, a day of the bottom two divisions: their
    // clubs' ties on Sunday 28 October, the non-league clubs' own ties on the Saturday.
    const CArrayPartidos& ronda1 = copaFA->Partidos(0);
    int movidas = 0;
    for (int i = 0; i < ronda1.GetNum(); ++i) {
        const CPartido& p = ronda1[i];
        const bool liga = abajo.count(p.m_nLocal) || abajo.count(p.m_nVisitante) || arriba.count(p.m_nLocal) ||
                          arriba.count(p.m_nVisitante);
        EXPECT_EQ(copaFA->FechaPartido(0, i), liga ? CNXDate(28, 10, 2001) : CNXDate(27, 10, 2001)) << i;
        movidas += liga ? 1 : 0;
    }
    EXPECT_GT(movidas, 0);
    // The third round, Saturday 8 December 2001, a day of the top two divisions only.
    const CArrayPartidos& ronda3 = copaFA->Partidos(2);
    for (int i = 0; i < ronda3.GetNum(); ++i) {
        const CPartido& p = ronda3[i];
        const bool arribaJuega = arriba.count(p.m_nLocal) || arriba.count(p.m_nVisitante);
        EXPECT_EQ(copaFA->FechaPartido(2, i), arribaJuega ? CNXDate(9, 12, 2001) : CNXDate(8, 12, 2001)) << i;
    }
    // The League Cup's second round: first legs on Thursday 13 September 2001, a free day, and
    // second legs on Saturday 22 September, when all four divisions play, moved to the Sunday.
    EXPECT_EQ(copaLiga->FechaIda(1), CNXDate(13, 9, 2001));
    EXPECT_EQ(copaLiga->FechaVuelta(1), CNXDate(23, 9, 2001));
}

}  // namespace
