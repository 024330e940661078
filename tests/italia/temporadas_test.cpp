// Three headless seasons with Italy played on the small sample world, every club computer-managed:
// the quick simulation plays every Italian match, Serie A, Serie B and both Serie C1 groups settle
// their places and play-offs, and the season change exchanges the clubs between the divisions.
#include <set>

#include "comun/temporadas_mundo.h"
#include "competitions/italia/coppaitalia.h"
#include "competitions/italia/serieb.h"
#include "competitions/italia/seriec1.h"
#include "competitions/temporada.h"
#include "core/cargabasedatos.h"
#include "italia_comun.h"
#include "platform/win/crt.h"
#include "tools/makeworld/mundo.h"

namespace {

// Plays three full seasons in a row and checks that no club is lost or doubled as the divisions
// exchange members. Each turn copies the membership of the four leagues, lets the season run,
// reads who goes up and down, and only then makes the season change. The expected membership is
// worked out from those copies and compared with what the competitions hold afterwards. The order
// matters, because the change clears the results that the promotion and relegation lists are read
// from. The same objects and date carry over from one turn to the next.
class TemporadasItalia : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { opciones.m_bItalia = true; }
    // Gathers n ids into a set. A 0 or a repeated id is not rejected here, but it would make the
    // expected membership differ from the real one later on.
    static std::set<uint16_t> Conjunto(const uint16_t* ids, int n)
    {
        std::set<uint16_t> s;
        for (int i = 0; i < n; ++i)
            s.insert(ids[i]);
        return s;
    }
};

