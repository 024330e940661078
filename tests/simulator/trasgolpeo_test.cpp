// The bookkeeping after a kick: the pass and its offside judgement, the cross and the long ball
// reported, the kicks without a receiver counted, a restart handed back to open play, and the
// far-kick flag; the cross kinds by where the ball comes down.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "competitions/enlacepartido.h"
#include "entorno_simulador.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

using simtest::CPartidoPrueba;

std::vector<int>& g_aSucesos = simtest::CSucesosOidos::tipos;

// Side 0 attacks +x (period 0). Everyone stands out of the way by the halfway line's far touchline,
// the rivals' offside line on their goal line, the ball free.
struct GolpePrueba {
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    simtest::CSucesosOidos oidos;
    GolpePrueba(uint32_t estado = CSimulador::kJuego)
    {
        s.m_nPeriodo = 0;
        s.PonerEstado(estado);
        for (int lado = 0; lado < 2; ++lado) {
            CEquipoSim& e = s.m_aEquipos[lado];
            for (int i = 0; i < e.m_nNumJugadores; ++i) {
                e.m_aJugadores[i].PonerPosicion(
                    C3DPoint(lado == 0 ? -2.0f : 2.0f, -s.m_fMitadAncho + 1.0f + static_cast<float>(i), 0.0f));
                e.m_aJugadores[i].m_fVelocidad = 0.0f;
            }
        }
        s.m_aEquipos[1].m_fLineaFueraJuego = s.m_fMitadLargo;
        s.m_Balon.SoltarPoseedor();
    }
    CJugadorSim& Nuestro(int i) { return s.m_aEquipos[0].m_aJugadores[i]; }
    // The ball kicked from his feet to a point, lofted 30 degrees.
    void Chutar(CJugadorSim& k, const C3DPoint& objetivo)
    {
        CBalon& b = s.m_Balon;
        b.ColocarEn(C3DPoint(k.m_fX, k.m_fY, 0.0f));
        C3DPoint paso = objetivo - b.m_vPos;
        paso.z = 0.0f;
        paso.Normaliza();
        b.ChutarA(objetivo, 0.0f, 60.0f * 3.14159265f / 180.0f, 100.0f, paso);
        b.Lanzar(b.m_vUltimoChute, 0.0f);
    }
};

int Contar(int tipo)
{
    int n = 0;
    for (int t : g_aSucesos)
        n += t == tipo ? 1 : 0;
    return n;
}

