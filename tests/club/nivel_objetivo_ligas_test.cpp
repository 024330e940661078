// The objective level a league answers for a club's place, which the manager's history names for
// the season under way, the coach market reads when a club hires and the players' state weighs:
// over every league of a new game on the small world of every country, some weeks into the season,
// a place never stands for more than a better place, the leader stands for the league's top level
// and no club in fourteenth place reads as the champion or as promoted.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "temporadas_todos_paises.h"

namespace {

class NivelObjetivoLigas : public PruebaTemporadasTodosLosPaises {};

TEST_F(NivelObjetivoLigas, ElPuestoDaElNivelDeSuZonaEnCadaLiga)
{
    ASSERT_NO_FATAL_FAILURE(EmpezarPartida(31));
    CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    equipos.NuevaTemporada();
    equipos.m_bTemporadaEnCurso = 1;
    for (int dia = 0; dia < 50; ++dia) {
        JugarDiaComoElJuego(fecha);
        fecha.SumarDias(1);
    }

    int ligas = 0, decimocuartos = 0;
    for (CCompeticion* c : Lista().m_aCompeticiones) {
        if (!c || !c->GetDescriptor().m_bLiga || !c->GetTextoNivelObjetivo(0) || c->GetNumEquipos() < 14)
            continue;
        SCOPED_TRACE(c->GetId());
        ++ligas;
        // The league's band: the level a full share of the table asks for, down to the least.
        const int arriba = c->GetNivelPorPorcentaje(100), abajo = c->GetNivelPorPorcentaje(0);
        ASSERT_LE(arriba, abajo);
        // Group -> place -> level.
        std::map<int, std::map<int, int>> tabla;
        for (int i = 0; i < c->GetNumEquipos(); ++i) {
            const uint16_t club = c->GetEquipo(i);
            const int puesto = c->GetPosicion(club), nivel = c->GetNivelObjetivo(club);
            SCOPED_TRACE(club);
            ASSERT_GE(puesto, 0);
            EXPECT_GE(nivel, arriba);
            EXPECT_LE(nivel, abajo);
            tabla[c->GetGrupoDeEquipo(club)][puesto] = nivel;
        }
        for (const auto& [grupo, puestos] : tabla) {
            SCOPED_TRACE(grupo);
            ASSERT_TRUE(puestos.count(0));
            EXPECT_EQ(puestos.at(0), arriba);
            int anterior = arriba;
            for (const auto& [puesto, nivel] : puestos) {
                EXPECT_GE(nivel, anterior) << "place " << puesto;
                anterior = nivel;
            }
            if (puestos.count(13)) {
                ++decimocuartos;
                EXPECT_GT(puestos.at(13), arriba);
                EXPECT_STRNE(c->GetTextoNivelObjetivo(puestos.at(13)), c->GetTextoNivelObjetivo(arriba));
            }
        }
    }
    // Spain's, England's, France's, Italy's, Germany's and the small countries' leagues at least.
    EXPECT_GE(ligas, 15);
    EXPECT_GE(decimocuartos, 15);
}

}  // namespace
