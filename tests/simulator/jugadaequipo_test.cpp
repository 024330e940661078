// Team moves: the steps' timing and advance, the team letting a move go, and each player's part in
// a step (running to his point, the pass to another action's player, waiting for the ball, a move
// that breaks its own rules leaving him to his usual play).
#include <gtest/gtest.h>

#include <cmath>

#include "entorno_simulador.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadaequipo.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

using simtest::CPartidoPrueba;

CAccionJugada Accion(int jugador, int orden, int codigo, float x = 0.0f, float y = 0.0f, int receptor = 0)
{
    CAccionJugada a;
    a.m_nJugador = jugador;
    a.m_nOrden = orden;
    a.m_nCodigo = codigo;
    a.m_fX = x;
    a.m_fY = y;
    a.m_nOrdenReceptor = receptor;
    return a;
}

// Two players (indices 7 and 9) in two steps of 1,000 ms and 0 ms.
CJugadaEquipo DosPasos(int lado = 0)
{
    CJugadaEquipo j;
    j.m_nLado = lado;
    j.m_nParticipantes = 2;
    CPasoJugada p0;
    p0.m_fDuracion = 1000.0f;
    p0.m_aAcciones = {Accion(7, 1, CAccionJugada::kCorrer, 30.0f, 5.0f), Accion(9, 2, CAccionJugada::kNada)};
    CPasoJugada p1;
    p1.m_aAcciones = {Accion(7, 1, CAccionJugada::kPase, 0.0f, 0.0f, 2), Accion(9, 2, CAccionJugada::kEsperarPase)};
    j.m_aPasos = {p0, p1};
    return j;
}

TEST(JugadaEquipo, PasosLimitesYAvance)
{
    CJugadaEquipo j = DosPasos();
    j.m_aPasos[0].m_aAcciones[0].m_bHecha = 1;
    EXPECT_EQ(j.IniciarPaso(0, 100), 2);
    EXPECT_EQ(j.m_aPasos[0].m_nLimite, 100 + 90 + 30);  // 1,000 ms is 30 ticks
    EXPECT_EQ(j.m_aPasos[0].m_aAcciones[0].m_bHecha, 0) << "a step's start clears its done marks";
    EXPECT_TRUE(j.m_bActiva);
    EXPECT_EQ(j.m_nPaso, 0);
    // Unfinished: on until its limit, over one tick after it.
    EXPECT_TRUE(j.Avanzar(150));
    EXPECT_TRUE(j.Avanzar(220));
    EXPECT_EQ(j.m_nPaso, 0);
    EXPECT_FALSE(j.Avanzar(221));
    EXPECT_FALSE(j.m_bActiva);

    // Finished steps give way on the tick they are complete; after the last the move ends.
    CJugadaEquipo k = DosPasos();
    k.IniciarPaso(0, 10);
    for (CAccionJugada& a : k.m_aPasos[0].m_aAcciones)
        a.m_bHecha = 1;
    EXPECT_TRUE(k.Avanzar(40));
    EXPECT_EQ(k.m_nPaso, 1);
    EXPECT_EQ(k.m_aPasos[1].m_nLimite, 40 + 90);
    for (CAccionJugada& a : k.m_aPasos[1].m_aAcciones)
        a.m_bHecha = 1;
    EXPECT_FALSE(k.Avanzar(41));
    EXPECT_EQ(k.m_nPaso, 2) << "one past the last step";

    // Lookups: the first match, none without; a step without actions is complete.
    CPasoJugada& p = *k.Paso(0);
    p.m_aAcciones.push_back(Accion(7, 5, CAccionJugada::kAndar));
    EXPECT_EQ(CJugadaEquipo::BuscarPorJugador(p, 7), &p.m_aAcciones[0]);
    EXPECT_EQ(CJugadaEquipo::BuscarPorOrden(p, 5), &p.m_aAcciones[2]);
    EXPECT_EQ(CJugadaEquipo::BuscarPorJugador(p, 3), nullptr);
    EXPECT_EQ(CJugadaEquipo::BuscarPorOrden(p, 9), nullptr);
    EXPECT_EQ(k.Paso(2), nullptr);
    EXPECT_TRUE(CJugadaEquipo::PasoCompletado(CPasoJugada{}));
}

