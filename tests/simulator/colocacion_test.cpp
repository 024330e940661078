// Where both sides stand when the match state changes: the kick-off, the forwards sent up at free
// kicks and corners, the restart points kept off the spot and the lines, the taker over the ball
// and his countdown.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "entorno_simulador.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "simulator/animacionessim.h"
#include "simulator/behaviour/figurajugador.h"

namespace {

using simtest::CPartidoPrueba;

// A restart for side `lado` at `punto` in state `estado`, the taker `ejecutor` of that side, both
// sides placed as the state change does.
void Colocar(CSimulador& s, uint32_t estado, int lado, const C3DPoint& punto, int ejecutor)
{
    s.m_nEstado = estado;
    s.m_nLadoSaque = lado;
    s.m_Balon.SoltarPoseedor();
    s.m_Balon.m_vPuntoSaque = punto;
    s.m_Balon.ColocarEn(punto);
    s.m_pEjecutor = &s.m_aEquipos[lado].m_aJugadores[ejecutor];
    s.m_aEquipos[0].ColocarJugadores();
    s.m_aEquipos[1].ColocarJugadores();
}

float DistanciaXY(const CJugadorSim& j, const C3DPoint& p)
{
    return std::hypot(j.m_fX - p.x, j.m_fY - p.y);
}

TEST(ColocacionEstado, SaqueDeCentroEnCampoPropioFueraDelCirculo)
{
    for (int periodo = 0; periodo < 2; ++periodo)
        for (int lado = 0; lado < 2; ++lado) {
            CPartidoPrueba p;
            CSimulador& s = *p.sim;
            s.m_nPeriodo = periodo;
            Colocar(s, CSimulador::kSaqueCentro, lado, C3DPoint(), 10);
            const CJugadorSim* t = s.m_pEjecutor;
            EXPECT_LT(t->PuntoContacto().DistanciaXY(C3DPoint()), 1e-3f) << "the ball at the taker's feet";
            EXPECT_EQ(t->m_nEspera, 90);
            int junto = 0;
            for (const CEquipoSim& e : s.m_aEquipos)
                for (int i = 0; i < e.m_nNumJugadores; ++i) {
                    const CJugadorSim& j = e.m_aJugadores[i];
                    if (&j == t)
                        continue;
                    junto += j.m_bSacaJunto;
                    if (j.m_bSacaJunto) {
                        // Beside the taker, a little back on his own side, on his left as he faces
                        // the attack: where the kick-off is tapped (0.5 m from the spot along the
                        // taker's heading turned by +90 degrees), in both directions of attack.
                        EXPECT_NEAR(j.m_fX, j.EnSentidoAtaque(-0.4f), 1e-4f);
                        EXPECT_NEAR(j.m_fY, j.EnSentidoAtaque(1.5f), 1e-4f);
                        EXPECT_EQ(j.m_nEquipo, lado);
                        const float a = t->m_fRumbo + 3.14159265f / 2.0f;
                        const C3DPoint toque = s.m_Balon.m_vPuntoSaque + C3DPoint(std::cos(a), std::sin(a), 0.0f) * 0.5f;
                        EXPECT_LT(DistanciaXY(j, toque), 1.2f) << "the tap goes to him: side " << lado << " period "
                                                               << periodo;
                        const C3DPoint& b = s.m_Balon.m_vPos;
                        const float haciaBalon = AnguloDesdeVector(b.x - j.m_fX, b.y - j.m_fY);
                        EXPECT_LT(std::fabs(NormalizarAnguloJugador(j.m_fRumbo - haciaBalon)), 1e-4f)
                            << "he waits for it facing the ball";
                        continue;
                    }
                    const float propio = j.PropiaPorteria().x < 0.0f ? -1.0f : 1.0f;
                    EXPECT_GE(DistanciaXY(j, C3DPoint()), 9.5f - 1e-3f) << "side " << j.m_nEquipo << " player " << i;
                    EXPECT_GE(j.m_fX * propio, 1.0f - 1e-4f) << "own half, a metre off halfway: side " << j.m_nEquipo
                                                             << " player " << i << " period " << periodo;
                }
            EXPECT_EQ(junto, 1) << "one partner beside the taker";
        }
}

TEST(ColocacionEstado, DelanterosAlAreaEnFaltasCercanasYCorners)
{
    // {state, spot for a side attacking +x, goals for, goals against, wall, forwards sent up}.
    struct Caso {
        uint32_t estado;
        float x, y;
        int favor, contra, barrera;
        int arriba;
    };
    const Caso casos[] = {
        {CSimulador::kSecFalta, 30.0f, 5.0f, 0, 0, 0, 3},    // 22.5 m from goal
        {CSimulador::kSecFalta, 30.0f, -5.0f, 0, 1, 0, 5},   // losing: five
        {CSimulador::kSecFalta, -20.0f, 0.0f, 0, 0, 0, 0},   // far out without a wall: none
        {CSimulador::kSecFalta, 10.0f, 20.0f, 1, 1, 2, 3},   // far out with a wall of two
        {CSimulador::kSecCorner, 52.0f, 33.3f, 1, 0, 0, 4},
        {CSimulador::kSecCorner, 52.0f, -33.3f, 0, 2, 0, 6},
    };
    for (const Caso& c : casos) {
        for (uint32_t semilla = 1; semilla <= 5; ++semilla) {
            CPartidoPrueba p(COpcionesPartido::kModoVer3D, 0, semilla);
            CSimulador& s = *p.sim;
            s.m_nPeriodo = 0;  // side 0 attacks +x
            s.m_aEquipos[0].m_nGoles = c.favor;
            s.m_aEquipos[1].m_nGoles = c.contra;
            s.m_nTamanoBarrera = c.barrera;
            Colocar(s, c.estado, 0, C3DPoint(c.x, c.y, 0.0f), 9);
            const CEquipoSim& e = s.m_aEquipos[0];
            int arriba = 0;
            for (int i = 0; i < e.m_nNumJugadores; ++i) {
                const CJugadorSim& j = e.m_aJugadores[i];
                if (!j.m_bDesmarqueFalta)
                    continue;
                ++arriba;
                EXPECT_TRUE(j.SubeABalonParado()) << "no goalkeeper or defender goes up, player " << i;
                if (c.estado == CSimulador::kSecCorner) {
                    EXPECT_GT(j.m_vPuntoColocacion.x, s.m_fMitadLargo - 20.0f) << "in the box";
                    EXPECT_LT(std::fabs(j.m_vPuntoColocacion.y), 14.0f);
                }
            }
            EXPECT_EQ(arriba, c.arriba) << "state " << c.estado << " spot " << c.x << " seed " << semilla;
        }
    }
}

TEST(ColocacionEstado, PuntosDeReanudacionLejosDelBalonYDeLasLineas)
{
    // {state, spot}: free kicks in every third and near the corners, corners, throw-ins.
    struct Caso {
        uint32_t estado;
        C3DPoint punto;
    };
    const Caso casos[] = {
        {CSimulador::kSecFalta, C3DPoint(40.0f, 20.0f, 0.0f)},  {CSimulador::kSecFalta, C3DPoint(-45.0f, -30.0f, 0.0f)},
        {CSimulador::kSecFalta, C3DPoint(0.0f, 0.0f, 0.0f)},    {CSimulador::kSecFalta, C3DPoint(35.0f, 0.0f, 0.0f)},
        {CSimulador::kSecCorner, C3DPoint(52.0f, 33.3f, 0.0f)}, {CSimulador::kSecCorner, C3DPoint(52.0f, -33.3f, 0.0f)},
        {CSimulador::kSecBanda, C3DPoint(10.0f, 35.1f, 0.0f)},  {CSimulador::kSecBanda, C3DPoint(-50.0f, -35.1f, 0.0f)},
    };
    for (const Caso& c : casos)
        for (uint32_t semilla = 1; semilla <= 4; ++semilla) {
            CPartidoPrueba p(COpcionesPartido::kModoVer3D, 0, semilla);
            CSimulador& s = *p.sim;
            s.m_nPeriodo = 0;
            s.m_nTamanoBarrera = 3;
            Colocar(s, c.estado, 0, c.punto, 9);
            const float L2 = s.m_fMitadLargo, W2 = s.m_fMitadAncho;
            for (const CEquipoSim& e : s.m_aEquipos)
                for (int i = 0; i < e.m_nNumJugadores; ++i) {
                    const CJugadorSim& j = e.m_aJugadores[i];
                    const C3DPoint& q = e.m_nLado == 0 ? j.m_vPuntoColocacion : j.m_vObjetivoBalonParado;
                    if (e.m_nLado == 1 && c.estado == CSimulador::kSecFalta)
                        continue;  // the side without the ball gets its points at the kick itself
                    EXPECT_GE(q.DistanciaXY(c.punto), 10.0f - 1e-3f)
                        << "state " << c.estado << " side " << e.m_nLado << " player " << i << " seed " << semilla;
                    EXPECT_LE(std::fabs(q.x), L2 - 2.0f + 1e-4f);
                    EXPECT_LE(std::fabs(q.y), W2 - 2.0f + 1e-4f);
                    if (e.m_nLado == 0) {
                        EXPECT_GE(j.m_vPuntoDesmarque.DistanciaXY(c.punto), 10.0f - 1e-3f);
                        EXPECT_LE(std::fabs(j.m_vPuntoDesmarque.x), L2 - 2.0f + 1e-4f);
                    }
                }
        }
}

// Two players sent to one spot at a restart step clear of each other, whatever sent them there
// (two sides' shapes, the wall's neighbours, a marker's man): each case puts a man of each side,
// neither the taker nor a keeper, on one point and runs the restart's step apart. {state, spot,
// the shared point}: where they stand (the restarts' waits) or walk to (the stoppages), 1.6 m
// apart afterwards (at a rival's shoulder, no nearer, no further) and team-mates of either side
// 2.5 m, the rival of the taking side still the laws' distance from the ball, a walk to a goal
// kick's place ending on the place he stepped to.
TEST(ColocacionEstado, DosEnUnSitioSeApartanEnLaReanudacion)
{
    struct Caso {
        uint32_t estado;
        C3DPoint punto, sitio;
        float ley;  // how far the rival keeps from the ball
    };
    const Caso casos[] = {
        {CSimulador::kSaquePuerta, C3DPoint(-47.0f, 9.16f, 0.0f), C3DPoint(-10.0f, 5.0f, 0.0f), 0.0f},
        {CSimulador::kSecPuerta, C3DPoint(-47.0f, 9.16f, 0.0f), C3DPoint(-10.0f, 5.0f, 0.0f), 0.0f},
        {CSimulador::kTiroLibre, C3DPoint(10.0f, 0.0f, 0.0f), C3DPoint(19.2f, 0.0f, 0.0f), 9.15f},
        {CSimulador::kSaqueCorner, C3DPoint(52.5f, 34.0f, 0.0f), C3DPoint(45.0f, 28.0f, 0.0f), 9.15f},
        {CSimulador::kSaqueBanda, C3DPoint(10.0f, 34.0f, 0.0f), C3DPoint(10.0f, 31.5f, 0.0f), 2.0f},
        {CSimulador::kSecBanda, C3DPoint(10.0f, 34.0f, 0.0f), C3DPoint(0.0f, 20.0f, 0.0f), 2.0f},
    };
    // The pair: a man of each side, or two of the taking side's, or two of the other's.
    const int ladosPares[3][2] = {{0, 1}, {0, 0}, {1, 1}};
    for (const Caso& c : casos)
    for (const auto& lados : ladosPares) {
        SCOPED_TRACE(::testing::Message() << "state " << c.estado << ", sides " << lados[0] << " and " << lados[1]);
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        s.m_nTamanoBarrera = 0;
        Colocar(s, c.estado, 0, c.punto, 9);
        const bool hacia = c.estado == CSimulador::kSecPuerta || c.estado == CSimulador::kSecBanda;
        const bool rivales = lados[0] != lados[1];
        // Everyone else well away, the two men on the shared point.
        simtest::ApartarJugadores(s);
        CJugadorSim* par[2] = {&s.m_aEquipos[lados[0]].m_aJugadores[5], &s.m_aEquipos[lados[1]].m_aJugadores[6]};
        for (CJugadorSim* j : par) {
            j->m_pMarcaReanudacion = nullptr;
            j->m_bEnBarrera = 0;
            j->PonerPosicion(c.sitio);
            j->m_vPuntoParada = c.sitio;
        }
        // The walk to a goal kick's place is worked out from each man's shape: both made to lead to
        // the shared point.
        if (c.estado == CSimulador::kSecPuerta || c.estado == CSimulador::kSaquePuerta)
            for (CJugadorSim* j : par) {
                // His spot in his own side's terms (turned by his attack); the taking side's place is
                // halfway between it and the one 15 m further up.
                const bool saca = j->m_nEquipo == s.m_nLadoSaque;
                const C3DPoint propio = j->GirarSegunAtaque(c.sitio);
                j->m_bPuntosBase = 0;
                j->m_bPuntosZona = 0;
                j->m_fXSitio = propio.x - (saca ? 7.5f : 0.0f);
                j->m_fYSitio = propio.y;
                j->CalcularPosicionesBase();
                const C3DPoint forma = saca ? (j->m_vPosicionBase + j->m_vPosicionBase2) * 0.5f : j->m_vPosicionBase;
                ASSERT_LT(forma.DistanciaXY(c.sitio), 1e-3f) << "both led to the shared point";
            }
        s.ApartarJugadoresReanudacion();
        auto donde = [&](const CJugadorSim& j) {
            return hacia ? C3DPoint(j.m_vPuntoParada.x, j.m_vPuntoParada.y, 0.0f) : C3DPoint(j.m_fX, j.m_fY, 0.0f);
        };
        const C3DPoint a = donde(*par[0]), b = donde(*par[1]);
        const float hueco = rivales ? CSimulador::kApartadosRivales : CSimulador::kApartadosReanudacion;
        EXPECT_GE(a.DistanciaXY(b), hueco - 1e-3f);
        if (rivales)
            EXPECT_LT(a.DistanciaXY(b), CSimulador::kApartadosReanudacion - 0.5f) << "a rival stays at his shoulder";
        const C3DPoint balon(c.punto.x, c.punto.y, 0.0f);
        for (const CJugadorSim* j : par)
            if (j->m_nEquipo != s.m_nLadoSaque)
                EXPECT_GE(donde(*j).DistanciaXY(balon), c.ley - 1e-3f) << "the rival keeps his distance";
        for (const CJugadorSim* j : par) {
            EXPECT_LE(std::fabs(donde(*j).x), s.m_fMitadLargo + 1e-4f);
            EXPECT_LE(std::fabs(donde(*j).y), s.m_fMitadAncho + 1e-4f);
        }
        if (c.estado == CSimulador::kSaquePuerta) {
            // Waiting for the kick, neither walks back onto the other's spot.
            for (int t = 0; t < 60; ++t)
                for (CJugadorSim* j : par)
                    j->ColocarParaSaquePuerta();
            EXPECT_GE(par[0]->Posicion().DistanciaXY(par[1]->Posicion()), std::min(hueco, 1.5f));
            EXPECT_LT(par[1]->m_vPuntoParada.DistanciaXY(b), 1e-3f) << "his walk's end is the place he stepped to";
        }
    }
}

// What a watcher sees at the restarts of whole matches: every tick of a restart's wait (states 11
// to 16), each player on the pitch with another within 1.5 m of him who is neither his team-mate
// in the wall nor the man he marks or his marker, or with another within 0.5 m (inside each other).
struct SJuntosVistos {
    int muestras = 0, juntos = 0, dentro = 0;
};

void MirarJuntos(const CSimulador& s, void* datos)
{
    if (s.m_nEstado < CSimulador::kSaqueCentro || (s.m_nEstado == CSimulador::kSaquePuerta && s.m_bSaquePortero))
        return;
    auto& v = *static_cast<SJuntosVistos*>(datos);
    std::vector<const CJugadorSim*> en;
    for (const CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores && i < CEquipoSim::kMaxJugadores; ++i)
            if (!e.m_aJugadores[i].m_bFueraPartido && e.m_aJugadores[i].m_bEnCampo)
                en.push_back(&e.m_aJugadores[i]);
    for (const CJugadorSim* j : en) {
        bool junto = false, dentro = false;
        for (const CJugadorSim* o : en) {
            const float d = o == j ? 1e9f : DistanciaXY(*j, o->Posicion());
            const bool muro = j->m_bEnBarrera && o->m_bEnBarrera && j->m_nEquipo == o->m_nEquipo;
            const bool marca = j->m_pMarcaReanudacion == o || o->m_pMarcaReanudacion == j;
            junto = junto || (d < 1.5f && !muro && !marca);
            dentro = dentro || d < 0.5f;
        }
        ++v.muestras;
        v.juntos += junto ? 1 : 0;
        v.dentro += dentro ? 1 : 0;
    }
}

// Over three whole matches of the shortest length the players at a restart keep apart: under
// 0.2 % of them have another within 1.5 m that no arrangement put there (none as they stand now),
// and under 0.05 % stand inside another. Sent to their places in the shape as each side's own,
// with nothing to keep two men off one spot, 0.65 % of them had one by them in these matches (over
// 200 seeds of clubs of the sample world a third of the players at a goal kick, one in twenty at a
// throw-in).
TEST(ColocacionEstado, EnLosPartidosLasReanudacionesNoAmontonan)
{
    SJuntosVistos v;
    for (uint32_t semilla : {1u, 2u, 3u}) {
        CPartidoPrueba p(COpcionesPartido::kModoVer3D, 0, semilla);
        p.sim->m_pTrasTick = &MirarJuntos;
        p.sim->m_pDatosTrasTick = &v;
        simtest::JugarHastaElFinal(*p.sim);
        ASSERT_TRUE(p.sim->m_bPartidoTerminado) << "seed " << semilla;
    }
    ASSERT_GT(v.muestras, 10000);
    EXPECT_LT(static_cast<double>(v.juntos) / v.muestras, 0.002);
    EXPECT_LT(static_cast<double>(v.dentro) / v.muestras, 0.0005);
}

TEST(ColocacionEstado, EjecutorSobreElBalonYSuEspera)
{
    // {state, spot, the computer taker's countdown}; a human-controlled taker waits 450 ticks.
    struct Caso {
        uint32_t estado;
        C3DPoint punto;
        int espera;
    };
    const Caso casos[] = {
        {CSimulador::kSaqueCentro, C3DPoint(0.0f, 0.0f, 0.0f), 90},
        {CSimulador::kSaqueBanda, C3DPoint(12.0f, -35.1f, 0.0f), 0},
        {CSimulador::kSaqueCorner, C3DPoint(52.0f, 33.3f, 0.0f), 30},
        {CSimulador::kTiroLibre, C3DPoint(25.0f, 8.0f, 0.0f), 90},
        {CSimulador::kSaquePuerta, C3DPoint(-47.0f, 9.16f, 0.0f), 90},
        {CSimulador::kPenalti, C3DPoint(41.5f, 0.0f, 0.0f), 90},
    };
    for (const Caso& c : casos)
        for (int humano = 0; humano < 2; ++humano) {
            CPartidoPrueba p;
            CSimulador& s = *p.sim;
            s.m_nPeriodo = 0;
            CEquipoSim& e = s.m_aEquipos[0];
            const int indice = c.estado == CSimulador::kSaquePuerta ? 0 : 7;
            e.m_nControladores = humano;
            e.m_apControlado[0] = humano ? &e.m_aJugadores[indice] : nullptr;
            Colocar(s, c.estado, 0, c.punto, indice);
            const CJugadorSim& t = e.m_aJugadores[indice];
            EXPECT_EQ(t.m_nEspera, humano ? 450 : c.espera) << "state " << c.estado;
            EXPECT_LT(t.PuntoContacto().DistanciaXY(c.punto), 1e-3f) << "state " << c.estado;
            // Nobody of the other side stands on top of the ball.
            for (int i = 0; i < s.m_aEquipos[1].m_nNumJugadores; ++i)
                EXPECT_GE(DistanciaXY(s.m_aEquipos[1].m_aJugadores[i], c.punto), 2.0f) << "state " << c.estado;
        }
}

}  // namespace

