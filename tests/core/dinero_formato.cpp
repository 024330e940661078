// Money texts: pesetas and euros (option 2 of the current manager), with the rounding and thresholds of each form.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/contexto.h"
#include "core/dinero.h"
#include "core/opciones.h"
#include "texts/tablas.h"

namespace {

// Gives this thread an options object of its own for the test and puts back
// whatever was there.
class Dinero : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saves the previous pointer before the next line replaces it; in the other order the
        // fixture would save its own object and TearDown could not restore the real one.
        m_pAnteriores = CContextoJuego::m_pOpciones;
        CContextoJuego::m_pOpciones = &m_Opciones;
    }
    // Must run even after a failed test: m_Opciones dies with the fixture, so the shared pointer
    // would otherwise dangle. It also undoes the null that one test below leaves there.
    void TearDown() override { CContextoJuego::m_pOpciones = m_pAnteriores; }

    // Writes the option for whichever manager m_nManagerActual names at that moment, so switching
    // manager afterwards can change the currency again.
    void Euros(bool si) { m_Opciones.SetOpcion(OPCION_EUROS, si ? 1 : 0); }

    COpciones m_Opciones;
    COpciones* m_pAnteriores = nullptr;
};

using FuncionReal = char* (*)(char*, double);

// The cases of one money text: amounts in pesetas and the texts they give.
struct Grupo {
    // Only labels the failure message; the function to call comes from funcion.
    const char* nombre;
    FuncionReal funcion;
    std::vector<std::pair<double, const char*>> casos;
};

void Comprobar(const std::vector<Grupo>& grupos)
{
    // One buffer serves all the calls: each text is compared before the next call overwrites it.
    // EXPECT rather than ASSERT lets one run report every wrong case.
    char buffer[256];
    for (const Grupo& g : grupos)
        for (const auto& [pesetas, texto] : g.casos)
            EXPECT_STREQ(g.funcion(buffer, pesetas), texto) << g.nombre << " of " << pesetas;
}

TEST_F(Dinero, PesetasRoundMillionsUp)
{
    Euros(false);
    // Millions round towards positive infinity: 1000001 gives 2 millones, while -2500000 gives -2.
    // The long form switches to millions at exactly one million either side of zero, so 999999
    // stays in full. The M and short forms use millions even for small amounts: 400000 becomes 1
    // mill., and 0 stays 0.
    Comprobar({
        {"FormatoDinero", FormatoDinero, {{1234567, "1.234.567"}, {-2500, "-2.500"}}},
        {"FormatoDineroPts", FormatoDineroPts, {{1500, "1.500 pts."}}},
        {"FormatoDineroPesetas", FormatoDineroPesetas, {{250000, "250.000 pesetas"}}},
        {"FormatoDineroLargo", FormatoDineroLargo,
            {{999999, "999.999 pesetas"}, {1000000, "1 millón"}, {1000001, "2 millones"},
             {-999999, "-999.999 pesetas"}, {-1000000, "-1 millón"}, {-2500000, "-2 millones"},
             {1500000000, "1.500 millones"}}},
        {"FormatoDineroM", FormatoDineroM, {{400000, "1 mill."}, {0, "0 mill."}}},
        {"FormatoDineroCorto", FormatoDineroCorto, {{400000, "1 mill."}, {0, "0 mill."}, {25000000, "25 mill."}}},
        {"FormatoNumeroDinero", FormatoNumeroDinero, {{1234, "1.234"}}},
    });
}

TEST_F(Dinero, EurosShowDecimalsOnlyBelowAThousandWithAFraction)
{
    Euros(true);
    // At 166.386 pesetas to the euro, 10000 is 60.10 and keeps its cents, 1000000 is 6010.12 and
    // loses them, and 0 has no fraction to show. The threshold for millions applies to the
    // converted amount, so 400000 pesetas read €2.404 in the short form. FormatoNumeroDinero gives
    // neither sign nor cents: 60.
    Comprobar({
        {"FormatoDinero", FormatoDinero, {{10000, "€60,10"}, {1000000, "€6.010"}, {0, "€0"}}},
        {"FormatoDineroPts", FormatoDineroPts, {{10000, "€60,10"}}},
        {"FormatoDineroPesetas", FormatoDineroPesetas, {{1000000, "€6.010"}}},
        {"FormatoDineroLargo", FormatoDineroLargo, {
            // 166,386,000 pesetas are 999,999.99 euros: not above a million.
            {166386000, "€999.999"},
            {200000000, "€1,20 millones"},
            {-200000000, "€-1,20 millones"},
            {1.2e12, "€7.212 millones"},
            {10000, "€60,10"},
        }},
        {"FormatoDineroM", FormatoDineroM, {{200000000, "€1,20 mill."}, {1000000, "€6.010"}}},
        {"FormatoDineroCorto", FormatoDineroCorto, {{200000000, "€1,20 mill."}, {400000, "€2.404"}}},
        {"FormatoNumeroDinero", FormatoNumeroDinero, {{1000000, "6.010"}, {10000, "60"}}},
    });
}

