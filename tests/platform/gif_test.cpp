// GIF pictures written by the engine load back through the picture loader; palette conversion.
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "gfx_entorno.h"
#include "platform/lienzo/gfx/gif.h"
#include "platform/lienzo/gfx/superficie.h"

namespace {

// A palette whose 256 colours all differ (red is the index).
CColor ColorPrueba(int i)
{
    return CColor(i, 255 - i, (i * 37) & 0xFF);
}

// An 8-bit picture with the test palette, pixel (x, y) = indice(x, y).
CGFXSurface Indexada(int w, int h, const std::function<uint8_t(int, int)>& indice)
{
    CGFXSurface s;
    EXPECT_TRUE(s.Create(w, h, 8));
    CColor paleta[256];
    for (int i = 0; i < 256; ++i)
        paleta[i] = ColorPrueba(i);
    s.SetPalette(paleta, 256);
    int paso = 0;
    uint8_t* bits = s.Lock(&paso);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bits[y * paso + x] = indice(x, y);
    return s;
}

// Pseudo-random bytes of a fixed sequence (every run draws the same picture).
struct Ruido {
    uint32_t estado;
    int valores;
    uint8_t operator()(int, int)
    {
        estado = estado * 1103515245u + 12345u;
        return static_cast<uint8_t>((estado >> 16) % static_cast<uint32_t>(valores));
    }
};

using PruebaGIF = PruebaGfx;

TEST_F(PruebaGIF, LasImagenesEscritasSeLeenIgual)
{
    struct Caso {
        const char* nombre;
        int w, h;
        std::function<uint8_t(int, int)> indice;
    };
    const Caso casos[] = {
        {"un pixel", 1, 1, [](int, int) { return uint8_t{200}; }},
        {"franjas", 7, 3, [](int x, int y) { return static_cast<uint8_t>(x * 3 + y); }},
        {"liso (cadenas largas)", 64, 64, [](int, int) { return uint8_t{5}; }},
        // Every byte value once: the first row alone defines 256 codes.
        {"todos los valores", 256, 1, [](int x, int) { return static_cast<uint8_t>(x); }},
        // Four values: codes widen to 12 bits slowly and the table fills late.
        {"ruido de 4 valores", 300, 200, Ruido{7, 4}},
        // Noise over all values: the table fills every few thousand pixels and
        // restarts many times; the widths 9 to 12 are crossed each time.
        {"ruido 256x256", 256, 256, Ruido{12345, 256}},
        {"ruido impar", 257, 131, Ruido{99, 256}},
        {"degradado", 640, 48, [](int x, int y) { return static_cast<uint8_t>((x / 3 + y) & 0xFF); }},
    };
    CrearCarpeta("Graficos");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const CGFXSurface original = Indexada(c.w, c.h, c.indice);
        ASSERT_TRUE(original.SaveGIF("graficos\\prueba.gif"));

        CGFXSurface ocho;
        ASSERT_TRUE(ocho.Create("Graficos\\prueba.gif", 0, -1, 8));
        ASSERT_EQ(ocho.Depth(), 8);
        ASSERT_EQ(ocho.Width(), c.w);
        ASSERT_EQ(ocho.Height(), c.h);
        int distintos = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                distintos += ocho.GetPixel(x, y) != original.GetPixel(x, y);
        EXPECT_EQ(distintos, 0);
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(ocho.GetPaletteEntry(i), ColorPrueba(i)) << i;

        CGFXSurface color;
        ASSERT_TRUE(color.Create("Graficos\\prueba.gif", 0, -1, 32));
        const int ultimo = static_cast<int>(original.GetPixel(c.w - 1, c.h - 1));
        EXPECT_EQ(color.GetPixel(c.w - 1, c.h - 1), ColorPrueba(ultimo).Valor());
    }
    // Only the picture is left: no temporary file beside it.
    EXPECT_EQ(NumEntradas("Graficos"), 1);
}

TEST(CompresionGIF, LasCadenasRepetidasSeComprimen)
{
    // A plain 256 x 256 picture: the strings double in length, so a few
    // hundred codes cover 65,536 pixels.
    std::vector<uint8_t> liso(256 * 256, 9);
    const std::vector<uint8_t> datos = ComprimirLZWGIF(liso.data(), 256, 256, 256);
    EXPECT_LT(datos.size(), 600u);
    EXPECT_GT(datos.size(), 100u);
    // Noise does not compress: about 12 bits a pixel once the table is full.
    std::vector<uint8_t> ruido(256 * 256);
    Ruido r{3, 256};
    for (uint8_t& b : ruido)
        b = r(0, 0);
    EXPECT_GT(ComprimirLZWGIF(ruido.data(), 256, 256, 256).size(), 65536u);
    // The data opens with a clear code (256 in 9 bits: low byte 0, then bit 0 of the next byte set).
    ASSERT_GE(datos.size(), 2u);
    EXPECT_EQ(datos[0], 0x00);
    EXPECT_EQ(datos[1] & 0x01, 0x01);
}

