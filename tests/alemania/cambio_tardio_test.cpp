// Three German seasons whose changes come late, on 25 July: the super cup dates its three stages
// past the day of the change together, so each season plays its first round, semi-finals and final
// instead of leaving the first round on a day the season loop has already left.
#include "comun/division_tardia.h"
#include "comun/sondeo_temporadas.h"
#include "comun/temporadas_mundo.h"
#include "competitions/alemania/supercopaalemana.h"
#include "competitions/ligabase.h"

namespace {

using CambioTardioAlemania = PruebaCambioTardio<&COpcionesMundo::m_bAlemania>;

TEST_F(CambioTardioAlemania, LaSupercopaJuegaSusTresEtapasTrasUnCambioEnJulio)
{
    ASSERT_TRUE(EmpezarConTardia(31, {1012, 1013, 1016, 1017, 3005, 4004}, &CDivisionTardia::Anadir));
    auto* supercopa = dynamic_cast<CSupercopaAlemana*>(Lista().Buscar(4004));
    ASSERT_TRUE(supercopa);

    CSondeoTemporadas sondeo;
    ASSERT_NO_FATAL_FAILURE(JugarCambiosTardios(sondeo, 3, 2, CNXDate(25, 7, 2002)));

    // The stages of Monday 24 July, Saturday 29 July and Tuesday 1 August 2000 fall on 22, 27 and
    // 30 July 2002, the first three days before the change: one week on, gaps and weekdays kept.
    const CNXDate etapas[CSupercopaAlemana::kNumEtapas] = {CNXDate(29, 7, 2002), CNXDate(3, 8, 2002),
                                                           CNXDate(6, 8, 2002)};
    for (int e = 0; e < CSupercopaAlemana::kNumEtapas; ++e) {
        EXPECT_EQ(supercopa->FechaEtapa(e), etapas[e]) << e;
        // Every stage was played between clubs: no side left empty by a round that never came.
        for (CPartido& p : supercopa->PartidosEtapa(e)) {
            EXPECT_TRUE(p.m_bJugado) << e;
            EXPECT_NE(p.m_nLocal, 0) << e;
            EXPECT_NE(p.m_nVisitante, 0) << e;
        }
    }
    EXPECT_EQ(supercopa->GetFase(), CSupercopaAlemana::kFaseTerminada);
    EXPECT_NE(supercopa->GetCampeon(), 0);
}

}  // namespace

// Three German seasons whose changes both come on 16 August, as when the Argentine first
// division's deciders run into August: every division's new calendar moves past the day of the
// change by whole weeks, so that no opening matchday is left on a day already gone. Left there,
// the divisions' seasons went wrong and the next change refused the second division's and the
// regional groups' new lists, whose calendars then stayed on a season gone for good.
TEST_F(CambioTardioAlemania, LasDivisionesEmpiezanTrasCadaCambioEnAgosto)
{
    ASSERT_TRUE(EmpezarConTardia(47, {1012, 1013, 1016, 1017, 3005, 4004}, &CDivisionTardiaHasta<15, 8>::Anadir));

    CSondeoTemporadas sondeo;
    ASSERT_NO_FATAL_FAILURE(JugarCambiosTardios(sondeo, 3, 2, CNXDate(16, 8, 2002)));
    EXPECT_EQ(sondeo.m_aCambios[0], CNXDate(16, 8, 2001));

    // Each division opens in the week from the second change on and ends its third season with its
    // places settled.
    const CNXDate cambio = sondeo.m_aCambios[1];
    for (int32_t id : {1012, 1013, 1016, 1017}) {
        SCOPED_TRACE(id);
        auto* liga = dynamic_cast<CLigaBase*>(Lista().Buscar(id));
        ASSERT_TRUE(liga);
        ASSERT_TRUE(liga->GetFecha(0));
        const CNXDate primera = *liga->GetFecha(0);
        EXPECT_GE(primera.NumeroDia() - cambio.NumeroDia(), 0);
        EXPECT_LT(primera.NumeroDia() - cambio.NumeroDia(), 7);
        EXPECT_TRUE(liga->TemporadaTerminada());
    }
}
