// The 3D device drawing headless at 160 x 120: clear and read-back, states, textures, depth, alpha, fog, clipping, shadows, overlays.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/mapa.h"
#include "platform/lienzo/3d/modelo.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gl/contextogl.h"
#include "platform/lienzo/gl/dispositivo3d.h"

namespace {
constexpr uint32_t kFondoGL = 0xFF000000u;
constexpr uint32_t kRojoGL = 0xFFFF0000u, kVerdeGL = 0xFF00FF00u, kAzulGL = 0xFF0000FFu, kBlancoGL = 0xFFFFFFFFu;

int CanalGL(uint32_t c, int d) { return static_cast<int>((c >> d) & 0xFF); }

// Colours equal within `tol` per channel (red, green, blue).
::testing::AssertionResult ColorCercaGL(uint32_t real, uint32_t esperado, int tol = 2)
{
    for (int d : {16, 8, 0})
        if (std::abs(CanalGL(real, d) - CanalGL(esperado, d)) > tol) {
            char texto[64];
            std::snprintf(texto, sizeof texto, "got 0x%08X, expected 0x%08X", real, esperado);
            return ::testing::AssertionFailure() << texto;
        }
    return ::testing::AssertionSuccess();
}

SVertice3D VGL(float x, float y, float z, float u = 0, float v = 0)
{
    SVertice3D r;
    r.x = x;
    r.y = y;
    r.z = z;
    r.nx = 0;
    r.ny = -1;
    r.nz = 0;
    r.u = u;
    r.v = v;
    return r;
}

// An upright quad facing the eye (which looks along +y) at depth y, from
// (x0, z0) to (x1, z1), uv (0, 0) at its top left.
struct SCuadroGL {
    SVertice3D v[4];
    uint32_t i[6] = {0, 1, 2, 0, 2, 3};
    SCuadroGL(float x0, float x1, float z0, float z1, float y)
        : v{VGL(x0, y, z1, 0, 0), VGL(x1, y, z1, 1, 0), VGL(x1, y, z0, 1, 1), VGL(x0, y, z0, 0, 1)}
    {
    }
};

// The eye at (0, -10, 0) looks at the origin with a 90 degree field: at y = 0
// one metre is 6 pixels, x = 0 is column 80 and z = 0 row 60.
class PruebaDispositivoGL : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Disp.Create(160, 120)) << "no OpenGL context: " << m_Disp.Error();
        m_Disp.Estados().fCampo = static_cast<float>(M_PI / 2);
        m_Disp.Estados().fCerca = 0.5f;
        m_Disp.Estados().fLejos = 500.0f;
        m_Disp.SetView(C3DPoint(0, -10, 0), C3DPoint(0, 0, 0));
        m_Disp.Clear(kFondoGL);
    }
    void Cuadro(const SCuadroGL& c, CGFX3DTexture* t = nullptr) { m_Disp.DrawTriangulos(c.v, 4, c.i, 6, t, C3DMatrix()); }
    void Color(uint32_t argb)
    {
        m_Disp.Estados().material.difuso = SColor3D{CanalGL(argb, 16) / 255.0f, CanalGL(argb, 8) / 255.0f, CanalGL(argb, 0) / 255.0f};
    }
    uint32_t Pixel(int x, int y)
    {
        m_Disp.LeePixeles(m_aPix);
        return m_aPix[static_cast<std::size_t>(y) * 160 + x];
    }
    // Two squares 2 m wide side by side facing the camera (x -2..0 and 0..2 in the mesh), each its own
    // submodel of two triangles, named `primero` and `segundo`, made into the skinned mesh.
    static void DosCuadrosElasticos(CGFX3DMallaElastica& malla, const char* primero, const char* segundo)
    {
        const C3DPoint p[8] = {{-2, 0, 1}, {0, 0, 1}, {0, 0, -1}, {-2, 0, -1}, {0, 0, 1}, {2, 0, 1}, {2, 0, -1}, {0, 0, -1}};
        const uint32_t ind[12] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
        CuadrosElasticos(malla, p, ind, primero, segundo);
    }
    // The two squares from their eight corners and twelve indices (the first six the first
    // square's), the corners' normals facing the camera.
    static void CuadrosElasticos(CGFX3DMallaElastica& malla, const C3DPoint (&p)[8], const uint32_t (&ind)[12],
                                 const char* primero, const char* segundo)
    {
        std::vector<SVerticePiel> v(8);
        for (int i = 0; i < 8; ++i) {
            v[static_cast<std::size_t>(i)].vPos = p[i];
            v[static_cast<std::size_t>(i)].vNormal = C3DPoint(0, -1, 0);
        }
        SSubmodelo sub[2];
        std::snprintf(sub[0].szNombre, sizeof sub[0].szNombre, "%s", primero);
        sub[0].nNum = 2;
        std::snprintf(sub[1].szNombre, sizeof sub[1].szNombre, "%s", segundo);
        sub[1].nPrimero = 2;
        sub[1].nNum = 2;
        ASSERT_TRUE(malla.CreateDesdeDatos(v.data(), 8, ind, 4, sub, 2, C3DPoint()));
    }
    // The same two squares, the first red and the second blue, the mesh placed 1 m to the right and
    // posed: x = 0 m (column 80) falls on the red one, x = 2.5 m (column 95) on the blue.
    static void DosCuadrosRojoYAzul(CGFX3DMallaElastica& malla, CGFX3DTexture& roja, CGFX3DTexture& azul)
    {
        ASSERT_NO_FATAL_FAILURE(DosCuadrosElasticos(malla, "camiseta", "pantalon"));
        ASSERT_NO_FATAL_FAILURE(Llena(roja, 2, 2, kRojoGL));
        ASSERT_NO_FATAL_FAILURE(Llena(azul, 2, 2, kAzulGL));
        ASSERT_TRUE(malla.PonTexturaSubmodelo("camiseta", &roja));
        ASSERT_TRUE(malla.PonTexturaSubmodelo("pantalon", &azul));
        malla.Posicion(C3DPoint(1, 0, 0));
        malla.Deforma();
    }
    static void Llena(CGFX3DTexture& t, int w, int h, uint32_t argb)
    {
        ASSERT_TRUE(t.Create(w, h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                t.SetPixel(x, y, argb);
    }

    CGFX3DDevice m_Disp;
    std::vector<uint32_t> m_aPix;
};
}  // namespace

TEST_F(PruebaDispositivoGL, ClearFillsEveryPixelAndTheContextIsCoreProfile)
{
    EXPECT_FALSE(CContextoGL::Instancia().Renderer().empty());
    m_Disp.Clear(0xFF336699u);
    m_Disp.LeePixeles(m_aPix);
    ASSERT_EQ(m_aPix.size(), 160u * 120u);
    for (uint32_t p : m_aPix)
        ASSERT_EQ(p, 0xFF336699u);
}

TEST(DispositivoGLModos, ModesUpTo1024x768WithNo8BitMode)
{
    EXPECT_TRUE(CGFX3DDevice::ValidMode(800, 600, 32));
    EXPECT_TRUE(CGFX3DDevice::ValidMode(1024, 768, 32));
    EXPECT_TRUE(CGFX3DDevice::ValidMode(640, 480, 16));
    EXPECT_FALSE(CGFX3DDevice::ValidMode(800, 600, 8));
    EXPECT_FALSE(CGFX3DDevice::ValidMode(1280, 1024, 32));
    for (int i = 0; i < CGFX3DDevice::NumModos(); ++i) {
        const CGFX3DDevice::SModo m = CGFX3DDevice::GetModo(i);
        EXPECT_LE(m.nAncho, 1024);
        EXPECT_NE(m.nBits, 8);
    }
    EXPECT_EQ(CGFX3DDevice::GetModo(-1).nAncho, 0);
    CGFX3DDevice d;
    EXPECT_FALSE(d.Create(0, 10));
    EXPECT_FALSE(d.Create(5000, 10));
}

TEST_F(PruebaDispositivoGL, StateBlockRoundTripAndNamedFlags)
{
    const SEstados3D antes = m_Disp.GetStateBlock();
    for (int e = 0; e < kNumEstados3D; ++e) {
        const bool v = m_Disp.GetEstado(e);
        m_Disp.SetEstado(e, !v);
        EXPECT_EQ(m_Disp.GetEstado(e), !v) << "flag " << e;
    }
    m_Disp.SetNiebla(true, 1.0f, 400.0f, SColor3D{0.1f, 0.2f, 0.3f});
    EXPECT_FLOAT_EQ(m_Disp.Estados().fNieblaInicio, 7.0f);
    EXPECT_FLOAT_EQ(m_Disp.Estados().fNieblaFin, 250.0f);
    m_Disp.SetFiltro(9);
    EXPECT_EQ(m_Disp.Estados().nFiltro, 3);
    m_Disp.SetLuz(4, C3DPoint(1, 0, 0), SColor3D{1, 0, 0});
    const SEstados3D cambiado = m_Disp.GetStateBlock();
    m_Disp.SetStateBlock(antes);
    for (int e = 0; e < kNumEstados3D; ++e)
        EXPECT_EQ(m_Disp.GetEstado(e), e == kEstPerspectiva || e == kEstRecorte || e == kEstProfundidad ||
                                           e == kEstEscribeProfundidad)
            << "flag " << e;
    EXPECT_EQ(m_Disp.Estados().luz.nHandle, -1);
    EXPECT_EQ(m_Disp.Estados().nFiltro, kFiltroBilineal);
    m_Disp.SetStateBlock(cambiado);
    EXPECT_EQ(m_Disp.Estados().luz.nHandle, 4);
    EXPECT_TRUE(m_Disp.Estados().bNiebla);
    EXPECT_FALSE(m_Disp.GetEstado(99));
}

TEST_F(PruebaDispositivoGL, CheckerTexturedQuadShowsItsCellsAndMidpoint)
{
    // 3 x 3 checker: the middle cell (and the corners) white, the others red.
    CGFX3DTexture t;
    ASSERT_TRUE(t.Create(3, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            t.SetPixel(x, y, (x + y) % 2 == 0 ? kBlancoGL : kRojoGL);
    m_Disp.SetFiltro(kFiltroPunto);
    Cuadro(SCuadroGL(-5, 5, -5, 5, 0), &t);
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kBlancoGL));   // midpoint: the middle cell
    EXPECT_TRUE(ColorCercaGL(Pixel(100, 60), kRojoGL));    // right of it
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 41), kRojoGL));     // above it
    EXPECT_TRUE(ColorCercaGL(Pixel(55, 35), kBlancoGL));   // top left corner cell
    EXPECT_TRUE(ColorCercaGL(Pixel(10, 10), kFondoGL));    // outside the quad
    EXPECT_TRUE(ColorCercaGL(Pixel(49, 60), kFondoGL));    // just left of its edge (column 50)
}

TEST_F(PruebaDispositivoGL, DepthOrderDoesNotDependOnSubmission)
{
    for (int orden = 0; orden < 2; ++orden) {
        m_Disp.Clear(kFondoGL);
        const SCuadroGL lejos(-5, 5, -5, 5, 0), cerca(-1, 1, -1, 1, -5);
        for (int k = 0; k < 2; ++k) {
            const bool dibujaCerca = (k == 0) == (orden == 0);
            Color(dibujaCerca ? kAzulGL : kRojoGL);
            Cuadro(dibujaCerca ? cerca : lejos);
        }
        EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kAzulGL)) << "order " << orden;
        EXPECT_TRUE(ColorCercaGL(Pixel(60, 60), kRojoGL)) << "order " << orden;
    }
}

TEST_F(PruebaDispositivoGL, AlphaTestDropsClearTexelsAndBlendingMixes)
{
    Color(kAzulGL);
    Cuadro(SCuadroGL(-5, 5, -5, 5, 0));
    Color(kBlancoGL);
    CGFX3DTexture clara, media;
    Llena(clara, 2, 2, 0x00FFFFFFu);
    Llena(media, 2, 2, 0x80FF0000u);
    // Alpha test on: the clear texels leave the blue behind.
    m_Disp.SetEstado(kEstTransparente, true);
    Cuadro(SCuadroGL(-1, 1, -1, 1, -2), &clara);
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kAzulGL));
    // Blending: half red over blue.
    m_Disp.SetEstado(kEstTransparente, false);
    m_Disp.SetEstado(kEstTranslucido, true);
    Cuadro(SCuadroGL(-1, 1, -1, 1, -2), &media);
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), 0xFF80007Fu));
    // Neither: the clear texture is drawn as it is, white.
    m_Disp.SetEstado(kEstTranslucido, false);
    Cuadro(SCuadroGL(-1, 1, -1, 1, -3), &clara);
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kBlancoGL));
}

TEST_F(PruebaDispositivoGL, FogAtItsStartAndEndDistances)
{
    // The quad's middle is 10 m from the eye; fog blue.
    struct SCaso {
        float inicio, fin;
        uint32_t esperado;
    } casos[] = {
        {10, 250, kRojoGL},      // at the start: no fog
        {7, 10, kAzulGL},        // at the end: all fog
        {7, 13, 0xFF800080u},    // half way
    };
    for (const SCaso& c : casos) {
        m_Disp.Clear(kFondoGL);
        m_Disp.SetNiebla(true, c.inicio, c.fin, SColor3D{0, 0, 1});
        Color(kRojoGL);
        Cuadro(SCuadroGL(-1, 1, -1, 1, 0));
        EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), c.esperado, 3)) << c.inicio << ".." << c.fin;
    }
}

TEST_F(PruebaDispositivoGL, TriangleThroughTheNearPlaneIsClippedCleanly)
{
    // A ground triangle 2 m below the eye, from behind it to far ahead.
    const SVertice3D v[3] = {VGL(-30, -20, -2), VGL(30, -20, -2), VGL(0, 50, -2)};
    Color(kVerdeGL);
    m_Disp.DrawTriangulos(v, 3, nullptr, 0, nullptr, C3DMatrix());
    m_Disp.LeePixeles(m_aPix);
    // Nothing above the horizon (rows 0..59): the part behind the eye leaves no trace.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 160; ++x)
            ASSERT_EQ(m_aPix[static_cast<std::size_t>(y) * 160 + x], kFondoGL) << x << "," << y;
    // Below it the ground is whole down to the last row.
    for (int y = 70; y < 120; ++y)
        ASSERT_TRUE(ColorCercaGL(m_aPix[static_cast<std::size_t>(y) * 160 + 80], kVerdeGL)) << "row " << y;
}

