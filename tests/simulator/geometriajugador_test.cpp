// The player's pitch geometry from his side and the period, the areas at their edges, the attack
// frame, the offside count and the human-control queries; the rivals' areas, the zone a point or
// the player lies in, the cheap distance and the random heading; the pitch zones at their edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "entorno_simulador.h"
#include "platform/lienzo/aleatorio.h"
#include "platform/win/crt.h"
#include "simulator/zonacampo.h"

namespace {

using simtest::CPartidoPrueba;

TEST(GeometriaJugador, LaReglaDeAtaquePorPeriodo)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    const float L2 = s.m_fMitadLargo;
    CJugadorSim& local = s.m_aEquipos[0].m_aJugadores[4];
    CJugadorSim& visitante = s.m_aEquipos[1].m_aJugadores[4];
    // Periods 0..4: the home side attacks +x in 0, 2 and the shoot-out.
    const float signoLocal[5] = {1.0f, -1.0f, 1.0f, -1.0f, 1.0f};
    for (int periodo = 0; periodo < 5; ++periodo) {
        s.m_nPeriodo = periodo;
        const float g = signoLocal[periodo];
        EXPECT_EQ(local.PorteriaRival().x, g * L2) << periodo;
        EXPECT_EQ(local.PropiaPorteria().x, -g * L2) << periodo;
        EXPECT_EQ(visitante.PorteriaRival().x, -g * L2) << periodo;
        EXPECT_EQ(local.PuntoPenaltiRival().x, g * (L2 - 11.0f)) << periodo;
        EXPECT_EQ(local.PropioPuntoPenalti().x, -g * (L2 - 11.0f)) << periodo;
        EXPECT_EQ(local.EnSentidoAtaque(3.0f), g * 3.0f) << periodo;
        const C3DPoint q = local.GirarSegunAtaque(C3DPoint(1.0f, 2.0f, 3.0f));
        EXPECT_EQ(q.x, g * 1.0f);
        EXPECT_EQ(q.y, g * 2.0f);
        EXPECT_EQ(q.z, 3.0f);
    }
    // The goal points lie on the long axis (y and z +0, bit for bit) and follow the pitch's length.
    s.m_nPeriodo = 0;
    s.m_fMitadLargo = 45.0f;
    for (const C3DPoint& g : {local.PorteriaRival(), local.PropiaPorteria(), visitante.PorteriaRival(),
                              visitante.PropiaPorteria()}) {
        EXPECT_EQ(std::fabs(g.x), 45.0f);
        EXPECT_EQ(std::bit_cast<uint32_t>(g.y), 0u);
        EXPECT_EQ(std::bit_cast<uint32_t>(g.z), 0u);
    }
    EXPECT_EQ(local.PorteriaRival().x, 45.0f);
    EXPECT_EQ(visitante.PropiaPorteria().x, 45.0f);
    s.m_fMitadLargo = L2;
    // Towards -x: 3 + pi - 2 pi.
    EXPECT_NEAR(visitante.AnguloSegunAtaque(3.0f), 3.0f - 3.1415927f, 1e-5f);
    EXPECT_NEAR(visitante.AnguloSegunAtaque(-3.0f), -3.0f + 3.1415927f, 1e-5f);
    EXPECT_FLOAT_EQ(local.AnguloSegunAtaque(3.0f), 3.0f);
    EXPECT_NEAR(NormalizarAnguloJugador(7.0f), 7.0f - 6.2831855f, 1e-5f);
    EXPECT_NEAR(DiferenciaAngular(3.0f, -3.0f), 6.2831855f - 6.0f, 1e-5f);
}

