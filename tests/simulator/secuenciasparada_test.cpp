// The players' sequences while play is stopped: the walk off at the end of a period, the players
// around a foul, the walk back after an offside, the walk-out with its records; an official's prop
// held at the scale of his figure.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../comun/carpeta_temporal.h"
#include "entorno_simulador.h"
#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/3d/mapa.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "platform/win/rutas.h"
#include "simulator/presentation/catalogoanimaciones.h"

namespace {

using simtest::CPartidoPrueba;

// Both sides placed for `estado` as the state change does.
void Colocar(CSimulador& s, uint32_t estado)
{
    s.m_nEstado = estado;
    s.m_Balon.SoltarPoseedor();
    s.m_aEquipos[0].ColocarJugadores();
    s.m_aEquipos[1].ColocarJugadores();
}

// One tick of every player's stoppage sequence, and his figure's step that moves him.
void Tick(CSimulador& s)
{
    for (CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores; ++i)
            if (!e.m_aJugadores[i].m_bFueraPartido) {
                e.m_aJugadores[i].MaquinaParadas();
                e.m_aJugadores[i].MoverFigura();
            }
}

TEST(SecuenciasParada, AlDescansoLosVeintidosSeRetiranPorElTunel)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_vPuntoSalida = C3DPoint(0.0f, s.m_fMitadAncho, 0.0f);
    // Spread over the pitch, one of them in a far corner.
    for (CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores; ++i)
            e.m_aJugadores[i].PonerPosicion(C3DPoint(-45.0f + 9.0f * i, e.m_nLado ? -30.0f : 20.0f - 4.0f * i, 0.0f));
    s.m_nPeriodo = 0;
    Colocar(s, CSimulador::kFinPeriodo);
    CJugadorSim& portador = s.m_aEquipos[0].m_aJugadores[5];
    s.m_Balon.PonerPoseedor(&portador);
    Tick(s);
    EXPECT_NE(s.m_Balon.m_pPoseedor, &portador) << "he lets the ball go";
    // The figures walk (1.7 m/s) and jog (3.55 m/s) as footballers do: the far corner's player needs
    // some 30 s.
    int ticks = 1;
    for (; ticks < 1000 && s.m_nJugadoresRetirados < 22; ++ticks)
        Tick(s);
    EXPECT_EQ(s.m_nJugadoresRetirados, 22) << "within 1000 ticks";
    for (const CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores; ++i) {
            const CJugadorSim& j = e.m_aJugadores[i];
            if (j.m_bFueraPartido)
                continue;
            EXPECT_EQ(j.m_bEnCampo, 0) << "side " << e.m_nLado << " player " << i;
            EXPECT_EQ(j.m_bParadaA, 0);
            EXPECT_FLOAT_EQ(j.m_fX, 0.0f);
            EXPECT_FLOAT_EQ(j.m_fY, 0.0f);
        }
    // The next period's placement puts them back.
    Colocar(s, CSimulador::kSaqueCentro);
    for (const CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores; ++i)
            if (!e.m_aJugadores[i].m_bFueraPartido) {
                EXPECT_EQ(e.m_aJugadores[i].m_bEnCampo, 1) << "side " << e.m_nLado << " player " << i;
            }
}

TEST(SecuenciasParada, RitmoDeRetiradaPorDistanciaYGanador)
{
    // {period, home goals, away goals, side, distance from the tunnel along x}: the pace, a jog
    // (0.14) or a walk (0.06); -1 where a draw decides between the two.
    struct Caso {
        int periodo, golesLocal, golesVisitante, lado;
        float dx;
        float ritmo;
    };
    const Caso casos[] = {
        {0, 1, 0, 0, 30.0f, 0.14f},  {0, 1, 0, 1, 24.0f, 0.06f},  {0, 0, 0, 0, 25.0f, 0.14f},
        {1, 0, 0, 1, 10.0f, 0.06f},  {1, 0, 0, 0, 40.0f, 0.14f},   // level: by distance
        {1, 2, 1, 0, 5.0f, 0.14f},   {1, 1, 2, 1, 5.0f, 0.14f},   // the winners jog even when near
        {1, 2, 1, 1, 40.0f, -1.0f},  {1, 0, 3, 0, 5.0f, -1.0f},   // the losers by a draw
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        CControlPartido& control = *p.control;
        for (int g = 0; g < c.golesLocal; ++g)
            control.AnadirEvento(CEventoControl::kPrimeraParte, 10 + g, 0, control.m_aEquipos[0].m_nId, 0, 0);
        for (int g = 0; g < c.golesVisitante; ++g)
            control.AnadirEvento(CEventoControl::kPrimeraParte, 20 + g, 0, control.m_aEquipos[1].m_nId, 0, 0);
        s.m_nPeriodo = c.periodo;
        s.m_vPuntoSalida = C3DPoint(0.0f, s.m_fMitadAncho, 0.0f);
        CJugadorSim& j = s.m_aEquipos[c.lado].m_aJugadores[4];
        j.PonerPosicion(C3DPoint(c.dx, s.m_fMitadAncho - 3.0f, 0.0f));
        if (c.ritmo > 0.0f) {
            EXPECT_FLOAT_EQ(j.RitmoSalida(), c.ritmo) << "period " << c.periodo << " " << c.golesLocal << "-"
                                                      << c.golesVisitante << " side " << c.lado << " at " << c.dx;
            continue;
        }
        bool trote = false, paso = false;
        for (int k = 0; k < 64; ++k) {
            const float r = j.RitmoSalida();
            EXPECT_TRUE(r == 0.14f || r == 0.06f) << r;
            trote |= r == 0.14f;
            paso |= r == 0.06f;
        }
        EXPECT_TRUE(trote && paso) << "a loser jogs or walks by a draw: side " << c.lado;
    }
}

