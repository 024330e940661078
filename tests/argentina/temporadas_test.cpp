// Three headless seasons of the Argentine competitions on one sample world, every club
// computer-managed and every match quick-simulated: both halves of the first division settled, the
// second division's groups, the promotion tournament's eight rounds and the exchange of clubs
// between the divisions at each season change after 23 July; both divisions' end-of-season windows
// exist from the season's close to its change; the South American club cup played with the first
// division's four entrants and its champion sent to the Intercontinental cup.
#include <set>

#include "comun/temporadas_mundo.h"
#include "competitions/argentina/ascensoargentina.h"
#include "competitions/argentina/copalibertadores.h"
#include "competitions/argentina/ligaargentina.h"
#include "competitions/argentina/ligaargentinab.h"
#include "competitions/europa/partidounico.h"
#include "competitions/paginacompeticion.h"
#include "competitions/premiosganadores.h"
#include "core/cargabasedatos.h"
#include "platform/win/crt.h"
#include "screens/competitions/finargentina.h"
#include "screens/competitions/info/rankinggoles.h"

namespace {

class TemporadasArgentina : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { opciones.m_bArgentina = true; }
    void TearDown() override
    {
        FabricaPaginas::Vaciar();
        PruebaTemporadasMundo::TearDown();
    }
    // Whether the competition hands out its end-of-season window now.
    static bool TieneVentanaFin(CCompeticion& c)
    {
        CPaginaBase* v = c.CrearPaginaFinTemporada(0);
        const bool hay = v != nullptr;
        LiberarPagina(v);
        return hay;
    }
};

