// The scene classes drawing themselves on the current device, model shadows, the renderer's two slots into a 2D picture, and display modes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/mapa.h"
#include "platform/lienzo/3d/modelo.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/pantalla.h"
#include "platform/lienzo/gl/apis3d.h"
#include "platform/lienzo/gl/contextogl.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/render3d.h"

namespace {
uint32_t RgbO3D(uint32_t c) { return c & 0xFFFFFF; }

bool CercaO3D(uint32_t a, uint32_t b, int tol = 3)
{
    for (int d : {16, 8, 0})
        if (std::abs(static_cast<int>((a >> d) & 0xFF) - static_cast<int>((b >> d) & 0xFF)) > tol)
            return false;
    return true;
}

// A square of side 2 m standing upright at depth y, centred on (cx, cz).
void CuadradoO3D(CGFX3DModelo& m, float cx, float cz, float y = 0.0f)
{
    const C3DPoint p[4] = {{cx - 1, y, cz + 1}, {cx + 1, y, cz + 1}, {cx + 1, y, cz - 1}, {cx - 1, y, cz - 1}};
    const uint32_t i[6] = {0, 1, 2, 0, 2, 3};
    ASSERT_TRUE(m.CreateDesdeDatos(1, 4, p, i, 2));
}

void LisaO3D(CGFX3DTexture& t, uint32_t argb)
{
    t.Create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            t.SetPixel(x, y, argb);
}

// The eye at (0, -10, 0) looks at the origin with a 90 degree field: at y = 0
// one metre is 6 pixels, x = 0 is column 80 and z = 0 row 60.
class PruebaObjetosO3D : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Disp.Create(160, 120)) << "no OpenGL context: " << m_Disp.Error();
        m_Disp.PonActual();
        m_Disp.Estados().fCampo = static_cast<float>(M_PI / 2);
        m_Disp.SetView(C3DPoint(0, -10, 0), C3DPoint(0, 0, 0));
        m_Disp.Clear(0xFF000000u);
    }
    uint32_t Pixel(int x, int y)
    {
        std::vector<uint32_t> p;
        m_Disp.LeePixeles(p);
        return RgbO3D(p[static_cast<std::size_t>(y) * 160 + x]);
    }
    // The eye 10 m above the origin looking down (the world's y up the picture, a metre 6 pixels) and a
    // flat ground of the colour `argb` drawn over x and y from -medio to medio.
    void SueloDesdeArriba(uint32_t argb, float medio)
    {
        m_Disp.SetView(C3DPoint(0, 0, 10), C3DPoint(0, 0, 0));
        CGFX3DTexture textura;
        LisaO3D(textura, argb);
        const C3DPoint g[4] = {{-medio, -medio, 0}, {medio, -medio, 0}, {medio, medio, 0}, {-medio, medio, 0}};
        const uint32_t gi[6] = {0, 1, 2, 0, 2, 3};
        CGFX3DModelo suelo;
        ASSERT_TRUE(suelo.CreateDesdeDatos(1, 4, g, gi, 2));
        suelo.PonTextura(&textura);
        suelo.Draw();
    }
    CGFX3DDevice m_Disp;
};
}  // namespace

TEST_F(PruebaObjetosO3D, ModelDrawsOnTheCurrentDeviceWithItsTexture)
{
    CGFX3DTexture rojo;
    LisaO3D(rojo, 0xFFFF0000u);
    CGFX3DModelo m;
    CuadradoO3D(m, 0, 0);
    m.PonTextura(&rojo);
    m.Draw();
    EXPECT_EQ(Pixel(80, 60), 0xFF0000u);
    EXPECT_EQ(Pixel(10, 10), 0u);

    // By the texture list's name when no texture is given.
    CGFXSurface verde;
    verde.Create(4, 4, 32);
    CGFXDrawContext dc(verde);
    dc.FillRect(CRectangulo(0, 0, 4, 4), CColor(0, 255, 0));
    CGFX3DTexture* t = gfxTextureList.Anyade("prueba objetos verde", verde);
    ASSERT_NE(t, nullptr);
    CGFX3DModelo n;
    CuadradoO3D(n, -5, 0);
    n.PonNombreTextura("PRUEBA OBJETOS VERDE");
    n.Draw();
    EXPECT_EQ(Pixel(80 - 30, 60), 0x00FF00u);
    gfxTextureList.Release(t);
}

