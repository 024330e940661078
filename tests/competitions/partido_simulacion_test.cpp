// Tests of match play and the quick simulation: seeded matches whose events
// equal their goals, shoot-outs that never end level, golden goals that end
// extra time, the weather, settling into the record, and the online result.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "competitions/clasificacion.h"
#include "competitions/controlpartido.h"
#include "competitions/enlacepartido.h"
#include "core/opcionespartido.h"
#include "partido_comun.h"

using partido::kLocal;
using partido::kVisitante;

namespace {

struct Cuenta {
    int goles[2] = {};
    int prorroga[2] = {};
    int penaltis[2] = {};
};

// What the events of a settled record add up to.
Cuenta Contar(const CPartido& p)
{
    Cuenta c;
    for (const CEventoPartido& e : p.m_aEventos) {
        const int lado = e.m_nEquipo == p.m_nLocal ? 0 : 1;
        if (e.m_nTipo == CEventoPartido::kPenalti) {
            ++c.penaltis[lado];
            continue;
        }
        const int cuenta = e.m_bPropia ? 1 - lado : lado;
        ++c.goles[cuenta];
        if (e.m_nTipo >= CEventoPartido::kProrroga1)
            ++c.prorroga[cuenta];
    }
    return c;
}

// The minutes of each kind of event lie in their period.
void ComprobarMinutos(const CPartido& p)
{
    for (const CEventoPartido& e : p.m_aEventos) {
        switch (e.m_nTipo) {
        case 1: EXPECT_TRUE(e.m_nMinuto >= 1 && e.m_nMinuto <= 45) << int(e.m_nMinuto); break;
        case 2: EXPECT_TRUE(e.m_nMinuto >= 46 && e.m_nMinuto <= 90) << int(e.m_nMinuto); break;
        case 3: EXPECT_TRUE(e.m_nMinuto >= 91 && e.m_nMinuto <= 105) << int(e.m_nMinuto); break;
        case 4: EXPECT_TRUE(e.m_nMinuto >= 106 && e.m_nMinuto <= 120) << int(e.m_nMinuto); break;
        case 5:
            EXPECT_EQ(e.m_nMinuto, 0);
            EXPECT_EQ(e.m_nPortero, 0);
            break;
        default: ADD_FAILURE() << "kind " << e.m_nTipo;
        }
    }
}

class SimulacionRapida : public PruebaPartido {
protected:
    // Plays a fresh fixture with a seed and answers it.
    CPartido Jugar(uint32_t semilla, bool prorroga, bool penaltis, bool golDeOro)
    {
        klb_srand(semilla * 2654435761u);
        CPartido p = NuevoPartido();
        p.m_bProrroga = prorroga;
        p.m_bPenaltis = penaltis;
        p.m_bGolDeOro = golDeOro;
        p.Jugar(true, false);
        return p;
    }
};

TEST_F(SimulacionRapida, SeededMatchesHaveAsManyGoalEventsAsGoals)
{
    FijarCalidad(kVisitante, 55);
    std::set<int> marcadores;
    for (uint32_t semilla = 1; semilla <= 300; ++semilla) {
        const bool copa = semilla % 3 == 0;
        const CPartido p = Jugar(semilla, copa, copa, false);
        ASSERT_EQ(p.m_bJugado, 1);
        const Cuenta c = Contar(p);
        EXPECT_EQ(c.goles[0], p.m_nGolesLocal) << semilla;
        EXPECT_EQ(c.goles[1], p.m_nGolesVisitante) << semilla;
        EXPECT_EQ(c.prorroga[0], p.m_nGolesProrrogaLocal) << semilla;
        EXPECT_EQ(c.prorroga[1], p.m_nGolesProrrogaVisitante) << semilla;
        EXPECT_EQ(c.penaltis[0], p.m_nPenaltisLocal) << semilla;
        EXPECT_EQ(c.penaltis[1], p.m_nPenaltisVisitante) << semilla;
        ComprobarMinutos(p);
        if (!copa) {
            EXPECT_EQ(p.m_bProrrogaJugada + p.m_bPenaltisJugados, 0) << semilla;
        }
        marcadores.insert(p.m_nGolesLocal * 100 + p.m_nGolesVisitante);
    }
    // The model gives a spread of results, not one score.
    EXPECT_GT(marcadores.size(), 5u);
}

// Over many seeds each side wins some matches and some are drawn; a far stronger side wins more
// often than it loses, at home or away.
TEST_F(SimulacionRapida, BothSidesWinAndTheStrongerMoreOften)
{
    const struct {
        uint16_t fuerte;  // 0: sides of equal quality
        int lado;         // the stronger side's index in the record
    } casos[] = {{0, -1}, {kLocal, 0}, {kVisitante, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lado);
        FijarCalidad(kLocal, 60);
        FijarCalidad(kVisitante, 60);
        if (c.fuerte)
            FijarCalidad(c.fuerte, 95);
        int victorias[2] = {}, empates = 0;
        for (uint32_t semilla = 1; semilla <= 300; ++semilla) {
            const CPartido p = Jugar(semilla, false, false, false);
            if (p.m_nGolesLocal == p.m_nGolesVisitante)
                ++empates;
            else
                ++victorias[p.m_nGolesLocal > p.m_nGolesVisitante ? 0 : 1];
        }
        EXPECT_GT(empates, 0);
        if (c.lado < 0) {
            EXPECT_GT(victorias[0], 0);
            EXPECT_GT(victorias[1], 0);
        } else {
            EXPECT_GT(victorias[c.lado], victorias[1 - c.lado]);
        }
    }
}

TEST_F(SimulacionRapida, TheSameSeedPlaysTheSameMatch)
{
    for (uint32_t semilla : {7u, 99u, 12345u}) {
        const CPartido a = Jugar(semilla, true, true, false);
        const CPartido b = Jugar(semilla, true, true, false);
        EXPECT_EQ(partido::Bytes(a), partido::Bytes(b)) << semilla;
    }
}

TEST_F(SimulacionRapida, AShootOutNeverEndsLevel)
{
    int tandas = 0;
    for (uint32_t semilla = 1; semilla <= 300; ++semilla) {
        const CPartido p = Jugar(semilla, semilla % 2 == 0, true, false);
        EXPECT_NE(p.Ganador(), 0) << semilla;
        if (p.m_bPenaltisJugados) {
            ++tandas;
            EXPECT_NE(p.m_nPenaltisLocal, p.m_nPenaltisVisitante) << semilla;
            EXPECT_EQ(p.m_nGolesLocal, p.m_nGolesVisitante) << semilla;
        }
    }
    EXPECT_GT(tandas, 10);
}

TEST_F(SimulacionRapida, AGoldenGoalEndsExtraTimeAtTheFirstGoal)
{
    int decididas = 0, prorrogas = 0;
    for (uint32_t semilla = 1; semilla <= 400; ++semilla) {
        const CPartido p = Jugar(semilla, true, true, true);
        if (!p.m_bProrrogaJugada)
            continue;
        ++prorrogas;
        const Cuenta c = Contar(p);
        const int goles = c.prorroga[0] + c.prorroga[1];
        EXPECT_LE(goles, 1) << semilla;
        if (goles == 1) {
            ++decididas;
            EXPECT_EQ(p.m_bPenaltisJugados, 0) << semilla;
            // The golden goal is the last event of the match.
            const CEventoPartido ultimo = p.GetEvento(p.GetNumEventos() - 1);
            EXPECT_GE(ultimo.m_nTipo, CEventoPartido::kProrroga1) << semilla;
        } else {
            EXPECT_EQ(p.m_bPenaltisJugados, 1) << semilla;
        }
        EXPECT_NE(p.Ganador(), 0) << semilla;
    }
    EXPECT_GT(prorrogas, 20);
    EXPECT_GT(decididas, 0);
}

// A computer club of three blocks (the 4-4-2, one with every outfield man behind the defending
// line, one with eight of them at the attacking line, where the 4-4-2 has six) plays, for its rival, the block the levels
// ask for: three levels stronger or more (a lower number) the defensive block, three weaker or
// more the attacking one, else its first; a human club keeps the block he chose.
TEST_F(SimulacionRapida, AComputerClubOfSeveralTacticsChoosesOneForItsRival)
{
    CEquipo& visitante = Equipo(kVisitante);
    visitante.m_aTacticas.SetSize(3);
    visitante.m_aTacticas[1] = visitante.m_aTacticas[0];
    visitante.m_aTacticas[2] = visitante.m_aTacticas[0];
    for (int i = 1; i < CTactica::kNumEntradas; ++i) {
        visitante.m_aTacticas[1].m_aEntradas[i].m_nDefensaX = 100;
        visitante.m_aTacticas[1].m_aEntradas[i].m_nAtaqueX = 200;
        if (i >= 3) {
            visitante.m_aTacticas[2].m_aEntradas[i].m_nDefensaX = 200;
            visitante.m_aTacticas[2].m_aEntradas[i].m_nAtaqueX = 320;
        }
    }
    const struct {
        uint32_t nivelLocal, nivelVisitante;
        bool localHumano;
        uint32_t esperada;
    } casos[] = {
        {2, 5, false, 1},  // the home side three levels stronger: the defensive block
        {2, 8, false, 1},
        {2, 4, false, 0},  // two levels: the first block
        {2, 2, false, 0},
        {4, 2, false, 0},
        {5, 2, false, 2},  // the home side three levels weaker: the attacking block
        {2, 5, true, 1},   // whoever the rival's manager is
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.nivelLocal << " v " << c.nivelVisitante);
        Equipo(kLocal).m_nNivel = c.nivelLocal;
        visitante.m_nNivel = c.nivelVisitante;
        visitante.m_nTactica = (c.esperada + 1) % 3;  // another block before the match
        if (c.localHumano && !Equipo(kLocal).m_pOficina)
            HacerHumano(kLocal);
        Equipo(kLocal).m_nTactica = 0;
        Jugar(7, false, false, false);
        EXPECT_EQ(visitante.m_nTactica, c.esperada);
        EXPECT_EQ(Equipo(kLocal).m_nTactica, 0u);  // one block, or the human's own choice
    }
    // The human's club of four blocks plays the one he chose, whatever the levels.
    Equipo(kLocal).m_aTacticas.SetSize(4);
    for (int i = 1; i < 4; ++i)
        Equipo(kLocal).m_aTacticas[i] = visitante.m_aTacticas[i % 3];
    Equipo(kLocal).m_nTactica = 3;
    Equipo(kLocal).m_nNivel = 9;
    visitante.m_nNivel = 0;
    Jugar(8, false, false, false);
    EXPECT_EQ(Equipo(kLocal).m_nTactica, 3u);
    EXPECT_EQ(visitante.m_nTactica, 2u);
}

