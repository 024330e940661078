// GIF pictures written by the engine load back through the picture loader; palette conversion.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comun/flujo_limitado.h"
#include "gfx_entorno.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/flujo.h"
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

TEST_F(PruebaGIF, LaCabeceraYLaCompresion)
{
    // The fixed part: "GIF89a", the screen (size, a 256-entry global table of
    // 8-bit primaries, background 0, no aspect ratio), the 768 table bytes,
    // the image block (10 bytes), the minimum code size 8, and at the end the
    // empty sub-block and the trailer.
    const size_t kFijo = 6 + 7 + 768 + 10 + 1 + 2;
    const CGFXSurface liso = Indexada(256, 256, [](int, int) { return uint8_t{9}; });
    ASSERT_TRUE(liso.SaveGIF("liso.gif"));
    const std::string b = Leer("liso.gif");
    ASSERT_GT(b.size(), kFijo);
    EXPECT_EQ(b.substr(0, 6), "GIF89a");
    EXPECT_EQ(static_cast<uint8_t>(b[6]), 0);  // width 256, little-endian
    EXPECT_EQ(static_cast<uint8_t>(b[7]), 1);
    EXPECT_EQ(static_cast<uint8_t>(b[8]), 0);
    EXPECT_EQ(static_cast<uint8_t>(b[9]), 1);
    EXPECT_EQ(static_cast<uint8_t>(b[10]), 0xF7);
    EXPECT_EQ(static_cast<uint8_t>(b[11]), 0);
    EXPECT_EQ(static_cast<uint8_t>(b[12]), 0);
    // Entry 1 of the table: ColorPrueba(1).
    EXPECT_EQ(static_cast<uint8_t>(b[13 + 3]), 1);
    EXPECT_EQ(static_cast<uint8_t>(b[13 + 4]), 254);
    EXPECT_EQ(static_cast<uint8_t>(b[13 + 5]), 37);
    EXPECT_EQ(static_cast<uint8_t>(b[13 + 768]), 0x2C);
    EXPECT_EQ(static_cast<uint8_t>(b[13 + 768 + 9]), 0);  // no local table, not interlaced
    EXPECT_EQ(static_cast<uint8_t>(b[13 + 768 + 10]), 8);
    EXPECT_EQ(static_cast<uint8_t>(b[b.size() - 2]), 0);
    EXPECT_EQ(static_cast<uint8_t>(b[b.size() - 1]), 0x3B);
    // A plain picture: the strings double in length, so a few hundred codes
    // cover 65,536 pixels.
    EXPECT_LT(b.size() - kFijo, 700u);
    EXPECT_GT(b.size() - kFijo, 100u);
    // Noise does not compress: about 12 bits a pixel once the table is full.
    const CGFXSurface ruido = Indexada(256, 256, Ruido{3, 256});
    ASSERT_TRUE(ruido.SaveGIF("ruido.gif"));
    EXPECT_GT(Leer("ruido.gif").size(), kFijo + 65536u);
}

