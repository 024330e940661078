// Three headless seasons of Spain, England, France and Italy with the four European club cups on the
// small sample world, every club computer-managed and every match quick-simulated: the UEFA cup takes
// its clubs from the leagues, the stubs' qualifier lists, the places table and the champions' cup
// and plays to its final; the Intertoto cup plays its summer rounds and hands its winners over; the
// European super cup is played by the two cups' new champions. Then single seasons with countries
// played as their stubs, whose clubs the cups take from the stubs' qualifier lists, each in one cup.
#include <algorithm>
#include <set>
#include <vector>

#include "comun/temporadas_mundo.h"
#include "competitions/competicionstub.h"
#include "competitions/entorno.h"
#include "competitions/europa/copaeuropa.h"
#include "competitions/europa/copauefa.h"
#include "competitions/europa/intertoto.h"
#include "competitions/europa/supercopaeuropa.h"
#include "competitions/fabrica.h"
#include "core/cargabasedatos.h"
#include "core/fechasconvocatoria.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "platform/win/crt.h"

namespace {

class TemporadasCopasEuropeas : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { InglaterraFranciaItalia(opciones); }
};

TEST_F(TemporadasCopasEuropeas, TresTemporadasDeUEFAIntertotoYSupercopa)
{
    // The leagues whose clubs this world lacks play as their stubs, which hand the European cups
    // their qualifiers from the lists.
    ASSERT_NO_FATAL_FAILURE(EmpezarCon(31,
                                       {1000, 1001, 1002, 1026, 1003, 1004, 1005, 1006, 1010, 1011, 1008,
                                        1007, 1009, 1012, 1018, 1020, 1022, 1024, 3000, 3001, 3002, 3003,
                                        3004, 4000, 4001, 4002, 4003, 5002, 5000, 5001, 5003, 6001},
                                       {1002, 1026, 1012, 1018, 1020, 1022, 1024}));
    auto* europa = dynamic_cast<CCopaEuropa*>(Lista().Buscar(5002));
    auto* uefa = dynamic_cast<CCopaUEFA*>(Lista().Buscar(5000));
    auto* intertoto = dynamic_cast<CCopaIntertoto*>(Lista().Buscar(5001));
    auto* supercopa = dynamic_cast<CSupercopaEuropa*>(Lista().Buscar(5003));
    ASSERT_TRUE(europa && uefa && intertoto && supercopa);

    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    CNXDate& fecha = EmpezarTemporada();
    EXPECT_TRUE(fecha == CNXDate(1, 7, 2000)) << "the Intertoto cup's default round 2 opens the calendar";

    for (int temporada = 0; temporada < 3; ++temporada) {
        SCOPED_TRACE(temporada);
        std::set<uint16_t> ligas;  // the clubs the leagues and stubs handed over for this edition
        for (uint16_t t : uefa->m_ClasificadosLiga)
            ligas.insert(t);
        const int dias = JugarTemporada(fecha);
        EXPECT_LT(dias, 400);

        // The UEFA cup played its rounds to its final at stadium 401, won by a club of the world.
        EXPECT_EQ(uefa->GetFase(), CCopaUEFA::kFaseTerminada);
        const CPartido& final = uefa->m_Partidos[CCopaUEFA::kFinal][0];
        EXPECT_TRUE(final.m_bJugado);
        EXPECT_EQ(final.m_nEstadio, CCopaUEFA::kEstadioFinal);
        const uint16_t campeonUEFA = uefa->GetCampeon();
        EXPECT_NE(campeonUEFA, 0);
        EXPECT_NE(equipos.GetEquipo(campeonUEFA), nullptr) << campeonUEFA;
        int jugados = 0;
        for (int r = 0; r < CCopaUEFA::kNumRondas; ++r)
            for (const CPartido& p : uefa->m_Partidos[r])
                jugados += p.m_bJugado && p.m_nLocal && p.m_nVisitante && Entorno::ExisteEquipo(p.m_nLocal) &&
                                   Entorno::ExisteEquipo(p.m_nVisitante)
                               ? 1
                               : 0;
        // (A club this small world hands over twice, or one playing the champions' cup's group
        // stage, leaves its first-round place empty: a few of the 48 ties are walkovers.)
        EXPECT_GT(jugados, 15);
        // The champions' cup's losers and third-placed clubs came over.
        int deEuropa = 0;
        for (int i = 80; i < 96; ++i)
            deEuropa += uefa->m_Equipos[0][i] != 0 ? 1 : 0;
        for (int i = 53; i < 69; ++i)
            deEuropa += temporada > 0 && uefa->m_Equipos[0][i] != 0 ? 1 : 0;
        EXPECT_GT(deEuropa, 0);
        int terceros = 0;
        for (int i = 24; i < 32; ++i)
            terceros += uefa->m_Equipos[2][i] != 0 ? 1 : 0;
        EXPECT_GT(terceros, 0);
        if (temporada > 0) {
            // The leagues' clubs stand at places 69 to 95.
            EXPECT_GE(static_cast<int>(ligas.size()), 15);
            int deLigas = 0;
            for (int i = 69; i < 96; ++i)
                deLigas += ligas.count(uefa->m_Equipos[0][i]) ? 1 : 0;
            EXPECT_GE(deLigas, 15);
        }

        // The Intertoto cup's summer is over and its winners went to the UEFA cup's first round.
        EXPECT_EQ(intertoto->GetFase(), CCopaIntertoto::kFaseTerminada);
        // A summer cup moved late by the season change may finish after the UEFA cup has placed its
        // clubs: the UEFA cup does not wait for it.
        CNXDate finales, construccion = *uefa->GetFecha(0);
        intertoto->GetUltimaFecha(finales);
        construccion.SumarDias(-3);
        const bool aTiempo = finales < construccion;
        if (temporada == 0) {
            EXPECT_TRUE(aTiempo);
        }
        for (int k = 0; k < 3; ++k)
            if (intertoto->m_Ganadores[k]) {
                EXPECT_EQ(uefa->m_Equipos[0][k] == intertoto->m_Ganadores[k], aTiempo) << k;
            }
        EXPECT_EQ(uefa->m_GanadoresIntertoto.GetNum(),
                  (intertoto->m_Ganadores[0] != 0) + (intertoto->m_Ganadores[1] != 0) + (intertoto->m_Ganadores[2] != 0));

        // The super cup was played.
        EXPECT_TRUE(supercopa->GetPartido()->m_bJugado);
        EXPECT_NE(supercopa->GetCampeon(), 0);

        const uint16_t campeonEuropa = europa->GetCampeon();
        // The season loop changes the season at the start of the day after the last one.
        fecha.SumarDias(1);
        const CNXDate dia = fecha;
        ASSERT_TRUE(Lista().CambioTemporada(dia));
        // The next super cup between the two champions, at a ground with room for 60,000 when the
        // world has one, else the largest; the small world has no European grounds: the UEFA cup
        // winner's.
        EXPECT_EQ(supercopa->GetCampeonUEFA(), campeonUEFA);
        EXPECT_EQ(supercopa->GetCampeonCopaEuropa(), campeonEuropa);
        EXPECT_NE(supercopa->GetEstadio(), 0);
        EXPECT_EQ(supercopa->GetPartido()->m_nEstadio, supercopa->GetEstadio());
        EXPECT_EQ(uefa->GetFase(), CCopaUEFA::kFaseEspera);
        EXPECT_EQ(intertoto->GetFase(), CCopaIntertoto::kFaseEspera);
        EXPECT_FALSE(intertoto->m_bPorDefecto) << "the leagues handed clubs to the Intertoto cup";
        // Every new date on or after the day of the change.
        CNXDate primera;
        intertoto->GetPrimeraFecha(primera);
        EXPECT_FALSE(primera < dia);
        CNXDate siguiente;
        Lista().PrimeraFecha(siguiente);
        fecha = siguiente;
    }
}