TEST_F(SimulacionRapida, AStrongerSideWinsMoreOften)
{
    FijarCalidad(kVisitante, 35);
    int local = 0, visitante = 0;
    for (uint32_t semilla = 1; semilla <= 200; ++semilla) {
        const CPartido p = Jugar(semilla, false, false, false);
        local += p.m_nGolesLocal > p.m_nGolesVisitante;
        visitante += p.m_nGolesLocal < p.m_nGolesVisitante;
    }
    EXPECT_GT(local, 2 * visitante);
}

TEST_F(SimulacionRapida, PlayersSeasonCountersTakeTheMatch)
{
    Jugar(5, false, false, false);
    int jugados = 0;
    for (uint16_t club : {kLocal, kVisitante})
        for (const CJugador* j : Equipo(club).m_aPlantilla)
            jugados += j->m_Estadisticas.m_anContador[0];
    EXPECT_EQ(jugados, 22);  // the two elevens, once each
    EXPECT_EQ(Jugador(10112).m_Estadisticas.m_anContador[0], 0u);  // a substitute did not play
}

// The sides' strengths take each player's value with his own club: a player of another club (here
// one with an office, whose value differs from the +18 of a club without one) plays as a player of
// the side's club with the same value would. Home outfield players belonging to the away club play
// the same matches as the side's own players whose contentment gives them those values; taking the
// side's club for them instead changes some results.
TEST_F(SimulacionRapida, AnotherClubsPlayerIsValuedWithHisOwnClub)
{
    HacerHumano(kVisitante);
    std::vector<CJugador*> campo;
    for (CJugador* j : Equipo(kLocal).m_aPlantilla)
        if (j->m_nHueco >= 2 && j->m_nHueco <= 11)
            campo.push_back(j);
    ASSERT_EQ(campo.size(), 10u);
    auto poner = [&](uint16_t club, const std::vector<int>& animo) {
        for (size_t i = 0; i < campo.size(); ++i) {
            campo[i]->m_nEquipo = club;
            campo[i]->m_nAnimo1 = campo[i]->m_nAnimo2 = static_cast<uint8_t>(animo[i]);
        }
    };
    auto jugar = [&](uint32_t semilla) {
        klb_srand(semilla * 2654435761u);
        CPartido p = NuevoPartido();
        CContextoJuego::m_pPartidoActual = &p;
        {
            CControlPartido control;
            control.Jugar();
        }
        CContextoJuego::m_pPartidoActual = nullptr;
        return std::vector<int>{p.m_nGolesLocal, p.m_nGolesVisitante, p.m_aEventos.GetNum()};
    };
    const std::vector<int> base(campo.size(), 60);
    // Their values through the away club, and the contentment giving those values without an office.
    poner(kVisitante, base);
    std::vector<int> igual;
    int distintos = 0;
    for (CJugador* j : campo) {
        const int v = j->GetValorConEquipo();
        ASSERT_GE(v, 18);
        igual.push_back(v - 18);
        distintos += v != 60 + 18;
    }
    ASSERT_GT(distintos, 0) << "the office changes the values";
    int diferentes = 0;
    for (uint32_t semilla = 1; semilla <= 80; ++semilla) {
        SCOPED_TRACE(semilla);
        poner(kVisitante, base);
        const std::vector<int> ajenos = jugar(semilla);
        poner(kLocal, igual);
        for (size_t i = 0; i < campo.size(); ++i)
            ASSERT_EQ(campo[i]->GetValorConEquipo(), igual[i] + 18);
        EXPECT_EQ(jugar(semilla), ajenos);
        poner(kLocal, base);
        diferentes += jugar(semilla) != ajenos;
    }
    EXPECT_GT(diferentes, 0) << "the side's own club for them would change results";
}

