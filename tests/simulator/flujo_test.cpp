// The flow and the local step's rules worked by hand: the computer's corner without team-mates
// near the goal, the celebration point, the periods from 0 to the end, the reports of the period
// ends and the own-goal scorer line, the ball out of play announced 30 ticks later, and the body
// hit kinds picked by the ball's new velocity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "competitions/controlpartido.h"
#include "competitions/enlacepartido.h"
#include "entorno_simulador.h"
#include "platform/lienzo/aleatorio.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/repeticiongol.h"

namespace {

using simtest::CPartidoPrueba;

// Reports heard by the screen hook.
using CEscucha = simtest::CSucesosOidos;
std::vector<int>& g_aTiposOidos = CEscucha::tipos;

TEST(FlujoSimulador, CornerSinCompanerosApuntaAlPuntoDePenalti)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    // Team 0 attacks +x in the first half; everyone of his far from the goal.
    CEquipoSim& e = s.m_aEquipos[0];
    for (int i = 0; i < e.m_nNumJugadores; ++i)
        e.m_aJugadores[i].PonerPosicion(C3DPoint(-20.0f, 0.0f, 0.0f));
    CJugadorSim& t = e.m_aJugadores[7];
    t.m_nCentro = 90;  // draws in -2..2
    s.m_Balon.m_vPuntoSaque = C3DPoint(s.m_fMitadLargo - 0.5f, s.m_fMitadAncho - 0.7f, 0.0f);
    s.m_Balon.ColocarEn(s.m_Balon.m_vPuntoSaque);
    s.m_pEjecutor = &t;
    s.m_nLadoSaque = 0;
    s.m_nEstado = CSimulador::kSaqueCorner;
    s.PasoFlujo();
    const C3DPoint o = s.m_vGolpePlaneado.objetivo;
    // The rival penalty spot (41.5, 0), moved by at most 2 m on each axis.
    EXPECT_LE(std::fabs(o.x - 41.5f), 2.0f + 1e-4f);
    EXPECT_LE(std::fabs(o.y), 2.0f + 1e-4f);
    EXPECT_FLOAT_EQ(s.m_vGolpePlaneado.curva, 0.1f);  // x and y of the spot have the same sign
}

TEST(FlujoSimulador, PuntoDeCelebracionEnElCuartoDelGoleador)
{
    CPartidoPrueba p;
    const CSimulador& s = *p.sim;  // 105 by 68: L/2 52.5, W/2 34
    struct Caso {
        C3DPoint goleador;
        float r1, r2;
        C3DPoint punto;
    };
    const Caso casos[] = {
        {C3DPoint(30, 10, 0), 0.0f, 0.0f, C3DPoint(42.5f, 24.0f, 0)},
        {C3DPoint(-30, 10, 0), 1.0f, 0.0f, C3DPoint(-37.5f, 24.0f, 0)},
        {C3DPoint(-30, -10, 0), 0.5f, 1.0f, C3DPoint(-40.0f, -19.0f, 0)},
        {C3DPoint(0, 0, 0), 0.0f, 0.0f, C3DPoint(42.5f, 24.0f, 0)},  // zero counts as positive
    };
    for (const Caso& c : casos) {
        const C3DPoint q = s.PuntoCelebracion(c.goleador, c.r1, c.r2);
        EXPECT_NEAR(q.x, c.punto.x, 1e-4f) << c.goleador.x;
        EXPECT_NEAR(q.y, c.punto.y, 1e-4f) << c.goleador.y;
        EXPECT_LT(std::fabs(q.x), s.m_fMitadLargo);
        EXPECT_LT(std::fabs(q.y), s.m_fMitadAncho);
    }
}

// The end of period 1 with the tie's rules: the kinds reported.
std::vector<int> FinDelSegundoTiempo(bool prorroga, bool ganador)
{
    CPartidoPrueba p;
    p.control->m_bProrroga = prorroga ? 1 : 0;
    p.control->m_bPenaltis = ganador ? 1 : 0;
    p.sim->m_nPeriodo = 1;
    CEscucha escucha;
    p.sim->m_nCodigoFin = 0;
    p.sim->MostrarMenu(CSimulador::kIncTiempo);
    std::vector<int> r;
    for (int t : g_aTiposOidos)
        if (t >= 28)
            r.push_back(t);
    return r;
}

TEST(FlujoSimulador, FinDelSegundoTiempoSegunLasReglas)
{
    EXPECT_EQ(FinDelSegundoTiempo(true, false), (std::vector<int>{29}));
    EXPECT_EQ(FinDelSegundoTiempo(false, true), (std::vector<int>{29, 31}));
    EXPECT_EQ(FinDelSegundoTiempo(false, false), (std::vector<int>{32}));
}

