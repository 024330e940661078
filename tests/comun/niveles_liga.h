// A division's answers by the board's levels, checked from tables: the level it gives by the
// percentage of its objective, and the points a result is worth between clubs of two levels.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/partido.h"

// One percentage and the level the division gives for it.
struct CNivelPorcentaje {
    int porcentaje, nivel;
};

inline void ComprobarNivelesPorcentaje(CCompeticion& liga, std::initializer_list<CNivelPorcentaje> casos)
{
    for (const CNivelPorcentaje& c : casos)
        EXPECT_EQ(liga.GetNivelPorPorcentaje(c.porcentaje), c.nivel) << liga.GetId() << " at " << c.porcentaje << "%";
}

// One case of a league's valuation of a result: both clubs' levels, the club valued, the score,
// and the points the result is worth to that club.
struct CCasoValorResultado {
    int nivelLocal, nivelVisitante;
    uint16_t equipo;
    int gl, gv;
    int puntos;
};

// Each case's score written into the current match between `local` and `visitante` and valued by
// the league; the current match is let go at the end.
template <class Liga>
void ComprobarValoresResultado(Liga& liga, uint16_t local, uint16_t visitante,
                               const std::vector<CCasoValorResultado>& casos)
{
    CPartido p;
    p.m_nLocal = local;
    p.m_nVisitante = visitante;
    CContextoJuego::m_pPartidoActual = &p;
    for (const CCasoValorResultado& c : casos) {
        p.m_nGolesLocal = static_cast<uint8_t>(c.gl);
        p.m_nGolesVisitante = static_cast<uint8_t>(c.gv);
        EXPECT_EQ(liga.ValorResultado(c.nivelLocal, c.nivelVisitante, c.equipo), c.puntos)
            << c.nivelLocal << "/" << c.nivelVisitante << " " << c.equipo << " " << c.gl << "-" << c.gv;
    }
    CContextoJuego::m_pPartidoActual = nullptr;
}
