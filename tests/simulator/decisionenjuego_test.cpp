// The goalkeeper's open-play tick: when he reacts to the ball at all (its distance, his own half,
// who holds it and whether it is urgent), what each movement mode's reaction does, and the user's
// control he hands on.
#include <gtest/gtest.h>

#include "entorno_simulador.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

using simtest::CPartidoPrueba;

// These tests draw from the thread's generator outside a match: they leave it as they found it.
class DecisionEnJuegoPortero : public ::testing::Test {
protected:
    void TearDown() override { klb_srand(m_nEstado); }
    uint32_t m_nEstado = klb_rand_estado();
};

// Open play in the first period: side 0 defends the goal at (-52.5, 0) on a 105 x 68 pitch. Its
// goalkeeper stands where a case puts him and guards his goal (action 4: mode 15, or 16 when the
// ball threatens his area); everybody else stands far off on the other wing.
struct PorteroPrueba : simtest::CJuegoPrueba<CPartidoPrueba> {
    CJugadorSim& portero = nos.m_aJugadores[0];
    PorteroPrueba(const C3DPoint& sitio, const C3DPoint& balon)
    {
        simtest::JuegoAbierto(
            s, [](int lado, float i) { return C3DPoint(30.0f + 2.0f * i, 30.0f - 3.0f * lado, 0.0f); }, balon, 1);
        ellos.m_aJugadores[0].PonerPosicion(C3DPoint(52.5f, 0.0f, 0.0f));
        portero.PonerPosicion(sitio);
        portero.m_bSinDesplazamiento = 0;
        portero.PonerAccion(4, 1000);
        portero.m_vObjetivoBalon = C3DPoint(1.0f, 2.0f, 3.0f);
        // His action moves him no further in this tick.
        portero.m_bMovido = 1;
        b.PonerBloqueo(0);
    }
};

