// The fixed-step loop's tick accounting and the background run's steps.
#include <gtest/gtest.h>

#include <vector>

#include "camara_grabadora.h"
#include "entorno_simulador.h"

namespace {

using simtest::CPartidoPrueba;

// Ticks simulated by one idle call at `ahora`, counted by the match tick counter.
int TicksDeFrame(CSimulador& s, uint32_t ahora)
{
    const uint32_t antes = s.m_nTickPartido;
    s.PasoFrame(ahora);
    return static_cast<int>(s.m_nTickPartido - antes);
}

TEST(BucleSimulador, TicksDebidosPorElReloj)
{
    struct Caso {
        uint32_t base;
        uint32_t transcurrido;
        int ticks;
        uint32_t baseDespues;  // the tick base after the call, relative to `base`
    };
    const Caso casos[] = {
        {5000u, 100u, 3, 99u},            // 3 ticks, 1 ms carried over
        {5000u, 32u, 0, 0u},              // not a whole tick yet
        {5000u, 2000u, 16, 1980u},        // a 2 s stall: 16 ticks, the other 44 dropped
        {0xFFFFFFF0u, 100u, 3, 99u},      // across the clock's wrap
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        p.sim->m_nTiempoTick = c.base;
        EXPECT_EQ(TicksDeFrame(*p.sim, c.base + c.transcurrido), c.ticks) << c.transcurrido;
        EXPECT_EQ(p.sim->m_nTiempoTick - c.base, c.baseDespues) << c.transcurrido;
        EXPECT_EQ(p.sim->m_nMsFrame, c.ticks * 33);
    }
}

TEST(BucleSimulador, ElRestoDeUnTickPasaAlSiguienteFrame)
{
    CPartidoPrueba p;
    p.sim->m_nTiempoTick = 1000u;
    EXPECT_EQ(TicksDeFrame(*p.sim, 1100u), 3);  // 99 ms used
    EXPECT_EQ(TicksDeFrame(*p.sim, 1132u), 1);  // 1 + 32 = 33 ms: one more tick
}

TEST(BucleSimulador, ConPausaNoHayPasoDePartido)
{
    // In open play the camera still steps, 33 ms a tick; in a stoppage the shot sequence starts on
    // the first step and then stands still while the pause holds the match.
    struct Caso {
        uint32_t estado;
        int pasosCamara;
    } casos[] = {{CSimulador::kJuego, 10}, {CSimulador::kSecFalta, 1}};
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        simtest::CCamaraGrabadora camara;
        p.sim->m_Camara.PonerMotor(&camara);
        p.sim->m_nEstado = c.estado;
        p.sim->m_bPausa = 1;
        p.sim->m_nTiempoTick = 0u;
        const uint32_t ticks = p.sim->m_nTickPartido;
        p.sim->PasoFrame(330u);
        EXPECT_EQ(p.sim->m_nTickPartido, ticks) << c.estado;
        EXPECT_EQ(camara.Cuenta(simtest::CCamaraGrabadora::kTick), c.pasosCamara) << c.estado;
        EXPECT_EQ(camara.MsTotales(), 33.0f * static_cast<float>(c.pasosCamara)) << c.estado;
    }
}

TEST(BucleSimulador, CodigoNueveTerminaLaEjecucionEnElMismoFrame)
{
    CPartidoPrueba p;
    p.sim->m_nCodigoFin = CSimulador::kCodigoSalir;
    p.sim->m_nTiempoTick = 0u;
    const uint32_t ticks = p.sim->m_nTickPartido;
    p.sim->PasoFrame(500u);
    EXPECT_EQ(p.sim->m_nTickPartido, ticks);
}

// A background run stopped by code 9 (a substitution asked for, a sending-off) returns false once:
// the next call, after the manager's screen, plays on from the stop instead of stopping forever.
TEST(BucleSimulador, LaEjecucionDeFondoSigueTrasLaParadaDelCodigoNueve)
{
    CPartidoPrueba p(COpcionesPartido::kModoRapido);
    simtest::g_nReloj = 10000u;
    p.sim->m_nTiempoTick = 10000u;
    p.sim->m_nVelocidadFondo = 4;
    p.sim->m_nCodigoFin = CSimulador::kCodigoSalir;
    simtest::g_nReloj += 330u;
    const uint32_t antes = p.sim->m_nTickPartido;
    EXPECT_TRUE(p.sim->JugarFondo());
    EXPECT_EQ(static_cast<int>(p.sim->m_nTickPartido - antes), 10) << "the stop was the last call's";
    EXPECT_NE(p.sim->m_nCodigoFin, CSimulador::kCodigoSalir);
}

