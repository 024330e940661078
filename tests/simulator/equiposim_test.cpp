// The team's shared reckoning: distances between everyone, the designated player, the offside line
// and trap, marking, a side from fewer than eleven entries, and the control and state words; the
// players' formation points.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "entorno_simulador.h"
#include "tools/simpartidos/main/recorridos.h"

namespace {

using simtest::CPartidoPrueba;

// Both sides spread over the pitch, the ball loose at `balon`, open play in period 0.
void Repartir(CSimulador& s, const C3DPoint& balon)
{
    s.m_nPeriodo = 0;
    s.m_nEstado = CSimulador::kJuego;
    for (int lado = 0; lado < 2; ++lado)
        for (int i = 0; i < 11; ++i) {
            const float x = (lado ? 1.0f : -1.0f) * (5.0f + 4.0f * static_cast<float>(i));
            s.m_aEquipos[lado].m_aJugadores[i].PonerPosicion(C3DPoint(x, static_cast<float>(3 * i - 15), 0.0f));
        }
    s.m_Balon.SoltarPoseedor();
    s.m_Balon.ColocarEn(balon);
    s.m_Balon.PonerBloqueo(0);  // at rest
    s.m_pUltimoEjecutor = nullptr;
}

TEST(RelacionesEquipo, DistanciasSimetricasYCercanosUnaVezPorPar)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    Repartir(s, C3DPoint(0.0f, 0.0f, 0.0f));
    CEquipoSim* e = s.m_aEquipos;
    e[0].RecalcularTactica();
    e[1].RecalcularTactica();
    for (int a = 0; a < 22; ++a)
        for (int b = 0; b < 22; ++b) {
            if (a == b)
                continue;
            const CJugadorSim& ja = e[a / 11].m_aJugadores[a % 11];
            const CJugadorSim& jb = e[b / 11].m_aJugadores[b % 11];
            const float d = std::hypot(ja.m_fX - jb.m_fX, ja.m_fY - jb.m_fY);
            ASSERT_NEAR(ja.m_aDistancias[b], d, 1e-4f) << a << " to " << b;
            ASSERT_EQ(ja.m_aDistancias[b], jb.m_aDistancias[a]);
            ASSERT_NEAR(std::fabs(DiferenciaAngular(ja.RumboA(b), jb.RumboA(a))), 3.1415927f, 1e-4f);
        }
    // Nearest: the home player 0 at (-5, -15); his team-mate 1 at (-9, -12), the away player 0 at
    // (5, -15).
    EXPECT_EQ(e[0].m_aJugadores[0].m_pCercanoPropio, &e[0].m_aJugadores[1]);
    EXPECT_NEAR(e[0].m_aJugadores[0].m_fDistCercanoPropio, 5.0f, 1e-4f);
    EXPECT_EQ(e[0].m_aJugadores[0].m_pCercanoRival, &e[1].m_aJugadores[0]);
    EXPECT_EQ(e[1].m_aJugadores[0].m_pCercanoRival, &e[0].m_aJugadores[0]) << "side 1 reads side 0's pairs";
    EXPECT_NEAR(e[1].m_aJugadores[0].m_fDistCercanoRival, 10.0f, 1e-4f);
    // The ticks between keep them: the zones alone are refreshed.
    e[0].m_aJugadores[3].PonerPosicion(C3DPoint(30.0f, 30.0f, 0.0f));
    const float antes = e[0].m_aJugadores[3].m_aDistancias[4];
    e[0].ActualizarZonas();
    EXPECT_EQ(e[0].m_aJugadores[3].m_aDistancias[4], antes);
    e[0].RecalcularTactica();
    EXPECT_NE(e[0].m_aJugadores[3].m_aDistancias[4], antes);
    // A player off the pitch is nobody's nearest and has no nearest of his own.
    e[0].m_aJugadores[1].m_bFueraPartido = 1;
    e[1].m_aJugadores[0].m_bFueraPartido = 1;
    e[0].RecalcularTactica();
    e[1].RecalcularTactica();
    for (int a = 0; a < 22; ++a) {
        const CJugadorSim& j = e[a / 11].m_aJugadores[a % 11];
        EXPECT_NE(j.m_pCercanoPropio, &e[0].m_aJugadores[1]) << a;
        EXPECT_NE(j.m_pCercanoRival, &e[1].m_aJugadores[0]) << a;
    }
    EXPECT_EQ(e[0].m_aJugadores[1].m_pCercanoPropio, nullptr);
    EXPECT_EQ(e[0].m_aJugadores[1].m_pCercanoRival, nullptr);
    EXPECT_EQ(e[1].m_aJugadores[0].m_pCercanoPropio, nullptr);
    EXPECT_NE(e[0].m_aJugadores[0].m_pCercanoPropio, nullptr);
}

// In the match's own step the pairs are reckoned on every fifth tick (the tick counter a multiple
// of 5), from where everybody stood as the tick began; on the ticks between they keep their values
// while the players run on.
TEST(RelacionesEquipo, LasDistanciasDelPasoSeRehacenCadaCincoTicks)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    Repartir(s, C3DPoint(0.0f, 0.0f, 0.0f));
    s.m_nTickPartido = 7;
    CEquipoSim* e = s.m_aEquipos;
    const CJugadorSim& a = e[0].m_aJugadores[3];
    const CJugadorSim& b = e[0].m_aJugadores[4];
    const CJugadorSim& c = e[1].m_aJugadores[2];
    int rehechas = 0;
    for (int i = 0; i < 12; ++i) {
        const float ab = std::hypot(a.m_fX - b.m_fX, a.m_fY - b.m_fY);
        const float ac = std::hypot(a.m_fX - c.m_fX, a.m_fY - c.m_fY);
        const float antesAb = a.m_aDistancias[4], antesAc = a.m_aDistancias[11 + 2];
        s.PasoLocal();
        ASSERT_EQ(s.m_nEstado, CSimulador::kJuego);
        SCOPED_TRACE(::testing::Message() << "tick " << s.m_nTickPartido);
        if (s.m_nTickPartido % 5 == 0) {
            EXPECT_NEAR(a.m_aDistancias[4], ab, 1e-4f);
            EXPECT_NEAR(a.m_aDistancias[11 + 2], ac, 1e-4f);
            EXPECT_EQ(c.m_aDistancias[3], a.m_aDistancias[11 + 2]) << "the cross pair once, read by side 1";
            ++rehechas;
        } else {
            EXPECT_EQ(a.m_aDistancias[4], antesAb);
            EXPECT_EQ(a.m_aDistancias[11 + 2], antesAc);
        }
    }
    EXPECT_EQ(rehechas, 2);
    // The players did move meanwhile: the kept values are not the distances of now.
    EXPECT_NE(a.m_aDistancias[4], std::hypot(a.m_fX - b.m_fX, a.m_fY - b.m_fY));
}

