// The Argentine promotion tournament: nothing before the second division is over, its rounds on
// their dates with their tie rules, the promotion play-off against the first division and the
// exchange of clubs at the season change, its texts and its saved record.
#include "argentina_comun.h"

#include <functional>

#include "competitions/argentina/ascensoargentina.h"
#include "competitions/argentina/ligaargentinab.h"
#include "competitions/flujos_prueba.h"
#include "core/partido.h"

namespace {

class AscensoArgentina : public PruebaArgentina {
protected:
    void Crear()
    {
        // The tournament stands before the leagues, as in a new game's list.
        AnadirCompeticiones({3006, 1014, 1015});
        m_pAscenso = dynamic_cast<CAscensoArgentina*>(Lista().Buscar(3006));
        m_pPrimera = dynamic_cast<CLigaArgentina*>(Lista().Buscar(1014));
        m_pSegunda = dynamic_cast<CLigaArgentinaB*>(Lista().Buscar(1015));
        ASSERT_TRUE(m_pAscenso && m_pPrimera && m_pSegunda);
        // The second division played out: the earlier club of each group's list wins 1-0, so the
        // final tables are the lists and the points per match fall with the place.
        for (int g = 0; g < 2; ++g) {
            CGrupoArgentinaB* grupo = m_pSegunda->Grupo(g);
            for (CPartido& p : grupo->m_aPartidos) {
                const bool gana = grupo->m_aEquipos.Buscar(p.m_nLocal) < grupo->m_aEquipos.Buscar(p.m_nVisitante);
                Resultado(p, gana ? 1 : 0, gana ? 0 : 1);
            }
        }
    }
    uint16_t I(int k) { return m_pSegunda->Grupo(0)->m_aEquipos[k]; }
    uint16_t II(int k) { return m_pSegunda->Grupo(1)->m_aEquipos[k]; }
    // Prepares and plays a date; `goles`(round, match) -> {home, away} or {-1, -1} for 0-0.
    bool Jugar(const CNXDate& fecha, const std::function<std::pair<int, int>(int, int)>& goles = nullptr)
    {
        return Dia(*m_pAscenso, fecha, [&] {
            for (int r = 0; r < CAscensoArgentina::kRondas; ++r) {
                auto& ronda = m_pAscenso->Ronda(r);
                for (int k = 0; k < ronda.m_aPartidos.GetNum(); ++k) {
                    const auto g = goles ? goles(r, k) : std::pair(-1, -1);
                    if (g.first >= 0) {
                        ronda.m_aPartidos[k].m_nGolesLocal = static_cast<uint8_t>(g.first);
                        ronda.m_aPartidos[k].m_nGolesVisitante = static_cast<uint8_t>(g.second);
                    }
                }
            }
        });
    }
    CAscensoArgentina* m_pAscenso = nullptr;
    CLigaArgentina* m_pPrimera = nullptr;
    CLigaArgentinaB* m_pSegunda = nullptr;
};

TEST_F(AscensoArgentina, RondasReglasDeEliminatoriaEIntercambio)
{
    Crear();
    CNXDate primera, ultima;
    EXPECT_EQ(m_pAscenso->GetPrimeraFecha(primera), CNXDate(15, 5, 2001));
    EXPECT_EQ(m_pAscenso->GetUltimaFecha(ultima), CNXDate(23, 7, 2001));
    EXPECT_EQ(m_pAscenso->GetNumEquipos(), 28);
    // Nothing until the day after the second division's last date.
    EXPECT_FALSE(Jugar(CNXDate(8, 5, 2001)));
    EXPECT_EQ(m_pAscenso->GetFase(), 0);
    // 15/5: the first legs of rounds 0 and 2 in one call; all level ties go to the earlier entry.
    Jugar(CNXDate(15, 5, 2001));
    EXPECT_EQ(m_pAscenso->GetFase(), 3);
    const auto& r0 = m_pAscenso->Ronda(0);
    EXPECT_EQ((std::vector<uint16_t>{r0.m_aEquipos[0], r0.m_aEquipos[1], r0.m_aEquipos[2], r0.m_aEquipos[3]}),
              (std::vector<uint16_t>{I(0), II(0), I(1), II(1)}));
    // The first leg at the later entry's ground: II(1) receives I(0).
    EXPECT_EQ(r0.m_aPartidos[0].m_nLocal, II(1));
    EXPECT_EQ(r0.m_aPartidos[0].m_nVisitante, I(0));
    const auto& r2 = m_pAscenso->Ronda(2);
    EXPECT_EQ(r2.m_aEquipos[0], I(2));
    EXPECT_EQ(r2.m_aEquipos[23], I(13));
    EXPECT_EQ(r2.m_aEquipos[1], II(2));
    EXPECT_EQ(r2.m_aEquipos[22], II(13));
    char texto[64];
    ASSERT_NE(m_pAscenso->DescribirFecha(0, CNXDate(22, 5, 2001), texto, sizeof texto), nullptr);
    Jugar(CNXDate(22, 5, 2001));
    // The final on 29/5 and 5/6: level on points, the worse-placed club wins whatever the goals.
    // Places by points per match: I(0), II(0), II(1), I(1), II(2), I(2) ...
    const auto& r1 = m_pAscenso->Ronda(1);
    Jugar(CNXDate(29, 5, 2001), [](int r, int k) { return r == 1 && k == 0 ? std::pair(1, 0) : std::pair(-1, -1); });
    EXPECT_EQ(r1.m_aEquipos[0], I(0));
    EXPECT_EQ(r1.m_aEquipos[1], II(0));
    EXPECT_EQ(r1.m_aPartidos[0].m_nLocal, II(0));
    Jugar(CNXDate(5, 6, 2001), [](int r, int k) { return r == 1 && k == 1 ? std::pair(3, 0) : std::pair(-1, -1); });
    EXPECT_TRUE(r1.m_aPartidos[1].m_bProrroga && r1.m_aPartidos[1].m_bPenaltis);
    EXPECT_EQ(m_pAscenso->GetGanador1(), II(0));
    EXPECT_EQ(m_pAscenso->GetPerdedor1(), I(0));
    EXPECT_EQ(m_pAscenso->GetCampeon(), II(0));
    // Round 4: the round-0 losers first (worse placed first), then the round-3 winners.
    Jugar(CNXDate(12, 6, 2001));
    const auto& r4 = m_pAscenso->Ronda(4);
    EXPECT_EQ(r4.m_aEquipos[0], I(1));
    EXPECT_EQ(r4.m_aEquipos[1], II(1));
    EXPECT_EQ(r4.m_aEquipos[2], II(2));
    Jugar(CNXDate(19, 6, 2001));
    // Round 5 [II1, I1, II2, I2]: tie 0 (II1 against I2) goes to I2 on aggregate, 3-1.
    Jugar(CNXDate(29, 6, 2001), [](int r, int k) { return r == 5 && k == 0 ? std::pair(3, 0) : std::pair(-1, -1); });
    Jugar(CNXDate(3, 7, 2001), [](int r, int k) { return r == 5 && k == 2 ? std::pair(1, 0) : std::pair(-1, -1); });
    const auto& r6 = m_pAscenso->Ronda(6);
    Jugar(CNXDate(10, 7, 2001));
    EXPECT_EQ(r6.m_aEquipos[0], I(1));
    EXPECT_EQ(r6.m_aEquipos[1], I(2));
    EXPECT_EQ(m_pAscenso->GetFase(), 7);
    Jugar(CNXDate(17, 7, 2001));
    EXPECT_EQ(m_pAscenso->GetGanador6(), I(1));
    EXPECT_EQ(m_pAscenso->GetPerdedor6(), I(2));
    // The play-off: the first division's 17th and the round-1 loser keep their ties (0-0).
    CListaIdsEquipo promedios;
    m_pPrimera->OrdenPromedios(promedios, 38);
    Jugar(CNXDate(19, 7, 2001));
    const auto& r7 = m_pAscenso->Ronda(7);
    EXPECT_EQ((std::vector<uint16_t>{r7.m_aEquipos[0], r7.m_aEquipos[1], r7.m_aEquipos[2], r7.m_aEquipos[3]}),
              (std::vector<uint16_t>{promedios[16], I(0), promedios[17], I(2)}));
    EXPECT_EQ(m_pAscenso->GetFase(), 8);
    Jugar(CNXDate(23, 7, 2001));
    const uint16_t* asc = m_pSegunda->GetAscendidosEn();
    EXPECT_EQ((std::vector<uint16_t>{asc[0], asc[1], asc[2], asc[3]}), (std::vector<uint16_t>{II(0), I(1), 0, I(0)}));
    const uint16_t* sube = m_pPrimera->GetAscienden();
    EXPECT_EQ((std::vector<uint16_t>{sube[0], sube[1], sube[2], sube[3]}), (std::vector<uint16_t>{II(0), 0, I(1), I(0)}));
    uint16_t bajan[4];
    m_pPrimera->GetDescendidosEn(bajan);
    EXPECT_EQ((std::vector<uint16_t>{bajan[0], bajan[1], bajan[2], bajan[3]}),
              (std::vector<uint16_t>{promedios[18], promedios[19], 0, promedios[17]}));
    EXPECT_EQ(m_pSegunda->GetCampeon(), 0) << "set at the second division's next closing";

    // The season change: the tournament first exchanges, then each division starts again.
    const uint16_t viejos[3] = {promedios[17], promedios[18], promedios[19]};
    const uint16_t nuevos[3] = {II(0), I(1), I(0)};
    *CContextoJuego::m_pFechaActual = CNXDate(24, 7, 2001);
    Lista().SetTemporada(1);
    void* traspaso = nullptr;
    EXPECT_TRUE(m_pAscenso->CambioTemporada(0, true, &traspaso));
    EXPECT_EQ(m_pAscenso->GetFase(), 0);
    EXPECT_TRUE(m_pPrimera->CambioTemporada(0, true, &traspaso));
    EXPECT_TRUE(m_pSegunda->CambioTemporada(0, true, &traspaso));
    for (CCompeticion* c : {static_cast<CCompeticion*>(m_pAscenso), static_cast<CCompeticion*>(m_pPrimera),
                            static_cast<CCompeticion*>(m_pSegunda)})
        EXPECT_TRUE(c->CambioTemporada(0, false, &traspaso));
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(m_pPrimera->EsParticipante(nuevos[k])) << nuevos[k];
        EXPECT_FALSE(m_pSegunda->EsParticipante(nuevos[k])) << nuevos[k];
        EXPECT_FALSE(m_pPrimera->EsParticipante(viejos[k])) << viejos[k];
        EXPECT_TRUE(m_pSegunda->EsParticipante(viejos[k])) << viejos[k];
    }
    EXPECT_TRUE(m_pPrimera->EsParticipante(promedios[16]));
    EXPECT_EQ(m_pPrimera->GetNumEquipos(), 20);
    EXPECT_EQ(m_pSegunda->GetNumEquipos(), 34);
    // The next season on the moved dates, paired, with clear round flags.
    EXPECT_LT(CNXDate(24, 7, 2001), m_pPrimera->GetFechaJornadaArg(0));
    EXPECT_NE(m_pPrimera->Partido(0, 0)->m_nLocal, 0);
    EXPECT_NE(m_pSegunda->Grupo(0)->Partido(0, 0)->m_nLocal, 0);
    EXPECT_EQ(m_pSegunda->GetFechaGrupo(0, 0).GetYear(), 2001);
    EXPECT_EQ(m_pAscenso->Ronda(7).m_FechaVuelta.GetYear(), 2002);
    EXPECT_FALSE(m_pAscenso->Ronda(0).m_bIdaJugada);
}