TEST(GeometriaJugador, AreasEnSusBordes)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    const float L2 = s.m_fMitadLargo, W2 = s.m_fMitadAncho;
    CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[3];  // own goal at -x in period 0
    struct {
        float x, y;
        bool penalti, pequena, propia, junto, interior;
    } const casos[] = {
        {-(L2 - 16.5f), 0.0f, false, false, false, false, true},   // |x| = L/2 - 16.5: outside
        {-(L2 - 16.4f), 0.0f, true, false, true, false, true},
        {-(L2 - 1.0f), 20.0f, false, false, false, false, false},  // |y| = 20: outside
        {-(L2 - 1.0f), 19.9f, true, false, true, false, false},
        {-(L2 - 5.4f), 9.0f, true, true, true, false, true},
        {-(L2 - 5.4f), 9.2f, true, false, true, false, true},
        {L2 - 2.0f, 0.0f, true, true, false, false, false},        // the other area
        {-(L2 + 0.5f), 0.0f, false, false, false, false, false},   // beyond the goal line
        {-(L2 - 21.0f), 21.0f, false, false, false, true, true},   // beside the area
        {0.0f, W2 - 2.9f, false, false, false, false, false},      // within 3 m of the touchline
    };
    for (const auto& c : casos) {
        const C3DPoint q(c.x, c.y, 0.0f);
        EXPECT_EQ(EnAreaPenalti(q, L2, W2), c.penalti) << c.x << ", " << c.y;
        EXPECT_EQ(j.EnAreaPropia(q), c.propia) << c.x << ", " << c.y;
        EXPECT_EQ(j.JuntoAlAreaPenalti(q), c.junto) << c.x << ", " << c.y;
        EXPECT_EQ(!j.FueraDelCampoInterior(q), c.interior) << c.x << ", " << c.y;
        EXPECT_EQ(j.EnAreaPequena(q), c.pequena) << c.x << ", " << c.y;
    }
}

TEST(GeometriaJugador, AreasRivalesZonasYDistanciaAproximada)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    const float L2 = s.m_fMitadLargo;
    CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[3];
    struct {
        int periodo;  // the home side attacks +x in period 0, -x in period 1
        float x, y;
        bool area, pequena;
    } const casos[] = {
        {0, L2 - 10.0f, 5.0f, true, false},
        {0, L2 - 3.0f, 5.0f, true, true},
        {0, L2 - 3.0f, 9.16f, true, false},   // |y| = 9.16: outside the goal area
        {0, L2 - 16.5f, 0.0f, false, false},  // on the area's front edge: outside
        {0, -(L2 - 3.0f), 5.0f, false, false}, // his own areas
        {0, L2 + 0.5f, 0.0f, false, false},    // beyond the goal line
        {1, -(L2 - 3.0f), -5.0f, true, true},  // ends changed: the rivals' areas at -x
        {1, L2 - 10.0f, 5.0f, false, false},
    };
    for (const auto& c : casos) {
        s.m_nPeriodo = c.periodo;
        j.CalcularPosicionesBase();  // his own goal line for the period
        const C3DPoint q(c.x, c.y, 0.0f);
        EXPECT_EQ(j.EnAreaRival(q), c.area) << c.periodo << ": " << c.x << ", " << c.y;
        EXPECT_EQ(j.EnAreaPequenaRival(q), c.pequena) << c.periodo << ": " << c.x << ", " << c.y;
    }

    // The zone he stands in, in the frame of a side attacking +x; zone 20 is no zone.
    auto zonaDe = [](float x, float y) { return CZonaCampo().Buscar(x, y).m_nZona; };
    CZonaCampo::Inicializar(L2, s.m_fMitadAncho);
    const int zona = zonaDe(40.0f, -10.0f);
    s.m_nPeriodo = 0;
    j.PonerPosicion(C3DPoint(40.0f, -10.0f, 0.0f));
    EXPECT_TRUE(j.EnZona(zona));
    EXPECT_FALSE(j.EnZona(zonaDe(-40.0f, 10.0f)));
    EXPECT_FALSE(j.EnZona(CZonaCampo::kNinguna));
    s.m_nPeriodo = 1;
    EXPECT_FALSE(j.EnZona(zona)) << "attacking -x his place is seen mirrored";
    j.PonerPosicion(C3DPoint(-40.0f, 10.0f, 0.0f));
    EXPECT_TRUE(j.EnZona(zona));
    s.m_nPeriodo = 0;

    // A point off the pitch takes the zone of the pitch's edge, even on a grid laid for a larger
    // pitch.
    CZonaCampo::Inicializar(L2 + 40.0f, s.m_fMitadAncho + 15.0f);
    ASSERT_NE(zonaDe(L2 + 30.0f, 0.0f), zonaDe(L2, 0.0f));
    EXPECT_EQ(j.ZonaDePunto(C3DPoint(L2 + 30.0f, 0.0f, 0.0f)), zonaDe(L2, 0.0f));
    EXPECT_EQ(j.ZonaDePunto(C3DPoint(-L2 - 30.0f, 3.0f, 0.0f)), zonaDe(-L2, 3.0f));
    CZonaCampo::Inicializar(L2, s.m_fMitadAncho);

    j.PonerPosicion(C3DPoint(1.0f, 2.0f, 0.0f));
    struct {
        float dx, dy, d;
    } const distancias[] = {{0.0f, 5.0f, 5.0f}, {3.0f, -4.0f, 5.5f}, {-6.0f, 6.0f, 9.0f}, {-8.0f, 0.0f, 8.0f}};
    for (const auto& c : distancias)
        EXPECT_FLOAT_EQ(j.DistanciaAproximada(C3DPoint(1.0f + c.dx, 2.0f + c.dy, 7.0f)), c.d) << c.dx << ", " << c.dy;
}

