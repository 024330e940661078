// Three French seasons whose changes come late, on 25 July, as when the Argentine promotion
// tournament or the Spanish third division still plays in July: the super cup and the pre-season
// friendlies date their next edition past the day of the change, so the super cup names a
// champion every season and no new calendar starts on a day the season loop has already left.
#include "comun/division_tardia.h"
#include "comun/sondeo_temporadas.h"
#include "comun/temporadas_mundo.h"
#include "competitions/europa/partidounico.h"
#include "competitions/pretemporada.h"
#include "platform/win/crt.h"

namespace {

class CambioTardioFrancia : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { opciones.m_bFrancia = true; }
};

TEST_F(CambioTardioFrancia, LaSupercopaYLaPretemporadaSiguenTrasUnCambioEnJulio)
{
    klb_srand(29);
    SetOpcion(8, true);
    ASSERT_TRUE(EmpezarTemporadasSondeo({1010, 1011, 3004, 4003, 8000}, &CDivisionTardia::Anadir));
    auto* supercopa = dynamic_cast<CSupercopaFrancia*>(Lista().Buscar(4003));
    auto* pretemporada = dynamic_cast<CPretemporada*>(Lista().Buscar(8000));
    ASSERT_TRUE(supercopa && pretemporada);

    CSondeoTemporadas sondeo;
    ASSERT_NO_FATAL_FAILURE(JugarCambiosTardios(sondeo, 3, 2, CNXDate(25, 7, 2002)));
    EXPECT_EQ(sondeo.m_aCambios[0], CNXDate(25, 7, 2001));

    // The third edition: the super cup of 22 July 2000 is on Saturday 20 July 2002 in the third
    // season, five days before the change: it moves a week, to 27 July, the day the first
    // division opens, and is played the day after, when both clubs are free.
    EXPECT_NE(supercopa->GetCampeon(), 0);
    EXPECT_TRUE(supercopa->GetPartido()->m_bJugado);
    CNXDate f;
    EXPECT_EQ(supercopa->GetPrimeraFecha(f), CNXDate(28, 7, 2002));
    // The friendlies of 10 to 25 July 2000 fall on 8 to 23 July 2002: three weeks on, from
    // Monday 29 July to Tuesday 13 August, the gaps between them kept.
    const CNXDate amistosos[CPretemporada::kNumFechas] = {CNXDate(29, 7, 2002), CNXDate(1, 8, 2002),
                                                           CNXDate(5, 8, 2002), CNXDate(8, 8, 2002),
                                                           CNXDate(13, 8, 2002)};
    for (int k = 0; k < CPretemporada::kNumFechas; ++k)
        EXPECT_EQ(*pretemporada->GetFecha(k), amistosos[k]) << k;
}

}  // namespace
