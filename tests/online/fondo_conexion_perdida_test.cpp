// The picture behind the lost-connection message, as the game loads it: a scene that tells what
// happened, not a backdrop that failed to draw.
#include <gtest/gtest.h>

#include <set>

#include "platform/lienzo/gfx/superficie.h"
#include "tools/makeworld/graficosonline.h"
#include "entorno_ventanas.h"

namespace {

class FondoConexionPerdida : public ::testing::Test, protected CEntornoVentanasOnline {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AbrirEntorno("klb_fondo_conexion"));
        ASSERT_TRUE(EscribirGraficosOnlineMundo());
        ASSERT_TRUE(m_Imagen.Create("graficos\\Demo\\trivanto_demo.jpg"));
        ASSERT_EQ(m_Imagen.Width(), 800);
        ASSERT_EQ(m_Imagen.Height(), 600);
    }
    void TearDown() override { CerrarEntorno(); }

    struct SRgb {
        int r, g, b;
    };
    SRgb Pixel(int x, int y) const
    {
        const uint32_t c = m_Imagen.GetPixel(x, y);
        return {static_cast<int>((c >> 16) & 255), static_cast<int>((c >> 8) & 255), static_cast<int>(c & 255)};
    }
    // How many pixels of the box [x0, x1) x [y0, y1) pass `cumple`.
    template <class F>
    int Cuenta(int x0, int y0, int x1, int y1, F cumple) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += cumple(Pixel(x, y)) ? 1 : 0;
        return n;
    }

    CGFXSurface m_Imagen;
};

// A ramp paints each row in one colour: here few rows are, and the picture holds many colours.
TEST_F(FondoConexionPerdida, EsUnaEscenaNoUnDegradado)
{
    int filasLisas = 0;
    std::set<uint32_t> colores;
    for (int y = 0; y < 600; ++y) {
        std::set<uint32_t> fila;
        for (int x = 1; x < 799; ++x)
            fila.insert(m_Imagen.GetPixel(x, y) & 0xFFFFFF);
        filasLisas += fila.size() == 1 ? 1 : 0;
        colores.insert(fila.begin(), fila.end());
    }
    EXPECT_LT(filasLisas, 30);
    EXPECT_GT(colores.size(), 100u);
}

// What shows round the message window (480 x 240 on the picture's middle): the pitch below it, the
// floodlights' lamps at both sides, and above it the cut link, two light cable ends with a warm spark
// between them, under a dark night sky.
TEST_F(FondoConexionPerdida, MuestraElCampoLasTorresYElEnlaceCortado)
{
    auto verde = [](SRgb c) { return c.g > c.r + 25 && c.g > c.b + 15; };
    auto lampara = [](SRgb c) { return c.r > 230 && c.g > 220 && c.b > 170; };
    auto claro = [](SRgb c) { return c.r > 170 && c.g > 170 && c.b > 180 && c.b >= c.r; };
    auto chispa = [](SRgb c) { return c.r > 220 && c.g > 120 && c.b < 110; };
    auto oscuro = [](SRgb c) { return c.r + c.g + c.b < 90; };
    // Below the window: most of the lower band is grass.
    EXPECT_GT(Cuenta(0, 430, 800, 600, verde), 800 * 170 / 2);
    // Each tower has lamps still burning, and fewer than it has dark.
    for (const int x : {95, 705}) {
        const int encendidas = Cuenta(x - 45, 55, x + 45, 115, lampara);
        EXPECT_GT(encendidas, 100) << x;
        EXPECT_LT(encendidas, 45 * 12 * 14 / 2) << x;
    }
    // The two ends stand left and right of the gap; the spark fills the gap between them.
    EXPECT_GT(Cuenta(310, 85, 370, 135, claro), 600);
    EXPECT_GT(Cuenta(440, 85, 490, 135, claro), 600);
    EXPECT_GT(Cuenta(395, 85, 425, 135, chispa), 150);
    EXPECT_EQ(Cuenta(395, 85, 425, 135, claro), 0);
    // The sky over the stand, away from the towers' glow, stays dark.
    EXPECT_GT(Cuenta(180, 0, 300, 60, oscuro), 120 * 60 * 9 / 10);
    EXPECT_GT(Cuenta(500, 0, 620, 60, oscuro), 120 * 60 * 9 / 10);
}

}  // namespace
