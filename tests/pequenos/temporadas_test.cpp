// Three headless seasons with Portugal, Scotland, the Netherlands and Belgium played on the small
// sample world with the champions' cup, every club computer-managed: the quick simulation plays
// every match, the divisions settle their places, the cups reach their finals, the season change
// exchanges the clubs, hands the places to the champions' cup and draws the cups' next entrants
// from the new divisions.
#include <set>

#include "comun/temporadas_mundo.h"
#include "competitions/europa/copaeuropa.h"
#include "competitions/temporada.h"
#include "core/cargabasedatos.h"
#include "pequenos_comun.h"
#include "platform/win/crt.h"
#include "tools/makeworld/mundo.h"

namespace {

// Only the choice of world is specific to this fixture; starting the game and playing the seasons
// use the inherited helpers.
class TemporadasPequenos : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { opciones.m_bPequenos = true; }
};

TEST_F(TemporadasPequenos, TresTemporadasConIntercambiosCopasYEuropa)
{
    // A fatal check inside a helper only returns from that helper, so the macro is what stops the
    // test here before the lookups below run on a half-built list.
    ASSERT_NO_FATAL_FAILURE(EmpezarCon(29, {1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 3007, 3008, 3009, 3010, 5002}));
    // One row per country: its two division ids, its cup id, how many clubs go down and come up,
    // and how many teams the cup holds. Row order matters, since the vectors filled below are read
    // back by the same index.
    struct CPais {
        int32_t primera, segunda, copa;
        int intercambio, entrantes;
    } paises[] = {{1018, 1019, 3007, 3, 32}, {1020, 1021, 3008, 2, 16}, {1022, 1023, 3009, 3, 32},
                  {1024, 1025, 3010, 2, 32}};
    // Both lookups give null for an absent id or another competition type, hence the check in the
    // next loop before any result is used.
    auto liga = [&](int32_t id) { return dynamic_cast<CLigaPais*>(Lista().Buscar(id)); };
    auto copa = [&](int32_t id) { return dynamic_cast<CCopaPais*>(Lista().Buscar(id)); };
    for (auto& p : paises) {
        ASSERT_TRUE(liga(p.primera) && liga(p.segunda) && copa(p.copa));
        EXPECT_TRUE(copa(p.copa)->EntrantesValidos()) << p.copa;
        EXPECT_EQ(copa(p.copa)->GetNumEquipos(), p.entrantes);
    }
    auto* europa = dynamic_cast<CCopaEuropa*>(Lista().Buscar(5002));
    ASSERT_NE(europa, nullptr);
    // Held by reference, so the day added after the season change moves this same date and not a
    // copy.
    CNXDate& fecha = EmpezarTemporada();

    for (int temporada = 0; temporada < 3; ++temporada) {
        SCOPED_TRACE(temporada);
        // Two sets per country: row k has its first division at 2k and its second at 2k+1, so the
        // fourth country uses 6 and 7.
        std::vector<std::set<uint16_t>> antes;
        for (auto& p : paises) {
            antes.push_back(EquiposDe(liga(p.primera)));
            antes.push_back(EquiposDe(liga(p.segunda)));
            CNXDate f;
            // The first matchday falls one day after the calendar table's date, once that date is
            // advanced by the seasons already played (none on the first pass).
            EXPECT_EQ(liga(p.primera)->GetFechaJornadaLiga(0),
                      [&] {
                          CNXDate d = AvanzarFechaTemporadas(liga(p.primera)->Datos().m_pCalendario[0].m_Fecha, temporada);
                          d.DiaSiguiente();
                          return d;
                      }())
                << p.primera;
        }
        JugarTemporada(fecha);

        // Copied out before the season change, because afterwards the divisions report an
        // unfinished season and champion 0.
        std::vector<uint16_t> plazas;
        std::vector<CListaIdsEquipo> bajan, suben;
        for (auto& p : paises) {
            SCOPED_TRACE(p.primera);
            CLigaPais* a = liga(p.primera);
            CLigaPais* b = liga(p.segunda);
            EXPECT_TRUE(a->TemporadaTerminada());
            EXPECT_TRUE(b->TemporadaTerminada());
            EXPECT_EQ(copa(p.copa)->GetFase(), CCopaNacional::kFaseTerminada);
            EXPECT_NE(copa(p.copa)->GetCampeon(), 0);
            ASSERT_NO_FATAL_FAILURE(ComprobarLigaJugada(*a));
            CListaIdsEquipo d, s;
            a->GetDescendidos(d);
            b->GetAscendidos(s);
            // Equal numbers down and up keep both divisions at their size.
            EXPECT_EQ(d.GetNum(), p.intercambio);
            EXPECT_EQ(s.GetNum(), p.intercambio);
            bajan.push_back(d);
            suben.push_back(s);
            plazas.push_back(a->GetPlazaCampeones(0));
            EXPECT_NE(a->GetPlazaCampeones(0), 0);
        }

        ASSERT_TRUE(Lista().CambioTemporada(fecha));
        fecha.SumarDias(1);

        for (size_t k = 0; k < 4; ++k) {
            auto& p = paises[k];
            SCOPED_TRACE(p.primera);
            // Rebuilds the expected membership from the old sets; with an exchange of 3, three
            // clubs leave each set and three enter it.
            std::set<uint16_t> primera = antes[2 * k], segunda = antes[2 * k + 1];
            for (uint16_t t : bajan[k]) {
                primera.erase(t);
                segunda.insert(t);
            }
            for (uint16_t t : suben[k]) {
                primera.insert(t);
                segunda.erase(t);
            }
            EXPECT_EQ(EquiposDe(liga(p.primera)), primera);
            EXPECT_EQ(EquiposDe(liga(p.segunda)), segunda);
            EXPECT_FALSE(liga(p.primera)->TemporadaTerminada());
            EXPECT_EQ(liga(p.primera)->GetCampeon(), 0);
            // The cups' next entrants come from the new divisions.
            CCopaPais* c = copa(p.copa);
            EXPECT_EQ(c->GetFase(), CCopaNacional::kFaseSinSortear);
            EXPECT_TRUE(c->EntrantesValidos());
            EXPECT_EQ(c->GetNumEquipos(), p.entrantes);
            // Promoted clubs may appear here, but relegated ones may not.
            for (uint16_t t : c->BomboPrimera().GetIds())
                EXPECT_TRUE(primera.count(t)) << t;
            // The cup already belongs to the next season, so the advance is temporada + 1: one
            // season on the first pass.
            EXPECT_EQ(c->FechasRonda(5)[0], AvanzarFechaTemporadas(CNXDate(26, 5, 2001), temporada + 1));
            // The champions' cup took the division's first place.
            EXPECT_TRUE(europa->m_IdsLiguilla.Contiene(plazas[k]) || europa->m_IdsSegundaRonda.Contiene(plazas[k]) ||
                        europa->EsParticipante(plazas[k]))
                << plazas[k];
        }
        // Comes last so that the checks above see the competitions just as the season change left
        // them.
        Lista().PrimeraFecha(fecha);
    }
}

}  // namespace
