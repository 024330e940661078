// Two seasons of the Portuguese, Scottish, Dutch and Belgian divisions whose change comes on 16
// August, as when the Argentine first division's deciders run into August: each division's new
// calendar moves past the day of the change by whole weeks together, instead of leaving its
// opening matchdays on days the season loop has already passed.
#include "comun/division_tardia.h"
#include "comun/sondeo_temporadas.h"
#include "comun/temporadas_mundo.h"
#include "competitions/temporada.h"
#include "pequenos_comun.h"

namespace {

using CambioTardioPequenos = PruebaCambioTardio<&COpcionesMundo::m_bPequenos>;

TEST_F(CambioTardioPequenos, LasDivisionesEmpiezanTrasUnCambioEnAgosto)
{
    ASSERT_TRUE(EmpezarConTardia(53, {1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 3007, 3008, 3009, 3010},
                                 &CDivisionTardiaHasta<15, 8>::Anadir));
    // The stand-in dates itself by the Spanish leagues, which this world has not: the season
    // starts on the first valid date, as the game's does.
    *CContextoJuego::m_pFechaActual = Lista().PrimeraFechaJugada(CNXDate());

    CSondeoTemporadas sondeo;
    ASSERT_NO_FATAL_FAILURE(JugarCambiosTardios(sondeo, 2, 1, CNXDate(16, 8, 2001)));

    // Every division opens in the week from the change on: one that opened before it in the dates
    // of 2000 moved on to 2001 moves by the fewest whole weeks that reach the change, the others
    // stay where the season's dates put them.
    const CNXDate cambio = sondeo.m_aCambios[0];
    for (int32_t id = 1018; id <= 1025; ++id) {
        SCOPED_TRACE(id);
        auto* liga = dynamic_cast<CLigaPais*>(Lista().Buscar(id));
        ASSERT_TRUE(liga);
        CNXDate esperada = AvanzarFechaTemporadas(liga->Datos().m_pCalendario[0].m_Fecha, 1);
        if (esperada < cambio)
            esperada.SumarDias(7 * ((cambio.NumeroDia() - esperada.NumeroDia() + 6) / 7));
        ASSERT_TRUE(liga->GetFecha(0));
        EXPECT_EQ(*liga->GetFecha(0), esperada);
        EXPECT_TRUE(liga->TemporadaTerminada());
    }
}

}  // namespace