namespace {

TEST(ColocacionEstado, EjecutorDeBandaOCornerVaPorElBalonYTerminaLaParada)
{
    // {state, spot}: the taker starts 10 to 15 m off across the line (and along it at corners),
    // walks to the ball, faces the pitch and ends the stoppage himself.
    struct Caso {
        uint32_t estado;
        C3DPoint punto;
    };
    const Caso casos[] = {
        {CSimulador::kSecBanda, C3DPoint(12.0f, -35.1f, 0.0f)},
        {CSimulador::kSecBanda, C3DPoint(-40.0f, 35.1f, 0.0f)},
        {CSimulador::kSecCorner, C3DPoint(52.0f, 33.3f, 0.0f)},
        {CSimulador::kSecCorner, C3DPoint(-52.0f, -33.3f, 0.0f)},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        Colocar(s, c.estado, 0, c.punto, 2);
        CJugadorSim& t = s.m_aEquipos[0].m_aJugadores[2];
        s.m_bParadaTerminada = 0;
        t.MaquinaParadas();
        t.MoverFigura();
        const float lejos = std::fabs(t.m_fY - c.punto.y);
        EXPECT_GE(lejos, 10.0f - 1e-3f) << "state " << c.estado;
        EXPECT_LE(lejos, 15.0f + 1.2f) << "state " << c.estado;
        int ticks = 1;
        for (; ticks < 600 && !s.m_bParadaTerminada; ++ticks) {
            t.MaquinaParadas();
            t.MoverFigura();
        }
        ASSERT_TRUE(s.m_bParadaTerminada) << "state " << c.estado;
        EXPECT_GT(ticks, 50) << "a walk of 10 m or more at a jog";
        EXPECT_TRUE(t.m_bParadaA && t.m_bParadaB);
        // At the ball outside the line, facing the pitch.
        EXPECT_GT(std::fabs(t.m_fY), s.m_fMitadAncho);
        EXPECT_LT(std::fabs(t.m_fX - s.m_Balon.m_vPos.x), 0.5f);
        EXPECT_NEAR(t.m_fRumbo, c.punto.y <= 0.0f ? 1.5707963f : -1.5707963f, 1e-4f);
    }
}

}  // namespace