TEST(SecuenciasParada, EnUnaFaltaLosCercanosSeApartanYMiranAlArbitro)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nPeriodo = 0;
    Colocar(s, CSimulador::kSecFalta);
    CJugadorSim& infractor = s.m_aEquipos[1].m_aJugadores[3];
    s.m_pImplicado = &infractor;
    s.m_pArbitro->m_vPos = C3DPoint(10.0f, -10.0f, 0.0f);
    infractor.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
    // {side, player, x, y}: within 4 m of the offender on both axes (step away) or not.
    struct Caso {
        int lado, indice;
        float x, y;
        bool cerca;
    };
    const Caso casos[] = {
        {0, 6, 2.0f, 1.0f, true}, {1, 5, -3.5f, 3.9f, true}, {0, 7, 0.0f, 0.0f, true},
        {0, 8, 4.5f, 0.0f, false}, {1, 9, 1.0f, -12.0f, false},
    };
    for (CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores; ++i)
            if (&e.m_aJugadores[i] != &infractor)
                e.m_aJugadores[i].PonerPosicion(C3DPoint(-40.0f + 2.0f * i, e.m_nLado ? 25.0f : -25.0f, 0.0f));
    for (const Caso& c : casos)
        s.m_aEquipos[c.lado].m_aJugadores[c.indice].PonerPosicion(C3DPoint(c.x, c.y, 0.0f));
    s.m_bParadaTerminada = 0;
    for (int t = 0; t < 120; ++t)
        Tick(s);
    EXPECT_EQ(s.m_bParadaTerminada, 0) << "with an offender the referee ends the sequence";
    for (const Caso& c : casos) {
        const CJugadorSim& j = s.m_aEquipos[c.lado].m_aJugadores[c.indice];
        const bool fuera = std::fabs(j.m_fX - infractor.m_fX) > 4.0f || std::fabs(j.m_fY - infractor.m_fY) > 4.0f;
        EXPECT_TRUE(fuera) << "side " << c.lado << " player " << c.indice;
        if (!c.cerca) {
            EXPECT_FLOAT_EQ(j.m_fX, c.x) << "he stays where he is";
            EXPECT_FLOAT_EQ(j.m_fY, c.y);
        }
        EXPECT_EQ(j.m_nPasoParada, 1);
        const float rumbo = std::atan2(-10.0f - j.m_fY, 10.0f - j.m_fX);
        EXPECT_LE(std::fabs(NormalizarAnguloJugador(rumbo - j.m_fRumbo)), 0.4363324f) << "facing the referee";
    }
    EXPECT_FLOAT_EQ(infractor.m_fX, 0.0f);
    EXPECT_NEAR(NormalizarAnguloJugador(infractor.m_fRumbo - std::atan2(-10.0f, 10.0f)), 0.0f, 1e-4f) << "he faces the referee";
    // Without an offender the sequence ends at once.
    s.m_pImplicado = nullptr;
    s.m_aEquipos[0].m_aJugadores[2].MaquinaParadas();
    EXPECT_EQ(s.m_bParadaTerminada, 1);
}

