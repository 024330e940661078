// The computer ball holder's decisions: the shot, the dribbling plan's steps, the evasion, the
// pass of the plan with its checks, the long ball out of his own end and the run on goal; each
// case worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "entorno_simulador.h"
#include "platform/lienzo/aleatorio.h"
#include "platform/win/crt.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

using simtest::CPartidoPrueba;

constexpr float kGradoDecision = 3.14159265358979f / 180.0f;

// Open play in the first period: side 0 attacks +x (their goal centre at (52.5, 0)). Side 0 stands
// deep in its own half, side 1 far behind the holder and wide (its goalkeeper on his line); their
// offside line is on their goal line. The holder, side 0's number 6, is fresh, at the centre spot
// facing their goal, with the ball at his feet.
struct DecisionPrueba {
    simtest::CPartidoSinFiguras p;
    CSimulador& s = *p.sim;
    CEquipoSim& nos = p.sim->m_aEquipos[0];
    CEquipoSim& ellos = p.sim->m_aEquipos[1];
    CJugadorSim& yo = nos.m_aJugadores[6];
    CJugadorSim& m1 = nos.m_aJugadores[9];
    CJugadorSim& m2 = nos.m_aJugadores[10];
    DecisionPrueba()
    {
        s.m_nPeriodo = 0;
        s.m_nEstado = CSimulador::kJuego;
        simtest::ApartarJugadores(s);
        for (CEquipoSim& e : s.m_aEquipos)
            for (int i = 0; i < e.m_nNumJugadores; ++i) {
                CJugadorSim& j = e.m_aJugadores[i];
                j.m_fDistCercanoRival = 1000.0f;
                j.m_nTipoAnimacion = 0;
            }
        ellos.m_aJugadores[0].PonerPosicion(C3DPoint(52.0f, 0.0f, 0.0f));
        ellos.m_fLineaFueraJuego = 52.5f;
        nos.m_fLineaFueraJuego = -52.5f;
        yo.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
        yo.m_fEnergiaMax = 100.0f;
        yo.m_fEnergia = 100.0f;
        Tener();
    }
    void Tener()
    {
        CBalon& b = s.m_Balon;
        b.SoltarPoseedor();
        b.ColocarEn(yo.PuntoContacto());
        b.PonerPoseedor(&yo);
        b.PonerUltimoJugador(&yo);
    }
    // Plays the pass under way out until the ball leaves (its slowest record meets the ball at
    // the ninth frame).
    void Soltar()
    {
        for (int i = 0; i < 12 && yo.m_nFramePase > 0; ++i)
            yo.PasoPase();
    }
    CJugadorSim& Rival(int i, float x, float y)
    {
        CJugadorSim& r = ellos.m_aJugadores[i];
        r.PonerPosicion(C3DPoint(x, y, 0.0f));
        return r;
    }
};

void EsperarPuntoDecision(const C3DPoint& real, const C3DPoint& esperado, const char* nombre)
{
    EXPECT_NEAR(real.x, esperado.x, 1e-3f) << nombre;
    EXPECT_NEAR(real.y, esperado.y, 1e-3f) << nombre;
}

TEST(DecisionPoseedor, TiroDesdePosicionDeTiroYSinBalonPersecucion)
{
    struct Caso {
        const char* nombre;
        float x, y;
        bool suyo;   // he holds the ball
        int accion;  // the action after the decision (-1: neither 35 nor 28)
    };
    const Caso casos[] = {
        {"6 m from the goal centre", 46.5f, 0.0f, true, 35},
        {"26 m out, their goalkeeper on his line", 26.5f, 0.0f, true, -1},
        {"12 m out, free", 40.5f, 0.0f, true, 35},
        {"the ball is not his", 46.5f, 0.0f, false, 28},
    };
    for (const Caso& c : casos) {
        DecisionPrueba t;
        t.yo.PonerPosicion(C3DPoint(c.x, c.y, 0.0f));
        t.yo.m_fDistPorteriaRival = t.yo.Posicion().DistanciaXY(t.yo.PorteriaRival());
        t.Tener();
        if (!c.suyo)
            t.s.m_Balon.SoltarPoseedor();
        t.yo.PonerAccion(29, 15);
        t.yo.DecidirPoseedor();
        if (c.accion < 0) {
            EXPECT_NE(t.yo.m_nAccion, 35) << c.nombre;
            EXPECT_NE(t.yo.m_nAccion, 28) << c.nombre;
        } else {
            EXPECT_EQ(t.yo.m_nAccion, c.accion) << c.nombre;
        }
    }
}

TEST(DecisionPoseedor, PasoDelPlanPorValor)
{
    enum Movimiento { kQuieto, kConduce, kRapido, kEsquiva };
    struct Caso {
        const char* nombre;
        int plan;
        float d;          // his nearest opponent's distance
        int a;            // its direction class
        float energia;    // of 100
        int velRival;     // the opponent's speed value (his own is 60)
        bool solo;        // through on goal
        int siguiente;
        Movimiento mov;
        C3DPoint destino;
    };
    const C3DPoint adelante(40.0f, 10.0f, 0.0f);   // 20 m ahead of (20, 10)
    const C3DPoint meta(52.5f, 0.0f, 0.0f);
    const Caso casos[] = {
        {"0: nothing", 0, 3.0f, 0, 100.0f, 60, false, 8, kQuieto, {}},
        {"1 tired", 1, 3.0f, 0, 40.0f, 60, false, 4, kQuieto, {}},
        {"1 with room", 1, 3.0f, 0, 100.0f, 70, false, 8, kConduce, adelante},
        {"1 tight, a quicker opponent", 1, 1.0f, 0, 100.0f, 70, false, 8, kConduce, adelante},
        {"1 tight, a slower opponent", 1, 1.0f, 0, 100.0f, 50, false, 3, kRapido, meta},
        {"2 not through", 2, 3.0f, 0, 100.0f, 60, false, 8, kQuieto, {}},
        {"2 through", 2, 3.0f, 0, 100.0f, 60, true, 3, kRapido, meta},
        {"3 fresh", 3, 3.0f, 0, 100.0f, 60, false, 3, kRapido, adelante},
        {"3 at half his energy", 3, 3.0f, 0, 50.0f, 60, false, 4, kQuieto, {}},
        {"4 opponent ahead", 4, 1.0f, 0, 100.0f, 60, false, 4, kEsquiva, {}},
        {"4 opponent ahead on the right", 4, 1.0f, 1, 100.0f, 60, false, 4, kEsquiva, {}},
        {"4 opponent ahead on the left", 4, 1.0f, 2, 100.0f, 60, false, 8, kEsquiva, {}},
        {"5 through", 5, 3.0f, 0, 100.0f, 60, true, 3, kRapido, meta},
        {"5 not through: to the touchline", 5, 3.0f, 0, 100.0f, 60, false, 1, kConduce, {}},
        {"8 pressed from ahead", 8, 3.9f, 2, 100.0f, 60, false, 4, kQuieto, {}},
        {"8 pressed from behind", 8, 3.0f, 3, 100.0f, 60, false, 8, kConduce, adelante},
        {"8 with room", 8, 4.0f, 0, 100.0f, 60, false, 8, kConduce, adelante},
        {"6: back to 0", 6, 3.0f, 0, 100.0f, 60, false, 0, kQuieto, {}},
    };
    for (const Caso& c : casos) {
        DecisionPrueba t;
        // Their outfield players deeper than him (|x| 40) or not (|x| 5).
        for (int i = 1; i < t.ellos.m_nNumJugadores; ++i)
            t.Rival(i, c.solo ? 5.0f : 40.0f, -20.0f + 4.0f * static_cast<float>(i));
        t.yo.PonerPosicion(C3DPoint(20.0f, 10.0f, 0.0f));
        t.Tener();
        t.yo.m_fEnergia = c.energia;
        t.yo.m_nVelocidad = 60;
        // The opponent stands just beyond him along the attack.
        CJugadorSim& o = t.Rival(3, c.solo ? 5.0f : 21.0f, 10.0f);
        o.m_nVelocidad = c.velRival;
        t.yo.PonerAccion(29, 15);
        t.yo.m_bConduccion = 0;
        EXPECT_EQ(t.yo.PasoPlan(c.plan, o, c.d, c.a), c.siguiente) << c.nombre;
        switch (c.mov) {
        case kQuieto:
            EXPECT_EQ(t.yo.m_bConduccion, 0) << c.nombre;
            EXPECT_EQ(t.yo.m_nAccion, 29) << c.nombre;
            break;
        case kConduce:
        case kRapido:
            ASSERT_EQ(t.yo.m_bConduccion, 1) << c.nombre;
            EXPECT_FLOAT_EQ(t.yo.m_fLejosConduccion, c.mov == kRapido ? 0.305382f : 0.254485f) << c.nombre;
            if (c.plan == 5 && !c.solo)
                EsperarPuntoDecision(t.yo.m_vDestino, C3DPoint(40.0f, 10.0f + t.s.m_fMitadAncho, 0.0f), c.nombre);
            else
                EsperarPuntoDecision(t.yo.m_vDestino, c.destino, c.nombre);
            break;
        case kEsquiva:
            EXPECT_EQ(t.yo.m_nAccion, 33) << c.nombre;
            break;
        }
    }
}