// Open play in period 0: side 0 attacks +x and touched the ball last.
struct JugadaPrueba {
    simtest::CPartidoSinFiguras p;
    CSimulador& s = *p.sim;
    CEquipoSim& e = s.m_aEquipos[0];
    CJugadaEquipo jugada = DosPasos();
    JugadaPrueba()
    {
        s.m_nPeriodo = 0;
        s.PonerEstado(CSimulador::kJuego);
        s.m_Balon.m_nUltimoEquipo = 0;
        e.m_aJugadores[7].m_bEnJugada = 1;
        e.m_aJugadores[9].m_bEnJugada = 1;
        e.m_pJugada = &jugada;
        jugada.IniciarPaso(0, s.m_nTickPartido);
    }
};

TEST(JugadaEquipo, ElEquipoLaDejaCuandoElRivalTocaOSeAcaba)
{
    JugadaPrueba f;
    EXPECT_TRUE(f.e.JugadaActiva());
    EXPECT_TRUE(f.e.m_aJugadores[7].EnJugadaEquipo());
    EXPECT_FALSE(f.e.m_aJugadores[8].EnJugadaEquipo()) << "not taking part";
    EXPECT_FALSE(f.s.m_aEquipos[1].JugadaActiva());
    f.e.PasoJugada();
    EXPECT_EQ(f.e.m_pJugada, &f.jugada);
    // The other side touches the ball in open play: the move ends and the team lets it go.
    f.s.m_Balon.m_nUltimoEquipo = 1;
    f.e.PasoJugada();
    EXPECT_FALSE(f.jugada.m_bActiva);
    EXPECT_EQ(f.e.m_pJugada, nullptr);
    EXPECT_FALSE(f.e.m_aJugadores[7].EnJugadaEquipo());

    // A move of the other side is not this team's.
    JugadaPrueba g;
    g.jugada.m_nLado = 1;
    EXPECT_FALSE(g.e.JugadaActiva());
    EXPECT_FALSE(g.e.m_aJugadores[7].PasoJugadaEquipo());
}

TEST(JugadaEquipo, CorreASuPuntoYAlLlegarSePara)
{
    for (int periodo = 0; periodo < 2; ++periodo) {
        SCOPED_TRACE(periodo);
        JugadaPrueba f;
        f.s.m_nPeriodo = periodo;  // side 0 attacks -x in period 1: the point turns round
        CJugadorSim& j = f.e.m_aJugadores[7];
        const float dir = periodo == 0 ? 1.0f : -1.0f;
        const C3DPoint T(dir * 30.0f, dir * 5.0f, 0.0f);
        j.PonerPosicion(C3DPoint(dir * 20.0f, dir * 5.0f, 0.0f));
        float antes = j.Posicion().DistanciaXY(T);
        for (int t = 0; t < 10; ++t) {
            j.m_bMovido = 0;
            EXPECT_TRUE(j.PasoJugadaEquipo());
        }
        EXPECT_LT(j.Posicion().DistanciaXY(T), antes - 0.5f) << "he runs towards the point";
        EXPECT_LE(antes - j.Posicion().DistanciaXY(T), 10.0f * 0.203588f + 1e-3f);
        EXPECT_EQ(f.jugada.m_aPasos[0].m_aAcciones[0].m_bHecha, 0);
        // Within a metre on each axis he stands and his part is done.
        j.PonerPosicion(C3DPoint(T.x - 0.9f, T.y + 0.9f, 0.0f));
        j.m_fVelocidad = 0.1f;
        j.m_bMovido = 0;
        EXPECT_TRUE(j.PasoJugadaEquipo());
        EXPECT_EQ(f.jugada.m_aPasos[0].m_aAcciones[0].m_bHecha, 1);
        EXPECT_FLOAT_EQ(j.m_fVelocidad, 0.0f);
        // Done: the rest of the step he does nothing more of it.
        const C3DPoint quieto = j.Posicion();
        j.m_bMovido = 0;
        EXPECT_TRUE(j.PasoJugadaEquipo());
        EXPECT_FLOAT_EQ(j.Posicion().DistanciaXY(quieto), 0.0f);
        // Code 13 is done at once.
        f.e.m_aJugadores[9].m_bMovido = 0;
        EXPECT_TRUE(f.e.m_aJugadores[9].PasoJugadaEquipo());
        EXPECT_EQ(f.jugada.m_aPasos[0].m_aAcciones[1].m_bHecha, 1);
    }
}