TEST_F(PruebaObjetosO3D, NothingIsDrawnWithoutADevice)
{
    CGFX3DModelo m;
    CuadradoO3D(m, 0, 0);
    Bsp_Map mapa;
    mapa.Nuevo();
    m_Disp.Destroy();
    EXPECT_EQ(gDeviceActual, nullptr);
    m.Draw();
    m.DrawExt();
    m.CalculaSombraModelo(C3DPoint(0, 0, 10), C3DPoint(0, 0, 1));
    m.DrawShadow(127);
    mapa.Draw();
    CGFX3DMallaElastica malla;
    malla.Dibuja();
    malla.DibujaSombra();
    EXPECT_EQ(m.GetVerticesSombra().size(), 6u) << "the shadow is computed without a device";
}

// The extended draw leaves out the clear texels that the plain draw shows.
TEST_F(PruebaObjetosO3D, ExtendedDrawLeavesOutClearTexels)
{
    CGFX3DTexture agujero;
    LisaO3D(agujero, 0x00FFFFFFu);
    CGFX3DModelo m;
    CuadradoO3D(m, 0, 0);
    m.PonTextura(&agujero);
    m.DrawExt();
    EXPECT_EQ(Pixel(80, 60), 0u);
    EXPECT_FALSE(m_Disp.Estados().bTransparente) << "the device's state comes back";
    m.Draw();
    EXPECT_EQ(Pixel(80, 60), 0xFFFFFFu);
}

// Light at height 10 over the origin: a vertex 1 m out at height 5 falls
// twice as far out (10 / (10 - 5)), one on the ground stays; a light below
// the model's top is taken 1 m above it.
TEST_F(PruebaObjetosO3D, ModelShadowProjectsFromThePointLight)
{
    const C3DPoint p[3] = {{1, 0, 5}, {3, 0, 0}, {0, 2, 2.5f}};
    const uint32_t i[3] = {0, 1, 2};
    CGFX3DModelo m;
    ASSERT_TRUE(m.CreateDesdeDatos(1, 3, p, i, 1));
    struct SCaso {
        C3DPoint luz, tope;
        float x0, x1, y2;
    };
    const SCaso casos[] = {
        // vertex 2: 10 / 7.5 = 1.3333 times 2 m
        {{0, 0, 10}, {0, 0, 5}, 2.0f, 3.0f, 2.6667f},
        // light at 2 raised to 6: 6 / 1 = 6 times 1 m; 6 / 3.5 times 2 m
        {{0, 0, 2}, {0, 0, 5}, 6.0f, 3.0f, 3.4286f},
    };
    for (const SCaso& c : casos) {
        m.CalculaSombraModelo(c.luz, c.tope);
        const std::vector<SVertice3D>& s = m.GetVerticesSombra();
        ASSERT_EQ(s.size(), 3u);
        EXPECT_NEAR(s[0].x, c.x0, 0.01f);
        EXPECT_NEAR(s[0].y, 0.0f, 1e-4f);
        EXPECT_NEAR(s[1].x, c.x1, 0.01f);
        EXPECT_NEAR(s[2].y, c.y2, 0.01f);
        for (const SVertice3D& v : s)
            EXPECT_NEAR(v.z, 0.001f, 1e-5f);
    }
}

// A white ground seen from above; two overlapping model shadows of value 127
// leave 255 x (1 - 127 / 255) = 128 where they overlap, as where one falls.
TEST_F(PruebaObjetosO3D, OverlappingModelShadowsDarkenOnce)
{
    ASSERT_NO_FATAL_FAILURE(SueloDesdeArriba(0xFFFFFFFFu, 8));
    const uint32_t gi[6] = {0, 1, 2, 0, 2, 3};
    // Two flat plates 1 m up, overlapping over x from -0.5 to 0.5; the light far above.
    const C3DPoint a[4] = {{-2, -1, 1}, {0.5f, -1, 1}, {0.5f, 1, 1}, {-2, 1, 1}};
    const C3DPoint b[4] = {{-0.5f, -1, 1}, {2, -1, 1}, {2, 1, 1}, {-0.5f, 1, 1}};
    CGFX3DModelo pa, pb;
    ASSERT_TRUE(pa.CreateDesdeDatos(1, 4, a, gi, 2));
    ASSERT_TRUE(pb.CreateDesdeDatos(1, 4, b, gi, 2));
    pa.CalculaSombraModelo(C3DPoint(0, 0, 1000), C3DPoint(0, 0, 1));
    pb.CalculaSombraModelo(C3DPoint(0, 0, 1000), C3DPoint(0, 0, 1));
    pa.DrawShadow(127);
    pb.DrawShadow(127);
    // Looking down from 10 m with the world's y up the picture: x = 0 is column 80.
    const uint32_t una = Pixel(80 - 7, 60), dos = Pixel(80, 60), nada = Pixel(80 - 30, 60);
    EXPECT_TRUE(CercaO3D(una, 0x808080)) << std::hex << una;
    EXPECT_EQ(dos, una);
    EXPECT_EQ(nada, 0xFFFFFFu);
}