class SimulacionDirecta : public SimulacionRapida {
protected:
    void SetUp() override
    {
        SimulacionRapida::SetUp();
        m_partido = NuevoPartido();
        CContextoJuego::m_pPartidoActual = &m_partido;
        m_control.m_Opciones.m_nModo = COpcionesPartido::kModoSinSimulador;
    }
    CPartido m_partido;
    CControlPartido m_control;
};

TEST_F(SimulacionDirecta, APlayerBookedTwiceStartsSentOff)
{
    m_partido.m_aIncidencias.Anadir({1, 20, kLocal, 10104});
    m_partido.m_aIncidencias.Anadir({1, 60, kLocal, 10104});
    m_partido.m_aIncidencias.Anadir({2, 30, kVisitante, 20203});
    m_partido.m_aIncidencias.Anadir({1, 10, kVisitante, 20210});
    m_control.CargarDesdePartido();
    const CJugadorControl& expulsado = m_control.m_aEquipos[0].m_aJugadores[3];
    ASSERT_EQ(expulsado.m_nId, 10104);
    EXPECT_TRUE(expulsado.m_bAmonestado && expulsado.m_bExpulsado);
    EXPECT_EQ(expulsado.m_nMinutoAmonestacion, 20);
    EXPECT_EQ(expulsado.m_nMinutoExpulsion, 60);
    EXPECT_FALSE(expulsado.Disponible());
    const CJugadorControl& lesionado = m_control.m_aEquipos[1].m_aJugadores[2];
    EXPECT_TRUE(lesionado.m_bLesionado);
    EXPECT_EQ(lesionado.m_nMinutoLesion, 30);
    const CJugadorControl& amonestado = m_control.m_aEquipos[1].m_aJugadores[9];
    EXPECT_TRUE(amonestado.m_bAmonestado && !amonestado.m_bExpulsado);
    EXPECT_EQ(m_control.m_aEquipos[0].m_nAmonestaciones, 2);
    EXPECT_EQ(m_control.m_aEquipos[1].m_nAmonestaciones, 1);
    EXPECT_EQ(m_control.m_aEquipos[1].m_nLesiones, 1);
    // Neither card nor injury can be given again; nor can he score.
    m_control.AmonestarJugador(0, 3, 80);
    EXPECT_EQ(m_control.m_aEquipos[0].m_nAmonestaciones, 2);
    for (uint32_t semilla = 1; semilla <= 50; ++semilla) {
        klb_srand(semilla);
        m_control.AnotarGol(0, CEventoControl::kPrimeraParte, 10);
    }
    for (const CEventoControl& e : m_control.m_aEventos)
        EXPECT_NE(e.m_nGoleador, 10104);
}

