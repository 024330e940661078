// Three headless seasons with Germany played on the small sample world, every club computer-managed:
// the quick simulation plays every German match, the four divisions settle their places, the cup
// and the super cup are played each season, and the season change exchanges clubs between all four
// divisions through the factory's own classes.
#include <set>

#include "comun/temporadas_mundo.h"
#include "competitions/alemania/bundes1.h"
#include "competitions/alemania/bundes2.h"
#include "competitions/alemania/bundes3.h"
#include "competitions/alemania/copaalemana.h"
#include "competitions/alemania/supercopaalemana.h"
#include "competitions/temporada.h"
#include "core/cargabasedatos.h"
#include "platform/win/crt.h"
#include "tools/makeworld/mundo.h"

namespace {

// Plays whole seasons through the competition list and compares each division's clubs before and
// after the season change. Each round of the loop notes the clubs, plays the season, reads who
// goes up and down, runs the change and then works out the expected sets from those notes. The
// order matters, because the change replaces both the club lists and the settled places. All
// rounds share one current date and the same competition objects, so a season starts from what the
// last one left.
class TemporadasAlemania : public PruebaTemporadasMundo {
protected:
    // Without this option the small sample world does not hold the German clubs.
    void ElegirMundo(COpcionesMundo& opciones) override { opciones.m_bAlemania = true; }
};

TEST_F(TemporadasAlemania, TresTemporadasConIntercambioEntreLasCuatroDivisiones)
{
    // A fatal failure inside a helper only leaves that helper; the wrapper makes it end the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(EmpezarCon(29, {1012, 1013, 1016, 1017, 3005, 4004}));
    auto* primera = dynamic_cast<CBundes1*>(Lista().Buscar(1012));
    auto* segunda = dynamic_cast<CBundes2*>(Lista().Buscar(1013));
    auto* norte = dynamic_cast<CBundes3A*>(Lista().Buscar(1016));
    auto* sur = dynamic_cast<CBundes3B*>(Lista().Buscar(1017));
    auto* copa = dynamic_cast<CCopaAlemana*>(Lista().Buscar(3005));
    auto* supercopa = dynamic_cast<CSupercopaAlemana*>(Lista().Buscar(4004));
    // A cast gives null when the competition is missing or of another class, so all six are
    // checked before the first use.
    ASSERT_TRUE(primera && segunda && norte && sur && copa && supercopa);
    // Kept as a reference, so the days added further down move the date the seasons are played on.
    CNXDate& fecha = EmpezarTemporada();

    std::set<uint16_t> todos;
    for (CCompeticion* c : {static_cast<CCompeticion*>(primera), static_cast<CCompeticion*>(segunda),
                            static_cast<CCompeticion*>(norte), static_cast<CCompeticion*>(sur)})
        for (uint16_t t : EquiposDe(c))
            todos.insert(t);
    // A set drops repeats, so 73 ids also prove that no club starts in two divisions.
    ASSERT_EQ(todos.size(), 18u + 18u + 19u + 18u);

    for (int temporada = 0; temporada < 3; ++temporada) {
        SCOPED_TRACE(temporada);
        const auto p1 = EquiposDe(primera), p2 = EquiposDe(segunda), pn = EquiposDe(norte), ps = EquiposDe(sur);
        CNXDate f;
        // Round 0 expects the dates as written; each later round expects them moved on by that
        // many seasons.
        EXPECT_EQ(segunda->GetPrimeraFecha(f), AvanzarFechaTemporadas(CNXDate(11, 8, 2000), temporada));
        EXPECT_EQ(norte->GetUltimaFecha(f), AvanzarFechaTemporadas(CNXDate(9, 6, 2001), temporada));

        JugarTemporada(fecha);

        for (CLigaBase* c : {static_cast<CLigaBase*>(primera), static_cast<CLigaBase*>(segunda),
                             static_cast<CLigaBase*>(norte), static_cast<CLigaBase*>(sur)})
            EXPECT_TRUE(c->TemporadaTerminada()) << c->GetId();
        // With 19 clubs this is the group of odd size, so at least one club rests on every
        // matchday.
        ASSERT_NO_FATAL_FAILURE(ComprobarLigaJugada(*norte));
        EXPECT_EQ(copa->GetFase(), CCopaNacional::kFaseTerminada);
        EXPECT_NE(copa->GetCampeon(), 0);
        EXPECT_EQ(supercopa->GetFase(), CSupercopaAlemana::kFaseTerminada);
        EXPECT_NE(supercopa->GetCampeon(), 0);

        uint16_t baja1[3], sube2[3], baja2[4];
        primera->GetDescendidosLiga(baja1[0], baja1[1], baja1[2]);
        segunda->GetAscendidosLiga(sube2[0], sube2[1], sube2[2]);
        segunda->GetDescendidosDivision(baja2[0], baja2[1], baja2[2], baja2[3]);
        // North clubs come first and south clubs second, the same order as baja2, whose first two
        // go to the north group and last two to the south.
        const uint16_t suben[4] = {norte->GetAscendidoGrupo(0), norte->GetAscendidoGrupo(1), sur->GetAscendidoGrupo(0),
                                   sur->GetAscendidoGrupo(1)};

        ASSERT_TRUE(Lista().CambioTemporada(fecha));
        fecha.SumarDias(1);

        // Takes the old set by value, so the notes stay as they were. Erasing must remove exactly
        // one entry, which proves that each leaving club really was in that division. Sets are
        // compared, so entry order is not checked here.
        auto esperado = [](std::set<uint16_t> s, std::initializer_list<uint16_t> salen, std::initializer_list<uint16_t> entran) {
            for (uint16_t t : salen)
                EXPECT_EQ(s.erase(t), 1u) << t;
            for (uint16_t t : entran)
                s.insert(t);
            return s;
        };
        EXPECT_EQ(EquiposDe(primera), esperado(p1, {baja1[0], baja1[1], baja1[2]}, {sube2[0], sube2[1], sube2[2]}));
        // Seven clubs leave and seven arrive: three up and four down against three from above and
        // four from the groups, so the division stays at 18.
        EXPECT_EQ(EquiposDe(segunda), esperado(p2, {sube2[0], sube2[1], sube2[2], baja2[0], baja2[1], baja2[2], baja2[3]},
                                               {baja1[0], baja1[1], baja1[2], suben[0], suben[1], suben[2], suben[3]}));
        EXPECT_EQ(EquiposDe(norte), esperado(pn, {suben[0], suben[1]}, {baja2[0], baja2[1]}));
        EXPECT_EQ(EquiposDe(sur), esperado(ps, {suben[2], suben[3]}, {baja2[2], baja2[3]}));
        EXPECT_FALSE(segunda->TemporadaTerminada());
        EXPECT_FALSE(norte->TemporadaTerminada());
        // Nobody is lost or doubled; the cup's next entrants are clubs of the four divisions.
        std::set<uint16_t> ahora;
        // The sum counts repeats and the set does not. 73 entries that cover the same 73 clubs
        // leave no room for a club that is missing or in two divisions.
        size_t suma = 0;
        for (CCompeticion* c : {static_cast<CCompeticion*>(primera), static_cast<CCompeticion*>(segunda),
                                static_cast<CCompeticion*>(norte), static_cast<CCompeticion*>(sur)}) {
            const auto s = EquiposDe(c);
            suma += s.size();
            ahora.insert(s.begin(), s.end());
        }
        EXPECT_EQ(suma, todos.size());
        EXPECT_EQ(ahora, todos);
        EXPECT_EQ(copa->GetNumEquipos(), 32);
        for (int i = 0; i < copa->GetNumEquipos(); ++i)
            EXPECT_TRUE(todos.count(copa->GetEquipo(i))) << copa->GetEquipo(i);
        // Comes after the checks, so the list gets the new date before the next round plays on
        // from it.
        Lista().PrimeraFecha(fecha);
    }
}

}  // namespace
