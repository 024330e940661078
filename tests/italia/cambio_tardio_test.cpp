// Two Italian seasons whose change comes on 16 August, as when the Argentine first division's
// deciders run into August: the Coppa Italia's dates of the new season move past the day of the
// change together, so its group stage is played instead of being left on days the season loop has
// already passed (the cup never started, and Serie A, waiting for its finalists to give the
// European places, never ended).
#include "comun/division_tardia.h"
#include "comun/sondeo_temporadas.h"
#include "comun/temporadas_mundo.h"
#include "competitions/italia/coppaitalia.h"

namespace {

using CambioTardioItalia = PruebaCambioTardio<&COpcionesMundo::m_bItalia>;

TEST_F(CambioTardioItalia, LaCopaEmpiezaTrasUnCambioEnAgosto)
{
    ASSERT_TRUE(EmpezarConTardia(41, {1007, 1008, 1009, 3003}, &CDivisionTardiaHasta<15, 8>::Anadir));
    auto* copa = dynamic_cast<CCoppaItalia*>(Lista().Buscar(3003));
    ASSERT_TRUE(copa);

    CSondeoTemporadas sondeo;
    ASSERT_NO_FATAL_FAILURE(JugarCambiosTardios(sondeo, 2, 1, CNXDate(16, 8, 2001)));

    // The group dates of Sunday 13, Thursday 17 and Sunday 20 August 2000 fall on 12, 16 and 19
    // August 2001, the first of them four days before the change: every date moves one week, gaps
    // and weekdays kept, the final's second leg of 13 June 2001 from 12 to 19 June 2002.
    EXPECT_EQ(copa->FechaGrupo(0), CNXDate(19, 8, 2001));
    EXPECT_EQ(copa->FechaGrupo(1), CNXDate(23, 8, 2001));
    EXPECT_EQ(copa->FechaGrupo(2), CNXDate(26, 8, 2001));
    ASSERT_EQ(copa->FechasVuelta(CCoppaItalia::kNumRondas - 1).GetNum(), 1);
    EXPECT_EQ(copa->FechasVuelta(CCoppaItalia::kNumRondas - 1)[0], CNXDate(19, 6, 2002));
    EXPECT_EQ(copa->GetFase(), CCoppaItalia::kFaseTerminada);
    EXPECT_NE(copa->GetCampeon(), 0);
}

}  // namespace