TEST(DecisionPoseedor, EsquivarAlRival)
{
    struct Caso {
        const char* nombre;
        float x, y, rumbo;    // him
        float ox, oy;         // the opponent
        bool portero;         // the opponent is their goalkeeper
        float velocidad;      // his ground speed
        uint32_t tick;
        C3DPoint destinoPrevio;
        bool accion33;
        C3DPoint destino;     // for action 33 (before the clamp into the pitch shrunk by 4 m)
    };
    const float c70 = std::cos(70.0f * kGradoDecision), s70 = std::sin(70.0f * kGradoDecision);
    const Caso casos[] = {
        {"opponent ahead: off at 70 degrees", 20.0f, 0.0f, 0.0f, 21.0f, 0.0f, false, 0.0f, 7, {}, true,
         C3DPoint(20.0f + 10.0f * c70, 10.0f * s70, 0.0f)},
        {"running, fifth tick, his point far: 4 m the other way", 20.0f, 0.0f, 0.0f, 21.0f, 0.0f, false, 0.25f, 10,
         C3DPoint(30.0f, 0.0f, 0.0f), true, C3DPoint(20.0f + 4.0f * c70, -4.0f * s70, 0.0f)},
        {"running, fifth tick, his point near", 20.0f, 0.0f, 0.0f, 21.0f, 0.0f, false, 0.25f, 10,
         C3DPoint(22.0f, 0.0f, 0.0f), true, C3DPoint(20.0f + 10.0f * c70, 10.0f * s70, 0.0f)},
        {"running, not a fifth tick", 20.0f, 0.0f, 0.0f, 21.0f, 0.0f, false, 0.25f, 11, C3DPoint(30.0f, 0.0f, 0.0f),
         true, C3DPoint(20.0f + 10.0f * c70, 10.0f * s70, 0.0f)},
        {"facing their goal line at -x: off at 70 degrees the other side", 20.0f, 0.0f, 180.0f * kGradoDecision, 21.0f, 0.0f,
         false, 0.0f, 7, {}, true, C3DPoint(20.0f - 10.0f * c70, -10.0f * s70, 0.0f)},
        {"opponent behind him (nearer the centre line)", 20.0f, 0.0f, 0.0f, 19.0f, 0.0f, false, 0.0f, 7, {}, false, {}},
        {"their goalkeeper", 45.0f, 0.0f, 0.0f, 48.0f, 0.0f, true, 0.0f, 7, {}, false, {}},
    };
    for (const Caso& c : casos) {
        DecisionPrueba t;
        t.yo.PonerPosicion(C3DPoint(c.x, c.y, 0.0f));
        t.yo.m_fRumbo = c.rumbo;
        t.yo.m_fVelocidad = c.velocidad;
        t.yo.m_vDestino = c.destinoPrevio;
        t.s.m_nTickPartido = c.tick;
        t.Tener();
        t.yo.PonerAccion(29, 15);
        t.yo.m_bConduccion = 0;
        CJugadorSim& o = c.portero ? t.Rival(0, c.ox, c.oy) : t.Rival(4, c.ox, c.oy);
        t.yo.Esquivar(o);
        if (c.accion33) {
            EXPECT_EQ(t.yo.m_nAccion, 33) << c.nombre;
            EXPECT_EQ(t.yo.m_nDuracionAccion, 30) << c.nombre;
            EsperarPuntoDecision(t.yo.m_vDestino, c.destino, c.nombre);
        } else {
            // To the touchline point at up to a run, the action unchanged.
            EXPECT_EQ(t.yo.m_nAccion, 29) << c.nombre;
            ASSERT_EQ(t.yo.m_bConduccion, 1) << c.nombre;
            EXPECT_FLOAT_EQ(t.yo.m_fCercaConduccion, 0.0f) << c.nombre;
            EXPECT_FLOAT_EQ(t.yo.m_fLejosConduccion, 0.203588f) << c.nombre;
            EsperarPuntoDecision(t.yo.m_vDestino, C3DPoint(c.x + 20.0f, t.s.m_fMitadAncho, 0.0f), c.nombre);
        }
    }
    // By his touchline he turns in 3 m towards the centre spot, kept 4 m inside the pitch.
    DecisionPrueba t;
    const float y = t.s.m_fMitadAncho - 1.0f;
    t.yo.PonerPosicion(C3DPoint(0.0f, y, 0.0f));
    t.Tener();
    t.yo.Esquivar(t.Rival(4, 1.0f, y));
    EXPECT_EQ(t.yo.m_nAccion, 33);
    EsperarPuntoDecision(t.yo.m_vDestino, C3DPoint(0.0f, t.s.m_fMitadAncho - 4.0f, 0.0f), "by the touchline");
}

TEST(DecisionPoseedor, PaseDelPlanConSusComprobaciones)
{
    struct Caso {
        const char* nombre;
        int plan;
        int ticksBalon;
        float m1x, m1y, m1Libre;   // team-mate 1 and his nearest opponent's distance
        float m2x, m2y, m2Libre;   // team-mate 2
        std::vector<C3DPoint> rivales;
        int tipoM1;                // team-mate 1's record kind
        float linea;               // their offside line
        int receptor;              // 0 none, 1 or 2
    };
    const Caso casos[] = {
        {"a free team-mate 12 m ahead", 8, 0, 12.0f, 2.0f, 1000.0f, -45.0f, 0.0f, 1000.0f, {}, 0, 52.5f, 1},
        {"an opponent 1 m from him", 8, 0, 12.0f, 2.0f, 1000.0f, -45.0f, 0.0f, 1000.0f, {C3DPoint(13.0f, 2.0f, 0.0f)},
         0, 52.5f, 0},
        {"an opponent in the lane", 8, 0, 20.0f, 0.0f, 1000.0f, -45.0f, 0.0f, 1000.0f, {C3DPoint(8.0f, 0.5f, 0.0f)}, 0,
         52.5f, 0},
        {"offside", 8, 0, 12.0f, 2.0f, 1000.0f, -45.0f, 0.0f, 1000.0f, {}, 0, 10.0f, 0},
        {"behind him, 150 degrees off his heading", 8, 0, -8.0f, 4.6f, 1000.0f, -45.0f, 0.0f, 1000.0f, {}, 0, 52.5f, 0},
        {"on the ground", 8, 0, 12.0f, 2.0f, 1000.0f, -45.0f, 0.0f, 1000.0f, {}, 27, 52.5f, 0},
        // The one nearest the touchline point unless his marker is nearer than the other's.
        {"out wide, freer", 8, 0, 10.0f, 0.0f, 3.0f, 15.0f, 25.0f, 6.0f, {}, 0, 52.5f, 2},
        {"out wide, tighter", 8, 0, 10.0f, 0.0f, 3.0f, 15.0f, 25.0f, 2.0f, {}, 0, 52.5f, 1},
        // Held too long under the evasion plan: the most open team-mate, whatever the lane.
        {"plan 4 after 120 ticks", 4, 130, 12.0f, 2.0f, 1000.0f, 30.0f, 25.0f, 1000.0f, {C3DPoint(30.0f, 26.0f, 0.0f)}, 0,
         52.5f, 2},
        {"plan 4 within 120 ticks: the one ahead, checked", 4, 100, 12.0f, 2.0f, 1000.0f, 30.0f, 25.0f, 1000.0f,
         {C3DPoint(30.0f, 26.0f, 0.0f)}, 0, 52.5f, 1},
    };
    for (const Caso& c : casos) {
        DecisionPrueba t;
        t.ellos.m_fLineaFueraJuego = c.linea;
        t.m1.PonerPosicion(C3DPoint(c.m1x, c.m1y, 0.0f));
        t.m1.m_fDistCercanoRival = c.m1Libre;
        t.m1.m_nTipoAnimacion = c.tipoM1;
        t.m2.PonerPosicion(C3DPoint(c.m2x, c.m2y, 0.0f));
        t.m2.m_fDistCercanoRival = c.m2Libre;
        for (size_t i = 0; i < c.rivales.size(); ++i)
            t.Rival(static_cast<int>(i) + 2, c.rivales[i].x, c.rivales[i].y);
        t.yo.PonerAccion(29, 15);
        t.yo.m_nJugadaPrevista = c.plan;
        t.yo.m_nTicksBalon = c.ticksBalon;
        t.yo.m_pReceptor = nullptr;
        const bool pase = t.yo.ElegirPase();
        EXPECT_EQ(pase, c.receptor != 0) << c.nombre;
        if (c.receptor) {
            EXPECT_EQ(t.yo.m_pReceptor, c.receptor == 1 ? &t.m1 : &t.m2) << c.nombre;
            EXPECT_EQ(t.yo.m_nAccion, 34) << c.nombre;
            EXPECT_EQ(t.yo.m_nDuracionAccion, 30) << c.nombre;
        } else {
            EXPECT_EQ(t.yo.m_nAccion, 29) << c.nombre;
        }
    }
}

TEST(DecisionPoseedor, BalonLargoDesdeSuArea)
{
    struct Caso {
        const char* nombre;
        int golesNos, golesEllos;
        float rumbo;
        std::vector<C3DPoint> rivales, companeros;  // besides the target team-mate at (10, 0)
        bool largo;
        C3DPoint destino;
    };
    // T = 0.3 x (52.5, 0) + 0.7 x (10, 0).
    const C3DPoint t0(22.75f, 0.0f, 0.0f);
    const C3DPoint adelante(-20.0f, 0.0f, 0.0f);
    const Caso casos[] = {
        {"winning, facing upfield", 1, 0, 0.0f, {}, {}, true, t0},
        {"drawing", 0, 0, 0.0f, {}, {}, false, adelante},
        {"winning, facing across", 1, 0, 90.0f * kGradoDecision, {}, {}, false, {}},
        {"winning, an opponent and a team-mate on the line", 1, 0, 0.0f, {C3DPoint(-38.0f, 0.2f, 0.0f)},
         {C3DPoint(-38.5f, -0.2f, 0.0f)}, false, adelante},
        {"winning, only an opponent on the line", 1, 0, 0.0f, {C3DPoint(-38.0f, 0.2f, 0.0f)}, {}, true, t0},
    };
    for (const Caso& c : casos) {
        DecisionPrueba t;
        t.nos.m_nGoles = c.golesNos;
        t.ellos.m_nGoles = c.golesEllos;
        t.yo.PonerPosicion(C3DPoint(-40.0f, 0.0f, 0.0f));
        t.yo.m_fRumbo = c.rumbo;
        t.Tener();
        t.m1.PonerPosicion(C3DPoint(10.0f, 0.0f, 0.0f));
        for (size_t i = 0; i < c.rivales.size(); ++i)
            t.Rival(static_cast<int>(i) + 2, c.rivales[i].x, c.rivales[i].y);
        for (size_t i = 0; i < c.companeros.size(); ++i)
            t.nos.m_aJugadores[2 + i].PonerPosicion(c.companeros[i]);
        t.yo.PonerAccion(29, 15);
        t.yo.m_bConduccion = 0;
        t.yo.m_bBalonLargo = 0;
        EXPECT_EQ(t.yo.DespejeProfundo(), c.largo) << c.nombre;
        if (c.largo) {
            EXPECT_EQ(t.yo.m_nAccion, 40) << c.nombre;
            EXPECT_EQ(t.yo.m_bBalonLargo, 1) << c.nombre;
            EsperarPuntoDecision(t.yo.m_vDestino, c.destino, c.nombre);
        } else {
            EXPECT_EQ(t.yo.m_nAccion, 29) << c.nombre;
            EXPECT_EQ(t.yo.m_bConduccion, 1) << c.nombre;
            // Facing across he dribbles to his touchline point.
            const C3DPoint d = c.rumbo != 0.0f ? C3DPoint(-20.0f, t.s.m_fMitadAncho, 0.0f) : c.destino;
            EsperarPuntoDecision(t.yo.m_vDestino, d, c.nombre);
        }
    }
}

TEST(DecisionPoseedor, CarreraHaciaLaPorteria)
{
    struct Caso {
        const char* nombre;
        float x, y;
        bool corre;
        C3DPoint destino;
    };
    const Caso casos[] = {
        {"12.5 m out in the middle", 40.0f, 0.0f, true, C3DPoint(52.5f, 0.0f, 0.0f)},
        {"7.5 m from the line but 15.9 m from the goal", 45.0f, 14.0f, false, {}},
        {"16 m from the line, 25 m wide", 36.5f, 25.0f, true, C3DPoint(52.5f, 0.0f, 0.0f)},
        {"in his own half, 37.5 m from his goal", -15.0f, 0.0f, true, C3DPoint(5.0f, 0.0f, 0.0f)},
    };
    for (const Caso& c : casos) {
        DecisionPrueba t;
        t.yo.PonerPosicion(C3DPoint(c.x, c.y, 0.0f));
        t.Tener();
        t.yo.PonerAccion(29, 15);
        EXPECT_EQ(t.yo.DecidirDisparo(), c.corre) << c.nombre;
        EXPECT_EQ(t.yo.m_nAccion, c.corre ? 35 : 29) << c.nombre;
        if (c.corre)
            EsperarPuntoDecision(t.yo.m_vDestino, c.destino, c.nombre);
    }
}

