// The board's levels that a division gives by the percentage of its objective, checked from a table.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "competitions/competicion.h"

// One percentage and the level the division gives for it.
struct CNivelPorcentaje {
    int porcentaje, nivel;
};

inline void ComprobarNivelesPorcentaje(CCompeticion& liga, std::initializer_list<CNivelPorcentaje> casos)
{
    for (const CNivelPorcentaje& c : casos)
        EXPECT_EQ(liga.GetNivelPorPorcentaje(c.porcentaje), c.nivel) << liga.GetId() << " at " << c.porcentaje << "%";
}
