// A new coach's first season in coach mode, on the small sample world of every country: he signs for
// a Spanish first-division club as the new game's contract makes him its coach (his rating and score
// the club's level), the season starts as the season loop starts it, and after every match his
// results are judged. A club that plays to its standing and meets its board's objective keeps him
// through the season; one that sinks far below it dismisses him. The measuring case plays the season
// with the quick simulation's own results and prints the matchday of a dismissal; more seeds and
// clubs than the defaults with
//     KLB_SONDA_SEMILLAS=1,2,3 KLB_SONDA_CLUBES=4,10 build/tests/tests/test_club --gtest_filter='*PrimeraTemporada*'
// and another league (its id; of a league in groups, the clubs' indices run over every group) with
// KLB_SONDA_LIGA
// (docs/measuring.md, "A coach's first season").
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "competitions/competicion.h"
#include "competitions/enlacepartido.h"
#include "competitions/listacompeticiones.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/enlaceclub.h"
#include "core/enlacecompeticiones.h"
#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/fechasconvocatoria.h"
#include "core/listaentrenadores.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "core/plantillasavisos.h"
#include "platform/win/crt.h"
#include "texts/tx_entrenad.h"
#include "tools/notices/avisosmuestra.h"
#include "tools/paginaclasif/diajuego.h"
#include "comun/lista_entorno.h"
#include "comun/opciones_temporadas.h"
#include "patron_resultados.h"
#include "temporadas_todos_paises.h"

namespace {

constexpr int32_t kPrimeraEspana = 1000;

// The messages the club model showed him: the board's warnings and the dismissal.
std::vector<std::string> s_aMensajes;

bool EsDespido(const std::string& texto)
{
    return texto.rfind(tx_entrenad::TX_MODO_ENTRENADOR_DESPIDO, 0) == 0;
}

int Despidos()
{
    return static_cast<int>(std::count_if(s_aMensajes.begin(), s_aMensajes.end(), EsDespido));
}

// A dismissal told once, as the last message, after the board's warning on an earlier match.
void ComprobarDespidoAvisado()
{
    EXPECT_EQ(Despidos(), 1) << "the dismissal was not told once";
    ASSERT_FALSE(s_aMensajes.empty());
    EXPECT_TRUE(EsDespido(s_aMensajes.back())) << "a message came after the dismissal";
    EXPECT_GE(s_aMensajes.size(), 2u) << "dismissed without the board's warning before";
    if (s_aMensajes.size() >= 2)
        EXPECT_FALSE(EsDespido(s_aMensajes.front()));
}

// What the first season left of him.
struct CPrimeraTemporada {
    uint32_t club = 0;
    int nivel = 0;             // the club's level when he signed
    int valor = 0;             // its squad's mean value then
    int valorRivales = 0;      // the mean of its league rivals' squads' values then
    int rivales = 0;           // the clubs of its league (or of its group), itself among them
    int jornadas = 0;          // league matches he led it in
    int despido = 0;           // the league match after which he was dismissed, 0 none
    int puesto = 0;            // the club's place when the season ended or he left, 1 the top
    bool cumplido = false;     // the board's objective met at the end
    bool fallado = false;      // the board's objective missed at the end
    float puntuacion = 0.0f;   // his score before the last match, or at the end while he stayed
    float referencia = 0.0f;   // the score his job started from
};

class PrimeraTemporadaEntrenador : public PruebaTemporadasTodosLosPaises {
protected:
    void SetUp() override
    {
        PruebaTemporadasTodosLosPaises::SetUp();
        CPatronResultados::Instalar(nullptr);
        s_aMensajes.clear();
        EnlaceClub().m_pMensaje = [](const char* texto) { s_aMensajes.emplace_back(texto); };
    }
    void TearDown() override
    {
        CPatronResultados::Quitar();
        EnlaceClub().m_pMensaje = nullptr;
        PruebaTemporadasTodosLosPaises::TearDown();
    }

