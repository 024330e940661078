// Going for the ball in flight: which run a ball calls for (its flight's height, whether it is
// played to him, where it lies), when a ball counts as in flight at all, and where each run sends
// him.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "entorno_simulador.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

TEST(BuscarBalon, LaRamaPorLaAlturaElReceptorYLosBordes)
{
    struct Caso {
        const char* nombre;
        bool enVuelo;
        float x, y, altura;
        bool receptor;
        int esperada;
    };
    constexpr int kCentro = CJugadorSim::kBuscarAlCentro;
    constexpr int kRaso = CJugadorSim::kBuscarRaso;
    constexpr int kAlto = CJugadorSim::kBuscarAlto;
    constexpr int kInter = CJugadorSim::kBuscarInterceptar;
    const Caso casos[] = {
        {"no flight, low", false, 0.0f, 0.0f, 0.5f, true, CJugadorSim::kBuscarNada},
        {"no flight, high, beyond a touchline", false, 0.0f, 40.0f, 3.0f, false, CJugadorSim::kBuscarNada},
        {"receiver, just above 1 m", true, 0.0f, 0.0f, 1.01f, true, kAlto},
        {"receiver, just below 1 m", true, 0.0f, 0.0f, 0.99f, true, kRaso},
        {"receiver, 1 m exactly is low", true, 0.0f, 0.0f, 1.0f, true, kRaso},
        {"another, just above 1 m", true, 0.0f, 0.0f, 1.01f, false, kInter},
        {"another, just below 1 m", true, 0.0f, 0.0f, 0.99f, false, kRaso},
        {"low, just beyond x 50", true, 50.01f, 0.0f, 0.99f, false, kCentro | kRaso},
        {"low, just inside x 50", true, 49.99f, 0.0f, 0.99f, false, kRaso},
        {"low, just beyond x -50", true, -50.01f, 0.0f, 0.99f, true, kCentro | kRaso},
        {"low, just beyond y 34", true, 0.0f, 34.01f, 0.99f, false, kCentro | kRaso},
        {"low, just inside y -34", true, 0.0f, -33.99f, 0.99f, false, kRaso},
        {"low, just beyond y -34", true, 0.0f, -34.01f, 0.99f, true, kCentro | kRaso},
        {"1 m exactly beyond x 50 still tries for the centre", true, 50.01f, 0.0f, 1.0f, false, kCentro | kRaso},
        {"high beyond x 50: no try for the centre", true, 50.01f, 0.0f, 1.01f, false, kInter},
        {"high beyond y 34, receiver", true, 0.0f, 34.01f, 1.01f, true, kAlto},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CJugadorSim::RamaBuscarBalon(c.enVuelo, C3DPoint(c.x, c.y, 0.0f), c.altura, c.receptor), c.esperada)
            << c.nombre;
}

// Open play in the first period: side 0 defends the goal at (-52.5, 0). Everybody stands far off
// on the wings; the player under test stands at (10, 5).
struct BuscarPrueba : simtest::CJuegoPrueba<> {
    CJugadorSim& yo = nos.m_aJugadores[5];
    const C3DPoint marca{-7.0f, -7.0f, 0.0f};  // his motion target before the step
    BuscarPrueba()
    {
        simtest::JuegoAbierto(s, [](int lado, float i) { return C3DPoint(-30.0f + 3.0f * i, lado ? 30.0f : -30.0f, 0.0f); });
        yo.PonerPosicion(C3DPoint(10.0f, 5.0f, 0.0f));
        Preparar();
    }
    void Preparar()
    {
        yo.m_bMovido = 0;
        yo.m_bObjetivo = 0;
        yo.m_vObjetivo = marca;
        yo.m_fVelocidadDeseada = 0.5f;
    }
    bool Quieto() const
    {
        return yo.m_vObjetivo.x == marca.x && yo.m_vObjetivo.y == marca.y && yo.m_fVelocidadDeseada == 0.5f;
    }
};

