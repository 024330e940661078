// Engine pictures: loading BMP, PNG and GIF frames, missing and corrupt files, blends, masks and palettes.
#include "comun/bytes_le.h"
#include "gfx_entorno.h"
#include "platform/lienzo/gfx/animacion2d.h"

namespace {

constexpr uint32_t kRojo = 0xFF0000, kVerde = 0x00FF00, kAzul = 0x0000FF, kBlanco = 0xFFFFFF;

using PruebaSuperficie = PruebaGfx;

// Colours equal channel by channel within `tol` (blends round down).
::testing::AssertionResult CercaDe(uint32_t obtenido, uint32_t esperado, int tol = 2)
{
    for (int sh = 0; sh <= 16; sh += 8) {
        const int a = static_cast<int>((obtenido >> sh) & 0xFF), b = static_cast<int>((esperado >> sh) & 0xFF);
        if (std::abs(a - b) > tol)
            return ::testing::AssertionFailure() << std::hex << "0x" << obtenido << " is not near 0x" << esperado;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(PruebaSuperficie, CargaBmpYPngPorRutaDelPrograma)
{
    // 3 x 2: red, green, blue on the first row, white on the second.
    auto fn = [](int x, int y) -> uint32_t { return 0xFF000000u | (y == 1 ? kBlanco : (x == 0 ? kRojo : x == 1 ? kVerde : kAzul)); };
    std::filesystem::create_directories(Real("Graficos"));
    EscribirBMP("Graficos/cuadro.bmp", 3, 2, fn);
    EscribirPNG("Graficos/cuadro.png", 3, 2, fn);
    for (const char* ruta : {"graficos\\CUADRO.BMP", "Graficos\\cuadro.png"}) {
        SCOPED_TRACE(ruta);
        CGFXSurface s;
        ASSERT_TRUE(s.Create(ruta, 0, -1, GFXGetDepth()));
        EXPECT_EQ(s.Size(), CTamano(3, 2));
        EXPECT_EQ(s.Depth(), 32);
        EXPECT_FALSE(s.HasAlpha());
        EXPECT_EQ(s.GetPixel(0, 0), kRojo);
        EXPECT_EQ(s.GetPixel(1, 0), kVerde);
        EXPECT_EQ(s.GetPixel(2, 0), kAzul);
        EXPECT_EQ(s.GetPixel(2, 1), kBlanco);
        int paso = 0;
        ASSERT_NE(s.Lock(&paso), nullptr);
        EXPECT_GE(paso, 12);
    }
}

TEST_F(PruebaSuperficie, CargaJpeg)
{
    // A lossy picture: one colour per half, read back close to it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = x < 8 ? 0xFFC83214u : 0xFF1464C8u;
    std::filesystem::create_directories(Real("Graficos"));
    ASSERT_EQ(IMG_SaveJPG(s, Real("Graficos/fondo01.jpg").c_str(), 95), 0);
    SDL_FreeSurface(s);
    CGFXSurface jpg;
    ASSERT_TRUE(jpg.Create("graficos\\FONDO01.JPG", 0, -1, 33));
    EXPECT_EQ(jpg.Size(), CTamano(16, 8));
    EXPECT_EQ(jpg.Depth(), 32);
    EXPECT_TRUE(CercaDe(jpg.GetPixel(2, 4), 0xC83214, 12));
    EXPECT_TRUE(CercaDe(jpg.GetPixel(13, 4), 0x1464C8, 12));
}

TEST_F(PruebaSuperficie, OnlyTheGameFormatsWithABoundedDeclaredSizeAreDecoded)
{
    // A picture the library could decode, but in a format the game's files never use.
    CrearFichero("otro.bmp", std::string("P6\n2 1\n255\n") + std::string("\xff\x00\x00\x00\xff\x00", 6));
    // A BMP header that declares 16385 x 1, and one of 5000 x 5000 pixels (past the area limit).
    EscribirBMP("ancho.bmp", 3, 2, [](int, int) -> uint32_t { return 0xFF000000u | kRojo; });
    std::string ancho = Leer("ancho.bmp");
    std::string area = ancho;
    PonerU32(ancho, 18, 16385);
    PonerU32(ancho, 22, 1);
    PonerU32(area, 18, 5000);
    PonerU32(area, 22, 5000);
    CrearFichero("ancho.bmp", ancho);
    CrearFichero("area.bmp", area);
    // A BMP of 7 bits a pixel, and one whose information header runs past the file's end.
    std::string bits = Leer("ancho.bmp");
    PonerLE(bits, 18, 3, 4);
    PonerLE(bits, 22, 2, 4);
    std::string corta = bits.substr(0, 50);
    PonerLE(bits, 28, 7, 2);
    CrearFichero("bits.bmp", bits);
    CrearFichero("corta.bmp", corta);
    // A GIF of a 4 x 3 screen whose one frame declares 5000 x 5000.
    const unsigned char gif[] = {'G', 'I', 'F', '8', '9', 'a', 4, 0, 3, 0, 0x80, 0, 0, 0, 0, 0, 255, 255, 255,
                                 0x2C, 0, 0, 0, 0, 0x88, 0x13, 0x88, 0x13, 0, 2, 2, 0x44, 0x01, 0, 0x3B};
    CrearFichero("cuadro.gif", std::string(reinterpret_cast<const char*>(gif), sizeof gif));
    for (const char* ruta : {"otro.bmp", "ancho.bmp", "area.bmp", "bits.bmp", "corta.bmp", "cuadro.gif"}) {
        SCOPED_TRACE(ruta);
        CGFXSurface s;
        EXPECT_FALSE(s.Create(ruta));
        EXPECT_TRUE(s.IsEmpty());
        EXPECT_FALSE(s.CreateAlpha(ruta));
        CGFXSurfaceList lista;
        EXPECT_FALSE(lista.Add(ruta));
        EXPECT_EQ(lista.GetCount(), 0);
    }
}

// A GIF whose image data holds a code the format does not allow (7 right after the clear code,
// where 6 is the next one free) is refused before the picture decoder, which would write past its
// buffers; the same picture with allowed codes loads.
TEST_F(PruebaSuperficie, AGIFWithDefectiveImageDataIsRefused)
{
    const unsigned char cabecera[] = {'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, 0x80, 0, 0, 0, 0, 0, 255, 255, 255,
                                      0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 0, 2};
    const std::string base(reinterpret_cast<const char*>(cabecera), sizeof cabecera);
    // Codes of 3 bits: clear (4), then 7, then the end (5).
    CrearFichero("codigos.gif", base + std::string("\x02\x7C\x01\x00\x3B", 5));
    // Codes the format allows.
    CrearFichero("bueno.gif", base + std::string("\x02\x84\x0D\x00\x3B", 5));
    CGFXSurface s;
    EXPECT_FALSE(s.Create("codigos.gif"));
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_FALSE(s.CreateAlpha("codigos.gif"));
    CGFXSurfaceList lista;
    EXPECT_FALSE(lista.Add("codigos.gif"));
    EXPECT_EQ(lista.GetCount(), 0);
    ASSERT_TRUE(s.Create("bueno.gif", 0, -1, 32));
    EXPECT_EQ(s.Size(), CTamano(2, 2));
}

TEST_F(PruebaSuperficie, PictureMissingOrCorruptIsEmptyAndFalse)
{
    CrearFichero("roto.bmp", "BM this is not a picture");
    CrearFichero("vacio.png", "");
    CGFXSurface s;
    ASSERT_TRUE(s.Create(4, 4, 32));
    for (const char* ruta : {"no\\existe.bmp", "roto.bmp", "vacio.png", "", "..\\..\\etc\\passwd"}) {
        SCOPED_TRACE(ruta);
        EXPECT_FALSE(s.Create(ruta, 0, -1, 32));
        EXPECT_TRUE(s.IsEmpty());
        EXPECT_EQ(s.Size(), CTamano(0, 0));
        EXPECT_EQ(s.Lock(), nullptr);
        EXPECT_FALSE(s.CreateAlpha(ruta));
        EXPECT_TRUE(s.IsEmpty());
    }
    EXPECT_FALSE(s.Create(static_cast<const char*>(nullptr)));
    // Drawing an empty picture, or into one, changes nothing and does not fail.
    CGFXSurface destino;
    destino.Create(2, 2, 32);
    destino.DrawBitmap(s, 0, 0);
    destino.DrawMix(s, s, 0, 0);
    s.FillRect(CRectangulo(0, 0, 5, 5), CColor(255, 0, 0));
    EXPECT_EQ(destino.GetPixel(0, 0), 0u);
}

TEST_F(PruebaSuperficie, AlphaPicturesAndMasks)
{
    // A PNG whose left half is transparent.
    EscribirPNG("alfa.png", 4, 1, [](int x, int) -> uint32_t { return (x < 2 ? 0x00000000u : 0xFF000000u) | kRojo; });
    // A grey BMP mask: 0, 128, 255.
    EscribirBMP("mascara.bmp", 3, 1, [](int x, int) -> uint32_t { return 0xFF000000u | (x == 0 ? 0 : x == 1 ? 0x808080 : 0xFFFFFF); });

    CGFXSurface png;
    ASSERT_TRUE(png.Create("alfa.png"));
    EXPECT_TRUE(png.HasAlpha());
    EXPECT_EQ(png.GetAlpha(0, 0), 0);
    EXPECT_EQ(png.GetAlpha(3, 0), 255);

    CGFXSurface m;
    ASSERT_TRUE(m.CreateAlpha("mascara.bmp"));
    EXPECT_EQ(m.Depth(), 8);
    EXPECT_EQ(m.GetPixel(0, 0), 0u);
    EXPECT_EQ(m.GetPixel(1, 0), 128u);
    EXPECT_EQ(m.GetPixel(2, 0), 255u);

    CGFXSurface ma;
    ASSERT_TRUE(ma.CreateAlpha("alfa.png"));
    EXPECT_EQ(ma.GetPixel(1, 0), 0u);
    EXPECT_EQ(ma.GetPixel(2, 0), 255u);

    // Drawn on white: the transparent half leaves white, the rest is red.
    CGFXSurface d;
    d.Create(4, 1, 32);
    d.FillRect(d.Rect(), CColor(kBlanco));
    d.DrawBitmap(png, 0, 0);
    EXPECT_EQ(d.GetPixel(1, 0), kBlanco);
    EXPECT_EQ(d.GetPixel(2, 0), kRojo);

    // A colour key makes that colour transparent.
    EscribirBMP("clave.bmp", 2, 1, [](int x, int) -> uint32_t { return 0xFF000000u | (x == 0 ? 0xFF00FF : kAzul); });
    CGFXSurface k;
    ASSERT_TRUE(k.Create("clave.bmp", 0, 0xFF00FF, 32));
    d.FillRect(d.Rect(), CColor(kBlanco));
    d.DrawBitmap(k, 0, 0);
    EXPECT_EQ(d.GetPixel(0, 0), kBlanco);
    EXPECT_EQ(d.GetPixel(1, 0), kAzul);
}

TEST_F(PruebaSuperficie, PalettePicturesHonourTheirColourKey)
{
    // A 4 x 1 badge of 8 bits: indices 0..3, black, red, black again, blue.
    // Its black background is the key colour it is loaded with.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_NE(s, nullptr);
    const SDL_Color colores[4] = {{0, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 255, 255}};
    ASSERT_EQ(SDL_SetPaletteColors(s->format->palette, colores, 0, 4), 0);
    for (int x = 0; x < 4; ++x)
        static_cast<uint8_t*>(s->pixels)[x] = static_cast<uint8_t>(x);
    ASSERT_EQ(SDL_SaveBMP(s, Real("escudo.bmp").c_str()), 0);
    SDL_FreeSurface(s);
    // A GIF whose index 2 (green) is transparent in the file itself.
    const uint32_t paleta[4] = {0x000000, kRojo, kVerde, kAzul};
    EscribirGIF("escudo.gif", 4, 1, {{0, 1, 2, 3}}, paleta);
    std::string gif = Leer("escudo.gif");
    const size_t control = gif.find(std::string("\x21\xF9\x04\x00", 4));
    ASSERT_NE(control, std::string::npos);
    gif[control + 3] = 0x01;  // transparency on
    gif[control + 6] = 0x02;  // index 2
    CrearFichero("escudo.gif", gif);

    struct Caso {
        const char* ruta;
        int clave;
        int profundidad;
        int indice;         // expected colour key (8 bits)
        uint32_t vistos[4]; // on white
    } casos[] = {
        {"escudo.bmp", 0x000000, 8, 0, {kBlanco, kRojo, kBlanco, kAzul}},
        {"escudo.bmp", -1, 8, -1, {0x000000, kRojo, 0x000000, kAzul}},
        {"escudo.bmp", 0x00FF00, 8, -1, {0x000000, kRojo, 0x000000, kAzul}},
        {"escudo.bmp", 0x000000, 32, -1, {kBlanco, kRojo, kBlanco, kAzul}},
        {"escudo.gif", -1, 8, 2, {0x000000, kRojo, kBlanco, kAzul}},
        {"escudo.gif", 0x0000FF, 8, 3, {0x000000, kRojo, kVerde, kBlanco}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ruta) + " " + std::to_string(c.clave) + " " + std::to_string(c.profundidad));
        CGFXSurface e;
        ASSERT_TRUE(e.Create(c.ruta, 0, c.clave, c.profundidad));
        EXPECT_EQ(e.Depth(), c.profundidad);
        if (c.profundidad == 8) {
            EXPECT_TRUE(e.HasPalette());
            EXPECT_EQ(e.GetColorKeyIndex(), c.indice);
            EXPECT_EQ(e.HasAlpha(), c.indice >= 0);
        }
        // Drawn, drawn through an opaque mask and turned into a mask.
        CGFXSurface opaca;
        opaca.Create(4, 1, 8);
        opaca.FillRect(opaca.Rect(), CColor(kBlanco));
        CGFXSurface mascara;
        ASSERT_TRUE(mascara.CreateMask(e, 0x123456));
        for (int modo = 0; modo < 2; ++modo) {
            CGFXSurface d;
            d.Create(4, 1, 32);
            d.FillRect(d.Rect(), CColor(kBlanco));
            if (modo == 0)
                d.DrawBitmap(e, 0, 0);
            else
                d.DrawMix(e, opaca, 0, 0);
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(d.GetPixel(x, 0), c.vistos[x]) << "mode " << modo << " x " << x;
        }
        if (e.HasAlpha()) {
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(mascara.GetPixel(x, 0), c.vistos[x] == kBlanco ? 0u : 255u) << x;
        }
    }

    // A copy keeps the key; an 8-bit copy into another palette picture leaves
    // the key's pixels alone.
    CGFXSurface e;
    ASSERT_TRUE(e.Create("escudo.bmp", 0, 0x000000, 8));
    CGFXSurface copia;
    ASSERT_TRUE(copia.Create(e));
    EXPECT_EQ(copia.GetColorKeyIndex(), 0);
    CGFXSurface fondo;
    ASSERT_TRUE(fondo.Create("escudo.bmp", 0, -1, 8));
    fondo.FillRect(fondo.Rect(), CColor(3, 3, 3));  // grey level 3 on 8 bits: index 3
    fondo.DrawBitmap(e, 0, 0);
    EXPECT_EQ(fondo.GetPixel(0, 0), 3u);
    EXPECT_EQ(fondo.GetPixel(1, 0), 1u);
    EXPECT_EQ(fondo.GetPixel(2, 0), 3u);
    // A key index needs a palette and a value of 0..255.
    CGFXSurface gris;
    gris.Create(2, 1, 8);
    gris.SetColorKeyIndex(0);
    EXPECT_EQ(gris.GetColorKeyIndex(), -1);
    copia.SetColorKeyIndex(256);
    EXPECT_EQ(copia.GetColorKeyIndex(), -1);
}

TEST_F(PruebaSuperficie, GifFramesInOrder)
{
    const uint32_t paleta[4] = {0x000000, kRojo, kVerde, kAzul};
    // Three 3 x 2 frames, each one colour: red, green, blue.
    std::vector<std::vector<uint8_t>> frames;
    for (uint8_t c = 1; c <= 3; ++c)
        frames.emplace_back(6, c);
    EscribirGIF("anim.gif", 3, 2, frames, paleta);

    CGFXSurfaceList lista;
    ASSERT_TRUE(lista.Add("anim.gif"));
    ASSERT_EQ(lista.GetCount(), 3);
    const uint32_t esperado[3] = {kRojo, kVerde, kAzul};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(lista.Get(i), nullptr);
        EXPECT_EQ(lista.Get(i)->Size(), CTamano(3, 2));
        EXPECT_EQ(lista.Get(i)->GetPixel(2, 1), esperado[i]);
        EXPECT_EQ(lista.GetDelay(i), 100);
    }
    EXPECT_EQ(lista.Get(3), nullptr);
    EXPECT_EQ(lista.Get(-1), nullptr);

    // The first frame as a still picture, and at depth 8 with its palette.
    CGFXSurface s;
    ASSERT_TRUE(s.Create("anim.gif", 0, -1, 32));
    EXPECT_EQ(s.GetPixel(0, 0), kRojo);
    CGFXSurface ocho;
    ASSERT_TRUE(ocho.Create("anim.gif", 0, -1, 8));
    EXPECT_EQ(ocho.Depth(), 8);
    EXPECT_EQ(ocho.GetPixel(0, 0), 1u);
    EXPECT_EQ(ocho.GetPaletteEntry(1), CColor(kRojo));

    // A missing file leaves the list as it was.
    EXPECT_FALSE(lista.AddGIF("no.gif"));
    EXPECT_EQ(lista.GetCount(), 3);
}

// The animation plays a file's frames by their own times, once: 100, 250 and (a frame without a
// time) 100 ms end at 100, 350 and 450.
TEST_F(PruebaSuperficie, AnimationShowsEachFrameForItsTime)
{
    const uint32_t paleta[4] = {0x000000, kRojo, kVerde, kAzul};
    EscribirGIF("clip.gif", 2, 2, {std::vector<uint8_t>(4, 1), std::vector<uint8_t>(4, 2), std::vector<uint8_t>(4, 3)},
                paleta, {10, 25, 0});
    CGFX2DAnimation a;
    ASSERT_TRUE(a.Create("clip.gif"));
    EXPECT_EQ(a.GetNumFrames(), 3);
    EXPECT_EQ(a.GetDuracion(), 450);
    const struct {
        int t_ms, frame;
    } casos[] = {{-20, 0}, {0, 0}, {99, 0}, {100, 1}, {349, 1}, {350, 2}, {449, 2}, {450, 2}, {100000, 2}};
    for (const auto& c : casos)
        EXPECT_EQ(a.FrameEn(c.t_ms), c.frame) << c.t_ms;
    ASSERT_NE(a.FrameEnTiempo(120), nullptr);
    EXPECT_EQ(a.FrameEnTiempo(120)->GetPixel(1, 1), kVerde);

    // Released, it is empty and can be loaded again; a missing file leaves it empty.
    a.Destroy();
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.FrameEn(0), -1);
    EXPECT_EQ(a.FrameEnTiempo(0), nullptr);
    EXPECT_EQ(a.GetDuracion(), 0);
    ASSERT_TRUE(a.Create("clip.gif"));
    EXPECT_FALSE(a.Create("no\\clip.gif"));
    EXPECT_TRUE(a.IsEmpty());
}

