// The sorted key list: the place of a key and its entry over arrays of a few sizes, with keys on
// both sides of 0x80000000; the notice templates found through it; and the binary searches the
// sorted lists share, against the standard library's over many random lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "core/busquedaordenada.h"
#include "core/listaordenada.h"
#include "core/plantillasavisos.h"

namespace {

struct CEntradaPrueba {
    uint32_t m_nClave;
    int m_nDato;
};

using CListaPrueba = CListaOrdenada<CEntradaPrueba, &CEntradaPrueba::m_nClave>;

struct CCasoOrdenada {
    std::vector<uint32_t> claves;  // the array, ascending as unsigned numbers
    uint32_t buscada;
    int posicion;  // BuscarPosicion
    int hallada;   // index Buscar points at, -1 null
};

}  // namespace

TEST(ListaOrdenada, PlaceAndEntryOfAKeyOverArraysOfSeveralSizes)
{
    const CCasoOrdenada casos[] = {
        {{}, 5, 0, -1},                                   // empty
        {{7}, 7, 0, 0},                                   // one entry, its own key
        {{7}, 3, 0, -1},                                  // one entry, below
        {{7}, 9, 1, -1},                                  // one entry, above
        {{2, 4, 6, 8, 10}, 1, 0, -1},                     // below every key
        {{2, 4, 6, 8, 10}, 11, 5, -1},                    // above every key: the count
        {{2, 4, 6, 8, 10}, 2, 0, 0},
        {{2, 4, 6, 8, 10}, 10, 4, 4},
        {{2, 4, 6, 8, 10}, 6, 2, 2},
        {{2, 4, 6, 8, 10}, 7, 3, -1},                     // between: the smaller keys counted
        {{2, 4, 6, 8}, 5, 2, -1},
        {{2, 4, 6, 8}, 8, 3, 3},
        {{1, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}, 0x80000000u, 2, 2},  // unsigned order
        {{1, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}, 0xFFFFFFFFu, 3, 3},
        {{1, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}, 0x80000001u, 3, -1},
        {{1, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}, 0, 0, -1},
        {{1, 2, 0x80000000u}, 0x90000000u, 3, -1},        // above the large key: the count
        {{1, 2, 0x80000000u}, 3, 2, -1},                  // a small key goes before the large one
    };
    for (const CCasoOrdenada& c : casos) {
        SCOPED_TRACE(::testing::Message() << "key " << c.buscada << " in " << c.claves.size() << " entries");
        std::vector<CEntradaPrueba> v;
        for (uint32_t k : c.claves)
            v.push_back({k, static_cast<int>(v.size()) * 10});
        const CListaPrueba lista(v.data(), static_cast<int>(v.size()));
        EXPECT_EQ(lista.BuscarPosicion(c.buscada), c.posicion);
        const CEntradaPrueba* e = lista.Buscar(c.buscada);
        if (c.hallada < 0) {
            EXPECT_EQ(e, nullptr);
        } else {
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e, &v[static_cast<size_t>(c.hallada)]);
            EXPECT_EQ(e->m_nDato, c.hallada * 10);
        }
    }
}

TEST(ListaOrdenada, NoticeTemplatesAreFoundByTypeThroughTheSortedList)
{
    CPlantillasAvisos tabla;
    for (uint32_t tipo : {1046u, 1240u, 1425u, 0x80000010u}) {
        CPlantillaAviso p;
        p.m_nTipo = tipo;
        p.m_nCola = static_cast<uint8_t>(tipo % 9);
        tabla.Anadir(p);
    }
    for (uint32_t tipo : {1046u, 1240u, 1425u, 0x80000010u}) {
        const CPlantillaAviso* p = tabla.Buscar(tipo);
        ASSERT_NE(p, nullptr) << tipo;
        EXPECT_EQ(p->m_nTipo, tipo);
        EXPECT_EQ(tabla.GetCola(tipo), tipo % 9);
    }
    for (uint32_t tipo : {0u, 1045u, 1300u, 0x80000000u, 0xFFFFFFFFu})
        EXPECT_EQ(tabla.Buscar(tipo), nullptr) << tipo;
    tabla.Vaciar();
    EXPECT_EQ(tabla.Buscar(1046), nullptr);
}

// A key's place (an equal one, else -(where it goes) - 1) and the point where a condition starts to
// hold (a lower and an upper bound, where an entry goes), over lists with repeated keys, empty
// ones and keys before and after all.
TEST(BusquedaOrdenada, LaClaveYElPuntoComoLosDaLaBibliotecaEstandar)
{
    std::mt19937 azar(20261230);
    for (int vuelta = 0; vuelta < 2000; ++vuelta) {
        std::vector<int> v(azar() % 12);
        for (int& x : v)
            x = static_cast<int>(azar() % 9);
        std::sort(v.begin(), v.end());
        const int n = static_cast<int>(v.size());
        for (int clave = -1; clave <= 9; ++clave) {
            SCOPED_TRACE(::testing::Message() << "list of " << n << " (round " << vuelta << "), key " << clave);
            const int menor = static_cast<int>(std::lower_bound(v.begin(), v.end(), clave) - v.begin());
            const int mayor = static_cast<int>(std::upper_bound(v.begin(), v.end(), clave) - v.begin());
            EXPECT_EQ(PrimeroQueCumple(n, [&](int i) { return v[i] >= clave; }), menor);
            EXPECT_EQ(PrimeroQueCumple(n, [&](int i) { return v[i] > clave; }), mayor);
            const int hallada = BuscarOrdenado(n, clave, [&](int i) { return v[i]; });
            if (menor < mayor) {
                ASSERT_GE(hallada, menor);
                EXPECT_LT(hallada, mayor);
            } else {
                EXPECT_EQ(hallada, -menor - 1);
            }
        }
    }
    // The condition is asked only of places 0..n-1, and never with none.
    EXPECT_EQ(PrimeroQueCumple(0, [](int) -> bool { throw 1; }), 0);
    EXPECT_EQ(PrimeroQueCumple(5, [](int i) {
                  EXPECT_TRUE(i >= 0 && i < 5) << i;
                  return false;
              }),
              5);
}