TEST(RelacionesEquipo, DesignadoPorElDestinoDelBalonAltoYNuncaElUltimoEjecutor)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    Repartir(s, C3DPoint(-9.0f, -12.0f, 0.0f));  // at the home player 1's feet
    CEquipoSim& e = s.m_aEquipos[0];
    e.RecalcularTactica();
    EXPECT_EQ(e.m_pDesignado, &e.m_aJugadores[1]);
    // The player who took the last restart is never designated: the next nearest instead.
    s.m_pUltimoEjecutor = &e.m_aJugadores[1];
    e.RecalcularTactica();
    EXPECT_NE(e.m_pDesignado, &e.m_aJugadores[1]);
    EXPECT_EQ(e.m_pDesignado, &e.m_aJugadores[0]);
    s.m_pUltimoEjecutor = nullptr;
    // A lofted ball towards the home player 8 at (-37, 9): he is designated while it flies high.
    CBalon& b = s.m_Balon;
    const C3DPoint objetivo(-37.0f, 9.0f, 0.0f);
    C3DPoint paso = objetivo - b.m_vPos;
    paso.z = 0.0f;
    paso.Normaliza();
    b.ChutarA(objetivo, 0.0f, 50.0f * 3.1415927f / 180.0f, 100.0f, paso);
    b.Lanzar(b.m_vUltimoChute, 0.0f);
    ASSERT_GT(b.AlturaMaxima(), 1.0f);
    e.RecalcularTactica();
    EXPECT_EQ(e.m_pDesignado, &e.m_aJugadores[8]);
    // A low ball: the one nearest the ball.
    b.ColocarEn(C3DPoint(-9.0f, -12.0f, 0.0f));
    b.PonerBloqueo(0);
    b.m_vObjetivoGolpe = objetivo;
    e.RecalcularTactica();
    EXPECT_EQ(e.m_pDesignado, &e.m_aJugadores[1]);
}

TEST(RelacionesEquipo, LineaDeFueraDeJuego)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    Repartir(s, C3DPoint(0.0f, 0.0f, 0.0f));
    CEquipoSim& e = s.m_aEquipos[0];  // attacks +x; rearmost at -45 (keeper), second at -41
    struct {
        float xPenultimo, xBalon, linea;
    } const casos[] = {
        {-9.0f, 0.0f, -9.0f},    // the second rearmost
        {-9.0f, -20.0f, -20.0f}, // the ball deeper: the ball's x
        {-9.0f, -9.0f, -9.0f},
        {12.0f, 20.0f, 0.0f},    // never past halfway
    };
    for (const auto& c : casos) {
        for (int i = 1; i < 11; ++i)
            e.m_aJugadores[i].PonerPosicion(C3DPoint(c.xPenultimo + static_cast<float>(i - 1), 0.0f, 0.0f));
        e.m_aJugadores[0].PonerPosicion(C3DPoint(-45.0f, 0.0f, 0.0f));
        s.m_Balon.ColocarEn(C3DPoint(c.xBalon, 5.0f, 0.0f));
        e.RecalcularTactica();
        EXPECT_FLOAT_EQ(e.m_fLineaFueraJuego, c.linea) << c.xPenultimo << " ball " << c.xBalon;
        EXPECT_EQ(e.m_pOrdenX[0], &e.m_aJugadores[0]);
        EXPECT_EQ(e.m_pOrdenX[1], &e.m_aJugadores[1]);
    }
    // Attacking -x the order turns round.
    s.m_nPeriodo = 1;
    e.RecalcularTactica();
    EXPECT_EQ(e.m_nSentido, -1);
    EXPECT_EQ(e.m_pOrdenX[0], &e.m_aJugadores[10]);
}

TEST(RelacionesEquipo, LaTrampaDelFueraDeJuegoSoloDelOrdenador)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    Repartir(s, C3DPoint(0.0f, 0.0f, 0.0f));
    CEquipoSim& defensa = s.m_aEquipos[0];  // defends -x
    CEquipoSim& ataque = s.m_aEquipos[1];
    struct {
        bool humano;
        float linea, balon;
        bool salta;
    } const casos[] = {
        {false, -35.0f, -20.0f, true},   // L' = -25; ball within 30 m behind it
        {true, -35.0f, -20.0f, false},   // a human-managed team never
        {false, -28.0f, -20.0f, false},  // line nearer the centre than 30 m
        {false, -46.0f, -30.0f, false},  // deeper than 45 m
        {false, -35.0f, -26.0f, false},  // ball behind the stepped line
        {false, -35.0f, 5.0f, false},    // ball in the other half
    };
    for (const auto& c : casos) {
        defensa.m_bHumano = c.humano ? 1 : 0;
        defensa.m_aJugadores[0].PonerPosicion(C3DPoint(-50.0f, 0.0f, 0.0f));
        for (int i = 1; i < 11; ++i) {
            defensa.m_aJugadores[i].PonerPosicion(C3DPoint(c.linea - 0.5f + static_cast<float>(i) * 0.5f, static_cast<float>(i), 0.0f));
            defensa.m_aJugadores[i].m_nAccion = 0;
        }
        // The attackers wait between the line and ten metres up from it; the holder at the ball.
        for (int i = 0; i < 11; ++i)
            ataque.m_aJugadores[i].PonerPosicion(C3DPoint(c.linea + 5.0f, static_cast<float>(i) - 5.0f, 0.0f));
        ataque.m_aJugadores[0].PonerPosicion(C3DPoint(50.0f, 0.0f, 0.0f));
        ataque.m_aJugadores[9].PonerPosicion(C3DPoint(c.balon + 0.5f, 0.0f, 0.0f));
        s.m_Balon.ColocarEn(C3DPoint(c.balon, 0.0f, 0.0f));
        s.m_Balon.PonerPoseedor(&ataque.m_aJugadores[9]);
        ataque.RecalcularTactica();
        defensa.RecalcularTactica();
        ASSERT_FLOAT_EQ(defensa.m_fLineaFueraJuego, c.linea) << c.linea;
        int saltan = 0;
        for (int i = 1; i < 11; ++i)
            if (defensa.m_aJugadores[i].m_nAccion == 27) {
                ++saltan;
                EXPECT_FLOAT_EQ(defensa.m_aJugadores[i].m_vDestino.x, c.linea + 10.0f);
            }
        EXPECT_EQ(saltan > 0, c.salta) << "line " << c.linea << " ball " << c.balon << " human " << c.humano;
        s.m_Balon.SoltarPoseedor();
    }
}