TEST_F(PruebaDispositivoGL, OverlappingShadowsAreNoDarkerThanOne)
{
    Color(kBlancoGL);
    Cuadro(SCuadroGL(-10, 10, -8, 8, 0));
    m_Disp.IniciaSombras();
    const SCuadroGL a(-4, 1, -2, 2, -0.01f), b(-1, 4, -2, 2, -0.01f);
    m_Disp.DrawSombra(a.v, 4, a.i, 6, 0.5f);
    m_Disp.DrawSombra(b.v, 4, b.i, 6, 0.5f);
    m_Disp.TerminaSombras();
    const uint32_t una = Pixel(62, 60), ambas = Pixel(80, 60), otra = Pixel(98, 60);
    EXPECT_TRUE(ColorCercaGL(una, 0xFF808080u));
    EXPECT_TRUE(ColorCercaGL(ambas, una, 1));
    EXPECT_TRUE(ColorCercaGL(otra, una, 1));
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 30), kBlancoGL));
}

// Each shadow pass starts from an empty stencil: a second pass in the same
// picture darkens again where the first did, and after a Clear the next
// picture's shadows are whole again.
TEST_F(PruebaDispositivoGL, EveryShadowPassStartsFromAnEmptyStencil)
{
    const SCuadroGL suelo(-10, 10, -8, 8, 0), sombra(-4, 4, -2, 2, -0.01f);
    for (int cuadro = 0; cuadro < 2; ++cuadro) {
        m_Disp.Clear(kFondoGL);
        Color(kBlancoGL);
        Cuadro(suelo);
        for (int pasada = 0; pasada < 2; ++pasada) {
            m_Disp.IniciaSombras();
            m_Disp.DrawSombra(sombra.v, 4, sombra.i, 6, 0.5f);
            m_Disp.TerminaSombras();
        }
        // White halved twice.
        EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), 0xFF404040u)) << "picture " << cuadro;
    }
}

TEST_F(PruebaDispositivoGL, CorruptOrMissingTextureDrawsThePlainColour)
{
    CGFX3DTexture ausente;
    EXPECT_FALSE(ausente.Create("no/such/picture.bmp"));
    CGFX3DTexture vacia;
    EXPECT_FALSE(vacia.Create(0, 0));
    Color(kVerdeGL);
    Cuadro(SCuadroGL(-5, 0, -5, 5, 0), &ausente);
    Cuadro(SCuadroGL(0, 5, -5, 5, 0), &vacia);
    EXPECT_TRUE(ColorCercaGL(Pixel(70, 60), kVerdeGL));
    EXPECT_TRUE(ColorCercaGL(Pixel(90, 60), kVerdeGL));
    // Indices beyond the vertices draw nothing.
    const SCuadroGL c(-1, 1, -1, 1, -5);
    const uint32_t malos[3] = {0, 1, 7};
    Color(kRojoGL);
    m_Disp.DrawTriangulos(c.v, 4, malos, 3, nullptr, C3DMatrix());
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kVerdeGL));
}

TEST_F(PruebaDispositivoGL, ChangedTextureIsUploadedAgain)
{
    CGFX3DTexture t;
    Llena(t, 2, 2, kRojoGL);
    Cuadro(SCuadroGL(-1, 1, -1, 1, 0), &t);
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kRojoGL));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            t.SetPixel(x, y, kVerdeGL);
    Cuadro(SCuadroGL(-1, 1, -1, 1, -1), &t);
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kVerdeGL));
    // Made anew at the same size (the pixel buffer may stay where it was).
    ASSERT_TRUE(t.Create(2, 2));
    Cuadro(SCuadroGL(-1, 1, -1, 1, -2), &t);
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kFondoGL));
}

TEST_F(PruebaDispositivoGL, LightingByTheOneLightAndAmbient)
{
    m_Disp.SetEstado(kEstIluminacion, true);
    m_Disp.Estados().ambiente = SColor3D{0.25f, 0.25f, 0.25f};
    // The light travels along +y, straight onto the quad's face (normal -y): full light.
    m_Disp.SetLuz(0, C3DPoint(0, 1, 0), SColor3D{0.5f, 0.5f, 0.5f});
    Color(kBlancoGL);
    Cuadro(SCuadroGL(-1, 1, -1, 1, 0));
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), 0xFFBFBFBFu));  // 0.25 + 0.5
    // The light from behind the face: ambient only.
    m_Disp.SetLuz(0, C3DPoint(0, -1, 0), SColor3D{0.5f, 0.5f, 0.5f});
    Cuadro(SCuadroGL(-1, 1, -1, 1, -1));
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), 0xFF404040u));
    // A light with an ambient colour of its own adds it to the device's (behind the face: 0.25 +
    // 0.25), and its highlight colour, not its colour, lights the material's specular part: a
    // highlight colour of 0 leaves none.
    m_Disp.SetLuz(0, C3DPoint(0, -1, 0), SColor3D{0.5f, 0.5f, 0.5f}, SColor3D{0, 0, 0}, SColor3D{0.25f, 0.25f, 0.25f});
    Cuadro(SCuadroGL(-1, 1, -1, 1, -2));
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), 0xFF808080u));
    SMaterial3D brillante;
    brillante.ambiente = brillante.difuso = SColor3D{0, 0, 0};
    brillante.especular = SColor3D{1, 1, 1};
    brillante.fPotencia = 1.0f;
    m_Disp.SetMaterial(brillante);
    struct SCaso {
        SColor3D especular;
        uint32_t color;
    };
    for (const SCaso& c : {SCaso{{0, 0, 0}, 0xFF000000u}, SCaso{{0.5f, 0.5f, 0.5f}, 0xFF7F7F7Fu}}) {
        m_Disp.SetLuz(0, C3DPoint(0, 1, 0), SColor3D{1, 1, 1}, c.especular, SColor3D{0, 0, 0});
        m_Disp.Clear(kFondoGL);
        Cuadro(SCuadroGL(-1, 1, -1, 1, -3));
        EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), c.color)) << c.especular.r;
    }
    m_Disp.SetMaterial(SMaterial3D());
}

TEST_F(PruebaDispositivoGL, SkinnedFigureDrawsItsSubmodelsWithTheirTextures)
{
    // Two squares side by side (metres), each its own submodel; the mesh placed 1 m to the right.
    CGFX3DMallaElastica malla;
    CGFX3DTexture roja, azul;
    ASSERT_NO_FATAL_FAILURE(DosCuadrosRojoYAzul(malla, roja, azul));
    m_Disp.DrawMalla(malla);
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kRojoGL));   // x = 0 m: the left square moved right
    EXPECT_TRUE(ColorCercaGL(Pixel(95, 60), kAzulGL));   // x = 2.5 m
    EXPECT_TRUE(ColorCercaGL(Pixel(72, 60), kFondoGL));  // x = -1.3 m: nothing
    // From afar (detail 0) the far set is drawn: here the left square alone, in its own submodel.
    const uint32_t lejos[6] = {0, 1, 2, 0, 2, 3};
    SSubmodelo rangos[2];
    rangos[0].nNum = 2;
    rangos[1].nPrimero = 2;
    ASSERT_TRUE(malla.PonTriangulosLejos(lejos, 2, rangos, 2));
    malla.Detalle(0.0f);
    m_Disp.Clear(kFondoGL);
    m_Disp.DrawMalla(malla);
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kRojoGL));
    EXPECT_TRUE(ColorCercaGL(Pixel(95, 60), kFondoGL));
    malla.Detalle(0.5f);
    m_Disp.Clear(kFondoGL);
    m_Disp.DrawMalla(malla);
    EXPECT_TRUE(ColorCercaGL(Pixel(95, 60), kAzulGL));
    // A hidden mesh is not drawn.
    m_Disp.Clear(kFondoGL);
    malla.m_bOculto = 1;
    m_Disp.DrawMalla(malla);
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kFondoGL));
}

TEST_F(PruebaDispositivoGL, GatheredShadowsKeepTheirPlaceInTheDrawingOrder)
{
    // White ground, a half shadow over its middle; then, before TerminaSombras,
    // a half-white rectangle over the whole view. Drawn in that order the
    // middle is 0.5 + 0.5 x 0.5 = 0.75 (0xBF); the shadow over the rectangle
    // would leave 0.5 (0x80).
    const SCuadroGL suelo(-10, 10, -8, 8, 0), sombra(-2, 2, -2, 2, -0.01f);
    Color(kBlancoGL);
    Cuadro(suelo);
    m_Disp.IniciaSombras();
    m_Disp.DrawSombra(sombra.v, 4, sombra.i, 6, 0.5f);
    m_Disp.DrawRect(0, 0, 160, 120, 0x80FFFFFFu);
    m_Disp.TerminaSombras();
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), 0xFFBFBFBFu));
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 20), kBlancoGL));
    // Read back before TerminaSombras: the gathered shadow is in the picture.
    m_Disp.Clear(kFondoGL);
    Cuadro(suelo);
    m_Disp.IniciaSombras();
    m_Disp.DrawSombra(sombra.v, 4, sombra.i, 6, 0.5f);
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), 0xFF808080u));
    m_Disp.TerminaSombras();
    // Shadows of another frame do not survive a Clear.
    m_Disp.IniciaSombras();
    m_Disp.DrawSombra(sombra.v, 4, sombra.i, 6, 0.5f);
    m_Disp.Clear(0xFF00FF00u);
    m_Disp.TerminaSombras();
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), 0xFF00FF00u));
}

TEST_F(PruebaDispositivoGL, SubmodelsAreLitInTheirNumberedMaterials)
{
    // Two squares 2 m wide, each its own submodel, untextured, at x -1..1 and 1..3.
    CGFX3DMallaElastica malla;
    ASSERT_NO_FATAL_FAILURE(DosCuadrosElasticos(malla, "piel", "ropa"));
    malla.Posicion(C3DPoint(1, 0, 0));
    malla.Deforma();

    // Ambient 0.2 and a white light straight onto the faces (full diffuse).
    m_Disp.SetEstado(kEstIluminacion, true);
    m_Disp.Estados().ambiente = SColor3D{0.2f, 0.2f, 0.2f};
    m_Disp.SetLuz(0, C3DPoint(0, 1, 0), SColor3D{1, 1, 1});
    SMaterial3D actual;
    actual.difuso = SColor3D{0, 0, 1};
    actual.ambiente = SColor3D{0, 0, 0};
    m_Disp.SetMaterial(actual);

    // Diffuse 0.5 red + ambient 1 green x 0.2 + emissive 0.25 blue = (0.5, 0.2, 0.25).
    SMaterial3D a;
    a.difuso = SColor3D{0.5f, 0, 0};
    a.ambiente = SColor3D{0, 1, 0};
    a.emisivo = SColor3D{0, 0, 0.25f};
    // Only a highlight of 0.6 at power 1: the eye sees the faces almost head on,
    // the half-way vectors' cosines run from 0.9885 (corner at x 3) to 0.9975
    // (corners at x 1): about 0.596 in the middle.
    SMaterial3D b;
    b.difuso = b.ambiente = SColor3D{0, 0, 0};
    b.especular = SColor3D{0.6f, 0.6f, 0.6f};
    b.fPotencia = 1.0f;
    const int na = m_Disp.CreaMaterial(a), nb = m_Disp.CreaMaterial(b);
    ASSERT_GT(na, 0);
    ASSERT_GT(nb, 0);
    ASSERT_NE(na, nb);
    ASSERT_TRUE(malla.PonTexturaSubmodelo("piel", nullptr, na));
    ASSERT_TRUE(malla.PonTexturaSubmodelo("ropa", nullptr, nb));

    struct SCaso {
        const char* que;
        int cambio;  // 0 none, 1 power 0, 2 material b removed
        uint32_t izquierda, derecha;
    } casos[] = {
        {"both materials", 0, 0xFF803340u, 0xFF989898u},
        {"power 0: no highlight", 1, 0xFF803340u, kFondoGL},
        {"removed: the device's material", 2, 0xFF803340u, kAzulGL},
    };
    for (const SCaso& c : casos) {
        if (c.cambio == 1) {
            b.fPotencia = 0.0f;
            ASSERT_TRUE(m_Disp.CambiaMaterial(nb, b));
        } else if (c.cambio == 2) {
            m_Disp.BorraMaterial(nb);
            EXPECT_EQ(m_Disp.GetMaterial(nb), nullptr);
        }
        m_Disp.Clear(kFondoGL);
        m_Disp.DrawMalla(malla);
        EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), c.izquierda)) << c.que;
        EXPECT_TRUE(ColorCercaGL(Pixel(92, 60), c.derecha)) << c.que;
        // The device's own material is as it was.
        EXPECT_FLOAT_EQ(m_Disp.Estados().material.difuso.b, 1.0f) << c.que;
        EXPECT_FLOAT_EQ(m_Disp.Estados().material.fPotencia, 0.0f) << c.que;
    }
    EXPECT_FALSE(m_Disp.CambiaMaterial(nb, b));
    EXPECT_EQ(m_Disp.GetMaterial(0), nullptr);
    // A removed number is given again.
    EXPECT_EQ(m_Disp.CreaMaterial(b), nb);
}

TEST_F(PruebaDispositivoGL, RigidModelDrawsItsCurrentFrameWhereItIsPlaced)
{
    // Frame 0: a square at x -1..1; frame 1: the same square moved to x 3..5.
    const C3DPoint puntos[8] = {{-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {3, 0, 1}, {5, 0, 1}, {5, 0, -1}, {3, 0, -1}};
    const uint32_t ind[6] = {0, 1, 2, 0, 2, 3};
    CGFX3DModelo modelo;
    ASSERT_TRUE(modelo.CreateDesdeDatos(2, 4, puntos, ind, 2));
    Color(kVerdeGL);
    m_Disp.DrawModelo(modelo);
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kVerdeGL));
    m_Disp.Clear(kFondoGL);
    modelo.SetFrame(1);
    m_Disp.DrawModelo(modelo);
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kFondoGL));
    EXPECT_TRUE(ColorCercaGL(Pixel(104, 60), kVerdeGL));
}

