// The ball's physics worked by hand: a rolling pass that stops on its target, the bounce and rest
// thresholds, the speed cap and the pull-back of a kick beyond the kicker's reach.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "entorno_simulador.h"
#include "simulator/presentation/humanosim.h"

namespace {

constexpr float kRaso = 1.4835299f;  // 85 degrees from the vertical

// A match in play with its ball free at the centre spot.
CBalon& BalonEnJuego(simtest::CPartidoPrueba& p)
{
    p.sim->m_nEstado = CSimulador::kJuego;
    CBalon& b = p.sim->m_Balon;
    b.SoltarPoseedor();
    b.ColocarEn(C3DPoint(0, 0, 0));
    return b;
}

// The ball taken by a player who moves as a point (no figure), at `pos` with speed `v` along
// heading `rumbo`.
void TomarComoPunto(CBalon& b, CJugadorSim& j, const C3DPoint& pos, float rumbo, float v)
{
    j.m_Figura.m_p.reset();
    j.PonerPosicion(pos);
    j.m_fRumbo = rumbo;
    j.m_fVelocidad = v;
    b.PonerPoseedor(&j);
    b.PonerUltimoJugador(&j);
}

// The ball of an empty simulator on a pitch condition.
struct CBalonPrueba {
    CSimulador sim;
    explicit CBalonPrueba(int condicion) { sim.m_Balon.Crear(1, condicion); }
    CBalon& b() { return sim.m_Balon; }
};

TEST(BalonSimulador, PaseRasoDeVeinteMetrosEnSeco)
{
    CBalonPrueba t(0);
    t.b().ColocarEn(C3DPoint(0, 0, 0));
    const C3DPoint v = t.b().CalcularVelocidadPase(C3DPoint(20, 0, 0), kRaso);
    // sqrt(2 x 20 m x 10 m/s2) = 20 m/s, 0.667 m a tick.
    EXPECT_NEAR(v.x, 20.0f / 30.0f, 1e-4f);
    EXPECT_NEAR(v.y, 0.0f, 1e-6f);
    EXPECT_EQ(v.z, 0.0f);
    t.b().Lanzar(v, 0.0f);
    for (int i = 0; i < 200 && !t.b().Parado(); ++i)
        t.b().Move();
    EXPECT_TRUE(t.b().Parado());
    EXPECT_NEAR(t.b().m_vPos.x, 20.0f, 0.02f);
}

TEST(BalonSimulador, UmbralesDeBoteYReposo)
{
    struct Caso {
        C3DPoint v;
        int fase;  // phase a few ticks after landing
    };
    // Launched from the ground, the ball lands with the vertical speed it left with.
    const Caso casos[] = {
        {C3DPoint(0.3f, 0, 1.0f / 36.0f + 0.002f), kFaseVuelo},   // bounces
        {C3DPoint(0.3f, 0, 1.0f / 36.0f - 0.002f), kFaseRodando}, // just under 1/36: rolls
        {C3DPoint(0.0009f, 0, 0.02f), kFaseParado},               // too slow to roll: rests
    };
    for (const Caso& c : casos) {
        CBalonPrueba t(1);
        t.b().ColocarEn(C3DPoint(0, 0, 0));
        t.b().Lanzar(c.v, 0.0f);
        const float g = 9.8f / 900.0f;
        const int aterriza = static_cast<int>(std::ceil(2.0f * c.v.z / g));
        EXPECT_EQ(t.b().EstadoPrevisto(aterriza + 1).fase, c.fase) << c.v.z;
    }
}

TEST(BalonSimulador, NingunChuteSuperaLaVelocidadMaxima)
{
    CBalonPrueba t(1);
    t.b().ColocarEn(C3DPoint(0, 0, 0));
    for (float grados : {20.0f, 45.0f, 70.0f, 86.0f}) {
        const C3DPoint v = t.b().CalcularVelocidadPase(C3DPoint(100, 30, 0), grados * 3.14159265f / 180.0f);
        EXPECT_LE(v.Modulo(), 1.3888888f + 1e-5f) << grados;
    }
}

TEST(BalonSimulador, ElObjetivoFueraDeAlcanceSeAcerca)
{
    // Power 10: top speed max(10 x 0.012037, 0.9259) = 0.9259 m a tick. On a normal pitch
    // (10.5 m/s2) a roll of 37 m needs 27.87 m/s (0.929 a tick): too fast; 36 m needs
    // 27.50 m/s (0.9165): the target comes back from 60 m to 36 m in whole steps.
    CBalonPrueba t(1);
    t.b().ColocarEn(C3DPoint(0, 0, 0));
    t.b().ChutarA(C3DPoint(60, 0, 0), 0.0f, kRaso, 10.0f, C3DPoint(1, 0, 0));
    EXPECT_FLOAT_EQ(t.sim.m_vGolpePlaneado.objetivo.x, 36.0f);
    EXPECT_NEAR(t.b().m_vUltimoChute.x, std::sqrt(2.0f * 36.0f * 10.5f) / 30.0f, 1e-4f);
    // The ball is held for the strike.
    EXPECT_EQ(t.b().m_vVel, C3DPoint());
    EXPECT_GE(t.b().m_nTicksBloqueo, 12);
}

TEST(BalonSimulador, FisicaPorEstadoDelCampo)
{
    struct Caso {
        int condicion;
        float kh, kv, g, dr;
    };
    const Caso casos[] = {
        {0, 0.72f, -0.6f, 9.8f, 10.0f},   {1, 0.693f, -0.55f, 9.8f, 10.5f}, {2, 0.693f, -0.45f, 10.0f, 10.5f},
        {3, 0.54f, -0.4f, 10.0f, 12.5f},  {4, 0.54f, -0.4f, 10.0f, 12.5f},  {9, 0.693f, -0.55f, 9.8f, 10.5f},
    };
    for (const Caso& c : casos) {
        const SFisicaCampo f = CBalon::FisicaCampo(c.condicion);
        EXPECT_NEAR(f.kh, c.kh, 1e-6f) << c.condicion;
        EXPECT_FLOAT_EQ(f.kv, c.kv) << c.condicion;
        EXPECT_NEAR(f.g * 900.0f, c.g, 1e-4f) << c.condicion;
        EXPECT_NEAR(f.dr * 900.0f, c.dr, 1e-4f) << c.condicion;
    }
}

TEST(BalonSimulador, ElTickMasCercanoEsElPrimerMinimo)
{
    // A ground pass along x passes the point (10, 2) at x = 10: its nearest tick is the one
    // whose x is closest to 10 before the distance grows again.
    CBalonPrueba t(0);
    t.b().ColocarEn(C3DPoint(0, 0, 0));
    t.b().Lanzar(C3DPoint(0.5f, 0, 0), 0.0f);
    C3DPoint pos;
    const int n = t.b().TickMasCercano(C3DPoint(10, 2, 0), pos);
    // x(n) = 0.5 n - dr n^2 / 2 with dr = 10/900: x(21) = 8.05, x(22) = 8.31 ... x(23) = 8.56,
    // first past 10 at n = 28 (10.64); 27 gives 10.45, 26 gives 9.24... the closest is the first
    // tick from which the distance stops falling.
    float mejor = 1e9f;
    int esperado = 0;
    for (int k = 0; k < 100; ++k) {
        const float x = 0.5f * k - (10.0f / 900.0f) * k * k / 2.0f;
        const float d = std::hypot(x - 10.0f, 2.0f);
        if (d >= mejor)
            break;
        mejor = d;
        esperado = k;
    }
    EXPECT_EQ(n, esperado);
    EXPECT_NEAR(pos.x, 0.5f * esperado - (10.0f / 900.0f) * esperado * esperado / 2.0f, 1e-3f);
}


// A ball said to be at rest from tick n on is foreseen at tick n's place, bit for bit, at every
// later tick, and asking for them again gives the same places; one still moving is never said to
// be at rest. Rolls and a lob that stop within the prediction and a long roll that does not, each
// asked after 0, 60 and 150 ticks of play (the ring's start moved on, so the rest tick's slot lies
// either side of the ring's end).
TEST(BalonSimulador, ElBalonEnReposoNoSeMueveEnNingunTickPosterior)
{
    struct Caso {
        C3DPoint vel;
        bool paraDentro;  // comes to rest within the prediction when kicked
    };
    const auto bits = [](const C3DPoint& p) {
        return std::array<uint32_t, 3>{std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(p.y),
                                       std::bit_cast<uint32_t>(p.z)};
    };
    for (const Caso& c : {Caso{C3DPoint(0.3f, 0.0f, 0.0f), true}, Caso{C3DPoint(0.05f, 0.04f, 0.0f), true},
                          Caso{C3DPoint(0.35f, -0.2f, 0.25f), true}, Caso{C3DPoint(1.6f, 0.0f, 0.0f), false}}) {
        for (const int jugados : {0, 60, 150}) {
            SCOPED_TRACE(testing::Message() << c.vel.x << "," << c.vel.y << "," << c.vel.z << " after " << jugados);
            CBalonPrueba t(0);
            t.b().ColocarEn(C3DPoint(-40.0f, 0.0f, 0.0f));
            t.b().Lanzar(c.vel, 0.0f);
            for (int k = 0; k < jugados; ++k)
                t.b().Move();
            std::array<std::array<uint32_t, 3>, kTicksPrediccion> lugar{};
            int quieto = -1;
            for (int n = 0; n < kTicksPrediccion; ++n) {
                lugar[n] = bits(t.b().PosicionPrevista(n));
                if (quieto < 0 && t.b().QuietoDesde(n))
                    quieto = n;
            }
            if (c.paraDentro && jugados == 0) {
                EXPECT_GE(quieto, 0);
            }
            if (quieto < 0)
                continue;
            for (int n = quieto; n < kTicksPrediccion; ++n) {
                EXPECT_TRUE(t.b().QuietoDesde(n)) << n;
                EXPECT_EQ(lugar[n], lugar[quieto]) << n;
                EXPECT_EQ(bits(t.b().PosicionPrevista(n)), lugar[quieto]) << n;
            }
            // The tick before the rest tick is one the ball still moves from.
            if (quieto > 0) {
                EXPECT_NE(lugar[quieto - 1], lugar[quieto]);
            }
        }
    }
}

// A held ball is never said to be at rest, even at the feet of a man standing still.
TEST(BalonSimulador, ElBalonLlevadoNoEstaEnReposo)
{
    simtest::CPartidoPrueba p;
    CBalon& b = BalonEnJuego(p);
    TomarComoPunto(b, p.sim->m_aEquipos[0].m_aJugadores[5], C3DPoint(1.0f, 0.0f, 0.0f), 0.0f, 0.0f);
    for (const int n : {0, 1, 30, 119, kTicksPrediccion - 1}) {
        b.PosicionPrevista(n);
        EXPECT_FALSE(b.QuietoDesde(n)) << n;
    }
}

TEST(BalonSimulador, ElBalonLlevadoSePreveALosPiesDelQueLoLleva)
{
    // A ball kicked along +x is taken by a player running along +y far from that flight: from the
    // moment he has it, its prediction follows his run (his contact point moved by his speed along
    // his heading), not the flight; put down again it starts from where he left it.
    simtest::CPartidoPrueba p;
    CBalon& b = BalonEnJuego(p);
    b.Lanzar(C3DPoint(0.8f, 0, 0.3f), 0.0f);
    for (int i = 0; i < 10; ++i)
        b.Move();
    CJugadorSim& j = p.sim->m_aEquipos[1].m_aJugadores[7];
    // He moves as a point (a player who moves as his figure carries it at his figure's pace:
    // figurajugador_test.cpp), along +y.
    TomarComoPunto(b, j, C3DPoint(-20.0f, 5.0f, 0.0f), 1.5707963f, 0.2f);
    const C3DPoint pie = j.PuntoContacto();
    struct Caso {
        int n;
        bool mover;  // after one carried tick
    };
    for (const Caso& c : {Caso{5, false}, Caso{30, false}, Caso{120, false}, Caso{1, true}, Caso{40, true}}) {
        SCOPED_TRACE(testing::Message() << c.n << (c.mover ? " carried" : " just taken"));
        if (c.mover)
            b.Move();
        const C3DPoint esperado = pie + C3DPoint(0.0f, 0.2f * static_cast<float>(c.n), 0.0f);
        EXPECT_LT(b.PosicionPrevista(c.n).Distancia(esperado), 0.01f);
        const SEstadoBalon e = b.EstadoPrevisto(c.n);
        EXPECT_LT(e.pos.Distancia(esperado), 0.01f);
        EXPECT_LT(e.vel.Distancia(C3DPoint(0.0f, 0.2f, 0.0f)), 1e-4f);
        EXPECT_EQ(e.fase, kFaseRodando);
    }
    EXPECT_LT(b.m_vPos.Distancia(pie), 0.01f);
    EXPECT_LT(b.PuntoDeBote(0).Distancia(b.m_vPos), 0.01f);
    // Held by the player who touched it last, its nearest tick is now, where it is.
    C3DPoint cerca;
    EXPECT_EQ(b.TickMasCercano(C3DPoint(-18.0f, 15.5f, 0.0f), cerca), 0);
    EXPECT_EQ(cerca, b.m_vPos);
    // He loses it standing still: the ball stays where it was, nothing of the old flight.
    j.m_fVelocidad = 0.0f;
    b.Move();
    const C3DPoint suelto = b.m_vPos;
    b.SoltarPoseedor();
    for (int k : {0, 10, 100})
        EXPECT_LT(b.PosicionPrevista(k).DistanciaXY(suelto), 0.3f) << k;
}

// A run of record searches keeps the ball's places it asks for: each is the prediction's own, bit
// for bit, and asking through the kept places leaves the prediction as asking it directly would
// (a flight is predicted a tick further at each first ask, and later asks read what it holds).
TEST(BalonSimulador, LosLugaresGuardadosDeUnaBusquedaSonLosDeLaPrevision)
{
    const auto mismos = [](const C3DPoint& a, const C3DPoint& b) {
        return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
               std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
               std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
    };
    const int asks[] = {12, 3, 4, 12, 70, -1, 0, 63, 64, 8, 3, 0, 40, 12, 20, 4};
    struct Caso {
        const char* nombre;
        bool llevado;  // at the feet of a player running along +y, else a lofted kick in flight
    };
    for (const Caso& c : {Caso{"in flight", false}, Caso{"carried", true}}) {
        SCOPED_TRACE(c.nombre);
        simtest::CPartidoPrueba guardada, directa;
        for (simtest::CPartidoPrueba* p : {&guardada, &directa}) {
            CSimulador& s = *p->sim;
            s.m_nEstado = CSimulador::kJuego;
            CBalon& b = s.m_Balon;
            b.SoltarPoseedor();
            b.ColocarEn(C3DPoint(0, 0, 0));
            b.Lanzar(C3DPoint(0.6f, 0.1f, 0.35f), 0.0f);
            b.Move();
            if (c.llevado) {
                CJugadorSim& j = s.m_aEquipos[1].m_aJugadores[7];
                j.m_Figura.m_p.reset();
                j.PonerPosicion(C3DPoint(-20.0f, 5.0f, 0.0f));
                j.m_fRumbo = 1.5707963f;
                j.m_fVelocidad = 0.2f;
                b.PonerPoseedor(&j);
                b.PonerUltimoJugador(&j);
            }
        }
        CBalon& bg = guardada.sim->m_Balon;
        CBalon& bd = directa.sim->m_Balon;
        CPrevistasBalon previstas(bg);
        EXPECT_EQ(&previstas.Balon(), &bg);
        for (int n : asks) {
            const C3DPoint kept = previstas(n);
            const C3DPoint asked = bd.PosicionPrevista(n);
            EXPECT_TRUE(mismos(kept, asked)) << "tick " << n;
            EXPECT_TRUE(mismos(kept, bg.PosicionPrevista(n))) << "tick " << n << " asked again";
        }
        // The two predictions went as far: every tick reads alike in both afterwards.
        for (int n = 0; n < kTicksPrediccion; n += 7)
            EXPECT_TRUE(mismos(bg.PosicionPrevista(n), bd.PosicionPrevista(n))) << "tick " << n << " after";
    }
}

}  // namespace

