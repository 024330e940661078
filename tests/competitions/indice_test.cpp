// The team index of every competition: buckets, values and the saved record.
#include <gtest/gtest.h>

#include <vector>

#include "competitions/indiceequipos.h"
#include "flujos_prueba.h"

namespace {

TEST(IndiceEquipos, CubetasYValores)
{
    CIndiceEquipos indice;
    indice.SetValor(100, 1);
    indice.SetValor(475, 1);
    EXPECT_EQ(indice.GetNumEntradas(100), 2) << "100 and 475 share bucket 100";
    EXPECT_TRUE(indice.TieneValor(100, 100));
    EXPECT_TRUE(indice.TieneValor(100, 475));
    indice.SetValor(475, 0);
    EXPECT_FALSE(indice.TieneValor(100, 475)) << "recorded but not taking part";
    EXPECT_TRUE(indice.TieneValor(100, 100));
    EXPECT_EQ(indice.GetNumEntradas(100), 2) << "setting again keeps one entry";
    EXPECT_FALSE(indice.TieneValor(101, 100)) << "the caller's bucket is the one searched";
    EXPECT_FALSE(indice.TieneValor(375, 100));
    EXPECT_FALSE(indice.TieneValor(-1, 100));
    // A team id is compared in full: 65636 is not 100.
    EXPECT_FALSE(indice.TieneValor(65636u % 375, 65636u));
    indice.Vaciar();
    EXPECT_EQ(indice.GetNumEntradas(100), 0);
}

TEST(IndiceEquipos, Registro)
{
    CIndiceEquipos vacio;
    CFlujoMemoria f;
    ASSERT_TRUE(vacio.Guardar(f));
    EXPECT_EQ(f.Bytes(), std::vector<uint8_t>(1500, 0));

    CIndiceEquipos indice;
    indice.SetValor(376, 1);
    CFlujoMemoria g;
    ASSERT_TRUE(indice.Guardar(g));
    std::vector<uint8_t> esperado(1505, 0);
    const uint8_t cubeta1[] = {1, 0, 0, 0, 0x78, 0x01, 0, 0, 1};
    std::copy(std::begin(cubeta1), std::end(cubeta1), esperado.begin() + 4);
    EXPECT_EQ(g.Bytes(), esperado);

    // Loading replaces every bucket it reads.
    CIndiceEquipos leido;
    leido.SetValor(5, 1);
    CLectorBytes lector(g.Bytes());
    ASSERT_TRUE(leido.Cargar(lector));
    EXPECT_TRUE(leido.TieneValor(1, 376));
    EXPECT_FALSE(leido.TieneValor(5, 5));

    // A count that comes up short stops the load; the buckets before it are already replaced.
    CIndiceEquipos parcial;
    parcial.SetValor(2, 1);
    parcial.SetValor(374, 1);
    CLectorBytes corto(g.Bytes(), 18);
    EXPECT_FALSE(parcial.Cargar(corto));
    EXPECT_TRUE(parcial.TieneValor(1, 376));
    EXPECT_FALSE(parcial.TieneValor(2, 2)) << "bucket 2's count was read";
    EXPECT_TRUE(parcial.TieneValor(374, 374)) << "never reached";
    // A count the rest of the record cannot hold is refused before anything is read into it.
    std::vector<uint8_t> malo = g.Bytes();
    malo[4] = 0xFF;
    malo[7] = 0x7F;
    CLectorBytes lmalo(malo);
    EXPECT_FALSE(leido.Cargar(lmalo));
    // A count write that comes up short: false at once.
    CFlujoLimitado limitado(6);
    EXPECT_FALSE(indice.Guardar(limitado));
}

}  // namespace
