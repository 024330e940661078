// Tests of the live match around the quick simulation: which matches open the
// pre-match panel and the screens, the user's configuration and its restored
// mode, the best player marked at the end, the full set-up from the clubs and
// the flow codes that end a match.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "competitions/controlpartido.h"
#include "competitions/enlacepartido.h"
#include "core/partido.h"
#include "core/opcionespartido.h"
#include "partido_comun.h"
#include "../comun/capacidades_delegadas.h"
#include "platform/lienzo/excepcion.h"

using partido::kLocal;
using partido::kVisitante;

namespace {

std::vector<int> g_Pantallas;  // screen loops run, by type; -1 the pre-match panel
int g_nCodigoSalida = 0;       // a flow code the screen loop raises at the end of the match

class PartidoEnVivo : public PruebaPartido {
protected:
    void SetUp() override
    {
        PruebaPartido::SetUp();
        g_Pantallas.clear();
        g_nCodigoSalida = 0;
        EnlacePartido().m_pPanelPrevio = [](CControlPartido&) { g_Pantallas.push_back(-1); };
        EnlacePartido().m_pEjecutarPantallas = [](CControlPartido& c, int tipo) {
            g_Pantallas.push_back(tipo);
            // The screens read the record settled so far.
            EXPECT_EQ(CContextoJuego::m_pPartidoActual->m_nGolesLocal, c.GolesLocal());
            if (tipo == 6 && g_nCodigoSalida)
                throw CGFXException(g_nCodigoSalida, "");
            return 915;
        };
        InstalarOpcionesPartidoPrincipal(&m_principal);
        m_principal.m_nModo = COpcionesPartido::kModoSinSimulador;
        m_principal.m_nCamara = 11;
    }
    void TearDown() override
    {
        InstalarOpcionesPartidoPrincipal(nullptr);
        EnlacePartido() = CEnlacePartido();
        PruebaPartido::TearDown();
    }
    COpcionesPartido m_principal;
};

TEST_F(PartidoEnVivo, AComputerMatchNobodyWatchesOpensNothing)
{
    CContextoJuego::m_bMostrarPartidos = 1;
    m_principal.m_nModo = COpcionesPartido::kModoVer3D;
    CPartido p = NuevoPartido();
    p.Jugar(true, false);
    EXPECT_TRUE(g_Pantallas.empty());
    EXPECT_EQ(p.m_bJugado, 1);
    // The machine has no 3D: the user's mode comes back as "no simulator".
    EXPECT_EQ(m_principal.m_nModo, COpcionesPartido::kModoSinSimulador);
    EXPECT_EQ(CControlPartido::s_bSimulacionRapida, 0);
    EXPECT_EQ(CControlPartido::s_pOpcionesEnUso, nullptr);
}

// After a match the user's mode stays when the machine has 3D, or when it is the summary
// presentation with a 3D player linked; otherwise it comes back as "no simulator". A mode already
// "no simulator" does not ask the machine (its question reads the environment).
TEST_F(PartidoEnVivo, TheModeAfterAMatchFollowsTheMachine)
{
    class CMaquina : public CCapacidadesDelegadas {
    public:
        using CCapacidadesDelegadas::CCapacidadesDelegadas;
        bool Hay3D() override
        {
            ++m_nPreguntas;
            return m_b3D;
        }
        bool m_b3D = false;
        int m_nPreguntas = 0;
    };
    CMaquina maquina(CapacidadesPartido());
    CCapacidadesPartido* anterior = InstalarCapacidadesPartido(&maquina);
    const int modos[] = {COpcionesPartido::kModoSinSimulador, COpcionesPartido::kModo3D, COpcionesPartido::kModoRapido,
                         COpcionesPartido::kModoVer3D};
    for (int modo : modos)
        for (bool hay3D : {false, true})
            for (bool jugador3D : {false, true}) {
                SCOPED_TRACE(::testing::Message() << "mode " << modo << ", 3D " << hay3D << ", 3D player " << jugador3D);
                maquina.m_b3D = hay3D;
                maquina.m_nPreguntas = 0;
                EnlacePartido().m_pJugar3D = nullptr;
                if (jugador3D)
                    EnlacePartido().m_pJugar3D = [](CControlPartido&) {};
                m_principal.m_nModo = modo;
                CPartido p = NuevoPartido();
                p.Jugar(true, false);
                EXPECT_EQ(p.m_bJugado, 1);
                const bool queda = hay3D || (modo == COpcionesPartido::kModoRapido && jugador3D);
                EXPECT_EQ(m_principal.m_nModo, queda ? modo : COpcionesPartido::kModoSinSimulador);
                if (modo == COpcionesPartido::kModoSinSimulador) {
                    EXPECT_EQ(maquina.m_nPreguntas, 0);
                }
            }
    EnlacePartido().m_pJugar3D = nullptr;
    InstalarCapacidadesPartido(anterior);
}

TEST_F(PartidoEnVivo, AWatchedComputerMatchShowsThePanelHalfTimeAndTheEnd)
{
    CContextoJuego::m_bMostrarPartidos = 1;
    m_principal.m_nModo = COpcionesPartido::kModo3D;
    CPartido p = NuevoPartido();
    p.m_bVer = 1;
    p.Jugar(true, false);
    // The panel turns mode 0 into 3, or 4 without 3D; the quick simulation then
    // shows half time and the end of the match.
    EXPECT_EQ(g_Pantallas, (std::vector<int>{-1, 1, 6}));
    EXPECT_EQ(m_principal.m_nModo, COpcionesPartido::kModoSinSimulador);
    // Without the presentation flag it is played like any computer match.
    g_Pantallas.clear();
    CContextoJuego::m_bMostrarPartidos = 0;
    CPartido q = NuevoPartido();
    q.m_bVer = 1;
    q.Jugar(true, false);
    EXPECT_TRUE(g_Pantallas.empty());
}

// A screen at half time may change the line-ups (the match is loaded again after it): the second
// half's statistics follow them as they are then. Here the half-time screen takes every skill of a
// home player to 0, so that his mean is 0 and no involvement draw of the second half gives him a
// point.
TEST_F(PartidoEnVivo, TheSecondHalfsStatisticsFollowTheLineUpsTheHalfTimeScreenLeft)
{
    static uint32_t s_nPuntos;
    static uint16_t s_nId;
    s_nPuntos = 0;
    s_nId = 0;
    EnlacePartido().m_pEjecutarPantallas = [](CControlPartido& c, int tipo) {
        if (tipo == 1) {
            const CJugadorControl& e = c.m_aEquipos[0].m_aJugadores[6];
            s_nPuntos = e.m_Estadisticas.m_anContador[2];
            s_nId = e.m_nId;
            CJugador* j = CContextoJuego::m_pListaJugadores->GetJugador(e.m_nId);
            for (int q = 0; q < NUM_CUALIDADES; ++q)
                j->SetCualidad(q, 0);
        }
        return 0;
    };
    CContextoJuego::m_bMostrarPartidos = 1;
    m_principal.m_nModo = COpcionesPartido::kModo3D;
    int vistos = 0;  // matches in which he had points before half time
    for (uint32_t semilla = 1; semilla <= 20; ++semilla) {
        SCOPED_TRACE(semilla);
        klb_srand(semilla);
        // The player of that slot is the same in every match; his season's points before it.
        const uint32_t antes = Jugador(10109).m_Estadisticas.m_anContador[2];
        CPartido p = NuevoPartido();
        p.m_bVer = 1;
        p.Jugar(true, false);
        ASSERT_EQ(s_nId, 10109);
        EXPECT_EQ(Jugador(10109).m_Estadisticas.m_anContador[2] - antes, s_nPuntos);
        vistos += s_nPuntos > 0;
        m_principal.m_nModo = COpcionesPartido::kModo3D;
        FijarCalidad(kLocal, 70);
    }
    // He had points in the first half of most matches.
    EXPECT_GT(vistos, 10);
}

TEST_F(PartidoEnVivo, AHumanClubsMatchEndsWithItsBestPlayerMarked)
{
    HacerHumano(kVisitante);
    CContextoJuego::m_bMostrarPartidos = 1;
    for (uint32_t semilla = 1; semilla <= 20; ++semilla) {
        klb_srand(semilla * 2654435761u);
        g_Pantallas.clear();
        CPartido p = NuevoPartido();
        p.m_bProrroga = p.m_bPenaltis = 1;
        CContextoJuego::m_pPartidoActual = &p;
        {
            CControlPartido control;
            control.Jugar();
        }
        // No panel for a human club's match; the other period ends show no
        // screen in a quick-simulated match.
        EXPECT_EQ(g_Pantallas, (std::vector<int>{1, 6}));
        ASSERT_NE(p.m_nMejorJugador, 0) << semilla;
        const CEstadisticasPartidoJugador* mejor = p.BuscarJugador(p.m_nMejorJugador);
        ASSERT_NE(mejor, nullptr);
        EXPECT_EQ(mejor->m_Estadisticas.m_anContador[3], 1u);
        int marcados = 0;
        for (const CListaEstadisticasJugador* lista : {&p.m_aEstadisticasLocal, &p.m_aEstadisticasVisitante})
            for (const CEstadisticasPartidoJugador& e : *lista)
                marcados += static_cast<int>(e.m_Estadisticas.m_anContador[3]);
        EXPECT_EQ(marcados, 1);
        EXPECT_EQ(p.m_bJugado, 1);
    }
}

TEST_F(PartidoEnVivo, AFlowCodeFromAScreenEndsTheMatchAndRestoresTheMode)
{
    HacerHumano(kLocal);
    CContextoJuego::m_bMostrarPartidos = 1;
    m_principal.m_nModo = COpcionesPartido::kModoVer3D;
    g_nCodigoSalida = 20030;
    CPartido p = NuevoPartido();
    try {
        p.Jugar(true, false);
        ADD_FAILURE() << "the flow code did not travel";
    } catch (const CGFXException& e) {
        EXPECT_EQ(e.GetCode(), 20030);
    }
    EXPECT_EQ(m_principal.m_nModo, COpcionesPartido::kModoSinSimulador);
    EXPECT_EQ(CContextoJuego::m_nCambiosDia, 0u);
    EXPECT_EQ(CControlPartido::s_pOpcionesEnUso, nullptr);
}

TEST_F(PartidoEnVivo, TheFullSetUpReadsTheClubsTheStadiumAndTheRecord)
{
    HacerHumano(kLocal);
    CPartido p = NuevoPartido();
    p.m_nAsistencia = 80;
    p.m_nTerreno = 3;
    p.m_bProrroga = 1;
    p.m_nIdaLocal = 2;
    CEventoPartido gol{20210, kVisitante, 10101, CEventoPartido::kSegundaParte, 70, 0};
    p.SetEventos(&gol, 1);
    Equipo(kLocal).m_nLineaDefensa = 227;  // half the tactic grid
    Equipo(kVisitante).m_aEstilo[3] = 44;   // the fourth style value goes last
    Equipo(kVisitante).m_aMejores[0][0] = &Jugador(20210);
    Estadio(kLocal).m_nLargo = 100;
    CContextoJuego::m_pPartidoActual = &p;
    m_principal.m_nModo = COpcionesPartido::kModoVer3D;
    m_principal.m_abLadoMando[0] = 1;  // the human side is home: device moved there

    CControlPartido c;
    c.CopiarOpciones();
    c.Actualizar(true);
    EXPECT_EQ(c.m_Opciones.m_nCamara, 11);
    EXPECT_EQ(c.m_Opciones.m_abLadoMando[0], 0);
    EXPECT_EQ(c.m_Datos.m_nLargo, 100);
    EXPECT_EQ(c.m_Datos.m_nAforo, 40000);
    EXPECT_EQ(c.m_Datos.m_nTamano, 2);
    EXPECT_EQ(c.m_Datos.m_nAsistencia, 80);
    EXPECT_EQ(c.m_Datos.m_nTerreno, 3);
    EXPECT_EQ(c.m_Datos.m_nBarro, 1);
    EXPECT_EQ(c.m_bEstadioNacional, 1);
    EXPECT_EQ(c.m_bProrroga, 1);
    EXPECT_EQ(c.m_anIda[0], 2);
    EXPECT_STREQ(c.m_aEquipos[0].m_pszNombre, "LOCAL CF");
    EXPECT_EQ(c.m_aEquipos[0].m_bHumano, 1);
    EXPECT_EQ(c.m_aEquipos[0].m_bEnCasa, 1);
    EXPECT_EQ(c.m_aEquipos[1].m_bEnCasa, 0);
    EXPECT_EQ(c.m_aEquipos[0].m_nLineaDefensa, 50);
    EXPECT_EQ(c.m_aEquipos[1].m_anValores[6], 44);
    EXPECT_STREQ(c.m_aEquipos[1].m_aszTacticas[3], "4-4-2");  // one block repeated
    EXPECT_EQ(c.m_aEquipos[1].m_aTiradores[0][0], 9);  // the tenth present player
    EXPECT_EQ(c.m_aEquipos[1].m_aTiradores[0][1], -1);
    EXPECT_EQ(c.m_aEquipos[0].m_aJugadores[0].m_nId, 10101);
    EXPECT_NE(c.m_aEquipos[0].m_aJugadores[0].m_apPosiciones[0], nullptr);  // built for the simulator
    EXPECT_EQ(c.m_aEquipos[0].m_aJugadores[5].m_nCondicion, 90);
    ASSERT_EQ(c.m_aEventos.GetNum(), 1);
    EXPECT_EQ(c.m_aEventos[0].m_nTipo, CEventoControl::kSegundaParte);
    EXPECT_EQ(c.m_aEventos[0].m_nMinuto, 70);
    EXPECT_EQ(c.GolesVisitante(), 1);

    // Settling writes the configuration back and each player's condition, capped at 99.
    c.m_Opciones.m_nCamara = 4;
    c.m_aEquipos[0].m_aJugadores[5].m_nCondicion = 140;
    c.Liquidar();
    EXPECT_EQ(m_principal.m_nCamara, 4);
    EXPECT_EQ(Jugador(10106).m_nForma2, 99);
    EXPECT_EQ(p.m_nGolesVisitante, 1);
}

// The match entry's position tables are the slot's stored positions of the club's tactic blocks,
// from the 454 by 275 tactic grid to the pitch in 16.16 metres: x from the pitch's middle towards
// the opponents' goal, y positive towards the grid's top edge; a value off the grid is taken at its
// edge. A club with one block plays every tactic with it; a club with four, each its own.
TEST_F(PartidoEnVivo, ThePositionTablesAreTheTacticsPositionsOnThePitch)
{
    HacerHumano(kLocal);
    Estadio(kLocal).m_nLargo = 105;
    Estadio(kLocal).m_nAncho = 70;
    constexpr int32_t kM = 65536;
    struct Caso {
        int slot, zona;
        int16_t ataqueX, ataqueY, defensaX, defensaY;
        int32_t x[2], y[2];  // attacking table, then defending, in 16.16 metres
    };
    const Caso casos[] = {
        // The grid's corners and middle.
        {1, 0, 0, 0, 454, 275, {-105 * kM / 2, 105 * kM / 2}, {35 * kM, -35 * kM}},
        {4, 7, 227, 55, 227, 220, {0, 0}, {21 * kM, -21 * kM}},
        // Off the grid: at its edge.
        {10, 19, -20, 600, 900, -5, {-105 * kM / 2, 105 * kM / 2}, {-35 * kM, 35 * kM}},
        // A value between whole metres keeps its fraction: 100 units are 23.127... m from the goal line.
        {0, 12, 100, 137, 100, 138, {static_cast<int32_t>(105LL * kM * 100 / 454 - 105 * kM / 2),
                                     static_cast<int32_t>(105LL * kM * 100 / 454 - 105 * kM / 2)},
         {static_cast<int32_t>(35LL * kM - 70LL * kM * 137 / 275), static_cast<int32_t>(35LL * kM - 70LL * kM * 138 / 275)}},
    };
    // The home club gets four blocks; block t's values are the case's shifted by t units of x.
    Equipo(kLocal).m_aTacticas.SetSize(CJugadorControl::kNumTacticas);
    for (int t = 0; t < CJugadorControl::kNumTacticas; ++t)
        for (const Caso& c : casos)
            for (CEquipo* club : {&Equipo(kLocal), &Equipo(kVisitante)}) {
                if (club == &Equipo(kVisitante) && t > 0)
                    continue;
                CEntradaTactica& e = club->m_aTacticas[t].m_aEntradas[c.slot];
                CTactica::ArrayEntrada(e, 0)[c.zona] = c.ataqueX;
                CTactica::ArrayEntrada(e, 1)[c.zona] = c.ataqueY;
                CTactica::ArrayEntrada(e, 2)[c.zona] = c.defensaX;
                CTactica::ArrayEntrada(e, 3)[c.zona] = c.defensaY;
                // Only block t of the home club carries its shift, at x = 227 (the middle).
                if (club == &Equipo(kLocal) && t > 0 && c.ataqueX == 227)
                    CTactica::ArrayEntrada(e, 0)[c.zona] = static_cast<int16_t>(227 + t);
                // The slot's defending point (the board's place of the player): 100 + t units along.
                e.m_nDefensaX = static_cast<int16_t>(100 + t);
                e.m_nDefensaY = 55;
            }
    CPartido p = NuevoPartido();
    CContextoJuego::m_pPartidoActual = &p;
    m_principal.m_nModo = COpcionesPartido::kModoVer3D;
    CControlPartido c;
    c.CopiarOpciones();
    c.Actualizar(true);
    ASSERT_EQ(c.m_Datos.m_nLargo, 105);
    ASSERT_EQ(c.m_Datos.m_nAncho, 70);
    for (int lado = 0; lado < 2; ++lado)
        for (int t = 0; t < CJugadorControl::kNumTacticas; ++t)
            for (const Caso& k : casos) {
                const CJugadorControl& e = c.m_aEquipos[lado].m_aJugadores[k.slot];
                for (int tabla = 0; tabla < 2; ++tabla) {
                    const CPuntoFijo* puntos = e.m_apPosiciones[2 * t + tabla];
                    ASSERT_NE(puntos, nullptr);
                    int32_t x = k.x[tabla];
                    if (lado == 0 && t > 0 && tabla == 0 && k.ataqueX == 227)
                        x = static_cast<int32_t>(105LL * kM * (227 + t) / 454 - 105 * kM / 2);
                    EXPECT_EQ(puntos[k.zona].x, x) << "side " << lado << " tactic " << t << " slot " << k.slot << " table " << tabla;
                    EXPECT_EQ(puntos[k.zona].y, k.y[tabla]) << "side " << lado << " tactic " << t << " slot " << k.slot << " table " << tabla;
                }
            }
    // The start position of each tactic is the slot's defending point of that block (the away club
    // plays every tactic with its one block).
    for (int lado = 0; lado < 2; ++lado)
        for (int t = 0; t < CJugadorControl::kNumTacticas; ++t)
            for (const Caso& k : casos) {
                const int bloque = lado == 0 ? t : 0;
                const CPuntoFijo& inicio = c.m_aEquipos[lado].m_aJugadores[k.slot].m_aInicio[t];
                EXPECT_EQ(inicio.x, static_cast<int32_t>(105LL * kM * (100 + bloque) / 454 - 105 * kM / 2))
                    << "side " << lado << " tactic " << t << " slot " << k.slot;
                EXPECT_EQ(inicio.y, 35 * kM - 70 * kM / 5) << "side " << lado << " tactic " << t;
            }
    // The quick simulation builds no tables.
    CContextoJuego::m_pPartidoActual = &p;
    m_principal.m_nModo = COpcionesPartido::kModoSinSimulador;
    CControlPartido rapido;
    rapido.CopiarOpciones();
    rapido.Actualizar(true);
    EXPECT_EQ(rapido.m_aEquipos[0].m_aJugadores[1].m_apPosiciones[0], nullptr);
    CContextoJuego::m_pPartidoActual = nullptr;
}

// A club of two or three blocks plays each of its tactics with its own block, and a tactic it has
// no block for with its first: the start positions and the names the live match takes.
TEST_F(PartidoEnVivo, AClubOfTwoOrThreeTacticsPlaysEachOfThem)
{
    constexpr int32_t kM = 65536;
    for (int bloques : {2, 3}) {
        SCOPED_TRACE(::testing::Message() << bloques << " blocks");
        CEquipo& club = Equipo(kVisitante);
        club.m_aTacticas.SetSize(1);
        club.m_aTacticas.SetSize(bloques);
        static const char* const kNombres[3] = {"4-4-2", "5-4-1", "3-4-3"};
        for (int t = 0; t < bloques; ++t) {
            if (t > 0)
                club.m_aTacticas[t] = club.m_aTacticas[0];
            club.m_aTacticas[t].SetNombre(kNombres[t]);
            // Block t stands the slot-4 man 100 + 10 t units from his own goal line.
            club.m_aTacticas[t].m_aEntradas[4].m_nDefensaX = static_cast<int16_t>(100 + 10 * t);
        }
        CPartido p = NuevoPartido();
        CContextoJuego::m_pPartidoActual = &p;
        m_principal.m_nModo = COpcionesPartido::kModoVer3D;
        CControlPartido c;
        c.CopiarOpciones();
        c.Actualizar(true);
        for (int t = 0; t < CJugadorControl::kNumTacticas; ++t) {
            const int bloque = t < bloques ? t : 0;
            EXPECT_EQ(c.m_aEquipos[1].m_aJugadores[4].m_aInicio[t].x,
                      static_cast<int32_t>(105LL * kM * (100 + 10 * bloque) / 454 - 105 * kM / 2))
                << "tactic " << t;
            EXPECT_STREQ(c.m_aEquipos[1].m_aszTacticas[t], kNombres[bloque]) << "tactic " << t;
        }
        CContextoJuego::m_pPartidoActual = nullptr;
    }
}

// Every present slot of two live matches has the same start positions and position tables.
void MismasTablas(const CControlPartido& a, const CControlPartido& b, const char* paso)
{
    for (int lado = 0; lado < 2; ++lado)
        for (int h = 0; h < CEquipoControl::kNumJugadores; ++h) {
            const CJugadorControl& x = a.m_aEquipos[lado].m_aJugadores[h];
            const CJugadorControl& y = b.m_aEquipos[lado].m_aJugadores[h];
            ASSERT_EQ(x.m_nId, y.m_nId) << paso << ": side " << lado << " slot " << h;
            if (!x.Presente())
                continue;
            EXPECT_EQ(std::memcmp(x.m_aInicio, y.m_aInicio, sizeof x.m_aInicio), 0)
                << paso << ": side " << lado << " slot " << h;
            for (int t = 0; t < CJugadorControl::kNumTablas; ++t) {
                ASSERT_NE(x.m_apPosiciones[t], nullptr) << paso;
                ASSERT_NE(y.m_apPosiciones[t], nullptr) << paso;
                EXPECT_EQ(std::memcmp(x.m_apPosiciones[t], y.m_apPosiciones[t],
                                      sizeof(CPuntoFijo) * CJugadorControl::kPuntosTabla),
                          0)
                    << paso << ": side " << lado << " slot " << h << " table " << t;
            }
        }
}

// During a 3D match the live match is updated again and again; the position tables are made
// again only when what they come from changed, and each update leaves them as a live match set
// up afresh at that moment has them: after the computer club reworks its copy for a man sent off
// and gives it a type, after the human club's copy is written in place, after a slot is emptied
// and filled again, on another pitch and once the copies are gone.
TEST_F(PartidoEnVivo, EachUpdateLeavesThePositionTablesOfTheTacticsInPlay)
{
    HacerHumano(kLocal);
    CPartido p = NuevoPartido();
    CContextoJuego::m_pPartidoActual = &p;
    m_principal.m_nModo = COpcionesPartido::kModoVer3D;
    Equipo(kLocal).GuardarTacticas();
    Equipo(kVisitante).GuardarTacticas();
    CControlPartido vivo;
    vivo.CopiarOpciones();
    vivo.Actualizar(true);
    auto comprobar = [&](const char* paso, bool completo = false) {
        vivo.Actualizar(completo);
        CControlPartido nuevo;
        nuevo.CopiarOpciones();
        nuevo.Actualizar(true);
        MismasTablas(vivo, nuevo, paso);
    };
    // Nothing changed: the same tables, not made again.
    CJugadorControl& delantero = vivo.m_aEquipos[1].m_aJugadores[9];
    const CPuntoFijo* tabla = delantero.m_apPosiciones[0];
    const std::vector<CPuntoFijo> antes(tabla, tabla + CJugadorControl::kPuntosTabla);
    delantero.m_apPosiciones[0][3].x ^= 1;
    vivo.Actualizar(false);
    EXPECT_EQ(delantero.m_apPosiciones[0], tabla);
    EXPECT_EQ(delantero.m_apPosiciones[0][3].x, antes[3].x ^ 1) << "an update with nothing changed makes none";
    delantero.m_apPosiciones[0][3].x ^= 1;
    comprobar("unchanged");
    // The away club loses its number 10: its copy is reworked for ten, then typed at minute 50.
    Equipo(kVisitante).CambioTacticoPartido(3, 9, 20);
    comprobar("sent off");
    Equipo(kVisitante).CambioTacticoPartido(0, 0, 50);
    ASSERT_EQ(Equipo(kVisitante).m_aCopiasTacticas[0]->m_nTipo, 1);
    comprobar("review");
    EXPECT_NE(std::memcmp(antes.data(), delantero.m_apPosiciones[0], sizeof(CPuntoFijo) * antes.size()), 0)
        << "the typed shape reached the pitch";
    // The human club's copy written in place, a value of one zone.
    CTactica::ArrayEntrada(Equipo(kLocal).m_aCopiasTacticas[0]->m_aEntradas[4], 3)[7] = 200;
    comprobar("copy written");
    // A slot emptied (its player injured), then filled again with him.
    CJugador& medio = Jugador(10106);
    medio.m_Lesion.m_nSemanas = medio.m_Lesion.m_nTotal = 3;
    comprobar("slot emptied");
    ASSERT_EQ(vivo.m_aEquipos[0].m_aJugadores[5].m_apPosiciones[0], nullptr);
    medio.m_Lesion.m_nSemanas = medio.m_Lesion.m_nTotal = 0;
    comprobar("slot filled");
    // Another pitch.
    Estadio(kLocal).m_nLargo = 100;
    Estadio(kLocal).m_nAncho = 64;
    comprobar("pitch", true);
    ASSERT_EQ(vivo.m_Datos.m_nLargo, 100);
    // After the match the stored blocks again.
    Equipo(kLocal).LiberarCopiasTacticas();
    Equipo(kVisitante).LiberarCopiasTacticas();
    comprobar("copies gone");
    CContextoJuego::m_pPartidoActual = nullptr;
    for (uint32_t& x : g_aExpulsados)
        x = 0;
}

std::vector<std::pair<uint32_t, uint32_t>> g_Avisos;  // (club, notice type)

// The record's goals come back into the live list with their absolute minutes, whatever minute of
// its period a goal fell in: the first minute of a later half (minute 0 of the period), added time
// past 45, and a shoot-out kick without a minute. A first-half goal stored at minute 0 (a record
// saved before first-minute goals were booked at minute 1) comes back as the first minute's, not
// as the shoot-out kick's mark.
TEST_F(PartidoEnVivo, TheRecordsGoalsComeBackWithTheirMinutes)
{
    CPartido p = NuevoPartido();
    const struct {
        int32_t tipo;
        uint8_t minuto;
        int32_t vuelve;
    } goles[] = {
        {CEventoPartido::kPrimeraParte, 0, 1},    {CEventoPartido::kPrimeraParte, 1, 1},
        {CEventoPartido::kPrimeraParte, 44, 44},  {CEventoPartido::kPrimeraParte, 48, 48},
        {CEventoPartido::kSegundaParte, 45, 45},  {CEventoPartido::kSegundaParte, 46, 46},
        {CEventoPartido::kSegundaParte, 93, 93},  {CEventoPartido::kProrroga1, 90, 90},
        {CEventoPartido::kProrroga1, 104, 104},   {CEventoPartido::kProrroga2, 105, 105},
        {CEventoPartido::kProrroga2, 121, 121},   {CEventoPartido::kPenalti, 0, 0},
    };
    for (const auto& g : goles) {
        CEventoPartido e;
        e.m_nTipo = g.tipo;
        e.m_nMinuto = g.minuto;
        e.m_nEquipo = static_cast<uint16_t>(p.m_nLocal);
        p.m_aEventos.Anadir(e);
    }
    CContextoJuego::m_pPartidoActual = &p;
    CControlPartido c;
    c.m_Opciones.m_nModo = COpcionesPartido::kModoSinSimulador;
    c.CargarDesdePartido();
    ASSERT_EQ(static_cast<size_t>(c.m_aEventos.GetNum()), std::size(goles));
    for (size_t i = 0; i < std::size(goles); ++i) {
        EXPECT_EQ(c.m_aEventos[static_cast<int>(i)].m_nTipo, goles[i].tipo - 1) << i;
        EXPECT_EQ(c.m_aEventos[static_cast<int>(i)].m_nMinuto, goles[i].vuelve) << i;
    }
    CContextoJuego::m_pPartidoActual = nullptr;
}

TEST_F(PartidoEnVivo, AHumanManagerHearsOfAWeakLine)
{
    HacerHumano(kLocal);
    g_Avisos.clear();
    EnlacePartido().m_pEnviarAviso = [](CEquipo* e, uint32_t tipo) { g_Avisos.emplace_back(e->m_nId, tipo); };
    // Every outfield player of the home side back in his own third: no attack.
    for (int i = 1; i < 11; ++i) {
        CEntradaTactica& e = Equipo(kLocal).m_aTacticas[0].m_aEntradas[i];
        e.m_nDefensaX = 20;
        e.m_nAtaqueX = 60;
    }
    CPartido p = NuevoPartido();
    CContextoJuego::m_pPartidoActual = &p;
    CControlPartido c;
    c.m_Opciones.m_nModo = COpcionesPartido::kModoSinSimulador;
    c.CargarDesdePartido();
    c.CalcularGoles();
    EXPECT_EQ(g_Avisos, (std::vector<std::pair<uint32_t, uint32_t>>{{kLocal, 1437}}));
    // The computer club hears nothing of its lines.
    g_Avisos.clear();
    c.CalcularGoles();
    EXPECT_EQ(g_Avisos.size(), 1u);
}

}  // namespace

