// A running player without a figure (moving as a point, as in a match without clips) comes round as
// the figures' steering does: a sixth of the turn left a tick, straight onto his way within 15
// degrees, running on meanwhile; slower players and goalkeepers turn at once.
#include <gtest/gtest.h>

#include <cmath>

#include "entorno_juego_abierto.h"
#include "entorno_simulador.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

using simtest::CPartidoPrueba;

constexpr float kPiGiroCarrera = 3.14159265f;

// Open play; the player stands at (0, 0) facing +x at the gait given, everybody else far off.
struct GiroPrueba {
    simtest::CPartidoSinFiguras p;
    CSimulador& s = *p.sim;
    CJugadorSim& j;
    GiroPrueba(int indice, int marcha) : j(s.m_aEquipos[0].m_aJugadores[indice])
    {
        simtest::JuegoConTodosLejos(s);
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.ColocarEn(C3DPoint(40.0f, -30.0f, 0.0f));
        j.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
        j.m_fRumbo = 0.0f;
        j.m_nMarcha = marcha;
        j.m_nBloqueoMarcha = 0;
        j.m_fVelocidadMax = 0.35f;
        j.m_bSinDesplazamiento = 0;
    }
    // One tick towards a point at a wanted speed.
    void Paso(const C3DPoint& t, float rapidez)
    {
        j.m_bMovido = 0;
        j.IrAPunto(t, 0, rapidez, rapidez, 6.0f);
    }
};

TEST(GiroEnCarrera, UnSextoDelGiroPorTickAlCorrer)
{
    struct Caso {
        const char* nombre;
        int indice;       // 0 the goalkeeper
        int marcha;       // his gait before the tick
        float rapidez;    // the speed he is asked for
        float angulo;     // where the point lies, from +x
        float rumbo;      // his heading after one tick
    };
    const Caso casos[] = {
        {"running, a quarter turn: a sixth of it", 6, 3, 0.3f, kPiGiroCarrera / 2.0f, kPiGiroCarrera / 12.0f},
        {"running, 150 degrees behind: a sixth of it", 6, 3, 0.3f, -5.0f * kPiGiroCarrera / 6.0f, -5.0f * kPiGiroCarrera / 36.0f},
        {"running, 10 degrees: straight onto it", 6, 3, 0.3f, 0.17453f, 0.17453f},
        {"walking: at once", 6, 1, 0.1f, kPiGiroCarrera / 2.0f, kPiGiroCarrera / 2.0f},
        {"the goalkeeper running: at once", 0, 3, 0.3f, kPiGiroCarrera / 2.0f, kPiGiroCarrera / 2.0f},
    };
    for (const Caso& c : casos) {
        GiroPrueba t(c.indice, c.marcha);
        const C3DPoint meta(20.0f * std::cos(c.angulo), 20.0f * std::sin(c.angulo), 0.0f);
        t.Paso(meta, c.rapidez);
        EXPECT_NEAR(t.j.m_fRumbo, c.rumbo, 1e-4f) << c.nombre;
        // He moved along his new heading by his ground speed.
        const C3DPoint q = t.j.Posicion();
        ASSERT_GT(t.j.m_fVelocidad, 0.0f) << c.nombre;
        EXPECT_NEAR(q.x, std::cos(c.rumbo) * t.j.m_fVelocidad, 1e-4f) << c.nombre;
        EXPECT_NEAR(q.y, std::sin(c.rumbo) * t.j.m_fVelocidad, 1e-4f) << c.nombre;
    }
}

TEST(GiroEnCarrera, MediaVueltaCorriendoEntreCuatroDecimasYUnSegundo)
{
    GiroPrueba t(6, 3);
    const C3DPoint meta(-30.0f, 0.0f, 0.0f);
    int ticks = 0;
    float recorrido = 0.0f;
    for (; ticks < 60; ++ticks) {
        const C3DPoint antes = t.j.Posicion();
        t.Paso(meta, 0.3f);
        recorrido += DistanciaSuelo(antes, t.j.Posicion());
        const C3DPoint q = t.j.Posicion();
        const float haciaMeta = AnguloDesdeVector(meta.x - q.x, meta.y - q.y);
        if (DiferenciaAngular(t.j.m_fRumbo, haciaMeta) < 1e-4f)
            break;
    }
    // 33 ms a tick: 0.4 to 1 s.
    EXPECT_GE(ticks + 1, 12);
    EXPECT_LE(ticks + 1, 30);
    // He ran on through the turn: at least a run's 0.2 m a tick.
    EXPECT_GT(recorrido, 0.2f * static_cast<float>(ticks + 1) - 1e-3f);
}

}  // namespace
