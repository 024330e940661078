// Scene maps, the camera, 3D textures and the weather: the ball off a map's solid part, reference
// points, shade polygons and texture swaps, the map's round trip and damaged files; a camera glide
// that arrives without passing; the texture list's counts, digit rule, alpha and mean colours; the
// weather particles stepped by their own generator.
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "danos3d.h"
#include "esperas3d.h"
#include "gfx_entorno.h"
#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/3d/clima.h"
#include "platform/lienzo/3d/contenedor.h"
#include "platform/lienzo/3d/mapa.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/aleatorio.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/crt.h"

namespace {
constexpr float kTolEscena = 1e-3f;

// A stadium in miniature: a solid wall at x = 10, a see-through banner at
// x = 5, a solid ground, a shade polygon shaped like an L, two benches.
void EstadioDePrueba(Bsp_Map& m)
{
    m.Nuevo();
    const int muro = m.AnyadeTextura("muro.gif");
    const int publico = m.AnyadeTextura("A101.GIF");
    const C3DPoint pared[4] = {{10, -5, 0}, {10, 5, 0}, {10, 5, 4}, {10, -5, 4}};
    ASSERT_TRUE(m.AnyadePoligono(pared, nullptr, 4, muro, Bsp_Map::kSolido));
    const C3DPoint pancarta[4] = {{5, -5, 0}, {5, 5, 0}, {5, 5, 4}, {5, -5, 4}};
    ASSERT_TRUE(m.AnyadePoligono(pancarta, nullptr, 4, publico, 0));
    const C3DPoint suelo[4] = {{-20, -20, 0}, {20, -20, 0}, {20, 20, 0}, {-20, 20, 0}};
    ASSERT_TRUE(m.AnyadePoligono(suelo, nullptr, 4, -1, Bsp_Map::kSolido));
    const C3DPoint sombra[6] = {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {5, 5, 0}, {5, 10, 0}, {0, 10, 0}};
    ASSERT_TRUE(m.AnyadePoligono(sombra, nullptr, 6, -1, Bsp_Map::kSombra));
    m.AnyadePtRef(1, 1, C3DPoint(-3, 34, 0));
    m.AnyadePtRef(1, 2, C3DPoint(3, 34, 0));
}
}  // namespace

TEST(Mapa3D, ElBalonRebotaEnLaParteSolida)
{
    Bsp_Map m;
    EstadioDePrueba(m);
    // Straight at the wall: it meets it at 0.44 of the move and comes back at 0.3.
    C3DPoint pos(9, 0, 1), vel(2, 0, 0);
    ASSERT_TRUE(m.Choca(pos, 0.12f, vel, 0.3f));
    EsperaCerca3D(pos, 9.88f, 0, 1, kTolEscena);
    EsperaCerca3D(vel, -0.6f, 0, 0, kTolEscena);
    // Through the banner, which is not solid: no hit, nothing changed.
    pos = C3DPoint(4, 0, 1);
    vel = C3DPoint(2, 0, 0);
    EXPECT_FALSE(m.Choca(pos, 0.12f, vel, 0.3f));
    EsperaCerca3D(pos, 4, 0, 1, kTolEscena);
    // Falling on the ground at a slant: the vertical part turns up at 0.3, the rest stays.
    pos = C3DPoint(0, 0, 1);
    vel = C3DPoint(0.5f, 0, -1);
    ASSERT_TRUE(m.Choca(pos, 0.12f, vel, 0.3f));
    EsperaCerca3D(pos, 0.44f, 0, 0.12f, kTolEscena);
    EsperaCerca3D(vel, 0.5f, 0, 0.3f, kTolEscena);
    // Above the wall: a miss.
    pos = C3DPoint(9, 0, 4.5f);
    vel = C3DPoint(2, 0, 0);
    EXPECT_FALSE(m.Choca(pos, 0.12f, vel, 0.3f));
}

