// Three headless seasons of England's four divisions on the small sample world with every English
// club, all computer-managed: the day's team steps and the competitions' days with the quick
// simulation from the first match date until every division is finished, then the season change.
#include <set>

#include "competitions/entorno.h"
#include "competitions/listacompeticiones.h"
#include "competitions/temporada.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "competitions/inglaterra/charity.h"
#include "competitions/inglaterra/copafa.h"
#include "competitions/inglaterra/copaliga.h"
#include "comun/temporadas_mundo.h"
#include "inglaterra_comun.h"
#include "platform/win/crt.h"
#include "tools/makeworld/mundo.h"

namespace {

// Fixture for every test below: it picks the sample world that has the English clubs and adds a
// check that runs each Sunday while a season is played. The base class drives the days. The tests
// start a season, let JugarTemporada move the date to its end, and only then inspect the
// competitions, so the cup checks below expect finished cups.
class TemporadasIng : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { opciones.m_bInglaterra = true; }

    // The weekly table follows every Sunday's completed week.
    void AlDomingo(const CNXDate&) override
    {
        for (int32_t id : {1003, 1004, 1005, 1006}) {
            // The cast may give null, because one test on this fixture loads only competition
            // 4001. A missing division counts as week -1 and is skipped, just like one with no
            // completed week yet.
            auto* l = dynamic_cast<CPremierBase*>(Lista().Buscar(id));
            const int semana = l ? l->UltimaSemanaCompleta() : -1;
            if (semana < 0)
                continue;
            // The list is sized to the number of clubs first, since the table is written through
            // its raw pointer. The same size then bounds the comparison.
            CLista<uint16_t> esperada(l->GetNumEquipos());
            // The table of that week is worked out afresh and compared place by place with the
            // stored weekly table, so a stored table that lags a week or orders clubs differently
            // shows up here.
            l->ClasificacionEnSemana(esperada.GetDatos(), semana);
            for (int i = 0; i < esperada.GetNum(); ++i)
                EXPECT_EQ(l->TablaSemanal()[i], esperada[i]) << id << " week " << semana;
        }
    }
};

// A League Cup played to the end: every round full, each tie decided by its last match, level
// single matches replayed at the other ground with the sides swapped, the seeded pools entering
// rounds 2 and 3, the final at the neutral ground.
void ComprobarCopaLiga(CCopaLigaInglesa& c)
{
    EXPECT_EQ(c.m_nFase, CCopaLigaInglesa::kFaseTerminada);
    EXPECT_NE(c.GetCampeon(), 0);
    EXPECT_NE(c.GetSubcampeon(), 0);
    for (int r = 0; r < CCopaLigaInglesa::kNumRondas; ++r) {
        SCOPED_TRACE(r);
        // A set drops repeated clubs, so its size reaches the round's number only when all of them
        // differ. The check for 0 below catches an empty slot, which would otherwise count as one
        // club.
        std::set<uint16_t> lista(c.Equipos(r).begin(), c.Equipos(r).end());
        EXPECT_EQ(static_cast<int>(lista.size()), CCopaLigaInglesa::kEquiposRonda[r]) << "distinct clubs";
        EXPECT_FALSE(lista.count(0));
        for (int i = 0; i < c.Partidos(r).GetNum(); ++i) {
            const CPartido& ida = c.Partidos(r)[i];
            const CPartido& vuelta = c.PartidosVuelta(r)[i];
            ASSERT_TRUE(ida.m_bJugado) << i;
            const CPartido* decide = &ida;
            // In a two-legged round the return match decides even if the first leg had a winner.
            // In a single-match round the second slot is used only after a level match.
            if (CCopaLigaInglesa::IdaYVuelta(r)) {
                ASSERT_TRUE(vuelta.m_bJugado) << i;
                EXPECT_EQ(vuelta.m_nLocal, ida.m_nVisitante);
                decide = &vuelta;
            } else if (ida.Ganador() == 0) {
                ASSERT_TRUE(vuelta.m_bJugado) << "a level match is replayed " << i;
                EXPECT_EQ(vuelta.m_nLocal, ida.m_nVisitante);
                // Away from the final a replay is at the home club's own ground, whose id equals
                // the club id: with club 310 at home the ground is 310. Round index 6 is the
                // final, and its replay stays at 9956.
                EXPECT_EQ(vuelta.m_nEstadio, r == 6 ? 9956 : vuelta.m_nLocal);
                decide = &vuelta;
            } else {
                EXPECT_EQ(vuelta.m_nLocal, 0) << "no replay after a decided match";
            }
            EXPECT_NE(decide->Ganador(), 0) << i;
            // Ganador gives a side, not a club: 1 is the home side, 0 a level match. The club must
            // therefore be read from the deciding match. If A drew at home to B and the replay
            // gives 1, the winner is B, the home side there.
            const uint16_t ganador = decide->Ganador() == 1 ? decide->m_nLocal : decide->m_nVisitante;
            // The last round has no following list to search, so its winner is compared with the
            // champion instead.
            if (r + 1 < CCopaLigaInglesa::kNumRondas)
                EXPECT_GE(c.Equipos(r + 1).Buscar(ganador), 0) << "the winner goes through";
            else
                EXPECT_EQ(ganador, c.GetCampeon());
        }
    }
    EXPECT_EQ(c.Partidos(6)[0].m_nEstadio, 9956);
    // Pool and round numbers in the messages start at 1 and the indexes at 0: Bombo(0) is pool 1
    // and Equipos(1) is round 2. These 13 clubs must hold places 0 to 12 in pool order.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(c.Equipos(1)[i], c.Bombo(0).GetId(i)) << "pool 1 first in round 2, then pool 3";
    // For pool 6 only presence in round 3 is required, at whatever place the search finds the
    // club.
    for (int i = 0; i < 7; ++i)
        EXPECT_GE(c.Equipos(2).Buscar(c.Bombo(5).GetId(i)), 0);
}