// A ball sent off by `Lanzar` (a push, a parry, a rebound off a body) has its flight's highest
// point worked out from that velocity, not from the kick before it: after a high kick a flat push
// is low (and reads as a low ball), after a ground pass a lofted push rises as high as its flight
// really goes.
TEST(BalonSimulador, ElLanzamientoDaLaAlturaDeSuPropioVuelo)
{
    struct Caso {
        const char* nombre;
        C3DPoint antes;    // the kick before (its velocity, metres a tick)
        C3DPoint lanzado;  // the launch
        float alto;        // from this height
    };
    const Caso casos[] = {
        {"flat push after a high kick", C3DPoint(0.5f, 0.0f, 0.6f), C3DPoint(-0.3f, 0.2f, 0.0f), 1.0f},
        {"lofted push after a ground pass", C3DPoint(0.6f, 0.0f, 0.0f), C3DPoint(-0.2f, 0.3f, 0.25f), 1.0f},
        {"low punch after a lob", C3DPoint(0.3f, 0.1f, 0.45f), C3DPoint(-0.4f, 0.0f, 0.05f), 1.0f},
        {"a ground push after a lob", C3DPoint(0.3f, 0.1f, 0.45f), C3DPoint(-0.4f, 0.2f, 0.04f), 0.0f},
    };
    for (const Caso& c : casos) {
        CBalonPrueba t(1);
        CBalon& b = t.b();
        b.ColocarEn(C3DPoint(0, 0, 0));
        b.ChutarA(C3DPoint(30, 0, 0), 0.0f, 1.2f, 100.0f, C3DPoint(1, 0, 0));
        b.m_vUltimoChute = c.antes;  // the kick the ball had before
        b.Lanzar(c.antes, 0.0f);
        for (int i = 0; i < 5; ++i)
            b.Move();
        b.ColocarEn(C3DPoint(b.m_vPos.x, b.m_vPos.y, c.alto));  // where it is met
        b.Lanzar(c.lanzado, 0.0f);
        const float prevista = b.AlturaMaxima();
        const bool raso = b.Raso();
        float cima = b.m_vPos.z;
        for (int i = 0; i < 120 && b.Fase() == kFaseVuelo; ++i) {
            b.Move();
            cima = std::max(cima, b.m_vPos.z);
        }
        EXPECT_NEAR(prevista, cima, 0.05f) << c.nombre;
        EXPECT_EQ(raso, cima < 0.35f) << c.nombre;
    }
}

