// A manager who answers nothing for a season at Spanish first-division clubs of the sample world:
// what his squad and his stands go through (tests/club/sonda_manager_quieto.h). Every case prints
// its rows; more seeds and clubs than the defaults are measured with
//     KLB_SONDA_SEMILLAS=7,8,9 KLB_SONDA_CLUBES=0,4,8,12 build/tests/tests/test_club --gtest_filter='*ManagerQuieto*'
// (docs/measuring.md, "A manager who answers nothing").
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "competitions/competicion.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/fechasconvocatoria.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "core/plantillasavisos.h"
#include "tools/notices/avisosmuestra.h"
#include "platform/win/crt.h"
#include "comun/lista_entorno.h"
#include "comun/opciones_temporadas.h"
#include "sonda_manager_quieto.h"
#include "temporadas_todos_paises.h"

namespace {

constexpr uint32_t kPrimeraEspana = 1000;

struct CCasoQuieto {
    uint32_t semilla;
    int club;  // index in the league's clubs, -1 every club computer-run
};

std::vector<CCasoQuieto> CasosQuietos()
{
    std::vector<CCasoQuieto> casos;
    for (int s : ListaDelEntorno("KLB_SONDA_SEMILLAS", {7}))
        for (int c : ListaDelEntorno("KLB_SONDA_CLUBES", {-1, 0, 4, 8, 12}))
            casos.push_back({static_cast<uint32_t>(s), c});
    return casos;
}

class ManagerQuieto : public PruebaTemporadasTodosLosPaises, public ::testing::WithParamInterface<CCasoQuieto> {
protected:
    CTemporadaQuieta Jugar(std::map<uint32_t, int>& puestos)
    {
        const CCasoQuieto caso = GetParam();
        klb_srand(caso.semilla);
        EXPECT_TRUE(CargarBaseDatos());
        EXPECT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
        // The office files only the notices it has templates for.
        CrearPlantillasMuestra(*CContextoJuego::m_pPlantillasAvisos);
        OpcionesTemporadasSinVer();
        // The hub will not go on with a line-up that holds a player who cannot play: the manager
        // takes the automatic line-up it offers.
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_ALINEACION_AUTOMATICA, 1);
        Lista().CrearCompeticionesPartida();
        CCompeticion* liga = Lista().Buscar(kPrimeraEspana);
        EXPECT_NE(liga, nullptr);
        CEquipo* club = nullptr;
        if (liga && caso.club >= 0) {
            club = CContextoJuego::m_pListaEquipos->GetEquipo(liga->GetEquipo(caso.club));
            EXPECT_NE(club, nullptr);
            if (club) {
                EXPECT_TRUE(ManagerQuietoEn(*club, "QUIETO"));
            }
        }
        CContextoJuego::m_pListaEquipos->IniciarTemporada();
        Lista().PrimeraFecha(*CContextoJuego::m_pFechaActual);
        return JugarTemporadaQuieta(club, kPrimeraEspana, &puestos);
    }
};

void Imprimir(const CCasoQuieto& caso, const CTemporadaQuieta& t, const std::map<uint32_t, int>& puestos)
{
    if (caso.club < 0) {
        std::printf("seed %u, every club computer-run: final places", caso.semilla);
        for (const auto& [id, p] : puestos)
            std::printf(" %u:%d", id, p);
        std::printf("\n");
        return;
    }
    std::printf("seed %u, club %u (index %d): final place %d, dismissed at matchday %d (%d)\n", caso.semilla,
                t.club, caso.club, t.puestoFinal, t.despido, t.motivo);
    std::printf("  md squad left sold clause fans board place skill\n");
    for (const CFilaQuieto& f : t.filas)
        std::printf("  %2d %5d %4d %4d %6d %4d %5d %5d %5d\n", f.jornada, f.plantilla, f.salidas, f.ventas, f.clausulas,
                    f.aficion, f.directiva, f.puesto, f.media);
    for (const CSalidaQuieto& s : t.salidas)
        std::printf("  left: player %u on day %d (told on day %d) for %u, fee %.0f, clause %.0f, %d years left\n",
                    s.jugador, s.dia, s.aviso, s.destino, s.importe, s.clausula, s.anos);
}

// What a manager who answers nothing may expect: his squad trained by his staff; no player leaves
// it during the season but by a fee that pays his release clause, his club told of the bid a week
// before at least; and, unless his club sinks to the bottom three, he keeps his post to the
// season's middle.
TEST_P(ManagerQuieto, LaTemporadaDeUnManagerQueNoContesta)
{
    std::map<uint32_t, int> puestos;
    const CTemporadaQuieta t = Jugar(puestos);
    Imprimir(GetParam(), t, puestos);
    if (GetParam().club < 0)
        return;
    ASSERT_FALSE(t.filas.empty()) << "the club played no league match";
    // His staff train the squad while he plans nothing: it keeps its skill through the season (an
    // untrained squad loses some 11 points of its mean by the end).
    EXPECT_GE(t.filas.back().media, t.filas.front().media - 4)
        << "the squad's mean skill fell from " << t.filas.front().media << " to " << t.filas.back().media;
    for (const CSalidaQuieto& s : t.salidas) {
        SCOPED_TRACE(testing::Message() << "player " << s.jugador << " left on day " << s.dia << " for " << s.destino);
        EXPECT_GT(s.importe, 0.0f) << "he left for nothing";
        EXPECT_GE(s.importe, s.clausula) << "he left for less than his release clause";
        EXPECT_GE(s.aviso, 0) << "his club was never told of the bid";
        if (s.aviso >= 0) {
            EXPECT_GE(s.dia - s.aviso, 7) << "his club was told of the bid too late to act";
        }
    }
    // A double round-robin: two matchdays a rival.
    const int clubes = t.jornadas / 2 + 1;
    // The fans' and the board's patience runs out over weeks: a club that sank to the bottom three
    // and climbed a place or two since may still cost him his post.
    if (t.despido != 0 && t.despido < t.jornadas / 2) {
        const CFilaQuieto* f = nullptr;
        int peor = 0;
        for (const CFilaQuieto& g : t.filas) {
            if (g.jornada > t.despido)
                break;
            peor = std::max(peor, g.puesto);
            if (g.jornada == t.despido)
                f = &g;
        }
        ASSERT_NE(f, nullptr);
        EXPECT_GE(peor, clubes - 2) << "dismissed (" << t.motivo << ") at matchday " << t.despido << " of "
                                    << t.jornadas << " in place " << f->puesto << ", never lower than " << peor;
    }
}

INSTANTIATE_TEST_SUITE_P(Sonda, ManagerQuieto, ::testing::ValuesIn(CasosQuietos()),
                         [](const ::testing::TestParamInfo<CCasoQuieto>& i) {
                             return "semilla" + std::to_string(i.param.semilla) + "_club" +
                                    (i.param.club < 0 ? std::string("ninguno") : std::to_string(i.param.club));
                         });

}  // namespace