// An FA Cup played to the end: every round full, level matches replayed at the other ground with
// the sides swapped, the league clubs entering round 3 first, the semi-finals away from the
// semi-finalists' grounds, the final at its fixed ground and the European place settled.
void ComprobarCopaFA(CCopaInglesa& c)
{
    EXPECT_EQ(c.m_nFase, CCopaInglesa::kFaseTerminada);
    EXPECT_NE(c.GetCampeon(), 0);
    EXPECT_NE(c.m_idPlazaUEFA, 0);
    for (int r = 0; r < CCopaInglesa::kNumRondas; ++r) {
        SCOPED_TRACE(r);
        std::set<uint16_t> lista(c.Equipos(r).begin(), c.Equipos(r).end());
        EXPECT_EQ(static_cast<int>(lista.size()), CCopaInglesa::kEquiposRonda[r]);
        EXPECT_FALSE(lista.count(0));
        for (int i = 0; i < c.Partidos(r).GetNum(); ++i) {
            const CPartido& p = c.Partidos(r)[i];
            const CPartido& rep = c.Repeticiones(r)[i];
            ASSERT_TRUE(p.m_bJugado) << i;
            const CPartido* decide = &p;
            if (p.Ganador() == 0) {
                ASSERT_TRUE(rep.m_bJugado) << "a level match is replayed " << i;
                EXPECT_EQ(rep.m_nLocal, p.m_nVisitante);
                // From round index 6 on, the replay is not at a club's own ground, so this
                // equality holds only for the earlier rounds.
                if (r < 6) {
                    EXPECT_EQ(rep.m_nEstadio, rep.m_nLocal);
                }
                decide = &rep;
            }
            EXPECT_NE(decide->Ganador(), 0);
            // Both the semi-final and its replay are checked. A replay slot with home club 0 was
            // not needed and is passed over. The clubs are taken from the first match for both, as
            // a replay has the same two with sides swapped.
            if (r == 6)
                for (const CPartido* m : {&p, &rep})
                    if (m->m_nLocal) {
                        EXPECT_NE(m->m_nEstadio, Entorno::EstadioDeEquipo(p.m_nLocal));
                        EXPECT_NE(m->m_nEstadio, Entorno::EstadioDeEquipo(p.m_nVisitante));
                    }
        }
    }
    EXPECT_EQ(c.Partidos(7)[0].m_nEstadio, 309);
    // Places 0 to 19 of round 3 are the 20 clubs of Bombo(3) in order, and the 24 of Bombo(4)
    // follow from place 20, so its club 5 stands at place 25.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(c.Equipos(2)[i], c.Bombo(3).m_aIds[i]) << "the Premier League first in round 3";
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(c.Equipos(2)[20 + i], c.Bombo(4).m_aIds[i]);
}

