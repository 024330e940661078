// The goalkeeper's restart from his hands: he faces the pitch, walks out from near his line, and
// kicks or throws when his wait is over; the user's goalkeeper turns by his buttons within 85
// degrees of straight out and picks the kick; meanwhile his team-mates beyond the rivals' line come
// back onside. How often a goalkeeper holds a ball.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "entorno_simulador.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

using simtest::CPartidoPrueba;

constexpr float kPiManos = 3.14159265358979f;

// Period 0: side 0 defends the -x goal. Its goalkeeper holds the ball at (x, 5) facing `rumbo` and
// the restart from his hands is given; everybody else stands far off.
struct ManosPrueba {
    simtest::CPartidoSinFiguras p;
    CSimulador& s = *p.sim;
    CJugadorSim& portero = s.m_aEquipos[0].m_aJugadores[0];

    ManosPrueba(float x, float rumbo)
    {
        s.m_nPeriodo = 0;
        s.PonerEstado(CSimulador::kJuego);
        for (int lado = 0; lado < 2; ++lado)
            for (int i = 1; i < s.m_aEquipos[lado].m_nNumJugadores; ++i)
                s.m_aEquipos[lado].m_aJugadores[i].PonerPosicion(
                    C3DPoint(lado ? 20.0f : 10.0f, -30.0f + 3.0f * i, 0.0f));
        portero.PonerPosicion(C3DPoint(x, 5.0f, 0.0f));
        portero.m_fRumbo = rumbo;
        portero.m_fDistCercanoRival = 30.0f;
        s.m_Balon.ColocarEn(C3DPoint(x, 5.0f, 1.0f));
        s.m_Balon.PonerPoseedor(&portero);
        s.m_Balon.m_bEnManos = 1;
        s.m_Balon.PonerUltimoJugador(&portero);
        s.SaqueDePortero();
    }

    bool EnManos() const { return s.m_Balon.m_pPoseedor == &portero && s.m_Balon.m_bEnManos; }

    // His steps until the ball leaves his hands (false when it never does).
    bool HastaElSaque(int ticks)
    {
        for (int t = 0; t < ticks && EnManos(); ++t)
            portero.Mover();
        return !EnManos();
    }
};

TEST(SaqueManos, DeCaraAlCampoYFueraDeSuLineaAntesDeSacar)
{
    // {his x, facing, where he walks to (x), whether he walks}
    struct Caso {
        float x, rumbo, destino;
        bool anda;
    };
    const Caso casos[] = {
        {-51.0f, kPiManos, -47.0f, true},         // within 3 m of the line: 4 m out
        {-46.0f, kPiManos / 2.0f, -44.0f, true},  // within 8 m: 2 m out
        {-40.0f, -kPiManos / 2.0f, -40.0f, false},
    };
    for (const Caso& c : casos) {
        ManosPrueba t(c.x, c.rumbo);
        EXPECT_EQ(t.s.m_pEjecutor, &t.portero);
        EXPECT_EQ(t.portero.m_nPasoSaqueManos, 0);
        ASSERT_TRUE(t.HastaElSaque(400)) << c.x;
        EXPECT_EQ(t.s.m_bSaquePortero, 0) << c.x;
        EXPECT_GE(t.portero.m_nPasoSaqueManos, 11) << c.x;
        // Facing the pitch (+x from the -x goal) when he let it go, where his walk ended.
        EXPECT_NEAR(t.portero.m_fRumbo, 0.0f, 1e-4f) << c.x;
        EXPECT_LE(std::fabs(t.portero.m_fX - c.destino), CJugadorSim::kLlegadaSaqueManos) << c.x;
        EXPECT_NEAR(t.portero.m_fY, 5.0f, CJugadorSim::kLlegadaSaqueManos) << c.x;
        if (c.anda) {
            EXPECT_NEAR(t.portero.m_vPuntoParada.x, c.destino, 1e-4f) << c.x;
        }
    }
}

// A goalkeeper who cannot walk out (held where he stands, as one whose figure has no walk with the
// ball in its hands) still takes the restart, from where he stands, once his walk has had its
// time: the restart ended only when he got there, and the match never went on.
TEST(SaqueManos, SinPoderSalirSacaDondeEsta)
{
    ManosPrueba t(-51.0f, 0.0f);
    const C3DPoint sitio = t.portero.Posicion();
    int ticks = 0;
    for (; ticks < 2000 && t.EnManos(); ++ticks) {
        t.portero.Mover();
        if (t.portero.m_nPasoSaqueManos == 2)
            t.portero.PonerPosicion(sitio);  // held
        else
            ASSERT_TRUE(ticks < 2 || t.portero.m_nPasoSaqueManos > 2) << "he walked out first";
    }
    EXPECT_FALSE(t.EnManos()) << "the restart never ended";
    EXPECT_LT(ticks, 400);
    EXPECT_NEAR(t.portero.m_fX, sitio.x, 0.05f);
    EXPECT_EQ(t.s.m_bSaquePortero, 0);
}

TEST(SaqueManos, ElOrdenadorEsperaSuCuentaAtras)
{
    ManosPrueba t(-40.0f, 0.0f);
    const int espera = t.portero.m_nEspera;
    ASSERT_GT(espera, 2);
    // Not before his wait is over.
    for (int k = 0; k + 1 < espera; ++k) {
        t.portero.Mover();
        ASSERT_TRUE(t.EnManos()) << "tick " << k;
    }
    EXPECT_TRUE(t.HastaElSaque(10));
}

