// The shot trail laid on a ball path: its bones on the points and the ribbon turned along the path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "../comun/carpeta_temporal.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gfx/paleta.h"
#include "platform/lienzo/gfx/superficie.h"
#include "entorno_simulador.h"
#include "simulator/estelatiro.h"

namespace {

class EstelaTiro : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        CrearCarpeta("simuldat/texturas/otros");
        // Three bones 50 cm apart along -y, and a ribbon 40 cm wide skinned on them.
        SHuesoDef h[3];
        for (int i = 0; i < 3; ++i) {
            h[i].nPadre = i - 1;
            h[i].vOffset = i ? C3DPoint(0, -50, 0) : C3DPoint();
            std::snprintf(h[i].szNombre, sizeof h[i].szNombre, "t%d", i);
        }
        CEsqueleto esq;
        ASSERT_TRUE(esq.CreateDesdeHuesos(h, 3, 30, 0, 6));
        ASSERT_TRUE(esq.GuardaFichero("simuldat\\rabo.fsq"));
        std::vector<SVerticePiel> v;
        for (int i = 0; i < 3; ++i)
            for (int lado = 0; lado < 2; ++lado) {
                SVerticePiel p;
                p.vPos = C3DPoint(lado ? 20.0f : -20.0f, -50.0f * i, 0.0f);
                p.vNormal = C3DPoint(0, 0, 1);
                p.nHueso[0] = p.nHueso[1] = static_cast<uint8_t>(i);
                v.push_back(p);
            }
        const uint32_t t[] = {0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5};
        SSubmodelo s;
        std::snprintf(s.szNombre, sizeof s.szNombre, "TEXFLECHA");
        s.nNum = 4;
        CGFX3DMallaElastica m;
        ASSERT_TRUE(m.CreateDesdeDatos(v.data(), 6, t, 4, &s, 1, C3DPoint()));
        ASSERT_TRUE(m.GuardaFichero("simuldat\\flecha.mpp"));
        CGFXSurface img;
        ASSERT_TRUE(img.Create(4, 4, 8));
        ASSERT_TRUE(img.SaveGIF("simuldat\\texturas\\otros\\flechatiro.gif"));
    }
    void TearDown() override
    {
        gfxTextureList.Vacia();
        CarpetaJuegoTemporal::TearDown();
    }
};

void CercaEstela(const C3DPoint& a, const C3DPoint& b, const char* que)
{
    EXPECT_NEAR(a.x, b.x, 1e-3f) << que;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << que;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << que;
}

bool CrearEstelaTest(CEstelaTiro& e)
{
    return e.Crear("simuldat\\flecha.mpp", "simuldat\\rabo.fsq", "simuldat\\texturas\\otros\\flechatiro.gif");
}

TEST_F(EstelaTiro, SeTiendeSobreLaTrayectoria)
{
    CEstelaTiro e;
    ASSERT_TRUE(CrearEstelaTest(e));
    ASSERT_TRUE(e.Malla().Creada());
    EXPECT_FLOAT_EQ(e.Malla().Escala().x, 0.01f);
    EXPECT_NE(e.Malla().TexturaSubmodelo(0), nullptr);

    // Along +x, then rising at 45 degrees.
    e.Mostrar({C3DPoint(0, 0, 0), C3DPoint(1, 0, 0), C3DPoint(2, 0, 1)});
    CercaEstela(e.m_vPrimerTramo, C3DPoint(1, 0, 0), "first segment");
    CercaEstela(e.GetHueso(1), C3DPoint(100, 0, 0), "bone 1 in cm");
    CercaEstela(e.GetHueso(2), C3DPoint(200, 0, 100), "bone 2");
    // Each bone turns the rest direction (-y) along its segment, its side (x) level with the ground.
    const float r = std::sqrt(0.5f);
    CercaEstela(e.GetQuatAbs(0).Rota(C3DPoint(0, -1, 0)), C3DPoint(1, 0, 0), "bone 0 along");
    CercaEstela(e.GetQuatAbs(0).Rota(C3DPoint(1, 0, 0)), C3DPoint(0, 1, 0), "bone 0 side");
    CercaEstela(e.GetQuatAbs(1).Rota(C3DPoint(0, -1, 0)), C3DPoint(r, 0, r), "bone 1 along");
    CercaEstela(e.GetQuatAbs(1).Rota(C3DPoint(0, 0, 1)), C3DPoint(-r, 0, r), "bone 1 up");
    // The ribbon's right edge at bone 1 (rest (20, -50, 0)) lies 20 cm to the path's side.
    const std::vector<SVertice3D>& v = e.Malla().GetVertices();
    ASSERT_EQ(v.size(), 6u);
    CercaEstela(C3DPoint(v[3].x, v[3].y, v[3].z), C3DPoint(100, 20, 0), "ribbon edge");
    EXPECT_EQ(e.GetFrameCnt(), 1);

    // A path straight down still gives a whole turn.
    e.Mostrar({C3DPoint(0, 0, 2), C3DPoint(0, 0, 1)});
    EXPECT_NEAR(e.GetQuatAbs(0).Rota(C3DPoint(0, -1, 0)).z, -1.0f, 1e-3f);
    EXPECT_EQ(e.GetFrameCnt(), 2);
}