TEST_F(DecisionEnJuegoPortero, ReaccionaSoloAlBalonCercanoYDentroDeSuCampo)
{
    struct Caso {
        const char* nombre;
        C3DPoint sitio, balon;
        bool reacciona;
    };
    const Caso casos[] = {
        {"exactly 40 m away: no reaction", {-52.5f, 0.0f, 0.0f}, {-12.5f, 0.0f, 0.0f}, false},
        {"just under 40 m", {-52.5f, 0.0f, 0.0f}, {-12.6f, 0.0f, 0.0f}, true},
        {"on the halfway line: not in his half", {-38.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false},
        {"just inside his half", {-38.0f, 0.0f, 0.0f}, {-0.05f, 0.0f, 0.0f}, true},
        {"on the touchline: not inside the box", {-40.0f, 20.0f, 0.0f}, {-30.0f, 34.0f, 0.0f}, false},
        {"just inside the touchline", {-40.0f, 20.0f, 0.0f}, {-30.0f, 33.9f, 0.0f}, true},
        {"in the other half, near", {-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, false},
        {"beyond his own goal line", {-52.0f, 0.0f, 0.0f}, {-53.0f, 0.5f, 0.0f}, false},
    };
    for (const Caso& c : casos) {
        PorteroPrueba t(c.sitio, c.balon);
        const int r = t.portero.DecisionEnJuegoPortero();
        EXPECT_EQ(r, c.reacciona ? 15 : CJugadorSim::kSinReaccion) << c.nombre;
        // Mode 15's reaction clears his strike target.
        EXPECT_EQ(t.portero.m_vObjetivoBalon.x == 0.0f, c.reacciona) << c.nombre;
    }
}

// A held ball is his to react to only when it is urgent: within 25 m (strictly), or its holder's
// figure plays a strike record of kind 13 or 15, one of kind 11 whose strike target is still unset,
// or has a strike pending; never a team-mate's. A holder without a figure strikes as his shot or
// pass under way shows it.
TEST_F(DecisionEnJuegoPortero, QuienTieneElBalonYLaUrgencia)
{
    struct Caso {
        const char* nombre;
        bool companero;    // a team-mate holds it, else an opponent
        float x;           // where the holder stands, on the centre line
        int tipo;          // the kind of the record his figure plays (0: he stands)
        bool conObjetivo;  // its strike target set
        bool pendiente;    // a strike pending
        bool reacciona;
    };
    const Caso casos[] = {
        {"a team-mate 10 m away", true, -42.5f, 0, false, false, false},
        {"a team-mate shooting", true, -42.5f, 13, false, false, false},
        {"an opponent 30 m away, not striking", false, -22.5f, 0, false, false, false},
        {"an opponent exactly 25 m away", false, -27.5f, 0, false, false, false},
        {"an opponent just within 25 m", false, -27.6f, 0, false, false, true},
        {"an opponent 30 m away in a kind-13 strike", false, -22.5f, 13, false, false, true},
        {"an opponent 30 m away in a kind-15 strike", false, -22.5f, 15, true, false, true},
        {"an opponent 30 m away in a kind-11 strike, no target yet", false, -22.5f, 11, false, false, true},
        {"an opponent 30 m away in a kind-11 strike, its target set", false, -22.5f, 11, true, false, false},
        {"an opponent 30 m away in a kind-10 strike", false, -22.5f, 10, true, false, false},
        {"an opponent 30 m away in a kind-10 strike pending", false, -22.5f, 10, true, true, true},
        {"an opponent 30 m away running with it, a strike pending", false, -22.5f, 1, false, true, true},
    };
    for (const Caso& c : casos) {
        PorteroPrueba t(C3DPoint(-52.5f, 0.0f, 0.0f), C3DPoint(c.x, 0.0f, 0.0f));
        CJugadorSim& h = c.companero ? t.nos.m_aJugadores[5] : t.ellos.m_aJugadores[5];
        h.PonerPosicion(C3DPoint(c.x, 0.0f, 0.0f));
        h.m_fRumbo = c.companero ? 0.0f : 3.14159f;
        CFiguraJugador* f = h.Figura();
        ASSERT_NE(f, nullptr) << c.nombre;
        if (c.tipo != 0) {
            ASSERT_TRUE(f->JugarHastaActual(f->ElegirDeTipo(c.tipo), c.tipo)) << c.nombre;
        }
        f->m_vObjetivoBalon = c.conObjetivo ? C3DPoint(-50.0f, 1.0f, 0.5f) : C3DPoint();
        f->m_bGolpePendiente = c.pendiente ? 1 : 0;
        t.b.PonerPoseedor(&h);
        t.portero.PonerAccion(1, 0);
        const int r = t.portero.DecisionEnJuegoPortero();
        // His action ran all the same: action 1 chose another.
        EXPECT_NE(t.portero.m_nAccion, 1) << c.nombre;
        EXPECT_EQ(r != CJugadorSim::kSinReaccion, c.reacciona) << c.nombre;
        EXPECT_EQ(t.b.m_pPoseedor, &h) << c.nombre;
    }
    // Without a figure: his shot or pass under way.
    struct SinFigura {
        int tiro, pase;
        bool reacciona;
    };
    for (const SinFigura& c : {SinFigura{0, 0, false}, SinFigura{3, 0, true}, SinFigura{0, 4, true}}) {
        PorteroPrueba t(C3DPoint(-52.5f, 0.0f, 0.0f), C3DPoint(-22.5f, 0.0f, 0.0f));
        CJugadorSim& h = t.ellos.m_aJugadores[5];
        h.PonerPosicion(C3DPoint(-22.5f, 0.0f, 0.0f));
        h.m_Figura.m_p.reset();
        t.b.PonerPoseedor(&h);
        h.m_nFrameTiro = c.tiro;
        h.m_nFramePase = c.pase;
        const int r = t.portero.DecisionEnJuegoPortero();
        EXPECT_EQ(r != CJugadorSim::kSinReaccion, c.reacciona) << "shot " << c.tiro << ", pass " << c.pase;
    }
}

// A ball 0.4 m in front of him in his area, rolling at his goal too fast for him to go and fetch it:
// a team-mate's is not his to handle (mode 15), and no record of his meets a ball so near, so his
// step leaves it alone and it comes to his feet, where his take makes it his (never into his
// hands); a rival's shot is his to save (mode 16): caught or beaten, never kicked away by foot.
TEST_F(DecisionEnJuegoPortero, UnPaseAtrasLlegaASusPiesYUnTiroSeAtaja)
{
    for (const bool deCompanero : {true, false}) {
        bool atajado = false;
        for (uint32_t semilla = 1; semilla <= 12; ++semilla) {
            PorteroPrueba t(C3DPoint(-50.0f, 0.0f, 0.0f), C3DPoint(-49.6f, 0.0f, 0.0f));
            klb_srand(semilla);
            CJugadorSim& ultimo = deCompanero ? t.nos.m_aJugadores[3] : t.ellos.m_aJugadores[9];
            t.b.Lanzar(C3DPoint(-0.2f, 0.0f, 0.0f), 0.0f);
            t.b.PonerUltimoJugador(&ultimo);
            if (!deCompanero)
                t.b.m_pTirador = &ultimo;
            const int paradas = t.nos.m_nParadas;
            const int lanzamientos = t.b.m_nLanzamientos;
            const int r = t.portero.DecisionEnJuegoPortero();
            if (deCompanero) {
                EXPECT_EQ(r, 15);
                EXPECT_EQ(t.b.m_nLanzamientos, lanzamientos) << semilla;
                EXPECT_EQ(t.b.m_pUltimoJugador, &ultimo) << semilla;
                EXPECT_LT(t.b.m_vVel.x, 0.0f) << semilla;
                EXPECT_EQ(t.portero.m_nRegistroGolpeFigura, -1) << semilla;
                EXPECT_TRUE(t.portero.ContactoBalon()) << semilla;
                EXPECT_EQ(t.b.m_pPoseedor, &t.portero) << semilla;
                EXPECT_FALSE(t.b.m_bEnManos) << semilla;
                EXPECT_EQ(t.nos.m_nParadas, paradas);
            } else {
                EXPECT_EQ(r, 16);
                const bool enManos = t.b.m_pPoseedor == &t.portero && t.b.m_bEnManos;
                EXPECT_TRUE(enManos || t.portero.m_nEspera == 40) << semilla;
                EXPECT_LE(t.b.m_vVel.x, 0.0f) << semilla;
                atajado = atajado || enManos;
            }
        }
        if (!deCompanero) {
            EXPECT_TRUE(atajado) << "a slow shot is held now and then";
        }
    }
}

// A ball played to him (action 11: mode 12) he does not kick on his way to it: the receiver's
// control attempt is never the goalkeeper's, and the ball at his feet is his by his take.
TEST_F(DecisionEnJuegoPortero, ElBalonQueLeJueganNoLoPateaSinoQueLoToma)
{
    PorteroPrueba t(C3DPoint(-30.0f, 0.0f, 0.0f), C3DPoint(-29.6f, 0.0f, 0.0f));
    CJugadorSim& companero = t.nos.m_aJugadores[3];
    t.b.Lanzar(C3DPoint(-0.1f, 0.0f, 0.0f), 0.0f);
    t.b.PonerUltimoJugador(&companero);
    t.b.m_pReceptorDesignado = &t.portero;
    t.portero.PonerAccion(11, 1000);
    const int lanzamientos = t.b.m_nLanzamientos;
    EXPECT_EQ(t.portero.DecisionEnJuegoPortero(), 12);
    EXPECT_EQ(t.b.m_nLanzamientos, lanzamientos);
    EXPECT_EQ(t.b.m_pUltimoJugador, &companero);
    EXPECT_TRUE(t.portero.ContactoBalon());
    EXPECT_EQ(t.b.m_pPoseedor, &t.portero);
    EXPECT_FALSE(t.b.m_bEnManos);
}

// Not free to act (a pass or shot of his under way, a penalty dive, down on the ground), his step
// ends before his action: it runs no tick of it and he does not react to the ball. Free, the action
// he has runs as it is, and only that: a slow loose ball in his area that he is nearest to leaves
// it as it was (no run to the ball put in its place), and so does the ball in his hands.
TEST_F(DecisionEnJuegoPortero, SinPoderActuarNoHaceNadaYSiPuedeSigueSuAccion)
{
    enum Prueba { kLibre, kPase, kTiro, kEnSuelo, kEstiradaPenalti, kEnManos };
    struct Caso {
        const char* nombre;
        Prueba prueba;
        bool actua;
    };
    const Caso casos[] = {
        {"free to act", kLibre, true},
        {"a pass of his under way", kPase, false},
        {"a shot of his under way", kTiro, false},
        {"down on the ground", kEnSuelo, false},
        {"a penalty dive going on", kEstiradaPenalti, false},
        {"the ball in his hands", kEnManos, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A slow loose ball in his area, 5 m in front of him, nobody nearer to it.
        PorteroPrueba t(C3DPoint(-50.0f, 0.0f, 0.0f), C3DPoint(-45.0f, 2.0f, 0.0f));
        t.b.Lanzar(C3DPoint(-0.05f, 0.0f, 0.0f), 0.0f);
        CJugadorSim& k = t.portero;
        switch (c.prueba) {
        case kLibre: break;
        case kPase: k.m_nFramePase = 3; break;
        case kTiro: k.m_nFrameTiro = 3; break;
        case kEnSuelo: k.m_nTipoAnimacion = CJugadorSim::kTipoEnSuelo; break;
        case kEstiradaPenalti: k.IniciarEstiradaPenalti(k.Posicion() + C3DPoint(0.0f, 3.0f, 0.0f), false); break;
        case kEnManos:
            t.b.ColocarEn(k.Posicion() + C3DPoint(0.3f, 0.0f, 1.0f));
            k.BalonEnManosPortero();
            k.PonerAccion(4, 1000);
            break;
        }
        const float y = k.m_fY;
        const int r = k.DecisionEnJuegoPortero();
        EXPECT_EQ(k.m_nAccion, 4);
        EXPECT_EQ(k.m_nTicksAccion, c.actua ? 1 : 0);
        if (!c.actua || c.prueba == kEnManos) {
            EXPECT_EQ(r, CJugadorSim::kSinReaccion);
        }
        if (c.prueba == kEstiradaPenalti) {
            EXPECT_GT(k.m_fY, y) << "his dive's step carries him towards its point";
        }
        if (c.prueba == kEnManos) {
            EXPECT_TRUE(t.b.m_bEnManos);
            EXPECT_EQ(t.b.m_pPoseedor, &k);
        }
    }
}

// A slow ball rolling to rest in his area, a kick's (no man of either side near it): his own
// action goes for it (action 1 gives 5, the chase of a kicked ball), and he has it at his feet in
// about the time his run there takes.
TEST_F(DecisionEnJuegoPortero, VaPorElBalonLentoDeSuArea)
{
    for (const float lejos : {2.0f, 5.0f, 8.0f, 12.0f}) {
        SCOPED_TRACE(testing::Message() << lejos << " m in front of him");
        PorteroPrueba t(C3DPoint(-50.0f, 0.0f, 0.0f), C3DPoint(-50.0f + lejos, 3.0f, 0.0f));
        t.portero.PonerAccion(1, 15);
        t.b.Lanzar(C3DPoint(0.02f, 0.0f, 0.0f), 0.0f);
        int tick = 0;
        for (; tick < 150 && t.b.m_pPoseedor != &t.portero; ++tick) {
            t.b.Move();
            t.portero.m_bMovido = 0;
            t.portero.DecisionEnJuegoPortero();
            t.portero.ContactoBalon();
            t.portero.MoverFigura();
        }
        EXPECT_EQ(t.b.m_pPoseedor, &t.portero);
        EXPECT_LE(tick, 15 + static_cast<int>(lejos * 4.0f));
    }
}

TEST_F(DecisionEnJuegoPortero, DejaElMandoDelUsuarioAlMasCercanoAlBalon)
{
    PorteroPrueba t(C3DPoint(-52.5f, 0.0f, 0.0f), C3DPoint(25.0f, 20.0f, 0.0f));
    t.nos.m_nControladores = 1;
    t.nos.PonerEnRanura(0, &t.portero);
    ASSERT_EQ(t.portero.IndiceControlHumano(), 0);
    t.portero.DecisionEnJuegoPortero();
    EXPECT_EQ(t.portero.IndiceControlHumano(), -1);
    // Slot 0 went to the outfield player nearest the ball: player 1 at (32, 30).
    CJugadorSim* mas = t.nos.MasCercano(t.b.m_vPos, false);
    ASSERT_NE(mas, nullptr);
    EXPECT_EQ(t.nos.m_apControlado[0], mas);
    EXPECT_NE(t.nos.m_apControlado[0], &t.portero);
}

}  // namespace