TEST(BucleSimulador, LaEjecucionDeFondoDaTicksPorVelocidadEntreCuatro)
{
    struct Caso {
        uint32_t velocidad;  // four times the screen's speed factor
        uint32_t ms;
        int pasos;
    };
    const Caso casos[] = {{4, 330, 10}, {20, 330, 50}, {6, 99, 4}, {0, 330, 0}, {4, 2000, 16}};
    for (const Caso& c : casos) {
        CPartidoPrueba p(COpcionesPartido::kModoRapido);
        simtest::g_nReloj = 10000u;
        p.sim->m_nTiempoTick = 10000u;
        p.sim->m_nVelocidadFondo = c.velocidad;
        simtest::g_nReloj += c.ms;
        const uint32_t antes = p.sim->m_nTickPartido;
        EXPECT_TRUE(p.sim->JugarFondo());
        EXPECT_EQ(static_cast<int>(p.sim->m_nTickPartido - antes), c.pasos) << c.velocidad << " " << c.ms;
    }
}

// The background run stops for a substitution asked for at the step that ends play (the stoppage's
// notice, or the whistle that ends a half) and plays on from that step: a stoppage goes straight
// to its restart, as the summary shows no sequences, and a half's whistle still ends the half.
// (The whistle was taken for the last stoppage's notice: the half went on from that old restart,
// a goal kick long taken, and ended a second time.)
TEST(BucleSimulador, LaParadaPorUnCambioSigueDesdeLoQueLaPidio)
{
    struct Caso {
        const char* que;
        bool finDeParte;
        uint32_t estado;  // the state after the step that plays on
    };
    const Caso casos[] = {
        {"the half's whistle", true, CSimulador::kFinPeriodo},
        {"a throw-in's notice", false, CSimulador::kSaqueBanda},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CPartidoPrueba p(COpcionesPartido::kModoRapido);
        CSimulador& s = *p.sim;
        p.control->m_aEquipos[0].m_bHumano = 1;
        s.PonerEstado(CSimulador::kJuego);
        s.m_nCodigoFin = 0;
        s.m_nUltimoAviso = CSimulador::kIncPuerta;  // a goal kick taken earlier in the half
        s.m_Balon.m_vPos = C3DPoint(0, 0, 0);
        if (c.finDeParte) {
            s.m_nTicksPeriodo = s.m_nTicksMitad;
            s.ComprobarFinPeriodo();
            ASSERT_EQ(s.m_nEstado, CSimulador::kFinPeriodo);
        } else {
            s.MostrarMenu(CSimulador::kIncBanda);
            s.m_bVolverAPantalla = 1;
        }
        // The request the manager made, met by the stop; play goes on.
        s.MostrarMenuCambio(true);
        s.PasoLocal();
        EXPECT_EQ(s.m_nEstado, c.estado);
        EXPECT_EQ(s.m_nPeriodo, 0);
        EXPECT_EQ(s.m_bCambioPedido, 0) << "the request is spent by its stop";
        if (!c.finDeParte)
            continue;
        // The whistle's own end follows: the second half's kick-off, no restart of the first half.
        std::vector<uint32_t> antes;
        for (int k = 0; k < 5000 && s.m_nPeriodo == 0; ++k) {
            s.PasoLocal();
            if (s.m_nPeriodo == 0)
                antes.push_back(s.m_nEstado);
        }
        EXPECT_EQ(s.m_nPeriodo, 1);
        EXPECT_EQ(s.m_nEstado, CSimulador::kSaqueCentro);
        for (uint32_t e : antes)
            EXPECT_EQ(e, CSimulador::kFinPeriodo) << "the first half played on";
    }
}

}  // namespace
