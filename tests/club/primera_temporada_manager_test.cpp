// A new manager's first season in manager mode (the full manager, not the coach) with the game's
// default options (the career on), on the small sample world of every country: he takes a club as
// a new game gives it to him, the season starts as the season loop starts it, and before each of
// his club's matches his hub judges him as it does on opening (the board's and the fans'
// dismissals and their warnings). A club that meets its board's objective keeps him through the
// season; one far below it dismisses him. The measuring case plays the season with the quick
// simulation's own results and prints, after each league match, the fans' and the board's
// confidence, the club's place and its run of failed objective checks, and the matchday and notice
// of a dismissal. Seeds, clubs (indices in the league) and the league (its id) with
//     KLB_SONDA_SEMILLAS=1,2,3 KLB_SONDA_CLUBES=8 KLB_SONDA_LIGA=1012 build/tests/tests/test_club
//       --gtest_filter='*PrimeraTemporadaManager*'
// (docs/measuring.md, "A manager's first season").
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "club/humanoequipoclub.h"
#include "club/juiciodirectiva.h"
#include "competitions/competicion.h"
#include "competitions/listacompeticiones.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/enlaceclub.h"
#include "core/equipo.h"
#include "core/fechasconvocatoria.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "core/plantillasavisos.h"
#include "platform/win/crt.h"
#include "tools/notices/avisosmuestra.h"
#include "tools/paginaclasif/diajuego.h"
#include "comun/lista_entorno.h"
#include "comun/opciones_temporadas.h"
#include "patron_resultados.h"
#include "sonda_manager_quieto.h"
#include "temporadas_todos_paises.h"

namespace {

constexpr int32_t kBundesliga = 1012;

// What the hub did on its visits: the first dismissal's notice, and the warnings it posted.
int s_nMotivo = 0;
int s_nAvisos = 0;

// The hub's visit before a match of the club, as the hub judges him when it opens.
void VisitaHub(CEquipo* equipo, int)
{
    if (!equipo || !equipo->GetManager() || s_nMotivo != 0)
        return;
    if (const int motivo = MotivoDespidoDirectiva(*equipo); motivo != 0) {
        s_nMotivo = motivo;
        CContextoJuego::m_pListaManagers->DespedirManager(static_cast<int>(equipo->GetIndiceManager()));
        return;
    }
    if (AvisarConfianzasBajas(*equipo))
        ++s_nAvisos;
}

struct CFilaManager {
    int jornada = 0;    // the club's league matches played
    int aficion = 0;    // the fans' confidence after it
    int directiva = 0;  // the board's
    int puesto = 0;     // the club's place, 1 the top
    int fallados = 0;   // the failed objective checks running
};

struct CTemporadaManager1 {
    uint32_t club = 0;
    int rivales = 0;         // the clubs of its league, itself among them
    int nivel = 0;           // the club's division level
    std::vector<CFilaManager> filas;
    bool despedido = false;
    int despido = 0;         // the league matches he had led it in when he was dismissed
    int motivo = 0;          // its notice
    int avisos = 0;          // the low-confidence warnings posted
    int puesto = 0;          // the club's place at the end or when he left
    bool cumplido = false;   // the board's objective met at the end
    bool fallado = false;    // the board's objective missed at the end
};

class PrimeraTemporadaManager : public PruebaTemporadasTodosLosPaises {
protected:
    void SetUp() override
    {
        PruebaTemporadasTodosLosPaises::SetUp();
        CPatronResultados::Instalar(nullptr);
        s_nMotivo = 0;
        s_nAvisos = 0;
        EnlaceClub().m_pBucleNavegacion = &VisitaHub;
    }
    void TearDown() override
    {
        EnlaceClub().m_pBucleNavegacion = nullptr;
        CPatronResultados::Quitar();
        PruebaTemporadasTodosLosPaises::TearDown();
    }

