// The referee and the linesmen: their places for each restart and their stoppage sequences
// (whistle, cards, penalty spot, flags, the walk off).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "entorno_simulador.h"
#include "platform/lienzo/aleatorio.h"
#include "platform/lienzo/3d/animacion.h"
#include "tools/simgen/simgen.h"

namespace {

using simtest::CPartidoPrueba;

constexpr float kPiOficiales = 3.14159265f;

// A state as the flow leaves it before the officials are placed: spot, ball and taker.
void Preparar(CSimulador& s, uint32_t estado, const C3DPoint& spot, CJugadorSim* ejecutor = nullptr)
{
    s.m_nEstado = estado;
    s.m_Balon.SoltarPoseedor();
    s.m_Balon.m_vPuntoSaque = spot;
    s.m_Balon.m_vPos = spot;
    s.m_pEjecutor = ejecutor;
}

// Runs the referee (and both linesmen) for up to `n` ticks as the match does; the ticks taken
// until the stoppage was ended, or n.
int Correr(CSimulador& s, int n)
{
    for (int t = 0; t < n; ++t) {
        s.m_Arbitro.Move();
        s.m_Arbitro.AvanzarAnimacion();
        for (CLinierSim& l : s.m_aLinieres) {
            l.Move();
            l.AvanzarAnimacion();
        }
        if (s.m_bParadaTerminada)
            return t + 1;
    }
    return n;
}

TEST(Arbitro, ColocacionPorEstado)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    ASSERT_FLOAT_EQ(s.m_fMitadLargo, 52.5f);
    CJugadorSim* haciaMasX = &s.m_aEquipos[0].m_aJugadores[9];   // period 0: own goal at -x
    CJugadorSim* haciaMenosX = &s.m_aEquipos[1].m_aJugadores[9];
    ASSERT_LT(haciaMasX->m_fPorteriaPropiaX, 0.0f);
    ASSERT_GT(haciaMenosX->m_fPorteriaPropiaX, 0.0f);
    s.m_vPuntoSalida = C3DPoint(0.0f, 40.0f, 0.0f);
    // {state, spot, taker, start, where, heading (9: towards the ball)}
    struct Caso {
        uint32_t estado;
        C3DPoint spot;
        CJugadorSim* ejecutor;
        C3DPoint inicio, sitio;
        float rumbo;
    };
    const Caso casos[] = {
        {CSimulador::kSecInicio, {0, 0, 0}, nullptr, {7, 7, 0}, {0, 40, 0}, 99},
        {CSimulador::kSecPuerta, {50, -20, 0}, nullptr, {7, 7, 0}, {2, -5, 0}, 99},
        {CSimulador::kSecPuerta, {-50, 3, 0}, nullptr, {7, 7, 0}, {-2, 5, 0}, 99},
        {CSimulador::kSaqueCentro, {0, 0, 0}, haciaMenosX, {7, 7, 0}, {-3, -8, 0}, std::atan2(8.0f, 3.0f)},
        {CSimulador::kSaqueCentro, {0, 0, 0}, haciaMasX, {7, 7, 0}, {3, 8, 0}, std::atan2(-8.0f, -3.0f)},
        {CSimulador::kSaqueCorner, {52.5f, 34, 0}, haciaMasX, {30, 4, 0}, {30, -20, 0}, 9},
        {CSimulador::kSaqueCorner, {-52.5f, -34, 0}, haciaMenosX, {-30, 4, 0}, {-30, 20, 0}, 9},
        {CSimulador::kSaquePuerta, {47, 5, 0}, nullptr, {30, 4, 0}, {30, 4, 0}, 9},
        {CSimulador::kPenalti, {41.5f, 0, 0}, haciaMasX, {0, 0, 0}, {46.5f, 8.6f, 0}, 9},
        {CSimulador::kPenalti, {-41.5f, 0, 0}, haciaMenosX, {0, 0, 0}, {-46.5f, -8.6f, 0}, 9},
    };
    for (const Caso& c : casos) {
        Preparar(s, c.estado, c.spot, c.ejecutor);
        s.m_Arbitro.m_vPos = c.inicio;
        s.m_Arbitro.m_fRumbo = 99.0f;
        s.m_Arbitro.ResetPosition(c.estado);
        EXPECT_NEAR(s.m_Arbitro.m_vPos.x, c.sitio.x, 1e-4f) << "state " << c.estado << " spot x " << c.spot.x;
        EXPECT_NEAR(s.m_Arbitro.m_vPos.y, c.sitio.y, 1e-4f) << "state " << c.estado << " spot x " << c.spot.x;
        const float rumbo = c.rumbo == 9.0f ? std::atan2(c.spot.y - c.sitio.y, c.spot.x - c.sitio.x) : c.rumbo;
        EXPECT_NEAR(s.m_Arbitro.m_fRumbo, rumbo, 1e-4f) << "state " << c.estado << " spot x " << c.spot.x;
        EXPECT_EQ(s.m_Arbitro.m_bOculto, c.estado == CSimulador::kSecInicio ? 1 : 0);
        EXPECT_EQ(s.m_Arbitro.TipoActual(), CArbitroSim::kTipoReposo);
    }
}

TEST(Arbitro, PenaltiEnUnCampoDeLargoImpar)
{
    // 105 m gives 52 by whole halves: the referee stands at (46.5, 8.6).
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_fMitadLargo = 52.5f;
    Preparar(s, CSimulador::kPenalti, C3DPoint(41.5f, 0, 0));
    s.m_Arbitro.ResetPosition(CSimulador::kPenalti);
    EXPECT_FLOAT_EQ(s.m_Arbitro.m_vPos.x, 46.5f);
    EXPECT_FLOAT_EQ(s.m_Arbitro.m_vPos.y, 8.6f);
    s.m_fMitadLargo = 50.0f;
    s.m_Arbitro.ResetPosition(CSimulador::kPenalti);
    EXPECT_FLOAT_EQ(s.m_Arbitro.m_vPos.x, 44.5f);
}

TEST(Arbitro, TiroLibreADiezMetrosYConBarreraALosLados)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    struct Caso {
        C3DPoint spot;
        int barrera;
    };
    const Caso casos[] = {{{30, 10, 0}, 0}, {{-20, -5, 0}, 1}, {{0, 0, 0}, 0}, {{25, 0, 0}, 2}, {{-25, 8, 0}, 4}};
    for (const Caso& c : casos)
        for (int k = 0; k < 5; ++k) {
            Preparar(s, CSimulador::kTiroLibre, c.spot);
            s.m_nTamanoBarrera = c.barrera;
            s.m_Arbitro.ResetPosition(CSimulador::kTiroLibre);
            const C3DPoint& a = s.m_Arbitro.m_vPos;
            if (c.barrera < 2) {
                EXPECT_NEAR(a.DistanciaXY(c.spot), 10.0f, 1e-3f);
                // Towards the centre spot, +x when on it.
                const C3DPoint haciaCentro = c.spot.ModuloXY() > 0 ? C3DPoint(-c.spot.x, -c.spot.y, 0) : C3DPoint(1, 0, 0);
                EXPECT_GT((a.x - c.spot.x) * haciaCentro.x + (a.y - c.spot.y) * haciaCentro.y, 9.99f);
            } else {
                // The spot's side of the centre, 15 m out, anywhere across the middle 30 m.
                EXPECT_FLOAT_EQ(std::fabs(a.x), 15.0f);
                EXPECT_EQ(a.x > 0, c.spot.x > 0);
                EXPECT_LE(std::fabs(a.y), 15.0f);
            }
            EXPECT_NEAR(s.m_Arbitro.m_fRumbo, std::atan2(c.spot.y - a.y, c.spot.x - a.x), 1e-4f);
        }
}