namespace {

// The corner taker at the ball picks it up with record 212 (kind 65), puts it down in the corner
// with 218 or 219 (220 when his stronger foot is his left; kind 66) facing the pitch, and steps back
// from it with a record of kind 70; only then is the stoppage over, the ball left lying on the
// ground, his no more.
TEST(ColocacionEstado, ElEjecutorDelCornerRecogeColocaYSeApartaDelBalon)
{
    for (const C3DPoint punto : {C3DPoint(52.0f, 33.3f, 0.0f), C3DPoint(-52.0f, -33.3f, 0.0f)}) {
        SCOPED_TRACE(punto.y);
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        Colocar(s, CSimulador::kSecCorner, 0, punto, 2);
        CJugadorSim& t = s.m_aEquipos[0].m_aJugadores[2];
        ASSERT_NE(t.Figura(), nullptr);
        s.m_bParadaTerminada = 0;
        // The kinds his figure plays from the pick-up on, each once in the order they came.
        std::vector<int> tipos;
        int colocar = -1;
        for (int tick = 0; tick < 900 && !s.m_bParadaTerminada; ++tick) {
            t.MaquinaParadas();
            t.MoverFigura();
            const int tipo = t.Figura()->TipoActual();
            if ((tipo == 65 || tipo == 66 || tipo == 70) && (tipos.empty() || tipos.back() != tipo))
                tipos.push_back(tipo);
            if (tipo == 66)
                colocar = t.Figura()->RegistroActual();
        }
        ASSERT_TRUE(s.m_bParadaTerminada);
        EXPECT_EQ(tipos, (std::vector<int>{65, 66, 70}));
        if (t.PieIzquierdo()) {
            EXPECT_EQ(colocar, 220);
        } else {
            EXPECT_TRUE(colocar == 218 || colocar == 219) << colocar;
        }
        EXPECT_NEAR(t.m_fRumbo, punto.y <= 0.0f ? 1.5707963f : -1.5707963f, 1e-4f);
        EXPECT_EQ(s.m_Balon.m_pPoseedor, nullptr);
        EXPECT_FALSE(t.m_bBalonEnManos);
        EXPECT_FLOAT_EQ(s.m_Balon.m_vPos.z, 0.0f) << "down in the corner";
    }
}

}  // namespace

