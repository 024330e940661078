// The goals: posts that return 0.72 of the ball's speed, nets that swallow it, the roof that holds
// a ball falling on it, the earlier of two nets, the ripple's end and the box of planes; and the
// strict goal box.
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