namespace {

// A live match set up in full from a new fixture between the two clubs, made the current match, as
// the match day sets one up: the clubs and players as the test left them. The current match is let
// go at the end of the test (it was left pointing at the test's own record).
class MontajeEnVivo : public PartidoEnVivo {
protected:
    void TearDown() override
    {
        CContextoJuego::m_pPartidoActual = nullptr;
        m_pControl.reset();
        m_pPartido.reset();
        PartidoEnVivo::TearDown();
    }
    const CControlPartido& Montar()
    {
        m_pPartido = std::make_unique<CPartido>(NuevoPartido());
        CContextoJuego::m_pPartidoActual = m_pPartido.get();
        m_pControl = std::make_unique<CControlPartido>();
        m_pControl->CopiarOpciones();
        m_pControl->Actualizar(true);
        return *m_pControl;
    }
    std::unique_ptr<CPartido> m_pPartido;
    std::unique_ptr<CControlPartido> m_pControl;
};

// The set-up leaves a slot empty when its player cannot play: his combined
// state counts, so an injury or a call-up empties the slot even while his
// competition state is still 0; a booking does not.
TEST_F(MontajeEnVivo, TheSetUpEmptiesTheSlotOfAPlayerWhoCannotPlay)
{
    CJugador& reservado = Jugador(10102);
    reservado.m_nEstado = 6;
    CJugador& sancionado = Jugador(10103);
    sancionado.m_nEstado = 2;
    CJugador& lesionado = Jugador(10104);
    lesionado.m_Lesion.m_nSemanas = lesionado.m_Lesion.m_nTotal = 3;
    CJugador& convocado = Jugador(10105);
    auto* incidencia = new CIncidencia();
    incidencia->m_Fecha = *CContextoJuego::m_pFechaActual;
    convocado.SetIncidencia(incidencia);

    const CControlPartido& c = Montar();
    const struct {
        int hueco;
        uint16_t id;  // 0: the slot is empty
    } casos[] = {{1, 10101}, {2, 10102}, {3, 0}, {4, 0}, {5, 0}, {6, 10106}};
    for (const auto& k : casos)
        EXPECT_EQ(c.m_aEquipos[0].m_aJugadores[k.hueco - 1].m_nId, k.id) << "slot " << k.hueco;
}

// The figure's look comes into the line-up slot by meaning (skin, hair colour, hair style, beard,
// shirt number), each from its own field of the player record; the birth, foot and penalty bytes
// beside them in the slot stay what they are.
TEST_F(MontajeEnVivo, TheSetUpTakesTheFiguresLookByMeaning)
{
    const struct {
        int hueco;
        uint32_t id;
        uint8_t piel, colorPelo, tipoPelo, barba, dorsal, pie, penaltis;
        uint16_t nacido;
    } casos[] = {{1, 10101, 3, 5, 6, 2, 17, 1, 88, 1977}, {2, 10102, 1, 2, 7, 4, 4, 2, 12, 1982}};
    for (const auto& k : casos) {
        CJugador& j = Jugador(k.id);
        j.m_nPiel = k.piel;
        j.m_nColorPelo = k.colorPelo;
        j.m_nTipoPelo = k.tipoPelo;
        j.m_nTipoBarba = k.barba;
        j.m_nDorsal = k.dorsal;
        j.m_nPie = k.pie;
        j.m_nPenaltis = k.penaltis;
        j.m_FechaNacimiento.m_nAno = static_cast<int16_t>(k.nacido);
    }
    const CControlPartido& c = Montar();
    for (const auto& k : casos) {
        const CJugadorControl& e = c.m_aEquipos[0].m_aJugadores[k.hueco - 1];
        ASSERT_EQ(e.m_nId, k.id) << "slot " << k.hueco;
        EXPECT_EQ(e.m_nPiel, k.piel) << "slot " << k.hueco;
        EXPECT_EQ(e.m_nColorPelo, k.colorPelo) << "slot " << k.hueco;
        EXPECT_EQ(e.m_nTipoPelo, k.tipoPelo) << "slot " << k.hueco;
        EXPECT_EQ(e.m_nTipoBarba, k.barba) << "slot " << k.hueco;
        EXPECT_EQ(e.m_nDorsal, k.dorsal) << "slot " << k.hueco;
        EXPECT_EQ(e.m_anBytes[0], k.pie) << "slot " << k.hueco;
        EXPECT_EQ(e.m_anBytes[1], k.penaltis) << "slot " << k.hueco;
        EXPECT_EQ(e.m_nNacimiento, k.nacido % 100) << "slot " << k.hueco;
    }
}

}  // namespace
