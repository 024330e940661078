// The ball holder's measures: shooting position, where his nearest opponent stands, through on goal
// and his room towards the goal; each case worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "entorno_simulador.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

using simtest::CPartidoPrueba;

constexpr float kGradoPrueba = 3.14159265358979f / 180.0f;

// Open play in the first period: side 0 attacks +x (the rival goal centre at (52.5, 0)), side 1's
// goalkeeper on his line, everyone else far back in side 0's half.
struct PoseedorPrueba {
    CPartidoPrueba p;
    CEquipoSim& nos = p.sim->m_aEquipos[0];
    CEquipoSim& ellos = p.sim->m_aEquipos[1];
    CJugadorSim& yo = nos.m_aJugadores[9];
    explicit PoseedorPrueba(int periodo = 0)
    {
        p.sim->m_nPeriodo = periodo;
        p.sim->m_nEstado = CSimulador::kJuego;
        for (int lado = 0; lado < 2; ++lado) {
            CEquipoSim& e = p.sim->m_aEquipos[lado];
            for (int i = 0; i < e.m_nNumJugadores; ++i)
                e.m_aJugadores[i].PonerPosicion(
                    C3DPoint(periodo == 0 ? -40.0f : 40.0f, -30.0f + 3.0f * static_cast<float>(i) + lado, 0.0f));
        }
        ellos.m_aJugadores[0].PonerPosicion(C3DPoint(periodo == 0 ? 52.0f : -52.0f, 0.0f, 0.0f));
    }
    // Him at (x, y) with his kept distances as the team would write them.
    void Colocar(float x, float y, float rivalCercano = 1000.0f)
    {
        yo.PonerPosicion(C3DPoint(x, y, 0.0f));
        yo.m_fDistPorteriaRival = yo.Posicion().DistanciaXY(yo.PorteriaRival());
        yo.m_fDistCercanoRival = rivalCercano;
    }
};

TEST(PoseedorJugador, PosicionDeTiroPorDistanciaPresionYPortero)
{
    struct Caso {
        const char* nombre;
        float x, y, rivalCercano;
        float xPortero;  // their goalkeeper's x
        bool tiro;
    };
    const Caso casos[] = {
        {"6 m out", 46.5f, 0.0f, 1000.0f, 52.0f, true},
        {"26 m out, pressed, keeper on his line", 26.5f, 0.0f, 1.0f, 52.0f, false},
        {"20 m out, an opponent 3 m away", 32.5f, 0.0f, 3.0f, 52.0f, true},
        {"20 m out, the nearest opponent 5 m away", 32.5f, 0.0f, 5.0f, 52.0f, false},
        {"12 m out, free", 40.5f, 0.0f, 1000.0f, 52.0f, true},
        {"14 m from the goal but 4 m from the line", 48.5f, 13.4f, 1000.0f, 52.0f, false},
        {"14 m from the goal, 9 m from the line", 43.5f, 10.8f, 1000.0f, 52.0f, true},
        {"50 m out, keeper 20 m off his line", 2.5f, 0.0f, 1000.0f, 32.5f, true},
        {"56 m out, keeper 20 m off his line", -3.5f, 0.0f, 1000.0f, 32.5f, false},
    };
    for (const Caso& c : casos) {
        PoseedorPrueba t;
        t.ellos.m_aJugadores[0].PonerPosicion(C3DPoint(c.xPortero, 0.0f, 0.0f));
        t.Colocar(c.x, c.y, c.rivalCercano);
        t.yo.m_vDestino = C3DPoint(1.0f, 2.0f, 0.0f);
        EXPECT_EQ(t.yo.PosicionDeTiro(), c.tiro) << c.nombre;
        // Aimed at the centre of the goal line when it holds, untouched otherwise.
        const C3DPoint esperado = c.tiro ? C3DPoint(52.5f, 0.0f, 0.0f) : C3DPoint(1.0f, 2.0f, 0.0f);
        EXPECT_NEAR(t.yo.m_vDestino.x, esperado.x, 1e-4f) << c.nombre;
        EXPECT_NEAR(t.yo.m_vDestino.y, esperado.y, 1e-4f) << c.nombre;
    }
}