// The first division's order by average moves between the play-off's two legs (its 18th wins
// every match written after the first legs): the round keeps the clubs its first legs drew, the
// clubs that go straight down are the last two besides them, and at the season change every club
// stays in exactly one of the two divisions.
TEST_F(AscensoArgentina, UnOrdenQueSeMueveEntreLasDosPiernasNoDuplicaNiPierdeClubes)
{
    Crear();
    auto clubes = [&] {
        std::vector<uint16_t> todos;
        for (int i = 0; i < m_pPrimera->GetNumEquipos(); ++i)
            todos.push_back(m_pPrimera->GetEquipo(i));
        for (int g = 0; g < 2; ++g)
            for (uint16_t t : m_pSegunda->Grupo(g)->m_aEquipos)
                todos.push_back(t);
        return todos;
    };
    std::vector<uint16_t> antes = clubes();
    std::sort(antes.begin(), antes.end());
    ASSERT_TRUE(std::adjacent_find(antes.begin(), antes.end()) == antes.end());
    for (const CNXDate& d : {CNXDate(15, 5, 2001), CNXDate(22, 5, 2001), CNXDate(29, 5, 2001), CNXDate(5, 6, 2001),
                             CNXDate(12, 6, 2001), CNXDate(19, 6, 2001), CNXDate(29, 6, 2001), CNXDate(3, 7, 2001),
                             CNXDate(10, 7, 2001), CNXDate(17, 7, 2001)})
        Jugar(d);
    CListaIdsEquipo alSortear;
    m_pPrimera->OrdenPromedios(alSortear, 38);
    const uint16_t p17 = alSortear[16], p18 = alSortear[17];
    Jugar(CNXDate(19, 7, 2001));
    const auto& r7 = m_pAscenso->Ronda(7);
    ASSERT_EQ(r7.m_aEquipos[0], p17);
    ASSERT_EQ(r7.m_aEquipos[2], p18);
    // The 18th wins all his matches of the season, every other one ends 0-0.
    JugarJornadas(*m_pPrimera, 0, 38, [&](uint16_t local, uint16_t visitante) {
        return local == p18 ? std::pair(3, 0) : (visitante == p18 ? std::pair(0, 3) : std::pair(0, 0));
    });
    CListaIdsEquipo alCerrar;
    m_pPrimera->OrdenPromedios(alCerrar, 38);
    ASSERT_NE(alCerrar[17], p18) << "the fixture must move the order";
    Jugar(CNXDate(23, 7, 2001));
    EXPECT_EQ(r7.m_aEquipos[0], p17);
    EXPECT_EQ(r7.m_aEquipos[2], p18);
    // Level ties go to the first division's 17th and to the round-1 loser: the 18th goes down.
    uint16_t bajan[4];
    m_pPrimera->GetDescendidosEn(bajan);
    EXPECT_EQ(bajan[3], p18);
    EXPECT_NE(bajan[0], 0);
    EXPECT_NE(bajan[1], 0);
    for (int k = 0; k < 2; ++k) {
        EXPECT_NE(bajan[k], p17);
        EXPECT_NE(bajan[k], p18);
    }
    EXPECT_NE(bajan[0], bajan[1]);

    *CContextoJuego::m_pFechaActual = CNXDate(24, 7, 2001);
    Lista().SetTemporada(1);
    void* traspaso = nullptr;
    for (bool primera : {true, false})
        for (CCompeticion* c : {static_cast<CCompeticion*>(m_pAscenso), static_cast<CCompeticion*>(m_pPrimera),
                                static_cast<CCompeticion*>(m_pSegunda)})
            EXPECT_TRUE(c->CambioTemporada(0, primera, &traspaso));
    std::vector<uint16_t> despues = clubes();
    std::sort(despues.begin(), despues.end());
    EXPECT_EQ(despues, antes) << "every club in one division, none twice";
    EXPECT_TRUE(m_pPrimera->EsParticipante(p17));
    for (uint16_t t : {p18, bajan[0], bajan[1]}) {
        EXPECT_FALSE(m_pPrimera->EsParticipante(t)) << t;
        EXPECT_TRUE(m_pSegunda->EsParticipante(t)) << t;
    }
}