// A competition that notes the cards and injuries it is told of.
class CCompeticionAvisos : public CCompeticionPrueba {
public:
    using CCompeticionPrueba::CCompeticionPrueba;
    void AlAmonestar(CJugador* j) override { m_avisos.push_back("booked " + std::to_string(j->m_nId)); }
    void AlExpulsar(CJugador* j) override { m_avisos.push_back("sent off " + std::to_string(j->m_nId)); }
    void AlLesionar(CJugador* j) override { m_avisos.push_back("injured " + std::to_string(j->m_nId)); }
    std::vector<std::string> m_avisos;
};

TEST_F(SimulacionDirecta, TheCompetitionHearsOfEveryCardAndInjuryGiven)
{
    m_control.CargarDesdePartido();
    CCompeticionAvisos competicion(1);
    CContextoJuego::m_pCompeticionActual = &competicion;
    const struct {
        bool tarjeta;  // a card, or else an injury
        int lado, indice, minuto;
        const char* aviso;  // null: nothing is given
    } casos[] = {
        {true, 0, 2, 40, "booked 10103"},
        {true, 0, 2, 30, nullptr},  // a second card drawn before the first
        {true, 0, 2, 70, "sent off 10103"},
        {true, 0, 2, 80, nullptr},  // no longer on the pitch
        {false, 0, 2, 85, nullptr},
        {false, 1, 6, 50, "injured 20207"},
        {false, 1, 6, 60, nullptr},
        {true, 1, 6, 70, nullptr},
        {true, 2, 0, 10, nullptr},  // places out of range
        {true, -1, 0, 10, nullptr},
        {false, 0, 11, 10, nullptr},
        {false, 0, -1, 10, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.lado << "/" << c.indice << " at " << c.minuto);
        competicion.m_avisos.clear();
        if (c.tarjeta)
            m_control.AmonestarJugador(c.lado, c.indice, c.minuto);
        else
            m_control.LesionarJugador(c.lado, c.indice, c.minuto);
        EXPECT_EQ(competicion.m_avisos, c.aviso ? std::vector<std::string>{c.aviso} : std::vector<std::string>{});
    }
    EXPECT_EQ(m_control.m_aEquipos[0].m_nAmonestaciones, 2);
    EXPECT_EQ(m_control.m_aEquipos[1].m_nLesiones, 1);
    // Without a competition the card is still given.
    CContextoJuego::m_pCompeticionActual = nullptr;
    m_control.AmonestarJugador(0, 3, 10);
    EXPECT_TRUE(m_control.m_aEquipos[0].m_aJugadores[3].m_bAmonestado);
    EXPECT_EQ(m_control.m_aEquipos[0].m_nAmonestaciones, 3);
}

TEST_F(SimulacionDirecta, AnUnavailablePlayerLeavesHisSlotEmpty)
{
    Jugador(10105).m_nEstado = 3;
    Jugador(10106).m_nEstado = 6;  // available
    m_control.CargarDesdePartido();
    const CJugadorControl& vacio = m_control.m_aEquipos[0].m_aJugadores[4];
    EXPECT_EQ(vacio.m_nId, 0);
    EXPECT_STREQ(vacio.m_pszNombre, "NULL");
    EXPECT_EQ(m_control.m_aEquipos[0].m_aJugadores[5].m_nId, 10106);
    // The quick simulation never picks the empty slot.
    klb_srand(3);
    m_partido.Jugar(false, false);
    for (const CEventoPartido& e : m_partido.m_aEventos)
        EXPECT_NE(e.m_nGoleador, 10105);
}

TEST_F(SimulacionDirecta, SettlingTwiceGivesTheSameRecord)
{
    m_partido.m_aIncidencias.Anadir({1, 5, 999, 31000});  // of a player in neither line-up: kept
    m_control.CargarDesdePartido();
    m_control.AnadirEvento(CEventoControl::kPrimeraParte, 12, 0, kLocal, 10110, 20201);
    m_control.AnadirEvento(CEventoControl::kSegundaParte, 30, 1, kVisitante, 20202, 10101);
    m_control.AnadirEvento(CEventoControl::kProrroga2, 3, 0, kVisitante, 20211, 10101);
    m_control.AmonestarJugador(0, 2, 40);
    m_control.AmonestarJugador(0, 2, 70);
    m_control.LesionarJugador(1, 6, 50);
    m_control.m_bJugado = 1;
    m_control.LiquidarRapido();
    const std::vector<uint8_t> primera = partido::Bytes(m_partido);
    m_control.LiquidarRapido();
    EXPECT_EQ(partido::Bytes(m_partido), primera);
    // Reloading and settling again changes nothing either.
    m_control.CargarDesdePartido();
    m_control.LiquidarRapido();
    EXPECT_EQ(partido::Bytes(m_partido), primera);

    EXPECT_EQ(m_partido.m_nGolesLocal, 2);  // one goal and one own goal of the away side
    EXPECT_EQ(m_partido.m_nGolesVisitante, 1);
    EXPECT_EQ(m_partido.m_nGolesProrrogaVisitante, 1);
    EXPECT_EQ(m_partido.GetEvento(1).m_nMinuto, 75);
    EXPECT_EQ(m_partido.GetEvento(2).m_nMinuto, 108);
    EXPECT_EQ(m_partido.m_aIncidencias.GetNum(), 4);
    EXPECT_EQ(m_partido.m_aEstadisticasLocal.GetNum(), 11);
    EXPECT_EQ(m_partido.BuscarJugador(10103)->m_Estadisticas.m_anContador[0], 1u);
}