// Pixel results of the drawing operations on a 6 x 6 white picture.
struct CasoDibujo {
    const char* nombre;
    std::function<void(CGFXSurface&)> dibujar;
    std::vector<std::pair<CPunto, uint32_t>> pixeles;
};

TEST_F(PruebaSuperficie, DrawingOperationsGiveTheirPixels)
{
    CGFXSurface rojo;
    rojo.Create(2, 2, 32);
    rojo.FillRect(rojo.Rect(), CColor(kRojo));
    CGFXSurface mascara;  // left column 255, right column 0; second row half
    mascara.Create(2, 2, 8);
    mascara.SetPixel(0, 0, CColor(255, 255, 255));
    mascara.SetPixel(0, 1, CColor(128, 128, 128));

    const std::vector<CasoDibujo> casos = {
        {"FillRect", [](CGFXSurface& d) { d.FillRect(CRectangulo(1, 1, 3, 2), CColor(kAzul)); },
         {{{1, 1}, kAzul}, {{2, 1}, kAzul}, {{3, 1}, kBlanco}, {{1, 2}, kBlanco}}},
        {"FillRect half", [](CGFXSurface& d) { d.FillRect(CRectangulo(0, 0, 1, 1), CColor(0, 0, 0), 128); },
         {{{0, 0}, 0x7F7F7F}}},
        // A quarter of (200, 100, 0) over white: 255 * 192 / 256 + 200 * 64 / 256 = 241, then 216
        // and 191; only the part inside the picture.
        {"FillRect quarter clipped", [](CGFXSurface& d) { d.FillRect(CRectangulo(4, 4, 9, 9), CColor(200, 100, 0), 64); },
         {{{4, 4}, 0xF1D8BF}, {{5, 5}, 0xF1D8BF}, {{3, 4}, kBlanco}, {{4, 3}, kBlanco}}},
        {"Frame", [](CGFXSurface& d) { d.Frame(CRectangulo(1, 1, 5, 5), CColor(kVerde)); },
         {{{1, 1}, kVerde}, {{4, 4}, kVerde}, {{4, 1}, kVerde}, {{2, 2}, kBlanco}, {{5, 5}, kBlanco}}},
        {"DrawBitmap clipped", [&](CGFXSurface& d) { d.DrawBitmap(rojo, 5, -1); },
         {{{5, 0}, kRojo}, {{4, 0}, kBlanco}, {{5, 1}, kBlanco}}},
        {"DrawBitmap part", [&](CGFXSurface& d) { d.DrawBitmap(rojo, CRectangulo(0, 0, 1, 1), CPunto(1, 1)); },
         {{{0, 0}, kRojo}, {{1, 0}, kBlanco}}},
        {"DrawMix", [&](CGFXSurface& d) { d.DrawMix(rojo, mascara, 2, 2); },
         {{{2, 2}, kRojo}, {{3, 2}, kBlanco}, {{2, 3}, 0xFF7F7F}, {{3, 3}, kBlanco}}},
        {"DrawMix mask first", [&](CGFXSurface& d) { d.DrawMix(mascara, rojo, 2, 2); },
         {{{2, 2}, kRojo}, {{3, 2}, kBlanco}}},
        {"DrawMask", [&](CGFXSurface& d) { d.DrawMask(mascara, 0, 0, CColor(0, 0, 0)); },
         {{{0, 0}, 0x000000}, {{1, 0}, kBlanco}, {{0, 1}, 0x7F7F7F}}},
        {"DrawStretch", [&](CGFXSurface& d) { d.DrawStretch(rojo, CRectangulo(0, 0, 6, 6)); },
         {{{0, 0}, kRojo}, {{5, 5}, kRojo}}},
        {"DrawBitmapEx half", [&](CGFXSurface& d) { d.DrawBitmapEx(rojo, 0, 0, 0x10, 64, 255, 128); },
         {{{0, 0}, 0xFF7F7F}, {{2, 0}, kBlanco}}},
        {"Line", [](CGFXSurface& d) { d.Line(0, 0, 5, 5, CColor(0, 0, 0)); },
         {{{0, 0}, 0}, {{3, 3}, 0}, {{5, 5}, 0}, {{1, 0}, kBlanco}}},
        {"Line far outside", [](CGFXSurface& d) { d.Line(-2000000000, 0, 2000000000, 0, CColor(0, 0, 0)); },
         {{{0, 0}, 0}, {{5, 0}, 0}, {{0, 1}, kBlanco}}},
        {"Gradient", [](CGFXSurface& d) { d.Gradient(CRectangulo(0, 0, 1, 3), CColor(0, 0, 0), CColor(200, 200, 200)); },
         {{{0, 0}, 0}, {{0, 1}, 0x646464}, {{0, 2}, 0xC8C8C8}}},
        {"DoFactor", [](CGFXSurface& d) { d.DoFactor(128); }, {{{0, 0}, 0x7F7F7F}}},
        {"Flip", [&](CGFXSurface& d) { d.DrawBitmap(rojo, 0, 0); d.Flip(true); },
         {{{5, 0}, kRojo}, {{0, 0}, kBlanco}}},
    };
    for (const CasoDibujo& c : casos) {
        SCOPED_TRACE(c.nombre);
        CGFXSurface d;
        ASSERT_TRUE(d.Create(6, 6, 32));
        d.FillRect(d.Rect(), CColor(kBlanco));
        c.dibujar(d);
        for (const auto& [p, color] : c.pixeles)
            EXPECT_TRUE(CercaDe(d.GetPixel(p.x, p.y), color)) << "at " << p.x << "," << p.y;
    }
}

