// The player's action: how long it runs and what takes over, the goalkeeper's guarding and coming
// out, the press target, the run towards a point, getting back onside and the ball's hand-overs;
// each case worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "entorno_simulador.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

using simtest::CPartidoPrueba;

// Open play in the first period: side 0 defends the goal at (-52.5, 0) and attacks +x; everyone
// stands apart on side 0's half, the ball loose and untouched at the centre spot.
struct AccionesPrueba : simtest::CJuegoPrueba<> {
    AccionesPrueba()
    {
        simtest::JuegoAbierto(s, [](int lado, float i) { return C3DPoint(-20.0f, -30.0f + 5.0f * i + 2.5f * lado, 0.0f); });
    }
};

TEST(AccionesJugador, DuracionYAccionQueLaSustituye)
{
    struct Caso {
        const char* nombre;
        bool portero;
        bool companeroConBalon;  // a team-mate holds the ball (else nobody does)
        int accion, duracion;
        int ejecuciones;         // ticks the action runs before it is replaced
        int siguiente;           // the action that takes over
    };
    const Caso casos[] = {
        {"duration 15 runs 16 times", false, true, 32, 15, 16, 43},
        {"duration 0 runs once", false, true, 32, 0, 1, 43},
        {"outfield support while a team-mate holds the ball, then 43", false, true, 24, 15, 16, 43},
        {"goalkeeper out of contact given 24 goes back to choosing", true, false, 24, 15, 16, 1},
    };
    for (const Caso& c : casos) {
        AccionesPrueba t;
        CJugadorSim& yo = c.portero ? t.nos.m_aJugadores[0] : t.nos.m_aJugadores[5];
        yo.m_vDestino = yo.Posicion();
        if (c.companeroConBalon) {
            t.b.PonerPoseedor(&t.nos.m_aJugadores[7]);
            t.b.m_nUltimoEquipo = 0;
        }
        yo.PonerAccion(c.accion, c.duracion);
        int ejecuciones = 0;
        while (yo.m_nAccion == c.accion && ejecuciones < 100) {
            yo.EjecutarAccion();
            ++ejecuciones;
        }
        EXPECT_EQ(ejecuciones, c.ejecuciones) << c.nombre;
        EXPECT_EQ(yo.m_nAccion, c.siguiente) << c.nombre;
    }
}

TEST(AccionesJugador, AccionEfectivaPorQuienTieneElBalon)
{
    struct Caso {
        const char* nombre;
        int jugador;      // line-up index on side 0
        int poseedor;     // -1 nobody, 0..10 side 0, 11..21 side 1
        int ultimoEquipo; // -1 nobody
        int esperada;
    };
    const Caso casos[] = {
        {"loose ball, last touch ours", 5, -1, 0, 28},
        {"loose ball, nobody touched it", 5, -1, -1, 28},
        {"loose ball, last touch theirs", 5, -1, 1, 28},
        {"a team-mate holds it", 5, 7, 0, 43},
        {"an opponent holds it", 5, 13, 1, 24},
        {"goalkeeper without the ball", 0, -1, -1, 1},
        {"goalkeeper with the ball", 0, 0, 0, 28},
    };
    for (const Caso& c : casos) {
        AccionesPrueba t;
        CJugadorSim& yo = t.nos.m_aJugadores[c.jugador];
        if (c.poseedor >= 0)
            t.b.PonerPoseedor(c.poseedor < 11 ? &t.nos.m_aJugadores[c.poseedor] : &t.ellos.m_aJugadores[c.poseedor - 11]);
        t.b.m_nUltimoEquipo = c.ultimoEquipo;
        EXPECT_EQ(yo.PonerAccion(28, 15), 28) << c.nombre;
        EXPECT_EQ(yo.m_nAccionEfectiva, c.esperada) << c.nombre;
        EXPECT_EQ(yo.m_nTicksAccion, 0) << c.nombre;
        EXPECT_EQ(yo.m_nDuracionAccion, 15) << c.nombre;
    }
}

TEST(AccionesJugador, FueraDeJuegoYSaquesNoEjecutanNadaYSueltanAlPortero)
{
    for (uint32_t estado : {CSimulador::kSecFalta, CSimulador::kSecGol, CSimulador::kSaqueCentro, CSimulador::kTiroLibre}) {
        AccionesPrueba t;
        t.s.m_nEstado = estado;
        CJugadorSim& portero = t.nos.m_aJugadores[0];
        CJugadorSim& yo = t.nos.m_aJugadores[5];
        portero.PonerAccion(3, 15);
        portero.m_bSinDesplazamiento = 1;
        yo.m_vDestino = C3DPoint(10.0f, 10.0f, 0.0f);
        yo.PonerAccion(32, 0);
        const C3DPoint antes = yo.Posicion();
        for (int i = 0; i < 3; ++i) {
            portero.EjecutarAccion();
            yo.EjecutarAccion();
        }
        EXPECT_EQ(portero.m_bSinDesplazamiento, 0) << estado;
        EXPECT_EQ(yo.m_nAccion, 32) << "no tick counted in state " << estado;
        EXPECT_FLOAT_EQ(yo.Posicion().DistanciaXY(antes), 0.0f) << estado;
    }
    // Goal kicks (both states) run the handlers.
    for (uint32_t estado : {CSimulador::kSecPuerta, CSimulador::kSaquePuerta}) {
        AccionesPrueba t;
        t.s.m_nEstado = estado;
        CJugadorSim& yo = t.nos.m_aJugadores[5];
        yo.m_vDestino = C3DPoint(10.0f, 10.0f, 0.0f);
        yo.PonerAccion(32, 0);
        const C3DPoint antes = yo.Posicion();
        for (int i = 0; i < 3; ++i)
            yo.EjecutarAccion();
        EXPECT_GT(yo.Posicion().DistanciaXY(antes), 0.0f) << estado;
    }
}

TEST(AccionesJugador, PorteroGuardaYSale)
{
    struct Caso {
        const char* nombre;
        float xBalon, yBalon;
        bool trasReanudar;
        bool salida;        // coming out to a holder (else guarding)
        float x, y;         // where he goes
    };
    const Caso casos[] = {
        {"ball 2 m in front of the line: 4 m out", -50.5f, 0.0f, false, false, -48.5f, 0.0f},
        {"the same just after a restart: a fifth of the way", -50.5f, 0.0f, true, false, -52.1f, 0.0f},
        {"ball at the centre spot: a fifth of the way", 0.0f, 0.0f, false, false, -42.0f, 0.0f},
        {"ball 10 m off the goal line's centre sideways: 4 m out towards it", -52.5f, 10.0f, false, false, -52.5f, 4.0f},
        {"a holder 30 m out: 9.5 m", -22.5f, 0.0f, false, true, -43.0f, 0.0f},
        {"a holder 10 m out: 6.5 m", -42.5f, 0.0f, false, true, -46.0f, 0.0f},
        {"a holder 30 m away on a 3-4-5 line: 9.5 m along it", -28.5f, 18.0f, false, true, -44.9f, 5.7f},
    };
    for (const Caso& c : casos) {
        AccionesPrueba t;
        CJugadorSim& portero = t.nos.m_aJugadores[0];
        t.b.ColocarEn(C3DPoint(c.xBalon, c.yBalon, 0.0f));
        const C3DPoint p = c.salida ? portero.PuntoSalidaPortero(t.b.m_vPos) : portero.PuntoGuardiaPortero(c.trasReanudar);
        EXPECT_NEAR(p.x, c.x, 1e-3f) << c.nombre;
        EXPECT_NEAR(p.y, c.y, 1e-3f) << c.nombre;
    }
}

// Going for a loose ball near his goal (action 5) he handles it (mode 16) where it threatens his
// area: he stands in it, it is not his team's, and it moves or lies in the area; else he plays it
// with his foot (mode 15). Action 10 always handles it. His area ends 16.5 m out, at x = -36.
TEST(AccionesJugador, PorteroVaPorElBalonSueltoConLasManosSiAmenazaSuArea)
{
    struct Caso {
        const char* nombre;
        int accion;
        float xPortero;
        float xBalon;
        bool rodando;
        int ultimoEquipo;
        int modo;
    };
    const Caso casos[] = {
        {"rivals' ball rolling", 5, -45.0f, -40.0f, true, 1, 16},
        {"our ball rolling", 5, -45.0f, -40.0f, true, 0, 15},
        {"rivals' ball still in the area", 5, -45.0f, -36.1f, false, 1, 16},
        {"rivals' ball still just outside the area", 5, -45.0f, -35.9f, false, 1, 15},
        {"he stands just outside his area", 5, -35.9f, -40.0f, true, 1, 15},
        {"he stands just inside his area", 5, -36.1f, -40.0f, true, 1, 16},
        {"action 10, our ball", 10, -45.0f, -40.0f, true, 0, 16},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AccionesPrueba t;
        CJugadorSim& portero = t.nos.m_aJugadores[0];
        portero.PonerPosicion(C3DPoint(c.xPortero, 0.0f, 0.0f));
        t.b.ColocarEn(C3DPoint(c.xBalon, 5.0f, 0.0f));
        if (c.rodando)
            t.b.Lanzar(C3DPoint(0.0f, 0.05f, 0.0f), 0.0f);
        t.b.m_nUltimoEquipo = c.ultimoEquipo;
        portero.PonerAccion(c.accion, 150);
        portero.EjecutarAccion();
        EXPECT_EQ(portero.m_nModoMovimiento, c.modo);
    }
}

