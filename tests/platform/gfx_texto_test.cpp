// Engine fonts: the names table, measuring, alignment flags, clipping and Windows-1252 glyphs.
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

#include "gfx_entorno.h"
#include "platform/lienzo/fichero.h"

namespace {

constexpr CColor kBlancoTexto(255, 255, 255);

using PruebaTexto = PruebaGfx;

// A white picture with one text drawn into it in black.
CGFXSurface Dibujar(const char* fuente, const CRectangulo& rc, const char* texto, int flags, CTamano tam = CTamano(200, 40))
{
    CGFXSurface s;
    s.Create(tam.cx, tam.cy, 32);
    s.FillRect(s.Rect(), kBlancoTexto);
    s.Text(fuente, rc, texto, CColor(0, 0, 0), flags);
    return s;
}

TEST_F(PruebaTexto, FontNamesMapToFacesAndSizes)
{
    struct Caso {
        const char* nombre;
        const char* cara;
        int tamano;
    };
    const Caso casos[] = {
        {"helncb12", "DejaVuSansCondensed-Bold.ttf", 12},
        {"helneb11", "DejaVuSans-Bold.ttf", 11},
        {"Helneb9", "DejaVuSans-Bold.ttf", 9},
        {"HELNEB10", "DejaVuSans-Bold.ttf", 10},
        {"Micro8", "DejaVuSans.ttf", 8},
        {"helncr11", "DejaVuSansCondensed.ttf", 11},
        {"Ascenda10", "DejaVuSans-Bold.ttf", 10},
        {"futura28", "DejaVuSans-Bold.ttf", 28},
        // Names outside the table: size from the digits, face from the letters.
        {"helncb13", "DejaVuSansCondensed-Bold.ttf", 13},
        {"helxr20", "DejaVuSans.ttf", 20},
        {"Raro", "DejaVuSans.ttf", 10},
        {"tiny1", "DejaVuSans.ttf", 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CGFXFontInfo* f = GFXGetFontInfo(c.nombre);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->GetFace(), c.cara);
        EXPECT_EQ(f->GetPixelSize(), c.tamano);
        EXPECT_GT(f->GetHeight(), c.tamano / 2);
        // Its name in lower case, whichever spelling made it first.
        std::string minusculas = c.nombre;
        for (char& ch : minusculas)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(f->GetName(), minusculas);
    }
    // One font object per name whatever the case; null and "" give the default.
    EXPECT_EQ(GFXGetFontInfo("helneb10"), GFXGetFontInfo("HELNEB10"));
    EXPECT_EQ(GFXGetFontInfo(nullptr), GFXGetFontInfo(""));
    EXPECT_EQ(GFXGetFontInfo(nullptr), GFXGetFontInfo("helneb9"));
}

// The faces said through the engine's hook, as the game's damaged-files window takes them.
std::vector<std::pair<std::string, EMotivoIlegible>> g_CarasDichas;
void GuardarCaraDicha(const char* ruta, EMotivoIlegible motivo)
{
    g_CarasDichas.emplace_back(ruta, motivo);
}

// A bold face that does not open (cut in half, a folder in its place, missing) beside a whole plain
// face: said once, naming its file and why (the one that is there through the engine's hook, the
// missing one on standard error), and its texts drawn in the plain face.
TEST_F(PruebaTexto, AFaceThatDoesNotOpenIsSaidOnceAndThePlainFaceDrawsItsTexts)
{
    const std::filesystem::path sistema = "/usr/share/fonts/truetype/dejavu";
    if (!std::filesystem::exists(sistema / "DejaVuSans-Bold.ttf") || !std::filesystem::exists(sistema / "DejaVuSans.ttf"))
        GTEST_SKIP() << "no DejaVu faces to copy";
    const char* antes = std::getenv("KLB_FONTS_DIR");
    const std::string fuentesAntes = antes ? antes : "";
    const std::string negrita = LeerFicheroEntero(sistema / "DejaVuSans-Bold.ttf");
    InstalarAvisoFicheroIlegible(&GuardarCaraDicha);
    enum EDano { kCortada, kCarpeta, kFalta };
    const struct {
        const char* que;
        EDano dano;
        const char* fuente;  // a name of a bold face that no other test asks for
        const char* otra;    // another name of the same face, asked for after it
    } kCasos[] = {
        {"cut in half", kCortada, "helpruebab31", "helpruebab33"},
        {"a folder in its place", kCarpeta, "helpruebab35", "helpruebab37"},
        {"missing", kFalta, "helpruebab39", "helpruebab41"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.que);
        const std::string carpeta = Real(std::string("fuentes_") + std::to_string(c.dano));
        CrearCarpeta(std::string("fuentes_") + std::to_string(c.dano));
        std::filesystem::copy_file(sistema / "DejaVuSans.ttf", carpeta + "/DejaVuSans.ttf");
        const std::string cara = carpeta + "/DejaVuSans-Bold.ttf";
        if (c.dano == kCortada)
            std::ofstream(cara, std::ios::binary) << negrita.substr(0, negrita.size() / 2);
        else if (c.dano == kCarpeta)
            std::filesystem::create_directory(cara);
        ::setenv("KLB_FONTS_DIR", carpeta.c_str(), 1);
        g_CarasDichas.clear();
        testing::internal::CaptureStderr();
        const CGFXFontInfo* f = GFXGetFontInfo(c.fuente);
        const CGFXFontInfo* otra = GFXGetFontInfo(c.otra);
        const std::string terminal = testing::internal::GetCapturedStderr();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->GetFace(), "DejaVuSans.ttf") << "drawn in the plain face";
        EXPECT_EQ(otra->GetFace(), "DejaVuSans.ttf");
        EXPECT_TRUE(f->HasGlyph('A'));
        if (c.dano == kFalta) {
            EXPECT_TRUE(g_CarasDichas.empty());
            EXPECT_NE(terminal.find(cara), std::string::npos) << terminal;
            EXPECT_EQ(terminal.find("klb:"), terminal.rfind("klb:")) << "said once: " << terminal;
        } else {
            const EMotivoIlegible motivo = c.dano == kCortada ? EMotivoIlegible::kDanado : EMotivoIlegible::kCarpeta;
            const std::vector<std::pair<std::string, EMotivoIlegible>> esperadas = {{cara, motivo}};
            EXPECT_EQ(g_CarasDichas, esperadas) << "said once, with what stands there";
        }
    }
    InstalarAvisoFicheroIlegible(nullptr);
    if (antes)
        ::setenv("KLB_FONTS_DIR", fuentesAntes.c_str(), 1);
    else
        ::unsetenv("KLB_FONTS_DIR");
}

