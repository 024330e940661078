// The local step's stops worked by hand: the goalkeeper holding the ball, the period's end waiting
// for an attack up to T/9, and a requested substitution turning a stoppage into the end of the run.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <vector>

#include "competitions/enlacepartido.h"
#include "entorno_simulador.h"

namespace {

using simtest::CPartidoPrueba;

std::vector<int> g_aSucesosLinea;

void OirSucesoLinea(CControlPartido&, int tipo, int, uint16_t)
{
    g_aSucesosLinea.push_back(tipo);
}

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

// The local step until the match is in `estado`, at most `ticks` steps: whether it got there.
bool PasarHasta(CSimulador& s, uint32_t estado, int ticks)
{
    for (int i = 0; i < ticks && s.m_nEstado != estado; ++i)
        s.PasoLocal();
    return s.m_nEstado == estado;
}

// The resumed run, watched: the first tick of open play after the restart notes who of the home
// side is on the pitch and where the ball is, then the manager leaves through the in-match menu.
struct CVigiaReanudacion {
    uint16_t sustituto = 0;
    bool visto = false, enCampo = false;
    uint32_t estadoPrimerTick = 0;
    C3DPoint balon;
};

void VigilarReanudacion(const CSimulador& cs, void* datos)
{
    auto& v = *static_cast<CVigiaReanudacion*>(datos);
    auto& s = const_cast<CSimulador&>(cs);
    if (!v.visto) {
        v.visto = true;
        v.estadoPrimerTick = s.m_nEstado;
    }
    if (s.m_nEstado != CSimulador::kJuego)
        return;
    const CEquipoSim& e = s.m_aEquipos[0];
    for (int i = 0; i < e.m_nNumJugadores; ++i)
        v.enCampo = v.enCampo || e.m_aJugadores[i].m_Entrada.m_nId == v.sustituto;
    v.balon = s.m_Balon.m_vPos;
    s.m_pTrasTick = nullptr;
    s.SalirDesdePausa();
}

// A substitution asked for once a stoppage's notice has come (its sequence playing: the ball out,
// the foul dealt with, a goal celebrated with no instant replay to end the run) stops the run at
// that stoppage's restart, before the restart is taken: that stoppage is the next one, and no open
// play comes before the stop. The manager's change made
// there is on the pitch when play goes on from the restart. The goalkeeper's restart from his hands
// (play goes on while he holds the ball) and a penalty are no stops: play goes on past them.
TEST(PasoLocalSimulador, UnCambioPedidoEnUnaParadaParaEnSuReanudacion)
{
    enum { kFuera, kFalta, kPenalti, kManos, kGol };
    struct Caso {
        const char* que;
        int parada;
        float x, y;  // the ball, out of play (in the goal) or where the foul is
        int ultimo;  // the side that touched it last
        uint32_t espera;       // the state the request is made in
        uint32_t reanudacion;  // the restart the run stops at; kJuego: none
    };
    using S = CSimulador;
    const Caso casos[] = {
        {"throw-in", kFuera, 10.0f, 35.5f, 1, S::kSecBanda, S::kSaqueBanda},
        {"corner", kFuera, 53.5f, 12.0f, 1, S::kSecCorner, S::kSaqueCorner},
        {"goal kick", kFuera, 53.5f, 12.0f, 0, S::kSecPuerta, S::kSaquePuerta},
        {"foul", kFalta, 0.0f, 10.0f, 0, S::kSecFalta, S::kTiroLibre},
        {"penalty", kPenalti, 45.0f, 0.0f, 0, S::kSecPenalti, S::kJuego},
        {"keeper's hands", kManos, 0.0f, 0.0f, 1, S::kSaquePuerta, S::kJuego},
        {"goal, no replay", kGol, 53.0f, 0.0f, 0, S::kSecGol, S::kSaqueCentro},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        p.control->m_Opciones.m_bRepeticiones = 0;  // no instant replay after a goal
        simtest::JuegoAbierto(s, [](int lado, float i) { return C3DPoint(-40.0f + 3.0f * i, lado ? -20.0f : -25.0f, 0.0f); },
                              C3DPoint(c.x, c.y, c.parada == kGol ? 1.0f : 0.0f));
        CJugadorSim& rival = s.m_aEquipos[1].m_aJugadores[6];
        if (c.parada == kFuera || c.parada == kGol) {
            s.m_Balon.PonerUltimoJugador(&s.m_aEquipos[c.ultimo].m_aJugadores[6]);
        } else if (c.parada == kManos) {
            PorteroConElBalon(s, 55);
        } else {
            rival.PonerPosicion(C3DPoint(c.x + 1.0f, c.y, 0.0f));
            s.m_Balon.PonerUltimoJugador(&s.m_aEquipos[0].m_aJugadores[6]);
            s.m_pImplicado = &rival;
            s.m_bFaltaPenalti = c.parada == kPenalti ? 1 : 0;
        }
        ASSERT_TRUE(PasarHasta(s, c.espera, 200)) << "state " << s.m_nEstado;
        ASSERT_EQ(s.m_nCodigoFin, 0);
        s.PedirCambio(0);
        ASSERT_EQ(s.m_bCambioPedido, 1);
        const int reloj = s.m_nTicksPeriodo;
        const C3DPoint spot = s.m_Balon.m_vPuntoSaque;

        // The ticks of a run: it ends on the one that leaves code 9 pending.
        bool parado = false;
        for (int i = 0; i < 2000 && !parado; ++i) {
            s.PasoLocal();
            parado = s.m_nCodigoFin == S::kCodigoSalir;
            if (!parado && c.reanudacion == S::kJuego && s.m_nEstado == S::kJuego)
                break;
        }
        if (c.reanudacion == S::kJuego) {
            EXPECT_FALSE(parado) << "stopped in state " << s.m_nEstado;
            EXPECT_EQ(s.m_nEstado, S::kJuego) << "the restart was taken";
            EXPECT_EQ(s.m_bCambioPedido, 1) << "the request waits for the next stoppage";
            continue;
        }
        ASSERT_TRUE(parado);
        EXPECT_EQ(s.m_nEstado, c.reanudacion);
        EXPECT_EQ(s.m_nTicksPeriodo, reloj) << "no open play before the stop";

        // The manager brings on a substitute for the home number 10; the control screen's play
        // button starts the next run.
        CJugadorControl& sale = p.control->m_aEquipos[0].m_aJugadores[9];
        sale.m_nId = 1099;
        sale.SetNombre("J1099");
        CVigiaReanudacion v;
        v.sustituto = sale.m_nId;
        s.m_pTrasTick = &VigilarReanudacion;
        s.m_pDatosTrasTick = &v;
        s.JugarEnVivo();
        EXPECT_TRUE(v.visto);
        EXPECT_EQ(v.estadoPrimerTick, c.reanudacion) << "play went on from the restart";
        EXPECT_TRUE(v.enCampo) << "the substitute took the restart's play";
        EXPECT_LT(std::hypot(v.balon.x - spot.x, v.balon.y - spot.y), 5.0f) << "taken from its spot";
    }
}

// A shot of the home side (attacking +x in period 0) out over the goal line at (L/2 + 0.5, y, z):
// first a ball that touched nothing counts as over the line, then above 2.44 m within 3.8 m of the
// centre line it went over the bar (25, paused), below 2.4 m within 4.75 m wide (24, paused),
// anything else wide (24), or from distance (23) when the shooter stands in the penalty area at the
// other end from where he aimed. The save is announced unless the ball rolled out untouched; only a
// goalkeeper who was the last to hold it has one. Watched without sequences, the over-the-bar and the
// close wide shot ask for a pause of 2, the others for none.
TEST(PasoLocalSimulador, ElTiroFueraPorLaLineaDeMetaSeDescribe)
{
    struct Caso {
        const char* que;
        float y, z;
        int contacto;   // the ball's contact kind before
        float xTirador;  // where the shooter stands
        bool portero;    // the away goalkeeper held it last
        int contactoDespues, suceso;
        bool parada;
        int pausa;  // the pause the incident asks of a match watched without its sequences
    };
    const Caso casos[] = {
        {"over, untouched", 0.0f, 2.45f, kContactoNinguno, 30.0f, true, kContactoSobreLarguero, CSimulador::kSucTiroAlto, true, 2},
        {"over, 3.79 m out", 3.79f, 2.45f, kContactoFueraLinea, 30.0f, true, kContactoSobreLarguero, CSimulador::kSucTiroAlto, true, 2},
        {"3.8 m out, high: wide", 3.8f, 2.45f, kContactoNinguno, 30.0f, true, kContactoFueraLinea, CSimulador::kSucTiroFuera, true, 0},
        {"2.42 m high: neither", 0.0f, 2.42f, kContactoNinguno, 30.0f, true, kContactoFueraLinea, CSimulador::kSucTiroFuera, true, 0},
        {"low, 4.74 m out", -4.74f, 2.39f, kContactoNinguno, 30.0f, true, kContactoFueraRaso, CSimulador::kSucTiroFuera, true, 2},
        {"low, 4.75 m out", 4.75f, 1.0f, kContactoNinguno, 30.0f, true, kContactoFueraLinea, CSimulador::kSucTiroFuera, true, 0},
        {"off the post, over", 1.0f, 2.5f, kContactoPosteFuera, 30.0f, true, kContactoPosteFuera, CSimulador::kSucTiroAlto, true, 2},
        {"from his own area", 10.0f, 1.0f, kContactoNinguno, -45.0f, true, kContactoFueraLinea, CSimulador::kSucTiroLejano, true, 0},
        {"from their area", 10.0f, 1.0f, kContactoNinguno, 45.0f, true, kContactoFueraLinea, CSimulador::kSucTiroFuera, true, 0},
        {"rolled out untouched", 10.0f, 0.0f, kContactoNinguno, 30.0f, true, kContactoFueraLinea, CSimulador::kSucTiroFuera, false, 0},
        {"no goalkeeper held it", 0.0f, 2.45f, kContactoNinguno, 30.0f, false, kContactoSobreLarguero, CSimulador::kSucTiroAlto, false, 2},
    };
    auto anterior = EnlacePartido().m_pEventoPantalla;
    EnlacePartido().m_pEventoPantalla = &OirSucesoLinea;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CPartidoPrueba p(COpcionesPartido::kModoResumen);
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        s.m_nPausaPendiente = 0;
        s.PonerEstado(CSimulador::kJuego);
        CBalon& b = s.m_Balon;
        CJugadorSim& tirador = s.m_aEquipos[0].m_aJugadores[9];
        CJugadorSim& portero = s.m_aEquipos[1].m_aJugadores[0];
        tirador.PonerPosicion(C3DPoint(c.xTirador, 0.0f, 0.0f));
        b.SoltarPoseedor();
        if (c.portero)
            b.PonerUltimoJugador(&portero);
        b.PonerUltimoToque(&tirador);
        b.m_pTirador = &tirador;
        b.m_pReceptorDesignado = nullptr;
        b.m_vObjetivoGolpe = C3DPoint(s.m_fMitadLargo, 0.0f, 0.0f);
        b.ColocarEn(C3DPoint(s.m_fMitadLargo + 0.5f, c.y, c.z));
        b.m_nContacto = c.contacto;
        s.m_Sonido.m_nParadaEquipo = 0;
        g_aSucesosLinea.clear();
        ASSERT_TRUE(s.FueraPorLineaDeMeta());
        EXPECT_EQ(b.m_nContacto, c.contactoDespues);
        EXPECT_EQ(g_aSucesosLinea, std::vector<int>{c.suceso});
        EXPECT_EQ(s.m_nPausaPendiente, c.pausa);
        EXPECT_EQ(s.m_Sonido.m_nParadaEquipo, c.parada ? 2 : 0);
        if (c.parada) {
            EXPECT_EQ(static_cast<int>(s.m_Sonido.m_nParadaContacto), CBalon::CodigoContactoParada(c.contactoDespues));
        }
        EXPECT_EQ(b.m_pTirador, nullptr) << "the shooter is forgotten";
    }
    EnlacePartido().m_pEventoPantalla = anterior;
}