// The offender at a foul's stoppage, the referee at work beside him: without a card he stands and
// the referee ends it; shown a card he reacts to it once it is up (one of the two reactions); booked
// he then ends the stoppage where he stands, the card put away by then; sent off (a straight red, a second booking) he walks
// towards the tunnel, through his whole tick although he is off the match, and the stoppage ends
// once he is within 20 m of it, not before. A man who leaves injured (play stopped for him, no
// foul) walks off the same way, but the referee shows him no card and he has none to react to.
TEST(SecuenciasParada, ElInfractorReaccionaALaTarjetaYElExpulsadoSeVaHaciaElTunel)
{
    struct Caso {
        bool amonestacion, expulsion, lesion;
    };
    const Caso casos[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, false},
                          {false, true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("booking ") + (c.amonestacion ? "1" : "0") + " red " + (c.expulsion ? "1" : "0") +
                     (c.lesion ? " injured" : ""));
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        s.m_vPuntoSalida = C3DPoint(0.0f, s.m_fMitadAncho, 0.0f);
        Colocar(s, CSimulador::kSecFalta);
        CJugadorSim& infractor = s.m_aEquipos[1].m_aJugadores[3];
        const C3DPoint inicio(12.0f, -25.0f, 0.0f);
        infractor.PonerPosicion(inicio);
        infractor.m_nPasoParada = 0;
        infractor.m_bFueraPartido = c.expulsion ? 1 : 0;
        s.m_pImplicado = &infractor;
        s.m_bAmonestacion = c.amonestacion;
        s.m_bExpulsion = c.expulsion;
        s.m_bLesionParada = c.lesion;
        s.m_bParadaTerminada = 0;
        s.m_Arbitro.m_vPos = C3DPoint(20.0f, -20.0f, 0.0f);
        s.m_Arbitro.ResetPosition(CSimulador::kSecFalta);
        const C3DPoint tunel(s.m_vPuntoSalida.x, s.m_vPuntoSalida.y, 0.0f);
        std::vector<int> gestos;
        int tickTarjeta = -1, tickGesto = -1, tickCerca = -1, ticks = 0;
        for (; ticks < 3000 && !s.m_bParadaTerminada; ++ticks) {
            if (tickCerca < 0 && infractor.Posicion().DistanciaXY(tunel) <= 20.0f)
                tickCerca = ticks;
            s.m_Arbitro.Move();
            const int t = s.m_Arbitro.TipoActual();
            if (tickTarjeta < 0 && (t == CArbitroSim::kTipoAmarilla || t == CArbitroSim::kTipoRoja))
                tickTarjeta = ticks;
            s.m_Arbitro.AvanzarAnimacion();
            infractor.Mover();
            if (infractor.m_nFramesGesto > 0 && (gestos.empty() || gestos.back() != infractor.m_nTipoAnimacion)) {
                gestos.push_back(infractor.m_nTipoAnimacion);
                if (tickGesto < 0)
                    tickGesto = ticks;
            }
        }
        ASSERT_EQ(s.m_bParadaTerminada, 1) << "within 3000 ticks";
        const float ahora = infractor.Posicion().DistanciaXY(tunel);
        if (!c.amonestacion && !c.expulsion) {
            EXPECT_TRUE(gestos.empty());
            EXPECT_EQ(s.m_Arbitro.m_bParadaB, 1) << "the referee ended it";
            EXPECT_LT(infractor.Posicion().DistanciaXY(inicio), 0.5f) << "he stands where he was";
            continue;
        }
        if (c.lesion) {
            EXPECT_TRUE(gestos.empty()) << "no card to react to";
            EXPECT_LT(tickTarjeta, 0) << "the referee showed a card";
            EXPECT_EQ(s.m_Arbitro.m_bParadaB, 1) << "his sequence over with the whistle";
            EXPECT_LE(ahora, 20.0f) << "near the tunnel";
            EXPECT_EQ(tickCerca, ticks - 1) << "and not before";
            EXPECT_EQ(infractor.m_bParadaB, 1) << "his walk ends it";
            continue;
        }
        ASSERT_EQ(gestos.size(), 1u) << "one reaction";
        EXPECT_TRUE(gestos[0] == kGestoTarjetaA || gestos[0] == kGestoTarjetaB) << gestos[0];
        EXPECT_GE(tickGesto, tickTarjeta) << "once the card is up";
        EXPECT_GE(tickTarjeta, 0);
        if (!c.expulsion) {
            EXPECT_LT(infractor.Posicion().DistanciaXY(inicio), 0.5f) << "booked, he stays";
            EXPECT_EQ(infractor.m_bParadaB, 1) << "his reaction over, he ends it";
            EXPECT_NE(CArbitroSim::TarjetaEnMano(s.m_Arbitro.m_nRegistro, s.m_Arbitro.m_nFrame), 1)
                << "not before the card is put away";
        } else {
            EXPECT_LE(ahora, 20.0f) << "sent off: near the tunnel";
            EXPECT_EQ(tickCerca, ticks - 1) << "and not before: the tick he starts within 20 m ends it";
            EXPECT_GT(inicio.DistanciaXY(tunel), 50.0f);
            EXPECT_EQ(infractor.m_bParadaB, 1) << "his walk ends it";
            EXPECT_EQ(infractor.m_bFueraPartido, 1);
        }
    }
}