// Returns the division's clubs as a copy without their order. The copy outlives the season change,
// and dropping the order lets memberships be compared although the entrant order changes between
// seasons.
std::set<uint16_t> Conjunto(CPremierBase* l)
{
    const CLista<uint16_t>& e = l->Entrantes();
    return std::set<uint16_t>(e.begin(), e.end());
}

// Each turn of the loop notes the memberships, plays a season, checks the results, notes who
// moves, changes the season and checks the new memberships. The competition pointers are fetched
// once, so the test relies on the same objects staying in the list through every season change.
TEST_F(TemporadasIng, TresTemporadasDeLasCuatroDivisiones)
{
    // A fatal assertion inside a called function leaves only that function. This wrapper stops the
    // test as well, so the lookups below do not run on a world that failed to start.
    ASSERT_NO_FATAL_FAILURE(EmpezarCon(27, {1003, 1006, 1004, 1005, 3001, 3002, 4001}));
    auto* premier = dynamic_cast<CPremierLeague*>(Lista().Buscar(1003));
    auto* first = dynamic_cast<CFirstDivision*>(Lista().Buscar(1004));
    auto* second = dynamic_cast<CSecondDivision*>(Lista().Buscar(1005));
    auto* third = dynamic_cast<CThirdDivision*>(Lista().Buscar(1006));
    auto* copaLiga = dynamic_cast<CCopaLigaInglesa*>(Lista().Buscar(3002));
    auto* copaFA = dynamic_cast<CCopaInglesa*>(Lista().Buscar(3001));
    auto* charity = dynamic_cast<CSupercopaInglesa*>(Lista().Buscar(4001));
    ASSERT_TRUE(premier && first && second && third && copaLiga && copaFA && charity);
    CNXDate& fecha = EmpezarTemporada();
    ASSERT_EQ(fecha, CNXDate(10, 8, 2000)) << "the League Cup opens the season";

    for (int temporada = 0; temporada < 3; ++temporada) {
        SCOPED_TRACE(temporada);
        CPremierBase* ligas[] = {premier, first, second, third};
        // Taken before any match, these sets are the base from which the Premier League's next
        // membership is worked out.
        std::set<uint16_t> antes[4];
        for (int i = 0; i < 4; ++i)
            antes[i] = Conjunto(ligas[i]);
        EXPECT_EQ(premier->FechaPartido(0), AvanzarFechaTemporadas(CNXDate(19, 8, 2000), temporada));
        // The League Cup's pool 6: the Premier League's first seven of the season before.
        std::vector<uint16_t> bombo6(copaLiga->Bombo(5).GetIds().begin(), copaLiga->Bombo(5).GetIds().end());

        JugarTemporada(fecha);

        ComprobarCopaLiga(*copaLiga);
        ComprobarCopaFA(*copaFA);
        // The club that the FA Cup settled for Europe must be the one the Premier League recorded
        // as the cup's entrant.
        EXPECT_EQ(premier->GetEntranteCopa(), copaFA->m_idPlazaUEFA);
        EXPECT_TRUE(charity->Partido().m_bJugado);
        EXPECT_NE(charity->GetCampeon(), 0);
        // The cup winner and the league's first two are copied now because the season change
        // prepares the competitions anew. They are needed after it to check who plays the next
        // Charity Shield.
        const uint16_t campeonFA = copaFA->GetCampeon();
        const uint16_t primeroPremier = premier->GetPlazaCampeones(0), segundoPremier = premier->GetPlazaCampeones(1);

        for (CPremierBase* l : ligas) {
            SCOPED_TRACE(l->GetId());
            EXPECT_TRUE(l->TerminadaEn(fecha));
            EXPECT_TRUE(l->TemporadaCerrada());
            for (int i = 0; i < l->GetNumPartidos(); ++i)
                ASSERT_TRUE(l->PartidoLiga(i).m_bJugado) << i;
            // The latest table is the final table.
            CLista<uint16_t> final;
            ASSERT_TRUE(l->TablaFinal(final));
            for (int i = 0; i < final.GetNum(); ++i)
                EXPECT_EQ(l->TablaUltima()[i], final[i]) << i;
            EXPECT_EQ(l->GetCampeon(), final[0]);
        }
        // Every play-off final played at the neutral ground.
        for (CDivisionIng* d : {static_cast<CDivisionIng*>(first), static_cast<CDivisionIng*>(second),
                                static_cast<CDivisionIng*>(third)}) {
            EXPECT_EQ(d->EstadoPlayOff(), 3) << d->GetId();
            EXPECT_EQ(d->PlayOff().m_aFinal[0].m_nEstadio, 9956);
            // The direct promotions fill the first slots, so the slot at index NumDirectos() is
            // the play-off winner's. In the First Division that is index 2.
            EXPECT_NE(d->GetAscendido(d->NumDirectos()), 0);
        }
        EXPECT_NE(premier->EquipoPorIndice(2), 0);
        int goles = 0;
        EXPECT_NE(premier->MaximoGoleador(goles), 0);
        EXPECT_GT(goles, 0);

        // The movers must be collected before the season change. The pairs have to match for the
        // divisions to keep their sizes: three down and three up between the top two, four and
        // four between the lowest two.
        CListaIdsEquipo bajanPremier, subenFirst, bajanFirst, subenSecond, bajanSecond, subenThird;
        premier->GetDescendidos(bajanPremier);
        first->GetAscendidos(subenFirst);
        first->GetDescendidos(bajanFirst);
        second->GetAscendidos(subenSecond);
        second->GetDescendidos(bajanSecond);
        third->GetAscendidos(subenThird);
        ASSERT_EQ(bajanPremier.GetNum(), 3);
        ASSERT_EQ(subenFirst.GetNum(), 3);
        ASSERT_EQ(bajanSecond.GetNum(), 4);
        ASSERT_EQ(subenThird.GetNum(), 4);

        ASSERT_TRUE(Lista().CambioTemporada(fecha));
        fecha.SumarDias(1);

        // The Premier League is checked as a whole: last season's clubs, less the relegated, plus
        // the promoted. For the lower divisions only the arrivals are looked up, and the count of
        // all clubs further down completes the check.
        std::set<uint16_t> esperada = antes[0];
        for (uint16_t t : bajanPremier)
            esperada.erase(t);
        for (uint16_t t : subenFirst)
            esperada.insert(t);
        EXPECT_EQ(Conjunto(premier), esperada);
        for (uint16_t t : bajanPremier)
            EXPECT_TRUE(Conjunto(first).count(t)) << t;
        for (uint16_t t : subenSecond)
            EXPECT_TRUE(Conjunto(first).count(t)) << t;
        for (uint16_t t : bajanFirst)
            EXPECT_TRUE(Conjunto(second).count(t)) << t;
        for (uint16_t t : subenThird)
            EXPECT_TRUE(Conjunto(second).count(t)) << t;
        for (uint16_t t : bajanSecond)
            EXPECT_TRUE(Conjunto(third).count(t)) << t;
        // The union counts a club once even if two divisions hold it, so a club left behind in its
        // old division while also entered in the new one would bring the total below 92.
        std::set<uint16_t> todos;
        for (CPremierBase* l : ligas) {
            EXPECT_FALSE(l->PartidoLiga(0).m_bJugado);
            const auto c = Conjunto(l);
            todos.insert(c.begin(), c.end());
        }
        EXPECT_EQ(todos.size(), 92u) << "every club in exactly one division";
        CNXDate siguiente;
        Lista().PrimeraFecha(siguiente);
        EXPECT_EQ(siguiente, AvanzarFechaTemporadas(CNXDate(10, 8, 2000), temporada + 1));
        // Read after the change, when the entrant order already starts with the leading clubs of
        // the season just ended. Pool 6 must hold the same seven in the same order.
        std::vector<uint16_t> primeros(premier->Entrantes().begin(), premier->Entrantes().begin() + 7);
        std::vector<uint16_t> nuevo6(copaLiga->Bombo(5).GetIds().begin(), copaLiga->Bombo(5).GetIds().end());
        EXPECT_EQ(nuevo6, primeros) << "pool 6 from the final table's first seven";
        EXPECT_EQ(copaLiga->m_nFase, CCopaLigaInglesa::kFaseNueva);
        EXPECT_EQ(copaLiga->GetNumEquipos(), 92);
        EXPECT_EQ(copaFA->GetNumEquipos(), 124);
        EXPECT_EQ(copaFA->m_nFase, CCopaInglesa::kFaseNueva);
        // The league champion meets the FA Cup winner. If one club won both, the league runner-up
        // takes the first slot, so that the club does not face itself.
        EXPECT_EQ(charity->GetEquipo(0), primeroPremier == campeonFA ? segundoPremier : primeroPremier);
        EXPECT_EQ(charity->GetEquipo(1), campeonFA);
        EXPECT_FALSE(charity->Partido().m_bJugado);
        (void)bombo6;
        // The next turn starts directly on the new season's first match day, skipping the summer.
        fecha = siguiente;
    }
}

}  // namespace

