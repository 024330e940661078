// The Argentine second division's points-per-match table: every place of each group's list holds
// its club's points over the group's played matches (a club listed twice counts at its first
// place, a match of a club against itself once, clubs outside the group and club 0 nothing) over
// the group's matchdays, highest first; with the group's ids close together or far apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "competitions/argentina/ligaargentinab.h"
#include "core/partido.h"
#include "prueba_comun.h"

namespace {

class PromediosArgentinaB : public PruebaConContexto {};

TEST_F(PromediosArgentinaB, CadaLugarTieneLosPuntosDeSuClubEnSuGrupo)
{
    const struct {
        const char* nombre;
        std::vector<uint16_t> a, b;
    } casos[] = {
        {"ids close together", {501, 502, 503, 504, 505, 506}, {601, 602, 603, 604, 605, 606, 607, 608}},
        {"a club listed twice, ids far apart", {501, 502, 503, 502, 505, 506}, {100, 20000, 40000, 65535, 7, 100, 3, 64000}},
        {"a club 0 and the highest id", {65535, 0, 65534, 1, 2, 3}, {9, 60000, 9, 8, 7, 6, 5, 4}},
    };
    uint32_t semilla = 99;
    auto azar = [&](uint32_t n) {
        semilla = semilla * 1103515245u + 12345u;
        return (semilla >> 16) % n;
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        CLigaArgentinaB liga;
        ASSERT_TRUE(liga.PrepararGrupos(static_cast<int>(caso.a.size()), static_cast<int>(caso.b.size()), caso.a.data(),
                                        caso.b.data()));
        std::multimap<uint16_t, float> esperado;
        for (int g = 0; g < 2; ++g) {
            CGrupoArgentinaB* grupo = liga.Grupo(g);
            ASSERT_NE(grupo, nullptr);
            const std::vector<uint16_t>& ids = g == 0 ? caso.a : caso.b;
            // Sides drawn from the group's clubs, a club of no group and club 0; two thirds played.
            std::vector<uint16_t> lados = ids;
            lados.push_back(12345);
            lados.push_back(0);
            std::map<uint16_t, int> puntos;
            for (int j = 0; j < grupo->GetNumJornadasLiga(); ++j)
                for (int i = 0; i < grupo->GetPartidosPorJornada(); ++i) {
                    CPartido& p = *grupo->Partido(j, i);
                    p = CPartido();
                    p.m_nLocal = lados[azar(static_cast<uint32_t>(lados.size()))];
                    p.m_nVisitante = azar(10) == 0 ? p.m_nLocal : lados[azar(static_cast<uint32_t>(lados.size()))];
                    p.m_nGolesLocal = static_cast<uint8_t>(azar(3));
                    p.m_nGolesVisitante = static_cast<uint8_t>(azar(3));
                    p.m_bJugado = azar(3) != 0;
                    if (!p.m_bJugado)
                        continue;
                    auto pts = [](int a, int b) { return a > b ? 3 : (a == b ? 1 : 0); };
                    puntos[p.m_nLocal] += pts(p.m_nGolesLocal, p.m_nGolesVisitante);
                    if (p.m_nVisitante != p.m_nLocal)
                        puntos[p.m_nVisitante] += pts(p.m_nGolesVisitante, p.m_nGolesLocal);
                }
            for (uint16_t t : ids)
                esperado.emplace(t, t == 0 ? 0.0f
                                           : static_cast<float>(puntos[t]) / static_cast<float>(grupo->GetNumJornadasLiga()));
        }
        liga.TablaPromedios();
        const int total = static_cast<int>(caso.a.size() + caso.b.size());
        std::multimap<uint16_t, float> hallado;
        for (int i = 0; i < total; ++i) {
            hallado.emplace(liga.EquipoPorPromedio(i), liga.ValorPromedio(i));
            if (i > 0) {
                EXPECT_GE(liga.ValorPromedio(i - 1), liga.ValorPromedio(i)) << i;
            }
        }
        EXPECT_EQ(liga.EquipoPorPromedio(total), 0) << "one entry per place";
        // Compared as sorted (club, value) pairs: a club listed twice has two equal entries.
        std::vector<std::pair<uint16_t, float>> e(esperado.begin(), esperado.end()), h(hallado.begin(), hallado.end());
        std::sort(e.begin(), e.end());
        std::sort(h.begin(), h.end());
        EXPECT_EQ(h, e);
    }
}

}  // namespace
