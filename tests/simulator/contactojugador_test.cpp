// The player's ball contact: the goals' net boxes, the radius the ball may stray before it escapes
// him, and the ticks he needs to meet a moving point; each case worked by hand.
#include <gtest/gtest.h>

#include "entorno_simulador.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

using simtest::CPartidoPrueba;

TEST(ContactoJugador, DentroDePorteriaConLimitesEstrictos)
{
    CPartidoPrueba p;
    const CJugadorSim& j = p.sim->m_aEquipos[0].m_aJugadores[5];
    ASSERT_FLOAT_EQ(p.sim->m_fMitadLargo, 52.5f);
    struct Caso {
        const char* nombre;
        float x, y, z;
        bool dentro;
    };
    const Caso casos[] = {
        {"+x: inside", 53.0f, 0.0f, 1.0f, true},
        {"+x: on the goal line", 52.5f, 0.0f, 1.0f, false},
        {"+x: at the back of the net", 54.4f, 0.0f, 1.0f, false},
        {"+x: just in front of the back", 54.35f, 0.0f, 1.0f, true},
        {"+x: at the bar's height", 53.0f, 0.0f, 2.28f, false},
        {"+x: just below it", 53.0f, 0.0f, 2.27f, true},
        {"+x: on the ground", 53.0f, 0.0f, 0.0f, true},
        {"+x: below the ground", 53.0f, 0.0f, -0.001f, false},
        {"+x: by the +y post", 53.0f, 3.75f, 1.0f, true},
        {"+x: by the -y post (narrower side)", 53.0f, -3.75f, 1.0f, false},
        {"-x: inside", -53.0f, 0.0f, 1.0f, true},
        {"-x: on the goal line", -52.5f, 0.0f, 1.0f, false},
        {"-x: by the -y post (wider side)", -53.0f, -3.8f, 1.0f, true},
        {"-x: by the +y post", -53.0f, 3.75f, 1.0f, false},
        {"-x: at the back of the net", -54.4f, 0.0f, 1.0f, false},
        {"on the pitch", 40.0f, 0.0f, 1.0f, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(j.DentroDePorteria(C3DPoint(c.x, c.y, c.z)), c.dentro) << c.nombre;
}

TEST(ContactoJugador, RadioDeSujecionPorTipoYManejo)
{
    struct Caso {
        const char* nombre;
        int tipo;
        int manejo;         // his handling (m_nCualidad8)
        bool equipoHumano;  // his side is managed by a person
        bool usuario;       // he is the user's player
        float radio;
    };
    const Caso casos[] = {
        {"computer outfield", 0, 50, false, false, 1.3f},
        {"user's player", 0, 50, true, true, 2.0f},
        {"computer keeper diving", 16, 100, false, false, 1.3f},
        {"human side's keeper diving, handling 30", 16, 30, true, false, 0.3f},
        {"saving, handling 40", 19, 40, true, false, 0.3f},
        {"down at the feet, handling 70", 20, 70, true, false, 0.75f},
        {"diving, handling 100", 16, 100, true, false, 1.2f},
        {"diving, handling 120", 16, 120, true, false, 1.2f},
        {"human side's keeper standing", 5, 30, true, false, 1.3f},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        CEquipoSim& e = p.sim->m_aEquipos[0];
        CJugadorSim& j = e.m_aJugadores[c.usuario ? 6 : 0];
        j.m_nTipoAnimacion = c.tipo;
        j.m_nCualidad8 = c.manejo;
        e.m_bHumano = c.equipoHumano ? 1 : 0;
        e.m_nControladores = c.equipoHumano ? 1 : 0;
        e.m_apControlado[0] = c.usuario ? &j : &e.m_aJugadores[7];
        EXPECT_NEAR(j.RadioSujecion(), c.radio, 1e-5f) << c.nombre;
    }
}

TEST(ContactoJugador, TiempoInterceptacionDeUnPuntoEnMovimiento)
{
    struct Caso {
        const char* nombre;
        float velocidad;           // his speed, metres a tick, heading +x towards (10, 0)
        float px, py, vx, vy;      // the point and its motion a tick
        int ticks;
        float qx, qy;              // the meeting point written back (the point as it was when none)
    };
    const Caso casos[] = {
        // Standing: the point comes nearer until tick 20, at (20, 0); he cannot be there in time,
        // so the nearest point is taken.
        {"standing, the nearest point", 0.0f, 20.0f, 10.0f, 0.0f, -0.5f, 20, 20.0f, 0.0f},
        // Running at 0.3 towards (10, 0) where the point rests: 1 + 9.7 / 0.356279 = 28 ticks.
        {"running to a resting point", 0.3f, 10.0f, 0.0f, 0.0f, 0.0f, 28, 10.0f, 0.0f},
        // Behind him, off his heading: at a run, 1 + 10.3 / 0.203588 = 51 ticks.
        {"a resting point behind him", 0.3f, -10.0f, 0.0f, 0.0f, 0.0f, 51, -10.0f, 0.0f},
        // Standing, a point running away at once: nothing found, the first point's 50 / 0.356279 ticks.
        {"running away from him", 0.0f, 50.0f, 0.0f, 1.0f, 0.0f, 140, 50.0f, 0.0f},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        CJugadorSim& j = p.sim->m_aEquipos[0].m_aJugadores[6];
        j.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
        j.m_fRumbo = 0.0f;
        j.m_fVelocidad = c.velocidad;
        j.m_vDestino = C3DPoint(10.0f, 0.0f, 0.0f);
        C3DPoint q(c.px, c.py, 0.0f);
        EXPECT_EQ(j.TiempoInterceptacion(q, C3DPoint(c.vx, c.vy, 0.0f)), c.ticks) << c.nombre;
        EXPECT_NEAR(q.x, c.qx, 1e-4f) << c.nombre;
        EXPECT_NEAR(q.y, c.qy, 1e-4f) << c.nombre;
    }
}

}  // namespace
