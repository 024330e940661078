// Who takes each restart (the designated lists, position, skill and nearness) and how the sides
// arrange themselves for it: the wall and marking at a free kick, the marking at a corner, the
// two lines at a penalty and the centre circle of a shoot-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "entorno_simulador.h"

namespace {

using simtest::CPartidoPrueba;

// The side block's list `rol` set to the given present-player indices (-1 empty).
void PonerLista(CSimulador& s, int lado, int rol, std::initializer_list<int> indices)
{
    CEquipoControl& b = s.Control()->m_aEquipos[lado];
    int k = 0;
    for (int& v : b.m_aTiradores[rol])
        v = -1;
    for (int v : indices)
        b.m_aTiradores[rol][k++] = v;
}

// State, restart side and spot as the state change sets them, before the taker is chosen.
void Reanudacion(CSimulador& s, uint32_t estado, int lado, const C3DPoint& punto)
{
    s.m_nEstado = estado;
    s.m_nLadoSaque = lado;
    s.m_Balon.SoltarPoseedor();
    s.m_Balon.m_vPuntoSaque = punto;
    s.m_Balon.ColocarEn(punto);
}

// The state change's placement: the taker chosen, both sides placed, then both arranged.
void Colocar(CSimulador& s, uint32_t estado, int lado, const C3DPoint& punto)
{
    Reanudacion(s, estado, lado, punto);
    s.m_pEjecutor = s.m_aEquipos[lado].ElegirEjecutor();
    for (CEquipoSim& e : s.m_aEquipos)
        e.ColocarJugadores();
    for (CEquipoSim& e : s.m_aEquipos)
        e.PrepararReanudacion();
}

int Indice(const CEquipoSim& e, const CJugadorSim* j)
{
    for (int i = 0; i < e.m_nNumJugadores; ++i)
        if (&e.m_aJugadores[i] == j)
            return i;
    return -1;
}

TEST(EjecutoresReanudacion, LaListaDelLadoDelCornerYSinListaNiLosDosMejoresDeCabeza)
{
    // Side 0 attacks +x in period 0. {spot, corner list (left, right), the two best in the air,
    // sent off, taker}.
    struct Caso {
        float x, y;
        std::initializer_list<int> izquierda, derecha;
        int mejorA, mejorB, expulsado;
        int ejecutor;
    };
    const Caso casos[] = {
        {52.5f, 34.0f, {4}, {7}, 10, 9, -1, 4},      // x and y alike: the first list
        {52.5f, -34.0f, {4}, {7}, 10, 9, -1, 7},     // unlike signs: the second
        {-52.5f, 34.0f, {4}, {-1, 6}, 10, 9, -1, 6}, // its first valid entry
        {52.5f, -34.0f, {4}, {7, 3}, 10, 9, 7, 3},   // one sent off is passed over
        {52.5f, -34.0f, {}, {}, 10, 9, -1, 8},       // no list: the last but the two best
        {52.5f, -34.0f, {}, {}, 10, 3, -1, 9},
        {52.5f, -34.0f, {}, {}, 8, 3, 10, 9},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        PonerLista(s, 0, 3, c.izquierda);
        PonerLista(s, 0, 4, c.derecha);
        CEquipoSim& e = s.m_aEquipos[0];
        for (int i = 0; i < e.m_nNumJugadores; ++i)
            e.m_aJugadores[i].m_nCualidad12 = 50;
        e.m_aJugadores[c.mejorA].m_nCualidad12 = 90;
        e.m_aJugadores[c.mejorB].m_nCualidad12 = 80;
        if (c.expulsado >= 0)
            e.m_aJugadores[c.expulsado].m_bFueraPartido = 1;
        for (uint32_t estado : {CSimulador::kSecCorner, CSimulador::kSaqueCorner}) {
            Reanudacion(s, estado, 0, C3DPoint(c.x, c.y, 0.0f));
            EXPECT_EQ(Indice(e, e.ElegirEjecutor()), c.ejecutor) << c.x << " " << c.y << " state " << estado;
        }
    }
}

TEST(EjecutoresReanudacion, SaqueDeCentroBandaYPortero)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nPeriodo = 0;
    CEquipoSim& e = s.m_aEquipos[0];
    // The made-up side: the centre forward (code 9) has the highest kick-off preference.
    Reanudacion(s, CSimulador::kSaqueCentro, 0, C3DPoint());
    EXPECT_EQ(Indice(e, e.ElegirEjecutor()), 9);
    // A right winger (18) beats a right inside forward (2); equal preferences: the later player.
    e.m_aJugadores[9].m_nDemarcacion = 8;
    e.m_aJugadores[4].m_nDemarcacion = 12;
    EXPECT_EQ(Indice(e, e.ElegirEjecutor()), 4);
    e.m_aJugadores[6].m_nDemarcacion = 12;
    EXPECT_EQ(Indice(e, e.ElegirEjecutor()), 6);
    // The goalkeeper takes goal kicks and stands in at the end of a period and after a goal.
    for (uint32_t estado : {CSimulador::kSecPuerta, CSimulador::kSaquePuerta, CSimulador::kFinPeriodo, CSimulador::kSecGol}) {
        Reanudacion(s, estado, 0, C3DPoint(-47.0f, 5.0f, 0.0f));
        EXPECT_EQ(Indice(e, e.ElegirEjecutor()), 0) << estado;
    }
    // A throw-in: the defender (group 1, slots 1 to 4) whose place in the shape is nearest.
    for (CJugadorSim* j = e.m_aJugadores; j != e.m_aJugadores + e.m_nNumJugadores; ++j)
        j->CalcularPosicionesBase();
    struct Banda {
        float x, y;
    };
    for (const Banda& b : {Banda{-30.0f, -34.0f}, Banda{-30.0f, 34.0f}, Banda{40.0f, -34.0f}, Banda{0.0f, 34.0f}}) {
        int cerca = -1;
        float d = 1e9f;
        for (int i = 1; i <= 4; ++i) {
            const float di = e.m_aJugadores[i].m_vPosicionBase.DistanciaXY(C3DPoint(b.x, b.y, 0.0f));
            if (di < d) {
                d = di;
                cerca = i;
            }
        }
        Reanudacion(s, CSimulador::kSaqueBanda, 0, C3DPoint(b.x, b.y, 0.0f));
        const int t = Indice(e, e.ElegirEjecutor());
        EXPECT_EQ(t, cerca) << b.x << " " << b.y;
        EXPECT_EQ(e.m_aJugadores[t].m_nGrupo, 1);
    }
}