TEST_F(PruebaObjetosO3D, MeshAndMapDrawThemselvesAndHiddenMeshesDoNot)
{
    CGFX3DTexture azul;
    LisaO3D(azul, 0xFF0000FFu);
    Bsp_Map mapa;
    mapa.Nuevo();
    const int t = mapa.AnyadeTextura("azul");
    const C3DPoint q[4] = {{-10, 0, 1}, {-6, 0, 1}, {-6, 0, -1}, {-10, 0, -1}};
    ASSERT_TRUE(mapa.AnyadePoligono(q, nullptr, 4, t, 0));
    mapa.CambiarTextura("azul", &azul);
    mapa.Draw();
    EXPECT_EQ(Pixel(80 - 48, 60), 0x0000FFu);

    // A mesh of one upright square (model space centimetres) placed at x = 5 m.
    SVerticePiel v[4];
    const float xs[4] = {-100, 100, 100, -100}, zs[4] = {100, 100, -100, -100};
    for (int i = 0; i < 4; ++i) {
        v[i].vPos = C3DPoint(xs[i], 0, zs[i]);
        v[i].vNormal = C3DPoint(0, -1, 0);
    }
    const uint32_t ind[6] = {0, 1, 2, 0, 2, 3};
    SSubmodelo sub;
    sub.nNum = 2;
    CGFX3DMallaElastica malla;
    ASSERT_TRUE(malla.CreateDesdeDatos(v, 4, ind, 2, &sub, 1, C3DPoint()));
    malla.Escala(C3DPoint(0.01f, 0.01f, 0.01f), C3DPoint(100, 100, 100));
    malla.Posicion(C3DPoint(5, 0, 0));
    malla.Deforma();
    m_Disp.Estados().material.difuso = SColor3D{1, 1, 0};
    malla.m_bOculto = 1;
    malla.Dibuja();
    EXPECT_EQ(Pixel(80 + 30, 60), 0u);
    malla.m_bOculto = 0;
    malla.Dibuja();
    EXPECT_EQ(Pixel(80 + 30, 60), 0xFFFF00u);
}

// ---- the renderer -------------------------------------------------------------------------

namespace {
class CRenderPruebaO3D : public CGFX3DRenderer {
public:
    std::string sOrden;
    C3DPoint vDireccion;
    int nAncho = 0;

protected:
    void DibujaPlano0(CGFX3DContexto& ctx) override
    {
        sOrden += "0";
        vDireccion = ctx.Direccion();
        nAncho = ctx.Width();
        // A red square at the origin, through the scene classes (current device).
        CGFX3DModelo m;
        CuadradoO3D(m, 0, 0);
        ctx.pDispositivo->Estados().material.difuso = SColor3D{1, 0, 0};
        m.Draw();
    }
    void DibujaPlano1(CGFX3DContexto& ctx) override
    {
        sOrden += "1";
        ctx.pDispositivo->DrawRect(0, 0, 10, 10, 0xFF00FF00u);
    }
};
}  // namespace

