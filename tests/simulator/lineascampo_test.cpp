// The pitch markings: what they draw on a recording device, and the line model's loading and scale.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "comun/carpeta_temporal.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/paleta.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/render3d.h"
#include "simulator/presentation/lineascampo.h"

namespace {

constexpr float kPiPrueba = 3.14159265f;

// A device that draws nothing and keeps every marking and map it is asked to draw.
class CDispositivoGrabador : public CGFX3DDevice {
public:
    struct SLinea {
        C3DPoint inicio;
        float largo, ancho, angulo, nivel;
        C3DPoint Fin() const
        {
            return inicio + C3DPoint(std::cos(angulo), std::sin(angulo), 0.0f) * largo;
        }
    };
    struct SArco {
        C3DPoint centro;
        float radio, ancho, desde, hasta, nivel;
        C3DPoint Punto(float a) const { return centro + C3DPoint(std::cos(a), std::sin(a), 0.0f) * radio; }
    };
    void Draw3DLine(const C3DPoint& inicio, float longitud, float ancho, float angulo, float nivel) override
    {
        lineas.push_back({inicio, longitud, ancho, angulo, nivel});
    }
    void Draw3DArc(const C3DPoint& c, float radio, float ancho, float desde, float hasta, float nivel) override
    {
        arcos.push_back({c, radio, ancho, desde, hasta, nivel});
    }
    void DrawMapa(const Bsp_Map& mapa) override { mapas.push_back(&mapa); }