TEST(Arbitro, SaqueDeBandaPorZonas)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    const float L2 = 52.5f, W2 = 34.0f;
    CJugadorSim* haciaMasX = &s.m_aEquipos[0].m_aJugadores[3];
    CJugadorSim* haciaMenosX = &s.m_aEquipos[1].m_aJugadores[3];
    // {ball, taker, far column}: a throw short of the quarter the side attacks puts him 10 m
    // ahead and 10-15 m in; in that quarter at the edge of its penalty area.
    struct Caso {
        C3DPoint balon;
        CJugadorSim* ejecutor;
        bool lejana;
    };
    const Caso casos[] = {
        {{0, 34, 0}, haciaMasX, false},       {{0.8f * L2, 34, 0}, haciaMasX, true},
        {{-30, -34, 0}, haciaMasX, false},    {{40, -34, 0}, haciaMasX, true},
        {{0, 34, 0}, haciaMenosX, false},     {{-40, 34, 0}, haciaMenosX, true},
        {{20, -34, 0}, haciaMenosX, false},   {{-50, -34, 0}, haciaMenosX, true},
    };
    for (const Caso& c : casos) {
        Preparar(s, CSimulador::kSaqueBanda, c.balon, c.ejecutor);
        s.m_Arbitro.m_vPos = C3DPoint(0, 0, 0);
        s.m_Arbitro.ResetPosition(CSimulador::kSaqueBanda);
        const C3DPoint& a = s.m_Arbitro.m_vPos;
        const float sg = c.ejecutor == haciaMasX ? 1.0f : -1.0f;
        const float sy = c.balon.y > 0 ? 1.0f : -1.0f;
        if (!c.lejana) {
            EXPECT_FLOAT_EQ(a.x, c.balon.x + 10.0f * sg) << c.balon.x;
            const float dentro = W2 - sy * a.y;  // metres in from the throw's touchline
            EXPECT_GE(dentro, 10.0f - 1e-4f) << c.balon.x;
            EXPECT_LE(dentro, 15.0f + 1e-4f) << c.balon.x;
        } else {
            EXPECT_GE(sg * a.x, L2 - 20.0f - 1e-4f) << c.balon.x;
            EXPECT_LE(sg * a.x, L2 - 17.0f + 1e-4f) << c.balon.x;
            EXPECT_GE(sy * a.y, W2 / 2 - 5.0f - 1e-4f) << c.balon.x;
            EXPECT_LE(sy * a.y, W2 / 2 + 5.0f + 1e-4f) << c.balon.x;
        }
        EXPECT_NEAR(s.m_Arbitro.m_fRumbo, std::atan2(c.balon.y - a.y, c.balon.x - a.x), 1e-4f);
    }
    // A pitch narrower than 55.32 m: the point 1 m inside the line lies in no zone; he stays.
    s.m_fMitadAncho = 27.5f;
    Preparar(s, CSimulador::kSaqueBanda, C3DPoint(0, 27.5f, 0), haciaMasX);
    s.m_Arbitro.m_vPos = C3DPoint(-4, 3, 0);
    s.m_Arbitro.ResetPosition(CSimulador::kSaqueBanda);
    EXPECT_FLOAT_EQ(s.m_Arbitro.m_vPos.x, -4.0f);
    EXPECT_FLOAT_EQ(s.m_Arbitro.m_vPos.y, 3.0f);
}

struct CasoFalta {
    bool amonestacion, expulsion, infractor;
    std::vector<int> tipos;  // the gestures he plays, in order
    bool terminaEl;          // he ends the stoppage (else the red card's walk-off does)
};

// The throw-in restart: a referee within 5 m of the ball goes to y = +5 when his y is 0 or more,
// to -5 below it, keeping his x; farther from it he stays. {referee, ball, where he ends}.
TEST(Arbitro, SaqueDeBandaReanudadoSeApartaHaciaElCentro)
{
    struct Caso {
        C3DPoint arbitro, balon, fin;
    };
    const Caso casos[] = {
        {{10, 31, 0}, {10, 34, 0}, {10, 5, 0}},   {{-20, -31, 0}, {-18, -34, 0}, {-20, -5, 0}},
        {{3, 0, 0}, {3, 4, 0}, {3, 5, 0}},        {{3, -0.5f, 0}, {3, -4, 0}, {3, -5, 0}},
        {{10, 26, 0}, {10, 34, 0}, {10, 26, 0}},  // 8 m off: he stays
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        Preparar(s, CSimulador::kSaqueBanda, c.balon);
        s.m_Arbitro.m_vPos = c.arbitro;
        s.m_Arbitro.Move();
        EXPECT_FLOAT_EQ(s.m_Arbitro.m_vPos.x, c.fin.x) << c.arbitro.y;
        EXPECT_FLOAT_EQ(s.m_Arbitro.m_vPos.y, c.fin.y) << c.arbitro.y;
    }
}

TEST(Arbitro, SecuenciaDeFaltaConYSinTarjeta)
{
    const CasoFalta casos[] = {
        {false, false, true, {48}, true},
        {true, false, true, {48, 53}, true},
        {false, true, true, {48, 50}, false},
        {true, true, true, {48, 53, 50}, false},
        {true, false, false, {48}, true},  // nobody to book
    };
    for (const CasoFalta& c : casos) {
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        CJugadorSim& inf = s.m_aEquipos[1].m_aJugadores[4];
        inf.PonerPosicion(C3DPoint(10, 5, 0));
        if (c.expulsion)
            inf.m_bFueraPartido = 1;
        Preparar(s, CSimulador::kSecFalta, C3DPoint(10, 5, 0));
        s.m_pImplicado = c.infractor ? &inf : nullptr;
        s.m_bAmonestacion = c.amonestacion;
        s.m_bExpulsion = c.expulsion;
        s.m_bParadaTerminada = 0;
        s.m_Arbitro.m_vPos = C3DPoint(10.5f, 5.5f, 0);  // on top of him: first 3 m away
        s.m_Arbitro.ResetPosition(CSimulador::kSecFalta);
        s.m_Arbitro.Move();
        EXPECT_NEAR(s.m_Arbitro.m_vPos.DistanciaXY(inf.Posicion()), c.infractor ? 3.0f : 0.7071f, 1e-3f);
        std::vector<int> tipos;
        bool cerca = false, tarjetaVista = false;
        int ticks = 0;
        for (; ticks < 2000 && !s.m_bParadaTerminada && !(s.m_Arbitro.m_bParadaB && !c.terminaEl); ++ticks) {
            s.m_Arbitro.Move();
            const int t = s.m_Arbitro.TipoActual();
            if (t != CArbitroSim::kTipoReposo && t != CArbitroSim::kTipoMarcha && (tipos.empty() || tipos.back() != t))
                tipos.push_back(t);
            if (t == CArbitroSim::kTipoAmarilla || t == CArbitroSim::kTipoRoja) {
                cerca |= s.m_Arbitro.m_vPos.Distancia(inf.Posicion()) < 1.5f;
                tarjetaVista |= CArbitroSim::TarjetaEnMano(s.m_Arbitro.m_nRegistro, s.m_Arbitro.m_nFrame) ==
                                (t == CArbitroSim::kTipoAmarilla ? 1 : 2);
            }
            s.m_Arbitro.AvanzarAnimacion();
        }
        const bool tarjeta = (c.amonestacion || c.expulsion);
        EXPECT_EQ(tipos, c.tipos) << "booking " << c.amonestacion << " red " << c.expulsion;
        EXPECT_EQ(s.m_bParadaTerminada, c.terminaEl ? 1 : 0);
        EXPECT_EQ(s.m_Arbitro.m_bParadaB, 1);
        if (c.infractor && tarjeta) {
            EXPECT_TRUE(cerca) << "he shows the card within 1.5 m";
            EXPECT_TRUE(tarjetaVista);
        }
        // Without a card the stoppage ends with the whistle's gesture.
        if (!tarjeta) {
            EXPECT_EQ(ticks, CArbitroSim::FotogramasRegistro(442) + 1);
        }
    }
}