// Either penalty area at once: inside his own or the rivals' (either side, either period), not at
// the front edge, wide of the area, beyond a goal line or in midfield, and the same answer as the
// two tests asked in turn over a grid of the pitch and beyond its lines.
TEST(GeometriaJugador, EnUnaUOtraAreaComoCadaAreaPorSeparado)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    const float L2 = s.m_fMitadLargo, W2 = s.m_fMitadAncho;
    struct {
        float x, y;
        bool area;
    } const casos[] = {
        {L2 - 10.0f, 5.0f, true},      {-(L2 - 10.0f), -5.0f, true}, {L2 - 1.0f, 19.5f, true},
        {-(L2 - 16.4f), 0.0f, true},   {L2 - 16.5f, 0.0f, false},    {-(L2 - 16.5f), 3.0f, false},
        {L2 - 5.0f, 20.0f, false},     {-(L2 - 5.0f), -21.0f, false}, {L2 + 0.5f, 0.0f, false},
        {-(L2 + 0.5f), 2.0f, false},   {0.0f, 0.0f, false},          {20.0f, -10.0f, false},
    };
    for (int lado = 0; lado < 2; ++lado)
        for (int periodo = 0; periodo < 2; ++periodo) {
            s.m_nPeriodo = periodo;
            CJugadorSim& j = s.m_aEquipos[lado].m_aJugadores[4];
            j.CalcularPosicionesBase();
            for (const auto& c : casos) {
                const C3DPoint q(c.x, c.y, 0.0f);
                EXPECT_EQ(j.EnAreaPropiaORival(q), c.area)
                    << lado << " " << periodo << ": " << c.x << ", " << c.y;
            }
            int dentro = 0;
            for (float x = -(L2 + 2.0f); x <= L2 + 2.0f; x += 0.75f)
                for (float y = -(W2 + 2.0f); y <= W2 + 2.0f; y += 0.75f) {
                    const C3DPoint q(x, y, 0.0f);
                    const bool una = j.EnAreaPropiaORival(q);
                    ASSERT_EQ(una, j.EnAreaPropia(q) || j.EnAreaRival(q))
                        << lado << " " << periodo << ": " << x << ", " << y;
                    dentro += una ? 1 : 0;
                }
            EXPECT_GT(dentro, 0);
        }
}

TEST(GeometriaJugador, ZonaFrontalDeSuArea)
{
    // Side 0 defends x = -52.5 in the first period: the band in front of his area runs from 14 to
    // 24.5 m out (x -38.5 to -28), |y| under 26.16; nothing while he stands in his own area.
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nPeriodo = 0;
    CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[4];
    struct Caso {
        const char* nombre;
        int periodo;
        float jx, px, py;
        bool dentro;
    };
    const Caso casos[] = {
        {"20 m out, central", 0, 0.0f, -32.5f, 0.0f, true},
        {"14.1 m out", 0, 0.0f, -38.4f, 5.0f, true},
        {"exactly 14 m out", 0, 0.0f, -38.5f, 5.0f, false},
        {"24.4 m out", 0, 0.0f, -28.1f, -20.0f, true},
        {"exactly 24.5 m out", 0, 0.0f, -28.0f, 0.0f, false},
        {"wide, |y| 26.2", 0, 0.0f, -32.5f, 26.2f, false},
        {"the same band at the other end", 0, 0.0f, 32.5f, 0.0f, false},
        {"second period: his goal at +x", 1, 0.0f, 32.5f, 0.0f, true},
        {"he stands in his own area", 0, -45.0f, -32.5f, 0.0f, false},
    };
    for (const Caso& c : casos) {
        s.m_nPeriodo = c.periodo;
        j.PonerPosicion(C3DPoint(c.jx, 0.0f, 0.0f));
        EXPECT_EQ(j.EnZonaFrontalPropia(C3DPoint(c.px, c.py, 0.0f)), c.dentro) << c.nombre;
    }
}

