// Every character the seven languages' texts use has a glyph in every font the screens draw with,
// and an accented letter shows its accent as ink: its picture is not its bare letter's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/lienzo/gfx/fuentes.h"

namespace {

// The characters (Windows-1252) of every text sheet: each row holds a text in its seven languages.
std::set<unsigned char> CaracteresDeLosTextos()
{
    std::set<unsigned char> s;
    const char* fuente = std::getenv("KLB_SOURCE_DIR");
    const std::filesystem::path hojas = std::filesystem::path(fuente ? fuente : ".") / "texts" / "hojas";
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(hojas, ec)) {
        if (e.path().extension() != ".tsv")
            continue;
        std::ifstream f(e.path(), std::ios::binary);
        std::stringstream todo;
        todo << f.rdbuf();
        for (const char c : GFXUtf8AAnsi(todo.str().c_str()))
            if (static_cast<unsigned char>(c) > ' ')
                s.insert(static_cast<unsigned char>(c));
    }
    return s;
}

// The fonts the screens draw with: the font table's, and the smaller faces their fitted captions
// fall back on by name.
std::vector<std::string> FuentesDeLasPantallas()
{
    std::vector<std::string> v = GFXNombresFuentes();
    for (const char* n : {"helncr10", "helncb11", "helncr9", "helncb9", "helncb8", "helncr8", "ascenda12",
                          "helcb9", "helcb10"})
        v.emplace_back(n);
    return v;
}

// Each accented letter of the code page with its bare letter (not the small i's, whose accents
// take the place of its dot).
struct SAcento {
    unsigned char letra, base;
};
constexpr SAcento kAcentos[] = {
    {0xC0, 'A'}, {0xC1, 'A'}, {0xC2, 'A'}, {0xC4, 'A'}, {0xC8, 'E'}, {0xC9, 'E'}, {0xCA, 'E'}, {0xCB, 'E'},
    {0xCC, 'I'}, {0xCD, 'I'}, {0xCE, 'I'}, {0xCF, 'I'}, {0xD1, 'N'}, {0xD2, 'O'}, {0xD3, 'O'}, {0xD4, 'O'},
    {0xD6, 'O'}, {0xD9, 'U'}, {0xDA, 'U'}, {0xDB, 'U'}, {0xDC, 'U'}, {0xC7, 'C'}, {0xE0, 'a'}, {0xE1, 'a'},
    {0xE2, 'a'}, {0xE4, 'a'}, {0xE8, 'e'}, {0xE9, 'e'}, {0xEA, 'e'}, {0xEB, 'e'}, {0xF2, 'o'}, {0xF3, 'o'},
    {0xF4, 'o'}, {0xF6, 'o'}, {0xF9, 'u'}, {0xFA, 'u'}, {0xFB, 'u'}, {0xFC, 'u'}, {0xF1, 'n'}, {0xE7, 'c'},
};

// The pixels of a one-letter line that count as ink (coverage of half or more), row by row.
std::string Tinta(const CGFXFontInfo& f, unsigned char c)
{
    const char linea[2] = {static_cast<char>(c), 0};
    CGFXSurface s;
    if (!f.Render(linea, s))
        return "";
    std::string r;
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x)
            r += (s.GetPixel(x, y) & 0xFF) >= 128 ? '#' : '.';
        r += '\n';
    }
    return r;
}

TEST(GlifosDeLosTextos, CadaCaracterTieneSuGlifoEnCadaFuente)
{
    const std::set<unsigned char> caracteres = CaracteresDeLosTextos();
    // The sheets hold the Spanish, Catalan, French, German and Italian letters at least.
    for (const unsigned char c : {0xCD, 0xF1, 0xE7, 0xDF, 0xE0, 0xEB})
        ASSERT_TRUE(caracteres.count(c)) << "the text sheets were not read: " << static_cast<int>(c);
    for (const std::string& nombre : FuentesDeLasPantallas()) {
        const CGFXFontInfo* f = GFXGetFontInfo(nombre.c_str());
        ASSERT_FALSE(f->GetFace().empty()) << nombre;
        std::string faltan;
        for (const unsigned char c : caracteres)
            if (!f->HasGlyph(c))
                faltan += static_cast<char>(c);
        EXPECT_EQ(GFXAnsiAUtf8(faltan.c_str()), "") << nombre;
    }
}

TEST(GlifosDeLosTextos, UnaLetraAcentuadaMuestraSuAcento)
{
    const std::set<unsigned char> caracteres = CaracteresDeLosTextos();
    for (const std::string& nombre : FuentesDeLasPantallas()) {
        const CGFXFontInfo* f = GFXGetFontInfo(nombre.c_str());
        std::string perdidos;
        for (const SAcento& a : kAcentos) {
            if (!caracteres.count(a.letra))
                continue;
            const std::string letra = Tinta(*f, a.letra);
            ASSERT_NE(letra, "") << nombre;
            if (letra == Tinta(*f, a.base))
                perdidos += static_cast<char>(a.letra);
        }
        EXPECT_EQ(GFXAnsiAUtf8(perdidos.c_str()), "") << nombre << " (" << f->GetFace() << ", "
                                                      << f->GetPixelSize() << " px) draws these as their bare letters";
    }
}

}  // namespace