// The caption over a restart names that restart in each language (the language's index: Spanish,
// English, Italian, Catalan, Argentine Spanish, French, German).
TEST(FlujoSimulador, ElRotuloDeUnaReanudacionLaNombra)
{
    struct Caso {
        int idioma;
        int incidente;
        const char* rotulo;
    };
    const Caso casos[] = {
        {1, CSimulador::kIncBanda, "THROW IN"},   {1, CSimulador::kIncPuerta, "GOAL KICK"},
        {1, CSimulador::kIncCorner, "CORNER KICK"}, {5, CSimulador::kIncBanda, "TOUCHE"},
        {5, CSimulador::kIncPuerta, "SORTIE DE BUT"}, {6, CSimulador::kIncBanda, "EINWURF"},
        {6, CSimulador::kIncPuerta, "ABSTOSS"},   {6, CSimulador::kIncCorner, "ECKBALL"},
        {2, CSimulador::kIncPuerta, "RINVIO DAL FONDO"},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        CEscucha escucha;
        p.sim->m_nIdioma = c.idioma;
        p.sim->MostrarMenu(c.incidente);
        EXPECT_STREQ(p.sim->m_szAviso, c.rotulo) << "language " << c.idioma << ", incident " << c.incidente;
    }
}

TEST(FlujoSimulador, PeriodosHastaLaTanda)
{
    for (bool prorroga : {false, true}) {
        CPartidoPrueba p;
        p.control->m_bProrroga = prorroga ? 1 : 0;
        p.control->m_bPenaltis = 1;
        std::vector<int> periodos;
        for (int k = 0; k < 4 && p.sim->m_nPeriodo < 4; ++k) {
            p.sim->m_nCodigoFin = 0;
            p.sim->MostrarMenu(CSimulador::kIncTiempo);
            p.sim->PasoFlujo();
            periodos.push_back(p.sim->m_nPeriodo);
        }
        EXPECT_EQ(periodos, prorroga ? (std::vector<int>{1, 2, 3, 4}) : (std::vector<int>{1, 4})) << prorroga;
        EXPECT_EQ(p.sim->m_nEstado, CSimulador::kPenalti);  // the first kick
        EXPECT_FLOAT_EQ(p.sim->m_Balon.m_vPuntoSaque.x, 41.5f);
    }
}

// What the next run plays, as play stands at each period's whistle (the main window's box says it
// while the match's window comes back): the part the flow then enters, straight from the 90 minutes
// to the kicks when the match has no extra time; in play, the part under way.
TEST(FlujoSimulador, LaParteSiguienteEsLaQueElFlujoEmpieza)
{
    using P = CSimulador::EParteSim;
    auto parteDe = [](int periodo) { return periodo >= 4 ? P::kTanda : (periodo >= 2 ? P::kProrroga : P::kNoventa); };
    for (bool prorroga : {false, true}) {
        SCOPED_TRACE(prorroga ? "with extra time" : "no extra time");
        CPartidoPrueba p;
        p.control->m_bProrroga = prorroga ? 1 : 0;
        p.control->m_bPenaltis = 1;
        EXPECT_EQ(p.sim->ParteSiguiente(), P::kNoventa) << "before the kick-off";
        std::vector<P> anunciadas;
        for (int k = 0; k < 4 && p.sim->m_nPeriodo < 4; ++k) {
            p.sim->m_nEstado = CSimulador::kFinPeriodo;
            EXPECT_EQ(p.sim->ParteSiguiente(), parteDe(p.sim->m_nPeriodo == 1 && !prorroga ? 4 : p.sim->m_nPeriodo + 1))
                << "the whistle of period " << p.sim->m_nPeriodo;
            p.sim->m_nCodigoFin = 0;
            p.sim->MostrarMenu(CSimulador::kIncTiempo);
            const P anunciada = p.sim->ParteSiguiente();
            anunciadas.push_back(anunciada);
            p.sim->PasoFlujo();
            EXPECT_EQ(parteDe(p.sim->m_nPeriodo), anunciada) << "period " << p.sim->m_nPeriodo;
            EXPECT_EQ(p.sim->ParteSiguiente(), anunciada) << "once it is under way";
        }
        EXPECT_EQ(anunciadas, prorroga ? (std::vector<P>{P::kNoventa, P::kProrroga, P::kProrroga, P::kTanda})
                                       : (std::vector<P>{P::kNoventa, P::kTanda}));
    }
    // The whistle that ends the match hands over to nothing: the part it ended stays.
    {
        CPartidoPrueba p;
        p.sim->m_nPeriodo = 1;
        p.sim->m_nEstado = CSimulador::kFinPeriodo;
        p.sim->MostrarMenu(CSimulador::kIncTiempo);
        ASSERT_TRUE(p.sim->m_bPartidoTerminado);
        EXPECT_EQ(p.sim->ParteSiguiente(), P::kNoventa);
    }
    // A match back for its kicks alone (extra time played before): the kicks from before its first
    // tick; extra time's second half under way is extra time, though extra time counts as played.
    CPartidoPrueba p;
    p.control->m_bProrrogaJugada = 1;
    p.sim->m_nTickPartido = 0;
    EXPECT_EQ(p.sim->ParteSiguiente(), P::kTanda);
    p.sim->m_nTickPartido = 5000;
    p.sim->m_nPeriodo = 3;
    p.sim->m_nEstado = CSimulador::kJuego;
    EXPECT_EQ(p.sim->ParteSiguiente(), P::kProrroga);
}

