// Shared pieces of the French competition tests: a game with France played, the French clubs as
// hand-made teams, classes that open the leagues' protected state, results written into a league.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "../comun/prueba_liga_pais.h"
#include "../comun/jugar_liga.h"
#include "competitions/fabrica.h"
#include "competitions/francia/copafrancia.h"
#include "competitions/francia/france1.h"
#include "competitions/francia/france2.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"

// The first division with its protected state open to the tests.
class CFrance1Abierta : public CFrance1 {
public:
    using CFrance1::m_aAzar;
    using CFrance1::m_aOrden;
    using CFrance1::m_aPartidos;
    using CFrance1::m_nCampeon;
    using CFrance1::m_nSubcampeon;
};

class CFrance2Abierta : public CFrance2 {
public:
    using CFrance2::m_aAzar;
    using CFrance2::m_aOrden;
    using CFrance2::m_aPartidos;
};

// The other French clubs of the sample world, neither in the first nor the second division.
inline const std::vector<uint16_t>& OtrosFranceses()
{
    static const std::vector<uint16_t> otros = {524, 530, 532, 534, 537, 539, 542, 544, 545, 546, 556, 588};
    return otros;
}

class PruebaFrancia : public PruebaClubesDePais<24> {
protected:
    void SetUp() override
    {
        PruebaClubesDePais::SetUp();
        Clubes(CFrance1::kEquiposDefecto, CFrance2::kEquiposDefecto, OtrosFranceses());
    }
};

