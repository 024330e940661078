// Team pools and group stages in the state the competitions build them.
#include <gtest/gtest.h>

#include <vector>

#include "competitions/bombo.h"
#include "competitions/liguilla.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"
#include "prueba_comun.h"

namespace {

class Bombo : public PruebaConContexto {};

TEST_F(Bombo, AdicionesYRegistro)
{
    CBombo bombo;
    EXPECT_EQ(bombo.GetNum(), 0);
    // Either way of adding drops an id that is already in the pool, so four calls leave two ids, 7
    // and 9.
    bombo.Anadir(7);
    bombo.Anadir(7);
    bombo.AnadirSinFiltro(9);
    bombo.AnadirSinFiltro(9);
    EXPECT_EQ(bombo.GetNum(), 2);
    // The test given at construction binds Anadir, which refuses 3, but not AnadirSinFiltro, which
    // lets the odd 5 in.
    CBombo pares([](uint16_t id) { return id % 2 == 0; });
    EXPECT_FALSE(pares.Anadir(3));
    EXPECT_TRUE(pares.Anadir(4));
    pares.AnadirSinFiltro(5);
    EXPECT_TRUE(pares.Contiene(5));
    pares.Quitar(4);
    EXPECT_FALSE(pares.Contiene(4));
    // With 4 gone the later id closes the gap, so 5 is found at place 0.
    EXPECT_EQ(pares.GetId(0), 5);

    {
        CNXWriteBinaryFile f;
        ASSERT_TRUE(f.Open("bombo.dat"));
        ASSERT_TRUE(bombo.Guardar(f));
        ASSERT_TRUE(f.Close());
    }
    // The count and then each id, 16 bits apiece with the low byte first: 2, 7 and 9 make six
    // bytes.
    const std::vector<uint8_t> esperado = {2, 0, 7, 0, 9, 0};
    ASSERT_EQ(std::filesystem::file_size(m_carpeta / "bombo.dat"), esperado.size());
    CNXReadBinaryFile l;
    ASSERT_TRUE(l.OpenEx("bombo.dat"));
    CBombo leido;
    ASSERT_TRUE(leido.Cargar(l));
    EXPECT_EQ(leido.GetNum(), 2);
    EXPECT_EQ(leido.GetId(1), 9);
    // The admission test applies when loading: a refused id makes the count differ.
    CBombo soloPares([](uint16_t id) { return id % 2 == 0; });
    CNXReadBinaryFile l2;
    ASSERT_TRUE(l2.OpenMemory(esperado.data(), static_cast<int32_t>(esperado.size())));
    EXPECT_FALSE(soloPares.Cargar(l2));
    EXPECT_EQ(l2.GetPosition(), 0);
    CNXReadBinaryFile corto;
    // Four bytes hold the count of 2 and the id 7 but not the second id, so the load fails and the
    // stream goes back to 0.
    ASSERT_TRUE(corto.OpenMemory(esperado.data(), 4));
    EXPECT_FALSE(leido.Cargar(corto));
    EXPECT_EQ(corto.GetPosition(), 0);
}

TEST(Liguilla, GruposVaciosYEntradasSinClave)
{
    CLiguilla liguilla;
    EXPECT_EQ(liguilla.GetNumGrupos(), 0);
    EXPECT_EQ(liguilla.m_nAjuste, 2);
    liguilla.SetNumGrupos(2);
    // Group numbers start at 0: with two groups, 1 is the last one and 2 gives null further down.
    CEntradaLiguilla* e = liguilla.GetGrupo(1)->Anadir();
    EXPECT_EQ(e->m_nClave, 0xFFFFFFFFu) << "a new entry has no key";
    e->m_nEquipo = 44;
    EXPECT_EQ(liguilla.GrupoDeEquipo(44), 1);
    EXPECT_EQ(liguilla.GrupoDeEquipo(45), -1);
    EXPECT_EQ(liguilla.GetGrupo(2), nullptr);
    // Entries made by sizing a list start out like added ones, with the all-ones key.
    CListaEntradas tres(3);
    EXPECT_EQ(tres[2].m_nClave, 0xFFFFFFFFu);
    EXPECT_EQ(tres[2].m_nValor, 0u);
}

}  // namespace