// The clubs of each country after a season change as the "Teams in competitions" page finds them,
// asking the champions', UEFA and Intertoto cups about each club of the country: none in two
// cups, and each cup with as many clubs of a country whose list the cups read as its places give
// it (`campeones` 0: a country whose league hands its own, only the first check).
struct CPlazasPais {
    int pais;
    int campeones, uefa, intertoto;
};
void ComprobarEquiposEnCopas(CListaCompeticiones& lista, const std::vector<CPlazasPais>& paises)
{
    auto* europa = dynamic_cast<CCopaEuropa*>(lista.Buscar(5002));
    ASSERT_NE(europa, nullptr);
    CCompeticion* copas[3] = {europa, lista.Buscar(5000), lista.Buscar(5001)};
    ASSERT_TRUE(copas[1] && copas[2]);
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    const CClasificadosPorPais& listas = europa->m_Clasificados;
    const uint16_t titular = listas.GetCampeon();
    for (const CPlazasPais& p : paises) {
        SCOPED_TRACE(p.pais);
        int en[3] = {};
        ASSERT_GT(equipos.GetEquiposPais(p.pais), 0);
        for (int i = 0; i < equipos.GetEquiposPais(p.pais); ++i) {
            const uint32_t e = equipos.GetEquipoPais(p.pais, i);
            int copasDelClub = 0;
            for (int k = 0; k < 3; ++k)
                if (copas[k]->EsParticipante(e)) {
                    ++en[k];
                    ++copasDelClub;
                }
            EXPECT_LE(copasDelClub, 1) << "club " << e;
        }
        if (p.campeones == 0)
            continue;
        // The holder enters the champions' cup besides its country's places when it is not one of
        // them.
        int campeones = p.campeones;
        if (titular && Entorno::PaisDeEquipo(titular) == p.pais) {
            bool enCabeza = false;
            for (int i = 0; i < p.campeones; ++i)
                enCabeza = enCabeza || listas.GetClasificado(p.pais, i) == titular;
            campeones += enCabeza ? 0 : 1;
        }
        EXPECT_EQ(en[0], campeones);
        EXPECT_EQ(en[1], p.uefa);
        EXPECT_EQ(en[2], std::min(p.intertoto, listas.GetLista(p.pais)->GetNum() - campeones - p.uefa));
    }
}

