// The generated goal nets' picture: the mesh opaque, the black between its threads transparent.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../comun/carpeta_temporal.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/superficie.h"
#include "tools/simgen/imagen.h"
#include "tools/simgen/simgen.h"

namespace {

using RedImagenSim = CarpetaJuegoTemporal;

TEST_F(RedImagenSim, ElFondoDeLaRedEsTransparenteYLosHilosOpacos)
{
    CResumenSimgen r;
    ASSERT_TRUE(GeneraImagenesSimgen(COpcionesSimgen(), r));
    // As the match loads it: a 3D texture of the file.
    CGFX3DTexture red;
    ASSERT_TRUE(red.Create("simuldat\\cespedes\\Red4.gif"));
    ASSERT_EQ(red.Width(), 64);
    ASSERT_EQ(red.Height(), 64);
    int hilos = 0, huecos = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint32_t p = red.GetPixel(x, y);
            const bool hilo = x % 8 == 0 || y % 8 == 0;
            if (hilo) {
                ++hilos;
                ASSERT_EQ(p >> 24, 255u) << x << "," << y;
                ASSERT_GT(p & 0xFFu, 0xC0u) << x << "," << y;  // light thread
            } else {
                ++huecos;
                ASSERT_EQ(p >> 24, 0u) << x << "," << y;
            }
        }
    EXPECT_EQ(hilos, 64 * 64 - 56 * 56);
    EXPECT_EQ(huecos, 56 * 56);

    // Other pictures keep their black opaque (the transparent background is the net's alone).
    CGFX3DTexture sombra;
    ASSERT_TRUE(sombra.Create("simuldat\\Estadios\\generico\\sombra.gif"));
    EXPECT_EQ(sombra.GetPixel(10, 10), 0xFF000000u);
}

// The writer's switch by itself: the same picture with and without its transparent black.
TEST_F(RedImagenSim, ElGifConFondoTransparenteSoloCambiaElNegro)
{
    CImagenSim im(4, 2, 0x000000);
    im.Pon(1, 0, 0xFFFFFF);
    im.Pon(2, 1, 0xFF0000);
    for (bool transparente : {false, true}) {
        SCOPED_TRACE(transparente);
        const std::vector<uint8_t> datos = im.Gif(transparente);
        ASSERT_FALSE(datos.empty());
        CrearFichero("prueba.gif", std::string(datos.begin(), datos.end()));
        CGFX3DTexture t;
        ASSERT_TRUE(t.Create("prueba.gif"));
        EXPECT_EQ(t.GetPixel(1, 0), 0xFFFFFFFFu);
        EXPECT_EQ(t.GetPixel(2, 1), 0xFFFF0000u);
        EXPECT_EQ(t.GetPixel(0, 0), transparente ? 0x00000000u : 0xFF000000u);
        EXPECT_EQ(t.GetPixel(3, 1), transparente ? 0x00000000u : 0xFF000000u);
    }
}

}  // namespace