// A shot is counted on target as it is struck and moves to the striker's off-target shots only
// when it goes out over their goal line from his own touch (so a shot aimed through the goal that
// goes in or is saved stays on target). Out from the goalkeeper's touch (a corner) it stays; a kick
// that was no shot on target (a cross, a clearance) counts no off-target shot when it goes out;
// the goalkeeper's own kicks count none.
TEST(PasoLocalSimulador, ElTiroSeCuentaFueraSoloAlSalirPorLaLineaDeMeta)
{
    struct Caso {
        const char* que;
        int tirosPuerta;   // the striker's shots on target before
        bool toqueDelPortero;  // their goalkeeper touched it last
        bool tiraElPortero;    // the striker is a goalkeeper
        uint32_t puerta, fuera;  // his shots on target and off after
    };
    const Caso casos[] = {
        {"his shot goes wide", 1, false, false, 0, 1},
        {"his second shot goes wide", 2, false, false, 1, 1},
        {"turned out by their goalkeeper", 1, true, false, 1, 0},
        {"a cross or clearance goes out", 0, false, false, 0, 0},
        {"a goalkeeper's long kick goes out", 1, false, true, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CPartidoPrueba p(COpcionesPartido::kModoResumen);
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        s.PonerEstado(CSimulador::kJuego);
        CBalon& b = s.m_Balon;
        // In period 0 the away side defends the +x goal.
        CJugadorSim& tirador = s.m_aEquipos[0].m_aJugadores[c.tiraElPortero ? 0 : 9];
        CJugadorSim& portero = s.m_aEquipos[1].m_aJugadores[0];
        tirador.PonerPosicion(C3DPoint(30.0f, 0.0f, 0.0f));
        tirador.m_anEstadisticas[kEstTirosPuerta] = static_cast<uint32_t>(c.tirosPuerta);
        tirador.m_anEstadisticas[kEstTirosFuera] = 0;
        b.SoltarPoseedor();
        b.PonerUltimoToque(c.toqueDelPortero ? &portero : &tirador);
        b.m_pTirador = c.tirosPuerta > 0 ? &tirador : nullptr;
        b.m_pReceptorDesignado = nullptr;
        b.ColocarEn(C3DPoint(s.m_fMitadLargo + 0.5f, 10.0f, 1.0f));
        // Out off their goalkeeper it is a corner (the line of his own side), else a goal kick.
        ASSERT_TRUE(c.toqueDelPortero ? s.FueraPorLineaPropia() : s.FueraPorLineaDeMeta());
        EXPECT_EQ(tirador.m_anEstadisticas[kEstTirosPuerta], c.puerta);
        EXPECT_EQ(tirador.m_anEstadisticas[kEstTirosFuera], c.fuera);
    }
}

// Where the ball leaves the pitch (L = 105, W = 68) and the restart spot each test writes. In
// period 0 the away side defends the +x goal line: beyond it a ball the away side touched last is a
// corner from (52.0, +-33.3), one the home side touched last a goal kick from the goal area's corner
// (47.0, +-9.16); only strictly beyond the line, strictly inside the touchlines and from 0.1 m below
// the ground up. In period 1 the ends swap. The throw-in fires beyond the pitch box grown by the
// ball's radius (|y| > 34.12), not in the goal mouth (|y| < 3.66, |x| <= 53.5, below 2.44 m), once
// after the ball was in: its spot is on the touchline's side 1.1 m out (y = +-35.1), x kept on the
// pitch.
TEST(PasoLocalSimulador, LosTresSaquesPorFueraYSusPuntos)
{
    enum Prueba { kCorner, kPuerta, kBanda };
    struct Caso {
        const char* que;
        int periodo;
        int ultimo;  // side of the last touch
        float x, y, z;
        Prueba prueba;
        bool sale;
        float sx, sy;  // the restart spot when it does
    };
    const Caso casos[] = {
        {"corner, just over", 0, 1, 52.51f, 10.0f, 0.0f, kCorner, true, 52.0f, 33.3f},
        {"corner, on the line", 0, 1, 52.5f, 10.0f, 0.0f, kCorner, false, 0, 0},
        {"corner, -y side", 0, 1, 53.0f, -33.99f, 0.0f, kCorner, true, 52.0f, -33.3f},
        {"corner, on the touchline", 0, 1, 53.0f, 34.0f, 0.0f, kCorner, false, 0, 0},
        {"corner, 0.09 m below ground", 0, 1, 53.0f, 10.0f, -0.09f, kCorner, true, 52.0f, 33.3f},
        {"corner, 0.1 m below ground", 0, 1, 53.0f, 10.0f, -0.1f, kCorner, false, 0, 0},
        {"corner test, home's touch", 0, 0, 53.0f, 10.0f, 0.0f, kCorner, false, 0, 0},
        {"corner, period 1 at -x", 1, 1, -52.51f, -10.0f, 1.0f, kCorner, true, -52.0f, -33.3f},
        {"goal kick, just over", 0, 0, 52.51f, 10.0f, 0.0f, kPuerta, true, 47.0f, 9.16f},
        {"goal kick, on the line", 0, 0, 52.5f, 10.0f, 0.0f, kPuerta, false, 0, 0},
        {"goal kick, -y side", 0, 0, 53.0f, -0.01f, 3.0f, kPuerta, true, 47.0f, -9.16f},
        {"goal kick test, away's touch", 0, 1, 53.0f, 10.0f, 0.0f, kPuerta, false, 0, 0},
        {"goal kick at -x", 0, 1, -52.51f, 20.0f, 0.0f, kPuerta, true, -47.0f, 9.16f},
        {"goal kick, period 1", 1, 1, 52.51f, 20.0f, 0.0f, kPuerta, true, 47.0f, 9.16f},
        {"throw-in, 34.13 m", 0, 0, 10.0f, 34.13f, 0.0f, kBanda, true, 10.0f, 35.1f},
        {"throw-in, 34.11 m", 0, 0, 10.0f, 34.11f, 0.0f, kBanda, false, 0, 0},
        {"throw-in, -y", 0, 0, -60.0f, -40.0f, 0.0f, kBanda, true, -52.5f, -35.1f},
        {"in the goal mouth", 0, 0, 53.0f, 3.65f, 2.43f, kBanda, false, 0, 0},
        {"past the post: 3.66 m", 0, 0, 53.0f, 3.66f, 1.0f, kBanda, true, 52.5f, 35.1f},
        {"over the bar: 2.44 m", 0, 0, 53.0f, 0.0f, 2.44f, kBanda, true, 52.5f, 35.1f},
        {"behind the net: 53.51 m", 0, 0, 53.51f, 0.0f, 1.0f, kBanda, true, 52.5f, 35.1f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        ASSERT_FLOAT_EQ(s.m_fMitadLargo, 52.5f);
        ASSERT_FLOAT_EQ(s.m_fMitadAncho, 34.0f);
        s.m_nPeriodo = c.periodo;
        s.PonerEstado(CSimulador::kJuego);
        CBalon& b = s.m_Balon;
        b.SoltarPoseedor();
        b.PonerUltimoToque(&s.m_aEquipos[c.ultimo].m_aJugadores[5]);
        b.m_pTirador = nullptr;
        b.m_pReceptorDesignado = nullptr;
        b.m_vPuntoSaque = C3DPoint(99.0f, 99.0f, 0.0f);
        b.m_bEnCampo = 1;
        b.ColocarEn(C3DPoint(0.0f, 0.0f, 0.0f));
        b.CopiarPosicion(C3DPoint(c.x, c.y, c.z));
        const bool sale = c.prueba == kCorner ? s.FueraPorLineaPropia()
                                              : (c.prueba == kPuerta ? s.FueraPorLineaDeMeta() : s.FueraPorBanda());
        EXPECT_EQ(sale, c.sale);
        if (c.sale) {
            EXPECT_FLOAT_EQ(b.m_vPuntoSaque.x, c.sx);
            EXPECT_FLOAT_EQ(b.m_vPuntoSaque.y, c.sy);
            EXPECT_FLOAT_EQ(b.m_vPuntoSaque.z, 0.0f);
        } else {
            EXPECT_FLOAT_EQ(b.m_vPuntoSaque.x, 99.0f) << "no spot written";
        }
    }
}

// Neither over a goal line with the ball in the goalkeeper's hands nor while an offside waits to be
// given; a throw-in only once the ball was back in.
TEST(PasoLocalSimulador, SinSaquePorFueraConElBalonEnManosOUnFueraDeJuegoPendiente)
{
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        s.PonerEstado(CSimulador::kJuego);
        CBalon& b = s.m_Balon;
        b.SoltarPoseedor();
        b.PonerUltimoToque(&s.m_aEquipos[1].m_aJugadores[5]);
        b.ColocarEn(C3DPoint(53.0f, 10.0f, 0.0f));
        if (k == 0)
            b.m_bEnManos = 1;
        else if (k == 1)
            s.m_nRetrasoFueraJuego = 5;
        EXPECT_EQ(s.FueraPorLineaPropia(), k == 2);
        b.m_bEnManos = 0;
        b.ColocarEn(C3DPoint(10.0f, 40.0f, 0.0f));
        b.m_bEnCampo = k == 2 ? 0 : 1;
        EXPECT_EQ(s.FueraPorBanda(), k == 0) << "out again without having come back in";
    }
}

// The save's style by the goalkeeper's record, at each group's ends, and the contact code.
TEST(PasoLocalSimulador, EstiloYContactoDeLaParada)
{
    const std::pair<int, int> estilos[] = {
        {163, 1}, {164, 2}, {171, 2}, {172, 4}, {174, 4}, {175, 2}, {177, 2}, {178, 4}, {180, 4},
        {181, 5}, {184, 5}, {185, 3}, {188, 3}, {189, 1}, {459, 1},
    };
    for (const auto& [registro, estilo] : estilos)
        EXPECT_EQ(CBalon::EstiloParada(registro), estilo) << registro;
    EXPECT_EQ(CBalon::CodigoContactoParada(kContactoNinguno), 2);
    EXPECT_EQ(CBalon::CodigoContactoParada(kContactoFueraLinea), 2);
    EXPECT_EQ(CBalon::CodigoContactoParada(kContactoSobreLarguero), 1);
    EXPECT_EQ(CBalon::CodigoContactoParada(kContactoLargueroDentro), 8);
}

// The restart's state cue: a corner is close within 3 m of the goal's centre line and below 5 m
// (and its team's corner count goes with it), a goal kick within 6 m; a throw-in always (1, 1).
// The authoritative side sends the same cue to its followers (message 35: the code of the side
// that put the ball out, the state, close, the corner's mark) and keeps none of it as their
// restart values.
TEST(PasoLocalSimulador, LaSenalDeEstadoDeCadaSaque)
{
    struct Caso {
        const char* que;
        int saque;  // 0 corner, 1 goal kick, 2 throw-in
        float y, z;
        int estado, cerca, ultimo;
    };
    const Caso casos[] = {
        {"corner, 2.99 m", 0, 2.99f, 1.0f, 13, 1, 1}, {"corner, 3 m", 0, -3.0f, 1.0f, 13, 0, 1},
        {"corner, 5 m high", 0, 0.0f, 5.0f, 13, 0, 1}, {"goal kick, 5.99 m", 1, -5.99f, 4.99f, 6, 1, 0},
        {"goal kick, 6 m", 1, 6.0f, 1.0f, 6, 0, 0},   {"throw-in", 2, 30.0f, 0.0f, 12, 1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        simtest::CSesionSonidosGrabados sesion;
        s.m_pSesionRed = &sesion;
        s.m_nRolRed = 1;
        s.PonerEstado(CSimulador::kJuego);
        s.m_Balon.PonerUltimoJugador(&s.m_aEquipos[0].m_aJugadores[5]);
        s.m_Balon.ColocarEn(C3DPoint(s.m_fMitadLargo + 0.5f, c.y, c.z));
        const int corners = s.m_aEquipos[1].m_nCorners;
        sesion.m_Enviados.clear();
        if (c.saque == 0)
            s.SaqueDeEsquina();
        else if (c.saque == 1)
            s.SaqueDePuerta();
        else
            s.SaqueDeBanda();
        const int esperado[4] = {1, c.estado, c.cerca, c.ultimo};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.m_Sonido.m_anEstado[i], esperado[i]) << i;
        const std::vector<SMensajeSonidoRed> senales = sesion.DeTipo(35);
        ASSERT_EQ(senales.size(), 1u);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(senales[0].anValores[i], esperado[i]) << "sent, value " << i;
        EXPECT_EQ(s.m_Sonido.m_bBloque35B + s.m_Sonido.m_bBloque35C, 0) << "the followers' values only";
        s.m_pSesionRed = nullptr;
        if (c.saque == 0) {
            EXPECT_EQ(s.m_aEquipos[1].m_nCorners, corners + 1);
            EXPECT_EQ(s.m_Sonido.m_nCornerLado, 2);
            EXPECT_EQ(s.m_Sonido.m_nCornerCuenta, corners + 1);
        }
    }
}

}  // namespace