TEST(MarcajeEquipo, PuntuacionesNovecientosYSetecientosNoPasan)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    Repartir(s, C3DPoint(-40.0f, 30.0f, 0.0f));
    CEquipoSim& nos = s.m_aEquipos[1];  // defends +x
    CEquipoSim& ellos = s.m_aEquipos[0];
    CJugadorSim& O = ellos.m_aJugadores[9];
    CJugadorSim& A = nos.m_aJugadores[2];
    CJugadorSim& B = nos.m_aJugadores[3];
    struct {
        float distPorteria;
        CJugadorSim* marcador;
    } const casos[] = {
        {9.9f, &A},    // 901: the nearest covering player
        {10.0f, &B},   // 900: not above 900, his nearest opponent
        {29.9f, &B},   // 701
        {30.0f, nullptr},  // 700: nobody
    };
    for (const auto& c : casos) {
        for (int i = 0; i < 11; ++i) {
            CJugadorSim& n = nos.m_aJugadores[i];
            n.BorrarMarca();
            n.PonerPosicion(C3DPoint(-40.0f, static_cast<float>(i) - 5.0f, 0.0f));
            n.m_fDistPorteriaPropia = 90.0f;
            ellos.m_aJugadores[i].BorrarMarca();
            ellos.m_aJugadores[i].m_fDistPorteriaRival = 100.0f;
            ellos.m_aJugadores[i].m_fDistBalon = 40.0f;
        }
        O.PonerPosicion(C3DPoint(40.0f, 0.0f, 0.0f));
        O.m_fDistPorteriaRival = c.distPorteria;
        O.m_pCercanoRival = &B;
        A.PonerPosicion(C3DPoint(43.0f, 0.0f, 0.0f));
        A.m_fDistPorteriaPropia = 5.0f;
        B.PonerPosicion(C3DPoint(30.0f, 0.0f, 0.0f));
        B.m_fDistPorteriaPropia = 22.0f;
        nos.m_pDesignado = nullptr;
        nos.AsignarMarcas();
        EXPECT_EQ(O.m_pMarcador, c.marcador) << "distance " << c.distPorteria;
        if (c.marcador) {
            EXPECT_EQ(c.marcador->m_pMarcado, &O);
            EXPECT_EQ(O.m_nMarcadores, 1);
            EXPECT_EQ(c.marcador->m_nOrdenMarca, 1);
        }
    }
}

TEST(MarcajeEquipo, ElMarcajeFijoSeMantieneConOtroRivalConElBalon)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    Repartir(s, C3DPoint(0.0f, 0.0f, 0.0f));
    CEquipoSim& nos = s.m_aEquipos[1];
    CEquipoSim& ellos = s.m_aEquipos[0];
    CJugadorSim& poseedor = ellos.m_aJugadores[6];
    CJugadorSim& fijo = ellos.m_aJugadores[10];
    CJugadorSim& marcador = nos.m_aJugadores[5];
    poseedor.PonerPosicion(C3DPoint(10.0f, 0.0f, 0.0f));
    s.m_Balon.ColocarEn(C3DPoint(10.5f, 0.0f, 0.0f));
    s.m_Balon.PonerPoseedor(&poseedor);
    // He stands right where the press on the holder would go (5 m towards our goal at +x).
    marcador.PonerPosicion(C3DPoint(15.0f, 0.0f, 0.0f));
    marcador.m_pMarcaFija = &fijo;
    ellos.RecalcularTactica();
    nos.RecalcularTactica();
    nos.AsignarMarcas();
    EXPECT_EQ(marcador.m_pMarcado, &fijo);
    EXPECT_EQ(marcador.m_nOrdenMarca, 1);
    EXPECT_EQ(fijo.m_pMarcador, &marcador);
    ASSERT_NE(poseedor.m_pMarcador, nullptr) << "someone else presses the holder";
    EXPECT_NE(poseedor.m_pMarcador, &marcador);
}

TEST(EquipoSim, UnEquipoDeMenosDeOnceFichas)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CEquipoControl& bloque = p.control->m_aEquipos[1];
    bloque.m_aJugadores[9].Vaciar();
    bloque.m_aJugadores[10].Vaciar();
    bloque.m_aJugadores[9].m_nId = 0;
    bloque.m_aJugadores[10].m_nId = 0;
    CEquipoSim& e = s.m_aEquipos[1];
    e.CrearJugadores();
    EXPECT_EQ(e.m_pPorEntrada[9], nullptr);
    EXPECT_EQ(e.m_pPorEntrada[10], nullptr);
    EXPECT_EQ(e.m_pPorEntrada[8], &e.m_aJugadores[8]);
    Repartir(s, C3DPoint(0.0f, 0.0f, 0.0f));
    s.m_aEquipos[0].RecalcularTactica();
    e.RecalcularTactica();
    EXPECT_EQ(e.m_nOrdenX, 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_NE(e.m_aJugadores[i].m_pCercanoPropio, &e.m_aJugadores[9]);
        EXPECT_NE(e.m_aJugadores[i].m_pCercanoPropio, &e.m_aJugadores[10]);
    }
    for (int i = 0; i < 11; ++i)
        EXPECT_NE(s.m_aEquipos[0].m_aJugadores[i].m_pCercanoRival, &e.m_aJugadores[10]);
    // Nine players play the match out.
    simtest::JugarHastaElFinal(s);
    EXPECT_TRUE(s.m_bPartidoTerminado);
}