// The frame reaches the 2D picture at the render area; the rest of the picture is untouched.
TEST(Render3D, SlotsRunInOrderAndTheFrameLandsInThePicture)
{
    CGFXSurface s;
    ASSERT_TRUE(s.Create(200, 150, 32));
    CGFXDrawContext dc(s);
    dc.FillRect(CRectangulo(0, 0, 200, 150), CColor(50, 50, 50));
    CGFX3DCamera camara;
    camara.SetEye(C3DPoint(0, -10, 0));
    camara.SetTarget(C3DPoint(0, 0, 0));
    CRenderPruebaO3D r;
    r.PonAreaRender(CRectangulo(20, 10, 180, 130));
    r.PonColorFondo(0xFF0000FFu);
    if (!r.Render(dc, camara))
        GTEST_SKIP() << "no OpenGL context";
    EXPECT_EQ(r.sOrden, "01");
    EXPECT_EQ(r.nAncho, 160);
    EXPECT_NEAR(r.vDireccion.x, 0.0f, 1e-5f);
    EXPECT_NEAR(r.vDireccion.y, 1.0f, 1e-5f);
    EXPECT_NEAR(r.vDireccion.z, 0.0f, 1e-5f);
    const auto px = [&](int x, int y) { return RgbO3D(s.GetPixel(x, y)); };
    EXPECT_EQ(px(20 + 80, 10 + 60), 0xFF0000u) << "slot 0's square in the middle of the area";
    EXPECT_EQ(px(20 + 150, 10 + 100), 0x0000FFu) << "the background";
    EXPECT_EQ(px(20 + 5, 10 + 5), 0x00FF00u) << "slot 1's overlay at the area's corner";
    EXPECT_EQ(px(10, 5), 0x323232u) << "outside the area";
    EXPECT_EQ(px(190, 140), 0x323232u);
}

TEST(Render3D, ModesOfTheListOnlyAndNever8Bits)
{
    CGFX3DDevice d;
    if (!d.Create(160, 120))
        GTEST_SKIP() << "no OpenGL context";
    struct SCaso {
        int ancho, alto, bits;
        bool valido;
    };
    const SCaso casos[] = {
        {800, 600, 32, true}, {1024, 768, 32, true}, {640, 480, 16, true},
        {640, 480, 8, false}, {1280, 1024, 32, false}, {320, 240, 32, false},
    };
    for (const SCaso& c : casos) {
        SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto) + "x" + std::to_string(c.bits));
        const int antes = d.Width();
        EXPECT_EQ(d.CambiaModo(c.ancho, c.alto, c.bits), c.valido);
        EXPECT_EQ(d.Width(), c.valido ? c.ancho : antes);
        d.Clear(0xFF123456u);
        EXPECT_EQ(RgbO3D(d.GetPixel(d.Width() - 1, d.Height() - 1)), 0x123456u) << "the frame buffer has the new size";
    }
}

// Without a window the 3D mode cannot start: the device keeps its context
// without a surface and draws as before.
TEST(Render3D, WindowModeNeedsAWindow)
{
    ASSERT_FALSE(CGFXPantalla::Abierta());
    EXPECT_FALSE(CGFXPantalla::Modo3D(true));
    EXPECT_FALSE(CGFXPantalla::EnModo3D());
    EXPECT_FALSE(CContextoGL::Instancia().EnVentana());
    EXPECT_FALSE(CContextoGL::Instancia().UsaVentana(nullptr));
    const uint32_t p = 0xFF102030u;
    EXPECT_FALSE(CContextoGL::Instancia().PresentaEnVentana(reinterpret_cast<const uint8_t*>(&p), 4, 1, 1));
    const unsigned generacion = CContextoGL::Instancia().Generacion();
    CGFX3DDevice d;
    if (!d.Create(16, 16))
        GTEST_SKIP() << "no OpenGL context";
    d.Clear(0xFF102030u);
    EXPECT_EQ(RgbO3D(d.GetPixel(3, 3)), 0x102030u);
    EXPECT_EQ(CContextoGL::Instancia().Generacion(), generacion);
}

