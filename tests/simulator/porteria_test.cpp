// The goals: posts that return 0.72 of the ball's speed, nets that swallow it, the roof that holds
// a ball falling on it, the earlier of two nets, the ripple's end, the nets' volumes in the players'
// way and the box of planes; and the strict goal box.
#include <gtest/gtest.h>

#include "entorno_simulador.h"

namespace {

constexpr float kL2 = 52.5f;

TEST(PorteriaSimulador, ElPosteDevuelveSieteDecimos)
{
    CPorteriaSim p;
    p.CrearEstandar(kL2, 1, 10);
    // Head-on into the post at y = 3.66 (front face at x = 52.44).
    C3DPoint pos(kL2 - 0.5f, 3.66f, 1.0f), vel(0.5f, 0, 0);
    ASSERT_TRUE(p.ChocarBalon(pos, kRadioBalon, vel));
    EXPECT_TRUE(p.GolpePostes());
    EXPECT_NEAR(vel.x, -0.36f, 1e-4f);
    EXPECT_NEAR(pos.x, kL2 - 0.06f - kRadioBalon, 1e-3f);
    EXPECT_EQ(p.Postes().Fuerza(), 300);
}

TEST(PorteriaSimulador, DeDosRedesGanaLaPrimera)
{
    CPorteriaSim p;
    p.CrearEstandar(kL2, 1, 10);
    // The back net (x = 54.5) is met at t = 0.16, the right net (y = 3.66) at t = 0.48.
    C3DPoint pos(54.3f, 3.3f, 0.5f), vel(0.5f, 0.5f, 0);
    ASSERT_TRUE(p.ChocarBalon(pos, kRadioBalon, vel));
    EXPECT_TRUE(p.GolpeRed());
    EXPECT_NEAR(pos.x, 54.5f - kRadioBalon, 1e-3f);
    EXPECT_NEAR(pos.y, 3.38f, 1e-3f);
    EXPECT_NE(p.Red(CPorteriaSim::kAtras).VerticeOnda(), -1);
    EXPECT_EQ(p.Red(CPorteriaSim::kDerecha).VerticeOnda(), -1);
    EXPECT_NEAR(vel.Modulo(), 0.04f * vel.Modulo() / 0.04f, 1e-6f);
    EXPECT_LT(vel.Modulo(), 0.05f);
}

TEST(PorteriaSimulador, ElTechoSostieneElBalon)
{
    CPorteriaSim p;
    p.CrearEstandar(kL2, 1, 10);
    // A first fall onto the roof starts its ripple; the second, met while it ripples, is
    // answered by the face and goes up: the ball then rests on the roof. The roof slopes from
    // 2.44 m at the goal line to 1.952 m 2 m behind it: the falls come square to it.
    const C3DPoint normal = C3DPoint(0.244f, 0.0f, 1.0f).Normalizado();
    for (int i = 0; i < 2; ++i) {
        C3DPoint pos(53.3f, 0.2f, 2.55f), vel = normal * -0.3f;
        ASSERT_TRUE(p.ChocarBalon(pos, kRadioBalon, vel)) << i;
    }
    ASSERT_TRUE(p.EnTecho());
    const float techo = p.AlturaTecho();
    C3DPoint pos(53.3f, 0.2f, techo - 0.05f), vel(0, 0, -0.1f);
    ASSERT_TRUE(p.ChocarBalon(pos, kRadioBalon, vel));
    EXPECT_FLOAT_EQ(vel.z, 0.075f);  // three quarters, upwards
    EXPECT_FLOAT_EQ(pos.z, techo);
    // Off the footprint it is free again.
    C3DPoint fuera(56.0f, 0.0f, techo - 0.05f), v2(0, 0, -0.1f);
    EXPECT_FALSE(p.ChocarBalon(fuera, kRadioBalon, v2));
    EXPECT_FALSE(p.EnTecho());
}

TEST(PorteriaSimulador, LaOndaAcabaYRestauraLaRed)
{
    CPorteriaSim p;
    p.CrearEstandar(kL2, 1, 10);
    CModeloRed& red = p.Red(CPorteriaSim::kAtras);
    const int n = red.Modelo().GetNumVertices();
    std::vector<C3DPoint> antes;
    for (int i = 0; i < n; ++i)
        antes.push_back(red.Modelo().Vertice(i));
    red.IniciarOnda(40, C3DPoint(0.5f, 0, 0));
    red.AvanzarOnda(30);
    bool movida = false;
    for (int i = 0; i < n; ++i)
        movida = movida || !(red.Modelo().Vertice(i) == antes[static_cast<size_t>(i)]);
    EXPECT_TRUE(movida);
    red.IniciarOnda(12, C3DPoint(0, 0.5f, 0));  // a new hit restarts it
    EXPECT_EQ(red.PasoOnda(), 0);
    red.AvanzarOnda(199);
    EXPECT_NE(red.VerticeOnda(), -1);
    red.AvanzarOnda(5);
    EXPECT_EQ(red.VerticeOnda(), -1);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(red.Modelo().Vertice(i), antes[static_cast<size_t>(i)]);
}

// The players' way round the goal at +x (nets 2 m deep, posts at +-3.66): a step at waist height
// (1 m) is stopped by the back net's volume, 1 m in front of it and behind it (x 53.5 to 55.5, y
// within 4.66), and by each side net's, 0.1 m in from its ends (x 52.6 to 54.4) and 1 m either side
// of it (|y| 2.66 to 4.66); a step that starts inside a volume is not. The goal at -x mirrored.
TEST(PorteriaSimulador, LosVolumenesDeLasRedesParanElPasoDeLosJugadores)
{
    struct Caso {
        const char* que;
        float ax, ay, bx, by;
        bool cruza;
    };
    const Caso casos[] = {
        {"into the goal, short of the back volume", 52.0f, 0.0f, 53.49f, 0.0f, false},
        {"into the goal, into the back volume", 52.0f, 0.0f, 53.51f, 0.0f, true},
        {"from behind, short of it", 56.0f, 0.0f, 55.51f, 0.0f, false},
        {"from behind, into it", 56.0f, 0.0f, 55.49f, 0.0f, true},
        {"towards the left net, short of its volume", 53.5f, -6.0f, 53.5f, -4.67f, false},
        {"towards the left net, into its volume", 53.5f, -6.0f, 53.5f, -4.65f, true},
        {"across, 0.09 m in from the line", 52.59f, -6.0f, 52.59f, 0.0f, false},
        {"across, 0.11 m in from the line", 52.61f, -6.0f, 52.61f, 0.0f, true},
        {"into the mouth 2.65 m off the middle", 50.0f, 2.65f, 53.0f, 2.65f, false},
        {"into the mouth 2.67 m off the middle", 50.0f, 2.67f, 53.0f, 2.67f, true},
        {"from inside a side volume", 53.0f, -3.66f, 53.2f, -3.66f, false},
    };
    for (int lado = 0; lado < 2; ++lado) {
        CPorteriaSim p;
        p.CrearEstandar(kL2, lado == 0 ? 1 : -1, 10);
        const float k = lado == 0 ? 1.0f : -1.0f;
        for (const Caso& c : casos)
            EXPECT_EQ(p.CruzaRedes(C3DPoint(k * c.ax, k * c.ay, 1.0f), C3DPoint(k * c.bx, k * c.by, 1.0f)), c.cruza)
                << c.que << (lado == 0 ? " (+x)" : " (-x)");
    }
}

TEST(PorteriaSimulador, CajaDePlanosConNormalesHaciaFuera)
{
    CCajaPlanos c;
    c.DesdeCaja(C3DPoint(2, 3, 4), C3DPoint(-1, -1, 0));  // corners in any order
    EXPECT_GT(c.m_aPlanos[0].Distancia(C3DPoint(2.5f, 0, 1)), 0.0f);
    EXPECT_GT(c.m_aPlanos[1].Distancia(C3DPoint(-1.5f, 0, 1)), 0.0f);
    EXPECT_GT(c.m_aPlanos[4].Distancia(C3DPoint(0, 0, 5)), 0.0f);
    EXPECT_TRUE(c.Interseca(C3DPoint(5, 1, 2), C3DPoint(0, 1, 2)));
    EXPECT_EQ(c.m_nPlanoCruzado, 0);
    EXPECT_FALSE(c.Interseca(C3DPoint(0, 1, 2), C3DPoint(5, 1, 2)));  // starts inside
    EXPECT_FALSE(c.Interseca(C3DPoint(5, 8, 2), C3DPoint(3, 8, 2)));  // passes beside
}

TEST(PorteriaSimulador, CajaDeGolEstricta)
{
    struct Caso {
        C3DPoint p;
        uint8_t fueraDeJuego;
        bool gol;
    };
    const Caso casos[] = {
        {C3DPoint(kL2 + 1.0f, 0, 0), 0, true},
        {C3DPoint(-(kL2 + 1.0f), 2.0f, 1.0f), 0, true},
        {C3DPoint(kL2 + 1.9f, 0, 0), 0, false},   // the box's end
        {C3DPoint(kL2, 0, 0), 0, false},          // on the line
        {C3DPoint(kL2 + 1.0f, 3.7f, 0), 0, false},
        {C3DPoint(kL2 + 1.0f, 0, 2.28f), 0, false},
        {C3DPoint(kL2 + 1.0f, 0, 0), 30, false},  // an offside delay runs
    };
    for (const Caso& c : casos) {
        simtest::CPartidoPrueba p;
        p.sim->m_nRetrasoFueraJuego = c.fueraDeJuego;
        p.sim->m_Balon.ColocarEn(c.p);
        p.sim->m_Balon.PonerUltimoJugador(&p.sim->m_aEquipos[0].m_aJugadores[9]);
        EXPECT_EQ(p.sim->DetectarGol(), c.gol) << c.p.x << " " << c.p.y << " " << c.p.z;
    }
}

}  // namespace
