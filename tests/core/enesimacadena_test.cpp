// String n of a multi-string text, on hand-made lists and on the game's own texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/enesimacadena.h"
#include "texts/tablas.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_gfxklbmainwnd.h"

namespace {

// Walks hand-made lists in which each string ends in a zero byte and an empty string closes the
// list. An index outside the list, negative or too high, gives the first string. It does not wrap:
// 5 on a list of two gives "uno", where 5 % 2 = 1 would give "dos".
TEST(EnesimaCadena, RecorreLaListaYVuelveALaPrimera)
{
    // The literal's implicit terminator supplies the closing empty string, so "dos" starts at
    // offset 4.
    static const char kDos[] = "uno\0dos\0";  // two strings, then the empty one
    static const char kUna[] = "sola\0";
    static const char kVacia[] = "\0";
    struct SCaso {
        const char* pszLista;
        int n;
        const char* pszEsperado;
    };
    const std::vector<SCaso> aCasos = {
        {kDos, 0, kDos},        {kDos, 1, kDos + 4},    {kDos, 2, kDos},  // past the end: the first
        {kDos, 5, kDos},        {kDos, -1, kDos},       {kUna, 0, kUna},
        {kUna, 1, kUna},        {kUna, 31, kUna},       {kVacia, 0, kVacia},
        {kVacia, 1, kVacia},    {kVacia, 3, kVacia},
    };
    // EXPECT_EQ on char pointers compares addresses, so the result must point into the list
    // itself; a copy with equal text would fail.
    for (const auto& c : aCasos)
        EXPECT_EQ(EnesimaCadena(c.pszLista, c.n), c.pszEsperado) << "n = " << c.n;
    EXPECT_STREQ(EnesimaCadena(nullptr, 1), "");
}

TEST(EnesimaCadena, FormasCortasYSeriesDeLosTextos)
{
    // The language is global state shared with other tests. The checks below are EXPECT, which
    // carry on after a failure, so the restoring call at the end is still reached.
    const int32_t nAntes = textos::principal::g_nIdioma;
    textos::principal::AplicarIdioma(1);
    EXPECT_STREQ(EnesimaCadena(tx_MIXED::TX_LEYENDA[0], 1), "ZURDO");
    EXPECT_STREQ(EnesimaCadena(tx_MIXED::TX_LEYENDA[0], 0), "Zurdo");
    EXPECT_STREQ(EnesimaCadena(tx_MIXED::TX_LEYENDA[2], 1), "AMBIDIESTRO");
    EXPECT_STREQ(EnesimaCadena(tx_MIXED::TX_ACEPTAR, 1), "ACEPTAR");   // one string: the first
    EXPECT_STREQ(EnesimaCadena(tx_comp::TX_PTS, 1), "PTS.");
    EXPECT_STREQ(EnesimaCadena(tx_comp::TX_LIGA_ASCENSO, 1), "L.ASCENSO");
    // The series has seventeen strings, 0 to 16, so 17 falls back to the first.
    EXPECT_STREQ(EnesimaCadena(tx_comp::TX_LIGA3_GRUPO_NAME, 0), "3\xAA I");
    EXPECT_STREQ(EnesimaCadena(tx_comp::TX_LIGA3_GRUPO_NAME, 16), "3\xAA XVII");
    EXPECT_STREQ(EnesimaCadena(tx_comp::TX_LIGA3_GRUPO_NAME, 17), "3\xAA I");

    textos::principal::AplicarIdioma(7);
    EXPECT_STREQ(EnesimaCadena(tx_comp::TX_PTS, 1), "PKT");
    EXPECT_STREQ(tx_comp::TX_PTS, "PKTE.");
    EXPECT_STREQ(EnesimaCadena(tx_MIXED::TX_NO, 1), "N");
    EXPECT_STREQ(EnesimaCadena(tx_comp::TX_LIGA3_GRUPO_NAME, 4), "3. V");

    textos::principal::AplicarIdioma(5);
    EXPECT_STREQ(EnesimaCadena(tx_comp::TX_LIGA3_GRUPO_NAME, 4), "3e V");
    EXPECT_STREQ(EnesimaCadena(tx_gfxklbmainwnd::INI_DISPOSITIVOMIDI, 1), "");  // the empty text returns itself

    textos::principal::AplicarIdioma(0);
    // Under language 0 the text is a single string, its own name, so 1 gives the same as 0.
    EXPECT_STREQ(EnesimaCadena(tx_MIXED::TX_LEYENDA[0], 1), "TX_LEYENDA#0(tx_MIXED)");
    EXPECT_STREQ(EnesimaCadena(tx_MIXED::TX_LEYENDA[0], 0), "TX_LEYENDA#0(tx_MIXED)");

    textos::principal::AplicarIdioma(nAntes);
}

}  // namespace