TEST_F(PruebaDispositivoGL, SceneMapBlendsItsTranslucentPolygonsBackToFront)
{
    // An opaque wall, then two half-clear panes in front of it, added near one first.
    CGFX3DTexture pared, rojo, verde;
    Llena(pared, 2, 2, kAzulGL);
    Llena(rojo, 2, 2, 0x80FF0000u);
    Llena(verde, 2, 2, 0x8000FF00u);
    Bsp_Map mapa;
    mapa.Nuevo();
    const auto cuadro = [&](float y, float medio, const char* textura) {
        const C3DPoint q[4] = {{-medio, y, medio}, {medio, y, medio}, {medio, y, -medio}, {-medio, y, -medio}};
        ASSERT_TRUE(mapa.AnyadePoligono(q, nullptr, 4, mapa.AnyadeTextura(textura), 0));
    };
    cuadro(-4, 1, "verde");  // nearer
    cuadro(-2, 1, "rojo");
    cuadro(0, 5, "pared");
    ASSERT_TRUE(mapa.CambiarTextura("pared", &pared));
    ASSERT_TRUE(mapa.CambiarTextura("rojo", &rojo));
    ASSERT_TRUE(mapa.CambiarTextura("verde", &verde));
    m_Disp.DrawMapa(mapa);
    // Blue, then red at half over it, then green at half over that.
    const int r = (255 * 128 + 0 * 127) / 255, b = 255 * 127 / 255;
    const int r2 = r * 127 / 255, g2 = 255 * 128 / 255, b2 = b * 127 / 255;
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), 0xFF000000u | (r2 << 16) | (g2 << 8) | b2, 3));
    EXPECT_TRUE(ColorCercaGL(Pixel(55, 60), kAzulGL));  // x = -4.2 m: the wall alone
    // The device's states are as they were.
    EXPECT_FALSE(m_Disp.GetEstado(kEstTranslucido));
    EXPECT_TRUE(m_Disp.GetEstado(kEstEscribeProfundidad));
}

TEST_F(PruebaDispositivoGL, OverlaysRectsLinesAndSpritesInPixels)
{
    m_Disp.DrawRect(10, 20, 30, 10, kRojoGL);
    EXPECT_TRUE(ColorCercaGL(Pixel(10, 20), kRojoGL));
    EXPECT_TRUE(ColorCercaGL(Pixel(39, 29), kRojoGL));
    EXPECT_TRUE(ColorCercaGL(Pixel(40, 29), kFondoGL));
    EXPECT_TRUE(ColorCercaGL(Pixel(10, 30), kFondoGL));
    m_Disp.DrawLine(0, 100, 159, 100, kVerdeGL);
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 100), kVerdeGL));
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 99), kFondoGL));
    CGFX3DTexture t;
    ASSERT_TRUE(t.Create(2, 1));
    t.SetPixel(0, 0, kBlancoGL);
    t.SetPixel(1, 0, 0x00FFFFFFu);
    m_Disp.SetFiltro(kFiltroPunto);
    m_Disp.DrawSprite(100, 10, 20, 10, &t, kAzulGL);  // left half blue, right half clear
    EXPECT_TRUE(ColorCercaGL(Pixel(105, 15), kAzulGL));
    EXPECT_TRUE(ColorCercaGL(Pixel(115, 15), kFondoGL));
}

TEST_F(PruebaDispositivoGL, TextIsAsWideAsTheFlatLayerMeasuresIt)
{
    for (const char* fuente : {"helneb11", "sim_pro8", "sim_dk10", "helncb18", "Impact12", ""}) {
        m_Disp.Clear(kFondoGL);
        const char* texto = "GOL 2-1";
        const int ancho = m_Disp.DrawText(10, 40, texto, fuente, kBlancoGL);
        CGFXFontInfo* f = GFXGetFontInfo(fuente);
        EXPECT_EQ(ancho, f->TextWidth(texto)) << fuente;
        ASSERT_GT(ancho, 0) << fuente;
        m_Disp.LeePixeles(m_aPix);
        int tinta = 0, fuera = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) {
                const bool dentro = x >= 10 && x < 10 + ancho + 1 && y >= 40 && y < 40 + f->GetHeight();
                const bool escrito = m_aPix[static_cast<std::size_t>(y) * 160 + x] != kFondoGL;
                (dentro ? tinta : fuera) += escrito;
            }
        if (!f->GetFace().empty()) {
            EXPECT_GT(tinta, 10) << fuente;
        }
        EXPECT_EQ(fuera, 0) << fuente;
    }
}

TEST_F(PruebaDispositivoGL, ThumbnailIs112By84AndKeepsTheLayout)
{
    m_Disp.DrawRect(0, 0, 80, 120, kRojoGL);
    m_Disp.DrawRect(80, 0, 80, 120, kAzulGL);
    CGFXSurface mini;
    ASSERT_TRUE(m_Disp.GetThumbNail(mini));
    EXPECT_EQ(mini.Width(), 112);
    EXPECT_EQ(mini.Height(), 84);
    EXPECT_EQ(mini.GetPixel(10, 40), 0x00FF0000u);
    EXPECT_EQ(mini.GetPixel(100, 40), 0x000000FFu);
    // Column 55 takes source columns 78 and 79, column 56 takes 80 and 81.
    EXPECT_EQ(mini.GetPixel(55, 40), 0x00FF0000u);
    EXPECT_EQ(mini.GetPixel(56, 40), 0x000000FFu);
    // Any size: two columns, one per half.
    CGFXSurface otra;
    ASSERT_TRUE(m_Disp.GetThumbNail(otra, 2, 1));
    EXPECT_EQ(otra.GetPixel(0, 0), 0x00FF0000u);
    EXPECT_EQ(otra.GetPixel(1, 0), 0x000000FFu);
}

TEST_F(PruebaDispositivoGL, BrightnessIsAGammaTableOnReadBack)
{
    uint8_t t[256];
    CGFX3DDevice::TablaGamma(0, t);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(t[i], i);
    CGFX3DDevice::TablaGamma(100, t);  // gamma 2
    EXPECT_EQ(t[64], 128);             // 255 * sqrt(64 / 255)
    EXPECT_EQ(t[255], 255);
    CGFX3DDevice::TablaGamma(-100, t);  // gamma 0.5
    EXPECT_EQ(t[128], 64);              // 255 * (128 / 255)^2
    m_Disp.Clear(0xFF404040u);
    m_Disp.SetBrillo(100);
    EXPECT_EQ(Pixel(5, 5), 0xFF808080u);
    m_Disp.SetBrillo(0);
    m_Disp.PonModoCine(true);
    EXPECT_EQ(Pixel(5, 5), 0xFF000000u);   // inside the top band (15 rows)
    EXPECT_EQ(Pixel(5, 60), 0xFF404040u);
}

// A pixel read alone is the pixel of the picture read whole: the rows turned, the brightness and the
// cinema bands applied; 0 outside the picture.
TEST_F(PruebaDispositivoGL, APixelReadAloneIsThePictureReadWhole)
{
    m_Disp.Clear(0xFF404040u);
    m_Disp.DrawRect(0, 0, 40, 30, kRojoGL);
    m_Disp.DrawRect(100, 90, 60, 30, kAzulGL);
    for (const bool cine : {false, true}) {
        SCOPED_TRACE(cine ? "cinema" : "brightness");
        m_Disp.PonModoCine(cine);
        m_Disp.SetBrillo(cine ? 0 : 60);
        m_Disp.LeePixeles(m_aPix);
        ASSERT_NE(m_aPix[20 * 160 + 20], m_aPix[100 * 160 + 120]);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; x += y % 10 == 0 ? 1 : 7)
                ASSERT_EQ(m_Disp.GetPixel(x, y), m_aPix[static_cast<std::size_t>(y) * 160 + x]) << x << "," << y;
    }
    m_Disp.PonModoCine(false);
    m_Disp.SetBrillo(0);
    EXPECT_EQ(m_Disp.GetPixel(-1, 5), 0u);
    EXPECT_EQ(m_Disp.GetPixel(160, 5), 0u);
    EXPECT_EQ(m_Disp.GetPixel(5, 120), 0u);
}

namespace {
// A box of 2 x 2 x 2 m standing on the ground at the origin, its faces turned
// out; without its lid it is open.
void CajaFiguraGL(CGFX3DMallaElastica& malla, bool tapa)
{
    std::vector<SVerticePiel> v(8);
    for (int i = 0; i < 8; ++i) {
        v[static_cast<std::size_t>(i)].vPos = C3DPoint(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 2.0f : 0.0f);
        v[static_cast<std::size_t>(i)].vNormal = C3DPoint(0, 0, 1);
    }
    std::vector<uint32_t> ind = {0, 2, 3, 0, 3, 1,   // bottom
                                 0, 1, 5, 0, 5, 4,   // y = -1
                                 1, 3, 7, 1, 7, 5,   // x = 1
                                 3, 2, 6, 3, 6, 7,   // y = 1
                                 2, 0, 4, 2, 4, 6};  // x = -1
    if (tapa)
        ind.insert(ind.end(), {4, 5, 7, 4, 7, 6});
    SSubmodelo sub;
    std::snprintf(sub.szNombre, sizeof sub.szNombre, "caja");
    sub.nNum = static_cast<uint32_t>(ind.size() / 3);
    ASSERT_TRUE(malla.CreateDesdeDatos(v.data(), 8, ind.data(), static_cast<int>(ind.size() / 3), &sub, 1, C3DPoint()));
}
}  // namespace

