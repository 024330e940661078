// The promotion play-offs: the date search over the game's calendar, the set-up after the league,
// the second legs with the first legs' score, the away-goals rule of each division, the final at
// the neutral ground, the states and the places that follow.
#include <set>

#include "comun/lista_cargada.h"
#include "competitions/flujos_prueba.h"
#include "inglaterra_comun.h"

namespace {

// A competition in which some clubs play on some dates.
class CCompeticionFechas : public CCompeticionPrueba {
public:
    CCompeticionFechas() : CCompeticionPrueba(8001) {}
    std::set<std::pair<uint32_t, uint16_t>> m_partidos;  // (date word, club)
    void Poner(const CNXDate& f, uint16_t equipo) { m_partidos.insert({f.Palabra(), equipo}); }
    bool TienePartido(const CNXDate& f, uint32_t e) override
    {
        return m_partidos.count({f.Palabra(), static_cast<uint16_t>(e)}) != 0;
    }
};

class PlayOffIng : public PruebaIng {
protected:
    CCompeticionFechas* Calendario()
    {
        auto* c = new CCompeticionFechas();
        AnadirCargada(*c, Lista());
        return c;
    }
};

TEST_F(PlayOffIng, BusquedaDeFecha)
{
    CCompeticionFechas* otra = Calendario();
    const uint16_t clubes[4] = {336, 338, 339, 341};
    // Sunday 6 May 2001: the Wednesday after when the clubs are free that day and the next.
    EXPECT_EQ(CPlayOffIng::BuscarFecha(CNXDate(6, 5, 2001), clubes, 4), CNXDate(9, 5, 2001));
    // A Wednesday start with free clubs keeps the day.
    EXPECT_EQ(CPlayOffIng::BuscarFecha(CNXDate(9, 5, 2001), clubes, 4), CNXDate(9, 5, 2001));
    // A match on the Thursday rules the Wednesday out: the Saturday of the same week.
    otra->Poner(CNXDate(10, 5, 2001), 339);
    EXPECT_EQ(CPlayOffIng::BuscarFecha(CNXDate(6, 5, 2001), clubes, 4), CNXDate(12, 5, 2001));
    // A match on the Sunday after as well: the Wednesday after.
    otra->Poner(CNXDate(13, 5, 2001), 336);
    EXPECT_EQ(CPlayOffIng::BuscarFecha(CNXDate(6, 5, 2001), clubes, 4), CNXDate(16, 5, 2001));
    // A club that never stops playing does not hold the search for ever: it ends on a Wednesday
    // or a Saturday within its bound.
    CNXDate d(1, 6, 2001);
    for (int i = 0; i < 2 * CPlayOffIng::kMaxDiasBusqueda; ++i, d.SumarDias(1))
        otra->Poner(d, 341);
    const CNXDate tope = CPlayOffIng::BuscarFecha(CNXDate(1, 6, 2001), clubes, 4);
    EXPECT_TRUE(tope.DiaSemana() == 2 || tope.DiaSemana() == 5);
    EXPECT_LT(tope.NumeroDia() - CNXDate(1, 6, 2001).NumeroDia(), CPlayOffIng::kMaxDiasBusqueda + 7);
}

TEST_F(PlayOffIng, SegundaDivisionDePrincipioAFin)
{
    auto* second = Anadir<CSecondDivision>(1005);
    ASSERT_NE(second, nullptr);
    JugarPorOrden(*second);
    EXPECT_EQ(second->EstadoPlayOff(), 0);
    // Saturday 5 May was the last league date; Sunday's preparation pass settles the places and
    // sets the play-offs up.
    const CNXDate domingo(6, 5, 2001);
    EXPECT_FALSE(second->ProcesarFecha(domingo, true));
    EXPECT_EQ(second->GetAscendido(0), 330);
    EXPECT_EQ(second->GetAscendido(1), 335);
    EXPECT_EQ(second->GetAscendido(2), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(second->GetPlazaPlayOff(i), CSecondDivision::kEquiposIniciales[2 + i]) << i;
    EXPECT_EQ(second->GetCampeon(), 330);
    EXPECT_EQ(second->GetSubcampeon(), 335);
    CPlayOffIng& po = second->PlayOff();
    EXPECT_EQ(second->EstadoPlayOff(), 1);
    EXPECT_EQ(po.m_FechaIda, CNXDate(9, 5, 2001));
    EXPECT_EQ(po.m_FechaVuelta, CNXDate(12, 5, 2001));
    EXPECT_FALSE(po.m_FechaFinal.EsValida());
    // Third at sixth's ground and fourth at fifth's in the first legs; the other way round after.
    EXPECT_EQ(po.m_aIda[0].m_nLocal, 341);
    EXPECT_EQ(po.m_aIda[0].m_nVisitante, 336);
    EXPECT_EQ(po.m_aIda[1].m_nLocal, 339);
    EXPECT_EQ(po.m_aIda[1].m_nVisitante, 338);
    EXPECT_EQ(po.m_aVuelta[0].m_nLocal, 336);
    EXPECT_EQ(po.m_aVuelta[1].m_nLocal, 338);
    EXPECT_EQ(po.m_aIda[0].m_nEstadio, 341);
    EXPECT_EQ(po.m_aVuelta[1].m_nEstadio, 338);
    // Relegation waits for a preparation pass without play-off matches: the same Sunday's has none.
    EXPECT_EQ(second->GetDescendido(0), 375);
    EXPECT_EQ(second->GetDescendido(3), 392);
    // The dates widen the division's range; the lookups answer the play-off matches.
    CNXDate ultima;
    EXPECT_EQ(second->GetUltimaFecha(ultima), CNXDate(12, 5, 2001));
    EXPECT_TRUE(second->TienePartido(CNXDate(9, 5, 2001), 336));
    EXPECT_FALSE(second->TienePartido(CNXDate(9, 5, 2001), 330));

    // First legs: 341 2-1 336, 339 0-0 338.
    second->ProcesarFecha(po.m_FechaIda, true);
    Jugado(po.m_aIda[0], 2, 1);
    Jugado(po.m_aIda[1], 0, 0);
    second->ProcesarFecha(po.m_FechaIda, false);
    // Second legs take the first legs' score from their own side.
    second->ProcesarFecha(po.m_FechaVuelta, true);
    EXPECT_EQ(po.m_aVuelta[0].m_nIdaLocal, 1);
    EXPECT_EQ(po.m_aVuelta[0].m_nIdaVisitante, 2);
    EXPECT_EQ(po.m_aVuelta[0].m_bProrroga, 1);
    EXPECT_EQ(po.m_aVuelta[0].m_bPenaltis, 1);
    EXPECT_EQ(second->EstadoPlayOff(), 1);
    // 336 wins 1-0: 2-2 on aggregate, but one goal away against none.
    Jugado(po.m_aVuelta[0], 1, 0);
    Jugado(po.m_aVuelta[1], 0, 3);
    second->ProcesarFecha(po.m_FechaVuelta, false);
    EXPECT_EQ(po.m_aVuelta[0].Ganador(), 1) << "away goals decide a level aggregate";
    EXPECT_EQ(second->EstadoPlayOff(), 2);
    EXPECT_EQ(po.m_aFinal[0].m_nLocal, 336);
    EXPECT_EQ(po.m_aFinal[0].m_nVisitante, 339);
    EXPECT_EQ(po.m_aFinal[0].m_nEstadio, CPlayOffIng::kEstadioFinal);
    EXPECT_EQ(po.m_aFinal[0].m_nEstadio, 9956);
    EXPECT_EQ(po.m_FechaFinal, CNXDate(16, 5, 2001)) << "searched from the day after the second legs";
    EXPECT_FALSE(second->TemporadaCerrada());
    EXPECT_FALSE(second->TerminadaEn(CNXDate(20, 5, 2001)));
    // The final: 339 wins away and goes up third.
    second->ProcesarFecha(po.m_FechaFinal, true);
    Jugado(po.m_aFinal[0], 0, 1);
    second->ProcesarFecha(po.m_FechaFinal, false);
    EXPECT_EQ(second->EstadoPlayOff(), 3);
    EXPECT_EQ(second->GetAscendido(2), 339);
    EXPECT_TRUE(second->TemporadaCerrada());
    EXPECT_FALSE(second->TerminadaEn(CNXDate(16, 5, 2001)));
    EXPECT_TRUE(second->TerminadaEn(CNXDate(17, 5, 2001)));
    CListaIdsEquipo suben;
    second->GetAscendidos(suben);
    ASSERT_EQ(suben.GetNum(), 3);
    EXPECT_EQ(suben[2], 339);
}

// The same semi-final score in the Third Division is not settled by away goals at full time: it
// goes on to extra time, and only then do the goals scored away count, then penalties.
TEST_F(PlayOffIng, TerceraGolesFueraSoloTrasLaProrroga)
{
    auto* third = Anadir<CThirdDivision>(1006);
    ASSERT_NE(third, nullptr);
    JugarPorOrden(*third);
    third->ProcesarFecha(CNXDate(6, 5, 2001), true);
    EXPECT_EQ(third->GetAscendido(2), 352) << "three go up directly";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(third->GetPlazaPlayOff(i), CThirdDivision::kEquiposIniciales[3 + i]) << i;
    CPlayOffIng& po = third->PlayOff();
    // Fourth against seventh, first leg at the seventh's ground.
    EXPECT_EQ(po.m_aIda[0].m_nLocal, 369);
    EXPECT_EQ(po.m_aIda[0].m_nVisitante, 359);
    EXPECT_EQ(po.m_aIda[1].m_nLocal, 368);
    EXPECT_EQ(po.m_aIda[1].m_nVisitante, 362);
    third->ProcesarFecha(po.m_FechaIda, true);
    Jugado(po.m_aIda[0], 2, 1);
    Jugado(po.m_aIda[1], 1, 1);
    third->ProcesarFecha(po.m_FechaIda, false);
    third->ProcesarFecha(po.m_FechaVuelta, true);
    EXPECT_EQ(po.m_aVuelta[0].m_bGolesFueraTrasProrroga, 1);
    EXPECT_EQ(po.m_aVuelta[0].m_bCampoNeutral, 0);
    // 369 won the first leg 2-1 at home, where 359 scored one goal away; 359 wins the second 1-0.
    CPartido a = po.m_aVuelta[0];
    Jugado(a, 1, 0);
    EXPECT_EQ(a.Ganador(), 0) << "2-2 on aggregate at full time goes to extra time despite the away goal";
    // Extra time without a goal: now 359's goal away against none sends it through.
    CPartido b = a;
    b.m_bProrrogaJugada = 1;
    EXPECT_EQ(b.Ganador(), 1);
    // A goal each in extra time: 3-3, one goal away each, and the shoot-out decides.
    CPartido c = a;
    Jugado(c, 2, 1);
    c.m_bProrrogaJugada = 1;
    EXPECT_EQ(c.Ganador(), 0);
    c.m_bPenaltisJugados = 1;
    c.m_nPenaltisLocal = 3;
    c.m_nPenaltisVisitante = 4;
    EXPECT_EQ(c.Ganador(), 2) << "the shoot-out decides";
    EXPECT_EQ(third->TemporadaCerrada(), false);
    CListaIdsEquipo bajan;
    third->GetDescendidos(bajan);
    EXPECT_EQ(bajan.GetNum(), 0) << "nobody goes down";
}

// The First Division: places third to sixth, relegation of the last three, and its record's
// play-off block saved after set-up, before the first legs.
TEST_F(PlayOffIng, PrimeraDivisionPlazasYGuardadoTrasPreparar)
{
    auto* first = Anadir<CFirstDivision>(1004);
    ASSERT_NE(first, nullptr);
    JugarPorOrden(*first);
    // The last league date is Sunday 6 May; Monday's preparation pass sets the play-offs up.
    first->ProcesarFecha(CNXDate(7, 5, 2001), true);
    EXPECT_EQ(first->GetPlazaPlayOff(0), 314);
    EXPECT_EQ(first->GetPlazaPlayOff(3), 322);
    EXPECT_EQ(first->PlayOff().m_FechaIda, CNXDate(9, 5, 2001));
    EXPECT_EQ(first->GetDescendido(0), 363);
    EXPECT_EQ(first->GetDescendido(2), 379);
    CFlujoMemoria f;
    ASSERT_TRUE(first->Guardar(f));
    CFirstDivision copia;
    CLectorBytes lector(f.Bytes());
    ASSERT_TRUE(copia.Cargar(lector));
    EXPECT_EQ(copia.EstadoPlayOff(), 1);
    EXPECT_EQ(copia.PlayOff().m_FechaIda, CNXDate(9, 5, 2001));
    EXPECT_EQ(copia.PlayOff().m_FechaVuelta, CNXDate(12, 5, 2001));
    EXPECT_FALSE(copia.PlayOff().m_FechaFinal.EsValida());
    EXPECT_EQ(copia.PlayOff().m_aIda[0].m_nLocal, 322);
    EXPECT_EQ(copia.GetDescendido(1), 365);
}

}  // namespace
