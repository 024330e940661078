// Three headless seasons with France played on the small sample world, every club computer-managed:
// the quick simulation plays every French match, both divisions settle their places, the cup is
// played to its final each season, and the season change exchanges the promoted and relegated
// clubs and chooses the cup's next entrants from the new divisions.
#include <set>

#include "comun/temporadas_mundo.h"
#include "competitions/temporada.h"
#include "core/cargabasedatos.h"
#include "francia_comun.h"
#include "platform/win/crt.h"
#include "tools/makeworld/mundo.h"

namespace {

class TemporadasFrancia : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { opciones.m_bFrancia = true; }
};

TEST_F(TemporadasFrancia, TresTemporadasConIntercambioYCopa)
{
    klb_srand(17);
    SetOpcion(8, true);
    ASSERT_TRUE(CargarBaseDatos());
    ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
    // Only the French competitions: the others are not what this run looks at.
    AnadirCompeticiones({1010, 1011, 3004});
    auto* primera = dynamic_cast<CFrance1*>(Lista().Buscar(1010));
    auto* segunda = dynamic_cast<CFrance2*>(Lista().Buscar(1011));
    auto* copa = dynamic_cast<CCopaFrancia*>(Lista().Buscar(3004));
    ASSERT_TRUE(primera && segunda && copa);
    ASSERT_EQ(copa->GetNumEquipos(), 32);
    CNXDate& fecha = EmpezarTemporada();
    ASSERT_EQ(fecha, CNXDate(29, 7, 2000));

    for (int temporada = 0; temporada < 3; ++temporada) {
        SCOPED_TRACE(temporada);
        const std::set<uint16_t> p1 = EquiposDe(primera), p2 = EquiposDe(segunda);
        ASSERT_EQ(p1.size(), 18u);
        ASSERT_EQ(p2.size(), 20u);
        CNXDate f;
        EXPECT_EQ(primera->GetPrimeraFecha(f), AvanzarFechaTemporadas(CNXDate(29, 7, 2000), temporada));
        EXPECT_EQ(*copa->GetFecha(62), AvanzarFechaTemporadas(CNXDate(26, 5, 2001), temporada));

        JugarTemporada(fecha);

        EXPECT_TRUE(primera->TemporadaTerminada());
        EXPECT_TRUE(segunda->TemporadaTerminada());
        EXPECT_EQ(copa->GetFase(), CCopaNacional::kFaseTerminada);
        EXPECT_TRUE(copa->PartidosRonda(5)[0].m_bJugado);
        EXPECT_EQ(copa->PartidosRonda(5)[0].m_nEstadio, CCopaFrancia::kEstadioFinal);
        EXPECT_NE(copa->GetCampeon(), 0);
        ASSERT_NO_FATAL_FAILURE(ComprobarLigaJugada(*primera));

        CListaIdsEquipo suben, bajan;
        segunda->GetAscendidos(suben);
        primera->GetDescendidos(bajan);
        ASSERT_EQ(suben.GetNum(), 3);
        ASSERT_EQ(bajan.GetNum(), 3);

        ASSERT_TRUE(Lista().CambioTemporada(fecha));
        fecha.SumarDias(1);
        std::set<uint16_t> esperadaPrimera = p1, esperadaSegunda = p2;
        for (uint16_t t : bajan) {
            esperadaPrimera.erase(t);
            esperadaSegunda.insert(t);
        }
        for (uint16_t t : suben) {
            esperadaPrimera.insert(t);
            esperadaSegunda.erase(t);
        }
        EXPECT_EQ(EquiposDe(primera), esperadaPrimera);
        EXPECT_EQ(EquiposDe(segunda), esperadaSegunda);
        EXPECT_FALSE(primera->TemporadaTerminada());
        EXPECT_EQ(primera->GetCampeon(), 0);
        // The cup's new entrants come from the new divisions.
        EXPECT_EQ(copa->GetFase(), CCopaNacional::kFaseSinSortear);
        EXPECT_EQ(copa->GetNumEquipos(), 32);
        for (uint16_t t : copa->BomboPrimera().GetIds())
            EXPECT_TRUE(esperadaPrimera.count(t)) << t;
        Lista().PrimeraFecha(fecha);
    }
}

}  // namespace