// A figure's shadow darkens the same pixels as all its flattened triangles,
// whether the figure is closed (then drawn from half of them) or open.
TEST_F(PruebaDispositivoGL, FigureShadowCoversWhatAllItsTrianglesCover)
{
    // Looking straight down from 10 m: 6 pixels a metre on the ground.
    m_Disp.SetView(C3DPoint(0, 0, 10), C3DPoint(0, 0, 0));
    SVertice3D suelo[4] = {VGL(-20, -20, 0), VGL(20, -20, 0), VGL(20, 20, 0), VGL(-20, 20, 0)};
    const uint32_t is[6] = {0, 1, 2, 0, 2, 3};
    for (bool tapa : {true, false}) {
        SCOPED_TRACE(tapa ? "closed box" : "open box");
        CGFX3DMallaElastica malla;
        CajaFiguraGL(malla, tapa);
        EXPECT_EQ(malla.Cerrada(), tapa);
        malla.ConfiguraSombra(0.001f, 0.5f);
        malla.Deforma();
        // The light above and aside: the lid's shadow falls beside the floor's.
        malla.ModificaMallaSombra(C3DPoint(3, 1, 8), nullptr, 0.0f);
        std::vector<uint32_t> imagenes[2];
        long long subidos[2] = {};
        for (int via = 0; via < 2; ++via) {
            m_Disp.Clear(kFondoGL);
            Color(kBlancoGL);
            m_Disp.DrawTriangulos(suelo, 4, is, 6, nullptr, C3DMatrix());
            const long long antes = m_Disp.Cuentas().nBytesSubidos;
            m_Disp.IniciaSombras();
            if (via == 0) {
                m_Disp.DrawSombraMalla(malla);
            } else {
                const std::vector<SVertice3D>& s = malla.GetVerticesSombra();
                const std::vector<uint32_t>& i = malla.GetIndices();
                m_Disp.DrawSombra(s.data(), static_cast<int>(s.size()), i.data(), static_cast<int>(i.size()), 0.5f);
            }
            m_Disp.TerminaSombras();
            subidos[via] = m_Disp.Cuentas().nBytesSubidos - antes;
            m_Disp.LeePixeles(imagenes[via]);
        }
        // A closed figure's shadow sends the triangles turned one way seen from above and only
        // the vertices they use, each once; an open one all of its own.
        const std::vector<SVertice3D>& s = malla.GetVerticesSombra();
        const std::vector<uint32_t>& ind = malla.GetIndices();
        std::vector<bool> usado(s.size(), false);
        long long triangulos = 0, vertices = 0;
        for (std::size_t i = 0; i + 2 < ind.size(); i += 3) {
            const SVertice3D &a = s[ind[i]], &b = s[ind[i + 1]], &c = s[ind[i + 2]];
            if (tapa && !((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0.0f))
                continue;
            ++triangulos;
            for (int k = 0; k < 3; ++k)
                if (tapa && !usado[ind[i + static_cast<std::size_t>(k)]]) {
                    usado[ind[i + static_cast<std::size_t>(k)]] = true;
                    ++vertices;
                }
        }
        if (!tapa)
            vertices = static_cast<long long>(s.size());
        EXPECT_EQ(subidos[0], vertices * static_cast<long long>(sizeof(SVertice3D)) +
                                  triangulos * 3 * static_cast<long long>(sizeof(uint32_t)));
        int sombreados = 0, distintos = 0;
        for (std::size_t p = 0; p < imagenes[0].size(); ++p) {
            sombreados += ColorCercaGL(imagenes[0][p], 0xFF808080u, 2) ? 1 : 0;
            distintos += imagenes[0][p] != imagenes[1][p];
        }
        // The floor alone covers 12 x 12 pixels; with the lid's shadow about 340.
        EXPECT_GT(sombreados, 250);
        EXPECT_EQ(distintos, 0);
        // Screen right is +x, up +y. Half dark under the box and beside it under
        // the lid's shadow alone (x -1.92, y -1.25: the lid's corners fall at
        // x -2.33..0.33, y -1.67..1); white 5 m aside.
        const std::size_t centro = 60 * 160 + 80, lado = 67 * 160 + 68;
        EXPECT_TRUE(ColorCercaGL(imagenes[0][centro], 0xFF808080u));
        EXPECT_TRUE(ColorCercaGL(imagenes[0][lado], 0xFF808080u));
        EXPECT_TRUE(ColorCercaGL(imagenes[0][static_cast<std::size_t>(60) * 160 + 80 - 30], kBlancoGL));
    }
}

// Closed figures' shadows gathered into one draw make the picture all their triangles make (each
// figure's kept triangles index its own vertices, after those gathered before it), and a shadow
// whose indices reach past its vertices is refused whole.
TEST_F(PruebaDispositivoGL, GatheredClosedShadowsCoverWhatAllTheirTrianglesCover)
{
    m_Disp.SetView(C3DPoint(0, 0, 10), C3DPoint(0, 0, 0));
    SVertice3D suelo[4] = {VGL(-20, -20, 0), VGL(20, -20, 0), VGL(20, 20, 0), VGL(-20, 20, 0)};
    const uint32_t is[6] = {0, 1, 2, 0, 2, 3};
    // Three closed boxes lit from three sides: their lids' shadows fall apart.
    const C3DPoint luces[3] = {C3DPoint(3, 1, 8), C3DPoint(-3, -1, 8), C3DPoint(1, -4, 8)};
    CGFX3DMallaElastica mallas[3];
    for (int k = 0; k < 3; ++k) {
        CajaFiguraGL(mallas[k], true);
        ASSERT_TRUE(mallas[k].CerradaDibujo());
        mallas[k].ConfiguraSombra(0.001f, 0.5f);
        mallas[k].Deforma();
        mallas[k].ModificaMallaSombra(luces[k], nullptr, 0.0f);
    }
    const auto suelo_blanco = [&] {
        m_Disp.Clear(kFondoGL);
        Color(kBlancoGL);
        m_Disp.DrawTriangulos(suelo, 4, is, 6, nullptr, C3DMatrix());
    };
    std::vector<uint32_t> juntas, todas;
    suelo_blanco();
    m_Disp.IniciaSombras();
    for (const CGFX3DMallaElastica& m : mallas)
        m_Disp.DrawSombraMalla(m);
    m_Disp.TerminaSombras();
    m_Disp.LeePixeles(juntas);
    // The same group from all their triangles (a pixel takes a shadow once in a group).
    suelo_blanco();
    m_Disp.IniciaSombras();
    for (const CGFX3DMallaElastica& m : mallas) {
        const std::vector<SVertice3D>& s = m.GetVerticesSombra();
        const std::vector<uint32_t>& i = m.GetIndices();
        m_Disp.DrawSombra(s.data(), static_cast<int>(s.size()), i.data(), static_cast<int>(i.size()), 0.5f);
    }
    m_Disp.TerminaSombras();
    m_Disp.LeePixeles(todas);
    ASSERT_EQ(juntas.size(), todas.size());
    int distintos = 0, sombreados = 0;
    for (std::size_t p = 0; p < juntas.size(); ++p) {
        distintos += juntas[p] != todas[p];
        sombreados += ColorCercaGL(juntas[p], 0xFF808080u, 2) ? 1 : 0;
    }
    EXPECT_EQ(distintos, 0);
    // One box's shadow covers about 340 pixels; three fall mostly apart.
    EXPECT_GT(sombreados, 600);

    // Indices past the vertices: nothing of that shadow is drawn, in a group or alone.
    const SVertice3D cuadro[4] = {VGL(-1, -1, 0), VGL(1, -1, 0), VGL(1, 1, 0), VGL(-1, 1, 0)};
    for (const uint32_t malo : {4u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(malo);
        const uint32_t indices[6] = {0, 1, 2, 0, 2, malo};
        std::vector<uint32_t> imagen, blanca;
        suelo_blanco();
        m_Disp.LeePixeles(blanca);
        m_Disp.IniciaSombras();
        m_Disp.DrawSombra(cuadro, 4, indices, 6, 0.5f);
        m_Disp.TerminaSombras();
        m_Disp.DrawSombra(cuadro, 4, indices, 6, 0.5f);
        m_Disp.LeePixeles(imagen);
        EXPECT_EQ(imagen, blanca);
    }
}

// Figures and models whose box lies out of the view are not sent; one at the
// view's edge, or whose vertices lie far from its origin but are placed or
// turned into the view, is drawn.
TEST_F(PruebaDispositivoGL, FiguresAndModelsAtTheViewsEdgesAreDrawn)
{
    struct SCaso {
        const char* que;
        float fDesplazamiento;  // of the square's vertices along x, model space
        C3DPoint vPosicion;
        float fGiro;  // about z
        int x, y;     // a pixel the square covers (-1: none, nothing drawn)
    } casos[] = {
        {"in the middle", 0, {0, 0, 0}, 0, 80, 60},
        {"across the right edge", 0, {13.2f, 0, 0}, 0, 158, 60},
        {"across the top edge", 0, {0, 0, 9.6f}, 0, 80, 1},
        {"vertices far aside, placed back", 100, {-100, 0, 0}, 0, 80, 60},
        {"vertices far aside, turned back", 50, {50, 0, 0}, static_cast<float>(M_PI), 80, 60},
        {"out of the view", 0, {30, 0, 0}, 0, -1, -1},
    };
    for (const SCaso& c : casos) {
        const float d = c.fDesplazamiento;
        const C3DPoint p[4] = {{d - 1, 0, 1}, {d + 1, 0, 1}, {d + 1, 0, -1}, {d - 1, 0, -1}};
        const uint32_t ind[6] = {0, 1, 2, 0, 2, 3};
        std::vector<SVerticePiel> v(4);
        for (int i = 0; i < 4; ++i) {
            v[static_cast<std::size_t>(i)].vPos = p[i];
            v[static_cast<std::size_t>(i)].vNormal = C3DPoint(0, -1, 0);
        }
        SSubmodelo sub;
        std::snprintf(sub.szNombre, sizeof sub.szNombre, "cuadro");
        sub.nNum = 2;
        CGFX3DMallaElastica malla;
        ASSERT_TRUE(malla.CreateDesdeDatos(v.data(), 4, ind, 2, &sub, 1, C3DPoint())) << c.que;
        malla.Posicion(c.vPosicion);
        malla.Orientacion(0, 0, c.fGiro);
        malla.Deforma();
        CGFX3DModelo modelo;
        ASSERT_TRUE(modelo.CreateDesdeDatos(1, 4, p, ind, 2)) << c.que;
        modelo.SetPosition(c.vPosicion);
        modelo.SetDirection(0, 0, c.fGiro);
        for (int que = 0; que < 2; ++que) {
            m_Disp.Clear(kFondoGL);
            Color(kVerdeGL);
            if (que == 0)
                m_Disp.DrawMalla(malla);
            else
                m_Disp.DrawModelo(modelo);
            std::vector<uint32_t> pix;
            m_Disp.LeePixeles(pix);
            int verdes = 0;
            for (uint32_t q : pix)
                verdes += ColorCercaGL(q, kVerdeGL) ? 1 : 0;
            if (c.x < 0) {
                EXPECT_EQ(verdes, 0) << c.que << (que ? " (model)" : " (figure)");
            } else {
                EXPECT_TRUE(ColorCercaGL(pix[static_cast<std::size_t>(c.y) * 160 + c.x], kVerdeGL))
                    << c.que << (que ? " (model)" : " (figure)");
            }
        }
    }
}

// The colour a texture reaches the card with: clear texels take their visible neighbours' colour
// (wrapping round), or the mean visible colour when none touches them; visible texels and every
// alpha stay.
TEST(SangradoTexturaGL, LosTexelesClarosTomanElColorDeSusVecinosVisibles)
{
    constexpr uint32_t C = 0x00000000u;  // clear black, as a transparent colour index reads
    const uint32_t R = 0xFFFF0000u, A = 0xFF0000FFu, M = 0x80FFFFFFu;
    struct SCaso {
        const char* que;
        int ancho, alto;
        std::vector<uint32_t> antes, despues;
    };
    const SCaso casos[] = {
        {"a clear texel between red and blue", 3, 1, {R, C, A}, {R, 0x007F007Fu, A}},
        {"wrapping round the edge", 3, 1, {C, R, R}, {0x00FF0000u, R, R}},
        {"half-clear texels count as visible", 2, 1, {M, C}, {M, 0x00FFFFFFu}},
        {"far from every visible texel: the mean colour", 5, 5,
         {R, C, C, C, C, C, C, C, C, C, C, C, C, C, C, C, C, C, C, C, C, C, C, C, C},
         {R, 0x00FF0000u, 0x00FF0000u, 0x00FF0000u, 0x00FF0000u, 0x00FF0000u, 0x00FF0000u, 0x00FF0000u,
          0x00FF0000u, 0x00FF0000u, 0x00FF0000u, 0x00FF0000u, 0x00FF0000u, 0x00FF0000u, 0x00FF0000u,
          0x00FF0000u, 0x00FF0000u, 0x00FF0000u, 0x00FF0000u, 0x00FF0000u, 0x00FF0000u, 0x00FF0000u,
          0x00FF0000u, 0x00FF0000u, 0x00FF0000u}},
        {"all clear: left alone", 2, 1, {C, 0x00123456u}, {C, 0x00123456u}},
        {"all visible: left alone", 2, 1, {R, A}, {R, A}},
        {"a size that does not match: left alone", 3, 1, {R, C}, {R, C}},
    };
    for (const SCaso& c : casos) {
        std::vector<uint32_t> v = c.antes;
        SangraTexelesClaros(v, c.ancho, c.alto);
        EXPECT_EQ(v, c.despues) << c.que;
    }
    // The mean fills what the neighbours do not reach: red and blue texels far apart.
    std::vector<uint32_t> v(7 * 7, C);
    v[0] = R;
    v[4 * 7 + 4] = A;
    SangraTexelesClaros(v, 7, 7);
    EXPECT_EQ(v[2 * 7 + 2], 0x007F007Fu);  // touched by neither: the mean of the two
    EXPECT_EQ(v[1], 0x00FF0000u);          // beside red
    EXPECT_EQ(v[3 * 7 + 4], 0x000000FFu);  // beside blue
    EXPECT_EQ(v[0], R);
}

// A goal net's picture (one-texel white threads every eight texels, clear between) keeps its
// threads in the small mip levels: white, and covering more than their share.
TEST(Dispositivo3DTexturas, TheSmallMipLevelsOfACutOutKeepItsThreads)
{
    constexpr int kLado = 64;
    std::vector<uint32_t> red(kLado * kLado, 0);
    for (int i = 0; i < kLado; ++i)
        for (int j = 0; j < kLado; j += 8) {
            red[static_cast<std::size_t>(i) * kLado + j] = 0xFFF0F0F0u;
            red[static_cast<std::size_t>(j) * kLado + i] = 0xFFF0F0F0u;
        }
    const std::vector<std::vector<uint32_t>> niveles = NivelesMipRecorte(red, kLado, kLado);
    ASSERT_EQ(niveles.size(), 6u);  // 32, 16, 8, 4, 2 and 1 texels a side
    int lado = kLado;
    for (const std::vector<uint32_t>& n : niveles) {
        lado /= 2;
        ASSERT_EQ(n.size(), static_cast<std::size_t>(lado) * lado);
    }
    // From the 8 x 8 level on every texel holds 15 thread texels of 64: alpha (15/64)^0.75 of 255,
    // where a plain mean would leave 60.
    for (std::size_t k = 2; k < niveles.size(); ++k)
        for (uint32_t p : niveles[k]) {
            EXPECT_EQ(p & 0xFFFFFFu, 0xF0F0F0u) << "level " << k + 1;
            EXPECT_EQ(p >> 24, 86u) << "level " << k + 1;
        }
    // A level's clear texels take their visible neighbours' colour; odd sizes end at 1 x 1.
    const std::vector<std::vector<uint32_t>> impar = NivelesMipRecorte({0xFF0000FFu, 0, 0}, 3, 1);
    ASSERT_EQ(impar.size(), 1u);
    ASSERT_EQ(impar[0].size(), 1u);
    EXPECT_EQ(impar[0][0], (static_cast<uint32_t>(std::lround(255.0 * std::pow(1.0 / 3.0, 0.75))) << 24) | 0xFFu);
    EXPECT_TRUE(NivelesMipRecorte({1, 2}, 3, 1).empty()) << "a size that does not match";
}

TEST_F(PruebaDispositivoGL, EachLineOfTextKeepsItsOwnPictureThroughTheDevicesCache)
{
    // Three lines drawn alone first; then, picture after picture, one of them again beside a line
    // never drawn before, until the device has dropped and made again its copies several times.
    const char* const lineas[3] = {"GOL 2-1", "45:00", "LOCALES"};
    const char* fuente = "helncb18";
    const int alto = GFXGetFontInfo(fuente)->GetHeight();
    ASSERT_GT(alto, 0);
    const auto zona = [&](std::vector<uint32_t> p) {
        std::vector<uint32_t> z;
        for (int y = 10; y < 10 + alto && y < 60; ++y)
            z.insert(z.end(), p.begin() + y * 160, p.begin() + y * 160 + 160);
        return z;
    };
    std::vector<uint32_t> referencia[3];
    for (int i = 0; i < 3; ++i) {
        m_Disp.Clear(kFondoGL);
        m_Disp.DrawText(4, 10, lineas[i], fuente, kBlancoGL);
        m_Disp.LeePixeles(m_aPix);
        referencia[i] = zona(m_aPix);
    }
    EXPECT_NE(referencia[0], referencia[1]);
    for (int k = 0; k < 200; ++k) {
        m_Disp.Clear(kFondoGL);
        m_Disp.DrawText(4, 10, lineas[k % 3], fuente, kBlancoGL);
        const std::string nueva = "LINEA " + std::to_string(k);
        m_Disp.DrawText(4, 70, nueva.c_str(), fuente, kBlancoGL);
        m_Disp.LeePixeles(m_aPix);
        ASSERT_EQ(zona(m_aPix), referencia[k % 3]) << "picture " << k;
    }
    // More lines in one picture than the device keeps: each still shows itself.
    m_Disp.Clear(kFondoGL);
    for (int k = 0; k < 100; ++k) {
        const std::string nueva = "OTRA " + std::to_string(k);
        m_Disp.DrawText(4, 70, nueva.c_str(), fuente, kBlancoGL);
    }
    m_Disp.DrawRect(0, 0, 160, 120, kFondoGL);
    m_Disp.DrawText(4, 10, lineas[1], fuente, kBlancoGL);
    m_Disp.LeePixeles(m_aPix);
    EXPECT_EQ(zona(m_aPix), referencia[1]);
}

TEST_F(PruebaDispositivoGL, MoreMapsThanTheDeviceKeepsAreAllDrawnPictureAfterPicture)
{
    // Twelve maps, one small square each in its own colour along a row, drawn in every picture;
    // then one of them is made again (a new copy of the same map) and shows its new colour.
    constexpr int kMapas = 12;
    std::vector<CGFX3DTexture> colores(kMapas + 1);
    std::vector<Bsp_Map> mapas(kMapas);
    const auto color = [](int i) { return 0xFF000000u | static_cast<uint32_t>(20 * i + 15) << 16 | 0x40u; };
    const auto haz = [&](int i, int textura) {
        Bsp_Map& mapa = mapas[static_cast<std::size_t>(i)];
        mapa.Nuevo();
        const float x = -12.0f + 2.0f * static_cast<float>(i);
        const C3DPoint q[4] = {{x, 0, 0.8f}, {x + 1.6f, 0, 0.8f}, {x + 1.6f, 0, -0.8f}, {x, 0, -0.8f}};
        ASSERT_TRUE(mapa.AnyadePoligono(q, nullptr, 4, mapa.AnyadeTextura("c"), 0));
        ASSERT_TRUE(mapa.CambiarTextura("c", &colores[static_cast<std::size_t>(textura)]));
    };
    for (int i = 0; i <= kMapas; ++i)
        Llena(colores[static_cast<std::size_t>(i)], 2, 2, i < kMapas ? color(i) : kVerdeGL);
    for (int i = 0; i < kMapas; ++i)
        haz(i, i);
    for (int imagen = 0; imagen < 4; ++imagen) {
        if (imagen == 2)
            haz(5, kMapas);
        m_Disp.Clear(kFondoGL);
        for (const Bsp_Map& m : mapas)
            m_Disp.DrawMapa(m);
        m_Disp.LeePixeles(m_aPix);
        for (int i = 0; i < kMapas; ++i) {
            // The square's middle: x + 0.8 m, 6 pixels a metre from column 80.
            const int columna = 80 + static_cast<int>(std::lround(6.0 * (-12.0 + 2.0 * i + 0.8)));
            const uint32_t esperado = imagen >= 2 && i == 5 ? kVerdeGL : color(i);
            EXPECT_TRUE(ColorCercaGL(m_aPix[60 * 160 + static_cast<std::size_t>(columna)], esperado))
                << "map " << i << ", picture " << imagen;
        }
    }
}

TEST_F(PruebaDispositivoGL, GroundMarkingsBlendInTheirOrderWithWhatIsDrawnBetweenThem)
{
    // Looking straight down from 10 m: one metre is 6 pixels, x = 0 column 80, y = 0 row 60.
    m_Disp.SetView(C3DPoint(0, 0, 10), C3DPoint(0, 0, 0));
    m_Disp.SetEstado(kEstProfundidad, false);
    const float recto = static_cast<float>(M_PI / 2);
    m_Disp.Draw3DLine(C3DPoint(-12, 0, 0), 24, 2, 0, 0.5f);      // along x
    m_Disp.Draw3DLine(C3DPoint(0, -5, 0), 10, 2, recto, 0.5f);   // along y, over it
    SCuadroGL rojo(0.5f, 3.0f, -3.0f, 3.0f, 0.0f);
    for (SVertice3D& v : rojo.v)
        std::swap(v.y, v.z);  // flat on the ground, x 0.5..3, y -3..3
    Color(kRojoGL);
    Cuadro(rojo);
    m_Disp.Draw3DLine(C3DPoint(-5, 0, 0), 10, 2, 0, 0.25f);      // along x again, fainter
    // Then from an eye 2 m further along x: a mark after it is drawn in that view.
    m_Disp.SetView(C3DPoint(2, 0, 10), C3DPoint(2, 0, 0));
    m_Disp.Draw3DLine(C3DPoint(2, 6, 0), 4, 2, recto, 1.0f);
    m_Disp.LeePixeles(m_aPix);
    const auto px = [&](int x, int y) { return m_aPix[static_cast<std::size_t>(y) * 160 + x]; };
    // Where the three cross: 0.5, then 0.5 over it (0.75), then 0.25 over that (0.8125 of white).
    EXPECT_TRUE(ColorCercaGL(px(77, 60), 0xFFCFCFCFu, 3));
    // The first line alone, left of the fainter one.
    EXPECT_TRUE(ColorCercaGL(px(40, 60), 0xFF808080u, 3));
    // The red square covers the first line and takes the fainter one over it.
    EXPECT_TRUE(ColorCercaGL(px(95, 60), 0xFFFF4040u, 3));
    EXPECT_TRUE(ColorCercaGL(px(95, 45), kRojoGL));
    // The last mark in the view it was drawn in, not the one before.
    EXPECT_TRUE(ColorCercaGL(px(80, 15), kBlancoGL));
    EXPECT_TRUE(ColorCercaGL(px(92, 15), kFondoGL));
}

namespace {
// A closed box 2 m wide and 2 m tall standing on the ground: its lid one submodel, drawn first,
// and the rest (floor and sides) another after it; `vuelta` winds every triangle the other way,
// `abierta` leaves out one side.
void CajaDosPartesGL(CGFX3DMallaElastica& malla, bool vuelta, bool abierta)
{
    std::vector<SVerticePiel> v(8);
    for (int i = 0; i < 8; ++i) {
        v[static_cast<std::size_t>(i)].vPos = C3DPoint(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 2.0f : 0.0f);
        v[static_cast<std::size_t>(i)].vNormal = C3DPoint(0, 0, 1);
    }
    std::vector<uint32_t> ind = {4, 5, 7, 4, 7, 6,   // lid
                                 0, 2, 3, 0, 3, 1,   // floor
                                 0, 1, 5, 0, 5, 4,   // y = -1
                                 1, 3, 7, 1, 7, 5,   // x = 1
                                 3, 2, 6, 3, 6, 7};  // y = 1
    if (!abierta)
        ind.insert(ind.end(), {2, 0, 4, 2, 4, 6});  // x = -1
    if (vuelta)
        for (std::size_t t = 0; t < ind.size(); t += 3)
            std::swap(ind[t + 1], ind[t + 2]);
    SSubmodelo sub[2];
    std::snprintf(sub[0].szNombre, sizeof sub[0].szNombre, "tapa");
    sub[0].nNum = 2;
    std::snprintf(sub[1].szNombre, sizeof sub[1].szNombre, "resto");
    sub[1].nPrimero = 2;
    sub[1].nNum = static_cast<uint32_t>(ind.size() / 3) - 2;
    ASSERT_TRUE(malla.CreateDesdeDatos(v.data(), 8, ind.data(), static_cast<int>(ind.size() / 3), sub, 2, C3DPoint()));
}
}  // namespace

TEST_F(PruebaDispositivoGL, AClosedFigureLeavesOutTheFacesTurnedAwayFromTheEye)
{
    // Seen from straight above with the depth test off: the floor, drawn after the lid, shows
    // through it unless the faces turned away are left out, whichever way the triangles turn
    // and however the figure is placed; a figure that is not closed keeps all its faces.
    m_Disp.SetView(C3DPoint(0, 0, 10), C3DPoint(0, 0, 0));
    m_Disp.SetEstado(kEstProfundidad, false);
    CGFX3DTexture roja, azul;
    Llena(roja, 2, 2, kRojoGL);
    Llena(azul, 2, 2, kAzulGL);
    struct SCaso {
        const char* nombre;
        bool vuelta, abierta, espejo;
        int sentido;
        uint32_t centro;
    };
    const SCaso casos[] = {
        {"outward counter-clockwise", false, false, false, 1, kRojoGL},
        {"outward clockwise", true, false, false, -1, kRojoGL},
        {"mirrored by its scale", false, false, true, 1, kRojoGL},
        {"open", false, true, false, 0, kAzulGL},
    };
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CGFX3DMallaElastica malla;
        CajaDosPartesGL(malla, c.vuelta, c.abierta);
        EXPECT_EQ(malla.Cerrada(), !c.abierta);
        EXPECT_EQ(malla.SentidoCaras(), c.sentido);
        ASSERT_TRUE(malla.PonTexturaSubmodelo("tapa", &roja));
        ASSERT_TRUE(malla.PonTexturaSubmodelo("resto", &azul));
        if (c.espejo)
            malla.Escala(C3DPoint(-1, 1, 1), C3DPoint(-1, 1, 1));
        malla.Deforma();
        m_Disp.Clear(kFondoGL);
        // A marking on the ground 3 m off, gathered before the figure and sent as it is drawn,
        // keeps both its faces.
        m_Disp.Draw3DLine(C3DPoint(-5, 3, 0), 10, 1, 0, 1.0f);
        m_Disp.DrawMalla(malla);
        EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), c.centro));
        EXPECT_TRUE(ColorCercaGL(Pixel(80, 20), kFondoGL));
        EXPECT_TRUE(ColorCercaGL(Pixel(80, 42), kBlancoGL));
    }
    // The device's own face setting is left as it was, and other drawing keeps both faces.
    EXPECT_FALSE(m_Disp.GetEstado(kEstCaras));
    SCuadroGL q(-1, 1, -1, 1, 0);
    for (SVertice3D& v : q.v)
        std::swap(v.y, v.z);
    for (bool vuelta : {false, true}) {
        if (vuelta)
            std::swap(q.i[1], q.i[2]), std::swap(q.i[4], q.i[5]);
        m_Disp.Clear(kFondoGL);
        Color(kVerdeGL);
        Cuadro(q);
        EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kVerdeGL));
    }
}

