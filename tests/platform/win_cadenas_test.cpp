// Windows-1252 case conversion, alphabetical comparison and bounded copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/cadenas.h"

namespace {

// Holds the Windows-1252 string functions against tables of literal cases: case mapping in a
// buffer and byte by byte, two comparisons, and copies that stop at a size. The accented literals
// have to arrive as single Windows-1252 bytes, since the expected lower case is built one char at
// a time. The order is tested three ways, by pairs, by sorting names and by comparing a whole
// ranked list with itself.
TEST(CharUpperA, ConvertsAccentedLettersInPlace)
{
    struct Caso {
        const char* texto;
        const char* mayusculas;
    };
    const Caso casos[] = {
        {"abc xyz 123 ,.-", "ABC XYZ 123 ,.-"},
        {"àáâãäåæçèéêëìíîï", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏ"},
        {"ðñòóôõöøùúûüýþ", "ÐÑÒÓÔÕÖØÙÚÛÜÝÞ"},
        {"šœžÿ", "ŠŒŽŸ"},
        {"÷ßµ×ªº", "÷ßµ×ªº"},  // no case of their own
        {"Atlético de Bilbao", "ATLÉTICO DE BILBAO"},
        {"", ""},
    };
    for (const Caso& c : casos) {
        // strcpy checks no length, so a new row has to fit in 64 bytes with its terminator.
        char buffer[64];
        std::strcpy(buffer, c.texto);
        EXPECT_EQ(CharUpperA(buffer), buffer);
        EXPECT_STREQ(buffer, c.mayusculas) << c.texto;
        // Lower-casing gives back the original where it was all lower case.
        CharLowerA(buffer);
        char minusculas[64];
        std::strcpy(minusculas, c.texto);
        // The expected text is lowered here because a row may hold capitals: "Atlético de Bilbao"
        // comes back as "atlético de bilbao". The cast keeps é at 0xE9 where char is signed,
        // instead of a negative number.
        for (char* p = minusculas; *p; ++p)
            *p = static_cast<char>(MinusculaAnsi(static_cast<unsigned char>(*p)));
        EXPECT_STREQ(buffer, minusculas) << c.texto;
    }
    EXPECT_EQ(CharUpperA(nullptr), nullptr);
    // ÷ and × lie 0x20 apart like the letter pairs around them, so a plain shift would turn one
    // into the other. Ÿ breaks the pattern the other way: 0x9F goes to 0xFF, 0x60 further on.
    EXPECT_EQ(MayusculaAnsi(0xF7), 0xF7);  // ÷
    EXPECT_EQ(MinusculaAnsi(0xD7), 0xD7);  // ×
    EXPECT_EQ(MinusculaAnsi(0xDE), 0xFE);  // Þ
    EXPECT_EQ(MinusculaAnsi(0x9F), 0xFF);  // Ÿ
}

TEST(lstrcmpA, AlphabeticalOrder)
{
    struct Par {
        const char* menor;
        const char* mayor;
    };
    // The rows set one rule against another. In "ATLÉTICO" and "ATLETICOS" the extra S outweighs
    // the accent, and in "COOP" and "CO-OPA" the extra A outweighs the hyphen.
    const Par pares[] = {
        {"a", "A"},                     // lower case first
        {"A", "b"},                     // case only matters last
        {"abc", "ABD"},
        {"ATLETICO", "ATLÉTICO"},       // accents after letters
        {"ATLÉTICO", "ATLETICOS"},
        {"ÁVILA", "BURGOS"},            // an accented letter sorts with its letter
        {"NUNEZ", "NUÑEZ"},             // Ñ is a letter after N
        {"NUÑEZ", "NUOZ"},
        {"1860 MUNICH", "AARAU"},       // digits before letters
        {" A", "1"},                    // signs before digits
        {"CO-OP", "COOP"},              // the hyphen counts only when all else is equal
        {"COOP", "CO-OPA"},
        {"STRASSE", "STRAßE"},          // ß as "ss"
        {"OEUVRE", "ŒUVRE"},
        {"ŒUVRE", "OF"},
        {"", "a"},
        {"REAL", "REAL MADRID"},
    };
    for (const Par& p : pares) {
        // The results must be exactly -1 and 1, not just of the right sign, and each pair is asked
        // both ways round.
        EXPECT_EQ(lstrcmpA(p.menor, p.mayor), -1) << p.menor << " < " << p.mayor;
        EXPECT_EQ(lstrcmpA(p.mayor, p.menor), 1) << p.mayor << " > " << p.menor;
    }
    EXPECT_EQ(lstrcmpA("Atlético", "Atlético"), 0);
    // A null string compares as an empty one: equal to "" and before "a".
    EXPECT_EQ(lstrcmpA(nullptr, ""), 0);
    EXPECT_EQ(lstrcmpA(nullptr, "a"), -1);
}

TEST(lstrcmpA, SortsTeamNames)
{
    std::vector<std::string> nombres = {"Zaragoza", "Ávila",  "athletic",    "Atlético", "Alavés",
                                        "1860 Múnich", "Numancia", "Ñandú", "Real Madrid"};
    std::sort(nombres.begin(), nombres.end(),
              [](const std::string& a, const std::string& b) { return lstrcmpA(a.c_str(), b.c_str()) < 0; });
    // "athletic" precedes "Atlético" because h comes before l, so neither case nor accent gets to
    // decide. "Ñandú" follows "Numancia" because Ñ is a letter of its own.
    EXPECT_EQ(nombres, (std::vector<std::string>{"1860 Múnich", "Alavés", "athletic", "Atlético", "Ávila",
                                                 "Numancia", "Ñandú", "Real Madrid", "Zaragoza"}));
}

TEST(lstrcmpiA, IgnoresCaseOnly)
{
    EXPECT_EQ(lstrcmpiA("Atlético", "ATLÉTICO"), 0);
    EXPECT_EQ(lstrcmpiA("œuvre", "ŒUVRE"), 0);
    EXPECT_EQ(lstrcmpiA("atletico", "ATLÉTICO"), -1);  // accents still count
    EXPECT_EQ(lstrcmpiA("abc", "ABD"), -1);
    EXPECT_EQ(lstrcmpiA("B", "a"), 1);
    EXPECT_EQ(lstrcmpiA("co-op", "COOP"), -1);
}

// The whole order over names that differ by accent, case, a doubled letter,
// a hyphen or apostrophe, or only at their end; within one group the names
// are equal when case does not count. Every pair is held against its place.
TEST(lstrcmpA, KeepsTheOrderOverEveryPair)
{
    const std::vector<std::vector<const char*>> grupos = {
        {"'"}, {"-"}, {"¹"}, {"1860"}, {"1860 MÜNCHEN"}, {"2"}, {"²"},
        {"a", "A"}, {"À"}, {"á", "Á"}, {"AE"}, {"æ", "Æ"}, {"AEB"},
        {"ATLETICO"}, {"ATLETICO-"}, {"ATLÈTICO"}, {"Atlético", "ATLÉTICO"},
        {"CO'OP"}, {"CO-OP"}, {"COOP"},
        {"NUNEZ"}, {"Nuñez", "NUÑEZ"}, {"NUOZ"},
        {"OE"}, {"OEUVRE"}, {"ŒUVRE"},
        {"real", "Real", "REAL"}, {"REAL MADRID"}, {"REAL-MADRID"}, {"REALMADRID"},
        {"SS"}, {"ß"}, {"STRASSE"}, {"Straße", "STRAßE"},
    };
    // puesto is the rank lstrcmpA must follow and grupo the one for lstrcmpiA.
    struct Lugar {
        const char* texto;
        int grupo;
        int puesto;
    };
    std::vector<Lugar> lugares;
    // The list's size before each insertion is the running place. Seven single names come first,
    // so "a" gets group 7 and place 7, "A" group 7 and place 8, and "À" group 8 and place 9.
    for (std::size_t g = 0; g < grupos.size(); ++g)
        for (const char* t : grupos[g])
            lugares.push_back({t, static_cast<int>(g), static_cast<int>(lugares.size())});
    auto signo = [](int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); };
    // Both loops cover the whole list, so each pair is compared in both directions and each name
    // with itself, where 0 is expected.
    for (const Lugar& a : lugares)
        for (const Lugar& b : lugares) {
            EXPECT_EQ(lstrcmpA(a.texto, b.texto), signo(a.puesto, b.puesto)) << a.texto << " / " << b.texto;
            EXPECT_EQ(lstrcmpiA(a.texto, b.texto), signo(a.grupo, b.grupo)) << a.texto << " / " << b.texto;
        }
}

TEST(lstrcpynA, TruncatesAndTerminates)
{
    struct Caso {
        const char* origen;
        int tamano;
        const char* esperado;
    };
    // The size counts the terminator: 5 leaves room for four characters and 1 for none.
    const Caso casos[] = {
        {"ABCDEFGHIJ", 5, "ABCD"},
        {"ABC", 5, "ABC"},
        {"ABCD", 5, "ABCD"},
        {"ABCDE", 5, "ABCD"},
        {"ABC", 1, ""},
        {nullptr, 5, ""},
    };
    for (const Caso& c : casos) {
        char buffer[8];
        // The filler makes any byte written at or after the given size show up below.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(lstrcpynA(buffer, c.origen, c.tamano), buffer);
        EXPECT_STREQ(buffer, c.esperado);
        for (int i = c.tamano; i < 8; ++i)
            EXPECT_EQ(buffer[i], '#') << "byte " << i << " written beyond the size";
    }
    // With size 0 not even a terminator may be written.
    char intacto[4] = {'#', '#', '#', '#'};
    lstrcpynA(intacto, "X", 0);
    EXPECT_EQ(intacto[0], '#');
}

TEST(lstrcpyA, ArrayCopiesAndAppendsNeverOverflow)
{
    // Two char arrays need no padding between them, so a write past nombre lands in canario.
    struct {
        char nombre[6];
        char canario[4];
    } r;
    std::memset(&r, '#', sizeof r);
    lstrcpyA(r.nombre, "Barcelona");
    EXPECT_STREQ(r.nombre, "Barce");
    EXPECT_EQ(std::string(r.canario, 4), "####");

    lstrcpyA(r.nombre, "ab");
    // Two characters are there already, so three of "cdefgh" fit before the terminator in the
    // sixth byte.
    lstrcatA(r.nombre, "cdefgh");
    EXPECT_STREQ(r.nombre, "abcde");
    lstrcatA(r.nombre, "xyz");  // full: nothing more fits
    EXPECT_STREQ(r.nombre, "abcde");
    EXPECT_EQ(std::string(r.canario, 4), "####");
    EXPECT_EQ(lstrlenA(r.nombre), 5);
    EXPECT_EQ(lstrlenA(nullptr), 0);
}

}  // namespace