TEST_F(TemporadasArgentina, TresTemporadasConAscensosYDescensos)
{
    klb_srand(31);
    ASSERT_TRUE(CargarBaseDatos());
    ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
    SetOpcion(8, true);
    // The Argentine competitions with the continental cup and the Intercontinental cup, in the
    // order of a new game's list.
    AnadirCompeticiones({3006, 1014, 1015, 5004, 6001});
    auto* primera = dynamic_cast<CLigaArgentina*>(Lista().Buscar(1014));
    auto* segunda = dynamic_cast<CLigaArgentinaB*>(Lista().Buscar(1015));
    auto* ascenso = dynamic_cast<CAscensoArgentina*>(Lista().Buscar(3006));
    auto* copa = dynamic_cast<CCopaLibertadores*>(Lista().Buscar(5004));
    auto* inter = dynamic_cast<CCopaIntercontinental*>(Lista().Buscar(6001));
    ASSERT_TRUE(primera && segunda && ascenso && copa && inter);
    // The first edition: the fixed list, every club of it in the world.
    ASSERT_EQ(copa->GetNumEquipos(), 32);
    for (uint16_t t : CCopaLibertadores::kEntrantesDefecto)
        EXPECT_TRUE(Entorno::ExisteEquipo(t)) << t;
    FabricaPaginas::Vaciar();
    CVentanaFinArgentina::Instalar();

    CNXDate& fecha = EmpezarTemporada();
    std::set<uint16_t> todos = EquiposDe(primera);
    for (uint16_t t : EquiposDe(segunda))
        todos.insert(t);
    ASSERT_EQ(todos.size(), 54u);

    for (int temporada = 0; temporada < 3; ++temporada) {
        SCOPED_TRACE(temporada);
        std::set<uint16_t> entrantesCopa;
        for (int i = 0; i < copa->GetNumEquipos(); ++i)
            entrantesCopa.insert(copa->GetEquipo(i));
        EXPECT_EQ(entrantesCopa.size(), 32u);
        const int dias = JugarTemporada(fecha);
        EXPECT_LT(dias, 400);
        // Both halves settled, every league match played, the cup entrants chosen.
        for (const auto* t : {&primera->Apertura(), &primera->Clausura()}) {
            EXPECT_NE(t->m_nCampeon, 0);
            EXPECT_NE(t->m_nSegundo, 0);
            EXPECT_NE(t->m_nTercero, 0);
        }
        EXPECT_EQ(primera->UltimaJornadaJugada(), 37);
        // What the end-of-matchday and goal-ranking screens read: each matchday's ten played records,
        // the ones the calendar holds, dated on their matchday.
        for (int j = 0; j < 38; ++j) {
            CListaPunterosPartido partidos;
            primera->GetPartidosJornada(0, partidos, j);
            ASSERT_EQ(partidos.GetNum(), 10) << j;
            for (int k = 0; k < 10; ++k) {
                EXPECT_EQ(partidos[k], primera->Partido(j, k)) << j;
                EXPECT_TRUE(partidos[k]->m_bJugado) << j;
            }
            EXPECT_TRUE(primera->TienePartido(primera->GetFechaJornadaArg(j), partidos[0]->m_nLocal)) << j;
            EXPECT_TRUE(primera->JornadaJugada(0, j)) << j;
        }
        EXPECT_EQ(RankingGoles::JornadasJugadas(*primera, 0).size(), 38u);
        CListaIdsEquipo a, b;
        primera->GetClasificados(a, b);
        EXPECT_EQ(a.GetNum() + b.GetNum(), 4);
        EXPECT_EQ(segunda->UltimaJornadaJugada(0), 29);
        EXPECT_EQ(segunda->UltimaJornadaJugada(1), 33);
        // The tournament reached its play-off and named the clubs going up and down.
        EXPECT_EQ(ascenso->GetFase(), 8);
        const uint16_t* suben = segunda->GetAscendidosEn();
        EXPECT_NE(suben[0], 0);
        EXPECT_NE(suben[1], 0);
        EXPECT_TRUE(primera->TemporadaCerrada());
        const std::vector<uint16_t> ascendidos = {suben[0], suben[1], suben[2], suben[3]};
        uint16_t bajan[4];
        primera->GetDescendidosEn(bajan);
        EXPECT_LT(CNXDate(23, 7, 2000 + temporada), fecha);
        EXPECT_TRUE(TieneVentanaFin(*primera));
        EXPECT_TRUE(TieneVentanaFin(*segunda));
        EXPECT_TRUE(PremiosTemporada::MostrarFinalesLiga());
        // The cup played to its final; its champion one of this season's entrants.
        EXPECT_EQ(copa->GetFase(), CCopaLibertadores::kFaseTerminada);
        const uint16_t campeonCopa = copa->GetCampeon();
        EXPECT_TRUE(entrantesCopa.count(campeonCopa)) << campeonCopa;
        EXPECT_NE(copa->GetSubcampeon(), 0);
        for (int r = 1; r < CCopaLibertadores::kNumRondas; ++r)
            for (uint16_t t : copa->EquiposRonda(r))
                EXPECT_TRUE(entrantesCopa.count(t)) << "round " << r << " club " << t;
        std::vector<uint16_t> clasificados;
        for (int i = 0; i < a.GetNum(); ++i)
            clasificados.push_back(a[i]);
        for (int i = 0; i < b.GetNum(); ++i)
            clasificados.push_back(b[i]);

        ASSERT_TRUE(Lista().CambioTemporada(fecha));
        fecha.SumarDias(1);
        EXPECT_FALSE(TieneVentanaFin(*primera)) << "a new season is open";

        // The clubs going up play in the first division, those going down in the second.
        for (uint16_t t : ascendidos)
            if (t) {
                EXPECT_TRUE(primera->EsParticipante(t)) << t;
                EXPECT_FALSE(segunda->EsParticipante(t)) << t;
            }
        for (uint16_t t : bajan)
            if (t) {
                EXPECT_FALSE(primera->EsParticipante(t)) << t;
                EXPECT_TRUE(segunda->EsParticipante(t)) << t;
            }
        std::set<uint16_t> ahora = EquiposDe(primera);
        EXPECT_EQ(ahora.size(), 20u);
        for (uint16_t t : EquiposDe(segunda))
            ahora.insert(t);
        EXPECT_EQ(ahora, todos) << "no club lost or repeated";
        EXPECT_EQ(ascenso->GetFase(), 0);
        // The next edition of the cup: Argentina's four at entries 2 to 5, the holder in, no club
        // twice; the Intercontinental cup takes the cup's champion.
        ASSERT_EQ(copa->GetNumEquipos(), 32);
        EXPECT_EQ(copa->GetFase(), CCopaLibertadores::kFaseEspera);
        std::set<uint16_t> nuevos;
        for (int i = 0; i < 32; ++i)
            nuevos.insert(copa->GetEquipo(i));
        EXPECT_EQ(nuevos.size(), 32u);
        EXPECT_TRUE(nuevos.count(campeonCopa));
        std::set<uint16_t> antes;
        for (int i = 2; i <= 5; ++i) {
            const uint16_t t = clasificados[static_cast<size_t>(i - 2)];
            // A club handed over twice keeps its first place; the second goes to another Argentine.
            if (antes.insert(t).second)
                EXPECT_EQ(copa->GetEquipo(i), t) << i;
            else
                EXPECT_EQ(Entorno::PaisDeEquipo(copa->GetEquipo(i)), 3) << i;
        }
        EXPECT_TRUE(inter->EsParticipante(campeonCopa)) << campeonCopa;
        // The next season's calendars: paired and dated after the change.
        EXPECT_NE(primera->Partido(0, 0)->m_nLocal, 0);
        CListaPunterosPartido primeraJornada;
        primera->GetPartidosJornada(0, primeraJornada, 0);
        ASSERT_EQ(primeraJornada.GetNum(), 10);
        EXPECT_EQ(primeraJornada[0], primera->Partido(0, 0));
        EXPECT_FALSE(primeraJornada[0]->m_bJugado);
        EXPECT_FALSE(primera->HayJornadaJugada(0));
        EXPECT_TRUE(RankingGoles::JornadasJugadas(*primera, 0).empty());
        EXPECT_LT(fecha, primera->GetFechaJornadaArg(0));
        EXPECT_LT(fecha, segunda->GetFechaGrupo(0, 0));
        CNXDate siguiente;
        Lista().PrimeraFecha(siguiente);
        fecha = siguiente;
    }
}

}  // namespace