TEST(DecisionPoseedor, AccionesDelPoseedorJueganElBalon)
{
    // The prepared pass: the ball leaves for the receiver at the contact frame, a pass tried with
    // him designated.
    {
        DecisionPrueba t;
        t.m1.PonerPosicion(C3DPoint(12.0f, 2.0f, 0.0f));
        const auto pases = t.nos.m_nPases;
        t.yo.PonerAccion(34, 30);
        t.yo.m_pReceptor = &t.m1;
        t.yo.PasoPoseedor();
        EXPECT_EQ(t.s.m_Balon.m_pPoseedor, &t.yo);
        t.Soltar();
        EXPECT_EQ(t.s.m_Balon.m_pPoseedor, nullptr);
        EXPECT_EQ(t.s.m_Balon.m_pReceptorDesignado, &t.m1);
        EXPECT_EQ(t.nos.m_nPases, pases + 1);
        EXPECT_GT(t.s.m_Balon.m_vVel.x, 0.0f);
    }
    // Action 34 without a receiver keeps the ball and goes back to deciding.
    {
        DecisionPrueba t;
        t.yo.PonerAccion(34, 30);
        t.yo.m_pReceptor = nullptr;
        t.yo.PasoPoseedor();
        EXPECT_EQ(t.s.m_Balon.m_pPoseedor, &t.yo);
        EXPECT_NE(t.yo.m_nAccion, 34);
    }
    // At goal from a shooting position: he shapes to shoot with the ball at his feet, and the shot
    // leaves at the contact frame of its record.
    {
        DecisionPrueba t;
        t.yo.PonerPosicion(C3DPoint(44.0f, 0.0f, 0.0f));
        t.yo.m_fDistPorteriaRival = 8.5f;
        t.Tener();
        const auto tiros = t.nos.m_nTiros;
        t.yo.PonerAccion(35, 15);
        for (int f = 1; f < CJugadorSim::kFrameContactoTiro; ++f) {
            t.yo.PasoPoseedor();
            ASSERT_EQ(t.s.m_Balon.m_pPoseedor, &t.yo) << "frame " << f;
            EXPECT_EQ(t.yo.m_nTipoAnimacion, CJugadorSim::kTipoTiro);
            EXPECT_EQ(t.nos.m_nTiros, tiros);
        }
        t.yo.PasoPoseedor();
        EXPECT_EQ(t.s.m_Balon.m_pPoseedor, nullptr);
        EXPECT_EQ(t.s.m_Balon.m_pTirador, &t.yo);
        EXPECT_EQ(t.nos.m_nTiros, tiros + 1);
        EXPECT_EQ(t.yo.m_nTipoAnimacion, 0);
    }
    // The shot is struck through their goal, not to its line: at a point carried on beyond the
    // line (2.5 to 3.5 times as far from him as the line, unless the kick's reach holds it back),
    // about 1.5 m up (his error lifts it by up to a fifth of its size); drawn at 85 degrees or more
    // from the ball at his feet, along the ground, at a point on it.
    int rasos = 0;
    for (int i = 0; i < 10; ++i) {
        DecisionPrueba t;
        t.yo.PonerPosicion(C3DPoint(44.0f, 0.0f, 0.0f));
        t.yo.m_fDistPorteriaRival = 8.5f;
        t.yo.m_nCualidad13 = 100;
        t.Tener();
        for (int k = 0; k < i; ++k)
            Random();
        t.yo.PonerAccion(35, 15);
        for (int f = 1; f <= CJugadorSim::kFrameContactoTiro && t.s.m_Balon.m_pPoseedor; ++f)
            t.yo.PasoPoseedor();
        ASSERT_EQ(t.s.m_Balon.m_pTirador, &t.yo);
        const C3DPoint o = t.s.m_Balon.m_vObjetivoGolpe;
        EXPECT_GT(o.x, 60.0f) << i;
        EXPECT_LT(o.x, 44.0f + 3.5f * 8.5f + 1.0f) << i;
        if (t.s.m_Balon.m_vVel.z == 0.0f) {
            ++rasos;
            EXPECT_FLOAT_EQ(o.z, 0.0f) << i;
        } else {
            EXPECT_GT(o.z, 1.35f) << i;
            EXPECT_LT(o.z, 2.5f) << i;
        }
        EXPECT_GT(t.s.m_Balon.m_vVel.x, 0.0f) << i;
    }
    EXPECT_GT(rasos, 0);
    EXPECT_LT(rasos, 10);
    // The ball taken from him while he shapes to shoot: no shot, and the next time he has it he
    // starts again.
    {
        DecisionPrueba t;
        t.yo.PonerPosicion(C3DPoint(44.0f, 0.0f, 0.0f));
        t.yo.m_fDistPorteriaRival = 8.5f;
        t.Tener();
        const auto tiros = t.nos.m_nTiros;
        t.yo.PonerAccion(35, 15);
        for (int f = 1; f <= 4; ++f)
            t.yo.PasoPoseedor();
        ASSERT_EQ(t.yo.m_nFrameTiro, 4);
        t.s.m_Balon.PonerPoseedor(&t.ellos.m_aJugadores[4]);
        EXPECT_EQ(t.yo.m_nFrameTiro, 0);
        EXPECT_EQ(t.yo.m_nTipoAnimacion, 0);
        EXPECT_EQ(t.nos.m_nTiros, tiros);
        EXPECT_EQ(t.s.m_Balon.m_pTirador, nullptr);
    }
    // At goal from further out: he dribbles on fast with the ball towards his point.
    {
        DecisionPrueba t;
        t.yo.m_fDistPorteriaRival = 52.5f;
        t.yo.m_fVelocidadMax = 0.3f;
        t.yo.PonerAccion(35, 15);
        t.yo.m_vDestino = C3DPoint(52.5f, 0.0f, 0.0f);
        for (int i = 0; i < 10; ++i) {
            t.yo.m_bMovido = 0;  // a new tick, as the player's step starts it
            t.yo.PasoPoseedor();
        }
        EXPECT_EQ(t.s.m_Balon.m_pPoseedor, &t.yo);
        EXPECT_GT(t.yo.m_fX, 1.0f);
        EXPECT_NEAR(t.yo.m_fY, 0.0f, 1e-3f);
    }
    // The long ball: away towards his point, not counted as a pass.
    {
        DecisionPrueba t;
        t.yo.PonerPosicion(C3DPoint(-40.0f, 0.0f, 0.0f));
        t.Tener();
        const auto pases = t.nos.m_nPases;
        t.yo.PonerAccion(40, 30);
        t.yo.m_bBalonLargo = 1;
        t.yo.m_vDestino = C3DPoint(22.75f, 0.0f, 0.0f);
        t.yo.PasoPoseedor();
        EXPECT_EQ(t.s.m_Balon.m_pPoseedor, nullptr);
        EXPECT_EQ(t.yo.m_bBalonLargo, 0);
        EXPECT_EQ(t.nos.m_nPases, pases);
        EXPECT_GT(t.s.m_Balon.m_vVel.x, 0.0f);
    }
    // A dribble towards a point beyond the touchline stops 2 m inside it.
    {
        DecisionPrueba t;
        const float borde = t.s.m_fMitadAncho;
        t.yo.PonerPosicion(C3DPoint(0.0f, borde - 2.5f, 0.0f));
        t.yo.m_fDistPorteriaRival = 60.0f;
        t.yo.m_fVelocidadMax = 0.3f;
        t.Tener();
        t.yo.PonerAccion(35, 60);
        t.yo.m_vDestino = C3DPoint(0.0f, borde + 10.0f, 0.0f);
        for (int i = 0; i < 40; ++i)
            t.yo.PasoPoseedor();
        EXPECT_EQ(t.s.m_Balon.m_pPoseedor, &t.yo);
        EXPECT_GT(t.yo.m_fY, borde - 2.5f + 0.1f);
        EXPECT_LE(t.yo.m_fY, borde - 2.0f + 1e-3f);
    }
}

TEST(DecisionPoseedor, CompaneroDePrimeraPorZona)
{
    struct Caso {
        const char* nombre;
        int zona;
        float x, y;                // him
        float m1x, m1y, m2x, m2y;  // two team-mates
        float linea;               // their offside line
        int receptor;              // 0 none, 1 or 2
    };
    const Caso casos[] = {
        {"wide in their quarter: the nearest", 3, 35.0f, 30.0f, 30.0f, 28.0f, 20.0f, 20.0f, 52.5f, 1},
        {"the same on the other side", 19, 35.0f, -30.0f, 30.0f, -28.0f, 20.0f, -20.0f, 52.5f, 1},
        {"wide, the nearest offside", 3, 35.0f, 30.0f, 30.0f, 28.0f, 20.0f, 20.0f, 25.0f, 2},
        {"their end: nearest the penalty spot", 9, 40.0f, 8.0f, 40.0f, -5.0f, 30.0f, 0.0f, 52.5f, 1},
        {"their end, other side", 15, 40.0f, -8.0f, 40.0f, 5.0f, 30.0f, 0.0f, 52.5f, 1},
        {"their end, within 5 m of their line", 9, 48.0f, 8.0f, 40.0f, -5.0f, 30.0f, 0.0f, 52.5f, 0},
        {"their end, in the middle", 9, 40.0f, 2.0f, 40.0f, -5.0f, 30.0f, 0.0f, 52.5f, 0},
        {"towards their end: level with him", 8, 30.0f, 10.0f, 10.0f, 0.0f, 32.0f, 30.0f, 52.5f, 2},
        {"towards their end: 10 m ahead of him", 8, 30.0f, 10.0f, 10.0f, 0.0f, 40.0f, 30.0f, 52.5f, 0},
        {"his own half, a ball along the ground", 6, -10.0f, 10.0f, -5.0f, 5.0f, 0.0f, 10.0f, 52.5f, 0},
        {"his own end", 4, -45.0f, 10.0f, -40.0f, 5.0f, -30.0f, 10.0f, 52.5f, 0},
    };
    for (const Caso& c : casos) {
        DecisionPrueba t;
        t.ellos.m_fLineaFueraJuego = c.linea;
        t.yo.PonerPosicion(C3DPoint(c.x, c.y, 0.0f));
        t.yo.m_nZonaJugador = c.zona;
        t.m1.PonerPosicion(C3DPoint(c.m1x, c.m1y, 0.0f));
        t.m2.PonerPosicion(C3DPoint(c.m2x, c.m2y, 0.0f));
        t.s.m_Balon.SoltarPoseedor();
        CJugadorSim* esperado = c.receptor == 1 ? &t.m1 : (c.receptor == 2 ? &t.m2 : nullptr);
        EXPECT_EQ(t.yo.BuscarCompaneroPrimera(), esperado) << c.nombre;
    }
    // Never for a goalkeeper.
    DecisionPrueba t;
    CJugadorSim& portero = t.nos.m_aJugadores[0];
    portero.m_nZonaJugador = 3;
    EXPECT_EQ(portero.BuscarCompaneroPrimera(), nullptr);
}