// The user's goalkeeper: input 0 controls side 0's goalkeeper.
void Humano(ManosPrueba& t)
{
    CSimulador& s = t.s;
    CEquipoSim& e = s.m_aEquipos[0];
    e.m_bHumano = 1;
    s.m_abEquipoMando[0] = 0;
    for (int i = 1; i < 4; ++i)
        s.m_abEquipoMando[i] = 255;
    e.m_nControladores = 1;
    e.m_apControlado[0] = &t.portero;
    e.m_nTicksInactivo = 0;
}

void Botones(CSimulador& s, std::initializer_list<int> botones)
{
    std::memset(s.m_abTeclas, 0, sizeof s.m_abTeclas);
    for (int b : botones)
        s.m_abTeclas[0][b] = 1;
}

TEST(SaqueManos, ElDelUsuarioGiraConSusBotonesHastaOchentaYCincoGrados)
{
    ManosPrueba t(-40.0f, 0.0f);
    Humano(t);
    t.portero.m_nEspera = 450;
    ASSERT_TRUE(t.portero.ControladoPorHumano());
    // Button 2 turns him anticlockwise a 256th of a half turn a tick, up to 85 degrees.
    Botones(t.s, {2});
    t.portero.Mover();  // faces the pitch
    t.portero.Mover();  // his choice from now on
    ASSERT_EQ(t.portero.m_nPasoSaqueManos, 3);
    for (int k = 0; k < 10; ++k)
        t.portero.Mover();
    EXPECT_NEAR(t.portero.m_fRumbo, 10.0f * CJugadorSim::kGiroManosHumano, 1e-4f);
    for (int k = 0; k < 200; ++k)
        t.portero.Mover();
    EXPECT_NEAR(t.portero.m_fRumbo, CJugadorSim::kAbiertoSaqueManos, 1e-4f);
    // Button 0 the other way.
    Botones(t.s, {0});
    for (int k = 0; k < 4; ++k)
        t.portero.Mover();
    EXPECT_NEAR(t.portero.m_fRumbo, CJugadorSim::kAbiertoSaqueManos - 4.0f * CJugadorSim::kGiroManosHumano, 1e-4f);
    EXPECT_TRUE(t.EnManos());
}

TEST(SaqueManos, ElDelUsuarioEligeElSaqueConSuBoton)
{
    // {button, the step it leads to}
    struct Caso {
        int boton, paso;
    };
    const Caso casos[] = {{5, 6}, {4, 7}, {6, 8}};
    for (const Caso& c : casos) {
        ManosPrueba t(-40.0f, 0.0f);
        Humano(t);
        t.portero.m_nEspera = 450;
        Botones(t.s, {});
        t.portero.Mover();
        t.portero.Mover();
        ASSERT_EQ(t.portero.m_nPasoSaqueManos, 3);
        Botones(t.s, {c.boton});
        t.portero.Mover();
        EXPECT_EQ(t.portero.m_nPasoSaqueManos, c.paso) << "button " << c.boton;
        EXPECT_TRUE(t.EnManos());
        Botones(t.s, {});
        const C3DPoint largo = t.portero.PuntoPatadaPortero();
        EXPECT_TRUE(t.HastaElSaque(4)) << "button " << c.boton;
        // The long kick goes to its point six tenths of the way up the pitch.
        if (c.boton == 5) {
            EXPECT_NEAR(t.s.m_Balon.m_vObjetivoGolpe.x, largo.x, 1e-3f);
            EXPECT_NEAR(t.s.m_Balon.m_vObjetivoGolpe.y, largo.y, 1e-3f);
        }
    }
}

TEST(SaqueManos, LosCompanerosVanASuSitioTambienDesdeLasManos)
{
    // Side 1's offside line at x = 10 (side 0 attacks +x). From the hands as off the ground, a
    // team-mate goes to his place in the shape, wherever he stood: beyond the line (he does not
    // stop at it) or onside.
    struct Caso {
        float x;
        bool manos;
    };
    const Caso casos[] = {{15.0f, true}, {25.0f, true}, {5.0f, true}, {15.0f, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << (c.manos ? " from the hands" : " off the ground"));
        ManosPrueba t(-40.0f, 0.0f);
        CSimulador& s = t.s;
        if (!c.manos)
            s.m_bSaquePortero = 0;
        CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[9];
        j.PonerPosicion(C3DPoint(c.x, 3.0f, 0.0f));
        j.m_nEspera = 0;
        for (int k = 0; k < 300; ++k) {
            s.m_aEquipos[1].m_fLineaFueraJuego = 10.0f;
            j.Mover();
        }
        const C3DPoint sitio(j.m_vPuntoParada.x, j.m_vPuntoParada.y, 0.0f);
        ASSERT_GT(sitio.DistanciaXY(C3DPoint(c.x, 3.0f, 0.0f)), 2.0f) << "his place lies away from his start";
        EXPECT_LE(j.Posicion().DistanciaXY(sitio), CJugadorSim::kLlegadaSaquePuerta);
        EXPECT_EQ(j.m_fVelocidad, 0.0f) << "standing there";
    }
}

TEST(ParadaPortero, LaProbabilidadDeAtajarPorRapidezYPorteria)
{
    // {ball speed, goalkeeping, in 100}
    struct Caso {
        float rapidez;
        int porteria, esperado;
    };
    const Caso casos[] = {{1.0f, 0, 45}, {0.7f, 0, 60}, {0.3f, 0, 85}, {0.7f, 50, 60}, {0.7f, 51, 60},
                          {0.7f, 52, 61}, {1.0f, 90, 65}, {0.3f, 90, 95}, {0.3f, 200, 95}};
    for (const Caso& c : casos)
        EXPECT_EQ(CJugadorSim::ProbabilidadAtajar(c.rapidez, c.porteria), c.esperado) << c.rapidez << " " << c.porteria;
}

}  // namespace