// The other periods' ends (28 first half, 30 extra time's first half, 31 the shoot-out to come,
// 32 the match's end), and the second half's when the record already has a winner.
TEST(FlujoSimulador, InformesDelFinDeLosDemasPeriodos)
{
    struct Caso {
        const char* que;
        int periodo;
        bool prorroga, penaltis, ganador;
        std::vector<int> informes;
        bool terminado;
    };
    const Caso casos[] = {
        {"half time", 0, false, false, false, {28}, false},
        {"full time, a winner needed and found", 1, true, true, true, {32}, true},
        {"extra time's first half", 2, true, true, false, {30}, false},
        {"extra time over, level", 3, true, true, false, {31}, false},
        {"extra time over, a winner", 3, true, true, true, {32}, true},
        {"extra time over, no winner needed", 3, true, false, false, {32}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CPartidoPrueba p;
        p.control->m_bProrroga = c.prorroga ? 1 : 0;
        p.control->m_bPenaltis = c.penaltis ? 1 : 0;
        if (c.ganador)
            p.control->AnadirEvento(CEventoControl::kPrimeraParte, 10, 0, 100, 1009, 2000);
        p.sim->m_nPeriodo = c.periodo;
        CEscucha escucha;
        p.sim->m_nCodigoFin = 0;
        p.sim->MostrarMenu(CSimulador::kIncTiempo);
        std::vector<int> r;
        for (int t : g_aTiposOidos)
            if (t >= 28)
                r.push_back(t);
        EXPECT_EQ(r, c.informes);
        EXPECT_EQ(p.sim->m_bPartidoTerminado != 0, c.terminado);
    }
}

TEST(FlujoSimulador, GolEnPropiaVaALaLineaContrariaConSufijo)
{
    struct Caso {
        int idioma;
        const char* linea;
    };
    const Caso casos[] = {{0, "J1004 10' (pp)"}, {1, "J1004 10' (og)"}, {3, "J1004 10' (pp)"},
                          {4, "J1004 10' (pp)"}, {5, "J1004 10' (csc)"}, {6, "J1004 10' (Et)"}};
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        LimpiarTextosMarcador();
        CSimulador& s = *p.sim;
        s.m_nIdioma = c.idioma;
        s.m_nTicksPeriodo = s.m_nTicksMitad * 10 / 45 + 1;  // minute 10
        CJugadorSim& g = s.m_aEquipos[0].m_aJugadores[4];  // a home defender
        s.m_pGoleador = &g;
        s.m_nLadoSaque = 0;  // the home side kicks off next: it conceded, an own goal
        CEscucha escucha;
        s.m_nCodigoFin = 0;
        s.MostrarMenu(CSimulador::kIncGol);
        ASSERT_EQ(ObtenerMarcador().m_aVisitante.size(), 1u);
        EXPECT_EQ(ObtenerMarcador().m_aVisitante[0], c.linea);
        EXPECT_TRUE(ObtenerMarcador().m_aLocal.empty());
        EXPECT_NE(std::find(g_aTiposOidos.begin(), g_aTiposOidos.end(), 8), g_aTiposOidos.end());
    }
}

// The minutes the screens take. A goal's minute on the 3D board is the one the live match records
// (and the match report shows), though the notice comes 60 ticks later with the clock on the next
// minute. The control screen's minute is the clock's: the time added to the first half does not
// push the second half on (it gave 53 for the 48th minute, and 95 at full time), and it stands at
// the period's end while time is added, so the bookings and injuries it dates never go back.
struct CMinutosOidos {
    static inline std::vector<int> minutos;
    static void Oir(CControlPartido&, int minuto, int, int) { minutos.push_back(minuto); }
    void (*anterior)(CControlPartido&, int, int, int);
    CMinutosOidos() : anterior(EnlacePartido().m_pMarcadorPantalla)
    {
        minutos.clear();
        EnlacePartido().m_pMarcadorPantalla = &Oir;
    }
    ~CMinutosOidos() { EnlacePartido().m_pMarcadorPantalla = anterior; }
};

