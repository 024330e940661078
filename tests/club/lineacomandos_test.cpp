// The command-line split.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/lineacomandos.h"

namespace {

// Spaces separate arguments except between quotes, and the quotes stay in the text. Arguments are
// numbered from 1.
TEST(LineaComandos, TablaDeCasos)
{
    struct Caso {
        const char* texto;
        std::vector<std::string> argumentos;
    };
    // A quote may open in the middle of a word, as in the fourth row, and one left open runs to
    // the end of the text.
    const Caso casos[] = {
        {"juego \"C:\\mis cosas\\lanzador.exe\"", {"juego", "\"C:\\mis cosas\\lanzador.exe\""}},
        {"  0   KLB5  ", {"0", "KLB5"}},
        {"", {}},
        {"a\"b c\"d e", {"a\"b c\"d", "e"}},
        {"\"abierta sin cerrar", {"\"abierta sin cerrar"}},
    };
    for (const Caso& c : casos) {
        CLineaComandos l;
        l.Dividir(c.texto);
        ASSERT_EQ(l.GetNumArgumentos(), c.argumentos.size()) << c.texto;
        for (size_t i = 0; i < c.argumentos.size(); ++i)
            EXPECT_EQ(l.GetArgumento(static_cast<uint32_t>(i + 1)), c.argumentos[i]) << c.texto;
        // Numbers outside the range give an empty text, not null.
        EXPECT_STREQ(l.GetArgumento(0), "");
        EXPECT_STREQ(l.GetArgumento(static_cast<uint32_t>(c.argumentos.size() + 1)), "");
    }
    // The count starts again, and a null text gives none.
    CLineaComandos l;
    // Two arguments first, so that a leftover count would show.
    l.Dividir("uno dos");
    l.Dividir(nullptr);
    EXPECT_EQ(l.GetNumArgumentos(), 0u);
}

// Excess input is cut, not refused: 100 words leave 64 arguments, and 3,000 characters leave
// 1,024.
TEST(LineaComandos, LimitesDeArgumentosYCaracteres)
{
    std::string muchos;
    for (int i = 0; i < 100; ++i)
        muchos += "x ";
    CLineaComandos l;
    l.Dividir(muchos.c_str());
    EXPECT_EQ(l.GetNumArgumentos(), 64u);
    const std::string largo(3000, 'a');
    l.Dividir(largo.c_str());
    ASSERT_EQ(l.GetNumArgumentos(), 1u);
    EXPECT_EQ(std::string(l.GetArgumento(1)).size(), 1024u);
}

}  // namespace