// When the state changes under a running move, the side is placed for it as usual but for its own
// players in the move, who stay where they are; the taker is placed even when he is in the move.
TEST(JugadaEquipo, QuienEstaEnLaJugadaSeQuedaDondeEstaSalvoElEjecutor)
{
    for (const uint32_t estado : {CSimulador::kSaqueCorner, CSimulador::kSaqueBanda, CSimulador::kTiroLibre}) {
        SCOPED_TRACE(estado);
        JugadaPrueba f;
        CJugadorSim& enJugada = f.e.m_aJugadores[7];
        CJugadorSim& ejecutor = f.e.m_aJugadores[9];
        CJugadorSim& fuera = f.e.m_aJugadores[8];
        const C3DPoint p7(31.0f, 7.0f, 0.0f), p8(-12.0f, -3.0f, 0.0f), p9(-20.0f, 9.0f, 0.0f);
        enJugada.PonerPosicion(p7);
        fuera.PonerPosicion(p8);
        ejecutor.PonerPosicion(p9);
        const C3DPoint punto = estado == CSimulador::kSaqueCorner ? C3DPoint(f.s.m_fMitadLargo, f.s.m_fMitadAncho, 0.0f)
                                                                   : C3DPoint(20.0f, -f.s.m_fMitadAncho, 0.0f);
        f.s.m_nEstado = estado;
        f.s.m_nLadoSaque = 0;
        f.s.m_Balon.SoltarPoseedor();
        f.s.m_Balon.m_vPuntoSaque = punto;
        f.s.m_Balon.ColocarEn(punto);
        f.s.m_pEjecutor = &ejecutor;
        ASSERT_TRUE(enJugada.EnJugadaEquipo());
        ASSERT_TRUE(ejecutor.EnJugadaEquipo());
        f.s.m_aEquipos[0].ColocarJugadores();
        f.s.m_aEquipos[1].ColocarJugadores();
        EXPECT_FLOAT_EQ(enJugada.Posicion().DistanciaXY(p7), 0.0f) << "in the move: where he was";
        EXPECT_GT(fuera.Posicion().DistanciaXY(p8), 1.0f) << "not in the move: placed for the restart";
        EXPECT_LT(ejecutor.Posicion().DistanciaXY(punto), 3.0f) << "the taker: over the ball";
        // The move over, the same change places him too.
        f.jugada.m_bActiva = 0;
        f.s.m_aEquipos[0].ColocarJugadores();
        EXPECT_GT(enJugada.Posicion().DistanciaXY(p7), 1.0f);
    }
}

TEST(JugadaEquipo, ElPaseAlDeOtraAccionYLaEsperaDelBalon)
{
    JugadaPrueba f;
    CSimulador& s = f.s;
    CJugadorSim& pasador = f.e.m_aJugadores[7];
    CJugadorSim& receptor = f.e.m_aJugadores[9];
    for (CAccionJugada& a : f.jugada.m_aPasos[0].m_aAcciones)
        a.m_bHecha = 1;
    f.jugada.Avanzar(s.m_nTickPartido);
    ASSERT_EQ(f.jugada.m_nPaso, 1);
    pasador.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
    receptor.PonerPosicion(C3DPoint(15.0f, 10.0f, 0.0f));
    // The ball loose far from the receiver (a kick's, stopped there): he waits for it, named as its
    // receiver.
    s.m_Balon.SoltarPoseedor();
    s.m_Balon.ColocarEn(C3DPoint(-20.0f, -20.0f, 0.0f));
    s.m_Balon.Lanzar(C3DPoint(0.2f, 0.0f, 0.0f), 0.0f);
    s.m_Balon.PonerBloqueo(0);
    s.m_Balon.m_pReceptorDesignado = nullptr;
    receptor.m_bMovido = 0;
    receptor.m_bObjetivo = 0;
    EXPECT_TRUE(receptor.PasoJugadaEquipo());
    EXPECT_EQ(s.m_Balon.m_pReceptorDesignado, &receptor);
    EXPECT_EQ(f.jugada.m_aPasos[1].m_aAcciones[1].m_bHecha, 0);
    // He makes for it from where he stands, a step on at most (not taken off to a throw-in
    // taker's start).
    EXPECT_LT(DistanciaSuelo(receptor.Posicion(), C3DPoint(15.0f, 10.0f, 0.0f)), 0.5f);
    EXPECT_NEAR(receptor.m_vObjetivo.x, -20.0f, 0.01f);
    EXPECT_NEAR(receptor.m_vObjetivo.y, -20.0f, 0.01f);
    EXPECT_GT(receptor.m_fVelocidadDeseada, 0.0f);
    // The passer with the ball plays it to the player of the action his receiver key names.
    s.m_Balon.ColocarEn(C3DPoint(0.3f, 0.0f, 0.0f));
    s.m_Balon.PonerPoseedor(&pasador);
    pasador.m_nEspera = 0;
    EXPECT_TRUE(pasador.PasoJugadaEquipo());
    EXPECT_EQ(f.jugada.m_aPasos[1].m_aAcciones[0].m_bHecha, 1);
    // He shapes to pass; the ball leaves at the record's contact frame.
    EXPECT_GT(pasador.m_nFramePase, 0);
    for (int i = 0; i < 12 && pasador.m_nFramePase > 0; ++i)
        pasador.PasoPase();
    EXPECT_EQ(s.m_Balon.m_pPoseedor, nullptr) << "the ball is on its way";
    EXPECT_EQ(s.m_Balon.m_pReceptorDesignado, &receptor);
    // At the receiver's feet: his wait is over.
    s.m_Balon.SoltarPoseedor();
    s.m_Balon.ColocarEn(C3DPoint(receptor.m_fX + 0.3f, receptor.m_fY, 0.0f));
    s.m_Balon.Lanzar(C3DPoint(), 0.0f);
    s.m_Balon.m_nTicksBloqueo = 0;  // the pass's own lock over
    receptor.m_nEspera = 0;
    EXPECT_TRUE(receptor.PasoJugadaEquipo());
    EXPECT_EQ(f.jugada.m_aPasos[1].m_aAcciones[1].m_bHecha, 1);
}