TEST(TrasGolpeo, PaseCentroBalonLargoYGolpeSinReceptorEnJuego)
{
    enum Receptor { kNinguno, kCompanero, kElMismo, kRival };
    struct Caso {
        const char* que;
        float kx, ky;       // the kicker, as an offset from the rivals' goal line (x) and across
        float ox, oy;       // where the ball comes down, the same way
        Receptor receptor;  // the designated receiver (a team-mate stands where it comes down)
        float linea;        // the rivals' offside line, from their goal line (0: on it)
        bool pendiente;     // an incident already waits for its whistle
        int pases, centros, largos, sinReceptor;
        bool fuera, lejano;
    };
    const Caso casos[] = {
        {"pass in midfield", -50, 0, -40, 5, kCompanero, 0, false, 1, 0, 0, 0, false, true},
        {"pass to a man beyond their line", -40, 0, -20, 5, kCompanero, -25, false, 1, 0, 0, 0, true, true},
        {"the same with a foul waiting", -40, 0, -20, 5, kCompanero, -25, true, 1, 0, 0, 0, false, true},
        {"cross from wide into the area", -10, 25, -8, 0, kCompanero, 0, false, 1, 1, 0, 0, false, false},
        {"cross with nobody named", -12, -24, -6, 4, kNinguno, 0, false, 0, 1, 0, 0, false, false},
        {"a short ball wide of the area is no cross", -10, 25, -6, 22, kNinguno, 0, false, 0, 0, 0, 1, false, false},
        {"a shot from 20 m", -20, 0, 3, 0, kNinguno, 0, false, 0, 0, 0, 1, false, false},
        {"a shot after he was passed to", -20, 0, 3, 0, kElMismo, 0, false, 0, 0, 0, 1, false, false},
        {"a clearance from deep", -95, 10, -60, 20, kNinguno, 0, false, 0, 0, 1, 0, false, true},
        {"a ball named for a rival", -95, 10, -60, 20, kRival, 0, false, 0, 0, 1, 0, false, true},
        {"60 m out exactly is not a long ball", -60, 0, -30, 0, kNinguno, 0, false, 0, 0, 0, 1, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        GolpePrueba f;
        CSimulador& s = f.s;
        const float L = s.m_fMitadLargo;
        CJugadorSim& k = f.Nuestro(6);
        CJugadorSim& r = f.Nuestro(9);
        CJugadorSim& rival = s.m_aEquipos[1].m_aJugadores[5];
        k.PonerPosicion(C3DPoint(L + c.kx, c.ky, 0.0f));
        const C3DPoint objetivo(L + c.ox, c.oy, 0.0f);
        r.PonerPosicion(objetivo);
        s.m_aEquipos[1].m_fLineaFueraJuego = L + c.linea;
        CJugadorSim* falta = &s.m_aEquipos[1].m_aJugadores[3];
        if (c.pendiente)
            s.m_pImplicado = falta;
        f.Chutar(k, objetivo);
        const C3DPoint bote = s.m_Balon.PuntoDeBote(0);
        ASSERT_LT(bote.DistanciaXY(objetivo), 2.0f);
        s.m_Balon.m_pReceptorDesignado = c.receptor == kCompanero ? &r
                                         : c.receptor == kElMismo ? &k
                                         : c.receptor == kRival   ? &rival
                                                                  : nullptr;
        const int pases = s.m_aEquipos[0].m_nPases;
        const int sinReceptor = s.m_aEquipos[0].m_nGolpesSinReceptor;
        EXPECT_EQ(k.TrasGolpeo(), c.lejano);
        EXPECT_EQ(s.m_Balon.m_bGolpeLejano, c.lejano ? 1 : 0);
        EXPECT_EQ(s.m_aEquipos[0].m_nPases - pases, c.pases);
        EXPECT_EQ(s.m_aEquipos[0].m_bPaseEnCurso, c.pases);
        EXPECT_EQ(Contar(CJugadorSim::kSucesoCentro), c.centros);
        // The commentary hears of the cross (and only of it), its kind by where it comes down.
        const CSonidoPartido& oido = s.m_Sonido;
        EXPECT_EQ(oido.m_nReanudaEquipo, c.centros ? 1u : 0u);
        if (c.centros) {
            EXPECT_EQ(oido.m_bReanudaB, 0);
            EXPECT_EQ(oido.m_nReanudaValor, static_cast<uint32_t>(CJugadorSim::ClaseCentro(bote.y, k.m_fY)));
        }
        EXPECT_EQ(Contar(CJugadorSim::kSucesoBalonLargo), c.largos);
        EXPECT_EQ(s.m_aEquipos[0].m_nGolpesSinReceptor - sinReceptor, c.sinReceptor);
        EXPECT_EQ(s.m_pImplicado, c.fuera ? &r : (c.pendiente ? falta : nullptr));
        EXPECT_EQ(s.m_nEstado, CSimulador::kJuego);
    }
}

TEST(TrasGolpeo, LasReanudacionesVuelvenAlJuego)
{
    struct Caso {
        uint32_t estado;
        bool manos;         // the goalkeeper's kick from his hands
        bool receptor;      // a team-mate named, standing beyond the rivals' line
        int pases;
        bool fuera;         // judged offside
        uint32_t despues;   // the match state after the kick
        int accion;         // the taker's action after it (-1: untouched)
        int ticksTras;      // the restart countdown after it
    };
    const Caso casos[] = {
        {CSimulador::kTiroLibre, false, true, 1, true, CSimulador::kJuego, 28, 0},
        {CSimulador::kTiroLibre, false, false, 0, false, CSimulador::kJuego, 28, 0},
        {CSimulador::kSaqueCentro, false, true, 1, true, CSimulador::kJuego, -1, 0},
        // Nobody is offside straight from a throw-in, a corner or a goal kick.
        {CSimulador::kSaqueBanda, false, true, 1, false, CSimulador::kJuego, -1, 0},
        {CSimulador::kSaqueCorner, false, true, 1, false, CSimulador::kJuego, -1, 90},
        {CSimulador::kSaquePuerta, false, true, 1, false, CSimulador::kJuego, -1, 0},
        {CSimulador::kSaquePuerta, false, false, 0, false, CSimulador::kJuego, -1, 0},
        {CSimulador::kSaquePuerta, true, true, 1, true, CSimulador::kJuego, -1, 0},
        {CSimulador::kPenalti, false, false, 0, false, CSimulador::kPenalti, -1, 0},  // play waits for the outcome
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "state " << c.estado << (c.manos ? " from the hands" : "")
                                        << (c.receptor ? " to a team-mate" : " to nobody"));
        GolpePrueba f(c.estado);
        CSimulador& s = f.s;
        s.m_bSaquePortero = c.manos ? 1 : 0;
        const float L = s.m_fMitadLargo;
        CJugadorSim& k = f.Nuestro(7);
        CJugadorSim& r = f.Nuestro(9);
        s.m_pEjecutor = &k;
        s.m_nTicksTrasReanudar = 0;
        k.PonerPosicion(C3DPoint(L - 30.0f, 0.0f, 0.0f));
        const C3DPoint objetivo(L - 10.0f, 5.0f, 0.0f);
        r.PonerPosicion(objetivo);
        s.m_aEquipos[1].m_fLineaFueraJuego = L - 15.0f;
        k.m_nAccion = 3;
        f.Chutar(k, objetivo);
        s.m_Balon.m_pReceptorDesignado = c.receptor ? &r : nullptr;
        ASSERT_TRUE(s.m_vGolpePlaneado.valido);
        k.TrasGolpeo();
        EXPECT_EQ(s.m_aEquipos[0].m_nPases, c.pases);
        EXPECT_EQ(s.m_pImplicado, c.fuera ? &r : nullptr);
        EXPECT_EQ(s.m_nEstado, c.despues);
        EXPECT_EQ(s.m_pUltimoEjecutor, &k);
        EXPECT_EQ(s.m_pEjecutor, c.estado == CSimulador::kPenalti ? &k : nullptr) << "his kick leaves play without a taker";
        EXPECT_EQ(k.m_nAccion, c.accion < 0 ? 3 : c.accion);
        EXPECT_EQ(s.m_nTicksTrasReanudar, c.ticksTras);
        EXPECT_EQ(s.m_vGolpePlaneado.valido, c.despues == CSimulador::kJuego ? 0 : 1);
        // A taker's kick with nobody named is neither a long ball nor a kick without a receiver.
        EXPECT_EQ(Contar(CJugadorSim::kSucesoBalonLargo), 0);
        EXPECT_EQ(s.m_aEquipos[0].m_nGolpesSinReceptor, 0);
    }
}