TEST(SecuenciasParada, TrasUnFueraDeJuegoCadaUnoVuelveASuSitio)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nPeriodo = 0;
    Colocar(s, CSimulador::kSecFueraJuego);
    s.m_pImplicado = &s.m_aEquipos[0].m_aJugadores[10];
    for (CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores; ++i)
            e.m_aJugadores[i].PonerPosicion(C3DPoint(5.0f, 0.0f, 0.0f));
    for (int t = 0; t < 900; ++t)
        Tick(s);
    for (const CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores; ++i) {
            const CJugadorSim& j = e.m_aJugadores[i];
            const C3DPoint& sitio = e.m_nLado == 0 ? j.m_vPosicionBase2 : j.m_vPosicionBase;
            EXPECT_LT(std::hypot(j.m_fX - sitio.x, j.m_fY - sitio.y), 0.1f) << "side " << e.m_nLado << " player " << i;
        }
    // The two places differ for an outfield player, so the side decides.
    const CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[6];
    EXPECT_GT(std::hypot(j.m_vPosicionBase2.x - j.m_vPosicionBase.x, j.m_vPosicionBase2.y - j.m_vPosicionBase.y), 5.0f);
}

}  // namespace

namespace {

// A goal stoppage: side `marca` scored through the scorer given (an own goal when he is of the
// other side); `golesMarca` / `golesOtro` the match's goals; the players spread along two lines.
struct CGol {
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CGol(int marca, int ladoGoleador, int indiceGoleador, int golesMarca, int golesOtro)
    {
        s.m_nPeriodo = 0;
        for (CEquipoSim& e : s.m_aEquipos)
            for (int i = 0; i < e.m_nNumJugadores; ++i)
                e.m_aJugadores[i].PonerPosicion(C3DPoint(-30.0f + 5.0f * i, e.m_nLado ? 20.0f : -20.0f, 0.0f));
        s.m_nLadoSaque = 1 - marca;
        s.m_pGoleador = &s.m_aEquipos[ladoGoleador].m_aJugadores[indiceGoleador];
        const uint16_t ids[2] = {p.control->m_aEquipos[0].m_nId, p.control->m_aEquipos[1].m_nId};
        for (int k = 0; k < golesMarca; ++k)
            p.control->AnadirEvento(0, 10, 0, ids[marca], 0, 0);
        for (int k = 0; k < golesOtro; ++k)
            p.control->AnadirEvento(0, 10, 0, ids[1 - marca], 0, 0);
        s.m_aEquipos[marca].m_nGoles = golesMarca;
        s.m_aEquipos[1 - marca].m_nGoles = golesOtro;
        s.m_nEstado = CSimulador::kSecGol;
        s.m_nTicksParada = 0;
        s.m_bParadaTerminada = 0;
        for (CEquipoSim& e : s.m_aEquipos)
            for (int i = 0; i < e.m_nNumJugadores; ++i) {
                e.m_aJugadores[i].m_nPasoParada = 0;
                e.m_aJugadores[i].m_bParadaA = e.m_aJugadores[i].m_bParadaB = 0;
            }
    }
};

}  // namespace

TEST(SecuenciasParada, GolCelebradoYSinCelebrarTresGolesPorDetras)
{
    // {scoring side, scorer, goals for, goals against, celebrated}: side 0's player 9 scores.
    struct Caso {
        int marca;
        int favor, contra;
        bool celebra;
    };
    const Caso casos[] = {{0, 1, 0, true}, {1, 2, 2, true}, {0, 1, 4, false}, {1, 2, 5, false}, {0, 1, 3, true}};
    for (const Caso& c : casos) {
        CGol g(c.marca, c.marca, 9, c.favor, c.contra);
        CSimulador& s = g.s;
        CJugadorSim& goleador = *s.m_pGoleador;
        // A team-mate 2 m from him joins him; one far off celebrates where he is or stands.
        CJugadorSim& cerca = s.m_aEquipos[c.marca].m_aJugadores[8];
        cerca.PonerPosicion(goleador.Posicion() + C3DPoint(6.0f, 2.0f, 0.0f));
        int celebrando = 0, ticks = 0;
        bool juntos = false;
        for (; ticks < 600 && !s.m_bParadaTerminada; ++ticks) {
            Tick(s);
            celebrando += goleador.m_nTipoAnimacion == kGestoCelebracion ? 1 : 0;
            juntos |= std::fabs(cerca.m_fX - goleador.m_fX) <= 3.0f && std::fabs(cerca.m_fY - goleador.m_fY) <= 3.0f &&
                      cerca.m_nTipoAnimacion == kGestoCelebracion;
        }
        ASSERT_EQ(s.m_bParadaTerminada, 1) << c.favor << "-" << c.contra;
        EXPECT_EQ(goleador.m_bParadaB, 1);
        if (c.celebra) {
            EXPECT_EQ(celebrando, CJugadorSim::FramesGesto(kGestoCelebracion)) << c.favor << "-" << c.contra;
            // His celebration, then 90 ticks.
            EXPECT_EQ(ticks, 1 + CJugadorSim::FramesGesto(kGestoCelebracion) + 90);
            EXPECT_TRUE(juntos) << "the team-mate near him joins the celebration";
        } else {
            EXPECT_EQ(celebrando, 0);
            EXPECT_EQ(ticks, 1) << "the stoppage ends at once";
            for (int i = 0; i < s.m_aEquipos[c.marca].m_nNumJugadores; ++i)
                EXPECT_NE(s.m_aEquipos[c.marca].m_aJugadores[i].m_nTipoAnimacion, kGestoCelebracion);
        }
    }
}