TEST_F(PruebaTexto, TextSizeMeasuresLinesInTheNamedFont)
{
    CGFXFontInfo* pequena = GFXGetFontInfo("helncb10");
    CGFXFontInfo* grande = GFXGetFontInfo("helneb15");
    const CTamano a = pequena->TextSize("Trivanto FC");
    const CTamano b = grande->TextSize("Trivanto FC");
    EXPECT_GT(a.cx, 20);
    EXPECT_GT(b.cx, a.cx);
    EXPECT_GT(b.cy, a.cy);
    EXPECT_EQ(a.cy, pequena->GetHeight());
    // Two lines: the widest line, one line skip more.
    const CTamano dos = pequena->TextSize("Trivanto FC\nX");
    EXPECT_EQ(dos.cx, a.cx);
    EXPECT_EQ(dos.cy, pequena->GetHeight() + pequena->GetLineSkip());
    EXPECT_EQ(pequena->TextSize("").cx, 0);
    EXPECT_EQ(pequena->TextSize(nullptr).cy, pequena->GetHeight());
    // A line measured again after more lines than the font keeps the widths of is as wide.
    for (int i = 0; i < 1500; ++i)
        pequena->TextWidth(("linea " + std::to_string(i)).c_str());
    EXPECT_EQ(pequena->TextSize("Trivanto FC").cx, a.cx);
    // Lines the fonts forgot are measured and drawn again as they were.
    const CGFXSurface* tinta = pequena->Cobertura("Trivanto FC");
    ASSERT_NE(tinta, nullptr);
    const std::vector<uint8_t> antes(tinta->Bits(), tinta->Bits() + tinta->Height() * tinta->Pitch());
    GFXOlvidarLineasFuentes();
    EXPECT_EQ(pequena->TextSize("Trivanto FC").cx, a.cx);
    EXPECT_EQ(grande->TextSize("Trivanto FC").cx, b.cx);
    tinta = pequena->Cobertura("Trivanto FC");
    ASSERT_NE(tinta, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(tinta->Bits(), tinta->Bits() + tinta->Height() * tinta->Pitch()), antes);
    // The characters' widths add up to the text's width (kerning aside).
    int suma = 0;
    for (const char* p = "mnop"; *p; ++p)
        suma += pequena->CharWidth(static_cast<unsigned char>(*p));
    EXPECT_NEAR(suma, pequena->TextSize("mnop").cx, 2);
    EXPECT_EQ(pequena->CharWidth('\n'), 0);
}