TEST(EjecutoresReanudacion, TiroLibreConBarreraLaListaSinSorteoYSinBarreraElMasCercano)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nPeriodo = 0;
    CEquipoSim& e = s.m_aEquipos[0];
    // A wall of three: the list's entry every time (no draw between first and second choice).
    s.m_nTamanoBarrera = 3;
    PonerLista(s, 0, 1, {-1, 5});
    for (int k = 0; k < 30; ++k) {
        Reanudacion(s, CSimulador::kTiroLibre, 0, C3DPoint(30.0f, 10.0f, 0.0f));
        EXPECT_EQ(Indice(e, e.ElegirEjecutor()), 5);
    }
    // Without a list: the two best shooters, the first far more often.
    PonerLista(s, 0, 1, {});
    for (int i = 0; i < e.m_nNumJugadores; ++i)
        e.m_aJugadores[i].m_nCualidad13 = 40;
    e.m_aJugadores[0].m_nCualidad13 = 99;  // a goalkeeper is no shooter
    e.m_aJugadores[7].m_nCualidad13 = 90;
    e.m_aJugadores[3].m_nCualidad13 = 85;
    int veces[11] = {};
    for (int k = 0; k < 200; ++k) {
        Reanudacion(s, CSimulador::kSecFalta, 0, C3DPoint(30.0f, 10.0f, 0.0f));
        ++veces[Indice(e, e.ElegirEjecutor())];
    }
    EXPECT_EQ(veces[7] + veces[3], 200);
    EXPECT_GT(veces[7], veces[3]);
    EXPECT_GT(veces[3], 0);
    // A wall of one: whoever's second place in the shape is nearest the spot, or the next nearest.
    s.m_nTamanoBarrera = 1;
    for (CJugadorSim* j = e.m_aJugadores; j != e.m_aJugadores + e.m_nNumJugadores; ++j)
        j->CalcularPosicionesBase();
    const C3DPoint spot = e.m_aJugadores[6].m_vPosicionBase2 + C3DPoint(0.5f, 0.0f, 0.0f);
    std::set<int> vistos;
    for (int k = 0; k < 60; ++k) {
        Reanudacion(s, CSimulador::kTiroLibre, 0, spot);
        vistos.insert(Indice(e, e.ElegirEjecutor()));
    }
    ASSERT_GE(vistos.size(), 1u);
    EXPECT_TRUE(vistos.count(6)) << "the nearest";
    EXPECT_LE(vistos.size(), 2u);
    // The goalkeeper only within 5 m of the spot.
    for (float lejos : {4.0f, 6.0f}) {
        const C3DPoint g = e.m_aJugadores[0].m_vPosicionBase2 + C3DPoint(lejos, 0.0f, 0.0f);
        bool portero = false;
        for (int k = 0; k < 40; ++k) {
            Reanudacion(s, CSimulador::kTiroLibre, 0, g);
            portero = portero || e.ElegirEjecutor() == &e.m_aJugadores[0];
        }
        EXPECT_EQ(portero, lejos < 5.0f) << lejos;
    }
}

