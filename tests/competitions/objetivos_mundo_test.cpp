// The boards' objectives in every country's first division of the sample world, as a new game sets
// them from the clubs' squads: each league has clubs that aim for the title or the places behind it
// and clubs that only aim to stay up, and its strongest squad aims the highest.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "competitions/competicion.h"
#include "comun/temporadas_mundo.h"
#include "core/equipo.h"
#include "core/listaequipos.h"

namespace {

class ObjetivosMundo : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { TodosLosPaises(opciones); }
};

struct SClubObjetivo {
    uint16_t id;
    int media;
    int nivel;
};

TEST_F(ObjetivosMundo, CadaPrimeraDivisionReparteSusObjetivos)
{
    ASSERT_NO_FATAL_FAILURE(EmpezarPartida(2000));
    struct SLiga {
        const char* pais;
        int32_t id;
        int objetivos;  // the league's distinct objectives (its level codes from the best one)
    };
    const SLiga ligas[] = {
        {"Spain", 1000, 4},    {"England", 1003, 4},  {"Italy", 1007, 4},       {"France", 1010, 4},
        {"Germany", 1012, 4},  {"Argentina", 1014, 3}, {"Portugal", 1018, 4},  {"Scotland", 1020, 4},
        {"Netherlands", 1022, 4}, {"Belgium", 1024, 4},
    };
    const CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    for (const SLiga& l : ligas) {
        SCOPED_TRACE(l.pais);
        CCompeticion* liga = Lista().Buscar(l.id);
        ASSERT_NE(liga, nullptr);
        std::vector<SClubObjetivo> clubes;
        for (int i = 0; i < liga->GetNumEquipos(); ++i) {
            const CEquipo* e = equipos.GetEquipo(liga->GetEquipo(i));
            ASSERT_NE(e, nullptr);
            ASSERT_EQ(e->m_nCompeticion, static_cast<uint32_t>(l.id)) << e->m_nId;
            clubes.push_back({e->m_nId, e->GetMediaPlantilla(), static_cast<int>(e->m_nNivel)});
        }
        ASSERT_GE(clubes.size(), 10u);
        std::stable_sort(clubes.begin(), clubes.end(),
                         [](const SClubObjetivo& a, const SClubObjetivo& b) { return a.media > b.media; });
        std::string tabla;
        std::set<int> niveles;
        int mejor = clubes.front().nivel, peor = clubes.front().nivel;
        int aspirantes = 0, permanencia = 0;
        for (const SClubObjetivo& c : clubes) {
            char fila[48];
            std::snprintf(fila, sizeof fila, " %u:%d%%->%d", c.id, c.media, c.nivel);
            tabla += fila;
            niveles.insert(c.nivel);
            mejor = std::min(mejor, c.nivel);
            peor = std::max(peor, c.nivel);
        }
        for (const SClubObjetivo& c : clubes) {
            aspirantes += c.nivel == mejor;
            permanencia += c.nivel == peor;
        }
        SCOPED_TRACE(tabla);
        // The strongest squad aims the highest, and no stronger squad is asked for less than a
        // weaker one.
        EXPECT_EQ(clubes.front().nivel, mejor);
        for (std::size_t i = 1; i < clubes.size(); ++i)
            if (clubes[i].media < clubes[i - 1].media)
                EXPECT_GE(clubes[i].nivel, clubes[i - 1].nivel) << clubes[i].id;
        // Every objective the league has is set for some club: the title for a few, staying up for
        // the weaker part of the league, never for all of it.
        EXPECT_EQ(static_cast<int>(niveles.size()), l.objetivos);
        EXPECT_EQ(mejor, liga->GetNivelPorPorcentaje(100));
        EXPECT_GE(aspirantes, 1);
        EXPECT_LE(aspirantes, 4);
        EXPECT_GE(permanencia, 3);
        EXPECT_LE(2 * permanencia, static_cast<int>(clubes.size()) + 2);
    }
}

}  // namespace