TEST(FlujoSimulador, ElGolLlevaSuMinutoAlMarcadorYLaPantallaElDelReloj)
{
    CPartidoPrueba p;
    LimpiarTextosMarcador();
    CSimulador& s = *p.sim;
    const int T = s.m_nTicksMitad;
    ASSERT_GE(T, 900);
    // The second half after a first half of 45 minutes and 5 added.
    s.m_nPeriodo = 1;
    s.m_nTicksPrevios = T + T / 9;
    s.m_nTicksPeriodo = 4 * T / 45 - 10;  // the 49th minute on the clock (48:xx), 10 ticks before 49:00
    ASSERT_EQ(s.m_nTicksPeriodo * 45 / T, 3);
    // The home side's number 10 scores at the far goal (home attacks -x in the second half).
    CJugadorSim& g = s.m_aEquipos[0].m_aJugadores[9];
    s.m_Balon.ColocarEn(C3DPoint(-(s.m_fMitadLargo + 0.5f), 0.0f, 1.0f));
    ASSERT_TRUE(s.m_Balon.EnCampoDe(1) || s.m_Balon.EnCampoDe(0));
    s.m_Balon.m_pUltimoJugador = &g;
    s.m_Balon.m_pUltimoToque = &g;
    s.GolMarcado(9);
    ASSERT_EQ(p.control->m_aEventos.GetNum(), 1);
    const CEventoControl& e = p.control->m_aEventos[0];
    EXPECT_EQ(e.m_nMinuto, 48);
    // The notice, 60 ticks later.
    s.m_nTicksPeriodo += 60;
    ASSERT_EQ(s.MinutoPeriodo(), 49);
    {
        CMinutosOidos oidos;
        s.m_nCodigoFin = 0;
        s.MostrarMenu(CSimulador::kIncGol);
        const std::vector<std::string>& lineas = e.m_bPropia ? ObtenerMarcador().m_aVisitante : ObtenerMarcador().m_aLocal;
        ASSERT_EQ(lineas.size(), 1u);
        EXPECT_EQ(lineas[0], "J1009 48'") << "the board's minute is the record's, as the language writes one";
        ASSERT_FALSE(oidos.minutos.empty());
        EXPECT_EQ(oidos.minutos.back(), 49) << "the screen's clock, without the first half's added time";
    }
    // An injury now is dated by that clock.
    CJugadorSim& h = s.m_aEquipos[1].m_aJugadores[4];
    s.m_Balon.SoltarPoseedor();
    s.m_pImplicado = &h;
    s.m_bFaltaLesion = 1;
    s.FaltaCometida();
    EXPECT_EQ(p.control->m_aEquipos[1].m_aJugadores[4].m_nMinutoLesion, 49);
    // The clock at the periods' ends and in their added time.
    struct Caso {
        const char* que;
        int periodo, ticks, minuto;
        bool prorrogaJugada;
    };
    const Caso casos[] = {
        {"second half's kick-off", 1, 0, 45, false},
        {"second half's 90th minute", 1, T - 1, 89, false},
        {"second half's added time", 1, T + T / 18, 90, false},
        {"first half's added time", 0, T + T / 18, 45, false},
        {"extra time's second half, added time", 3, T / 3 + T / 18, 120, true},
        {"after full time", 4, 0, 90, false},
        {"the shoot-out after extra time", 4, 0, 120, true},
    };
    for (const Caso& c : casos) {
        CMinutosOidos oidos;
        s.m_nPeriodo = c.periodo;
        s.m_nTicksPeriodo = c.ticks;
        p.control->m_bProrrogaJugada = c.prorrogaJugada ? 1 : 0;
        s.InformarPosesion();
        ASSERT_EQ(oidos.minutos.size(), 1u) << c.que;
        EXPECT_EQ(oidos.minutos[0], c.minuto) << c.que;
    }
}

TEST(FlujoSimulador, FueraDeBandaSeAnunciaTreintaTicksDespues)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.PonerEstado(CSimulador::kJuego);
    // Nobody stands where the ball crosses the line (whoever it reached would play it).
    for (CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores; ++i)
            e.m_aJugadores[i].PonerPosicion(C3DPoint(-30.0f, -20.0f + 3.0f * static_cast<float>(i), 0.0f));
    CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[5];
    s.m_Balon.ColocarEn(C3DPoint(0.0f, s.m_fMitadAncho - 1.0f, 0.0f));
    s.m_Balon.PonerUltimoJugador(&j);
    s.m_Balon.Lanzar(C3DPoint(0.0f, 0.6f, 0.0f), 0.0f);
    int anuncio = -1;
    for (int t = 0; t < 200 && anuncio < 0; ++t) {
        s.PasoLocal();
        if (s.m_nCodigoFin == CSimulador::kIncBanda)
            anuncio = t;
    }
    ASSERT_GE(anuncio, 0);
    EXPECT_EQ(s.m_nLadoSaque, 1);
    EXPECT_FLOAT_EQ(std::fabs(s.m_Balon.m_vPuntoSaque.y), s.m_fMitadAncho + 1.1f);
    EXPECT_GE(anuncio, 30);
}