// A ball won is carried on before he decides: 55 ticks at the default length and longer, 60 in a
// shorter match.
TEST(DecisionPoseedor, SinDecidirMientrasControlaElBalon)
{
    struct Caso {
        int ticksBalon;
        bool decide;
        int ticksMitad;
    };
    const Caso casos[] = {{0, false, 7200},  {30, false, 7200}, {54, false, 7200}, {55, true, 7200},
                          {200, true, 7200}, {54, false, 18000}, {55, true, 18000}, {59, false, 3600},
                          {60, true, 3600}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ticksMitad);
        DecisionPrueba t;
        t.s.m_nTicksMitad = c.ticksMitad;
        t.m1.PonerPosicion(C3DPoint(12.0f, 2.0f, 0.0f));
        t.yo.m_fVelocidadMax = 0.3f;
        t.yo.PonerAccion(29, 15);
        t.yo.m_nTicksBalon = c.ticksBalon;
        t.yo.PasoPoseedor();
        EXPECT_EQ(t.yo.m_nAccion, c.decide ? 34 : 29) << c.ticksBalon;
        EXPECT_EQ(t.s.m_Balon.m_pPoseedor, &t.yo) << c.ticksBalon;
        if (!c.decide) {
            EXPECT_GT(t.yo.m_fX, 0.0f) << c.ticksBalon;  // on with the ball along his attack
        }
    }
}

TEST(DecisionPoseedor, AlcanceYPlanDelBalonLargo)
{
    const struct {
        int habilidad;
        float alcance;
    } alcances[] = {{0, 20.0f}, {30, 20.0f}, {50, 27.246376f}, {99, 45.0f}, {120, 45.0f}};
    for (const auto& a : alcances)
        EXPECT_NEAR(CJugadorSim::AlcanceBalonLargo(a.habilidad), a.alcance, 1e-3f) << a.habilidad;

    struct Caso {
        const char* nombre;
        float x, y;             // him, running along +x
        C3DPoint v;             // the point
        float paseDesignado;    // the designated receiver's pace (m a tick, running along +y); < 0 none
        int clase;
        C3DPoint objetivo;
        float elevacion;
        bool planeado;
    };
    const Caso casos[] = {
        {"20 m ahead, no receiver", 0.0f, 0.0f, C3DPoint(20.0f, 0.0f, 0.5f), -1.0f, CJugadorSim::kBalonAdelantado,
         C3DPoint(20.0f, 0.0f, 0.0f), 0.0f, false},
        {"20 m ahead, the receiver running across", 0.0f, 0.0f, C3DPoint(20.0f, 0.0f, 0.0f), 0.2f,
         CJugadorSim::kBalonAdelantado, C3DPoint(20.0f, 0.2f * 27.246376f, 0.0f), 0.0f, false},
        {"behind him, 174 degrees off his run", 0.0f, 0.0f, C3DPoint(-10.0f, 1.0f, 0.0f), 0.2f, CJugadorSim::kBalonVuelta,
         C3DPoint(5.0f, 0.0f, 0.0f), 1.43117f, true},
        {"135 degrees off his run", 0.0f, 0.0f, C3DPoint(-10.0f, 10.0f, 0.0f), -1.0f, CJugadorSim::kBalonAdelantado,
         C3DPoint(-10.0f, 10.0f, 0.0f), 0.0f, false},
        {"40 m ahead: lofted", 0.0f, 0.0f, C3DPoint(40.0f, 0.0f, 0.0f), 0.2f, CJugadorSim::kBalonElevado,
         C3DPoint(40.0f, 0.0f, 0.0f), 1.2217305f, true},
        // The team-mate facing their goal nearest the middle of their penalty spot and goal line is
        // number 10 at (-45, 0): halfway from him to their line, and from inside their area 0.7 of
        // the way there at 84 degrees.
        {"wide within 20 m of their line: a cross", 40.0f, 15.0f, C3DPoint(48.0f, 0.0f, 0.0f), -1.0f,
         CJugadorSim::kBalonCentro, C3DPoint(14.625f, 4.5f, 0.0f), 1.4660766f, true},
        {"near their line in the middle", 40.0f, 5.0f, C3DPoint(48.0f, 0.0f, 0.0f), -1.0f,
         CJugadorSim::kBalonAdelantado, C3DPoint(48.0f, 0.0f, 0.0f), 0.0f, false},
    };
    for (const Caso& c : casos) {
        DecisionPrueba t;
        t.yo.PonerPosicion(C3DPoint(c.x, c.y, 0.0f));
        t.yo.m_fRumbo = 0.0f;
        t.yo.m_nCualidad10 = 50;
        t.m1.m_fVelocidad = std::max(0.0f, c.paseDesignado);
        t.m1.m_fRumbo = 90.0f * kGradoDecision;
        CJugadorSim::SBalonLargo plan;
        EXPECT_EQ(t.yo.PlanearBalonLargo(c.v, c.paseDesignado >= 0.0f ? &t.m1 : nullptr, plan), c.clase) << c.nombre;
        EsperarPuntoDecision(plan.objetivo, c.objetivo, c.nombre);
        EXPECT_NEAR(plan.elevacion, c.elevacion, 1e-5f) << c.nombre;
        EXPECT_EQ(plan.planeado, c.planeado) << c.nombre;
    }
    // The lofted ball's curl: its sign by his side of the pitch and of the centre line, at most 0.15.
    const struct {
        float x, y;
        float signo;
    } curvas[] = {{0.0f, 0.0f, -1.0f}, {0.0f, -5.0f, 1.0f}, {-10.0f, 5.0f, 1.0f}, {-10.0f, -5.0f, -1.0f}};
    for (const auto& c : curvas) {
        for (int i = 0; i < 5; ++i) {
            DecisionPrueba t;
            t.yo.PonerPosicion(C3DPoint(c.x, c.y, 0.0f));
            CJugadorSim::SBalonLargo plan;
            ASSERT_EQ(t.yo.PlanearBalonLargo(C3DPoint(c.x + 40.0f, c.y, 0.0f), nullptr, plan), CJugadorSim::kBalonElevado);
            EXPECT_GE(plan.curva * c.signo, 0.0f) << c.x << " " << c.y;
            EXPECT_LE(std::fabs(plan.curva), 0.15f) << c.x << " " << c.y;
        }
    }
}

// In their penalty area, on the ball and without a shooting position, with an opponent within 2 m
// he lets himself fall in one decision in five (action 36); never with the opponent 2 m or more
// away, nor in his own area. Falling, he loses the ball where it is and stays down, doing nothing,
// until he is up again.
TEST(DecisionPoseedor, SeDejaCaerEnElArea)
{
    struct Caso {
        const char* nombre;
        C3DPoint yo;
        float rival;  // the nearest opponent's distance
        int caidas;   // in 1000 decisions
    };
    const Caso casos[] = {
        {"their area, opponent at 1 m", {49.0f, 10.0f, 0.0f}, 1.0f, 200},
        {"their area, opponent at 2 m", {49.0f, 10.0f, 0.0f}, 2.0f, 0},
        {"outside it", {30.0f, 25.0f, 0.0f}, 1.0f, 0},
        {"his own area", {-49.0f, 10.0f, 0.0f}, 1.0f, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DecisionPrueba t;
        CJugadorSim& r = t.Rival(5, c.yo.x + c.rival, c.yo.y);
        klb_srand(2024);
        int caidas = 0;
        for (int i = 0; i < 1000; ++i) {
            t.yo.PonerPosicion(c.yo);
            t.yo.m_fDistPorteriaRival = t.yo.Posicion().DistanciaXY(C3DPoint(52.5f, 0.0f, 0.0f));
            t.yo.m_pCercanoRival = &r;
            t.yo.m_fDistCercanoRival = c.rival;
            t.Tener();
            ASSERT_FALSE(t.yo.PosicionDeTiro());
            t.yo.PonerAccion(29, 15);
            t.yo.DecidirPoseedor();
            caidas += t.yo.m_nAccion == 36 ? 1 : 0;
        }
        EXPECT_NEAR(caidas, c.caidas, c.caidas ? 40 : 0);
    }
    // The fall itself.
    DecisionPrueba t;
    t.yo.PonerPosicion(C3DPoint(49.0f, 10.0f, 0.0f));
    t.Tener();
    const C3DPoint balon = t.s.m_Balon.m_vPos;
    t.yo.PonerAccion(36, 15);
    t.yo.PasoPoseedor();
    EXPECT_EQ(t.s.m_Balon.m_pPoseedor, nullptr);
    EXPECT_NEAR(t.s.m_Balon.m_vPos.DistanciaXY(balon), 0.0f, 1e-4f);
    EXPECT_EQ(t.yo.m_nTipoAnimacion, CJugadorSim::kTipoCaida);
    EXPECT_EQ(t.yo.m_nEspera, CJugadorSim::kTicksEnElSuelo);
    const C3DPoint donde = t.yo.Posicion();
    for (int i = 1; i < CJugadorSim::kTicksEnElSuelo; ++i) {
        t.yo.Mover();
        ASSERT_EQ(t.yo.m_nTipoAnimacion, CJugadorSim::kTipoCaida) << "tick " << i;
        EXPECT_NEAR(t.yo.Posicion().DistanciaXY(donde), 0.0f, 1e-4f) << "tick " << i;
    }
    t.yo.Mover();
    EXPECT_EQ(t.yo.m_nTipoAnimacion, 0) << "up again";
}

}  // namespace