namespace {

// The throw-in taker waits with the ball in his hands over his head (it lay on the ground at his
// foot on the line), standing over the spot, and throws it from there: from the placement until
// the throw the ball is his and high, then it leaves with the kick planned from his hands.
TEST(ColocacionEstado, ElSaqueDeBandaEsperaConElBalonEnLasManosSobreLaCabeza)
{
    for (const bool figuras : {true, false}) {
        SCOPED_TRACE(figuras ? "with figures" : "players as points");
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        if (!figuras)
            simtest::SinFiguras(s);
        s.m_nPeriodo = 0;
        const C3DPoint spot(12.0f, -35.1f, 0.0f);
        Colocar(s, CSimulador::kSaqueBanda, 0, spot, 7);
        CJugadorSim& t = s.m_aEquipos[0].m_aJugadores[7];
        const CBalon& b = s.m_Balon;
        EXPECT_EQ(b.m_pPoseedor, &t);
        EXPECT_GT(b.m_vPos.z, 1.8f) << "over his head";
        EXPECT_LT(C3DPoint(b.m_vPos.x, b.m_vPos.y, 0.0f).DistanciaXY(spot), 1e-3f) << "over the spot";
        EXPECT_LT(DistanciaXY(t, spot), 0.6f);
        // With a figure he throws through the throw's own record (kind 45): the ball goes with his
        // hands through it and leaves them at its release frame (its last contact frame - 4), from
        // where the record has them then.
        CFiguraJugador* f = t.Figura();
        ASSERT_EQ(f != nullptr, figuras);
        bool lanzado = false;
        int ticksRegistro = 0;
        for (int tick = 0; tick < 600 && !lanzado; ++tick) {
            s.PasoLocal();
            if (s.m_nEstado == CSimulador::kSaqueBanda) {
                ASSERT_EQ(b.m_pPoseedor, &t) << "tick " << tick << ": the ball stays in his hands";
                if (f && f->TipoActual() == 45) {
                    ++ticksRegistro;
                    ASSERT_GT(b.m_vPos.z, 1.0f) << "tick " << tick << ": in his hands through the throw";
                    continue;
                }
                ASSERT_EQ(ticksRegistro, 0) << "tick " << tick << ": the throw record, once begun, plays to its release";
                ASSERT_GT(b.m_vPos.z, 1.8f) << "tick " << tick;
                ASSERT_LT(C3DPoint(b.m_vPos.x, b.m_vPos.y, 0.0f).DistanciaXY(spot), 0.3f) << "tick " << tick;
            } else {
                lanzado = true;
                EXPECT_EQ(s.m_nEstado, CSimulador::kJuego);
                EXPECT_EQ(t.m_bBalonEnAlto, 0);
                EXPECT_NE(b.m_pPoseedor, &t) << "out of his hands";
                if (!f) {
                    EXPECT_GT(b.m_vInicioChute.z, 1.8f) << "thrown from over his head";
                    continue;
                }
                const int r = f->RegistroActual();
                EXPECT_GE(r, 206);
                EXPECT_LE(r, 210);
                EXPECT_EQ(f->TipoActual(), 45);
                CAnimacionSim* a = f->m_pAnimaciones ? f->m_pAnimaciones->ObtenerAnimacion(r) : nullptr;
                ASSERT_NE(a, nullptr);
                const int suelta = a->GetUltimoContacto() - 4;
                EXPECT_EQ(f->m_Esq.GetFrameCnt(), suelta) << "released at the record's release frame";
                EXPECT_GE(ticksRegistro, suelta - 2) << "the record played up to it";
                EXPECT_LE(ticksRegistro, suelta);
                const C3DPoint manos = f->PuntoDeGolpeoActual(suelta);
                EXPECT_LT(b.m_vInicioChute.Distancia(manos), 1e-3f) << "from his hands at that frame";
                EXPECT_GT(b.m_vInicioChute.z, 1.0f);
            }
        }
        EXPECT_TRUE(lanzado) << "the throw is taken";
    }
}

}  // namespace