TEST(EquipoSim, LosMetrosRecorridosSiguenAlJugadorAlRehacerElEquipo)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CEquipoSim& e = s.m_aEquipos[0];
    for (int k = 0; k < CEquipoSim::kMaxJugadores; ++k)
        e.m_aJugadores[k].m_fRecorrido = 100.0f + static_cast<float>(k);
    // A substitution: a new man in line-up slot 5; the players of slots 2 and 3 swap places.
    CEquipoControl& bloque = p.control->m_aEquipos[0];
    bloque.m_aJugadores[5].m_nId = 1500;
    std::swap(bloque.m_aJugadores[2].m_nId, bloque.m_aJugadores[3].m_nId);
    e.CrearJugadores();
    EXPECT_FLOAT_EQ(e.m_aJugadores[0].m_fRecorrido, 100.0f);
    EXPECT_FLOAT_EQ(e.m_aJugadores[2].m_fRecorrido, 103.0f) << "his metres go with him";
    EXPECT_FLOAT_EQ(e.m_aJugadores[3].m_fRecorrido, 102.0f);
    EXPECT_FLOAT_EQ(e.m_aJugadores[5].m_fRecorrido, 0.0f) << "the substitute starts afresh";
    EXPECT_FLOAT_EQ(e.m_aJugadores[10].m_fRecorrido, 110.0f);
    EXPECT_EQ(e.m_aJugadores[5].m_Entrada.m_nId, 1500u);
}

TEST(EquipoSim, UnCambioDejaASusCompanerosLaEnergiaQueLesQuedaba)
{
    // A side is made again at every change of its line-up: the men who stay keep the energy they
    // had left, whatever the minute; only the man coming on starts with the share of it the minute
    // of the period takes (none at a period's end, while the clock still reads its last tick), and
    // from his own condition, not from that of the man he replaces.
    struct SCaso {
        int estado, periodo, minuto, ticksExtra;
        float parteDelSustituto;  // of his full energy
    };
    const SCaso casos[] = {
        {CSimulador::kSaqueBanda, 1, 30, 0, 1.0f - 30.0f / 45.0f * 0.75f},
        {CSimulador::kSaqueBanda, 0, 44, 0, 1.0f - 44.0f / 45.0f * 0.75f},
        {CSimulador::kFinPeriodo, 0, 45, 150, 1.0f},
        {CSimulador::kFinPeriodo, 1, 45, 0, 1.0f},
    };
    for (const SCaso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "state " << c.estado << " period " << c.periodo << " minute " << c.minuto);
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        CEquipoSim& e = s.m_aEquipos[0];
        CEquipoControl& bloque = p.control->m_aEquipos[0];
        s.m_nEstado = c.estado;
        s.m_nPeriodo = c.periodo;
        s.m_nTicksPeriodo = c.minuto * s.m_nTicksMitad / 45 + c.ticksExtra;
        for (int k = 0; k < CEquipoSim::kMaxJugadores; ++k) {
            e.m_aJugadores[k].m_fEnergiaMax = 250000.0f + 1000.0f * static_cast<float>(k);
            e.m_aJugadores[k].m_fEnergia = 60000.0f + 10000.0f * static_cast<float>(k);
        }
        // A fresh man for the tired one in slot 5; the men of slots 2 and 3 swap places.
        CJugadorControl& entra = bloque.m_aJugadores[5];
        entra.m_nId = 1500;
        entra.m_nCondicion = 100;
        std::swap(bloque.m_aJugadores[2].m_nId, bloque.m_aJugadores[3].m_nId);
        e.CrearJugadores();
        for (int k : {0, 1, 4, 6, 10}) {
            EXPECT_FLOAT_EQ(e.m_aJugadores[k].m_fEnergia, 60000.0f + 10000.0f * static_cast<float>(k)) << k;
            EXPECT_FLOAT_EQ(e.m_aJugadores[k].m_fEnergiaMax, 250000.0f + 1000.0f * static_cast<float>(k)) << k;
        }
        EXPECT_FLOAT_EQ(e.m_aJugadores[2].m_fEnergia, 90000.0f) << "his energy goes with him";
        EXPECT_FLOAT_EQ(e.m_aJugadores[3].m_fEnergia, 80000.0f);
        EXPECT_FLOAT_EQ(e.m_aJugadores[3].m_fEnergiaMax, 252000.0f);
        const CJugadorSim& sustituto = e.m_aJugadores[5];
        ASSERT_EQ(sustituto.m_Entrada.m_nId, 1500u);
        EXPECT_FLOAT_EQ(sustituto.m_fEnergiaMax, 288000.0f) << "his own condition, 100";
        EXPECT_NEAR(sustituto.m_fEnergia, c.parteDelSustituto * 288000.0f, 1.0f);
        EXPECT_EQ(bloque.m_aJugadores[5].m_nCondicion, 100) << "the man who left writes nothing into his entry";
        // The two who swapped places hand their condition to their own entries.
        EXPECT_EQ(bloque.m_aJugadores[2].m_nCondicion, 90000 * 100 / 288000);
        EXPECT_EQ(bloque.m_aJugadores[3].m_nCondicion, 80000 * 100 / 288000);
    }
}

