// The player's values from his entry, his energy and gait, the hand-over of his counters and the
// crowding step, each worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "competitions/enlacepartido.h"
#include "core/opcionespartido.h"
#include "entorno_simulador.h"
#include "platform/lienzo/aleatorio.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "simulator/animacionessim.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/presentation/catalogoanimaciones.h"

namespace {

using simtest::CPartidoPrueba;

TEST(ValoresJugador, LasCatorceHabilidadesDeLaFichaPorSuSignificado)
{
    CJugadorControl e;
    e.m_nCondicion = 10;
    for (int i = 0; i < 4; ++i)
        e.m_anCualidades[i] = 11 + i;  // speed, stamina, aggression, quality
    e.m_nForma = 15;
    e.m_nNoventaYNueve = 99;
    e.m_nMedia = 17;
    for (int i = 0; i < 6; ++i)
        e.m_anExtra[i] = 18 + i;  // goalkeeping .. shooting
    e.m_nNacimiento = 77;
    e.m_anBytes[0] = 78;
    e.m_anBytes[1] = 79;
    const int esperado[14] = {10, 11, 12, 13, 14, 15, 99, 17, 18, 19, 20, 21, 22, 23};
    for (int n = 0; n < 14; ++n)
        EXPECT_EQ(HabilidadFicha(e, n), esperado[n]) << "s" << n;
    EXPECT_EQ(HabilidadFicha(e, 14), 0);
    EXPECT_EQ(HabilidadFicha(e, -1), 0);
}

struct SCasoValores {
    const char* nombre;
    bool completas;
    bool portero;
    int tope, condicion, velocidad, resistencia, agresividad, remate;
    int ajuste, periodo, ticksMitad;
    float condicionEsperada, resistenciaEsperada;
    int velocidadEsperada, agresividadEsperada, rematesEsperado;
    float recuperacion, gasto;
};

TEST(ValoresJugador, TopeHabilidadesCompletasPorteroYDuracion)
{
    const SCasoValores casos[] = {
        // Cap 30: condition the larger (80), speed capped to 30, resistance floor 40.
        {"tope", false, false, 30, 80, 90, 20, 20, 25, 1, 0, 18000, 80.0f, 40.0f, 30, 20, 25, 460.8f, 86.4f},
        // Full skills: no cap and no floor; recovery 10 x 11.52, expenditure 90 x 1.44.
        {"completas", true, false, 30, 80, 90, 10, 20, 25, 1, 0, 18000, 80.0f, 10.0f, 90, 20, 25, 115.2f, 129.6f},
        // Keeper: (50 + 200) / 3 = 83.
        {"portero", false, true, 99, 70, 50, 60, 20, 25, 1, 0, 18000, 99.0f, 60.0f, 83, 20, 25, 691.2f, 57.6f},
        // Halves of 9,000 ticks: 40 + 9000 x 60 / 28800 = 58 (18.75 truncated).
        {"mitades 9000", false, false, 99, 70, 40, 60, 20, 40, 1, 0, 9000, 99.0f, 60.0f, 58, 20, 58, 691.2f, 57.6f},
        // Team setting 0 and 2 move aggression: (60 + 50) / 2, (60 + 100) / 2.
        {"ajuste 0", false, false, 99, 70, 40, 60, 60, 40, 0, 0, 18000, 99.0f, 60.0f, 40, 55, 40, 691.2f, 57.6f},
        {"ajuste 2", false, false, 99, 70, 40, 60, 60, 40, 2, 0, 18000, 99.0f, 60.0f, 40, 80, 40, 691.2f, 57.6f},
    };
    for (const SCasoValores& c : casos) {
        CJugadorControl e;
        e.m_nId = 5;
        e.m_nForma = c.tope;
        e.m_nCondicion = c.condicion;
        e.m_anCualidades[0] = c.velocidad;
        e.m_anCualidades[1] = c.resistencia;
        e.m_anCualidades[2] = c.agresividad;
        e.m_anExtra[4] = c.remate;
        CJugadorSim j;
        j.m_nIndice = c.portero ? 0 : 3;
        SContextoValores ctx;
        ctx.completas = c.completas;
        ctx.ajusteEquipo = c.ajuste;
        ctx.periodo = c.periodo;
        ctx.ticksMitad = c.ticksMitad;
        j.CargarValores(e, ctx);
        EXPECT_FLOAT_EQ(j.m_fCondicion, c.condicionEsperada) << c.nombre;
        EXPECT_FLOAT_EQ(j.m_fResistencia, c.resistenciaEsperada) << c.nombre;
        EXPECT_EQ(j.m_nVelocidad, c.velocidadEsperada) << c.nombre;
        EXPECT_EQ(j.m_nCualidad3, c.agresividadEsperada) << c.nombre;
        EXPECT_EQ(j.m_nCualidad12, c.rematesEsperado) << c.nombre;
        EXPECT_NEAR(j.m_fRecuperacion, c.recuperacion, 1e-3f) << c.nombre;
        EXPECT_NEAR(j.m_fGasto, c.gasto, 1e-3f) << c.nombre;
        EXPECT_EQ(j.m_nIdFicha, 5);
    }
}

TEST(ValoresJugador, LaTandaAfinaElPorteroYQuienEntraTardeTraeEnergiaGastada)
{
    CJugadorControl e;
    e.m_nForma = 80;
    e.m_nCondicion = 80;
    e.m_anExtra[0] = 60;
    CJugadorSim j;
    j.m_nIndice = 4;
    SContextoValores ctx;
    ctx.periodo = 4;
    j.CargarValores(e, ctx);
    EXPECT_EQ(j.m_nCualidad8, 70) << "(3 x 60 + 100) / 4";
    // Condition 80: capacity 80 x 0.01 x 144000 + 144000 = 259,200.
    struct {
        int periodo, ticksPeriodo;
        float energia;
    } const casos[] = {
        {0, 0, 259200.0f},       // at kick-off, full
        {0, 12000, 129600.0f},   // minute 30 of 45: 259200 - 30/45 x 0.75 x 259200
        {1, 12000, 129600.0f},
        {2, 4000, 129600.0f},    // minute 10 of extra time: 10/15 instead
        {3, 200, 259200.0f},     // minute 0 (0.5 truncated)
    };
    for (const auto& c : casos) {
        ctx.periodo = c.periodo;
        ctx.ticksPeriodo = c.ticksPeriodo;
        j.CargarValores(e, ctx);
        EXPECT_FLOAT_EQ(j.m_fEnergiaMax, 259200.0f);
        EXPECT_NEAR(j.m_fEnergia, c.energia, 0.1f) << "period " << c.periodo << " tick " << c.ticksPeriodo;
    }
}

TEST(MarchaJugador, LasRetencionesDeCincoYVeinteTicks)
{
    CJugadorSim j;
    j.m_fPasoCarrera = 0.05f;
    // From standing at 0.28 m a tick: a jog held 5 more ticks, a run held 20, then 0.28 / 0.05 =
    // 5.6 gives n 5 and gait 4.
    std::vector<int> marchas;
    for (int t = 0; t < 30; ++t)
        marchas.push_back(j.ElegirMarcha(0.28f));
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(marchas[t], 2) << "tick " << t + 1;
    for (int t = 6; t < 27; ++t)
        EXPECT_EQ(marchas[t], 3) << "tick " << t + 1;
    for (int t = 27; t < 30; ++t)
        EXPECT_EQ(marchas[t], 4) << "tick " << t + 1;
    EXPECT_EQ(j.m_nMarcha, 4);

    // 0.17 from gait 5 steps down to 4 and holds it; from gait 3 gives a jog at once.
    j.m_nMarcha = 5;
    j.m_nBloqueoMarcha = 0;
    EXPECT_EQ(j.ElegirMarcha(0.17f), 4);
    EXPECT_EQ(j.m_nBloqueoMarcha, 5);
    j.m_nMarcha = 3;
    j.m_nBloqueoMarcha = 0;
    EXPECT_EQ(j.ElegirMarcha(0.17f), 2);
    EXPECT_EQ(j.m_nBloqueoMarcha, 0);
    // Walk and stand; the sprint request.
    EXPECT_EQ(j.ElegirMarcha(0.1f), 1);
    EXPECT_EQ(j.ElegirMarcha(0.0f), 0);
    j.m_bSprint = 1;
    EXPECT_EQ(j.ElegirMarcha(0.3f), 6);
}

// The gait choice at each of its thresholds: a walk below 0.14 m a tick, a jog from it, the run
// from 0.203588; from gait 3 on the step length decides (n = trunc(v / S) within 4..6, gait n - 1).
// The step length is 0.0625 m, exact in binary, so that v / S falls on whole numbers.
TEST(MarchaJugador, LaMarchaEnCadaUmbral)
{
    struct Caso {
        int antes;     // the gait he had
        float v;       // the wanted speed
        int marcha;    // the gait chosen
        int bloqueo;   // the hold it sets
    };
    const Caso casos[] = {
        {0, 0.0f, 0, 0},          {0, 0.0001f, 1, 0},       {0, 0.1399f, 1, 0},
        {0, 0.14f, 2, 0},         {3, 0.2035f, 2, 0},       {2, 0.2035f, 2, 0},
        {4, 0.2035f, 3, 5},       {6, 0.14f, 5, 5},         {0, 0.203588f, 2, 5},
        {1, 0.203588f, 2, 5},     {2, 0.203588f, 3, 20},    {3, 0.203588f, 3, 0},
        {3, 0.3124f, 3, 0},       {3, 0.3125f, 4, 0},       {4, 0.3749f, 4, 0},
        {4, 0.375f, 5, 0},        {5, 0.5f, 5, 0},
    };
    for (const Caso& c : casos) {
        CJugadorSim j;
        j.m_fPasoCarrera = 0.0625f;
        j.m_nMarcha = c.antes;
        EXPECT_EQ(j.ElegirMarcha(c.v), c.marcha) << "from " << c.antes << " at " << c.v;
        EXPECT_EQ(j.m_nBloqueoMarcha, c.bloqueo) << "from " << c.antes << " at " << c.v;
    }
}

TEST(MarchaJugador, VelocidadYEnergiaPorMarcha)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nPeriodo = 0;
    s.m_nTicksPeriodo = 0;  // recovery factor 1
    CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[5];
    j.m_fPasoCarrera = 0.05f;
    j.m_fEnergiaMax = 200000.0f;
    j.m_fRecuperacion = 100.0f;
    j.m_fGasto = 50.0f;
    struct {
        int marcha;
        float energia, deseada, velocidad, despues;
    } const casos[] = {
        {0, 1000.0f, 0.0f, 0.0f, 1025.0f},
        {1, 1000.0f, 0.1f, 0.06f, 1012.5f},
        {2, 1000.0f, 0.15f, 0.14f, 1006.25f},
        {0, 199990.0f, 0.0f, 0.0f, 200000.0f},     // never above the capacity
        {3, 1000.0f, 0.25f, 0.2f, 950.0f},
        {4, 1000.0f, 0.25f, 0.25f, 900.0f},
        {4, 60.0f, 0.25f, 0.25f, 0.0f},             // never below 0
        {5, 200000.0f, 0.32f, 0.3f, 199950.0f},     // full: k = n = 6, w = 5: E - G
        {5, 50000.0f, 0.32f, 0.2f, 49983.333f},      // under half: k = 4, w = 3: E - G / 3
        {6, 200000.0f, 0.3f, 0.35f, 199860.0f},     // full: 7 S, E - G x 2 x 1.4
        {6, 80000.0f, 0.3f, 0.203588f, 79983.333f}, // under half: the running threshold, E - G / 3
    };
    for (const auto& c : casos) {
        j.m_nMarcha = c.marcha;
        j.m_fEnergia = c.energia;
        j.m_fVelocidadDeseada = c.deseada;
        j.GastarEnergia();
        EXPECT_NEAR(j.m_fVelocidad, c.velocidad, 1e-5f) << "gait " << c.marcha << " energy " << c.energia;
        EXPECT_NEAR(j.m_fEnergia, c.despues, 0.01f) << "gait " << c.marcha << " energy " << c.energia;
        EXPECT_EQ(j.m_bEnergiaHecha, 1);
    }
    // Late in a half the rest gives less back: minute 36 of 45, f = 0.2.
    s.m_nTicksPeriodo = s.m_nTicksMitad * 36 / 45;
    j.m_nMarcha = 0;
    j.m_fEnergia = 1000.0f;
    j.GastarEnergia();
    EXPECT_NEAR(j.m_fEnergia, 1005.0f, 0.01f);
}

TEST(TiemposJugador, GuardarEnFichaDaLosMinutosYArrastraElResto)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nTicksMitad = 4000;
    s.m_nPeriodo = 0;
    CEquipoSim& e = s.m_aEquipos[0];
    CJugadorSim& j = e.m_aJugadores[7];
    const int id = j.m_nIdFicha;
    j.m_nTicksJugados = 100;
    j.m_nTicksUltimoJugador = 30;
    j.m_fEnergia = 144000.0f;
    int32_t arrastre[3] = {};
    j.GuardarEnFicha(e.m_pBloque->m_aJugadores[7], arrastre);
    // 100 x 45 / 4000 = 1 minute, 100 - 4000 / 45 = 12 ticks left; 30 ticks are no minute.
    EXPECT_EQ(j.m_nMinutosJugados, 1);
    EXPECT_EQ(j.m_nTicksJugados, 12);
    EXPECT_EQ(j.m_nMinutosBalon, 0);
    EXPECT_EQ(j.m_nTicksUltimoJugador, 30);
    EXPECT_EQ(e.m_pBloque->m_aJugadores[7].m_nCondicion, 50) << "144000 x 100 / 288000";
    EXPECT_EQ(arrastre[0], id);
    EXPECT_EQ(arrastre[1], 30);
    EXPECT_EQ(arrastre[2], 12);

    // Re-created, the player with that id continues his counters; the entry is used up.
    j.m_nTicksJugados = 100;
    e.CrearJugadores();
    EXPECT_EQ(e.m_aJugadores[7].m_nTicksJugados, 12);
    EXPECT_EQ(e.m_aJugadores[7].m_nTicksUltimoJugador, 30);
    EXPECT_EQ(e.m_aArrastre[7][0], -1);
    // In a shoot-out no minutes are handed over.
    s.m_nPeriodo = 4;
    e.m_aJugadores[7].m_nTicksJugados = 100;
    e.m_aJugadores[7].GuardarEnFicha(e.m_pBloque->m_aJugadores[7], arrastre);
    EXPECT_EQ(arrastre[2], 100);
}

TEST(TiemposJugador, SoloElJuegoCuentaYLaPosesionEsDelUltimoJugador)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CEquipoSim& e = s.m_aEquipos[1];
    CJugadorSim& j = e.m_aJugadores[6];
    s.m_Balon.PonerUltimoJugador(&j);
    j.m_nTicksJugados = j.m_nTicksUltimoJugador = j.m_nTicksBalon = 0;
    e.m_nPosesion = 0;
    s.m_nEstado = CSimulador::kSaqueBanda;
    j.ContarTiempos();
    EXPECT_EQ(j.m_nTicksJugados, 0);
    s.m_nEstado = CSimulador::kJuego;
    j.ContarTiempos();
    e.m_aJugadores[5].ContarTiempos();
    EXPECT_EQ(j.m_nTicksJugados, 1);
    EXPECT_EQ(j.m_nTicksUltimoJugador, 1);
    EXPECT_EQ(j.m_nTicksBalon, 1);
    EXPECT_EQ(e.m_aJugadores[5].m_nTicksUltimoJugador, 0);
    EXPECT_EQ(e.m_nPosesion, 1);
}

TEST(SepararJugadores, DosJugadoresJuntosQuedanASeisDecimasYElPorteroNoSeMueve)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nEstado = CSimulador::kJuego;
    struct {
        const char* nombre;
        int indiceOtro;  // 0: the goalkeeper
        bool rival;
        float xYo, xOtro;
    } const casos[] = {
        {"team-mate", 6, false, -0.2f, 0.4f},
        {"opponent", 6, true, -0.2f, 0.4f},
        {"opposing keeper", 0, true, -0.2f, 0.3f},
        {"own keeper", 0, false, -0.2f, 0.3f},
    };
    for (const auto& c : casos) {
        CJugadorSim& yo = s.m_aEquipos[0].m_aJugadores[5];
        CJugadorSim& otro = s.m_aEquipos[c.rival ? 1 : 0].m_aJugadores[c.indiceOtro];
        yo.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
        otro.PonerPosicion(C3DPoint(0.3f, 0.0f, 0.0f));
        yo.m_pCercanoPropio = c.rival ? nullptr : &otro;
        yo.m_fDistCercanoPropio = c.rival ? 1000.0f : 0.3f;
        yo.m_pCercanoRival = c.rival ? &otro : nullptr;
        yo.m_fDistCercanoRival = c.rival ? 0.3f : 1000.0f;
        yo.SepararJugadores();
        EXPECT_NEAR(yo.m_fX, c.xYo, 1e-5f) << c.nombre;
        EXPECT_NEAR(otro.m_fX, c.xOtro, 1e-5f) << c.nombre;
        EXPECT_NEAR(yo.m_fY, 0.0f, 1e-5f) << c.nombre;
    }
    // The threshold: 0.59 m apart they are pushed to 0.6 m, 0.6 m apart they are left.
    for (const float d : {0.59f, 0.6f}) {
        CJugadorSim& yo = s.m_aEquipos[0].m_aJugadores[5];
        CJugadorSim& otro = s.m_aEquipos[0].m_aJugadores[6];
        yo.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
        otro.PonerPosicion(C3DPoint(d, 0.0f, 0.0f));
        yo.m_pCercanoPropio = &otro;
        yo.m_fDistCercanoPropio = d;
        yo.m_pCercanoRival = nullptr;
        yo.m_fDistCercanoRival = 1000.0f;
        yo.SepararJugadores();
        EXPECT_NEAR(otro.m_fX - yo.m_fX, 0.6f, 1e-5f) << d;
        EXPECT_NEAR(yo.m_fX, d < 0.6f ? d - 0.5f : 0.0f, 1e-5f) << d;
    }
    // A goalkeeper never moves in this step, nor in the opening and at a period's end.
    CJugadorSim& portero = s.m_aEquipos[0].m_aJugadores[0];
    CJugadorSim& junto = s.m_aEquipos[0].m_aJugadores[2];
    portero.PonerPosicion(C3DPoint(-50.0f, 0.0f, 0.0f));
    junto.PonerPosicion(C3DPoint(-49.8f, 0.0f, 0.0f));
    portero.m_pCercanoPropio = &junto;
    portero.m_fDistCercanoPropio = 0.2f;
    portero.SepararJugadores();
    EXPECT_FLOAT_EQ(portero.m_fX, -50.0f);
    EXPECT_FLOAT_EQ(junto.m_fX, -49.8f);
    junto.m_pCercanoPropio = s.m_aEquipos[0].m_aJugadores + 3;
    s.m_aEquipos[0].m_aJugadores[3].PonerPosicion(C3DPoint(-49.7f, 0.0f, 0.0f));
    junto.m_fDistCercanoPropio = 0.1f;
    s.m_nEstado = CSimulador::kFinPeriodo;
    junto.SepararJugadores();
    EXPECT_FLOAT_EQ(junto.m_fX, -49.8f);
}