// A foul still waiting for its whistle when the ball runs over the touchline is dropped with what
// it carried: the next offender (an offside, written as the linesman's call writes it) is neither
// booked, nor sent off, nor hurt, nor given a penalty against.
TEST(FlujoSimulador, UnaFaltaQueElBalonFueraCortaNoPasaNadaAlSiguiente)
{
    struct Caso {
        const char* que;
        bool tarjeta, expulsion, lesion, penalti;
    };
    const Caso casos[] = {
        {"a card", true, false, false, false},
        {"a sending-off", false, true, false, false},
        {"a man hurt", false, false, true, false},
        {"a penalty", false, false, false, true},
        {"all of it", true, true, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.PonerEstado(CSimulador::kJuego);
        for (CEquipoSim& e : s.m_aEquipos)
            for (int i = 0; i < e.m_nNumJugadores; ++i)
                e.m_aJugadores[i].PonerPosicion(C3DPoint(-30.0f, -20.0f + 3.0f * static_cast<float>(i), 0.0f));
        // The foul as a tackle leaves it (the hurt man is his own incident's offender), its
        // whistle still 45 ticks away.
        CJugadorSim& infractor = s.m_aEquipos[0].m_aJugadores[4];
        s.m_pImplicado = &infractor;
        s.m_bFaltaAmonestacion = c.tarjeta;
        s.m_bFaltaExpulsion = c.expulsion;
        s.m_bFaltaLesion = c.lesion;
        s.m_bFaltaPenalti = c.penalti;
        s.m_Balon.m_vPuntoSaque = C3DPoint(-40.0f, 5.0f, 0.0f);
        s.m_bPuntoFaltaEscrito = 1;
        s.m_nRetrasoFalta = 45;
        // The ball, loose, over the touchline first.
        s.m_Balon.ColocarEn(C3DPoint(10.0f, s.m_fMitadAncho - 1.0f, 0.0f));
        s.m_Balon.PonerUltimoJugador(&s.m_aEquipos[1].m_aJugadores[5]);
        s.m_Balon.Lanzar(C3DPoint(0.0f, 0.6f, 0.0f), 0.0f);
        int t = 0;
        for (; t < 200 && s.m_nCodigoFin != CSimulador::kIncBanda; ++t)
            s.PasoLocal();
        ASSERT_EQ(s.m_nCodigoFin, CSimulador::kIncBanda);
        EXPECT_FALSE(infractor.m_bFueraPartido) << "the cut-short foul was given";
        s.PasoFlujo();
        ASSERT_EQ(s.m_nEstado, CSimulador::kSecBanda);
        // Play again, and an attacker of the other side called offside in the other half.
        s.PonerEstado(CSimulador::kJuego);
        s.m_nCodigoFin = 0;
        CJugadorSim& adelantado = s.m_aEquipos[1].m_aJugadores[9];
        adelantado.PonerPosicion(C3DPoint(30.0f, 0.0f, 0.0f));
        s.m_Balon.ColocarEn(C3DPoint(0.0f, 0.0f, 0.0f));
        s.m_pImplicado = &adelantado;
        s.m_Balon.m_vPuntoSaque = adelantado.Posicion();
        s.m_bPuntoFaltaEscrito = 1;
        s.m_nRetrasoFueraJuego = 1;
        s.FaltaCometida();
        EXPECT_EQ(s.m_nCodigoFin, CSimulador::kIncFueraJuego);
        EXPECT_FALSE(adelantado.m_bFueraPartido);
        EXPECT_EQ(s.m_bAmonestacion, 0);
        EXPECT_EQ(s.m_bExpulsion, 0);
        EXPECT_EQ(s.m_nBitsIncidente & 0x01, 0) << "a penalty";
        const CJugadorControl& e = p.control->m_aEquipos[1].m_aJugadores[9];
        EXPECT_FALSE(e.m_bAmonestado);
        EXPECT_FALSE(e.m_bLesionado);
        EXPECT_NEAR(s.m_Balon.m_vPuntoSaque.x, 30.0f, 1e-4f) << "the spot is his";
    }
}

// Play stopped for a man a tackle left hurt, no foul given: he leaves the match injured, as a
// man sent off leaves it (off the pitch, the stoppage waiting for him), but he is shown no card:
// the screen hears his injury and no card nor foul of his, the record has him injured and neither
// booked nor sent off, no card report goes out, and the walk's note is a foul without a card. A
// straight red beside it is the sending-off it always was.
TEST(FlujoSimulador, ElHeridoSinFaltaSaleLesionadoYNoVeLaRoja)
{
    constexpr int kFalta = 1, kAmarilla = 3, kRoja = 4, kSegunda = 5, kLesion = 6;
    for (bool herido : {true, false}) {
        SCOPED_TRACE(herido ? "hurt, no foul" : "a straight red");
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.PonerEstado(CSimulador::kJuego);
        s.m_nCodigoFin = 0;
        CJugadorSim& j = s.m_aEquipos[1].m_aJugadores[6];
        s.m_Balon.SoltarPoseedor();
        s.m_pImplicado = &j;
        if (herido) {
            // As the tackle leaves it: the hurt man is the incident's victim and its offender.
            s.m_pJugadorIncidencia = &j;
            s.m_bFaltaLesion = 1;
        } else {
            s.m_bFaltaExpulsion = 1;
        }
        s.m_Balon.m_vPuntoSaque = C3DPoint(10.0f, 5.0f, 0.0f);
        s.m_bPuntoFaltaEscrito = 1;
        s.m_InformeTarjeta = {};
        CEscucha escucha;
        s.FaltaCometida();
        EXPECT_EQ(s.m_nCodigoFin, CSimulador::kIncFalta);
        EXPECT_EQ(j.m_bFueraPartido, 1) << "he leaves the pitch";
        EXPECT_EQ(s.m_bExpulsion, 1) << "the stoppage waits for him to go";
        EXPECT_EQ(s.m_nLadoSaque, 0);
        const CJugadorControl& e = p.control->m_aEquipos[1].m_aJugadores[6];
        const auto oido = [&](int tipo) {
            return std::count(g_aTiposOidos.begin(), g_aTiposOidos.end(), tipo);
        };
        if (herido) {
            EXPECT_FALSE(s.TarjetaEnParada());
            EXPECT_EQ(oido(kLesion), 1);
            EXPECT_EQ(oido(kRoja) + oido(kAmarilla) + oido(kSegunda), 0) << "a card for a hurt man";
            EXPECT_EQ(oido(kFalta), 0) << "a foul of his";
            EXPECT_TRUE(e.m_bLesionado);
            EXPECT_FALSE(e.m_bAmonestado);
            EXPECT_FALSE(e.m_bExpulsado);
            EXPECT_EQ(s.m_InformeTarjeta.nTipo, 0) << "no card report";
            EXPECT_STREQ(CSimulador::NombreEstadoPaseo(CSimulador::kSecFalta, s.TarjetaEnParada()), "falta");
        } else {
            EXPECT_TRUE(s.TarjetaEnParada());
            EXPECT_EQ(oido(kRoja), 1);
            EXPECT_EQ(oido(kLesion), 0);
            EXPECT_FALSE(e.m_bLesionado);
            EXPECT_TRUE(e.m_bExpulsado);
            EXPECT_EQ(s.m_InformeTarjeta.nTipo, 3);
        }
        // The flow step puts the stoppage in place with its flags; the free kick's clears them.
        s.PasoFlujo();
        ASSERT_EQ(s.m_nEstado, CSimulador::kSecFalta);
        EXPECT_EQ(s.m_bLesionParada, herido ? 1 : 0);
        s.PonerEstado(CSimulador::kTiroLibre);
        s.PasoFlujo();
        EXPECT_EQ(s.m_bExpulsion, 0);
        EXPECT_EQ(s.m_bLesionParada, 0);
    }
}

TEST(FlujoSimulador, ElGolpeContraUnCuerpoSeClasificaPorLaVelocidad)
{
    struct Caso {
        C3DPoint vel;  // the ball's velocity into the body's -x face
        int tipo;
    };
    // The new speed is max(0.2, |v| x 0.2) along 2N + U: slow balls leave below 0.5 a tick on
    // every axis (7); only balls over 6.5 m a tick could leave faster than 1.3 (4 or 5).
    const Caso casos[] = {{C3DPoint(0.5f, 0, 0), 7}, {C3DPoint(2.0f, 0, 0), 7}, {C3DPoint(4.0f, 0, 0), 6}};
    for (const Caso& c : casos) {
        CSimulador s;
        CCajaPlanos caja;
        caja.DesdeCaja(C3DPoint(0, -1, 0), C3DPoint(1, 1, 2));
        s.m_Balon.ColocarEn(C3DPoint(-0.5f, 0, 0.8f));
        s.m_Balon.m_vAntes = C3DPoint(-0.5f, 0, 0.8f);
        s.m_Balon.m_vPos = C3DPoint(0.5f, 0, 0.8f);
        s.m_Balon.m_vVel = c.vel;
        ASSERT_TRUE(s.m_Balon.ChocarConPlanos(&caja, 0.0f, 0.1f));
        EXPECT_EQ(s.m_Sonido.m_nGolpeCuerpo, c.tipo) << c.vel.x;
        EXPECT_LT(s.m_Balon.m_vVel.x, 0.0f);  // back out of the body
    }
}

// The taker held when a restart state begins: one kept from its own sequence takes it; the last
// restart's (a restart entered straight from play, as a summary match does after a man is carried
// off), one who has left the pitch since, or one of the other side gives way to the side's own
// choice, a man still on, who is set with the ball in his hands. (A throw-in waiting for a man
// carried off never restarted: the match hung.)
TEST(FlujoSimulador, LaReanudacionNoEsperaAUnEjecutorQueYaNoLeToca)
{
    struct Caso {
        const char* nombre;
        int ladoViejo;      // the held taker's side (the throw-in is side 1's)
        bool fuera;         // he has left the pitch
        bool sinSecuencia;  // the restart entered straight from play
        bool seQueda;       // he takes it
    };
    const Caso casos[] = {
        {"kept from the sequence", 1, false, false, true},
        {"carried off since", 1, true, false, false},
        {"the last restart's, straight from play", 1, false, true, false},
        {"the last restart's, carried off", 1, true, true, false},
        {"of the other side", 0, false, false, false},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        CJugadorSim& viejo = s.m_aEquipos[c.ladoViejo].m_aJugadores[4];
        viejo.m_bFueraPartido = c.fuera ? 1 : 0;
        s.m_Balon.m_vPuntoSaque = C3DPoint(17.8f, s.m_fMitadAncho + 1.1f, 0.0f);
        s.m_Balon.ColocarEn(s.m_Balon.m_vPuntoSaque);
        s.m_pEjecutor = &viejo;
        s.m_nLadoSaque = 1;
        s.m_bSinSecuencias = c.sinSecuencia ? 1 : 0;
        s.m_nEstado = CSimulador::kSaqueBanda;
        s.PasoFlujo();
        const CJugadorSim* t = s.m_pEjecutor;
        ASSERT_NE(t, nullptr) << c.nombre;
        if (c.seQueda) {
            EXPECT_EQ(t, &viejo) << c.nombre;
        } else {
            EXPECT_NE(t, &viejo) << c.nombre;
            EXPECT_EQ(t, s.m_aEquipos[1].EjecutorSaqueBanda()) << c.nombre;
        }
        EXPECT_EQ(t->m_nEquipo, 1) << c.nombre;
        EXPECT_FALSE(t->m_bFueraPartido) << c.nombre;
        EXPECT_EQ(s.m_Balon.m_pPoseedor, t) << c.nombre << ": the ball in the taker's hands";
    }
}

// The sent sound messages of the authoritative side.
using CSesionSonidos = simtest::CSesionSonidosGrabados;

// The commentary's cue as each restart is set up, the home side to take it, by the draws from a
// seed: a corner, seven times in ten (draw below 700), the defending goalkeeper's shout 12, a goal
// kick the kicking side's goalkeeper's shout 13; when that draw fails, and at a kick-off or a
// throw-in, a second draw below 700 gives the restart side's shout 1; a penalty and a free kick set
// the state cue (2 - side, state, 1, 1), sent to the followers as message 35, and shout nothing.
TEST(FlujoSimulador, ElComentarioDeCadaReanudacion)
{
    const uint32_t azar = klb_rand_estado();
    for (uint32_t estado : {CSimulador::kSaqueCorner, CSimulador::kSaquePuerta, CSimulador::kSaqueCentro,
                            CSimulador::kSaqueBanda, CSimulador::kTiroLibre, CSimulador::kPenalti}) {
        int portero = 0, equipo = 0;
        for (uint32_t k = 1; k <= 40; ++k) {
            const uint32_t semilla = 7919u * k + 13u;
            SCOPED_TRACE(testing::Message() << "state " << estado << " seed " << semilla);
            CPartidoPrueba p;
            CSimulador& s = *p.sim;
            CSesionSonidos red;
            s.m_pSesionRed = &red;
            s.m_nRolRed = 1;
            s.m_nEstado = estado;
            s.m_nLadoSaque = 0;
            s.m_Sonido.m_anEstado[0] = s.m_Sonido.m_anEstado[1] = 0;
            klb_srand(semilla);
            const int d1 = static_cast<int>(Random() % 1000), d2 = static_cast<int>(Random() % 1000);
            klb_srand(semilla);
            s.ComentarReanudacion();
            s.m_pSesionRed = nullptr;
            std::vector<std::vector<int>> gritos;
            for (const SMensajeSonidoRed& m : red.m_Enviados)
                if (m.nTipo == 30)
                    gritos.push_back({m.anValores[0], m.anValores[1], m.anValores[2]});
            std::vector<std::vector<int>> esperados;
            const bool conPortero = estado == CSimulador::kSaqueCorner || estado == CSimulador::kSaquePuerta;
            const bool estadoCue = estado == CSimulador::kTiroLibre || estado == CSimulador::kPenalti;
            if (conPortero && d1 < 700) {
                const int lado = estado == CSimulador::kSaqueCorner ? 1 : 0;
                const CJugadorSim& g = s.m_aEquipos[lado].m_aJugadores[0];
                esperados.push_back({static_cast<int>(g.m_Entrada.m_nId), estado == CSimulador::kSaqueCorner ? 12 : 13,
                                     p.control->m_aEquipos[lado].m_aJugadores[0].m_nNacionalidad});
                ++portero;
            } else if (!estadoCue && (conPortero ? d2 : d1) < 700) {
                esperados.push_back({-1, 1, p.control->m_aEquipos[0].m_nId});
                ++equipo;
            }
            EXPECT_EQ(gritos, esperados);
            EXPECT_EQ(s.m_Sonido.m_anEstado[0], estadoCue ? 2 : 0);
            EXPECT_EQ(s.m_Sonido.m_anEstado[1], estadoCue ? static_cast<int>(estado) : 0);
            std::vector<std::vector<int>> senales, senalesEsperadas;
            for (const SMensajeSonidoRed& m : red.DeTipo(35))
                senales.push_back({m.anValores[0], m.anValores[1], m.anValores[2], m.anValores[3]});
            if (estadoCue)
                senalesEsperadas.push_back({2, static_cast<int>(estado), 1, 1});
            EXPECT_EQ(senales, senalesEsperadas);
        }
        if (estado == CSimulador::kSaqueCorner || estado == CSimulador::kSaquePuerta) {
            EXPECT_GT(portero, 0) << estado;
        }
        if (estado != CSimulador::kTiroLibre && estado != CSimulador::kPenalti) {
            EXPECT_GT(equipo, 0) << estado;
        }
    }
    klb_srand(azar);
}

// A sending-off's flow step clears the replay recording (the play before it is no goal's to
// replay); any other stoppage keeps it, and so does a match set up from a goal's replay file.
TEST(FlujoSimulador, LaExpulsionBorraLaGrabacion)
{
    struct Caso {
        const char* que;
        bool expulsion, desdeFichero, borra;
    };
    const Caso casos[] = {
        {"sent off", true, false, true},
        {"a booking", false, false, false},
        {"sent off, from a goal's replay file", true, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const bool expulsion = c.expulsion;
        CRepeticionGol fichero;  // outlives the match that points at it
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        if (c.desdeFichero)
            s.m_pRepeticionGol = &fichero;
        s.PonerEstado(CSimulador::kJuego);
        for (int i = 0; i < 20; ++i)
            s.GrabarPaso();
        ASSERT_GT(s.m_PistaBalon.GetNum(), 0);
        s.m_pImplicado = &s.m_aEquipos[1].m_aJugadores[4];
        s.m_bExpulsion = expulsion ? 1 : 0;
        s.m_bAmonestacion = expulsion ? 0 : 1;
        s.MostrarMenu(CSimulador::kIncFalta);
        s.PasoFlujo();
        EXPECT_EQ(s.m_PistaBalon.GetNum() == 0, c.borra);
        s.m_pRepeticionGol = nullptr;
    }
}

// A foul's banner names the man who committed it and says "foul" under his name in every
// language, not the free kick, which the other side takes.
TEST(FlujoSimulador, LaFaltaNombraAlQueLaHizo)
{
    struct Caso {
        int idioma;
        const char* caption;
    };
    const Caso casos[] = {{0, "FALTA"}, {1, "FOUL"}, {2, "FALLO"}, {3, "FALTA"},
                          {4, "FALTA"}, {5, "FAUTE"}, {6, "FOUL"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.m_nIdioma = c.idioma;
        s.PonerEstado(CSimulador::kJuego);
        CJugadorSim& infractor = s.m_aEquipos[1].m_aJugadores[4];
        CJugadorSim& derribado = s.m_aEquipos[0].m_aJugadores[9];
        s.m_Balon.m_pUltimoToque = &derribado;
        s.m_pImplicado = &infractor;
        s.m_bExpulsion = s.m_bAmonestacion = 0;
        // The number his shirt shows (the squad's 23), not his line-up slot's 5.
        p.control->m_aEquipos[1].m_aJugadores[4].m_nDorsal = 23;
        s.MostrarMenu(CSimulador::kIncFalta);
        ASSERT_EQ(s.m_pJugadorAviso, &infractor);
        char nombre[64];
        std::snprintf(nombre, sizeof nombre, "23 %s", infractor.m_Entrada.m_szNombre);
        EXPECT_EQ(s.m_Banner.m_sLinea1, nombre);
        EXPECT_EQ(s.m_Banner.m_sLinea2, c.caption);
    }
}

// After a judged shoot-out kick the taker plays a scorer's gesture (kind 37) while the ball lies in
// the net, else a miss's (kind 39).
TEST(FlujoSimulador, ElGestoDelLanzadorDeLaTanda)
{
    for (bool gol : {true, false}) {
        SCOPED_TRACE(gol ? "scored" : "missed");
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 4;
        CJugadorSim& t = s.m_aEquipos[0].m_aJugadores[9];
        ASSERT_NE(t.Figura(), nullptr);
        s.m_pTiradorTanda = &t;
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.ColocarEn(gol ? C3DPoint(s.m_fMitadLargo + 1.0f, 0.0f, 0.5f) : C3DPoint(0.0f, 20.0f, 0.0f));
        const int golesAntes = s.m_aEquipos[0].m_nGoles + s.m_aEquipos[1].m_nGoles;
        s.GestoTiradorTanda();
        EXPECT_EQ(t.Figura()->TipoActual(), gol ? 37 : 39);
        EXPECT_EQ(s.m_aEquipos[0].m_nGoles + s.m_aEquipos[1].m_nGoles, golesAntes) << "no goal counted in a shoot-out";
    }
}

}  // namespace


namespace {

// A shoot-out tick in the user's 3D match hands a human side's input slot to the man holding the
// ball (the sides reassign their roles every tick there); a watched match leaves the slot alone.
TEST(FlujoSimulador, LaTandaRepartePapelesEnElPartido3D)
{
    for (int modo : {COpcionesPartido::kModo3D, COpcionesPartido::kModoVer3D}) {
        SCOPED_TRACE(modo);
        CPartidoPrueba p(modo);
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 4;
        s.PonerEstado(CSimulador::kPenalti);
        s.m_nContadorTanda = 0;
        CEquipoSim& e = s.m_aEquipos[0];
        e.m_bHumano = 1;
        e.m_nControladores = 1;
        e.m_apControlado[0] = &e.m_aJugadores[7];
        CJugadorSim& tirador = e.m_aJugadores[9];
        s.m_Balon.PonerPoseedor(&tirador);
        s.PasoTanda();
        EXPECT_EQ(e.m_apControlado[0], modo == COpcionesPartido::kModo3D ? &tirador : &e.m_aJugadores[7]);
    }
}

}  // namespace