// The sound messages the authoritative side sends.
using CSesionGritos = simtest::CSesionSonidosGrabados;

// A player of the scoring side who starts to celebrate shouts (sound event 20, with his id) half
// the time, by the match's draw: over a run of seeds the scorer shouts after some goals and not
// after others, once at most, and nobody of the side that conceded shouts.
TEST(SecuenciasParada, ElGoleadorGritaAlCelebrarLaMitadDeLasVeces)
{
    const uint32_t azar = klb_rand_estado();
    int conGrito = 0, sinGrito = 0;
    for (uint32_t semilla = 1; semilla <= 16; ++semilla) {
        SCOPED_TRACE(semilla);
        CGol g(0, 0, 9, 1, 0);
        CSimulador& s = g.s;
        CJugadorSim& goleador = *s.m_pGoleador;
        // Every man of both sides has a voice in the commentary.
        for (CEquipoControl& e : g.p.control->m_aEquipos)
            for (int i = 0; i < CEquipoControl::kNumJugadores; ++i)
                e.m_aJugadores[i].m_nNacionalidad = CSonidoPartido::kPaisVoces;
        CSesionGritos red;
        s.m_pSesionRed = &red;
        s.m_nRolRed = 1;
        klb_srand(semilla);
        for (int ticks = 0; ticks < 600 && !s.m_bParadaTerminada; ++ticks)
            Tick(s);
        s.m_pSesionRed = nullptr;
        s.m_nRolRed = 0;
        std::set<int> marcan;
        for (int i = 0; i < s.m_aEquipos[0].m_nNumJugadores; ++i)
            marcan.insert(static_cast<int>(s.m_aEquipos[0].m_aJugadores[i].m_Entrada.m_nId));
        int gritos = 0;
        for (const SMensajeSonidoRed& m : red.m_Enviados)
            if (m.nTipo == 30 && m.anValores[1] == 20) {
                EXPECT_EQ(marcan.count(m.anValores[0]), 1u) << "a shout of the side that conceded";
                gritos += m.anValores[0] == static_cast<int>(goleador.m_Entrada.m_nId) ? 1 : 0;
            }
        EXPECT_LE(gritos, 1) << "once, as he starts";
        (gritos ? conGrito : sinGrito) += 1;
    }
    EXPECT_GT(conGrito, 0);
    EXPECT_GT(sinGrito, 0);
    klb_srand(azar);
}

TEST(SecuenciasParada, GolEnPropiaYReaccionesDelQueEncaja)
{
    // Side 1's player 5 puts it into his own net: side 0 scores.
    CGol g(0, 1, 5, 1, 0);
    CSimulador& s = g.s;
    CJugadorSim& goleador = *s.m_pGoleador;
    CJugadorSim& portero = s.m_aEquipos[1].m_aJugadores[0];
    std::vector<int> tipos;
    int ticks = 0;
    bool porteroReacciona = false, protestaOLamento = false;
    for (; ticks < 600 && !s.m_bParadaTerminada; ++ticks) {
        Tick(s);
        if (tipos.empty() || tipos.back() != goleador.m_nTipoAnimacion)
            tipos.push_back(goleador.m_nTipoAnimacion);
        porteroReacciona |= portero.m_nTipoAnimacion == kGestoPorteroBatido;
        for (int i = 1; i < s.m_aEquipos[1].m_nNumJugadores; ++i) {
            const int k = s.m_aEquipos[1].m_aJugadores[i].m_nTipoAnimacion;
            protestaOLamento |= &s.m_aEquipos[1].m_aJugadores[i] != &goleador && (k == kGestoProtesta || k == kGestoLamento);
            EXPECT_NE(k, kGestoCelebracion);
        }
    }
    ASSERT_EQ(s.m_bParadaTerminada, 1);
    EXPECT_EQ(tipos, (std::vector<int>{0, kGestoLamento, 0})) << "the own goal's scorer despairs, then stands";
    EXPECT_EQ(ticks, 1 + CJugadorSim::FramesGesto(kGestoLamento) + 90);
    EXPECT_TRUE(porteroReacciona);
    EXPECT_TRUE(protestaOLamento) << "some of the ten others protest or despair (seeded draws)";
}