TEST_F(PruebaDispositivoGL, TheCutKeepsTheSceneOffTheCoveredRowsButNotTheOverlaysNorTheNextPicture)
{
    // A quad over the whole view and its shadow, with the 3D drawing cut to rows 0..79.
    m_Disp.PonRecorte(0, 0, 160, 80);
    Color(kRojoGL);
    Cuadro(SCuadroGL(-20, 20, -20, 20, 0));
    m_Disp.IniciaSombras();
    const SCuadroGL sombra(-20, 20, -20, 20, -0.5f);
    m_Disp.DrawSombra(sombra.v, 4, sombra.i, 6, 0.5f);
    m_Disp.TerminaSombras();
    // An overlay over the cut rows and the uncut ones alike.
    m_Disp.DrawRect(0, 70, 20, 20, kAzulGL);
    m_Disp.LeePixeles(m_aPix);
    const auto pixel = [&](int x, int y) { return m_aPix[static_cast<std::size_t>(y) * 160 + x]; };
    EXPECT_TRUE(ColorCercaGL(pixel(80, 40), 0xFF800000u)) << "the quad under its shadow";
    EXPECT_TRUE(ColorCercaGL(pixel(80, 79), 0xFF800000u));
    for (int y : {80, 100, 119})
        EXPECT_TRUE(ColorCercaGL(pixel(80, y), kFondoGL)) << "row " << y;
    EXPECT_TRUE(ColorCercaGL(pixel(10, 75), kAzulGL));
    EXPECT_TRUE(ColorCercaGL(pixel(10, 85), kAzulGL));
    // A cut from the left and the top, in pixels from the top left.
    m_Disp.PonRecorte(40, 30, 20, 10);
    m_Disp.Clear(kFondoGL);
    Cuadro(SCuadroGL(-20, 20, -20, 20, 0));
    m_Disp.LeePixeles(m_aPix);
    EXPECT_TRUE(ColorCercaGL(pixel(40, 30), kRojoGL));
    EXPECT_TRUE(ColorCercaGL(pixel(59, 39), kRojoGL));
    for (const auto& [x, y] : {std::pair{39, 35}, std::pair{60, 35}, std::pair{50, 29}, std::pair{50, 40}})
        EXPECT_TRUE(ColorCercaGL(pixel(x, y), kFondoGL)) << x << ", " << y;
    // Taken off: the whole view again, the clear included.
    m_Disp.QuitaRecorte();
    m_Disp.Clear(kVerdeGL);
    EXPECT_TRUE(ColorCercaGL(Pixel(0, 119), kVerdeGL));
    Cuadro(SCuadroGL(-20, 20, -20, 20, 0));
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 100), kRojoGL));
}

// Under the cinema bands (15 rows above and below at 160x120) nothing is drawn, neither the 3D
// scene nor the overlays; between them the picture is the one drawn without the bands, within a
// 3D cut as well. The pictures are read with the bands off, so what was drawn under them shows.
TEST_F(PruebaDispositivoGL, NothingIsDrawnUnderTheCinemaBandsAndTheRestAsWithoutThem)
{
    constexpr uint32_t kFondo = 0xFF336699u;
    struct SCaso {
        const char* nombre;
        int y, alto;  // the 3D cut's rows from the top (alto 0: no cut)
    };
    const SCaso casos[] = {{"no cut", 0, 0},           {"cut above a board", 0, 80}, {"cut across the top band", 5, 20},
                           {"cut between the bands", 30, 40}, {"cut inside the top band", 0, 10},
                           {"cut across the bottom band", 90, 30}};
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<uint32_t> imagen[2];
        for (const int cine : {0, 1}) {
            m_Disp.PonModoCine(cine != 0);
            m_Disp.Clear(kFondo);
            if (c.alto > 0)
                m_Disp.PonRecorte(0, c.y, 160, c.alto);
            else
                m_Disp.QuitaRecorte();
            Color(kRojoGL);
            Cuadro(SCuadroGL(-20, 20, -20, 20, 0));
            m_Disp.DrawRect(0, 0, 20, 120, kAzulGL);
            m_Disp.PonModoCine(false);
            m_Disp.LeePixeles(imagen[cine]);
        }
        // Without the bands the overlay reaches the top and bottom rows, and so does the quad where
        // the cut lets it.
        EXPECT_TRUE(ColorCercaGL(imagen[0][5 * 160 + 10], kAzulGL));
        EXPECT_TRUE(ColorCercaGL(imagen[0][115 * 160 + 10], kAzulGL));
        EXPECT_TRUE(ColorCercaGL(imagen[0][5 * 160 + 80], c.alto == 0 || c.y <= 5 ? kRojoGL : kFondo));
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * 160 + x;
                const uint32_t esperado = y < 15 || y >= 105 ? kFondo : imagen[0][i];
                ASSERT_EQ(imagen[1][i], esperado) << x << ", " << y;
            }
    }
    m_Disp.QuitaRecorte();
}