TEST(EquipoSim, LosMetrosDeUnCambioSeSumanALosDelJugadorQueSale)
{
    // The headless matches' figure of metres per outfield player: the man substituted keeps what he
    // ran before he went off, the substitute adds his, and the walk-out before the count starts and
    // the goalkeepers are left out; what is run while the ball is out is no metre of open play.
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CEquipoSim& e = s.m_aEquipos[0];
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < CEquipoSim::kMaxJugadores; ++k)
            s.m_aEquipos[lado].m_aJugadores[k].m_fRecorrido = 20.0f;  // the walk-out
    CRecorridosPartido r;
    r.Empezar(s);
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < CEquipoSim::kMaxJugadores; ++k)
            s.m_aEquipos[lado].m_aJugadores[k].m_fRecorrido += 100.0f;
    s.m_nEstado = CSimulador::kSecBanda;  // run while the ball was out: no metres of open play
    r.Contar(s);
    EXPECT_DOUBLE_EQ(r.Metros(), 20 * 100.0);
    EXPECT_DOUBLE_EQ(r.MetrosJuego(), 0.0);
    // The man in slot 5 goes off having run 100 m; his substitute runs 30 m, the others 10 m more.
    p.control->m_aEquipos[0].m_aJugadores[5].m_nId = 1500;
    e.CrearJugadores();
    ASSERT_FLOAT_EQ(e.m_aJugadores[5].m_fRecorrido, 0.0f);
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < CEquipoSim::kMaxJugadores; ++k)
            s.m_aEquipos[lado].m_aJugadores[k].m_fRecorrido += k == 5 && lado == 0 ? 30.0f : 10.0f;
    s.m_nEstado = CSimulador::kJuego;
    r.Contar(s);
    r.Contar(s);  // nothing run since
    EXPECT_DOUBLE_EQ(r.Metros(), 20 * 100.0 + 19 * 10.0 + 30.0);
    // Those of open play: the ticks in it and what was run in them.
    EXPECT_DOUBLE_EQ(r.MetrosJuego(), 19 * 10.0 + 30.0);
    EXPECT_EQ(r.TicksJuego(), 2);
}

TEST(PresionEquipo, CurvaPorLosToposYPorElMarcador)
{
    CPartidoPrueba p;
    CEquipoSim& e = p.sim->m_aEquipos[0];
    // Caps of 50 at home: from (1, 0.5) down to (40, 0.2); halfway (20.5) 0.5 - 0.3 x 19.5 / 39 = 0.35.
    auto topes = [&e](int tope) {
        for (CJugadorSim* j : e.m_pPorEntrada)
            if (j)
                j->m_nTope = tope;
    };
    topes(50);
    e.m_bLocal = 1;
    e.m_Presion.Crear(e);
    EXPECT_FLOAT_EQ(e.m_Presion.m_Curva.y(1.0f), 0.5f);
    EXPECT_FLOAT_EQ(e.m_Presion.m_Curva.y(20.5f), 0.35f);
    EXPECT_FLOAT_EQ(e.m_Presion.m_Curva.y(40.0f), 0.2f);
    EXPECT_FLOAT_EQ(e.m_Presion.m_fDistanciaPresion, 50.0f);
    EXPECT_FLOAT_EQ(e.m_Presion.m_fFactorPresion, 0.5f);
    // Caps of 90 away: the start held at 0.7, the end at 0.
    topes(90);
    e.m_bLocal = 0;
    e.m_Presion.Crear(e);
    EXPECT_FLOAT_EQ(e.m_Presion.m_Curva.y(1.0f), 0.7f);
    EXPECT_FLOAT_EQ(e.m_Presion.m_Curva.y(40.0f), 0.0f);

    struct Caso {
        int nuestros, suyos;
        uint8_t local;
        float distancia, origen, direccion;
    };
    const Caso casos[] = {
        {2, 1, 0, 30.0f, 0.3f, -0.2f},  // winning
        {0, 1, 1, 60.0f, 0.5f, -0.3f},  // losing
        {1, 1, 1, 50.0f, 0.4f, -0.3f},  // level at home
        {1, 1, 0, 50.0f, 0.4f, -0.2f},  // level away
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.nuestros << "-" << c.suyos << " local " << int(c.local));
        e.m_nGoles = c.nuestros;
        p.sim->m_aEquipos[1].m_nGoles = c.suyos;
        e.m_bLocal = c.local;
        e.m_Presion.AjustarPorMarcador(e);
        EXPECT_FLOAT_EQ(e.m_Presion.m_fDistanciaPresion, c.distancia);
        EXPECT_FLOAT_EQ(e.m_Presion.m_Curva.y0, c.origen);
        EXPECT_FLOAT_EQ(e.m_Presion.m_Curva.dy, c.direccion);
        EXPECT_FLOAT_EQ(e.m_Presion.m_Curva.x0, 1.0f);
        EXPECT_FLOAT_EQ(e.m_Presion.m_Curva.dx, 39.0f);
        // The end keeps its creation value (away: 0).
        EXPECT_FLOAT_EQ(e.m_Presion.m_Curva.y(40.0f), 0.0f);
    }
}

// A session that keeps what is sent in sequence, sending every `intervalo` ticks.
class CSesionEstados : public CSesionRedSim {
public:
    explicit CSesionEstados(int intervalo) : m_nIntervalo(intervalo) {}
    void EnviarListo(int) override {}
    bool Recibir(SMensajeRedSim&, uint32_t) override { return false; }
    bool Enviar(const void* datos, int longitud) override
    {
        const auto* b = static_cast<const uint8_t*>(datos);
        m_Enviados.emplace_back(b, b + longitud);
        return true;
    }
    int IntervaloEnvio() const override { return m_nIntervalo; }
    int m_nIntervalo;
    std::vector<std::vector<uint8_t>> m_Enviados;
};