namespace {

// The walk-out without a stadium model (no flight to wait for): hidden for a tick in the tunnel,
// then out to the centre and into the line-up on the halfway line (side 0 at -x, index i at i + 1
// m), the camera's two cues raised on the way; lined up exactly and facing +y once the pan starts;
// each player presented once as the pan's point passes him, in order along the line; the kick-off
// places once the pan is over; the kick-off taker ends the sequence 150 ticks later.
TEST(SecuenciasParada, SalidaFilaPresentacionYSaqueDeCentro)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    ASSERT_EQ(s.PuntosVueloInicio(), 0);
    s.m_vPuntoSalida = C3DPoint(0.0f, s.m_fMitadAncho, 0.0f);
    s.m_nLadoSaque = 1;
    CJugadorSim& ejecutor = s.m_aEquipos[1].m_aJugadores[9];
    s.m_pEjecutor = &ejecutor;
    s.m_bPresentacion = 0;
    s.m_bJugadorLejos = s.m_bJugadorEnLinea = 0;
    s.m_bParadaTerminada = 0;
    Colocar(s, CSimulador::kSecInicio);
    EXPECT_EQ(s.m_pJugadorPresentado, nullptr);
    Tick(s);
    for (const CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores; ++i)
            EXPECT_EQ(e.m_aJugadores[i].m_bEnCampo, 0) << e.m_nLado << " " << i;
    // The walk: nobody lined up before the pan, the cues raised, nothing ended (the 60-tick end of a
    // sequence-less stoppage no longer applies).
    for (int t = 0; t < 900; ++t)
        Tick(s);
    EXPECT_EQ(s.m_bJugadorLejos, 1);
    EXPECT_EQ(s.m_bJugadorEnLinea, 1);
    EXPECT_EQ(s.m_bParadaTerminada, 0);
    for (const CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores; ++i) {
            const CJugadorSim& j = e.m_aJugadores[i];
            EXPECT_EQ(j.m_bEnCampo, 1);
            EXPECT_EQ(j.m_nPasoParada, 3) << e.m_nLado << " " << i;
            EXPECT_LT(j.Posicion().DistanciaXY(j.PuntoFilaInicio()), 10.0f) << e.m_nLado << " " << i;
        }
    // The pan starts: everyone on his point of the line, facing +y.
    s.m_bPresentacion = 1;
    s.m_fPresentacionX = -11.5f;
    Tick(s);
    Tick(s);
    for (const CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores; ++i) {
            const CJugadorSim& j = e.m_aJugadores[i];
            const float x = (e.m_nLado == 0 ? -1.0f : 1.0f) * static_cast<float>(i + 1);
            EXPECT_FLOAT_EQ(j.m_fX, x) << e.m_nLado << " " << i;
            EXPECT_FLOAT_EQ(j.m_fY, 0.0f) << e.m_nLado << " " << i;
            EXPECT_NEAR(j.m_fRumbo, 1.5707963f, 1e-5f);
        }
    // The pan's point sweeps the line at 0.02 m a tick: each presented once, in order along x.
    std::vector<const CJugadorSim*> presentados;
    for (float x = -11.5f; x <= 11.5f; x += 0.02f) {
        s.m_fPresentacionX = x;
        Tick(s);
        if (s.m_pJugadorPresentado && (presentados.empty() || presentados.back() != s.m_pJugadorPresentado))
            presentados.push_back(s.m_pJugadorPresentado);
    }
    const int total = s.m_aEquipos[0].m_nNumJugadores + s.m_aEquipos[1].m_nNumJugadores;
    ASSERT_EQ(static_cast<int>(presentados.size()), total);
    for (size_t k = 1; k < presentados.size(); ++k)
        EXPECT_LT(presentados[k - 1]->m_fX, presentados[k]->m_fX);
    // The pan over: the kick-off places, the taker on the centre spot, the others in their own half
    // at least 9.5 m from it and a metre off the halfway line.
    s.m_bPresentacion = 0;
    Tick(s);
    for (const CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores; ++i) {
            const CJugadorSim& j = e.m_aJugadores[i];
            if (&j == &ejecutor) {
                EXPECT_FLOAT_EQ(j.Posicion().ModuloXY(), 0.0f);
            } else if (!j.m_bSacaJunto) {
                EXPECT_GT(j.m_fX * j.m_fPorteriaPropiaX, 0.0f) << e.m_nLado << " " << i;
                EXPECT_GE(std::fabs(j.m_fX), 1.0f);
                EXPECT_GE(j.Posicion().ModuloXY(), 9.5f - 1e-3f) << e.m_nLado << " " << i;
            }
        }
    for (int t = 1; t < 150; ++t)
        Tick(s);
    EXPECT_EQ(s.m_bParadaTerminada, 0);
    Tick(s);
    EXPECT_EQ(s.m_bParadaTerminada, 1);
}