// A foul with a card, watched in the match's window: the referee shows the card in the foul's
// sequence whether a substitution was asked for before the whistle, during the sequence or not at
// all, the card is reported once, and a request stops the run at the free kick's restart. Stopped
// at the whistle, the match went on from the restart with the sequence skipped, and the booking
// was never seen.
TEST(PasoLocalSimulador, UnCambioPedidoDejaVerLaTarjetaDeLaFalta)
{
    using S = CSimulador;
    enum { kSinPedir, kAntesDelSilbato, kEnLaSecuencia };
    struct Caso {
        const char* que;
        int pedido;
        bool expulsion;
        uint32_t parada;  // the state the run stops in (kJuego: no stop)
        int tarjeta;      // the card reported
    };
    const Caso casos[] = {
        {"booking, no request", kSinPedir, false, S::kJuego, 3},
        {"booking, asked before the whistle", kAntesDelSilbato, false, S::kTiroLibre, 3},
        {"booking, asked in its sequence", kEnLaSecuencia, false, S::kTiroLibre, 3},
        {"sending-off, asked before the whistle", kAntesDelSilbato, true, S::kTiroLibre, 4},
    };
    auto anterior = EnlacePartido().m_pEventoPantalla;
    EnlacePartido().m_pEventoPantalla = &OirSucesoLinea;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        p.control->m_Opciones.m_bRepeticiones = 0;
        simtest::JuegoAbierto(s, [](int lado, float i) { return C3DPoint(-40.0f + 3.0f * i, lado ? -20.0f : -25.0f, 0.0f); },
                              C3DPoint(0.0f, 10.0f, 0.0f));
        CJugadorSim& rival = s.m_aEquipos[1].m_aJugadores[6];
        rival.PonerPosicion(C3DPoint(1.0f, 10.0f, 0.0f));
        s.m_Balon.PonerUltimoJugador(&s.m_aEquipos[0].m_aJugadores[6]);
        s.m_pImplicado = &rival;
        s.m_bFaltaAmonestacion = c.expulsion ? 0 : 1;
        s.m_bFaltaExpulsion = c.expulsion ? 1 : 0;
        g_aSucesosLinea.clear();
        if (c.pedido == kAntesDelSilbato)
            s.PedirCambio(0);
        bool tarjetaVista = false, parado = false;
        for (int i = 0; i < 3000 && !parado; ++i) {
            s.PasoLocal();
            tarjetaVista = tarjetaVista || (s.m_nEstado == S::kSecFalta && s.TarjetaEnParada());
            if (c.pedido == kEnLaSecuencia && s.m_nEstado == S::kSecFalta && !s.m_bCambioPedido)
                s.PedirCambio(0);
            parado = s.m_nCodigoFin == S::kCodigoSalir;
            if (c.parada == S::kJuego && s.m_nEstado == S::kJuego && tarjetaVista)
                break;
        }
        EXPECT_TRUE(tarjetaVista) << "the referee's card in the foul's sequence";
        EXPECT_EQ(parado, c.parada != S::kJuego);
        EXPECT_EQ(s.m_nEstado, c.parada);
        EXPECT_EQ(std::count(g_aSucesosLinea.begin(), g_aSucesosLinea.end(), c.tarjeta), 1);
        EXPECT_EQ(rival.m_bFueraPartido, c.expulsion ? 1 : 0);
    }
    EnlacePartido().m_pEventoPantalla = anterior;
}
