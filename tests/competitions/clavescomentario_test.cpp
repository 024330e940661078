// The competition keyword text that a watched match hands to the commentary: the kind and country
// or cup word, the scope, the stage and leg, and the competition's own words after them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "competitions/clavescomentario.h"
#include "core/partido.h"
#include "prueba_comun.h"

namespace {

// A competition that appends its matchday as the leagues do.
class CCompeticionClaves : public CCompeticionPrueba {
public:
    using CCompeticionPrueba::CCompeticionPrueba;
    void AnadirEstado(char* texto, int32_t, int32_t) override { AnadirValorTexto(texto, "JORNADA", 12); }
};

TEST(ClavesCompeticion, PalabrasPorCompeticion)
{
    struct Caso {
        int id;
        CDescriptorCompeticion d;
        bool vuelta;
        const char* claves;
    };
    const Caso casos[] = {
        {1000, {0, 16, 22, 1, 0, 1}, false, " LIGA ESPANA NACIONAL JORNADA = 12"},
        {1500, {0, 16, 99, 1, 0, 1}, false, " LIGA AMISTOSO NACIONAL JORNADA = 12"},
        {3000, {0, 16, 22, 0, 1, 0}, true, " COPA COPA_REY NACIONAL VUE JORNADA = 12"},
        {5000, {8, 0xFFFF, 0xFFFF, 0, 1, 2}, false, " COPA COPA_UEFA EUROPEA INTERNACIONAL JORNADA = 12"},
        {4000, {0, 16, 22, 0, 0, 0}, false, " TORNEO SUPERCOPA_ESPANA NACIONAL JORNADA = 12"},
        {8004, {4, 0, 0, 0, 0, 0}, false, " TORNEO MORVELA JORNADA = 12"},
        {6004, {0, 0, 0, 1, 0, 0}, false, " LIGA VIRTUAL INTERNACIONAL JORNADA = 12"},
        {9999, {0, 0, 0, 0, 1, 0}, false, " COPA AMISTOSO INTERNACIONAL JORNADA = 12"},
    };
    for (const Caso& c : casos) {
        CCompeticionClaves comp(c.id, c.d);
        CPartido p;
        if (c.vuelta)
            p.m_nIdaLocal = 1;
        char texto[kTamClavesComentario];
        std::memset(texto, 'x', sizeof texto);
        ASSERT_TRUE(ClavesCompeticion(texto, &p, &comp)) << c.id;
        EXPECT_EQ(std::string(texto), c.claves) << c.id;
    }
}

// The stage, leg and promotion words come from the day bits the record took when it was prepared:
// the first stage bit from the final down wins, the preliminary round only without one; the first
// leg wins over the second.
TEST(ClavesCompeticion, FaseIdaVueltaYPromocionDeLosBitsDelDia)
{
    struct Caso {
        uint32_t bits;
        const char* claves;
    };
    const Caso casos[] = {
        {0x2000, " COPA COPA_REY NACIONAL FINAL"},
        {0x1801, " COPA COPA_REY NACIONAL SEMIFINAL IDA"},
        {0x0802, " COPA COPA_REY NACIONAL CUARTOS VUE"},
        {0x0400, " COPA COPA_REY NACIONAL OCTAVOS"},
        {0x0200, " COPA COPA_REY NACIONAL 1/16"},
        {0x0100, " COPA COPA_REY NACIONAL 1/32"},
        {0x0081, " COPA COPA_REY NACIONAL RONDA_PREVIA IDA"},
        {0x0480, " COPA COPA_REY NACIONAL OCTAVOS"},
        {0x0003, " COPA COPA_REY NACIONAL IDA"},
        {0x0006, " COPA COPA_REY NACIONAL VUE PROMOCION"},
        {0x0010, " COPA COPA_REY NACIONAL"},
    };
    for (const Caso& c : casos) {
        CCompeticionPrueba comp(3000, {0, 16, 22, 0, 1, 0});
        CPartido p;
        p.m_nCambiosDia = c.bits;
        char texto[kTamClavesComentario];
        ASSERT_TRUE(ClavesCompeticion(texto, &p, &comp));
        EXPECT_EQ(std::string(texto), c.claves) << std::hex << c.bits;
    }
}

TEST(ClavesCompeticion, SinPartidoOSinCompeticionNoTocaElTexto)
{
    CCompeticionClaves comp(1000, {0, 16, 22, 1, 0, 1});
    CPartido p;
    char texto[kTamClavesComentario] = "ANTES";
    EXPECT_FALSE(ClavesCompeticion(texto, nullptr, &comp));
    EXPECT_FALSE(ClavesCompeticion(texto, &p, nullptr));
    EXPECT_STREQ(texto, "ANTES");
}

}  // namespace