// An opaque fill sets every pixel of its rows from its left edge to its right one and nothing
// beside them, whatever its width and where it starts.
TEST_F(PruebaSuperficie, AnOpaqueFillCoversItsRowsExactly)
{
    for (int izquierda = 0; izquierda < 9; ++izquierda)
        for (int ancho = 1; ancho <= 20; ++ancho) {
            SCOPED_TRACE(::testing::Message() << "from " << izquierda << ", " << ancho << " wide");
            CGFXSurface d;
            ASSERT_TRUE(d.Create(32, 3, 32));
            d.FillRect(d.Rect(), CColor(kBlanco));
            d.FillRect(CRectangulo(izquierda, 1, izquierda + ancho, 2), CColor(kAzul));
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 32; ++x) {
                    const bool dentro = y == 1 && x >= izquierda && x < izquierda + ancho;
                    ASSERT_EQ(d.GetPixel(x, y), dentro ? kAzul : kBlanco) << "at " << x << "," << y;
                    ASSERT_EQ(d.GetAlpha(x, y), 255) << "opaque at " << x << "," << y;
                }
        }
}

// A text's line is an 8-bit coverage mask; the same mask as an opaque grey picture (whose grey level
// is each pixel's value) paints the same pixels, alpha included: wherever the mask falls (partly
// off each edge, from a point inside the mask, under a clip), at every level, over pixels of every
// alpha.
TEST_F(PruebaSuperficie, ACoverageMaskPaintsAsTheSameMaskInGrey)
{
    const int kAncho = 11, kAlto = 7;
    CGFXSurface cobertura, gris;
    ASSERT_TRUE(cobertura.Create(kAncho, kAlto, 8));
    ASSERT_TRUE(gris.Create(kAncho, kAlto, 32));
    const int valores[] = {0, 1, 2, 3, 127, 128, 129, 200, 254, 255, 255, 0, 64};
    for (int y = 0; y < kAlto; ++y)
        for (int x = 0; x < kAncho; ++x) {
            const int v = valores[(x * 5 + y * 3) % 13];
            cobertura.SetPixel(x, y, CColor(v, v, v));
            gris.SetPixel(x, y, CColor(v, v, v));
        }
    ASSERT_EQ(cobertura.GetPixel(6, 0), 127u);
    ASSERT_EQ(gris.GetPixel(6, 0), 0x7F7F7Fu);
    // Raw pixels of the picture painted over: every channel and alpha vary.
    auto fondo = [](CGFXSurface& d) {
        int paso = 0;
        uint8_t* bits = d.Lock(&paso);
        for (int y = 0; y < d.Height(); ++y)
            for (int x = 0; x < d.Width(); ++x)
                reinterpret_cast<uint32_t*>(bits + static_cast<size_t>(y) * paso)[x] =
                    static_cast<uint32_t>((x * 37 + y * 11) & 0xFF) << 24 | static_cast<uint32_t>((x * 53) & 0xFF) << 16 |
                    static_cast<uint32_t>((y * 71) & 0xFF) << 8 | static_cast<uint32_t>((x * y * 13) & 0xFF);
        d.Unlock();
    };
    auto crudos = [](CGFXSurface& d) {
        int paso = 0;
        const uint8_t* bits = d.Lock(&paso);
        std::vector<uint32_t> p;
        for (int y = 0; y < d.Height(); ++y)
            for (int x = 0; x < d.Width(); ++x)
                p.push_back(reinterpret_cast<const uint32_t*>(bits + static_cast<size_t>(y) * paso)[x]);
        return p;
    };
    // What a case paints over the picture: some pixels, none, or (at the faintest level, which
    // leaves a channel near its colour as it was) perhaps none.
    enum Pinta { kPinta, kNada, kTenue };
    struct Caso {
        const char* nombre;
        CRectangulo destino;
        CPunto origen;
        int nivel;
        CRectangulo recorte;  // empty: the whole picture
        Pinta pinta;
    };
    const CRectangulo todo;
    const Caso casos[] = {
        {"inside", {3, 2, 3 + kAncho, 2 + kAlto}, {0, 0}, 256, todo, kPinta},
        {"off the left and top", {-4, -3, -4 + kAncho, -3 + kAlto}, {0, 0}, 256, todo, kPinta},
        {"off the right and bottom", {12, 9, 12 + kAncho, 9 + kAlto}, {0, 0}, 256, todo, kPinta},
        {"from inside the mask", {2, 2, 9, 7}, {3, 2}, 256, todo, kPinta},
        {"larger than the mask", {0, 0, 20, 14}, {0, 0}, 256, todo, kPinta},
        {"from before the mask", {5, 5, 5 + kAncho, 5 + kAlto}, {-2, -1}, 256, todo, kPinta},
        {"under a clip", {3, 2, 3 + kAncho, 2 + kAlto}, {0, 0}, 256, {5, 3, 9, 6}, kPinta},
        {"clip beside it", {3, 2, 3 + kAncho, 2 + kAlto}, {0, 0}, 256, {15, 0, 20, 14}, kNada},
        {"level 255 counts as full", {3, 2, 3 + kAncho, 2 + kAlto}, {0, 0}, 255, todo, kPinta},
        {"level 200", {1, 1, 1 + kAncho, 1 + kAlto}, {0, 0}, 200, todo, kPinta},
        {"half", {1, 1, 1 + kAncho, 1 + kAlto}, {1, 0}, 128, todo, kPinta},
        {"level 1", {1, 1, 1 + kAncho, 1 + kAlto}, {0, 0}, 1, todo, kTenue},
        {"level 0", {1, 1, 1 + kAncho, 1 + kAlto}, {0, 0}, 0, todo, kNada},
    };
    for (const Caso& c : casos)
        for (const CColor color : {CColor(0, 0, 0), CColor(200, 30, 90), CColor(255, 255, 255)}) {
            SCOPED_TRACE(::testing::Message() << c.nombre << ", colour 0x" << std::hex << color.Valor());
            CGFXSurface conCobertura, conGris;
            ASSERT_TRUE(conCobertura.Create(20, 14, 32));
            ASSERT_TRUE(conGris.Create(20, 14, 32));
            fondo(conCobertura);
            fondo(conGris);
            const std::vector<uint32_t> antes = crudos(conCobertura);
            for (CGFXSurface* d : {&conCobertura, &conGris}) {
                const CGFXSurface& m = d == &conCobertura ? cobertura : gris;
                if (!c.recorte.IsEmpty())
                    d->SetClip(c.recorte);
                if (c.nivel == 256)
                    d->DoSuperponer(m, c.destino, color, c.origen);
                else
                    d->DrawMask(m, c.destino.left, c.destino.top, color, c.nivel);
                d->ResetClip();
            }
            const std::vector<uint32_t> a = crudos(conCobertura), b = crudos(conGris);
            size_t distintos = 0, pintados = 0;
            for (size_t i = 0; i < a.size(); ++i) {
                distintos += a[i] != b[i];
                pintados += a[i] != antes[i];
            }
            EXPECT_EQ(distintos, 0u) << "of " << a.size() << " pixels";
            if (c.pinta == kPinta) {
                EXPECT_GT(pintados, 3u) << "the mask paints";
            } else if (c.pinta == kNada) {
                EXPECT_EQ(pintados, 0u) << "the mask paints nothing";
            }
        }
}