// A restart's cross: a corner's is the commentary's (from a corner) but no incident; a throw-in
// into the area is no cross; its kind by where it comes down, not where it was aimed.
TEST(TrasGolpeo, ElCentroDeUnaReanudacionYSuClasePorElBote)
{
    struct Caso {
        const char* que;
        uint32_t estado;
        float kx, ky;       // the kicker, from the rivals' goal line (x) and across
        float ox, oy;       // where the ball is aimed
        float oyBote;       // where it comes down across (a curl of the prediction's own left out)
        int incidentes;     // incidents 16
        int clase;          // the commentary's cross kind, 0 none
        int desdeCorner;
    };
    const Caso casos[] = {
        {"a corner to the middle", CSimulador::kSaqueCorner, 0, -34, -6, 1, 1, 0, 2, 1},
        {"a corner to the far side", CSimulador::kSaqueCorner, 0, -34, -8, 12, 12, 0, 3, 1},
        {"a throw-in into the area", CSimulador::kSaqueBanda, -10, -34, -8, 1, 1, 0, 0, 0},
        {"a free kick from wide", CSimulador::kTiroLibre, -12, 25, -6, 3, 3, 1, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        GolpePrueba f(c.estado);
        CSimulador& s = f.s;
        const float L = s.m_fMitadLargo;
        CJugadorSim& k = f.Nuestro(7);
        s.m_pEjecutor = &k;
        k.PonerPosicion(C3DPoint(L + c.kx, c.ky, 0.0f));
        const C3DPoint objetivo(L + c.ox, c.oy, 0.0f);
        f.Chutar(k, objetivo);
        const C3DPoint bote = s.m_Balon.PuntoDeBote(0);
        ASSERT_NEAR(bote.y, c.oyBote, 2.0f);
        s.m_Balon.m_pReceptorDesignado = nullptr;
        k.TrasGolpeo();
        EXPECT_EQ(Contar(CJugadorSim::kSucesoCentro), c.incidentes);
        const CSonidoPartido& r = s.m_Sonido;
        EXPECT_EQ(r.m_nReanudaEquipo, c.clase ? 1u : 0u);
        if (c.clase) {
            EXPECT_EQ(r.m_bReanudaB, c.desdeCorner);
            EXPECT_EQ(r.m_nReanudaValor, static_cast<uint32_t>(CJugadorSim::ClaseCentro(bote.y, k.m_fY)));
            EXPECT_EQ(r.m_nReanudaValor, static_cast<uint32_t>(c.clase));
        }
    }
}

TEST(TrasGolpeo, ClaseDelCentroPorDondeCae)
{
    struct Caso {
        float yBote, yJugador;
        int clase;
    };
    const Caso casos[] = {
        {0.0f, 25.0f, 2},   {1.99f, -25.0f, 2}, {-1.99f, 25.0f, 2},  // the middle
        {2.0f, 25.0f, 1},   {-10.0f, -25.0f, 1}, {30.0f, 25.0f, 1},  // his own side
        {-2.0f, 25.0f, 3},  {25.9f, -25.0f, 3},                      // the far side
        {-26.0f, 25.0f, 4}, {30.0f, -22.0f, 4},                      // beyond it
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "bounce y " << c.yBote << " from y " << c.yJugador);
        EXPECT_EQ(CJugadorSim::ClaseCentro(c.yBote, c.yJugador), c.clase);
    }
}

}  // namespace