    // A new coach-mode game from `semilla` whose one human manager signs for the club at `indice`
    // of the league `idLiga` (the Spanish first division by default; of a league in groups, the
    // index runs over every group's clubs), then its first season played until it ends or he is
    // dismissed.
    CPrimeraTemporada Jugar(uint32_t semilla, int indice, int32_t idLiga = kPrimeraEspana)
    {
        CPrimeraTemporada r;
        CCompeticion* liga = nullptr;
        CEquipo* club = NuevaPartidaDeSonda(semilla, idLiga, indice, true, false, liga);
        if (!club)
            return r;
        r.club = club->m_nId;
        const int grupo = std::max(0, liga->GetGrupoDeEquipo(club->m_nId));
        r.rivales = liga->GetNumEquiposGrupo(grupo);

        // The new game's contract: a coach record of his own joins the coach table and takes the
        // club, with the club's level as his rating and his score.
        CManager* manager = CContextoJuego::m_pListaManagers->Add();
        std::snprintf(manager->m_szNombre, sizeof manager->m_szNombre, "%s", "NUEVO");
        auto* entrenador = new CEntrenador();
        entrenador->SetNombre("NUEVO");
        CContextoJuego::m_pListaEntrenadores->AnadirCreado(entrenador);
        manager->m_pEntrenador = entrenador;
        if (club->m_pEntrenador)
            club->m_pEntrenador->Dejar();
        entrenador->IncorporarManager(club, 0);
        EXPECT_NE(club->m_pOficina, nullptr);
        r.nivel = club->CalcularNivel() & 0xFF;
        r.valor = club->GetValorMedio();
        int suma = 0, rivales = 0;
        for (int i = 0; i < r.rivales; ++i)
            if (const CEquipo* e = CContextoJuego::m_pListaEquipos->GetEquipo(liga->GetEquipoGrupo(grupo, i));
                e && e != club) {
                suma += e->GetValorMedio();
                ++rivales;
            }
        r.valorRivales = rivales ? suma / rivales : 0;
        entrenador->m_fValoracion = static_cast<float>(r.nivel);
        entrenador->m_fPuntuacion = static_cast<float>(r.nivel);

        // The season's start as the season loop makes it, then its days.
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        CNXDate& fecha = EmpezarTemporada();
        equipos.NuevaTemporada();
        CContextoJuego::m_pListaEntrenadores->FinTemporada();
        equipos.m_bTemporadaEnCurso = 1;
        int partidos = 0;
        for (int dia = 0; dia < 400; ++dia) {
            const uint32_t antes = entrenador->m_nPartidos;
            JugarDiaComoElJuego(fecha);
            equipos.ActualizarEntrenamientos();
            if (entrenador->m_nPartidos != antes)
                partidos = liga->GetPartidosJugados(club->m_nId);
            if (!club->m_pOficina || club->m_pEntrenador != entrenador) {
                r.despido = partidos;
                break;
            }
            r.puntuacion = entrenador->m_fPuntuacion;
            r.referencia = entrenador->m_fReferencia;
            if (Lista().TodasTerminadas(fecha))
                break;
            fecha.SumarDias(1);
        }
        r.jornadas = partidos;
        r.puesto = liga->GetPosicion(club->m_nId) + 1;
        r.cumplido = liga->ObjetivoCumplido(club->m_nId);
        r.fallado = liga->ObjetivoFallado(club->m_nId);
        return r;
    }