TEST(GeometriaJugador, AnguloAleatorioEnSuAbanico)
{
    const float pi = 3.1415927f;
    // No spread: the centre brought into (-pi, pi].
    EXPECT_NEAR(AnguloAleatorio(7.0f, 0.0f), 7.0f - 2.0f * pi, 1e-5f);
    EXPECT_FLOAT_EQ(AnguloAleatorio(-pi, 0.0f), pi);
    EXPECT_FLOAT_EQ(AnguloAleatorio(0.25f, 0.0f), 0.25f);
    // One draw of the generator, a 32000th of the span at a time.
    klb_srand(77);
    const int r = Random() % 32001;
    klb_srand(77);
    EXPECT_NEAR(AnguloAleatorio(1.0f, 0.5f), 0.5f + static_cast<float>(r) / 32000.0f, 1e-5f);
    // Over many draws the fan is covered end to end, and one across pi stays within it.
    for (const float centro : {1.0f, 3.0f}) {
        float menor = 10.0f, mayor = -10.0f;
        for (int i = 0; i < 4000; ++i) {
            const float a = AnguloAleatorio(centro, 0.5f);
            ASSERT_GT(a, -pi);
            ASSERT_LE(a, pi);
            ASSERT_LE(DiferenciaAngular(a, centro), 0.5f + 1e-5f) << centro;
            const float desde = NormalizarAnguloJugador(a - centro);
            menor = std::min(menor, desde);
            mayor = std::max(mayor, desde);
        }
        EXPECT_LT(menor, -0.49f) << centro;
        EXPECT_GT(mayor, 0.49f) << centro;
    }
}

TEST(GeometriaJugador, RivalesMasAdelantadosCuentaAlPortero)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nPeriodo = 0;
    CJugadorSim& delantero = s.m_aEquipos[0].m_aJugadores[10];
    CEquipoSim& rival = s.m_aEquipos[1];  // defends +x
    for (int i = 0; i < rival.m_nNumJugadores; ++i)
        rival.m_aJugadores[i].PonerPosicion(C3DPoint(-10.0f, 0.0f, 0.0f));
    rival.m_aJugadores[0].PonerPosicion(C3DPoint(s.m_fMitadLargo - 1.0f, 0.0f, 0.0f));
    rival.m_aJugadores[3].PonerPosicion(C3DPoint(30.0f, 0.0f, 0.0f));
    delantero.PonerPosicion(C3DPoint(25.0f, 5.0f, 0.0f));
    EXPECT_EQ(delantero.RivalesMasAdelantados(), 2) << "keeper and one defender";
    delantero.PonerPosicion(C3DPoint(35.0f, 5.0f, 0.0f));
    EXPECT_EQ(delantero.RivalesMasAdelantados(), 1) << "only the keeper: offside position";
    s.m_nPeriodo = 1;  // ends changed: the rivals now defend -x
    EXPECT_EQ(delantero.RivalesMasAdelantados(), 10) << "all but the keeper, now farthest";
    // A rival counts when strictly nearer his goal line than the attacker is to it; a man sent off
    // or carried off never keeps an attacker onside, wherever he stands.
    s.m_nPeriodo = 0;
    const float L2 = s.m_fMitadLargo;
    delantero.PonerPosicion(C3DPoint(30.0f, 5.0f, 0.0f));
    // (the defender's x, sent off, counted)
    struct Caso {
        float x;
        bool fuera, cuenta;
    };
    const Caso casos[] = {
        {30.0f, false, false}, {30.01f, false, true}, {29.99f, false, false},
        {L2, false, true},     {30.01f, true, false}, {L2, true, false},
    };
    for (const Caso& c : casos) {
        for (int i = 0; i < rival.m_nNumJugadores; ++i) {
            rival.m_aJugadores[i].PonerPosicion(C3DPoint(-10.0f, 0.0f, 0.0f));
            rival.m_aJugadores[i].m_bFueraPartido = 0;
        }
        rival.m_aJugadores[4].PonerPosicion(C3DPoint(c.x, 0.0f, 0.0f));
        rival.m_aJugadores[4].m_bFueraPartido = c.fuera ? 1 : 0;
        EXPECT_EQ(delantero.RivalesMasAdelantados(), c.cuenta ? 1 : 0) << c.x << (c.fuera ? " sent off" : "");
    }
}