TEST_F(PruebaSuperficie, MasksShadowsAndCopies)
{
    // A badge on a magenta corner colour.
    CGFXSurface escudo;
    escudo.Create(4, 4, 32);
    escudo.FillRect(escudo.Rect(), CColor(0xFF00FF));
    escudo.FillRect(CRectangulo(1, 1, 3, 3), CColor(kAzul));
    CGFXSurface m;
    ASSERT_TRUE(m.CreateMask(escudo, 256));
    EXPECT_EQ(m.Depth(), 8);
    EXPECT_EQ(m.GetPixel(0, 0), 0u);
    EXPECT_EQ(m.GetPixel(1, 1), 255u);

    CGFXSurface sombra;
    ASSERT_TRUE(sombra.CreateShadow(m, 16, 256, 256));
    EXPECT_EQ(sombra.Size(), m.Size());
    CGFXSurface d;
    d.Create(4, 4, 32);
    d.FillRect(d.Rect(), CColor(kBlanco));
    d.DrawMix(escudo, sombra, 0, 0);
    EXPECT_EQ(d.GetPixel(1, 1), kAzul);   // the badge itself
    EXPECT_LT(d.GetPixel(3, 3) & 0xFF, 0xFFu);  // darkened below and right of it
    EXPECT_EQ(d.GetPixel(0, 0), kBlanco);  // nothing above left

    CGFXSurface copia;
    ASSERT_TRUE(copia.Create(escudo, 1));
    EXPECT_EQ(copia.GetPixel(2, 2), kAzul);
    EXPECT_FALSE(copia.Create(CGFXSurface(), 1));
    EXPECT_FALSE(m.CreateMask(CGFXSurface()));
    EXPECT_FALSE(d.Create(0, 5, 32));
    EXPECT_FALSE(d.Create(100000, 5, 32));
}