    static void Imprimir(uint32_t semilla, int indice, const CPrimeraTemporada& t)
    {
        std::printf("seed %u, club %u (index %d, level %d, squad %d, rivals %d): %d league matches, %s, place %d, "
                    "objective %s, score %.2f from %.2f\n",
                    semilla, t.club, indice, t.nivel, t.valor, t.valorRivales, t.jornadas,
                    t.despido ? ("dismissed after league match " + std::to_string(t.despido)).c_str() : "kept",
                    t.puesto, t.cumplido ? "met" : (t.fallado ? "missed" : "open"), t.puntuacion, t.referencia);
    }
};

struct CCasoPatron {
    const char* patron;
    int indice;
    bool despedido;
    const char* que;
};

class PrimeraTemporadaPatron : public PrimeraTemporadaEntrenador,
                               public ::testing::WithParamInterface<CCasoPatron> {};

// A mid-table club that wins, draws and loses in turn (or scrapes along with more defeats than wins)
// ends the season in the table's middle with its objective not missed: its new coach is never
// dismissed. A club that loses three matches in four and draws the fourth sinks to the bottom: its
// coach is dismissed, mostly before the season's middle, and told so once.
TEST_P(PrimeraTemporadaPatron, UnClubQueCumpleLeConservaYUnoMuyPorDebajoLeDespide)
{
    const CCasoPatron& c = GetParam();
    CPatronResultados::s_pPatron = c.patron;
    const CPrimeraTemporada t = Jugar(7, c.indice);
    Imprimir(7, c.indice, t);
    ASSERT_NE(t.club, 0u);
    const int jornadas = 2 * (t.rivales - 1);
    const CManager& manager = (*CContextoJuego::m_pListaManagers)[0];
    if (!c.despedido) {
        ASSERT_FALSE(t.fallado) << "the pattern missed the board's objective at place " << t.puesto;
        EXPECT_EQ(t.despido, 0) << "dismissed with the club at place " << t.puesto << ", score " << t.puntuacion
                                << " from " << t.referencia;
        EXPECT_EQ(t.jornadas, jornadas) << "the season was not played out";
        EXPECT_EQ(manager.m_nEquipo, t.club);
        EXPECT_TRUE(s_aMensajes.empty()) << "warned or told: " << s_aMensajes.front();
    } else {
        // The week the board's patience runs out is a draw of its own, and moves with everything
        // drawn before it: the matchday is judged over eight seeds' seasons, each dismissing him and
        // telling him once, most of them before the season's middle.
        std::vector<int> despidos;
        for (uint32_t semilla : {7u, 1u, 2u, 3u, 4u, 5u, 6u, 8u}) {
            SCOPED_TRACE(semilla);
            CPrimeraTemporada u = t;
            if (semilla != 7) {
                TearDown();
                SetUp();
                CPatronResultados::s_pPatron = c.patron;
                u = Jugar(semilla, c.indice);
                Imprimir(semilla, c.indice, u);
            }
            ASSERT_NE(u.despido, 0) << "kept with the club at place " << u.puesto << ", score " << u.puntuacion
                                    << " from " << u.referencia;
            EXPECT_EQ((*CContextoJuego::m_pListaManagers)[0].m_nEquipo, CManager::kSinEquipo);
            ComprobarDespidoAvisado();
            despidos.push_back(u.despido);
        }
        std::sort(despidos.begin(), despidos.end());
        EXPECT_LE(despidos[despidos.size() / 2], jornadas / 2) << "dismissed mostly in the season's second half";
    }
}

INSTANTIATE_TEST_SUITE_P(Patrones, PrimeraTemporadaPatron,
                         ::testing::Values(CCasoPatron{"GEP", 9, false, "turns"},
                                           CCasoPatron{"EPGEGPPE", 9, false, "scraping"},
                                           CCasoPatron{"PPPE", 9, true, "mid_table_sinking"},
                                           CCasoPatron{"PPPE", 2, true, "strong_club_sinking"}),
                         [](const ::testing::TestParamInfo<CCasoPatron>& i) { return std::string(i.param.que); });

class PrimeraTemporadaMedida : public PrimeraTemporadaEntrenador,
                               public ::testing::WithParamInterface<CCasoSonda> {};

// The season with the results it is played to. A dismissal leaves the manager without a club, his
// office gone and the club with another coach, told to him once; a coach kept to the season's end
// led his club in every league match.
TEST_P(PrimeraTemporadaMedida, LaPrimeraTemporadaConSusResultados)
{
    const CCasoSonda caso = GetParam();
    const CPrimeraTemporada t = Jugar(caso.semilla, caso.club, caso.liga);
    Imprimir(caso.semilla, caso.club, t);
    ASSERT_NE(t.club, 0u);
    const CEquipo* club = CContextoJuego::m_pListaEquipos->GetEquipo(t.club);
    const CManager& manager = (*CContextoJuego::m_pListaManagers)[0];
    if (t.despido) {
        EXPECT_EQ(club->m_pOficina, nullptr);
        EXPECT_EQ(manager.m_nEquipo, CManager::kSinEquipo);
        EXPECT_NE(club->m_pEntrenador, manager.m_pEntrenador);
        ComprobarDespidoAvisado();
    } else {
        EXPECT_NE(club->m_pOficina, nullptr);
        EXPECT_EQ(manager.m_nEquipo, t.club);
        EXPECT_GE(t.jornadas, 2 * (t.rivales - 1));
        EXPECT_EQ(Despidos(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Semillas, PrimeraTemporadaMedida, ::testing::ValuesIn(CasosSonda(kPrimeraEspana, 7, 9)),
                         [](const ::testing::TestParamInfo<CCasoSonda>& i) { return NombreCasoSonda(i.param); });

}  // namespace
