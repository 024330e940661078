// The penalty kick: the nine places it is aimed at, the place a human chooses with the direction
// buttons, the taker's kick at one of them (a human's record starts when he presses), and the kick
// struck by his record's kick step from the spot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "core/jugador.h"
#include "entorno_simulador.h"
#include "simulator/animacionessim.h"
#include "simulator/behaviour/figurajugador.h"

namespace {

using simtest::CPartidoPrueba;

TEST(Penaltis, LosNueveSitiosDeLaPorteria)
{
    const float esperado[9][3] = {{0, -3, 1.0f}, {0, -2.5f, 1.0f}, {0, 3, 1.0f},   {0, -3, 0.6f}, {0, 2.5f, 0.6f},
                                  {0, 3, 0.6f},  {0, -3, 0.2f},    {0, 3, 0.2f}, {0, 3, 0.2f}};
    for (int i = 0; i < 9; ++i) {
        const C3DPoint& p = CJugadorSim::PuntosPenalti[i];
        EXPECT_FLOAT_EQ(p.x, esperado[i][0]) << i;
        EXPECT_FLOAT_EQ(p.y, esperado[i][1]) << i;
        EXPECT_FLOAT_EQ(p.z, esperado[i][2]) << i;
        EXPECT_NE(p.y, 0.0f) << "nothing down the middle";
    }
}

TEST(Penaltis, ElSitioQueEligenLosBotones)
{
    // {buttons 0..3, attack sign, goalkeeper, place}.
    struct Caso {
        bool b0, b1, b2, b3;
        int sentido;
        bool portero;
        int sitio;
    };
    const Caso casos[] = {
        {false, false, false, false, 1, false, 4},  // the shot button alone
        {false, false, false, false, -1, true, 4},
        {false, false, true, false, 1, false, 5},   {true, false, false, false, 1, false, 3},
        {false, false, true, false, -1, false, 3},  {true, false, false, false, -1, false, 5},
        {false, true, false, false, 1, false, 1},   {false, false, false, true, 1, false, 7},
        {true, true, false, false, 1, false, 0},    {false, false, true, true, 1, false, 8},
        {true, false, false, true, -1, false, 8},   {true, false, true, false, 1, false, 4},  // both sideways
        {true, false, false, false, 1, true, 5},    {false, false, true, false, 1, true, 3},  // the keeper mirrored
        {true, false, false, false, -1, true, 3},   {false, true, true, false, -1, true, 2},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CJugadorSim::IndicePenalti(c.b0, c.b1, c.b2, c.b3, c.sentido, c.portero), c.sitio)
            << c.b0 << c.b1 << c.b2 << c.b3 << " sign " << c.sentido << " keeper " << c.portero;
}

// A penalty for side 0 (attacking +x in period 0) about to be taken by `t`: the ball on the spot,
// the taker named and both sides placed for it; the spot.
C3DPoint PonerPenalti(CSimulador& s, CJugadorSim& t)
{
    const C3DPoint spot(s.m_fMitadLargo - 11.0f, 0.0f, 0.0f);
    s.m_nEstado = CSimulador::kPenalti;
    s.m_nLadoSaque = 0;
    s.m_Balon.SoltarPoseedor();
    s.m_Balon.m_vPuntoSaque = spot;
    s.m_Balon.ColocarEn(spot);
    s.m_pEjecutor = &t;
    for (CEquipoSim& q : s.m_aEquipos)
        q.ColocarJugadores();
    return spot;
}

// A penalty for side 0 (attacking +x in period 0) taken by player 7, human-controlled through
// input 0 with the given buttons held, or by the computer; the target the kick is aimed at, after
// at most `ticks` of his moves, and the tick his kick began (his record started, or the strike).
bool Lanzar(CPartidoPrueba& p, bool humano, std::initializer_list<int> botones, int ticks, C3DPoint& objetivo,
            int* inicio = nullptr)
{
    CSimulador& s = *p.sim;
    s.m_nPeriodo = 0;
    CEquipoSim& e = s.m_aEquipos[0];
    CJugadorSim& t = e.m_aJugadores[7];
    std::memset(s.m_abTeclas, 0, sizeof s.m_abTeclas);
    if (humano) {
        s.m_abEquipoMando[0] = 0;
        e.m_nControladores = 1;
        e.m_apControlado[0] = &t;
        for (int b : botones)
            s.m_abTeclas[0][b] = 1;
    }
    PonerPenalti(s, t);
    s.m_Balon.m_pTirador = nullptr;
    for (int k = 0; k < ticks; ++k) {
        t.Mover();
        if (inicio && *inicio < 0 && (t.m_nGolpeFigura == CJugadorSim::kGolpePenalti || s.m_Balon.m_pTirador == &t))
            *inicio = k;
        if (s.m_Balon.m_pTirador == &t) {
            objetivo = s.m_Balon.m_vObjetivoGolpe;
            return true;
        }
    }
    return false;
}

TEST(Penaltis, ElHumanoTiraAlPulsarYElOrdenadorAUnoDeLosNueve)
{
    const C3DPoint meta(52.5f, 0.0f, 0.0f);
    // {buttons held with the shot button, place}.
    struct Caso {
        std::initializer_list<int> botones;
        int sitio;
    };
    const Caso casos[] = {{{5}, 4}, {{5, 2}, 5}, {{5, 0, 1}, 0}, {{5, 3}, 7}};
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        C3DPoint objetivo;
        int inicio = -1;
        ASSERT_TRUE(Lanzar(p, true, c.botones, 60, objetivo, &inicio));
        EXPECT_GE(inicio, 0);
        EXPECT_LT(inicio, 3) << "a human's kick starts as soon as he presses";
        const C3DPoint esperado = meta + CJugadorSim::PuntosPenalti[c.sitio];
        EXPECT_LT(objetivo.DistanciaXY(esperado), 1e-3f) << c.sitio;
        EXPECT_NEAR(objetivo.z, esperado.z, 1e-3f) << c.sitio;
    }
    // Without the shot button he waits (up to his 450 ticks).
    {
        CPartidoPrueba p;
        C3DPoint objetivo;
        EXPECT_FALSE(Lanzar(p, true, {2}, 300, objetivo));
    }
    // The computer taker waits his pause and aims at one of the nine.
    std::set<int> vistos;
    for (uint32_t semilla = 1; semilla <= 12; ++semilla) {
        CPartidoPrueba p(COpcionesPartido::kModoVer3D, 0, semilla);
        C3DPoint objetivo;
        ASSERT_TRUE(Lanzar(p, false, {}, 400, objetivo));
        int sitio = -1;
        for (int i = 0; i < 9; ++i)
            if ((objetivo - (meta + CJugadorSim::PuntosPenalti[i])).Modulo() < 1e-3f)
                sitio = i;
        EXPECT_GE(sitio, 0) << objetivo.x << " " << objetivo.y << " " << objetivo.z;
        vistos.insert(sitio);
    }
    EXPECT_GE(vistos.size(), 3u) << "his places vary";
}