TEST(PoseedorJugador, ClaseDireccionDelRivalMasCercano)
{
    struct Caso {
        int periodo;
        float grados;  // where the opponent stands from him, world heading
        int clase;
    };
    const Caso casos[] = {
        {0, 29.5f, 0},   {0, -29.5f, 0}, {0, 30.5f, 2},   {0, -30.5f, 1}, {0, 89.5f, 2},
        {0, 90.5f, 5},   {0, -90.5f, 4}, {0, 149.5f, 5},  {0, 150.5f, 3}, {0, -150.5f, 3},
        {0, 180.0f, 3},
        // Attacking towards -x the picture is turned round.
        {1, 180.0f, 0},  {1, 0.0f, 3},   {1, 150.0f + 20.0f, 0}, {1, -120.0f, 2},
    };
    for (const Caso& c : casos) {
        PoseedorPrueba t(c.periodo);
        t.Colocar(0.0f, 0.0f);
        CJugadorSim& r = t.ellos.m_aJugadores[5];
        r.PonerPosicion(C3DPoint(3.0f * std::cos(c.grados * kGradoPrueba), 3.0f * std::sin(c.grados * kGradoPrueba), 0.0f));
        t.yo.m_pCercanoRival = &r;
        EXPECT_EQ(t.yo.ClaseDireccionRival(), c.clase) << "period " << c.periodo << " at " << c.grados;
    }
}

TEST(PoseedorJugador, SoloAnteElRival)
{
    struct Caso {
        const char* nombre;
        float x;
        std::vector<float> defensas;  // x of side 1's outfield players moved up
        bool solo;
    };
    const Caso casos[] = {
        {"in his own half", -5.0f, {}, false},
        {"two deeper by |x| (one of them at x -35)", 30.0f, {-35.0f, 40.0f}, false},
        {"nobody deeper", 30.0f, {}, true},
        {"one defender deeper", 30.0f, {35.0f}, true},
        {"two defenders deeper", 30.0f, {35.0f, 40.0f}, false},
        {"two level or behind", 30.0f, {30.0f, 20.0f}, true},
    };
    for (const Caso& c : casos) {
        PoseedorPrueba t;
        t.Colocar(c.x, 0.0f);
        // The rest of their outfield nearer the halfway line (|x| is what counts) than he is.
        for (int i = 1; i < t.ellos.m_nNumJugadores; ++i)
            t.ellos.m_aJugadores[i].PonerPosicion(C3DPoint(-3.0f, -30.0f + 3.0f * static_cast<float>(i), 0.0f));
        for (size_t i = 0; i < c.defensas.size(); ++i)
            t.ellos.m_aJugadores[2 + i].PonerPosicion(C3DPoint(c.defensas[i], 5.0f, 0.0f));
        // Their goalkeeper on his line is deeper than him but never counts.
        EXPECT_EQ(t.yo.SoloAnteRival(), c.solo) << c.nombre;
    }
}

TEST(PoseedorJugador, PeligroPorElEspacioHastaLaPorteria)
{
    struct Caso {
        const char* nombre;
        std::vector<C3DPoint> rivales;  // besides their goalkeeper on his line
        int peligro;
    };
    // He stands 30 m from their goal line: m starts at 20, q = 1.5; the goalkeeper 29.5 m ahead gives
    // 14.75; the result is m - 3 within 0..5.
    const Caso casos[] = {
        {"free", {}, 5},
        {"a defender 6 m straight ahead (3)", {C3DPoint(28.5f, 0.0f, 0.0f)}, 0},
        {"a defender 4 m ahead and 2 m across (3)", {C3DPoint(26.5f, 2.0f, 0.0f)}, 0},
        {"8 m ahead and 6 m across (7)", {C3DPoint(30.5f, 6.0f, 0.0f)}, 4},
        {"outside the 50-degree cone", {C3DPoint(24.5f, 10.0f, 0.0f)}, 5},
        {"10 m ahead and 4 m across (7) beside one 6 m ahead and 5 m across (5.5)",
         {C3DPoint(32.5f, -4.0f, 0.0f), C3DPoint(28.5f, 5.0f, 0.0f)}, 2},
    };
    for (const Caso& c : casos) {
        PoseedorPrueba t;
        t.Colocar(22.5f, 0.0f);
        for (size_t i = 0; i < c.rivales.size(); ++i)
            t.ellos.m_aJugadores[2 + i].PonerPosicion(c.rivales[i]);
        EXPECT_EQ(t.yo.Peligro(), c.peligro) << c.nombre;
    }
    PoseedorPrueba t;
    t.Colocar(22.5f, 0.0f);
    t.p.sim->m_nEstado = CSimulador::kSaqueBanda;
    EXPECT_EQ(t.yo.Peligro(), 0);
}

}  // namespace