TEST(Mapa3D, PuntosDeReferenciaSombraYTexturas)
{
    Bsp_Map m;
    EstadioDePrueba(m);
    C3DPoint p(9, 9, 9);
    ASSERT_TRUE(m.PtRef(1, 2, p));
    EsperaCerca3D(p, 3, 34, 0, kTolEscena);
    EXPECT_FALSE(m.PtRef(1, 3, p));
    EsperaCerca3D(p, 0, 0, 0, kTolEscena);
    EXPECT_EQ(m.NumPtRef(1), 2);
    // The L-shaped shade: its notch at (7, 7) is outside.
    struct {
        C3DPoint punto;
        bool dentro;
    } casos[] = {{{2, 2, 0}, true}, {{7, 2, 0}, true}, {{2, 7, 0}, true}, {{7, 7, 0}, false},
                 {{11, 2, 0}, false}, {{-1, 2, 0}, false}};
    for (const auto& c : casos)
        EXPECT_EQ(m.PuntoDentroPoligono(c.punto), c.dentro) << c.punto.x << "," << c.punto.y;
    // Texture names compare without regard to case; swapping needs a name the map uses.
    EXPECT_TRUE(m.ExisteTextura("a101.gif"));
    EXPECT_FALSE(m.ExisteTextura("a102.gif"));
    CGFX3DTexture fotograma;
    fotograma.Create(2, 2);
    EXPECT_TRUE(m.CambiarTextura("A101.gif", &fotograma));
    EXPECT_EQ(m.GetTextura(m.IndiceTextura("a101.GIF")), &fotograma);
    EXPECT_FALSE(m.CambiarTextura("b101.gif", &fotograma));
}

class Escena3D : public PruebaGfx {};

TEST_F(Escena3D, MapaIdaYVueltaYFicherosRechazados)
{
    Bsp_Map m;
    EstadioDePrueba(m);
    ASSERT_TRUE(m.GuardaFichero("estadio.bsp"));
    CGFX_BspModelo leido;
    ASSERT_TRUE(leido.Create("ESTADIO.BSP", 1, "simuldat\\estadios\\texturas\\mask", 2));
    EXPECT_EQ(leido.GetNumPoligonos(), 4);
    EXPECT_EQ(leido.GetNumTexturas(), 2);
    EXPECT_EQ(leido.Modo(), 1);
    EXPECT_EQ(leido.NivelPublico(), 2);
    C3DPoint p, vel(2, 0, 0);
    ASSERT_TRUE(leido.PtRef(1, 1, p));
    EsperaCerca3D(p, -3, 34, 0, kTolEscena);
    p = C3DPoint(9, 0, 1);
    EXPECT_TRUE(leido.Choca(p, 0.12f, vel, 0.3f));
    EXPECT_FALSE(leido.PuntoDentroPoligono(C3DPoint(7, 7, 0)));
    EXPECT_TRUE(leido.PuntoDentroPoligono(C3DPoint(2, 7, 0)));

    std::vector<uint8_t> d;
    ASSERT_TRUE(LeeFicheroL3D("estadio.bsp", d));
    for (std::size_t n = 0; n < d.size(); ++n) {
        Bsp_Map x;
        EXPECT_FALSE(x.CreateMemoria(d.data(), n)) << n;
        EXPECT_FALSE(x.Creado());
    }
    const std::size_t pols = BuscaBloque(d, "POLS");
    ASSERT_GT(pols, 0u);
    DanosRechazados<Bsp_Map>(d,
                             {
                                 {"a polygon of two points", pols + 12, 2},
                                 {"a polygon of 65 points", pols + 12, 65},
                                 {"a texture beyond the names", pols + 16, 7},
                                 {"more polygons than the data holds", pols + 8, 90},
                             },
                             [](const Bsp_Map& y, const char* caso) { EXPECT_FALSE(y.Creado()) << caso; });
    EXPECT_FALSE(leido.Create("no-esta.bsp"));
    EXPECT_FALSE(leido.Creado());
}