// A wall's jump (kind 43) is left where it is, whoever stands against him. Pushed off the rival
// goalkeeper, the holder lets go of the ball only within his record's contact frames: a pass at a
// stand (record 103) keeps it the frame before its first contact frame and lets go at that frame.
TEST(SepararJugadores, NiEnElSaltoDeLaBarreraNiFueraDeSuVentanaJuntoAlPortero)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nEstado = CSimulador::kJuego;
    CJugadorSim& yo = s.m_aEquipos[0].m_aJugadores[5];
    for (const int tipo : {CJugadorSim::kTipoSaltoBarrera, 0}) {
        CJugadorSim& otro = s.m_aEquipos[0].m_aJugadores[6];
        yo.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
        otro.PonerPosicion(C3DPoint(0.3f, 0.0f, 0.0f));
        yo.m_pCercanoPropio = &otro;
        yo.m_fDistCercanoPropio = 0.3f;
        yo.m_pCercanoRival = nullptr;
        yo.m_fDistCercanoRival = 1000.0f;
        yo.m_nTipoAnimacion = tipo;
        yo.SepararJugadores();
        EXPECT_NEAR(otro.m_fX - yo.m_fX, tipo == 0 ? 0.6f : 0.3f, 1e-5f) << tipo;
    }
    yo.m_nTipoAnimacion = 0;
    constexpr int kRegPase = 103;
    CFiguraJugador* f = yo.Figura();
    ASSERT_TRUE(f);
    const CAnimacionSim* a = s.m_pAnimaciones->ObtenerAnimacion(kRegPase);
    ASSERT_TRUE(a && a->TieneVentana() && a->GetPrimerContacto() >= 1);
    CJugadorSim& portero = s.m_aEquipos[1].m_aJugadores[0];
    for (const int antes : {1, 0}) {
        SCOPED_TRACE(antes ? "before the window" : "at its first frame");
        yo.PonerPosicion(C3DPoint(20.0f, 0.0f, 0.0f));
        portero.PonerPosicion(C3DPoint(20.3f, 0.0f, 0.0f));
        yo.FiguraAlJugador(*f);
        ASSERT_TRUE(f->JugarHastaActual(kRegPase, 11));
        f->m_Esq.SetFrameCnt(a->GetPrimerContacto() - antes);
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.ColocarEn(yo.PuntoContacto());
        s.m_Balon.PonerPoseedor(&yo);
        yo.m_pCercanoPropio = nullptr;
        yo.m_fDistCercanoPropio = 1000.0f;
        yo.m_pCercanoRival = &portero;
        yo.m_fDistCercanoRival = 0.3f;
        yo.SepararJugadores();
        EXPECT_NEAR(portero.m_fX, 20.3f, 1e-5f) << "the goalkeeper is not moved";
        EXPECT_NEAR(yo.m_fX, 19.8f, 1e-5f);
        EXPECT_EQ(s.m_Balon.m_pPoseedor, antes ? &yo : nullptr);
    }
}

// A player beyond a goal line whose step meets the goal at that end (its nets' volumes: the back
// net 2 m behind the line, widened to 1 m either side of it; the side nets between the posts and
// 1.9 m back, 1 m either side of them) is put back by a step and a half and stands, his target
// where he stands within the pitch; a step that misses the goal, a player on the pitch and the
// goalkeeper are left alone.
TEST(RespetarPorterias, ElPasoContraLaPorteriaLoDevuelveUnPasoYMedio)
{
    struct Caso {
        const char* nombre;
        int indice;
        float x, y, rumbo, rapidez;  // x from the goal line, outwards positive at +x
        bool atras;                  // put back
    };
    const float pi = 3.14159265f;
    const Caso casos[] = {
        {"behind the goal, towards the back net", 5, 3.5f, 0.0f, pi, 0.8f, true},
        {"in the goal, towards the back net", 5, 0.5f, 0.0f, 0.0f, 0.6f, true},
        {"in the goal, stepping short of the back net", 5, 0.3f, 0.0f, 0.0f, 0.6f, false},
        {"behind the goal, stepping short of its volume", 5, 3.5f, 0.0f, pi, 0.4f, false},
        {"wide of the goal", 5, 3.5f, 8.0f, pi, 0.8f, false},
        {"into the side net", 5, 1.0f, 1.5f, pi / 2.0f, 1.5f, true},
        {"on the pitch", 5, -0.2f, 0.0f, 0.0f, 2.0f, false},
        {"the goalkeeper", 0, 3.5f, 0.0f, pi, 0.8f, false},
    };
    for (int lado = 0; lado < 2; ++lado)
        for (const Caso& c : casos) {
            CPartidoPrueba p;
            CSimulador& s = *p.sim;
            s.m_nEstado = CSimulador::kJuego;
            const float signo = lado == 0 ? 1.0f : -1.0f;  // the +x goal, then the -x one mirrored
            CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[c.indice];
            const float x = signo * (s.m_fMitadLargo + c.x), y = signo * c.y;
            j.PonerPosicion(C3DPoint(x, y, 0.0f));
            j.m_fRumbo = NormalizarAnguloJugador(lado == 0 ? c.rumbo : c.rumbo + pi);
            const float dx = std::cos(j.m_fRumbo) * c.rapidez, dy = std::sin(j.m_fRumbo) * c.rapidez;
            j.m_fVelocidad = c.rapidez;
            // His figure's body heading and the ground it carried him over last.
            if (CFiguraJugador* f = j.Figura()) {
                f->PonerOrientacion(j.m_fRumbo);
                j.m_vPasoFigura = C3DPoint(dx, dy, 0.0f);
            }
            j.RespetarPorterias();
            const float xEsperado = c.atras ? x - 1.5f * dx : x, yEsperado = c.atras ? y - 1.5f * dy : y;
            EXPECT_NEAR(j.m_fX, xEsperado, 1e-4f) << c.nombre << " at " << signo;
            EXPECT_NEAR(j.m_fY, yEsperado, 1e-4f) << c.nombre << " at " << signo;
            if (c.atras) {
                EXPECT_FLOAT_EQ(j.m_fVelocidad, 0.0f) << c.nombre;
                EXPECT_NEAR(j.m_vObjetivo.x, std::clamp(xEsperado, -s.m_fMitadLargo, s.m_fMitadLargo), 1e-4f)
                    << c.nombre;
                EXPECT_NEAR(j.m_vObjetivo.y, yEsperado, 1e-4f) << c.nombre;
                EXPECT_FLOAT_EQ(j.m_vObjetivo.z, 0.0f);
            } else {
                EXPECT_FLOAT_EQ(j.m_fVelocidad, c.rapidez) << c.nombre;
            }
        }
}

// ---- tackles ------------------------------------------------------------------------------------

// Side 0 attacks +x in period 0: its own goal is at -52.5, its penalty spot at -41.5.
// The tackle and strike tests seed the thread's generator: they leave it as they found it.
class EntradaJugador : public ::testing::Test {
protected:
    void TearDown() override { klb_srand(m_nEstado); }
    uint32_t m_nEstado = klb_rand_estado();
};
class GolpeJugador : public EntradaJugador {};

// A match in play whose draws start from `semilla`, and the home side's number 10 to shoot in it.
struct TiroPrueba {
    CPartidoPrueba p;
    CJugadorSim& tirador = p.sim->m_aEquipos[0].m_aJugadores[9];
    explicit TiroPrueba(int semilla)
    {
        p.sim->m_nPeriodo = 0;
        p.sim->m_nEstado = CSimulador::kJuego;
        klb_srand(static_cast<unsigned>(semilla));
    }
};

struct EntradaPrueba {
    CPartidoPrueba p;
    CEquipoSim& nos = p.sim->m_aEquipos[0];
    CEquipoSim& ellos = p.sim->m_aEquipos[1];
    CJugadorSim& entrador = nos.m_aJugadores[3];
    CJugadorSim& victima = ellos.m_aJugadores[9];
    EntradaPrueba()
    {
        p.sim->m_nPeriodo = 0;
        p.sim->m_nEstado = CSimulador::kJuego;
        p.sim->m_nRolRed = 0;
        nos.m_nControladores = ellos.m_nControladores = 0;
        // A tackler without a figure: his tackle runs on the kind's frame counters, his point
        // moved directly (tackles by a figure's records: figurajugador_test.cpp). The goalkeeper
        // too: as his figure he goes down at a carrier's feet by the dive search.
        entrador.m_Figura.m_p.reset();
        nos.m_aJugadores[0].m_Figura.m_p.reset();
    }
    void Controlar(CEquipoSim& e, CJugadorSim* j)
    {
        e.m_nControladores = j ? 1 : 0;
        e.m_apControlado[0] = j;
    }
    // A sure slide from a metre behind the carrier: the tackler at his best, the carrier with no
    // resistance, the ball at the tackler's contact point and held by the carrier.
    void DeslizamientoSeguro()
    {
        CSimulador& s = *p.sim;
        entrador.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
        entrador.m_fRumbo = 0.0f;
        victima.PonerPosicion(C3DPoint(1.0f, 0.0f, 0.0f));
        entrador.m_nCualidad9 = 99;
        victima.m_nCualidad11 = 0;
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.ColocarEn(entrador.PuntoContacto());
        s.m_Balon.PonerPoseedor(&victima);
        s.m_pImplicado = nullptr;
    }
    // The carrier's figure standing with the ball, a record whose every frame holds it: he may
    // strike it now, so a tackle may go in on him.
    static void ConElBalon(CJugadorSim& j)
    {
        constexpr int kRegParadoConBalon = 16;  // kind 6
        CFiguraJugador* f = j.Figura();
        ASSERT_TRUE(!f || f->JugarHastaActual(kRegParadoConBalon, 6));
    }
    // The carrier at (10, 5) facing our goal with the ball, the tackler at (x, 5) facing him; the
    // ball where the tackler's foot is, or where the carrier's is.
    void FrenteAFrente(float xEntrador, bool balonAlPieDelEntrador)
    {
        CBalon& b = p.sim->m_Balon;
        victima.PonerPosicion(C3DPoint(10.0f, 5.0f, 0.0f));
        victima.m_fRumbo = 3.14159265f;
        victima.m_fVelocidad = 0.0f;
        ConElBalon(victima);
        entrador.PonerPosicion(C3DPoint(xEntrador, 5.0f, 0.0f));
        entrador.m_fRumbo = 0.0f;
        b.SoltarPoseedor();
        b.ColocarEn(balonAlPieDelEntrador ? entrador.PuntoContacto() : victima.PuntoContacto());
        b.PonerPoseedor(&victima);
    }
    // His tackle of the kind about to play its first frame.
    void Empezar(int tipo)
    {
        entrador.m_nTipoEntrada = entrador.m_nTipoAnimacion = tipo;
        entrador.m_nFrameEntrada = 0;
    }
};

TEST_F(EntradaJugador, AlcancePorQuienControlaYCampo)
{
    EntradaPrueba t;
    struct Caso {
        bool entradorHumano, victimaHumana, dePie;
        float x;  // the tackler's x
        float alcance;
    };
    const Caso casos[] = {
        {false, false, true, -20.0f, 1.3f},  {false, false, false, 20.0f, 1.3f},
        {true, false, true, -20.0f, 1.2f},   // standing, human, own half
        {true, false, true, 20.0f, 0.6f},    // standing, human, the opponents' half
        {true, false, false, 20.0f, 1.3f},   // a human's slide keeps 1.3
        {false, true, true, 20.0f, 1.6f},    {true, true, true, 20.0f, 1.6f},
    };
    for (const Caso& c : casos) {
        t.Controlar(t.nos, c.entradorHumano ? &t.entrador : nullptr);
        t.Controlar(t.ellos, c.victimaHumana ? &t.victima : nullptr);
        t.entrador.PonerPosicion(C3DPoint(c.x, 0.0f, 0.0f));
        EXPECT_FLOAT_EQ(t.entrador.AlcanceEntrada(c.dePie, t.victima), c.alcance)
            << c.entradorHumano << c.victimaHumana << c.dePie << " x " << c.x;
    }
    // Out of reach nothing is won; better tackling than the carrier's dribbling always wins.
    t.entrador.m_nCualidad9 = 80;
    t.victima.m_nCualidad11 = 40;
    EXPECT_FALSE(t.entrador.EntradaGanada(1.3f, 1.3f, t.victima));
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(t.entrador.EntradaGanada(1.29f, 1.3f, t.victima));
}

TEST_F(EntradaJugador, ContactoDePieDeslizandoYDelPortero)
{
    EntradaPrueba t;
    klb_srand(4321);
    CJugadorSim& portero = t.nos.m_aJugadores[0];
    int deslizando = 0, derribos = 0;
    for (int i = 0; i < 2000; ++i) {
        bool derribo = true;
        EXPECT_FALSE(t.entrador.ContactoEntrada(true, derribo)) << "standing, outfield";
        EXPECT_FALSE(derribo);
        ASSERT_TRUE(portero.ContactoEntrada(true, derribo));
        EXPECT_TRUE(derribo) << "a goalkeeper always brings him down";
        if (t.entrador.ContactoEntrada(false, derribo)) {
            ++deslizando;
            derribos += derribo ? 1 : 0;
        }
    }
    // A slide meets him 600 times in 1000; 150 in 1000 of those bring him down.
    EXPECT_NEAR(deslizando, 1200, 90);
    EXPECT_NEAR(derribos, 180, 45);

}

// A slide by a player of side 0 at (0, 0) facing +x on the carrier of side 1 a metre ahead of him,
// with the ball at the tackler's foot (won without a draw: better tackling).
// A slide that meets the man brings him down or makes him stumble, foul or not, and hurts nobody:
// he gets up, no incident names him, no injury stops play.
TEST_F(EntradaJugador, UnaEntradaNoLesionaAlDerribado)
{
    struct Caso {
        const char* nombre;
        bool derribo, falta;
    };
    const Caso casos[] = {
        {"knocked down, no foul", true, false},
        {"knocked down by a foul", true, true},
        {"stumbling, no foul", false, false},
        {"stumbling by a foul", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The seeds tried in turn until the slide meets him with that outcome (a stumble draws its
        // record before the foul's draw).
        bool visto = false;
        for (uint32_t semilla = 1; semilla < 3000 && !visto; ++semilla) {
            EntradaPrueba t;
            CSimulador& s = *t.p.sim;
            t.DeslizamientoSeguro();
            s.m_pJugadorIncidencia = nullptr;
            t.entrador.m_nTipoEntrada = 20;
            t.entrador.m_pVictima = &t.victima;
            klb_srand(semilla);
            t.entrador.ContactoDeEntrada();
            ASSERT_EQ(t.entrador.m_bEntradaGanada, 1);
            const bool derribo = t.victima.m_nTipoAnimacion == CJugadorSim::kTipoCaida;
            if (!t.entrador.m_bContacto || derribo != c.derribo || (t.entrador.m_bFalta != 0) != c.falta)
                continue;
            visto = true;
            if (!c.derribo) {
                EXPECT_GE(t.victima.m_nEspera, 25) << "he stumbles";
            }
            EXPECT_EQ(t.victima.m_bQuedarseEnSuelo, 0);
            EXPECT_FALSE(t.victima.HeridoEnElSuelo());
            EXPECT_EQ(s.m_pJugadorIncidencia, nullptr);
            EXPECT_EQ(s.m_bFaltaLesion, 0);
            EXPECT_EQ(s.m_pImplicado, c.falta ? &t.entrador : nullptr);
        }
        EXPECT_TRUE(visto);
    }
}

// While a ball gone out has its restart announced the ball is dead: the same slide that meets the
// man is no foul then, over a run of seeds, and the restart's spot is left as the out set it
// (before, a foul then put the goal kick or throw-in at the foul's place). In open play the same
// seeds give fouls.
TEST_F(EntradaJugador, ConElBalonFueraUnaEntradaNoEsFalta)
{
    for (const int evento : {0, 3, 5, 6}) {
        SCOPED_TRACE(testing::Message() << "ball-out event " << evento);
        int faltas = 0, contactos = 0;
        for (uint32_t semilla = 1; semilla <= 100; ++semilla) {
            EntradaPrueba t;
            CSimulador& s = *t.p.sim;
            t.DeslizamientoSeguro();
            s.m_nEventoFuera = evento;
            const C3DPoint spot(47.0f, 9.16f, 0.0f);
            s.m_Balon.m_vPuntoSaque = spot;
            t.entrador.m_nTipoEntrada = 20;
            t.entrador.m_pVictima = &t.victima;
            klb_srand(semilla);
            t.entrador.ContactoDeEntrada();
            contactos += t.entrador.m_bContacto;
            faltas += t.entrador.m_bFalta;
            if (evento != 0) {
                ASSERT_EQ(s.m_pImplicado, nullptr) << "seed " << semilla;
                ASSERT_EQ(s.m_Balon.m_vPuntoSaque.x, spot.x) << "seed " << semilla;
                ASSERT_EQ(s.m_Balon.m_vPuntoSaque.y, spot.y) << "seed " << semilla;
            }
        }
        EXPECT_GT(contactos, 30) << faltas;
        if (evento == 0)
            EXPECT_GT(faltas, 10) << contactos;
        else
            EXPECT_EQ(faltas, 0);
    }
}

// Of a foul's cards, those that stand by the half's length: all of them from the default length
// (7,200 ticks a half) on, 900 in 1000 at 4 minutes (3,600) and in a half shorter still, and in
// between by the half's length.
TEST(EntradaJugadorDuracion, TarjetasQueQuedanPorLaDuracion)
{
    struct Caso {
        int ticks, porMil;
    };
    const Caso casos[] = {{3600, 900}, {1000, 900}, {5400, 950}, {7199, 1000}, {7200, 1000}, {10800, 1000},
                          {18000, 1000}, {30000, 1000}};
    for (const Caso& c : casos)
        EXPECT_EQ(CJugadorSim::PorMilTarjetaPorDuracion(c.ticks), c.porMil) << c.ticks << " ticks a half";
}

// The same slide into the carrier's back over a run of seeds at each length. Its fouls are the
// same seed by seed at every length (the length's draw comes after the foul's), and so are its
// cards from the default length on; at 4 minutes each card is one the default length gives, and
// some 900 in 1000 of those stand.
TEST_F(EntradaJugador, UnPartidoCortoDejaIrUnaDecimaDeLasTarjetas)
{
    constexpr int kSemillas = 2500;
    const int largos[] = {CSimulador::kTicksMitadDefecto, CSimulador::kTicksMitadCorto, 10800,
                          CSimulador::kTicksMitadLargo};
    std::vector<uint8_t> faltas[4], tarjetas[4];
    for (int l = 0; l < 4; ++l) {
        // One match for each length, the slide set up afresh for each seed.
        EntradaPrueba t;
        CSimulador& s = *t.p.sim;
        s.m_nTicksMitad = largos[l];
        for (uint32_t semilla = 1; semilla <= kSemillas; ++semilla) {
            t.DeslizamientoSeguro();
            t.entrador.m_bFalta = t.entrador.m_bContacto = t.entrador.m_bEntradaGanada = t.entrador.m_bBalonRobado = 0;
            s.m_bFaltaAmonestacion = 0;
            // Behind him: the foul is judged inside the angle limit, where more are booked.
            t.victima.PonerPosicion(C3DPoint(-1.0f, 0.0f, 0.0f));
            t.entrador.m_nTipoEntrada = 20;
            t.entrador.m_pVictima = &t.victima;
            klb_srand(semilla);
            t.entrador.ContactoDeEntrada();
            faltas[l].push_back(t.entrador.m_bFalta);
            tarjetas[l].push_back(t.entrador.m_bFalta ? s.m_bFaltaAmonestacion : 0);
        }
    }
    int enDefecto = 0, enCorto = 0;
    for (int i = 0; i < kSemillas; ++i) {
        enDefecto += tarjetas[0][i];
        enCorto += tarjetas[1][i];
        EXPECT_LE(tarjetas[1][i], tarjetas[0][i]) << "seed " << i + 1;
    }
    for (int l = 1; l < 4; ++l) {
        EXPECT_EQ(faltas[l], faltas[0]) << largos[l] << " ticks a half";
        if (largos[l] >= CSimulador::kTicksMitadDefecto) {
            EXPECT_EQ(tarjetas[l], tarjetas[0]) << largos[l] << " ticks a half";
        }
    }
    ASSERT_GT(enDefecto, 200);
    EXPECT_NEAR(1000.0 * enCorto / enDefecto, 900.0, 50.0) << enCorto << " of " << enDefecto;
}

// |a| at or beyond 25 + 0.15 x aggression degrees: a foul 200 in 1000 with contact, a card on 200
// in 1000 of those. Within it: 300, then 300 of the rest with a card, then 400 of the rest: 706 in
// 1000 fouls and 210 in 1000 cards. Never a foul without contact. A late slide that took the man
// (the ball gone from its reach) is a foul whatever the angle.
TEST_F(EntradaJugador, FaltaYTarjetaPorAnguloYContacto)
{
    EntradaPrueba t;
    constexpr float kGrado = 3.14159265f / 180.0f;
    struct Caso {
        int agresividad;
        float grados;
        int faltas, tarjetas;  // per 1000
    };
    const Caso casos[] = {
        {0, 35.0f, 200, 40},    // limit 25: outside
        {100, 35.0f, 706, 210}, // limit 40: inside
        {100, -35.0f, 706, 210},
        {50, 180.0f, 200, 40},
        {50, 10.0f, 706, 210},
    };
    klb_srand(777);
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "aggression " << c.agresividad << " angle " << c.grados);
        t.entrador.m_nCualidad3 = c.agresividad;
        int faltas = 0, tarjetas = 0;
        for (int i = 0; i < 4000; ++i) {
            bool tarjeta = true;
            EXPECT_FALSE(t.entrador.DecidirFalta(c.grados * kGrado, false, tarjeta));
            EXPECT_FALSE(tarjeta);
            if (t.entrador.DecidirFalta(c.grados * kGrado, true, tarjeta))
                ++faltas;
            tarjetas += tarjeta ? 1 : 0;
        }
        EXPECT_NEAR(faltas / 4.0, c.faltas, 30.0);
        EXPECT_NEAR(tarjetas / 4.0, c.tarjetas, 25.0);
    }
    // No card in a networked match, on the authoritative machine or a following one, nor for a
    // player booked before he came on.
    for (int caso = 0; caso < 3; ++caso) {
        t.p.sim->m_nRolRed = caso < 2 ? caso + 1 : 0;
        t.entrador.m_bDatoFichaB = caso == 2 ? 1 : 0;
        t.entrador.m_nCualidad3 = 100;
        int faltas = 0;
        for (int i = 0; i < 500; ++i) {
            bool tarjeta = false;
            faltas += t.entrador.DecidirFalta(0.0f, true, tarjeta) ? 1 : 0;
            EXPECT_FALSE(tarjeta) << caso;
            EXPECT_TRUE(t.entrador.DecidirFaltaTardia(tarjeta)) << caso;
            EXPECT_FALSE(tarjeta) << "late, " << caso;
        }
        EXPECT_GT(faltas, 250) << caso;
    }
    // A late slide that took the man is always a foul, booked 300 times in 1000 where a card may be
    // shown.
    t.p.sim->m_nRolRed = 0;
    t.entrador.m_bDatoFichaB = 0;
    int tarjetas = 0;
    for (int i = 0; i < 4000; ++i) {
        bool tarjeta = false;
        EXPECT_TRUE(t.entrador.DecidirFaltaTardia(tarjeta));
        tarjetas += tarjeta ? 1 : 0;
    }
    EXPECT_NEAR(tarjetas / 4.0, 300.0, 30.0);
}