    // A new manager-mode game from `semilla` whose one human manager takes the club at `indice` of
    // the league `idLiga`, then its first season played until it ends or he is dismissed.
    CTemporadaManager1 Jugar(uint32_t semilla, int indice, int32_t idLiga)
    {
        CTemporadaManager1 r;
        // The game's defaults: the career on, the manager the full manager.
        CCompeticion* liga = nullptr;
        CEquipo* club = NuevaPartidaDeSonda(semilla, idLiga, indice, false, true, liga);
        if (!liga)
            return r;
        if (!club || !ManagerQuietoEn(*club, "NUEVO")) {
            ADD_FAILURE() << "no office for the club";
            return r;
        }
        r.club = club->m_nId;
        r.rivales = liga->GetNumEquiposGrupo(std::max(0, liga->GetGrupoDeEquipo(club->m_nId)));

        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        CNXDate& fecha = EmpezarTemporada();
        equipos.NuevaTemporada();
        equipos.m_bTemporadaEnCurso = 1;
        r.nivel = static_cast<int>(club->m_nNivel);
        CFilaManager fila;
        for (int dia = 0; dia < 400; ++dia) {
            JugarDiaComoElJuego(fecha);
            equipos.ActualizarEntrenamientos();
            const int jugados = liga->GetPartidosJugados(club->m_nId);
            if (const CManager* m = club->GetManager(); m && jugados > fila.jornada) {
                fila.jornada = jugados;
                fila.aficion = m->m_nConfianzaPublico;
                fila.directiva = m->m_nConfianzaDirectiva;
                fila.puesto = liga->GetPosicion(club->m_nId) + 1;
                fila.fallados = club->m_pOficina ? club->m_pOficina->m_nObjetivosFallados : 0;
                r.filas.push_back(fila);
            }
            if (s_nMotivo != 0) {
                // The hub dismissed him before the day's match, with the club where the last
                // match he led left it.
                r.despedido = true;
                r.despido = fila.jornada;
                r.motivo = s_nMotivo;
                r.puesto = fila.puesto;
                break;
            }
            if (Lista().TodasTerminadas(fecha))
                break;
            fecha.SumarDias(1);
        }
        r.avisos = s_nAvisos;
        if (!r.despedido)
            r.puesto = liga->GetPosicion(club->m_nId) + 1;
        r.cumplido = liga->ObjetivoCumplido(club->m_nId);
        r.fallado = liga->ObjetivoFallado(club->m_nId);
        return r;
    }