// The move's shot (code 12) by the holder: struck at once in the shot style his move marks. In
// play that kick's class (7) spends the mark; at a corner the kick's class is the corner's and
// the mark waits for his next kick to nobody in play.
TEST(JugadaEquipo, ElTiroDeLaJugadaMarcaSuEstilo)
{
    const uint32_t estados[] = {CSimulador::kJuego, CSimulador::kSaqueCorner};
    for (uint32_t estado : estados) {
        SCOPED_TRACE(testing::Message() << "state " << estado);
        JugadaPrueba f;
        CJugadorSim& tirador = f.e.m_aJugadores[7];
        f.jugada.m_aPasos[0].m_aAcciones[0] = Accion(7, 1, CAccionJugada::kTiro);
        f.s.m_nEstado = estado;
        tirador.PonerPosicion(C3DPoint(35.0f, 4.0f, 0.0f));
        f.s.m_Balon.ColocarEn(C3DPoint(35.3f, 4.0f, 0.0f));
        f.s.m_Balon.PonerPoseedor(&tirador);
        tirador.m_nEspera = 0;
        const int tiros = f.e.m_nTiros;
        EXPECT_TRUE(tirador.PasoJugadaEquipo());
        EXPECT_EQ(f.jugada.m_aPasos[0].m_aAcciones[0].m_bHecha, 1);
        EXPECT_EQ(f.s.m_Balon.m_pPoseedor, nullptr) << "the shot is on its way";
        EXPECT_EQ(f.e.m_nTiros, tiros + 1);
        EXPECT_EQ(tirador.m_bTipoDisparo, estado == CSimulador::kJuego ? 0 : 1);
    }
}

// A move that breaks its own rules: no action for him in the step, or a pass to an order key the
// step does not have. He plays as usual that tick and his part stays open.
TEST(JugadaEquipo, UnaJugadaMalHechaLeDejaJugarComoSiempre)
{
    JugadaPrueba f;
    CJugadorSim& pasador = f.e.m_aJugadores[7];
    f.jugada.m_aPasos[0].m_aAcciones[0] = Accion(7, 1, CAccionJugada::kPase, 0.0f, 0.0f, 42);
    f.s.m_Balon.ColocarEn(C3DPoint(pasador.m_fX + 0.3f, pasador.m_fY, 0.0f));
    f.s.m_Balon.PonerPoseedor(&pasador);
    pasador.m_nEspera = 0;
    EXPECT_FALSE(pasador.PasoJugadaEquipo());
    EXPECT_EQ(f.jugada.m_aPasos[0].m_aAcciones[0].m_bHecha, 0);
    EXPECT_EQ(f.s.m_Balon.m_pPoseedor, &pasador) << "no pass was made";
    // A player marked as taking part whom the step leaves out.
    f.e.m_aJugadores[5].m_bEnJugada = 1;
    EXPECT_FALSE(f.e.m_aJugadores[5].PasoJugadaEquipo());
    // A code no move uses.
    f.jugada.m_aPasos[0].m_aAcciones[1].m_nCodigo = 40;
    EXPECT_FALSE(f.e.m_aJugadores[9].PasoJugadaEquipo());
}

}  // namespace