// A background drawn after a map's solid parts and before its blended polygons makes the picture
// of the background drawn first without the depth test: it shows only where nothing solid stands,
// its own polygons cover one another in their order whatever their depth, the blended polygons go
// over it, and afterwards depth is tested and written as before.
TEST_F(PruebaDispositivoGL, ABackgroundDrawnBehindTheSolidSceneIsTheBackgroundDrawnFirst)
{
    CGFX3DTexture rojo, verde, azul, blanco, gris;
    Llena(rojo, 2, 2, kRojoGL);
    Llena(verde, 2, 2, kVerdeGL);
    Llena(azul, 2, 2, 0x800000FFu);  // half covering: blended
    Llena(blanco, 2, 2, kBlancoGL);
    Llena(gris, 2, 2, 0xFF808080u);
    const auto cuadro = [](Bsp_Map& m, float x0, float x1, float z0, float z1, float y, const char* textura) {
        C3DPoint q[4] = {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
        ASSERT_TRUE(m.AnyadePoligono(q, nullptr, 4, m.AnyadeTextura(textura), 0));
    };
    // The scene: a red square near, a green one further off, a blue half-covering pane over the red
    // square's edge and the empty background.
    Bsp_Map escena, cielo;
    escena.Nuevo();
    cielo.Nuevo();
    cuadro(escena, -4, 0, -3, 1, 0, "rojo");
    cuadro(escena, 1, 6, -2, 4, 20, "verde");
    cuadro(escena, -2, 3, -6, -1, -2, "azul");
    // The sky: a white wall, then a grey patch behind it (drawn after it, so over it).
    cuadro(cielo, -200, 200, -200, 200, 100, "blanco");
    cuadro(cielo, -60, 0, 0, 60, 150, "gris");
    ASSERT_TRUE(escena.CambiarTextura("rojo", &rojo));
    ASSERT_TRUE(escena.CambiarTextura("verde", &verde));
    ASSERT_TRUE(escena.CambiarTextura("azul", &azul));
    ASSERT_TRUE(cielo.CambiarTextura("blanco", &blanco));
    ASSERT_TRUE(cielo.CambiarTextura("gris", &gris));
    // First without the depth test, then the scene.
    m_Disp.SetEstado(kEstProfundidad, false);
    m_Disp.DrawMapa(cielo);
    m_Disp.SetEstado(kEstProfundidad, true);
    m_Disp.DrawMapa(escena);
    std::vector<uint32_t> primero;
    m_Disp.LeePixeles(primero);
    // Behind the solid scene.
    m_Disp.Clear(kFondoGL);
    m_Disp.DrawMapaSolido(escena);
    m_Disp.DrawFondo(cielo);
    m_Disp.DrawMapaMezclado(escena);
    std::vector<uint32_t> detras;
    m_Disp.LeePixeles(detras);
    ASSERT_EQ(detras.size(), primero.size());
    for (std::size_t i = 0; i < primero.size(); ++i)
        ASSERT_EQ(detras[i], primero[i]) << "pixel " << i % 160 << ", " << i / 160;
    EXPECT_TRUE(ColorCercaGL(Pixel(68, 60), kRojoGL));
    EXPECT_TRUE(ColorCercaGL(Pixel(140, 20), kBlancoGL)) << "the sky where nothing stands";
    EXPECT_TRUE(ColorCercaGL(Pixel(60, 50), 0xFF808080u)) << "the sky's later polygon over its earlier one";
    EXPECT_TRUE(m_Disp.GetEstado(kEstProfundidad));
    EXPECT_TRUE(m_Disp.GetEstado(kEstEscribeProfundidad));
    // Depth as before: a yellow square over the sky, then a white one behind it, stays yellow.
    Color(0xFFFFFF00u);
    Cuadro(SCuadroGL(20, 28, 10, 18, 30));
    Color(kBlancoGL);
    Cuadro(SCuadroGL(0, 60, 0, 60, 40));
    EXPECT_TRUE(ColorCercaGL(Pixel(116, 40), 0xFFFFFF00u));
}

// A map's polygon seen from one side is drawn from that side (its corners counter-clockwise from
// the eye) and left out from the other; the others are drawn from both, in the same map.
TEST_F(PruebaDispositivoGL, AMapPolygonSeenFromOneSideIsLeftOutFromTheOther)
{
    CGFX3DTexture rojo, verde;
    Llena(rojo, 2, 2, kRojoGL);
    Llena(verde, 2, 2, kVerdeGL);
    Bsp_Map mapa, fondo;
    mapa.Nuevo();
    fondo.Nuevo();
    // Three quads side by side at y = 0: counter-clockwise seen from the eye at y = -10, clockwise,
    // clockwise again but drawn from both sides; a green wall further off behind them.
    const auto cuadro = [](Bsp_Map& m, float x0, float x1, float y, bool haciaElOjo, const char* textura,
                           uint32_t flags) {
        C3DPoint q[4] = {{x0, y, -1}, {x1, y, -1}, {x1, y, 1}, {x0, y, 1}};
        if (!haciaElOjo)
            std::swap(q[1], q[3]);
        ASSERT_TRUE(m.AnyadePoligono(q, nullptr, 4, m.AnyadeTextura(textura), flags));
    };
    cuadro(mapa, -5, -3, 0, true, "rojo", Bsp_Map::kUnaCara);
    cuadro(mapa, -1, 1, 0, false, "rojo", Bsp_Map::kUnaCara);
    cuadro(mapa, 3, 5, 0, false, "rojo", 0);
    cuadro(fondo, -10, 10, 5, true, "verde", 0);
    ASSERT_TRUE(mapa.CambiarTextura("rojo", &rojo));
    ASSERT_TRUE(fondo.CambiarTextura("verde", &verde));
    m_Disp.DrawMapa(mapa);
    m_Disp.DrawMapa(fondo);
    // x = -4, 0 and 4 m at y = 0: columns 56, 80 and 104.
    EXPECT_TRUE(ColorCercaGL(Pixel(56, 60), kRojoGL));
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kVerdeGL)) << "its back turned to the eye";
    EXPECT_TRUE(ColorCercaGL(Pixel(104, 60), kRojoGL));
    // From the other side the first is left out and the second drawn.
    m_Disp.SetView(C3DPoint(0, 10, 0), C3DPoint(0, 0, 0));
    m_Disp.Clear(kFondoGL);
    m_Disp.DrawMapa(mapa);
    EXPECT_TRUE(ColorCercaGL(Pixel(104, 60), kFondoGL)) << "x = -4 m, seen from behind";
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kRojoGL));
    EXPECT_TRUE(ColorCercaGL(Pixel(56, 60), kRojoGL));
    EXPECT_FALSE(m_Disp.GetEstado(kEstCaras)) << "the device's states as they were";
}

// Several maps' solid parts drawn at once make the picture each map's drawn in turn makes: the
// opaque and cut-out batches of all, the polygons seen from one side left out from the other, the
// maps not made and the null ones passed over; a texture the maps share is bound once for all of
// its batches of a pass.
TEST_F(PruebaDispositivoGL, MapsDrawnTogetherMakeThePictureEachDrawnInTurnMakes)
{
    CGFX3DTexture rojo, verde, azul, recorte;
    Llena(rojo, 2, 2, kRojoGL);
    Llena(verde, 2, 2, kVerdeGL);
    Llena(azul, 2, 2, kAzulGL);
    // A cut-out: its left half solid yellow, its right half clear.
    Llena(recorte, 4, 2, 0xFFFFFF00u);
    for (const int x : {2, 3})
        for (const int y : {0, 1})
            recorte.SetPixel(x, y, 0);
    const auto cuadro = [](Bsp_Map& m, float x0, float x1, float y, float z, bool haciaElOjo, const char* textura,
                           uint32_t flags) {
        C3DPoint q[4] = {{x0, y, -z}, {x1, y, -z}, {x1, y, z}, {x0, y, z}};
        float uv[8] = {0, 1, 1, 1, 1, 0, 0, 0};
        if (!haciaElOjo) {
            std::swap(q[1], q[3]);
            std::swap(uv[2], uv[6]);
            std::swap(uv[3], uv[7]);
        }
        ASSERT_TRUE(m.AnyadePoligono(q, uv, 4, m.AnyadeTextura(textura), flags));
    };
    // Side by side at y = 0, seen from the eye at y = -10: the first map's red and green squares and
    // a green one turned away and seen from one side; the second's green square and cut-out; the
    // third's red square and cut-out, and its blue wall behind them all.
    Bsp_Map a, b, c, sinHacer;
    a.Nuevo();
    b.Nuevo();
    c.Nuevo();
    cuadro(a, -7, -5, 0, 1, true, "rojo", 0);
    cuadro(a, -4, -2, 0, 1, true, "verde", 0);
    cuadro(a, -1.5f, -0.5f, 0, 1, false, "verde", Bsp_Map::kUnaCara);
    cuadro(b, 0, 1.5f, 0, 1, true, "verde", 0);
    cuadro(b, 2, 4, 0, 1, true, "recorte", 0);
    cuadro(c, 5, 7, 0, 1, true, "rojo", 0);
    cuadro(c, -10, -8, 0, 1, true, "recorte", 0);
    cuadro(c, -12, 12, 5, 3, true, "azul", 0);
    ASSERT_TRUE(a.CambiarTextura("rojo", &rojo) && a.CambiarTextura("verde", &verde));
    ASSERT_TRUE(b.CambiarTextura("verde", &verde) && b.CambiarTextura("recorte", &recorte));
    ASSERT_TRUE(c.CambiarTextura("rojo", &rojo) && c.CambiarTextura("recorte", &recorte) &&
                c.CambiarTextura("azul", &azul));
    const Bsp_Map* const mapas[] = {&a, nullptr, &sinHacer, &b, &c};
    std::vector<uint32_t> imagen[2];
    int texturas[2] = {};
    // Once first, so that every texture is uploaded and the one bound last is the cut-out.
    for (const int juntos : {0, 0, 1}) {
        m_Disp.Clear(kFondoGL);
        if (juntos)
            m_Disp.DrawMapasSolidos(mapas, std::size(mapas));
        else
            for (const Bsp_Map* m : {&a, &b, &c})
                m_Disp.DrawMapaSolido(*m);
        texturas[juntos] = m_Disp.Cuentas().nTexturas;
        m_Disp.LeePixeles(imagen[juntos]);
    }
    ASSERT_EQ(imagen[1].size(), imagen[0].size());
    for (std::size_t i = 0; i < imagen[0].size(); ++i)
        ASSERT_EQ(imagen[1][i], imagen[0][i]) << "pixel " << i % 160 << ", " << i / 160;
    EXPECT_TRUE(ColorCercaGL(Pixel(44, 60), kRojoGL));
    EXPECT_TRUE(ColorCercaGL(Pixel(62, 60), kVerdeGL));
    EXPECT_TRUE(ColorCercaGL(Pixel(74, 60), kAzulGL)) << "the square turned away, left out";
    EXPECT_TRUE(ColorCercaGL(Pixel(116, 60), kRojoGL));
    EXPECT_TRUE(ColorCercaGL(Pixel(94, 60), 0xFFFFFF00u)) << "the cut-out's solid half";
    EXPECT_TRUE(ColorCercaGL(Pixel(102, 60), kAzulGL)) << "the wall through its clear half";
    // In turn: red, green (the second map's green kept), the cut-out, red, blue, the cut-out again.
    // Together: red, green, blue, then the cut-out for both of its maps.
    EXPECT_EQ(texturas[0], 6);
    EXPECT_EQ(texturas[1], 4);
    EXPECT_FALSE(m_Disp.GetEstado(kEstTransparente)) << "the device's states as they were";
    EXPECT_FALSE(m_Disp.GetEstado(kEstCaras));
}

TEST_F(PruebaDispositivoGL, TheCountsSayWhatThePictureSentTheDriver)
{
    // Each step's counts since the Clear before it: draws, program and texture changes, uploads
    // and their bytes, blended and opaque overlay pixels.
    CGFX3DTexture roja, verde;
    Llena(roja, 4, 2, kRojoGL);
    Llena(verde, 2, 2, kVerdeGL);
    const SCuadroGL cuadro(-1, 1, -1, 1, 0);
    const long long bytesCuadro = 4 * static_cast<long long>(sizeof(SVertice3D)) + 6 * sizeof(uint32_t);
    struct SCaso {
        const char* nombre;
        std::function<void()> dibuja;
        CGFX3DDevice::SCuentas esperadas;
    };
    const std::vector<SCaso> casos = {
        {"nothing", [] {}, {}},
        {"a plain quad", [&] { Cuadro(cuadro); }, {1, 0, 0, 2, bytesCuadro, 0, 0, 0}},
        {"a plain quad handed over, then another", [&] {
             Cuadro(cuadro);
             m_Disp.AdelantaDibujo();
             Cuadro(cuadro);
         }, {2, 0, 0, 4, 2 * bytesCuadro, 0, 0, 1}},
        {"a textured quad, its texture new",
         [&] { Cuadro(cuadro, &roja); },
         {1, 1, 1, 3, bytesCuadro + 4 * 2 * 4, 0, 0}},
        {"the same quad twice, the texture kept", [&] {
             Cuadro(cuadro, &roja);
             Cuadro(cuadro, &roja);
         }, {2, 1, 0, 4, 2 * bytesCuadro, 0, 0}},
        {"two textures in turn", [&] {
             Cuadro(cuadro, &verde);
             Cuadro(cuadro, &roja);
             Cuadro(cuadro, &verde);
         }, {3, 1, 3, 7, 3 * bytesCuadro + 2 * 2 * 4, 0, 0}},
        {"overlays: opaque, translucent, half off the picture", [&] {
             m_Disp.DrawRect(10, 20, 30, 10, kRojoGL);
             m_Disp.DrawRect(0, 0, 10, 10, 0x80FFFFFFu);
             m_Disp.DrawRect(150, 110, 20, 20, kAzulGL);
         }, {3, 0, 0, 3, 3 * 6 * static_cast<long long>(sizeof(SVertice3D)), 100, 300 + 100}},
    };
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The program of a plain quad in use before each case (the overlays' plain colour is the
        // same program).
        Cuadro(cuadro);
        m_Disp.Clear(kFondoGL);
        c.dibuja();
        const CGFX3DDevice::SCuentas& n = m_Disp.Cuentas();
        EXPECT_EQ(n.nDibujos, c.esperadas.nDibujos);
        EXPECT_EQ(n.nProgramas, c.esperadas.nProgramas);
        EXPECT_EQ(n.nTexturas, c.esperadas.nTexturas);
        EXPECT_EQ(n.nSubidas, c.esperadas.nSubidas);
        EXPECT_EQ(n.nBytesSubidos, c.esperadas.nBytesSubidos);
        EXPECT_EQ(n.nPixelesMezclados, c.esperadas.nPixelesMezclados);
        EXPECT_EQ(n.nPixelesOpacos, c.esperadas.nPixelesOpacos);
        EXPECT_EQ(n.nEntregas, c.esperadas.nEntregas);
    }
}