TEST(Arbitro, SecuenciaDePenalti)
{
    struct Caso {
        bool amonestacion, infractor;
        std::vector<int> tipos;
    };
    const Caso casos[] = {{false, true, {48, 54}}, {true, true, {48, 54, 53}}, {false, false, {48}}};
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        CJugadorSim& inf = s.m_aEquipos[1].m_aJugadores[4];  // defends +x in period 0
        inf.PonerPosicion(C3DPoint(45, 3, 0));
        const C3DPoint punto = inf.PropioPuntoPenalti();
        ASSERT_NEAR(punto.x, 41.5f, 1e-3f);
        Preparar(s, CSimulador::kSecPenalti, punto);
        s.m_pImplicado = c.infractor ? &inf : nullptr;
        s.m_bAmonestacion = c.amonestacion;
        s.m_bExpulsion = 0;
        s.m_bParadaTerminada = 0;
        s.m_Arbitro.m_vPos = C3DPoint(20, -10, 0);
        s.m_Arbitro.ResetPosition(CSimulador::kSecPenalti);
        std::vector<int> tipos;
        bool enElPunto = false;
        for (int t = 0; t < 3000 && !s.m_bParadaTerminada; ++t) {
            s.m_Arbitro.Move();
            const int k = s.m_Arbitro.TipoActual();
            if (k != CArbitroSim::kTipoReposo && k != CArbitroSim::kTipoMarcha && (tipos.empty() || tipos.back() != k))
                tipos.push_back(k);
            if (k == CArbitroSim::kTipoPenalti)
                enElPunto |= s.m_Arbitro.m_vPos.Distancia(punto) < 1.5f;
            s.m_Arbitro.AvanzarAnimacion();
        }
        EXPECT_EQ(s.m_bParadaTerminada, 1);
        EXPECT_EQ(tipos, c.tipos);
        EXPECT_EQ(enElPunto, c.infractor) << "he points from the penalty spot";
    }
}

TEST(Arbitro, FinDePeriodoSaleporElTunel)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_vPuntoSalida = C3DPoint(0, 40, 0);
    Preparar(s, CSimulador::kFinPeriodo, C3DPoint(0, 0, 0));
    s.m_Arbitro.m_vPos = C3DPoint(20, -10, 0);
    for (CLinierSim& l : s.m_aLinieres)
        l.ResetPosition(CSimulador::kFinPeriodo);
    s.m_Arbitro.ResetPosition(CSimulador::kFinPeriodo);
    s.m_bSenalOficial = 0;
    Correr(s, 200);
    // Waiting hidden, and the linesmen 2 m apart beside him, until the camera's cue.
    EXPECT_EQ(s.m_Arbitro.m_bOculto, 1);
    EXPECT_FLOAT_EQ(s.m_Arbitro.m_vPos.x, 0.0f);
    EXPECT_FLOAT_EQ(s.m_Arbitro.m_vPos.y, 15.0f);
    EXPECT_FLOAT_EQ(s.m_aLinieres[0].m_vPos.x, 2.0f);
    EXPECT_FLOAT_EQ(s.m_aLinieres[0].m_vPos.y, 15.0f);
    EXPECT_FLOAT_EQ(s.m_aLinieres[1].m_vPos.x, -2.0f);
    EXPECT_FLOAT_EQ(s.m_aLinieres[1].m_vPos.y, 15.0f);
    EXPECT_EQ(s.m_aLinieres[0].m_bOculto, 1);
    s.m_bSenalOficial = 1;
    s.m_Arbitro.Move();
    EXPECT_EQ(s.m_Arbitro.m_bOculto, 0) << "shown for the walk off";
    float antes = s.m_Arbitro.m_vPos.Distancia(s.m_vPuntoSalida);
    int t = 0;
    for (; t < 3000 && !(s.m_Arbitro.m_bOculto && s.m_aLinieres[0].m_bOculto && s.m_aLinieres[1].m_bOculto); ++t) {
        Correr(s, 1);
        if (!s.m_Arbitro.m_bOculto) {
            const float d = s.m_Arbitro.m_vPos.Distancia(s.m_vPuntoSalida);
            EXPECT_LE(d, antes + 1e-4f);
            EXPECT_LE(antes - d, CArbitroSim::VelocidadRitmo(1) + 1e-4f) << "at a walk";
            antes = d;
        }
    }
    EXPECT_GT(t, 150) << "25 m at a walk";
    EXPECT_LT(t, 3000);
    for (const CArbitroSim* o : {static_cast<const CArbitroSim*>(&s.m_Arbitro), static_cast<const CArbitroSim*>(&s.m_aLinieres[0]),
                                 static_cast<const CArbitroSim*>(&s.m_aLinieres[1])}) {
        EXPECT_EQ(o->m_bHaSalido, 0);
        EXPECT_FLOAT_EQ(o->m_vPos.x, 0.0f);
        EXPECT_FLOAT_EQ(o->m_vPos.y, 0.0f);
    }
}