TEST(Camara3D, DeslizamientoMonotonoSinPasarse)
{
    CGFX3DCamera c;
    c.SetPosition(0, 0, 2);
    c.SetTarget(C3DPoint(5, 0, 0));
    c.SetZoom(10);
    c.SetAngular(1.2f);
    c.SetEyeTo(C3DPoint(10, 0, 2));
    c.SetZoomTo(20);
    // One tick of 33 ms covers 1 - e^(-1.2 x 0.033) of the way: 0.38826 m of 10.
    c.Tick(33);
    EXPECT_NEAR(c.m_vOjo.x, 10.0f * (1.0f - std::exp(-0.0396f)), 1e-4f);
    EXPECT_NEAR(c.m_fZoom, 10.0f + 10.0f * (1.0f - std::exp(-0.0396f)), 1e-4f);
    float anterior = c.m_vOjo.x;
    for (int i = 0; i < 400; ++i) {
        c.Tick(33);
        ASSERT_GE(c.m_vOjo.x, anterior);
        ASSERT_LE(c.m_vOjo.x, 10.0f);
        ASSERT_LE(c.m_fZoom, 20.0f);
        anterior = c.m_vOjo.x;
    }
    EXPECT_NEAR(c.m_vOjo.x, 10.0f, 1e-3f);
    // A very long tick lands on the destination, not beyond.
    c.SetEyeTo(C3DPoint(-40, 0, 2));
    c.Tick(1000000);
    EXPECT_FLOAT_EQ(c.m_vOjo.x, -40.0f);
    EXPECT_NEAR(c.m_fRumbo, 0.0f, 1e-5f);  // looking from x = -40 towards x = 5
    // The eye's limit box holds the destination and the glide.
    c.m_CajaOjo = C3DBox(C3DPoint(-5, -5, 0.5f), C3DPoint(5, 5, 50));
    c.SetEyeTo(C3DPoint(30, 0, 2));
    EXPECT_FLOAT_EQ(c.m_vOjoDestino.x, 5.0f);
    c.Tick(33);
    EXPECT_LE(c.m_vOjo.x, 5.0f);
    // Placing at once sets the destination too.
    c.SetTarget(C3DPoint(0, 3, 0));
    EXPECT_EQ(c.m_vObjetivoDestino, C3DPoint(0, 3, 0));
    c.SetDirection(kPi3D / 2, 0, 0);
    EsperaCerca3D(c.m_vObjetivo - c.m_vOjo, 0, 1, 0, kTolEscena);
}

TEST(Camara3D, CampoDeVisionPorElZoomYLaLente)
{
    struct Caso {
        uint8_t lente;
        float zoom;
        C3DPoint ojo;
        float campo;  // radians
    };
    const float lente = 2.0f * std::atan(0.4f);
    const Caso casos[] = {
        {1, 42.0f, {0, -21, 0}, lente},                   // the lens byte: the camera's own lens
        {0, 0.0f, {0, -21, 0}, lente},                    // no zoom: the same
        {0, 42.0f, {0, -21, 0}, kPi3D / 2.0f},            // 42 m high at 21 m: 2 atan(1)
        {0, 42.0f, {0, -72.746136f, 42.0f}, 2.0f * std::atan(0.25f)},  // 84 m away, partly above
        {0, 10.0f, {0, -10, 0}, 2.0f * std::atan(0.5f)},
    };
    for (const Caso& c : casos) {
        CGFX3DCamera cam;
        cam.SetEye(c.ojo);
        cam.SetTarget(C3DPoint(0, 0, 0));
        cam.SetZoom(c.zoom);
        cam.m_bLente = c.lente;
        EXPECT_NEAR(cam.CampoVision(), c.campo, 1e-4f) << c.zoom << " at " << c.ojo.y;
    }
    // A new camera has its own lens, whatever its zoom.
    EXPECT_NEAR(CGFX3DCamera().CampoVision(), lente, 1e-6f);
}