namespace {

// The Charity Shield's match through the quick simulation: always a winner, at the neutral ground.
TEST_F(TemporadasIng, CharityJugadaConGanador)
{
    // A fixed seed makes the simulated match come out the same on each run.
    klb_srand(4001);
    ASSERT_TRUE(CargarBaseDatos());
    ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
    SetOpcion(8, true);
    ASSERT_TRUE(Lista().AnadirPorId(4001));
    Lista().Inicializar();
    Lista().CargarTodas();
    auto* charity = dynamic_cast<CSupercopaInglesa*>(Lista().Buscar(4001));
    ASSERT_NE(charity, nullptr);
    // This is a reference to the game's own current date, so filling it with the first match date
    // also sets the day on which the game stands.
    CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    Lista().PrimeraFecha(fecha);
    ASSERT_EQ(fecha, CNXDate(13, 8, 2000));
    JugarTemporada(fecha);
    EXPECT_TRUE(charity->Partido().m_bJugado);
    EXPECT_EQ(charity->Partido().m_nEstadio, 9956);
    EXPECT_NE(charity->Partido().Ganador(), 0) << "decided on the day";
    EXPECT_TRUE(charity->GetCampeon() == 303 || charity->GetCampeon() == 312);
    // With the champion known to be 303 or 312, the sum 615 forces the runner-up to be the other
    // club: 615 - 303 = 312.
    EXPECT_EQ(charity->GetCampeon() + charity->GetSubcampeon(), 303 + 312);
    EXPECT_EQ(charity->GetPartidosGanados(charity->GetCampeon()), 1);
    EXPECT_EQ(charity->GetPartidosPerdidos(charity->GetSubcampeon()), 1);
    EXPECT_EQ(fecha, CNXDate(14, 8, 2000)) << "finished the day after";
}

}  // namespace