TEST(Arbitro, VentanasDeLaTarjeta)
{
    // {record, frame, card}
    const int casos[][3] = {{446, 20, 0}, {446, 21, 1}, {446, 90, 1}, {446, 91, 0}, {447, 14, 0}, {447, 15, 1},
                            {447, 100, 1}, {448, 26, 0}, {448, 27, 2}, {448, 130, 2}, {449, 29, 0}, {449, 145, 2},
                            {449, 146, 0}, {442, 30, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(CArbitroSim::TarjetaEnMano(c[0], c[1]), c[2]) << c[0] << " frame " << c[1];
    // Every window fits in its record.
    for (int r = 446; r <= 449; ++r)
        EXPECT_GT(CArbitroSim::FotogramasRegistro(r), 145);
}

// What an official's figure holds and the record it is posed in: the referee's card only inside its
// record's window, a linesman's flag always, nothing while hidden; a signal poses the figure, a walk
// or a stand leaves it to its gait.
TEST(Arbitro, LoQueLlevaEnLaManoYLaPoseDeSuFigura)
{
    struct Caso {
        int numero, tipo, registro, frame;
        bool oculto;
        int enMano, pose;
    };
    const Caso casos[] = {
        {0, CArbitroSim::kTipoAmarilla, 446, 50, false, CArbitroSim::kEnManoAmarilla, 446},
        {0, CArbitroSim::kTipoAmarilla, 446, 5, false, CArbitroSim::kEnManoNada, 446},
        {0, CArbitroSim::kTipoRoja, 448, 100, false, CArbitroSim::kEnManoRoja, 448},
        {0, CArbitroSim::kTipoRoja, 448, 100, true, CArbitroSim::kEnManoNada, 448},
        {0, CArbitroSim::kTipoSilbato, 442, 10, false, CArbitroSim::kEnManoNada, 442},
        {0, CArbitroSim::kTipoReposo, 0, 3, false, CArbitroSim::kEnManoNada, -1},
        {0, CArbitroSim::kTipoMarcha, 2, 3, false, CArbitroSim::kEnManoNada, -1},
        {1, CArbitroSim::kTipoBanderaAlta, 436, 12, false, CArbitroSim::kEnManoBandera, 436},
        {2, CArbitroSim::kTipoReposo, 0, 0, false, CArbitroSim::kEnManoBandera, -1},
        {2, CArbitroSim::kTipoBandaUno, 437, 0, true, CArbitroSim::kEnManoNada, 437},
    };
    for (const Caso& c : casos) {
        CArbitroSim o(c.numero);
        o.m_nTipo = c.tipo;
        o.m_nRegistro = c.registro;
        o.m_nFrame = c.frame;
        o.m_bOculto = c.oculto ? 1 : 0;
        EXPECT_EQ(o.EnMano(), c.enMano) << c.numero << " record " << c.registro << " frame " << c.frame;
        EXPECT_EQ(o.RegistroPose(), c.pose) << c.numero << " record " << c.registro;
    }
}

TEST(Arbitro, LasSenalesDuranLoQueLosRegistrosGenerados)
{
    // The match times the officials' gestures by these lengths; the figures play the generated
    // records, so both must agree (and a card's window must fit in its record).
    for (int r = 435; r <= 449; ++r) {
        if (r == 439)
            continue;  // not one of the officials' signals
        CAnimacion a;
        ASSERT_TRUE(AnimacionSimgen(r, 1, a)) << r;
        EXPECT_EQ(a.GetNumFrames(), CArbitroSim::FotogramasRegistro(r)) << r;
    }
}

// The ground distance from p to the segment a-b.
float DistanciaTramo(const C3DPoint& p, const C3DPoint& a, const C3DPoint& b)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float l2 = dx * dx + dy * dy;
    const float t = l2 > 0.0f ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// The first 20 m of the ball's way to the goal its holder's side attacks.
C3DPoint HaciaPorteria(const CSimulador& s, const C3DPoint& balon, const CJugadorSim& poseedor)
{
    const float x = poseedor.m_fPorteriaPropiaX >= 0.0f ? -s.m_fMitadLargo : s.m_fMitadLargo;
    C3DPoint d(x - balon.x, -balon.y, 0.0f);
    const float l = d.ModuloXY();
    if (l > 20.0f)
        d = d * (20.0f / l);
    return C3DPoint(balon.x + d.x, balon.y + d.y, 0.0f);
}

// The match in open play with no figures and the players set aside, the referee at his open-play
// start: the scene of the referee's own place.
CSimulador& ArbitroEnJuego(CPartidoPrueba& p)
{
    CSimulador& s = *p.sim;
    simtest::SinFiguras(s);
    simtest::ApartarJugadores(s);
    s.m_nPeriodo = 0;
    s.m_nEstado = CSimulador::kJuego;
    s.m_Arbitro.ResetPosition(CSimulador::kJuego);
    return s;
}

// In open play the referee takes his place some 10 m from the ball on his diagonal (the one whose
// ends lie at the corners the linesmen do not watch: +x, +y and -x, -y), off the ball's way to the
// goal and out of the players' paths, and stands there facing the ball. He keeps 6 to 14 m from the
// ball's place ahead and walks no further than that needs, so a place he reached while play was on
// its way stays his while it lies about that band: he ends 5 to 18 m from the ball, on its side
// towards his diagonal or behind it (after a long run, at the band's edge on the ball's line). Each case is a duel: the
// holder on the ball with a rival on him and another closing, a team-mate in support; the
// referee starts in the middle of it, and each later case takes him from where the one before left
// him (he moves with play). {ball, holder's side, where the duel's men stand about the ball}
TEST(Arbitro, EnJuegoGuardaSuDiagonalFueraDelJuego)
{
    CPartidoPrueba p;
    CSimulador& s = ArbitroEnJuego(p);
    const float L2 = s.m_fMitadLargo, W2 = s.m_fMitadAncho;
    struct Caso {
        C3DPoint balon;
        int lado;  // the holder's side: 0 attacks +x in period 0, 1 attacks -x
    };
    const Caso casos[] = {
        {C3DPoint(20.0f, 0.0f, 0.0f), 0},   {C3DPoint(-20.0f, 3.0f, 0.0f), 1},  {C3DPoint(38.0f, 6.0f, 0.0f), 0},
        {C3DPoint(30.0f, -27.0f, 0.0f), 0}, {C3DPoint(-35.0f, 27.0f, 0.0f), 1}, {C3DPoint(0.0f, -10.0f, 0.0f), 1},
        {C3DPoint(-42.0f, -5.0f, 0.0f), 1},
    };
    s.m_Arbitro.m_vPos = C3DPoint(casos[0].balon.x + 1.0f, casos[0].balon.y, 0.0f);
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "ball at " << c.balon.x << ", " << c.balon.y);
        simtest::ApartarJugadores(s);
        CEquipoSim& suyos = s.m_aEquipos[c.lado];
        CEquipoSim& rivales = s.m_aEquipos[1 - c.lado];
        const float ataque = c.lado == 0 ? 1.0f : -1.0f;
        CJugadorSim& poseedor = suyos.m_aJugadores[9];
        poseedor.PonerPosicion(c.balon);
        poseedor.m_fRumbo = c.lado == 0 ? 0.0f : kPiOficiales;
        // A rival on him, another coming across, and a team-mate to one side behind.
        rivales.m_aJugadores[4].PonerPosicion(C3DPoint(c.balon.x + 1.5f * ataque, c.balon.y + 0.5f, 0.0f));
        rivales.m_aJugadores[6].PonerPosicion(C3DPoint(c.balon.x + 6.0f * ataque, c.balon.y - 4.0f, 0.0f));
        rivales.m_aJugadores[6].m_fRumbo = std::atan2(4.0f, -6.0f * ataque);
        rivales.m_aJugadores[6].m_fVelocidad = 0.15f;
        suyos.m_aJugadores[7].PonerPosicion(C3DPoint(c.balon.x - 5.0f * ataque, c.balon.y + 6.0f, 0.0f));
        s.m_Balon.ColocarEn(c.balon);
        s.m_Balon.m_vAntes = s.m_Balon.m_vPos;
        s.m_Balon.PonerPoseedor(&poseedor);
        ASSERT_EQ(s.m_Balon.m_pPoseedor, &poseedor);
        for (int t = 0; t < 900; ++t) {
            s.m_Arbitro.Move();
            s.m_Arbitro.AvanzarAnimacion();
        }
        const C3DPoint r(s.m_Arbitro.m_vPos.x, s.m_Arbitro.m_vPos.y, 0.0f);
        const C3DPoint b(c.balon.x, c.balon.y, 0.0f);
        const float d = r.DistanciaXY(b);
        EXPECT_GE(d, 5.0f);
        EXPECT_LE(d, 18.0f);
        EXPECT_GE(DistanciaTramo(r, b, HaciaPorteria(s, b, poseedor)), 3.0f) << "off the ball's way to goal";
        for (const CEquipoSim& e : s.m_aEquipos)
            for (int i = 0; i < e.m_nNumJugadores; ++i)
                EXPECT_GE(r.DistanciaXY(e.m_aJugadores[i].Posicion()), 3.0f)
                    << "player " << i << " of side " << e.m_nLado;
        EXPECT_LE(std::fabs(r.x), L2 - 1.0f);
        EXPECT_LE(std::fabs(r.y), W2 - 1.0f);
        // On the ball's side towards his diagonal, where it is well off it, or behind play on its
        // line (within 3 m of it across).
        const float diagonal = b.x * (W2 - 10.0f) / (L2 - 16.5f);
        if (std::fabs(diagonal - b.y) > 5.0f && std::fabs(r.y - b.y) > 3.0f) {
            EXPECT_EQ(r.y > b.y, diagonal > b.y) << "the diagonal's side of the ball";
        }
        EXPECT_EQ(s.m_Arbitro.m_nRitmo, 0) << "there, he stands";
        EXPECT_NEAR(std::remainder(s.m_Arbitro.m_fRumbo - std::atan2(b.y - r.y, b.x - r.x), 2.0f * kPiOficiales), 0.0f,
                    1e-3f)
            << "facing the ball";
    }
}