TEST(Camara3D, VueloPorElCaminoDelEstadio)
{
    Bsp_Map m;
    m.Nuevo();
    m.AnyadePtRef(CGFX3DCamera::kTipoCaminoCamara, 1, C3DPoint(0, -50, 20));
    m.AnyadePtRef(CGFX3DCamera::kTipoCaminoCamara, 2, C3DPoint(12, -50, 20));
    m.AnyadePtRef(CGFX3DCamera::kTipoCaminoCamara, 3, C3DPoint(12, -38, 20));
    CGFX3DCamera c;
    c.VolarPor(&m);
    c.Tick(33);  // the flight starts over point 1, looking at the centre
    EsperaCerca3D(c.m_vOjo, 0, -50, 20, kTolEscena);
    EXPECT_EQ(c.m_nVuelo, 1);
    c.Tick(500);  // 6 m along the first leg
    EsperaCerca3D(c.m_vOjo, 6, -50, 20, kTolEscena);
    c.Tick(1000);  // 12 m: 6 to the corner, 6 up the second leg
    EsperaCerca3D(c.m_vOjo, 12, -44, 20, kTolEscena);
    EXPECT_NE(c.m_pVuelo, nullptr);
    c.Tick(1000);  // past the end: the flight is over and the words are clear
    EsperaCerca3D(c.m_vOjo, 12, -38, 20, kTolEscena);
    EXPECT_EQ(c.m_pVuelo, nullptr);
    EXPECT_EQ(c.m_nVuelo, 0);
    EXPECT_EQ(c.m_nPuntoVuelo, 0);
    // A map without a path ends the flight at once.
    Bsp_Map vacio;
    vacio.Nuevo();
    c.VolarPor(&vacio);
    c.Tick(33);
    EXPECT_EQ(c.m_pVuelo, nullptr);
}