    std::vector<SLinea> lineas;
    std::vector<SArco> arcos;
    std::vector<const Bsp_Map*> mapas;
};

struct CDibujoLineas {
    CDispositivoGrabador disp;
    CGFX3DContexto ctx;
    CDibujoLineas() { ctx.pDispositivo = &disp; }
};

// The drawn lines whose ends are (a, b) in either order, within 1 cm.
int LineasEntre(const CDispositivoGrabador& d, const C3DPoint& a, const C3DPoint& b)
{
    int n = 0;
    for (const auto& l : d.lineas) {
        const C3DPoint f = l.Fin();
        if ((l.inicio.DistanciaXY(a) < 0.01f && f.DistanciaXY(b) < 0.01f) ||
            (l.inicio.DistanciaXY(b) < 0.01f && f.DistanciaXY(a) < 0.01f))
            ++n;
    }
    return n;
}

TEST(LineasCampo, LineasRectasDelCampoEstandarYSusEspejos)
{
    CLineasCampo lineas;
    lineas.Construir(52.5f, 35.0f);
    CDibujoLineas d;
    lineas.Dibujar(d.ctx, true);
    // 13 straight markings, 11 of them mirrored; 4 arcs, 3 mirrored.
    ASSERT_EQ(d.disp.lineas.size(), 24u);
    ASSERT_EQ(d.disp.arcos.size(), 7u);
    for (const auto& l : d.disp.lineas)
        EXPECT_FLOAT_EQ(l.nivel, 0.5f);
    struct Caso {
        const char* que;
        C3DPoint a, b;
        float ancho;
    };
    const Caso casos[] = {
        {"goal line at -x", {-52.5f, -35.03f, 0}, {-52.5f, 35.03f, 0}, 0.06f},
        {"goal line at +x", {52.5f, 35.03f, 0}, {52.5f, -35.03f, 0}, 0.06f},
        {"halfway line", {0, -35.03f, 0}, {0, 35.03f, 0}, 0.06f},
        {"touchline at -y", {-52.53f, -35.0f, 0}, {52.53f, -35.0f, 0}, 0.06f},
        {"touchline at +y", {52.53f, 35.0f, 0}, {-52.53f, 35.0f, 0}, 0.06f},
        {"penalty area front at -x", {-36.0f, -20.03f, 0}, {-36.0f, 20.03f, 0}, 0.06f},
        {"penalty area front at +x", {36.0f, 20.03f, 0}, {36.0f, -20.03f, 0}, 0.06f},
        {"penalty area side", {-52.5f, 20.0f, 0}, {-36.0f, 20.0f, 0}, 0.06f},
        {"penalty area side, mirrored", {52.5f, -20.0f, 0}, {36.0f, -20.0f, 0}, 0.06f},
        {"goal area front at +x", {46.9f, 9.03f, 0}, {46.9f, -9.03f, 0}, 0.06f},
        {"goal area side", {-52.5f, -9.0f, 0}, {-46.97f, -9.0f, 0}, 0.06f},
        {"penalty spot at -x", {-41.62f, 0, 0}, {-41.38f, 0, 0}, 0.12f},
        {"penalty spot at +x", {41.62f, 0, 0}, {41.38f, 0, 0}, 0.12f},
        {"centre spot", {-0.12f, 0, 0}, {0.12f, 0, 0}, 0.12f},
        {"corner mark beyond the -x goal line", {-52.5f, -25.75f, 0}, {-53.53f, -25.75f, 0}, 0.06f},
        {"corner mark beyond the +x goal line", {52.5f, 25.75f, 0}, {53.53f, 25.75f, 0}, 0.06f},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(LineasEntre(d.disp, c.a, c.b), 1) << c.que;
        for (const auto& l : d.disp.lineas) {
            const bool aqui = (l.inicio.DistanciaXY(c.a) < 0.01f || l.inicio.DistanciaXY(c.b) < 0.01f) &&
                              (l.Fin().DistanciaXY(c.a) < 0.01f || l.Fin().DistanciaXY(c.b) < 0.01f);
            if (aqui) {
                EXPECT_FLOAT_EQ(l.ancho, c.ancho) << c.que;
            }
        }
    }
    // Nothing is drawn twice at one place (a mirrored centre marking would be).
    EXPECT_EQ(LineasEntre(d.disp, {0, -35.03f, 0}, {0, 35.03f, 0}), 1);
}

TEST(LineasCampo, ArcosDePenaltiYDeCornerEnAmbosLados)
{
    CLineasCampo lineas;
    lineas.Construir(52.5f, 35.0f);
    CDibujoLineas d;
    lineas.Dibujar(d.ctx, true);
    int penaltis = 0, corners = 0, circulo = 0;
    bool esquina[2][2] = {};
    for (const auto& a : d.disp.arcos) {
        ASSERT_LT(a.desde, a.hasta);  // never drawn backwards, whatever the mirror did
        const float medio = 0.5f * (a.desde + a.hasta);
        const C3DPoint dentro = a.Punto(medio);
        if (std::fabs(a.radio - 9.1f) < 1e-4f && std::fabs(a.centro.x) > 1.0f) {
            ++penaltis;
            EXPECT_NEAR(std::fabs(a.centro.x), 41.5f, 1e-4f);
            EXPECT_NEAR(a.centro.y, 0.0f, 1e-4f);
            // The arc lies outside the area: its ends on the area's front line, its middle 9.1 m
            // from the spot towards the centre line.
            EXPECT_NEAR(std::fabs(a.Punto(a.desde).x), 36.0f, 0.05f);
            EXPECT_NEAR(std::fabs(a.Punto(a.hasta).x), 36.0f, 0.05f);
            EXPECT_NEAR(std::fabs(dentro.x), 32.4f, 1e-3f);
        } else if (std::fabs(a.radio - 9.1f) < 1e-4f) {
            ++circulo;
            EXPECT_NEAR(a.hasta - a.desde, 2.0f * kPiPrueba, 1e-4f);
        } else {
            ++corners;
            EXPECT_FLOAT_EQ(a.radio, 1.0f);
            EXPECT_NEAR(std::fabs(a.centro.x), 52.5f, 1e-4f);
            EXPECT_NEAR(std::fabs(a.centro.y), 35.0f, 1e-4f);
            EXPECT_NEAR(a.hasta - a.desde, kPiPrueba / 2.0f, 1e-4f);
            // A quarter circle inside the pitch.
            EXPECT_LT(std::fabs(dentro.x), 52.5f);
            EXPECT_LT(std::fabs(dentro.y), 35.0f);
            esquina[a.centro.x > 0][a.centro.y > 0] = true;
        }
    }
    EXPECT_EQ(penaltis, 2);
    EXPECT_EQ(circulo, 1);
    EXPECT_EQ(corners, 4);
    EXPECT_TRUE(esquina[0][0] && esquina[0][1] && esquina[1][0] && esquina[1][1]);
}

TEST(LineasCampo, LasLineasSiguenLasMedidasDelCampo)
{
    CLineasCampo lineas;
    lineas.Construir(50.0f, 32.0f);
    CDibujoLineas d;
    lineas.Dibujar(d.ctx, true);
    EXPECT_EQ(LineasEntre(d.disp, {50.0f, -32.03f, 0}, {50.0f, 32.03f, 0}), 1);
    EXPECT_EQ(LineasEntre(d.disp, {-50.03f, 32.0f, 0}, {50.03f, 32.0f, 0}), 1);
    // The areas keep their sizes: the penalty area's front 16.5 m from the goal line.
    EXPECT_EQ(LineasEntre(d.disp, {-33.5f, -20.03f, 0}, {-33.5f, 20.03f, 0}), 1);
    EXPECT_EQ(LineasEntre(d.disp, {-50.0f, -22.75f, 0}, {-51.03f, -22.75f, 0}), 1);
}

class LineasCampoModelo : public CarpetaJuegoTemporal {
protected:
    // A line model of one square from (-52.5, -35) to (52.5, 35) at `ruta`.
    void EscribirModelo(const char* carpeta, const char* ruta)
    {
        CrearCarpeta(carpeta);
        Bsp_Map m;
        m.Nuevo();
        const C3DPoint p[4] = {{-52.5f, -35.0f, 0}, {52.5f, -35.0f, 0}, {52.5f, 35.0f, 0}, {-52.5f, 35.0f, 0}};
        ASSERT_TRUE(m.AnyadePoligono(p, nullptr, 4, m.AnyadeTextura("linea.bmp"), 0));
        ASSERT_TRUE(m.GuardaFichero(ruta));
    }
};

TEST_F(LineasCampoModelo, ElModeloSeEscalaAlCampoYSoloSeDibujaElEnSoftware)
{
    EscribirModelo("simuldat/estadios/BspSoftWare/noche", "simuldat\\estadios\\BspSoftWare\\noche\\lineas.bsp");
    struct Caso {
        float L, W;
        float maxX, maxY;
    };
    // 52.5 x 35 is the model's own size; 50 x 32 shrinks it by 50 / 52.5 and 32 / 35.
    const Caso casos[] = {{52.5f, 35.0f, 52.5f, 35.0f}, {50.0f, 32.0f, 50.0f, 32.0f}};
    for (const Caso& c : casos) {
        CLineasCampo lineas;
        ASSERT_TRUE(lineas.Cargar(c.L, c.W, false, true));
        const C3DBox caja = lineas.m_Modelo.GetBoundBox();
        EXPECT_NEAR(caja.vMax.x, c.maxX, 1e-3f);
        EXPECT_NEAR(caja.vMax.y, c.maxY, 1e-3f);
        EXPECT_NEAR(caja.vMin.x, -c.maxX, 1e-3f);
        CDibujoLineas d;
        lineas.Dibujar(d.ctx, false);
        EXPECT_TRUE(d.disp.lineas.empty());
        EXPECT_TRUE(d.disp.arcos.empty());
        ASSERT_EQ(d.disp.mapas.size(), 1u);
        EXPECT_EQ(d.disp.mapas[0], &lineas.m_Modelo);
    }
    // By day the day folder's model is asked for, and it is missing here: the markings are still built.
    CLineasCampo dia;
    EXPECT_FALSE(dia.Cargar(52.5f, 35.0f, false, false));
    EXPECT_FALSE(dia.m_Modelo.Creado());
    CDibujoLineas d;
    dia.Dibujar(d.ctx, true);
    EXPECT_EQ(d.disp.lineas.size(), 24u);
    EXPECT_TRUE(d.disp.mapas.empty());
}

// A 24-bit BMP of two pixels: white, then red.
std::string BmpBlancoRojo()
{
    std::string b = "BM";
    auto u32 = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&b](uint16_t v) {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>(v >> 8);
    };
    u32(54 + 8);
    u32(0);
    u32(54);
    u32(40);
    u32(2);
    u32(1);
    u16(1);
    u16(24);
    u32(0);
    u32(8);
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    b += std::string("\xFF\xFF\xFF", 3);  // white (blue, green, red)
    b += std::string("\x00\x00\xFF", 3);  // red
    b += std::string(2, '\0');            // row padding
    return b;
}