TEST_F(PruebaGIF, GuardarRechazaLoQueNoPuedeEscribir)
{
    CGFXSurface color;
    ASSERT_TRUE(color.Create(8, 8, 32));
    CGFXSurface vacia;
    const CGFXSurface buena = Indexada(4, 4, [](int x, int y) { return static_cast<uint8_t>(x + y); });
    struct Caso {
        const char* nombre;
        const CGFXSurface* sup;
        const char* ruta;
    };
    const Caso casos[] = {
        {"32 bits", &color, "a.gif"},
        {"vacia", &vacia, "a.gif"},
        {"fuera de la carpeta", &buena, "..\\fuera.gif"},
        {"carpeta que no existe", &buena, "no\\existe\\a.gif"},
        {"sin ruta", &buena, nullptr},
    };
    for (const Caso& c : casos)
        EXPECT_FALSE(c.sup->SaveGIF(c.ruta)) << c.nombre;
    EXPECT_EQ(NumEntradas(), 0);

    // A grey picture without a palette is written with the grey ramp.
    CGFXSurface gris;
    ASSERT_TRUE(gris.Create(3, 1, 8));
    gris.SetPixel(1, 0, CColor(90, 90, 90));
    ASSERT_TRUE(gris.SaveGIF("gris.gif"));
    CGFXSurface leida;
    ASSERT_TRUE(leida.Create("gris.gif", 0, -1, 32));
    EXPECT_EQ(leida.GetPixel(1, 0), CColor(90, 90, 90).Valor());
    EXPECT_EQ(leida.GetPixel(0, 0), 0u);
}

TEST(ConvertirPaleta, ColorMasCercano)
{
    CColor paleta[256];
    for (CColor& c : paleta)
        c = CColor(0, 0, 0);
    paleta[1] = CColor(255, 0, 0);
    paleta[2] = CColor(0, 0, 255);
    paleta[3] = CColor(255, 255, 255);
    paleta[4] = CColor(128, 128, 128);
    paleta[5] = CColor(128, 128, 128);  // equal to 4: the lower index wins
    CGFXSurface destino;
    ASSERT_TRUE(destino.Create(8, 1, 8));
    destino.SetPalette(paleta, 256);

    struct Caso {
        CColor color;
        uint32_t indice;
    };
    const Caso casos[] = {
        {CColor(250, 10, 10), 1}, {CColor(10, 10, 200), 2}, {CColor(240, 240, 250), 3},
        {CColor(120, 130, 128), 4}, {CColor(5, 5, 5), 0},   {CColor(128, 128, 128), 4},
    };
    CGFXSurface origen;
    ASSERT_TRUE(origen.Create(6, 2, 32));  // one row more than the target: cut
    for (int i = 0; i < 6; ++i) {
        origen.SetPixel(i, 0, casos[i].color);
        origen.SetPixel(i, 1, CColor(255, 255, 255));
    }
    destino.SetPixel(6, 0, CColor(77, 77, 77));  // outside the source: kept
    const uint32_t fuera = destino.GetPixel(6, 0);

    ASSERT_TRUE(destino.Convert(origen, CGFXSurface::kConvertirPaleta));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(destino.GetPixel(i, 0), casos[i].indice) << i;
    EXPECT_EQ(destino.GetPixel(6, 0), fuera);

    // Refusals leave the picture as it was.
    CGFXSurface sinPaleta, treintaydos, vacia;
    ASSERT_TRUE(sinPaleta.Create(4, 4, 8));
    ASSERT_TRUE(treintaydos.Create(4, 4, 32));
    EXPECT_FALSE(destino.Convert(origen, 0));
    EXPECT_FALSE(destino.Convert(vacia, CGFXSurface::kConvertirPaleta));
    EXPECT_FALSE(sinPaleta.Convert(origen, CGFXSurface::kConvertirPaleta));
    EXPECT_FALSE(treintaydos.Convert(origen, CGFXSurface::kConvertirPaleta));
    EXPECT_EQ(destino.GetPixel(0, 0), 1u);
}

}  // namespace
