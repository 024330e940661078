// Three headless seasons of Spain's four competitions on the small sample world, every club
// computer-managed: the day's team steps and the competitions' days from the first match date to
// the end of each season, the quick simulation playing every match; then the season change, with
// promoted and relegated clubs exchanged between the divisions, the cup's entrants rebuilt and the
// super cup's next pair.
#include <algorithm>
#include <set>

#include "competitions/calendario.h"
#include "competitions/fabrica.h"
#include "competitions/verano/torneoverano.h"
#include "competitions/listacompeticiones.h"
#include "comun/temporadas_mundo.h"
#include "competitions/temporada.h"
#include "core/cargabasedatos.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "espana_comun.h"
#include "platform/win/crt.h"
#include "tools/makeworld/mundo.h"

namespace {

class TemporadasEsp : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { (void)opciones; }  // Spain alone
};

TEST_F(TemporadasEsp, TresTemporadasConAscensosYDescensos)
{
    klb_srand(11);
    ASSERT_TRUE(CargarBaseDatos());
    ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
    {
        // The awards record (7000) finishes only through steps that are not part of the game yet. The
        // continental cups are played with the other countries in their own tests. The small world has
        // no clubs for the divisions below (1002, 1026): they are played as their stubs. The friendlies
        // of the human managers (8000) have their own tests; the season opens with the summer.
        const CSinCreadores sin({7000, 5002, 6001, 5000, 5001, 5003, 5004, 1002, 1026, 8000});
        Lista().CrearCompeticionesPartida();
    }
    auto* liga1 = dynamic_cast<CLiga1*>(Lista().Buscar(1000));
    auto* liga2 = dynamic_cast<CLiga2*>(Lista().Buscar(1001));
    auto* copa = dynamic_cast<CCopaRey*>(Lista().Buscar(3000));
    auto* supercopa = dynamic_cast<CSupercopaEspana*>(Lista().Buscar(4000));
    ASSERT_TRUE(liga1 && liga2 && copa && supercopa);
    CNXDate& fecha = EmpezarTemporada();
    ASSERT_EQ(fecha, CNXDate(3, 8, 2000)) << "the first summer tournament opens the season";

    for (int temporada = 0; temporada < 3; ++temporada) {
        SCOPED_TRACE(temporada);
        const std::set<uint16_t> primera = EquiposDe(liga1), segunda = EquiposDe(liga2);
        ASSERT_EQ(primera.size(), 20u);
        ASSERT_EQ(segunda.size(), 22u);
        for (uint16_t t : primera)
            EXPECT_FALSE(segunda.count(t)) << t;
        EXPECT_EQ(liga1->FechaJornada(0), AvanzarFechaTemporadas(CLiga1::kFechas[0], temporada));
        EXPECT_EQ(liga2->FechaJornada(41), AvanzarFechaTemporadas(CLiga2::kFechas[41], temporada));
        const CNXDate inicio = fecha;

        JugarTemporada(fecha);

        // Every matchday, every round and both super-cup legs were played.
        EXPECT_TRUE(liga1->TodosJugados());
        EXPECT_TRUE(liga2->TodosJugados());
        for (int r = 0; r < CCopaRey::kNumRondas; ++r) {
            const CRondaCopaRey& ronda = copa->Ronda(r);
            EXPECT_EQ(ronda.m_nNumEquipos, 64 >> r) << r;
            for (int i = 0; i < ronda.m_nNumEquipos / (r < 2 ? 2 : 1); ++i)
                EXPECT_TRUE(ronda.m_aPartidos[i].m_bJugado) << r << " " << i;
        }
        EXPECT_EQ(copa->m_nFase, CCopaRey::kFaseDecidida);
        EXPECT_TRUE(copa->Final().m_bJugado);
        EXPECT_NE(copa->Final().m_nEstadio, 0);
        EXPECT_NE(copa->GetCampeon(), 0);
        EXPECT_TRUE(supercopa->Ida().m_bJugado);
        EXPECT_TRUE(supercopa->Vuelta().m_bJugado);
        EXPECT_NE(supercopa->GetCampeon(), 0);
        // Every summer tournament of the game was played and named its champion.
        int torneos = 0;
        for (int32_t id = 8001; id <= 8012; ++id) {
            auto* torneo = dynamic_cast<CTorneoVerano*>(Lista().Buscar(id));
            if (!torneo)
                continue;
            ++torneos;
            EXPECT_TRUE(torneo->TerminadaEn(fecha)) << id;
            if (auto* unico = dynamic_cast<CTorneoPartidoUnico*>(torneo)) {
                EXPECT_TRUE(unico->Partido().m_bJugado) << id;
                EXPECT_EQ(unico->GetCampeon(), unico->Partido().Ganador() == 1 ? unico->Partido().m_nLocal
                                                                                 : unico->Partido().m_nVisitante)
                    << id;
                EXPECT_NE(unico->GetCampeon(), 0) << id;
            }
            if (auto* cuatro = dynamic_cast<CTorneoCuatro*>(torneo)) {
                for (int i = 0; i < CTorneoCuatro::kNumPartidos; ++i)
                    EXPECT_TRUE(cuatro->Partido(i).m_bJugado) << id << " " << i;
                EXPECT_TRUE(cuatro->EsParticipante(cuatro->Campeon())) << id;
                EXPECT_EQ(cuatro->GetNivelObjetivo(cuatro->Campeon()), 0) << id;
            }
            if (auto* tres = dynamic_cast<CTorneoTres*>(torneo)) {
                for (int i = 0; i < CTorneoTres::kNumPartidos; ++i)
                    EXPECT_TRUE(tres->Partido(i).m_bJugado) << id << " " << i;
                EXPECT_TRUE(tres->EsParticipante(tres->GetCampeon())) << id;
            }
        }
        EXPECT_EQ(torneos, 12);
        // All four finished, the leagues' places settled.
        for (CCompeticion* c : {static_cast<CCompeticion*>(liga1), static_cast<CCompeticion*>(liga2),
                                static_cast<CCompeticion*>(copa), static_cast<CCompeticion*>(supercopa)})
            EXPECT_TRUE(c->TerminadaEn(fecha)) << c->GetId();
        EXPECT_TRUE(liga1->TemporadaResuelta());
        EXPECT_TRUE(liga2->PlazasDecididas());
        CNXDate trasLaFinal = AvanzarFechaTemporadas(CNXDate(30, 6, 2001), temporada);
        trasLaFinal.SumarDias(1);
        EXPECT_EQ(fecha, trasLaFinal) << "the season ends the day after the cup final";

        CListaIdsEquipo suben, bajan, bajanSegunda;
        liga2->GetAscendidos(suben);
        liga1->GetDescendidos(bajan);
        liga2->GetDescendidos(bajanSegunda);
        ASSERT_EQ(suben.GetNum(), 3);
        ASSERT_EQ(bajan.GetNum(), 3);
        ASSERT_EQ(bajanSegunda.GetNum(), 4);
        const uint16_t campeonLiga = liga1->GetCampeon();
        const uint16_t campeonCopa = copa->GetCampeon(), subcampeonCopa = copa->GetSubcampeon();

        // The season change.
        ASSERT_TRUE(Lista().CambioTemporada(fecha));
        fecha.SumarDias(1);
        std::set<uint16_t> esperadaPrimera = primera;
        for (uint16_t t : bajan)
            esperadaPrimera.erase(t);
        for (uint16_t t : suben)
            esperadaPrimera.insert(t);
        EXPECT_EQ(EquiposDe(liga1), esperadaPrimera);
        const std::set<uint16_t> nuevaSegunda = EquiposDe(liga2);
        EXPECT_EQ(nuevaSegunda.size(), 22u);
        for (uint16_t t : bajan)
            EXPECT_TRUE(nuevaSegunda.count(t)) << "relegated from the first division: " << t;
        for (uint16_t t : suben)
            EXPECT_FALSE(nuevaSegunda.count(t)) << t;
        for (uint16_t t : bajanSegunda)
            EXPECT_FALSE(nuevaSegunda.count(t)) << "relegated to the division below: " << t;
        // Fresh calendars and places, the cup back at its first round with the new divisions.
        EXPECT_FALSE(liga1->TodosJugados());
        EXPECT_EQ(liga1->GetCampeon(), 0);
        EXPECT_EQ(copa->m_nFase, CCopaRey::kFaseNueva);
        EXPECT_EQ(copa->GetNumEquipos(), 64);
        for (uint16_t t : esperadaPrimera)
            EXPECT_TRUE(copa->EsParticipante(t) || EsFilialDeEquipoSuperior(t)) << t;
        // The super cup: the league champion at home in the second leg, against the cup winner
        // (its runner-up when the champion won both).
        EXPECT_EQ(supercopa->m_nEquipoVuelta, campeonLiga);
        EXPECT_EQ(supercopa->m_nEquipoIda, campeonCopa == campeonLiga ? subcampeonCopa : campeonCopa);
        EXPECT_FALSE(supercopa->Vuelta().m_bJugado);
        EXPECT_EQ(supercopa->m_FechaIda, AvanzarFechaTemporadas(CNXDate(20, 8, 2000), temporada + 1));
        Lista().PrimeraFecha(fecha);
        EXPECT_LT(inicio, fecha);
    }
}

}  // namespace