TEST_F(LineasCampoModelo, EnHardwareLaTexturaDeLineaSeTomaConSuBlancoTransparenteYSeDevuelve)
{
    EscribirModelo("simuldat/cespedes", "simuldat\\cespedes\\lineas.bsp");
    {
        // Without the picture the model still loads, with no texture.
        CLineasCampo lineas;
        ASSERT_TRUE(lineas.Cargar(52.5f, 35.0f, true, false));
        EXPECT_EQ(gfxTextureList.Busca("linea.bmp"), nullptr);
        EXPECT_EQ(lineas.m_Modelo.GetTextura(0), nullptr);
    }
    CrearFichero("simuldat/cespedes/linea.bmp", BmpBlancoRojo());
    {
        CLineasCampo lineas;
        ASSERT_TRUE(lineas.Cargar(50.0f, 32.0f, true, false));
        CGFX3DTexture* t = gfxTextureList.Busca("linea.bmp");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(gfxTextureList.GetRefs("linea.bmp"), 1);
        // The scaled model keeps the texture.
        EXPECT_EQ(lineas.m_Modelo.GetTextura(0), t);
        EXPECT_EQ(t->GetPixel(0, 0) >> 24, 0u);    // white: clear
        EXPECT_EQ(t->GetPixel(1, 0) >> 24, 255u);  // red: opaque
        // Loading again gives back the first reference before taking one.
        ASSERT_TRUE(lineas.Cargar(52.5f, 35.0f, true, false));
        EXPECT_EQ(gfxTextureList.GetRefs("linea.bmp"), 1);
    }
    EXPECT_EQ(gfxTextureList.Busca("linea.bmp"), nullptr);
}