TEST_F(Dinero, WholeAmountsAndMillionsWithTenths)
{
    // A table of its own because these two functions take uint32_t, which does not fit the double
    // parameter of FuncionReal.
    struct CasoEntero {
        bool euros;
        char* (*funcion)(char*, uint32_t);
        uint32_t pesetas;
        const char* texto;
    };
    // In pesetas FormatoMillones starts at 100000 and cuts the tenths instead of rounding: 2345678
    // gives 2,3 and 4294967295, the largest uint32_t, gives 4294,9 with no thousands dot. In euros
    // 2345678 is 14097.8, still below a million, so it is written whole as €14.097.
    const CasoEntero casos[] = {
        {false, FormatoDineroEntero, 1234567, "1.234.567"},
        {false, FormatoDineroEntero, 4000000000u, "4.000.000.000"},
        {true, FormatoDineroEntero, 10000, "€60,10"},
        {true, FormatoDineroEntero, 1000000, "€6.010"},
        {false, FormatoMillones, 2345678, "2,3 mill."},
        {false, FormatoMillones, 99999, "99.999"},
        {false, FormatoMillones, 100000, "0,1 mill."},
        {false, FormatoMillones, 4294967295u, "4294,9 mill."},
        {true, FormatoMillones, 2345678, "€14.097"},
        {true, FormatoMillones, 200000000, "€1,20 mill."},
    };
    for (const CasoEntero& c : casos) {
        Euros(c.euros);
        char buffer[256];
        EXPECT_STREQ(c.funcion(buffer, c.pesetas), c.texto) << c.pesetas << (c.euros ? " in euros" : "");
    }
}

TEST_F(Dinero, TheCurrentManagersOptionDecides)
{
    // Only manager 1 gets euros. Manager 0 is never set, so the first check also relies on the
    // option being off by default.
    m_Opciones.m_nManagerActual = 1;
    m_Opciones.SetOpcion(OPCION_EUROS, 1);
    m_Opciones.m_nManagerActual = 0;
    char buffer[256];
    EXPECT_STREQ(FormatoDinero(buffer, 10000), "10.000");
    m_Opciones.m_nManagerActual = 1;
    EXPECT_STREQ(FormatoDinero(buffer, 10000), "€60,10");
    // Without options (no game context) amounts are in pesetas.
    CContextoJuego::m_pOpciones = nullptr;
    // The null pointer must give pesetas, not be dereferenced.
    EXPECT_FALSE(DineroEnEuros());
    EXPECT_STREQ(FormatoDinero(buffer, 10000), "10.000");
}

TEST_F(Dinero, AmountsOutOfAnyRangeStayWithinTheBuffer)
{
    char buffer[256];
    for (bool euros : {false, true}) {
        Euros(euros);
        // 1e300 written in full would need 301 digits, more than the buffer holds, and 1e19 is
        // beyond a signed 64-bit integer. A length below 256 leaves room for the terminating zero.
        for (double x : {1e300, -1e300, 1e19, -1e19}) {
            for (FuncionReal f : {FormatoDinero, FormatoDineroPts, FormatoDineroPesetas, FormatoDineroLargo,
                                  FormatoDineroM, FormatoDineroCorto, FormatoNumeroDinero})
                EXPECT_LT(std::string(f(buffer, x)).size(), 256u) << x;
        }
    }
}

// The units are the chosen language's: every form of one amount in each language. The shortest
// way keeps the short way's unit where the language has one abbreviation of a million (Italian
// once read "58 mln" in one place and "1.326 M" in another, and Spanish "7 mill." beside "92 M").
TEST_F(Dinero, LasUnidadesSonDelIdiomaElegido)
{
    // Pesetas, because the pts and pesetas columns would have no unit to compare in euros.
    Euros(false);
    const struct {
        int32_t idioma;
        const char *largo, *unMillon, *corto, *pts, *pesetas, *millones, *m;
    } casos[] = {
        {textos::kIdiomaEspanol, "1.893 millones", "1 millón", "92 mill.", "1.500 pts.", "250 pesetas", "2,5 mill.", "92 mill."},
        {textos::kIdiomaArgentino, "1.893 millones", "1 millón", "92 mill.", "1.500 pts.", "250 pesetas", "2,5 mill.", "92 mill."},
        {textos::kIdiomaIngles, "1.893 million", "1 million", "92 m", "1.500 pta.", "250 pesetas", "2,5 m", "92 m"},
        {textos::kIdiomaItaliano, "1.893 milioni", "1 milione", "92 mln", "1.500 pts.", "250 pesetas", "2,5 mln", "92 mln"},
        {textos::kIdiomaFrances, "1.893 millions", "1 million", "92 M", "1.500 pts.", "250 pesetas", "2,5 M", "92 M"},
        {textos::kIdiomaCatalan, "1.893 milions", "1 milió", "92 M", "1.500 ptes.", "250 pessetes", "2,5 M", "92 M"},
        {textos::kIdiomaAleman, "1.893 Millionen", "1 Million", "92 Mio.", "1.500 Pts.", "250 Peseten", "2,5 Mio.", "92 Mio."},
    };
    char buffer[256];
    for (const auto& c : casos) {
        textos::principal::AplicarIdioma(c.idioma);
        SCOPED_TRACE(c.idioma);
        // 1892.5 million rounds up to 1893, and 91.2 million below to 92, whereas FormatoMillones
        // keeps the tenth of 2.5 million. Dots and commas are the same in every language; only the
        // units change.
        EXPECT_STREQ(FormatoDineroLargo(buffer, 1892500000), c.largo);
        EXPECT_STREQ(FormatoDineroLargo(buffer, 1000000), c.unMillon);
        EXPECT_STREQ(FormatoDineroCorto(buffer, 91200000), c.corto);
        EXPECT_STREQ(FormatoDineroPts(buffer, 1500), c.pts);
        EXPECT_STREQ(FormatoDineroPesetas(buffer, 250), c.pesetas);
        EXPECT_STREQ(FormatoMillones(buffer, 2500000), c.millones);
        EXPECT_STREQ(FormatoDineroM(buffer, 91200000), c.m);
    }
    // The language is not part of the fixture, so TearDown does not touch it. The loop uses EXPECT
    // alone, so a failed comparison still reaches this line.
    textos::principal::AplicarIdioma(textos::principal::g_nIdioma);
}

}  // namespace
