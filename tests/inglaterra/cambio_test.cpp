// The season change of the four divisions: after a season whose tables are the entrant orders,
// both passes exchange the promoted and relegated clubs between neighbours, the new entrants take
// the old name order's fixtures on the next season's dates, and a division without its neighbours
// keeps its season.
#include <map>
#include <set>

#include "competitions/temporada.h"
#include "inglaterra_comun.h"

namespace {

class CambioIng : public PruebaIng {
protected:
    void SetUp() override
    {
        PruebaIng::SetUp();
        premier = Anadir<CPremierLeague>(1003);
        first = Anadir<CFirstDivision>(1004);
        second = Anadir<CSecondDivision>(1005);
        third = Anadir<CThirdDivision>(1006);
        ASSERT_TRUE(premier && first && second && third);
    }

    // Every league match by the entrant order, then the days after the leagues with the
    // play-offs' home sides winning, until every division is finished.
    CNXDate CerrarTemporada()
    {
        for (CPremierBase* l : {static_cast<CPremierBase*>(premier), static_cast<CPremierBase*>(first),
                                static_cast<CPremierBase*>(second), static_cast<CPremierBase*>(third)})
            JugarPorOrden(*l);
        CNXDate fecha(6, 5, 2001);
        for (int dia = 0; dia < 60 && !Lista().TodasTerminadas(fecha); ++dia, fecha.SumarDias(1)) {
            premier->ProcesarFecha(fecha, true);
            premier->ProcesarFecha(fecha, false);
            for (CDivisionIng* d : {static_cast<CDivisionIng*>(first), static_cast<CDivisionIng*>(second),
                                    static_cast<CDivisionIng*>(third)})
                DiaConPlayOffAMano(*d, &d->PlayOff(), fecha);
        }
        return fecha;
    }

    static std::set<uint16_t> Equipos(CPremierBase* l)
    {
        const CLista<uint16_t>& e = l->Entrantes();
        return std::set<uint16_t>(e.begin(), e.end());
    }