TEST(EjecutoresReanudacion, ColaDePenaltisEnElPartidoYEnLaTanda)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CEquipoSim& e = s.m_aEquipos[1];
    PonerLista(s, 1, 0, {5, 2, 5, -1, 40});  // a repeat and an index past the players count once / not
    // In the match the queue holds only its first: the first taker every time.
    s.m_nPeriodo = 1;
    for (int k = 0; k < 3; ++k) {
        Reanudacion(s, CSimulador::kPenalti, 1, C3DPoint(41.5f, 0.0f, 0.0f));
        EXPECT_EQ(Indice(e, e.ElegirEjecutor()), 5);
    }
    // A shoot-out: the list, then everyone else from the goalkeeper, one a kick; then round again.
    s.m_nPeriodo = 4;
    e.m_ColaEjecutores.clear();
    const int orden[] = {5, 2, 0, 1, 3, 4, 6, 7, 8, 9, 10, 5, 2};
    for (int esperado : orden) {
        Reanudacion(s, CSimulador::kPenalti, 1, C3DPoint(41.5f, 0.0f, 0.0f));
        CJugadorSim* j = e.ElegirEjecutor();
        EXPECT_EQ(Indice(e, j), esperado);
        EXPECT_EQ(j->m_bHaLanzado, 1);
    }
    // Somebody sent off since the queue was made is passed over.
    e.m_aJugadores[0].m_bFueraPartido = 1;
    e.m_ColaEjecutores.clear();
    s.m_nPeriodo = 4;
    Reanudacion(s, CSimulador::kPenalti, 1, C3DPoint(41.5f, 0.0f, 0.0f));
    EXPECT_EQ(Indice(e, e.ElegirEjecutor()), 5);
    EXPECT_EQ(Indice(e, e.ElegirEjecutor()), 2);
    EXPECT_EQ(Indice(e, e.ElegirEjecutor()), 1);
}