TEST_F(Escena3D, ListaDeTexturasCuentasYRegladelDigito)
{
    gfxTextureList.Vacia();
    EscribirBMP("publico3.bmp", 4, 2, [](int x, int) { return x < 2 ? 0xFFFF0000u : 0xFF0000FFu; });
    EscribirBMP("linea.bmp", 2, 2, [](int x, int y) { return x == y ? 0xFFFFFFFFu : 0xFF102030u; });

    CGFX3DTexture* t = gfxTextureList.GetTexture("linea.bmp", "LINEA.BMP");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(gfxTextureList.GetTexture("LINEA.BMP"), t);  // the folded name finds it again
    EXPECT_EQ(gfxTextureList.GetRefs("Linea.bmp"), 2);
    gfxTextureList.Release(t);
    EXPECT_EQ(gfxTextureList.GetRefs("linea.bmp"), 1);
    EXPECT_EQ(gfxTextureList.GetTexture("falta.bmp", "simuldat\\falta.bmp"), nullptr);
    EXPECT_EQ(gfxTextureList.Busca("falta.bmp"), nullptr);

    // White made transparent; the other colours stay opaque.
    t->ConvertToAlpha(0);
    EXPECT_EQ(t->GetPixel(0, 0) >> 24, 0u);
    EXPECT_EQ(t->GetPixel(1, 0), 0xFF102030u);

    // The digit rule: names whose stem ends in "0" take the digit, loaded or later asked.
    CGFXSurface s;
    ASSERT_TRUE(s.Create(1, 1, 32));
    ASSERT_NE(gfxTextureList.Anyade("cesped0.bmp", s), nullptr);
    ASSERT_NE(gfxTextureList.Anyade("exterior2.gif", s), nullptr);
    EXPECT_FALSE(gfxTextureList.RenombraCero('0'));
    EXPECT_FALSE(gfxTextureList.RenombraCero('x'));
    ASSERT_TRUE(gfxTextureList.RenombraCero('3'));
    EXPECT_NE(gfxTextureList.Busca("CESPED3.BMP"), nullptr);
    EXPECT_EQ(gfxTextureList.Busca("cesped0.bmp"), gfxTextureList.Busca("cesped3.bmp"));
    EXPECT_EQ(gfxTextureList.Busca("cesped0.bmp")->Nombre(), "CESPED3.BMP");
    EXPECT_EQ(gfxTextureList.Busca("exterior2.gif")->Nombre(), "EXTERIOR2.GIF");
    // A later request of "publico0" reads the file of digit 3.
    CGFX3DTexture* pub = gfxTextureList.GetTexture("publico0.bmp", "Publico0.bmp");
    ASSERT_NE(pub, nullptr);
    EXPECT_EQ(pub->Nombre(), "PUBLICO3.BMP");
    EXPECT_EQ(pub->Width(), 4);
    // A "0" of a folder is no stem's end.
    EXPECT_EQ(CGFX3DTextureList::Pliega("dir0\\a.gif"), "DIR0/A.GIF");
    EXPECT_EQ(gfxTextureList.Busca("dir0\\a.gif"), nullptr);

    // Mean colours: the red-and-blue picture's mean is (127.5, 0, 127.5).
    CGFX3DTexture rojo;
    rojo.Create(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            rojo.SetPixel(x, y, 0xFFFF0000u);
    EXPECT_EQ(pub->ComparaColorMedio(rojo, 120), static_cast<int>(std::lround(std::sqrt(127.5 * 127.5 * 2))));
    EXPECT_EQ(rojo.ComparaColorMedio(rojo, 120), 0);
    // Alpha from another picture: its grey level, stretched.
    CGFX3DTexture mascara;
    mascara.Create(1, 1);
    mascara.SetPixel(0, 0, 0xFF808080u);
    ASSERT_TRUE(rojo.PonAlfaDe(mascara));
    EXPECT_EQ(rojo.GetPixel(1, 1), 0x80FF0000u);
    // Pixels below the alpha threshold do not count.
    EXPECT_EQ(rojo.ComparaColorMedio(rojo, 200), -1);
    gfxTextureList.Vacia();
    EXPECT_EQ(gfxTextureList.GetNum(), 0);
}

TEST(Clima3D, ParticulasConSuPropioGenerador)
{
    const C3DBox caja(C3DPoint(-20, -20, 0), C3DPoint(20, 20, 15));
    klb_srand(77);
    const int esperado = Random();
    klb_srand(77);
    CGFX3DEfectoAtmosferico lluvia;
    ASSERT_TRUE(lluvia.Create(CGFX3DEfectoAtmosferico::kLluvia, caja, 12345));
    ASSERT_EQ(lluvia.Particulas().size(), 5000u);
    // A drop high enough falls 8 m/s: 0.8 m in 100 ms.
    std::size_t alta = 0;
    while (lluvia.Particulas()[alta].vPos.z < 2.0f)
        ++alta;
    const C3DPoint antes = lluvia.Particulas()[alta].vPos;
    lluvia.Paso(100);
    EsperaCerca3D(lluvia.Particulas()[alta].vPos, antes.x, antes.y, antes.z - 0.8f, kTolEscena);
    for (int i = 0; i < 60; ++i)
        lluvia.Paso(33);
    for (const auto& p : lluvia.Particulas())
        ASSERT_TRUE(caja.Contiene(p.vPos)) << p.vPos.x << " " << p.vPos.y << " " << p.vPos.z;
    // The game's generator was not drawn from.
    EXPECT_EQ(Random(), esperado);
    // The same seed gives the same weather.
    CGFX3DEfectoAtmosferico otra;
    ASSERT_TRUE(otra.Create(CGFX3DEfectoAtmosferico::kLluvia, caja, 12345));
    otra.Paso(100);
    for (int i = 0; i < 60; ++i)
        otra.Paso(33);
    EXPECT_EQ(otra.Particulas()[4999].vPos, lluvia.Particulas()[4999].vPos);

    CGFX3DEfectoAtmosferico nieve;
    ASSERT_TRUE(nieve.Create(CGFX3DEfectoAtmosferico::kNieve, caja, 9, 100));
    for (int i = 0; i < 100; ++i)
        nieve.Paso(33);
    for (const auto& p : nieve.Particulas())
        ASSERT_TRUE(caja.Contiene(p.vPos));
    nieve.PonCentro(C3DPoint(30, 0, 0));
    EXPECT_FLOAT_EQ(nieve.Volumen().vMin.x, 10.0f);
    EXPECT_FALSE(nieve.Create(7, caja, 1));
    EXPECT_FALSE(nieve.Create(CGFX3DEfectoAtmosferico::kNieve, caja, 1, 5001));
    EXPECT_FALSE(nieve.Create(CGFX3DEfectoAtmosferico::kNieve, C3DBox(), 1));
}
