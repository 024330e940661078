// The goalkeeper facing a penalty: how often the computer's goalkeeper guesses, the places he dives
// to, the dive itself against the ordinary save, the user's goalkeeper's dive by his buttons, and
// the goalkeeper at the other end left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <set>

#include "entorno_simulador.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

using simtest::CPartidoPrueba;

TEST(PorteroPenalti, VecesQueAdivinaPorPorteriaYCalidad)
{
    // {goalkeeping, quality, per mille}
    struct Caso {
        int porteria, calidad, esperado;
    };
    const Caso casos[] = {{0, 0, 1000}, {80, 70, 550}, {100, 100, 400}, {166, 167, 1}, {200, 200, 0}, {300, 0, 100}};
    for (const Caso& c : casos)
        EXPECT_EQ(CJugadorSim::AdivinaPenalti(c.porteria, c.calidad), c.esperado) << c.porteria << " " << c.calidad;
}

// A penalty for side 0 at (41.5, 0) in period 0, the sides placed and the taker chosen as the state
// change does. The goalkeeper of the +x goal faces it.
struct PenaltiPrueba {
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CJugadorSim* portero = nullptr;  // at the penalty's end
    CJugadorSim* otro = nullptr;     // at the other end

    explicit PenaltiPrueba(int porteria, int calidad, uint32_t semilla = 7) : p(COpcionesPartido::kModoVer3D, 0, semilla)
    {
        s.m_nPeriodo = 0;
        s.PonerEstado(CSimulador::kPenalti);
        s.m_nLadoSaque = 0;
        s.m_Balon.SoltarPoseedor();
        const C3DPoint punto(41.5f, 0.0f, 0.0f);
        s.m_Balon.m_vPuntoSaque = punto;
        s.m_Balon.ColocarEn(punto);
        // Player 9 takes it (the made-up side has no penalty taker of its own).
        for (int& v : s.Control()->m_aEquipos[0].m_aTiradores[0])
            v = -1;
        s.Control()->m_aEquipos[0].m_aTiradores[0][0] = 9;
        s.m_pEjecutor = s.m_aEquipos[0].ElegirEjecutor();
        for (CEquipoSim& e : s.m_aEquipos)
            e.ColocarJugadores();
        for (CEquipoSim& e : s.m_aEquipos)
            e.PrepararReanudacion();
        for (CEquipoSim& e : s.m_aEquipos) {
            CJugadorSim& k = e.m_aJugadores[0];
            (k.m_fPorteriaPropiaX > 0.0f ? portero : otro) = &k;
        }
        EXPECT_EQ(s.m_pEjecutor, &s.m_aEquipos[0].m_aJugadores[9]);
        portero->m_nCualidad8 = porteria;
        portero->m_nCualidad4 = calidad;
    }

    // Ticks until the penalty is struck (false when it never is).
    bool HastaElGolpeo()
    {
        for (int t = 0; t < 2000; ++t) {
            s.PasoLocal();
            if (s.m_Balon.m_pTirador)
                return true;
        }
        return false;
    }
};

TEST(PorteroPenalti, ElQueSiempreAdivinaSeLanzaAUnoDeLosNueveSitiosYLlega)
{
    std::set<float> lados;
    for (uint32_t semilla : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        PenaltiPrueba t(0, 0, semilla);
        const float xAntes = t.portero->m_fX;
        ASSERT_TRUE(t.HastaElGolpeo()) << semilla;
        const C3DPoint otroAntes = t.otro->Posicion();
        bool llego = false, enManos = false, otroQuieto = true;
        for (int k = 0; k < 30 && !llego; ++k) {
            t.s.PasoLocal();
            enManos = enManos || t.s.m_Balon.m_pPoseedor == t.portero;
            llego = t.portero->Posicion().DistanciaXY(t.portero->m_vPuntoParada) < 0.05f;
            // The goalkeeper at the other end stays while the penalty lasts and never dives.
            if (t.s.m_nEstado == CSimulador::kPenalti)
                otroQuieto = otroQuieto && t.otro->Posicion().DistanciaXY(otroAntes) < 1e-4f;
            EXPECT_EQ(t.otro->m_bEstiradaPenalti, 0) << semilla;
        }
        EXPECT_EQ(t.portero->m_bSeLanzo, 1) << semilla;
        // The guessed place: one of the nine, 0.75 m in front of his line.
        bool uno = false;
        for (int i = 0; i < 9; ++i) {
            const C3DPoint q = t.portero->PuntoPenaltiPortero(i, true);
            uno = uno || (std::fabs(q.x - t.portero->m_vPuntoParada.x) < 1e-4f &&
                          std::fabs(q.y - t.portero->m_vPuntoParada.y) < 1e-4f);
        }
        EXPECT_TRUE(uno) << semilla;
        EXPECT_NEAR(t.portero->m_vPuntoParada.x, xAntes > 0.0f ? 52.5f - 0.75f : -52.5f + 0.75f, 1e-3f) << semilla;
        EXPECT_TRUE(llego || enManos) << semilla << ": at " << t.portero->m_fX << ", " << t.portero->m_fY;
        lados.insert(t.portero->m_vPuntoParada.y > 0.0f ? 1.0f : -1.0f);
        EXPECT_TRUE(otroQuieto) << semilla;
    }
    // The guess follows the draw: both sides over the seeds.
    EXPECT_EQ(lados.size(), 2u);
}