// With no listed taker a penalty in the match goes to the best outfield shooter (shooting and
// power), never to the goalkeeper, however well he shoots: he took every one and stood at the far
// end as play went on. In a shoot-out everyone kicks in turn, from the goalkeeper on.
TEST(EjecutoresReanudacion, SinListaElPenaltiDelPartidoNoLoTiraElPortero)
{
    struct Caso {
        const char* nombre;
        int mejor;         // the outfield man given the best shooting
        bool porteroMejor;  // the goalkeeper shoots better still
    };
    const Caso casos[] = {{"a forward shoots best", 9, false}, {"a defender shoots best", 2, false},
                          {"the goalkeeper shoots best of all", 7, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        CEquipoSim& e = s.m_aEquipos[1];
        PonerLista(s, 1, 0, {});
        for (int i = 0; i < e.m_nNumJugadores; ++i)
            e.m_aJugadores[i].m_nCualidad13 = e.m_aJugadores[i].m_nCualidad4 = 40;
        e.m_aJugadores[c.mejor].m_nCualidad13 = 80;
        if (c.porteroMejor)
            e.m_aJugadores[0].m_nCualidad13 = e.m_aJugadores[0].m_nCualidad4 = 99;
        s.m_nPeriodo = 1;
        for (int k = 0; k < 2; ++k) {
            Reanudacion(s, CSimulador::kPenalti, 1, C3DPoint(41.5f, 0.0f, 0.0f));
            EXPECT_EQ(Indice(e, e.ElegirEjecutor()), c.mejor);
        }
        s.m_nPeriodo = 4;
        e.m_ColaEjecutores.clear();
        for (int esperado = 0; esperado < 3; ++esperado) {
            Reanudacion(s, CSimulador::kPenalti, 1, C3DPoint(41.5f, 0.0f, 0.0f));
            EXPECT_EQ(Indice(e, e.ElegirEjecutor()), esperado) << "the shoot-out's kick " << esperado;
        }
    }
}

TEST(ColocacionBalonParado, LaBarreraSeFormaANueveConDosDelBalonPorTamano)
{
    // {wall size, the players in it in line order}. The made-up side's codes: slot 9 a centre
    // forward (the only key 2), slots 5, 6, 7, 8 and 10 key 1, the defence key 0.
    struct Caso {
        int barrera;
        std::vector<int> muro;
    };
    const Caso casos[] = {{1, {9}}, {2, {9, 5}}, {4, {9, 5, 6, 7}}, {7, {9, 5, 6, 7, 8, 10, 1}}};
    for (const Caso& c : casos)
        for (int periodo = 0; periodo < 2; ++periodo) {
            CPartidoPrueba p;
            CSimulador& s = *p.sim;
            s.m_nPeriodo = periodo;  // side 0 attacks +x in period 0, -x in period 1
            s.m_nTamanoBarrera = c.barrera;
            const float dir = periodo == 0 ? 1.0f : -1.0f;
            const C3DPoint spot(dir * 30.0f, 12.0f, 0.0f);
            Colocar(s, CSimulador::kTiroLibre, 0, spot);
            const CEquipoSim& d = s.m_aEquipos[1];
            const C3DPoint meta = s.m_pEjecutor->PorteriaRival();
            const float a = std::atan2(meta.y - spot.y, meta.x - spot.x);
            const C3DPoint q = spot + C3DPoint(std::cos(a), std::sin(a), 0.0f) * 9.2f;
            int enMuro = 0;
            for (int i = 0; i < d.m_nNumJugadores; ++i)
                enMuro += d.m_aJugadores[i].m_bEnBarrera;
            EXPECT_EQ(enMuro, c.barrera);
            for (size_t k = 0; k < c.muro.size(); ++k) {
                const CJugadorSim& j = d.m_aJugadores[c.muro[k]];
                EXPECT_EQ(j.m_bEnBarrera, 1) << c.barrera << " " << c.muro[k];
                EXPECT_EQ(j.m_nTipoAnimacion, 44);
                const float o = 0.65f * static_cast<float>(k) - 0.325f * static_cast<float>(c.barrera);
                EXPECT_NEAR(j.m_fX, q.x - std::sin(a) * o, 1e-3f) << "wall " << c.barrera << " place " << k;
                EXPECT_NEAR(j.m_fY, q.y + std::cos(a) * o, 1e-3f);
                // Facing the ball, or now and then (never the last) his back to it.
                const float hacia = std::atan2(spot.y - j.m_fY, spot.x - j.m_fX);
                const float giro = DiferenciaAngular(j.m_fRumbo, hacia);
                EXPECT_TRUE(giro < 1e-3f || (giro > 3.14f && k + 1 < c.muro.size())) << giro;
            }
            // Nobody else of the defending side nearer the spot than the wall.
            for (int i = 1; i < d.m_nNumJugadores; ++i) {
                if (!d.m_aJugadores[i].m_bEnBarrera) {
                    EXPECT_GE(d.m_aJugadores[i].Posicion().DistanciaXY(spot), 9.15f - 1e-3f) << i;
                }
            }
        }
}

TEST(ColocacionBalonParado, UnaFaltaSinBarreraDejaALosAtacantesEnJuego)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nPeriodo = 0;  // side 0 attacks +x
    s.m_nTamanoBarrera = 0;
    Reanudacion(s, CSimulador::kTiroLibre, 0, C3DPoint(-10.0f, 0.0f, 0.0f));
    s.m_pEjecutor = s.m_aEquipos[0].ElegirEjecutor();
    for (CEquipoSim& e : s.m_aEquipos)
        e.ColocarJugadores();
    // Two attackers waiting beyond the defence, one in his own half, one level with halfway.
    CEquipoSim& a = s.m_aEquipos[0];
    const CEquipoSim& d = s.m_aEquipos[1];
    int libres[4], n = 0;
    for (int i = 1; i < a.m_nNumJugadores && n < 4; ++i)
        if (&a.m_aJugadores[i] != s.m_pEjecutor)
            libres[n++] = i;
    ASSERT_EQ(n, 4);
    const float x[4] = {50.0f, 45.0f, -20.0f, 5.0f};
    for (int k = 0; k < 4; ++k)
        a.m_aJugadores[libres[k]].PonerPosicion(C3DPoint(x[k], 3.0f * static_cast<float>(k), 0.0f));
    float xs[11];
    int m = 0;
    for (int i = 0; i < d.m_nNumJugadores; ++i)
        xs[m++] = d.m_aJugadores[i].m_fX;
    std::sort(xs, xs + m, [](float u, float v) { return u > v; });
    ASSERT_LT(xs[1], 45.0f);
    ASSERT_GT(xs[1], 5.0f);
    for (CEquipoSim& e : s.m_aEquipos)
        e.PrepararReanudacion();
    // Those beyond the second-rearmost defender come back level with him; the others stay.
    const float esperado[4] = {xs[1], xs[1], -20.0f, 5.0f};
    for (int k = 0; k < 4; ++k) {
        const CJugadorSim& j = a.m_aJugadores[libres[k]];
        EXPECT_NEAR(j.m_fX, esperado[k], 1e-4f) << k;
        EXPECT_NEAR(j.m_vPuntoColocacion.x, k < 2 ? xs[1] : j.m_vPuntoColocacion.x, 1e-4f);
    }
    // With a wall the attackers are left where they are.
    s.m_nTamanoBarrera = 2;
    a.m_aJugadores[libres[0]].PonerPosicion(C3DPoint(50.0f, 0.0f, 0.0f));
    a.PrepararReanudacion();
    EXPECT_EQ(a.m_aJugadores[libres[0]].m_fX, 50.0f);
}