// Each side's counters reach the record as filing them one present slot after another would: in
// slot order into a record without entries, a player who holds two slots filed once with his
// last slot's counters, and a record's earlier entries overwritten where they meet. Empty slots
// anywhere, the repeat at either end or side by side, and one side's repeat beside the other's
// clean line-up.
TEST_F(SimulacionDirecta, EachSidesCountersReachTheRecordAsFiledSlotBySlot)
{
    constexpr int kN = CEquipoControl::kNumJugadores;
    struct Caso {
        const char* nombre;
        std::array<uint16_t, kN> ids[2];  // 0: an empty slot
        std::vector<uint16_t> antes;      // ids of the home record's earlier entries
    };
    const std::array<uint16_t, kN> limpio = {301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311};
    const std::array<uint16_t, kN> visitante = {401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411};
    const Caso casos[] = {
        {"full and distinct", {limpio, visitante}, {}},
        {"empty slots", {{0, 302, 0, 304, 305, 0, 307, 308, 309, 310, 0}, visitante}, {}},
        {"nobody at home", {{}, visitante}, {}},
        {"the first again last", {{301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 301}, visitante}, {}},
        {"two side by side", {{301, 302, 303, 303, 305, 306, 307, 308, 309, 310, 311}, visitante}, {}},
        {"a repeat beside empty slots", {{0, 302, 0, 302, 0, 0, 0, 0, 0, 0, 0}, visitante}, {}},
        {"the away side's repeat", {limpio, {401, 402, 403, 404, 405, 406, 407, 408, 409, 411, 411}}, {}},
        {"earlier entries met and not", {limpio, visitante}, {305, 999, 301}},
        {"earlier entries and a repeat", {{301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 301}, visitante}, {999}},
        // Distinct ids alike in their low ten bits, or in their low six, with and without a repeat.
        {"ids 1024 apart", {{5, 1029, 2053, 3077, 4101, 6, 1030, 2054, 7, 8, 64517}, visitante}, {}},
        {"ids 64 apart", {{3, 67, 131, 195, 259, 323, 387, 451, 515, 579, 643}, visitante}, {}},
        {"a repeat among ids 1024 apart", {{5, 1029, 2053, 3077, 4101, 6, 1030, 2053, 7, 8, 64517}, visitante}, {}},
        {"a repeat of a high id", {{64517, 1029, 2053, 0, 4101, 6, 1030, 0, 7, 8, 64517}, visitante}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CPartido registro = NuevoPartido();
        CPartido esperado = NuevoPartido();
        CEstadisticasJugador previa;
        previa.m_anContador[1] = 77;
        for (uint16_t id : c.antes) {
            registro.SetEstadisticasLocal(previa, id);
            esperado.SetEstadisticasLocal(previa, id);
        }
        CContextoJuego::m_pPartidoActual = &registro;
        CControlPartido control;
        control.m_Opciones.m_nModo = COpcionesPartido::kModoSinSimulador;
        control.CargarDesdePartido();
        for (int lado = 0; lado < 2; ++lado)
            for (int i = 0; i < kN; ++i) {
                CJugadorControl& e = control.m_aEquipos[lado].m_aJugadores[i];
                e.m_nId = c.ids[lado][static_cast<size_t>(i)];
                for (int k = 0; k < CEstadisticasJugador::kNumContadores; ++k)
                    e.m_Estadisticas.m_anContador[k] = static_cast<uint32_t>(1000 * lado + 50 * i + k);
                if (!e.Presente())
                    continue;
                CEstadisticasJugador s = e.m_Estadisticas;
                s.m_anContador[0] = 1;
                (lado == 0 ? esperado.SetEstadisticasLocal(s, e.m_nId) : esperado.SetEstadisticasVisitante(s, e.m_nId));
            }
        control.m_bJugado = 1;
        control.LiquidarRapido();
        CContextoJuego::m_pPartidoActual = &m_partido;
        for (int lado = 0; lado < 2; ++lado) {
            const CListaEstadisticasJugador& a = lado == 0 ? registro.m_aEstadisticasLocal : registro.m_aEstadisticasVisitante;
            const CListaEstadisticasJugador& b = lado == 0 ? esperado.m_aEstadisticasLocal : esperado.m_aEstadisticasVisitante;
            ASSERT_EQ(a.GetNum(), b.GetNum()) << "side " << lado;
            for (int i = 0; i < a.GetNum(); ++i) {
                EXPECT_EQ(a[i].m_nIdJugador, b[i].m_nIdJugador) << "side " << lado << ", entry " << i;
                for (int k = 0; k < CEstadisticasJugador::kNumContadores; ++k)
                    EXPECT_EQ(a[i].m_Estadisticas.m_anContador[k], b[i].m_Estadisticas.m_anContador[k])
                        << "side " << lado << ", entry " << i << ", counter " << k;
            }
        }
        CControlPartido::DevolverListas(registro);
    }
}

// The players a quick match's settlement leaves for match play are the records the lookup by id
// finds, entry by entry, and only for the record it settled with the lists it wrote: not for
// another record, nor another count, nor a side whose slot names another player than its record,
// nor after a second settlement (which adds to the lists), nor once the lists are handed back.
TEST_F(SimulacionDirecta, TheSettledPlayersAreTheLookedUpOnesOfThatRecordOnly)
{
    m_control.CargarDesdePartido();
    m_control.m_bJugado = 1;
    m_control.LiquidarRapido();
    for (const bool local : {true, false}) {
        SCOPED_TRACE(local ? "home" : "away");
        const CListaEstadisticasJugador& lista = local ? m_partido.m_aEstadisticasLocal : m_partido.m_aEstadisticasVisitante;
        ASSERT_EQ(lista.GetNum(), CEquipoControl::kNumJugadores);
        CJugador* const* jugadores = CControlPartido::JugadoresDeEntradas(m_partido, local, lista.GetNum());
        ASSERT_NE(jugadores, nullptr);
        for (int i = 0; i < lista.GetNum(); ++i)
            EXPECT_EQ(jugadores[i], CContextoJuego::m_pListaJugadores->GetJugador(lista[i].m_nIdJugador)) << "entry " << i;
        EXPECT_EQ(CControlPartido::JugadoresDeEntradas(m_partido, local, lista.GetNum() - 1), nullptr);
        CPartido otro = NuevoPartido();
        EXPECT_EQ(CControlPartido::JugadoresDeEntradas(otro, local, lista.GetNum()), nullptr);
    }
    // A second settlement adds to the lists it finds: nothing is left.
    m_control.LiquidarRapido();
    EXPECT_EQ(CControlPartido::JugadoresDeEntradas(m_partido, true, m_partido.m_aEstadisticasLocal.GetNum()), nullptr);
    EXPECT_EQ(CControlPartido::JugadoresDeEntradas(m_partido, false, m_partido.m_aEstadisticasVisitante.GetNum()), nullptr);

    // A new record whose home slot 3 was given another player's id after the load: the home side
    // is looked up, the away side still left.
    CPartido nuevo = NuevoPartido();
    CContextoJuego::m_pPartidoActual = &nuevo;
    CControlPartido control;
    control.m_Opciones.m_nModo = COpcionesPartido::kModoSinSimulador;
    control.CargarDesdePartido();
    control.m_aEquipos[0].m_aJugadores[2].m_nId = 31000;
    control.m_bJugado = 1;
    control.LiquidarRapido();
    EXPECT_EQ(CControlPartido::JugadoresDeEntradas(nuevo, true, nuevo.m_aEstadisticasLocal.GetNum()), nullptr);
    EXPECT_NE(CControlPartido::JugadoresDeEntradas(nuevo, false, nuevo.m_aEstadisticasVisitante.GetNum()), nullptr);
    // Handed back, the lists leave nothing either.
    CControlPartido::DevolverListas(nuevo);
    EXPECT_EQ(CControlPartido::JugadoresDeEntradas(nuevo, false, 0), nullptr);
    EXPECT_EQ(CControlPartido::JugadoresDeEntradas(nuevo, false, CEquipoControl::kNumJugadores), nullptr);
    CContextoJuego::m_pPartidoActual = &m_partido;
}

// A league table whose two teams are level on points, goals for and their mutual goal difference:
// the disciplinary points decide, and they count the cards of the settled records only. An injured
// player costs his club nothing; a player sent off costs his booking and three more.
TEST_F(SimulacionDirecta, OnlyCardsCountInTheDisciplinaryTieBreak)
{
    struct Sancion {
        bool tarjeta;  // a card, or else an injury
        int lado, indice, minuto;
    };
    // Each match: its goals (the home side's scorer at slot 10, the away side's at slot 11) and
    // what befalls the players.
    auto jugar = [&](CPartido& p, int local, int visitante, std::vector<Sancion> sanciones) {
        CContextoJuego::m_pPartidoActual = &p;
        CControlPartido control;
        control.m_Opciones.m_nModo = COpcionesPartido::kModoSinSimulador;
        control.CargarDesdePartido();
        const uint16_t ids[2] = {p.m_nLocal, p.m_nVisitante};
        for (int g = 0; g < local; ++g)
            control.AnadirEvento(CEventoControl::kPrimeraParte, 10 + g, 0, ids[0], ids[0] * 100 + 10, ids[1] * 100 + 1);
        for (int g = 0; g < visitante; ++g)
            control.AnadirEvento(CEventoControl::kSegundaParte, 10 + g, 0, ids[1], ids[1] * 100 + 11, ids[0] * 100 + 1);
        for (const Sancion& s : sanciones) {
            if (s.tarjeta)
                control.AmonestarJugador(s.lado, s.indice, s.minuto);
            else
                control.LesionarJugador(s.lado, s.indice, s.minuto);
        }
        control.AcumularEstadisticas(45, 0, 0);
        control.AcumularEstadisticas(45, 0, 0);
        control.m_bJugado = 1;
        control.LiquidarRapido();
    };
    auto orden = [](CPartido& ida, CPartido& vuelta, std::vector<uint16_t> valores) {
        uint16_t equipos[2] = {kLocal, kVisitante};
        CPartido* partidos[2] = {&ida, &vuelta};
        CClasificacionLiga tabla(2, 2);
        tabla.SetDatos(equipos, valores.data(), partidos);
        std::vector<uint16_t> o(2);
        EXPECT_TRUE(tabla.Ordenar(o.data()));
        return std::make_pair(o, std::make_pair(tabla.PuntosDisciplina(kLocal), tabla.PuntosDisciplina(kVisitante)));
    };
    const struct {
        const char* caso;
        std::vector<Sancion> ida, vuelta;
        std::vector<uint16_t> valores;  // the order values favour the team that must not go first
        std::vector<uint16_t> esperado;
        uint32_t disciplinaLocal, disciplinaVisitante;
    } casos[] = {
        // 101 loses a player injured in each match, 202 has one booked: 101 has the cleaner record.
        {"injuries", {{false, 0, 4, 30}, {true, 1, 6, 20}}, {{false, 1, 3, 60}}, {1, 5}, {kLocal, kVisitante}, 0, 1},
        // 101: one player booked twice, so sent off (1 + 3); 202: three bookings (3).
        {"sent off", {{true, 0, 2, 20}, {true, 0, 2, 70}, {true, 1, 5, 10}, {true, 1, 7, 50}}, {{true, 0, 9, 40}},
         {5, 1}, {kVisitante, kLocal}, 4, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // 1-0 at home for each: level on points, goals for and mutual goal difference.
        CPartido ida = NuevoPartido();
        jugar(ida, 1, 0, c.ida);
        CPartido vuelta = NuevoPartido();
        vuelta.m_nLocal = kVisitante;
        vuelta.m_nVisitante = kLocal;
        vuelta.m_nEstadio = kVisitante;
        jugar(vuelta, 1, 0, c.vuelta);
        ASSERT_EQ(ida.m_nGolesLocal, 1);
        ASSERT_EQ(vuelta.m_nGolesLocal, 1);
        const auto [o, disciplina] = orden(ida, vuelta, c.valores);
        EXPECT_EQ(disciplina.first, c.disciplinaLocal);
        EXPECT_EQ(disciplina.second, c.disciplinaVisitante);
        EXPECT_EQ(o, c.esperado);
    }
    CContextoJuego::m_pPartidoActual = &m_partido;
}

TEST_F(SimulacionDirecta, TheLiveWinnerFollowsTheRecordsRules)
{
    m_partido.m_bPenaltis = 1;
    m_partido.m_nIdaLocal = 0;
    m_partido.m_nIdaVisitante = 1;
    m_control.CargarDesdePartido();
    m_control.AnadirEvento(CEventoControl::kPrimeraParte, 3, 0, kLocal, 10110, 20201);
    EXPECT_EQ(m_control.Ganador(), 0);  // 1-1 on aggregate, no away goals either way
    m_control.AnadirEvento(CEventoControl::kSegundaParte, 3, 1, kLocal, 10105, 20201);
    EXPECT_EQ(m_control.Ganador(), 2);  // the own goal counts for the away side
    EXPECT_EQ(m_control.GolesJugador(10105), 0);
    EXPECT_EQ(m_control.GolesJugador(10110), 1);
}

class TiempoPartido : public PruebaPartido {
protected:
    void SetUp() override
    {
        PruebaPartido::SetUp();
        HacerHumano(kLocal);  // the weather is drawn for a human club's match
    }
    // Prepares a fixture with a seed: the weather is drawn, the result reset.
    CPartido Preparar(uint32_t semilla, int latitud, int mes)
    {
        Estadio(kLocal).m_nLatitud = static_cast<int8_t>(latitud);
        *CContextoJuego::m_pFechaActual = CNXDate(10, mes, 2001);
        // Neighbouring seeds give neighbouring first values: spread them.
        klb_srand(semilla * 2654435761u);
        CPartido p = NuevoPartido();
        p.Jugar(true, true);
        return p;
    }
};

TEST_F(TiempoPartido, LatitudeFortyInJanuaryIsWetNotSnowy)
{
    std::set<int> terrenos;
    for (uint32_t semilla = 1; semilla <= 200; ++semilla) {
        const CPartido p = Preparar(semilla, 40, 1);
        EXPECT_EQ(p.m_nTemperatura, 8);
        EXPECT_NE(p.m_nTerreno, 4);
        EXPECT_EQ(p.m_nNieve, 0);
        EXPECT_EQ(p.m_bNoche, 1);  // 90 x 40 / 90 = 40 > 30
        terrenos.insert(p.m_nTerreno);
        if (p.m_nTerreno == 0 || p.m_nTerreno == 1) {
            EXPECT_EQ(p.m_nLluvia, 0);
        }
    }
    EXPECT_TRUE(terrenos.count(2));  // row 4: 30 + 40 percent waterlogged
    EXPECT_TRUE(terrenos.count(3));
}

TEST_F(TiempoPartido, HighLatitudesInWinterMaySnow)
{
    bool nieve = false;
    for (int latitud : {80, -80, 0}) {  // 0 counts as 50: 50 x 0.9 = 45 gives a temperature below 0
        for (uint32_t semilla = 1; semilla <= 100; ++semilla) {
            const CPartido p = Preparar(semilla, latitud, 1);
            EXPECT_GE(p.m_nTemperatura, 0) << latitud;
            EXPECT_LE(p.m_nTemperatura, 2) << latitud;
            nieve |= p.m_nTerreno == 4 && p.m_nNieve == 100;
        }
    }
    EXPECT_TRUE(nieve);
}

TEST_F(TiempoPartido, SummerDaysAndForcedNights)
{
    const CPartido verano = Preparar(1, 40, 7);
    EXPECT_EQ(verano.m_nTemperatura, 44 - 12);
    EXPECT_EQ(verano.m_bNoche, 0);  // 40 x 40 / 90 = 17
    EXPECT_NE(verano.m_nTerreno, 4);

    Estadio(kLocal).m_nLatitud = 40;
    for (uint8_t forzada : {0, 7}) {
        CPartido p = NuevoPartido();
        p.m_nNocheForzada = forzada;
        p.Jugar(true, true);
        EXPECT_EQ(p.m_bNoche, forzada != 0);
    }
}

// The weather a match is prepared with is the one it is played in: the pre-match screens tell
// what the preparation drew (a friendly's options may set another), and the kick-off draws no
// other. A record that was never prepared draws its weather as it is played, and the next
// preparation draws afresh.
TEST_F(TiempoPartido, TheMatchPlaysTheWeatherItWasPreparedWith)
{
    struct Tiempo {
        int32_t terreno, lluvia, nieve, temperatura;
        uint8_t noche;
        bool operator==(const Tiempo&) const = default;
    };
    const auto tiempo = [](const CPartido& p) {
        return Tiempo{p.m_nTerreno, p.m_nLluvia, p.m_nNieve, p.m_nTemperatura, p.m_bNoche};
    };
    // Latitude 40 in January: waterlogged, muddy, normal or dry, day or night by the draw.
    for (uint32_t semilla = 1; semilla <= 40; ++semilla) {
        CPartido p = Preparar(semilla, 40, 1);
        const Tiempo dicho = tiempo(p);
        p.Jugar(true, false);
        ASSERT_TRUE(p.m_bJugado) << semilla;
        EXPECT_TRUE(tiempo(p) == dicho) << "seed " << semilla << ": prepared pitch " << dicho.terreno
                                        << ", played " << p.m_nTerreno;
    }
    // A friendly's chosen weather (snow, which latitude 40 never draws in July) is played.
    CPartido elegido = Preparar(3, 40, 7);
    elegido.m_nTerreno = 4;
    elegido.m_nNieve = 100;
    elegido.m_nLluvia = 0;
    elegido.Jugar(true, false);
    EXPECT_EQ(elegido.m_nTerreno, 4);
    EXPECT_EQ(elegido.m_nNieve, 100);
    // Played once, the next preparation draws again: July at latitude 40 brings no snow.
    elegido.Jugar(true, true);
    EXPECT_NE(elegido.m_nTerreno, 4);
    // Never prepared: drawn at the kick-off.
    CPartido nuevo = NuevoPartido();
    ASSERT_EQ(nuevo.m_nLluvia, -1);
    nuevo.Jugar(true, false);
    EXPECT_NE(nuevo.m_nLluvia, -1);
}

TEST_F(TiempoPartido, PreparingResetsTheResultAndKeepsTheDayBits)
{
    CContextoJuego::m_nCambiosDia = 0x24;
    CPartido p = NuevoPartido();
    p.m_nGolesLocal = 3;
    p.m_bJugado = 1;
    p.m_aIncidencias.Anadir({1, 1, kLocal, 10102});
    p.Jugar(true, true);
    EXPECT_EQ(p.m_nCambiosDia, 0x24u);
    EXPECT_EQ(CContextoJuego::m_nCambiosDia, 0u);
    EXPECT_EQ(p.m_nGolesLocal, 0);
    EXPECT_EQ(p.m_bJugado, 0);
    EXPECT_EQ(p.m_aIncidencias.GetNum(), 0);
}

TEST_F(TiempoPartido, ComputerClubsDrawNoWeather)
{
    delete Equipo(kLocal).m_pOficina;
    Equipo(kLocal).m_pOficina = nullptr;
    CPartido p = NuevoPartido();
    p.m_nTemperatura = 33;
    p.Jugar(true, true);
    EXPECT_EQ(p.m_nLluvia, 0);
    EXPECT_EQ(p.m_nNieve, 0);
    EXPECT_EQ(p.m_nTemperatura, 33);
}

TEST_F(TiempoPartido, AnOnlineClientTakesAHumanClubsResultFromTheServer)
{
    CContextoJuego::m_bPartidaOnline = 1;
    CPartido servidor = NuevoPartido();
    servidor.m_nGolesLocal = 4;
    servidor.m_nGolesVisitante = 1;
    servidor.m_bJugado = 1;
    CPartido otro = servidor;
    otro.m_nLocal = 5;
    CContextoJuego::m_pPartidosDia->Anadir(otro);
    CContextoJuego::m_pPartidosDia->Anadir(servidor);

    CPartido p = NuevoPartido();
    p.Jugar(true, false);
    EXPECT_EQ(p.m_nGolesLocal, 4);
    EXPECT_EQ(p.m_nGolesVisitante, 1);
    EXPECT_EQ(CContextoJuego::m_pPartidosDia->GetNum(), 1);
    EXPECT_EQ((*CContextoJuego::m_pPartidosDia)[0].m_nLocal, 5);

    // No entry from the server: played with its previous score, not simulated.
    CPartido q = NuevoPartido();
    q.m_nGolesLocal = 2;
    q.Jugar(true, false);
    EXPECT_EQ(q.m_bJugado, 1);
    EXPECT_EQ(q.m_nGolesLocal, 2);
    EXPECT_EQ(q.GetNumEventos(), 0);
    CContextoJuego::m_bPartidaOnline = 0;
}

}  // namespace

// A slot's and a side's texts: a short text is kept in the holder's own room, a long one in an
// allocation; every change between the two, and freeing, leaves the text asked for (the sanitizer
// build catches a freed own room or a lost allocation).
TEST(TextosControl, ShortAndLongTextsReplaceEachOther)
{
    const std::string largo(CJugadorControl::kTamTextoPropio + 9, 'x');
    const std::string justo(CJugadorControl::kTamTextoPropio - 1, 'y');
    const std::string pasado(CJugadorControl::kTamTextoPropio, 'z');
    const std::vector<const char*> pasos = {"Ruiz", largo.c_str(), "Ruiz", justo.c_str(), pasado.c_str(),
                                            pasado.c_str(), "", nullptr, largo.c_str(), largo.c_str()};
    CEquipoControl lado;
    // Where the slot's name lives: a text that fits goes into the own room, except that a long
    // text's allocation is kept when the same text is set again.
    bool enMonton = false;
    std::string anterior;
    for (const char* texto : pasos) {
        const std::string esperado = texto ? texto : "";
        CJugadorControl& j = lado.m_aJugadores[1];
        j.SetNombre(texto);
        const bool cabe = esperado.size() < CJugadorControl::kTamTextoPropio;
        const bool seQueda = enMonton && anterior == esperado;
        EXPECT_EQ(j.m_pszNombre == j.m_szNombrePropio, cabe && !seQueda) << esperado;
        enMonton = j.m_pszNombre != j.m_szNombrePropio;
        anterior = esperado;
        j.SetDemarcacion(texto);
        lado.SetNombre(texto);
        lado.SetManager(texto);
        for (const char* tenido : {j.m_pszNombre, j.m_pszDemarcacion, lado.m_pszNombre, lado.m_pszManager}) {
            ASSERT_NE(tenido, nullptr);
            EXPECT_EQ(std::string(tenido), esperado);
        }
        // Two holders never share one text.
        EXPECT_NE(j.m_pszNombre, j.m_pszDemarcacion);
        EXPECT_NE(lado.m_pszNombre, lado.m_pszManager);
    }
    // A text set from the holder's own text keeps it.
    CJugadorControl& j = lado.m_aJugadores[2];
    j.SetNombre("Soto");
    j.SetNombre(j.m_pszNombre);
    EXPECT_STREQ(j.m_pszNombre, "Soto");
    // Emptying: no side texts, every slot "NULL".
    lado.Liberar();
    EXPECT_EQ(lado.m_pszNombre, nullptr);
    EXPECT_EQ(lado.m_pszManager, nullptr);
    for (const CJugadorControl& s : lado.m_aJugadores)
        EXPECT_STREQ(s.m_pszNombre, "NULL");
}