// The goalkeeper's position lock (set while he guards within 1.5 m of his point) and the chases of
// a ball in flight: each chase starts with it released, so a locked goalkeeper sent for a loose
// ball runs for it; a tick of the loose ball's chase (action 5) releases it whatever set it, those
// of actions 10 and 11 leave it as it was.
TEST(AccionesJugador, SoloLaPersecucionDelBalonSueltoSueltaElBloqueoDelPortero)
{
    struct Caso {
        const char* nombre;
        int accion;
        bool bloqueado;  // the lock set once the action runs
        bool despues;    // the lock after its tick
    };
    const Caso casos[] = {
        {"action 5, locked", 5, true, false},
        {"action 5, free", 5, false, false},
        {"action 10, locked", 10, true, true},
        {"action 10, free", 10, false, false},
        {"action 11, locked", 11, true, true},
        {"action 11, free", 11, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AccionesPrueba t;
        CJugadorSim& portero = t.nos.m_aJugadores[0];
        portero.PonerPosicion(C3DPoint(-45.0f, 0.0f, 0.0f));
        t.b.ColocarEn(C3DPoint(-40.0f, 5.0f, 0.0f));
        t.b.Lanzar(C3DPoint(0.0f, 0.05f, 0.0f), 0.0f);
        t.b.m_nUltimoEquipo = 1;
        portero.m_bSinDesplazamiento = 1;
        portero.PonerAccion(c.accion, 150);
        EXPECT_EQ(portero.m_bSinDesplazamiento, 0) << "released as the chase starts";
        portero.m_bSinDesplazamiento = c.bloqueado ? 1 : 0;
        portero.EjecutarAccion();
        EXPECT_EQ(portero.m_bSinDesplazamiento, c.despues ? 1 : 0);
    }
    // Guarding his point he is locked there; the loose ball that threatens his area sends him
    // after it (action 1's choice) with the lock released, not set down on the ball's path.
    AccionesPrueba t;
    CJugadorSim& portero = t.nos.m_aJugadores[0];
    portero.PonerPosicion(C3DPoint(-47.5f, 0.0f, 0.0f));
    t.b.ColocarEn(C3DPoint(-30.0f, 0.0f, 0.0f));
    t.b.m_nUltimoEquipo = 1;
    portero.PonerAccion(3, 150);
    const C3DPoint punto = portero.PuntoGuardiaPortero(false);
    portero.PonerPosicion(punto);
    portero.EjecutarAccion();
    ASSERT_EQ(portero.m_bSinDesplazamiento, 1);
    t.b.ColocarEn(C3DPoint(-40.0f, 5.0f, 0.0f));
    t.b.Lanzar(C3DPoint(-0.05f, 0.0f, 0.0f), 0.0f);
    portero.PonerAccion(1, 15);
    portero.m_bMovido = 0;
    const C3DPoint antes = portero.Posicion();
    portero.EjecutarAccion();
    ASSERT_EQ(portero.m_nAccion, 5);
    EXPECT_EQ(portero.m_bSinDesplazamiento, 0);
    EXPECT_LT(DistanciaSuelo(portero.Posicion(), antes), 0.5f) << "not set down on the ball's path";
}

TEST(AccionesJugador, PorteroEligeSalirAlPoseedorQueAmenaza)
{
    AccionesPrueba t;
    CJugadorSim& portero = t.nos.m_aJugadores[0];
    portero.PonerPosicion(C3DPoint(-51.5f, 0.0f, 0.0f));
    CJugadorSim& delantero = t.ellos.m_aJugadores[9];
    // Alone 12 m out in the area: he threatens, the goalkeeper comes out and runs towards 7.5 m.
    delantero.PonerPosicion(C3DPoint(-40.5f, 0.0f, 0.0f));
    t.b.ColocarEn(C3DPoint(-40.9f, 0.0f, 0.0f));
    t.b.PonerPoseedor(&delantero);
    t.b.m_nUltimoEquipo = 1;
    EXPECT_TRUE(delantero.AmenazaRival());
    portero.PonerAccion(1, 15);
    portero.EjecutarAccion();
    EXPECT_EQ(portero.m_nAccion, 6);
    const float antes = portero.Posicion().DistanciaXY(portero.PropiaPorteria());
    for (int i = 0; i < 5; ++i)
        portero.EjecutarAccion();
    EXPECT_EQ(portero.m_nModoMovimiento, 20);
    EXPECT_GT(portero.Posicion().DistanciaXY(portero.PropiaPorteria()), antes);
    // Two defenders in his shooting cone: no threat; 4 m from the goal centre always one.
    t.nos.m_aJugadores[1].PonerPosicion(C3DPoint(-45.0f, 1.0f, 0.0f));
    EXPECT_FALSE(delantero.AmenazaRival());
    delantero.PonerPosicion(C3DPoint(-48.5f, 0.0f, 0.0f));
    EXPECT_TRUE(delantero.AmenazaRival());
}

TEST(AccionesJugador, ElBalonEmpujadoJuntoAlPosteSaleACorner)
{
    // Wherever in his area he meets a ball he cannot hold, the push round the post rolls over his
    // goal line outside the nearer post and inside the touchline, on every ground, slowest draw
    // and fastest.
    struct Caso {
        const char* nombre;
        float x, y;
    };
    const Caso casos[] = {
        {"on his line, in the middle", -51.5f, 0.0f},  {"6 m out, near post side", -46.5f, -2.0f},
        {"penalty spot", -41.5f, 0.5f},                {"edge of the area, centre", -36.2f, 0.0f},
        {"edge of the area, wide", -36.2f, -19.5f},    {"by the far post, 3 m out", -49.5f, 3.6f},
    };
    AccionesPrueba t;
    CJugadorSim& portero = t.nos.m_aJugadores[0];
    for (const Caso& c : casos)
        for (float azar : {0.0f, 0.29f})
            for (int suelo : {0, 1, 3}) {
                const C3DPoint v = portero.EmpujeJuntoAlPoste(C3DPoint(c.x, c.y, 0.3f), azar);
                EXPECT_LT(v.x, 0.0f) << c.nombre << ": towards his own goal line";
                EXPECT_GE(v.ModuloXY(), 0.55f + azar - 1e-4f) << c.nombre;
                CSimulador vacio;
                CBalon& b = vacio.m_Balon;
                b.Crear(1, suelo);
                b.ColocarEn(C3DPoint(c.x, c.y, 0.3f));
                b.Lanzar(v, 0.0f);
                bool cruza = false;
                float y = 0.0f, yMax = 0.0f;
                for (int i = 0; i < 300 && !cruza && !b.Parado(); ++i) {
                    b.Move();
                    yMax = std::max(yMax, std::fabs(b.m_vPos.y));
                    cruza = b.m_vPos.x < -52.5f - kRadioBalon;
                    y = b.m_vPos.y;
                }
                EXPECT_TRUE(cruza) << c.nombre << ", ground " << suelo << ", draw " << azar;
                EXPECT_GT(std::fabs(y), 3.66f + kRadioBalon) << c.nombre << ": wide of the post";
                EXPECT_EQ(y < 0.0f, c.y < 0.0f) << c.nombre << ": by the nearer post";
                EXPECT_LT(yMax, 34.0f) << c.nombre << ": not out over the touchline first";
            }
}

TEST(AccionesJugador, ObjetivoDePresionPorDistancia)
{
    const C3DPoint extrapolada(10.0f, 20.0f, 0.0f);
    const C3DPoint porteria(-52.5f, 0.0f, 0.0f);
    struct Caso {
        float d, w;  // distance to the holder, the weight of his extrapolated position
    };
    const Caso casos[] = {{3.0f, 1.0f}, {5.0f, 1.0f}, {17.5f, 0.55f}, {30.0f, 0.1f}, {45.0f, 0.1f}};
    for (const Caso& c : casos) {
        const C3DPoint p = CJugadorSim::PuntoPresion(extrapolada, porteria, c.d);
        EXPECT_NEAR(p.x, c.w * 10.0f + (1.0f - c.w) * -52.5f, 1e-4f) << c.d;
        EXPECT_NEAR(p.y, c.w * 20.0f, 1e-4f) << c.d;
    }
}

// The approach speed: the lower speed within the inner stretch (0.5 m when it is 0, else a seventh
// of the slowing distance), a straight ramp to the higher speed at the slowing distance, 0.06 at the
// least outside the inner stretch, and never outside the two speeds, whichever order they come in.
TEST(AccionesJugador, VelocidadHaciaUnPunto)
{
    struct Caso {
        float distancia, minima, maxima, rampa, esperada;
    };
    const Caso casos[] = {
        {0.5f, 0.0f, 0.356279f, 7.0f, 0.0f},         // a stop: half a metre out, still stopped
        {0.51f, 0.0f, 0.356279f, 7.0f, 0.06f},       // just past it, held at 0.06
        {1.0f, 0.0f, 0.356279f, 7.0f, 0.06f},        // a seventh of the way is no longer the stop's
        {4.0f, 0.0f, 0.35f, 7.0f, 0.188462f},        // on the ramp from half a metre
        {2.0f, 0.0f, 0.254485f, 2.0f, 0.254485f},    // the slowing distance itself: the higher speed
        {30.0f, 0.0f, 0.254485f, 6.0f, 0.254485f},   // beyond it
        {1.0f, 0.14f, 0.356279f, 7.0f, 0.14f},       // a moving lower speed: up to a seventh
        {1.01f, 0.14f, 0.356279f, 7.0f, 0.140360f},  // just past a seventh
        {4.0f, 0.14f, 0.356279f, 7.0f, 0.248140f},   // halfway along that ramp
        {7.0f, 0.14f, 0.356279f, 7.0f, 0.356279f},   // its end
        {1.0f, 0.02f, 0.3f, 7.0f, 0.02f},            // within the inner stretch no floor
        {1.5f, 0.02f, 0.3f, 7.0f, 0.06f},            // outside it the floor over the ramp's 0.043
        {1.0f, 0.0f, 0.04f, 2.0f, 0.04f},            // the floor never above the higher speed
        {0.2f, 0.3f, 0.14f, 6.0f, 0.14f},            // the lower speed first whichever is named near
        {3.0f, 0.3f, 0.14f, 6.0f, 0.14f},
        {10.0f, 0.3f, 0.14f, 6.0f, 0.14f},
        {0.4f, 0.0f, 0.3f, 0.3f, 0.0f},              // a slowing distance inside the stop's half metre
        {0.6f, 0.0f, 0.3f, 0.3f, 0.3f},
        {0.0f, 0.2f, 0.3f, 0.0f, 0.2f},              // no slowing distance: at the point the lower
        {0.01f, 0.2f, 0.3f, 0.0f, 0.3f},             // and off it the higher
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(CJugadorSim::VelocidadAproximacion(c.distancia, c.minima, c.maxima, c.rampa), c.esperada, 1e-5f)
            << c.distancia << " " << c.minima << " " << c.maxima << " " << c.rampa;
}

// The steering steps move a player once a tick: the first of them to run moves him, a second in
// the same tick does nothing until the tick's start clears the mark. A goalkeeper within 15 m of his
// goal line's centre runs no faster than the running threshold and, in his area, faces the ball.
TEST(AccionesJugador, UnPasoDeMovimientoPorTick)
{
    AccionesPrueba t;
    CJugadorSim& yo = t.nos.m_aJugadores[5];
    const C3DPoint lejos(30.0f, yo.m_fY, 0.0f);
    const float x0 = yo.m_fX;
    yo.m_bMovido = 0;
    yo.IrAPunto(lejos, 0, 0.14f, 0.14f, 6.0f);
    const float paso = yo.m_fX - x0;
    ASSERT_GT(paso, 0.05f);
    yo.IrAPunto(lejos, 0, 0.14f, 0.14f, 6.0f);
    yo.GirarHaciaAngulo(1.0f);
    EXPECT_FLOAT_EQ(yo.m_fX, x0 + paso) << "moved once in the tick";
    EXPECT_FLOAT_EQ(yo.m_fRumbo, 0.0f);
    yo.m_bMovido = 0;
    yo.IrAPunto(lejos, 0, 0.14f, 0.14f, 6.0f);
    EXPECT_GT(yo.m_fX, x0 + paso * 1.5f) << "the next tick moves him again";
    EXPECT_FLOAT_EQ(yo.m_vObjetivo.x, lejos.x) << "his steering point";

    struct Caso {
        float x, y;       // the goalkeeper's place; his goal line's centre is (-52.5, 0)
        float tope;       // the wanted speed he keeps for a sprint
        bool miraBalon;   // inside his area he keeps facing the ball
    };
    const Caso casos[] = {
        {-50.0f, 0.0f, 0.203588f, true},
        {-40.0f, 8.0f, 0.203588f, true},   // 14.9 m out, inside the area
        {-36.0f, 0.0f, 0.356279f, false},  // 16.5 m out: outside both
    };
    for (const Caso& c : casos) {
        AccionesPrueba u;
        CJugadorSim& portero = u.nos.m_aJugadores[0];
        portero.PonerPosicion(C3DPoint(c.x, c.y, 0.0f));
        portero.m_fRumbo = 0.0f;
        u.b.ColocarEn(C3DPoint(c.x, c.y + 20.0f, 0.0f));  // the ball square to his left
        portero.m_bMovido = 0;
        portero.IrAPunto(C3DPoint(c.x + 10.0f, c.y, 0.0f), 1, 0.356279f, 0.356279f, 6.0f);
        EXPECT_NEAR(portero.m_fVelocidadDeseada, std::min(c.tope, portero.m_fVelocidadMax), 1e-6f) << c.x;
        // Facing the ball from where the step left him (0.2 m on).
        EXPECT_NEAR(portero.m_fRumbo, c.miraBalon ? 1.5707964f : 0.0f, 0.012f) << c.x;
    }
}

// A turn towards a heading closes a sixth of what is left each tick and snaps onto the heading
// within 15 degrees, the short way round across pi; the steering point lies 2 m ahead along it.
// A goalkeeper locked on his point in open play is put on it as asked, even off the pitch, facing
// along the line from his goal to the ball; unlocked, his run is to the point kept to the pitch.
TEST(AccionesJugador, ElPorteroFijadoSePoneEnSuPuntoSinRecortarloAlCampo)
{
    struct Caso {
        const char* que;
        float dx, dy;  // the point past the goal line's corner (-L/2, -W/2) towards the pitch
        bool fijado;
    };
    const Caso casos[] = {
        {"on the pitch", 4.0f, 30.0f, true},
        {"a metre behind his goal line", -1.0f, 30.0f, true},
        {"half a metre over the touchline", 3.0f, -0.5f, true},
        {"behind his goal line, not locked", -1.0f, 30.0f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        AccionesPrueba t;
        CJugadorSim& portero = t.nos.m_aJugadores[0];
        const float largo = t.s.m_fMitadLargo, ancho = t.s.m_fMitadAncho;
        const C3DPoint meta(-largo + c.dx, -ancho + c.dy, 0.0f);
        portero.PonerPosicion(C3DPoint(-largo + 3.0f, -3.0f, 0.0f));
        t.b.ColocarEn(C3DPoint(-20.0f, 9.0f, 0.0f));
        portero.m_bSinDesplazamiento = c.fijado ? 1 : 0;
        portero.m_bMovido = 0;
        portero.IrAPunto(meta, 1, 0.2f, 0.2f, 6.0f);
        if (c.fijado) {
            EXPECT_FLOAT_EQ(portero.m_fX, meta.x);
            EXPECT_FLOAT_EQ(portero.m_fY, meta.y);
            const C3DPoint g = portero.PropiaPorteria();
            EXPECT_NEAR(portero.m_fRumbo, std::atan2(9.0f - g.y, -20.0f - g.x), 1e-4f);
        } else {
            EXPECT_FLOAT_EQ(portero.m_vObjetivo.x, -largo) << "his run's point kept to the pitch";
            EXPECT_FLOAT_EQ(portero.m_vObjetivo.y, meta.y);
            EXPECT_LT(portero.m_fX, -largo + 3.0f) << "running to it";
        }
    }
}

TEST(AccionesJugador, GiroHaciaUnRumbo)
{
    struct Caso {
        float desde, hacia, tras1;
    };
    const float g = 3.1415927f / 180.0f;
    const Caso casos[] = {
        {0.0f, 90.0f * g, 15.0f * g},
        {0.0f, -60.0f * g, -10.0f * g},
        {0.0f, 15.0f * g, 15.0f * g},
        {0.0f, 16.0f * g, 16.0f * g / 6.0f},
        {170.0f * g, -130.0f * g, 180.0f * g},  // 60 degrees the short way, past pi
    };
    for (const Caso& c : casos) {
        AccionesPrueba t;
        CJugadorSim& yo = t.nos.m_aJugadores[5];
        yo.m_fRumbo = c.desde;
        yo.m_fVelocidadDeseada = 0.0f;
        const C3DPoint p = yo.Posicion();
        yo.m_bMovido = 0;
        yo.GirarHaciaAngulo(c.hacia);
        EXPECT_NEAR(std::fabs(NormalizarAnguloJugador(yo.m_fRumbo - c.tras1)), 0.0f, 1e-4f) << c.hacia / g;
        EXPECT_FLOAT_EQ(yo.m_fX, p.x) << "on the spot";
        EXPECT_NEAR(yo.m_vObjetivo.x, p.x + 2.0f * std::cos(c.hacia), 1e-4f);
        EXPECT_NEAR(yo.m_vObjetivo.y, p.y + 2.0f * std::sin(c.hacia), 1e-4f);
        int ticks = 1;
        while (std::fabs(NormalizarAnguloJugador(yo.m_fRumbo - c.hacia)) > 1e-5f && ticks < 100) {
            yo.m_bMovido = 0;
            yo.GirarHaciaAngulo(c.hacia);
            ++ticks;
        }
        EXPECT_LT(ticks, 20) << "reaches the heading";
    }
}

// A goalkeeper in his area nearer than 12 m to his goal line's centre, the ball's last player a
// rival whose record strikes it (kinds 10, 11, 13, 15), squares up to him; while that rival is also
// the last to touch the ball he holds his ground that tick, else he runs on to his point.
TEST(AccionesJugador, ElPorteroSePlantaAnteElRivalQueGolpeaASuPuerta)
{
    struct Caso {
        const char* que;
        float fuera;       // metres from his goal line's centre, straight out
        int tipo;          // the striker's record kind
        bool rival;        // the striker is of the other side
        bool ultimoToque;  // the striker touched the ball last
        bool quieto;
    };
    const Caso casos[] = {
        {"11.99 m out, a shot whose striker touched it last", 11.99f, 13, true, true, true},
        {"12 m out", 12.0f, 13, true, true, false},
        {"a kind-10 strike", 11.0f, 10, true, true, true},
        {"a pass (kind 11)", 11.0f, 11, true, true, true},
        {"a kind-15 strike", 11.0f, 15, true, true, true},
        {"kind 12, no strike", 11.0f, 12, true, true, false},
        {"kind 14, no strike", 11.0f, 14, true, true, false},
        {"a team-mate's shot", 11.0f, 13, false, true, false},
        {"another touched it last", 11.0f, 13, true, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        AccionesPrueba t;
        CJugadorSim& portero = t.nos.m_aJugadores[0];
        const float x = -52.5f + c.fuera;
        portero.PonerPosicion(C3DPoint(x, 0.0f, 0.0f));
        portero.m_fRumbo = 3.1415927f;
        ASSERT_TRUE(portero.EnAreaPropia(portero.Posicion()));
        CJugadorSim& golpea = c.rival ? t.ellos.m_aJugadores[9] : t.nos.m_aJugadores[9];
        golpea.PonerPosicion(C3DPoint(x + 8.0f, 6.0f, 0.0f));
        golpea.m_nTipoAnimacion = c.tipo;
        CJugadorSim& otro = t.ellos.m_aJugadores[8];
        t.b.ColocarEn(C3DPoint(x + 8.0f, -6.0f, 0.0f));
        t.b.PonerUltimoJugador(&golpea);
        t.b.m_pUltimoToque = c.ultimoToque ? &golpea : &otro;
        const C3DPoint antes(-7.0f, 5.0f, 0.0f);
        portero.m_vObjetivo = antes;
        portero.m_bEnergiaHecha = 0;
        portero.m_bMovido = 0;
        const C3DPoint meta(x, -5.0f, 0.0f);
        portero.IrAPunto(meta, 0, 0.1f, 0.1f, 6.0f);
        if (c.quieto) {
            EXPECT_FLOAT_EQ(portero.m_fX, x) << "he does not move";
            EXPECT_EQ(portero.m_vObjetivo.x, antes.x);
            EXPECT_EQ(portero.m_bEnergiaHecha, 0);
            EXPECT_NEAR(portero.m_fRumbo, std::atan2(6.0f, 8.0f), 1e-4f) << "facing the striker";
        } else {
            EXPECT_NEAR(portero.m_vObjetivo.x, meta.x, 1e-4f);
            EXPECT_NEAR(portero.m_vObjetivo.y, meta.y, 1e-4f);
            EXPECT_EQ(portero.m_bEnergiaHecha, 1) << "his run stepped";
            EXPECT_LT(portero.m_fY, 0.0f) << "towards his point";
        }
    }
}

// At a throw-in the outfield player it is meant for walks to its target (near speed 0, so he stands
// within a seventh of the walk's 6 m ramp, short of the 0.5 m that would end his walk); the others turn to the ball when it lies more than 45 degrees off their heading, else stand as they
// are; a goalkeeper it is meant for does not walk.
TEST(AccionesJugador, EsperaDelSaqueDeBanda)
{
    AccionesPrueba t;
    t.s.m_nEstado = CSimulador::kSaqueBanda;
    t.b.ColocarEn(C3DPoint(0.0f, -34.0f, 0.0f));
    CJugadorSim& receptor = t.nos.m_aJugadores[6];
    receptor.PonerPosicion(C3DPoint(10.0f, -20.0f, 0.0f));
    t.b.m_pReceptorDesignado = &receptor;
    t.s.m_vGolpePlaneado.objetivo = C3DPoint(4.0f, -26.0f, 0.0f);
    t.s.m_vGolpePlaneado.valido = 1;
    CJugadorSim& lejosDeMirar = t.nos.m_aJugadores[7];
    lejosDeMirar.PonerPosicion(C3DPoint(0.0f, -10.0f, 0.0f));
    lejosDeMirar.m_fRumbo = 0.0f;  // the ball 90 degrees to his right
    CJugadorSim& mirando = t.nos.m_aJugadores[8];
    mirando.PonerPosicion(C3DPoint(10.0f, -10.0f, 0.0f));
    mirando.m_fRumbo = -1.2f;      // the ball 23 degrees off
    const C3DPoint antes = mirando.Posicion();
    int ticks = 0;
    float distancia = 1e9f;
    for (; ticks < 200; ++ticks) {
        for (CJugadorSim* j : {&receptor, &lejosDeMirar, &mirando}) {
            j->m_bMovido = 0;
            j->EsperarReanudacion();
        }
        const float d = receptor.Posicion().DistanciaXY(t.s.m_vGolpePlaneado.objetivo);
        ASSERT_LE(d, distancia + 1e-4f) << "always nearer, tick " << ticks;
        distancia = d;
        if (ticks == 0) {
            EXPECT_NEAR(lejosDeMirar.m_fRumbo, -1.5707964f / 6.0f, 1e-4f) << "a sixth of the turn";
        }
    }
    // His walk ends at a stop: he stands within half a metre, come there at no less than 0.06 a
    // tick (a seventh of its 6 m ramp, 0.86 m, is a moving near speed's inner stretch).
    EXPECT_LE(distancia, 0.5f);
    EXPECT_GT(distancia, 0.5f - 0.07f);
    // He turns until the ball lies within 45 degrees of his heading.
    const float resto = std::fabs(NormalizarAnguloJugador(lejosDeMirar.m_fRumbo + 1.5707964f));
    EXPECT_LE(resto, 0.7853982f);
    EXPECT_GT(resto, 0.7853982f * 5.0f / 6.0f - 1e-4f);
    EXPECT_FLOAT_EQ(mirando.m_fRumbo, -1.2f);
    EXPECT_FLOAT_EQ(mirando.Posicion().DistanciaXY(antes), 0.0f);

    AccionesPrueba u;
    u.s.m_nEstado = CSimulador::kSaqueBanda;
    CJugadorSim& portero = u.nos.m_aJugadores[0];
    const C3DPoint p = portero.Posicion();
    u.b.m_pReceptorDesignado = &portero;
    u.s.m_vGolpePlaneado.objetivo = C3DPoint(p.x + 10.0f, p.y, 0.0f);
    u.s.m_vGolpePlaneado.valido = 1;
    portero.m_bMovido = 0;
    portero.EsperarReanudacion();
    EXPECT_FLOAT_EQ(portero.Posicion().DistanciaXY(p), 0.0f);
}

TEST(AccionesJugador, VuelveDeFueraDeJuegoYLuegoApoya)
{
    AccionesPrueba t;
    CJugadorSim& yo = t.nos.m_aJugadores[9];
    t.ellos.m_fLineaFueraJuego = 20.0f;
    yo.PonerPosicion(C3DPoint(30.0f, 4.0f, 0.0f));
    ASSERT_TRUE(yo.EnFueraDeJuego());
    yo.PonerAccion(45, 150);
    float xAnterior = yo.m_fX;
    int ticks = 0;
    while (yo.m_nAccion == 45 && ticks < 400) {
        yo.m_bMovido = 0;  // a new tick, as the player's step starts it
        yo.EjecutarAccion();
        if (yo.m_nAccion == 45) {
            EXPECT_LE(yo.m_fX, xAnterior) << "towards the centre spot, tick " << ticks;
            xAnterior = yo.m_fX;
        }
        ++ticks;
    }
    EXPECT_LT(ticks, 400);
    EXPECT_EQ(yo.m_nAccion, 43);
    EXPECT_FALSE(yo.EnFueraDeJuego());
    EXPECT_GT(yo.m_fX, 19.0f) << "stops once level";
}

// Stepping up with the offside trap (action 27): his point is the line ten metres up at his own
// y, so he runs up the pitch until he stands within 1 m of it, then goes back to supporting.
TEST(AccionesJugador, LaTrampaDelFueraDeJuegoLoSubeHastaLaLinea)
{
    AccionesPrueba t;
    CJugadorSim& yo = t.nos.m_aJugadores[3];
    yo.PonerPosicion(C3DPoint(-35.0f, 6.0f, 0.0f));
    yo.m_vDestino = C3DPoint(-25.0f, 6.0f, 0.0f);
    yo.PonerAccion(27, 90);
    float xAnterior = yo.m_fX;
    int ticks = 0;
    while (yo.m_nAccion == 27 && ticks < 90) {
        yo.m_bMovido = 0;  // a new tick, as the player's step starts it
        yo.EjecutarAccion();
        if (yo.m_nAccion == 27) {
            EXPECT_GE(yo.m_fX, xAnterior) << "up the pitch, tick " << ticks;
            xAnterior = yo.m_fX;
        }
        ++ticks;
    }
    EXPECT_GT(ticks, 10) << "ten metres take more than a few ticks";
    EXPECT_EQ(yo.m_nAccion, 24);
    EXPECT_GT(yo.m_fX, -26.5f) << "he reached the line";
    EXPECT_NEAR(yo.m_fY, 6.0f, 1.0f);
}

// Helping the side on the ball (action 43), his point is held at the rivals' offside line whichever
// way he attacks; one short of the line keeps his own. (The line where every formation point of
// his lies beyond it, or short of it.)
TEST(AccionesJugador, ApoyoSinPasarLaLineaDelFueraDeJuego)
{
    struct Caso {
        const char* nombre;
        int lado;      // in the first period side 0 attacks +x, side 1 -x
        float linea;   // the rivals' offside line
        bool limitado;
    };
    const Caso casos[] = {
        {"towards +x, beyond the line", 0, -30.0f, true},
        {"towards -x, beyond the line", 1, 30.0f, true},
        {"towards +x, short of it", 0, 51.0f, false},
        {"towards -x, short of it", 1, -51.0f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AccionesPrueba t;
        CEquipoSim& suyo = t.s.m_aEquipos[c.lado];
        CJugadorSim& yo = suyo.m_aJugadores[6];
        ASSERT_EQ(yo.AtacaHaciaMasX(), c.lado == 0);
        t.s.m_aEquipos[1 - c.lado].m_fLineaFueraJuego = c.linea;
        t.b.PonerPoseedor(&suyo.m_aJugadores[4]);
        yo.PonerAccion(43, 150);
        yo.m_bMovido = 0;
        yo.EjecutarAccion();
        if (c.limitado)
            EXPECT_FLOAT_EQ(yo.m_vDestino.x, c.linea);
        else
            EXPECT_LT(yo.EnSentidoAtaque(yo.m_vDestino.x - c.linea), 0.0f);
        EXPECT_GE(yo.m_vDestino.DistanciaXY(t.b.m_vPos), 7.0f - 1e-4f) << "7 m off the ball";
    }
}

// The point a player keeping his shape runs to: the one he set out for while the shape's point
// stays within the hold's distance of it (20 m for the side without the ball, 8 m for a man
// supporting the side on it), the new one once it has moved farther, or when he was not following
// one.
TEST(AccionesJugador, ElPuntoSeguidoCambiaSoloSiSeAleja)
{
    const C3DPoint seguido(10.0f, 5.0f, 0.0f);
    constexpr float kForma = CJugadorSim::kUmbralNuevoPunto, kApoyo = CJugadorSim::kUmbralNuevoPuntoApoyo;
    ASSERT_FLOAT_EQ(kForma, 20.0f);
    ASSERT_FLOAT_EQ(kApoyo, 8.0f);
    struct Caso {
        const char* nombre;
        bool siguiendo;
        C3DPoint nuevo;
        float umbral;
        bool cambia;  // he takes the new point
    };
    const Caso casos[] = {
        {"no point held yet", false, C3DPoint(11.0f, 5.0f, 0.0f), kForma, true},
        {"no point held yet, supporting", false, C3DPoint(11.0f, 5.0f, 0.0f), kApoyo, true},
        {"shifted 1 m", true, C3DPoint(11.0f, 5.0f, 0.0f), kForma, false},
        {"shifted 19.9 m across", true, C3DPoint(10.0f, 24.9f, 0.0f), kForma, false},
        {"shifted 20 m across", true, C3DPoint(10.0f, 25.0f, 0.0f), kForma, false},
        {"shifted 20.1 m across", true, C3DPoint(10.0f, 25.1f, 0.0f), kForma, true},
        {"shifted 12 m along and 16.05 m across (20.04 m)", true, C3DPoint(22.0f, 21.05f, 0.0f), kForma, true},
        {"shifted 12 m along and 15.95 m across (19.96 m)", true, C3DPoint(22.0f, 20.95f, 0.0f), kForma, false},
        {"shifted 14.1 m along: the side's old hold, now held", true, C3DPoint(24.1f, 5.0f, 0.0f), kForma, false},
        {"supporting, shifted 1 m", true, C3DPoint(11.0f, 5.0f, 0.0f), kApoyo, false},
        {"supporting, shifted 8 m along", true, C3DPoint(18.0f, 5.0f, 0.0f), kApoyo, false},
        {"supporting, shifted 8.1 m along", true, C3DPoint(18.1f, 5.0f, 0.0f), kApoyo, true},
        {"supporting, shifted 5.1 m along: the old hold, now held", true, C3DPoint(15.1f, 5.0f, 0.0f), kApoyo, false},
        {"supporting, shifted 6 m along and 5.35 m across (8.04 m)", true, C3DPoint(16.0f, 10.35f, 0.0f), kApoyo, true},
        {"supporting, shifted 6 m along and 5.25 m across (7.97 m)", true, C3DPoint(16.0f, 10.25f, 0.0f), kApoyo, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const C3DPoint p = CJugadorSim::PuntoSeguido(c.siguiendo, seguido, c.nuevo, c.umbral);
        const C3DPoint esperado = c.cambia ? c.nuevo : seguido;
        EXPECT_FLOAT_EQ(p.x, esperado.x);
        EXPECT_FLOAT_EQ(p.y, esperado.y);
    }
}

// Supporting the side on the ball (action 43) with the shape's point held at the rivals' offside
// line ahead of him: as the line moves up he keeps running to the point he set out for (his
// steering point) until the line lies more than 8 m from it, then takes the line's; the shape's
// point itself (m_vDestino) follows the line every tick. Another run of his (here a press) or a
// placement lets the next support run take the shape's point at once. Standing in his own
// penalty area he takes every shift of it.
TEST(AccionesJugador, ElApoyoSigueSuPuntoHastaQueLaFormacionSeAleja)
{
    ASSERT_FLOAT_EQ(CJugadorSim::kUmbralNuevoPuntoApoyo, 8.0f);
    AccionesPrueba t;
    CJugadorSim& yo = t.nos.m_aJugadores[6];
    t.b.PonerPoseedor(&t.nos.m_aJugadores[4]);
    auto tick = [&](float linea) {
        t.ellos.m_fLineaFueraJuego = linea;
        yo.m_bMovido = 0;
        yo.EjecutarAccion();
        EXPECT_FLOAT_EQ(yo.m_vDestino.x, linea) << "the shape's point at the line";
    };
    ASSERT_TRUE(yo.AtacaHaciaMasX());
    yo.PonerPosicion(C3DPoint(-35.0f, yo.m_fY, 0.0f));  // onside, just outside his own area
    ASSERT_FALSE(yo.EnAreaPropia(yo.Posicion()));
    yo.PonerAccion(43, 150);
    tick(-30.0f);
    EXPECT_FLOAT_EQ(yo.m_vObjetivo.x, -30.0f) << "the first point is the shape's";
    for (float l : {-28.5f, -27.0f, -25.5f, -24.5f, -23.0f, -22.0f}) {
        tick(l);
        EXPECT_FLOAT_EQ(yo.m_vObjetivo.x, -30.0f) << "held with the line at " << l;
    }
    tick(-21.5f);
    EXPECT_FLOAT_EQ(yo.m_vObjetivo.x, -21.5f) << "8.5 m on: the new point";
    tick(-20.0f);
    EXPECT_FLOAT_EQ(yo.m_vObjetivo.x, -21.5f) << "held from there";

    yo.m_bMovido = 0;
    yo.IrAPunto(C3DPoint(-35.0f, yo.m_fY, 0.0f), 0, 0.14f, 0.14f, 6.0f);
    tick(-19.0f);
    EXPECT_FLOAT_EQ(yo.m_vObjetivo.x, -19.0f) << "after another run, the shape's point at once";
    tick(-18.0f);
    EXPECT_FLOAT_EQ(yo.m_vObjetivo.x, -19.0f);
    yo.ResetPosition(CSimulador::kJuego);
    yo.PonerAccion(43, 150);
    tick(-17.0f);
    EXPECT_FLOAT_EQ(yo.m_vObjetivo.x, -17.0f) << "after a placement, the shape's point at once";

    // In his own penalty area (the line drawn back to its edge): every shift taken.
    yo.PonerPosicion(C3DPoint(-45.0f, 0.0f, 0.0f));
    ASSERT_TRUE(yo.EnAreaPropia(yo.Posicion()));
    yo.PonerAccion(43, 150);
    for (float l : {-38.0f, -37.0f, -36.0f}) {
        tick(l);
        EXPECT_FLOAT_EQ(yo.m_vObjetivo.x, l) << "in his area, the line at " << l;
    }
}

// A man of the side without the ball keeping his shape (action 24), its point drawn a quarter of
// the way to his nearest rival: as the rival moves along the pitch the shape's point
// (m_vPuntoFormacion) follows him every tick, and he keeps running to the point he set out for
// (his steering point) until the shape's point lies more than 20 m from it, past the 8 m that a
// supporting man would hold.
TEST(AccionesJugador, LaFormacionSigueSuPuntoHastaVeinteMetros)
{
    ASSERT_FLOAT_EQ(CJugadorSim::kUmbralNuevoPunto, 20.0f);
    AccionesPrueba t;
    CJugadorSim& yo = t.nos.m_aJugadores[6];
    CJugadorSim& rival = t.ellos.m_aJugadores[5];
    t.b.ColocarEn(C3DPoint(40.0f, 0.0f, 0.0f));  // loose, near the goal he attacks: no pull to it
    t.b.m_pUltimoJugador = &t.nos.m_aJugadores[4];
    const C3DPoint aqui(-10.0f, 20.0f, 0.0f);
    ASSERT_TRUE(yo.AtacaHaciaMasX());
    yo.PonerAccion(24, 150);
    float x = -25.0f;
    auto tick = [&] {
        rival.PonerPosicion(C3DPoint(x, 15.0f, 0.0f));
        yo.PonerPosicion(aqui);
        yo.m_pCercanoRival = &rival;
        yo.m_pMarcado = nullptr;
        yo.m_fDistBalon = 50.0f;
        yo.m_bMovido = 0;
        yo.EjecutarAccion();
        ASSERT_EQ(yo.m_nAccion, 24);
    };
    tick();
    const C3DPoint primero = yo.m_vPuntoFormacion;
    EXPECT_FLOAT_EQ(yo.m_vObjetivo.x, primero.x) << "the first point is the shape's";
    EXPECT_FLOAT_EQ(yo.m_vObjetivo.y, primero.y);
    float mayorRetenido = 0.0f;
    bool cambiado = false;
    for (int i = 0; i < 100 && !cambiado; ++i) {
        x += 1.0f;  // the shape's point moves a quarter of a metre a tick
        tick();
        const float d = DistanciaSuelo(yo.m_vPuntoFormacion, primero);
        const C3DPoint esperado = d > CJugadorSim::kUmbralNuevoPunto ? yo.m_vPuntoFormacion : primero;
        EXPECT_FLOAT_EQ(yo.m_vObjetivo.x, esperado.x) << "the shape's point " << d << " m off";
        EXPECT_FLOAT_EQ(yo.m_vObjetivo.y, esperado.y);
        if (d > CJugadorSim::kUmbralNuevoPunto)
            cambiado = true;
        else
            mayorRetenido = d;
    }
    EXPECT_TRUE(cambiado) << "the rival's run takes the shape's point beyond 20 m";
    EXPECT_GT(mayorRetenido, 19.5f) << "held up to the threshold";
}

// A man keeping his shape (action 24, attacking towards +x, his goal at -x) watches the ball as he
// goes unless it is high in the air, 20 m off or more, and comes down behind him, nearer his goal
// than he stands: a keeper's long kick dropping in front of him is the ball he may have to meet.
// Asked after the ball's path has been looked at far ahead (as a chaser's search does) the answer
// is the same. Each case changes one thing from the first two.
TEST(AccionesJugador, DeEspaldasSoloAlBalonAltoQueLeCaeDetras)
{
    struct Caso {
        const char* nombre;
        C3DPoint yo, balon, vel;  // where he stands; the ball and its launch
        bool cae_detras;          // the arc comes down nearer his goal than he stands
        bool espaldas;
    };
    const Caso casos[] = {
        {"a long kick dropping in front of him", {-20, 0, 0}, {40, 0, 0}, {-0.5f, 0.0f, 0.4f}, false, false},
        {"a long ball dropping behind him", {-20, 0, 0}, {0, 0, 0}, {-0.5f, 0.0f, 0.4f}, true, true},
        {"the same ball from 15 m off", {-15, 0, 0}, {0, 0, 0}, {-0.5f, 0.0f, 0.4f}, true, false},
        {"a low ball running behind him", {-20, 0, 0}, {0, 0, 0}, {-0.6f, 0.0f, 0.0f}, false, false},
        {"a ball lofted behind him under 2 m", {-20, 0, 0}, {0, 0, 0}, {-0.8f, 0.0f, 0.15f}, true, false},
        {"a long ball dropping behind a man out wide", {-20, 25, 0}, {0, 0, 0}, {-0.5f, -0.05f, 0.4f}, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const bool mirado : {false, true}) {
            SCOPED_TRACE(mirado ? "its path looked at far ahead" : "its path not looked at");
            AccionesPrueba t;
            CJugadorSim& yo = t.nos.m_aJugadores[6];
            ASSERT_TRUE(yo.AtacaHaciaMasX());
            yo.PonerPosicion(c.yo);
            t.b.ColocarEn(c.balon);
            t.b.Lanzar(c.vel, 0.0f);
            yo.m_fDistBalon = DistanciaSuelo(t.b.m_vPos, yo.Posicion());
            const C3DPoint propia = yo.PropiaPorteria();
            if (mirado)
                (void)t.b.PosicionPrevista(239);
            const C3DPoint cae = t.b.PuntoDeBote(0);
            ASSERT_EQ(DistanciaSuelo(cae, propia) < DistanciaSuelo(yo.Posicion(), propia), c.cae_detras)
                << "the ball comes down at " << cae.x << ", " << cae.y;
            EXPECT_EQ(yo.DeEspaldasAlBalon(), c.espaldas);
        }
    }

    // Through his action: standing on his point with the ball far off, he turns to it as a kick
    // drops in front of him, and keeps his back to a ball dropping behind him.
    for (const bool detras : {false, true}) {
        SCOPED_TRACE(detras ? "dropping behind him" : "dropping in front of him");
        AccionesPrueba t;
        CJugadorSim& yo = t.nos.m_aJugadores[6];
        const C3DPoint aqui(-20.0f, 10.0f, 0.0f);
        t.b.ColocarEn(detras ? C3DPoint(0, 0, 0) : C3DPoint(40, 0, 0));
        t.b.Lanzar(C3DPoint(-0.5f, 0.0f, 0.4f), 0.0f);
        t.b.m_pUltimoJugador = &t.ellos.m_aJugadores[4];
        yo.PonerAccion(24, 150);
        auto tick = [&] {
            yo.m_pCercanoRival = nullptr;
            yo.m_pMarcado = nullptr;
            yo.m_fDistBalon = DistanciaSuelo(t.b.m_vPos, yo.Posicion());
            yo.m_bMovido = 0;
            yo.EjecutarAccion();
            ASSERT_EQ(yo.m_nAccion, 24);
        };
        yo.PonerPosicion(aqui);
        tick();
        // On his point, facing away from the ball (-x, his own goal's way).
        yo.PonerPosicion(C3DPoint(yo.m_vObjetivo.x, yo.m_vObjetivo.y, 0.0f));
        const float espalda = 3.1415927f;
        yo.m_fRumbo = espalda;
        yo.m_fVelocidad = 0.0f;
        tick();
        const float haciaBalon = AnguloDesdeVector(t.b.m_vPos.x - yo.m_fX, t.b.m_vPos.y - yo.m_fY);
        ASSERT_GT(std::fabs(NormalizarAnguloJugador(haciaBalon - espalda)), 1.0f);
        if (detras)
            EXPECT_FLOAT_EQ(yo.m_fRumbo, espalda) << "his back to the ball";
        else
            EXPECT_NEAR(yo.m_fRumbo, haciaBalon, 1e-4f) << "facing the ball";
    }
}

// When a man keeping his shape keeps the point he set out for (he attacks towards +x, the
// rivals' offside line at 20): with a point held, away from the ball and both penalty areas, and
// with his point onside. Each case changes one thing from the first.
TEST(AccionesJugador, SigueSuPuntoLejosDelBalonFueraDeLasAreasYEnJuego)
{
    struct Caso {
        const char* nombre;
        bool conPunto;       // a point held from his last tick
        C3DPoint posicion, punto, seguido;  // where he stands, the shape's point, his held point
        float distBalon;
        bool sigue;
    };
    const C3DPoint medio(-10.0f, 25.0f, 0.0f), cerca(-8.0f, 24.0f, 0.0f), seguido(-6.0f, 22.0f, 0.0f);
    const Caso casos[] = {
        {"away from the ball and the areas", true, medio, cerca, seguido, 30.0f, true},
        {"no point held yet", false, medio, cerca, seguido, 30.0f, false},
        {"the ball 10 m off", true, medio, cerca, seguido, 10.0f, true},
        {"the ball 9 m off", true, medio, cerca, seguido, 9.0f, false},
        {"standing in his own area", true, C3DPoint(-40.0f, 5.0f, 0.0f), cerca, seguido, 30.0f, false},
        {"the shape's point in his own area", true, medio, C3DPoint(-40.0f, 5.0f, 0.0f), seguido, 30.0f, false},
        {"standing in the rivals' area", true, C3DPoint(40.0f, 5.0f, 0.0f), cerca, seguido, 30.0f, false},
        {"the shape's point in the rivals' area", true, medio, C3DPoint(40.0f, 5.0f, 0.0f), seguido, 30.0f, false},
        {"his point at the offside line", true, medio, cerca, C3DPoint(20.0f, 22.0f, 0.0f), 30.0f, true},
        {"his point beyond the offside line", true, medio, cerca, C3DPoint(20.5f, 22.0f, 0.0f), 30.0f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AccionesPrueba t;
        CJugadorSim& yo = t.nos.m_aJugadores[6];
        ASSERT_TRUE(yo.AtacaHaciaMasX());
        t.ellos.m_fLineaFueraJuego = 20.0f;
        yo.PonerPosicion(c.posicion);
        yo.m_fDistBalon = c.distBalon;
        yo.m_vPuntoSeguido = c.seguido;
        yo.m_bPuntoSeguido = c.conPunto ? 1 : 0;
        EXPECT_EQ(yo.SigueSuPunto(c.punto), c.sigue);
    }
}

// Supporting the side on the ball (action 43) with his shape's point at the rivals' offside line
// 35 m ahead, a fast man (8.1 m/s) keeping his point as the line moves up goes no faster than a
// lively run (7.6 m/s); with the ball within 10 m of him he takes each shift at his top speed.
TEST(AccionesJugador, QuienSigueSuPuntoNoVaMasRapidoQueUnaCarreraViva)
{
    constexpr float kRapido = 0.27f;  // his top speed, a tick
    for (const float distBalon : {30.0f, 9.0f}) {
        SCOPED_TRACE(distBalon);
        AccionesPrueba t;
        CJugadorSim& yo = t.nos.m_aJugadores[6];
        t.b.PonerPoseedor(&t.nos.m_aJugadores[4]);
        ASSERT_TRUE(yo.AtacaHaciaMasX());
        yo.PonerPosicion(C3DPoint(-45.0f, 25.0f, 0.0f));
        ASSERT_FALSE(yo.EnAreaPropia(yo.Posicion()));
        yo.m_fVelocidadMax = kRapido;
        yo.m_fDistBalon = distBalon;
        yo.PonerAccion(43, 150);
        for (const float l : {-10.0f, -8.5f}) {
            t.ellos.m_fLineaFueraJuego = l;
            yo.m_bMovido = 0;
            yo.EjecutarAccion();
            ASSERT_FLOAT_EQ(yo.m_vDestino.x, l) << "the shape's point at the line";
        }
        const bool sigue = distBalon >= 10.0f;
        EXPECT_FLOAT_EQ(yo.m_vObjetivo.x, sigue ? -10.0f : -8.5f);
        if (sigue)
            EXPECT_LT(yo.m_fVelocidadDeseada, 0.255f) << "no faster than a lively run";
        else
            EXPECT_FLOAT_EQ(yo.m_fVelocidadDeseada, kRapido) << "at his top speed";
    }
}

// Evading the nearest rival (action 31): 2 m on from him along the way from him to the player,
// turned by the angle to the rivals' goal less his heading over a tenth of the distance to it; a
// player on that goal's centre (or within 0.1 m of it) divides by 0.01, never by nothing. Worked
// by hand for a heading of 0.5 rad, the rival behind him along x (side 0 attacks +x).
TEST(AccionesJugador, EvitarAlRivalJuntoASuPorteria)
{
    struct Caso {
        const char* nombre;
        float x;      // his place on the x axis; the goal's centre is (52.5, 0)
        float tx, ty; // the target: x clamped 2.5 m inside the pitch
    };
    // e = normalised(-0.5 / (0.1 x max(0.1, d))): at 0 and 0.05 m -50 + 16 pi = 0.26549; at 10 m -0.5.
    const Caso casos[] = {
        {"on the goal's centre", 52.5f, 50.0f, 2.0f * std::sin(0.26549f)},
        {"0.05 m from it", 52.45f, 50.0f, 2.0f * std::sin(0.26549f)},
        {"10 m from it", 42.5f, 42.5f + 2.0f * std::cos(-0.5f), 2.0f * std::sin(-0.5f)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AccionesPrueba t;
        CJugadorSim& yo = t.nos.m_aJugadores[7];
        CJugadorSim& rival = t.ellos.m_aJugadores[3];
        yo.PonerPosicion(C3DPoint(c.x, 0.0f, 0.0f));
        yo.m_fRumbo = 0.5f;
        rival.PonerPosicion(C3DPoint(c.x - 2.5f, 0.0f, 0.0f));
        yo.m_pCercanoRival = &rival;
        yo.PonerAccion(31, 150);
        yo.m_bMovido = 0;
        yo.EjecutarAccion();
        EXPECT_EQ(yo.m_pPresionado, &rival);
        ASSERT_TRUE(std::isfinite(yo.m_vObjetivo.x) && std::isfinite(yo.m_vObjetivo.y));
        EXPECT_NEAR(yo.m_vObjetivo.x, c.tx, 1e-3f);
        EXPECT_NEAR(yo.m_vObjetivo.y, c.ty, 1e-3f);
    }
}

TEST(AccionesJugador, TomarYPerderElBalon)
{
    struct Caso {
        const char* nombre;
        int jugador;
        int tipoAnimacion;
        int tomada, perdida;
    };
    const Caso casos[] = {
        {"outfield", 5, 0, 29, 0},
        {"goalkeeper, ball at his feet", 0, 0, 13, 1},
        {"goalkeeper, catch (kind 55)", 0, 55, 14, 1},
        {"goalkeeper, dive catch (kind 16)", 0, 16, 14, 1},
    };
    for (const Caso& c : casos) {
        AccionesPrueba t;
        CJugadorSim& otro = t.ellos.m_aJugadores[4];
        otro.PonerAccion(24, 150);
        CJugadorSim& yo = t.nos.m_aJugadores[c.jugador];
        yo.m_nTipoAnimacion = c.tipoAnimacion;
        t.b.PonerPoseedor(&yo);
        EXPECT_EQ(yo.m_nAccion, c.tomada) << c.nombre;
        EXPECT_EQ(otro.m_nTicksAccion, otro.m_nDuracionAccion) << "everyone's action runs out: " << c.nombre;
        t.b.SoltarPoseedor();
        EXPECT_EQ(yo.m_nAccion, c.perdida) << c.nombre;
    }
}

// The goalkeeper with the ball at his feet (action 13) chooses his play. The computer's picks it up
// (21) in his area with a rival nearer than 10 m, unless his side is the user's or the ball was
// played to him; else he passes it out (23) from his area or runs it out (22) beyond it. The
// user's keeper picks it up on button 6 only when his area is threatened, runs it out on 5,
// passes it out on 4 (tested in that order), and keeps his action (13) with none.
TEST(AccionesJugador, ElPorteroConElBalonAlPieEligeSuJugada)
{
    using J = CJugadorSim;
    struct Caso {
        const char* nombre;
        bool humano;
        int botones;
        bool amenaza, gestionHumana, receptor, enArea;
        float rival;
        int accion;
    };
    const int b6 = J::kBotonRecoger, b5 = J::kBotonSacarCorriendo, b4 = J::kBotonPasarFuera;
    const Caso casos[] = {
        {"a rival 9.99 m off in his area: picked up", false, 0, false, false, false, true, 9.99f, 21},
        {"a rival 10 m off: passed out", false, 0, false, false, false, true, 10.0f, 23},
        {"his side the user's: passed out", false, 0, false, true, false, true, 5.0f, 23},
        {"played to him: passed out", false, 0, false, false, true, true, 5.0f, 23},
        {"beyond his area: run out", false, 0, false, false, false, false, 5.0f, 22},
        {"beyond his area, nobody near: run out", false, 0, false, false, false, false, 50.0f, 22},
        {"the user's, button 6, threatened: picked up", true, b6 | b5 | b4, true, true, false, true, 50.0f, 21},
        {"the user's, buttons 6 and 5, not threatened: run out", true, b6 | b5, false, true, false, true, 5.0f, 22},
        {"the user's, button 6 alone, not threatened: as he was", true, b6, false, true, false, true, 5.0f, 13},
        {"the user's, buttons 5 and 4: run out", true, b5 | b4, false, true, false, true, 5.0f, 22},
        {"the user's, button 4: passed out", true, b4, false, true, false, false, 5.0f, 23},
        {"the user's, no button: as he was", true, 0, true, true, false, true, 5.0f, 13},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(J::AccionBalonAlPiePortero(c.humano, c.botones, c.amenaza, c.gestionHumana, c.receptor, c.enArea,
                                             c.rival),
                  c.accion)
            << c.nombre;
}

// Action 13 as his action runs: without the ball he goes for it (action 5); with it at his feet in
// his area and a rival 5 m off he picks it up, into his hands (the restart from the hands follows)
// unless it was played to him (his receiver's mark), when he passes it out; beyond his area he runs
// it out, for 150 ticks. Passing out he first turns to their goal when 15 degrees or more off it,
// then plays it to the team-mate nearest the point 20 m ahead of him; running out he first turns to
// the touchline point when 30 degrees or more off it, then strikes it at their goal.
TEST(AccionesJugador, ElPorteroConElBalonAlPieLoRecogeLoPasaOLoSaca)
{
    struct Caso {
        const char* nombre;
        bool conBalon;
        float x;
        bool marcaReceptor;
        int accion, duracion;
    };
    const Caso casos[] = {
        {"without it", false, -48.0f, false, 5, 15},
        {"in his area, a rival near", true, -48.0f, false, 21, 15},
        {"in his area, played to him", true, -48.0f, true, 23, 15},
        {"beyond his area", true, -30.0f, false, 22, 150},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AccionesPrueba t;
        CJugadorSim& portero = t.nos.m_aJugadores[0];
        portero.PonerPosicion(C3DPoint(c.x, 0.0f, 0.0f));
        CJugadorSim& rival = t.ellos.m_aJugadores[9];
        rival.PonerPosicion(C3DPoint(c.x + 5.0f, 0.0f, 0.0f));
        t.nos.CalcularRelaciones();
        t.b.ColocarEn(C3DPoint(c.x + 0.3f, 0.0f, 0.0f));
        if (c.conBalon)
            t.b.PonerPoseedor(&portero);
        portero.m_bReceptorBalon = c.marcaReceptor ? 1 : 0;
        portero.PonerAccion(13, 15);
        portero.EjecutarAccion();
        EXPECT_EQ(portero.m_nAccion, c.accion);
        EXPECT_EQ(portero.m_nDuracionAccion, c.duracion);
        if (c.accion != 21)
            continue;
        portero.EjecutarAccion();
        EXPECT_EQ(t.b.m_pPoseedor, &portero);
        EXPECT_TRUE(t.b.m_bEnManos);
        EXPECT_EQ(portero.m_nTipoAnimacion, 55);
    }
    struct Jugada {
        const char* nombre;
        int accion;
        float desvio;  // his heading off the way he wants, in degrees
        bool juega;    // he plays the ball (else he turns with it)
    };
    const Jugada jugadas[] = {
        {"passing out 14.9 degrees off their goal", 23, 14.9f, true},
        {"passing out 15.1 degrees off it: he turns", 23, -15.1f, false},
        {"running out 29.9 degrees off the touchline point", 22, -29.9f, true},
        {"running out 30.1 degrees off it: he turns", 22, 30.1f, false},
    };
    for (const Jugada& c : jugadas) {
        SCOPED_TRACE(c.nombre);
        AccionesPrueba t;
        CJugadorSim& portero = t.nos.m_aJugadores[0];
        portero.PonerPosicion(C3DPoint(-45.0f, 10.0f, 0.0f));
        const C3DPoint hacia = c.accion == 23 ? portero.PorteriaRival() : portero.PuntoBanda();
        const float rumbo = AnguloDesdeVector(hacia.x + 45.0f, hacia.y - 10.0f) + c.desvio * 3.14159265f / 180.0f;
        portero.m_fRumbo = rumbo;
        // The team-mate nearest the point 20 m ahead of him.
        const C3DPoint delante(-45.0f + 20.0f * std::cos(rumbo), 10.0f + 20.0f * std::sin(rumbo), 0.0f);
        CJugadorSim& companero = t.nos.m_aJugadores[6];
        companero.PonerPosicion(delante + C3DPoint(1.0f, 0.0f, 0.0f));
        t.b.ColocarEn(C3DPoint(-44.7f, 10.0f, 0.0f));
        t.b.PonerPoseedor(&portero);
        const int tiros = t.nos.m_nTiros;
        portero.PonerAccion(c.accion, 15);
        portero.EjecutarAccion();
        if (c.accion == 23) {
            // A pass from his feet: shaped now, struck at its record's contact frame.
            EXPECT_EQ(portero.m_nFramePase > 0, c.juega);
            EXPECT_EQ(t.b.m_pReceptorDesignado, c.juega ? &companero : nullptr);
            EXPECT_EQ(t.nos.m_nTiros, tiros);
        } else {
            EXPECT_EQ(t.nos.m_nTiros, tiros + (c.juega ? 1 : 0)) << "a strike at their goal";
            EXPECT_EQ(t.b.m_pPoseedor == &portero, !c.juega);
        }
    }
    // Running out 60 degrees off the touchline point, as a man held along the line runs: he strikes
    // it once within 3 m of the touchline, either side of the pitch (he ran it the pitch's length).
    const struct {
        const char* nombre;
        float y;
        bool juega;
    } banda[] = {
        {"3.1 m from the touchline: he turns", 30.9f, false},
        {"2.9 m from it: he strikes", 31.1f, true},
        {"2.9 m from the other touchline: he strikes", -31.1f, true},
        {"on the touchline: he strikes", 34.0f, true},
    };
    for (const auto& c : banda) {
        SCOPED_TRACE(c.nombre);
        AccionesPrueba t;
        CJugadorSim& portero = t.nos.m_aJugadores[0];
        portero.PonerPosicion(C3DPoint(10.0f, c.y, 0.0f));
        const C3DPoint hacia = portero.PuntoBanda();
        portero.m_fRumbo = AnguloDesdeVector(hacia.x - 10.0f, hacia.y - c.y) + (c.y > 0.0f ? -1.0f : 1.0f) * 60.0f * 3.14159265f / 180.0f;
        t.b.ColocarEn(C3DPoint(10.3f, c.y, 0.0f));
        t.b.PonerPoseedor(&portero);
        const int tiros = t.nos.m_nTiros;
        portero.PonerAccion(22, 150);
        portero.EjecutarAccion();
        EXPECT_EQ(t.nos.m_nTiros, tiros + (c.juega ? 1 : 0)) << "a strike at their goal";
        EXPECT_EQ(t.b.m_pPoseedor == &portero, !c.juega);
    }
}

// The goalkeeper's strike at their goal is the shot: it leaves at 84 to 89 degrees from the
// vertical (a goalkeeper's aim takes no accuracy error), every one of the six drawn over enough
// shots. The elevation is read back from the launch's direction and the ball's aim: with h the
// ground distance and dz the rise to the aim, a lob's vz / vxy = (2 dz + h / tan a) / h.
TEST(AccionesJugador, ElTiroSaleEntreOchentaYCuatroYOchentaYNueveGrados)
{
    AccionesPrueba t;
    CJugadorSim& portero = t.nos.m_aJugadores[0];
    const C3DPoint desde(10.3f, 31.1f, 0.11f);  // off the ground: a lob whatever the elevation
    bool visto[6] = {};
    for (int n = 0; n < 60; ++n) {
        SCOPED_TRACE(n);
        portero.PonerPosicion(C3DPoint(10.0f, 31.1f, 0.0f));
        const C3DPoint hacia = portero.PuntoBanda();
        portero.m_fRumbo = AnguloDesdeVector(hacia.x - 10.0f, hacia.y - 31.1f) - 60.0f * 3.14159265f / 180.0f;
        portero.m_nEspera = 0;
        t.b.SoltarPoseedor();
        t.b.ColocarEn(desde);
        t.b.PonerPoseedor(&portero);
        const int tiros = t.nos.m_nTiros;
        portero.PonerAccion(22, 150);
        portero.EjecutarAccion();
        ASSERT_EQ(t.nos.m_nTiros, tiros + 1) << "a strike at their goal";
        const C3DPoint v = t.b.GetVelocity();
        const C3DPoint d = t.b.m_vObjetivoGolpe - desde;
        const float h = d.ModuloXY();
        ASSERT_GT(v.ModuloXY(), 0.0f);
        ASSERT_GT(h, 10.0f);
        const float r = v.z / v.ModuloXY();
        const float grados = std::atan2(h, r * h - 2.0f * d.z) * 180.0f / 3.14159265f;
        ASSERT_GE(grados, 83.95f);
        ASSERT_LE(grados, 89.05f);
        const int entero = static_cast<int>(std::lround(grados));
        EXPECT_NEAR(grados, static_cast<float>(entero), 0.05f) << "a whole degree";
        visto[entero - 84] = true;
    }
    for (int g = 0; g < 6; ++g)
        EXPECT_TRUE(visto[g]) << 84 + g << " degrees never drawn";
}

TEST(AccionesJugador, AlcanceDeLaBusquedaPorTicks)
{
    const struct {
        int ticks;
        float alcance;
    } casos[] = {{0, 0.5f}, {5, 0.5f}, {16, 1.8f}, {60, 7.0f}, {200, 7.0f}};
    for (const auto& c : casos)
        EXPECT_NEAR(CJugadorSim::AlcanceBusqueda(c.ticks), c.alcance, 1e-5f) << c.ticks;
}

// Sending players after a loose ball (the computer decision): the side's designated player goes
// while fewer of the side chase it than the limit, one in midfield, three with the ball within
// 20 m of the side's own goal line, and none but the receiver when the ball is played to one of
// the side. The designated player changes every tick, as it does while a ball runs past a side: a
// count started again on every tick of a loose ball sent one more man every tick.
TEST(AccionesJugador, PerseguidoresDeUnBalonSuelto)
{
    struct Caso {
        const char* nombre;
        float balonX;
        int receptor;  // side 0's line-up index the ball is played to, -1 nobody
        int nuestros, suyos;
    };
    const Caso casos[] = {
        {"midfield", 0.0f, -1, 1, 1},
        {"12.5 m from our goal line", -40.0f, -1, 3, 1},
        {"12.5 m from theirs", 40.0f, -1, 1, 3},
        {"21 m from our goal line", -31.5f, -1, 1, 1},
        {"played to one of ours", 0.0f, 7, 1, 1},
        {"played to one of ours near our goal line", -40.0f, 7, 3, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AccionesPrueba t;
        t.b.ColocarEn(C3DPoint(c.balonX, 0.0f, 0.0f));
        if (c.receptor >= 0)
            t.b.m_pReceptorDesignado = &t.nos.m_aJugadores[c.receptor];
        for (int tick = 0; tick < 30; ++tick) {
            for (int lado = 0; lado < 2; ++lado) {
                CEquipoSim& e = t.s.m_aEquipos[lado];
                e.m_pDesignado = &e.m_aJugadores[tick % 11];  // the goalkeeper among them
                for (int i = 0; i < e.m_nNumJugadores; ++i) {
                    e.m_aJugadores[i].m_bMovido = 0;
                    e.m_aJugadores[i].DecisionComputadora();
                }
            }
        }
        int en28[2] = {0, 0};
        for (int lado = 0; lado < 2; ++lado)
            for (int i = 0; i < t.s.m_aEquipos[lado].m_nNumJugadores; ++i)
                en28[lado] += t.s.m_aEquipos[lado].m_aJugadores[i].m_nAccion == 28 ? 1 : 0;
        EXPECT_EQ(en28[0], c.nuestros);
        EXPECT_EQ(en28[1], c.suyos);
        EXPECT_NE(t.nos.m_aJugadores[0].m_nAccion, 28) << "never a goalkeeper";
        EXPECT_NE(t.ellos.m_aJugadores[0].m_nAccion, 28) << "never a goalkeeper";
        if (c.receptor >= 0) {
            EXPECT_EQ(t.nos.m_aJugadores[c.receptor].m_nAccion, 28) << "the receiver goes for it";
        }
    }
}

// A chase of a loose ball (action 28) ends once the ball is no longer that loose ball: somebody
// holds it, or it has been kicked on (played first time, or off a body) and not to him. He then
// plays on at once, closing down for a rival's ball, supporting a team-mate's. Kept on after a
// take (every action runs out when somebody takes the ball, and the chase took over again), he
// stood still while a rival ran at him, since the search does nothing while the ball is held; kept
// on after a kick, every chaser of the earlier balls went after the new one too, beyond the side's
// limit.
TEST(AccionesJugador, LaPersecucionTerminaCuandoElBalonYaNoEstaSuelto)
{
    struct Caso {
        const char* nombre;
        int poseedor;        // -1 nobody, 0..10 side 0, 11..21 side 1
        bool enManos;        // the holder, a goalkeeper, has it in his hands
        int golpeador;       // who kicks it on after he was sent: -1 nobody, else as the holder
        bool paraEl;         // the kick is played to him
        int esperada;
    };
    const Caso casos[] = {
        {"still loose, not kicked since", -1, false, -1, false, 28},
        {"a rival takes it", 13, false, -1, false, 24},
        {"a team-mate takes it", 7, false, -1, false, 43},
        {"the rivals' goalkeeper has it in his hands", 11, true, -1, false, 24},
        {"a rival plays it on first time", -1, false, 14, false, 24},
        {"a team-mate plays it on first time", -1, false, 8, false, 43},
        {"a team-mate plays it on to him", -1, false, 8, true, 28},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AccionesPrueba t;
        auto jugador = [&](int n) -> CJugadorSim& { return n < 11 ? t.nos.m_aJugadores[n] : t.ellos.m_aJugadores[n - 11]; };
        CJugadorSim& yo = t.nos.m_aJugadores[5];
        t.b.Lanzar(C3DPoint(0.2f, 0.0f, 0.0f), 0.0f);
        yo.PonerAccion(28, 150);
        ASSERT_EQ(yo.m_nAccionEfectiva, 28) << "a loose ball: the chase is also what takes over";
        yo.m_bMovido = 0;
        yo.EjecutarAccion();
        ASSERT_EQ(yo.m_nAccion, 28);
        if (c.poseedor >= 0) {
            CJugadorSim& p = jugador(c.poseedor);
            t.b.m_nUltimoEquipo = p.m_nEquipo;
            t.b.PonerPoseedor(&p);
            t.b.m_bEnManos = c.enManos ? 1 : 0;
            EXPECT_EQ(yo.m_nTicksAccion, yo.m_nDuracionAccion) << "the take runs every action out";
        }
        if (c.golpeador >= 0) {
            CJugadorSim& g = jugador(c.golpeador);
            t.b.PonerUltimoToque(&g);
            t.b.m_pReceptorDesignado = c.paraEl ? &yo : nullptr;
            t.b.Lanzar(C3DPoint(-0.3f, 0.1f, 0.0f), 0.0f);
        }
        // A few ticks: none of them brings the chase back.
        for (int tick = 0; tick < 20; ++tick) {
            yo.m_bMovido = 0;
            yo.EjecutarAccion();
            if (c.esperada != 28) {
                EXPECT_NE(yo.m_nAccion, 28) << "tick " << tick;
            }
        }
        EXPECT_EQ(yo.m_nAccion, c.esperada);
    }
}

// A rival meeting the chased ball in flight holds it through his strike record's contact frames:
// the ball is still in flight and the chase goes on, straight at him for a high ball, to meet it
// on its way for a low one. Held by a team-mate so, or by a rival at his feet, or no longer
// in flight, the chase is over as for any take.
TEST(AccionesJugador, LaPersecucionSigueTrasElBalonQueUnRivalRemata)
{
    struct Caso {
        const char* nombre;
        int poseedor;   // 0..10 side 0, 11..21 side 1
        bool remate;    // holding it through his strike record
        bool enVuelo;   // the ball's flight flag
        float altura;   // of the ball at his body
        int esperada;
    };
    const Caso casos[] = {
        {"a rival heads it", 13, true, true, 1.8f, 28},
        {"a rival volleys it", 13, true, true, 0.6f, 28},
        {"a team-mate heads it", 7, true, true, 1.8f, 43},
        {"a rival holds it at his feet", 13, false, true, 0.1f, 24},
        {"a rival holds it in his strike, the flight over", 13, true, false, 1.8f, 24},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AccionesPrueba t;
        CJugadorSim& yo = t.nos.m_aJugadores[5];
        CJugadorSim& p = c.poseedor < 11 ? t.nos.m_aJugadores[c.poseedor] : t.ellos.m_aJugadores[c.poseedor - 11];
        t.b.Lanzar(C3DPoint(0.2f, 0.0f, 0.0f), 0.0f);
        yo.PonerAccion(28, 150);
        yo.m_bMovido = 0;
        yo.EjecutarAccion();
        ASSERT_EQ(yo.m_nAccion, 28);
        // He 6 m off the holder, the ball at the holder's body.
        p.PonerPosicion(yo.Posicion() + C3DPoint(6.0f, 0.0f, 0.0f));
        t.b.m_nUltimoEquipo = p.m_nEquipo;
        t.b.PonerPoseedor(&p);
        t.b.CopiarPosicion(p.Posicion() + C3DPoint(0.0f, 0.0f, c.altura));
        t.b.m_bBalonEnVuelo = c.enVuelo ? 1 : 0;
        p.m_bRemateSujeto = c.remate ? 1 : 0;
        // His strike record (kind 15) holds it; at his feet he dribbles (kind 1).
        p.m_nTipoAnimacion = c.remate ? 15 : 1;
        const float antes = DistanciaSuelo(yo.Posicion(), p.Posicion());
        yo.m_bMovido = 0;
        yo.EjecutarAccion();
        EXPECT_EQ(yo.m_nAccion, c.esperada);
        if (c.esperada == 28) {
            EXPECT_LT(DistanciaSuelo(yo.Posicion(), p.Posicion()), antes - 0.1f) << "at him";
            if (c.altura > CJugadorSim::kAlturaBalonAlto) {
                EXPECT_NEAR(yo.m_fRumbo, 0.0f, 0.05f) << "straight at him";
            }
        }
    }
}

// Off the ball after holding it, an outfield player plays on at once: supporting after his own
// pass, closing down when a rival knocked it away. Left in action 0, which sets no run, he stood
// where he was for as long as the ball stayed loose.
TEST(AccionesJugador, QuienSueltaElBalonSigueJugando)
{
    struct Caso {
        const char* nombre;
        bool rivalLoToco;  // the last touch was a rival's (a tackle), else his own (a pass)
        int esperada;
    };
    const Caso casos[] = {{"after his own pass", false, 43}, {"knocked away by a rival", true, 24}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AccionesPrueba t;
        CJugadorSim& yo = t.nos.m_aJugadores[5];
        t.b.ColocarEn(yo.Posicion());
        t.b.m_nUltimoEquipo = 0;
        t.b.PonerPoseedor(&yo);
        ASSERT_EQ(yo.m_nAccion, 29);
        t.b.SoltarPoseedor();
        ASSERT_EQ(yo.m_nAccion, 0) << "losing the ball sets action 0";
        t.b.PonerUltimoToque(c.rivalLoToco ? &t.ellos.m_aJugadores[6] : &yo);
        t.b.Lanzar(C3DPoint(0.4f, 0.0f, 0.0f), 0.0f);
        yo.m_bMovido = 0;
        yo.EjecutarAccion();
        EXPECT_EQ(yo.m_nAccion, c.esperada) << "at once, the ball still loose";
        const C3DPoint antes = yo.Posicion();
        for (int tick = 0; tick < 30; ++tick) {
            yo.m_bMovido = 0;
            yo.EjecutarAccion();
        }
        EXPECT_GT(yo.Posicion().DistanciaXY(antes), 1.0f) << "and he runs";
    }
}

// A ball played to him and taken by somebody else in open play (a rival cutting it out, a team-mate
// getting there first) is played to nobody any more: the man it was meant for plays on at once,
// closing the rival down or supporting the team-mate, and runs. Left named as its receiver, he was
// sent after it again on every tick, the chase ended at once as the ball was held, and he stood
// where he was.
TEST(AccionesJugador, ElHombreDelPaseSigueJugandoSiOtroSeLoQueda)
{
    struct Caso {
        const char* nombre;
        bool rival;  // a rival takes it, else a team-mate
        int esperada;
    };
    const Caso casos[] = {{"a rival cuts it out", true, 24}, {"a team-mate gets there first", false, 43}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AccionesPrueba t;
        CJugadorSim& yo = t.nos.m_aJugadores[5];
        CJugadorSim& otro = c.rival ? t.ellos.m_aJugadores[6] : t.nos.m_aJugadores[7];
        t.b.ColocarEn(otro.Posicion());
        t.b.m_pReceptorDesignado = &yo;
        t.b.m_nUltimoEquipo = 0;
        t.b.PonerPoseedor(&otro);
        t.b.PonerUltimoJugador(&otro);
        EXPECT_EQ(t.b.m_pReceptorDesignado, nullptr) << "taken, it is played to nobody";
        const C3DPoint antes = yo.Posicion();
        for (int tick = 0; tick < 30; ++tick) {
            yo.m_bMovido = 0;
            yo.DecisionComputadora();
            EXPECT_NE(yo.m_nAccion, 28) << "tick " << tick;
        }
        EXPECT_EQ(yo.m_nAccion, c.esperada);
        EXPECT_GT(yo.Posicion().DistanciaXY(antes), 1.0f) << "and he runs";
    }
}

// Going for a ball along the ground (action 28): where its path passes nearest him, while it is yet
// to come; once it is past that point (going away from him, or across and beyond him) where it is
// now, its nearest point to him from here on. The ball rolls along +x from the centre spot at 0.4 m
// a tick, and comes to rest short of 7 m.
TEST(AccionesJugador, ElBalonQueYaPasoSeBuscaDondeEsta)
{
    struct Caso {
        const char* nombre;
        float x, y;          // where he stands
        float minX, maxX;    // where along the path (y = 0) he goes
    };
    const Caso casos[] = {
        {"ahead of it, 3 m to the side: its nearest point", 4.0f, 3.0f, 3.5f, 4.5f},
        {"behind it, 3 m to the side: where it is", -4.0f, 3.0f, -0.01f, 0.01f},
        {"level with it, 3 m to the side: where it is", 0.0f, 3.0f, -0.01f, 0.01f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AccionesPrueba t;
        CJugadorSim& yo = t.nos.m_aJugadores[5];
        yo.PonerPosicion(C3DPoint(c.x, c.y, 0.0f));
        t.b.Lanzar(C3DPoint(0.4f, 0.0f, 0.0f), 0.0f);
        t.b.m_pReceptorDesignado = &yo;
        yo.PonerAccion(28, 150);
        yo.m_bMovido = 0;
        yo.EjecutarAccion();
        ASSERT_EQ(yo.m_nAccion, 28);
        EXPECT_GE(yo.m_vObjetivo.x, c.minX);
        EXPECT_LE(yo.m_vObjetivo.x, c.maxX);
        EXPECT_NEAR(yo.m_vObjetivo.y, 0.0f, 0.5f);
    }
}

// Going for a high ball (action 28, the man it is played to): towards 0.1 of its place and 0.9 of
// where it was played, whether he runs facing it (near the halfway line, or in the record that
// turns him to the ball) or not. A ball climbing to about 4 m is a high ball however many bounces
// its path has been looked ahead over (it is not taken for a low one and met on its way past him);
// once it has bounced beyond where it was played, that point lies behind it and he goes back to it
// all the same. The ball is played along +x from x = -40.
TEST(AccionesJugador, ElBalonAltoSeBuscaHaciaT)
{
    struct Caso {
        const char* nombre;
        float vz;              // its upward speed, metres a tick
        int ticks;             // ticks it has flown
        float delante, ladoY;  // where he stands: ahead of the ball's first landing, and across
        int tipo;              // his record's kind
        bool rebotado;         // bounced beyond where it was played
    };
    const Caso casos[] = {
        {"a 4 m lob still climbing, facing it near the halfway line", 0.2951f, 5, 6.0f, 3.0f, 0, false},
        {"bounced past where it was played, turning to it", 0.4667f, 95, 25.0f, 3.0f, CJugadorSim::kTipoGiroBalon,
         true},
        {"bounced past where it was played, running his way", 0.4667f, 95, 25.0f, 3.0f, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AccionesPrueba t;
        CJugadorSim& yo = t.nos.m_aJugadores[5];
        t.b.ColocarEn(C3DPoint(-40.0f, 0.0f, 0.0f));
        t.b.Lanzar(C3DPoint(0.5f, 0.0f, c.vz), 0.0f);
        const C3DPoint cae = t.b.PuntoDeBote(0);
        t.b.m_vObjetivoGolpe = cae;  // where it was played
        for (int i = 0; i < c.ticks; ++i)
            t.b.Move();
        t.b.PuntoDeBote(1);  // its path looked ahead past two bounces, as the sides' reactions do
        yo.PonerPosicion(C3DPoint(cae.x + c.delante, c.ladoY, 0.0f));
        yo.m_nTipoAnimacion = c.tipo;
        t.b.m_pReceptorDesignado = &yo;
        yo.PonerAccion(28, 150);
        yo.m_bMovido = 0;
        yo.EjecutarAccion();
        ASSERT_EQ(yo.m_nAccion, 28);
        const C3DPoint bp = t.b.m_vPos;
        ASSERT_GT(t.b.AlturaMaxima(), CJugadorSim::kAlturaBalonMuyAlto);
        ASSERT_EQ(bp.x > cae.x, c.rebotado) << "the ball at " << bp.x << ", first landing " << cae.x;
        EXPECT_NEAR(yo.m_vObjetivo.x, 0.1f * bp.x + 0.9f * cae.x, 1e-3f);
        EXPECT_NEAR(yo.m_vObjetivo.y, 0.1f * bp.y + 0.9f * cae.y, 1e-3f);
    }
}

// A run and a turn always leave his steering point where they head, even while the scorer's own
// target (his celebration) is set; the celebration keeps its own point, and at the goal he runs
// towards it whatever he was last steered to.
TEST(AccionesJugador, ElPuntoDeDireccionSiempreYLaCelebracionAParte)
{
    AccionesPrueba t;
    CJugadorSim& yo = t.nos.m_aJugadores[5];
    const C3DPoint fiesta(10.0f, 20.0f, 0.0f), lejos(30.0f, yo.m_fY, 0.0f);
    yo.m_vPuntoCelebracion = fiesta;
    yo.m_bObjetivo = 1;
    yo.m_bMovido = 0;
    yo.IrAPunto(lejos, 0, 0.14f, 0.14f, 6.0f);
    EXPECT_FLOAT_EQ(yo.m_vObjetivo.x, lejos.x) << "the run's point";
    EXPECT_FLOAT_EQ(yo.m_vObjetivo.y, lejos.y);
    yo.m_bMovido = 0;
    const C3DPoint aqui = yo.Posicion();
    yo.GirarHaciaAngulo(1.0f);
    EXPECT_NEAR(yo.m_vObjetivo.x, aqui.x + 2.0f * std::cos(1.0f), 1e-4f) << "the turn's point";
    EXPECT_NEAR(yo.m_vObjetivo.y, aqui.y + 2.0f * std::sin(1.0f), 1e-4f);
    EXPECT_FLOAT_EQ(yo.m_vPuntoCelebracion.x, fiesta.x);
    t.s.m_nEstado = CSimulador::kSecGol;
    const float antes = yo.Posicion().DistanciaXY(fiesta);
    for (int i = 0; i < 10; ++i)
        yo.Mover();
    EXPECT_LT(yo.Posicion().DistanciaXY(fiesta), antes - 0.5f) << "off to celebrate";
}

}  // namespace
