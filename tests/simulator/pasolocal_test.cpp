// The local step's stops worked by hand: the goalkeeper holding the ball, the period's end waiting
// for an attack up to T/9, and a requested substitution turning a stoppage into the end of the run.
#include <gtest/gtest.h>

#include "entorno_simulador.h"

namespace {

using simtest::CPartidoPrueba;

// The away keeper near his goal with the ball in his hands, in the catching pose (55) or another.
CJugadorSim& PorteroConElBalon(CSimulador& s, int animacion)
{
    s.PonerEstado(CSimulador::kJuego);
    CJugadorSim& portero = s.m_aEquipos[1].m_aJugadores[0];
    portero.PonerPosicion(C3DPoint(48.0f, 2.0f, 0.0f));
    s.m_Balon.ColocarEn(C3DPoint(48.3f, 2.0f, 0.0f));
    s.m_Balon.PonerPoseedor(&portero);
    s.m_Balon.PonerUltimoJugador(&portero);
    s.m_Balon.m_bEnManos = 1;
    portero.m_nTipoAnimacion = animacion;
    return portero;
}

TEST(PasoLocalSimulador, ElPorteroConElBalonEnLasManosSacaDeSusManos)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CJugadorSim& portero = PorteroConElBalon(s, 55);
    s.PasoLocal();
    EXPECT_EQ(s.m_nEstado, CSimulador::kSaquePuerta) << "the restart from the hands at once";
    EXPECT_EQ(s.m_nLadoSaque, 1);
    EXPECT_EQ(s.m_pEjecutor, &portero);
    EXPECT_EQ(s.m_bSaquePortero, 1);
    EXPECT_EQ(s.m_nEventoFuera, 0) << "no goal kick or corner is pending";
    // A keeper of the computer keeps the ball 3 s (90 ticks) before his kick; the restart spot is
    // where he stood when he took it.
    EXPECT_GE(portero.m_nEspera, 88);
    EXPECT_LE(portero.m_nEspera, 90);
    EXPECT_NEAR(s.m_Balon.m_vPuntoSaque.x, 48.0f, 0.5f);
    EXPECT_NEAR(s.m_Balon.m_vPuntoSaque.y, 2.0f, 0.5f);

    // Without the catching pose the same ball is no restart.
    CPartidoPrueba q;
    PorteroConElBalon(*q.sim, 0);
    q.sim->PasoLocal();
    EXPECT_EQ(q.sim->m_nEstado, CSimulador::kJuego);
}

// With T = 3,600 ticks a half (the shortest length) a half lasts 3,600 ticks, a half of extra time
// 1,200; an attack within 30 m of a goal line (|x| >= 52.5 - 30 = 22.5) holds the whistle while
// the time over is at most T/9 = 400 ticks.
TEST(PasoLocalSimulador, ElFinDelPeriodoEsperaAlAtaqueHastaTNovenos)
{
    struct Caso {
        int periodo;
        int ticks;
        float x;
        bool termina;
    };
    const Caso casos[] = {
        {0, 3599, 0.0f, false}, {0, 3600, 0.0f, true},   {0, 3600, 22.4f, true},  {0, 3600, 22.5f, false},
        {0, 4000, -30.0f, false}, {0, 4001, -30.0f, true}, {1, 4000, 50.0f, false}, {1, 4001, 50.0f, true},
        {2, 1199, 0.0f, false}, {2, 1200, 0.0f, true},   {3, 1600, 40.0f, false}, {3, 1601, 40.0f, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "period " << c.periodo << " ticks " << c.ticks << " x " << c.x);
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        ASSERT_EQ(s.m_nTicksMitad, 3600);
        s.PonerEstado(CSimulador::kJuego);
        s.m_nPeriodo = c.periodo;
        s.m_nTicksPeriodo = c.ticks;
        s.m_Balon.ColocarEn(C3DPoint(c.x, 0.0f, 0.0f));
        s.m_bVolverAPantalla = 0;
        s.ComprobarFinPeriodo();
        EXPECT_EQ(s.m_nEstado == CSimulador::kFinPeriodo, c.termina);
        EXPECT_EQ(s.m_bVolverAPantalla != 0, c.termina);
        if (c.termina) {
            // The home side kicked off first: the away side restarts after periods 0 and 2, the
            // home side after 1 and 3.
            EXPECT_EQ(s.m_nLadoSaque, c.periodo % 2 == 0 ? 1 : 0);
            EXPECT_EQ(p.control->m_bProrrogaJugada, c.periodo == 2 ? 1 : 0);
        }
    }
}

// A substitution asked for turns the notice of a stoppage into the end of the run (code 9), after
// both sides' stoppage settlement; a penalty notice does not stop for it.
TEST(PasoLocalSimulador, UnCambioPedidoParaLaEjecucionEnLaParada)
{
    struct Caso {
        int codigo;
        bool pedido;
        int fin;
    };
    const Caso casos[] = {
        {CSimulador::kIncBanda, true, CSimulador::kCodigoSalir},
        {CSimulador::kIncPuerta, true, CSimulador::kCodigoSalir},
        {CSimulador::kIncCorner, true, CSimulador::kCodigoSalir},
        {CSimulador::kIncFalta, true, CSimulador::kCodigoSalir},
        {CSimulador::kIncFueraJuego, true, CSimulador::kCodigoSalir},
        {CSimulador::kIncTiempo, true, CSimulador::kCodigoSalir},
        {CSimulador::kIncPenalti, true, CSimulador::kIncPenalti},
        {CSimulador::kIncBanda, false, CSimulador::kIncBanda},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "notice " << c.codigo << " requested " << c.pedido);
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.PonerEstado(CSimulador::kJuego);
        s.m_Balon.PonerUltimoJugador(&s.m_aEquipos[0].m_aJugadores[6]);
        s.m_pImplicado = &s.m_aEquipos[0].m_aJugadores[6];
        s.m_bCambioPedido = c.pedido ? 1 : 0;
        s.m_nCodigoFin = 0;
        s.MostrarMenu(c.codigo);
        EXPECT_EQ(s.m_nCodigoFin, c.fin);
    }

    // Through the play run: the request ends the run at the next stoppage, which the run reports as
    // a return to the control screen.
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.PonerEstado(CSimulador::kJuego);
    s.m_bCambioPedido = 1;
    s.m_bInterrumpido = 1;  // the request was made from the in-match menu: the run keeps it
    const int antes = s.m_nTickPartido;
    EXPECT_EQ(s.JugarEnVivo(), 0);
    EXPECT_EQ(s.m_nCodigoFin, CSimulador::kCodigoSalir);
    EXPECT_FALSE(s.m_bPartidoTerminado) << "the match stopped at its first stoppage, not at its end";
    EXPECT_GT(static_cast<int>(s.m_nTickPartido), antes);
}

}  // namespace