// The cross of the long-ball plan from out wide within 20 m of their goal line: to the team-mate
// facing their goal nearest the middle of their penalty spot and goal line (halfway from him to
// the line, 0.5 m up) or, with nobody facing it, onto their penalty spot; from inside their area
// at 84 degrees and 0.7 of the way without curl, from outside at 65 degrees with a curl of 0.06 to
// 0.15 signed by his sides of the pitch and by whether he faces the point.
TEST(DecisionPoseedor, CentroDelBalonLargo)
{
    struct Caso {
        const char* nombre;
        C3DPoint yo;
        float rumbo;           // his heading, degrees
        bool companero;        // number 9 at (45, -3) facing their goal
        C3DPoint objetivo;
        float elevacion;
        float signoCurva;      // 0 no curl
    };
    const Caso casos[] = {
        {"in their area, a team-mate there", {40.0f, 15.0f, 0.0f}, 0.0f, true,
         {40.0f + 0.7f * (48.75f - 40.0f), 15.0f + 0.7f * (-3.0f - 15.0f), 0.0f}, 1.4660766f, 0.0f},
        {"wide of the area, a team-mate there", {40.0f, 25.0f, 0.0f}, 0.0f, true, {48.75f, -3.0f, 0.5f}, 1.134464f,
         -1.0f},
        {"wide of the area, nobody facing their goal", {40.0f, 25.0f, 0.0f}, 0.0f, false, {41.5f, 0.0f, 0.0f},
         1.134464f, -1.0f},
        {"wide, facing away from the point", {40.0f, 25.0f, 0.0f}, 90.0f, false, {41.5f, 0.0f, 0.0f}, 1.134464f,
         1.0f},
        {"the other side of the pitch", {40.0f, -25.0f, 0.0f}, 0.0f, false, {41.5f, 0.0f, 0.0f}, 1.134464f, 1.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (int intento = 0; intento < 20; ++intento) {
            DecisionPrueba t;
            for (int i = 1; i < t.nos.m_nNumJugadores; ++i)
                t.nos.m_aJugadores[i].m_fRumbo = 3.14159265f;  // all facing their own goal
            t.yo.PonerPosicion(c.yo);
            t.yo.m_fRumbo = c.rumbo * kGradoDecision;
            if (c.companero) {
                t.nos.m_aJugadores[9].PonerPosicion(C3DPoint(45.0f, -3.0f, 0.0f));
                t.nos.m_aJugadores[9].m_fRumbo = 0.0f;
            }
            CJugadorSim::SBalonLargo plan;
            ASSERT_EQ(t.yo.PlanearBalonLargo(C3DPoint(48.0f, 0.0f, 0.0f), nullptr, plan), CJugadorSim::kBalonCentro);
            EXPECT_EQ(plan.receptor, c.companero ? &t.nos.m_aJugadores[9] : nullptr);
            EXPECT_NEAR(plan.objetivo.x, c.objetivo.x, 1e-3f);
            EXPECT_NEAR(plan.objetivo.y, c.objetivo.y, 1e-3f);
            EXPECT_NEAR(plan.elevacion, c.elevacion, 1e-5f);
            EXPECT_TRUE(plan.planeado);
            if (c.signoCurva == 0.0f) {
                EXPECT_EQ(plan.curva, 0.0f);
            } else {
                EXPECT_GE(plan.curva * c.signoCurva, 0.06f - 1e-5f);
                EXPECT_LE(plan.curva * c.signoCurva, 0.15f + 1e-5f);
            }
        }
    }
}

// The crossing receiver: team-mates within 35 degrees of his heading, each cone of 7, 14, 21, 28
// and 35 degrees keeping the one nearest the point 10 m along it; for 11, 22, 33 and 44 m in turn
// the widest cone up to that radius / 11 whose kept man is nearer than it; else the narrowest
// non-empty cone; with nobody, himself.
TEST(DecisionPoseedor, ReceptorDelCentro)
{
    struct Companero {
        float grados, metros;  // off his heading, from him
    };
    struct Caso {
        const char* nombre;
        std::vector<Companero> companeros;  // numbers 7, 8 and 9 in this order
        int elegido;                        // -1 himself
    };
    const std::vector<Caso> casos = {
        {"within 11 m of the point in the 14-degree cone", {{20.0f, 12.0f}, {2.0f, 15.0f}}, 8},
        {"only the 21-degree cone within 22 m", {{3.0f, 30.0f}, {20.0f, 12.0f}}, 8},
        {"one straight ahead 20 m beyond the point", {{3.0f, 30.0f}}, 7},
        {"nobody near: the narrowest cone", {{30.0f, 60.0f}, {3.0f, 65.0f}}, 8},
        {"nobody within 35 degrees", {{40.0f, 12.0f}}, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DecisionPrueba t;
        // Out wide near their line, facing across the pitch (+y); the others far behind him.
        t.yo.PonerPosicion(C3DPoint(40.0f, -25.0f, 0.0f));
        t.yo.m_fRumbo = 90.0f * kGradoDecision;
        for (size_t i = 0; i < c.companeros.size(); ++i) {
            const float a = t.yo.m_fRumbo + c.companeros[i].grados * kGradoDecision;
            t.nos.m_aJugadores[7 + i].PonerPosicion(
                C3DPoint(40.0f + std::cos(a) * c.companeros[i].metros, -25.0f + std::sin(a) * c.companeros[i].metros, 0.0f));
        }
        const CJugadorSim* r = t.yo.ReceptorCentro();
        EXPECT_EQ(r, c.elegido < 0 ? &t.yo : &t.nos.m_aJugadores[c.elegido]);
    }
}

// Playing the ball to a team-mate: refused at a penalty and to one who does not hold the ball; a
// chosen team-mate gets the pass (counted, the ball's receiver and passer named); a receiver named
// by the other side is not followed; with nobody to find an outfield player plays the ball on for
// himself (no pass counted); from out wide near their line the ball is crossed (counted) to the
// team-mate facing their goal nearest the middle of their penalty spot and goal line.
TEST(DecisionPoseedor, ElegirReceptorYPasar)
{
    {
        SCOPED_TRACE("penalty");
        DecisionPrueba t;
        t.s.m_nEstado = CSimulador::kPenalti;
        t.m1.PonerPosicion(C3DPoint(10.0f, 0.0f, 0.0f));
        t.yo.m_pDestinatario = &t.m1;
        EXPECT_FALSE(t.yo.ElegirReceptorYPasar());
        EXPECT_EQ(t.s.m_Balon.m_pPoseedor, &t.yo);
    }
    {
        SCOPED_TRACE("not his ball");
        DecisionPrueba t;
        t.s.m_Balon.SoltarPoseedor();
        t.s.m_Balon.PonerPoseedor(&t.m2);
        EXPECT_FALSE(t.yo.PasarAJugador(t.m1, false));
        EXPECT_EQ(t.s.m_Balon.m_pPoseedor, &t.m2);
    }
    for (const bool ajeno : {false, true}) {
        SCOPED_TRACE(ajeno ? "a receiver named by the other side" : "a chosen team-mate");
        DecisionPrueba t;
        t.m1.PonerPosicion(C3DPoint(12.0f, 4.0f, 0.0f));
        CBalon& b = t.s.m_Balon;
        b.m_pReceptorDesignado = ajeno ? &t.ellos.m_aJugadores[4] : nullptr;
        const int pases = t.nos.m_nPases;
        ASSERT_TRUE(t.yo.PasarAJugador(t.m1, false));
        t.Soltar();
        EXPECT_EQ(b.m_pPoseedor, nullptr);
        EXPECT_EQ(b.m_pReceptorDesignado, &t.m1);
        EXPECT_EQ(b.m_pPasador, &t.yo);
        EXPECT_EQ(t.nos.m_nPases, pases + 1);
        EXPECT_GT(b.m_vVel.ModuloXY(), 0.0f);
        // Towards him: the target lies on his side of the passer.
        EXPECT_GT(b.m_vObjetivoGolpe.x, 5.0f);
        EXPECT_EQ(t.yo.m_pDestinatario, nullptr);
    }
    {
        SCOPED_TRACE("nobody: on for himself");
        DecisionPrueba t;
        // Every team-mate far behind him, outside the searches.
        const int pases = t.nos.m_nPases;
        t.yo.m_pDestinatario = nullptr;
        ASSERT_TRUE(t.yo.ElegirReceptorYPasar());
        t.Soltar();
        CBalon& b = t.s.m_Balon;
        EXPECT_EQ(b.m_pPoseedor, nullptr);
        EXPECT_EQ(b.m_pReceptorDesignado, nullptr);
        EXPECT_EQ(t.nos.m_nPases, pases);
        EXPECT_GT(b.m_vObjetivoGolpe.x, t.yo.m_fX);
    }
    {
        SCOPED_TRACE("a cross from out wide");
        DecisionPrueba t;
        t.yo.PonerPosicion(C3DPoint(40.0f, -25.0f, 0.0f));
        t.yo.m_fRumbo = 90.0f * kGradoDecision;
        t.Tener();
        // Facing their goal near the middle of their penalty spot and goal line, the cross's man;
        // the others (facing it too) far behind.
        t.m1.PonerPosicion(C3DPoint(44.0f, -2.0f, 0.0f));
        t.m1.m_fRumbo = 0.0f;
        const int centros = t.nos.m_nCentros;
        ASSERT_TRUE(t.yo.ElegirReceptorYPasar());
        t.Soltar();
        EXPECT_EQ(t.s.m_Balon.m_pReceptorDesignado, &t.m1);
        EXPECT_EQ(t.nos.m_nCentros, centros + 1);
    }
}

TEST(DecisionPoseedor, ElPaseSaleEnSuFotogramaDeContacto)
{
    // Decided, the pass leaves the player's feet at the record's contact frame, later at a quicker
    // pace; until then nothing is counted and the ball is his.
    struct Caso {
        const char* nombre;
        float velocidad;
        int frames;  // steps after the decision until the ball leaves
    };
    const Caso casos[] = {{"standing", 0.0f, 6}, {"walking", 0.13f, 6}, {"running", 0.2f, 7}, {"sprinting", 0.33f, 8}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DecisionPrueba t;
        CBalon& b = t.s.m_Balon;
        t.m1.PonerPosicion(C3DPoint(12.0f, 4.0f, 0.0f));
        t.yo.m_fVelocidad = c.velocidad;
        const int pases = t.nos.m_nPases;
        ASSERT_TRUE(t.yo.PasarAJugador(t.m1, false));
        EXPECT_EQ(t.yo.m_nTipoAnimacion, CJugadorSim::kTipoPase);
        EXPECT_EQ(b.m_pReceptorDesignado, &t.m1);
        int pasos = 0;
        while (b.m_pPoseedor == &t.yo && pasos < 20) {
            EXPECT_EQ(t.nos.m_nPases, pases);
            t.yo.PasoPase();
            ++pasos;
        }
        EXPECT_EQ(pasos, c.frames);
        EXPECT_EQ(t.nos.m_nPases, pases + 1);
        EXPECT_EQ(t.yo.m_nFramePase, 0);
        EXPECT_NE(t.yo.m_nTipoAnimacion, CJugadorSim::kTipoPase);
        EXPECT_GT(b.m_vVel.ModuloXY(), 0.0f);
        EXPECT_EQ(b.m_pPasador, &t.yo);
    }
}

TEST(DecisionPoseedor, ElevacionYRapidezDelPase)
{
    struct Caso {
        float distancia;
        bool alto;
        float grados;
    };
    const Caso elevaciones[] = {{2.9f, false, 85.0f}, {3.0f, false, 80.0f}, {22.0f, false, 80.0f},
                                {29.9f, false, 80.0f}, {45.0f, false, 80.0f}, {10.0f, true, 60.0f},
                                {1.0f, true, 60.0f}};
    for (const Caso& c : elevaciones)
        EXPECT_NEAR(CJugadorSim::ElevacionPase(c.distancia, c.alto), c.grados * kGradoDecision, 1e-6f)
            << c.distancia << (c.alto ? " high" : "");
    // 0.8 of the speed only for a kick to a team-mate between 80 and 89 degrees, both included.
    const float factores[][2] = {{79.9f, 1.0f}, {80.0f, 0.8f}, {85.0f, 0.8f}, {89.0f, 0.8f}, {89.1f, 1.0f}, {60.0f, 1.0f}};
    for (const auto& f : factores) {
        EXPECT_FLOAT_EQ(CJugadorSim::FactorVelocidadPase(true, f[0] * kGradoDecision), f[1]) << f[0];
        EXPECT_FLOAT_EQ(CJugadorSim::FactorVelocidadPase(false, f[0] * kGradoDecision), 1.0f) << f[0];
    }

    // Struck from his feet (the point 2 m beyond a team-mate standing still): one 14 m off gets a
    // low skimming ball at 0.8 of the speed that would land it on the point; it comes down short
    // and is still running when it goes past the point (a ball along the ground would have died
    // on it). A team-mate just behind him gets it at the elevation along the ground, at 0.8 too;
    // one 26 m off the same low ball, never above his knees (lofted over the men between, it came
    // down on him steeply and the rivals about him took nearly one in three).
    struct Pase {
        const char* nombre;
        float x, y;
        float grados;
        float factor;
    };
    const Pase pases[] = {{"14 m", 12.0f, 4.0f, 80.0f, 0.8f}, {"beside him", -2.0f, 1.0f, 85.0f, 0.8f}, {"26 m", 24.0f, 4.0f, 80.0f, 0.8f}};
    for (const Pase& c : pases) {
        SCOPED_TRACE(c.nombre);
        DecisionPrueba t;
        CBalon& b = t.s.m_Balon;
        t.m1.PonerPosicion(C3DPoint(c.x, c.y, 0.0f));
        ASSERT_TRUE(t.yo.PasarAJugador(t.m1, false));
        t.Soltar();
        ASSERT_EQ(b.m_pPoseedor, nullptr);
        ASSERT_EQ(b.m_pReceptorDesignado, &t.m1);
        const C3DPoint objetivo = b.m_vObjetivoGolpe;
        const C3DPoint entera = b.CalcularVelocidadPase(objetivo, c.grados * kGradoDecision);
        EXPECT_NEAR(b.m_vVel.x, entera.x * c.factor, 1e-4f);
        EXPECT_NEAR(b.m_vVel.y, entera.y * c.factor, 1e-4f);
        EXPECT_NEAR(b.m_vVel.z, entera.z * c.factor, 1e-4f);
        const float largo = b.m_vPos.DistanciaXY(objetivo);
        float alcance = 0.0f, rapidezEnElPunto = 0.0f, altura = 0.0f;
        for (int n = 1; n < 200; ++n) {
            const C3DPoint a = b.PosicionPrevista(n - 1), q = b.PosicionPrevista(n);
            const float r = b.m_vPos.DistanciaXY(q);
            if (alcance < largo && r >= largo)
                rapidezEnElPunto = a.DistanciaXY(q);
            alcance = std::max(alcance, r);
            altura = std::max(altura, q.z);
        }
        if (c.grados == 80.0f) {
            EXPECT_GT(b.m_vVel.z, 0.0f);
            EXPECT_GT(alcance, largo);
            EXPECT_GT(rapidezEnElPunto, 0.1f);
            EXPECT_LT(altura, 0.9f);
        }
    }
}

// While the holder shapes to pass to a team-mate (the ticks before the ball leaves his foot), the
// man it is for runs on to where it is aimed, at least at a run, and stays after it; a point beyond
// the rivals' offside line he runs to only as far as the line until the ball is played. Sent after
// a ball that was still held, his chase ended on the tick it began, and he stood until the ball
// left, short of a point that had been led by his run.
TEST(DecisionPoseedor, ElReceptorSigueHaciaElPaseMientrasSeLoPreparan)
{
    struct Caso {
        const char* nombre;
        float rapidez;  // the receiver's run along +x when the pass is decided
        float linea;    // the rivals' offside line
    };
    const Caso casos[] = {{"standing", 0.0f, 52.5f}, {"running on", 0.25f, 52.5f}, {"running on 1.5 m from their line", 0.25f, 13.5f}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DecisionPrueba t;
        t.ellos.m_fLineaFueraJuego = c.linea;
        t.m1.PonerPosicion(C3DPoint(12.0f, 4.0f, 0.0f));
        t.m1.m_fRumbo = 0.0f;
        t.m1.m_fVelocidad = c.rapidez;
        ASSERT_TRUE(t.yo.PasarAJugador(t.m1, false));
        ASSERT_GT(t.yo.m_nFramePase, 0) << "the pass not yet struck";
        ASSERT_EQ(t.s.m_Balon.m_pReceptorDesignado, &t.m1);
        C3DPoint objetivo = t.yo.m_PaseEnCurso.objetivo;
        if (objetivo.x > c.linea) {
            objetivo.x = c.linea;
            ASSERT_GT(t.yo.m_PaseEnCurso.objetivo.x, c.linea + 2.0f) << "aimed well beyond their line";
        }
        const float antes = t.m1.Posicion().DistanciaXY(objetivo);
        ASSERT_GT(antes, 1.2f);
        for (int tick = 0; tick < 12; ++tick) {
            t.m1.m_bMovido = 0;
            t.m1.DecisionComputadora();
            EXPECT_EQ(t.m1.m_nAccion, 28) << "tick " << tick;
            EXPECT_LE(t.m1.m_fX, c.linea + 0.05f) << "tick " << tick;
        }
        EXPECT_LT(t.m1.Posicion().DistanciaXY(objetivo), antes - 0.8f) << "he runs on towards it";
    }
}

TEST(DecisionPoseedor, FueraDeJuegoAlSalirElPaseYPaseInterrumpido)
{
    // Offside is judged where the receiver stands when the ball leaves, not when the pass is decided.
    struct Caso {
        const char* nombre;
        float xDecision, xSalida;  // the receiver's x as it is decided and as the ball leaves
        bool fuera;
    };
    const Caso casos[] = {{"drifts offside", 18.0f, 21.0f, true},
                          {"comes back onside", 21.0f, 18.0f, false},
                          {"onside throughout", 15.0f, 19.5f, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DecisionPrueba t;
        t.ellos.m_fLineaFueraJuego = 20.0f;
        t.m1.PonerPosicion(C3DPoint(c.xDecision, 4.0f, 0.0f));
        t.s.m_pImplicado = nullptr;
        t.s.m_nRetrasoFueraJuego = 0;
        ASSERT_TRUE(t.yo.PasarAJugador(t.m1, false));
        EXPECT_EQ(t.s.m_nRetrasoFueraJuego, 0);
        t.m1.PonerPosicion(C3DPoint(c.xSalida, 4.0f, 0.0f));
        t.Soltar();
        ASSERT_EQ(t.s.m_Balon.m_pPoseedor, nullptr);
        EXPECT_EQ(t.s.m_pImplicado == &t.m1, c.fuera);
        EXPECT_EQ(t.s.m_nRetrasoFueraJuego, c.fuera ? 30 : 0);
    }
    {
        SCOPED_TRACE("the ball taken before it leaves");
        DecisionPrueba t;
        CBalon& b = t.s.m_Balon;
        t.m1.PonerPosicion(C3DPoint(12.0f, 4.0f, 0.0f));
        const int pases = t.nos.m_nPases;
        ASSERT_TRUE(t.yo.PasarAJugador(t.m1, false));
        t.yo.PasoPase();
        CJugadorSim& rival = t.Rival(3, 1.0f, 0.0f);
        b.PonerPoseedor(&rival);
        EXPECT_EQ(t.yo.m_nFramePase, 0);
        for (int i = 0; i < 10; ++i)
            t.yo.PasoPase();
        EXPECT_EQ(b.m_pPoseedor, &rival);
        EXPECT_EQ(t.nos.m_nPases, pases);
        EXPECT_NE(t.yo.m_nTipoAnimacion, CJugadorSim::kTipoPase);
    }
    {
        SCOPED_TRACE("a loose ball met first time leaves at once");
        DecisionPrueba t;
        CBalon& b = t.s.m_Balon;
        b.SoltarPoseedor();
        b.m_vVel = C3DPoint();
        t.yo.m_nEspera = 0;
        t.m1.PonerPosicion(C3DPoint(12.0f, 4.0f, 0.0f));
        const int pases = t.nos.m_nPases;
        t.yo.m_pDestinatario = &t.m1;
        ASSERT_TRUE(t.yo.ElegirReceptorYPasar());
        EXPECT_EQ(t.yo.m_nFramePase, 0);
        EXPECT_EQ(t.nos.m_nPases, pases + 1);
        EXPECT_GT(b.m_vVel.ModuloXY(), 0.0f);
    }
}

TEST(DecisionPoseedor, PuntoAdelantadoPorZona)
{
    // Side 0 attacks the goal at (52.5, 0); the lead point for m1 by the passer's own zone.
    enum Balon { kSuyo, kAlto, kRaso };
    struct Caso {
        const char* nombre;
        int zona;
        float xYo, yYo, xR, yR;
        Balon balon;
        bool humano;
        float x, y;
        int espejo;
    };
    const Caso casos[] = {
        {"zone 3: 0.3 of the way in x to their line", 3, 0.0f, 0.0f, 30.0f, 20.0f, kSuyo, false, 36.75f, 20.0f, 0},
        {"zone 19 read as zone 3", 19, 0.0f, 0.0f, 30.0f, 20.0f, kSuyo, false, 36.75f, 20.0f, 1},
        {"zone 0: at his feet", 0, 0.0f, 0.0f, 30.0f, 20.0f, kSuyo, false, 30.0f, 20.0f, 0},
        {"zone 16 read as zone 0", 16, 0.0f, 0.0f, 30.0f, 20.0f, kSuyo, false, 30.0f, 20.0f, 1},
        {"zone 8: halfway to his point 20 m ahead", 8, 0.0f, 0.0f, 10.0f, 5.0f, kSuyo, false, 20.0f, 5.0f, 0},
        {"zone 9 at 5 m: 0.7 of the way", 9, 0.0f, 0.0f, 47.5f, 0.0f, kSuyo, false, 51.0f, 0.0f, 0},
        {"zone 9 at 12.5 m: half the way", 9, 0.0f, 0.0f, 40.0f, 0.0f, kSuyo, false, 46.25f, 0.0f, 0},
        {"zone 9 at 20 m: 0.3 of the way", 9, 0.0f, 0.0f, 32.5f, 0.0f, kSuyo, false, 38.5f, 0.0f, 0},
        {"zone 9 at 40 m: still 0.3", 9, 0.0f, 0.0f, 12.5f, 0.0f, kSuyo, false, 24.5f, 0.0f, 0},
        {"zone 6, a high ball: 0.3 of the way from him", 6, 10.0f, 10.0f, 30.0f, 20.0f, kAlto, false, 22.75f, 7.0f, 0},
        {"zone 7, a high ball", 7, 10.0f, 10.0f, 30.0f, 20.0f, kAlto, false, 22.75f, 7.0f, 0},
        {"zone 6, a ball along the ground: at his feet", 6, 10.0f, 10.0f, 30.0f, 20.0f, kRaso, false, 30.0f, 20.0f, 0},
        {"a human passer: 7 m towards their goal centre", 3, 0.0f, 0.0f, 30.0f, 20.0f, kSuyo, true, 35.2325f, 15.3489f, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DecisionPrueba t;
        t.yo.PonerPosicion(C3DPoint(c.xYo, c.yYo, 0.0f));
        t.m1.PonerPosicion(C3DPoint(c.xR, c.yR, 0.0f));
        t.yo.m_nZonaJugador = c.zona;
        CBalon& b = t.s.m_Balon;
        if (c.balon != kSuyo) {
            b.SoltarPoseedor();
            b.ColocarEn(C3DPoint(c.xYo, c.yYo, 0.0f));
            b.m_vUltimoChute = c.balon == kAlto ? C3DPoint(0.2f, 0.0f, 0.5f) : C3DPoint(0.2f, 0.0f, 0.0f);
            b.Lanzar(b.m_vUltimoChute, 0.0f);
        }
        if (c.humano) {
            t.nos.m_apControlado[0] = &t.yo;
            t.nos.m_nControladores = 1;
        }
        t.yo.m_bZonaEspejo = 7;
        const C3DPoint p = t.yo.PuntoAdelantado(t.m1);
        EXPECT_NEAR(p.x, c.x, 1e-3f);
        EXPECT_NEAR(p.y, c.y, 1e-3f);
        EXPECT_FLOAT_EQ(p.z, 0.0f);
        EXPECT_EQ(t.yo.m_bZonaEspejo, c.espejo);
    }
    // Met first time while looking for his man, the pass point starts from the lead point: here
    // it falls near their offside line, so the ball goes into the space beyond it.
    for (const bool marca : {false, true}) {
        SCOPED_TRACE(marca ? "looking for his man" : "not looking");
        DecisionPrueba t;
        t.yo.PonerPosicion(C3DPoint(15.0f, 3.0f, 0.0f));
        t.yo.m_nZonaJugador = 3;
        t.m1.PonerPosicion(C3DPoint(10.0f, -4.0f, 0.0f));
        t.m1.m_nZonaJugador = 7;
        t.ellos.m_fLineaFueraJuego = 20.0f;
        t.s.m_Balon.SoltarPoseedor();
        t.yo.m_bMarcaHecha = marca ? 1 : 0;
        C3DPoint punto;
        EXPECT_EQ(t.yo.CalcularPuntoPase(t.m1, punto), marca ? 20 : 0);
        if (marca) {
            EXPECT_NEAR(punto.x, 32.75f, 1e-3f);
            EXPECT_NEAR(punto.y, 1.0f, 1e-3f);
        }
    }
}

TEST(DecisionPoseedor, RegatearAlPorteroQueLeCierraElPaso)
{
    // Out wide near their line at (40, -20); the opponent in his way by where he stands, his
    // record and his kind.
    struct Caso {
        const char* nombre;
        float x, y;
        int registro, tipo;  // the opponent's record and kind
        int plan, miTipo;
        bool suyo;
        bool resultado;
        int accion;  // 28 when he holds the ball where he stands; -1 nothing set
    };
    const Caso casos[] = {
        {"a goalkeeper going down: past him", 45.0f, -19.0f, 459, 20, 0, 0, true, true, -1},
        {"going down but plan 5", 45.0f, -19.0f, 459, 20, 5, 0, true, false, -1},
        {"standing his ground within 1.5 m: held", 41.0f, -19.5f, 3, 0, 0, 0, true, true, 28},
        {"another record", 41.0f, -19.5f, 4, 0, 0, 0, true, false, -1},
        {"1.5 m away", 41.2f, -18.8f, 3, 0, 0, 0, true, false, -1},
        {"wider than him", 41.0f, -20.5f, 3, 0, 0, 0, true, false, -1},
        {"not deeper than him", 39.5f, -19.5f, 3, 0, 0, 0, true, false, -1},
        {"himself in a kind-14 record", 41.0f, -19.5f, 3, 0, 0, 14, true, false, -1},
        {"without the ball", 41.0f, -19.5f, 3, 0, 0, 0, false, false, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DecisionPrueba t;
        t.yo.PonerPosicion(C3DPoint(40.0f, -20.0f, 0.0f));
        t.Tener();
        if (!c.suyo)
            t.s.m_Balon.SoltarPoseedor();
        t.yo.PonerAccion(29, 15);
        t.yo.m_nJugadaPrevista = c.plan;
        t.yo.m_nTipoAnimacion = c.miTipo;
        t.yo.m_vDestino = C3DPoint(-1.0f, -1.0f, 0.0f);
        t.s.m_vGolpePlaneado.valido = 1;
        CJugadorSim& o = t.Rival(0, c.x, c.y);
        o.m_nAnimacion = c.registro;
        o.m_nTipoAnimacion = c.tipo;
        EXPECT_EQ(t.yo.RegatearPortero(o), c.resultado);
        if (c.accion == 28) {
            EXPECT_EQ(t.yo.m_nAccion, 28);
            EXPECT_EQ(t.s.m_vGolpePlaneado.valido, 0);
            EsperarPuntoDecision(t.yo.m_vDestino, C3DPoint(40.0f, -20.0f, 0.0f), c.nombre);
        } else {
            EXPECT_NE(t.yo.m_nAccion, 28);
            EXPECT_EQ(t.s.m_vGolpePlaneado.valido, 1);
            EsperarPuntoDecision(t.yo.m_vDestino, c.resultado ? C3DPoint(52.5f, 0.0f, 0.0f) : C3DPoint(-1.0f, -1.0f, 0.0f),
                                 c.nombre);
        }
    }
}

TEST(DecisionPoseedor, PaseDelSaqueInicial)
{
    // Side 0 attacks +x: the kick-off pass goes back to the team-mate nearest 0.3 x his own goal
    // centre + 0.7 x his position, (-15.75, 0) from the centre spot.
    struct Caso {
        const char* nombre;
        bool marcado, suyo, companeros;
        int accionTrasDecidir;  // after DecidirPoseedor
        bool pase;              // the pass back leaves for m1
    };
    const Caso casos[] = {
        {"marked with the ball: the pass back to the nearer team-mate", true, true, true, 42, true},
        {"marked, nobody of his side left: towards his own goal with the ball", true, true, false, 42, false},
        {"not marked: his usual play", false, true, true, -1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DecisionPrueba t;
        t.m1.PonerPosicion(C3DPoint(-14.0f, 3.0f, 0.0f));
        t.m2.PonerPosicion(C3DPoint(-5.0f, 12.0f, 0.0f));
        if (!c.companeros)
            for (int i = 0; i < t.nos.m_nNumJugadores; ++i)
                if (&t.nos.m_aJugadores[i] != &t.yo)
                    t.nos.m_aJugadores[i].m_bFueraPartido = 1;
        t.yo.m_bSaqueInicial = c.marcado ? 1 : 0;
        t.yo.m_nTicksBalon = 100;
        t.s.m_vGolpePlaneado.valido = 1;
        t.yo.PonerAccion(29, 15);
        t.yo.DecidirPoseedor();
        if (c.accionTrasDecidir > 0)
            EXPECT_EQ(t.yo.m_nAccion, c.accionTrasDecidir);
        else
            EXPECT_NE(t.yo.m_nAccion, 42);
        if (!c.marcado)
            continue;
        // The next tick plays it.
        t.yo.m_bMovido = 0;
        t.yo.PasoPoseedor();
        EXPECT_EQ(t.yo.m_bSaqueInicial, 0);
        // The planned kick is dropped for the pass (kept when there is none).
        EXPECT_EQ(t.s.m_vGolpePlaneado.valido, c.pase ? 0 : 1);
        if (c.pase) {
            EXPECT_EQ(t.yo.m_pReceptor, &t.m1);
            EXPECT_GT(t.yo.m_nFramePase, 0);
            t.Soltar();
            EXPECT_EQ(t.s.m_Balon.m_pPoseedor, nullptr);
            EXPECT_EQ(t.s.m_Balon.m_pReceptorDesignado, &t.m1);
            EXPECT_LT(t.s.m_Balon.m_vVel.x, 0.0f);
        } else {
            EXPECT_EQ(t.yo.m_nFramePase, 0);
            EXPECT_EQ(t.s.m_Balon.m_pPoseedor, &t.yo);
            EXPECT_GT(t.yo.m_fVelocidadDeseada, 0.0f);
        }
    }
    // The ball with a team-mate: the mark goes and the effective action (support, 43) takes over.
    {
        DecisionPrueba t;
        t.s.m_Balon.SoltarPoseedor();
        t.s.m_Balon.ColocarEn(t.m1.PuntoContacto());
        t.s.m_Balon.PonerPoseedor(&t.m1);
        t.s.m_Balon.PonerUltimoJugador(&t.m1);
        t.yo.m_bSaqueInicial = 1;
        t.yo.PonerAccion(42, 150);
        ASSERT_EQ(t.yo.m_nAccionEfectiva, 43);
        t.yo.EjecutarAccion();
        EXPECT_EQ(t.yo.m_bSaqueInicial, 0);
        EXPECT_EQ(t.yo.m_nAccion, 43);
    }
}

TEST(DecisionPoseedor, MarcaDelSaqueInicial)
{
    // The kick-off struck: the team marks the one it was tapped to, else the team-mate beside the
    // taker; play is open again.
    struct Caso {
        const char* nombre;
        bool receptor;  // the kick names m1
        bool junto;     // m2 stands beside the taker
        int marcado;    // 0 nobody, 1 m1, 2 m2
    };
    const Caso casos[] = {
        {"tapped to a named team-mate", true, true, 1},
        {"no one named: the one beside him", false, true, 2},
        {"no one named, nobody beside him", false, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DecisionPrueba t;
        t.s.m_nEstado = CSimulador::kSaqueCentro;
        t.s.m_pEjecutor = &t.yo;
        for (int i = 0; i < t.nos.m_nNumJugadores; ++i)
            t.nos.m_aJugadores[i].m_bSacaJunto = 0;
        t.m2.m_bSacaJunto = c.junto ? 1 : 0;
        t.nos.m_aJugadores[3].m_bSaqueInicial = 1;  // an old mark goes
        t.s.m_Balon.SoltarPoseedor();
        t.s.m_Balon.m_pReceptorDesignado = c.receptor ? &t.m1 : nullptr;
        t.yo.TrasGolpeo();
        EXPECT_EQ(t.s.m_nEstado, CSimulador::kJuego);
        EXPECT_EQ(t.m1.m_bSaqueInicial, c.marcado == 1 ? 1 : 0);
        EXPECT_EQ(t.m2.m_bSaqueInicial, c.marcado == 2 ? 1 : 0);
        for (int i = 0; i < t.nos.m_nNumJugadores; ++i) {
            if (&t.nos.m_aJugadores[i] != &t.m1 && &t.nos.m_aJugadores[i] != &t.m2) {
                EXPECT_EQ(t.nos.m_aJugadores[i].m_bSaqueInicial, 0) << i;
            }
        }
    }
    // Any other restart marks nobody.
    {
        DecisionPrueba t;
        t.s.m_nEstado = CSimulador::kSaqueBanda;
        t.s.m_pEjecutor = &t.yo;
        t.m2.m_bSacaJunto = 1;
        t.s.m_Balon.SoltarPoseedor();
        t.s.m_Balon.m_pReceptorDesignado = &t.m1;
        t.yo.TrasGolpeo();
        EXPECT_EQ(t.m1.m_bSaqueInicial, 0);
        EXPECT_EQ(t.m2.m_bSaqueInicial, 0);
    }
    // The marked one taking the ball keeps his mark; anyone else taking it clears every mark.
    {
        DecisionPrueba t;
        t.m1.m_bSaqueInicial = 1;
        t.m1.TomarPosesion();
        EXPECT_EQ(t.m1.m_bSaqueInicial, 1);
        t.ellos.m_aJugadores[5].TomarPosesion();
        EXPECT_EQ(t.m1.m_bSaqueInicial, 0);
    }
    // A new placement clears it.
    {
        DecisionPrueba t;
        t.m1.m_bSaqueInicial = 1;
        t.m1.ResetPosition(CSimulador::kSaqueBanda);
        EXPECT_EQ(t.m1.m_bSaqueInicial, 0);
    }
}

TEST(DecisionPoseedor, BalonFueraPorUnLesionado)
{
    // Knocked down to stay down: after his fall he lies on the ground, known to the simulator,
    // until play stops. An ordinary fall leaves nobody lying.
    for (const bool quedarse : {true, false}) {
        SCOPED_TRACE(quedarse ? "stays down" : "gets up");
        DecisionPrueba t;
        CJugadorSim& caido = t.ellos.m_aJugadores[5];
        caido.PonerPosicion(C3DPoint(-20.0f, 10.0f, 0.0f));
        caido.Derribar(quedarse);
        for (int i = 0; i < CJugadorSim::kTicksEnElSuelo - 1; ++i) {
            caido.Mover();
            ASSERT_EQ(caido.m_nTipoAnimacion, CJugadorSim::kTipoCaida) << "tick " << i;
        }
        EXPECT_EQ(t.s.m_pJugadorEnSuelo, nullptr);
        for (int i = 0; i < 60; ++i)
            caido.Mover();
        EXPECT_EQ(t.s.m_pJugadorEnSuelo, quedarse ? &caido : nullptr);
        EXPECT_EQ(t.s.m_bJugadorEnSuelo, quedarse ? 1 : 0);
        EXPECT_EQ(caido.m_bMarcaEnSuelo, quedarse ? 1 : 0);
        EXPECT_EQ(caido.m_nTipoAnimacion, quedarse ? CJugadorSim::kTipoEnSuelo : 0);
        // A loose ball at his feet is not his while he lies there.
        if (quedarse) {
            t.s.m_Balon.SoltarPoseedor();
            t.s.m_Balon.ColocarEn(C3DPoint(caido.m_fX, caido.m_fY + 0.3f, 0.0f));
            t.s.m_Balon.m_nTicksBloqueo = 0;
            caido.m_nEspera = 0;
            EXPECT_FALSE(caido.PuedeJugarBalon());
            caido.m_nTipoAnimacion = 0;
            EXPECT_TRUE(caido.PuedeJugarBalon());
            caido.m_nTipoAnimacion = CJugadorSim::kTipoEnSuelo;
        }
        // Play stops: he is up and nobody lies hurt.
        t.s.m_nEstado = CSimulador::kSecBanda;
        caido.Mover();
        EXPECT_EQ(t.s.m_pJugadorEnSuelo, nullptr);
        EXPECT_EQ(t.s.m_bJugadorEnSuelo, 0);
        EXPECT_NE(caido.m_nTipoAnimacion, CJugadorSim::kTipoEnSuelo);
    }
    // With a player lying hurt the holder kicks the ball out over his touchline, whatever else he
    // would do (6 m from their goal is always a shot; the kick-off pass goes before the shot); the
    // flag says the ball went out for him.
    struct Caso {
        const char* nombre;
        bool herido, marcado;
        float x, y;
        int accion;
    };
    const Caso casos[] = {
        {"one lies hurt, holder 6 m from their goal and marked", true, true, 46.5f, 5.0f, 41},
        {"one lies hurt, holder at the left of the centre", true, false, 0.0f, -8.0f, 41},
        {"nobody hurt, 6 m from their goal, marked", false, true, 46.5f, 5.0f, 42},
        {"nobody hurt, 6 m from their goal", false, false, 46.5f, 5.0f, 35},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DecisionPrueba t;
        CJugadorSim& caido = t.nos.m_aJugadores[2];
        if (c.herido) {
            caido.Derribar(true);
            caido.m_nEspera = 0;
            caido.Mover();
            ASSERT_EQ(t.s.m_pJugadorEnSuelo, &caido);
        }
        t.yo.PonerPosicion(C3DPoint(c.x, c.y, 0.0f));
        t.yo.m_fDistPorteriaRival = t.yo.Posicion().DistanciaXY(t.yo.PorteriaRival());
        t.yo.m_bSaqueInicial = c.marcado ? 1 : 0;
        t.Tener();
        t.yo.m_nTicksBalon = 100;
        t.yo.PonerAccion(29, 15);
        t.yo.DecidirPoseedor();
        EXPECT_EQ(t.yo.m_nAccion, c.accion);
        if (c.accion != 41)
            continue;
        EXPECT_EQ(t.yo.m_nDuracionAccion, 60);
        t.yo.PasoPoseedor();
        EXPECT_EQ(t.s.m_Balon.m_pPoseedor, nullptr);
        EXPECT_EQ(t.s.m_bBalonFueraLesion, 1);
        // Out towards his touchline and on along his attack.
        const C3DPoint v = t.s.m_Balon.m_vVel;
        EXPECT_GT(v.y * c.y, 0.0f);
        EXPECT_GT(v.x, 0.0f);
        const C3DPoint g = t.s.m_Balon.m_vObjetivoGolpe;
        EXPECT_GT(std::fabs(g.y), t.s.m_fMitadAncho);
        // The stoppage that follows: the hurt player up, the flag gone.
        t.s.m_nEstado = CSimulador::kSecBanda;
        caido.Mover();
        EXPECT_EQ(t.s.m_bBalonFueraLesion, 0);
    }
}

TEST(DecisionPoseedor, JugarBalonAPuntoEnLasReanudaciones)
{
    // The taker at (10, 5) (x and y positive: curl sign -1) aims at (25, 12) in each restart; with
    // a team-mate named to meet it or with nobody.
    struct Caso {
        const char* nombre;
        uint32_t estado;
        bool receptor;
        bool empieza;
        float elevacion;     // degrees from the vertical (-1: 65 to 70)
        int curva;           // sign of the curl (0 none)
        bool planeadoBanda;  // a planned throw-in kick to (20, 20) already valid
    };
    const Caso casos[] = {
        {"kick-off to a team-mate", CSimulador::kSaqueCentro, true, true, 80.0f, 0, false},
        {"throw-in to a team-mate", CSimulador::kSaqueBanda, true, true, 60.0f, 0, false},
        {"throw-in with its planned target", CSimulador::kSaqueBanda, true, true, 60.0f, 0, true},
        {"throw-in, nobody", CSimulador::kSaqueBanda, false, true, 82.0f, 0, false},
        {"corner to a team-mate", CSimulador::kSaqueCorner, true, true, 70.0f, -1, false},
        {"corner, nobody", CSimulador::kSaqueCorner, false, true, -1.0f, 1, false},
        {"free kick to a team-mate", CSimulador::kTiroLibre, true, true, 60.0f, -1, false},
        {"free kick, nobody", CSimulador::kTiroLibre, false, true, -1.0f, 1, false},
        {"goal kick to a team-mate", CSimulador::kSaquePuerta, true, true, 60.0f, -1, false},
        {"goal kick, nobody", CSimulador::kSaquePuerta, false, true, 50.0f, 0, false},
        {"penalty: never", CSimulador::kPenalti, true, false, 0.0f, 0, false},
        {"a stoppage: never", CSimulador::kSecBanda, true, false, 0.0f, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DecisionPrueba t;
        CBalon& b = t.s.m_Balon;
        t.yo.PonerPosicion(C3DPoint(10.0f, 5.0f, 0.0f));
        t.Tener();
        t.s.m_nEstado = c.estado;
        t.s.m_pEjecutor = &t.yo;
        t.s.m_vGolpePlaneado.valido = 0;
        if (c.planeadoBanda) {
            t.s.m_vGolpePlaneado.valido = 1;
            t.s.m_vGolpePlaneado.objetivo = C3DPoint(20.0f, 20.0f, 0.0f);
        }
        b.m_pReceptorDesignado = c.receptor ? &t.m1 : nullptr;
        b.m_pPasador = nullptr;
        t.yo.m_pDestinatario = &t.m1;
        t.yo.m_nCualidad13 = 90;
        const C3DPoint p(25.0f, 12.0f, 0.0f);
        EXPECT_EQ(t.yo.JugarBalonAPunto(p), c.empieza);
        EXPECT_EQ(t.yo.m_pDestinatario, nullptr);
        EXPECT_NEAR(t.yo.m_vObjetivoBalon2.x, 25.0f, 1e-4f);
        if (!c.empieza) {
            EXPECT_EQ(b.m_pPasador, nullptr);
            EXPECT_EQ(t.s.m_vGolpePlaneado.valido, 0);
            continue;
        }
        EXPECT_EQ(b.m_pPasador, &t.yo);
        const CGolpePlaneado& g = t.s.m_vGolpePlaneado;
        EXPECT_EQ(g.valido, 1);
        const C3DPoint meta = c.planeadoBanda ? C3DPoint(20.0f, 20.0f, 0.0f) : p;
        EXPECT_NEAR(g.objetivo.x, meta.x, 1e-3f);
        EXPECT_NEAR(g.objetivo.y, meta.y, 1e-3f);
        const float grados = g.elevacion / kGradoDecision;
        if (c.elevacion < 0.0f) {
            EXPECT_GE(grados, 65.0f - 1e-3f);
            EXPECT_LE(grados, 70.0f + 1e-3f);
        } else {
            EXPECT_NEAR(grados, c.elevacion, 1e-3f);
        }
        if (c.curva == 0)
            EXPECT_EQ(g.curva, 0.0f);
        else
            EXPECT_GT(g.curva * static_cast<float>(c.curva), 0.0f);
        EXPECT_GT(b.m_vUltimoChute.ModuloXY(), 0.0f);
        // The goal kick lets the ball go from the taker; the others keep it until he strikes.
        EXPECT_EQ(b.m_pPoseedor, c.estado == CSimulador::kSaquePuerta ? nullptr : &t.yo);
    }
    // Nobody but the taker plays a restart.
    {
        DecisionPrueba t;
        t.s.m_nEstado = CSimulador::kSaqueBanda;
        t.s.m_pEjecutor = &t.m1;
        t.s.m_vGolpePlaneado.valido = 0;
        EXPECT_FALSE(t.yo.JugarBalonAPunto(C3DPoint(25.0f, 12.0f, 0.0f)));
        EXPECT_EQ(t.s.m_vGolpePlaneado.valido, 0);
    }
}
