// Three French seasons whose changes come late, on 25 July, as when the Argentine promotion
// tournament or the Spanish third division still plays in July: the super cup and the pre-season
// friendlies date their next edition past the day of the change, so the super cup names a
// champion every season and no new calendar starts on a day the season loop has already left.
#include "comun/division_tardia.h"
#include "comun/sondeo_temporadas.h"
#include "comun/temporadas_mundo.h"
#include "competitions/europa/partidounico.h"
#include "competitions/francia/france1.h"
#include "competitions/francia/france2.h"
#include "competitions/pretemporada.h"

namespace {

using CambioTardioFrancia = PruebaCambioTardio<&COpcionesMundo::m_bFrancia>;

TEST_F(CambioTardioFrancia, LaSupercopaYLaPretemporadaSiguenTrasUnCambioEnJulio)
{
    ASSERT_TRUE(EmpezarConTardia(29, {1010, 1011, 3004, 4003, 8000}, &CDivisionTardia::Anadir));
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

// Two French seasons whose change comes on 16 August, as when the Argentine first division's
// deciders run into August: both divisions' new calendars move past the day of the change by whole
// weeks together, the deciders' reserve day with them, instead of leaving their opening matchdays
// on days the season loop has already passed.
TEST_F(CambioTardioFrancia, LasDivisionesEmpiezanTrasUnCambioEnAgosto)
{
    ASSERT_TRUE(EmpezarConTardia(43, {1010, 1011, 3004, 4003, 8000}, &CDivisionTardiaHasta<15, 8>::Anadir));
    auto* primera = dynamic_cast<CFrance1*>(Lista().Buscar(1010));
    auto* segunda = dynamic_cast<CFrance2*>(Lista().Buscar(1011));
    ASSERT_TRUE(primera && segunda);

    CSondeoTemporadas sondeo;
    ASSERT_NO_FATAL_FAILURE(JugarCambiosTardios(sondeo, 2, 1, CNXDate(16, 8, 2001)));

    // Both open on Saturday 29 July 2000, which falls on 28 July 2001, 19 days before the change:
    // three weeks on, to 18 August. The first division's last matchday of 19 May 2001 goes from 18
    // May to 8 June 2002 and its reserve day of 26 May 2001 from 25 May to 15 June, a week after.
    for (CLigaBase* liga : {static_cast<CLigaBase*>(primera), static_cast<CLigaBase*>(segunda)})
        EXPECT_EQ(*liga->GetFecha(0), CNXDate(18, 8, 2001)) << liga->GetId();
    const int ultimo = primera->GetNumJornadasLiga() * primera->GetPartidosPorJornada() - 1;
    ASSERT_TRUE(primera->GetFecha(ultimo));
    EXPECT_EQ(*primera->GetFecha(ultimo), CNXDate(8, 6, 2002));
    EXPECT_EQ(primera->GetFechaReserva(), CNXDate(15, 6, 2002));
    EXPECT_TRUE(primera->TemporadaTerminada());
    EXPECT_TRUE(segunda->TemporadaTerminada());
}