TEST(ColocacionBalonParado, PenaltiEnElPartidoYEnLaTanda)
{
    for (int periodo : {0, 1, 4})
        for (int lado = 0; lado < 2; ++lado) {
            CPartidoPrueba p;
            CSimulador& s = *p.sim;
            s.m_nPeriodo = periodo;
            const CJugadorSim& referencia = s.m_aEquipos[lado].m_aJugadores[0];
            const float meta = referencia.PorteriaRival().x;
            const C3DPoint spot(meta - (meta > 0.0f ? 11.0f : -11.0f), 0.0f, 0.0f);
            C3DPoint porteros[2];
            Reanudacion(s, CSimulador::kPenalti, lado, spot);
            s.m_pEjecutor = s.m_aEquipos[lado].ElegirEjecutor();
            for (CEquipoSim& e : s.m_aEquipos)
                e.ColocarJugadores();
            for (int k = 0; k < 2; ++k)
                porteros[k] = s.m_aEquipos[k].m_aJugadores[0].Posicion();
            for (CEquipoSim& e : s.m_aEquipos)
                e.PrepararReanudacion();
            const CJugadorSim* t = s.m_pEjecutor;
            for (int k = 0; k < 2; ++k) {
                const CEquipoSim& e = s.m_aEquipos[k];
                for (int i = 0; i < e.m_nNumJugadores; ++i) {
                    const CJugadorSim& j = e.m_aJugadores[i];
                    if (&j == t)
                        continue;
                    if (periodo == 4) {
                        if (i == 0 && k != lado) {
                            EXPECT_LT(j.Posicion().DistanciaXY(porteros[k]), 1e-4f) << "the keeper facing the kick";
                            continue;
                        }
                        EXPECT_LE(j.Posicion().DistanciaXY(C3DPoint()), 10.0f + 1e-4f) << k << " " << i;
                        EXPECT_LT(j.m_vPosicionBase.DistanciaXY(j.Posicion()), 1e-4f);
                        continue;
                    }
                    if (i == 0) {
                        EXPECT_LT(j.Posicion().DistanciaXY(porteros[k]), 1e-4f) << "goalkeepers are not moved";
                        continue;
                    }
                    EXPECT_GE(j.Posicion().DistanciaXY(t->Posicion()), 10.0f - 1e-3f) << k << " " << i;
                    EXPECT_GT(std::fabs(j.m_fX - meta), 16.6f) << "out of the area: side " << k << " player " << i;
                }
            }
        }
}

