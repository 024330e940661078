// The user's own choice of the taker at his side's penalties and free kicks with a wall, through
// the match's own frames with the keyboard's keys: up and down move a cursor over his players (the
// one under it takes the kick until he chooses), D chooses; the match waits meanwhile and goes on
// once D is let go. A computer side, a side without devices and a watched match never wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "core/opcionespartido.h"
#include "entorno_simulador.h"
#include "platform/lienzo/gfx/ventana.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

using simtest::CPartidoPrueba;

// The default keyboard of device 0: up is key 1, down key 3, D key 5.
enum : int { kArribaEleccion = 328, kAbajoEleccion = 336, kDEleccion = 32 };

// Side 0 is the user's club with the keyboard (device 0) when `mandos`; period 0, so it attacks
// the +x goal.
struct PartidoEleccion {
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CEquipoSim& usuario = s.m_aEquipos[0];

    explicit PartidoEleccion(bool mandos, int modo = COpcionesPartido::kModo3D) : p(modo)
    {
        p.control->m_Opciones.PorDefecto();
        p.control->m_Opciones.m_nModo = modo;
        p.control->m_Opciones.m_abLadoMando[0] = mandos ? 0 : COpcionesPartido::kSinLado;
        s.ConfigurarMandos();
        usuario.m_bHumano = 1;
        usuario.m_nControladores = mandos ? 1 : 0;
        std::fill(std::begin(usuario.m_apControlado), std::end(usuario.m_apControlado), nullptr);
        s.m_nPeriodo = 0;
        s.m_pImplicado = nullptr;  // no offender: the stoppage's sequence ends at once
    }
    ~PartidoEleccion() { std::fill(std::begin(CRORIridow::keyboardMap), std::end(CRORIridow::keyboardMap), 0); }

    // One frame of one tick with these keys held.
    void Frame(std::initializer_list<int> teclas)
    {
        std::fill(std::begin(CRORIridow::keyboardMap), std::end(CRORIridow::keyboardMap), 0);
        for (int t : teclas)
            CRORIridow::keyboardMap[t] = 1;
        simtest::g_nReloj = s.m_nTiempoTick + static_cast<uint32_t>(g_nMsTick);
        s.PasoFrame(simtest::g_nReloj);
    }
    // A key pressed for a frame and let go for another.
    void Pulsar(int tecla)
    {
        Frame({tecla});
        Frame({});
    }

    // Incident `incidente` for side `lado` at `punto` (a wall of `barrera` at a free kick), frames
    // without keys until its restart `estado` (false when it never comes).
    bool Reanudar(int incidente, int lado, const C3DPoint& punto, int barrera, uint32_t estado)
    {
        s.PonerEstado(CSimulador::kJuego);
        s.m_nLadoSaque = lado;
        s.m_nTamanoBarrera = barrera;
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.m_vPuntoSaque = punto;
        s.m_nCodigoFin = incidente;
        s.m_bVolverAPantalla = 1;
        for (int k = 0; k < 3000 && (s.m_nEstado != estado || s.m_bVolverAPantalla); ++k)
            Frame({});
        return s.m_nEstado == estado && !s.m_bVolverAPantalla;
    }

    CJugadorSim& Jugador(int i) { return usuario.m_aJugadores[i]; }
    float DistanciaAlPunto(const CJugadorSim& j) const { return j.Posicion().DistanciaXY(s.m_Balon.m_vPuntoSaque); }
};

const C3DPoint kPuntoPenaltiEleccion(52.5f - 11.0f, 0.0f, 0.0f);
const C3DPoint kFaltaFrontalEleccion(30.0f, 4.0f, 0.0f);