// The ball's place ahead he reads: its last step carried on 20 ticks, or, for a ball running free
// to the target of the kick that sent it (ahead along its way, beyond those 20 ticks), that
// target, kept inside the pitch; he makes for where a pass or a long ball will be met.
TEST(Arbitro, LeeElBalonSueltoEnElDestinoDeSuGolpe)
{
    CPartidoPrueba p;
    CSimulador& s = ArbitroEnJuego(p);
    const float L2 = s.m_fMitadLargo;
    struct Caso {
        const char* que;
        C3DPoint paso, meta;
        bool destino;  // read at the target rather than along its last step
    };
    const Caso casos[] = {
        {"a long ball on its way", C3DPoint(0.5f, 0.0f, 0.0f), C3DPoint(30.0f, 0.0f, 0.0f), true},
        {"a pass across", C3DPoint(0.2f, 0.3f, 0.0f), C3DPoint(8.0f, 12.0f, 0.0f), true},
        {"the target behind it", C3DPoint(0.5f, 0.0f, 0.0f), C3DPoint(-30.0f, 0.0f, 0.0f), false},
        {"the target well off its way", C3DPoint(0.5f, 0.0f, 0.0f), C3DPoint(30.0f, 25.0f, 0.0f), false},
        {"a slow ball", C3DPoint(0.1f, 0.0f, 0.0f), C3DPoint(30.0f, 0.0f, 0.0f), false},
        {"the target within its 20 ticks", C3DPoint(0.5f, 0.0f, 0.0f), C3DPoint(9.0f, 0.0f, 0.0f), false},
        {"the target out of reach", C3DPoint(0.6f, 0.0f, 0.0f), C3DPoint(75.0f, 0.0f, 0.0f), false},
        {"a shot past the goal line", C3DPoint(0.9f, 0.0f, 0.0f), C3DPoint(L2 + 4.0f, 1.0f, 0.0f), true},
    };
    const C3DPoint desde(0.0f, 0.0f, 0.0f);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.ColocarEn(desde);
        s.m_Balon.m_vAntes = C3DPoint(desde.x - c.paso.x, desde.y - c.paso.y, 0.0f);
        s.m_Balon.m_vObjetivoGolpe = c.meta;
        const CArbitroSim::SJuegoVisto v = s.m_Arbitro.LeerJuego(false);
        const C3DPoint esperada = c.destino ? C3DPoint(std::clamp(c.meta.x, -L2, L2), c.meta.y, 0.0f)
                                            : C3DPoint(20.0f * c.paso.x, 20.0f * c.paso.y, 0.0f);
        EXPECT_NEAR(v.prevista.x, esperada.x, 1e-3f);
        EXPECT_NEAR(v.prevista.y, esperada.y, 1e-3f);
    }
    // A ball a man carries is read along its step, whatever target the last kick had.
    CJugadorSim& poseedor = s.m_aEquipos[0].m_aJugadores[9];
    poseedor.PonerPosicion(desde);
    s.m_Balon.ColocarEn(desde);
    s.m_Balon.PonerPoseedor(&poseedor);
    ASSERT_EQ(s.m_Balon.m_pPoseedor, &poseedor);
    s.m_Balon.m_vAntes = C3DPoint(s.m_Balon.m_vPos.x - 0.2f, s.m_Balon.m_vPos.y, 0.0f);
    s.m_Balon.m_vObjetivoGolpe = C3DPoint(30.0f, 0.0f, 0.0f);
    const CArbitroSim::SJuegoVisto v = s.m_Arbitro.LeerJuego(false);
    EXPECT_NEAR(v.prevista.x, s.m_Balon.m_vPos.x + 4.0f, 1e-3f);
}

// Play turning round while he runs to his place: he turns towards his new place at most 0.25 rad a
// tick, and goes on there on the move, rather than turning round on the spot in one tick.
TEST(Arbitro, EnJuegoGiraPocoAPocoEnCarrera)
{
    CPartidoPrueba p;
    CSimulador& s = ArbitroEnJuego(p);
    CJugadorSim& poseedor = s.m_aEquipos[0].m_aJugadores[9];
    auto balonEn = [&](const C3DPoint& b) {
        poseedor.PonerPosicion(b);
        s.m_Balon.ColocarEn(b);
        s.m_Balon.m_vAntes = s.m_Balon.m_vPos;
        s.m_Balon.PonerPoseedor(&poseedor);
    };
    balonEn(C3DPoint(25.0f, 0.0f, 0.0f));
    s.m_Arbitro.m_vPos = C3DPoint(-10.0f, 0.0f, 0.0f);
    for (int t = 0; t < 10; ++t) {
        s.m_Arbitro.Move();
        s.m_Arbitro.AvanzarAnimacion();
    }
    ASSERT_EQ(s.m_Arbitro.m_nRitmo, 3) << "running to the ball's side";
    ASSERT_LT(std::fabs(std::remainder(s.m_Arbitro.m_fRumbo, 2.0f * kPiOficiales)), 1.0f) << "towards +x";
    // The ball is played back past him, far down the other way.
    balonEn(C3DPoint(-40.0f, 0.0f, 0.0f));
    float giro = 0.0f;
    for (int t = 0; t < 60; ++t) {
        const float antes = s.m_Arbitro.m_fRumbo;
        s.m_Arbitro.Move();
        s.m_Arbitro.AvanzarAnimacion();
        giro = std::max(giro, std::fabs(std::remainder(s.m_Arbitro.m_fRumbo - antes, 2.0f * kPiOficiales)));
    }
    EXPECT_GT(giro, 0.1f) << "he turned round";
    EXPECT_LE(giro, 0.25f + 1e-4f) << "a little each tick";
    EXPECT_GT(std::fabs(std::remainder(s.m_Arbitro.m_fRumbo, 2.0f * kPiOficiales)), 2.0f) << "now towards -x";
    EXPECT_GE(s.m_Arbitro.m_nRitmo, 2) << "on the move";
}

// What the referee's place looks like over the open play of whole matches: the ticks sampled, those
// with the ball within 5 m of him, with a player within 1.5 m of him (in a man's way) and with him
// within 3 m of the first 20 m of the ball's way to the goal its side attacks, and the kicks and
// rebounds whose ball, free and under 2 m up, passed within 1 m of him (each counted once: a pass or
// shot he would have stood in the way of).
struct SArbitroVisto {
    int ticks = 0, cercaBalon = 0, estorbo = 0, enLinea = 0, cruces = 0;
    int ultimoCruce = -1;
    double metrosBalon = 0;
};

void MirarArbitro(const CSimulador& s, void* datos)
{
    if (s.m_nEstado != CSimulador::kJuego || s.m_Arbitro.m_bOculto)
        return;
    auto& v = *static_cast<SArbitroVisto*>(datos);
    const C3DPoint r(s.m_Arbitro.m_vPos.x, s.m_Arbitro.m_vPos.y, 0.0f);
    const C3DPoint b(s.m_Balon.m_vPos.x, s.m_Balon.m_vPos.y, 0.0f);
    ++v.ticks;
    v.metrosBalon += r.DistanciaXY(b);
    v.cercaBalon += r.DistanciaXY(b) < 5.0f ? 1 : 0;
    bool estorbo = false;
    for (const CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores && i < CEquipoSim::kMaxJugadores; ++i)
            estorbo = estorbo ||
                      (!e.m_aJugadores[i].m_bFueraPartido && r.DistanciaXY(e.m_aJugadores[i].Posicion()) < 1.5f);
    v.estorbo += estorbo ? 1 : 0;
    const CJugadorSim* lado = s.m_Balon.m_pPoseedor ? s.m_Balon.m_pPoseedor : s.m_Balon.m_pUltimoToque;
    if (lado && DistanciaTramo(r, b, HaciaPorteria(s, b, *lado)) < 3.0f)
        ++v.enLinea;
    const CBalon& balon = s.m_Balon;
    if (!balon.m_pPoseedor && !balon.m_bEnManos && balon.m_vPos.z < 2.0f && balon.m_nLanzamientos != v.ultimoCruce) {
        const C3DPoint antes(balon.m_vAntes.x, balon.m_vAntes.y, 0.0f);
        if (antes.DistanciaXY(b) < 1.5f && DistanciaTramo(r, antes, b) < 1.0f) {
            ++v.cruces;
            v.ultimoCruce = balon.m_nLanzamientos;
        }
    }
}