// The computer's penalty taker plays the quick strike of his other foot's side (record 194 for a
// right-footed man, 193 for a left-footed one) from the spot: the ball lies there through the
// run-up, the goalkeeper waits on his line, and at the record's kick step it leaves at the chosen
// place, 83 degrees off the vertical, no faster than 150 km/h (the place is under 30 m away).
TEST(Penaltis, ElPenaltiSaleDelRegistroDelLanzador)
{
    for (int semilla = 1; semilla <= 8; ++semilla) {
        const bool zurdo = semilla > 4;
        SCOPED_TRACE(testing::Message() << "seed " << semilla << (zurdo ? ", left-footed" : ", right-footed"));
        CJugador ficha;  // his record in the game, outliving the match
        ficha.m_nPie = zurdo ? CJugador::kPieIzquierdo : 0;
        CPartidoPrueba p(COpcionesPartido::kModoVer3D, 0, static_cast<uint32_t>(semilla));
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        CEquipoSim& e = s.m_aEquipos[0];
        CJugadorSim& t = e.m_aJugadores[7];
        ASSERT_TRUE(t.MarchaPorFigura());
        p.control->m_aEquipos[0].m_aJugadores[t.m_nIndice].m_pJugador = &ficha;
        const int esperado = zurdo ? 193 : 194;
        const C3DPoint spot = PonerPenalti(s, t);
        CJugadorSim& portero = s.m_aEquipos[1].m_aJugadores[0];
        s.m_Balon.m_pTirador = nullptr;
        int registro = -1, frames = 0;
        bool golpeado = false;
        for (int k = 0; k < 500 && !golpeado; ++k) {
            t.Mover();
            portero.Mover();
            golpeado = s.m_Balon.m_pTirador == &t;
            if (t.m_nGolpeFigura == CJugadorSim::kGolpePenalti) {
                registro = t.Figura()->RegistroActual();
                ++frames;
                ASSERT_EQ(registro, esperado);
                EXPECT_LT(s.m_Balon.m_vPos.DistanciaXY(spot), 1e-4f) << "still on the spot";
                EXPECT_EQ(portero.m_bEstiradaPenalti, 0) << "no dive before the kick";
            }
        }
        ASSERT_TRUE(golpeado);
        ASSERT_GE(registro, 0) << "struck by his record";
        EXPECT_GT(frames, 3) << "after the record's run-up";
        const C3DPoint objetivo = s.m_Balon.m_vObjetivoGolpe;
        bool sitio = false;
        for (const C3DPoint& q : CJugadorSim::PuntosPenalti)
            sitio = sitio || objetivo.Distancia(C3DPoint(s.m_fMitadLargo, 0.0f, 0.0f) + q) < 1e-3f;
        EXPECT_TRUE(sitio);
        C3DPoint v = s.m_Balon.CalcularVelocidadPase(objetivo, CJugadorSim::kElevacionPenalti * 3.14159265f / 180.0f);
        const float tope = 150.0f * 1000.0f / 3600.0f / 30.0f;
        if (v.Modulo() > tope)
            v = v * (tope / v.Modulo());
        EXPECT_LT((s.m_Balon.m_vVel - v).Modulo(), 0.05f);
        EXPECT_LE(s.m_Balon.m_vVel.Modulo(), tope + 1e-3f);
    }
}

}  // namespace