TEST_F(AscensoArgentina, LaListaDeUnaPartidaPoneElTorneoAntesDeLasLigas)
{
    Lista().CrearCompeticionesPartida();
    ASSERT_GE(Lista().BuscarId(3006), 0);
    EXPECT_LT(Lista().BuscarId(3006), Lista().BuscarId(1014));
    EXPECT_LT(Lista().BuscarId(3006), Lista().BuscarId(1015));
    EXPECT_NE(dynamic_cast<CLigaArgentina*>(Lista().Buscar(1014)), nullptr);
    EXPECT_NE(dynamic_cast<CLigaArgentinaB*>(Lista().Buscar(1015)), nullptr);
}

TEST_F(AscensoArgentina, RegistroYFaseNoValida)
{
    Crear();
    Jugar(CNXDate(15, 5, 2001));
    const std::vector<uint8_t> bytes = RegistroEnBytes(*m_pAscenso, m_carpeta, "a.bin");
    EXPECT_TRUE(EtiquetaDeRegistro(bytes, "CASC"));
    EXPECT_EQ(bytes[5], 3);
    CAscensoArgentina otro;
    EXPECT_TRUE(RegistroLeido(otro, "a.bin"));
    EXPECT_EQ(RegistroEnBytes(otro, m_carpeta, "a2.bin"), bytes);
    auto fallido = [&](const std::vector<uint8_t>& roto, const char* que) {
        ComprobarRegistroTrasPrefijo<CAscensoArgentina>(roto, m_carpeta, {9}, que);
    };
    fallido(ConByte(bytes, 4, 0), "tag");
    fallido(ConByte(bytes, 5, 10), "phase");
    fallido(PrimerosBytes(bytes, bytes.size() - 1), "short");
    // The new game's update step empties the rounds.
    EXPECT_TRUE(m_pAscenso->LeerActualizacion());
    EXPECT_EQ(m_pAscenso->GetFase(), 0);
    EXPECT_EQ(m_pAscenso->Ronda(0).m_aEquipos[0], 0);
}

}  // namespace