// The side's aggression setting (the block's last value as his values were read: 0 soft, 1 the
// default, 2 hard). A hard side's foul limit is 18 degrees wider: with aggression 80 the limit is
// 25 + 12 = 37 degrees, 49 for a hard side, so a challenge that meets the man at 45 degrees is
// outside it (200 fouls in 1000, 40 cards) for the others and inside it (706 in 1000, 210 cards)
// for the hard side, as at 48 degrees; at 50 and 70 degrees it is outside for every side. A value
// out of 0..2 plays as the default.
TEST_F(EntradaJugador, ElAjusteDeAgresividadMueveElLimiteDeFalta)
{
    struct CasoLimite {
        int agresividad, ajuste;
        float grados;
    };
    const CasoLimite limites[] = {
        {0, 1, 25.0f}, {80, 1, 37.0f}, {80, 0, 37.0f}, {80, 2, 49.0f}, {100, 2, 52.0f}, {0, 2, 37.0f},
    };
    for (const CasoLimite& c : limites)
        EXPECT_FLOAT_EQ(CJugadorSim::LimiteFalta(c.agresividad, c.ajuste), c.grados)
            << "aggression " << c.agresividad << " setting " << c.ajuste;

    EntradaPrueba t;
    constexpr float kGrado = 3.14159265f / 180.0f;
    struct Caso {
        int ajuste;
        float grados;
        int faltas, tarjetas;  // per 1000
    };
    const Caso casos[] = {
        {1, 45.0f, 200, 40}, {0, 45.0f, 200, 40}, {2, 45.0f, 706, 210}, {2, -45.0f, 706, 210},
        {2, 48.0f, 706, 210}, {2, 50.0f, 200, 40}, {2, 70.0f, 200, 40}, {7, 45.0f, 200, 40},
    };
    klb_srand(4242);
    t.entrador.m_nCualidad3 = 80;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "setting " << c.ajuste << " angle " << c.grados);
        t.entrador.m_nAjusteEquipo = c.ajuste;
        EXPECT_EQ(t.entrador.AjusteAgresividad(), c.ajuste == 7 ? 1 : c.ajuste);
        int faltas = 0, tarjetas = 0;
        for (int i = 0; i < 4000; ++i) {
            bool tarjeta = false;
            faltas += t.entrador.DecidirFalta(c.grados * kGrado, true, tarjeta) ? 1 : 0;
            tarjetas += tarjeta ? 1 : 0;
        }
        EXPECT_NEAR(faltas / 4.0, c.faltas, 30.0);
        EXPECT_NEAR(tarjetas / 4.0, c.tarjetas, 25.0);
    }
}