// The device keeps a map's triangles between frames: a polygon added later, or
// a map made anew in the same place, is drawn as it is now.
TEST_F(PruebaObjetosO3D, ChangedSceneMapIsDrawnAsItIsNow)
{
    CGFX3DTexture rojo, verde;
    LisaO3D(rojo, 0xFFFF0000u);
    LisaO3D(verde, 0xFF00FF00u);
    Bsp_Map mapa;
    mapa.Nuevo();
    const int t = mapa.AnyadeTextura("rojo");
    const C3DPoint izq[4] = {{-10, 0, 1}, {-6, 0, 1}, {-6, 0, -1}, {-10, 0, -1}};
    const C3DPoint der[4] = {{6, 0, 1}, {10, 0, 1}, {10, 0, -1}, {6, 0, -1}};
    ASSERT_TRUE(mapa.AnyadePoligono(izq, nullptr, 4, t, 0));
    mapa.CambiarTextura("rojo", &rojo);
    mapa.Draw();
    EXPECT_EQ(Pixel(80 - 48, 60), 0xFF0000u);
    EXPECT_EQ(Pixel(80 + 48, 60), 0u);

    ASSERT_TRUE(mapa.AnyadePoligono(der, nullptr, 4, t, 0));
    m_Disp.Clear(0xFF000000u);
    mapa.Draw();
    EXPECT_EQ(Pixel(80 - 48, 60), 0xFF0000u);
    EXPECT_EQ(Pixel(80 + 48, 60), 0xFF0000u) << "the added polygon";

    mapa.Nuevo();
    const int v = mapa.AnyadeTextura("verde");
    ASSERT_TRUE(mapa.AnyadePoligono(der, nullptr, 4, v, 0));
    mapa.CambiarTextura("verde", &verde);
    m_Disp.Clear(0xFF000000u);
    mapa.Draw();
    EXPECT_EQ(Pixel(80 - 48, 60), 0u) << "the old map's polygon is gone";
    EXPECT_EQ(Pixel(80 + 48, 60), 0x00FF00u);
}

// Seen from 10 m above with a 90 degree field: a metre is 6 pixels, the world's
// x to the right and y up the picture. A green ground, then white markings at
// half opacity: (255 + 0) / 2 red and blue, green stays 255.
TEST_F(PruebaObjetosO3D, GroundMarkingsAreBandsOfTheirWidthAtTheirOpacity)
{
    ASSERT_NO_FATAL_FAILURE(SueloDesdeArriba(0xFF00FF00u, 20));
    // A line 2 m wide from (-5, 4) along +x for 10 m: rows of y 3 to 5.
    m_Disp.Draw3DLine(C3DPoint(-5, 4, 0), 10.0f, 2.0f, 0.0f, 0.5f);
    // An arc of radius 4 and width 1 about the origin over the lower half (angles -pi to 0).
    m_Disp.Draw3DArc(C3DPoint(0, 0, 0), 4.0f, 1.0f, static_cast<float>(-M_PI), 0.0f, 0.5f);
    const uint32_t marca = 0x80FF80;
    EXPECT_TRUE(CercaO3D(Pixel(80, 60 - 24), marca)) << std::hex << Pixel(80, 60 - 24);   // (0, 4): on the line
    EXPECT_TRUE(CercaO3D(Pixel(80 + 24, 60 - 24), marca));                                 // (4, 4)
    EXPECT_EQ(Pixel(80, 60 - 33), 0x00FF00u) << "1.5 m beyond the line's middle";         // (0, 5.5)
    EXPECT_EQ(Pixel(80 + 36, 60 - 24), 0x00FF00u) << "past its end";                      // (6, 4)
    EXPECT_TRUE(CercaO3D(Pixel(80, 60 + 24), marca)) << std::hex << Pixel(80, 60 + 24);   // (0, -4): on the arc
    EXPECT_TRUE(CercaO3D(Pixel(80 - 24, 60 + 1), marca)) << std::hex << Pixel(80 - 24, 61);  // (-4, ~0)
    EXPECT_EQ(Pixel(80, 60), 0x00FF00u) << "the arc's centre";
    EXPECT_EQ(Pixel(80 + 24, 60 + 24), 0x00FF00u) << "inside the circle, off the band";   // (4, -4): r 5.7
}

