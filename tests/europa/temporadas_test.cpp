// Three headless seasons of Spain, England, France and Italy with the champions' cup, the French and
// Italian super cups and the Intercontinental cup on one sample world, every club computer-managed and every match
// quick-simulated: the champions' cup plays from its qualifying rounds to its final with the
// leagues' qualifiers and the other countries' stubs, the leagues settle their European places after
// its final, and the one-match cups are played by the new title holders.
#include <set>

#include "comun/temporadas_mundo.h"
#include "competitions/europa/copaeuropa.h"
#include "competitions/europa/partidounico.h"
#include "competitions/fabrica.h"
#include "competitions/francia/copafrancia.h"
#include "competitions/francia/france1.h"
#include "competitions/entorno.h"
#include "competitions/espana/liga1.h"
#include "competitions/italia/seriea.h"
#include "core/cargabasedatos.h"
#include "platform/win/crt.h"

namespace {

class TemporadasEuropa : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { InglaterraFranciaItalia(opciones); }
};

TEST_F(TemporadasEuropa, TresTemporadasConLigaDeCampeonesSupercopaEIntercontinental)
{
    // The leagues of the countries without their classes are played as stubs, which hand their
    // qualifiers to the champions' cup.
    ASSERT_NO_FATAL_FAILURE(EmpezarCon(23,
                                       {1000, 1001, 1002, 1026, 1003, 1004, 1005, 1006, 1010, 1011, 1008, 1007, 1009, 1012, 1018,
                                        1020, 1022, 1024, 3000, 3001, 3002, 3003, 3004, 4000, 4001, 4002, 4003, 5002, 6001},
                                       {1002, 1026, 1012}));
    auto* europa = dynamic_cast<CCopaEuropa*>(Lista().Buscar(5002));
    auto* inter = dynamic_cast<CCopaIntercontinental*>(Lista().Buscar(6001));
    auto* supercopa = dynamic_cast<CSupercopaFrancia*>(Lista().Buscar(4003));
    auto* primera = dynamic_cast<CFrance1*>(Lista().Buscar(1010));
    auto* copa = dynamic_cast<CCopaFrancia*>(Lista().Buscar(3004));
    auto* liga1 = dynamic_cast<CLiga1*>(Lista().Buscar(1000));
    auto* serieA = dynamic_cast<CSerieA*>(Lista().Buscar(1007));
    auto* coppa = Lista().Buscar(3003);
    auto* supercopaItalia = dynamic_cast<CSupercopaItalia*>(Lista().Buscar(4002));
    ASSERT_TRUE(europa && inter && supercopa && primera && copa && liga1 && serieA && coppa && supercopaItalia);

    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    CNXDate& fecha = EmpezarTemporada();

    for (int temporada = 0; temporada < 3; ++temporada) {
        SCOPED_TRACE(temporada);
        const auto franceses = EquiposDe(primera);
        const int dias = JugarTemporada(fecha);
        ASSERT_LT(dias, 400) << "the season did not end";
        // The champions' cup reached its final and its champion is a club of the world.
        EXPECT_EQ(europa->GetFase(), CCopaEuropa::kFaseTerminada);
        EXPECT_TRUE(europa->m_PartidosRonda[6][0].m_bJugado);
        EXPECT_EQ(europa->m_PartidosRonda[6][0].m_nEstadio, CCopaEuropa::kEstadioFinal);
        const uint16_t campeon = europa->GetCampeon();
        EXPECT_NE(campeon, 0);
        EXPECT_NE(equipos.GetEquipo(campeon), nullptr) << campeon;
        int jugados = 0;
        for (int r = 0; r < CCopaEuropa::kNumRondas; ++r)
            for (const CPartido& p : europa->m_PartidosRonda[r])
                jugados += p.m_bJugado && p.m_nLocal && p.m_nVisitante ? 1 : 0;
        // The small world has no clubs for the countries without a league and the stubs' lists: their
        // places are empty (walkovers, groups without them); the three countries' clubs play.
        EXPECT_GT(jugados, 10);
        int grupos = 0;
        for (const CPartido& p : europa->m_PartidosRonda[2])
            grupos += p.m_bJugado && p.m_nLocal && p.m_nVisitante ? 1 : 0;
        EXPECT_GT(grupos, 0) << "the first group stage was played";
        // The leagues gave out their places once it was over.
        EXPECT_NE(primera->GetPlazaCampeones(0), 0);
        EXPECT_NE(primera->GetPlazaCampeones(1), 0);

        // The one-match cups were played.
        EXPECT_NE(supercopa->GetCampeon(), 0);
        EXPECT_NE(supercopaItalia->GetCampeon(), 0);
        EXPECT_TRUE(supercopaItalia->GetPartido()->m_bJugado);
        EXPECT_NE(inter->GetCampeon(), 0);
        EXPECT_TRUE(inter->GetPartido()->m_bJugado);
        EXPECT_EQ(inter->GetPartido()->m_nEstadio, 9900);
        if (temporada > 0) {
            // The French super cup between last season's French champion and cup team.
            EXPECT_TRUE(franceses.count(supercopa->GetEquipo(0))) << supercopa->GetEquipo(0);
            EXPECT_EQ(supercopa->GetPartido()->m_nEstadio, 502);
        }
        const uint16_t campeonLiga = primera->GetCampeon();
        const uint16_t plazaFrancia1 = primera->GetPlazaCampeones(0);
        const uint16_t campeonCopa = copa->GetCampeon();
        const uint16_t subcampeonCopa = copa->GetSubcampeon();
        const uint16_t campeonItalia = serieA->GetPlazaChampions(0);
        const uint16_t campeonCoppa = coppa->GetCampeon(), subcampeonCoppa = coppa->GetSubcampeon();
        EXPECT_NE(campeonItalia, 0);

        ASSERT_TRUE(Lista().CambioTemporada(fecha));
        fecha.SumarDias(1);

        // The next edition: the French places handed by the league, the holder, 32 group places.
        EXPECT_EQ(europa->GetFase(), CCopaEuropa::kFaseEspera);
        EXPECT_TRUE(europa->m_IdsLiguilla.Contiene(plazaFrancia1)) << plazaFrancia1;
        EXPECT_TRUE(europa->EsParticipante(campeon) || europa->m_IdsLiguilla.Contiene(campeon));
        EXPECT_EQ(europa->m_IdsSegundaRonda.GetNum(), 18);
        EXPECT_EQ(inter->GetEquipo(0), campeon);
        EXPECT_EQ(inter->GetCampeon(), 0);
        EXPECT_EQ(supercopa->GetEquipo(0), campeonLiga);
        EXPECT_EQ(supercopa->GetEquipo(1), EquipoCopaSupercopa(campeonLiga, campeonCopa, subcampeonCopa));
        // The Italian super cup at the league champion's ground.
        EXPECT_EQ(supercopaItalia->GetEquipo(0), campeonItalia);
        EXPECT_EQ(supercopaItalia->GetEquipo(1), EquipoCopaSupercopa(campeonItalia, campeonCoppa, subcampeonCoppa));
        EXPECT_EQ(supercopaItalia->GetPartido()->m_nEstadio, Entorno::EstadioDeEquipo(campeonItalia));
        CNXDate siguiente;
        Lista().PrimeraFecha(siguiente);
        fecha = siguiente;
    }
}

}  // namespace
