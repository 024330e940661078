// The sorted key list: the place of a key and its entry over arrays of a few sizes, with keys on
// both sides of 0x80000000; and the notice templates found through it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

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