TEST(PalabrasRed, EstadosDeLosJugadoresAlCompaneroCadaIntervalo)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CSesionEstados red(3);
    s.m_pSesionRed = &red;
    struct Caso {
        int rol;
        uint32_t tick;
        bool envia;
    };
    const Caso casos[] = {{1, 30, true}, {1, 31, false}, {0, 30, false}, {2, 30, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "role " << c.rol << " tick " << c.tick);
        red.m_Enviados.clear();
        s.m_nRolRed = c.rol;
        s.m_nTickPartido = c.tick;
        for (CEquipoSim& e : s.m_aEquipos)
            e.EnviarEstadoJugadores(false);
        if (!c.envia) {
            EXPECT_TRUE(red.m_Enviados.empty());
            continue;
        }
        ASSERT_EQ(red.m_Enviados.size(), 22u);
        for (size_t k = 0; k < red.m_Enviados.size(); ++k) {
            const std::vector<uint8_t>& m = red.m_Enviados[k];
            ASSERT_EQ(m.size(), 10u);
            EXPECT_EQ(m[0] & 0x7f, 0) << "type 0";
            int registro, fotograma, lado, indice;
            float rumbo, x, y;
            ASSERT_TRUE(CEquipoSim::DesempaquetarEstado(m.data(), 11, registro, fotograma, lado, indice, rumbo, x, y));
            EXPECT_EQ(lado, static_cast<int>(k / 11));
            EXPECT_EQ(indice, static_cast<int>(k % 11));
            const CJugadorSim& j = s.m_aEquipos[lado].m_aJugadores[indice];
            EXPECT_NEAR(x, j.m_fX, 1.0f / 256.0f);
            EXPECT_NEAR(y, j.m_fY, 1.0f / 256.0f);
            EXPECT_NEAR(rumbo, j.m_fRumbo, 1.0f / 1024.0f);
        }
    }
    s.m_pSesionRed = nullptr;
}

TEST(PalabrasRed, ControlYEstadoDeJugadorIdaYVuelta)
{
    // Control word: type 11, side 1, player 7, slot 2 = 11 + 1 x 128 + 7 x 2048 + 2 x 32768.
    const uint32_t w = CEquipoSim::PalabraControl(1, 7, 2);
    EXPECT_EQ(w, 11u + 128u + 7u * 2048u + 2u * 32768u);
    int lado = -1, indice = -1, mando = -1;
    ASSERT_TRUE(CEquipoSim::LeerPalabraControl(w, 11, lado, indice, mando));
    EXPECT_EQ(lado, 1);
    EXPECT_EQ(indice, 7);
    EXPECT_EQ(mando, 2);
    ASSERT_TRUE(CEquipoSim::LeerPalabraControl(CEquipoSim::PalabraControl(0, -1, 0), 11, lado, indice, mando));
    EXPECT_EQ(indice, -1) << "15 is nobody";
    EXPECT_FALSE(CEquipoSim::LeerPalabraControl(w, 7, lado, indice, mando)) << "index 7 of a side of 7";
    EXPECT_FALSE(CEquipoSim::LeerPalabraControl(11u | 2u << 7, 11, lado, indice, mando)) << "side 2";
    EXPECT_FALSE(CEquipoSim::LeerPalabraControl(w + 1, 11, lado, indice, mando)) << "type 12";

    // State: record 300, frame 17, side 1, index 9, heading -1.5, (-40.25, 20.5).
    uint8_t m[10];
    CEquipoSim::EmpaquetarEstado(m, 300, 17, 1, 9, -1.5f, -40.25f, 20.5f);
    const uint32_t cabeza = m[0] | m[1] << 8 | m[2] << 16 | static_cast<uint32_t>(m[3]) << 24;
    EXPECT_EQ(cabeza, 300u << 7 | 17u << 17 | 1u << 26 | 9u << 28);
    EXPECT_EQ(static_cast<int16_t>(m[4] | m[5] << 8), -1536);
    EXPECT_EQ(static_cast<int16_t>(m[6] | m[7] << 8), -10304);
    EXPECT_EQ(static_cast<int16_t>(m[8] | m[9] << 8), 5248);
    int registro, fotograma;
    float rumbo, x, y;
    ASSERT_TRUE(CEquipoSim::DesempaquetarEstado(m, 11, registro, fotograma, lado, indice, rumbo, x, y));
    EXPECT_EQ(registro, 300);
    EXPECT_EQ(fotograma, 17);
    EXPECT_EQ(lado, 1);
    EXPECT_EQ(indice, 9);
    EXPECT_FLOAT_EQ(rumbo, -1.5f);
    EXPECT_FLOAT_EQ(x, -40.25f);
    EXPECT_FLOAT_EQ(y, 20.5f);
    EXPECT_FALSE(CEquipoSim::DesempaquetarEstado(m, 9, registro, fotograma, lado, indice, rumbo, x, y))
        << "index 9 of a side of 9";
    CEquipoSim::EmpaquetarEstado(m, 1, 1, 3, 0, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(CEquipoSim::DesempaquetarEstado(m, 11, registro, fotograma, lado, indice, rumbo, x, y)) << "side 3";
}

}  // namespace

namespace {

TEST(BarreraJugador, TamanoPorDistanciaYAnguloYPorJugadoresQueQuedan)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nPeriodo = 0;
    CEquipoSim& e = s.m_aEquipos[0];  // own goal line centre (-52.5, 0)
    const CJugadorSim& j = e.m_aJugadores[4];
    struct {
        float x, y;
        int barrera;
    } const casos[] = {
        {-32.5f, 0.0f, 7},   // 20 m straight out: trunc((80 - 35) x 0.16)
        {-22.5f, 20.0f, 3},  // 30 m out, 20 m wide: trunc(20 x 0.16)
        {-12.5f, 30.0f, 0},  // 40 m out, 30 m wide: nothing left of 80
        {-50.0f, 0.0f, 8},   // by the goal: a = 15, b = 10, 50 x 0.16 = 8, the most
    };
    for (const auto& c : casos)
        EXPECT_EQ(j.JugadoresEnBarrera(c.x, c.y, 0.0f), c.barrera) << c.x << ", " << c.y;
    // Nine players left: at most seven in the wall; eight left: six.
    e.m_aJugadores[9].m_bFueraPartido = 1;
    e.m_aJugadores[10].m_bFueraPartido = 1;
    EXPECT_EQ(j.JugadoresEnBarrera(-50.0f, 0.0f, 0.0f), 7);
    EXPECT_EQ(j.JugadoresEnBarrera(-32.5f, 0.0f, 0.0f), 7);
    e.m_aJugadores[8].m_bFueraPartido = 1;
    EXPECT_EQ(j.JugadoresEnBarrera(-32.5f, 0.0f, 0.0f), 6);
}