// The highest point of the arc the ball is in now, however far its path has been looked ahead: a
// high kick's own arc while it climbs and falls (the bounces already foreseen beyond it do not
// lower it), then each arc after a bounce.
TEST(BalonSimulador, LaAlturaDelVueloEsLaDelArcoEnCurso)
{
    struct Caso {
        const char* nombre;
        float vz;  // the kick's upward speed, metres a tick
    };
    const Caso casos[] = {{"a lob", 0.3f}, {"a goalkeeper's long kick", 0.47f}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CBalonPrueba t(1);
        CBalon& b = t.b();
        b.ColocarEn(C3DPoint(-40, 0, 0));
        b.Lanzar(C3DPoint(0.5f, 0.0f, c.vz), 0.0f);
        int arcos = 0;
        for (; arcos < 3 && b.Fase() == kFaseVuelo; ++arcos) {
            // Looked ahead past the next two bounces, as a chaser's search does.
            b.PuntoDeBote(1);
            const float prevista = b.AlturaMaxima();
            const bool botado = b.HaBotado();
            float cima = b.m_vPos.z;
            // This arc, up to its bounce (its upward speed turned round).
            for (int i = 0; i < 200 && b.Fase() == kFaseVuelo; ++i) {
                const float vz = b.m_vVel.z;
                b.Move();
                if (vz < 0.0f && b.m_vVel.z > 0.0f)
                    break;
                cima = std::max(cima, b.m_vPos.z);
            }
            EXPECT_NEAR(prevista, cima, 0.15f) << "arc " << arcos;
            EXPECT_EQ(botado, arcos > 0) << "arc " << arcos;
        }
        EXPECT_GE(arcos, 2);
    }
}