// A season in which Italy's and France's divisions play as their stubs, which hand the cups their
// qualifier lists.
TEST_F(TemporadasCopasEuropeas, LosPaisesDeLosStubsUnClubEnUnaSolaCopa)
{
    ASSERT_NO_FATAL_FAILURE(EmpezarCon(31,
                                       {1000, 1001, 1002, 1026, 1003, 1004, 1005, 1006, 1010, 1011, 1008, 1007,
                                        1009, 1012, 1018, 1020, 1022, 1024, 3000, 3001, 3002, 4000, 4001, 5002,
                                        5000, 5001, 5003, 6001},
                                       {1002, 1026, 1010, 1011, 1008, 1007, 1009, 1012, 1018, 1020, 1022, 1024}));
    CNXDate& fecha = EmpezarTemporada();
    EXPECT_LT(JugarTemporada(fecha), 400);
    fecha.SumarDias(1);
    ASSERT_TRUE(Lista().CambioTemporada(fecha));
    ComprobarEquiposEnCopas(Lista(), {{36, 4, 3, 2}, {24, 3, 3, 2}, {30, 0, 0, 0}, {22, 0, 0, 0}});
}

// A new game of Spain alone, with the competitions the game makes for it: every other country's
// first division is a stub.
TEST_F(TemporadasCopasEuropeas, UnaPartidaDeEspanaSolaUnClubEnUnaSolaCopa)
{
    klb_srand(2003);
    ASSERT_TRUE(CargarBaseDatos());
    ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
    SetOpcion(OPCION_LIGAS_EXTRANJERAS, false);
    CContextoJuego::m_bMostrarPartidos = 0;
    Lista().CrearCompeticionesPartida();
    ASSERT_NE(dynamic_cast<CCompeticionStub*>(Lista().Buscar(1007)), nullptr);
    CNXDate& fecha = EmpezarTemporada();
    EXPECT_LT(JugarTemporada(fecha), 400);
    fecha.SumarDias(1);
    ASSERT_TRUE(Lista().CambioTemporada(fecha));
    ComprobarEquiposEnCopas(Lista(), {{36, 4, 3, 2}, {24, 3, 3, 2}, {30, 3, 3, 2}, {22, 0, 0, 0}});
}

}  // namespace