TEST(GeometriaJugador, ElDesignadoEsElDeSuEquipo)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CEquipoSim& nos = s.m_aEquipos[0];
    CEquipoSim& ellos = s.m_aEquipos[1];
    CJugadorSim& elegido = nos.m_aJugadores[5];
    // (the team's designated player, the rivals', who is asked, the answer)
    struct Caso {
        CJugadorSim* nuestro;
        CJugadorSim* suyo;
        CJugadorSim* preguntado;
        bool designado;
    };
    const Caso casos[] = {
        {nullptr, nullptr, &elegido, false},
        {&elegido, nullptr, &elegido, true},
        {&elegido, nullptr, &nos.m_aJugadores[4], false},
        {&elegido, nullptr, &ellos.m_aJugadores[5], false},
        {&nos.m_aJugadores[4], &elegido, &elegido, false},
        {&elegido, &ellos.m_aJugadores[0], &ellos.m_aJugadores[0], true},
    };
    for (const Caso& c : casos) {
        nos.m_pDesignado = c.nuestro;
        ellos.m_pDesignado = c.suyo;
        EXPECT_EQ(c.preguntado->EsJugadorDesignado(), c.designado)
            << c.preguntado->m_nEquipo << "/" << c.preguntado->m_nIndice;
    }
}

TEST(GeometriaJugador, GruposDeRegistrosEnSusBordes)
{
    // Each group's first and last record and the records just outside them.
    struct Caso {
        int registro;
        bool bloque164, grupo172, grupo185, grupo164, grupo312;
    };
    const Caso casos[] = {
        {163, false, false, false, false, false}, {164, true, false, false, true, false},
        {165, true, false, false, false, false},  {171, true, false, false, false, false},
        {172, true, true, false, false, false},   {174, true, true, false, false, false},
        {175, true, false, false, false, false},  {177, true, false, false, false, false},
        {178, true, true, false, false, false},   {180, true, true, false, false, false},
        {181, false, false, false, true, false},  {184, false, false, false, true, false},
        {185, false, false, true, false, false},  {188, false, false, true, false, false},
        {189, false, false, false, false, false}, {311, false, false, false, false, false},
        {312, false, false, false, false, true},  {325, false, false, false, false, true},
        {326, false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CJugadorSim::AnimacionEnBloque164(c.registro), c.bloque164) << c.registro;
        EXPECT_EQ(CJugadorSim::AnimacionEnGrupo172(c.registro), c.grupo172) << c.registro;
        EXPECT_EQ(CJugadorSim::AnimacionEnGrupo185(c.registro), c.grupo185) << c.registro;
        EXPECT_EQ(CJugadorSim::AnimacionEnGrupo164(c.registro), c.grupo164) << c.registro;
        EXPECT_EQ(CJugadorSim::AnimacionEnGrupo312(c.registro), c.grupo312) << c.registro;
    }
}