TEST_F(PruebaSuperficie, PalettesDarkenAndLighten)
{
    CGFXPalette p;
    p.Set(1, CColor(200, 100, 0));
    p.Darken(128);
    EXPECT_EQ(p.Get(1), CColor(100, 50, 0));
    p.Darken(256);
    EXPECT_EQ(p.Get(1), CColor(0, 0, 0));
    p.Lighten(128);
    EXPECT_EQ(p.Get(1), CColor(227, 177, 127));
    p.Lighten(256);
    EXPECT_EQ(p.Get(255), CColor(255, 255, 255));
    p.Restore();
    EXPECT_EQ(p.Get(1), CColor(200, 100, 0));

    // An 8-bit picture shows the palette's colours when drawn.
    CGFXSurface indices;
    indices.Create(1, 1, 8);
    indices.Lock()[0] = 1;
    p.Darken(128);
    p.Apply(indices);
    CGFXSurface d;
    d.Create(1, 1, 32);
    d.DrawBitmap(indices, 0, 0);
    EXPECT_EQ(d.GetPixel(0, 0), 0x643200u);

    // Palette files: 768 bytes of triples; a missing or short one keeps the colours.
    std::string bytes(768, '\0');
    bytes[3] = 10;
    bytes[4] = 20;
    bytes[5] = 30;
    CrearFichero("MANAGER.pal", bytes);
    CrearFichero("corta.pal", "abc");
    CGFXPalette q;
    EXPECT_TRUE(q.Load("manager"));
    EXPECT_EQ(q.Get(1), CColor(10, 20, 30));
    EXPECT_FALSE(q.Load("corta"));
    EXPECT_FALSE(q.Load("ninguna"));
    EXPECT_EQ(q.Get(1), CColor(10, 20, 30));
}