TEST_F(PruebaTexto, ALinesPictureIsTheInkOfTheFaceRenderedWhole)
{
    // Lines of every width from one to a few dozen pixels past a multiple of eight, in a small and a
    // large face and in each of the other faces the fonts use: each pixel of the picture is the
    // alpha of the face's own 32-bit rendering of the line, its faint marks raised at the small
    // sizes (GFXRealzarTintaTenue), the last columns and rows too.
    const std::string letras = "AVWilmo\xD1\xE1 .,Tj";
    for (const char* nombre : {"helner8", "helv48", "helneb14", "euro8", "helcb11", "dock8", "machin36"}) {
        const CGFXFontInfo* fuente = GFXGetFontInfo(nombre);
        if (fuente->GetFace().empty())
            GTEST_SKIP() << "no face file";
        const char* carpeta = std::getenv("KLB_FONTS_DIR");
        const std::string ruta = std::string(carpeta && *carpeta ? carpeta : "/usr/share/fonts/truetype/dejavu") + "/" +
                                 fuente->GetFace();
        TTF_Font* cara = TTF_OpenFont(ruta.c_str(), fuente->GetPixelSize());
        ASSERT_NE(cara, nullptr) << ruta;
        for (size_t n = 1; n <= 2 * letras.size(); ++n) {
            std::string linea;
            for (size_t i = 0; i < n; ++i)
                linea += letras[(i * 7) % letras.size()];
            SCOPED_TRACE(std::string(nombre) + " '" + linea + "'");
            CGFXSurface tinta;
            ASSERT_TRUE(fuente->Render(linea.c_str(), tinta));
            SDL_Surface* hecha = TTF_RenderUTF8_Blended(cara, GFXAnsiAUtf8(linea.c_str()).c_str(), SDL_Color{255, 255, 255, 255});
            ASSERT_NE(hecha, nullptr);
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(hecha, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(hecha);
            ASSERT_NE(argb, nullptr);
            ASSERT_EQ(tinta.Width(), argb->w);
            ASSERT_EQ(tinta.Height(), argb->h);
            ASSERT_EQ(tinta.Depth(), 8);
            CGFXSurface cara8;
            ASSERT_TRUE(cara8.Create(argb->w, argb->h, 8));
            int paso = 0;
            uint8_t* d = cara8.Lock(&paso);
            for (int y = 0; y < argb->h; ++y) {
                const auto* fila = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
                for (int x = 0; x < argb->w; ++x)
                    d[static_cast<size_t>(y) * paso + static_cast<size_t>(x)] = static_cast<uint8_t>(fila[x] >> 24);
            }
            cara8.Unlock();
            GFXRealzarTintaTenue(cara8, fuente->GetPixelSize());
            int distintos = 0;
            for (int y = 0; y < argb->h; ++y)
                for (int x = 0; x < argb->w; ++x)
                    distintos += tinta.GetAlpha(x, y) != cara8.GetAlpha(x, y);
            SDL_FreeSurface(argb);
            EXPECT_EQ(distintos, 0);
        }
        TTF_CloseFont(cara);
    }
}

// At 12 pixels and under a faint pixel with no ink beside it or in the row above (a mark over its
// letter) is raised, a quarter to a half; one beside ink or under it (a stroke's shaded edge) keeps
// its coverage, as does every pixel over 12 pixels. Each case: a 3 x 3 picture, its centre faint
// (64) and one neighbour full ink (200) or none.
TEST(TintaDeCara, LasTallasPequenasRealzanSoloLasMarcasTenues)
{
    const struct {
        const char* nombre;
        int tamano;
        int vecinoX, vecinoY;  // the full neighbour, or -1
        uint8_t centro;        // the centre afterwards
    } casos[] = {
        {"alone, 12 px", 12, -1, -1, 128},
        {"alone, 8 px", 8, -1, -1, 128},
        {"alone, 13 px", 13, -1, -1, 64},
        {"ink below (an accent over its letter)", 9, 1, 2, 128},
        {"ink below and to the side", 9, 0, 2, 128},
        {"ink above (a stroke's lower edge)", 9, 1, 0, 64},
        {"ink above to the side", 9, 2, 0, 64},
        {"ink at the left (a stem's edge)", 9, 0, 1, 64},
        {"ink at the right", 9, 2, 1, 64},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        CGFXSurface s;
        ASSERT_TRUE(s.Create(3, 3, 8));
        int paso = 0;
        uint8_t* d = s.Lock(&paso);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                d[y * paso + x] = 0;
        d[paso + 1] = 64;
        if (c.vecinoX >= 0)
            d[c.vecinoY * paso + c.vecinoX] = 200;
        s.Unlock();
        GFXRealzarTintaTenue(s, c.tamano);
        EXPECT_EQ(s.GetAlpha(1, 1), c.centro);
        if (c.vecinoX >= 0)
            EXPECT_EQ(s.GetAlpha(c.vecinoX, c.vecinoY), 200) << "full ink stays";
        EXPECT_EQ(s.GetAlpha(0, 0), 0) << "no ink where there was none";
    }
}

TEST_F(PruebaTexto, TextHeightCountsTheLinesAsTextSizeDoes)
{
    struct Caso {
        const char* texto;
        int lineas;
    };
    const Caso casos[] = {
        {nullptr, 1}, {"", 1}, {"Trivanto FC", 1}, {"\n", 2}, {"a\n\nb", 3}, {"Trivanto\nFC\n", 3}, {"\n\n\n\n", 5},
    };
    for (const char* nombre : {"helncb10", "helneb15", "Micro8"}) {
        const CGFXFontInfo* f = GFXGetFontInfo(nombre);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(nombre) + " / " + (c.texto ? c.texto : "(null)"));
            EXPECT_EQ(f->TextHeight(c.texto), f->GetHeight() + (c.lineas - 1) * f->GetLineSkip());
            EXPECT_EQ(f->TextHeight(c.texto), f->TextSize(c.texto).cy);
        }
    }
}