TEST_F(EstelaTiro, TexturaConSuAlfaOEnPaleta)
{
    // The arrow in grey 200, its mask black on the left half and white on the right.
    CGFXSurface gris, mascara;
    ASSERT_TRUE(gris.Create(4, 4, 8));
    ASSERT_TRUE(mascara.Create(4, 4, 8));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            gris.SetPixel(x, y, CColor(200, 200, 200));
            mascara.SetPixel(x, y, x < 2 ? CColor(0, 0, 0) : CColor(255, 255, 255));
        }
    ASSERT_TRUE(gris.SaveGIF("simuldat\\texturas\\otros\\flechatiro.gif"));
    ASSERT_TRUE(mascara.SaveGIF("simuldat\\texturas\\otros\\alrabo.gif"));
    {
        CEstelaTiro e;
        e.Crear("simuldat\\flecha.mpp", "simuldat\\rabo.fsq", "simuldat\\texturas\\otros\\flechatiro.gif");
        const CGFX3DTexture* t = e.Malla().TexturaSubmodelo(0);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetPixel(0, 0) >> 24, 0u);
        EXPECT_EQ(t->GetPixel(3, 0) >> 24, 255u);
        EXPECT_EQ(gfxTextureList.Busca("ALFAFLECHA"), nullptr);
    }
    EXPECT_EQ(gfxTextureList.Busca("TEXFLECHA"), nullptr);  // released with the trail
    CGFXPalette paleta;
    for (int i = 0; i < 256; ++i)
        paleta.Set(i, CColor(i == 9 ? 190 : 0, i == 9 ? 210 : 0, i == 9 ? 205 : 0));
    CEstelaTiro e;
    e.Crear("simuldat\\flecha.mpp", "simuldat\\rabo.fsq", "simuldat\\texturas\\otros\\flechatiro.gif", &paleta);
    const CGFX3DTexture* t = e.Malla().TexturaSubmodelo(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetPixel(0, 0) & 0xFFFFFFu, 0xBED2CDu);  // the palette's nearest, entry 9
    EXPECT_NE(gfxTextureList.Busca("ALFAFLECHA"), nullptr);
}

// Every kick lays the trail on the ball's predicted path.
TEST_F(EstelaTiro, CadaGolpeTiendeLaEstela)
{
    simtest::CPartidoPrueba p;
    CSimulador& s = *p.sim;
    ASSERT_TRUE(CrearEstelaTest(s.m_Estela));
    s.m_Balon.PonerPosicion(0.0f, 0.0f, 0.0f);
    s.m_Balon.Lanzar(C3DPoint(0.5f, 0.1f, 0.3f), 0.0f);
    CercaEstela(s.m_Estela.GetHueso(0), C3DPoint(), "bone 0 at the ball");
    CercaEstela(s.m_Estela.GetHueso(1), s.m_Balon.PosicionPrevista(3) * 100.0f, "bone 1, 3 ticks on");
    CercaEstela(s.m_Estela.GetHueso(2), s.m_Balon.PosicionPrevista(6) * 100.0f, "bone 2, 6 ticks on");
    EXPECT_GT(s.m_Balon.PosicionPrevista(6).z, 0.5f);  // a rising ball: the trail is no flat line
}

// A match whose ball lays a trail plays as one without.
TEST_F(EstelaTiro, UnPartidoConEstelaJuegaComoUnoSin)
{
    std::string registros[2];
    for (int conEstela = 0; conEstela < 2; ++conEstela) {
        simtest::CPartidoPrueba p(COpcionesPartido::kModoVer3D, 0, 4242);
        if (conEstela) {
            ASSERT_TRUE(CrearEstelaTest(p.sim->m_Estela));
        }
        simtest::JugarHastaElFinal(*p.sim);
        registros[conEstela] = simtest::Registro(*p.control) + std::to_string(p.sim->m_nTickPartido);
        if (conEstela) {
            EXPECT_GT(p.sim->m_Estela.GetFrameCnt(), 0);
        }
    }
    EXPECT_EQ(registros[0], registros[1]);
}

// The trail's shadow, from a light straight above, falls on the ground under the ribbon (40 cm wide
// along the path): the ground there darkens, more at night; a hidden trail casts none.
TEST_F(EstelaTiro, SuSombraOscureceElSueloBajoElla)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    d.SetView(C3DPoint(1.0f, -3.0f, 10.0f), C3DPoint(1.0f, 0.0f, 0.0f));
    auto brillo = [&](CEstelaTiro& e) {
        d.Clear(0xFFFFFFFF);
        d.IniciaSombras();
        e.DibujarSombra(C3DPoint(1.0f, 0.0f, 100.0f), d);
        d.TerminaSombras();
        d.Finish();
        const uint32_t p = d.GetPixel(80, 60);
        return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
    };
    CEstelaTiro e;
    ASSERT_TRUE(CrearEstelaTest(e));
    EXPECT_EQ(brillo(e), 765u) << "not laid yet: no shadow";
    e.Mostrar({C3DPoint(0, 0, 0), C3DPoint(1, 0, 0), C3DPoint(2, 0, 0)});
    EXPECT_EQ(brillo(e), 765u) << "laid but not shown: no shadow";
    e.m_bVisible = 1;
    const uint32_t dia = brillo(e);
    EXPECT_LT(dia, 765u * 6 / 10) << "half the light by day";
    EXPECT_GT(dia, 765u * 4 / 10);
    e.m_bNoche = 1;
    EXPECT_LT(brillo(e), dia) << "darker at night";
    // Beside the ribbon the ground keeps its light.
    EXPECT_EQ(d.GetPixel(80, 10) & 0xFFFFFF, 0xFFFFFFu);
    e.m_bVisible = 0;
    EXPECT_EQ(brillo(e), 765u);
}

TEST_F(EstelaTiro, SinFicherosNoHayEstela)
{
    CEstelaTiro e;
    EXPECT_FALSE(e.Crear("simuldat\\no.mpp", "simuldat\\no.fsq", "simuldat\\no.gif"));
    e.Mostrar({C3DPoint(0, 0, 0), C3DPoint(1, 0, 0)});
    EXPECT_EQ(e.GetFrameCnt(), 0);
    EXPECT_FALSE(e.Malla().Creada());
}

}  // namespace