namespace {

// A case has three possible outcomes: objective met, not met but acceptable, and failed.
// ObjetivoFallado is expected to be the opposite of aceptable. Places count from 0, so place 2 is
// the third club.
struct CasoObjetivo {
    int nivel, posicion;  // the club at that place of the table
    bool cumplido, aceptable;
};

// The board objectives by level and weekly place, while the season runs and once it is settled;
// the table is the entrant order, which results by that order keep.
TEST_F(TemporadasIng, ObjetivosDeLasDivisiones)
{
    ASSERT_TRUE(CargarBaseDatos());
    SetOpcion(8, true);
    ASSERT_TRUE(AnadirPorIds({1004, 1005}));
    auto* first = dynamic_cast<CFirstDivision*>(Lista().Buscar(1004));
    auto* second = dynamic_cast<CSecondDivision*>(Lista().Buscar(1005));
    ASSERT_TRUE(first && second);
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    // Sets the level on the club standing at the wanted place and then asks the division. The
    // level is written anew for each case, so cases do not depend on one another. The weekly place
    // is checked first, because the expected answers mean nothing if the table is not in entrant
    // order.
    auto comprobar = [&](CDivisionIng& d, const CasoObjetivo& c) {
        const uint16_t club = d.Entrantes()[c.posicion];
        CEquipo* e = equipos.GetEquipo(club);
        ASSERT_NE(e, nullptr);
        e->m_nNivel = static_cast<uint32_t>(c.nivel);
        EXPECT_EQ(d.PosicionSemanal(club), c.posicion);
        EXPECT_EQ(d.ObjetivoCumplido(club), c.cumplido) << "level " << c.nivel << " place " << c.posicion;
        EXPECT_EQ(d.ObjetivoFallado(club), !c.aceptable) << "level " << c.nivel << " place " << c.posicion;
    };
    const CasoObjetivo enCurso[] = {
        {4, 2, true, true},   {4, 3, false, true},   {4, 8, false, false},  {5, 14, true, true},
        {5, 15, false, true}, {5, 18, false, false}, {6, 17, true, true},   {6, 18, false, true},
        {6, 20, false, false}, {3, 0, false, false},
    };
    // No match has been played yet, so the places come from the entrant order. For level 4, place
    // 2 meets the objective, place 3 is still acceptable and place 8 fails; level 3 fails even at
    // place 0.
    for (const CasoObjetivo& c : enCurso)
        comprobar(*first, c);
    // The season settled: promotion, play-offs and relegation decided by the table.
    JugarPorOrden(*first);
    JugarPorOrden(*second);
    CNXDate fecha(6, 5, 2001);
    // Both divisions are taken through each day from 6 May until both are closed, with their
    // play-offs played on the way. The limit of 30 days keeps a division that never closes from
    // looping forever, and the assertion after the loop then reports it.
    for (int dia = 0; dia < 30 && !(first->TemporadaCerrada() && second->TemporadaCerrada()); ++dia, fecha.SumarDias(1))
        for (CDivisionIng* d : {static_cast<CDivisionIng*>(first), static_cast<CDivisionIng*>(second)})
            DiaConPlayOffAMano(*d, &d->PlayOff(), fecha);
    ASSERT_TRUE(first->TemporadaCerrada());
    // Finds a club that finished in the play-off places but stayed down. If the club at place 2
    // won the play-offs it went up and would meet level 4, so place 3 is used; otherwise place 2
    // itself is a loser.
    const int perdedorPlayOff = first->GetAscendido(2) == first->Entrantes()[2] ? 3 : 2;
    const CasoObjetivo cerrada[] = {
        {4, 0, true, true},    {4, perdedorPlayOff, false, true}, {4, 9, false, false},
        {5, 13, true, true},   {5, 14, false, true},              {5, 18, false, false},
        {6, 20, true, true},   {6, 21, false, false},
    };
    // Settling the season changes some answers for the same place: level 6 at place 20 failed
    // while the season ran and is now met, since that club stayed up, while level 5 at place 14
    // was met and is now only acceptable.
    for (const CasoObjetivo& c : cerrada)
        comprobar(*first, c);
    // A relegated Second Division club with the stay-up level never meets it through the
    // fall-back rules; one placed 13th does.
    const CasoObjetivo segunda[] = {{9, 20, false, false}, {9, 12, true, true}, {8, 13, true, true},
                                    {7, 1, true, true},    {7, 9, false, false}};
    // Level 7 is the highest of this division's levels here: place 1 meets it and place 9 fails it
    // outright.
    for (const CasoObjetivo& c : segunda)
        comprobar(*second, c);
}

}  // namespace