TEST_F(PruebaTexto, TheFirstFontInWhichACaptionFitsIsChosen)
{
    const char* texto = "GESAMTAUSGABEN";
    const int grande = GFXGetFontInfo("helneb11")->TextWidth(texto);
    const int pequena = GFXGetFontInfo("helncb10")->TextWidth(texto);
    ASSERT_GT(grande, pequena);
    // Room for the large one (and its pixel of ink): the large; room for the small one only: the
    // small; room for neither: the last, whose fault the legibility check then shows.
    EXPECT_STREQ(GFXFuenteQueCabe({"helneb11", "helncb10"}, texto, grande + 1), "helneb11");
    EXPECT_STREQ(GFXFuenteQueCabe({"helneb11", "helncb10"}, texto, grande), "helncb10");
    EXPECT_STREQ(GFXFuenteQueCabe({"helneb11", "helncb10"}, texto, pequena + 1), "helncb10");
    EXPECT_STREQ(GFXFuenteQueCabe({"helneb11", "helncb10"}, texto, pequena - 5), "helncb10");
}

TEST_F(PruebaTexto, AlignmentFlagsPlaceTheText)
{
    const CRectangulo rc(0, 0, 200, 40);
    const int ancho = GFXGetFontInfo("helneb11")->TextSize("Hola").cx;
    struct Caso {
        int flags;
        int izquierda;  // expected left edge of the text box
        int arriba;     // expected top edge; -1 centred
    };
    const int alto = GFXGetFontInfo("helneb11")->GetHeight();
    const Caso casos[] = {
        {GFX_TXT_IZQUIERDA, 0, (40 - alto) / 2},
        {GFX_TXT_DERECHA, 200 - ancho, (40 - alto) / 2},
        {0, (200 - ancho) / 2, (40 - alto) / 2},
        {GFX_TXT_IZQUIERDA | GFX_TXT_ARRIBA, 0, 0},
        {GFX_TXT_DERECHA | GFX_TXT_ABAJO, 200 - ancho, 40 - alto},
        {0x40 | 0x100, 200 - ancho, (40 - alto) / 2},  // right, full intensity
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.flags);
        const CGFXSurface s = Dibujar("helneb11", rc, "Hola", c.flags);
        const CRectangulo tinta = TintaEn(s, s.Rect(), kBlancoTexto);
        ASSERT_FALSE(tinta.IsEmpty());
        // The ink lies within the text box, close to its edges.
        EXPECT_GE(tinta.left, c.izquierda);
        EXPECT_LE(tinta.left, c.izquierda + 3);
        EXPECT_LE(tinta.right, c.izquierda + ancho + 1);
        EXPECT_GE(tinta.top, c.arriba);
        EXPECT_LE(tinta.bottom, c.arriba + alto);
    }
}