namespace {

// The taker's block on controlling a ball after his kick: 14 + 4 x draw / 32000 ticks.
TEST(Penaltis, ElBloqueoDelLanzadorTrasSuTiro)
{
    const struct {
        int sorteo;
        float ticks;
    } casos[] = {{0, 14.0f}, {8000, 15.0f}, {16000, 16.0f}, {24000, 17.0f}, {32000, 18.0f}};
    for (const auto& c : casos)
        EXPECT_FLOAT_EQ(CJugadorSim::BloqueoContactoPenalti(c.sorteo), c.ticks) << c.sorteo;
}

// A computer penalty: the taker's block is set as his kick begins and counts down a tick at a time;
// the computer's goalkeeper does nothing (no wait flag, no dive) until the taker's record is three
// frames from its end and the ball has left the spot.
TEST(Penaltis, ElPorteroEsperaAlFinalDeLaPatada)
{
    int vistos = 0;
    for (uint32_t semilla = 1; semilla <= 6; ++semilla) {
        SCOPED_TRACE(semilla);
        CPartidoPrueba p(COpcionesPartido::kModoVer3D, 0, semilla);
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        CEquipoSim& e = s.m_aEquipos[0];
        CJugadorSim& t = e.m_aJugadores[7];
        ASSERT_TRUE(t.MarchaPorFigura());
        const C3DPoint spot = PonerPenalti(s, t);
        CJugadorSim& portero = s.m_aEquipos[1].m_aJugadores[0];
        portero.m_bEsperaSaque = 0;
        int bloqueos = 0;
        float bloqueo = 0.0f;
        bool movido = false, antesDelFinal = false;
        for (int k = 0; k < 600 && !movido; ++k) {
            t.Mover();
            portero.Mover();
            if (bloqueo > 0.0f) {
                EXPECT_FLOAT_EQ(t.m_fBloqueoContacto, std::max(0.0f, bloqueo - 1.0f)) << "a tick at a time";
            } else if (t.m_fBloqueoContacto > 0.0f) {
                EXPECT_GE(t.m_fBloqueoContacto, 14.0f);
                EXPECT_LE(t.m_fBloqueoContacto, 18.0f);
                ++bloqueos;
            }
            bloqueo = t.m_fBloqueoContacto;
            const CFiguraJugador* f = t.Figura();
            const int r = f->RegistroActual();
            const CAnimacionSim* a = r >= 0 ? f->m_pAnimaciones->ObtenerAnimacion(r) : nullptr;
            const bool alFinal = a && CJugadorSim::TipoDePatada(f->TipoActual()) &&
                                 f->m_Esq.GetFrameCnt() >= a->GetNumFrames() - 3;
            // Struck: the ball has its velocity (only the simulator's ball step moves it).
            const bool fuera = !s.m_Balon.Parado() || s.m_Balon.m_vPos.DistanciaXY(spot) > 1e-3f;
            if (fuera && !alFinal && CJugadorSim::TipoDePatada(f->TipoActual()))
                antesDelFinal = true;
            movido = portero.m_bEsperaSaque || portero.m_bEstiradaPenalti;
            if (movido) {
                EXPECT_TRUE(alFinal) << "tick " << k;
                EXPECT_TRUE(fuera) << "tick " << k;
            } else if (fuera && alFinal) {
                ADD_FAILURE() << "he waited past the end of the kick, tick " << k;
            }
        }
        EXPECT_TRUE(movido);
        EXPECT_EQ(bloqueos, 1) << "set once, as his kick begins";
        vistos += antesDelFinal ? 1 : 0;
    }
    EXPECT_GT(vistos, 0) << "the ball leaves before the record's last frames, and he waits for them";
}

}  // namespace