TEST(GeometriaJugador, BotonesYMandosDelJugadorControlado)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CEquipoSim& e = s.m_aEquipos[1];
    std::memset(s.m_abTeclas, 1, sizeof s.m_abTeclas);
    // Inputs 1 and 3 play for side 1, 0 for side 0, 2 for nobody.
    s.m_abEquipoMando[0] = 0;
    s.m_abEquipoMando[1] = 1;
    s.m_abEquipoMando[2] = 255;
    s.m_abEquipoMando[3] = 1;
    e.CrearJugadores();
    ASSERT_EQ(e.m_nControladores, 2);
    CJugadorSim& libre = e.m_aJugadores[4];
    for (int n = 0; n < 8; ++n)
        EXPECT_FALSE(libre.BotonControl(n)) << "nobody controls him";
    EXPECT_EQ(libre.IndiceMando(), -1);
    e.PonerEnRanura(1, &e.m_aJugadores[6]);
    EXPECT_TRUE(e.m_aJugadores[6].ControladoPorHumano());
    EXPECT_EQ(e.m_aJugadores[6].IndiceControlHumano(), 1);
    EXPECT_EQ(e.m_aJugadores[6].IndiceMando(), 3) << "the side's second input is input 3";
    s.m_abTeclas[3][5] = 0;
    EXPECT_TRUE(e.m_aJugadores[6].BotonControl(4));
    EXPECT_FALSE(e.m_aJugadores[6].BotonControl(5));
    // Listed third with only two inputs for his side: no input, no buttons.
    e.m_nControladores = 3;
    e.m_apControlado[2] = &e.m_aJugadores[7];
    EXPECT_EQ(e.m_aJugadores[7].IndiceMando(), -1);
    for (int n = 0; n < 8; ++n)
        EXPECT_FALSE(e.m_aJugadores[7].BotonControl(n));
    // Human control needs a human-managed team watched in mode 0.
    EXPECT_FALSE(e.m_aJugadores[6].EquipoControlable());
    e.m_bHumano = 1;
    EXPECT_FALSE(e.m_aJugadores[6].EquipoControlable()) << "the test match is watched in mode 3";
    p.control->m_Opciones.m_nModo = 0;
    EXPECT_TRUE(e.m_aJugadores[6].EquipoControlable());
}

TEST(ZonaCampo, ZonasEnSusBordes)
{
    CZonaCampo::Inicializar(52.5f, 35.0f);
    struct {
        float x, y;
        int zona;
    } const casos[] = {
        {0.0f, 0.0f, 6},     // the first zone in order
        {1.5f, 0.0f, 6},     // within zone 6's margin
        {2.5f, 0.0f, 7},
        {100.0f, 100.0f, 3}, // clamped to (52.5, 35)
        {-100.0f, -100.0f, 16},
        {-52.5f, 10.0f, 4},
        {40.0f, -10.0f, 15},
        {40.0f, -30.0f, 19},
        {-30.0f, 25.0f, 0},  // 25 lies within zone 0's margin (22 - 2)
        {-30.0f, 19.5f, 5},
    };
    for (const auto& c : casos) {
        CZonaCampo z;
        EXPECT_EQ(z.Buscar(c.x, c.y).m_nZona, c.zona) << c.x << ", " << c.y;
    }
    // Centres and half sizes on 105 x 70.
    EXPECT_FLOAT_EQ(CZonaCampo::Centro(0).x, -39.375f);
    EXPECT_FLOAT_EQ(CZonaCampo::Centro(0).y, 28.5f);
    EXPECT_FLOAT_EQ(CZonaCampo::Mitad(0).x, 13.125f);
    EXPECT_FLOAT_EQ(CZonaCampo::Mitad(0).y, 6.5f);
    EXPECT_FLOAT_EQ(CZonaCampo::Centro(5).x, -25.875f);
    EXPECT_FLOAT_EQ(CZonaCampo::Mitad(5).x, 8.625f);
    EXPECT_FLOAT_EQ(CZonaCampo::Centro(9).x, 43.5f);
    EXPECT_FLOAT_EQ(CZonaCampo::Mitad(9).x, 9.0f);
    EXPECT_FLOAT_EQ(CZonaCampo::Mitad(9).y, 11.0f);

    CZonaCampo z;
    z.m_nZona = 6;
    EXPECT_TRUE(z.Contiene(C3DPoint(1.9f, 0.0f, 0.0f)));
    EXPECT_FALSE(z.Contiene(C3DPoint(2.1f, 0.0f, 0.0f)));
    EXPECT_FALSE(z.Contiene(C3DPoint(-0.1f, -23.9f, 0.0f))) << "y beyond 22 + 2 below the axis";
    z.m_nZona = CZonaCampo::kNinguna;
    EXPECT_FALSE(z.Contiene(C3DPoint(0.0f, 0.0f, 0.0f))) << "no zone";
    // Another pitch re-lays the grid; the zones follow its size.
    CZonaCampo::Inicializar(50.0f, 32.0f);
    EXPECT_FLOAT_EQ(CZonaCampo::Centro(9).x, 41.0f);
    EXPECT_FLOAT_EQ(CZonaCampo::Centro(0).y, 27.0f);
    CZonaCampo::Construir(52.5f, 35.0f);
    EXPECT_FLOAT_EQ(CZonaCampo::Centro(9).x, 41.0f) << "built already: kept";
    CZonaCampo::Inicializar(52.5f, 35.0f);
}