TEST_F(PruebaTexto, TextStaysInItsRectangleAndHalfIntensityIsLighter)
{
    const CRectangulo rc(50, 10, 80, 30);
    const CGFXSurface s = Dibujar("helneb11", rc, "Un texto muy largo que no cabe", GFX_TXT_IZQUIERDA);
    const CRectangulo tinta = TintaEn(s, s.Rect(), kBlancoTexto);
    ASSERT_FALSE(tinta.IsEmpty());
    EXPECT_TRUE(rc.Contiene(tinta));

    const CGFXSurface lleno = Dibujar("helneb15", CRectangulo(0, 0, 200, 40), "MMM", 0x100);
    const CGFXSurface medio = Dibujar("helneb15", CRectangulo(0, 0, 200, 40), "MMM", 0x80);
    auto masOscuro = [](const CGFXSurface& x) {
        uint32_t m = 255;
        for (int y = 0; y < x.Height(); ++y)
            for (int i = 0; i < x.Width(); ++i)
                m = std::min(m, x.GetPixel(i, y) & 0xFF);
        return m;
    };
    EXPECT_EQ(masOscuro(lleno), 0u);
    EXPECT_GE(masOscuro(medio), 120u);
    EXPECT_LE(masOscuro(medio), 135u);
}

TEST_F(PruebaTexto, Windows1252TextDrawsItsGlyphs)
{
    ASSERT_EQ(static_cast<unsigned char>("Ñ"[0]), 0xD1);
    const CRectangulo rc(0, 0, 100, 40);
    const CRectangulo tn = TintaEn(Dibujar("helneb15", rc, "N", 0, CTamano(100, 40)), rc, kBlancoTexto);
    const CRectangulo tenie = TintaEn(Dibujar("helneb15", rc, "Ñ", 0, CTamano(100, 40)), rc, kBlancoTexto);
    ASSERT_FALSE(tn.IsEmpty());
    ASSERT_FALSE(tenie.IsEmpty());
    // The same letter with a tilde above it: same bottom, higher top.
    EXPECT_NEAR(tenie.bottom, tn.bottom, 1);
    EXPECT_LT(tenie.top, tn.top);
    // The euro sign of the code page (0x80) is drawn, not left out.
    EXPECT_FALSE(TintaEn(Dibujar("helneb15", rc, "\x80", 0, CTamano(100, 40)), rc, kBlancoTexto).IsEmpty());
}

TEST_F(PruebaTexto, CodePageConversions)
{
    struct Caso {
        unsigned char byte;
        unsigned unicode;
    };
    const Caso casos[] = {{'A', 'A'}, {0x80, 0x20AC}, {0x8A, 0x0160}, {0x92, 0x2019}, {0x9F, 0x0178},
                          {0xA0, 0xA0}, {0xD1, 0xD1}, {0xE9, 0xE9}, {0xFF, 0xFF}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.byte);
        EXPECT_EQ(GFXAnsiAUnicode(c.byte), c.unicode);
        EXPECT_EQ(GFXUnicodeAAnsi(c.unicode), c.byte);
    }
    EXPECT_EQ(GFXAnsiAUtf8("Espa\xF1" "a \x80"), "Espa\xC3\xB1" "a \xE2\x82\xAC");
    // Every byte the code page defines survives the way there and back.
    std::string todos;
    for (int c = 1; c < 256; ++c)
        if (GFXAnsiAUnicode(static_cast<unsigned char>(c)) != 0xFFFD)
            todos += static_cast<char>(c);
    EXPECT_EQ(GFXUtf8AAnsi(GFXAnsiAUtf8(todos.c_str()).c_str()), todos);
    // Characters the code page lacks and broken sequences are dropped.
    EXPECT_EQ(GFXUtf8AAnsi("a\xE4\xB8\xAD" "b\xC3" "c\x80"), "abc");
    EXPECT_EQ(GFXUnicodeAAnsi(0x4E2D), 0);
}

}  // namespace
