// The engine's 3D value types: angle normalisation, point rotations and push-away, quaternions,
// matrices, boxes, planes and lines, each against values worked out by hand.
#include <cmath>

#include <gtest/gtest.h>

#include "esperas3d.h"
#include "platform/lienzo/3d/geometria.h"
#include "platform/lienzo/3d/objeto.h"

namespace {
constexpr float kTolGeo = 1e-4f;
}  // namespace

TEST(Geometria3D, NormalizarLlevaElAnguloAlIntervalo)
{
    struct {
        float entrada, esperado;
    } casos[] = {
        {0.5f, 0.5f},
        {4.0f, 4.0f - kDosPi3D},
        {-4.0f, -4.0f + kDosPi3D},
        {kPi3D, kPi3D},      // pi stays
        {-kPi3D, -kPi3D},    // and so does -pi
        {7.0f, 7.0f - kDosPi3D},
        {13.0f, 13.0f - 2.0f * kDosPi3D},
        {-13.0f, -13.0f + 2.0f * kDosPi3D},
        {3.0f * kPi3D + 0.1f, -kPi3D + 0.1f},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(ANGLE::Normalizar(c.entrada), c.esperado, kTolGeo) << c.entrada;
    ANGLE a(3.0f);
    a += 1.0f;
    EXPECT_NEAR(static_cast<float>(a), 4.0f - kDosPi3D, kTolGeo);
}

TEST(Geometria3D, DoPutAwayFromEmpujaHastaLaDistancia)
{
    struct {
        C3DPoint punto, ref;
        float distancia;
        C3DPoint esperado;
    } casos[] = {
        {{1, 0, 0}, {0, 0, 0}, 3.0f, {3, 0, 0}},     // too near: pushed out along the line
        {{0, 4, 0}, {0, 0, 0}, 3.0f, {0, 4, 0}},     // far enough: unchanged
        {{3, 4, 0}, {0, 0, 0}, 10.0f, {6, 8, 0}},    // 3-4-5 triangle doubled
        {{5, 5, 0}, {5, 5, 0}, 9.15f, {14.15f, 5, 0}},  // coincident: goes along +x
        {{2, 1, 0}, {1, 1, 0}, 0.5f, {2, 1, 0}},     // exactly beyond
    };
    for (const auto& c : casos) {
        C3DPoint p = c.punto;
        p.DoPutAwayFrom(c.ref, c.distancia);
        EsperaCerca3D(p, c.esperado.x, c.esperado.y, c.esperado.z, kTolGeo);
    }
}

TEST(Geometria3D, RotacionesDelPuntoYAnguloXY)
{
    const struct {
        const char* que;
        C3DPoint punto;
        void (C3DPoint::*girar)(float);
        float angulo;
        C3DPoint esperado;
    } casos[] = {
        {"XY", {1, 0, 0}, &C3DPoint::DoRotateXY, kPi3D / 2, {0, 1, 0}},
        {"XZ", {1, 0, 0}, &C3DPoint::DoRotateXZ, kPi3D / 2, {0, 0, 1}},
        {"YZ", {0, 1, 0}, &C3DPoint::DoRotateYZ, kPi3D / 2, {0, 0, 1}},
        // Raising (3, 4, 0) by 90 degrees puts it straight up, length kept.
        {"raised 90 degrees", {3, 4, 0}, &C3DPoint::DoRotateZ, kPi3D / 2, {0, 0, 5}},
        {"raised 45 degrees", {3, 4, 0}, &C3DPoint::DoRotateZ, std::atan2(1.0f, 1.0f),
         {3 * std::sqrt(0.5f), 4 * std::sqrt(0.5f), 5 * std::sqrt(0.5f)}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        C3DPoint p = c.punto;
        (p.*c.girar)(c.angulo);
        EsperaCerca3D(p, c.esperado.x, c.esperado.y, c.esperado.z, kTolGeo);
    }
    EXPECT_NEAR(C3DPoint(-1, 0, 0).AngleXY(), kPi3D, kTolGeo);
    EXPECT_NEAR(C3DPoint(0, -2, 0).AngleXY(), -kPi3D / 2, kTolGeo);
}

TEST(Geometria3D, CuaternionMatrizYSlerp)
{
    const Quat q = Quat::DesdeEje(C3DPoint(0, 0, 1), kPi3D / 2);
    EsperaCerca3D(q.Rota(C3DPoint(1, 0, 0)), 0, 1, 0, kTolGeo);
    // The matrix turns points exactly as the quaternion does.
    const C3DPoint v(0.3f, -2.0f, 1.5f);
    const Quat r = Quat::DesdeEje(C3DPoint(1, 2, 3), 0.7f);
    const C3DPoint a = r.Rota(v), b = v.Transforma(r.mat());
    EsperaCerca3D(b, a.x, a.y, a.z, kTolGeo);
    // And the quaternion read back from that matrix is the same rotation.
    const Quat r2 = Quat::DesdeMatriz(r.mat());
    EXPECT_NEAR(std::fabs(r2.Dot(r)), 1.0f, kTolGeo);
    // Half way from no turn to 90 degrees about z is 45 degrees.
    const Quat m = Quat::Slerp(Quat(), q, 0.5f);
    EsperaCerca3D(m.Rota(C3DPoint(1, 0, 0)), std::sqrt(0.5f), std::sqrt(0.5f), 0, kTolGeo);
    EXPECT_NEAR(m.Rumbo(), kPi3D / 4, kTolGeo);
    // Composition applies the right factor first.
    const Quat x90 = Quat::DesdeEje(C3DPoint(1, 0, 0), kPi3D / 2);
    EsperaCerca3D((q * x90).Rota(C3DPoint(0, 1, 0)), 0, 0, 1, kTolGeo);  // y -> z (x90), z stays (q)
}

TEST(Geometria3D, MatricesEnOrdenDeAplicacion)
{
    // Translate first, then turn 90 degrees about z: the origin ends at (0, 1, 0).
    const C3DMatrix m = C3DMatrix::Traslada(C3DPoint(1, 0, 0)) * C3DMatrix::RotacionZ(kPi3D / 2);
    EsperaCerca3D(C3DPoint().Transforma(m), 0, 1, 0, kTolGeo);
    EXPECT_NEAR(m.m(4, 2), 1.0f, kTolGeo);  // the translation row, turned
    // The object transform scales, turns, then moves; its inverse undoes it.
    const C3DMatrix o = C3DMatrix::Objeto(C3DPoint(5, -2, 1), C3DPoint(0, 0, kPi3D / 2), C3DPoint(2, 2, 3));
    EsperaCerca3D(C3DPoint(1, 0, 1).Transforma(o), 5, 0, 4, kTolGeo);
    C3DMatrix inv;
    ASSERT_TRUE(o.Inversa(inv));
    EsperaCerca3D(C3DPoint(5, 0, 4).Transforma(inv), 1, 0, 1, kTolGeo);
    EXPECT_FALSE(C3DMatrix::Escala(1, 0, 1).Inversa(inv));
}

TEST(Geometria3D, CajaVaciaYUnion)
{
    C3DBox c;
    EXPECT_TRUE(c.IsEmpty());
    EXPECT_FLOAT_EQ(c.vMin.x, 28672.0f);
    EXPECT_FLOAT_EQ(c.vMax.z, -28672.0f);
    c.Union(C3DBox());  // an empty box adds nothing
    EXPECT_TRUE(c.IsEmpty());
    c.Union(C3DBox(C3DPoint(1, 2, 3), C3DPoint(-1, 0, 5)));
    c.Union(C3DPoint(4, -1, 0));
    EsperaCerca3D(c.vMin, -1, -1, 0, kTolGeo);
    EsperaCerca3D(c.vMax, 4, 2, 5, kTolGeo);
    EXPECT_FALSE(c.IsEmpty());
    EXPECT_TRUE(c.Contiene(C3DPoint(0, 0, 1)));
    EXPECT_FALSE(c.Contiene(C3DPoint(0, 3, 1)));
    // A flat box (min equal to max on an axis) counts as empty.
    EXPECT_TRUE(C3DBox(C3DPoint(0, 0, 0), C3DPoint(1, 1, 0)).IsEmpty());
}

TEST(Geometria3D, PlanoYRectas)
{
    CPlano p;
    p.Create(C3DPoint(0, 0, 2), C3DPoint(0, 0, 1.5f));  // z = 1.5, normal up (made unit)
    EXPECT_NEAR(p.Distancia(C3DPoint(7, 3, 2)), 0.5f, kTolGeo);
    EXPECT_EQ(p.Sn(C3DPoint(0, 0, 2)), 1);
    EXPECT_EQ(p.Sn(C3DPoint(0, 0, 1)), -1);
    EXPECT_EQ(p.Sn(C3DPoint(9, 9, 1.5f)), 0);

    // The bounded line of a weight curve: from (1, 0.2) to (40, 0.9), held beyond.
    const C2DRectaAcotada curva(1.0f, 0.2f, 40.0f, 0.9f);
    EXPECT_NEAR(curva.y(20.0f), 0.2f + 19.0f / 39.0f * 0.7f, kTolGeo);
    EXPECT_NEAR(curva.y(0.0f), 0.2f, kTolGeo);
    EXPECT_NEAR(curva.y(55.0f), 0.9f, kTolGeo);
    const C2DRecta libre(1.0f, 0.2f, 39.0f, 0.7f);
    EXPECT_NEAR(libre.y(79.0f), 0.2f + 78.0f / 39.0f * 0.7f, kTolGeo);
    float x = 0, y = 0;
    ASSERT_TRUE(C2DRecta(0, 0, 1, 1).Intersecta(C2DRecta(0, 2, 1, -1), x, y));
    EXPECT_NEAR(x, 1.0f, kTolGeo);
    EXPECT_NEAR(y, 1.0f, kTolGeo);
    EXPECT_FALSE(C2DRecta(0, 0, 1, 1).Intersecta(C2DRecta(0, 2, 2, 2), x, y));

    // A line meets the vertical plane x = 2 at (2, 2, 0); a parallel one never does.
    CPlano vertical;
    vertical.Create(C3DPoint(1, 0, 0), C3DPoint(2, 0, 0));
    C3DPoint corte;
    ASSERT_TRUE(C3DRecta(C3DPoint(0, 0, 0), C3DPoint(1, 1, 0)).Intersecta(vertical, corte));
    EsperaCerca3D(corte, 2, 2, 0, kTolGeo);
    EXPECT_FALSE(C3DRecta(C3DPoint(0, 0, 0), C3DPoint(0, 1, 0)).Intersecta(vertical, corte));
}

namespace {
// A moving object of the program: its own per-tick step, called through the engine's slot.
class ObjetoQueCuenta : public CGFX3DMovingObject {
public:
    void Move() override
    {
        ++pasos;
        CGFX3DMovingObject::Move();
    }
    int pasos = 0;
};
}  // namespace

TEST(Objeto3D, PasoPorTickYEstadoSaneado)
{
    ObjetoQueCuenta o;
    CGFX3DMovingObject* base = &o;
    o.SetPosition(C3DPoint(1, 2, 0));
    o.SetVelocity(C3DPoint(0.5f, -0.25f, 0.1f));
    base->Move();
    base->Move();
    EXPECT_EQ(o.pasos, 2);
    EsperaCerca3D(o.GetPosition(), 2.0f, 1.5f, 0.2f, kTolGeo);
    EXPECT_FALSE(base->CheckRec());
    o.m_vVel.y = std::nanf("");
    o.m_vPos.z = INFINITY;
    EXPECT_TRUE(base->CheckRec());
    EsperaCerca3D(o.GetVelocity(), 0.5f, 0.0f, 0.1f, kTolGeo);
    EXPECT_EQ(o.GetPosition().z, 0.0f);
    base->ResetPosition();
    EXPECT_EQ(o.GetVelocity(), C3DPoint());
    EsperaCerca3D(o.GetPosition(), 2.0f, 1.5f, 0.0f, kTolGeo);
    o.SetAngle(4.0f);
    EXPECT_NEAR(o.GetAngle(), 4.0f - kDosPi3D, kTolGeo);
}