// Whether a player goes to ground when a slide would reach the holder, by the setting: at or in
// his own area always; away from it never from behind; goal-side always, but for a soft side only
// in the holder's path.
TEST(AjusteAgresividad, CuandoSeVaAlSuelo)
{
    struct Caso {
        int ajuste;
        bool batido, juntoArea, enCamino;
        bool alSuelo;
    };
    const Caso casos[] = {
        {0, false, false, true, true},  {0, false, false, false, false}, {1, false, false, false, true},
        {2, false, false, false, true}, {1, false, false, true, true},   {0, true, false, true, false},
        {1, true, false, true, false},  {2, true, false, false, false},  {0, true, true, false, true},
        {1, true, true, false, true},   {2, false, true, false, true},   {0, false, true, false, true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CJugadorSim::VaAlSuelo(c.ajuste, c.batido, c.juntoArea, c.enCamino), c.alSuelo)
            << "setting " << c.ajuste << (c.batido ? " beaten" : " goal-side") << (c.juntoArea ? " at his area" : "")
            << (c.enCamino ? " in the holder's path" : " beside him");
}

// In the holder's path: ahead of him within 70 degrees of the way he is going, whichever way that is.
TEST_F(EntradaJugador, EnElCaminoDelPoseedor)
{
    EntradaPrueba t;
    struct Caso {
        const char* que;
        float rumbo;  // the holder's heading, degrees
        C3DPoint entrador;
        bool enCamino;
    };
    const Caso casos[] = {
        {"straight ahead", 0.0f, {13.0f, 5.0f, 0.0f}, true},
        {"45 degrees off his line", 0.0f, {13.0f, 8.0f, 0.0f}, true},
        {"65 degrees off it", 0.0f, {11.0f, 7.145f, 0.0f}, true},
        {"75 degrees off it", 0.0f, {11.0f, 8.732f, 0.0f}, false},
        {"beside him", 0.0f, {10.0f, 8.0f, 0.0f}, false},
        {"behind him", 0.0f, {7.0f, 5.0f, 0.0f}, false},
        {"ahead as he runs across the pitch", 90.0f, {10.5f, 9.0f, 0.0f}, true},
        {"ahead as he runs back, across the half turn", 180.0f, {6.0f, 4.0f, 0.0f}, true},
        {"ahead of him the other way", -90.0f, {10.0f, 9.0f, 0.0f}, false},
    };
    constexpr float kGrado = 3.14159265f / 180.0f;
    for (const Caso& c : casos) {
        t.victima.PonerPosicion(C3DPoint(10.0f, 5.0f, 0.0f));
        t.victima.m_fRumbo = c.rumbo * kGrado;
        t.entrador.PonerPosicion(c.entrador);
        EXPECT_EQ(t.entrador.EnCaminoDe(t.victima), c.enCamino) << c.que;
    }
}

TEST_F(EntradaJugador, LugarDelSaqueOPenalti)
{
    EntradaPrueba t;
    struct Caso {
        C3DPoint contacto, victima;
        bool penalti;
        C3DPoint saque;
    };
    const Caso casos[] = {
        {{-45.0f, 5.0f, 0.3f}, {-44.0f, 5.0f, 0.0f}, true, {-41.5f, 0.0f, 0.0f}},  // in his own area
        {{-35.0f, 5.0f, 0.3f}, {-37.0f, 5.0f, 0.0f}, true, {-41.5f, 0.0f, 0.0f}},  // the carrier in it
        {{-30.0f, 5.0f, 0.3f}, {-31.0f, 5.0f, 0.0f}, false, {-30.0f, 5.0f, 0.0f}},
        {{45.0f, 5.0f, 0.0f}, {44.0f, 5.0f, 0.0f}, false, {45.0f, 5.0f, 0.0f}},    // the rivals' area
        {{53.0f, -35.0f, 0.0f}, {52.0f, -33.0f, 0.0f}, false, {52.4f, -33.9f, 0.0f}},  // kept inside
    };
    for (const Caso& c : casos) {
        t.victima.PonerPosicion(c.victima);
        bool penalti = !c.penalti;
        const C3DPoint s = t.entrador.PuntoDeFalta(c.contacto, t.victima, penalti);
        EXPECT_EQ(penalti, c.penalti) << c.contacto.x;
        EXPECT_NEAR(s.x, c.saque.x, 1e-4f) << c.contacto.x;
        EXPECT_NEAR(s.y, c.saque.y, 1e-4f) << c.contacto.x;
        EXPECT_EQ(s.z, 0.0f);
    }
}

// A tackle played a frame a tick on a carrier standing with the ball at his feet: nothing is
// decided before the frame after the first contact frame; there the ball is won or not, and a foul
// names the tackler, the card and the restart spot (his own penalty spot in his own area); the
// record then plays out and ends. Over many draws every case gives some fouls, and the stoppage
// machine restarts each where the tackle said, whatever the ball did meanwhile.
TEST_F(EntradaJugador, EntradaFotogramaAFotogramaYSuFalta)
{
    struct Caso {
        const char* nombre;
        bool portero;
        C3DPoint victima;  // the carrier, facing our goal with the ball 0.5 m ahead of him
        bool penalti;
        C3DPoint saque;    // the foul's restart spot
    };
    const Caso casos[] = {
        {"goalkeeper in his area", true, {-46.0f, 6.0f, 0.0f}, true, {-41.5f, 0.0f, 0.0f}},
        {"slide in his area", false, {-46.0f, 6.0f, 0.0f}, true, {-41.5f, 0.0f, 0.0f}},
        {"slide in midfield", false, {-30.0f, 6.0f, 0.0f}, false, {-30.5f, 6.0f, 0.0f}},
        {"slide in the opponents' area", false, {46.0f, 6.0f, 0.0f}, false, {45.5f, 6.0f, 0.0f}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntradaPrueba t;
        CSimulador& s = *t.p.sim;
        CBalon& b = s.m_Balon;
        CJugadorSim& entrador = c.portero ? t.nos.m_aJugadores[0] : t.entrador;
        entrador.m_nCualidad9 = 80;  // out-tackles the carrier's dribbling: every tackle that reaches wins
        t.victima.m_nCualidad11 = 40;
        const int tipo = c.portero ? 16 : 20;
        const CJugadorSim::STiemposEntrada tiempos = CJugadorSim::TiemposEntrada(tipo);
        ASSERT_GT(tiempos.primerContacto, 0);
        int faltas = 0, ganadas = 0;
        for (uint32_t semilla = 1; semilla <= 120; ++semilla) {
            klb_srand(semilla);
            s.m_pImplicado = nullptr;
            s.m_bFaltaPenalti = s.m_bFaltaAmonestacion = s.m_bPuntoFaltaEscrito = 0;
            entrador.TerminarEntrada();
            entrador.m_nEspera = t.victima.m_nEspera = 0;
            t.victima.PonerPosicion(c.victima);
            t.victima.m_fRumbo = 3.14159265f;
            t.victima.m_fVelocidad = 0.0f;
            EntradaPrueba::ConElBalon(t.victima);
            b.SoltarPoseedor();
            b.ColocarEn(t.victima.PuntoContacto());
            b.PonerPoseedor(&t.victima);
            entrador.PonerPosicion(c.victima + C3DPoint(-3.0f, 0.0f, 0.0f));
            entrador.m_fRumbo = 0.0f;
            // The goalkeeper goes down at his feet, the outfield player slides.
            if (c.portero)
                ASSERT_TRUE(entrador.EntradaDirecta());
            else
                EXPECT_FALSE(entrador.EntradaLateral());
            ASSERT_EQ(entrador.m_nTipoEntrada, tipo);
            EXPECT_EQ(entrador.m_nTipoAnimacion, tipo);
            for (int f = 1; f <= tiempos.primerContacto; ++f) {
                entrador.PasoEntrada();
                ASSERT_EQ(entrador.m_nFrameEntrada, f);
                ASSERT_EQ(b.m_pPoseedor, &t.victima) << "frame " << f;
                ASSERT_EQ(s.m_pImplicado, nullptr) << "frame " << f;
                EXPECT_EQ(entrador.m_pVictima, &t.victima);
            }
            entrador.PasoEntrada();  // the contact frame
            ASSERT_TRUE(entrador.m_bEntradaGanada) << "the slide's pace brought his foot to the ball";
            ++ganadas;
            EXPECT_NE(b.m_pPoseedor, &t.victima);
            if (c.portero) {
                EXPECT_EQ(b.m_pPoseedor, &entrador);
                EXPECT_TRUE(entrador.m_bContacto) << "a goalkeeper's tackle always meets the carrier";
                EXPECT_EQ(t.victima.m_nEspera, 45) << "and brings him down";
            }
            EXPECT_EQ(entrador.m_bFalta != 0, s.m_pImplicado == &entrador);
            if (!entrador.m_bContacto) {
                EXPECT_FALSE(entrador.m_bFalta) << "never a foul without contact";
            }
            if (entrador.m_bFalta) {
                ++faltas;
                EXPECT_EQ(s.m_bFaltaPenalti != 0, c.penalti);
                EXPECT_TRUE(s.m_bPuntoFaltaEscrito);
                EXPECT_NEAR(b.m_vPuntoSaque.x, c.saque.x, 0.05f);
                EXPECT_NEAR(b.m_vPuntoSaque.y, c.saque.y, 0.05f);
            }
            // The record plays out to its last frame and ends.
            for (int f = tiempos.primerContacto + 2; f <= tiempos.fotogramas; ++f)
                entrador.PasoEntrada();
            EXPECT_EQ(entrador.m_nTipoEntrada, 0);
            EXPECT_EQ(entrador.m_nTipoAnimacion, 0);
            if (!entrador.m_bFalta)
                continue;
            // The referee's whistle comes later, the ball elsewhere by then: the restart is where
            // the tackle said.
            b.SoltarPoseedor();
            b.ColocarEn(C3DPoint(0.0f, 0.0f, 0.0f));
            s.m_nBitsIncidente = 0;
            const int penaltisAntes = s.m_anAvisos[CSimulador::kIncPenalti];
            s.FaltaCometida();
            EXPECT_EQ((s.m_nBitsIncidente & 0x01) != 0, c.penalti);
            EXPECT_EQ(s.m_anAvisos[CSimulador::kIncPenalti] - penaltisAntes, c.penalti ? 1 : 0);
            EXPECT_EQ(s.m_nLadoSaque, 1);
            EXPECT_NEAR(b.m_vPuntoSaque.x, c.saque.x, 0.05f);
            EXPECT_NEAR(b.m_vPuntoSaque.y, c.saque.y, 0.05f);
            EXPECT_FALSE(s.m_bPuntoFaltaEscrito);
            s.m_nEstado = CSimulador::kJuego;
        }
        EXPECT_EQ(ganadas, 120);
        EXPECT_GT(faltas, 3);
    }
}

// One frame before the last contact frame a standing tackler who won the ball puts it down loose
// and runs to where it will be 10 ticks on; a slide knocks a loose ball at its foot on (within
// 1.5 m, 2.0 m when the victim's side has a human manager) and runs after it, and leaves one
// further off alone. The carrier hit from nearer than 1.3 m shies from it with a kind-14 record.
TEST_F(EntradaJugador, LaEntradaSueltaElBalonAntesDelUltimoContacto)
{
    struct Caso {
        const char* nombre;
        int tipo;
        float lejos;      // the loose ball's distance from his foot one frame before the last contact
        bool gestion;     // the victim's side has a human manager
        bool empujado;    // the slide knocks it on
    };
    const Caso casos[] = {
        {"standing tackle", 12, 0.0f, false, false},
        {"slide, 1.49 m", 20, 1.49f, false, true},
        {"slide, 1.5 m", 20, 1.5f, false, false},
        {"slide, 1.99 m, human manager", 20, 1.99f, true, true},
        {"slide, 2.0 m, human manager", 20, 2.0f, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntradaPrueba t;
        CSimulador& s = *t.p.sim;
        CBalon& b = s.m_Balon;
        t.ellos.m_bHumano = c.gestion ? 1 : 0;
        t.entrador.m_nCualidad9 = 99;
        t.victima.m_nCualidad11 = 0;
        t.FrenteAFrente(9.0f, true);
        t.Empezar(c.tipo);
        const CJugadorSim::STiemposEntrada tiempos = CJugadorSim::TiemposEntrada(c.tipo);
        ASSERT_NE(t.victima.Figura(), nullptr);
        t.victima.Figura()->m_nMarcha = 3;  // he runs with it
        t.entrador.PasoEntrada();  // frame 1
        ASSERT_EQ(t.entrador.m_pVictima, &t.victima);
        EXPECT_EQ(t.victima.Figura()->TipoActual(), 14) << "he shies from it";
        // The contact frame won as the fixture puts it, whatever the draws.
        t.entrador.m_nFrameEntrada = tiempos.primerContacto;
        b.SoltarPoseedor();
        b.ColocarEn(t.entrador.PuntoContacto());
        b.PonerPoseedor(&t.victima);
        t.entrador.PasoEntrada();
        ASSERT_TRUE(t.entrador.m_bEntradaGanada);
        s.m_pImplicado = nullptr;
        if (c.tipo == 12) {
            ASSERT_EQ(b.m_pPoseedor, &t.entrador) << "a standing tackle takes it";
        } else {
            b.SoltarPoseedor();
            const C3DPoint pie = t.entrador.PuntoContacto();
            b.ColocarEn(C3DPoint(pie.x, pie.y + c.lejos, 0.0f));
        }
        t.entrador.m_nFrameEntrada = tiempos.ultimoContacto - 2;
        const C3DPoint antes = b.m_vPos;
        const C3DPoint destinoAntes = t.entrador.m_vDestino;
        t.entrador.PasoEntrada();
        EXPECT_EQ(b.m_pPoseedor, nullptr);
        if (c.tipo == 12) {
            EXPECT_FLOAT_EQ(b.m_vPos.z, 0.0f) << "put down on the ground";
            EXPECT_EQ(b.m_pUltimoToque, &t.entrador);
        }
        const bool corre = c.tipo == 12 || c.empujado;
        if (c.empujado) {
            EXPECT_GT(b.m_vVel.ModuloXY(), 0.2f) << "knocked on";
            EXPECT_EQ(b.m_pUltimoToque, &t.entrador);
            EXPECT_GE(b.m_nTicksBloqueo, 9);
        } else if (c.tipo == 20) {
            EXPECT_FLOAT_EQ(b.m_vVel.ModuloXY(), 0.0f) << "left alone";
            EXPECT_FLOAT_EQ(b.m_vPos.DistanciaXY(antes), 0.0f);
        }
        if (corre) {
            EXPECT_LT(t.entrador.m_vDestino.DistanciaXY(b.PosicionPrevista(10)), 1e-3f) << "he goes after it";
        } else {
            EXPECT_LT(t.entrador.m_vDestino.DistanciaXY(destinoAntes), 1e-6f);
        }
    }
}

// As a tackle starts, the carrier shies from it with a kind-14 record and the tackle's sound goes
// out (his side's code, his id, 1, 2) only when he is nearer than 1.3 m and nobody steers him.
TEST_F(EntradaJugador, ElQueLlevaElBalonSoloSeApartaDeCercaYSinMando)
{
    struct Caso {
        const char* nombre;
        float distancia;
        bool humano;  // the carrier is the user's man
        bool seAparta;
    };
    const Caso casos[] = {
        {"1.29 m", 1.29f, false, true},
        {"1.3 m", 1.3f, false, false},
        {"1 m, the user's man", 1.0f, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntradaPrueba t;
        CSimulador& s = *t.p.sim;
        t.Controlar(t.ellos, c.humano ? &t.victima : nullptr);
        t.FrenteAFrente(10.0f - c.distancia, false);
        ASSERT_NE(t.victima.Figura(), nullptr);
        t.victima.Figura()->m_nMarcha = 3;
        const int antes = t.victima.Figura()->TipoActual();
        ASSERT_NE(antes, 14);
        t.Empezar(12);
        s.m_Sonido.m_nJugadaTipo = 0;
        s.m_Sonido.m_nJugadaEquipo = s.m_Sonido.m_nJugadaJugador = s.m_Sonido.m_nJugadaValor = 0;
        t.entrador.PasoEntrada();
        ASSERT_EQ(t.entrador.m_pVictima, &t.victima);
        EXPECT_EQ(t.victima.Figura()->TipoActual() == 14, c.seAparta);
        EXPECT_EQ(s.m_Sonido.m_nJugadaTipo, c.seAparta ? 1 : 0);
        if (c.seAparta) {
            EXPECT_EQ(s.m_Sonido.m_nJugadaEquipo, 1u);
            EXPECT_EQ(s.m_Sonido.m_nJugadaJugador, t.victima.m_Entrada.m_nId);
            EXPECT_EQ(s.m_Sonido.m_nJugadaValor, 2u);
        }
    }
}

// A slide that reaches the ball meets the carrier six times in ten; of those he goes down 15 times
// in 100 (kind 21 on the ground), else he stumbles: his figure queues a kind-22 record and he is held
// 25 ticks. A slide that does not meet him leaves him on his way.
TEST_F(EntradaJugador, ElDerribadoCaeYElRestoTropieza)
{
    int caidas = 0, tropiezos = 0, limpias = 0;
    for (uint32_t semilla = 1; semilla <= 80; ++semilla) {
        SCOPED_TRACE(semilla);
        EntradaPrueba t;
        CSimulador& s = *t.p.sim;
        CBalon& b = s.m_Balon;
        t.entrador.m_nCualidad9 = 99;
        t.victima.m_nCualidad11 = 0;
        t.FrenteAFrente(7.0f, false);
        ASSERT_NE(t.victima.Figura(), nullptr);
        t.victima.Figura()->m_nMarcha = 3;  // he runs with it
        t.Empezar(20);
        t.entrador.PasoEntrada();  // frame 1, from 3 m: he does not shy
        ASSERT_EQ(t.entrador.m_pVictima, &t.victima);
        ASSERT_NE(t.victima.Figura()->TipoActual(), 14);
        // The contact frame, won as the fixture puts it.
        t.entrador.m_nFrameEntrada = CJugadorSim::TiemposEntrada(20).primerContacto;
        b.SoltarPoseedor();
        b.ColocarEn(t.entrador.PuntoContacto());
        b.PonerPoseedor(&t.victima);
        t.victima.m_nEspera = 0;
        klb_srand(semilla * 7919u);
        t.entrador.PasoEntrada();
        ASSERT_TRUE(t.entrador.m_bEntradaGanada);
        const bool cae = t.victima.m_nTipoAnimacion == CJugadorSim::kTipoCaida;
        // The stumble is queued on his figure, to play as his stride ends.
        const ColaInfo* cola = t.victima.Figura()->m_Esq.EditLast();
        const bool tropieza = cola && cola->nAnimacion >= 0 && cola->nAnimacion < kNumAnimacionesCatalogo &&
                              g_aCatalogoAnimaciones[cola->nAnimacion].nTipo == 22;
        if (!t.entrador.m_bContacto) {
            EXPECT_FALSE(cae || tropieza);
            EXPECT_EQ(t.victima.m_nEspera, 0);
            ++limpias;
        } else if (cae) {
            EXPECT_FALSE(tropieza);
            EXPECT_GE(t.victima.m_nEspera, CJugadorSim::kTicksEnElSuelo);
            ++caidas;
        } else {
            EXPECT_TRUE(tropieza) << "met but not brought down: he stumbles";
            EXPECT_GE(t.victima.m_nEspera, 25);
            ++tropiezos;
        }
    }
    EXPECT_GT(caidas, 0);
    EXPECT_GT(tropiezos, caidas);
    EXPECT_GT(limpias, 0);
}

// A slide that does not win the ball may take the man: beaten to it by the carrier's dribbling
// within reach of it (the draw alone decides the contest when the tackler is no better than the
// man, half the time), or late, the ball gone from its reach and his legs within a metre of its
// foot. How often grows with how far the man outclasses the tackler: the share of his ball-keeping
// the tackler's tackling falls short of, at least 250 in 1000 within reach of the ball, none for a
// tackler as good as the man arriving late. A standing tackle beaten so, or a slide that met
// neither the ball nor the man, leaves him be. Met within reach by a tackler he has gone past (the
// foul judged inside the angle limit, where the rules book three fouls in ten), half the bookings
// stand; taken late, it is always a foul, booked 300 times in 1000 of which half stand.
TEST_F(EntradaJugador, LaEntradaBatidaEnElBalonPuedeLlevarseAlHombre)
{
    struct Caso {
        const char* nombre;
        int tipo;
        float balon;     // the ball ahead of the tackler's foot, metres
        bool suelto;     // played on: nobody holds it
        float xVictima;  // the carrier ahead of the tackler (10) or gone past him (5); 0: at his foot
        int entrada, manejo;  // the tackler's tackling, the carrier's ball-keeping
        int porMil;           // of the slides that did not win the ball, this many in 1000 meet him
        uint32_t semillas;
    };
    const Caso casos[] = {
        {"slide within reach, outclassed", 20, 0.6f, false, 10.0f, 0, 99, 1000, 200},
        {"slide within reach, as good as the man", 20, 0.6f, false, 10.0f, 60, 60, 250, 400},
        {"slide within reach, half as good", 20, 0.6f, false, 10.0f, 33, 66, 500, 400},
        {"slide out of reach, the man 2 m off", 20, 3.0f, false, 10.0f, 0, 99, 0, 200},
        {"standing tackle within reach", 12, 0.6f, false, 10.0f, 0, 99, 0, 200},
        {"slide within reach, the man gone past him", 20, 0.6f, false, 5.0f, 0, 99, 1000, 1000},
        {"late: the ball played on, the man at his foot", 20, 3.0f, true, 0.0f, 0, 99, 1000, 200},
        {"late, by a tackler as good as the man", 20, 3.0f, true, 0.0f, 60, 60, 0, 200},
        {"late, half as good", 20, 3.0f, true, 0.0f, 33, 66, 500, 400},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        int perdidas = 0, alHombre = 0, caidas = 0, faltas = 0, tarjetas = 0;
        for (uint32_t semilla = 1; semilla <= c.semillas; ++semilla) {
            EntradaPrueba t;
            CSimulador& s = *t.p.sim;
            CBalon& b = s.m_Balon;
            t.entrador.m_nCualidad9 = c.entrada;
            t.victima.m_nCualidad11 = c.manejo;
            t.FrenteAFrente(7.0f, false);
            t.victima.PonerPosicion(C3DPoint(c.xVictima, 5.0f, 0.0f));
            t.Empezar(c.tipo);
            t.entrador.PasoEntrada();
            t.entrador.m_nFrameEntrada = CJugadorSim::TiemposEntrada(c.tipo).primerContacto;
            const C3DPoint pie = t.entrador.PuntoContacto();
            if (c.xVictima == 0.0f)
                t.victima.PonerPosicion(C3DPoint(pie.x + 0.5f, 5.0f, 0.0f));
            b.SoltarPoseedor();
            b.ColocarEn(pie + C3DPoint(c.balon, 0.0f, 0.0f));
            if (!c.suelto)
                b.PonerPoseedor(&t.victima);
            t.victima.m_nEspera = 0;
            s.m_pImplicado = nullptr;
            klb_srand(semilla * 7919u);
            t.entrador.PasoEntrada();
            if (t.entrador.m_bEntradaGanada)
                continue;
            ++perdidas;
            EXPECT_EQ(t.nos.m_nEntradasPerdidas, 1);
            EXPECT_EQ(t.entrador.m_bFalta != 0, s.m_pImplicado == &t.entrador);
            if (!t.entrador.m_bContacto) {
                EXPECT_FALSE(t.entrador.m_bFalta) << "never a foul without contact";
                EXPECT_EQ(t.victima.m_nEspera, 0);
                if (!c.suelto)
                    EXPECT_EQ(b.m_pPoseedor, &t.victima) << "he goes on with the ball";
                continue;
            }
            ++alHombre;
            EXPECT_EQ(t.nos.m_nEntradasHombre, 1);
            EXPECT_GE(t.victima.m_nEspera, 25) << "met, he stumbles or goes down";
            if (t.victima.m_nTipoAnimacion == CJugadorSim::kTipoCaida) {
                ++caidas;
                EXPECT_NE(b.m_pPoseedor, &t.victima) << "down, he loses it";
            }
            if (c.suelto)
                EXPECT_TRUE(t.entrador.m_bFalta) << "taken late, always a foul";
            if (t.entrador.m_bFalta) {
                ++faltas;
                tarjetas += s.m_bFaltaAmonestacion;
                EXPECT_EQ(t.nos.m_nFaltas, 1);
                EXPECT_EQ(t.nos.m_nFaltasHombre, 1);
            }
        }
        const int n = static_cast<int>(c.semillas);
        if (c.balon > 2.0f) {
            EXPECT_EQ(perdidas, n) << "out of reach, never won";
        } else {
            EXPECT_GT(perdidas, n * 7 / 20);
            EXPECT_LT(perdidas, n * 13 / 20);
        }
        if (c.xVictima > 0.0f && c.xVictima < 7.0f) {
            // Inside the limit the rules give a foul 706 times in 1000 of a contact and book about
            // three in ten of them (23 of 90 here with every booking standing); half stand.
            EXPECT_GT(faltas, alHombre / 2);
            EXPECT_GT(tarjetas, 1);
            EXPECT_LT(tarjetas * 100, faltas * 17);
        }
        if (c.suelto && c.porMil == 1000) {
            // 300 in 1000 booked, half of them standing: about 30 of the 200.
            EXPECT_EQ(faltas, n);
            EXPECT_GT(tarjetas, n / 20);
            EXPECT_LT(tarjetas, n / 4);
        }
        if (c.porMil == 0) {
            EXPECT_EQ(alHombre, 0);
            EXPECT_EQ(faltas, 0);
            continue;
        }
        if (c.porMil == 1000) {
            EXPECT_EQ(alHombre, perdidas) << "outclassed, every slide beaten to the ball meets him";
        } else {
            // Within a fifth of a share of the expected one either way (some 100 to 400 slides).
            EXPECT_GT(alHombre * 1000, perdidas * (c.porMil * 4 / 5));
            EXPECT_LT(alHombre * 1000, perdidas * (c.porMil * 6 / 5));
        }
        // 150 in 1000 of those met go down.
        EXPECT_LT(caidas, alHombre / 2);
        EXPECT_GT(caidas, 0);
        EXPECT_GT(faltas, 0);
    }
}

// A straight red. The carrier, through on our goal with the ball at his feet (facing it, 17 m
// from its centre), is taken by a slide from behind him: our other outfield men are upfield, so
// the tackler was the last man and his foul is a sending-off, no booking with it, the card report a
// red alone and the man sent from the pitch: every time his slide went through the man (late),
// half the time when it reached the ball first. A covering defender nearer the goal, a carrier 30 m
// out or going away from the goal, a networked match, or a penalty whose slide reached the ball
// first send nobody off. A late slide through the man from behind his back, with cover (no chance
// denied), is a red one time in ten.
TEST_F(EntradaJugador, LaFaltaDelUltimoHombreEsRojaDirecta)
{
    struct Caso {
        const char* nombre;
        float xVictima;  // the carrier at (x, 3), the tackler 3 m behind him
        float rumbo;     // the carrier's heading (pi: at our goal)
        bool cobertura;  // a team-mate of the tackler at (-47, 0), between the man and the goal
        bool red;        // a networked match
        bool tarde;      // the ball played on beyond the slide's reach, the man at its foot
        int rojaMin, rojaMax;  // straight reds in 1000 fouls
    };
    const float pi = 3.14159265f;
    const Caso casos[] = {
        {"the last man, the ball reached first", -35.0f, pi, false, false, false, 330, 670},
        {"the last man, late", -35.0f, pi, false, false, true, 1000, 1000},
        {"a defender covering", -35.0f, pi, true, false, false, 0, 0},
        {"30 m out", -23.0f, pi, false, false, false, 0, 0},
        {"going away from the goal", -35.0f, 0.0f, false, false, false, 0, 0},
        {"a networked match", -35.0f, pi, false, true, false, 0, 0},
        {"in the area, the ball reached first", -44.0f, pi, false, false, false, 0, 0},
        {"late from behind, with cover", -35.0f, pi, true, false, true, 40, 190},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        int faltas = 0, rojas = 0, amarillas = 0;
        for (uint32_t semilla = 1; semilla <= 300; ++semilla) {
            EntradaPrueba t;
            CSimulador& s = *t.p.sim;
            CBalon& b = s.m_Balon;
            s.m_nRolRed = c.red ? 1 : 0;
            for (int i = 1; i < t.nos.m_nNumJugadores; ++i)
                if (&t.nos.m_aJugadores[i] != &t.entrador)
                    t.nos.m_aJugadores[i].PonerPosicion(C3DPoint(20.0f, -20.0f + 4.0f * i, 0.0f));
            if (c.cobertura)
                t.nos.m_aJugadores[2].PonerPosicion(C3DPoint(-47.0f, 0.0f, 0.0f));
            // Every slide that reaches the ball wins it; late, the man outclasses him: always taken.
            t.entrador.m_nCualidad9 = c.tarde ? 0 : 99;
            t.victima.m_nCualidad11 = c.tarde ? 99 : 0;
            t.FrenteAFrente(7.0f, false);
            t.entrador.PonerPosicion(C3DPoint(c.xVictima + 3.0f, 3.0f, 0.0f));
            t.entrador.m_fRumbo = pi;
            t.Empezar(20);
            t.entrador.PasoEntrada();
            t.entrador.m_nFrameEntrada = CJugadorSim::TiemposEntrada(20).primerContacto;
            t.victima.m_fRumbo = c.rumbo;
            t.victima.m_fVelocidad = 0.0f;
            const C3DPoint pie = t.entrador.PuntoContacto();
            b.SoltarPoseedor();
            if (c.tarde) {
                // Played on 3 m beyond his foot, the man's legs half a metre from it.
                t.victima.PonerPosicion(C3DPoint(pie.x - 0.5f, 3.0f, 0.0f));
                b.ColocarEn(pie + C3DPoint(-3.0f, 0.0f, 0.0f));
            } else {
                t.victima.PonerPosicion(C3DPoint(c.xVictima, 3.0f, 0.0f));
                b.ColocarEn(pie);
                b.PonerPoseedor(&t.victima);
            }
            t.victima.m_nEspera = 0;
            s.m_pImplicado = nullptr;
            klb_srand(semilla * 7919u);
            t.entrador.PasoEntrada();
            if (!c.tarde) {
                ASSERT_TRUE(t.entrador.m_bEntradaGanada) << "the slide reaches the ball at his foot";
            }
            if (!t.entrador.m_bFalta)
                continue;
            ++faltas;
            const bool roja = s.m_bFaltaExpulsion != 0;
            rojas += roja;
            amarillas += s.m_bFaltaAmonestacion;
            if (roja) {
                EXPECT_FALSE(s.m_bFaltaAmonestacion) << "a straight red comes without a booking";
            }
            if (c.xVictima < -40.0f) {
                EXPECT_TRUE(s.m_bFaltaPenalti);
            }
            // The whistle: the red is shown alone, and the man leaves.
            const int rojasAntes = s.m_nRojasDirectas;
            s.FaltaCometida();
            EXPECT_EQ(s.m_bExpulsion != 0, roja || s.m_bLesionParada);
            EXPECT_EQ(t.entrador.m_bFueraPartido != 0, roja);
            EXPECT_EQ(s.m_nRojasDirectas - rojasAntes, roja ? 1 : 0);
            if (roja) {
                EXPECT_FALSE(s.m_bAmonestacion);
                EXPECT_EQ(s.m_InformeTarjeta.nTipo, 3) << "the card report: a sending-off alone";
            }
        }
        EXPECT_GT(faltas, 20);
        EXPECT_GE(rojas * 1000, faltas * c.rojaMin);
        EXPECT_LE(rojas * 1000, faltas * c.rojaMax);
        if (c.rojaMax == 0 && !c.red) {
            EXPECT_GT(amarillas, 0) << "the foul's own booking as before";
        }
    }
}

// A standing tackle (kind 12: contact frames 4 to 7 of 14) that reaches the ball takes it: his plan
// is 2 (won from the rival), the man he took it from is credited with a ball lost, and it stays
// attached to him to frame 6, one before the last contact frame: met at frame 5, one frame more. A
// ball the carrier has just struck (one block tick left) refuses the take: he has it at his foot
// all the same, but it is no ball won (no count, not kept attached).
TEST_F(EntradaJugador, LaEntradaDePieTomaElBalonYLoSujeta)
{
    struct Caso {
        const char* nombre;
        int bloqueo;
        bool tomado;
    };
    const Caso casos[] = {{"a ball at his feet", 0, true}, {"just struck by him", 1, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntradaPrueba t;
        CSimulador& s = *t.p.sim;
        CBalon& b = s.m_Balon;
        t.entrador.m_nCualidad9 = 99;
        t.victima.m_nCualidad11 = 0;
        t.FrenteAFrente(9.0f, true);
        b.PonerUltimoJugador(&t.victima);
        t.Empezar(12);
        t.entrador.PasoEntrada();  // frame 1
        ASSERT_EQ(t.entrador.m_pVictima, &t.victima);
        t.entrador.m_nFrameEntrada = 4;
        b.SoltarPoseedor();
        b.ColocarEn(t.entrador.PuntoContacto());
        b.PonerPoseedor(&t.victima);
        b.m_nTicksBloqueo = c.bloqueo;
        t.entrador.m_nJugadaPrevista = 7;
        const uint32_t perdidos = t.victima.m_anEstadisticas[kEstBalonesPerdidos];
        t.entrador.PasoEntrada();  // frame 5, the contact
        ASSERT_TRUE(t.entrador.m_bEntradaGanada);
        EXPECT_EQ(b.m_pPoseedor, &t.entrador);
        EXPECT_EQ(b.m_pUltimoToque, &t.entrador);
        EXPECT_EQ(t.entrador.m_bBalonRobado != 0, c.tomado);
        EXPECT_EQ(t.victima.m_anEstadisticas[kEstBalonesPerdidos], perdidos + (c.tomado ? 1 : 0));
        if (c.tomado) {
            EXPECT_EQ(t.entrador.m_nJugadaPrevista, 2);
            EXPECT_EQ(b.m_nSujeto, 1);
        } else {
            EXPECT_EQ(b.m_nSujeto, 0);
        }
    }
}

// Who goes in, and with what: only on an opponent with the ball at his feet, from near enough
// for the tackle's contact window (a slide from further than a standing tackle, a goalkeeper's
// dive from 4.5 m of where he stands); never on a ball held in the hands or by a team-mate,
// never twice at once.
TEST_F(EntradaJugador, CuandoEmpiezaUnaEntrada)
{
    struct Caso {
        const char* nombre;
        bool portero, lateral, companero, enManos;
        float distancia;  // from the carrier's ball to the tackler's foot (his body for a goalkeeper)
        bool empieza;
    };
    const Caso casos[] = {
        {"standing, near", false, false, false, false, 1.5f, true},
        {"standing, too far", false, false, false, false, 2.5f, false},
        {"slide, near", false, true, false, false, 2.3f, true},
        {"slide, not yet", false, true, false, false, 2.7f, false},
        {"slide, too far", false, true, false, false, 4.5f, false},
        {"team-mate with the ball", false, false, true, false, 1.0f, false},
        {"goalkeeper, 3.5 m", true, false, false, false, 3.5f, true},
        {"goalkeeper, 5 m", true, false, false, false, 5.0f, false},
        {"ball in the hands", false, false, false, true, 1.0f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntradaPrueba t;
        CBalon& b = t.p.sim->m_Balon;
        CJugadorSim& yo = c.portero ? t.nos.m_aJugadores[0] : t.entrador;
        CJugadorSim& conBalon = c.companero ? t.nos.m_aJugadores[8] : t.victima;
        conBalon.PonerPosicion(C3DPoint(-20.0f, 0.0f, 0.0f));
        conBalon.m_fRumbo = 3.14159265f;
        conBalon.m_fVelocidad = 0.0f;
        EntradaPrueba::ConElBalon(conBalon);
        b.SoltarPoseedor();
        b.ColocarEn(conBalon.PuntoContacto());
        b.PonerPoseedor(&conBalon);
        b.m_bEnManos = c.enManos ? 1 : 0;
        yo.m_fRumbo = 0.0f;
        yo.m_nEspera = 0;
        // His foot (or he, a goalkeeper) that far short of the ball along x.
        const float pie = c.portero ? 0.0f : 0.5f;
        yo.PonerPosicion(C3DPoint(b.m_vPos.x - c.distancia - pie, 0.0f, 0.0f));
        const bool dijo = c.lateral ? yo.EntradaLateral() : yo.EntradaDirecta();
        EXPECT_EQ(yo.m_nTipoEntrada != 0, c.empieza);
        EXPECT_EQ(dijo, c.empieza && !c.lateral);
        if (c.empieza) {
            EXPECT_EQ(yo.m_pRivalActual, &conBalon);
            // Not a second one while the first plays.
            const int tipo = yo.m_nTipoEntrada;
            EXPECT_FALSE(yo.EntradaDirecta());
            EXPECT_EQ(yo.m_nTipoEntrada, tipo);
        }
    }
}

// A carrier is tackled only with the ball in his contact frames: not in his pass's run-up, from
// the record's first contact frame on, and through a dribble's every frame.
TEST_F(EntradaJugador, ElPoseedorSoloEnSusFotogramasDeContacto)
{
    constexpr int kRegPase = 103;   // pass at a stand (kind 11)
    constexpr int kRegRegate = 17;  // dribble at a jog (kind 1)
    struct Caso {
        const char* nombre;
        int registro, tipo;
        int fotograma;  // from the record's first contact frame
        bool lateral, empieza;
    };
    const Caso casos[] = {
        {"pass run-up, its last frame", kRegPase, 11, -1, false, false},
        {"pass run-up, a slide", kRegPase, 11, -1, true, false},
        {"pass, its first contact frame", kRegPase, 11, 0, false, true},
        {"pass, its first contact frame, a slide", kRegPase, 11, 0, true, true},
        {"dribble, a later frame", kRegRegate, 1, 5, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntradaPrueba t;
        CSimulador& s = *t.p.sim;
        CBalon& b = s.m_Balon;
        CJugadorSim& conBalon = t.victima;
        conBalon.PonerPosicion(C3DPoint(-20.0f, 0.0f, 0.0f));
        conBalon.m_fRumbo = 3.14159265f;
        conBalon.m_fVelocidad = 0.0f;
        CFiguraJugador* f = conBalon.Figura();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->JugarHastaActual(c.registro, c.tipo));
        f->m_Esq.SetFrameCnt(s.m_pAnimaciones->ObtenerAnimacion(c.registro)->GetPrimerContacto() + c.fotograma);
        b.SoltarPoseedor();
        b.ColocarEn(conBalon.PuntoContacto());
        b.PonerPoseedor(&conBalon);
        b.m_bEnManos = 0;
        ASSERT_EQ(f->EnVentanaContacto(), c.empieza);
        t.entrador.m_fRumbo = 0.0f;
        t.entrador.m_nEspera = 0;
        // His foot 1.5 m short of the ball: within reach of either tackle.
        t.entrador.PonerPosicion(C3DPoint(b.m_vPos.x - 1.5f - 0.5f, 0.0f, 0.0f));
        if (c.lateral)
            t.entrador.EntradaLateral();
        else
            t.entrador.EntradaDirecta();
        EXPECT_EQ(t.entrador.m_nTipoEntrada != 0, c.empieza);
    }
}

// Their goalkeeper with the ball at his feet is tackled only when he may strike it now: under
// the user, outside his goal area; a computer goalkeeper never.
TEST_F(EntradaJugador, ElPorteroConElBalonAlPieSoloSiPuedeGolpear)
{
    struct Caso {
        const char* nombre;
        bool usuario;
        float x;  // where he stands, from his goal line
        bool empieza;
    };
    const Caso casos[] = {
        {"the computer's, out of his area", false, 20.0f, false},
        {"the user's, out of his area", true, 20.0f, true},
        {"the user's, in his goal area", true, 5.0f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntradaPrueba t;
        CSimulador& s = *t.p.sim;
        CJugadorSim& portero = t.ellos.m_aJugadores[0];
        if (c.usuario) {
            t.p.control->m_Opciones.m_nModo = COpcionesPartido::kModo3D;
            s.m_abEquipoMando[0] = 1;
            t.ellos.m_bHumano = 1;
            t.ellos.m_nTicksInactivo = 0;
            t.Controlar(t.ellos, &portero);
        }
        ASSERT_EQ(portero.BajoControlUsuario(), c.usuario);
        const float linea = portero.PropiaPorteria().x;
        portero.PonerPosicion(C3DPoint(linea - (linea > 0.0f ? c.x : -c.x), 0.0f, 0.0f));
        portero.m_fRumbo = linea > 0.0f ? 3.14159265f : 0.0f;
        portero.m_fVelocidad = 0.0f;
        EntradaPrueba::ConElBalon(portero);
        CBalon& b = s.m_Balon;
        b.SoltarPoseedor();
        b.ColocarEn(portero.PuntoContacto());
        b.PonerPoseedor(&portero);
        b.m_bEnManos = 0;
        t.entrador.m_fRumbo = linea > 0.0f ? 0.0f : 3.14159265f;
        t.entrador.m_nEspera = 0;
        t.entrador.PonerPosicion(b.m_vPos - C3DPoint(linea > 0.0f ? 2.0f : -2.0f, 0.0f, 0.0f));
        EXPECT_EQ(portero.PuedeGolpearAhora(), c.empieza);
        t.entrador.EntradaDirecta();
        EXPECT_EQ(t.entrador.m_nTipoEntrada != 0, c.empieza);
    }
}

// Reports heard by the match screen's hook.
std::vector<int> g_aSucesosEntrada;
void OirSucesoEntrada(CControlPartido&, int tipo, int, uint16_t)
{
    g_aSucesosEntrada.push_back(tipo);
}

// What a tackle tells besides the ball: the crowd hears a standing tackle coming at a carrier
// within 1.3 m (the victim's id, 1, 2); every tackle counts as won or lost; a clean standing
// tackle that comes away with the ball is a match incident, a steal (19) or a tackle (20) half the
// time each without contact, with contact a tackle one time in (100 - aggression) x 10 in 1000;
// and a clean slide that leaves the ball loose goes to the commentary at its last contact frame
// (4 with contact, else 2; 1 no foul).
TEST_F(EntradaJugador, SonidoSucesosYCuentasDeLaEntrada)
{
    auto anterior = EnlacePartido().m_pEventoPantalla;
    EnlacePartido().m_pEventoPantalla = &OirSucesoEntrada;
    struct Caso {
        const char* nombre;
        int tipo;
        int agresividad;
        bool portero;  // a goalkeeper's dive at the feet always meets the man
    };
    const Caso casos[] = {{"standing", 12, 0, false},
                          {"goalkeeper, gentle", 16, 0, true},
                          {"goalkeeper, rough", 16, 100, true},
                          {"slide", 20, 0, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        int robos = 0, entradas = 0, limpiasSinContacto = 0, limpiasConContacto = 0, perdidas = 0, comentadas = 0;
        for (uint32_t semilla = 1; semilla <= 100; ++semilla) {
            EntradaPrueba t;
            CSimulador& s = *t.p.sim;
            CBalon& b = s.m_Balon;
            klb_srand(semilla * 7919u);  // seeds far apart: the first draws of near seeds run close
            CJugadorSim& entrador = c.portero ? t.nos.m_aJugadores[0] : t.entrador;
            entrador.m_nCualidad9 = 10;  // wins the ball only on an even draw
            entrador.m_nCualidad3 = c.agresividad;
            t.victima.m_nCualidad11 = 90;
            t.victima.PonerPosicion(C3DPoint(-10.0f, 6.0f, 0.0f));
            t.victima.m_fRumbo = 3.14159265f;
            b.SoltarPoseedor();
            b.ColocarEn(t.victima.PuntoContacto());
            b.PonerPoseedor(&t.victima);
            entrador.PonerPosicion(C3DPoint(c.tipo == 20 ? -13.0f : -11.0f, 6.0f, 0.0f));
            entrador.m_fRumbo = 0.0f;
            ASSERT_TRUE(entrador.IniciarEntrada(c.tipo));
            s.m_Sonido.m_nJugadaEquipo = s.m_Sonido.m_nJugadaJugador = s.m_Sonido.m_nJugadaValor = 0;
            s.m_Sonido.m_nJugadaTipo = 0;
            entrador.PasoEntrada();
            if (t.victima.Posicion().Distancia(entrador.Posicion()) < 1.3f) {
                EXPECT_EQ(s.m_Sonido.m_nJugadaEquipo, 1u);
                EXPECT_EQ(s.m_Sonido.m_nJugadaJugador, t.victima.m_Entrada.m_nId);
                EXPECT_EQ(s.m_Sonido.m_nJugadaTipo, 1);
                EXPECT_EQ(s.m_Sonido.m_nJugadaValor, 2u);
            } else {
                EXPECT_EQ(s.m_Sonido.m_nJugadaTipo, 0) << "no sound from further off";
            }
            const CJugadorSim::STiemposEntrada tiempos = CJugadorSim::TiemposEntrada(c.tipo);
            for (int f = 2; f <= tiempos.primerContacto; ++f)
                entrador.PasoEntrada();
            g_aSucesosEntrada.clear();
            const int ganadasAntes = t.nos.m_nEntradas, perdidasAntes = t.nos.m_nEntradasPerdidas;
            for (CSimulador::SPuntoJugada& r : s.m_aPuntosJugada)
                r.bPuesto = 0;
            for (auto& r : s.m_Sonido.m_aPuntosComentario)
                r.bPuesto = 0;
            s.m_Sonido.m_nAccionEquipoB = 0;
            s.m_Sonido.m_nAccionJugadorB = 0;
            s.m_bFaltaContacto = 1;
            entrador.PasoEntrada();  // the contact frame
            // Where it reached the ball and where the victim went down are kept, with the values
            // the commentary slot carries (1/256 m); the ball won names its winner; the contact bit
            // follows the tackle.
            EXPECT_EQ(s.m_aPuntosJugada[0].bPuesto, entrador.m_bEntradaGanada);
            EXPECT_EQ(s.m_Sonido.m_aPuntosComentario[0].bPuesto, entrador.m_bEntradaGanada);
            if (entrador.m_bEntradaGanada) {
                EXPECT_NEAR(s.m_aPuntosJugada[0].punto.DistanciaXY(entrador.Posicion()), 0.0f, 0.05f);
                EXPECT_EQ(static_cast<int32_t>(s.m_Sonido.m_aPuntosComentario[0].anValores[0]),
                          static_cast<int32_t>(s.m_aPuntosJugada[0].punto.x * 256.0f));
            }
            const bool derribado = t.victima.m_nTipoAnimacion == CJugadorSim::kTipoCaida;
            EXPECT_EQ(s.m_aPuntosJugada[2].bPuesto, derribado ? 1 : 0);
            EXPECT_EQ(s.m_aPuntosJugada[1].bPuesto, 0);
            if (derribado) {
                EXPECT_NEAR(s.m_aPuntosJugada[2].punto.DistanciaXY(t.victima.Posicion()), 0.0f, 1e-3f);
            }
            EXPECT_EQ(s.m_Sonido.m_nAccionEquipoB, entrador.m_bBalonRobado ? 1 : 0);
            EXPECT_EQ(s.m_Sonido.m_nAccionJugadorB, entrador.m_bBalonRobado ? entrador.m_Entrada.m_nId : 0u);
            EXPECT_EQ(s.m_bFaltaContacto, entrador.m_bContacto);
            EXPECT_EQ(t.nos.m_nEntradas - ganadasAntes + t.nos.m_nEntradasPerdidas - perdidasAntes, 1);
            EXPECT_EQ(t.nos.m_nEntradas - ganadasAntes, entrador.m_bEntradaGanada ? 1 : 0);
            perdidas += t.nos.m_nEntradasPerdidas - perdidasAntes;
            const bool limpia = entrador.m_bBalonRobado && !entrador.m_bFalta;
            if (!limpia) {
                EXPECT_TRUE(g_aSucesosEntrada.empty());
            } else if (!entrador.m_bContacto) {
                ++limpiasSinContacto;
                ASSERT_EQ(g_aSucesosEntrada.size(), 1u);
                EXPECT_TRUE(g_aSucesosEntrada[0] == 19 || g_aSucesosEntrada[0] == 20);
            } else {
                ++limpiasConContacto;
                // Aggression 0 always, 100 never.
                EXPECT_EQ(g_aSucesosEntrada, c.agresividad == 0 ? std::vector<int>{20} : std::vector<int>{});
            }
            for (int k : g_aSucesosEntrada)
                ++(k == 19 ? robos : entradas);
            // The rest of the record: the slide's word to the commentary at its last contact frame.
            s.m_Sonido.m_nJugadaTipo = 0;
            s.m_RangoRepeticion = CSimulador::SRangoRepeticion();
            for (int f = tiempos.primerContacto + 2; f <= tiempos.ultimoContacto; ++f)
                entrador.PasoEntrada();
            // A slide that left the ball loose is kept for the replay: its style, its result (a
            // foul by where the kick is taken), the ball won and the card.
            if (c.tipo == 20 && !b.m_pPoseedor) {
                const CSimulador::SRangoRepeticion& r = s.m_RangoRepeticion;
                EXPECT_EQ(r.bPuesto, 1);
                EXPECT_EQ(r.nEquipo, 1);
                EXPECT_EQ(r.nJugador, static_cast<int>(entrador.m_Entrada.m_nId));
                EXPECT_EQ(r.nEstilo, entrador.m_bContacto ? 4 : 2);
                const int resultado = !entrador.m_bFalta ? 1
                                      : s.m_bFaltaPenalti ? 4
                                      : entrador.EnZonaFrontalPropia(b.m_vPuntoSaque) ? 3
                                                                                      : 2;
                EXPECT_EQ(r.nResultado, resultado);
                EXPECT_EQ(r.bGanada, entrador.m_bEntradaGanada);
                EXPECT_EQ(r.bTarjeta, entrador.m_bFalta && s.m_bFaltaAmonestacion ? 1 : 0);
            } else {
                EXPECT_EQ(s.m_RangoRepeticion.bPuesto, 0);
            }
            if (c.tipo == 20 && !entrador.m_bFalta && !b.m_pPoseedor) {
                ++comentadas;
                EXPECT_EQ(s.m_Sonido.m_nJugadaJugador, entrador.m_Entrada.m_nId);
                EXPECT_EQ(s.m_Sonido.m_nJugadaTipo, entrador.m_bContacto ? 4 : 2);
                EXPECT_EQ(s.m_Sonido.m_nJugadaValor, 1u);
            } else {
                EXPECT_EQ(s.m_Sonido.m_nJugadaTipo, 0);
            }
        }
        EXPECT_GT(perdidas, 10) << "half the tackles lose on the draw";
        if (c.tipo == 20) {
            EXPECT_EQ(robos + entradas, 0) << "a slide never comes away with the ball";
            EXPECT_GT(comentadas, 20);
        } else if (c.portero) {
            EXPECT_EQ(limpiasSinContacto, 0);
            EXPECT_GT(limpiasConContacto, 5);
        } else {
            EXPECT_EQ(limpiasConContacto, 0) << "a standing tackle never meets the man";
            EXPECT_GT(limpiasSinContacto, 10);
            EXPECT_GT(robos, 0);
            EXPECT_GT(entradas, 0);
        }
    }
    EnlacePartido().m_pEventoPantalla = anterior;
}

// ---- strikes ------------------------------------------------------------------------------------

// A match whose commentary reports are kept (`red`) as the host's, in the first half and the
// given state; the recorder is let go with it.
struct PartidoConInformes {
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    simtest::CSesionSonidosGrabados red;
    explicit PartidoConInformes(uint32_t estado)
    {
        s.m_pSesionRed = &red;
        s.m_nRolRed = 1;
        s.m_nPeriodo = 0;
        s.m_nEstado = estado;
    }
    ~PartidoConInformes() { s.m_pSesionRed = nullptr; }
};

TEST_F(GolpeJugador, TopeDeVelocidadPorDistanciaYRegistro)
{
    struct Caso {
        float distancia;
        int registro;
        float tope;  // km/h x 1000 / 3600 / 30
    };
    const Caso casos[] = {
        {29.9f, 0, 1.3888889f}, {30.0f, 0, 1.2962963f},  {39.9f, 0, 1.2962963f}, {40.0f, 0, 1.1111111f},
        {50.0f, 0, 0.9259259f}, {60.0f, 0, 0.9259259f},  {10.0f, 164, 0.9259259f}, {10.0f, 180, 0.9259259f},
        {10.0f, 185, 0.9259259f}, {10.0f, 188, 0.9259259f}, {10.0f, 181, 1.3888889f},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(CJugadorSim::TopeVelocidadGolpe(c.distancia, c.registro), c.tope, 1e-6f)
            << c.distancia << " record " << c.registro;
    // A 60 m kick never leaves faster than 100 km/h, in its own direction; a slower one is kept.
    const C3DPoint v = CJugadorSim::LimitarGolpe(C3DPoint(1.2f, 1.6f, 0.0f), 60.0f, 0);
    EXPECT_NEAR(v.Modulo(), 0.9259259f, 1e-5f);
    EXPECT_NEAR(v.y / v.x, 1.6f / 1.2f, 1e-5f);
    const C3DPoint lento = CJugadorSim::LimitarGolpe(C3DPoint(0.5f, 0.0f, 0.2f), 60.0f, 0);
    EXPECT_FLOAT_EQ(lento.x, 0.5f);
    EXPECT_FLOAT_EQ(lento.z, 0.2f);
}

// Side 0's player `j` steered by the user on the first device, or his side left to the computer.
void LlevadoPorElUsuario(CSimulador& s, CJugadorSim& j, bool usuario)
{
    CEquipoSim& e = s.m_aEquipos[0];
    e.m_bHumano = usuario ? 1 : 0;
    s.m_abEquipoMando[0] = usuario ? 0 : 255;
    e.m_nControladores = usuario ? 1 : 0;
    e.m_apControlado[0] = usuario ? &j : nullptr;
    e.m_nTicksInactivo = 0;
}

// The cap holds in open play and at a penalty for a player the user does not steer, by the record
// his figure plays; restarts and the user's kicks leave as they were struck.
TEST_F(GolpeJugador, ElTopeSoloEnJuegoOPenaltiYSinElUsuario)
{
    CPartidoPrueba p(COpcionesPartido::kModo3D);
    CSimulador& s = *p.sim;
    CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[9];
    const C3DPoint rapido(1.2f, 1.6f, 0.0f);  // 2 m a tick, over every cap
    struct Caso {
        uint32_t estado;
        bool usuario;
        float tope;  // the speed it leaves at 60 m from the target
    };
    const Caso casos[] = {
        {CSimulador::kJuego, false, 0.9259259f},     {CSimulador::kPenalti, false, 0.9259259f},
        {CSimulador::kJuego, true, 2.0f},            {CSimulador::kPenalti, true, 2.0f},
        {CSimulador::kSaqueCentro, false, 2.0f},     {CSimulador::kSaqueBanda, false, 2.0f},
        {CSimulador::kSaqueCorner, false, 2.0f},     {CSimulador::kTiroLibre, false, 2.0f},
        {CSimulador::kSaquePuerta, false, 2.0f},     {CSimulador::kSecFalta, false, 2.0f},
    };
    for (const Caso& c : casos) {
        s.m_nEstado = c.estado;
        LlevadoPorElUsuario(s, j, c.usuario);
        ASSERT_EQ(j.BajoControlUsuario(), c.usuario) << c.estado;
        EXPECT_NEAR(j.TopeGolpe(rapido, j.Posicion() + C3DPoint(36.0f, 48.0f, 0.0f)).Modulo(), c.tope, 1e-5f) << "state " << c.estado << " user " << c.usuario;
    }
    // 10 m from the target a kick is capped at 150 km/h, but at 100 from a goalkeeper's block or
    // catch record: the one his figure plays, whatever record his own motion last chose.
    for (const int registro : {163, 164, 180, 181, 184, 185, 188, 189}) {
        CPartidoPrueba q;
        q.sim->m_nEstado = CSimulador::kJuego;
        CJugadorSim& portero = q.sim->m_aEquipos[0].m_aJugadores[0];
        CFiguraJugador* f = portero.Figura();
        ASSERT_NE(f, nullptr);
        ASSERT_FALSE(portero.BajoControlUsuario());
        ASSERT_TRUE(f->JugarHastaActual(registro, g_aCatalogoAnimaciones[registro].nTipo)) << registro;
        const bool cien = (registro >= 164 && registro <= 180) || (registro >= 185 && registro <= 188);
        portero.m_nAnimacion = cien ? 0 : 170;  // the other way round from his figure's
        EXPECT_NEAR(portero.TopeGolpe(rapido, portero.Posicion() + C3DPoint(6.0f, 8.0f, 0.0f)).Modulo(), cien ? 0.9259259f : 1.3888889f, 1e-5f) << registro;
    }
}

// A kick worked out for a far point leaves his foot capped (unless the user steers him); the pass
// to a team-mate is counted, open play goes on and he waits before playing again.
TEST_F(GolpeJugador, ElGolpeSaleConSuTopeSuCurvaYSuCuenta)
{
    struct Caso {
        const char* nombre;
        bool usuario, receptor;
        bool topado;  // it leaves at the cap for its distance
        int pases;    // passes his side counts with it
    };
    const Caso casos[] = {
        {"to a team-mate", false, true, true, 1},
        {"to nobody", false, false, true, 0},
        {"the user's, to a team-mate", true, true, false, 1},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p(COpcionesPartido::kModo3D);
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        s.m_nEstado = CSimulador::kJuego;
        CEquipoSim& e = s.m_aEquipos[0];
        CJugadorSim& j = e.m_aJugadores[6];
        LlevadoPorElUsuario(s, j, c.usuario);
        ASSERT_EQ(j.BajoControlUsuario(), c.usuario) << c.nombre;
        CBalon& b = s.m_Balon;
        j.PonerPosicion(C3DPoint(-30.0f, 0.0f, 0.0f));
        b.SoltarPoseedor();
        b.ColocarEn(C3DPoint(-29.5f, 0.0f, 0.11f));
        b.m_pReceptorDesignado = c.receptor ? &e.m_aJugadores[9] : nullptr;
        const C3DPoint objetivo(30.0f, 0.0f, 0.0f);
        C3DPoint paso = objetivo - b.m_vPos;
        paso.z = 0.0f;
        paso.Normaliza();
        b.ChutarA(objetivo, 0.25f, 70.0f * 3.14159265f / 180.0f, 100.0f, paso);
        const float pedida = b.m_vUltimoChute.Modulo();
        const float tope = CJugadorSim::TopeVelocidadGolpe(j.Posicion().Distancia(b.m_vObjetivoGolpe), 0);
        ASSERT_GT(pedida, tope + 0.01f) << c.nombre << ": the kick must be over the cap";
        const int pases = e.m_nPases;
        j.m_nEspera = 0;
        // The user's aiming values are spent with his kick; a computer player's leave them be.
        e.m_fPotenciaMando = 1.7f;
        e.m_fEfectoMando = 0.3f;
        j.LanzarGolpe(0.25f);
        EXPECT_NEAR(b.GetVelocity().Modulo(), c.topado ? tope : pedida, 1e-4f) << c.nombre;
        EXPECT_EQ(e.m_nPases - pases, c.pases) << c.nombre;
        EXPECT_EQ(s.m_nEstado, static_cast<uint32_t>(CSimulador::kJuego)) << c.nombre;
        EXPECT_EQ(s.m_vGolpePlaneado.valido, 0) << c.nombre;
        EXPECT_EQ(j.m_nEspera, 18) << c.nombre;
        EXPECT_FLOAT_EQ(e.m_fPotenciaMando, c.usuario ? 1.0f : 1.7f) << c.nombre;
        EXPECT_FLOAT_EQ(e.m_fEfectoMando, c.usuario ? 0.0f : 0.3f) << c.nombre;
    }
}

// The cap's distance runs from the kicker to the target, not from the ball half a metre ahead of
// him: a target just at a bound from him leaves at that bound's cap, though the ball lies nearer.
TEST_F(GolpeJugador, ElTopeCuentaLaDistanciaDesdeElQueGolpea)
{
    struct Caso {
        float distancia;  // from the kicker to the target, along x
        float tope;       // km/h x 1000 / 3600 / 30
    };
    const Caso casos[] = {
        {29.9f, 1.3888889f}, {30.0f, 1.2962963f}, {30.3f, 1.2962963f}, {39.9f, 1.2962963f},
        {40.0f, 1.1111111f}, {40.3f, 1.1111111f}, {49.9f, 1.1111111f}, {50.0f, 0.9259259f},
        {50.3f, 0.9259259f},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p(COpcionesPartido::kModo3D);
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        s.m_nEstado = CSimulador::kJuego;
        CEquipoSim& e = s.m_aEquipos[0];
        CJugadorSim& j = e.m_aJugadores[6];
        LlevadoPorElUsuario(s, j, false);
        CBalon& b = s.m_Balon;
        j.PonerPosicion(C3DPoint(-20.0f, 5.0f, 0.0f));
        b.SoltarPoseedor();
        b.ColocarEn(C3DPoint(-19.5f, 5.0f, 0.11f));
        b.m_pReceptorDesignado = nullptr;
        const C3DPoint objetivo(-20.0f + c.distancia, 5.0f, 0.0f);
        C3DPoint paso = objetivo - b.m_vPos;
        paso.z = 0.0f;
        paso.Normaliza();
        b.ChutarA(objetivo, 0.0f, 70.0f * 3.14159265f / 180.0f, 100.0f, paso);
        b.m_vUltimoChute = C3DPoint(1.8f, 0.0f, 0.8f);  // over every cap
        j.m_nEspera = 0;
        j.LanzarGolpe(0.0f);
        EXPECT_NEAR(b.GetVelocity().Modulo(), c.tope, 1e-4f) << c.distancia << " m from him";
    }
}

// He may strike now in open play with the ball in his contact frames (at his feet when he has no
// figure); a goalkeeper only under the user and outside the goal areas, at their edges.
TEST_F(GolpeJugador, PuedeGolpearAhoraPorEstadoVentanaYPortero)
{
    struct Caso {
        const char* nombre;
        bool portero, usuario;
        uint32_t estado;
        bool suyo;      // he holds the ball (else a team-mate does)
        int fotograma;  // of the pass record, counted from its first contact frame
        float x, y;     // where he stands: from his goal line, across
        bool figura, puede;
    };
    const uint32_t J = CSimulador::kJuego;
    const Caso casos[] = {
        {"in his contact frames", false, false, J, true, 0, 30.0f, 0.0f, true, true},
        {"just before them", false, false, J, true, -1, 30.0f, 0.0f, true, false},
        {"before them, without his figure", false, false, J, true, -1, 30.0f, 0.0f, false, true},
        {"a team-mate's ball", false, false, J, false, 0, 30.0f, 0.0f, false, false},
        {"at a throw-in", false, false, CSimulador::kSaqueBanda, true, 0, 30.0f, 0.0f, true, false},
        {"the computer's goalkeeper", true, false, J, true, 0, 20.0f, 0.0f, true, false},
        {"the user's goalkeeper", true, true, J, true, 0, 20.0f, 0.0f, true, true},
        {"the user's goalkeeper in his goal area", true, true, J, true, 0, 5.0f, 0.0f, true, false},
        {"on its front line", true, true, J, true, 0, 5.5f, 0.0f, true, true},
        {"on its side line", true, true, J, true, 0, 5.0f, 9.16f, true, true},
        {"just inside its side line", true, true, J, true, 0, 5.0f, 9.1f, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CPartidoPrueba p(COpcionesPartido::kModo3D);
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        s.m_nEstado = CSimulador::kJuego;
        CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[c.portero ? 0 : 7];
        LlevadoPorElUsuario(s, j, c.usuario);
        ASSERT_EQ(j.BajoControlUsuario(), c.usuario);
        const float linea = j.PropiaPorteria().x;
        j.PonerPosicion(C3DPoint(linea - (linea < 0.0f ? -c.x : c.x), c.y, 0.0f));
        CFiguraJugador* f = j.Figura();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->JugarHastaActual(103, 11));
        f->m_Esq.SetFrameCnt(s.m_pAnimaciones->ObtenerAnimacion(103)->GetPrimerContacto() + c.fotograma);
        CBalon& b = s.m_Balon;
        b.SoltarPoseedor();
        b.ColocarEn(f->PuntoBalonActual());
        b.m_bEnManos = 0;
        b.PonerPoseedor(c.suyo ? &j : &s.m_aEquipos[0].m_aJugadores[8]);
        if (!c.figura)
            j.m_Figura.m_p.reset();
        s.m_nEstado = c.estado;
        EXPECT_EQ(j.PuedeGolpearAhora(), c.puede);
    }
}

// The power shot is marked as he shoots: nearer than 20 m to their goal with an accuracy of 80
// or more, one time in ten; a mark already made holds anywhere.
TEST_F(GolpeJugador, ElDisparoFuerteSeMarcaCercaYConPrecision)
{
    struct Caso {
        float distancia;
        int precision;
        bool marcado;   // marked before
        int min, max;   // marks in 1000 shots
    };
    const Caso casos[] = {
        {19.9f, 80, false, 60, 140}, {19.9f, 99, false, 60, 140}, {20.0f, 99, false, 0, 0},
        {19.9f, 79, false, 0, 0},    {40.0f, 30, true, 1000, 1000},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        klb_srand(7);
        CJugadorSim& j = p.sim->m_aEquipos[0].m_aJugadores[9];
        j.m_fDistPorteriaRival = c.distancia;
        j.m_nCualidad13 = c.precision;
        int marcas = 0;
        for (int i = 0; i < 1000; ++i) {
            j.m_bDisparoFuerte = c.marcado ? 1 : 0;
            marcas += j.MarcarDisparoFuerte() ? 1 : 0;
        }
        EXPECT_GE(marcas, c.min) << c.distancia << " m, accuracy " << c.precision;
        EXPECT_LE(marcas, c.max) << c.distancia << " m, accuracy " << c.precision;
    }
}

// A shot from the ground drawn at 85 degrees or more goes along the ground: struck 27 m out with the
// power of 85 it leaves flat (no hop towards its aim's height, which lost a third of its pace at the
// first bounce) and rolls over their goal line still at 15 m/s or more, where it died a few metres
// out before; drawn at 84 degrees it flies.
TEST_F(GolpeJugador, ElTiroRasoDesdeElSueloLlegaALaPorteria)
{
    int rasos = 0, altos = 0;
    for (int semilla = 1; semilla <= 40; ++semilla) {
        SCOPED_TRACE(testing::Message() << "seed " << semilla);
        TiroPrueba t(semilla);
        CSimulador& s = *t.p.sim;
        CJugadorSim& j = t.tirador;
        const C3DPoint meta = j.PorteriaRival();
        const float sentido = meta.x > 0.0f ? 1.0f : -1.0f;
        j.PonerPosicion(C3DPoint(meta.x - sentido * 27.0f, 2.0f, 0.0f));
        j.m_fRumbo = meta.x > 0.0f ? 0.0f : 3.14159265f;
        j.m_fVelocidad = 0.0f;
        j.m_nCualidad13 = 100;
        j.m_nPotencia = 85;
        j.m_fDistPorteriaRival = 27.0f;  // no power shot
        j.m_Figura.m_p.reset();
        CBalon& b = s.m_Balon;
        b.SoltarPoseedor();
        C3DPoint pie = j.PuntoContacto();
        pie.z = 0.0f;
        b.ColocarEn(pie);
        b.PonerPoseedor(&j);
        b.PonerUltimoJugador(&j);
        for (int t = 0; t < 40 && b.m_pPoseedor == &j; ++t)
            j.PasoTiro();
        ASSERT_EQ(b.m_pPoseedor, nullptr) << "struck";
        const C3DPoint v = b.GetVelocity();
        if (b.m_vInicioChute.z != 0.0f)
            continue;  // the ball rose off his foot as he shaped to shoot
        if (v.z != 0.0f) {
            ++altos;
            continue;
        }
        ++rasos;
        // Where its roll crosses their goal line, and its pace there.
        int n = 1;
        while (n < 120 && (b.PosicionPrevista(n).x - meta.x) * sentido < 0.0f)
            ++n;
        ASSERT_LT(n, 120) << "it reaches their goal line";
        const float rapidez = (b.PosicionPrevista(n) - b.PosicionPrevista(n - 1)).ModuloXY() * 30.0f;
        EXPECT_GE(rapidez, 15.0f);
        EXPECT_FLOAT_EQ(b.PosicionPrevista(n).z, 0.0f) << "along the ground";
    }
    // 85 to 89 of the six whole degrees drawn go along the ground.
    EXPECT_GT(rasos, 20);
    EXPECT_GT(altos, 0);
}

// A power shot goes at the middle of their goal on its line, 1.5 m up (its rise by his accuracy's
// error only), -3 to 3 m across, at 50 degrees, and the mark is spent with it; a shot without the
// mark is carried on through the goal.
TEST_F(GolpeJugador, ElDisparoFuerteVaAlCentroDeLaPorteria)
{
    constexpr float kGrado = 3.14159265f / 180.0f;
    for (const bool fuerte : {true, false}) {
        for (int semilla = 1; semilla <= 12; ++semilla) {
            SCOPED_TRACE(testing::Message() << (fuerte ? "power shot" : "plain shot") << ", seed " << semilla);
            TiroPrueba t(semilla);
            CSimulador& s = *t.p.sim;
            CJugadorSim& j = t.tirador;
            const C3DPoint meta = j.PorteriaRival();
            j.PonerPosicion(C3DPoint(meta.x - (meta.x > 0.0f ? 15.0f : -15.0f), 4.0f, 0.0f));
            j.m_fVelocidad = 0.0f;
            j.m_nCualidad13 = 100;
            j.m_fDistPorteriaRival = 25.0f;  // no new mark: only the one made before
            j.m_bDisparoFuerte = fuerte ? 1 : 0;
            // Without a figure: he shapes to shoot for the frames before the contact, then strikes.
            j.m_Figura.m_p.reset();
            CBalon& b = s.m_Balon;
            b.SoltarPoseedor();
            b.ColocarEn(j.PuntoContacto());
            b.PonerPoseedor(&j);
            b.PonerUltimoJugador(&j);
            for (int t = 0; t < 40 && b.m_pPoseedor == &j; ++t)
                j.PasoTiro();
            ASSERT_EQ(b.m_pPoseedor, nullptr) << "struck";
            const C3DPoint desde = b.m_vInicioChute;
            EXPECT_EQ(j.m_bDisparoFuerte, 0);
            const C3DPoint o = b.m_vObjetivoGolpe;
            if (!fuerte) {
                EXPECT_GT(std::fabs(o.x - desde.x), std::fabs(meta.x - desde.x) + 1.0f) << "carried on through the goal";
                continue;
            }
            EXPECT_FLOAT_EQ(o.x, meta.x);
            EXPECT_LE(std::fabs(o.y - meta.y), 3.0f);
            EXPECT_NEAR(o.y - meta.y, std::round(o.y - meta.y), 1e-4f) << "a whole number of metres across";
            const float e = CJugadorSim::ErrorGolpe(desde.DistanciaXY(o));
            EXPECT_GE(o.z, 1.5f);
            EXPECT_LE(o.z, 1.5f + 0.2f * e + 1e-4f);
            ASSERT_EQ(b.m_vPos.Distancia(desde), 0.0f) << "struck where it lay";
            const C3DPoint v = b.CalcularVelocidadPase(o, 50.0f * kGrado);
            EXPECT_NEAR(b.m_vVel.x, v.x, 1e-4f);
            EXPECT_NEAR(b.m_vVel.z, v.z, 1e-4f);
        }
    }
}

// Every restart kick and the penalty leave through the one launch of every strike: the taker is
// the ball's last toucher whoever touched it before, the ball is free of him, his targets and the
// planned kick are spent (valid 0, curl 0, 70 degrees, no target) and he waits before he plays
// again.
TEST_F(GolpeJugador, LasReanudacionesSalenPorElLanzamientoDeTodoGolpe)
{
    const uint32_t estados[] = {CSimulador::kSaqueCentro, CSimulador::kSaqueBanda, CSimulador::kSaqueCorner,
                                CSimulador::kTiroLibre,   CSimulador::kSaquePuerta, CSimulador::kPenalti};
    for (const uint32_t estado : estados) {
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        s.m_nEstado = estado;
        CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[7];
        CJugadorSim& rival = s.m_aEquipos[1].m_aJugadores[4];
        const C3DPoint pie(30.0f, 10.0f, 0.0f);
        j.PonerPosicion(pie);
        CBalon& b = s.m_Balon;
        b.SoltarPoseedor();
        b.ColocarEn(pie + C3DPoint(0.3f, 0.0f, 0.0f));
        b.PonerUltimoJugador(&rival);
        b.m_pReceptorDesignado = nullptr;
        s.m_pEjecutor = &j;
        j.m_vObjetivoBalon2 = C3DPoint(5.0f, 5.0f, 0.0f);
        if (estado == CSimulador::kPenalti) {
            j.m_vObjetivoBalon = j.PorteriaRival() + C3DPoint(0.0f, 2.0f, 1.0f);
            j.GolpearPenalti();
        } else {
            j.m_vObjetivoBalon = C3DPoint(5.0f, 5.0f, 0.0f);
            ASSERT_TRUE(j.JugarSaqueAPunto(C3DPoint(40.0f, -5.0f, 0.0f))) << estado;
            ASSERT_TRUE(s.m_vGolpePlaneado.valido) << estado;
            s.m_vGolpePlaneado.curva = 0.05f;
            j.LanzarSaque(false);
        }
        SCOPED_TRACE(testing::Message() << "state " << estado);
        EXPECT_EQ(b.m_pUltimoToque, &j);
        EXPECT_EQ(b.m_pUltimoJugador, &j);
        EXPECT_EQ(b.m_pPoseedor, nullptr);
        EXPECT_GT(b.GetVelocity().Modulo(), 0.1f);
        EXPECT_EQ(s.m_vGolpePlaneado.valido, 0);
        EXPECT_FLOAT_EQ(s.m_vGolpePlaneado.curva, 0.0f);
        EXPECT_NEAR(s.m_vGolpePlaneado.elevacion, 70.0f * 3.14159265f / 180.0f, 1e-6f);
        EXPECT_TRUE(s.m_vGolpePlaneado.objetivo.x == 0.0f && s.m_vGolpePlaneado.objetivo.y == 0.0f &&
                    s.m_vGolpePlaneado.objetivo.z == 0.0f);
        EXPECT_TRUE(j.m_vObjetivoBalon.Modulo2() == 0.0f && j.m_vObjetivoBalon2.Modulo2() == 0.0f);
        EXPECT_EQ(j.m_nEspera, 18);
        EXPECT_EQ(s.m_nEstado, estado == CSimulador::kPenalti ? estado : static_cast<uint32_t>(CSimulador::kJuego));
    }
}

// The strike's class by the match state and the striker's situation, at each of its thresholds.
TEST(ClaseGolpeo, PorEstadoRegistroYSituacion)
{
    using S = CSimulador;
    struct Caso {
        const char* nombre;
        uint32_t estado;
        int registro, tipo;
        bool paraEl, junto, alto, disparo, enSuelo;
        int conReceptor, sinReceptor;
    };
    const Caso casos[] = {
        {"an ordinary pass", S::kJuego, 10, 11, false, false, false, false, true, 14, 3},
        {"just before the block records", S::kJuego, 163, 16, false, false, false, false, true, 14, 3},
        {"the first block record", S::kJuego, 164, 16, true, false, true, false, true, 16, 4},
        {"the last block record", S::kJuego, 180, 19, false, false, false, false, true, 16, 3},
        {"just after them", S::kJuego, 181, 16, false, false, false, false, true, 14, 3},
        {"played on for himself", S::kJuego, 10, 11, true, true, true, false, true, 15, 4},
        {"in the air beside their area", S::kJuego, 10, 11, false, true, true, false, true, 12, 4},
        {"in the air elsewhere", S::kJuego, 10, 11, false, false, true, false, false, 13, 3},
        {"beside their area, low", S::kJuego, 10, 11, false, true, false, false, true, 14, 3},
        {"the shot's style", S::kJuego, 10, 13, false, false, true, true, true, 13, 7},
        {"the corner", S::kSaqueCorner, 10, 10, false, false, false, false, true, 12, 3},
        {"the kick-off", S::kSaqueCentro, 10, 41, false, false, false, false, true, 14, 17},
        {"the throw-in", S::kSaqueBanda, 10, 45, false, false, false, false, false, 11, 4},
        {"the free kick", S::kTiroLibre, 10, 32, false, false, false, false, true, 13, 3},
        {"the goal kick", S::kSaquePuerta, 10, 42, false, false, false, false, true, 13, 1},
        {"the goal kick from his hands", S::kSaquePuerta, 10, 18, false, false, false, false, false, 13, 2},
        {"the penalty", S::kPenalti, 10, 13, false, false, false, false, true, 17, 5},
        {"a stoppage", S::kSecFalta, 10, 11, false, false, true, true, true, 17, 17},
    };
    for (const Caso& c : casos) {
        CJugadorSim::SSituacionGolpe g;
        g.estado = c.estado;
        g.registro = c.registro;
        g.tipoRegistro = c.tipo;
        g.paraEl = c.paraEl;
        g.juntoArea = c.junto;
        g.balonAlto = c.alto;
        g.tipoDisparo = c.disparo;
        g.balonEnSuelo = c.enSuelo;
        EXPECT_EQ(CJugadorSim::ClaseGolpeoConReceptor(g), c.conReceptor) << c.nombre;
        EXPECT_EQ(CJugadorSim::ClaseGolpeoSinReceptor(g), c.sinReceptor) << c.nombre;
    }
}

// What each class gives a kick: the elevation (its random part and the 3 m threshold), the curl
// by the distance and the quarter of the pitch he strikes from, and the sound's strength.
TEST(ClaseGolpeo, ElevacionCurvaYSonidoDeCadaClase)
{
    klb_srand(321);
    constexpr float kGrado = 3.14159265f / 180.0f;
    const C3DPoint arriba(20.0f, 10.0f, 0.0f);  // x >= 0, y >= 0: curl to -1
    struct Caso {
        const char* nombre;
        int clase;
        C3DPoint desde;
        float distancia;          // to a target straight along x
        int gradosMin, gradosMax;
        float curvaMin, curvaMax;
        int sonido;
    };
    const Caso casos[] = {
        {"11 the throw-in", 11, arriba, 20.0f, 60, 60, 0.0f, 0.0f, 0},
        {"12 the corner", 12, arriba, 30.0f, 70, 70, -0.3f, -0.15f, 2},
        {"12 from the other quarter", 12, C3DPoint(20.0f, -10.0f, 0.0f), 30.0f, 70, 70, 0.15f, 0.3f, 2},
        {"13 a lofted pass", 13, arriba, 40.0f, 60, 60, -0.04f, -0.04f, 2},
        {"13 from x < 0, y < 0", 13, C3DPoint(-20.0f, -10.0f, 0.0f), 40.0f, 60, 60, -0.04f, -0.04f, 2},
        {"13 from x < 0, y >= 0", 13, C3DPoint(-20.0f, 0.0f, 0.0f), 40.0f, 60, 60, 0.04f, 0.04f, 2},
        {"14 at 3 m", 14, arriba, 3.0f, 80, 80, 0.0f, 0.0f, 1},
        {"14 nearer", 14, arriba, 2.99f, 85, 85, 0.0f, 0.0f, 1},
        {"15 for himself, near", 15, arriba, 2.0f, 80, 80, 0.0f, 0.0f, 1},
        {"16 the block", 16, arriba, 20.0f, 60, 60, 0.0f, 0.0f, 0},
        {"1 the goal kick", 1, arriba, 50.0f, 50, 50, 0.0f, 0.0f, 2},
        {"2 from the hands", 2, arriba, 15.0f, 70, 70, 0.0f, 0.0f, 1},
        {"3 into space", 3, arriba, 20.0f, 65, 70, 0.03f, 0.03f, 2},
        {"4 at 3 m", 4, arriba, 3.0f, 82, 82, 0.0f, 0.0f, 1},
        {"4 nearer", 4, arriba, 2.99f, 85, 85, 0.0f, 0.0f, 1},
        {"5 the penalty", 5, arriba, 11.0f, 83, 83, 0.0f, 0.0f, 2},
        {"6", 6, arriba, 20.0f, 85, 85, 0.03f, 0.03f, 2},
        {"7 the shot's style", 7, arriba, 30.0f, 50, 60, 0.03f, 0.03f, 2},
        {"17 keeps its own", 17, arriba, 30.0f, 77, 77, 0.0f, 0.0f, 0},
    };
    for (const Caso& c : casos) {
        const C3DPoint objetivo = c.desde + C3DPoint(c.distancia, 0.0f, 0.0f);
        int menor = 1000, mayor = -1;
        for (int i = 0; i < 300; ++i) {
            const CJugadorSim::SGolpeDeClase g = CJugadorSim::GolpeDeClase(c.clase, c.desde, objetivo, 77.0f * kGrado);
            const float grados = g.elevacion / kGrado;
            const int entero = static_cast<int>(std::lround(grados));
            ASSERT_NEAR(grados, static_cast<float>(entero), 1e-3f) << c.nombre;
            menor = std::min(menor, entero);
            mayor = std::max(mayor, entero);
            EXPECT_GE(g.curva, c.curvaMin - 1e-6f) << c.nombre;
            EXPECT_LE(g.curva, c.curvaMax + 1e-6f) << c.nombre;
            EXPECT_EQ(g.sonido, c.sonido) << c.nombre;
        }
        EXPECT_EQ(menor, c.gradosMin) << c.nombre;
        EXPECT_EQ(mayor, c.gradosMax) << c.nombre;
    }
}

// A restart kick takes the elevation and curl of its class: the corner to a team-mate at 70
// degrees curled from the corner's quarter, the throw-in to nobody along the ground near him.
TEST_F(GolpeJugador, ElSaqueSaleConLaTecnicaDeSuClase)
{
    constexpr float kGrado = 3.14159265f / 180.0f;
    struct Caso {
        const char* nombre;
        uint32_t estado;
        C3DPoint jugador, objetivo;
        bool receptor;
        float grados, curvaMin, curvaMax;
    };
    const Caso casos[] = {
        {"a corner to a team-mate", CSimulador::kSaqueCorner, C3DPoint(52.0f, 33.5f, 0.0f), C3DPoint(45.0f, 0.0f, 0.0f),
         true, 70.0f, -0.3f, -0.15f},
        {"a corner from the other flag", CSimulador::kSaqueCorner, C3DPoint(52.0f, -33.5f, 0.0f),
         C3DPoint(45.0f, 0.0f, 0.0f), true, 70.0f, 0.15f, 0.3f},
        {"a throw-in to nobody, near", CSimulador::kSaqueBanda, C3DPoint(0.0f, 33.9f, 0.0f), C3DPoint(0.0f, 31.5f, 0.0f),
         false, 85.0f, 0.0f, 0.0f},
        {"a throw-in to nobody, farther", CSimulador::kSaqueBanda, C3DPoint(0.0f, 33.9f, 0.0f),
         C3DPoint(0.0f, 25.0f, 0.0f), false, 82.0f, 0.0f, 0.0f},
        {"a goal kick to nobody", CSimulador::kSaquePuerta, C3DPoint(-47.0f, 5.0f, 0.0f), C3DPoint(0.0f, 5.0f, 0.0f),
         false, 50.0f, 0.0f, 0.0f},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        s.m_nEstado = c.estado;
        CEquipoSim& e = s.m_aEquipos[0];
        CJugadorSim& j = e.m_aJugadores[c.estado == CSimulador::kSaquePuerta ? 0 : 7];
        s.m_pEjecutor = &j;
        j.PonerPosicion(c.jugador);
        CBalon& b = s.m_Balon;
        b.SoltarPoseedor();
        b.ColocarEn(c.jugador);
        b.m_pReceptorDesignado = c.receptor ? &e.m_aJugadores[9] : nullptr;
        s.m_vGolpePlaneado.valido = 0;
        ASSERT_TRUE(j.JugarSaqueAPunto(c.objetivo)) << c.nombre;
        EXPECT_NEAR(s.m_vGolpePlaneado.elevacion, c.grados * kGrado, 1e-5f) << c.nombre;
        EXPECT_GE(s.m_vGolpePlaneado.curva, c.curvaMin - 1e-6f) << c.nombre;
        EXPECT_LE(s.m_vGolpePlaneado.curva, c.curvaMax + 1e-6f) << c.nombre;
    }
}

// The goalkeeper's long kick out of his hands leaves as any man's strike: in open play a computer
// goalkeeper's is capped by its distance (50 m and more: 100 km/h), the user's and the goal kick's
// leave as struck; each is the ball's last touch, and play is on. (On a pitch of
// 105 m the long kick needs less than the cap; on one of 160 m, from near his line, it needs more.)
TEST_F(GolpeJugador, LaPatadaDeLasManosSaleConElTopeDelGolpe)
{
    struct Caso {
        const char* nombre;
        bool enJuego, usuario, topada;
    };
    const Caso casos[] = {
        {"in play", true, false, true},
        {"in play, the user's", true, true, false},
        {"the goal kick from his hands", false, false, false},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p(COpcionesPartido::kModo3D);
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;  // side 0 defends the -x goal
        s.m_fMitadLargo = 80.0f;
        CJugadorSim& portero = s.m_aEquipos[0].m_aJugadores[0];
        CBalon& b = s.m_Balon;
        portero.PonerPosicion(C3DPoint(-75.0f, 5.0f, 0.0f));
        b.ColocarEn(C3DPoint(-75.0f, 5.0f, 1.0f));
        b.PonerPoseedor(&portero);
        b.m_bEnManos = 1;
        b.PonerUltimoJugador(&portero);
        if (c.enJuego)
            s.PonerEstado(CSimulador::kJuego);
        else
            s.SaqueDePortero();
        LlevadoPorElUsuario(s, portero, c.usuario);
        ASSERT_EQ(portero.BajoControlUsuario(), c.usuario) << c.nombre;
        portero.m_nCualidad13 = 100;  // his kick reaches its point 91 m off: faster than the cap
        // The kick as the ball works it out (the same every time: no draw in it).
        const C3DPoint meta = portero.PuntoPatadaPortero();
        C3DPoint paso = meta - b.m_vPos;
        paso.z = 0.0f;
        paso.Normaliza();
        b.ChutarA(meta, 0.0f, 1.0472f, 100.0f, paso);
        const float golpeada = b.m_vUltimoChute.Modulo();
        const float tope = CJugadorSim::TopeVelocidadGolpe(b.m_vPos.Distancia(b.m_vObjetivoGolpe), 0);
        ASSERT_NEAR(tope, 0.9259259f, 1e-5f) << c.nombre << ": 50 m and more";
        ASSERT_GT(golpeada, tope + 0.01f) << c.nombre << ": the kick must be over the cap";
        portero.PatadaPortero();
        EXPECT_NEAR(b.GetVelocity().Modulo(), c.topada ? tope : golpeada, 1e-4f) << c.nombre;
        EXPECT_EQ(b.m_pPoseedor, nullptr) << c.nombre;
        EXPECT_EQ(b.m_pUltimoJugador, &portero) << c.nombre;
        EXPECT_EQ(s.m_nEstado, static_cast<uint32_t>(CSimulador::kJuego)) << c.nombre;
    }
}

// The curl his pass's class gives it stays only when his figure strikes it with a record of kind
// 10, 11, 13 or 41; a lofted ball or cross planned beforehand keeps its curl whatever he plays.
TEST_F(GolpeJugador, LaCurvaSoloEnLosRegistrosQueLaDan)
{
    struct Caso {
        int tipo;
        bool planeado;
        bool curva;  // leaves with it
    };
    const Caso casos[] = {
        {10, false, true}, {11, false, true}, {13, false, true}, {41, false, true},
        {12, false, false}, {15, false, false}, {32, false, false}, {42, false, false},
        {12, true, true}, {32, true, true},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        s.m_nEstado = CSimulador::kJuego;
        CEquipoSim& e = s.m_aEquipos[0];
        CJugadorSim& j = e.m_aJugadores[6];
        j.PonerPosicion(C3DPoint(-10.0f, 5.0f, 0.0f));
        CFiguraJugador* f = j.Figura();
        ASSERT_NE(f, nullptr);
        const int registro = g_RangosAnimacion[c.tipo].primero;
        ASSERT_TRUE(f->JugarHastaActual(registro, c.tipo)) << c.tipo;
        ASSERT_EQ(j.TipoRegistroFigura(), c.tipo);
        CBalon& b = s.m_Balon;
        b.SoltarPoseedor();
        b.ColocarEn(C3DPoint(-9.5f, 5.0f, 0.0f));
        CJugadorSim::SPaseEnCurso pase;
        pase.objetivo = C3DPoint(25.0f, 5.0f, 0.0f);
        pase.elevacion = 60.0f * 3.14159265f / 180.0f;
        pase.curva = -0.035f;
        pase.receptor = &e.m_aJugadores[9];
        pase.planeado = c.planeado;
        j.m_nEspera = 0;
        j.GolpearPase(pase);
        EXPECT_FLOAT_EQ(b.Curva(), c.curva ? -0.035f : 0.0f) << "kind " << c.tipo << " planned " << c.planeado;
    }
}

// A kick of a strike's class sounds once as it leaves, with its class's strength at the kicker's
// feet (or not at all), and the sound's refresh adds none of its own; a kick of no class is left
// to the refresh, which judges it by its speed.
TEST_F(GolpeJugador, ElSonidoDelGolpePorSuClase)
{
    struct Caso {
        const char* nombre;
        uint32_t estado;  // a restart kick aimed and struck; open play: a kick launched as it is
        C3DPoint objetivo;
        bool receptor;
        int sonido;       // its strength, 0 for none, -1 for no class
        int mensajes;     // kick sounds sent, the refresh's included
    };
    const Caso casos[] = {
        {"a throw-in to a team-mate (class 11)", CSimulador::kSaqueBanda, C3DPoint(5.0f, 25.0f, 0.0f), true, 0, 0},
        {"a throw-in to nobody, near (class 4)", CSimulador::kSaqueBanda, C3DPoint(0.0f, 31.5f, 0.0f), false, 1, 1},
        {"a corner to a team-mate (class 12)", CSimulador::kSaqueCorner, C3DPoint(45.0f, 0.0f, 0.0f), true, 2, 1},
        {"a free kick to a team-mate (class 13)", CSimulador::kTiroLibre, C3DPoint(25.0f, 20.0f, 0.0f), true, 2, 1},
        {"the kick-off to a team-mate (class 14)", CSimulador::kSaqueCentro, C3DPoint(-8.0f, 30.0f, 0.0f), true, 1, 1},
        {"a kick of no class", CSimulador::kJuego, C3DPoint(20.0f, 30.0f, 0.0f), false, -1, 1},
    };
    for (const Caso& c : casos) {
        PartidoConInformes partido(c.estado);
        CSimulador& s = partido.s;
        simtest::CSesionSonidosGrabados& red = partido.red;
        CEquipoSim& e = s.m_aEquipos[0];
        CJugadorSim& j = e.m_aJugadores[7];
        const C3DPoint pie(0.0f, 33.9f, 0.0f);
        j.PonerPosicion(pie);
        CBalon& b = s.m_Balon;
        b.SoltarPoseedor();
        b.ColocarEn(pie + C3DPoint(0.3f, 0.0f, 0.0f));
        b.m_pReceptorDesignado = c.receptor ? &e.m_aJugadores[9] : nullptr;
        s.m_vGolpePlaneado.valido = 0;
        if (c.estado == CSimulador::kJuego) {
            C3DPoint paso = c.objetivo - b.m_vPos;
            paso.z = 0.0f;
            paso.Normaliza();
            b.ChutarA(c.objetivo, 0.0f, 70.0f * 3.14159265f / 180.0f, 100.0f, paso);
            b.PonerUltimoJugador(&j);
            j.LanzarGolpe(0.0f);
        } else {
            s.m_pEjecutor = &j;
            ASSERT_TRUE(j.JugarSaqueAPunto(c.objetivo)) << c.nombre;
            j.LanzarSaque(false);
        }
        const auto alSalir = red.DeTipo(41);
        s.ActualizarDatosComentario();
        const auto golpes = red.DeTipo(41);
        ASSERT_EQ(static_cast<int>(golpes.size()), c.mensajes) << c.nombre;
        if (c.sonido >= 0) {
            EXPECT_EQ(alSalir.size(), golpes.size()) << c.nombre << ": the refresh adds none";
            if (c.sonido > 0) {
                EXPECT_EQ(golpes[0].anValores[0], c.sonido) << c.nombre;
                EXPECT_FLOAT_EQ(golpes[0].afPunto[0], pie.x) << c.nombre << ": at his feet";
                EXPECT_FLOAT_EQ(golpes[0].afPunto[1], pie.y) << c.nombre;
            }
        } else {
            EXPECT_TRUE(alSalir.empty()) << c.nombre;
        }
        s.m_pSesionRed = nullptr;
    }
}

TEST(ClaseGolpeo, EstiloDelInformePorRegistro)
{
    const int casos[][2] = {{10, 1},  {163, 1}, {164, 2}, {171, 2}, {172, 5}, {174, 5}, {175, 2}, {177, 2},
                            {178, 5}, {180, 5}, {181, 6}, {184, 6}, {185, 3}, {188, 3}, {189, 1}};
    for (const auto& c : casos)
        EXPECT_EQ(CJugadorSim::EstiloInformeGolpe(c[0]), c[1]) << "record " << c[0];
}

// A kick with no receiver aimed on or beyond a goal line from one of the goalkeeper's records
// leaves at 84 degrees, from a block record into the ground; any other keeps its aim.
TEST_F(GolpeJugador, ElGolpeAMetaDesdeLosRegistrosDelPortero)
{
    constexpr float kGrado = 3.14159265f / 180.0f;
    struct Caso {
        int registro, clase;
        float x;  // the target's, their goal line at 52.5
        bool ochentaYCuatro, alSuelo;
    };
    const Caso casos[] = {
        {170, 3, 52.5f, true, true},   {164, 7, 60.0f, true, true},   {180, 4, -52.5f, true, true},
        {182, 3, 55.0f, true, false},  {186, 5, 52.5f, true, false},  {170, 3, 52.4f, false, false},
        {170, 14, 60.0f, false, false}, {170, 2, 60.0f, false, false}, {163, 3, 60.0f, false, false},
        {189, 3, 60.0f, false, false},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        p.sim->m_nPeriodo = 0;
        CJugadorSim& portero = p.sim->m_aEquipos[0].m_aJugadores[0];
        CFiguraJugador* f = portero.Figura();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->JugarHastaActual(c.registro, g_aCatalogoAnimaciones[c.registro].nTipo)) << c.registro;
        C3DPoint objetivo(c.x, 2.0f, 1.0f);
        float elevacion = 70.0f * kGrado;
        portero.AjustarGolpeAMeta(c.clase, objetivo, elevacion);
        EXPECT_NEAR(elevacion, (c.ochentaYCuatro ? 84.0f : 70.0f) * kGrado, 1e-6f) << c.registro << " class " << c.clase;
        EXPECT_FLOAT_EQ(objetivo.z, c.alSuelo ? -10.0f : 1.0f) << c.registro << " class " << c.clase;
        EXPECT_FLOAT_EQ(objetivo.x, c.x);
    }
}

// The penalty reports itself as it leaves (style 1, on their goal line), once: the sound's
// refresh, which reports a shot of no class by its rise, adds none.
TEST_F(GolpeJugador, ElPenaltiSeInformaUnaVez)
{
    PartidoConInformes partido(CSimulador::kPenalti);
    CSimulador& s = partido.s;
    simtest::CSesionSonidosGrabados& red = partido.red;
    CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[9];
    const C3DPoint punto(41.5f, 0.0f, 0.0f);
    j.PonerPosicion(punto - C3DPoint(0.5f, 0.0f, 0.0f));
    CBalon& b = s.m_Balon;
    b.SoltarPoseedor();
    b.ColocarEn(punto);
    b.m_pReceptorDesignado = nullptr;
    s.m_pEjecutor = &j;
    j.m_vObjetivoBalon = j.PorteriaRival() + C3DPoint(0.0f, 3.0f, 1.0f);
    j.GolpearPenalti();
    s.ActualizarDatosComentario();
    const auto informes = red.DeTipo(44);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].anValores[0], 1);
    EXPECT_EQ(informes[0].anValores[1], static_cast<int>(j.m_Entrada.m_nId));
    EXPECT_EQ(informes[0].anValores[2], 1);
    s.m_pSesionRed = nullptr;
}

// A ball lofted into space reports itself as it leaves when it is aimed on or beyond a goal line,
// by the record his figure plays (a header's style 3, struck at 84 degrees); short of the line it
// is no report and leaves as struck.
TEST_F(GolpeJugador, ElBalonLargoAMetaSeInformaPorSuRegistro)
{
    constexpr float kGrado = 3.14159265f / 180.0f;
    struct Caso {
        int registro;  // his figure's (-1: the one it plays)
        float x;       // the target's; their goal line at 52.5
        int estilo;    // reported with it, 0 none
    };
    const Caso casos[] = {{-1, 60.0f, 1}, {-1, 52.5f, 1}, {-1, 52.4f, 0}, {186, 60.0f, 3}, {186, 40.0f, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "record " << c.registro << ", to x " << c.x);
        PartidoConInformes partido(CSimulador::kJuego);
        CSimulador& s = partido.s;
        simtest::CSesionSonidosGrabados& red = partido.red;
        CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[6];
        j.PonerPosicion(C3DPoint(10.0f, 0.0f, 0.0f));
        if (c.registro >= 0) {
            CFiguraJugador* f = j.Figura();
            ASSERT_NE(f, nullptr);
            ASSERT_TRUE(f->JugarHastaActual(c.registro, g_aCatalogoAnimaciones[c.registro].nTipo));
        }
        CBalon& b = s.m_Balon;
        b.SoltarPoseedor();
        b.ColocarEn(C3DPoint(10.5f, 0.0f, 0.0f));
        b.PonerPoseedor(&j);
        const C3DPoint desde = b.m_vPos;
        j.BalonLargo(C3DPoint(c.x, 3.0f, 0.0f), 60.0f);
        const auto informes = red.DeTipo(44);
        if (c.estilo == 0) {
            EXPECT_TRUE(informes.empty());
        } else {
            ASSERT_EQ(informes.size(), 1u);
            EXPECT_EQ(informes[0].anValores[0], 1);
            EXPECT_EQ(informes[0].anValores[1], static_cast<int>(j.m_Entrada.m_nId));
            EXPECT_EQ(informes[0].anValores[2], c.estilo);
        }
        ASSERT_EQ(b.m_vPos.Distancia(desde), 0.0f);
        const float grados = c.estilo == 3 ? 84.0f : 60.0f;
        C3DPoint v = b.CalcularVelocidadPase(b.m_vObjetivoGolpe, grados * kGrado);
        C3DPoint w = b.m_vVel;
        v.Normaliza();
        w.Normaliza();
        EXPECT_NEAR(v.Distancia(w), 0.0f, 1e-4f) << "struck at " << grados << " degrees";
        s.m_pSesionRed = nullptr;
    }
}

// A kick struck from a goalkeeper's block record (164 to 180) records the block where he stands
// (message 28, slot 10, in 1/256 m) as it leaves; a kick from any record beside the block's, or
// from his own, records none.
TEST_F(GolpeJugador, ElGolpeDesdeUnBloqueoRegistraElBloqueo)
{
    const int registros[] = {-1, 163, 164, 172, 180, 181};
    for (int registro : registros) {
        SCOPED_TRACE(testing::Message() << "record " << registro);
        const bool bloqueo = registro >= 164 && registro <= 180;
        PartidoConInformes partido(CSimulador::kJuego);
        CSimulador& s = partido.s;
        CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[0];
        const C3DPoint donde(-45.0f, 2.5f, 0.0f);
        j.PonerPosicion(donde);
        if (registro >= 0) {
            CFiguraJugador* f = j.Figura();
            ASSERT_NE(f, nullptr);
            ASSERT_TRUE(f->JugarHastaActual(registro, g_aCatalogoAnimaciones[registro].nTipo));
        }
        CBalon& b = s.m_Balon;
        b.SoltarPoseedor();
        b.ColocarEn(donde + C3DPoint(0.5f, 0.0f, 0.0f));
        b.PonerPoseedor(&j);
        j.BalonLargo(C3DPoint(-10.0f, 10.0f, 0.0f), 60.0f);
        EXPECT_EQ(b.m_pPoseedor, nullptr) << "the ball is on its way";
        const auto puntos = partido.red.DeTipo(28);
        EXPECT_EQ(s.m_aPuntosJugada[1].bPuesto, bloqueo ? 1 : 0);
        if (!bloqueo) {
            EXPECT_TRUE(puntos.empty());
            continue;
        }
        ASSERT_EQ(puntos.size(), 1u);
        EXPECT_EQ(puntos[0].anValores[3], 10);
        EXPECT_EQ(puntos[0].anValores[0], static_cast<int>(j.m_fX * 256.0f));
        EXPECT_EQ(puntos[0].anValores[1], static_cast<int>(j.m_fY * 256.0f));
        EXPECT_EQ(s.m_aPuntosJugada[1].punto.Distancia(j.Posicion()), 0.0f);
    }
}

// The shot style his decision marks: in play his next kick to nobody is class 7, which spends the
// mark; outside play the restart's class leaves it for that kick. The team move's shot marks it
// and its shot spends it.
TEST_F(GolpeJugador, ElTipoDeDisparoMarcaLaClaseSieteYSeGasta)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[9];
    s.m_nEstado = CSimulador::kJuego;
    j.m_bTipoDisparo = 1;
    EXPECT_TRUE(j.SituacionGolpe(false, false).tipoDisparo);
    EXPECT_EQ(j.ClaseSinReceptor(j.SituacionGolpe(false, false)), 7);
    EXPECT_EQ(j.m_bTipoDisparo, 0);
    EXPECT_EQ(j.ClaseSinReceptor(j.SituacionGolpe(false, false)), 3) << "spent by the class-7 kick";
    j.m_bTipoDisparo = 1;
    s.m_nEstado = CSimulador::kSaqueCorner;
    EXPECT_EQ(j.ClaseSinReceptor(j.SituacionGolpe(false, false)), 3);
    EXPECT_EQ(j.m_bTipoDisparo, 1) << "a restart's class does not spend it";
}

TEST_F(GolpeJugador, ErrorDelGolpePorDistanciaYPrecision)
{
    // The bounded line from (7, 0.1) to (50, 4.0): at 28.5 m, 0.1 + 3.9 x 21.5 / 43 = 2.05.
    const float casos[][2] = {{3.0f, 0.1f}, {7.0f, 0.1f}, {28.5f, 2.05f}, {50.0f, 4.0f}, {70.0f, 4.0f}};
    for (const auto& c : casos)
        EXPECT_NEAR(CJugadorSim::ErrorGolpe(c[0]), c[1], 1e-5f) << c[0];

    CPartidoPrueba p;
    klb_srand(99);
    CJugadorSim& j = p.sim->m_aEquipos[0].m_aJugadores[9];
    const C3DPoint base(50.0f, 2.0f, 0.0f);
    // Accuracy 100: no error across, along or in the elevation; the aim only rises by a fifth of
    // the error (0.8 m at 50 m).
    j.m_nCualidad13 = 100;
    for (int i = 0; i < 200; ++i) {
        C3DPoint o = base;
        float el = 1.0f;
        j.FallarGolpe(o, el, 50.0f);
        EXPECT_FLOAT_EQ(o.x, base.x);
        EXPECT_FLOAT_EQ(o.y, base.y);
        EXPECT_FLOAT_EQ(o.z, base.z + 0.8f);
        EXPECT_FLOAT_EQ(el, 1.0f);
    }
    // Accuracy 0 at 50 m (error 4): the aim drifts over -8..8 m, the same along and across, rises
    // 0..1.6 m, the elevation moves by at most a degree.
    j.m_nCualidad13 = 0;
    float menor = 0.0f, mayor = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        C3DPoint o = base;
        float el = 1.0f;
        j.FallarGolpe(o, el, 50.0f);
        const float s = o.y - base.y;
        EXPECT_NEAR(o.x - base.x, s, 1e-4f);
        EXPECT_GE(s, -8.0f);
        EXPECT_LE(s, 8.0f);
        EXPECT_GE(o.z, 0.0f);
        EXPECT_LE(o.z, 1.6f + 1e-5f);
        EXPECT_LE(std::fabs(el - 1.0f), 3.14159265f / 180.0f + 1e-6f);
        menor = std::min(menor, s);
        mayor = std::max(mayor, s);
    }
    EXPECT_LT(menor, -7.5f);
    EXPECT_GT(mayor, 7.5f);
    // A goalkeeper's kick keeps its aim.
    CJugadorSim& portero = p.sim->m_aEquipos[0].m_aJugadores[0];
    portero.m_nCualidad13 = 0;
    C3DPoint o = base;
    float el = 1.0f;
    portero.FallarGolpe(o, el, 50.0f);
    EXPECT_FLOAT_EQ(o.y, base.y);
}

TEST_F(GolpeJugador, DisparoFuerteAlCentroAMetroYMedio)
{
    CPartidoPrueba p;
    p.sim->m_nPeriodo = 0;
    klb_srand(5);
    const CJugadorSim& j = p.sim->m_aEquipos[0].m_aJugadores[9];  // attacks +x in period 0
    bool visto[7] = {};
    for (int i = 0; i < 300; ++i) {
        const C3DPoint o = j.ObjetivoDisparoFuerte();
        EXPECT_FLOAT_EQ(o.x, 52.5f);
        EXPECT_FLOAT_EQ(o.z, 1.5f);
        const int y = static_cast<int>(o.y);
        ASSERT_EQ(static_cast<float>(y), o.y);
        ASSERT_GE(y, -3);
        ASSERT_LE(y, 3);
        visto[y + 3] = true;
    }
    for (int k = 0; k < 7; ++k)
        EXPECT_TRUE(visto[k]) << k - 3;
}

}  // namespace