TEST(ColocacionBalonParado, CornerPrimerPaloCortoYMarcas)
{
    for (int periodo = 0; periodo < 2; ++periodo)
        for (float sy : {1.0f, -1.0f}) {
            CPartidoPrueba p;
            CSimulador& s = *p.sim;
            s.m_nPeriodo = periodo;
            const float dir = periodo == 0 ? 1.0f : -1.0f;  // side 0 attacks this way
            // The stoppage first (it gives the attackers their points), then the corner kick.
            Colocar(s, CSimulador::kSecCorner, 0, C3DPoint(dir * 52.5f, sy * 34.0f, 0.0f));
            s.m_nEstado = CSimulador::kSaqueCorner;
            for (CEquipoSim& e : s.m_aEquipos)
                e.ColocarJugadores();
            for (CEquipoSim& e : s.m_aEquipos)
                e.PrepararReanudacion();
            const CEquipoSim& d = s.m_aEquipos[1];
            const float propia = d.m_aJugadores[0].PropiaPorteria().x;
            int palo = 0, corto = 0;
            std::set<const CJugadorSim*> marcados;
            for (int i = 1; i < d.m_nNumJugadores; ++i) {
                const CJugadorSim& j = d.m_aJugadores[i];
                if (std::fabs(j.m_fX - (propia - 0.5f * dir)) < 1e-3f && std::fabs(j.m_fY - 3.4f * sy) < 1e-3f) {
                    ++palo;
                    EXPECT_TRUE(j.m_nDemarcacion == 2 || j.m_nDemarcacion == 3);
                }
                if (j.m_bEnBarrera) {
                    ++corto;
                    EXPECT_NEAR(j.m_fY, 25.0f * sy, 1.0f);
                    EXPECT_NEAR(j.m_fX, dir * (52.5f - 2.5f), 1.0f);
                }
                if (j.m_pMarcaReanudacion) {
                    EXPECT_TRUE(marcados.insert(j.m_pMarcaReanudacion).second) << "one marker an attacker";
                    EXPECT_NE(j.m_pMarcaReanudacion, &s.m_aEquipos[0].m_aJugadores[0]);
                }
                for (int k = i + 1; k < d.m_nNumJugadores; ++k)
                    EXPECT_GE(j.Posicion().DistanciaXY(d.m_aJugadores[k].Posicion()), 1.0f - 1e-3f) << i << " " << k;
            }
            EXPECT_EQ(palo, 1) << periodo << " " << sy;
            EXPECT_EQ(corto, 1);
            EXPECT_GE(marcados.size(), 3u) << "the attackers in the box are marked";
        }
}

}  // namespace
