// Two English seasons whose change comes on 16 August, as when the Argentine first division's
// deciders run into August: the League Cup's rounds of the new season move past the day of the
// change together, so its first round is played instead of being left on a day the season loop has
// already passed (the cup never started, and the Premier League, waiting for its winner to give
// the European places, never ended).
#include "comun/division_tardia.h"
#include "comun/sondeo_temporadas.h"
#include "comun/temporadas_mundo.h"
#include "competitions/inglaterra/copaliga.h"

namespace {

using CambioTardioInglaterra = PruebaCambioTardio<&COpcionesMundo::m_bInglaterra>;

TEST_F(CambioTardioInglaterra, LaCopaDeLaLigaEmpiezaTrasUnCambioEnAgosto)
{
    ASSERT_TRUE(EmpezarConTardia(37, {1003, 1004, 1005, 1006, 3001, 3002, 4001}, &CDivisionTardiaHasta<15, 8>::Anadir));
    auto* copa = dynamic_cast<CCopaLigaInglesa*>(Lista().Buscar(3002));
    ASSERT_TRUE(copa);

    CSondeoTemporadas sondeo;
    ASSERT_NO_FATAL_FAILURE(JugarCambiosTardios(sondeo, 2, 1, CNXDate(16, 8, 2001)));

    // The first round's first legs of Thursday 10 August 2000 fall on Thursday 9 August 2001, a
    // week before the change: every date moves one week, the first legs to the day of the change,
    // the final of Tuesday 27 February 2001 from Tuesday 26 February 2002 to 5 March.
    EXPECT_EQ(copa->FechaIda(0), CNXDate(16, 8, 2001));
    EXPECT_EQ(copa->FechaVuelta(0), CNXDate(31, 8, 2001));
    EXPECT_EQ(copa->FechaIda(CCopaLigaInglesa::kNumRondas - 1), CNXDate(5, 3, 2002));
    EXPECT_EQ(copa->GetFase(), CCopaLigaInglesa::kFaseTerminada);
    EXPECT_NE(copa->GetCampeon(), 0);
}

}  // namespace