    CPremierLeague* premier = nullptr;
    CFirstDivision* first = nullptr;
    CSecondDivision* second = nullptr;
    CThirdDivision* third = nullptr;
};

TEST_F(CambioIng, AscensosDescensosYCalendarioNuevo)
{
    const CNXDate fin = CerrarTemporada();
    ASSERT_TRUE(Lista().TodasTerminadas(fin));
    // The play-offs: the better-placed club wins each semi-final 2-0 at home after a 2-0 defeat
    // away, on penalties it never plays, so the away side of the second leg goes through;
    // the final's home side wins.
    EXPECT_EQ(first->GetAscendido(0), 301);
    EXPECT_EQ(first->GetAscendido(1), 304);
    const uint16_t playOffFirst = first->GetAscendido(2);
    const uint16_t playOffSecond = second->GetAscendido(2);
    const uint16_t playOffThird = third->GetAscendido(3);
    EXPECT_TRUE(playOffFirst == 314 || playOffFirst == 315 || playOffFirst == 321 || playOffFirst == 322);
    EXPECT_NE(playOffSecond, 0);
    EXPECT_NE(playOffThird, 0);

    // Old name order and fixtures of the First Division, for the remapping.
    std::vector<uint16_t> nombreViejo;
    for (int i = 0; i < 24; ++i)
        nombreViejo.push_back(first->GetEquipo(i));
    std::vector<std::pair<uint16_t, uint16_t>> partidosViejos;
    for (int i = 0; i < first->GetNumPartidos(); ++i)
        partidosViejos.push_back({first->PartidoLiga(i).m_nLocal, first->PartidoLiga(i).m_nVisitante});

    ASSERT_TRUE(Lista().CambioTemporada(fin));

    // The Premier League: its last three replaced, position by position, by the First Division's
    // promoted clubs.
    std::set<uint16_t> esperada(CPremierLeague::kEquiposIniciales, CPremierLeague::kEquiposIniciales + 20);
    for (uint16_t t : {333, 332, 329})
        esperada.erase(t);
    for (uint16_t t : {static_cast<uint16_t>(301), static_cast<uint16_t>(304), playOffFirst})
        esperada.insert(t);
    EXPECT_EQ(Equipos(premier), esperada);
    EXPECT_EQ(premier->Entrantes()[19], 301) << "the 20th's place goes to the champion";
    EXPECT_EQ(premier->Entrantes()[17], playOffFirst);
    // The First Division: the Premier League's relegated in its promoted clubs' places, the
    // Second Division's promoted in its relegated clubs' places.
    EXPECT_EQ(first->Entrantes()[0], 333);
    EXPECT_EQ(first->Entrantes()[1], 332);
    EXPECT_EQ(first->Entrantes()[21], 330);
    EXPECT_EQ(first->Entrantes()[22], 335);
    EXPECT_EQ(first->Entrantes()[23], playOffSecond);
    // The Second Division: the First Division's relegated and the Third Division's promoted.
    EXPECT_EQ(second->Entrantes()[0], 363);
    EXPECT_EQ(second->Entrantes()[1], 365);
    EXPECT_EQ(second->Entrantes()[20], 324);
    EXPECT_EQ(second->Entrantes()[23], playOffThird);
    // The Third Division: the Second Division's four relegated.
    EXPECT_EQ(third->Entrantes()[0], 375);
    EXPECT_EQ(third->Entrantes()[1], 386);
    EXPECT_EQ(third->Entrantes()[2], 390);
    const int posicionPlayOff = [&] {
        for (int i = 3; i < 7; ++i)
            if (CThirdDivision::kEquiposIniciales[i] == playOffThird)
                return i;
        return -1;
    }();
    ASSERT_GE(posicionPlayOff, 3);
    EXPECT_EQ(third->Entrantes()[posicionPlayOff], 392) << "the play-off winner's place";
    // 92 clubs, each in one division.
    std::set<uint16_t> todos;
    size_t total = 0;
    for (CPremierBase* l : {static_cast<CPremierBase*>(premier), static_cast<CPremierBase*>(first),
                            static_cast<CPremierBase*>(second), static_cast<CPremierBase*>(third)}) {
        const auto e = Equipos(l);
        total += e.size();
        todos.insert(e.begin(), e.end());
    }
    EXPECT_EQ(total, 92u);
    EXPECT_EQ(todos.size(), 92u);

    // The fixtures: the club at position j of the new list plays what the j-th club of the old
    // name order played, on the next season's dates, every record fresh.
    std::map<uint16_t, uint16_t> mapa;
    for (int j = 0; j < 24; ++j)
        mapa[nombreViejo[static_cast<size_t>(j)]] = first->Entrantes()[j];
    EXPECT_EQ(mapa[301], 333) << "the champion's place took the alphabetically first club's fixtures";
    for (int i = 0; i < first->GetNumPartidos(); ++i) {
        const CPartido& p = first->PartidoLiga(i);
        EXPECT_EQ(p.m_nLocal, mapa[partidosViejos[static_cast<size_t>(i)].first]) << i;
        EXPECT_EQ(p.m_nVisitante, mapa[partidosViejos[static_cast<size_t>(i)].second]) << i;
        EXPECT_EQ(p.m_nEstadio, p.m_nLocal);
        EXPECT_FALSE(p.m_bJugado);
    }
    EXPECT_EQ(first->FechaPartido(0), CNXDate(11, 8, 2001));
    EXPECT_EQ(premier->FechaPartido(379), CNXDate(18, 5, 2002));
    EXPECT_EQ(first->GetNumSemanas(), 40);
    EXPECT_EQ(first->GetFinSemana(0), CNXDate(12, 8, 2001));
    // Places, play-offs and champions start again.
    EXPECT_EQ(first->GetAscendido(0), 0);
    EXPECT_EQ(first->EstadoPlayOff(), 0);
    EXPECT_EQ(premier->GetCampeon(), 0);
    EXPECT_EQ(premier->GetDescendido(0), 0);
    EXPECT_FALSE(premier->TemporadaCerrada());
}

// Without its neighbours a division keeps its clubs and results.
TEST_F(PruebaIng, CambioSinVecinosNoHaceNada)
{
    auto* second = Anadir<CSecondDivision>(1005);
    ASSERT_NE(second, nullptr);
    JugarPorOrden(*second);
    void* traspaso = reinterpret_cast<void*>(1);
    EXPECT_FALSE(second->CambioTemporada(0, true, &traspaso));
    EXPECT_EQ(traspaso, nullptr);
    EXPECT_FALSE(second->CambioTemporada(0, false, &traspaso));
    EXPECT_TRUE(second->PartidoLiga(0).m_bJugado);
    EXPECT_EQ(second->Entrantes()[0], 330);
}

}  // namespace