// Looking at the ball's path is a question only: a ball whose path is looked at far ahead every
// tick, in each of the ways the players look (a chaser's nearest tick, a bounce to come, a place or
// a state far on), answers every question of its height and moves tick after tick as a ball of the
// same kick never asked anything, bit for bit.
TEST(BalonSimulador, MirarLaTrayectoriaNoCambiaElBalon)
{
    struct Caso {
        const char* nombre;
        void (*mirar)(CBalon&);
    };
    const Caso casos[] = {
        {"the place 239 ticks on", [](CBalon& b) { (void)b.PosicionPrevista(239); }},
        {"the state 200 ticks on", [](CBalon& b) { (void)b.EstadoPrevisto(200); }},
        {"the third bounce to come", [](CBalon& b) { (void)b.PuntoDeBote(2); }},
        {"the nearest tick to a point past its landing", [](CBalon& b) {
             C3DPoint p;
             (void)b.TickMasCercano(C3DPoint(45.0f, 0.0f, 0.0f), p);
         }},
    };
    const auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CBalonPrueba mirado(1), solo(1);
        for (CBalon* b : {&mirado.b(), &solo.b()}) {
            b->ColocarEn(C3DPoint(-40, 0, 0));
            b->Lanzar(C3DPoint(0.5f, 0.0f, 0.47f), 0.0f);  // a goalkeeper's long kick
        }
        CBalon& a = mirado.b();
        CBalon& b = solo.b();
        int botes = 0;
        bool alto = false;
        for (int n = 0; n < 300 && !b.Parado(); ++n) {
            c.mirar(a);
            ASSERT_EQ(bits(a.AlturaMaxima()), bits(b.AlturaMaxima())) << "tick " << n;
            ASSERT_EQ(a.Raso(), b.Raso()) << "tick " << n;
            alto = alto || b.AlturaMaxima() > 10.0f;
            const float vz = b.m_vVel.z;
            a.Move();
            b.Move();
            ASSERT_EQ(bits(a.m_vPos.x), bits(b.m_vPos.x)) << "tick " << n;
            ASSERT_EQ(bits(a.m_vPos.z), bits(b.m_vPos.z)) << "tick " << n;
            ASSERT_EQ(a.Fase(), b.Fase()) << "tick " << n;
            if (vz < 0.0f && b.m_vVel.z > 0.0f)
                ++botes;
        }
        // A high first arc and bounces after it, the look ahead past them from the first tick.
        EXPECT_TRUE(alto);
        EXPECT_GE(botes, 2);
    }
}