// The ball's own flag: a kick sets it, and held or loose, rolling, stopped or come to rest (nobody
// has it yet) it stays until the ball is placed for a restart or is in the goalkeeper's hands; a
// ball never kicked is in no flight whoever strikes it from his feet. Out of flight the step does
// nothing.
TEST(BuscarBalon, CuandoElBalonEstaEnVuelo)
{
    enum Antes { kNada, kPatada, kPatadaYReposo, kPatadaYMovido, kPatadaYParado, kPatadaYSaque };
    struct Caso {
        const char* nombre;
        Antes antes;        // what the ball went through first
        int poseedor;       // -1 nobody, else a rival's index, given it after that
        int tipo;           // the holder's record kind
        bool enManos;       // the goalkeeper's hands hold it
        bool esperado;
    };
    const Caso casos[] = {
        {"placed, never kicked", kNada, -1, 0, false, false},
        {"rolling after a kick", kPatada, -1, 0, false, true},
        {"come to rest after a kick", kPatadaYReposo, -1, 0, false, true},
        {"kicked, then put elsewhere on its way", kPatadaYMovido, -1, 0, false, true},
        {"kicked, then stopped", kPatadaYParado, -1, 0, false, true},
        {"kicked, then placed for a restart", kPatadaYSaque, -1, 0, false, false},
        {"kicked, then in the goalkeeper's hands", kPatada, 0, 55, true, false},
        {"kicked, then at a dribbler's feet", kPatada, 7, 0, false, true},
        {"never kicked, struck from the feet", kNada, 7, 11, false, false},
        {"placed for a restart, then headed", kPatadaYSaque, 7, 15, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        BuscarPrueba t;
        if (c.antes != kNada)
            t.b.Lanzar(C3DPoint(0.3f, 0.0f, 0.0f), 0.0f);
        switch (c.antes) {
        case kPatadaYReposo: {
            int ticks = 0;
            for (; ticks < 400 && !t.b.Parado(); ++ticks) {
                EXPECT_TRUE(t.b.m_bBalonEnVuelo) << "still rolling";
                t.b.Move();
            }
            ASSERT_TRUE(t.b.Parado());
            break;
        }
        case kPatadaYMovido:
            t.b.ColocarEn(C3DPoint(3.0f, 2.0f, 0.0f));
            break;
        case kPatadaYParado:
            t.b.PonerBloqueo(0);
            break;
        case kPatadaYSaque:
            t.s.m_nEstado = CSimulador::kSaqueBanda;
            t.b.m_vPuntoSaque = C3DPoint(10.0f, 34.0f, 0.0f);
            t.b.ResetPosition();
            t.s.m_nEstado = CSimulador::kJuego;
            break;
        default:
            break;
        }
        if (c.poseedor >= 0) {
            CJugadorSim& h = t.ellos.m_aJugadores[c.poseedor];
            t.b.PonerPoseedor(&h);
            h.m_nTipoAnimacion = c.tipo;
            t.b.m_bEnManos = c.enManos ? 1 : 0;
        }
        EXPECT_EQ(CJugadorSim::BalonEnVuelo(t.b), c.esperado);
        // Out of flight the step leaves him as he was.
        t.yo.BuscarBalon();
        if (!c.esperado) {
            EXPECT_TRUE(t.Quieto());
            EXPECT_EQ(t.yo.m_bMovido, 0);
        }
        // The ball's own step ends a flight the hands took.
        t.b.Move();
        if (c.enManos) {
            EXPECT_FALSE(t.b.m_bBalonEnVuelo);
        }
    }
}

// Where each run sends him. The low run meets a ball rolling along y = 0 where it passes nearest
// him; a rival heading a high ball (his record of kind 15, the ball 1.8 m up at (20, 5)) he goes
// straight at unless it is played to him, when he shadows him 2 m off towards his own goal (the
// rivals touched it last) or theirs; at the rival's feet he stands his ground.
TEST(BuscarBalon, AdondeLoLlevaCadaRama)
{
    struct Caso {
        const char* nombre;
        bool receptor;
        bool rivalCabecea;  // else the ball rolls from the centre spot along +x
        float rivalX;       // where the heading rival stands (y 5)
        int ultimoToque;    // side of the last touch
        bool quieto;        // he stands his ground
        float x, y;         // else the point he makes for
    };
    const Caso casos[] = {
        {"low, not his: where its path passes nearest", false, false, 0.0f, 1, false, 10.0f, 0.0f},
        {"low, his: the same", true, false, 0.0f, 1, false, 10.0f, 0.0f},
        {"high, a rival heading it, not his: at the rival", false, true, 20.0f, 1, false, 20.0f, 5.0f},
        {"high, his, rivals touched last: 2 m towards his goal", true, true, 20.0f, 1, false, 18.0f, 5.0f},
        {"high, his, we touched last: 2 m towards theirs", true, true, 20.0f, 0, false, 22.0f, 5.0f},
        {"high, not his, the rival just over 1 m off", false, true, 11.01f, 1, false, 11.01f, 5.0f},
        {"high, not his, the rival just within 1 m", false, true, 10.99f, 1, true, 0.0f, 0.0f},
        {"high, his, the rival just within 1 m", true, true, 9.01f, 1, true, 0.0f, 0.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        BuscarPrueba t;
        t.b.m_nUltimoEquipo = c.ultimoToque;
        // A kicked ball, rolling on or come to the heading rival.
        t.b.Lanzar(C3DPoint(0.5f, 0.0f, 0.0f), 0.0f);
        if (c.rivalCabecea) {
            CJugadorSim& r = t.ellos.m_aJugadores[8];
            r.PonerPosicion(C3DPoint(c.rivalX, 5.0f, 0.0f));
            t.b.PonerPoseedor(&r);
            t.b.PonerPosicion(c.rivalX, 5.0f, 1.8f);
            r.m_nTipoAnimacion = 15;
        }
        t.b.m_nUltimoEquipo = c.ultimoToque;
        t.b.m_pReceptorDesignado = c.receptor ? &t.yo : nullptr;
        t.Preparar();
        t.yo.BuscarBalon();
        if (c.quieto) {
            EXPECT_EQ(t.yo.m_fVelocidadDeseada, 0.0f);
            EXPECT_EQ(t.yo.m_vObjetivo.x, t.marca.x);
            continue;
        }
        EXPECT_NEAR(t.yo.m_vObjetivo.x, c.x, 0.35f);
        EXPECT_NEAR(t.yo.m_vObjetivo.y, c.y, 0.05f);
        EXPECT_GT(t.yo.m_fVelocidadDeseada, 0.0f);
    }
}

// The chase's flag: his run for a low ball raises it, a high one leaves it as it was, and every
// request of a chase (the same chase asked again too) clears it. His figure turns straight onto its
// way only while both hold: a chase (action 28) and the flag.
TEST(BuscarBalon, LaCarreraRasaLevantaLaMarcaDeLaPersecucion)
{
    struct Caso {
        const char* nombre;
        float alto;          // the ball's rise a tick
        int accionDespues;   // asked after the run; 0 none
        bool marca;
        bool giroDirecto;
    };
    const Caso casos[] = {
        {"low: raised, in the chase", 0.0f, 0, true, true},
        {"high: not raised", 0.25f, 0, false, false},
        {"low, the chase asked again: cleared", 0.0f, 28, false, false},
        {"low, then another action: raised, but no chase", 0.0f, 24, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        BuscarPrueba t;
        CFiguraJugador figura(t.yo, 128);
        t.yo.PonerAccion(28, 150);
        ASSERT_EQ(t.yo.m_bPersecucionRasa, 0);
        t.b.Lanzar(C3DPoint(0.5f, 0.0f, c.alto), 0.0f);
        ASSERT_EQ(t.b.AlturaMaxima() > 1.0f, c.alto > 0.0f);
        t.yo.BuscarBalon();
        if (c.accionDespues)
            t.yo.PonerAccion(c.accionDespues, 15);
        EXPECT_EQ(t.yo.m_bPersecucionRasa != 0, c.marca);
        EXPECT_EQ(figura.GiroDirectoEnPersecucion(), c.giroDirecto);
    }
}

// A ball its holder meets in his strike record and holds through its contact frames goes where
// that strike is aimed: its last strike target becomes his first-time pass's or shot's point for
// whoever goes for it. A clearance (aimed nowhere), a header timed to a rival's kick, a ball held
// at his feet, and his own ball leave the kick's target as it was.
TEST(BuscarBalon, ElBalonQueSujetaUnRemateVaAdondeApunta)
{
    const C3DPoint antes(-40.0f, 20.0f, 0.0f);
    const C3DPoint apuntado(30.0f, -10.0f, 0.0f);
    struct Caso {
        const char* nombre;
        bool suyo;        // he is the holder himself
        bool remate;      // held through a strike record
        int primera;      // what it was chosen for
        bool conPunto;    // the holder's strike target is set
        bool cambia;
    };
    const Caso casos[] = {
        {"a team-mate's first-time pass", false, true, CJugadorSim::kPrimeraPase, true, true},
        {"a team-mate's first-time shot", false, true, CJugadorSim::kPrimeraTiro, true, true},
        {"a clearance, aimed nowhere", false, true, CJugadorSim::kPrimeraDespeje, false, false},
        {"a header timed to a kick", false, true, CJugadorSim::kPrimeraCabeceo, true, false},
        {"at his feet, no strike record", false, false, CJugadorSim::kPrimeraPase, true, false},
        {"his own strike", true, true, CJugadorSim::kPrimeraPase, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        BuscarPrueba t;
        t.b.Lanzar(C3DPoint(0.5f, 0.0f, 0.3f), 0.0f);
        t.b.m_vObjetivoGolpe = antes;
        CJugadorSim& h = c.suyo ? t.yo : t.nos.m_aJugadores[8];
        h.PonerPosicion(C3DPoint(20.0f, 5.0f, 0.0f));
        t.b.PonerPoseedor(&h);
        t.b.PonerPosicion(20.0f, 5.0f, 1.8f);
        h.m_nTipoAnimacion = 15;
        h.m_bRemateSujeto = c.remate ? 1 : 0;
        h.m_nPrimera = static_cast<uint8_t>(c.primera);
        // His record's hold names him as the ball's kicker.
        if (c.remate)
            t.b.m_pGolpeador = &h;
        h.m_vObjetivoBalon = c.conPunto ? apuntado : C3DPoint();
        ASSERT_TRUE(CJugadorSim::BalonEnVuelo(t.b));
        t.Preparar();
        t.yo.BuscarBalon();
        const C3DPoint esperado = c.cambia ? apuntado : antes;
        EXPECT_EQ(t.b.m_vObjetivoGolpe.x, esperado.x);
        EXPECT_EQ(t.b.m_vObjetivoGolpe.y, esperado.y);
    }
}

// A rival holding the high ball (a metre ahead of him) is striking it when his record is a
// strike's (kinds 11, 13, 15): then a man not meant for it goes straight at him. A pass of his
// under way in another record, or a dribble, is no strike: the man goes for the ball instead.
TEST(BuscarBalon, ElGolpeDelRivalSeLeePorSuRegistro)
{
    struct Caso {
        const char* nombre;
        int tipo;      // the rival's record kind
        int framePase; // his pass's frame counter (0 none)
        bool alRival;
    };
    const Caso casos[] = {
        {"a header (kind 15)", 15, 0, true},
        {"a pass record (kind 11)", 11, 0, true},
        {"a shot record (kind 13)", 13, 0, true},
        {"a pass under way in a dribble (kind 1)", 1, 5, false},
        {"a dribble (kind 1)", 1, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        BuscarPrueba t;
        t.b.Lanzar(C3DPoint(0.5f, 0.0f, 0.0f), 0.0f);
        CJugadorSim& r = t.ellos.m_aJugadores[8];
        r.PonerPosicion(C3DPoint(20.0f, 5.0f, 0.0f));
        t.b.PonerPoseedor(&r);
        t.b.PonerPosicion(21.0f, 5.0f, 1.8f);
        r.m_nTipoAnimacion = c.tipo;
        r.m_nFramePase = c.framePase;
        t.b.m_nUltimoEquipo = 1;
        t.b.m_pReceptorDesignado = nullptr;
        t.Preparar();
        t.yo.BuscarBalon();
        EXPECT_EQ(DistanciaSuelo(t.yo.m_vObjetivo, r.Posicion()) < 0.05f, c.alRival);
    }
}

// The pace to where a ball's path passes nearest him: its distance over the ticks to it plus one,
// never below a run (0.203588 m a tick); the low ball's run takes 0.7 of it when the ball reaches
// that point after him, the high ball's met on its path does not.
TEST(BuscarBalon, LaRapidezAlPasoDelBalon)
{
    struct Caso {
        float distancia;
        int tick;
        bool balonMasLejos;
        bool frenar;
        float esperada;
    };
    const Caso casos[] = {
        {2.0f, 9, false, true, 0.203588f},                     // 0.2 a tick is below a run
        {2.04f, 9, false, true, 0.204f},                       // just above it
        {3.0f, 4, false, true, 0.6f},
        {3.0f, 4, true, true, 0.42f},                          // the ball farther: 0.7 of it
        {3.0f, 4, true, false, 0.6f},                          // the high ball's run keeps it
        {2.0f, 9, true, true, 0.203588f * 0.7f},               // the run's floor is slowed too
        {0.0f, 0, false, true, 0.203588f},                     // at the point: a run
        {5.0f, 0, false, false, 5.0f},                         // tick 0: the whole distance
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(CJugadorSim::RapidezPasoBalon(c.distancia, c.tick, c.balonMasLejos, c.frenar), c.esperada, 1e-6f)
            << c.distancia << " m, tick " << c.tick << (c.balonMasLejos ? ", ball farther" : "")
            << (c.frenar ? ", low" : ", high");
}

// A high ball not his (the rival's strike not under way) is run for towards 0.1 of the ball's
// place and 0.9 of where it was played, before and after it bounces: (0, 0) and (30, -10) give
// (27, -9).
TEST(BuscarBalon, ElBalonAltoSeBuscaHaciaDondeSeJugo)
{
    for (bool botado : {false, true}) {
        SCOPED_TRACE(botado ? "after its bounce" : "in its first flight");
        BuscarPrueba t;
        t.b.Lanzar(C3DPoint(0.3f, -0.1f, 0.6f), 0.0f);
        t.b.m_vObjetivoGolpe = C3DPoint(30.0f, -10.0f, 0.0f);
        if (botado) {
            for (int n = 0; n < 300 && !t.b.HaBotado(); ++n)
                t.b.Move();
            ASSERT_TRUE(t.b.HaBotado());
        }
        const C3DPoint bp = t.b.m_vPos;
        t.Preparar();
        t.yo.BuscarBalon();
        EXPECT_NEAR(t.yo.m_vObjetivo.x, 0.1f * bp.x + 27.0f, 1e-3f);
        EXPECT_NEAR(t.yo.m_vObjetivo.y, 0.1f * bp.y - 9.0f, 1e-3f);
    }
}

// Running for a high ball not his, he faces it only near the halfway line: within 15 m of it, the
// line itself included, either way; beyond, he faces his way, unless his record is the one that
// turns him to the ball (kind 5), which faces it anywhere. The point he makes for (0.1 of the
// ball's place and 0.9 of where it was played) lies a metre to his side, near enough to slow to a
// step; the ball flies high from 8 m behind him along x.
// Where a man after a high ball runs facing it: within 15 m of the halfway line, or in the record
// that turns him to the ball.
struct CasoMitad {
    const char* nombre;
    float x;
    int tipo;  // his record's kind
    bool mira;
};
const CasoMitad kCasosMitad[] = {
    {"on the halfway line", 0.0f, 0, true},
    {"15 m from it exactly", 15.0f, 0, true},
    {"just beyond 15 m", 15.01f, 0, false},
    {"15 m on the other side", -15.0f, 0, true},
    {"just beyond 15 m on the other side", -15.01f, 0, false},
    {"far off, turning to the ball", 30.0f, CJugadorSim::kTipoGiroBalon, true},
    {"far off, running", 30.0f, 0, false},
};

TEST(BuscarBalon, ElBalonAltoLoMiraSoloCercaDeLaMitad)
{
    for (const CasoMitad& c : kCasosMitad) {
        SCOPED_TRACE(c.nombre);
        BuscarPrueba t;
        const float lado = c.x < 0.0f ? -1.0f : 1.0f;
        const C3DPoint balon(c.x - 8.0f * lado, 0.0f, 3.0f);
        t.b.PonerPosicion(balon.x, balon.y, balon.z);
        t.b.Lanzar(C3DPoint(0.2f * lado, 0.0f, 0.4f), 0.0f);
        t.b.m_vObjetivoGolpe = C3DPoint((c.x - 0.1f * balon.x) / 0.9f, 0.0f, 0.0f);
        t.yo.PonerPosicion(C3DPoint(c.x, 1.0f, 0.0f));
        t.yo.m_nTipoAnimacion = c.tipo;
        ASSERT_GT(t.b.AlturaMaxima(), CJugadorSim::kAlturaBalonMuyAlto);
        t.Preparar();
        t.yo.BuscarBalon();
        ASSERT_NEAR(t.yo.m_vObjetivo.x, c.x, 1e-3f);
        ASSERT_NEAR(t.yo.m_vObjetivo.y, 0.0f, 1e-3f);
        ASSERT_LE(t.yo.m_fVelocidadDeseada, kUmbralCarrera) << "slow enough to step facing it";
        const float alBalon = std::atan2(balon.y - 1.0f, balon.x - c.x);
        const float giro = std::remainder(t.yo.m_fRumbo - alBalon, 2.0f * 3.14159265f);
        EXPECT_EQ(std::fabs(giro) < 0.1f, c.mira) << "heading " << t.yo.m_fRumbo << ", the ball at " << alBalon;
    }
}

// A high ball played to him runs him to the same point wherever he is, 0.1 of its place and 0.9
// of where it was played, whether he would face it there or not (within 15 m of the halfway line,
// the line itself included, or in the record that turns him to the ball). It flies high from 8 m
// behind him along x, 1 m to his side, and was played 10 m off its way, so that the point lies
// metres from him and from the ball's way across the pitch.
TEST(BuscarBalon, ElReceptorDelBalonAltoVaHaciaDondeSeJugo)
{
    for (const CasoMitad& c : kCasosMitad) {
        SCOPED_TRACE(c.nombre);
        BuscarPrueba t;
        const float lado = c.x < 0.0f ? -1.0f : 1.0f;
        const C3DPoint balon(c.x - 8.0f * lado, 0.0f, 3.0f);
        t.b.PonerPosicion(balon.x, balon.y, balon.z);
        t.b.Lanzar(C3DPoint(0.2f * lado, 0.0f, 0.4f), 0.0f);
        const C3DPoint jugado(c.x + 20.0f * lado, 10.0f, 0.0f);
        t.b.m_vObjetivoGolpe = jugado;
        t.b.m_pReceptorDesignado = &t.yo;
        t.yo.PonerPosicion(C3DPoint(c.x, 1.0f, 0.0f));
        t.yo.m_nTipoAnimacion = c.tipo;
        ASSERT_GT(t.b.AlturaMaxima(), CJugadorSim::kAlturaBalonMuyAlto);
        t.Preparar();
        t.yo.BuscarBalon();
        EXPECT_NEAR(t.yo.m_vObjetivo.x, 0.1f * balon.x + 0.9f * jugado.x, 1e-3f);
        EXPECT_NEAR(t.yo.m_vObjetivo.y, 9.0f, 1e-3f);
    }
}

// With his figure, the record it plays says whether he stands: standing (record 0, of the
// standing kind) far from the halfway line, a high ball played to him turns him to face it as it
// comes; walking or running (records 1 to 3) he keeps his heading. Either way he makes for 0.1 of
// its place and 0.9 of where it was played. His own kind, which his figure does not set, is no
// longer asked. The ball flies high from 8 m behind him along x, 1 m to his side, played 10 m off
// its way.
TEST(BuscarBalon, ElRegistroDeSuFiguraDiceSiEstaParadoAnteElBalonAlto)
{
    const struct {
        int registro;
        bool parado;
    } casos[] = {{0, true}, {1, false}, {2, false}, {3, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "record " << c.registro);
        simtest::CJuegoPrueba<simtest::CPartidoPrueba> t;
        simtest::JuegoAbierto(t.s, [](int lado, float i) { return C3DPoint(-30.0f + 3.0f * i, lado ? 30.0f : -30.0f, 0.0f); });
        CJugadorSim& yo = t.nos.m_aJugadores[5];
        const float x = 30.0f;
        yo.PonerPosicion(C3DPoint(x, 1.0f, 0.0f));
        CFiguraJugador* f = yo.Figura();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(yo.MarchaPorFigura());
        const int tipo = c.parado ? CJugadorSim::kTipoGiroBalon : 0;
        ASSERT_TRUE(f->JugarHastaActual(c.registro, tipo));
        ASSERT_EQ(f->TipoActual(), tipo);
        yo.m_nTipoAnimacion = 0;
        yo.m_fRumbo = 3.14159265f / 2.0f;  // facing across the pitch
        const C3DPoint balon(x - 8.0f, 0.0f, 3.0f);
        t.b.PonerPosicion(balon.x, balon.y, balon.z);
        t.b.Lanzar(C3DPoint(0.2f, 0.0f, 0.4f), 0.0f);
        const C3DPoint jugado(x + 20.0f, 10.0f, 0.0f);
        t.b.m_vObjetivoGolpe = jugado;
        t.b.m_pReceptorDesignado = &yo;
        ASSERT_GT(t.b.AlturaMaxima(), CJugadorSim::kAlturaBalonMuyAlto);
        yo.m_bMovido = 0;
        yo.m_vObjetivo = C3DPoint(-7.0f, -7.0f, 0.0f);
        yo.BuscarBalon();
        // Against the ball's way: facing -x, towards where it comes from.
        const float giro = std::remainder(yo.m_fRumbo - 3.14159265f, 2.0f * 3.14159265f);
        EXPECT_EQ(std::fabs(giro) < 0.01f, c.parado) << "heading " << yo.m_fRumbo;
        EXPECT_NEAR(yo.m_vObjetivo.x, 0.1f * balon.x + 0.9f * jugado.x, 1e-3f);
        EXPECT_NEAR(yo.m_vObjetivo.y, 9.0f, 1e-3f);
    }
}

// Where a high ball played to him has him face it (here within 15 m of the halfway line), he runs
// to T and from 1 m off it steps facing the ball (his figure's steps facing it), still so out to
// 3 m from this kick's T, and no longer beyond it or once the ball is sent again; at T he keeps
// T's own pace (0.1 of the ball's ground speed) rather than stopping. Far from the halfway line,
// walking, he goes to T as any run goes, slowing to a stop there and not facing it. The ball flies
// high along +x at 0.5 m a tick from 25 m short of where it was played: T lies on his line along
// x, 22.5 m on from the ball; each case puts him at the distances given short of it, a tick each.
TEST(BuscarBalon, AnteElBalonAltoSePoneDeFrenteEnT)
{
    const struct {
        const char* nombre;
        float jugadoX;              // where the ball is played to
        std::vector<float> tramos;  // his distances short of T, a tick each
        int nuevoGolpeAntes;        // the tick before which the ball is sent again (-1 never)
        std::vector<bool> frente;
    } casos[] = {
        {"within 1 m of T", 10.0f, {0.9f}, -1, {true}},
        {"just beyond 1 m", 10.0f, {1.1f}, -1, {false}},
        {"at T", 10.0f, {0.2f}, -1, {true}},
        {"from 1 m in, held out to 3 m", 10.0f, {0.9f, 2.9f}, -1, {true, true}},
        {"from 1 m in, let go beyond 3 m", 10.0f, {0.9f, 3.1f}, -1, {true, false}},
        {"let go beyond 3 m, not back before 1 m", 10.0f, {0.9f, 3.1f, 2.0f, 0.9f}, -1, {true, false, false, true}},
        {"a new kick is not held", 10.0f, {0.9f, 2.9f}, 1, {true, false}},
        {"far from the halfway line", 40.0f, {0.2f, 0.9f}, -1, {false, false}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        simtest::CJuegoPrueba<simtest::CPartidoPrueba> t;
        simtest::JuegoAbierto(t.s, [](int lado, float i) { return C3DPoint(-30.0f + 3.0f * i, lado ? 30.0f : -30.0f, 0.0f); });
        CJugadorSim& yo = t.nos.m_aJugadores[5];
        const C3DPoint jugado(c.jugadoX, 0.0f, 0.0f);
        const C3DPoint balon(c.jugadoX - 25.0f, 0.0f, 3.0f);
        const float tx = 0.1f * balon.x + 0.9f * jugado.x;
        yo.PonerPosicion(C3DPoint(tx - 1.5f, 0.0f, 0.0f));
        CFiguraJugador* f = yo.Figura();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(yo.MarchaPorFigura());
        ASSERT_TRUE(f->JugarHastaActual(1, 0));  // walking: only the halfway line has him face it
        const auto lanzar = [&] {
            t.b.PonerPosicion(balon.x, balon.y, balon.z);
            t.b.Lanzar(C3DPoint(0.5f, 0.0f, 0.3f), 0.0f);
            t.b.m_vObjetivoGolpe = jugado;
            t.b.m_pReceptorDesignado = &yo;
        };
        lanzar();
        ASSERT_GT(t.b.AlturaMaxima(), CJugadorSim::kAlturaBalonMuyAlto);
        for (std::size_t i = 0; i < c.tramos.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "tick " << i << ", " << c.tramos[i] << " m short of T");
            if (static_cast<int>(i) == c.nuevoGolpeAntes)
                lanzar();
            yo.PonerPosicion(C3DPoint(tx - c.tramos[i], 0.0f, 0.0f));
            yo.m_bMovido = 0;
            yo.m_bFrenteFigura = 0;
            yo.BuscarBalon();
            EXPECT_NEAR(yo.m_vObjetivo.x, tx, 1e-3f);
            EXPECT_EQ(yo.m_bFrenteFigura != 0, c.frente[i]);
            // Inside the approach's inner stretch: T's pace where he faces it, else a stop.
            if (c.tramos[i] < 0.25f)
                EXPECT_NEAR(yo.m_fVelocidadDeseada, c.frente[i] ? 0.1f * 0.5f : 0.0f, 1e-4f);
        }
    }
}

// A high ball not his (its flight's top above 1 m) is run for towards 0.1 of its place and 0.9 of
// where it was played only while that top lies above 2 m; from 2 m down he runs to meet it on its
// way, as a low one. It leaves (0, 0) at its top, level, along +x; where it was played, (30, -10),
// lies well off its way, which passes him (at (10, 5)) about (10, 0).
TEST(BuscarBalon, ElBalonAltoSobreDosMetrosVaHaciaDondeSeJugo)
{
    const struct {
        float altura;
        bool haciaT;
    } casos[] = {{2.01f, true}, {2.0f, false}, {1.5f, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "its top at " << c.altura << " m");
        BuscarPrueba t;
        t.b.PonerPosicion(0.0f, 0.0f, c.altura);
        t.b.Lanzar(C3DPoint(0.4f, 0.0f, 0.0f), 0.0f);
        t.b.m_vObjetivoGolpe = C3DPoint(30.0f, -10.0f, 0.0f);
        ASSERT_FLOAT_EQ(t.b.AlturaMaxima(), c.altura);
        t.Preparar();
        t.yo.BuscarBalon();
        const C3DPoint punto = t.yo.m_vObjetivo;
        if (c.haciaT) {
            EXPECT_NEAR(punto.x, 27.0f, 1e-3f);
            EXPECT_NEAR(punto.y, -9.0f, 1e-3f);
        } else {
            EXPECT_NEAR(punto.x, 10.0f, 1.0f);
            EXPECT_NEAR(punto.y, 0.0f, 0.1f);
        }
    }
}

// The ball's kicker: the holder readying a strike on it (here a pass from his feet under way,
// aimed at (30, -10)) sends whoever goes for it where the strike is aimed. Once a new holder has
// the ball, the touches are forgotten at a restart, or the strike has left (its aftermath), the
// ball names nobody and the kick's target stays as it was; so does a kicker who no longer holds
// the ball or no longer readies his pass.
TEST(BuscarBalon, ElGolpeadorDelBalonYCuandoDejaDeSerlo)
{
    const C3DPoint antes(-40.0f, 20.0f, 0.0f);
    enum Despues { kNada, kOtroPoseedor, kMismoPoseedor, kOlvidar, kTrasGolpeo, kSuelto, kSinPase };
    struct Caso {
        const char* nombre;
        Despues despues;
        bool golpeador;  // the ball still names him
        bool cambia;
    };
    const Caso casos[] = {
        {"readying his pass", kNada, true, true},
        {"taken by another", kOtroPoseedor, false, false},
        {"given to him again", kMismoPoseedor, true, true},
        {"touches forgotten at a restart", kOlvidar, false, false},
        {"the strike has left", kTrasGolpeo, false, false},
        {"the ball loose", kSuelto, true, false},
        {"his pass given up", kSinPase, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        BuscarPrueba t;
        t.b.Lanzar(C3DPoint(0.5f, 0.0f, 0.3f), 0.0f);
        t.b.m_vObjetivoGolpe = antes;
        CJugadorSim& h = t.nos.m_aJugadores[8];
        h.PonerPosicion(C3DPoint(20.0f, 5.0f, 0.0f));
        t.b.PonerPoseedor(&h);
        t.b.PonerPosicion(20.5f, 5.0f, 1.8f);
        h.m_nFramePase = 3;
        h.m_PaseEnCurso.objetivo = C3DPoint(30.0f, -10.0f, 0.0f);
        t.b.m_pGolpeador = &h;
        switch (c.despues) {
        case kOtroPoseedor:
            t.b.PonerPoseedor(&t.ellos.m_aJugadores[8]);
            break;
        case kMismoPoseedor:
            t.b.PonerPoseedor(&h);
            break;
        case kOlvidar:
            t.b.OlvidarToques();
            break;
        case kTrasGolpeo:
            h.TrasGolpeo();
            break;
        case kSuelto:
            t.b.m_pPoseedor = nullptr;
            break;
        case kSinPase:
            h.m_nFramePase = 0;
            break;
        default:
            break;
        }
        EXPECT_EQ(t.b.m_pGolpeador == &h, c.golpeador);
        t.b.m_vObjetivoGolpe = antes;
        t.Preparar();
        t.yo.BuscarBalon();
        EXPECT_EQ(t.b.m_vObjetivoGolpe.x, c.cambia ? 30.0f : antes.x);
        EXPECT_EQ(t.b.m_vObjetivoGolpe.y, c.cambia ? -10.0f : antes.y);
    }
}

}  // namespace