// The walk-out's records: each walker starts his walk some frames on (out of step), each player in
// the line plays a standing wait of kind 64 of his own from a frame of his own, counting on; at the
// kick-off places about one in two plays a kind-63 movement from its start; the kick-off's placement
// ends them. Drawn from the generator the steps run with: the same seed, the same records (the
// thread's is left as it was found).
// A stadium whose map carries the opening camera flight's path (three points), loaded from a game
// folder of its own.
struct CEstadioConVuelo {
    SCarpetaJuegoPropia carpeta{"klb_vuelo"};
    explicit CEstadioConVuelo(CSimulador& s)
    {
        Bsp_Map m;
        m.Nuevo();
        const int t = m.AnyadeTextura("grada.gif");
        const C3DPoint suelo[4] = {C3DPoint(-80, -80, -1), C3DPoint(80, -80, -1), C3DPoint(80, 80, -1),
                                   C3DPoint(-80, 80, -1)};
        m.AnyadePoligono(suelo, nullptr, 4, t, Bsp_Map::kSolido);
        m.AnyadePtRef(CGFX3DCamera::kTipoCaminoCamara, 1, C3DPoint(0, -50, 20));
        m.AnyadePtRef(CGFX3DCamera::kTipoCaminoCamara, 2, C3DPoint(12, -50, 20));
        m.AnyadePtRef(CGFX3DCamera::kTipoCaminoCamara, 3, C3DPoint(12, -38, 20));
        m.GuardaFichero("vuelo.bsp");
        s.m_Estadio.CargarEstadio("vuelo.bsp", "", 0, 1);
    }
};

// The walk-out in a stadium with an opening flight: a match watched in 3D keeps the players in the
// tunnel until the flight is four fifths through; the background run (mode 2) does not wait for it.
TEST(SecuenciasParada, LaSalidaDelModoDosNoEsperaAlVueloDeLaCamara)
{
    for (const int32_t modo : {COpcionesPartido::kModoVer3D, COpcionesPartido::kModoRapido}) {
        SCOPED_TRACE(modo);
        CPartidoPrueba p(modo);
        CSimulador& s = *p.sim;
        CEstadioConVuelo estadio(s);
        ASSERT_EQ(s.PuntosVueloInicio(), 3);
        s.m_vPuntoSalida = C3DPoint(0.0f, s.m_fMitadAncho, 0.0f);
        s.m_nPasoCamaraInicio = 0;
        s.m_bPresentacion = 0;
        Colocar(s, CSimulador::kSecInicio);
        for (int t = 0; t < 5; ++t)
            Tick(s);
        const bool rapido = modo == COpcionesPartido::kModoRapido;
        for (const CEquipoSim& e : s.m_aEquipos)
            for (int i = 0; i < e.m_nNumJugadores; ++i) {
                const CJugadorSim& j = e.m_aJugadores[i];
                EXPECT_EQ(j.m_bEnCampo, rapido ? 1 : 0) << "side " << e.m_nLado << " player " << i;
                if (rapido) {
                    EXPECT_GE(j.m_nPasoParada, 2) << "out of the tunnel at once";
                } else {
                    EXPECT_EQ(j.m_nPasoParada, 1) << "waiting for the flight";
                }
            }
        // Four fifths of the flight flown: the watched match's players walk out too.
        s.m_nPasoCamaraInicio = 3;
        Tick(s);
        EXPECT_GE(s.m_aEquipos[0].m_aJugadores[4].m_nPasoParada, 2);
        EXPECT_EQ(s.m_aEquipos[1].m_aJugadores[7].m_bEnCampo, 1);
    }
}