TEST_F(PruebaGIF, UnaEscrituraCortaEsUnFallo)
{
    std::vector<uint8_t> indices(64 * 40);
    Ruido r{5, 256};
    for (uint8_t& b : indices)
        b = r(0, 0);
    CColor paleta[256];
    for (int i = 0; i < 256; ++i)
        paleta[i] = ColorPrueba(i);
    CFlujoLimitado entero(1 << 20);
    ASSERT_TRUE(::EscribirGIF(entero, indices.data(), 64, 40, 64, paleta));
    EXPECT_FALSE(entero.HasError());
    const size_t total = entero.m_aBytes.size();
    ASSERT_GT(total, 800u);
    // The same bytes as the picture saved to a file.
    const CGFXSurface sup = Indexada(64, 40, [&indices](int x, int y) { return indices[y * 64 + x]; });
    ASSERT_TRUE(sup.SaveGIF("ruido.gif"));
    const std::string fichero = Leer("ruido.gif");
    EXPECT_EQ(std::string(entero.m_aBytes.begin(), entero.m_aBytes.end()), fichero);
    // A stream that fills up in the header, the colour table, the pixel data
    // or at the very last byte: the write fails and the stream says so.
    for (size_t limite : {size_t{0}, size_t{4}, size_t{100}, size_t{900}, total - 1}) {
        CFlujoLimitado corto(limite);
        EXPECT_FALSE(::EscribirGIF(corto, indices.data(), 64, 40, 64, paleta)) << limite;
        EXPECT_TRUE(corto.HasError()) << limite;
    }
    // Sizes and arguments GIF cannot hold.
    CFlujoLimitado f(1 << 20);
    EXPECT_FALSE(::EscribirGIF(f, indices.data(), 0, 40, 64, paleta));
    EXPECT_FALSE(::EscribirGIF(f, indices.data(), 64, 40, 63, paleta));
    EXPECT_FALSE(::EscribirGIF(f, indices.data(), 65536, 1, 65536, paleta));
    EXPECT_FALSE(::EscribirGIF(f, nullptr, 64, 40, 64, paleta));
    EXPECT_FALSE(::EscribirGIF(f, indices.data(), 64, 40, 64, nullptr));
    EXPECT_TRUE(f.m_aBytes.empty());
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

// The engine's GIF `gif` with a graphic control block put before its image: `banderas` (bit 0
// turns transparency on) and the transparent index `indice`.
std::string ConControlGIF(const std::string& gif, uint8_t banderas, uint8_t indice)
{
    const size_t imagen = 13 + 768;  // after the screen and its 256-entry table
    std::string control("\x21\xF9\x04", 3);
    control += static_cast<char>(banderas);
    control += std::string("\x00\x00", 2);  // no delay
    control += static_cast<char>(indice);
    control += '\0';
    return gif.substr(0, imagen) + control + gif.substr(imagen);
}

TEST_F(PruebaGIF, ElIndiceTransparenteDelFicheroDaAlfaCero)
{
    // 16 x 4: a border of index 0 around indices 1..3 (index 7 nowhere).
    const CGFXSurface sup = Indexada(16, 4, [](int x, int y) {
        return static_cast<uint8_t>(x == 0 || y == 0 || x == 15 || y == 3 ? 0 : 1 + (x % 3));
    });
    ASSERT_TRUE(sup.SaveGIF("base.gif"));
    const std::string base = Leer("base.gif");
    ASSERT_EQ(static_cast<uint8_t>(base[13 + 768]), 0x2C);
    struct Caso {
        const char* nombre;
        std::string bytes;
        int transparente;  // the index read as transparent, -1 none
    } casos[] = {
        {"sin bloque de control", base, -1},
        {"indice 0 transparente", ConControlGIF(base, 0x01, 0), 0},
        {"indice 2 transparente", ConControlGIF(base, 0x01, 2), 2},
        {"indice dado sin la bandera", ConControlGIF(base, 0x00, 2), -1},
        {"indice que ningun pixel usa", ConControlGIF(base, 0x01, 7), 7},
        {"ultimo indice de la tabla", ConControlGIF(base, 0x09, 255), 255},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CrearFichero("prueba.gif", c.bytes);
        // The picture loader at both depths, the 3D texture made from it and the palette reader.
        CGFXSurface ocho, color, indices;
        ASSERT_TRUE(ocho.Create("prueba.gif", 0, -1, 8));
        ASSERT_TRUE(color.Create("prueba.gif", 0, -1, 32));
        ASSERT_TRUE(LeerGIF("prueba.gif", indices));
        CGFX3DTexture textura;
        ASSERT_TRUE(textura.Create("prueba.gif"));
        EXPECT_EQ(ocho.GetColorKeyIndex(), c.transparente);
        EXPECT_EQ(indices.GetColorKeyIndex(), c.transparente);
        int transparentes = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 16; ++x) {
                const uint32_t indice = sup.GetPixel(x, y);
                const uint32_t alfa = static_cast<int>(indice) == c.transparente ? 0u : 255u;
                const uint32_t rgb = ColorPrueba(static_cast<int>(indice)).Valor() & 0xFFFFFFu;
                transparentes += alfa == 0;
                ASSERT_EQ(indices.GetPixel(x, y), indice) << x << "," << y;
                ASSERT_EQ(ocho.ColorVisible(x, y), alfa << 24 | rgb) << x << "," << y;
                ASSERT_EQ(indices.ColorVisible(x, y), alfa << 24 | rgb) << x << "," << y;
                ASSERT_EQ(textura.GetPixel(x, y) >> 24, alfa) << x << "," << y;
                ASSERT_EQ(color.ColorVisible(x, y) >> 24, alfa) << x << "," << y;
                if (alfa) {
                    ASSERT_EQ(textura.GetPixel(x, y) & 0xFFFFFFu, rgb) << x << "," << y;
                }
            }
        EXPECT_EQ(transparentes > 0, c.transparente == 0 || c.transparente == 2);
    }

    // A transparent index past a smaller table is ignored: nothing turns transparent.
    const uint32_t cuatro[4] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    EscribirGIF("cuatro.gif", 4, 1, {{0, 1, 2, 3}}, cuatro);
    std::string corto = Leer("cuatro.gif");
    const size_t control = corto.find(std::string("\x21\xF9\x04\x00", 4));
    ASSERT_NE(control, std::string::npos);
    corto[control + 3] = 0x01;
    corto[control + 6] = static_cast<char>(200);
    CrearFichero("cuatro.gif", corto);
    {
        CGFXSurface ocho, indices;
        ASSERT_TRUE(ocho.Create("cuatro.gif", 0, -1, 8));
        ASSERT_TRUE(LeerGIF("cuatro.gif", indices));
        CGFX3DTexture textura;
        ASSERT_TRUE(textura.Create("cuatro.gif"));
        EXPECT_EQ(indices.GetColorKeyIndex(), -1);
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(textura.GetPixel(x, 0) >> 24, 255u) << x;
            EXPECT_EQ(ocho.ColorVisible(x, 0) >> 24, 255u) << x;
            EXPECT_EQ(indices.ColorVisible(x, 0) >> 24, 255u) << x;
        }
    }

    // A file cut short (in the control block, the image, the data or before its trailer) or with a
    // damaged control block is refused by every reader and leaves nothing behind.
    const std::string entero = ConControlGIF(base, 0x01, 2);
    std::string danado = entero;
    danado[13 + 768 + 2] = 0x09;  // a control block that claims 9 bytes
    const std::string malos[] = {entero.substr(0, 13 + 768 + 4), entero.substr(0, 13 + 768 + 8 + 5),
                                 entero.substr(0, entero.size() - 6), entero.substr(0, 10), danado};
    for (const std::string& m : malos) {
        SCOPED_TRACE(m.size());
        CrearFichero("malo.gif", m);
        CGFXSurface ocho, indices;
        CGFX3DTexture textura;
        EXPECT_FALSE(ocho.Create("malo.gif", 0, -1, 8));
        EXPECT_FALSE(LeerGIF("malo.gif", indices));
        EXPECT_FALSE(textura.Create("malo.gif"));
        EXPECT_TRUE(ocho.IsEmpty());
        EXPECT_TRUE(indices.IsEmpty());
        EXPECT_TRUE(textura.IsEmpty());
    }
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