// The engine's picture block: its head, pixel order and padding, read back from an odd width (so
// rows are padded) and from a block whose rows are longer still; damaged blocks are refused and leave
// the picture as it was.
TEST_F(PruebaSuperficie, PictureBlockRoundTripsAndRefusesDamage)
{
    CGFXSurface s;
    ASSERT_TRUE(s.Create(5, 3, 32));
    s.SetPixel(0, 0, CColor(10, 20, 30));
    s.SetPixel(4, 2, CColor(200, 100, 50));
    const std::vector<uint8_t> b = s.SavePGF();
    // 28-byte head, rows of 5 x 3 = 15 bytes padded to 16.
    ASSERT_EQ(b.size(), 28u + 16u * 3u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "-FGP");
    EXPECT_EQ(LeerU32(&b[4]), 5u);
    EXPECT_EQ(LeerU32(&b[8]), 3u);
    EXPECT_EQ(LeerU32(&b[12]), 24u);
    EXPECT_EQ(LeerU32(&b[20]), 16u);
    // Blue, green, red.
    EXPECT_EQ(b[28], 30);
    EXPECT_EQ(b[29], 20);
    EXPECT_EQ(b[30], 10);

    CGFXSurface l;
    ASSERT_TRUE(l.LoadPGF(b.data(), b.size()));
    EXPECT_EQ(l.Width(), 5);
    EXPECT_EQ(l.Height(), 3);
    EXPECT_EQ(l.GetPixel(0, 0), CColor(10, 20, 30).Valor());
    EXPECT_EQ(l.GetPixel(4, 2), CColor(200, 100, 50).Valor());

    // The same pixels with rows of 20 bytes; the last row needs only its 15.
    std::vector<uint8_t> ancha(28 + 20 * 2 + 15, 0);
    std::copy(b.begin(), b.begin() + 28, ancha.begin());
    ancha[20] = 20;
    for (int y = 0; y < 3; ++y)
        std::copy(b.begin() + 28 + 16 * y, b.begin() + 28 + 16 * y + 15, ancha.begin() + 28 + 20 * y);
    CGFXSurface w;
    ASSERT_TRUE(w.LoadPGF(ancha.data(), ancha.size()));
    EXPECT_EQ(w.GetPixel(4, 2), CColor(200, 100, 50).Valor());

    struct SCaso {
        const char* nombre;
        size_t off;
        uint32_t valor;
        size_t tam;
    };
    const SCaso casos[] = {
        {"magic", 0, 0x4D424C4B, b.size()},     {"zero width", 4, 0, b.size()},
        {"huge height", 8, 1u << 30, b.size()}, {"pitch below a row", 20, 14, b.size()},
        {"pitch past the end", 20, 17, b.size()}, {"short block", 4, 5, b.size() - 2},
        {"head only", 4, 5, 27},
    };
    for (const SCaso& c : casos) {
        std::vector<uint8_t> m = b;
        PonerU32(m, c.off, c.valor);
        CGFXSurface q;
        ASSERT_TRUE(q.Create(2, 2, 32));
        q.SetPixel(1, 1, CColor(1, 2, 3));
        EXPECT_FALSE(q.LoadPGF(m.data(), c.tam)) << c.nombre;
        EXPECT_EQ(q.Width(), 2) << c.nombre;
        EXPECT_EQ(q.GetPixel(1, 1), CColor(1, 2, 3).Valor()) << c.nombre;
    }
    EXPECT_TRUE(CGFXSurface().SavePGF().empty());
}

}  // namespace