    static void Imprimir(uint32_t semilla, int indice, const CTemporadaManager1& t)
    {
        std::printf("seed %u, club %u (index %d, division level %d, %d clubs): %s, place %d, objective %s, "
                    "%d warnings\n",
                    semilla, t.club, indice, t.nivel, t.rivales,
                    t.despedido ? ("dismissed (" + std::to_string(t.motivo) + ") after league match " +
                                   std::to_string(t.despido))
                                      .c_str()
                                : "kept",
                    t.puesto, t.cumplido ? "met" : (t.fallado ? "missed" : "open"), t.avisos);
        std::printf("  md fans board place failed\n");
        for (const CFilaManager& f : t.filas)
            std::printf("  %2d %4d %5d %5d %6d\n", f.jornada, f.aficion, f.directiva, f.puesto, f.fallados);
    }
};

struct CCasoManager {
    const char* patron;
    int indice;
    bool despedido;
    bool sinAvisos;  // kept without a warning that the fans or the board lose patience
    const char* que;
};

class PrimeraTemporadaManagerPatron : public PrimeraTemporadaManager,
                                      public ::testing::WithParamInterface<CCasoManager> {};

// A mid-table club that wins, draws and loses in turn keeps its new manager through the season,
// never warned that the fans or the board are losing patience; one that scrapes along with more
// defeats than wins and ends mid-table keeps him too (its fans grow restless). One that loses
// three matches in four and draws the fourth sinks to the bottom, and he is dismissed before the
// season's middle.
TEST_P(PrimeraTemporadaManagerPatron, UnClubQueCumpleLeConservaYUnoMuyPorDebajoLeDespide)
{
    const CCasoManager& c = GetParam();
    CPatronResultados::s_pPatron = c.patron;
    const CTemporadaManager1 t = Jugar(7, c.indice, kBundesliga);
    Imprimir(7, c.indice, t);
    ASSERT_NE(t.club, 0u);
    const int jornadas = 2 * (t.rivales - 1);
    const CManager& manager = (*CContextoJuego::m_pListaManagers)[0];
    if (!c.despedido) {
        ASSERT_FALSE(t.fallado) << "the pattern missed the board's objective at place " << t.puesto;
        EXPECT_FALSE(t.despedido) << "dismissed (" << t.motivo << ") with the club at place " << t.puesto;
        ASSERT_FALSE(t.filas.empty());
        EXPECT_EQ(t.filas.back().jornada, jornadas) << "the season was not played out";
        EXPECT_EQ(manager.m_nEquipo, t.club);
        if (c.sinAvisos) {
            EXPECT_EQ(t.avisos, 0) << "warned with the club at place " << t.puesto;
        }
    } else {
        ASSERT_TRUE(t.despedido) << "kept with the club at place " << t.puesto;
        EXPECT_LE(t.despido, jornadas / 2) << "dismissed only in the season's second half";
        EXPECT_GE(t.puesto, t.rivales - 3) << "dismissed with the club above the bottom four";
        EXPECT_EQ(manager.m_nEquipo, CManager::kSinEquipo);
    }
}

INSTANTIATE_TEST_SUITE_P(Patrones, PrimeraTemporadaManagerPatron,
                         ::testing::Values(CCasoManager{"GEP", 10, false, true, "turns"},
                                           CCasoManager{"EPGEGPPE", 10, false, false, "scraping"},
                                           CCasoManager{"PPPE", 10, true, false, "mid_table_sinking"}),
                         [](const ::testing::TestParamInfo<CCasoManager>& i) { return std::string(i.param.que); });

// What a manager's eleven loses in the quick match by his players' fit to the club's tactic: the
// sum of their fits (CJugador::GetAdaptacionTactica), and how much of it a better choice of each
// player's listed positions would have spared, on the hub's visit before each match.
int s_nAjusteOnce = 0;
int s_nAjusteEvitable = 0;

void AjusteAntesDelPartido(CEquipo* equipo, int)
{
    if (!equipo || !equipo->m_pOficina)
        return;
    for (CJugador* j : equipo->m_aPlantilla) {
        if (j->m_nHueco < 2 || j->m_nHueco > 11)
            continue;
        const int ajuste = j->GetAdaptacionTactica(equipo);
        const uint8_t dado = j->m_nPosicion;
        int mejor = ajuste;
        for (uint8_t p : j->m_aPosiciones) {
            if (p >= 18)
                break;
            j->m_nPosicion = p;
            mejor = std::min(mejor, j->GetAdaptacionTactica(equipo));
        }
        j->m_nPosicion = dado;
        s_nAjusteOnce += ajuste;
        s_nAjusteEvitable += ajuste - mejor;
    }
}

class PrimeraTemporadaManagerFuerza : public PrimeraTemporadaManager {
public:
    // A season of France 1's club of index 12 from `semilla` with every club computer-run, or with
    // the game's one human manager at it who leaves his line-up to the game (the hub's visit only
    // looks at his eleven: he is never dismissed, and the season is played out): the club's points
    // at the end.
    int Puntos(uint32_t semilla, bool humano)
    {
        // Each season is a new game's: no manager and no competition of the last one.
        CContextoJuego::m_pListaManagers->RemoveAll();
        BorrarTodasCompeticiones();
        CCompeticion* liga = nullptr;
        CEquipo* club = NuevaPartidaDeSonda(semilla, kFrancia1, 12, false, true, liga);
        if (!liga || !club)
            return -1;
        if (humano && !ManagerQuietoEn(*club, "NUEVO")) {
            ADD_FAILURE() << "no office for the club";
            return -1;
        }
        const uint32_t id = club->m_nId;
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        CNXDate& fecha = EmpezarTemporada();
        equipos.NuevaTemporada();
        equipos.m_bTemporadaEnCurso = 1;
        for (int dia = 0; dia < 400; ++dia) {
            JugarDiaComoElJuego(fecha);
            equipos.ActualizarEntrenamientos();
            if (Lista().TodasTerminadas(fecha))
                break;
            fecha.SumarDias(1);
        }
        return liga->GetPuntosEnJornada(0, id, liga->GetNumJornadas(0) - 1);
    }
    static constexpr int32_t kFrancia1 = 1010;
};

// A new manager who never touches the line-up fields the eleven the computer would, and it plays as
// well: his players take the listed positions that fit their slots, and a season of his club scores
// like the same club's computer-run season of the same seed. Over twenty seeds the computer-run club
// makes some 40 points a season on average, from 28 to 57; a season's points differ by some 11 from
// one run of a seed to another, so the mean of twenty runs by some 2.5: the managed club's mean may
// lie 5 points below (a win and two draws) and no more. Dividing each misfit player's strength by
// his fit plus one, the managed club made 8 points fewer (31.7 against 39.7).
TEST_F(PrimeraTemporadaManagerFuerza, ElOnceAutomaticoJuegaComoElDelOrdenador)
{
    EnlaceClub().m_pBucleNavegacion = &AjusteAntesDelPartido;
    s_nAjusteOnce = 0;
    s_nAjusteEvitable = 0;
    constexpr uint32_t kSemillas = 20;
    int ordenador = 0, manager = 0;
    for (uint32_t semilla = 1; semilla <= kSemillas; ++semilla) {
        const int o = Puntos(semilla, false);
        const int m = Puntos(semilla, true);
        std::printf("seed %u: computer-run %d points, managed %d\n", semilla, o, m);
        ASSERT_GE(o, 0);
        ASSERT_GE(m, 0);
        ordenador += o;
        manager += m;
    }
    EXPECT_EQ(s_nAjusteEvitable, 0) << "of the eleven's fits " << s_nAjusteOnce << ", " << s_nAjusteEvitable
                                    << " a position of the players' lists would have spared";
    EXPECT_GE(manager, ordenador - kSemillas * 5) << "the managed club's mean " << manager / double{kSemillas}
                                          << " points against the computer-run club's " << ordenador / double{kSemillas};
}

class PrimeraTemporadaManagerMedida : public PrimeraTemporadaManager,
                                      public ::testing::WithParamInterface<CCasoSonda> {};

// The season with the results it is played to. A dismissal leaves the manager without a club; a
// manager kept to the season's end led his club in every league match.
TEST_P(PrimeraTemporadaManagerMedida, LaPrimeraTemporadaConSusResultados)
{
    const CCasoSonda caso = GetParam();
    const CTemporadaManager1 t = Jugar(caso.semilla, caso.club, caso.liga);
    Imprimir(caso.semilla, caso.club, t);
    ASSERT_NE(t.club, 0u);
    const CManager& manager = (*CContextoJuego::m_pListaManagers)[0];
    if (t.despedido) {
        EXPECT_EQ(manager.m_nEquipo, CManager::kSinEquipo);
    } else {
        EXPECT_EQ(manager.m_nEquipo, t.club);
        ASSERT_FALSE(t.filas.empty());
        EXPECT_EQ(t.filas.back().jornada, 2 * (t.rivales - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Semillas, PrimeraTemporadaManagerMedida, ::testing::ValuesIn(CasosSonda(kBundesliga, 7, 10)),
                         [](const ::testing::TestParamInfo<CCasoSonda>& i) { return NombreCasoSonda(i.param); });

}  // namespace
