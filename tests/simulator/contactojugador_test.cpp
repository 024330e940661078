// The player's ball contact: the goals' net boxes, the radius the ball may stray before it escapes
// him, and the ticks he needs to meet a moving point; each case worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "entorno_juego_abierto.h"
#include "entorno_simulador.h"
#include "simulator/animacionessim.h"
#include "simulator/balon.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

// The match in play, every man of both sides in a row of his own far from where the cases play.
void EnJuegoEnFilas(CSimulador& s)
{
    s.m_nPeriodo = 0;
    s.m_nEstado = CSimulador::kJuego;
    for (int lado = 0; lado < 2; ++lado)
        for (int i = 0; i < s.m_aEquipos[lado].m_nNumJugadores; ++i)
            s.m_aEquipos[lado].m_aJugadores[i].PonerPosicion(C3DPoint(10.0f + 3.0f * i, 30.0f - 5.0f * lado, 0.0f));
}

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

// No holder, receiver, taker, offender or scorer: nobody has a reason to count as active.
void SinRazones(CSimulador& s)
{
    s.m_Balon.SoltarPoseedor();
    s.m_Balon.m_pReceptorDesignado = nullptr;
    s.m_pEjecutor = s.m_pImplicado = s.m_pGoleador = nullptr;
}

// Who the match camera reckons with, state by state: each case sets one reason on a player who has
// none, and its neighbour case the same reason one step off (another state, another man, a kind
// next to the held ones, a man free to act).
TEST(ContactoJugador, QuienCuentaComoActivoPorEstado)
{
    using Poner = void (*)(CSimulador&, CJugadorSim&, CJugadorSim&);
    struct Caso {
        const char* nombre;
        int estado;
        Poner poner;
        bool activo;
    };
    const Caso casos[] = {
        {"nobody's reason", CSimulador::kJuego, [](CSimulador&, CJugadorSim&, CJugadorSim&) {}, false},
        {"the holder in play", CSimulador::kJuego,
         [](CSimulador& s, CJugadorSim& j, CJugadorSim&) { s.m_Balon.PonerPoseedor(&j); }, true},
        {"the holder at a free kick", CSimulador::kTiroLibre,
         [](CSimulador& s, CJugadorSim& j, CJugadorSim&) { s.m_Balon.PonerPoseedor(&j); }, false},
        {"the receiver of a loose ball", CSimulador::kJuego,
         [](CSimulador& s, CJugadorSim& j, CJugadorSim&) { s.m_Balon.m_pReceptorDesignado = &j; }, true},
        {"the receiver of a ball someone holds", CSimulador::kJuego,
         [](CSimulador& s, CJugadorSim& j, CJugadorSim& otro) {
             s.m_Balon.m_pReceptorDesignado = &j;
             s.m_Balon.PonerPoseedor(&otro);
         },
         false},
        {"moved at a kick-off", CSimulador::kSaqueCentro,
         [](CSimulador&, CJugadorSim& j, CJugadorSim&) { j.m_bMovido = 1; }, true},
        {"moved at a throw-in", CSimulador::kSaqueBanda,
         [](CSimulador&, CJugadorSim& j, CJugadorSim&) { j.m_bMovido = 1; }, false},
        {"the kick-off's taker", CSimulador::kSaqueCentro,
         [](CSimulador& s, CJugadorSim& j, CJugadorSim&) { s.m_pEjecutor = &j; }, true},
        {"the penalty's taker", CSimulador::kPenalti,
         [](CSimulador& s, CJugadorSim& j, CJugadorSim&) { s.m_pEjecutor = &j; }, true},
        {"a taker named in a stoppage", CSimulador::kSecFalta,
         [](CSimulador& s, CJugadorSim& j, CJugadorSim&) { s.m_pEjecutor = &j; }, false},
        {"another man takes it", CSimulador::kSaqueCorner,
         [](CSimulador& s, CJugadorSim&, CJugadorSim& otro) { s.m_pEjecutor = &otro; }, false},
        {"the offender in a stoppage", CSimulador::kSecFalta,
         [](CSimulador& s, CJugadorSim& j, CJugadorSim&) { s.m_pImplicado = &j; }, true},
        {"the scorer at the restart", CSimulador::kSaqueCentro,
         [](CSimulador& s, CJugadorSim& j, CJugadorSim&) { s.m_pGoleador = &j; }, true},
    };
    for (const Caso& c : casos) {
        simtest::CPartidoSinFiguras p;
        CSimulador& s = *p.sim;
        CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[6];
        CJugadorSim& otro = s.m_aEquipos[1].m_aJugadores[6];
        ASSERT_FALSE(j.MarchaPorFigura()) << "his kind is his own field";
        SinRazones(s);
        c.poner(s, j, otro);
        s.m_nEstado = c.estado;
        EXPECT_EQ(j.EsObstaculoActivo(), c.activo) << c.nombre;
    }
    // A man not free to act (his pass or shot under way) counts in the kinds a save or a fall
    // holds him in, in any state; free to act, not even in those.
    struct Tipo {
        int tipo, estado;
        bool pase, tiro, activo;
    };
    const Tipo tipos[] = {
        {15, CSimulador::kJuego, false, true, false},    {16, CSimulador::kJuego, false, true, true},
        {17, CSimulador::kJuego, true, false, true},     {18, CSimulador::kSaqueBanda, false, true, true},
        {19, CSimulador::kSecFalta, false, true, true},  {20, CSimulador::kJuego, false, true, false},
        {41, CSimulador::kJuego, true, false, false},    {42, CSimulador::kJuego, true, false, true},
        {43, CSimulador::kJuego, true, false, false},    {16, CSimulador::kJuego, false, false, false},
        {42, CSimulador::kJuego, false, false, false},
    };
    for (const Tipo& t : tipos) {
        simtest::CPartidoSinFiguras p;
        CSimulador& s = *p.sim;
        CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[6];
        SinRazones(s);
        s.m_nEstado = t.estado;
        j.m_nFramePase = t.pase ? 1 : 0;
        j.m_nFrameTiro = t.tiro ? 1 : 0;
        j.m_nTipoAnimacion = t.tipo;
        EXPECT_EQ(j.EsObstaculoActivo(), t.activo) << "kind " << t.tipo << " in state " << t.estado;
    }
    // The user's player in play, and the same man once his side has been idle 300 ticks.
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nEstado = CSimulador::kJuego;
    SinRazones(s);
    s.m_abEquipoMando[0] = 1;
    CEquipoSim& e = s.m_aEquipos[1];
    e.m_bHumano = 1;
    p.control->m_Opciones.m_nModo = 0;
    e.PonerEnRanura(0, &e.m_aJugadores[7]);
    e.m_nControladores = std::max(e.m_nControladores, 1);
    e.m_nTicksInactivo = 299;
    ASSERT_TRUE(e.m_aJugadores[7].BajoControlUsuario());
    EXPECT_TRUE(e.m_aJugadores[7].EsObstaculoActivo());
    EXPECT_FALSE(e.m_aJugadores[8].EsObstaculoActivo());
    e.m_nTicksInactivo = 300;
    EXPECT_FALSE(e.m_aJugadores[7].EsObstaculoActivo());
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


// A body box thinner than 0.4 m across y grows by 0.4 m along y, away from the other corner: 0.3 m
// becomes 0.7 m, either way round; 0.5 m stays; a box with no y extent at all grows towards +y.
TEST(ContactoJugador, LaCajaDelgadaDelCuerpoSeEnsanchaEnY)
{
    struct Caso {
        float ay, by;  // the corners' y: `a` the one that moves
        float ayDespues;
    };
    const Caso casos[] = {
        {1.3f, 1.0f, 1.7f},   // 0.3 m, a above b: a goes up
        {1.0f, 1.3f, 0.6f},   // 0.3 m, a below b: a goes down
        {1.5f, 1.0f, 1.5f},   // 0.5 m: as it was
        {-2.0f, -2.0f, -1.6f},  // no extent: towards +y
        {0.0f, 0.0f, 0.4f},
    };
    for (const Caso& c : casos) {
        C3DPoint a(3.0f, c.ay, 1.8f);
        const C3DPoint b(2.0f, c.by, 0.0f);
        CJugadorSim::EnsancharCajaCuerpo(a, b);
        EXPECT_NEAR(a.y, c.ayDespues, 1e-5f) << c.ay << " against " << c.by;
        EXPECT_FLOAT_EQ(a.x, 3.0f);
        EXPECT_FLOAT_EQ(a.z, 1.8f);
    }
}

// The ball against a player's body, his figure standing: chest-high it comes back off him, slowly
// (at most a fifth of its speed and his), his the last touch, no longer anybody's pass; at 0.6 m it
// goes by (the body's box meets only balls above 0.8 m). Neither the ball's last player nor its
// designated receiver is in its way. The goalkeeper's own block meets it whoever played it last,
// and a rival's shot so turned is a save. In the middle of a strike his body is not in its way (a
// reception, a kick of kind 11 whose target is still to be set, a strike chosen and still to come);
// a kind-11 kick whose target is set is no such strike, and the ball meets his body. The goalkeeper
// blocks with his body in a dive or a parry as in any record but his own kicks and throws.
TEST(ContactoJugador, ElBalonRebotaEnElCuerpo)
{
    enum Golpeo { kNinguno, kRecepcion, kPieSinObjetivo, kPieConObjetivo, kPendiente, kEstirada, kDesvio, kSaquePortero };
    struct Caso {
        const char* nombre;
        int indice;    // in the home side: 0 the goalkeeper, at (-47.5, 0) in his area
        float alto;    // the ball's height, coming at him along -x at 0.6 m a tick
        int suyo;      // 0 the ball a rival's pass to a team-mate of his, 1 his own last touch, 2 his pass to receive
        Golpeo golpeo;  // the strike his figure is in
        bool choca, parada;
    };
    const Caso casos[] = {
        {"chest-high into an outfield player", 6, 1.2f, 0, kNinguno, true, false},
        {"0.6 m up: below his body's box", 6, 0.6f, 0, kNinguno, false, false},
        {"his own last touch", 6, 1.2f, 1, kNinguno, false, false},
        {"the ball to be received by him", 6, 1.2f, 2, kNinguno, false, false},
        {"a rival's shot into the goalkeeper", 0, 1.2f, 0, kNinguno, true, true},
        {"the goalkeeper's own last touch: his own block", 0, 1.2f, 1, kNinguno, true, false},
        {"in a reception record", 6, 1.2f, 0, kRecepcion, false, false},
        {"in a kind-11 kick whose target is to be set", 6, 1.2f, 0, kPieSinObjetivo, false, false},
        {"in a kind-11 kick whose target is set", 6, 1.2f, 0, kPieConObjetivo, true, false},
        {"a strike chosen, its kick to come", 6, 1.2f, 0, kPendiente, false, false},
        {"a rival's shot into the goalkeeper in a dive", 0, 1.2f, 0, kEstirada, true, true},
        {"a rival's shot into the goalkeeper in a parry", 0, 1.2f, 0, kDesvio, true, true},
        {"a rival's shot into the goalkeeper in his goal kick", 0, 1.2f, 0, kSaquePortero, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        EnJuegoEnFilas(s);
        CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[c.indice];
        CJugadorSim& rival = s.m_aEquipos[1].m_aJugadores[9];
        CJugadorSim& companero = s.m_aEquipos[0].m_aJugadores[8];
        const C3DPoint donde(c.indice == 0 ? -47.5f : -20.0f, 0.0f, 0.0f);
        j.PonerPosicion(donde);
        j.m_fRumbo = 0.0f;  // facing the ball
        j.MoverFigura();
        CFiguraJugador* f = j.Figura();
        ASSERT_NE(f, nullptr);
        if (c.golpeo != kNinguno && c.golpeo != kPendiente) {
            // A record of each kind: 12, 11, 11, 16, 19, 17.
            struct {
                Golpeo golpeo;
                int registro, tipo;
            } const kRegistros[] = {{kRecepcion, 146, 12}, {kPieSinObjetivo, 97, 11}, {kPieConObjetivo, 97, 11},
                                    {kEstirada, 243, 16},  {kDesvio, -1, 19},         {kSaquePortero, 230, 17}};
            int registro = -1, tipo = -1;
            for (const auto& r : kRegistros)
                if (r.golpeo == c.golpeo) {
                    registro = r.registro;
                    tipo = r.tipo;
                }
            for (int r = 0; registro < 0 && r < kNumAnimacionesCatalogo; ++r)
                if (RegistroCatalogo(r) && RegistroCatalogo(r)->nTipo == tipo)
                    registro = r;
            ASSERT_GE(registro, 0);
            ASSERT_EQ(RegistroCatalogo(registro)->nTipo, tipo);
            ASSERT_TRUE(f->PonerAnimacion(registro, true, false));
            f->AvanzarAnimacion(false, true);
            ASSERT_EQ(f->RegistroActual(), registro);
        }
        f->m_vObjetivoBalon = c.golpeo == kPieConObjetivo ? C3DPoint(30.0f, 10.0f, 0.0f) : C3DPoint();
        f->m_bGolpePendiente = c.golpeo == kPendiente ? 1 : 0;
        CBalon& b = s.m_Balon;
        b.SoltarPoseedor();
        b.ColocarEn(C3DPoint(donde.x + 2.0f, 0.0f, c.alto));
        b.Lanzar(C3DPoint(-0.6f, 0.0f, 0.0f), 0.0f);
        CJugadorSim& ultimo = c.suyo == 1 ? j : (c.suyo == 2 ? companero : rival);
        b.PonerUltimoJugador(&ultimo);
        b.m_pReceptorDesignado = c.suyo == 2 ? &j : (c.suyo == 0 ? &companero : nullptr);
        b.m_pTirador = c.suyo == 0 ? &rival : nullptr;
        const int paradas = j.m_pEquipo->m_nParadas;
        const int rebotes = j.m_pEquipo->m_nRebotesCuerpo;
        bool choca = false;
        for (int i = 0; i < 8 && !choca; ++i) {
            b.Move();
            choca = j.ChoqueCuerpo(false);
        }
        EXPECT_EQ(choca, c.choca);
        EXPECT_EQ(j.m_pEquipo->m_nParadas, paradas + (c.parada ? 1 : 0));
        EXPECT_EQ(j.m_pEquipo->m_nRebotesCuerpo, rebotes + (c.choca ? 1 : 0));
        if (c.choca) {
            EXPECT_EQ(b.m_pUltimoJugador, &j);
            EXPECT_EQ(b.m_pReceptorDesignado, nullptr);
            EXPECT_GT(b.m_vVel.x, 0.0f) << "back the way it came";
            EXPECT_LE(b.m_vVel.Modulo(), std::max(0.2f, (0.6f + j.m_fVelocidad) * 0.2f) + 0.02f);
        } else {
            EXPECT_LT(b.m_vVel.x, -0.5f) << "on its way";
            EXPECT_LT(b.m_vPos.x, donde.x) << "past him";
        }
    }
}

// A ball somebody holds meets nobody's body: one in a goalkeeper's hands is not knocked out of them
// by a man it passes, nor is one carried at a rival's feet turned away from him. The same step of
// the ball through a man's chest, loose, turns off him.
TEST(ContactoJugador, ElBalonSujetoNoRebotaEnNingunCuerpo)
{
    enum Quien { kSuelto, kEnManos, kAlPie };
    const struct {
        const char* nombre;
        Quien quien;
        bool choca;
    } casos[] = {
        {"loose", kSuelto, true},
        {"in the rival goalkeeper's hands", kEnManos, false},
        {"at a rival's feet", kAlPie, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        EnJuegoEnFilas(s);
        CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[6];
        const C3DPoint donde(-20.0f, 0.0f, 0.0f);
        j.PonerPosicion(donde);
        j.m_fRumbo = 0.0f;
        j.MoverFigura();
        ASSERT_NE(j.Figura(), nullptr);
        CBalon& b = s.m_Balon;
        b.SoltarPoseedor();
        CJugadorSim& rival = s.m_aEquipos[1].m_aJugadores[c.quien == kEnManos ? 0 : 9];
        if (c.quien != kSuelto) {
            b.PonerPoseedor(&rival);
            b.m_bEnManos = c.quien == kEnManos ? 1 : 0;
        }
        b.PonerUltimoJugador(&rival);
        // One step of the ball through his chest, 1.2 m up, along -x.
        b.m_vAntes = C3DPoint(donde.x + 0.6f, 0.0f, 1.2f);
        b.m_vPos = C3DPoint(donde.x - 0.6f, 0.0f, 1.2f);
        b.m_vVel = C3DPoint(-1.2f, 0.0f, 0.0f);
        const int rebotes = j.m_pEquipo->m_nRebotesCuerpo;
        EXPECT_EQ(j.ChoqueCuerpo(false), c.choca);
        EXPECT_EQ(j.m_pEquipo->m_nRebotesCuerpo, rebotes + (c.choca ? 1 : 0));
        if (!c.choca) {
            EXPECT_EQ(b.m_pPoseedor, &rival) << "still his";
            EXPECT_EQ(b.m_pUltimoJugador, &rival);
            EXPECT_FLOAT_EQ(b.m_vVel.x, -1.2f) << "not turned";
        }
    }
}

}  // namespace

namespace {

// Open play; player 6 of the home side stands at `x` on the centre line facing +x, everybody else
// far off, the ball loose far away.
struct ContactoPrueba {
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CBalon& b = s.m_Balon;
    CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[6];
    explicit ContactoPrueba(float x)
    {
        simtest::JuegoConTodosLejos(s);
        b.SoltarPoseedor();
        b.ColocarEn(C3DPoint(40.0f, -30.0f, 0.0f));
        j.PonerPosicion(C3DPoint(x, 0.0f, 0.0f));
        j.m_fRumbo = 0.0f;
        j.m_nEspera = 0;
        j.MoverFigura();
    }
};

// The contact step takes a loose ball at his feet: within 0.7 m of him (measured from his feet to
// the ball's centre, its height counted) and at most 0.5 m up. Each case at a threshold.
TEST(ContactoJugador, ElPasoDeContactoTomaElBalonASusPies)
{
    struct Caso {
        const char* nombre;
        float d, z;  // ahead of him along the ground, height of the ball's centre
        bool tomado;
    };
    const Caso casos[] = {
        {"0.68 m ahead on the ground: 0.6905 m from his feet", 0.68f, kRadioBalon, true},
        {"0.69 m ahead on the ground: 0.7004 m from his feet", 0.69f, kRadioBalon, false},
        {"0.4 m ahead, 0.5 m up", 0.4f, 0.5f, true},                // 0.640 m
        {"0.4 m ahead, 0.51 m up", 0.4f, 0.51f, false},
        {"0.6 m ahead, 0.35 m up: 0.695 m from his feet", 0.6f, 0.35f, true},
        {"0.6 m ahead, 0.37 m up: 0.705 m from his feet", 0.6f, 0.37f, false},
    };
    for (const Caso& c : casos) {
        ContactoPrueba t(0.0f);
        t.b.ColocarEn(C3DPoint(c.d, 0.0f, c.z));
        t.b.m_vVel = C3DPoint();
        t.b.m_pUltimoToque = t.b.m_pUltimoJugador = nullptr;
        const bool jugado = t.j.ContactoBalon();
        EXPECT_EQ(jugado, c.tomado) << c.nombre;
        EXPECT_EQ(t.b.m_pUltimoToque == &t.j || t.b.m_pPoseedor == &t.j, c.tomado) << c.nombre;
    }
}

// A ball rolling to him from 4 m ahead at 0.4 m a tick: his figure's reception record is started
// within 30 m of the halfway line, not from 30 m on, nor in the block after his penalty kick.
TEST(ContactoJugador, ElIntentoDeControlSoloEnLosSesentaMetrosCentrales)
{
    struct Caso {
        const char* nombre;
        float x;
        float bloqueo;
        bool recibe;
    };
    const Caso casos[] = {
        {"29.9 m from the halfway line", 29.9f, 0.0f, true},
        {"30 m from it", 30.0f, 0.0f, false},
        {"-29.9 m", -29.9f, 0.0f, true},
        {"-30 m", -30.0f, 0.0f, false},
        {"in the block after his penalty kick", 29.9f, 1.0f, false},
    };
    for (const Caso& c : casos) {
        ContactoPrueba t(c.x);
        t.j.m_fBloqueoContacto = c.bloqueo;
        t.b.ColocarEn(C3DPoint(c.x + 4.0f, 0.0f, kRadioBalon));
        t.b.Lanzar(C3DPoint(-0.4f, 0.0f, 0.0f), 0.0f);
        t.b.m_pUltimoToque = t.b.m_pUltimoJugador = nullptr;
        bool recibe = false;
        for (int k = 0; k < 12 && !recibe; ++k) {
            t.j.ContactoBalon();
            recibe = t.j.m_nGolpeFigura == CJugadorSim::kGolpeRecepcion;
            t.b.Move();
        }
        EXPECT_EQ(recibe, c.recibe) << c.nombre;
    }
}

// The same ball rolling to him at the centre spot: the contact step starts his figure's reception
// record for a man a device drives as for the computer's, unless he holds the pass, shot or lob
// button (5, 4, 6); another button does not stop it.
TEST(ContactoJugador, ElIntentoDeControlDelHombreDelMandoSalvoConBotonDeGolpe)
{
    struct Caso {
        const char* nombre;
        bool usuario;
        int boton;  // held on his device, -1 none
        bool recibe;
    };
    const Caso casos[] = {
        {"the computer's", false, -1, true},       {"the user's, no button", true, -1, true},
        {"the user's, button 5", true, 5, false},  {"the user's, button 4", true, 4, false},
        {"the user's, button 6", true, 6, false},  {"the user's, button 7", true, 7, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ContactoPrueba t(0.0f);
        CEquipoSim& e = t.s.m_aEquipos[0];
        e.m_bHumano = c.usuario ? 1 : 0;
        t.s.m_abEquipoMando[0] = c.usuario ? 0 : 255;
        e.m_nControladores = c.usuario ? 1 : 0;
        e.m_apControlado[0] = c.usuario ? &t.j : nullptr;
        e.m_nTicksInactivo = 0;
        ASSERT_EQ(t.j.ControladoPorHumano(), c.usuario);
        for (int n = 0; n < 8; ++n)
            t.s.m_abTeclas[0][n] = n == c.boton ? 1 : 0;
        t.b.ColocarEn(C3DPoint(4.0f, 0.0f, kRadioBalon));
        t.b.Lanzar(C3DPoint(-0.4f, 0.0f, 0.0f), 0.0f);
        t.b.m_pUltimoToque = t.b.m_pUltimoJugador = nullptr;
        bool recibe = false;
        for (int k = 0; k < 12 && !recibe; ++k) {
            t.j.ContactoBalon();
            recibe = t.j.m_nGolpeFigura == CJugadorSim::kGolpeRecepcion;
            t.b.Move();
        }
        EXPECT_EQ(recibe, c.recibe);
    }
}

// The same ball rolling to him: the control attempt starts his figure's reception record, and
// once it plays it starts no other; the record holds him (the attempt refuses) until it frees him
// at its first contact frame + 2, where the attempt answers that his control is under way. A
// player waiting to play the ball again starts one as well; facing a ball in a keeper's hands he
// never does.
TEST(ContactoJugador, ElIntentoDeControlConSuRegistroEnCurso)
{
    struct Caso {
        const char* nombre;
        int espera;
        bool enManos;
        bool recibe;
    };
    const Caso casos[] = {
        {"free to play it", 0, false, true},
        {"a tick still to wait", 1, false, true},
        {"the ball in a keeper's hands", 0, true, false},
    };
    for (const Caso& c : casos) {
        ContactoPrueba t(0.0f);
        t.b.ColocarEn(C3DPoint(4.0f, 0.0f, kRadioBalon));
        t.b.Lanzar(C3DPoint(-0.4f, 0.0f, 0.0f), 0.0f);
        t.b.m_pUltimoToque = t.b.m_pUltimoJugador = nullptr;
        t.b.m_bEnManos = c.enManos ? 1 : 0;
        bool recibe = false;
        for (int k = 0; k < 12 && !recibe; ++k) {
            t.j.m_nEspera = c.espera;
            recibe = t.j.IntentarControlBalon();
            if (!recibe)
                t.b.Move();
        }
        EXPECT_EQ(recibe, c.recibe) << c.nombre;
        if (!recibe)
            continue;
        CFiguraJugador* f = t.j.Figura();
        ASSERT_NE(f, nullptr);
        const int registro = f->RegistroActual();
        EXPECT_EQ(f->TipoActual(), 12) << c.nombre;
        EXPECT_EQ(t.j.m_nGolpeFigura, CJugadorSim::kGolpeRecepcion) << c.nombre;
        const CAnimacionSim* a = f->m_pAnimaciones->ObtenerAnimacion(registro);
        ASSERT_NE(a, nullptr);
        const int primero = a->GetPrimerContacto();
        ASSERT_LE(primero + 2, a->GetUltimoContacto());
        t.b.Move();
        for (const auto& [frame, libre] : {std::pair{primero + 1, false}, std::pair{primero + 2, true}}) {
            f->m_Esq.SetFrameCnt(frame);
            ASSERT_LE(f->PuntoBalonActual().z, 0.12f) << "his foot meets it low";
            EXPECT_EQ(t.j.IntentarControlBalon(), libre) << c.nombre << ", frame " << frame;
            EXPECT_EQ(f->RegistroActual(), registro) << c.nombre << ": no other record is started";
        }
    }
}

// His reception record started on a ball rolling to him from 4 m ahead, and posed at its first
// contact frame + 2, where it frees him again: the attempt then answers by its refusals alone.
CFiguraJugador* RecepcionEnCurso(ContactoPrueba& t)
{
    t.b.ColocarEn(C3DPoint(4.0f, 0.0f, kRadioBalon));
    t.b.Lanzar(C3DPoint(-0.4f, 0.0f, 0.0f), 0.0f);
    t.b.m_pUltimoToque = t.b.m_pUltimoJugador = nullptr;
    bool empezada = false;
    for (int k = 0; k < 12 && !empezada; ++k) {
        empezada = t.j.IntentarControlBalon();
        if (!empezada)
            t.b.Move();
    }
    CFiguraJugador* f = t.j.Figura();
    if (!empezada || !f)
        return nullptr;
    const CAnimacionSim* a = f->m_pAnimaciones->ObtenerAnimacion(f->RegistroActual());
    if (!a)
        return nullptr;
    f->m_Esq.SetFrameCnt(a->GetPrimerContacto() + 2);
    return f;
}

// His reception under way, the ball then held by a rival a metre ahead of him: the attempt answers
// for it only while its holder has not played it (his touch last, another's play last: a first-time
// striker holding it in his record), never once his own play is its last, nor for a ball in a
// keeper's hands.
TEST(ContactoJugador, ElIntentoDeControlSobreUnBalonSujeto)
{
    struct Caso {
        const char* nombre;
        bool poseedor;       // a rival holds it
        bool jugadaAjena;    // the last play is another's than the holder's
        bool enManos;
        bool recibe;
    };
    const Caso casos[] = {
        {"loose", false, false, false, true},
        {"held, another's play last", true, true, false, true},
        {"held, the holder's own play last", true, false, false, false},
        {"in a keeper's hands, another's play last", true, true, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ContactoPrueba t(0.0f);
        ASSERT_NE(RecepcionEnCurso(t), nullptr);
        if (c.poseedor) {
            CJugadorSim& rival = t.s.m_aEquipos[1].m_aJugadores[c.enManos ? 0 : 7];
            CJugadorSim& pasador = t.s.m_aEquipos[1].m_aJugadores[8];
            rival.PonerPosicion(C3DPoint(1.0f, 0.0f, 0.0f));
            t.b.PonerPoseedor(&rival);
            t.b.ColocarEn(C3DPoint(1.0f, 0.0f, kRadioBalon));
            t.b.m_pUltimoToque = &rival;
            t.b.m_pUltimoJugador = c.jugadaAjena ? &pasador : &rival;
            t.b.m_bEnManos = c.enManos ? 1 : 0;
        }
        EXPECT_EQ(t.j.IntentarControlBalon(), c.recibe);
    }
}

// His reception under way, the ball then lying still aside of where he will be 30 ticks on: the
// attempt answers for it up to 6 m from there, and beyond only for a ball played to him.
TEST(ContactoJugador, ElIntentoDeControlHastaSeisMetrosDeDondeEstara)
{
    struct Caso {
        float aparte;
        bool receptor;
        bool recibe;
    };
    const Caso casos[] = {
        {5.99f, false, true},
        {6.01f, false, false},
        {6.01f, true, true},
        {20.0f, true, true},
    };
    for (const Caso& c : casos) {
        ContactoPrueba t(0.0f);
        ASSERT_NE(RecepcionEnCurso(t), nullptr);
        const C3DPoint p = t.j.PosicionExtrapolada(30);
        t.b.m_vVel = C3DPoint();
        t.b.ColocarEn(C3DPoint(p.x, p.y + c.aparte, kRadioBalon));
        t.b.m_pReceptorDesignado = c.receptor ? &t.j : nullptr;
        ASSERT_TRUE(t.b.DentroDelCampo());
        EXPECT_EQ(t.j.IntentarControlBalon(), c.recibe) << c.aparte << " m aside, receiver " << c.receptor;
    }
}

// His reception under way near the touchline, the ball lying still where its own step left it
// (and then, in some cases, put elsewhere within the tick, with no step of its own): the attempt
// answers for a ball that lay inside the pitch at that step, its edge being the touchline plus
// the ball's radius.
TEST(ContactoJugador, ElIntentoDeControlPorDondeDejoElBalonSuUltimoPaso)
{
    struct Caso {
        const char* nombre;
        float paso;     // beyond the touchline plus the ball's radius at its step
        bool movido;    // then put back 0.5 m inside, or 0.5 m out, with no step
        bool recibe;
    };
    const Caso casos[] = {
        {"on the edge at its step", 0.0f, false, true},
        {"just beyond it", 0.02f, false, false},
        {"beyond it, then put back inside", 0.02f, true, false},
        {"on the edge, then put beyond it", 0.0f, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ContactoPrueba t(0.0f);
        ASSERT_NE(RecepcionEnCurso(t), nullptr);
        const float borde = t.s.m_fMitadAncho + kRadioBalon;
        t.j.PonerPosicion(C3DPoint(0.0f, borde - 2.0f, 0.0f));
        const C3DPoint p = t.j.PosicionExtrapolada(30);
        ASSERT_LT(std::fabs(borde - p.y), 5.0f);
        t.b.m_vVel = C3DPoint();
        t.b.ColocarEn(C3DPoint(p.x, borde + c.paso, kRadioBalon));
        t.b.Move();
        if (c.movido)
            t.b.ColocarEn(C3DPoint(p.x, c.paso > 0.0f ? borde - 0.5f : borde + 0.5f, kRadioBalon));
        EXPECT_EQ(t.j.IntentarControlBalon(), c.recibe);
    }
}

// A low ball rolling away behind him as he faces +x: chasing it (action 28) after his run for it
// raised the chase's flag, his figure turns straight towards it, a sixth of the turn in the tick,
// with no turn record; the chase asked again after the run clears the flag, and the same wide
// turn is a turn record's, the heading left to it.
TEST(ContactoJugador, ElPerseguidorDeUnBalonRasoGiraDirectoHaciaEl)
{
    constexpr float kGrado = 3.14159265f / 180.0f;
    for (const bool marca : {true, false}) {
        SCOPED_TRACE(marca ? "the flag raised" : "the chase asked again");
        ContactoPrueba t(0.0f);
        CFiguraJugador* f = t.j.Figura();
        ASSERT_NE(f, nullptr);
        const float antes = f->AnguloOrientacion();
        t.b.ColocarEn(C3DPoint(-6.0f, 1.0f, kRadioBalon));
        t.b.Lanzar(C3DPoint(-0.2f, 0.0f, 0.0f), 0.0f);
        t.j.PonerAccion(28, 150);
        t.j.BuscarBalon();
        if (!marca)
            t.j.PonerAccion(28, 150);
        t.j.MoverFigura();
        const float giro = std::fabs(ANGLE::Normalizar(f->AnguloOrientacion() - antes));
        if (marca) {
            EXPECT_GT(giro, 20.0f * kGrado);
            EXPECT_LT(giro, 31.0f * kGrado);  // a sixth of a turn under 180 degrees
            EXPECT_FALSE(f->GiroEnCurso());
        } else {
            EXPECT_LT(giro, 1e-4f) << "the heading left to the turn record";
            EXPECT_TRUE(f->GiroEnCurso());
        }
    }
}

// Taking a loose ball half a metre ahead of him, his figure on its running gait (a contact window
// over every frame): a ball just struck is refused unless he is the goalkeeper or the restart
// taker; a ball held by a rival or on a forced course is refused; a record without a window (his
// figure standing, kind 5) refuses it. Taken, his plan is 0 after a team-mate's touch and 2 after a
// rival's or nobody's, and the one who touched it last is credited with a pass received or a ball
// lost.
TEST(ContactoJugador, TomarBalonPorSusCondicionesYSuCuenta)
{
    enum Ultimo { kNadie, kCompanero, kRival };
    struct Caso {
        const char* nombre;
        int indice;       // home side: 0 the goalkeeper
        int bloqueo;      // the ball's block ticks
        bool ejecutor;    // he is the restart taker
        bool retenido;    // a rival holds it
        bool guiado;      // it is on a forced course
        int tipo;         // his figure's kind (0 the running gait)
        Ultimo ultimo;
        bool tomado;
        int plan;         // his plan afterwards (when taken)
    };
    const Caso casos[] = {
        {"a team-mate's pass", 6, 0, false, false, false, 0, kCompanero, true, 0},
        {"a rival's pass", 6, 0, false, false, false, 0, kRival, true, 2},
        {"nobody's ball", 6, 0, false, false, false, 0, kNadie, true, 2},
        {"just struck: one block tick left", 6, 1, false, false, false, 0, kCompanero, false, 0},
        {"just struck, the goalkeeper", 0, 1, false, false, false, 0, kRival, true, 2},
        {"just struck, the restart taker", 6, 1, true, false, false, 0, kCompanero, true, 0},
        {"held by a rival", 6, 0, false, true, false, 0, kRival, false, 0},
        {"on a forced course", 6, 0, false, false, true, 0, kRival, false, 0},
        {"his figure standing (kind 5, no window)", 6, 0, false, false, false, 5, kRival, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ContactoPrueba t(0.0f);
        CJugadorSim& j = t.s.m_aEquipos[0].m_aJugadores[c.indice];
        if (c.indice != 6) {
            j.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
            j.m_fRumbo = 0.0f;
            j.MoverFigura();
        }
        CFiguraJugador* f = j.Figura();
        ASSERT_NE(f, nullptr);
        if (f->TipoActual() != c.tipo) {
            ASSERT_TRUE(f->JugarHastaActual(f->ElegirDeTipo(c.tipo), c.tipo));
        }
        ASSERT_EQ(f->TipoActual(), c.tipo);
        CJugadorSim& companero = t.s.m_aEquipos[0].m_aJugadores[8];
        CJugadorSim& rival = t.s.m_aEquipos[1].m_aJugadores[9];
        t.b.ColocarEn(C3DPoint(0.5f, 0.0f, 0.0f));
        t.b.Lanzar(C3DPoint(-0.1f, 0.0f, 0.0f), 0.0f);
        t.b.m_pUltimoToque = t.b.m_pUltimoJugador = nullptr;
        if (c.ultimo != kNadie)
            t.b.PonerUltimoJugador(c.ultimo == kCompanero ? &companero : &rival);
        if (c.retenido)
            t.b.PonerPoseedor(&rival);
        if (c.guiado)
            t.b.GuiarHacia(10, C3DPoint(0.0f, 1.0f, 0.0f));
        t.b.m_nTicksBloqueo = c.bloqueo;
        t.s.m_pEjecutor = c.ejecutor ? &j : nullptr;
        j.m_nJugadaPrevista = 7;
        j.m_nTicksBalon = 50;
        f->m_bPaseLargoPlaneado = 1;
        const uint32_t recibidos = companero.m_anEstadisticas[kEstPasesRecibidos];
        const uint32_t perdidos = rival.m_anEstadisticas[kEstBalonesPerdidos];
        EXPECT_EQ(j.TomarBalon(), c.tomado);
        EXPECT_EQ(t.b.m_pPoseedor == &j, c.tomado);
        if (c.retenido) {
            EXPECT_EQ(t.b.m_pPoseedor, &rival);
        }
        // (A goalkeeper's take credits nobody.)
        const bool cuenta = c.tomado && c.indice != 0;
        const uint32_t recibido = cuenta && c.ultimo == kCompanero ? 1 : 0, perdido = cuenta && c.ultimo == kRival ? 1 : 0;
        EXPECT_EQ(companero.m_anEstadisticas[kEstPasesRecibidos], recibidos + recibido);
        EXPECT_EQ(rival.m_anEstadisticas[kEstBalonesPerdidos], perdidos + perdido);
        if (c.tomado) {
            EXPECT_EQ(j.m_nJugadaPrevista, c.plan);
            EXPECT_EQ(j.m_nTicksBalon, 0);
            EXPECT_EQ(f->m_bPaseLargoPlaneado, 0) << "no lofted ball planned any more";
        } else {
            EXPECT_EQ(j.m_nJugadaPrevista, 7);
            EXPECT_EQ(f->m_bPaseLargoPlaneado, 1);
        }
    }
}

// Taking the ball cuts out a rival's pass: the ball's receiver goes, and the commentary hears of
// it four times in ten when he takes it at the last frame of his record (an outfield player in open
// play); never earlier in the record, nor for a team-mate's pass or the goalkeeper. The mark of a
// first-time pass he is shaping keeps the receiver; a mark without a strike pending is dropped.
TEST(ContactoJugador, TomarBalonCortaElPaseYLoAnuncia)
{
    struct Caso {
        const char* nombre;
        int indice;
        bool receptorRival;  // the ball is meant for a rival (else for a team-mate)
        bool ultimoFotograma;
        bool marca, golpePendiente;
        int minimo, maximo;  // reports over 200 takes
        bool receptorQueda;
    };
    const Caso casos[] = {
        {"a rival's pass, at the record's last frame", 6, true, true, false, false, 55, 105, false},
        {"a rival's pass, earlier in the record", 6, true, false, false, false, 0, 0, false},
        {"a team-mate's pass, at the last frame", 6, false, true, false, false, 0, 0, false},
        {"the goalkeeper, at the last frame", 0, true, true, false, false, 0, 0, false},
        {"his mark with a strike pending", 6, false, false, true, true, 0, 0, true},
        {"his mark, no strike pending", 6, false, false, true, false, 0, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ContactoPrueba t(0.0f);
        CJugadorSim& j = t.s.m_aEquipos[0].m_aJugadores[c.indice];
        if (c.indice != 6) {
            j.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
            j.MoverFigura();
        }
        CFiguraJugador* f = j.Figura();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->JugarHastaActual(f->ElegirDeTipo(0), 0));
        CJugadorSim& receptor = t.s.m_aEquipos[c.receptorRival ? 1 : 0].m_aJugadores[9];
        int avisos = 0;
        for (int vez = 0; vez < 200; ++vez) {
            t.b.SoltarPoseedor();
            t.b.ColocarEn(C3DPoint(0.5f, 0.0f, 0.0f));
            t.b.Lanzar(C3DPoint(-0.1f, 0.0f, 0.0f), 0.0f);
            t.b.m_pReceptorDesignado = &receptor;
            const CAnimacionSim* a = f->m_pAnimaciones->ObtenerAnimacion(f->RegistroActual());
            ASSERT_NE(a, nullptr);
            f->m_Esq.SetFrameCnt(c.ultimoFotograma ? a->GetNumFrames() - 1 : 0);
            j.m_bMarcaHecha = c.marca ? 1 : 0;
            f->m_bGolpePendiente = c.golpePendiente ? 1 : 0;
            t.s.m_Sonido.m_nBloque32Equipo = 0;
            t.s.m_Sonido.m_nBloque32Valor = 0;
            ASSERT_TRUE(j.TomarBalon());
            if (t.s.m_Sonido.m_nBloque32Equipo != 0) {
                ++avisos;
                EXPECT_EQ(t.s.m_Sonido.m_nBloque32Equipo, 1);
                EXPECT_EQ(t.s.m_Sonido.m_nBloque32Valor, 2u);
            }
            EXPECT_EQ(t.b.m_pReceptorDesignado == &receptor, c.receptorQueda);
        }
        EXPECT_GE(avisos, c.minimo);
        EXPECT_LE(avisos, c.maximo);
    }
}

// A ball lying still 0.15 m ahead of him is taken at his feet by the contact step: standing (kind 5,
// no window) his figure is given its stand with the ball (kind 6) at once and steered to the point
// 2 m ahead; turning (kind 7, no window) it is put on a gait (kind 0 or, with the ball, 1); on a
// gait it keeps its record.
TEST(ContactoJugador, ElBalonTomadoAlPiePoneLaFiguraConElBalon)
{
    struct Caso {
        int tipo;
        int tipoDespues1, tipoDespues2;  // either
        bool objetivo;                    // steered 2 m ahead
    };
    const Caso casos[] = {{5, 6, 6, true}, {7, 0, 1, false}, {0, 0, 0, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        ContactoPrueba t(0.0f);
        CFiguraJugador* f = t.j.Figura();
        ASSERT_NE(f, nullptr);
        if (f->TipoActual() != c.tipo) {
            ASSERT_TRUE(f->JugarHastaActual(f->ElegirDeTipo(c.tipo), c.tipo));
        }
        const int registro = f->RegistroActual();
        f->m_vObjetivo = C3DPoint(-9.0f, -9.0f, 0.0f);
        t.b.ColocarEn(C3DPoint(0.15f, 0.0f, 0.0f));
        t.b.m_vVel = C3DPoint();
        t.b.m_pUltimoToque = t.b.m_pUltimoJugador = nullptr;
        EXPECT_TRUE(t.j.ContactoBalon());
        EXPECT_EQ(t.b.m_pPoseedor, &t.j);
        const int tipo = f->TipoActual();
        EXPECT_TRUE(tipo == c.tipoDespues1 || tipo == c.tipoDespues2) << tipo;
        if (c.tipo == 0) {
            EXPECT_EQ(f->RegistroActual(), registro);
        }
        const C3DPoint m = f->m_Malla.Posicion();
        const float h = f->AnguloOrientacion();
        const C3DPoint delante(m.x + 2.0f * std::cos(h), m.y + 2.0f * std::sin(h), 0.0f);
        if (c.objetivo) {
            EXPECT_LT(f->m_vObjetivo.Distancia(delante), 1e-4f);
        }
    }
}

// A loose ball at his feet (lying still within 0.2 m of him along the ground, or within 0.7 m of
// his feet and at most 0.5 m up) is taken there first: his standing figure is given its stand with
// the ball, and nothing more happens in that tick (the ball at rest with him, no shot, his chase
// still his action). His first decision with it is made in his next tick's decision step. Through
// on goal 10 m into their half he keeps it: told to him as his then (action 29). Otherwise it is
// played on from his foot at once, no record shaped first: the shot within 24 m of their goal (at
// the default length; just beyond, through on goal, he keeps it), the clearance 10 m from his own
// with a rival on him, the ball played on in his own half with a rival on him. Just outside each of
// the three limits the ball is not his at all.
// Their goalkeeper stands on his line; their other men stand 3 m behind him towards halfway, 15 m
// or more aside.
TEST(ContactoJugador, ElBalonASusPiesSeTomaYSuPrimeraDecisionLoJuegaOLoGuarda)
{
    enum Juego { kNoEsSuyo, kGuarda, kJuegaSigue, kTira };
    struct Caso {
        const char* nombre;
        float delante, alto;  // the ball ahead of his feet along the ground, its centre's height
        float desdeMeta;      // his distance from their goal line
        bool rivalCerca;      // a rival 2 m off
        Juego juego;
    };
    const float suelo = kRadioBalon;
    const Caso casos[] = {
        {"still 0.15 m ahead, 10 m into their half, through: kept", 0.15f, suelo, 42.5f, false, kGuarda},
        {"still 0.19 m ahead and 0.6 m up, 12 m from their goal: shot", 0.19f, 0.6f, 12.0f, false, kTira},
        {"still 0.15 m ahead, 23.8 m from their goal: shot", 0.15f, suelo, 23.8f, false, kTira},
        {"still 0.15 m ahead, 24.2 m from their goal, through: kept", 0.15f, suelo, 24.2f, false, kGuarda},
        {"still 0.21 m ahead and 0.6 m up: not his", 0.21f, 0.6f, 12.0f, false, kNoEsSuyo},
        {"0.68 m ahead on the ground, his own half, a rival on him: played on", 0.68f, suelo, 60.0f, true, kJuegaSigue},
        {"0.69 m ahead on the ground (0.7004 m from his feet): not his", 0.69f, suelo, 60.0f, true, kNoEsSuyo},
        {"0.4 m ahead and 0.5 m up, 10 m from his own goal, a rival on him: cleared", 0.4f, 0.5f, 95.0f, true,
         kJuegaSigue},
        {"0.4 m ahead and 0.51 m up: not his", 0.4f, 0.51f, 95.0f, true, kNoEsSuyo},
    };
    ASSERT_FLOAT_EQ(CJugadorSim::AlcanceTiroPrimera(CSimulador::kTicksMitadDefecto), 24.0f);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ContactoPrueba t(0.0f);
        t.s.m_nTicksMitad = CSimulador::kTicksMitadDefecto;
        const C3DPoint meta = t.j.PorteriaRival();
        const float sentido = meta.x > 0.0f ? 1.0f : -1.0f;
        const float x = meta.x - sentido * c.desdeMeta;
        t.j.PonerPosicion(C3DPoint(x, 0.0f, 0.0f));
        t.j.m_fRumbo = sentido > 0.0f ? 0.0f : 3.14159265f;
        t.j.MoverFigura();
        CEquipoSim& ellos = t.s.m_aEquipos[1];
        ellos.m_aJugadores[0].PonerPosicion(C3DPoint(meta.x, 0.0f, 0.0f));
        for (int i = 1; i < ellos.m_nNumJugadores; ++i)
            ellos.m_aJugadores[i].PonerPosicion(C3DPoint(x - sentido * 3.0f, 15.0f + 1.5f * static_cast<float>(i), 0.0f));
        if (c.rivalCerca)
            ellos.m_aJugadores[6].PonerPosicion(C3DPoint(x + sentido * 2.0f, 0.5f, 0.0f));
        t.s.m_aEquipos[0].RecalcularTactica();
        ellos.RecalcularTactica();
        t.j.PonerAccion(28, 150);
        CFiguraJugador* f = t.j.Figura();
        ASSERT_NE(f, nullptr);
        if (f->TipoActual() != 5) {
            ASSERT_TRUE(f->JugarHastaActual(f->ElegirDeTipo(5), 5));
        }
        t.b.ColocarEn(C3DPoint(x + sentido * c.delante, 0.0f, c.alto));
        t.b.m_vVel = C3DPoint();
        t.b.m_pUltimoToque = t.b.m_pUltimoJugador = nullptr;
        CEquipoSim& nos = t.s.m_aEquipos[0];
        const int tiros = nos.m_nTiros;
        const bool jugado = t.j.ContactoBalon();
        if (c.juego == kNoEsSuyo) {
            EXPECT_FALSE(jugado);
            EXPECT_EQ(t.b.m_pPoseedor, nullptr);
            EXPECT_EQ(t.b.m_pUltimoJugador, nullptr);
            EXPECT_EQ(t.b.m_vVel.Modulo(), 0.0f);
            EXPECT_EQ(f->TipoActual(), 5) << "his figure still stands without it";
            continue;
        }
        ASSERT_TRUE(jugado);
        EXPECT_EQ(t.b.m_pUltimoJugador, &t.j);
        EXPECT_EQ(f->TipoActual(), 6) << "taken first: his standing figure stands with the ball";
        // The take's tick: his, nothing decided yet.
        EXPECT_EQ(t.b.m_pPoseedor, &t.j);
        EXPECT_EQ(nos.m_nTiros, tiros);
        EXPECT_EQ(t.j.m_nAccion, 28) << "not yet told the ball is his";
        EXPECT_LT(t.b.m_vVel.ModuloXY(), 0.05f);
        // His next tick decides.
        t.j.Mover();
        EXPECT_EQ(nos.m_nTiros - tiros, c.juego == kTira ? 1 : 0);
        EXPECT_EQ(t.j.m_nFramePase, 0) << "no pass shaped from his feet";
        EXPECT_EQ(t.j.m_nFrameTiro, 0) << "no shot shaped from his feet";
        if (c.juego == kGuarda) {
            EXPECT_EQ(t.b.m_pPoseedor, &t.j);
            EXPECT_EQ(t.j.m_nAccion, 29);
            EXPECT_LT(t.b.m_vVel.ModuloXY(), 0.05f);
        } else {
            EXPECT_EQ(t.b.m_pPoseedor, nullptr);
            EXPECT_GT(t.b.m_vVel.Modulo(), 0.1f);
        }
    }
}

// A ball taken at his feet whose first decision he never comes to make is his all the same: in the
// match the user plays, the take by a computer-run man of the user's side hands him the user's
// input, so in his next tick his buttons have him (no shot from 12 m, though the computer would
// strike it there) and the ball is told to him as his at the end of his decision step (action 29,
// every other man's action run out). A ball he has lost before that tick is not told to him.
TEST(ContactoJugador, LaTomaQueNoLlegaADecidirSeLeDaComoSuya)
{
    for (const bool pierde : {false, true}) {
        SCOPED_TRACE(pierde ? "lost before his tick" : "kept to his tick");
        CPartidoPrueba p(COpcionesPartido::kModo3D);
        CSimulador& s = *p.sim;
        simtest::JuegoConTodosLejos(s);
        CEquipoSim& e = s.m_aEquipos[0];
        e.m_bHumano = 1;
        e.m_nControladores = 1;
        e.m_apControlado[0] = &e.m_aJugadores[7];
        CJugadorSim& j = e.m_aJugadores[6];
        const C3DPoint meta = j.PorteriaRival();
        const float sentido = meta.x > 0.0f ? 1.0f : -1.0f;
        const float x = meta.x - sentido * 12.0f;
        j.PonerPosicion(C3DPoint(x, 0.0f, 0.0f));
        j.m_fRumbo = sentido > 0.0f ? 0.0f : 3.14159265f;
        j.m_nEspera = 0;
        j.MoverFigura();
        CFiguraJugador* f = j.Figura();
        ASSERT_NE(f, nullptr);
        if (f->TipoActual() != 5) {
            ASSERT_TRUE(f->JugarHastaActual(f->ElegirDeTipo(5), 5));
        }
        j.PonerAccion(28, 150);
        CJugadorSim& otro = e.m_aJugadores[8];
        otro.PonerAccion(24, 150);
        CBalon& b = s.m_Balon;
        b.SoltarPoseedor();
        b.ColocarEn(C3DPoint(x + sentido * 0.15f, 0.0f, kRadioBalon));
        b.m_vVel = C3DPoint();
        b.m_pUltimoToque = b.m_pUltimoJugador = nullptr;
        const int tiros = e.m_nTiros;
        ASSERT_TRUE(j.ContactoBalon());
        ASSERT_EQ(b.m_pPoseedor, &j);
        ASSERT_EQ(e.m_apControlado[0], &j) << "the take hands him the user's input";
        EXPECT_EQ(j.m_nAccion, 28);
        EXPECT_LT(otro.m_nTicksAccion, otro.m_nDuracionAccion) << "nobody told of it yet";
        if (pierde) {
            b.SoltarPoseedor();
            b.PonerPoseedor(&e.m_aJugadores[9]);
        }
        j.Mover();
        EXPECT_EQ(e.m_nTiros, tiros) << "no computer decision for the user's man";
        if (pierde) {
            EXPECT_NE(j.m_nAccion, 29) << "not told of a ball he no longer has";
            continue;
        }
        EXPECT_EQ(b.m_pPoseedor, &j);
        EXPECT_EQ(j.m_nAccion, 29) << "told the ball is his";
        EXPECT_EQ(otro.m_nTicksAccion, otro.m_nDuracionAccion) << "the others' actions run out with the ball his";
    }
}

// The goalkeeper runs the contact step too, and only its take at his feet is his: a ball lying
// still 0.15 m ahead of him is taken unless it threatens his area (he stands in it, a rival touched
// it last and it was not played to him: his block's), and then his with the ball at his feet
// (action 13), not in his hands. Side 0's goal is at x = -52.5, its area ends at x = -36.
TEST(ContactoJugador, ElPorteroTomaASusPiesElBalonQueNoAmenazaSuArea)
{
    struct Caso {
        const char* nombre;
        float x;         // where he stands
        float delante;   // the ball ahead of his feet along the ground
        bool deRival;    // a rival touched it last, else a team-mate
        bool aEl;        // played to him
        bool tomado;
    };
    const Caso casos[] = {
        {"a team-mate's ball in his area: taken", -48.0f, 0.15f, false, false, true},
        {"a team-mate's ball 0.68 m ahead: taken", -48.0f, 0.68f, false, false, true},
        {"a team-mate's ball 0.69 m ahead: not his", -48.0f, 0.69f, false, false, false},
        {"a rival's ball in his area: his block's", -48.0f, 0.15f, true, false, false},
        {"a rival's ball played to him in his area: taken", -48.0f, 0.15f, true, true, true},
        {"a rival's ball with him just outside his area: taken", -35.9f, 0.15f, true, false, true},
        {"a rival's ball with him just inside his area: his block's", -36.3f, 0.15f, true, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ContactoPrueba t(0.0f);
        CJugadorSim& portero = t.s.m_aEquipos[0].m_aJugadores[0];
        portero.PonerPosicion(C3DPoint(c.x, 0.0f, 0.0f));
        portero.m_fRumbo = 0.0f;
        portero.m_nEspera = 0;
        portero.MoverFigura();
        CFiguraJugador* f = portero.Figura();
        ASSERT_NE(f, nullptr);
        if (f->TipoActual() != 5) {
            ASSERT_TRUE(f->JugarHastaActual(f->ElegirDeTipo(5), 5));
        }
        portero.PonerAccion(c.aEl ? 11 : 3, 15);
        CJugadorSim& ultimo = c.deRival ? t.s.m_aEquipos[1].m_aJugadores[9] : t.s.m_aEquipos[0].m_aJugadores[4];
        t.b.ColocarEn(C3DPoint(c.x + c.delante, 0.0f, kRadioBalon));
        t.b.m_vVel = C3DPoint();
        t.b.PonerUltimoJugador(&ultimo);
        t.b.m_pReceptorDesignado = c.aEl ? &portero : nullptr;
        ASSERT_EQ(portero.AmenazaEnArea(), c.deRival && !c.aEl && c.x < -36.0f);
        const bool tomado = portero.ContactoBalon();
        EXPECT_EQ(tomado, c.tomado);
        EXPECT_EQ(t.b.m_pPoseedor, c.tomado ? &portero : nullptr);
        EXPECT_FALSE(t.b.m_bEnManos);
        if (!c.tomado)
            continue;
        EXPECT_EQ(portero.m_nAccion, 13);
        EXPECT_EQ(f->TipoActual(), 6) << "his standing figure stands with the ball";
        EXPECT_LT(t.b.m_vVel.ModuloXY(), 0.05f) << "kept, not played on";
    }
}

// In the match the user plays, a take by a computer-run man of the user's side hands him the
// user's input (the team's roles dealt again); watched, nobody's input moves. The user's own player
// meeting a ball lying still at his feet takes it as anybody does: his figure standing (kind 5) is
// given its stand with the ball (kind 6).
TEST(ContactoJugador, LaTomaRepartePapelesYElUsuarioTomaComoTodos)
{
    for (const int modo : {COpcionesPartido::kModo3D, COpcionesPartido::kModoVer3D}) {
        SCOPED_TRACE(modo);
        CPartidoPrueba p(modo);
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        s.PonerEstado(CSimulador::kJuego);
        CEquipoSim& e = s.m_aEquipos[0];
        e.m_bHumano = 1;
        e.m_nControladores = 1;
        e.m_apControlado[0] = &e.m_aJugadores[7];
        CJugadorSim& j = e.m_aJugadores[6];
        j.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
        j.m_fRumbo = 0.0f;
        j.MoverFigura();
        CFiguraJugador* f = j.Figura();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->JugarHastaActual(f->ElegirDeTipo(0), 0));
        CBalon& b = s.m_Balon;
        b.SoltarPoseedor();
        b.ColocarEn(C3DPoint(0.5f, 0.0f, 0.0f));
        b.m_vVel = C3DPoint();
        ASSERT_TRUE(j.TomarBalon());
        EXPECT_EQ(e.m_apControlado[0], modo == COpcionesPartido::kModo3D ? &j : &e.m_aJugadores[7]);
    }
    CPartidoPrueba p(COpcionesPartido::kModo3D);
    CSimulador& s = *p.sim;
    s.m_nPeriodo = 0;
    s.PonerEstado(CSimulador::kJuego);
    CEquipoSim& e = s.m_aEquipos[0];
    for (int lado = 0; lado < 2; ++lado)
        for (int i = 0; i < s.m_aEquipos[lado].m_nNumJugadores; ++i)
            s.m_aEquipos[lado].m_aJugadores[i].PonerPosicion(C3DPoint(-40.0f + 3.0f * i, 30.0f - 4.0f * lado, 0.0f));
    e.m_bHumano = 1;
    s.m_abEquipoMando[0] = 0;
    for (int i = 1; i < 4; ++i)
        s.m_abEquipoMando[i] = 255;
    CJugadorSim& j = e.m_aJugadores[7];
    e.m_nControladores = 1;
    e.m_apControlado[0] = &j;
    e.m_nTicksInactivo = 0;
    j.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
    j.m_fRumbo = 0.0f;
    j.m_nEspera = 0;
    j.MoverFigura();
    CFiguraJugador* f = j.Figura();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(j.BajoControlUsuario());
    if (f->TipoActual() != 5) {
        ASSERT_TRUE(f->JugarHastaActual(f->ElegirDeTipo(5), 5));
    }
    CBalon& b = s.m_Balon;
    b.SoltarPoseedor();
    b.ColocarEn(C3DPoint(0.15f, 0.0f, 0.0f));
    b.m_vVel = C3DPoint();
    b.m_pUltimoToque = b.m_pUltimoJugador = nullptr;
    j.ControlHumano();
    EXPECT_EQ(b.m_pPoseedor, &j);
    EXPECT_EQ(f->TipoActual(), 6);
}

// The player's own ball operations act on the ball he holds only: a ball another holds or nobody
// holds is neither stopped nor moved by him. His release lets go only of his own ball, and a
// goalkeeper's takes it out of his hands (his own only); a launch sends whatever ball, and lets it
// go when asked.
TEST(ContactoJugador, ParaColocaLanzaYSueltaSoloSuBalon)
{
    enum Quien { kEl, kOtro, kNadie };
    struct Caso {
        const char* nombre;
        int indice;  // home side: 0 the goalkeeper
        Quien poseedor;
        bool manos;  // the ball in the goalkeeper's hands
    };
    const Caso casos[] = {
        {"his", 6, kEl, false},
        {"a rival's", 6, kOtro, false},
        {"nobody's", 6, kNadie, false},
        {"the goalkeeper's, in his hands", 0, kEl, true},
        {"the goalkeeper's, at his feet", 0, kEl, false},
        {"in a rival goalkeeper's hands", 0, kOtro, true},
    };
    const C3DPoint sitio(3.0f, 4.0f, 0.3f), vel(0.2f, 0.1f, 0.05f);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ContactoPrueba t(0.0f);
        CJugadorSim& j = t.s.m_aEquipos[0].m_aJugadores[c.indice];
        CJugadorSim& otro = t.s.m_aEquipos[1].m_aJugadores[c.manos ? 0 : 6];
        const bool suyo = c.poseedor == kEl;
        auto preparar = [&] {
            t.b.SoltarPoseedor();
            t.b.ColocarEn(C3DPoint(1.0f, 1.0f, 0.1f));
            t.b.Lanzar(vel, 0.0f);
            if (c.poseedor != kNadie)
                t.b.PonerPoseedor(suyo ? &j : &otro);
            t.b.m_bEnManos = c.manos ? 1 : 0;
        };
        preparar();
        j.BloquearBalon();
        EXPECT_EQ(t.b.m_vVel.Modulo2() == 0.0f, suyo) << "stopped";
        preparar();
        j.ColocarBalon(sitio);
        EXPECT_EQ(t.b.m_vPos.Distancia(sitio) < 1e-5f, suyo) << "placed";
        preparar();
        j.SoltarBalon();
        EXPECT_EQ(t.b.m_pPoseedor == nullptr, suyo || c.poseedor == kNadie) << "released";
        EXPECT_EQ(t.b.m_bEnManos != 0, c.manos && !suyo) << "out of the hands";
        preparar();
        j.LanzarBalon(C3DPoint(0.0f, 0.3f, 0.1f), 0.02f, true);
        EXPECT_FLOAT_EQ(t.b.m_vVel.y, 0.3f);
        EXPECT_EQ(t.b.m_pPoseedor == nullptr, suyo || c.poseedor == kNadie) << "launched and let go";
        preparar();
        j.LanzarBalon(C3DPoint(0.0f, 0.3f, 0.1f), 0.0f, false);
        EXPECT_EQ(t.b.m_pPoseedor != nullptr, c.poseedor != kNadie) << "launched, kept";
    }
}

// The time to meet a point is reckoned from the way his body faces, not his motion heading: a
// resting point 10 m along his body's way is met at a sprint while his heading points back, and one
// behind his body (45 degrees or more off it) at a run while his heading points at it. His run of the tick turns his body's way
// to where it heads.
TEST(ContactoJugador, TiempoInterceptacionSegunElRumboDeSuCuerpo)
{
    struct Caso {
        const char* nombre;
        float cuerpo, rumbo;  // his body's heading and his motion heading
        float px;             // the resting point on the x axis
        int ticks;
    };
    const float pi = 3.1415927f;
    const Caso casos[] = {
        // 1 + 9.7 / 0.356279 = 28 ticks at a sprint; 1 + 9.7 / 0.203588 = 48 at a run.
        {"ahead of his body, his heading back", 0.0f, pi, 10.0f, 28},
        {"behind his body, his heading at it", pi, 0.0f, 10.0f, 48},
        {"ahead of both", 0.0f, 0.0f, 10.0f, 28},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        CJugadorSim& j = p.sim->m_aEquipos[0].m_aJugadores[6];
        j.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
        j.m_fRumbo = c.rumbo;
        j.m_fRumboCuerpo = c.cuerpo;
        j.m_fVelocidad = 0.3f;
        j.m_vDestino = C3DPoint(10.0f, 0.0f, 0.0f);
        C3DPoint q(c.px, 0.0f, 0.0f);
        EXPECT_EQ(j.TiempoInterceptacion(q, C3DPoint()), c.ticks) << c.nombre;
    }
    CPartidoPrueba p;
    CJugadorSim& j = p.sim->m_aEquipos[0].m_aJugadores[6];
    simtest::JuegoConTodosLejos(*p.sim);
    j.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
    j.m_fRumboCuerpo = 0.0f;
    j.m_bMovido = 0;
    j.AvanzarHacia(C3DPoint(0.0f, 5.0f, 0.0f), false);
    EXPECT_NEAR(j.m_fRumboCuerpo, pi / 2.0f, 1e-5f) << "his run's way";
}

}  // namespace