namespace {

// The throw-in taker's stoppage, from 10 to 15 m off: half the time (the draw after his start's)
// he carries the ball there, his and out of sight; else it lies at the spot and he walks to it
// while it stays there. Facing the pitch he takes it into his hands (the carried ball with a
// kind-68 record, 216 or 217; the one on the ground with the pick-up record 212, his hands taking
// it at the record's first contact frame, not before), gets it ready with a kind-67 record (213
// to 215) that he holds 2 to 4 s, the ball his and seen, up in his hands, and ends the stoppage
// himself. With his figure and as a point (the records' lengths counted down).
TEST(ColocacionEstado, ElSacadorDeBandaLlevaElBalonOLoRecogeDelSuelo)
{
    const uint32_t azar = klb_rand_estado();
    for (const bool figuras : {true, false}) {
        SCOPED_TRACE(figuras ? "with figures" : "players as points");
        bool visto[2] = {false, false};  // picked up from the ground, carried
        for (uint32_t semilla = 1; semilla < 40 && !(visto[0] && visto[1]); ++semilla) {
            SCOPED_TRACE(testing::Message() << "seed " << semilla);
            CPartidoPrueba p;
            CSimulador& s = *p.sim;
            if (!figuras)
                simtest::SinFiguras(s);
            s.m_nPeriodo = 0;
            const C3DPoint spot(12.0f, -35.1f, 0.0f);
            s.m_nSemillaPartido = semilla;  // the match's own generator draws his sequence
            Colocar(s, CSimulador::kSecBanda, 0, spot, 7);
            CJugadorSim& t = s.m_aEquipos[0].m_aJugadores[7];
            const CBalon& b = s.m_Balon;
            int llevado = -1;
            int registroRecoger = -1, registroPreparar = -1;
            int frameTomado = -1, primerContacto = -1;
            int ticksPreparar = 0;
            bool terminado = false;
            for (int tick = 0; tick < 450 && !terminado; ++tick) {
                s.PasoLocal();
                if (s.m_nEstado != CSimulador::kSecBanda) {
                    terminado = true;
                    break;
                }
                if (llevado < 0 && (t.m_nPasoParada == CJugadorSim::kPasoLlevarBalon ||
                                    t.m_nPasoParada == CJugadorSim::kPasoRecogerBalon))
                    llevado = t.m_nPasoParada == CJugadorSim::kPasoLlevarBalon ? 1 : 0;
                if (t.m_nPasoParada == CJugadorSim::kPasoLlevarBalon) {
                    ASSERT_EQ(b.m_pPoseedor, &t) << "tick " << tick << ": he carries it";
                    ASSERT_EQ(b.m_bOculto, 1) << "tick " << tick << ": out of sight";
                } else if (t.m_nPasoParada == CJugadorSim::kPasoRecogerBalon) {
                    ASSERT_EQ(b.m_pPoseedor, nullptr) << "tick " << tick;
                    ASSERT_EQ(b.m_bOculto, 0);
                    ASSERT_LT(b.m_vPos.Distancia(spot), 1e-3f) << "tick " << tick << ": it lies at the spot";
                } else if (t.m_nPasoParada == 10) {
                    if (registroRecoger < 0) {
                        registroRecoger = t.m_nRegistroParada;
                        primerContacto = t.PrimerContactoParada();
                    }
                    ASSERT_EQ(b.m_bOculto, 0) << "tick " << tick << ": seen from the turn";
                    if (llevado == 0 && frameTomado < 0) {
                        if (b.m_pPoseedor == &t)
                            frameTomado = t.FrameRegistroParada();
                        else
                            ASSERT_LT(b.m_vPos.Distancia(spot), 1e-3f) << "tick " << tick << ": still on the ground";
                    }
                } else if (t.m_nPasoParada == 11) {
                    if (registroPreparar < 0)
                        registroPreparar = t.m_nRegistroParada;
                    ++ticksPreparar;
                    ASSERT_EQ(b.m_pPoseedor, &t) << "tick " << tick;
                    ASSERT_EQ(b.m_bOculto, 0);
                    ASSERT_GT(b.m_vPos.z, 0.5f) << "tick " << tick << ": up in his hands";
                    ASSERT_LT(C3DPoint(b.m_vPos.x, b.m_vPos.y, 0.0f).DistanciaXY(t.Posicion()), 1.0f) << "tick " << tick;
                }
            }
            ASSERT_TRUE(terminado) << "the stoppage ends";
            ASSERT_GE(llevado, 0);
            EXPECT_TRUE(t.m_bParadaB);
            EXPECT_EQ(s.m_nEstado, CSimulador::kSaqueBanda);
            if (llevado)
                EXPECT_TRUE(registroRecoger == 216 || registroRecoger == 217) << registroRecoger;
            else
                EXPECT_EQ(registroRecoger, CJugadorSim::kRegistroRecoger);
            EXPECT_GE(registroPreparar, 213);
            EXPECT_LE(registroPreparar, 215);
            // He holds it ready 2 to 4 s, looking for a team-mate (the record's length, with his
            // figure or counted down).
            EXPECT_GE(ticksPreparar, 58) << registroPreparar;
            EXPECT_LE(ticksPreparar, 122) << registroPreparar;
            if (!llevado) {
                EXPECT_GE(frameTomado, primerContacto) << "taken at the record's first contact frame";
                EXPECT_LE(frameTomado, primerContacto + 1);
                EXPECT_GT(primerContacto, 0);
            }
            visto[llevado] = true;
        }
        EXPECT_TRUE(visto[0]) << "picked up from the ground";
        EXPECT_TRUE(visto[1]) << "carried";
    }
    klb_srand(azar);
}

}  // namespace