// A point searched again with the gaps kept from its last search (a player's, tick after tick)
// gets the zones every zone's own test gives and the zone the plain search gives: on each side of
// every span's end and on it, off the pitch and no number, walked forwards, backwards and in
// jumps; and after the grid is laid out again for another pitch, from the gaps the old grid kept.
TEST(ZonaCampo, LosTramosGuardadosDanLasZonasDeCadaZona)
{
    const auto recorrer = [](float L, float W, CZonaCampo::STramos& tramos, const char* donde) {
        CZonaCampo::Inicializar(L, W);
        std::vector<float> xs, ys;
        for (int z = 0; z < CZonaCampo::kNumZonas; ++z) {
            const C3DPoint c = CZonaCampo::Centro(z), m = CZonaCampo::Mitad(z);
            for (float v : {c.x - (m.x + CZonaCampo::kMargen), c.x + (m.x + CZonaCampo::kMargen)})
                xs.insert(xs.end(), {std::nextafter(v, -1e9f), v, std::nextafter(v, 1e9f)});
            for (float v : {c.y - (m.y + CZonaCampo::kMargen), c.y + (m.y + CZonaCampo::kMargen)})
                ys.insert(ys.end(), {std::nextafter(v, -1e9f), v, std::nextafter(v, 1e9f)});
        }
        const float nan = std::nanf("");
        xs.insert(xs.end(), {0.0f, 80.0f, -80.0f, nan, INFINITY});
        ys.insert(ys.end(), {0.0f, 50.0f, -50.0f, nan, -INFINITY});
        std::sort(xs.begin(), xs.end(), [](float a, float b) { return a < b; });
        // Along a line of x at each y and the other way round, then back, then in jumps.
        std::vector<std::pair<float, float>> camino;
        for (float y : ys)
            for (float x : xs)
                camino.emplace_back(x, y);
        for (float x : xs)
            for (float y : ys)
                camino.emplace_back(x, y);
        const std::size_t n = camino.size();
        for (std::size_t i = n; i-- > 0;)
            camino.push_back(camino[i]);
        for (std::size_t i = 0; i < n; ++i)
            camino.push_back(camino[(i * 7919) % n]);
        int fallos = 0;
        for (const auto& [x, y] : camino) {
            uint32_t zonas = 0, referencia = 0, cadaZona = 0;
            const int zona = CZonaCampo::ZonaYZonas(x, y, zonas, tramos);
            const int zonaReferencia = CZonaCampo::ZonaYZonas(x, y, referencia);
            for (int z = 0; z < CZonaCampo::kNumZonas; ++z) {
                CZonaCampo c;
                c.m_nZona = z;
                if (c.Contiene(C3DPoint(x, y, 0.0f)))
                    cadaZona |= 1u << z;
            }
            if (zonas != cadaZona || zonas != referencia || zona != zonaReferencia) {
                ADD_FAILURE() << donde << ", at (" << x << ", " << y << "): zones " << zonas << " / " << cadaZona
                              << ", zone " << zona << " / " << zonaReferencia;
                if (++fallos == 5)
                    break;
            }
        }
    };
    CZonaCampo::STramos tramos;
    recorrer(52.5f, 35.0f, tramos, "105 x 70");
    // The last point kept a gap of the old grid inside the new one's first zones.
    uint32_t zonas = 0;
    CZonaCampo::ZonaYZonas(-40.0f, 27.0f, zonas, tramos);
    recorrer(40.0f, 25.0f, tramos, "80 x 50, gaps of 105 x 70 kept");
    recorrer(52.5f, 35.0f, tramos, "105 x 70 again");
}

}  // namespace
