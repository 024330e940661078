// The engine's short text: number layout and case conversion.
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/lienzo/cadena.h"

// Checks the text that CStrBase makes: dots between thousands, a comma before decimals, the cut at
// 255 characters, and upper and lower case. The number tests run tables of values through
// FormatNumber, with a new object for each row so that no text carries over. Whole numbers are
// also compared through the object itself, so a result returned but not stored would fail.
TEST(CStrBase, WholeNumbersGroupThousandsWithDots)
{
    struct Caso {
        int64_t n;
        const char* texto;
    };
    // The last row has a magnitude one above the int64_t maximum, so plainly negating it before
    // taking digits would overflow.
    const Caso casos[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1.000"},
        {-1000, "-1.000"},
        {12345, "12.345"},
        {123456, "123.456"},
        {1234567, "1.234.567"},
        {-1234567, "-1.234.567"},
        {-999, "-999"},
        {2147483647, "2.147.483.647"},
        {std::numeric_limits<int64_t>::max(), "9.223.372.036.854.775.807"},
        {std::numeric_limits<int64_t>::min(), "-9.223.372.036.854.775.808"},
    };
    for (const Caso& c : casos) {
        CStrBase s;
        EXPECT_STREQ(s.FormatNumber(c.n), c.texto);
        EXPECT_STREQ(s, c.texto);
    }
    // Every integer type of the callers: long, unsigned 32-bit amounts, shorts.
    CStrBase s;
    // 4000000000 does not fit a signed 32-bit integer, so passing it through one would lose the
    // value.
    EXPECT_STREQ(s.FormatNumber(4000000000u), "4.000.000.000");
    EXPECT_STREQ(s.FormatNumber(static_cast<long>(-50000)), "-50.000");
    EXPECT_STREQ(s.FormatNumber(static_cast<uint16_t>(65535)), "65.535");
    EXPECT_STREQ(s.FormatNumber(std::numeric_limits<uint64_t>::max()), "18.446.744.073.709.551.615");
}

TEST(CStrBase, RealNumbersUseACommaBeforeTheDecimals)
{
    struct Caso {
        double x;
        int decimales;
        const char* texto;
    };
    // Rounding comes before grouping: 999999.6 with no decimals becomes 1000000, which needs a
    // second dot. NaN and infinity come out as zero with the decimals asked for.
    const Caso casos[] = {
        {-1234.5, 2, "-1.234,50"},
        {1234.5, 2, "1.234,50"},
        {60.101212, 2, "60,10"},
        {0.0, 2, "0,00"},
        {0.0, 0, "0"},
        {-0.001, 2, "0,00"},  // rounds to zero: no sign
        {-0.0, 0, "0"},
        {999999.6, 0, "1.000.000"},
        {1.2, 2, "1,20"},
        {1234567.891, 1, "1.234.567,9"},
        {-6010.0, 0, "-6.010"},
        {1e15, 0, "1.000.000.000.000.000"},
        {0.4, -3, "0"},  // negative decimals count as none
        {std::numeric_limits<double>::quiet_NaN(), 2, "0,00"},
        {std::numeric_limits<double>::infinity(), 0, "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.x);
        CStrBase s;
        EXPECT_STREQ(s.FormatNumber(c.x, c.decimales), c.texto);
    }
}

TEST(CStrBase, HugeNumbersAreCutToTheTextSize)
{
    CStrBase s;
    // The largest double has 309 whole digits, which take 411 characters once the 102 dots are
    // added, well past the 255 kept.
    const std::string texto = s.FormatNumber(std::numeric_limits<double>::max(), 20);
    EXPECT_EQ(texto.size(), 255u);
    EXPECT_EQ(texto.substr(0, 8), "179.769.");
}

TEST(CStrBase, CopiesAreBoundedAndCaseFollowsWindows1252)
{
    const std::string largo(400, 'a');
    CStrBase s(largo.c_str());
    EXPECT_EQ(s.GetLength(), 255);
    CStrBase nulo(nullptr);
    EXPECT_STREQ(nulo, "");

    CStrBase t("Peñarol — São Paulo ÿ 1º");
    EXPECT_STREQ(t.Upper(), "PEÑAROL — SÃO PAULO Ÿ 1º");
    EXPECT_STREQ(t.Lower(), "peñarol — são paulo ÿ 1º");
}
