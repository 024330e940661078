// The base of the German league tests: a game with the foreign leagues on and 60 countries, in which
// the clubs a test lists stand as German hand-made teams.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "../comun/prueba_liga_pais.h"

class PruebaClubesAlemanes : public PruebaLigaPais {
protected:
    void SetUp() override
    {
        PruebaLigaPais::SetUp();
        SetOpcion(8, true);
        m_paises.m_nNumPaises = 60;
    }
    // A German club with a name that sorts by id ("CLUB 401" ...).
    CFuenteEquiposPrueba::CDatos& Club(uint16_t id, int32_t aforo = 20000) { return ClubDePais(id, 2, aforo); }
    // Every club of each list, in order.
    template <class... Listas>
    void Clubes(const Listas&... listas)
    {
        auto anadir = [this](const auto& lista) {
            for (uint16_t t : lista)
                Club(t);
        };
        (anadir(listas), ...);
    }
    // The German clubs, in the order they were made.
    const std::vector<uint16_t>& Alemanes() { return m_paises.m_clubes[2]; }
};
