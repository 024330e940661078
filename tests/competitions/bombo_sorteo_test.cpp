// Team pools: the saved record's bytes and its refusals, the filling from countries and the seeded
// draw of clubs country by country.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "competitions/bombo.h"
#include "flujos_prueba.h"
#include "paises_prueba.h"
#include "platform/win/crt.h"

namespace {

std::vector<uint16_t> Ids(const CBombo& b)
{
    return std::vector<uint16_t>(b.GetIds().begin(), b.GetIds().end());
}

CBombo De(const std::vector<uint16_t>& ids)
{
    CBombo b;
    for (uint16_t id : ids)
        b.AnadirSinFiltro(id);
    return b;
}

bool SinImpares(uint16_t id)
{
    return id % 2 == 0;
}

class BomboSorteo : public PruebaConContexto {
protected:
    CPaisesPrueba m_paises;
};

TEST_F(BomboSorteo, RegistroYCargasRechazadas)
{
    CBombo bombo = De({0x0102, 7, 300});
    CFlujoMemoria f;
    ASSERT_TRUE(bombo.Guardar(f));
    EXPECT_EQ(f.Bytes(), (std::vector<uint8_t>{3, 0, 0x02, 0x01, 7, 0, 0x2C, 0x01}));
    // A short write anywhere: false and the stream back where it was.
    for (int32_t cabe = 0; cabe < 8; ++cabe) {
        CFlujoLimitado corto(cabe);
        EXPECT_FALSE(bombo.Guardar(corto)) << cabe;
        EXPECT_EQ(corto.GetPosition(), 0);
    }

    // A duplicate id, or one the admission test refuses, fails the load and restores the stream;
    // the ids added before stay.
    const std::vector<uint8_t> duplicado = {3, 0, 4, 0, 6, 0, 4, 0};
    const std::vector<uint8_t> impar = {3, 0, 4, 0, 5, 0, 8, 0};
    CBombo pares(&SinImpares);
    CLectorBytes l1(duplicado);
    EXPECT_FALSE(pares.Cargar(l1));
    EXPECT_EQ(l1.GetPosition(), 0);
    EXPECT_EQ(Ids(pares), (std::vector<uint16_t>{4, 6}));
    CLectorBytes l2(impar);
    EXPECT_FALSE(pares.Cargar(l2));
    EXPECT_EQ(l2.GetPosition(), 0);
    EXPECT_EQ(Ids(pares), (std::vector<uint16_t>{4, 8})) << "the refused id is left out, the load goes on";
    CLectorBytes l3(f.Bytes());
    CBombo leido;
    ASSERT_TRUE(leido.Cargar(l3));
    EXPECT_EQ(Ids(leido), Ids(bombo));

    // Quitar takes out every occurrence of an id a caller put in twice.
    CBombo doble = De({1, 2});
    doble.GetIds().Anadir(1);
    doble.Quitar(1);
    EXPECT_EQ(Ids(doble), (std::vector<uint16_t>{2}));
    EXPECT_TRUE(pares.Anadir(4)) << "present: true, unchanged";
    EXPECT_EQ(pares.GetNum(), 2);
}

TEST_F(BomboSorteo, EquiposDePaisesYPaisesEuropeos)
{
    m_paises.Pais(10, {100, 101, 102, 103});
    m_paises.Pais(20, {200, 202});
    m_paises.Pais(30, {300});
    CBombo bombo(&SinImpares);
    bombo.AnadirSinFiltro(200);
    bombo.AnadirEquiposDePaises(De({20, 10, 40}), De({102}));
    EXPECT_EQ(Ids(bombo), (std::vector<uint16_t>{200, 202, 100}));
    // A country asked for again adds none of its clubs twice.
    CBombo otra;
    otra.AnadirEquiposDePaises(De({30, 20, 30, 20}), CBombo());
    EXPECT_EQ(Ids(otra), (std::vector<uint16_t>{300, 200, 202}));

    // The European countries of the table from 1 up, never country 0, none twice.
    m_paises.m_nNumPaises = 8;
    m_paises.m_europeos = {0, 2, 5, 7, 9};
    CBombo paises = De({5});
    paises.ListaPaisesEuropeos();
    EXPECT_EQ(Ids(paises), (std::vector<uint16_t>{5, 2, 7}));
}

TEST_F(BomboSorteo, SorteoPorPaises)
{
    m_paises.Pais(10, {101, 102});
    m_paises.Pais(20, {});
    m_paises.Pais(30, {301});
    const CBombo paises = De({10, 20, 30});
    const CBombo ninguno;

    // Fewer countries with a club to draw than clubs asked for: nothing, and no draw taken.
    klb_srand(11);
    const int primero = klb_rand();
    klb_srand(11);
    CBombo bombo;
    bombo.Sortear(De({10}), 2, ninguno);
    bombo.Sortear(De({30}), 1, De({301}));
    bombo.Sortear(paises, 0, ninguno);
    EXPECT_EQ(bombo.GetNum(), 0);
    EXPECT_EQ(klb_rand(), primero);

    // Two clubs from two countries. Each attempt takes one value for the country and, for a new
    // country with clubs, one for the club; the country of the empty list and a used country
    // only cost their first value.
    for (uint32_t semilla : {1u, 2u, 3u, 99u, 12345u}) {
        klb_srand(semilla);
        std::vector<uint16_t> esperado;
        std::vector<int> usados;
        while (esperado.size() < 2) {
            const int pais = (3 * klb_rand()) / 32768;
            if (pais == 1 || std::find(usados.begin(), usados.end(), pais) != usados.end())
                continue;
            const int club = ((pais == 0 ? 2 : 1) * klb_rand()) / 32768;
            esperado.push_back(pais == 0 ? static_cast<uint16_t>(101 + club) : 301);
            usados.push_back(pais);
        }
        const int siguiente = klb_rand();
        klb_srand(semilla);
        CBombo sorteo;
        sorteo.Sortear(paises, 2, ninguno);
        EXPECT_EQ(Ids(sorteo), esperado) << semilla;
        EXPECT_EQ(klb_rand(), siguiente) << semilla;
    }

    // A country that a caller listed twice counts once: two clubs cannot come from it.
    CBombo doble = De({10});
    doble.GetIds().Anadir(10);
    CBombo deDoble;
    deDoble.Sortear(doble, 2, ninguno);
    EXPECT_EQ(deDoble.GetNum(), 0);

    // A club already in the pool or excluded is drawn again from the same country: with 101
    // excluded, country 10 can only give 102.
    klb_srand(5);
    CBombo conExcluido;
    conExcluido.Sortear(De({10}), 1, De({101}));
    EXPECT_EQ(Ids(conExcluido), (std::vector<uint16_t>{102}));
    conExcluido.Sortear(De({10}), 1, De({101}));
    EXPECT_EQ(Ids(conExcluido), (std::vector<uint16_t>{102})) << "nothing left to draw";
}

}  // namespace