TEST(FormacionJugador, PuntoPorLaZonaDelBalonConPesosUnoYMedio)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    Repartir(s, C3DPoint(0.0f, 0.0f, 0.0f));
    CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[6];  // attacks +x
    j.m_bPuntosZona = 1;  // his entry brought the tables
    for (int i = 0; i < CJugadorSim::kPuntosZona; ++i)
        j.m_vPuntosZonaA[i] = C3DPoint(40.0f, -30.0f, 0.0f);
    s.m_aEquipos[0].SeleccionarTactica(1);
    j.m_vPuntosZonaA[20 + 6] = C3DPoint(-20.0f, 5.0f, 0.0f);
    j.m_vPuntosZonaA[20 + 7] = C3DPoint(-10.0f, 15.0f, 0.0f);
    // Zone 6 on a 105 x 68 pitch: x -17.25..0, y 0..22, centre (-8.625, 11).
    s.m_Balon.ColocarEn(C3DPoint(-8.625f, 11.0f, 0.0f));
    s.m_Balon.PonerBloqueo(0);
    C3DPoint q = j.PuntoFormacionA();
    EXPECT_NEAR(q.x, -20.0f, 1e-3f) << "at the zone's centre: weight 1";
    EXPECT_NEAR(q.y, 5.0f, 1e-3f);
    // On the edge with zone 7: half each.
    s.m_Balon.ColocarEn(C3DPoint(0.0f, 11.0f, 0.0f));
    s.m_Balon.PonerBloqueo(0);
    q = j.PuntoFormacionA();
    EXPECT_NEAR(q.x, -15.0f, 1e-3f);
    EXPECT_NEAR(q.y, 10.0f, 1e-3f);
    // Attacking -x the ball is read mirrored and the point mirrored back.
    s.m_nPeriodo = 1;
    s.m_Balon.ColocarEn(C3DPoint(8.625f, -11.0f, 0.0f));
    s.m_Balon.PonerBloqueo(0);
    q = j.PuntoFormacionA();
    EXPECT_NEAR(q.x, 20.0f, 1e-3f);
    EXPECT_NEAR(q.y, -5.0f, 1e-3f);
}

TEST(FormacionJugador, PuntosDeLaFichaDentroDelCampo)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CJugadorControl e;
    e.CrearPosiciones();
    e.m_apPosiciones[2 * 2][5] = CPuntoFijo{60 * 65536, -3 * 65536 / 2};       // tactic 2, set A, zone 5
    e.m_apPosiciones[2 * 2 + 1][5] = CPuntoFijo{-10 * 65536, -40 * 65536};     // set B
    CJugadorSim& j = s.m_aEquipos[1].m_aJugadores[3];
    j.CargarPuntosZona(e);
    EXPECT_FLOAT_EQ(j.m_vPuntosZonaA[45].x, s.m_fMitadLargo - 0.5f) << "clamped 0.5 m inside";
    EXPECT_FLOAT_EQ(j.m_vPuntosZonaA[45].y, -1.5f);
    EXPECT_FLOAT_EQ(j.m_vPuntosZonaB[45].x, -10.0f);
    EXPECT_FLOAT_EQ(j.m_vPuntosZonaB[45].y, -(s.m_fMitadAncho - 0.5f));
    EXPECT_FLOAT_EQ(j.m_vPuntosZonaA[44].x, 0.0f);
}

}  // namespace

namespace {

// The two places in the shape from the entry: the start position of each tactic (whole metres,
// within the pitch) and the mean of the attacking table; an entry without a start position takes
// the mean of the defending table; both turned with the attack direction, the goalkeeper's on his
// goal line; a player without tables keeps the made-up shape.
TEST(FormacionJugador, LugaresBaseDeLaFicha)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CEquipoSim& e = s.m_aEquipos[0];
    CJugadorControl f;
    f.CrearPosiciones();
    constexpr int32_t kM = 65536;
    for (int t = 0; t < CJugadorControl::kNumTacticas; ++t)
        for (int z = 0; z < CJugadorControl::kPuntosTabla; ++z) {
            // Set A alternates 8 and 12 m (mean 10) and sits at 5 m across; set B at (-20 - t, -8).
            f.m_apPosiciones[2 * t][z] = CPuntoFijo{(z % 2 ? 12 : 8) * kM, 5 * kM};
            f.m_apPosiciones[2 * t + 1][z] = CPuntoFijo{(-20 - t) * kM, -8 * kM};
        }
    f.m_aInicio[2] = CPuntoFijo{-157 * kM / 10, -62 * kM / 10};   // -15.7, -6.2
    f.m_aInicio[3] = CPuntoFijo{90 * kM, 1 * kM};                  // beyond the line: kept inside
    CJugadorSim& j = e.m_aJugadores[6];
    j.CargarPuntosZona(f);
    j.CargarPuntosBase(f);
    ASSERT_EQ(j.m_bPuntosBase, 1);
    // {tactic, period, base x, y, second x, y} in the world.
    struct Caso {
        int tactica, periodo;
        float x, y, x2, y2;
    };
    const float borde = std::trunc(s.m_fMitadLargo - 0.5f);
    const Caso casos[] = {
        {2, 0, -15.0f, -6.0f, 10.0f, 5.0f},
        {2, 1, 15.0f, 6.0f, -10.0f, -5.0f},     // side 0 attacks -x in the second half
        {0, 0, -20.0f, -8.0f, 10.0f, 5.0f},     // no start position: the defending table's mean
        {1, 0, -21.0f, -8.0f, 10.0f, 5.0f},
        {3, 0, borde, 1.0f, 10.0f, 5.0f},
    };
    for (const Caso& c : casos) {
        s.m_nPeriodo = c.periodo;
        e.m_nTactica = c.tactica;
        j.CalcularPosicionesBase();
        EXPECT_FLOAT_EQ(j.m_vPosicionBase.x, c.x) << c.tactica << " " << c.periodo;
        EXPECT_FLOAT_EQ(j.m_vPosicionBase.y, c.y) << c.tactica << " " << c.periodo;
        EXPECT_FLOAT_EQ(j.m_vPosicionBase2.x, c.x2) << c.tactica << " " << c.periodo;
        EXPECT_FLOAT_EQ(j.m_vPosicionBase2.y, c.y2) << c.tactica << " " << c.periodo;
    }
    // The goalkeeper stands on his goal line whatever his entry says.
    CJugadorSim& portero = e.m_aJugadores[0];
    portero.CargarPuntosZona(f);
    portero.CargarPuntosBase(f);
    s.m_nPeriodo = 0;
    portero.CalcularPosicionesBase();
    EXPECT_FLOAT_EQ(portero.m_vPosicionBase.x, portero.PropiaPorteria().x);
    EXPECT_FLOAT_EQ(portero.m_vPosicionBase2.x, portero.PropiaPorteria().x);
    // Without tables: the made-up shape, the second place further up.
    CJugadorControl vacia;
    CJugadorSim& k = e.m_aJugadores[7];
    k.m_bPuntosZona = 0;
    k.CargarPuntosBase(vacia);
    EXPECT_EQ(k.m_bPuntosBase, 0);
    k.CalcularPosicionesBase();
    EXPECT_FLOAT_EQ(k.m_vPosicionBase.x, k.m_fXSitio);
    EXPECT_GT(k.m_vPosicionBase2.x, k.m_vPosicionBase.x);
}

}  // namespace

