// Values a match keeps between asks instead of working them out again each time: each must answer
// as if worked out afresh once whatever it was made of has changed.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "entorno_simulador.h"
#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/modelo.h"
#include "simulator/animacionessim.h"
#include "simulator/zonacampo.h"

namespace {

using simtest::CPartidoPrueba;

bool MismosBits(float a, float b)
{
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

bool MismosBits(const C3DPoint& a, const C3DPoint& b)
{
    return MismosBits(a.x, b.x) && MismosBits(a.y, b.y) && MismosBits(a.z, b.z);
}

// ---- the collision test's triangle boxes ---------------------------------------------------------

// A 2 m square upright in the plane x = 0 (y -1..1, z 0..2), two triangles; its second frame
// stands at x = 1.
bool CrearPared(CGFX3DModelo& m)
{
    std::vector<C3DPoint> p;
    for (float x : {0.0f, 1.0f}) {
        p.emplace_back(x, -1.0f, 0.0f);
        p.emplace_back(x, 1.0f, 0.0f);
        p.emplace_back(x, -1.0f, 2.0f);
        p.emplace_back(x, 1.0f, 2.0f);
    }
    const uint32_t ind[6] = {0, 1, 2, 1, 3, 2};
    return m.CreateDesdeDatos(2, 4, p.data(), ind, 2);
}

struct SBarrido {
    C3DPoint pos, vel;
};

struct SChoque {
    int tipo = -1;
    C3DPoint pos, vel;
    float t = -1.0f;
    int vertice = -1;
};

SChoque Barrer(const CGFX3DModelo& m, const SBarrido& b)
{
    SChoque c;
    c.pos = b.pos;
    c.vel = b.vel;
    c.tipo = m.CheckCrash(c.pos, 0.1f, c.vel, 0.5f, 0, &c.t, &c.vertice);
    return c;
}

TEST(ValoresGuardados, ElChoqueConUnModeloSigueCadaCambioDeSusVertices)
{
    const float kMedio = 1.5707964f;
    // The wall as first made is hit by a ball moving along +x through the origin's plane.
    const SBarrido kInicial{C3DPoint(-0.5f, 0.0f, 1.0f), C3DPoint(1.0f, 0.0f, 0.0f)};
    const float kRipple[4] = {0.0f, 0.5f, 1.0f, 0.5f};
    struct SCaso {
        const char* que;
        std::function<void(CGFX3DModelo&)> cambio;
        SBarrido barrido;  // hits the wall only as changed
    };
    const SCaso casos[] = {
        {"moved", [](CGFX3DModelo& m) { m.SetPosition(C3DPoint(3.0f, 0.0f, 0.0f)); },
         {C3DPoint(2.5f, 0.0f, 1.0f), C3DPoint(1.0f, 0.0f, 0.0f)}},
        {"turned a quarter about z (the plane y = 0)", [&](CGFX3DModelo& m) { m.SetDirection(0.0f, 0.0f, kMedio); },
         {C3DPoint(0.5f, -0.5f, 1.0f), C3DPoint(0.0f, 1.0f, 0.0f)}},
        {"scaled three times along y", [](CGFX3DModelo& m) { m.SetScale(1.0f, 3.0f, 1.0f); },
         {C3DPoint(-0.5f, 2.5f, 1.0f), C3DPoint(1.0f, 0.0f, 0.0f)}},
        {"its second frame (x = 1)", [](CGFX3DModelo& m) { m.SetFrame(1); },
         {C3DPoint(0.5f, 0.0f, 1.0f), C3DPoint(1.0f, 0.0f, 0.0f)}},
        {"carried by a matrix 2 m up", [](CGFX3DModelo& m) {
             C3DMatrix t;
             t.PonTraslacion(C3DPoint(0.0f, 0.0f, 2.0f));
             m.SetDirection(t);
         },
         {C3DPoint(-0.5f, 0.0f, 3.5f), C3DPoint(1.0f, 0.0f, 0.0f)}},
        // The corner (0, -1, 0) pushed 3 m along +x: near it the wall stands at x = 2.85.
        {"rippled 3 m along +x at one corner", [&](CGFX3DModelo& m) {
             m.AplicarFuncionOnda(0, kRipple, 2, 4, C3DPoint(3.0f, 0.0f, 0.0f));
         },
         {C3DPoint(2.0f, -0.95f, 0.05f), C3DPoint(1.0f, 0.0f, 0.0f)}},
    };
    for (const SCaso& c : casos) {
        CGFX3DModelo usado, nuevo;
        ASSERT_TRUE(CrearPared(usado) && CrearPared(nuevo)) << c.que;
        // The first one has answered a sweep (and kept its boxes) before the change.
        ASSERT_NE(Barrer(usado, kInicial).tipo, kChoqueNinguno) << c.que;
        ASSERT_EQ(Barrer(usado, c.barrido).tipo, kChoqueNinguno) << c.que << ": the case's sweep misses at first";
        c.cambio(usado);
        c.cambio(nuevo);
        for (const SBarrido& b : {c.barrido, kInicial}) {
            const SChoque u = Barrer(usado, b), n = Barrer(nuevo, b);
            EXPECT_EQ(u.tipo, n.tipo) << c.que;
            EXPECT_TRUE(MismosBits(u.pos, n.pos) && MismosBits(u.vel, n.vel) && MismosBits(u.t, n.t)) << c.que;
            EXPECT_EQ(u.vertice, n.vertice) << c.que;
        }
        EXPECT_NE(Barrer(usado, c.barrido).tipo, kChoqueNinguno) << c.que << ": hit where the change put it";
        // Back at rest: the first sweep as at first.
        CGFX3DModelo vuelta;
        ASSERT_TRUE(CrearPared(vuelta));
        usado.RestaurarVertices();
        usado.SetFrame(0);
        usado.SetPosition(C3DPoint());
        usado.SetDirection(0.0f, 0.0f, 0.0f);
        usado.SetScale(1.0f, 1.0f, 1.0f);
        const SChoque u = Barrer(usado, kInicial), v = Barrer(vuelta, kInicial);
        EXPECT_NE(u.tipo, kChoqueNinguno) << c.que;
        EXPECT_TRUE(u.tipo == v.tipo && MismosBits(u.pos, v.pos) && MismosBits(u.vel, v.vel) && MismosBits(u.t, v.t))
            << c.que;
    }
}

TEST(ValoresGuardados, UnBarridoLejosDeTodoElModeloNoChocaYUnModeloSinTriangulosTampoco)
{
    CGFX3DModelo m;
    ASSERT_TRUE(CrearPared(m));
    // Beside the wall's box on each axis by less than the radius: still tested (a hit) or not.
    struct SCaso {
        SBarrido b;
        bool choca;
    };
    const SCaso casos[] = {
        {{C3DPoint(-0.5f, 1.05f, 1.0f), C3DPoint(1.0f, 0.0f, 0.0f)}, true},    // grazing the edge y = 1
        {{C3DPoint(-0.5f, 1.2f, 1.0f), C3DPoint(1.0f, 0.0f, 0.0f)}, false},    // past it
        {{C3DPoint(-0.5f, 0.0f, 2.05f), C3DPoint(1.0f, 0.0f, 0.0f)}, true},    // grazing the top
        {{C3DPoint(-0.5f, 0.0f, 2.2f), C3DPoint(1.0f, 0.0f, 0.0f)}, false},
        {{C3DPoint(-0.5f, 0.0f, 1.0f), C3DPoint(0.3f, 0.0f, 0.0f)}, false},    // stops short
        {{C3DPoint(-30.0f, 20.0f, 1.0f), C3DPoint(1.0f, 0.0f, 0.0f)}, false},  // nowhere near
    };
    for (const SCaso& c : casos)
        EXPECT_EQ(Barrer(m, c.b).tipo != kChoqueNinguno, c.choca) << c.b.pos.x << " " << c.b.pos.y << " " << c.b.pos.z;
    CGFX3DModelo vacio;
    const C3DPoint p(0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(vacio.CreateDesdeDatos(1, 1, &p, nullptr, 0));
    EXPECT_EQ(Barrer(vacio, {C3DPoint(-0.05f, 0.0f, 0.0f), C3DPoint(0.1f, 0.0f, 0.0f)}).tipo, kChoqueNinguno);
}

// ---- the mesh's turn matrices --------------------------------------------------------------------

TEST(ValoresGuardados, LasMatricesDeLaMallaSonLasDeSuColocacionDeAhora)
{
    CGFX3DMallaElastica m;
    struct SPaso {
        const char* que;
        C3DPoint pos, ang, esc, inv;
    };
    const C3DPoint cero, uno(1.0f, 1.0f, 1.0f), lejos(10.0f, -4.0f, 0.5f);
    const C3DPoint giro(0.0f, 0.0f, 0.7f), giroMinimo(0.0f, 0.0f, std::nextafter(0.7f, 1.0f));
    const C3DPoint tresGiros(0.3f, -1.1f, 2.0f), chica(0.01f, 0.02f, 0.01f), chicaInv(100.0f, 50.0f, 100.0f);
    const SPaso pasos[] = {
        {"at rest", cero, cero, uno, uno},
        {"turned about z", cero, giro, uno, uno},
        {"the same turn again", cero, giro, uno, uno},
        {"moved only", lejos, giro, uno, uno},
        {"turned by the smallest step", lejos, giroMinimo, uno, uno},
        {"turned about x and y", lejos, tresGiros, uno, uno},
        {"scaled", lejos, tresGiros, chica, chicaInv},
        {"scaled back, turn kept", lejos, tresGiros, uno, uno},
        {"turned back to rest", lejos, cero, uno, uno},
        // A figure's contact searches turn its body another way and back between two asks: the
        // mesh keeps two placements, and each ask answers the placement of the moment.
        {"the turn of two steps before", lejos, tresGiros, uno, uno},
        {"at rest again", lejos, cero, uno, uno},
        {"the turn of two steps before, scaled", lejos, tresGiros, chica, chicaInv},
        {"a turn of long before", lejos, giro, uno, uno},
        {"at rest once more", lejos, cero, uno, uno},
        {"that turn again", lejos, giro, uno, uno},
    };
    const C3DPoint puntos[] = {C3DPoint(), C3DPoint(1.0f, 2.0f, 3.0f), C3DPoint(-0.25f, 40.0f, -7.5f)};
    for (const SPaso& p : pasos) {
        m.Posicion(p.pos);
        m.Orientacion(p.ang.x, p.ang.y, p.ang.z);
        m.Escala(p.esc, p.inv);
        C3DMatrix objeto = C3DMatrix::Escala(p.esc.x, p.esc.y, p.esc.z) * C3DMatrix::RotacionX(p.ang.x) *
                           C3DMatrix::RotacionY(p.ang.y) * C3DMatrix::RotacionZ(p.ang.z);
        objeto.PonTraslacion(p.pos);
        const C3DMatrix deshace =
            C3DMatrix::RotacionZ(-p.ang.z) * C3DMatrix::RotacionY(-p.ang.y) * C3DMatrix::RotacionX(-p.ang.x);
        const C3DMatrix mundo = m.MatrizMundo();
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 4; ++k)
                ASSERT_TRUE(MismosBits(mundo.e[i][k], objeto.e[i][k])) << p.que << " " << i << "," << k;
        // A mesh placed so at once (nothing kept from before) answers the same.
        CGFX3DMallaElastica nueva;
        nueva.Posicion(p.pos);
        nueva.Orientacion(p.ang.x, p.ang.y, p.ang.z);
        nueva.Escala(p.esc, p.inv);
        for (const C3DPoint& q : puntos) {
            EXPECT_TRUE(MismosBits(m.ModeloAMundo(q), q.Transforma(objeto))) << p.que;
            EXPECT_TRUE(MismosBits(m.ModeloAMundo(q), nueva.ModeloAMundo(q))) << p.que;
            const C3DPoint d = (q - p.pos).TransformaVector(deshace);
            EXPECT_TRUE(MismosBits(m.MundoAModelo(q), C3DPoint(d.x * p.inv.x, d.y * p.inv.y, d.z * p.inv.z))) << p.que;
            EXPECT_TRUE(MismosBits(m.MundoAModelo(q), nueva.MundoAModelo(q))) << p.que;
            // There and back.
            EXPECT_NEAR(m.MundoAModelo(m.ModeloAMundo(q)).y, q.y, 1e-2f) << p.que;
        }
    }
}

// The scale-and-turn matrix and the turns undone, against the full products, bit for bit: turned
// about z alone (the short way) and not, with signed zeros, negative and zero scales.
TEST(ValoresGuardados, LaMatrizDeUnGiroSoloEnZEsLaDelProductoEntero)
{
    const float ceroNeg = -0.0f;
    const float zs[] = {0.0f, ceroNeg, 1.5707964f, -3.1415927f, 1e-30f, 0.7f, 2.5f, -1.2e6f};
    const C3DPoint escalas[] = {C3DPoint(1.0f, 1.0f, 1.0f), C3DPoint(0.01f, 0.02f, 0.03f), C3DPoint(-1.0f, 2.0f, -0.5f),
                                C3DPoint(0.0f, ceroNeg, 1.0f), C3DPoint(1e30f, 1e-30f, 3.0f)};
    const float xys[] = {0.0f, ceroNeg, 0.3f};
    int cortos = 0;
    for (float ax : xys)
        for (float ay : xys)
            for (float az : zs)
                for (const C3DPoint& esc : escalas) {
                    const C3DPoint ang(ax, ay, az);
                    const C3DMatrix entero = C3DMatrix::Escala(esc.x, esc.y, esc.z) * C3DMatrix::RotacionX(ax) *
                                             C3DMatrix::RotacionY(ay) * C3DMatrix::RotacionZ(az);
                    const C3DMatrix corto = C3DMatrix::EscalaGiro(ang, esc);
                    for (int i = 0; i < 4; ++i)
                        for (int k = 0; k < 4; ++k)
                            ASSERT_TRUE(MismosBits(corto.e[i][k], entero.e[i][k]))
                                << ax << " " << ay << " " << az << " scale " << esc.x << " " << esc.y << " " << esc.z
                                << " at " << i << "," << k << ": " << corto.e[i][k] << " vs " << entero.e[i][k];
                    // The turns undone, through a mesh so turned.
                    CGFX3DMallaElastica m;
                    m.Orientacion(ax, ay, az);
                    const C3DMatrix deshace =
                        C3DMatrix::RotacionZ(-az) * C3DMatrix::RotacionY(-ay) * C3DMatrix::RotacionX(-ax);
                    const C3DPoint q(3.0f, -2.0f, 0.5f);
                    ASSERT_TRUE(MismosBits(m.MundoAModelo(q), q.TransformaVector(deshace))) << ax << " " << ay << " " << az;
                    cortos += ax == 0.0f && ay == 0.0f ? 1 : 0;
                }
    EXPECT_GT(cortos, 0);
}

// ---- a figure's clip ---------------------------------------------------------------------------

class CAnimacionSimDerivada : public CAnimacionSim {};

TEST(ValoresGuardados, ElClipDelConjuntoSeReconocePorSuClaseYPorHerencia)
{
    CAnimacion otra;
    CAnimacionSim propia;
    CAnimacionSimDerivada derivada;
    struct SCaso {
        CAnimacion* a;
        CAnimacionSim* esperado;
    };
    const SCaso casos[] = {{nullptr, nullptr}, {&otra, nullptr}, {&propia, &propia}, {&derivada, &derivada}};
    for (const SCaso& c : casos)
        EXPECT_EQ(ComoAnimacionSim(c.a), c.esperado);
}

// ---- the pitch zones ---------------------------------------------------------------------------

TEST(ValoresGuardados, LasZonasDeUnPuntoSonLasQueLoContienenEnCadaCampo)
{
    const struct {
        float L, W;
    } campos[] = {{52.5f, 35.0f}, {45.0f, 30.0f}, {60.0f, 45.0f}, {52.5f, 35.0f}};
    for (const auto& c : campos) {
        CZonaCampo::Inicializar(c.L, c.W);
        std::vector<float> xs, ys;
        for (float v = -c.L - 3.0f; v <= c.L + 3.0f; v += 0.75f)
            xs.push_back(v);
        for (float v = -c.W - 3.0f; v <= c.W + 3.0f; v += 0.75f)
            ys.push_back(v);
        // Every zone's edges, widened, and the floats either side of them.
        for (int z = 0; z < CZonaCampo::kNumZonas; ++z) {
            const C3DPoint ce = CZonaCampo::Centro(z), mi = CZonaCampo::Mitad(z);
            for (float s : {-1.0f, 1.0f}) {
                const float bx = ce.x + s * (mi.x + CZonaCampo::kMargen), by = ce.y + s * (mi.y + CZonaCampo::kMargen);
                for (float e : {bx, std::nextafter(bx, -1000.0f), std::nextafter(bx, 1000.0f)})
                    xs.push_back(e);
                for (float e : {by, std::nextafter(by, -1000.0f), std::nextafter(by, 1000.0f)})
                    ys.push_back(e);
            }
        }
        int enVarias = 0;
        for (float x : xs)
            for (float y : ys) {
                uint32_t esperado = 0;
                for (int z = 0; z < CZonaCampo::kNumZonas; ++z) {
                    CZonaCampo zona;
                    zona.m_nZona = z;
                    if (zona.Contiene(C3DPoint(x, y, 0.0f)))
                        esperado |= 1u << z;
                }
                ASSERT_EQ(CZonaCampo::ZonasQueContienen(x, y), esperado) << c.L << " " << x << " " << y;
                // Both asked at once, on the pitch and off it (where the zone is the clamped point's).
                uint32_t zonas = 0;
                CZonaCampo buscada;
                ASSERT_EQ(CZonaCampo::ZonaYZonas(x, y, zonas), buscada.Buscar(x, y).m_nZona) << x << " " << y;
                ASSERT_EQ(zonas, esperado) << x << " " << y;
                enVarias += std::popcount(esperado) > 1 ? 1 : 0;
            }
        EXPECT_GT(enVarias, 0) << "the zones overlap by the margin";
        // The zone a point is in: the first that holds it once clamped to the pitch.
        CZonaCampo zona;
        EXPECT_EQ(zona.Buscar(5.0f, 30.0f).m_nZona, 2);
        EXPECT_EQ(zona.Buscar(0.5f, 30.0f).m_nZona, 1) << "zone 1 widened reaches x = 2";
        EXPECT_EQ(zona.Buscar(-c.L - 10.0f, -c.W - 10.0f).m_nZona, 16);
        EXPECT_EQ(zona.Buscar(c.L - 1.0f, -5.0f).m_nZona, 15);
    }
}

// ---- the ball's prediction -----------------------------------------------------------------------

// Both matches in play with the ball free at (-10, 4), then set as a case says.
void EnJuegoConElBalon(CPartidoPrueba& a, CPartidoPrueba& b, const std::function<void(CSimulador&)>& poner)
{
    for (CSimulador* s : {a.sim.get(), b.sim.get()}) {
        s->m_nEstado = CSimulador::kJuego;
        s->m_Balon.SoltarPoseedor();
        s->m_Balon.ColocarEn(C3DPoint(-10.0f, 4.0f, 0.0f));
        poner(*s);
    }
}

TEST(ValoresGuardados, ElSitioPrevistoDelBalonEsElDeLaRespuestaCompleta)
{
    struct SCaso {
        const char* que;
        std::function<void(CSimulador&)> poner;
    };
    const SCaso casos[] = {
        {"rolling", [](CSimulador& s) { s.m_Balon.Lanzar(C3DPoint(6.0f, -2.0f, 0.0f), 0.0f); }},
        {"lofted with curl", [](CSimulador& s) { s.m_Balon.Lanzar(C3DPoint(14.0f, 3.0f, 9.0f), 0.4f); }},
        {"at rest", [](CSimulador& s) { s.m_Balon.PonerBloqueo(0); }},
        {"at a player's feet", [](CSimulador& s) { s.m_Balon.PonerPoseedor(&s.m_aEquipos[0].m_aJugadores[6]); }},
        // The flight's prediction is still there when he takes the ball: his run counts, not it.
        {"taken from a flight", [](CSimulador& s) {
             s.m_Balon.Lanzar(C3DPoint(6.0f, -2.0f, 0.0f), 0.0f);
             s.m_Balon.PosicionPrevistaCompleta(100);
             s.m_Balon.PonerPoseedor(&s.m_aEquipos[0].m_aJugadores[6]);
         }},
        {"guided along a set path", [](CSimulador& s) { s.m_Balon.GuiarHacia(12, C3DPoint(1.0f, 0.5f, 0.0f)); }},
    };
    // Asked out of order, beyond what is predicted and before the start, as the players ask.
    const int ticks[] = {0, 5, 3, 40, 10, 1, 120, -2, 239, 300, 60, 2};
    for (const SCaso& c : casos) {
        CPartidoPrueba a, b;
        EnJuegoConElBalon(a, b, c.poner);
        for (int n : ticks) {
            const C3DPoint rapido = a.sim->m_Balon.PosicionPrevista(n);
            const C3DPoint completo = b.sim->m_Balon.PosicionPrevistaCompleta(n);
            EXPECT_TRUE(MismosBits(rapido, completo)) << c.que << " at " << n;
        }
        // A tick on (the prediction moves up one), then again.
        a.sim->m_Balon.AvanzarPrediccion();
        b.sim->m_Balon.AvanzarPrediccion();
        for (int n : ticks)
            EXPECT_TRUE(MismosBits(a.sim->m_Balon.PosicionPrevista(n), b.sim->m_Balon.PosicionPrevistaCompleta(n)))
                << c.que << " a tick on, at " << n;
    }
}

// The nearest tick of the ball to a point, read straight from the predicted ticks, against the
// same search through the full answer of each tick (EstadoPrevisto): rolling to rest inside the
// window, lofted, slow enough to stop at once, at rest and at a player's feet.
int TickMasCercanoPorEstados(CBalon& b, const C3DPoint& p, C3DPoint& pos)
{
    if (b.Parado() || (b.m_pPoseedor && b.m_pPoseedor == b.m_pUltimoToque)) {
        pos = b.m_vPos;
        return 0;
    }
    float anterior = b.EstadoPrevisto(0).pos.DistanciaXY(p);
    for (int n = 0; n + 1 < kTicksPrediccion; ++n) {
        const float d = b.EstadoPrevisto(n + 1).pos.DistanciaXY(p);
        if (d >= anterior) {
            pos = b.EstadoPrevisto(n).pos;
            return n;
        }
        anterior = d;
    }
    pos = b.EstadoPrevisto(kTicksPrediccion - 1).pos;
    return kTicksPrediccion - 1;
}

TEST(ValoresGuardados, ElTickMasCercanoDelBalonEsElDeSusEstadosPrevistos)
{
    struct SCaso {
        const char* que;
        std::function<void(CSimulador&)> poner;
    };
    const SCaso casos[] = {
        {"rolling to rest", [](CSimulador& s) { s.m_Balon.Lanzar(C3DPoint(2.0f, 1.0f, 0.0f), 0.0f); }},
        {"lofted with curl", [](CSimulador& s) { s.m_Balon.Lanzar(C3DPoint(14.0f, 3.0f, 9.0f), 0.4f); }},
        {"hardly rolling", [](CSimulador& s) { s.m_Balon.Lanzar(C3DPoint(0.05f, 0.0f, 0.0f), 0.0f); }},
        {"at rest", [](CSimulador& s) { s.m_Balon.PonerBloqueo(0); }},
        {"at a player's feet", [](CSimulador& s) { s.m_Balon.PonerPoseedor(&s.m_aEquipos[0].m_aJugadores[6]); }},
    };
    // Ahead of the ball, beside its way, behind it and far past where a slow ball stops.
    const C3DPoint puntos[] = {C3DPoint(-4.0f, 6.0f, 0.0f), C3DPoint(-10.0f, 4.0f, 0.0f), C3DPoint(-30.0f, -3.0f, 0.0f),
                               C3DPoint(30.0f, 20.0f, 0.0f), C3DPoint(-9.9f, 4.0f, 0.0f)};
    for (const SCaso& c : casos) {
        CPartidoPrueba a, b;
        EnJuegoConElBalon(a, b, c.poner);
        for (int vuelta = 0; vuelta < 2; ++vuelta) {
            for (const C3DPoint& p : puntos) {
                C3DPoint directo, porEstados;
                const int n = a.sim->m_Balon.TickMasCercano(p, directo);
                EXPECT_EQ(n, TickMasCercanoPorEstados(b.sim->m_Balon, p, porEstados)) << c.que;
                EXPECT_TRUE(MismosBits(directo, porEstados)) << c.que;
            }
            // Forty ticks on, the prediction moved up as the match moves it.
            for (int t = 0; t < 40; ++t) {
                a.sim->m_Balon.AvanzarPrediccion();
                b.sim->m_Balon.AvanzarPrediccion();
            }
        }
    }
}

// Points as far from two running ticks of the ball as their rounding lets them be: their squared
// distances may differ by a unit in the last place while the distances round alike, and the
// nearest tick is then the first of the two (its distance no longer falls). Rolling and lofted,
// free and at a player's feet.
TEST(ValoresGuardados, ElTickMasCercanoDelBalonDesempataComoSusDistancias)
{
    const std::function<void(CSimulador&)> casos[] = {
        [](CSimulador& s) { s.m_Balon.Lanzar(C3DPoint(9.0f, 2.0f, 0.0f), 0.0f); },
        [](CSimulador& s) { s.m_Balon.Lanzar(C3DPoint(14.0f, 3.0f, 9.0f), 0.4f); },
        [](CSimulador& s) { s.m_Balon.PonerPoseedor(&s.m_aEquipos[0].m_aJugadores[6]); },
    };
    int empates = 0;
    for (const auto& poner : casos) {
        CPartidoPrueba a, b;
        EnJuegoConElBalon(a, b, poner);
        for (int k = 1; k < 30; ++k) {
            const C3DPoint u = b.sim->m_Balon.PosicionPrevista(k), v = b.sim->m_Balon.PosicionPrevista(k + 1);
            const C3DPoint medio((u.x + v.x) / 2.0f, (u.y + v.y) / 2.0f, 0.0f);
            const float dx = v.x - u.x, dy = v.y - u.y, l = std::sqrt(dx * dx + dy * dy);
            if (l <= 0.0f)
                continue;
            for (float h : {0.7f, 2.3f, 5.1f, 11.0f}) {
                for (int paso = -4; paso <= 4; ++paso) {
                    C3DPoint p(medio.x - dy / l * h, medio.y + dx / l * h, 0.0f);
                    for (int i = 0; i < std::abs(paso); ++i)
                        p.x = std::nextafter(p.x, paso > 0 ? 1e9f : -1e9f);
                    const float du = u.DistanciaXY(p), dv = v.DistanciaXY(p);
                    const C3DPoint eu = u - p, ev = v - p;
                    if (du == dv && ev.x * ev.x + ev.y * ev.y < eu.x * eu.x + eu.y * eu.y)
                        ++empates;
                    C3DPoint directo, porEstados;
                    const int n = a.sim->m_Balon.TickMasCercano(p, directo);
                    ASSERT_EQ(n, TickMasCercanoPorEstados(b.sim->m_Balon, p, porEstados)) << k << " " << h << " " << paso;
                    EXPECT_TRUE(MismosBits(directo, porEstados)) << k << " " << h << " " << paso;
                }
            }
        }
    }
    // The points held such pairs: the rule was asked.
    EXPECT_GT(empates, 0);
}

// ---- the team's headings -----------------------------------------------------------------------

float RumboEsperado(const C3DPoint& desde, const C3DPoint& hasta)
{
    return AnguloDesdeVector(hasta.x - desde.x, hasta.y - desde.y);
}

float RumboVuelta(const C3DPoint& desde, const C3DPoint& hasta)
{
    // The heading the other end worked out, turned a half turn.
    return NormalizarAnguloJugador(RumboEsperado(hasta, desde) + 3.1415927f);
}

TEST(ValoresGuardados, LosRumbosDelEquipoSonLosDeSuUltimaCuentaHastaLaSiguiente)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nPeriodo = 0;
    s.m_nEstado = CSimulador::kJuego;
    for (int lado = 0; lado < 2; ++lado)
        for (int i = 0; i < 11; ++i) {
            const float x = (lado ? 1.0f : -1.0f) * (4.0f + 3.5f * static_cast<float>(i));
            s.m_aEquipos[lado].m_aJugadores[i].PonerPosicion(C3DPoint(x, static_cast<float>(2 * i - 9), 0.0f));
        }
    s.m_Balon.SoltarPoseedor();
    s.m_Balon.ColocarEn(C3DPoint(3.0f, -2.0f, 0.0f));
    s.m_Balon.PonerBloqueo(0);
    CEquipoSim* e = s.m_aEquipos;
    // Never reckoned: nothing, and out of range nothing either.
    CJugadorSim solo;
    EXPECT_EQ(solo.RumboA(3), 0.0f);
    EXPECT_EQ(solo.RumboBalon(), 0.0f);
    e[0].RecalcularTactica();
    e[1].RecalcularTactica();
    EXPECT_EQ(e[0].m_aJugadores[2].RumboA(-1), 0.0f);
    EXPECT_EQ(e[0].m_aJugadores[2].RumboA(22), 0.0f);
    // Where everyone stood at the reckoning.
    C3DPoint antes[22];
    for (int g = 0; g < 22; ++g)
        antes[g] = e[g / 11].m_aJugadores[g % 11].Posicion();
    const C3DPoint balonAntes = s.m_Balon.m_vPos;
    // Then some move: a heading stays the reckoning's until that side reckons again.
    for (int g : {0, 1, 5, 13, 20})
        e[g / 11].m_aJugadores[g % 11].PonerPosicion(C3DPoint(0.5f * static_cast<float>(g), 20.0f, 0.0f));
    s.m_Balon.ColocarEn(C3DPoint(-20.0f, 10.0f, 0.0f));
    struct SPar {
        int a, b;
        bool calculaA;  // a's side worked the pair out from a (else from b, turned)
    };
    const SPar pares[] = {
        {1, 5, true},    // side 0, lower index first
        {5, 1, false},   // side 0, from the higher index
        {13, 20, true},  // side 1
        {20, 13, false},
        {5, 13, true},   // across: side 0 works them out
        {13, 5, false},
        {0, 21, true},
        {21, 0, false},
    };
    auto comprobar = [&](const C3DPoint* pos, const char* cuando) {
        for (const SPar& par : pares) {
            const CJugadorSim& j = e[par.a / 11].m_aJugadores[par.a % 11];
            const float esperado = par.calculaA ? RumboEsperado(pos[par.a], pos[par.b]) : RumboVuelta(pos[par.a], pos[par.b]);
            EXPECT_TRUE(MismosBits(j.RumboA(par.b), esperado)) << cuando << ": " << par.a << " to " << par.b;
        }
    };
    comprobar(antes, "moved since the reckoning");
    const CJugadorSim& j5 = e[0].m_aJugadores[5];
    EXPECT_TRUE(MismosBits(j5.RumboBalon(), RumboEsperado(antes[5], balonAntes)));
    EXPECT_TRUE(MismosBits(j5.RumboPorteriaRival(), RumboEsperado(antes[5], j5.PorteriaRival())));
    EXPECT_TRUE(MismosBits(j5.RumboPorteriaPropia(), RumboEsperado(antes[5], j5.PropiaPorteria())));
    // Side 0 reckons again: its own pairs and the cross pairs follow; side 1's own pairs do not.
    e[0].RecalcularTactica();
    C3DPoint ahora[22];
    for (int g = 0; g < 22; ++g)
        ahora[g] = e[g / 11].m_aJugadores[g % 11].Posicion();
    for (const SPar& par : pares)
        if (par.a >= 11 && par.b >= 11) {
            // Side 1's own pairs: as they stood at its last reckoning.
            const CJugadorSim& j = e[1].m_aJugadores[par.a % 11];
            const float esperado = par.calculaA ? RumboEsperado(antes[par.a], antes[par.b]) : RumboVuelta(antes[par.a], antes[par.b]);
            EXPECT_TRUE(MismosBits(j.RumboA(par.b), esperado)) << par.a << " to " << par.b;
        }
    for (const SPar& par : pares) {
        if (par.a >= 11 && par.b >= 11)
            continue;
        const CJugadorSim& j = e[par.a / 11].m_aJugadores[par.a % 11];
        const float esperado = par.calculaA ? RumboEsperado(ahora[par.a], ahora[par.b]) : RumboVuelta(ahora[par.a], ahora[par.b]);
        EXPECT_TRUE(MismosBits(j.RumboA(par.b), esperado)) << "after side 0's reckoning: " << par.a << " to " << par.b;
        EXPECT_FALSE(MismosBits(j.RumboA(par.b), par.calculaA ? RumboEsperado(antes[par.a], antes[par.b])
                                                               : RumboVuelta(antes[par.a], antes[par.b])))
            << par.a << " to " << par.b << " moved";
    }
    EXPECT_TRUE(MismosBits(j5.RumboBalon(), RumboEsperado(ahora[5], s.m_Balon.m_vPos)));
    e[1].RecalcularTactica();
    comprobar(ahora, "both reckoned again");
}

}  // namespace