TEST(PorteroPenalti, ElQueNuncaAdivinaEsperaLaParadaOrdinariaEnSuSitio)
{
    for (uint32_t semilla : {1u, 2u, 3u}) {
        PenaltiPrueba t(200, 200, semilla);
        const C3DPoint antes = t.portero->Posicion();
        ASSERT_TRUE(t.HastaElGolpeo()) << semilla;
        for (int k = 0; k < 8; ++k) {
            t.s.PasoLocal();
            EXPECT_EQ(t.portero->m_bEstiradaPenalti, 0) << semilla;
            if (t.s.m_nEstado == CSimulador::kPenalti) {
                EXPECT_LT(t.portero->Posicion().DistanciaXY(antes), 1e-4f) << semilla << " tick " << k;
            }
        }
        EXPECT_EQ(t.portero->m_bSeLanzo, 0) << semilla;
        EXPECT_EQ(t.s.m_bPenaltiVivo, 0) << "answered";
    }
}

TEST(PorteroPenalti, ElPorteroDelUsuarioSeLanzaDondeDicenSusBotonesEmpezadaLaPatada)
{
    // {buttons held with 5, the place}: his left and right are mirrored against the taker's.
    struct Caso {
        std::initializer_list<int> botones;
        int sitio;
    };
    const Caso casos[] = {{{5}, 4}, {{5, 3}, 7}, {{5, 1}, 1}};
    for (const Caso& c : casos) {
        PenaltiPrueba t(0, 0);
        CSimulador& s = t.s;
        const int lado = t.portero->m_nEquipo;
        CEquipoSim& e = s.m_aEquipos[lado];
        e.m_bHumano = 1;
        s.m_abEquipoMando[0] = static_cast<uint8_t>(lado);
        for (int i = 1; i < 4; ++i)
            s.m_abEquipoMando[i] = 255;
        e.m_nControladores = 1;
        e.m_apControlado[0] = t.portero;
        std::memset(s.m_abTeclas, 0, sizeof s.m_abTeclas);
        for (int b : c.botones)
            s.m_abTeclas[0][b] = 1;
        ASSERT_TRUE(t.portero->ControladoPorHumano());
        const C3DPoint antes = t.portero->Posicion();
        // Pressing before the kick does nothing.
        for (int k = 0; k < 5; ++k) {
            t.portero->Mover();
            EXPECT_EQ(t.portero->m_bEstiradaPenalti, 0);
        }
        EXPECT_LT(t.portero->Posicion().DistanciaXY(antes), 1e-4f);
        // Held, it sends him once the taker's kick has begun (his record plays, or the ball is struck).
        const CJugadorSim* lanzador = s.m_pEjecutor;
        ASSERT_NE(lanzador, nullptr);
        bool empezada = false;
        for (int k = 0; k < 2000 && !t.portero->m_bEstiradaPenalti; ++k) {
            t.s.PasoLocal();
            empezada = lanzador->m_nGolpeFigura == CJugadorSim::kGolpePenalti || s.m_Balon.m_pTirador != nullptr;
        }
        ASSERT_EQ(t.portero->m_bEstiradaPenalti, 1);
        EXPECT_TRUE(empezada);
        EXPECT_EQ(t.portero->m_bSeLanzo, 0);
        const C3DPoint q = t.portero->PuntoPenaltiPortero(c.sitio, false);
        EXPECT_NEAR(t.portero->m_vPuntoParada.x, q.x, 1e-4f);
        EXPECT_NEAR(t.portero->m_vPuntoParada.y, q.y, 1e-4f) << "place " << c.sitio;
    }
}

}  // namespace