TEST_F(TemporadasItalia, TresTemporadasConIntercambioEntreDivisiones)
{
    // A fixed seed, so that the simulated results can be repeated from run to run.
    klb_srand(23);
    SetOpcion(8, true);
    ASSERT_TRUE(CargarBaseDatos());
    ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
    AnadirCompeticiones({1008, 1007, 1009, 3003});
    auto* a = dynamic_cast<CSerieA*>(Lista().Buscar(1007));
    auto* b = dynamic_cast<CSerieB*>(Lista().Buscar(1008));
    auto* c1 = dynamic_cast<CSerieC1*>(Lista().Buscar(1009));
    auto* copa = dynamic_cast<CCoppaItalia*>(Lista().Buscar(3003));
    ASSERT_TRUE(a && b && c1 && copa);
    CNXDate& fecha = EmpezarTemporada();
    ASSERT_EQ(fecha, CNXDate(13, 8, 2000)) << "the cup's first group date";

    for (int temporada = 0; temporada < 3; ++temporada) {
        SCOPED_TRACE(temporada);
        // These copies are the starting point for the expected exchange, so they are taken before
        // a match of the season is played.
        const std::set<uint16_t> pa = EquiposDe(a), pb = EquiposDe(b);
        const std::set<uint16_t> g0 = EquiposDe(c1->Grupo(0)), g1 = EquiposDe(c1->Grupo(1));
        ASSERT_EQ(pa.size(), 18u);
        ASSERT_EQ(pb.size(), 20u);
        ASSERT_EQ(g0.size(), 18u);
        ASSERT_EQ(g1.size(), 18u);
        CNXDate f;
        // The dates are written for the first season and moved on by the season's number; with 0
        // they stand as written.
        EXPECT_EQ(a->GetPrimeraFecha(f), AvanzarFechaTemporadas(CNXDate(1, 10, 2000), temporada));
        EXPECT_EQ(b->GetPrimeraFecha(f), AvanzarFechaTemporadas(CNXDate(3, 9, 2000), temporada));
        // Eighteen clubs play 34 x 9 = 306 matches, numbered 0 to 305, so index 306 is a date
        // beyond the last match.
        EXPECT_EQ(*a->GetFecha(306), AvanzarFechaTemporadas(CNXDate(24, 6, 2001), temporada));
        EXPECT_EQ(copa->GetPrimeraFecha(f), AvanzarFechaTemporadas(CNXDate(13, 8, 2000), temporada));
        EXPECT_EQ(*copa->GetFecha(48), AvanzarFechaTemporadas(CNXDate(13, 6, 2001), temporada));
        EXPECT_EQ(copa->GetFase(), CCoppaItalia::kFaseSinGrupos);

        JugarTemporada(fecha);

        EXPECT_TRUE(a->TemporadaTerminada());
        EXPECT_TRUE(b->TemporadaTerminada());
        for (int g = 0; g < 2; ++g) {
            CGrupoSerieC1* grupo = c1->Grupo(g);
            EXPECT_TRUE(grupo->TemporadaTerminada()) << g;
            // State 3 is reached only once the final has been settled, so this also covers both
            // legs.
            EXPECT_EQ(grupo->EstadoPlayOff(), 3) << g;
            EXPECT_NE(grupo->Promocion(CGrupoSerieC1::kFinal).m_nEstadio, 0) << g;
        }
        EXPECT_EQ(copa->GetFase(), CCoppaItalia::kFaseTerminada);
        EXPECT_TRUE(copa->Vuelta(5)[0].m_bJugado);
        EXPECT_NE(copa->GetCampeon(), 0);
        // The cup's place in Europe: its winner, else its runner-up, unless both hold one already
        // (the winner one of the league's four Champions League places, the runner-up one of its
        // first two); then the play-off between the two losing semi-finalists gives it, once played.
        auto enPlazas = [&](uint16_t t, int n) {
            // Looks at the first n places only. The t test keeps a missing club, id 0, from
            // matching a place that is still empty.
            for (int i = 0; i < n; ++i)
                if (t && a->GetPlazaChampions(i) == t)
                    return true;
            return false;
        };
        const uint16_t campeon = copa->GetCampeon(), subcampeon = copa->GetSubcampeon();
        // If the winner holds place index 1 and the runner-up index 2, the runner-up still gets
        // the cup's place, because only indexes 0 and 1 count against it. A 0 here means that both
        // are ruled out.
        const uint16_t esperado = !enPlazas(campeon, 4) ? campeon : (!enPlazas(subcampeon, 2) ? subcampeon : 0);
        const uint16_t clasificado = copa->GetClasificado();
        if (esperado) {
            EXPECT_EQ(clasificado, esperado) << campeon << " " << subcampeon;
        } else {
            bool semifinalista = false;
            // An empty entrant is skipped; otherwise it would equal a qualifier of 0 and count as
            // a semi-finalist.
            for (uint16_t t : copa->Entrantes(4))
                semifinalista = semifinalista || (t && t == clasificado);
            EXPECT_TRUE(clasificado == 0 || (semifinalista && clasificado != campeon && clasificado != subcampeon))
                << clasificado << " after a final of " << campeon << " and " << subcampeon;
        }
        EXPECT_NE(a->GetPlazaUEFA(2), 0);
        ASSERT_NO_FATAL_FAILURE(ComprobarLigaJugada(*a));
        uint16_t bajanA[4], subenB[4], bajanB[4];
        a->GetDescendidosSerie(bajanA);
        b->GetAscendidosSerie(subenB);
        b->GetDescendidosSerie(bajanB);
        uint16_t subenC[4];
        // Group A's two promoted clubs go to places 0 and 1 and group B's to 2 and 3, the layout
        // the exchange below relies on.
        for (int g = 0; g < 2; ++g)
            for (int i = 0; i < 2; ++i)
                subenC[2 * g + i] = c1->GetAscendidoGrupo(g, i);
        // Serie B's relegated clubs go two to each group in order; the first and the last of the
        // four are compared here.
        EXPECT_EQ(c1->Grupo(0)->GetEntrante(0), bajanB[0]);
        EXPECT_EQ(c1->Grupo(1)->GetEntrante(1), bajanB[3]);

        ASSERT_TRUE(Lista().CambioTemporada(fecha));
        fecha.SumarDias(1);
        // Sizes must come out unchanged: Serie A loses four and gains four, Serie B loses eight
        // and gains eight, and each group loses two and gains two.
        std::set<uint16_t> ea = pa, eb = pb, e0 = g0, e1 = g1;
        for (uint16_t t : Conjunto(bajanA, 4)) {
            ea.erase(t);
            eb.insert(t);
        }
        for (uint16_t t : Conjunto(subenB, 4)) {
            ea.insert(t);
            eb.erase(t);
        }
        // These clubs leave Serie B here and enter the groups further down, the first two in group
        // A and the last two in group B.
        for (uint16_t t : Conjunto(bajanB, 4))
            eb.erase(t);
        for (uint16_t t : Conjunto(subenC, 4))
            eb.insert(t);
        e0.erase(subenC[0]);
        e0.erase(subenC[1]);
        e0.insert(bajanB[0]);
        e0.insert(bajanB[1]);
        e1.erase(subenC[2]);
        e1.erase(subenC[3]);
        e1.insert(bajanB[2]);
        e1.insert(bajanB[3]);
        EXPECT_EQ(EquiposDe(a), ea);
        EXPECT_EQ(EquiposDe(b), eb);
        EXPECT_EQ(EquiposDe(c1->Grupo(0)), e0);
        EXPECT_EQ(EquiposDe(c1->Grupo(1)), e1);
        // The new season must start without last season's champion or play-off state, or the next
        // turn would read old results.
        EXPECT_FALSE(a->TemporadaTerminada());
        EXPECT_EQ(a->GetCampeon(), 0);
        EXPECT_EQ(c1->Grupo(0)->EstadoPlayOff(), 0);
        // The cup's next entrants: Serie B's twenty first, then the groups' first five each.
        EXPECT_EQ(copa->GetFase(), CCoppaItalia::kFaseSinGrupos);
        // Either division is accepted, since a club listed for the cup may just have changed
        // between them.
        for (int i = 0; i < 20; ++i)
            EXPECT_TRUE(eb.count(copa->Entrantes(0)[i]) || ea.count(copa->Entrantes(0)[i])) << i;
        // Only the even places, 0 to 14, are checked: each must hold a club of the new Serie A.
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(ea.count(copa->Entrantes(2)[2 * i])) << i;
        // The next turn of the loop starts from the date left here.
        Lista().PrimeraFecha(fecha);
    }
}

}  // namespace