// Figures gathered and sent together, the parts of one texture one after another, make the
// picture sending each in turn makes: each keeps its place, facing, index set (the far one too)
// and materials; the texture is changed less often.
TEST_F(PruebaDispositivoGL, FiguresSentTogetherMakeThePictureEachSentInTurnMakes)
{
    CGFX3DTexture roja, azul, verde, blanca;
    ASSERT_NO_FATAL_FAILURE(Llena(roja, 2, 2, kRojoGL));
    ASSERT_NO_FATAL_FAILURE(Llena(azul, 2, 2, kAzulGL));
    ASSERT_NO_FATAL_FAILURE(Llena(verde, 2, 2, kVerdeGL));
    ASSERT_NO_FATAL_FAILURE(Llena(blanca, 2, 2, kBlancoGL));
    SMaterial3D amarillo;
    amarillo.difuso = SColor3D{1.0f, 1.0f, 0.0f};
    const int material = m_Disp.CreaMaterial(amarillo);
    // Three pairs of squares sharing the shirt's texture, the second behind the first and across
    // it on the picture, drawn from afar (its own triangles); the third's shorts untextured in a
    // numbered material; and a closed box, mirrored, in front.
    CGFX3DMallaElastica mallas[4];
    const C3DPoint lugares[3] = {{-5, 0, 0}, {-5.5f, 4, 1}, {5, 0, 0}};
    CGFX3DTexture* pantalones[3] = {&azul, &verde, nullptr};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NO_FATAL_FAILURE(DosCuadrosElasticos(mallas[i], "camiseta", "pantalon"));
        ASSERT_TRUE(mallas[i].PonTexturaSubmodelo("camiseta", &roja));
        ASSERT_TRUE(mallas[i].PonTexturaSubmodelo("pantalon", pantalones[i], pantalones[i] ? 0 : material));
        mallas[i].Posicion(lugares[i]);
    }
    const uint32_t lejos[6] = {4, 5, 6, 4, 6, 7};
    SSubmodelo rangos[2];
    rangos[1].nNum = 2;
    ASSERT_TRUE(mallas[1].PonTriangulosLejos(lejos, 2, rangos, 2));
    mallas[1].Detalle(0.0f);
    ASSERT_NO_FATAL_FAILURE(CajaDosPartesGL(mallas[3], false, false));
    ASSERT_TRUE(mallas[3].PonTexturaSubmodelo("tapa", &roja));
    ASSERT_TRUE(mallas[3].PonTexturaSubmodelo("resto", &blanca));
    mallas[3].Escala(C3DPoint(-1, 1, 1), C3DPoint(-1, 1, 1));
    mallas[3].Posicion(C3DPoint(0, -4, -1.5f));
    for (CGFX3DMallaElastica& m : mallas)
        m.Deforma();
    const auto imagen = [&](bool juntas) {
        m_Disp.Clear(kFondoGL);
        if (juntas)
            m_Disp.EmpiezaMallas();
        for (const CGFX3DMallaElastica& m : mallas)
            m_Disp.DrawMalla(m);
        if (juntas)
            m_Disp.TerminaMallas();
        std::vector<uint32_t> p;
        m_Disp.LeePixeles(p);
        return std::make_pair(p, m_Disp.Cuentas());
    };
    imagen(false);  // the textures uploaded
    const auto [enTurno, cuentasEnTurno] = imagen(false);
    const auto [juntas, cuentasJuntas] = imagen(true);
    EXPECT_EQ(juntas, enTurno);
    EXPECT_EQ(cuentasJuntas.nDibujos, cuentasEnTurno.nDibujos);
    EXPECT_EQ(cuentasEnTurno.nDibujos, 7);  // the second's far set has no shirt
    // In turn red, blue, green, red, (none), red again, white; together red, blue, green, white.
    EXPECT_EQ(cuentasEnTurno.nTexturas, 5);
    EXPECT_EQ(cuentasJuntas.nTexturas, 4);
    // What the picture shows: each part where it stands, in its texture or material.
    m_Disp.LeePixeles(m_aPix);
    EXPECT_TRUE(ColorCercaGL(Pixel(44, 60), kRojoGL));       // the first's shirt, x = -6 m
    EXPECT_TRUE(ColorCercaGL(Pixel(56, 63), kAzulGL));       // its shorts, x = -4 m, before the second's
    EXPECT_TRUE(ColorCercaGL(Pixel(64, 52), kVerdeGL));      // the second's, beyond the first's top
    EXPECT_TRUE(ColorCercaGL(Pixel(116, 60), 0xFFFFFF00u));  // the third's shorts, x = 6 m
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 62), kBlancoGL));     // the box's front
    // The closed box seen from above with the depth test off: its floor stays hidden under the lid
    // when it is sent with the others, mirrored as it is.
    m_Disp.SetView(C3DPoint(0, -4, 10), C3DPoint(0, -4, 0));
    m_Disp.SetEstado(kEstProfundidad, false);
    const auto [arriba, cuentasArriba] = imagen(true);
    m_Disp.LeePixeles(m_aPix);
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kRojoGL));
}

// Figures of two meshes whose parts go in runs (a run's textures layers of one array, each figure's
// place read from a table) make the picture sending each in turn makes, under every filter: with
// parts that go on their own among them (a texture of another size, one with a clear texel, an
// untextured part, another material), more figures than a draw's tables hold, a mirrored one,
// texels changed between pictures and a texture dropped. Only the filters without mip levels send
// runs, and then far fewer draws.
TEST_F(PruebaDispositivoGL, FiguresSentInRunsMakeThePictureEachSentInTurnMakes)
{
    constexpr int kFiguras = 40;
    // The last four figures of a second mesh of the same squares, its vertices in the other order:
    // an index set of its own, which the first's would draw wrong.
    CGFX3DMallaElastica base, otra;
    ASSERT_NO_FATAL_FAILURE(DosCuadrosElasticos(base, "camiseta", "pantalon"));
    {
        const C3DPoint p[8] = {{2, 0, -1}, {2, 0, 1}, {0, 0, 1}, {0, 0, -1}, {-2, 0, -1}, {0, 0, -1}, {0, 0, 1}, {-2, 0, 1}};
        const uint32_t ind[12] = {7, 6, 5, 7, 5, 4, 2, 1, 0, 2, 0, 3};
        ASSERT_NO_FATAL_FAILURE(CuadrosElasticos(otra, p, ind, "camiseta", "pantalon"));
    }
    std::unique_ptr<CGFX3DMallaElastica[]> mallas(new CGFX3DMallaElastica[kFiguras]);
    std::unique_ptr<CGFX3DTexture[]> camisetas(new CGFX3DTexture[kFiguras]);
    CGFX3DTexture pantalones[3], ancho, claro;
    for (int k = 0; k < 3; ++k) {
        ASSERT_NO_FATAL_FAILURE(Llena(pantalones[k], 2, 2, 0xFF000000u | (0x50u * (k + 1)) << (8 * k)));
        pantalones[k].SetPixel(1, 1, 0xFFFFFFFFu);
    }
    ASSERT_NO_FATAL_FAILURE(Llena(ancho, 4, 2, 0xFF808000u));
    ASSERT_NO_FATAL_FAILURE(Llena(claro, 2, 2, 0xFF008080u));
    claro.SetPixel(0, 0, 0x00000000u);
    SMaterial3D verdoso;
    verdoso.difuso = SColor3D{0.5f, 1.0f, 0.5f};
    const int material = m_Disp.CreaMaterial(verdoso);
    for (int i = 0; i < kFiguras; ++i) {
        CGFX3DMallaElastica& m = mallas[i];
        ASSERT_TRUE(m.Create(i >= 36 ? otra : base));
        // Each shirt's four texels its own, so that a layer taken for another shows.
        CGFX3DTexture& c = camisetas[i];
        ASSERT_NO_FATAL_FAILURE(Llena(c, 2, 2, 0xFF202020u | static_cast<uint32_t>(i * 6) << 16));
        c.SetPixel(1, 0, 0xFF0000FFu | static_cast<uint32_t>(255 - i * 6) << 8);
        c.SetPixel(0, 1, 0xFFFF0000u | static_cast<uint32_t>(i * 5));
        ASSERT_TRUE(m.PonTexturaSubmodelo("camiseta", &c, i == 21 ? material : 0));
        CGFX3DTexture* p = i == 7 ? &ancho : i == 11 ? &claro : i == 13 ? nullptr : &pantalones[i % 3];
        ASSERT_TRUE(m.PonTexturaSubmodelo("pantalon", p, p ? 0 : material));
        if (i == 17)
            m.Escala(C3DPoint(-1, 1, 1), C3DPoint(-1, 1, 1));
        // Four rows of ten side by side, 20 m from the eye (a figure 20 pixels wide), each one a
        // little further off than the one before: every figure shows, so one drawn in another's
        // place or texture changes the picture.
        m.Posicion(C3DPoint(-18.0f + 4.0f * static_cast<float>(i % 10), 10.0f + 0.05f * static_cast<float>(i),
                            -9.0f + 6.0f * static_cast<float>(i / 10)));
        m.Deforma();
    }
    const auto imagen = [&](bool juntas) {
        m_Disp.Clear(kFondoGL);
        if (juntas)
            m_Disp.EmpiezaMallas();
        for (int i = 0; i < kFiguras; ++i)
            m_Disp.DrawMalla(mallas[i]);
        if (juntas)
            m_Disp.TerminaMallas();
        std::vector<uint32_t> p;
        m_Disp.LeePixeles(p);
        return std::make_pair(p, m_Disp.Cuentas());
    };
    struct SCaso {
        const char* nombre;
        int filtro;
        bool tandas;
    };
    const SCaso casos[] = {{"point", kFiltroPunto, true},
                           {"bilinear", kFiltroBilineal, true},
                           {"mip-mapping", kFiltroMipmap, false},
                           {"trilinear", kFiltroTrilineal, false}};
    for (const SCaso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        m_Disp.SetFiltro(caso.filtro);
        imagen(false);  // the textures uploaded
        for (int paso = 0; paso < 3; ++paso) {
            SCOPED_TRACE(paso);
            if (paso == 1) {
                // Texels changed: the arrays made of the old ones are not taken.
                camisetas[5].SetPixel(0, 0, 0xFFFFFF00u);
                pantalones[1].SetPixel(0, 1, 0xFF00FFFFu);
                imagen(false);
            } else if (paso == 2) {
                // A texture dropped and uploaded again.
                m_Disp.OlvidaTextura(&camisetas[3]);
                m_Disp.OlvidaTextura(&pantalones[0]);
                imagen(false);
            }
            const auto [enTurno, cuentasEnTurno] = imagen(false);
            const auto [juntas, cuentasJuntas] = imagen(true);
            ASSERT_EQ(juntas.size(), enTurno.size());
            int distintos = 0;
            for (std::size_t k = 0; k < juntas.size(); ++k)
                distintos += juntas[k] != enTurno[k];
            EXPECT_EQ(distintos, 0);
            EXPECT_EQ(cuentasEnTurno.nDibujos, 2 * kFiguras);
            if (caso.tandas)
                EXPECT_LT(cuentasJuntas.nDibujos, cuentasEnTurno.nDibujos / 4);
            else
                EXPECT_EQ(cuentasJuntas.nDibujos, cuentasEnTurno.nDibujos);
        }
    }
    // The figures show: the first one's shirt (x = -19 m, z = -9 m at y = 10 m, 3 pixels a metre
    // there: column 23, row 87) in one of its texels' colours.
    m_Disp.SetFiltro(kFiltroPunto);
    const auto [ultima, cuentas] = imagen(true);
    const uint32_t primera = ultima[87 * 160 + 23];
    EXPECT_TRUE(primera == 0xFF202020u || primera == 0xFF00FFFFu || primera == 0xFFFF0000u) << std::hex << primera;
}

TEST_F(PruebaDispositivoGL, AFiguresTrianglesGoToTheDriverOnceWhileTheyStayAsTheyWere)
{
    CGFX3DMallaElastica malla, copia;
    CGFX3DTexture roja, azul;
    ASSERT_NO_FATAL_FAILURE(DosCuadrosRojoYAzul(malla, roja, azul));
    ASSERT_TRUE(copia.Create(malla));
    copia.Posicion(C3DPoint(1, 0, 5));  // the same squares 5 m higher: rows 30 up
    copia.Deforma();
    const auto dibuja = [&](CGFX3DMallaElastica& m) {
        const int antes = m_Disp.Cuentas().nSubidas;
        m_Disp.DrawMalla(m);
        return m_Disp.Cuentas().nSubidas - antes;
    };
    m_Disp.Clear(kFondoGL);
    dibuja(malla);
    for (int imagen = 0; imagen < 2; ++imagen) {
        SCOPED_TRACE(imagen);
        m_Disp.Clear(kFondoGL);
        // The vertices alone, for the figure and for the copy that shares its triangles.
        EXPECT_EQ(dibuja(malla), 1);
        EXPECT_EQ(dibuja(copia), 1);
        // Triangles of the device's own drawn between the figures keep to their own buffer.
        Cuadro(SCuadroGL(-6, -4, -1, 1, 0));
        EXPECT_EQ(dibuja(malla), 1);
        EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kRojoGL));
        EXPECT_TRUE(ColorCercaGL(Pixel(95, 60), kAzulGL));
        EXPECT_TRUE(ColorCercaGL(Pixel(95, 30), kAzulGL));
        EXPECT_TRUE(ColorCercaGL(Pixel(50, 60), kBlancoGL));
    }
    // Made again with the left square alone: its new triangles are sent and drawn.
    const C3DPoint p[4] = {{-2, 0, 1}, {0, 0, 1}, {0, 0, -1}, {-2, 0, -1}};
    std::vector<SVerticePiel> v(4);
    for (int i = 0; i < 4; ++i) {
        v[static_cast<std::size_t>(i)].vPos = p[i];
        v[static_cast<std::size_t>(i)].vNormal = C3DPoint(0, -1, 0);
    }
    const uint32_t ind[6] = {0, 1, 2, 0, 2, 3};
    SSubmodelo sub;
    std::snprintf(sub.szNombre, sizeof sub.szNombre, "camiseta");
    sub.nNum = 2;
    ASSERT_TRUE(malla.CreateDesdeDatos(v.data(), 4, ind, 2, &sub, 1, C3DPoint()));
    ASSERT_TRUE(malla.PonTexturaSubmodelo("camiseta", &roja));
    malla.Posicion(C3DPoint(1, 0, 0));
    malla.Deforma();
    m_Disp.Clear(kFondoGL);
    EXPECT_EQ(dibuja(malla), 2);
    EXPECT_TRUE(ColorCercaGL(Pixel(80, 60), kRojoGL));
    EXPECT_TRUE(ColorCercaGL(Pixel(95, 60), kFondoGL));
}