namespace {

TEST(PoseedorJugador, DispersionDelTiroPorNivelYRemate)
{
    const struct {
        int nivel, remate;
        float e;
    } casos[] = {
        {0, 0, 0.17453294f},
        {1, 60, 0.2617994f * 0.6f},   // 100 - 2 x 60 / 3 = 60
        {2, 99, 0.43633232f * 0.34f}, // 100 - 66
        {3, 1, 0.43633232f},          // 2 x 1 / 3 is 0 in whole numbers
        {4, 0, 0.0f},
        {-1, 0, 0.0f},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(CJugadorSim::DispersionTiro(c.nivel, c.remate), c.e, 1e-6f) << c.nivel << " " << c.remate;
}

TEST(PoseedorJugador, PuntoDeTiroLejosDelPortero)
{
    struct Caso {
        const char* nombre;
        float x, y, yPortero;
        float xEsperada, yEsperada;  // the aim without spread
        bool raso;                   // at height 0
    };
    // From 20 m straight out the far post lies atan(3.6 / 20) off the centre; two thirds of that.
    const float a = std::atan2(3.6f, 20.0f) * 2.0f / 3.0f;
    const Caso casos[] = {
        {"keeper a metre to the left: towards the right post", 32.5f, 0.0f, 1.0f, 32.5f + 20.0f * std::cos(a),
         -20.0f * std::sin(a), false},
        {"keeper a metre to the right: towards the left post", 32.5f, 0.0f, -1.0f, 32.5f + 20.0f * std::cos(a),
         20.0f * std::sin(a), false},
        {"3.5 m out: on the goal's centre line, along the ground", 49.0f, 0.0f, 1.0f, 49.0f + 3.5f * std::cos(std::atan2(3.6f, 3.5f) * 2.0f / 3.0f),
         0.0f, true},
    };
    for (const Caso& c : casos) {
        PoseedorPrueba t;
        t.ellos.m_aJugadores[0].PonerPosicion(C3DPoint(52.0f, c.yPortero, 0.0f));
        t.Colocar(c.x, c.y);
        const C3DPoint p = t.yo.PuntoDeTiro(-1);
        EXPECT_NEAR(p.x, c.xEsperada, 1e-3f) << c.nombre;
        EXPECT_NEAR(p.y, c.yEsperada, 1e-3f) << c.nombre;
        if (c.raso)
            EXPECT_FLOAT_EQ(p.z, 0.0f) << c.nombre;
        else
            EXPECT_TRUE(p.z >= 1.0f && p.z <= 2.0f) << c.nombre << " " << p.z;
    }
}

TEST(PoseedorJugador, PuntoDeTiroDispersoDentroDelAngulo)
{
    PoseedorPrueba t;
    t.ellos.m_aJugadores[0].PonerPosicion(C3DPoint(52.0f, 1.0f, 0.0f));
    t.Colocar(32.5f, 0.0f);
    t.yo.m_nCualidad13 = 0;
    const float base = -std::atan2(3.6f, 20.0f) * 2.0f / 3.0f;
    const float e = CJugadorSim::DispersionTiro(0, 0);
    float menor = 10.0f, mayor = -10.0f;
    for (int i = 0; i < 300; ++i) {
        const C3DPoint p = t.yo.PuntoDeTiro(0);
        const float a = std::atan2(p.y, p.x - 32.5f);
        EXPECT_NEAR(p.DistanciaXY(t.yo.Posicion()), 20.0f, 1e-3f);
        menor = std::min(menor, a - base);
        mayor = std::max(mayor, a - base);
    }
    EXPECT_GE(menor, -e - 1e-4f);
    EXPECT_LE(mayor, e + 1e-4f);
    EXPECT_LT(menor, -e * 0.8f) << "the spread reaches both sides";
    EXPECT_GT(mayor, e * 0.8f);
}

TEST(PoseedorJugador, AlturaDelPuntoDeTiroPorElBalon)
{
    struct Caso {
        const char* nombre;
        int nivel;
        float alturaBalon;  // the ball at his feet (held) this high
        float baja, alta;   // the aim's heights lie between these and reach both
    };
    const Caso casos[] = {
        {"a watched match, the ball at his feet: 1.5 m give or take 0.11", 2, 0.11f, 1.39f, 1.61f},
        {"a watched match, the ball held at 0.6 m: 0.9 to 2.1 m", 2, 0.6f, 0.9f, 2.1f},
        {"the played 3D match: 1 to 2 m whatever the ball", -1, 0.6f, 1.0f, 2.0f},
    };
    for (const Caso& c : casos) {
        PoseedorPrueba t;
        t.Colocar(32.5f, 0.0f);
        CBalon& b = t.p.sim->m_Balon;
        b.ColocarEn(C3DPoint(32.8f, 0.0f, c.alturaBalon));
        b.PonerPoseedor(&t.yo);
        float menor = 10.0f, mayor = -10.0f;
        for (int i = 0; i < 300; ++i) {
            const float z = t.yo.PuntoDeTiro(c.nivel).z;
            menor = std::min(menor, z);
            mayor = std::max(mayor, z);
        }
        const float ancho = c.alta - c.baja;
        EXPECT_GE(menor, c.baja - 1e-4f) << c.nombre;
        EXPECT_LE(mayor, c.alta + 1e-4f) << c.nombre;
        EXPECT_LT(menor, c.baja + 0.1f * ancho) << c.nombre;
        EXPECT_GT(mayor, c.alta - 0.1f * ancho) << c.nombre;
    }
}

TEST(PoseedorJugador, TiroAlargadoMasAllaDeLaPorteria)
{
    // Carried on by his pace: 2.5 times as far up to a walk, 3.5 up to a jog, 3 up to a run, 3.5
    // sprinting (metres a tick, each bound in the lower class).
    const float ritmos[][2] = {{0.0f, 2.5f}, {0.06f, 2.5f}, {0.07f, 3.5f}, {0.14f, 3.5f},
                               {0.15f, 3.0f}, {0.203588f, 3.0f}, {0.21f, 3.5f}, {0.3f, 3.5f}};
    for (const auto& r : ritmos)
        EXPECT_FLOAT_EQ(CJugadorSim::FactorAlargueTiro(r[0]), r[1]) << r[0];
}

TEST(PoseedorJugador, ReceptorDelSaqueDelPortero)
{
    PoseedorPrueba t;
    CJugadorSim& portero = t.nos.m_aJugadores[0];
    portero.PonerPosicion(C3DPoint(-50.0f, 0.0f, 0.0f));
    portero.m_fRumbo = 0.0f;  // facing the play
    CJugadorSim& tapado = t.nos.m_aJugadores[4];
    CJugadorSim& libre = t.nos.m_aJugadores[6];
    tapado.PonerPosicion(C3DPoint(-35.0f, 0.0f, 0.0f));
    libre.PonerPosicion(C3DPoint(-35.0f, 12.0f, 0.0f));
    tapado.m_fDistCercanoRival = 1.1f;
    libre.m_fDistCercanoRival = 8.0f;
    t.ellos.m_aJugadores[9].PonerPosicion(C3DPoint(-34.0f, 0.5f, 0.0f));  // in the lane to `tapado`
    // The rest of his side 40 m or more away or behind him.
    for (int i = 1; i < t.nos.m_nNumJugadores; ++i)
        if (i != 4 && i != 6)
            t.nos.m_aJugadores[i].PonerPosicion(C3DPoint(5.0f, -30.0f + 3.0f * static_cast<float>(i), 0.0f));
    EXPECT_EQ(portero.ReceptorSaquePortero(), &libre);
    libre.m_bFueraPartido = 1;
    EXPECT_EQ(portero.ReceptorSaquePortero(), &tapado);
    tapado.PonerPosicion(C3DPoint(-42.0f, 0.0f, 0.0f));  // 8 m: too near
    EXPECT_EQ(portero.ReceptorSaquePortero(), nullptr);
    tapado.PonerPosicion(C3DPoint(-35.0f, 0.0f, 0.0f));
    portero.m_fRumbo = 3.14159265f;  // his back to the play: nobody within 90 degrees
    EXPECT_EQ(portero.ReceptorSaquePortero(), nullptr);
}

TEST(PoseedorJugador, SaqueYPatadaDelPorteroDesdeLasManos)
{
    // Side 0's goalkeeper at (-50, 0) facing the play with the ball in his hands; the rest of his
    // side behind his line (out of every search by direction) but for the team-mate of the case,
    // the opponents far up the pitch.
    enum Quien { kMaquina, kUsuario };
    enum Objetivo { kAlCompanero, kPatadaLarga, kPuntoDelSaque };
    struct Caso {
        const char* nombre;
        Quien quien;
        bool largo;          // the variant of the user's goalkeeper
        bool companero;      // a team-mate at (cx, cy)
        float cx, cy;
        int receptor;        // 0 none, 1 the team-mate, 2 the one of his side nearest the long kick's point
        Objetivo objetivo;
        float alcance;       // the kick point's distance from him
        bool elevado;
    };
    const Caso casos[] = {
        {"computer: a free team-mate 19 m away, short", kMaquina, false, true, -35.0f, 12.0f, 1, kAlCompanero, 0.0f, false},
        {"computer: the chosen team-mate 25 m away, long", kMaquina, false, true, -28.0f, 12.0f, 1, kPatadaLarga, 0.0f, true},
        {"computer: nobody 10 to 30 m away, long", kMaquina, false, false, 0.0f, 0.0f, 2, kPatadaLarga, 0.0f, true},
        {"user: a team-mate near the 15 m point", kUsuario, false, true, -36.0f, 2.0f, 1, kAlCompanero, 0.0f, false},
        {"user: a team-mate 22 m from the 15 m point", kUsuario, false, true, -14.0f, 3.0f, 0, kPuntoDelSaque, 15.0f, false},
        {"user, long: the same team-mate near the 25 m point", kUsuario, true, true, -14.0f, 3.0f, 1, kAlCompanero, 0.0f, true},
        {"user: nobody within 30 degrees", kUsuario, false, true, -40.0f, 12.0f, 0, kPuntoDelSaque, 15.0f, false},
        {"user, long: nobody", kUsuario, true, false, 0.0f, 0.0f, 0, kPuntoDelSaque, 25.0f, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PoseedorPrueba t;
        CSimulador& s = *t.p.sim;
        CJugadorSim& portero = t.nos.m_aJugadores[0];
        CJugadorSim& mate = t.nos.m_aJugadores[6];
        portero.PonerPosicion(C3DPoint(-50.0f, 0.0f, 0.0f));
        portero.m_fRumbo = 0.0f;
        for (int i = 1; i < t.nos.m_nNumJugadores; ++i)
            t.nos.m_aJugadores[i].PonerPosicion(C3DPoint(-52.0f, -30.0f + 3.0f * static_cast<float>(i), 0.0f));
        for (int i = 1; i < t.ellos.m_nNumJugadores; ++i)
            t.ellos.m_aJugadores[i].PonerPosicion(C3DPoint(30.0f, -30.0f + 3.0f * static_cast<float>(i), 0.0f));
        if (c.companero) {
            mate.PonerPosicion(C3DPoint(c.cx, c.cy, 0.0f));
            mate.m_fDistCercanoRival = 10.0f;
        }
        if (c.quien == kUsuario) {
            t.nos.m_apControlado[0] = &portero;
            t.nos.m_nControladores = 1;
        }
        CBalon& b = s.m_Balon;
        b.ColocarEn(C3DPoint(-49.0f, 0.0f, 0.0f));
        b.PonerPoseedor(&portero);
        b.m_bEnManos = 1;
        s.m_vGolpePlaneado.valido = 0;
        portero.m_nEspera = 9;
        portero.SaquePortero(c.largo);
        EXPECT_EQ(b.m_pPoseedor, nullptr);
        EXPECT_EQ(b.m_pUltimoJugador, &portero);
        EXPECT_EQ(portero.m_nEspera, 0);
        EXPECT_EQ(portero.m_pDestinatario, nullptr);
        EXPECT_GT(b.m_vVel.ModuloXY(), 0.0f);
        // Lofted beyond 20 m (60 degrees from the vertical), along the ground nearer (struck at 85,
        // it rolls: it leaves flat).
        EXPECT_NEAR(std::atan2(b.m_vVel.ModuloXY(), b.m_vVel.z), (c.elevado ? 60.0f : 90.0f) * kGradoPrueba, 1e-3f);
        CJugadorSim* esperado = c.receptor == 1 ? &mate : (c.receptor == 2 ? &t.nos.m_aJugadores[10] : nullptr);
        EXPECT_EQ(b.m_pReceptorDesignado, esperado);
        if (esperado) {
            // His side reacts to its own ball: the receiver goes for it.
            EXPECT_EQ(esperado->m_nAccion, 28);
        }
        const C3DPoint g = b.m_vObjetivoGolpe;
        switch (c.objetivo) {
        case kAlCompanero:
            EXPECT_NEAR(g.x, c.cx, 1e-3f);
            EXPECT_NEAR(g.y, c.cy, 1e-3f);
            break;
        case kPatadaLarga:
            // Six tenths of the way from his goal to theirs.
            EXPECT_NEAR(g.x, 10.5f, 1e-3f);
            EXPECT_NEAR(g.y, 0.0f, 1e-3f);
            break;
        case kPuntoDelSaque:
            // Along his heading, 3 degrees either way at most.
            EXPECT_NEAR(C3DPoint(g.x + 50.0f, g.y, 0.0f).ModuloXY(), c.alcance, 1e-3f);
            EXPECT_LE(std::fabs(g.y), c.alcance * std::sin(3.01f * kGradoPrueba));
            break;
        }
    }
}

TEST(PoseedorJugador, FuerzaDeLaPatadaDelPortero)
{
    // On a 120 m pitch the long kick's point (12, 0) lies 71 m from the goalkeeper at (-59, 0):
    // beyond a 100 km/h kick at 60 degrees. His kicking skill (m_nCualidad13) is the kick's power,
    // not the outfield power value.
    struct Caso {
        const char* nombre;
        int cualidad13, potencia;
        bool alcanza;
    };
    const Caso casos[] = {
        {"skill 100, power value 30: all the way", 100, 30, true},
        {"skill 37, power value 100: brought back to 100 km/h", 37, 100, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PoseedorPrueba t;
        CSimulador& s = *t.p.sim;
        s.m_fMitadLargo = 60.0f;
        CJugadorSim& portero = t.nos.m_aJugadores[0];
        portero.PonerPosicion(C3DPoint(-59.0f, 0.0f, 0.0f));
        portero.m_fRumbo = 0.0f;
        portero.m_nCualidad13 = c.cualidad13;
        portero.m_nPotencia = c.potencia;
        CBalon& b = s.m_Balon;
        b.ColocarEn(C3DPoint(-58.0f, 0.0f, 0.0f));
        b.PonerPoseedor(&portero);
        b.m_bEnManos = 1;
        portero.PatadaPortero();
        EXPECT_EQ(b.m_pPoseedor, nullptr);
        const C3DPoint g = b.m_vObjetivoGolpe;
        EXPECT_NEAR(g.y, 0.0f, 1e-3f);
        if (c.alcanza) {
            EXPECT_NEAR(g.x, 12.0f, 1e-3f);
        } else {
            EXPECT_LT(g.x, 11.0f);
            EXPECT_LE(b.m_vVel.Modulo(), 0.9259259f + 1e-4f);
        }
    }
}

}  // namespace