// Over three whole matches of the shortest length the referee keeps near play and out of it: he
// stands under 18 m from the ball on average (16.2 m as he plays now), the ball comes within 5 m of
// him in under 6 % of the open play's ticks (4.2 %), a player within 1.5 m of him in under 6 %
// (5.1 %; 4.0 % before a slide beaten to the ball could take the holder's legs: the two men held
// up where the ball is bring the referee coming to it by them; over 200 seeds of 8 minutes 2.7 to
// 2.8 %), he stands on the ball's way to goal in under 11 % (10.0 %), and a ball passes within 1 m
// of him at most six times (once). Following the middle of play slowly at 8 to 12 m, as he did
// before, he stood 17.5 m from the ball, with 3.2, 2.8 and 8.1 % and three balls; reading a ball
// running free only along its last step, 20.2 m; following the ball at 5 to 10 m, as he did before
// that, he let it come within 5 m in 5.9 % of them, had a player on him in 6.2 % and stood on its
// way in 12.5 %. (The ball travels faster than he runs: some of it comes at him whatever he does.)
TEST(Arbitro, EnLosPartidosNoSeMeteEnElJuego)
{
    SArbitroVisto v;
    for (uint32_t semilla : {1u, 2u, 3u}) {
        CPartidoPrueba p(COpcionesPartido::kModoVer3D, 0, semilla);
        p.sim->m_pTrasTick = &MirarArbitro;
        p.sim->m_pDatosTrasTick = &v;
        simtest::JugarHastaElFinal(*p.sim);
        ASSERT_TRUE(p.sim->m_bPartidoTerminado) << "seed " << semilla;
    }
    ASSERT_GT(v.ticks, 10000);
    const double n = v.ticks;
    EXPECT_LT(v.metrosBalon / n, 18.0);
    EXPECT_LT(v.cercaBalon / n, 0.06);
    EXPECT_LT(v.estorbo / n, 0.06);
    EXPECT_LT(v.enLinea / n, 0.11);
    EXPECT_LE(v.cruces, 6);
}

// How the referee runs over whole matches, from the first kick-off while he is on the pitch: his
// ticks, those at each pace he asked for (0 standing or signalling, 1 walk, 2 jog, 3 run), the runs
// he started and his metres over the ground (a step of over 1 m in a tick is his placing for a
// restart, not run).
struct SCarreraVista {
    bool empezado = false, visto = false;
    C3DPoint antes;
    int ritmoAntes = 0;
    int ticks = 0, ritmo[4] = {}, carreras = 0;
    double metros = 0;
};

void MirarCarrera(const CSimulador& s, void* datos)
{
    auto& v = *static_cast<SCarreraVista*>(datos);
    v.empezado = v.empezado || s.m_nEstado != CSimulador::kSecInicio;
    if (!v.empezado || s.m_Arbitro.m_bOculto) {
        v.visto = false;
        return;
    }
    const CArbitroSim& a = s.m_Arbitro;
    const C3DPoint p(a.m_vPos.x, a.m_vPos.y, 0.0f);
    const int ritmo = a.TipoActual() == CArbitroSim::kTipoMarcha ? std::clamp(a.m_nRitmo, 0, 3) : 0;
    const float paso = v.visto ? p.DistanciaXY(v.antes) : 0.0f;
    v.metros += paso <= 1.0f ? paso : 0.0f;
    ++v.ticks;
    ++v.ritmo[ritmo];
    v.carreras += ritmo == 3 && v.ritmoAntes != 3 ? 1 : 0;
    v.antes = p;
    v.ritmoAntes = ritmo;
    v.visto = true;
}

// Over three whole matches of the shortest length the referee runs as one does: some 10 to 12 km in
// ninety minutes, walking and jogging most of the time, with a run now and then when play gets
// away from him. He covers 100 to 145 m a minute on the pitch (about 119 as he plays now), runs
// under 20 % of his time (8 %) and starts under 10 runs a minute (7, his quick steps out of the
// ball's way among them), and runs and walks at times. Chasing each pass as he did, making for a
// place 8 to 12 m from the ball's place ahead and running to any over 10 m off, he covered 186 m
// a minute in these matches, ran 38 % of his time and started 27 runs a minute.
TEST(Arbitro, EnLosPartidosTrotaYCorreAVeces)
{
    SCarreraVista v;
    for (uint32_t semilla : {1u, 2u, 3u}) {
        CPartidoPrueba p(COpcionesPartido::kModoVer3D, 0, semilla);
        v.empezado = v.visto = false;
        p.sim->m_pTrasTick = &MirarCarrera;
        p.sim->m_pDatosTrasTick = &v;
        simtest::JugarHastaElFinal(*p.sim);
        ASSERT_TRUE(p.sim->m_bPartidoTerminado) << "seed " << semilla;
    }
    ASSERT_GT(v.ticks, 10000);
    const double minutos = v.ticks / 1800.0;
    EXPECT_GE(v.metros / minutos, 100.0);
    EXPECT_LE(v.metros / minutos, 145.0);
    EXPECT_LT(static_cast<double>(v.ritmo[3]) / v.ticks, 0.20) << "running";
    EXPECT_GT(static_cast<double>(v.ritmo[3]) / v.ticks, 0.02) << "running";
    EXPECT_GT(static_cast<double>(v.ritmo[1]) / v.ticks, 0.05) << "walking";
    EXPECT_LT(v.carreras / minutos, 10.0);
}

// A place's cost weighed against a limit tells the whole cost wherever the whole, with the
// caller's term after it, lies within the limit, and a cost above the limit wherever the whole
// does: the referee's choice of place is the one the whole costs make. Sampled in open play over a
// whole match: the places on his rings about the middle of play and beyond them, each against
// limits just under, at and over its own cost and with a term after it.
struct SCostesVistos {
    int comparados = 0, enteros = 0, recortados = 0, fallos = 0;
};

void MirarCostes(const CSimulador& s, void* datos)
{
    if (s.m_nEstado != CSimulador::kJuego || s.m_nTickPartido % 15 != 0)
        return;
    auto& v = *static_cast<SCostesVistos*>(datos);
    const CArbitroSim& a = s.m_Arbitro;
    const CArbitroSim::SJuegoVisto juego = a.LeerJuego(true);
    for (int k = 0; k < 24; ++k) {
        const float rumbo = 2.0f * kPiOficiales * static_cast<float>(k) / 24.0f;
        const float r = 6.0f + static_cast<float>(k % 4) * 5.0f;
        const C3DPoint p(juego.juego.x + r * std::cos(rumbo), juego.juego.y + r * std::sin(rumbo), 0.0f);
        const float entero = a.CosteSitio(p, juego);
        for (const float cola : {0.0f, 0.37f, 2.5f})
            for (const float f : {0.0f, 0.5f, 0.999f, 1.0f, 1.001f, 2.0f}) {
                const float limite = f * (entero + cola);
                const float recortado = a.CosteSitio(p, juego, limite, cola);
                ++v.comparados;
                if (entero + cola <= limite) {
                    ++v.enteros;
                    v.fallos += recortado == entero ? 0 : 1;
                } else {
                    ++v.recortados;
                    v.fallos += recortado + cola > limite ? 0 : 1;
                }
            }
    }
}

TEST(Arbitro, ElCosteDeUnSitioConTopeDecideComoElEntero)
{
    SCostesVistos v;
    CPartidoPrueba p(COpcionesPartido::kModoVer3D, 0, 2);
    p.sim->m_pTrasTick = &MirarCostes;
    p.sim->m_pDatosTrasTick = &v;
    simtest::JugarHastaElFinal(*p.sim);
    ASSERT_TRUE(p.sim->m_bPartidoTerminado);
    ASSERT_GT(v.enteros, 1000);
    ASSERT_GT(v.recortados, 1000);
    EXPECT_EQ(v.fallos, 0) << "of " << v.comparados;
}