TEST(EleccionHumana, ElUsuarioEligeAlLanzadorDeSuPenalti)
{
    PartidoEleccion t(true);
    ASSERT_TRUE(t.Reanudar(CSimulador::kIncPenalti, 0, kPuntoPenaltiEleccion, 0, CSimulador::kPenalti));
    // The match waits, with the cursor and the kick on the last of his players, on his device.
    EXPECT_EQ(t.s.m_bEsperaEleccion, 1);
    EXPECT_EQ(t.usuario.m_bEligeEjecutor, 1);
    EXPECT_EQ(t.s.m_nCandidato, 10);
    EXPECT_EQ(t.s.m_pEjecutor, &t.Jugador(10));
    EXPECT_EQ(t.Jugador(10).IndiceMando(), 0);
    EXPECT_LT(t.DistanciaAlPunto(t.Jugador(10)), 1.5f);
    const uint32_t tick = t.s.m_nTickPartido;
    for (int k = 0; k < 200; ++k)
        t.Frame({});
    EXPECT_EQ(t.s.m_nTickPartido, tick) << "the match went on while he chose";
    EXPECT_EQ(t.s.m_bEsperaEleccion, 1);
    EXPECT_LT(t.s.m_Balon.m_vPos.DistanciaXY(kPuntoPenaltiEleccion), 0.5f);

    // Up twice: players 9 then 8 take the kick, the device and the spot go with the cursor.
    t.Pulsar(kArribaEleccion);
    EXPECT_EQ(t.s.m_pEjecutor, &t.Jugador(9));
    t.Pulsar(kArribaEleccion);
    EXPECT_EQ(t.s.m_nCandidato, 8);
    EXPECT_EQ(t.s.m_pEjecutor, &t.Jugador(8));
    EXPECT_EQ(t.Jugador(8).IndiceMando(), 0);
    EXPECT_EQ(t.Jugador(10).IndiceMando(), -1);
    EXPECT_LT(t.DistanciaAlPunto(t.Jugador(8)), 1.5f);
    EXPECT_GT(t.DistanciaAlPunto(t.Jugador(10)), 9.0f);
    // Down and up again together with D: nothing.
    t.Frame({kAbajoEleccion, kDEleccion});
    t.Frame({});
    EXPECT_EQ(t.s.m_nCandidato, 8);
    EXPECT_EQ(t.usuario.m_bEligeEjecutor, 1);

    // D chooses him; while it is held the match still waits (the same press would shoot).
    t.Frame({kDEleccion});
    EXPECT_EQ(t.usuario.m_bEligeEjecutor, 0);
    for (int k = 0; k < 30; ++k)
        t.Frame({kDEleccion});
    EXPECT_EQ(t.s.m_bEsperaEleccion, 1);
    EXPECT_EQ(t.s.m_nTickPartido, tick);
    EXPECT_LT(t.s.m_Balon.m_vPos.DistanciaXY(kPuntoPenaltiEleccion), 0.5f);
    // Let go, the match goes on; his own press of D shoots.
    t.Frame({});
    EXPECT_EQ(t.s.m_bEsperaEleccion, 0);
    for (int k = 0; k < 20; ++k)
        t.Frame({});
    EXPECT_GT(t.s.m_nTickPartido, tick);
    EXPECT_EQ(t.s.m_pEjecutor, &t.Jugador(8));
    EXPECT_LT(t.s.m_Balon.m_vPos.DistanciaXY(kPuntoPenaltiEleccion), 0.5f) << "he shot before D";
    bool salio = false;
    for (int k = 0; k < 120 && !salio; ++k) {
        t.Frame({kDEleccion});
        salio = t.s.m_Balon.m_vPos.DistanciaXY(kPuntoPenaltiEleccion) > 2.0f;
    }
    EXPECT_TRUE(salio);
    EXPECT_EQ(t.s.m_Balon.m_pUltimoToque, &t.Jugador(8));
    EXPECT_TRUE(t.usuario.m_ColaEjecutores.empty());
}

TEST(EleccionHumana, QuienEspera)
{
    // {the user's side has the keyboard, watched only, the restarting side, incident, wall,
    // restart, the match waits for the user}
    struct Caso {
        bool mandos;
        int modo;
        int lado;
        int incidente;
        int barrera;
        uint32_t estado;
        bool espera;
    };
    const int jugar = COpcionesPartido::kModo3D, ver = COpcionesPartido::kModoVer3D;
    const Caso casos[] = {
        {true, jugar, 0, CSimulador::kIncFalta, 4, CSimulador::kTiroLibre, true},
        {true, jugar, 0, CSimulador::kIncFalta, 1, CSimulador::kTiroLibre, true},
        {true, jugar, 0, CSimulador::kIncFalta, 0, CSimulador::kTiroLibre, false},   // no wall
        {true, jugar, 1, CSimulador::kIncFalta, 4, CSimulador::kTiroLibre, false},   // the computer's
        {true, jugar, 1, CSimulador::kIncPenalti, 0, CSimulador::kPenalti, false},   // kick
        {false, jugar, 0, CSimulador::kIncPenalti, 0, CSimulador::kPenalti, false},  // no device
        {true, ver, 0, CSimulador::kIncPenalti, 0, CSimulador::kPenalti, false},     // watched
        {true, jugar, 0, CSimulador::kIncCorner, 0, CSimulador::kSaqueCorner, false},
    };
    for (const Caso& c : casos) {
        PartidoEleccion t(c.mandos, c.modo);
        // The spot in the half the restarting side attacks.
        const float sx = c.lado == 0 ? 1.0f : -1.0f;
        C3DPoint punto = c.incidente == CSimulador::kIncPenalti ? kPuntoPenaltiEleccion : kFaltaFrontalEleccion;
        if (c.incidente == CSimulador::kIncCorner)
            punto = C3DPoint(52.5f, 34.0f, 0.0f);
        punto.x *= sx;
        ASSERT_TRUE(t.Reanudar(c.incidente, c.lado, punto, c.barrera, c.estado)) << c.lado << c.incidente;
        EXPECT_EQ(t.s.m_bEsperaEleccion, c.espera ? 1 : 0) << c.mandos << c.modo << c.lado << c.barrera;
        EXPECT_EQ(t.usuario.m_bEligeEjecutor, c.espera ? 1 : 0);
        ASSERT_NE(t.s.m_pEjecutor, nullptr);
        EXPECT_EQ(t.s.m_pEjecutor->m_pEquipo, &t.s.m_aEquipos[c.lado]);
        if (c.espera) {
            EXPECT_EQ(t.s.m_pEjecutor, &t.Jugador(10));
        }
        const uint32_t tick = t.s.m_nTickPartido;
        for (int k = 0; k < 10; ++k)
            t.Frame({});
        EXPECT_EQ(t.s.m_nTickPartido != tick, !c.espera) << c.mandos << c.modo << c.lado << c.barrera;
    }
}