TEST(SecuenciasParada, LaSalidaConSusRegistros)
{
    const uint32_t estado = klb_rand_estado();
    struct SVista {
        std::vector<int> fases, registros, frames, saque;
    };
    auto salida = [](uint32_t semilla) {
        CPartidoPrueba p(COpcionesPartido::kModoVer3D, 0, semilla);
        klb_srand(semilla);
        CSimulador& s = *p.sim;
        s.m_vPuntoSalida = C3DPoint(0.0f, s.m_fMitadAncho, 0.0f);
        s.m_nLadoSaque = 1;
        s.m_pEjecutor = &s.m_aEquipos[1].m_aJugadores[9];
        s.m_bPresentacion = 0;
        Colocar(s, CSimulador::kSecInicio);
        SVista v;
        for (int t = 0; t < 900; ++t)
            Tick(s);
        for (const CEquipoSim& e : s.m_aEquipos)
            for (int i = 0; i < e.m_nNumJugadores; ++i) {
                EXPECT_EQ(e.m_aJugadores[i].m_nRegistroSalida, -1) << "walking: his gait";
                v.fases.push_back(e.m_aJugadores[i].m_nFaseSalida);
            }
        s.m_bPresentacion = 1;
        s.m_fPresentacionX = -50.0f;
        for (int t = 0; t < 12; ++t)
            Tick(s);
        for (const CEquipoSim& e : s.m_aEquipos)
            for (int i = 0; i < e.m_nNumJugadores; ++i) {
                int frame = -1;
                v.registros.push_back(e.m_aJugadores[i].RegistroSalida(frame));
                v.frames.push_back(frame);
            }
        s.m_bPresentacion = 0;
        Tick(s);
        Tick(s);
        for (const CEquipoSim& e : s.m_aEquipos)
            for (int i = 0; i < e.m_nNumJugadores; ++i) {
                int frame = -1;
                const int r = e.m_aJugadores[i].RegistroSalida(frame);
                v.saque.push_back(r);
                if (r >= 0) {
                    EXPECT_EQ(frame, 0) << "from its start";
                }
            }
        // The kick-off: placed for it, nobody plays a walk-out record.
        Colocar(s, CSimulador::kSaqueCentro);
        for (const CEquipoSim& e : s.m_aEquipos)
            for (int i = 0; i < e.m_nNumJugadores; ++i)
                EXPECT_EQ(e.m_aJugadores[i].m_nRegistroSalida, -1);
        return v;
    };
    const SVista v = salida(7);
    const CAnimacionCatalogo* cat = g_aCatalogoAnimaciones;
    for (int f : v.fases) {
        EXPECT_GE(f, 0);
        EXPECT_LT(f, 30);
    }
    EXPECT_GT(std::set<int>(v.fases.begin(), v.fases.end()).size(), 5u) << "out of step";
    for (std::size_t k = 0; k < v.registros.size(); ++k) {
        ASSERT_GE(v.registros[k], 0);
        EXPECT_EQ(cat[v.registros[k]].nTipo, 64) << k;
        EXPECT_EQ(cat[v.registros[k]].nRitmo, 0) << k;
        EXPECT_GE(v.frames[k], 10) << "counting on from his own frame";
        EXPECT_LT(v.frames[k], 10 + 30);
    }
    EXPECT_GT(std::set<int>(v.registros.begin(), v.registros.end()).size(), 2u);
    EXPECT_GT(std::set<int>(v.frames.begin(), v.frames.end()).size(), 5u);
    int con63 = 0;
    for (int r : v.saque)
        if (r >= 0) {
            EXPECT_EQ(cat[r].nTipo, 63);
            ++con63;
        }
    EXPECT_GT(con63, 3);
    EXPECT_LT(con63, static_cast<int>(v.saque.size()) - 3);
    // The same seed, the same walk-out.
    const SVista w = salida(7);
    EXPECT_EQ(w.fases, v.fases);
    EXPECT_EQ(w.registros, v.registros);
    EXPECT_EQ(w.saque, v.saque);
    klb_srand(estado);
}

// A prop in an official's hand takes his figure's scale: the flag (made in centimetres, 55 long)
// about half a metre, a card (11 high) about 12 cm, at his hand.
TEST(SecuenciasParada, LoQueLlevaUnOficialALaEscalaDeSuFigura)
{
    auto caja = [](C3DPoint a, C3DPoint b) {
        std::vector<C3DPoint> v;
        for (int k = 0; k < 8; ++k)
            v.emplace_back(k & 1 ? b.x : a.x, k & 2 ? b.y : a.y, k & 4 ? b.z : a.z);
        return v;
    };
    const std::vector<uint32_t> tri = {0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6};
    const C3DPoint figura(0.01f * 204.0f / 190.0f, 0.01f * 204.0f / 190.0f, 0.01f * 204.0f / 190.0f);
    const C3DPoint mano(10.0f, -34.0f, 2.0f);
    struct Caso {
        int que;
        C3DPoint a, b;
        float alto0, alto1;  // its height in the world, metres
    };
    const Caso casos[] = {
        {CArbitroSim::kEnManoBandera, C3DPoint(-1, -1, -5), C3DPoint(1, 1, 50), 0.45f, 0.8f},
        {CArbitroSim::kEnManoAmarilla, C3DPoint(-4, -0.1f, -5.5f), C3DPoint(4, 0.1f, 5.5f), 0.08f, 0.16f},
        {CArbitroSim::kEnManoRoja, C3DPoint(-4, -0.1f, -5.5f), C3DPoint(4, 0.1f, 5.5f), 0.08f, 0.16f},
    };
    for (const Caso& c : casos) {
        const std::vector<C3DPoint> v = caja(c.a, c.b);
        CGFX3DModelo m;
        ASSERT_TRUE(m.CreateDesdeDatos(1, static_cast<int>(v.size()), v.data(), tri.data(), 4));
        m.SetScale(0.5f, 0.5f, 0.5f);  // whatever the loader left is not the prop's scale
        CSimulador::ColocarEnMano(m, c.que, mano, 0.7f, figura);
        float z0 = 1e9f, z1 = -1e9f, lejos = 0.0f;
        for (int i = 0; i < m.GetNumVertices(); ++i) {
            const C3DPoint w = m.VerticeMundo(i);
            z0 = std::min(z0, w.z);
            z1 = std::max(z1, w.z);
            lejos = std::max(lejos, w.Distancia(mano));
        }
        EXPECT_GT(z1 - z0, c.alto0) << c.que;
        EXPECT_LT(z1 - z0, c.alto1) << c.que;
        EXPECT_LT(lejos, 0.7f) << c.que << ": at his hand";
    }
}

}  // namespace