TEST(Linier, JuegoSigueAlMasRetrasadoEnSuMitad)
{
    for (int periodo = 0; periodo < 2; ++periodo) {
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.m_nPeriodo = periodo;
        for (CEquipoSim& e : s.m_aEquipos)
            e.ColocarJugadores();
        // Linesman 1 (x >= 0) follows side 1 in period 0 and side 0 in period 1.
        CEquipoSim& def = s.m_aEquipos[periodo == 0 ? 1 : 0];
        for (int i = 1; i < def.m_nNumJugadores; ++i)
            def.m_aJugadores[i].PonerPosicion(C3DPoint(10.0f, -5.0f + i, 0.0f));
        CJugadorSim& ultimo = def.m_aJugadores[6];
        ASSERT_GT(ultimo.m_fPorteriaPropiaX, 0.0f);
        ultimo.PonerPosicion(C3DPoint(30.0f, 0.0f, 0.0f));
        def.m_aJugadores[0].PonerPosicion(C3DPoint(50.0f, 0.0f, 0.0f));  // the keeper does not count
        // The other side deeper still: not followed by linesman 1.
        CEquipoSim& otro = s.m_aEquipos[periodo == 0 ? 0 : 1];
        otro.m_aJugadores[5].PonerPosicion(C3DPoint(45.0f, 0.0f, 0.0f));
        s.m_nEstado = CSimulador::kJuego;
        s.m_Balon.m_vPos = C3DPoint(20, 10, 0);
        CLinierSim& l = s.m_aLinieres[0];
        l.m_vPos = C3DPoint(5.0f, -35.0f, 0.0f);
        for (int t = 0; t < 400; ++t) {
            l.Move();
            EXPECT_GE(l.m_vPos.x, 0.0f);
            EXPECT_LE(l.m_vPos.x, 52.5f);
            EXPECT_FLOAT_EQ(l.m_vPos.y, -35.0f);
        }
        EXPECT_NEAR(l.m_vPos.x, 30.0f, 1.0f) << "period " << periodo;
        EXPECT_NEAR(l.m_fRumbo, std::atan2(10.0f + 35.0f, 20.0f - l.m_vPos.x), 1e-3f) << "facing the ball";
        // Play moves into the other half: he stops at halfway.
        for (int i = 1; i < def.m_nNumJugadores; ++i)
            def.m_aJugadores[i].PonerPosicion(C3DPoint(-20.0f, 0.0f, 0.0f));
        for (int t = 0; t < 400; ++t)
            l.Move();
        EXPECT_GE(l.m_vPos.x, 0.0f);
        EXPECT_LE(l.m_vPos.x, 1.0f + 1e-4f);
    }
}

// A linesman whose side has nobody to follow (every outfield player off the match) keeps level
// with the ball inside his half: {ball x, where he ends}.
TEST(Linier, SinNadieASeguirVaALaAlturaDelBalonEnSuMitad)
{
    struct Caso {
        float balon, x;
    };
    const Caso casos[] = {{20.0f, 20.0f}, {44.0f, 44.0f}, {-30.0f, 0.0f}};
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        CEquipoSim& def = s.m_aEquipos[1];  // linesman 1 (x >= 0) follows side 1 in period 0
        for (int i = 1; i < def.m_nNumJugadores; ++i)
            def.m_aJugadores[i].m_bFueraPartido = 1;
        s.m_nEstado = CSimulador::kJuego;
        s.m_Balon.m_vPos = C3DPoint(c.balon, 10.0f, 0.0f);
        CLinierSim& l = s.m_aLinieres[0];
        l.m_vPos = C3DPoint(10.0f, -35.0f, 0.0f);
        for (int t = 0; t < 600; ++t)
            l.Move();
        EXPECT_NEAR(l.m_vPos.x, c.x, 1.0f) << "ball at " << c.balon;
        EXPECT_FLOAT_EQ(l.m_vPos.y, -35.0f);
    }
}

TEST(Linier, FueraDeJuegoSaqueDePuertaYCorner)
{
    struct Caso {
        uint32_t estado;
        C3DPoint spot;
        int linier;        // the one who signals (the other does nothing)
        int tipo;          // the signal
        bool terminaEl;    // the linesman ends the stoppage
    };
    const Caso casos[] = {
        {CSimulador::kSecFueraJuego, {30, 10, 0}, 1, CArbitroSim::kTipoBanderaAlta, true},
        {CSimulador::kSecFueraJuego, {-30, -10, 0}, 2, CArbitroSim::kTipoBanderaAlta, true},
        {CSimulador::kSecPuerta, {-47, 5, 0}, 2, CArbitroSim::kTipoBanderaAlta, true},
        {CSimulador::kSecPuerta, {47, -5, 0}, 1, CArbitroSim::kTipoBanderaAlta, true},
        {CSimulador::kSecCorner, {52.5f, -34, 0}, 1, CArbitroSim::kTipoCornerBandera, false},
        {CSimulador::kSecCorner, {-52.5f, 34, 0}, 2, CArbitroSim::kTipoCornerBandera, false},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        Preparar(s, c.estado, c.spot);
        s.m_bParadaTerminada = 0;
        s.m_aLinieres[0].m_vPos = C3DPoint(20, -35, 0);
        s.m_aLinieres[1].m_vPos = C3DPoint(-20, 35, 0);
        const C3DPoint otroAntes = s.m_aLinieres[2 - c.linier].m_vPos;
        for (CLinierSim& l : s.m_aLinieres)
            l.ResetPosition(c.estado);
        CLinierSim& l = s.m_aLinieres[c.linier - 1];
        CLinierSim& otro = s.m_aLinieres[2 - c.linier];
        int vistos = 0, ticks = 0;
        for (; ticks < 300 && !s.m_bParadaTerminada; ++ticks) {
            for (CLinierSim& x : s.m_aLinieres)
                x.Move();
            vistos += l.TipoActual() == c.tipo ? 1 : 0;
            EXPECT_NE(otro.TipoActual(), c.tipo);
            for (CLinierSim& x : s.m_aLinieres)
                x.AvanzarAnimacion();
        }
        EXPECT_GT(vistos, 20) << "state " << c.estado << " x " << c.spot.x;
        EXPECT_EQ(s.m_bParadaTerminada, c.terminaEl ? 1 : 0) << "state " << c.estado << " x " << c.spot.x;
        EXPECT_FLOAT_EQ(otro.m_vPos.x, otroAntes.x);
        if (c.estado == CSimulador::kSecPuerta) {
            const float X = c.linier == 1 ? 52.5f : -52.5f;
            EXPECT_NEAR(l.m_fRumbo, std::atan2(-l.m_vPos.y, X - l.m_vPos.x), 1e-4f) << "towards his goal line";
        } else {
            EXPECT_NEAR(l.m_fRumbo, c.linier == 1 ? kPiOficiales / 2 : -kPiOficiales / 2, 1e-4f) << "facing the pitch";
        }
        if (c.estado == CSimulador::kSecCorner) {
            EXPECT_FLOAT_EQ(l.m_vPos.x, c.linier == 1 ? 49.5f : -49.5f);
            EXPECT_FLOAT_EQ(l.m_vPos.y, c.linier == 1 ? -35.0f : 35.0f);
        }
    }
}