TEST(EleccionHumana, EnLaTandaEligeCincoYLuegoUnoCadaVez)
{
    PartidoEleccion t(true);
    // The shoot-out: side 0 kicks first.
    t.s.m_nPeriodo = 4;
    t.s.m_nTandaTiros = 0;
    t.s.m_nLadoSaque = 0;
    t.s.PonerEstado(CSimulador::kPenalti);
    t.s.m_bVolverAPantalla = 1;
    t.Frame({});
    ASSERT_EQ(t.s.m_nEstado, CSimulador::kPenalti);
    ASSERT_EQ(t.s.m_bEsperaEleccion, 1);
    EXPECT_EQ(t.s.m_pEjecutor, &t.Jugador(10));
    EXPECT_EQ(t.s.m_pTiradorTanda, &t.Jugador(10));
    // Down to the goalkeeper and back up to 10, then five presses of D: 10, then from the cursor
    // on, 0, 1, 2 and 3 in order.
    t.Pulsar(kAbajoEleccion);
    EXPECT_EQ(t.s.m_pEjecutor, &t.Jugador(0));
    t.Pulsar(kArribaEleccion);
    const int elegidos[5] = {10, 0, 1, 2, 3};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(t.usuario.m_bEligeEjecutor, 1) << k;
        EXPECT_EQ(t.s.m_nCandidato, elegidos[k]);
        t.Pulsar(kDEleccion);
    }
    EXPECT_EQ(t.usuario.m_bEligeEjecutor, 0);
    EXPECT_EQ(t.s.m_bEsperaEleccion, 0);
    EXPECT_EQ(t.s.m_pEjecutor, &t.Jugador(10));
    // His next four kicks are theirs in order with no choice; then, past the tenth kick, he
    // chooses one at a time from those not chosen (the cursor starts on 9).
    for (int k = 1; k <= 5; ++k) {
        t.s.m_nTandaTiros = 2 * k;
        t.s.m_nLadoSaque = 0;
        t.s.m_bVolverAPantalla = 1;
        t.Frame({});
        ASSERT_EQ(t.s.m_nEstado, CSimulador::kPenalti);
        if (k < 5) {
            EXPECT_EQ(t.s.m_pEjecutor, &t.Jugador(elegidos[k])) << k;
            EXPECT_EQ(t.usuario.m_bEligeEjecutor, 0) << k;
            t.Frame({});
            EXPECT_EQ(t.s.m_bEsperaEleccion, 0) << k;
            continue;
        }
        EXPECT_EQ(t.usuario.m_bEligeEjecutor, 1);
        EXPECT_EQ(t.s.m_pEjecutor, &t.Jugador(9));
        t.Pulsar(kArribaEleccion);
        EXPECT_EQ(t.s.m_pEjecutor, &t.Jugador(8));
        t.Pulsar(kDEleccion);
        EXPECT_EQ(t.usuario.m_bEligeEjecutor, 0);
        EXPECT_EQ(t.s.m_bEsperaEleccion, 0);
        EXPECT_EQ(t.s.m_pEjecutor, &t.Jugador(8));
    }
}

TEST(EleccionHumana, UnExpulsadoNoEsCandidatoYSinMandoNoSeEspera)
{
    PartidoEleccion t(true);
    t.Jugador(10).m_bFueraPartido = 1;
    t.Jugador(9).m_bFueraPartido = 1;
    ASSERT_TRUE(t.Reanudar(CSimulador::kIncPenalti, 0, kPuntoPenaltiEleccion, 0, CSimulador::kPenalti));
    EXPECT_EQ(t.s.m_pEjecutor, &t.Jugador(8));
    t.Pulsar(kAbajoEleccion);
    EXPECT_EQ(t.s.m_pEjecutor, &t.Jugador(0));
    t.Pulsar(kArribaEleccion);
    EXPECT_EQ(t.s.m_pEjecutor, &t.Jugador(8));
    // The device taken off the taker (the side's devices changed): the wait ends.
    t.usuario.QuitarControl(t.s.m_pEjecutor);
    t.s.m_pEjecutor->m_nMando = -1;
    t.Frame({});
    t.Frame({});
    EXPECT_EQ(t.s.m_bEsperaEleccion, 0);
}

}  // namespace