TEST(LineasCampo, ElModeloSeAjustaALaParteDeLaPaletaDada)
{
    CLineasCampo lineas;
    lineas.m_Modelo.Nuevo();
    const C3DPoint p[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    ASSERT_TRUE(lineas.m_Modelo.AnyadePoligono(p, nullptr, 3, lineas.m_Modelo.AnyadeTextura("linea.bmp"), 0));
    CGFX3DTexture tex;
    ASSERT_TRUE(tex.Create(3, 1));
    tex.SetPixel(0, 0, 0x00282828u);  // dark grey 40, clear
    tex.SetPixel(1, 0, 0xFF200000u);  // dark red
    tex.SetPixel(2, 0, 0x80FF1010u);  // red, half clear
    ASSERT_TRUE(lineas.m_Modelo.CambiarTextura("linea.bmp", &tex));
    CGFXPalette paleta;  // a grey ramp...
    paleta.Set(20, CColor(250, 0, 0));  // ...with a red at 20 and a white at 200
    paleta.Set(200, CColor(255, 255, 255));
    // Only entries 10 to 29 may be taken: the greys 10..29 and the red.
    lineas.AjustarPaleta(paleta, 10, 20);
    EXPECT_EQ(tex.GetPixel(0, 0), 0x001D1D1Du);  // the lightest grey allowed, 29 (363 against 47300 for the red)
    // (32, 0, 0) against grey g: (32 - g)^2 + 2 g^2, least at g = 11 (683; 684 at 10, 688 at 12).
    EXPECT_EQ(tex.GetPixel(1, 0), 0xFF0B0B0Bu);
    EXPECT_EQ(tex.GetPixel(2, 0), 0x80FA0000u);
    // An empty range changes nothing; the whole palette offers the exact grey and the red.
    tex.SetPixel(0, 0, 0x00282828u);
    tex.SetPixel(1, 0, 0xFFFC0202u);
    lineas.AjustarPaleta(paleta, 0, 0);
    EXPECT_EQ(tex.GetPixel(0, 0), 0x00282828u);
    lineas.AjustarPaleta(paleta, 0, 256);
    EXPECT_EQ(tex.GetPixel(0, 0), 0x00282828u);
    EXPECT_EQ(tex.GetPixel(1, 0), 0xFFFA0000u);
    lineas.m_Modelo.Destroy();
}

}  // namespace