// Markings gathered into one draw cover each pixel of their bands once: at half opacity a pixel
// is the ground or the ground with one mark over it, never two (the segments of an arc meet
// without overlap, each mark's triangles take its own corners), and a band has no gap.
TEST_F(PruebaObjetosO3D, GatheredMarkingsCoverTheirBandsOnce)
{
    struct SCaso {
        const char* nombre;
        float desde, hasta;  // the arc's angles about (0, 0), radius 4, width 1
    };
    const float pi = static_cast<float>(M_PI);
    const SCaso casos[] = {{"a whole circle", -pi, pi}, {"the lower half", -pi, 0.0f},
                           {"a short arc of three segments", 0.3f, 0.55f}, {"an arc across the angle's wrap", 2.0f, 4.5f}};
    const uint32_t una = 0x80FF80;
    std::vector<uint32_t> imagen;
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        m_Disp.Clear(0xFF000000u);
        ASSERT_NO_FATAL_FAILURE(SueloDesdeArriba(0xFF00FF00u, 20));
        // A line before the arc and one after it, all in one gathering.
        m_Disp.Draw3DLine(C3DPoint(-6, 7, 0), 12.0f, 1.0f, 0.0f, 0.5f);
        m_Disp.Draw3DArc(C3DPoint(0, 0, 0), 4.0f, 1.0f, c.desde, c.hasta, 0.5f);
        m_Disp.Draw3DLine(C3DPoint(-7, -6, 0), 3.0f, 1.0f, pi / 2, 0.5f);
        m_Disp.LeePixeles(imagen);
        int marcados = 0;
        for (int py = 0; py < 120; ++py)
            for (int px = 0; px < 160; ++px) {
                // The pixel's middle on the ground: 6 pixels a metre, x to the right, y up.
                const float x = (static_cast<float>(px) + 0.5f - 80.0f) / 6.0f;
                const float y = (60.0f - static_cast<float>(py) - 0.5f) / 6.0f;
                const uint32_t p = imagen[static_cast<std::size_t>(py) * 160 + px] & 0xFFFFFFu;
                ASSERT_TRUE(p == 0x00FF00u || CercaO3D(p, una)) << std::hex << p << " at " << std::dec << px << ", " << py;
                marcados += p != 0x00FF00u;
                // Well inside a band: marked; well outside all: the ground.
                const float r = std::sqrt(x * x + y * y);
                float a = std::atan2(y, x);
                if (a < c.desde)
                    a += 2 * pi;
                const bool enArco = a > c.desde + 0.06f && a < c.hasta - 0.06f && r > 3.7f && r < 4.3f;
                const bool enLineas = (x > -5.8f && x < 5.8f && y > 6.7f && y < 7.3f) ||
                                      (x > -7.3f && x < -6.7f && y > -5.8f && y < -3.2f);
                if (enArco || enLineas) {
                    ASSERT_TRUE(CercaO3D(p, una)) << "a gap at " << px << ", " << py;
                }
                const bool cercaArco = r > 3.3f && r < 4.7f;
                const bool cercaLineas = (x > -6.3f && x < 6.3f && y > 6.3f && y < 7.7f) ||
                                         (x > -7.7f && x < -6.3f && y > -6.3f && y < -2.7f);
                if (!cercaArco && !cercaLineas) {
                    ASSERT_EQ(p, 0x00FF00u) << "marked off the bands at " << px << ", " << py;
                }
            }
        EXPECT_GT(marcados, 0);
    }
}

// A texture made current for the callers' screen rectangles; forgotten with the texture.
TEST_F(PruebaObjetosO3D, TextureSetToTheDeviceIsItsCurrentOne)
{
    CGFX3DTexture t;
    LisaO3D(t, 0xFF0000FFu);
    EXPECT_EQ(m_Disp.TexturaActual(), nullptr);
    t.SetTo();
    ASSERT_EQ(m_Disp.TexturaActual(), &t);
    m_Disp.DrawCuadroTextura(10, 10, 30, 30, 0.75f, 0.75f, 0.75f, 0.75f, m_Disp.TexturaActual(), 0xC0FFFFFFu);
    // Blue at alpha 192 over black.
    EXPECT_TRUE(CercaO3D(Pixel(20, 20), 0x0000C0)) << std::hex << Pixel(20, 20);
    m_Disp.OlvidaTextura(&t);
    EXPECT_EQ(m_Disp.TexturaActual(), nullptr);
}

