// Skinned meshes and rigid models: two-bone skinning against hand-computed vertices, the gesture
// piece, the vertex cache, model and world conversion, the shadow and the view test; the model's
// sphere collision table (post, net, miss, the earlier of two hits, an edge, the nearest vertex),
// the ripple, and both assets' round trips with damaged files refused.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "danos3d.h"
#include "esperas3d.h"
#include "lienzo_carpetatemporal.h"
#include "platform/lienzo/3d/contenedor.h"
#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/modelo.h"

namespace {
constexpr float kTolMalla = 1e-3f;

// Two bones: the pelvis and a bone 50 cm above it.
void EsqueletoDosHuesos(CEsqueleto& e)
{
    SHuesoDef h[2];
    h[1].nPadre = 0;
    h[1].vOffset = C3DPoint(0, 0, 50);
    ASSERT_TRUE(e.CreateDesdeHuesos(h, 2, 30, 500, 6));
}

SVerticePiel VerticePielPrueba(float x, float y, float z, int h0, int h1, float peso)
{
    SVerticePiel v;
    v.vPos = C3DPoint(x, y, z);
    v.vNormal = C3DPoint(0, 0, 1);
    v.nHueso[0] = static_cast<uint8_t>(h0);
    v.nHueso[1] = static_cast<uint8_t>(h1);
    v.fPeso = peso;
    return v;
}

// v0 follows bone 1 alone, v1 the pelvis alone, v2 both halves; two submodels.
void MallaDosHuesos(CGFX3DMallaElastica& m)
{
    const SVerticePiel v[3] = {VerticePielPrueba(0, 0, 100, 1, 1, 1.0f), VerticePielPrueba(5, 0, 0, 0, 0, 1.0f),
                               VerticePielPrueba(0, 10, 50, 0, 1, 0.5f)};
    const uint32_t tris[6] = {0, 1, 2, 2, 1, 0};
    SSubmodelo s[2];
    std::strcpy(s[0].szNombre, "Piel ");
    s[0].nNum = 1;
    std::strcpy(s[1].szNombre, "Cabeza");
    s[1].nPrimero = 1;
    s[1].nNum = 1;
    ASSERT_TRUE(m.CreateDesdeDatos(v, 3, tris, 2, s, 2, C3DPoint(0, 0, 0)));
}

// A square of 2 x 2 m in the plane x = x0: y from -1 to 1, z from 0 to 2.
void CuadradoPoste(std::vector<C3DPoint>& p, std::vector<uint32_t>& t, float x0)
{
    const uint32_t b = static_cast<uint32_t>(p.size());
    p.insert(p.end(), {C3DPoint(x0, -1, 0), C3DPoint(x0, 1, 0), C3DPoint(x0, 1, 2), C3DPoint(x0, -1, 2)});
    t.insert(t.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
}
}  // namespace

TEST(Malla3D, PielDeDosHuesosComoALaMano)
{
    CEsqueleto e;
    EsqueletoDosHuesos(e);
    CGFX3DMallaElastica m;
    MallaDosHuesos(m);
    m.SetEsqueleto(&e);
    e.SetPosPelvis(C3DPoint(10, 0, 0));
    e.SetQuaternion(1, Quat::DesdeEje(C3DPoint(1, 0, 0), kPi3D / 2));
    e.CalcVPosQuatAbs();
    m.Deforma();
    const std::vector<SVertice3D>& v = m.GetVertices();
    ASSERT_EQ(v.size(), 3u);
    // v0: bone 1 at (10, 0, 50) turns its 50 cm upward offset to -y.
    EsperaCerca3D(v[0], 10, -50, 50, kTolMalla);
    EXPECT_NEAR(v[0].ny, -1.0f, kTolMalla);
    // v1: the pelvis only moves it by (10, 0, 0).
    EsperaCerca3D(v[1], 15, 0, 0, kTolMalla);
    // v2: half (10, 10, 50) from the pelvis, half (10, 0, 60) from bone 1.
    EsperaCerca3D(v[2], 10, 5, 55, kTolMalla);

    // The gesture piece replaces the vertices that follow bone 1 alone (v0):
    // its offset (0, 0, 10) counts three quarters.
    CGFX3DAnimacionPieza pieza;
    const C3DPoint offsets[2] = {C3DPoint(0, 0, 0), C3DPoint(0, 0, 10)};  // one base, two frames, one vertex
    ASSERT_TRUE(pieza.AnyadeAnimacionDesdeDatos(1, 2, 1, offsets));
    CGFX3DAnimacionPieza dosVertices;
    const C3DPoint dos[2] = {C3DPoint(), C3DPoint()};
    ASSERT_TRUE(dosVertices.AnyadeAnimacionDesdeDatos(1, 1, 2, dos));
    EXPECT_FALSE(m.SustituyePieza(1, &dosVertices));  // the head piece holds one vertex, not two
    ASSERT_TRUE(m.SustituyePieza(1, &pieza));
    m.PonValorPieza(0.75f);
    pieza.SetEstado(0, 0, 1);
    m.Deforma();
    EsperaCerca3D(m.GetVertices()[0], 10, -57.5f, 50, kTolMalla);
    pieza.SetEstado(0, 0, 2);  // frames wrap: frame 0, no offset
    m.Deforma();
    EsperaCerca3D(m.GetVertices()[0], 10, -50, 50, kTolMalla);

    // Submodels by name, textures by submodel.
    EXPECT_EQ(m.NumeroSubmodelo("Piel "), 0);
    EXPECT_EQ(m.NumeroSubmodelo("cabeza"), 1);
    EXPECT_EQ(m.NumeroSubmodelo("Ropa"), -1);
    EXPECT_FALSE(m.PonTexturaSubmodelo("Dorsal", nullptr));
    EXPECT_TRUE(m.PonTexturaSubmodelo("Cabeza", nullptr, 3));
    EXPECT_EQ(m.MaterialSubmodelo(1), 3);
}

TEST(Malla3D, CacheDeVerticesCompartidaPorLasCopias)
{
    CEsqueleto e;
    EsqueletoDosHuesos(e);
    CGFX3DMallaElastica comun;
    MallaDosHuesos(comun);
    comun.SetEsqueleto(&e);
    comun.ConfiguraCache(2);
    for (int k = 0; k < 3; ++k) {  // the third capture is beyond the frames asked
        e.SetPosPelvis(C3DPoint(static_cast<float>(k), 0, 0));
        e.CalcVPosQuatAbs();
        comun.CapturaEstadoCache();
    }
    EXPECT_EQ(comun.FrameCache(0), nullptr);  // not closed yet
    comun.CierraCache();
    CGFX3DMallaElastica figura;
    ASSERT_TRUE(figura.Create(comun));
    EXPECT_EQ(figura.GetEsqueleto(), nullptr);
    ASSERT_TRUE(figura.UsaCache(3));  // frame 3 of a two-frame cache is frame 1
    EsperaCerca3D(figura.GetVertices()[1], 6, 0, 0, kTolMalla);
    ASSERT_TRUE(figura.UsaCache(0));
    EsperaCerca3D(figura.GetVertices()[1], 5, 0, 0, kTolMalla);
}

TEST(Malla3D, MundoModeloSombraYVisibilidad)
{
    CGFX3DMallaElastica m;
    MallaDosHuesos(m);
    m.Escala(C3DPoint(0.01f, 0.01f, 0.01f), C3DPoint(100, 100, 100));
    m.Orientacion(0, 0, kPi3D / 2);  // heading 0: the figure faces +x
    m.Posicion(C3DPoint(5, 5, 0));
    m.LimpiaMovida();
    m.Posicion(C3DPoint(5, 5, 0));
    EXPECT_FALSE(m.Movida());  // the same position does not move the mesh
    m.Escala(C3DPoint(0.01f, 0.01f, 0.01f), C3DPoint(100, 100, 100));
    EXPECT_FALSE(m.Movida());
    // One metre ahead of the figure (100 cm along -y in model space).
    EsperaCerca3D(m.ModeloAMundo(C3DPoint(0, -100, 0)), 6, 5, 0, kTolMalla);
    EsperaCerca3D(m.MundoAModelo(C3DPoint(6, 5, 1)), 0, -100, 100, kTolMalla);

    // Shadow: the light at (5, 5, 10); the vertex at 1 m height and 0.05 m
    // aside lands 10 / 9 as far aside on the lifted ground.
    m.Deforma();  // no skeleton: the rest pose
    m.ConfiguraSombra(0.001f, 0.6f);
    m.ModificaMallaSombra(C3DPoint(5, 5, 10), nullptr, 0.0f);
    const SVertice3D& s0 = m.GetVerticesSombra()[0];  // v0 (0, 0, 100) cm -> world (5, 5, 1)
    EsperaCerca3D(s0, 5, 5, 0.001f, kTolMalla);
    const SVertice3D& s1 = m.GetVerticesSombra()[1];  // v1 (5, 0, 0) cm -> world (5, 5.05, 0)
    EXPECT_NEAR(s1.y, 5.0f + 0.05f * (10.0f - 0.001f) / 10.0f, 1e-5f);
    const SVertice3D& s2 = m.GetVerticesSombra()[2];  // v2 (0, 10, 50) cm -> world (4.9, 5, 0.5)
    EXPECT_NEAR(s2.x, 5.0f - 0.1f * (10.0f - 0.001f) / 9.5f, 1e-5f);

    CPiramideVision vista;
    vista.Create(C3DPoint(-10, 5, 1), C3DPoint(5, 5, 0), 0.8f, 1.333f, 0.1f, 500.0f);
    EXPECT_TRUE(m.Visible(vista));
    m.Posicion(C3DPoint(-30, 5, 0));  // behind the camera
    EXPECT_FALSE(m.Visible(vista));
    m.Posicion(C3DPoint(5, 60, 0));  // far to the side
    EXPECT_FALSE(m.Visible(vista));
    m.Posicion(C3DPoint(5, 5, 0));
    m.m_bOculto = 1;
    EXPECT_FALSE(m.Visible(vista));
}

// The mesh's own position in model space is its world-to-model conversion bit for bit (signed
// zeros alike, NaN where it gives NaN), turned about z alone or about every axis, scaled up, down
// or mirrored, at the origin, off it or at a position that is not finite.
TEST(Malla3D, SuPosicionEnModeloEsLaDeMundoAModelo)
{
    const float inf = std::numeric_limits<float>::infinity();
    const C3DPoint giros[] = {{0, 0, 0}, {0, 0, kPi3D / 2}, {0, 0, -2.9f}, {0, 0, kPi3D}, {0, 0, -0.0f},
                              {0.3f, 0, 1.0f}, {0, -0.2f, 2.0f}, {0, 0, inf}};
    const std::pair<C3DPoint, C3DPoint> escalas[] = {{{1, 1, 1}, {1, 1, 1}},
                                                      {{0.01f, 0.01f, 0.01f}, {100, 100, 100}},
                                                      {{-2, 1, 0.5f}, {-0.5f, 1, 2}},
                                                      {{1, 1, 1}, {inf, 1, -0.0f}}};
    const C3DPoint posiciones[] = {{0, 0, 0}, {-0.0f, -0.0f, -0.0f}, {5, -7.25f, 0.4f}, {-52.5f, 34, 0}, {inf, 0, 0}};
    // A NaN's sign and payload follow the order the compiler gives its operands: any NaN is one.
    auto bits = [](float f) {
        uint32_t b;
        std::memcpy(&b, &f, sizeof b);
        return std::isnan(f) ? 0x7fc00000u : b;
    };
    for (const C3DPoint& g : giros)
        for (const auto& [escala, inversa] : escalas)
            for (const C3DPoint& p : posiciones) {
                SCOPED_TRACE(::testing::Message() << "turn " << g.x << "," << g.y << "," << g.z << " inverse scale "
                                                  << inversa.x << " position " << p.x << "," << p.y << "," << p.z);
                CGFX3DMallaElastica m;
                m.Escala(escala, inversa);
                m.Orientacion(g.x, g.y, g.z);
                m.Posicion(p);
                const C3DPoint a = m.PosicionEnModelo();
                const C3DPoint b = m.MundoAModelo(m.Posicion());
                EXPECT_EQ(bits(a.x), bits(b.x));
                EXPECT_EQ(bits(a.y), bits(b.y));
                EXPECT_EQ(bits(a.z), bits(b.z));
            }
}

// A mesh is closed when every edge is crossed as often one way as the other;
// copies of a vertex (same rest point, bones and weight) count as one corner.
TEST(Malla3D, MallaCerradaPorSusAristas)
{
    // A tetrahedron, its four faces turned out.
    const SVerticePiel base[4] = {VerticePielPrueba(0, 0, 0, 0, 0, 1.0f), VerticePielPrueba(100, 0, 0, 0, 0, 1.0f),
                                  VerticePielPrueba(0, 100, 0, 0, 0, 1.0f), VerticePielPrueba(0, 0, 100, 0, 0, 1.0f)};
    const std::vector<uint32_t> caras = {0, 2, 1, 0, 1, 3, 1, 2, 3, 0, 3, 2};
    struct SCaso {
        const char* que;
        std::vector<SVerticePiel> vertices;
        std::vector<uint32_t> indices;
        bool cerrada;
    };
    std::vector<SVerticePiel> tetra(base, base + 4);
    // A fifth vertex copying corner 3 with another uv: the last face uses it.
    std::vector<SVerticePiel> costura = tetra;
    costura.push_back(base[3]);
    costura.back().u = 0.5f;
    std::vector<SVerticePiel> otroHueso = costura;
    otroHueso.back().nHueso[1] = 1;
    otroHueso.back().fPeso = 0.5f;
    std::vector<uint32_t> conCostura = caras;
    conCostura[10] = 4;  // face 0 3 2 through the copy of 3
    std::vector<uint32_t> volteada = caras;
    std::swap(volteada[1], volteada[2]);
    std::vector<uint32_t> degenerada = caras;
    degenerada.insert(degenerada.end(), {1, 1, 2});
    const SCaso casos[] = {
        {"closed tetrahedron", tetra, caras, true},
        {"a face missing", tetra, std::vector<uint32_t>(caras.begin(), caras.begin() + 9), false},
        {"a face turned in", tetra, volteada, false},
        {"a copy of a corner with another uv", costura, conCostura, true},
        {"a copy following other bones is another corner", otroHueso, conCostura, false},
        {"a triangle with two equal corners covers nothing", tetra, degenerada, true},
        {"one triangle both ways", tetra, {0, 1, 2, 2, 1, 0}, true},
        {"no triangles", tetra, {}, false},
    };
    for (const SCaso& c : casos) {
        CGFX3DMallaElastica m;
        ASSERT_TRUE(m.CreateDesdeDatos(c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
                                       static_cast<int>(c.indices.size() / 3), nullptr, 0, C3DPoint()))
            << c.que;
        EXPECT_EQ(m.Cerrada(), c.cerrada) << c.que;
        // Copies share the answer.
        CGFX3DMallaElastica copia;
        ASSERT_TRUE(copia.Create(m)) << c.que;
        EXPECT_EQ(copia.Cerrada(), c.cerrada) << c.que;
    }
    EXPECT_FALSE(CGFX3DMallaElastica().Cerrada());
}

// The far set: refused when it does not fit the mesh; drawn while the detail is 0, with its own
// ranges (the submodels' names kept) and its own closure; shared by copies.
TEST(Malla3D, TriangulosDeLejosAlDetalleCero)
{
    // A tetrahedron, faces 0-1 in submodel "a", 2-3 in "b".
    const SVerticePiel v[4] = {VerticePielPrueba(0, 0, 0, 0, 0, 1.0f), VerticePielPrueba(100, 0, 0, 0, 0, 1.0f),
                               VerticePielPrueba(0, 100, 0, 0, 0, 1.0f), VerticePielPrueba(0, 0, 100, 0, 0, 1.0f)};
    const uint32_t caras[12] = {0, 2, 1, 0, 1, 3, 1, 2, 3, 0, 3, 2};
    SSubmodelo sub[2];
    std::strcpy(sub[0].szNombre, "a");
    sub[0].nNum = 2;
    std::strcpy(sub[1].szNombre, "b");
    sub[1].nPrimero = 2;
    sub[1].nNum = 2;
    CGFX3DMallaElastica m;
    ASSERT_TRUE(m.CreateDesdeDatos(v, 4, caras, 4, sub, 2, C3DPoint()));
    ASSERT_TRUE(m.Cerrada());
    // Far: faces 1 and 2 alone (open), the first in "b", the second in "a".
    const uint32_t lejos[6] = {0, 1, 3, 1, 2, 3};
    SSubmodelo r[2];
    r[0].nPrimero = 1;
    r[0].nNum = 1;
    r[1].nNum = 1;
    const uint32_t fuera[6] = {0, 1, 3, 1, 2, 4};
    SSubmodelo largo[2] = {r[0], r[1]};
    largo[0].nNum = 2;
    struct SRechazo {
        const char* que;
        const uint32_t* indices;
        int nt;
        const SSubmodelo* rangos;
        int ns;
    };
    const SRechazo rechazos[] = {
        {"an index beyond the vertices", fuera, 2, r, 2}, {"a range beyond the triangles", lejos, 2, largo, 2},
        {"fewer ranges than submodels", lejos, 2, r, 1},  {"no triangles", lejos, 0, r, 2},
        {"no ranges", lejos, 2, nullptr, 2},
    };
    for (const SRechazo& c : rechazos) {
        EXPECT_FALSE(m.PonTriangulosLejos(c.indices, c.nt, c.rangos, c.ns)) << c.que;
        EXPECT_FALSE(m.TieneLejos()) << c.que;
    }
    ASSERT_TRUE(m.PonTriangulosLejos(lejos, 2, r, 2));
    const std::vector<uint32_t> todos(caras, caras + 12), pocos(lejos, lejos + 6);
    for (float detalle : {1.0f, 0.3f, 0.0f}) {
        m.Detalle(detalle);
        const bool lejana = detalle == 0.0f;
        EXPECT_EQ(m.DibujaLejos(), lejana) << detalle;
        EXPECT_EQ(m.IndicesDibujo(), lejana ? pocos : todos) << detalle;
        EXPECT_EQ(m.SubmodeloDibujo(0).nPrimero, lejana ? 1u : 0u) << detalle;
        EXPECT_EQ(m.SubmodeloDibujo(1).nNum, lejana ? 1u : 2u) << detalle;
        EXPECT_STREQ(m.SubmodeloDibujo(1).szNombre, "b") << detalle;
        EXPECT_EQ(m.CerradaDibujo(), !lejana) << detalle;
        EXPECT_EQ(m.SentidoCarasDibujo(), lejana ? 0 : m.SentidoCaras()) << detalle;
        // The whole set stays what it was.
        EXPECT_EQ(m.GetIndices(), todos) << detalle;
    }
    CGFX3DMallaElastica copia;
    ASSERT_TRUE(copia.Create(m));
    copia.Detalle(0.0f);
    EXPECT_EQ(copia.IndicesDibujo(), pocos);
    // A mesh without a far set draws the whole one at any detail.
    CGFX3DMallaElastica sola;
    ASSERT_TRUE(sola.CreateDesdeDatos(v, 4, caras, 4, sub, 2, C3DPoint()));
    sola.Detalle(0.0f);
    EXPECT_FALSE(sola.DibujaLejos());
    EXPECT_EQ(sola.IndicesDibujo(), todos);
    EXPECT_TRUE(sola.CerradaDibujo());
}

TEST(Modelo3D, CheckCrashContraPosteYRed)
{
    std::vector<C3DPoint> p;
    std::vector<uint32_t> t;
    CuadradoPoste(p, t, 0.0f);
    CGFX3DModelo poste;
    ASSERT_TRUE(poste.CreateDesdeDatos(1, 4, p.data(), t.data(), 2));

    const float xArista = std::sqrt(0.12f * 0.12f - 0.1f * 0.1f);  // where the sphere meets the edge y = 1
    const C3DPoint nArista = C3DPoint(-xArista, 0.1f, 0) / 0.12f;
    const C3DPoint vArista = C3DPoint(1, 0, 0) - nArista * (1.72f * C3DPoint(1, 0, 0).Dot(nArista));
    struct {
        const char* caso;
        C3DPoint pos, vel;
        float factor;
        int modo;
        int resultado;
        C3DPoint posFinal, velFinal;
        float t;
        int vertice;
    } casos[] = {
        {"post: the normal part comes back at 0.72", {-1, 0.5f, 0.3f}, {1, 0, 0}, 0.72f, 0, kChoqueCara,
         {-0.12f, 0.5f, 0.3f}, {-0.72f, 0, 0}, 0.88f, 1},
        {"post, glancing: only the normal part turns", {-1, 0, 1.2f}, {1, 0.5f, 0}, 0.72f, 0, kChoqueCara,
         {-0.12f, 0.44f, 1.2f}, {-0.72f, 0.5f, 0}, 0.88f, 2},
        {"net: the velocity shrinks to 0.04", {-1, -0.5f, 0.5f}, {1, 0, 0}, 0.04f, 2, kChoqueCara,
         {-0.12f, -0.5f, 0.5f}, {0.04f, 0, 0}, 0.88f, 0},
        {"net, mode 1", {-1, -0.5f, 0.5f}, {1, 0, 0}, 0.04f, 1, kChoqueCara, {-0.12f, -0.5f, 0.5f},
         {0.04f, 0, 0}, 0.88f, 0},
        {"edge", {-1, 1.1f, 0.5f}, {1, 0, 0}, 0.72f, 0, kChoqueArista, {-xArista, 1.1f, 0.5f}, vArista,
         1.0f - xArista, 1},
        {"miss: moving along the post", {-1, 0, 1}, {0, 1, 0}, 0.72f, 0, kChoqueNinguno, {-1, 0, 1}, {0, 1, 0}, 0, -1},
        {"miss: too short a move", {-1, 0, 1}, {0.5f, 0, 0}, 0.72f, 0, kChoqueNinguno, {-1, 0, 1}, {0.5f, 0, 0}, 0, -1},
        {"miss: passing beside", {-1, 1.2f, 1}, {2, 0, 0}, 0.72f, 0, kChoqueNinguno, {-1, 1.2f, 1}, {2, 0, 0}, 0, -1},
    };
    for (const auto& c : casos) {
        C3DPoint pos = c.pos, vel = c.vel;
        float tt = -1.0f;
        int vert = -1;
        EXPECT_EQ(poste.CheckCrash(pos, 0.12f, vel, c.factor, c.modo, &tt, &vert), c.resultado) << c.caso;
        EsperaCerca3D(pos, c.posFinal.x, c.posFinal.y, c.posFinal.z, kTolMalla);
        EsperaCerca3D(vel, c.velFinal.x, c.velFinal.y, c.velFinal.z, kTolMalla);
        if (c.resultado != kChoqueNinguno) {
            EXPECT_NEAR(tt, c.t, kTolMalla) << c.caso;
            EXPECT_EQ(vert, c.vertice) << c.caso;
        }
    }
    // The corner (0, 1, 2): a sphere aimed 0.05 beside it on y and z meets it
    // when its centre is sqrt(0.0144 - 0.005) from the corner's plane x = 0.
    C3DPoint pos(-1, 1.05f, 2.05f), vel(1, 0, 0);
    float tt = 0;
    int vert = -1;
    ASSERT_EQ(poste.CheckCrash(pos, 0.12f, vel, 0.72f, 0, &tt, &vert), kChoqueArista);
    EXPECT_NEAR(tt, 1.0f - std::sqrt(0.0144f - 0.005f), kTolMalla);
    EXPECT_EQ(vert, 2);

    // Two planes, x = 0 and x = 0.5: the earlier one counts from either side.
    CuadradoPoste(p, t, 0.5f);
    CGFX3DModelo dos;
    ASSERT_TRUE(dos.CreateDesdeDatos(1, 8, p.data(), t.data(), 4));
    pos = C3DPoint(-1, 0, 1);
    vel = C3DPoint(2, 0, 0);
    ASSERT_EQ(dos.CheckCrash(pos, 0.12f, vel, 0.72f, 0, &tt, &vert), kChoqueCara);
    EXPECT_NEAR(tt, 0.44f, kTolMalla);
    EsperaCerca3D(pos, -0.12f, 0, 1, kTolMalla);
    pos = C3DPoint(1.5f, 0, 1);
    vel = C3DPoint(-2, 0, 0);
    ASSERT_EQ(dos.CheckCrash(pos, 0.12f, vel, 0.72f, 0, &tt, &vert), kChoqueCara);
    EsperaCerca3D(pos, 0.62f, 0, 1, kTolMalla);
    EXPECT_GE(vert, 4);  // a vertex of the plane x = 0.5

    // Placement counts: the post moved to x = 3 and doubled in size.
    poste.SetPosition(C3DPoint(3, 0, 0));
    poste.SetScale(2, 2, 2);
    const C3DBox caja = poste.GetActualBoundBox();
    EsperaCerca3D(caja.vMin, 3, -2, 0, kTolMalla);
    EsperaCerca3D(caja.vMax, 3, 2, 4, kTolMalla);
    pos = C3DPoint(2, 1.5f, 3.5f);
    vel = C3DPoint(1, 0, 0);
    EXPECT_EQ(poste.CheckCrash(pos, 0.12f, vel, 0.72f, 0, &tt, &vert), kChoqueCara);
    EsperaCerca3D(pos, 2.88f, 1.5f, 3.5f, kTolMalla);
}

TEST(Modelo3D, OndaYRestauracion)
{
    std::vector<C3DPoint> p;
    std::vector<uint32_t> t;
    CuadradoPoste(p, t, 0.0f);
    CGFX3DModelo red;
    ASSERT_TRUE(red.CreateDesdeDatos(1, 4, p.data(), t.data(), 2));
    std::vector<float> tabla(200, 0.5f);
    tabla[40] = 0.25f;
    // Step 0: only the struck vertex (0, -1, 0) moves, by half the impulse.
    red.AplicarFuncionOnda(0, tabla.data(), 0, 200, C3DPoint(0.4f, 0, 0));
    EsperaCerca3D(red.Vertice(0), 0.2f, -1, 0, kTolMalla);
    EsperaCerca3D(red.Vertice(1), 0, 1, 0, kTolMalla);
    // Step 40: vertex 1, 2 m away, is reached (40 steps later) with 0.5 / (1 + 4);
    // vertex 0 is at entry 40 of the table.
    red.AplicarFuncionOnda(0, tabla.data(), 40, 200, C3DPoint(0.4f, 0, 0));
    EsperaCerca3D(red.Vertice(1), 0.4f * 0.5f / 5.0f, 1, 0, kTolMalla);
    EsperaCerca3D(red.Vertice(0), 0.4f * 0.25f, -1, 0, kTolMalla);
    red.RestaurarVertices();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(red.Vertice(i), p[static_cast<std::size_t>(i)]);
}

class Activos3DMalla : public CarpetaMotorTemporal {};

TEST_F(Activos3DMalla, IdaYVueltaYFicherosRechazados)
{
    CGFX3DMallaElastica m;
    MallaDosHuesos(m);
    // Its far set: the second triangle alone, in the first submodel.
    const uint32_t lejos[3] = {2, 1, 0};
    SSubmodelo rangos[2];
    rangos[0].nNum = 1;
    rangos[1].nPrimero = 1;
    ASSERT_TRUE(m.PonTriangulosLejos(lejos, 1, rangos, 2));
    ASSERT_TRUE(m.GuardaFichero("jugador.mpp"));
    CGFX3DMallaElastica leida;
    ASSERT_TRUE(leida.Create("jugador.mpp"));
    ASSERT_EQ(leida.GetNumVertices(), 3);
    EXPECT_EQ(leida.GetIndices(), m.GetIndices());
    leida.Detalle(0.0f);
    EXPECT_EQ(leida.IndicesDibujo(), std::vector<uint32_t>(lejos, lejos + 3));
    EXPECT_EQ(leida.SubmodeloDibujo(0).nNum, 1u);
    EXPECT_EQ(leida.SubmodeloDibujo(1).nNum, 0u);
    leida.Detalle(1.0f);
    EXPECT_STREQ(leida.GetSubmodelo(1).szNombre, "Cabeza");
    EXPECT_EQ(leida.GetSubmodelo(1).nPrimero, 1u);
    leida.Deforma();
    EsperaCerca3D(leida.GetVertices()[2], 0, 10, 50, kTolMalla);

    std::vector<C3DPoint> p;
    std::vector<uint32_t> t;
    CuadradoPoste(p, t, 0.0f);
    CuadradoPoste(p, t, 1.0f);  // a second frame of four vertices
    CGFX3DModelo mod;
    ASSERT_TRUE(mod.CreateDesdeDatos(2, 4, p.data(), t.data(), 2));
    mod.PonNombreTextura("red4.gif");
    // Texture coordinates: two a vertex, finite, or none kept.
    EXPECT_FALSE(mod.PonUV({0, 0, 1, 0, 1, 1}));
    EXPECT_FALSE(mod.PonUV({0, 0, 1, 0, 1, 1, 0, std::nanf("")}));
    EXPECT_FALSE(mod.TieneUV());
    ASSERT_TRUE(mod.PonUV({0, 0, 1, 0, 1, 1, 0, 0.25f}));
    ASSERT_TRUE(mod.GuardaFichero("porteria.o3d"));
    CGFX3DModelo leido;
    ASSERT_TRUE(leido.Create("porteria.o3d", 0));
    EXPECT_EQ(leido.GetNumFrames(), 2);
    EXPECT_STREQ(leido.NombreTextura(), "red4.gif");
    ASSERT_TRUE(leido.TieneUV());
    EXPECT_FLOAT_EQ(leido.U(2), 1.0f);
    EXPECT_FLOAT_EQ(leido.V(3), 0.25f);
    leido.SetFrame(1);
    EXPECT_EQ(leido.Vertice(2), C3DPoint(1, 1, 2));

    CGFX3DAnimacionPieza pieza;
    const C3DPoint off[4] = {C3DPoint(1, 0, 0), C3DPoint(2, 0, 0), C3DPoint(3, 0, 0), C3DPoint(4, 0, 0)};
    ASSERT_TRUE(pieza.AnyadeAnimacionDesdeDatos(2, 1, 2, off));
    CEscritorL3D wg(kL3DGestos);
    ASSERT_TRUE(pieza.GuardaGesto(0, wg));
    ASSERT_TRUE(wg.Guarda("alegria.pma"));
    CGFX3DAnimacionPieza otra;
    ASSERT_TRUE(otra.AnyadeAnimacion("alegria.pma"));
    otra.SetEstado(1, 0, 0);
    EsperaCerca3D(otra.Offset(1), 4, 0, 0, kTolMalla);
    EXPECT_FALSE(otra.AnyadeAnimacion("no-esta.pma"));
    EXPECT_EQ(otra.GetNumGestos(), 1);

    // Every cut of each file is refused and leaves nothing loaded.
    std::vector<uint8_t> dm, dmod;
    ASSERT_TRUE(LeeFicheroL3D("jugador.mpp", dm));
    ASSERT_TRUE(LeeFicheroL3D("porteria.o3d", dmod));
    for (std::size_t n = 0; n < dm.size(); ++n) {
        CGFX3DMallaElastica x;
        EXPECT_FALSE(x.CreateMemoria(dm.data(), n)) << n;
        EXPECT_FALSE(x.Creada());
    }
    for (std::size_t n = 0; n < dmod.size(); ++n) {
        CGFX3DModelo x;
        EXPECT_FALSE(x.CreateMemoria(dmod.data(), n)) << n;
        EXPECT_FALSE(x.Creado());
    }
    // Damaged values: find each chunk and break one field.
    const std::size_t vert = BuscaBloque(dm, "VERT"), tris = BuscaBloque(dm, "TRIS"), subm = BuscaBloque(dm, "SUBM"),
                      tril = BuscaBloque(dm, "TRIL");
    ASSERT_GT(tril, subm);
    DanosRechazados<CGFX3DMallaElastica>(dm,
                                         {
                                             {"an index beyond the vertices", tris + 12, 7},
                                             {"a bone beyond 63", vert + 12 + 32, 64},
                                             {"a submodel beyond the triangles", subm + 12 + 16 + 24, 9},
                                             {"more vertices than the data holds", vert + 8, 200},
                                             {"a far index beyond the vertices", tril + 12, 7},
                                             {"a far range beyond the far triangles", tril + 32, 9},
                                             {"fewer far ranges than submodels", tril + 24, 1},
                                         },
                                         [](const CGFX3DMallaElastica&, const char*) {});
    std::vector<uint8_t> x = dmod;
    x[BuscaBloque(dmod, "FRMS") + 8] = 3;  // three frames claimed, two held
    EXPECT_FALSE(leido.CreateMemoria(x.data(), x.size()));
    EXPECT_FALSE(leido.Creado());
    // Coordinates for another count of vertices than the frames': the file is bad.
    x = dmod;
    x[BuscaBloque(dmod, "TUVS") + 8] = 3;
    EXPECT_FALSE(leido.CreateMemoria(x.data(), x.size()));
    EXPECT_FALSE(leido.Creado());
}