// The heights of the ball's arc keep the power of the bounces' restitution they last asked: a ball
// asked them at every tick, its pitch changed in the middle of its flight (after its first bounce),
// answers bounce after bounce as a ball of the same kick and ticks never asked before, bit for bit.
TEST(BalonSimulador, LasAlturasDeUnBalonPreguntadoSonLasDeUnoSinPreguntar)
{
    struct Caso {
        int antes, despues;  // the pitch conditions before and after the change
        int cambio;          // the tick of the change
    };
    const Caso casos[] = {{0, 2, 90}, {2, 3, 100}, {3, 0, 80}, {1, 1, 90}};
    const auto jugar = [](CBalon& b, const Caso& c, int ticks) {
        b.ColocarEn(C3DPoint(-40, 0, 0));
        b.Lanzar(C3DPoint(0.45f, 0.0f, 0.4f), 0.0f);
        for (int n = 0; n < ticks; ++n) {
            b.Move();
            if (n + 1 == c.cambio)
                b.Crear(1, c.despues);
        }
    };
    const auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.antes << " then " << c.despues);
        CBalonPrueba preguntado(c.antes);
        CBalon& b = preguntado.b();
        jugar(b, c, 0);
        int botes = 0;
        for (int n = 0; n < 260 && b.Fase() == kFaseVuelo; ++n) {
            CBalonPrueba nuevo(c.antes);
            jugar(nuevo.b(), c, n);
            ASSERT_EQ(bits(b.m_vPos.x), bits(nuevo.b().m_vPos.x)) << "tick " << n;
            EXPECT_EQ(bits(b.AlturaMaxima()), bits(nuevo.b().AlturaMaxima())) << "tick " << n;
            const float vz = b.m_vVel.z;
            b.Move();
            if (n + 1 == c.cambio)
                b.Crear(1, c.despues);
            if (vz < 0.0f && b.m_vVel.z > 0.0f)
                ++botes;
        }
        // Bounces on both sides of the change.
        EXPECT_GE(botes, 3);
    }
}