// A 64 x 64 checker of single black and white texels: its mipmap levels from
// 1 on are all mid grey. Squeezed 2.5 times (level 1.3) the bilinear mode
// still shows black and white, while mip-mapping and trilinear show grey;
// squeezed 1.23 times (level 0.3) mip-mapping reads level 0 exactly as the
// bilinear mode does, while trilinear mixes in the grey of level 1.
TEST_F(PruebaObjetosO3D, FilterModesTwoAndThreeAreNearestAndLinearMipmaps)
{
    CGFX3DTexture damero;
    ASSERT_TRUE(damero.Create(64, 64));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            damero.SetPixel(x, y, (x + y) % 2 ? 0xFFFFFFFFu : 0xFF000000u);
    // The square's side in metres for a squeeze: 64 texels over 6 pixels a metre.
    const auto dibuja = [&](int filtro, float apretado) {
        const float lado = 64.0f / (6.0f * apretado);
        const C3DPoint p[4] = {{-lado / 2, 0, lado / 2}, {lado / 2, 0, lado / 2}, {lado / 2, 0, -lado / 2}, {-lado / 2, 0, -lado / 2}};
        const uint32_t i[6] = {0, 1, 2, 0, 2, 3};
        std::vector<SVertice3D> v(4);
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k) {
            v[k].x = p[k].x;
            v[k].y = p[k].y;
            v[k].z = p[k].z;
            v[k].u = uv[k][0];
            v[k].v = uv[k][1];
        }
        m_Disp.Clear(0xFF000000u);
        m_Disp.SetFiltro(filtro);
        m_Disp.DrawTriangulos(v.data(), 4, i, 6, &damero, C3DMatrix());
        std::vector<uint32_t> pix;
        m_Disp.LeePixeles(pix);
        // The green channel of the middle 8 x 8 pixels.
        std::vector<int> r;
        for (int y = 56; y < 64; ++y)
            for (int x = 76; x < 84; ++x)
                r.push_back(static_cast<int>((pix[static_cast<std::size_t>(y) * 160 + x] >> 8) & 0xFF));
        return r;
    };
    const auto extension = [](const std::vector<int>& r) {
        return *std::max_element(r.begin(), r.end()) - *std::min_element(r.begin(), r.end());
    };
    EXPECT_GT(extension(dibuja(kFiltroBilineal, 2.5f)), 60);
    for (int filtro : {kFiltroMipmap, kFiltroTrilineal}) {
        const std::vector<int> gris = dibuja(filtro, 2.5f);
        EXPECT_LE(extension(gris), 8) << filtro;
        EXPECT_NEAR(gris[0], 128, 10) << filtro;
    }
    const std::vector<int> bilineal = dibuja(kFiltroBilineal, 1.23f), mipmap = dibuja(kFiltroMipmap, 1.23f),
                           trilineal = dibuja(kFiltroTrilineal, 1.23f);
    EXPECT_EQ(mipmap, bilineal);
    EXPECT_LT(extension(trilineal), extension(bilineal));
}

// The OpenGL list answers the configuration's questions: interface 2, one
// device with the modes up to 1024 x 768 and filter levels 1 to 3.
TEST(Render3D, TheOpenGLInterfaceListOffersOneDeviceOnInterface2)
{
    GFXInstalaAPIsGL();
    CGFXListaAPIs& l = GFXListaAPIs();
    for (int i : {0, 1, 3})
        EXPECT_EQ(l.GetAPI(i), nullptr) << i;
    CGFX_API* api = l.GetAPI(2);
    ASSERT_NE(api, nullptr);
    ASSERT_EQ(api->GetNumDevices(), 1);
    EXPECT_STREQ(api->GetDescDevice(0), "OpenGL HAL T&L");
    EXPECT_STREQ(api->GetDescDevice(1), "");
    EXPECT_EQ(api->GetDevice(1), nullptr);
    CGFXDevice3D* d = api->GetDevice(0);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->SupportsFilter(0));
    EXPECT_TRUE(d->SupportsFilter(1));
    EXPECT_TRUE(d->SupportsFilter(3));
    EXPECT_FALSE(d->SupportsFilter(4));
    EXPECT_GE(d->GetTextureMemory(), 5u * 1024 * 1024) << "above the configuration's texture limit";
    ASSERT_EQ(d->GetNumModes(), 6);
    const CGFXModoPantalla ultimo = d->GetMode(5);
    EXPECT_EQ(ultimo.ancho, 1024);
    EXPECT_EQ(ultimo.alto, 768);
    EXPECT_EQ(ultimo.profundidad, 32);
    EXPECT_EQ(d->GetMode(6).ancho, 0);
    for (int i = 0; i < d->GetNumModes(); ++i)
        EXPECT_NE(d->GetMode(i).profundidad, 8);
    EXPECT_EQ(l.Is3DOK(), CContextoGL::Instancia().Activa());
    GFXPonerListaAPIs(nullptr);
    EXPECT_FALSE(GFXListaAPIs().Is3DOK()) << "the engine's own list again";
    EXPECT_EQ(GFXListaAPIs().GetAPI(2), nullptr);
}