namespace {

// Off the ball in open play a player makes for his formation point: with his entry's tables, the
// point his side's current tactic's table gives (set A while his side has the ball, set B while the
// rivals have it), turned with the attack; without tables, his place in the shape (the attacking
// one while his side has the ball) moved with the ball by half its x and a fifth of its y, and a
// tenth narrower. Without the ball the point then lies a quarter of the way towards the rival
// nearest him. The ball at a man's feet 17.5 m from the goal side 0 attacks, within its pressing
// distance (where the side's pressure does not draw the point to the ball); side 0 in its own half.
TEST(FormacionJugador, EnJuegoVaAlPuntoDeSuFormacion)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    constexpr int32_t kM = 65536;
    CJugadorControl f;
    f.CrearPosiciones();
    for (int t = 0; t < CJugadorControl::kNumTacticas; ++t)
        for (int z = 0; z < CJugadorControl::kPuntosTabla; ++z) {
            f.m_apPosiciones[2 * t][z] = CPuntoFijo{(-5 - 2 * t) * kM, 10 * kM};
            f.m_apPosiciones[2 * t + 1][z] = CPuntoFijo{-25 * kM, (10 - 2 * t) * kM};
        }
    struct Caso {
        bool ficha;
        int tactica, periodo;
        bool conBalon;  // his side holds the ball
        float x, y;     // with his tables: his point before the pull towards the rival, attacking frame
    };
    const Caso casos[] = {
        {true, 0, 0, true, -5.0f, 10.0f},
        {true, 0, 1, true, -5.0f, 10.0f},  // side 0 attacks -x in the second half
        {true, 2, 0, true, -9.0f, 10.0f},
        {true, 0, 0, false, -25.0f, 10.0f},
        {true, 2, 1, false, -25.0f, 6.0f},
        {false, 0, 0, true, 0.0f, 0.0f},
        {false, 0, 1, false, 0.0f, 0.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << (c.ficha ? "tables" : "no tables") << ", tactic " << c.tactica << ", period "
                                          << c.periodo << (c.conBalon ? ", own ball" : ", rivals' ball"));
        s.m_nPeriodo = c.periodo;
        s.m_nEstado = CSimulador::kJuego;
        CEquipoSim& e = s.m_aEquipos[0];
        CEquipoSim& ellos = s.m_aEquipos[1];
        CJugadorSim& j = e.m_aJugadores[1];
        // Both sides placed along side 0's attack: side 0 in its own half, side 1 by its goal.
        auto girar = [&](float x, float y) { return j.GirarSegunAtaque(C3DPoint(x, y, 0.0f)); };
        for (int i = 0; i < 11; ++i) {
            e.m_aJugadores[i].PonerPosicion(girar(-30.0f + 2.0f * static_cast<float>(i), static_cast<float>(3 * i - 15)));
            ellos.m_aJugadores[i].PonerPosicion(girar(38.0f + static_cast<float>(i), static_cast<float>(16 - 3 * i)));
            e.m_aJugadores[i].m_nAccion = ellos.m_aJugadores[i].m_nAccion = 0;
        }
        CJugadorSim& poseedor = c.conBalon ? e.m_aJugadores[10] : ellos.m_aJugadores[7];
        poseedor.PonerPosicion(girar(35.0f, 0.0f));
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.ColocarEn(poseedor.PuntoContacto());
        s.m_Balon.PonerPoseedor(&poseedor);
        s.m_Balon.PonerUltimoJugador(&poseedor);
        e.m_nTactica = c.tactica;
        j.m_bPuntosZona = 0;
        j.m_bPuntosBase = 0;
        if (c.ficha) {
            j.CargarPuntosZona(f);
            j.CargarPuntosBase(f);
        }
        j.CalcularPosicionesBase();
        ellos.RecalcularTactica();
        e.RecalcularTactica();
        ASSERT_LT(s.m_Balon.m_vPos.DistanciaXY(j.PorteriaRival()), e.m_Presion.m_fDistanciaPresion);
        ASSERT_FALSE(j.PresionaAlPoseedor());
        ASSERT_NE(j.m_pCercanoRival, nullptr);
        // The first tick puts him in the action for whose ball it is, the second plays it.
        for (int tick = 0; tick < 2; ++tick)
            j.Mover();
        ASSERT_EQ(j.m_nAccion, c.conBalon ? 43 : 24);
        C3DPoint punto = girar(c.x, c.y);
        if (!c.ficha) {
            const C3DPoint base = c.conBalon ? j.m_vPosicionBase2 : j.m_vPosicionBase;
            const C3DPoint b = s.m_Balon.m_vPos;
            punto = C3DPoint(base.x + 0.5f * b.x, 0.9f * base.y + 0.2f * b.y, 0.0f);
        }
        if (!c.conBalon)
            punto = punto + (j.m_pCercanoRival->Posicion() - punto) * 0.25f;
        EXPECT_NEAR(j.m_vPuntoFormacion.x, punto.x, 1e-3f);
        EXPECT_NEAR(j.m_vPuntoFormacion.y, punto.y, 1e-3f);
    }
}

}  // namespace