// Overlays over the bottom rows kept from one picture to the next: while the key, the rows and the
// device's own states hold, the rows are copied in and only what lies above them is drawn; each
// picture is the one the overlays drawn whole would make.
TEST_F(PruebaDispositivoGL, KeptOverlayRowsMakeThePictureTheOverlaysWouldMake)
{
    CGFX3DTexture veteada;
    ASSERT_NO_FATAL_FAILURE(Llena(veteada, 4, 4, 0x80FFFFFFu));
    veteada.SetPixel(1, 2, 0xFF00FF00u);
    // An opaque strip from row `desde` down, a blended panel and a textured one across its top
    // edge, a small one wholly inside it (of `abajo`'s colour).
    int desde = 90;
    const auto panel = [&](uint32_t abajo) {
        m_Disp.DrawRect(0, desde, 160, 120 - desde, kRojoGL);
        m_Disp.DrawRect(20, desde - 6, 50, 16, 0x8000FF00u);
        m_Disp.DrawCuadroTextura(90.0f, desde - 4.5f, 130.0f, desde + 7.5f, 0, 0, 1, 1, &veteada);
        m_Disp.DrawRect(10, desde + 10, 20, 10, abajo);
    };
    const auto referencia = [&](uint32_t fondo) {
        m_Disp.Clear(fondo);
        panel(kAzulGL);
        std::vector<uint32_t> r;
        m_Disp.LeePixeles(r);
        return r;
    };
    struct SPaso {
        const char* nombre;
        std::function<void()> antes;
        const char* clave;
        uint32_t fondo;
        bool copiadas;
    };
    const std::vector<SPaso> pasos = {
        {"the first picture: drawn and kept", [] {}, "a", 0xFF203040u, false},
        {"the same key over another scene: copied", [] {}, "a", 0xFF605040u, true},
        {"and again", [] {}, "a", 0xFF102030u, true},
        {"another key: drawn and kept anew", [] {}, "b", 0xFF605040u, false},
        {"the rows further down: drawn", [&] { desde = 100; }, "b", 0xFF605040u, false},
        {"copied at their new place", [] {}, "b", 0xFF203040u, true},
        {"another filter: drawn", [&] { m_Disp.SetFiltro(kFiltroPunto); }, "b", 0xFF203040u, false},
        {"the cinema bands: drawn", [&] { m_Disp.PonModoCine(true); }, "b", 0xFF203040u, false},
        {"copied under the bands", [] {}, "b", 0xFF605040u, true},
        {"the device made again: drawn", [&] {
             m_Disp.PonModoCine(false);
             ASSERT_TRUE(m_Disp.Create(160, 120));
         }, "b", 0xFF605040u, false},
        {"copied after it", [] {}, "b", 0xFF102030u, true},
    };
    for (const SPaso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        p.antes();
        const std::vector<uint32_t> esperada = referencia(p.fondo);
        m_Disp.Clear(p.fondo);
        EXPECT_EQ(m_Disp.EmpiezaFilasGuardadas(p.clave, desde), p.copiadas);
        panel(kAzulGL);
        m_Disp.TerminaFilasGuardadas();
        const CGFX3DDevice::SCuentas n = m_Disp.Cuentas();
        m_Disp.LeePixeles(m_aPix);
        ASSERT_EQ(m_aPix, esperada);
        EXPECT_EQ(n.nPixelesCopiados, p.copiadas ? 160LL * (120 - desde) : 0LL);
        // Copied, the strip and the small panel inside the rows are not sent.
        EXPECT_EQ(n.nDibujos, p.copiadas ? 2 : 4);
    }
    // The rows come back as kept under the key whatever is drawn over them now (the caller keys
    // what it draws there), and only those rows: the panels above them are drawn as they are.
    m_Disp.Clear(kFondoGL);
    ASSERT_TRUE(m_Disp.EmpiezaFilasGuardadas("b", desde));
    m_Disp.DrawRect(0, desde - 10, 160, 120 - desde + 10, kVerdeGL);
    m_Disp.TerminaFilasGuardadas();
    EXPECT_EQ(Pixel(40, desde - 1), kVerdeGL);
    EXPECT_EQ(Pixel(15, desde + 12), kAzulGL);
    EXPECT_EQ(Pixel(100, 115), kRojoGL);
    // After the rows, overlays are drawn whole again.
    m_Disp.DrawRect(0, 110, 160, 10, kVerdeGL);
    EXPECT_EQ(Pixel(100, 115), kVerdeGL);
    // Rows outside the picture keep nothing.
    for (const int fuera : {-1, 120}) {
        m_Disp.Clear(kFondoGL);
        EXPECT_FALSE(m_Disp.EmpiezaFilasGuardadas("c", fuera));
        m_Disp.DrawRect(0, 100, 160, 20, kRojoGL);
        m_Disp.TerminaFilasGuardadas();
        EXPECT_EQ(Pixel(5, 110), kRojoGL);
        m_Disp.Clear(kFondoGL);
        EXPECT_FALSE(m_Disp.EmpiezaFilasGuardadas("c", fuera));
        m_Disp.TerminaFilasGuardadas();
        EXPECT_EQ(m_Disp.Cuentas().nPixelesCopiados, 0);
    }
}

// The panels drawn after kept rows, over them, while the pass is open: each picture is the one
// drawing everything whole makes, whatever changes among the panels from one picture to the next
// (their colour, a texture's texels, their number, a line drawn between them, the rows' own key),
// and while nothing changes the rows come in with the panels on and only what lies above is sent.
TEST_F(PruebaDispositivoGL, PanelsOverKeptRowsMakeThePictureDrawingThemWholeMakes)
{
    CGFX3DTexture veteada;
    ASSERT_NO_FATAL_FAILURE(Llena(veteada, 4, 4, 0x80FFFFFFu));
    veteada.SetPixel(1, 2, 0xFF00FF00u);
    const char* fuente = "helneb11";
    const int desde = 90;
    // What each picture draws: the strip's key, the first panel's colour, the text or none, and
    // whether a line goes between the first two panels.
    struct SPaso {
        const char* nombre;
        std::function<void()> antes;
        const char* clave;
        uint32_t color;
        const char* texto;
        bool linea;
        bool filas, encima;  // the strip's rows and the panels' come in kept
        int dibujos;         // draws the picture sends (-1: not counted here)
    };
    const auto dibuja = [&](const SPaso& p, bool guarda) {
        m_Disp.DrawRect(0, 10, 20, 20, kAzulGL);  // above the rows, before them
        if (guarda)
            m_Disp.AbreEncimaFilas();
        if (guarda)
            m_Disp.EmpiezaFilasGuardadas(p.clave, desde);
        m_Disp.DrawRect(0, desde, 160, 120 - desde, kRojoGL);
        if (guarda)
            m_Disp.TerminaFilasGuardadas();
        m_Disp.DrawRect(10, 95, 30, 10, p.color);  // inside the rows
        if (p.linea)
            m_Disp.DrawLine(0, 100, 159, 100, kVerdeGL);
        m_Disp.DrawCuadroTextura(60.0f, desde - 5.5f, 100.0f, desde + 10.5f, 0, 0, 1, 1, &veteada);  // across their top
        if (p.texto)
            m_Disp.DrawText(110, 98, p.texto, fuente, kBlancoGL);
        m_Disp.DrawRect(120, 40, 30, 20, 0x80FFFFFFu);  // above them, after them
        if (guarda)
            m_Disp.CierraEncimaFilas();
    };
    const uint32_t verdoso = 0x8000FF00u, rojizo = 0xC0FF4000u;
    const std::vector<SPaso> pasos = {
        {"the first picture: all drawn, the rows kept with the panels", [] {}, "a", verdoso, "AB", false, false, false, 6},
        {"the same: both copied, the parts above alone sent", [] {}, "a", verdoso, "AB", false, true, true, 3},
        {"and again", [] {}, "a", verdoso, "AB", false, true, true, 3},
        {"the first panel's colour: all of them drawn", [] {}, "a", rojizo, "AB", false, true, false, 5},
        {"copied with it", [] {}, "a", rojizo, "AB", false, true, true, 3},
        {"a texel of the texture: the first panel into the rows, the rest whole",
         [&] { veteada.SetPixel(2, 2, 0xFF0000FFu); }, "a", rojizo, "AB", false, true, false, 5},
        {"another text", [] {}, "a", rojizo, "CD", false, true, false, -1},
        {"no text: the others into the rows at the close", [] {}, "a", rojizo, nullptr, false, true, false, -1},
        {"copied without it", [] {}, "a", rojizo, nullptr, false, true, true, 3},
        {"the text back after them", [] {}, "a", rojizo, "CD", false, true, false, -1},
        {"copied with it again", [] {}, "a", rojizo, "CD", false, true, true, 3},
        {"a line between the panels: the rows put right before it", [] {}, "a", rojizo, "CD", true, true, false, -1},
        {"the strip's key: all drawn", [] {}, "b", rojizo, "CD", false, false, false, 6},
        {"copied under it", [] {}, "b", rojizo, "CD", false, true, true, 3},
        {"another filter: all drawn", [&] { m_Disp.SetFiltro(kFiltroPunto); }, "b", rojizo, "CD", false, false, false, 6},
        {"copied with it", [] {}, "b", rojizo, "CD", false, true, true, 3},
        {"the device made again: all drawn", [&] { ASSERT_TRUE(m_Disp.Create(160, 120)); }, "b", rojizo, "CD", false,
         false, false, 6},
    };
    // The scene under them another from one picture to the next.
    uint32_t fondo = 0xFF203040u;
    for (const SPaso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        p.antes();
        fondo ^= 0x00406000u;
        m_Disp.Clear(fondo);
        dibuja(p, false);
        std::vector<uint32_t> esperada;
        m_Disp.LeePixeles(esperada);
        m_Disp.Clear(fondo);
        dibuja(p, true);
        const CGFX3DDevice::SCuentas n = m_Disp.Cuentas();
        m_Disp.LeePixeles(m_aPix);
        ASSERT_EQ(m_aPix, esperada);
        // The rows with the panels on come in instead of those without them.
        EXPECT_EQ(n.nPixelesCopiados, p.filas || p.encima ? 160LL * (120 - desde) : 0LL);
        if (p.dibujos >= 0) {
            EXPECT_EQ(n.nDibujos, p.dibujos);
        }
    }
    // After the close, overlays are drawn whole over the rows.
    m_Disp.DrawRect(0, 110, 160, 10, kVerdeGL);
    EXPECT_EQ(Pixel(100, 115), kVerdeGL);
}

// Rectangles of one texture and colour sent together are the picture each drawn alone makes, each
// blended over the ones before it, in one draw; those of no area are left out.
TEST_F(PruebaDispositivoGL, RectanglesSentTogetherMakeThePictureEachDrawnAloneMakes)
{
    CGFX3DTexture veteada;
    ASSERT_NO_FATAL_FAILURE(Llena(veteada, 4, 4, 0x80FF8000u));
    veteada.SetPixel(2, 1, 0xFF0000FFu);
    using SCuadro2D = CGFX3DDevice::SCuadro2D;
    const std::vector<SCuadro2D> cuadros = {
        {10, 10, 60, 50, 0, 0, 1, 1},        // the whole texture
        {30, 20, 90, 70, 0.25f, 0, 1, 0.5f},  // over the first, a part of it
        {40, 40, 40, 60, 0, 0, 1, 1},        // no width
        {140, 100, 180, 130, 0, 0, 2, 2},    // half off the picture, the texture repeated
        {35.5f, 30.5f, 70.25f, 44.75f, 0, 0, 1, 1},
    };
    struct SCaso {
        const char* nombre;
        CGFX3DTexture* textura;
        uint32_t color;
    };
    for (const SCaso& c : {SCaso{"textured", &veteada, kBlancoGL}, SCaso{"tinted", &veteada, 0xC0FFFF00u},
                           SCaso{"plain, translucent", nullptr, 0x6000FF00u}}) {
        SCOPED_TRACE(c.nombre);
        m_Disp.Clear(0xFF204060u);
        for (const SCuadro2D& q : cuadros)
            m_Disp.DrawCuadroTextura(q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1, c.textura, c.color);
        const CGFX3DDevice::SCuentas solos = m_Disp.Cuentas();
        std::vector<uint32_t> esperada;
        m_Disp.LeePixeles(esperada);
        m_Disp.Clear(0xFF204060u);
        m_Disp.DrawCuadrosTextura(cuadros.data(), static_cast<int>(cuadros.size()), c.textura, c.color);
        const CGFX3DDevice::SCuentas juntos = m_Disp.Cuentas();
        m_Disp.LeePixeles(m_aPix);
        ASSERT_EQ(m_aPix, esperada);
        EXPECT_EQ(solos.nDibujos, 4);
        EXPECT_EQ(juntos.nDibujos, 1);
        EXPECT_EQ(juntos.nPixelesMezclados, solos.nPixelesMezclados);
        EXPECT_EQ(juntos.nPixelesOpacos, solos.nPixelesOpacos);
        EXPECT_GT(juntos.nPixelesMezclados + juntos.nPixelesOpacos, 0);
    }
    // None of any area: nothing sent.
    m_Disp.Clear(kFondoGL);
    m_Disp.DrawCuadrosTextura(&cuadros[2], 1, &veteada);
    m_Disp.DrawCuadrosTextura(cuadros.data(), 0, &veteada);
    EXPECT_EQ(m_Disp.Cuentas().nDibujos, 0);
}