TEST(Linier, SaqueDeBandaSenalYPasoAUnLado)
{
    // {linesman, spot, taker's side, signal kind, where he steps to}
    struct Caso {
        int linier;
        C3DPoint spot;
        int lado;
        int tipo;
        float destino;
    };
    const Caso casos[] = {
        {1, {20, -34, 0}, 1, CArbitroSim::kTipoBandaUno, 24.0f},   // side 1 own goal at +x
        {1, {20, -34, 0}, 0, CArbitroSim::kTipoBandaOtro, 24.0f},
        {1, {50.5f, -34, 0}, 0, CArbitroSim::kTipoBandaOtro, 46.5f},  // 2 m from the goal line
        {2, {-20, 34, 0}, 0, CArbitroSim::kTipoBandaUno, -24.0f},
        {2, {-51, 34, 0}, 1, CArbitroSim::kTipoBandaOtro, -47.0f},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        CJugadorSim* t = &s.m_aEquipos[c.lado].m_aJugadores[3];
        Preparar(s, CSimulador::kSecBanda, c.spot, t);
        CLinierSim& l = s.m_aLinieres[c.linier - 1];
        CLinierSim& otro = s.m_aLinieres[2 - c.linier];
        l.m_vPos = C3DPoint(c.spot.x + (c.linier == 1 ? -1.0f : 1.0f), l.LineaY(), 0);
        for (CLinierSim& x : s.m_aLinieres)
            x.ResetPosition(CSimulador::kSecBanda);
        std::vector<int> tipos;
        int t0 = 0;
        for (; t0 < 600 && !l.m_bEnPosicion; ++t0) {
            for (CLinierSim& x : s.m_aLinieres)
                x.Move();
            if (tipos.empty() || tipos.back() != l.TipoActual())
                tipos.push_back(l.TipoActual());
            EXPECT_EQ(otro.TipoActual(), CArbitroSim::kTipoReposo) << "not his touchline";
            for (CLinierSim& x : s.m_aLinieres)
                x.AvanzarAnimacion();
        }
        ASSERT_EQ(l.m_bEnPosicion, 1) << c.spot.x;
        ASSERT_GE(tipos.size(), 2u);
        EXPECT_EQ(tipos[0], c.tipo) << c.spot.x;
        EXPECT_EQ(l.m_bSenalHecha, 1);
        EXPECT_EQ(l.m_bParadaB, 1);
        EXPECT_NEAR(l.m_vPos.x, c.destino, 1.0f) << c.spot.x;
        // Then he faces the pitch and stands there.
        for (int k = 0; k < 30; ++k) {
            l.Move();
            l.AvanzarAnimacion();
        }
        EXPECT_NEAR(l.m_vPos.x, c.destino, 1.0f);
        EXPECT_NEAR(l.m_fRumbo, c.linier == 1 ? kPiOficiales / 2 : -kPiOficiales / 2, 1e-4f);
        EXPECT_EQ(l.TipoActual(), CArbitroSim::kTipoReposo);
    }
}

TEST(Linier, ColocacionEnReanudaciones)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nPeriodo = 0;
    for (CEquipoSim& e : s.m_aEquipos)
        e.ColocarJugadores();
    // Kick-off: 1 m from halfway on his line, at once (he comes from the walk-out, or from the
    // halfway line he walked to after a goal).
    Preparar(s, CSimulador::kSaqueCentro, C3DPoint());
    for (CLinierSim& l : s.m_aLinieres)
        l.ResetPosition(CSimulador::kSaqueCentro);
    EXPECT_FLOAT_EQ(s.m_aLinieres[0].m_vPos.x, 1.0f);
    EXPECT_FLOAT_EQ(s.m_aLinieres[0].m_vPos.y, -35.0f);
    EXPECT_FLOAT_EQ(s.m_aLinieres[1].m_vPos.x, -1.0f);
    EXPECT_FLOAT_EQ(s.m_aLinieres[1].m_vPos.y, 35.0f);
}

// The other restarts give the linesman a place away from where the stoppage left him (his flag
// raised, his step aside from the throw): he walks there along his line, never appearing there,
// so that a camera that framed him at the stoppage still has him. A free kick or a goal kick sends
// him after the defending side's deepest man.
TEST(Linier, EnLasReanudacionesVaAndandoASuSitio)
{
    struct Caso {
        const char* que;
        uint32_t estado;
        C3DPoint spot;
        C3DPoint ejecutor;  // (99, 99) none
        int linier;
        C3DPoint inicio;
        float destino;      // his x at the end; 999 the defending side's deepest man's, in his half
    };
    const Caso casos[] = {
        {"penalty at +x", CSimulador::kPenalti, {41.5f, 0, 0}, {99, 99, 0}, 1, {10, -35, 0}, 49.5f},
        {"penalty at -x", CSimulador::kPenalti, {-41.5f, 0, 0}, {99, 99, 0}, 2, {-12, 35, 0}, -49.5f},
        {"throw-in, the taker 2 m from him", CSimulador::kSaqueBanda, {22, -34, 0}, {22, -34.2f, 0}, 1, {24, -35, 0}, 32.0f},
        {"throw-in near the goal line: towards halfway", CSimulador::kSaqueBanda, {48, -34, 0}, {48, -34.2f, 0}, 1,
         {50, -35, 0}, 38.0f},
        {"corner kick: back from the corner", CSimulador::kSaqueCorner, {52.5f, -34, 0}, {52.0f, -34.5f, 0}, 1,
         {49.5f, -35, 0}, 26.25f},
        {"goal kick after his flag", CSimulador::kSaquePuerta, {47, -9.16f, 0}, {99, 99, 0}, 1, {8, -35, 0}, 999},
        {"free kick after his offside flag", CSimulador::kTiroLibre, {-30, 10, 0}, {99, 99, 0}, 2, {-5, 35, 0}, 999},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        for (CEquipoSim& e : s.m_aEquipos)
            e.ColocarJugadores();
        CJugadorSim* t = nullptr;
        if (c.ejecutor.x != 99.0f) {
            t = &s.m_aEquipos[0].m_aJugadores[2];
            t->PonerPosicion(c.ejecutor);
        }
        Preparar(s, c.estado, c.spot, t);
        CLinierSim& l = s.m_aLinieres[c.linier - 1];
        CLinierSim& otro = s.m_aLinieres[2 - c.linier];
        l.m_vPos = c.inicio;
        otro.m_vPos = C3DPoint(c.linier == 1 ? -20.0f : 20.0f, otro.LineaY(), 0);
        const C3DPoint otroAntes = otro.m_vPos;
        for (CLinierSim& x : s.m_aLinieres)
            x.ResetPosition(c.estado);
        EXPECT_LT(l.m_vPos.DistanciaXY(c.inicio), 0.5f) << "the restart does not put him there at once";
        float x = c.destino;
        if (c.destino == 999.0f) {
            // The outfield man of the side nearest its own goal line.
            const CEquipoSim& e = s.m_aEquipos[l.LadoDefensor()];
            float mejor = 1000.0f;
            for (int i = 1; i < e.m_nNumJugadores; ++i) {
                const CJugadorSim& j = e.m_aJugadores[i];
                const float d = std::fabs((j.m_fPorteriaPropiaX >= 0.0f ? 52.5f : -52.5f) - j.m_fX);
                if (d < mejor) {
                    mejor = d;
                    x = std::clamp(j.m_fX, l.MinX(), l.MaxX());
                }
            }
            ASSERT_LT(mejor, 1000.0f);
        }
        float paso = 0.0f;
        for (int k = 0; k < 600; ++k) {
            const C3DPoint antes = l.m_vPos;
            for (CLinierSim& y : s.m_aLinieres) {
                y.Move();
                y.AvanzarAnimacion();
            }
            paso = std::max(paso, l.m_vPos.DistanciaXY(antes));
            EXPECT_NEAR(l.m_vPos.y, c.inicio.y, 1e-3f) << "along his line";
        }
        EXPECT_LT(paso, 0.5f) << "he walks or runs there, a step a tick";
        EXPECT_NEAR(l.m_vPos.x, x, c.destino == 999.0f ? 2.5f : 1.0f) << "and gets there";
        if (c.estado != CSimulador::kTiroLibre && c.estado != CSimulador::kSaquePuerta) {
            EXPECT_FLOAT_EQ(otro.m_vPos.x, otroAntes.x) << "the other linesman stays";
        }
    }
}

}  // namespace
