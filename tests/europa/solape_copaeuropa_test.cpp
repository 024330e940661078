// The champions' cup across a late season change: when the season changes after the first date of
// its qualifying rounds (late July, as with a summer tournament still under way), its whole next
// calendar moves past the day of the change by whole weeks, and the next season plays every match
// of the cup once, on the moved dates.
#include <map>
#include <set>

#include "comun/temporadas_mundo.h"
#include "competitions/entorno.h"
#include "competitions/europa/copaeuropa.h"
#include "competitions/fabrica.h"
#include "competitions/temporada.h"
#include "core/cargabasedatos.h"
#include "platform/win/crt.h"
#include "uefa_comun.h"

namespace {

std::string TextoFechaSolape(const CNXDate& d)
{
    return std::to_string(d.GetDay()) + "/" + std::to_string(d.GetMonth()) + "/" + std::to_string(d.GetYear());
}

class SolapeCopaEuropa : public PruebaCopasUEFA {};

TEST_F(SolapeCopaEuropa, UnCambioTardioMueveTodoElCalendarioPorSemanasEnteras)
{
    // Season 1 puts the first qualifying leg of 26 July 2000 (a Wednesday) on 25 July 2001; the day
    // of the change decides how many whole weeks every date of the cup moves.
    const std::pair<CNXDate, int> casos[] = {
        {CNXDate(24, 7, 2001), 0},  // before the first date: the built-in calendar
        {CNXDate(25, 7, 2001), 0},  // on it
        {CNXDate(26, 7, 2001), 1},  // a day after: a week
        {CNXDate(1, 8, 2001), 1},   // exactly a week after
        {CNXDate(9, 8, 2001), 3},   // fifteen days after: three weeks
    };
    for (const auto& [cambio, semanas] : casos) {
        SCOPED_TRACE(TextoFechaSolape(cambio));
        Lista().BorrarTodas();
        ASSERT_TRUE(AnadirPorIds({5002, 5000, 5001, 5003}));
        ASSERT_TRUE(Lista().Inicializar());
        auto* europa = dynamic_cast<CCopaEuropa*>(Lista().Buscar(CCopaEuropa::kId));
        ASSERT_NE(europa, nullptr);
        ASSERT_TRUE(Lista().CambioTemporada(cambio));
        ASSERT_EQ(Lista().GetTemporada(), 1);
        const int d = 7 * semanas;
        // The season-1 dates (built-in ones a year less a day on), then the weeks of the overlap.
        auto movida = [d](int dia, int mes, int ano) {
            CNXDate f(dia, mes, ano);
            f.SumarDias(d);
            return f;
        };
        const CNXDate ida[CCopaEuropa::kNumRondas] = {movida(25, 7, 2001), movida(7, 8, 2001), CNXDate(),
                                                       CNXDate(),           movida(2, 4, 2002), movida(30, 4, 2002),
                                                       movida(22, 5, 2002)};
        const CNXDate vuelta[CCopaEuropa::kNumRondas] = {movida(1, 8, 2001), movida(21, 8, 2001), CNXDate(),
                                                          CNXDate(),          movida(16, 4, 2002), movida(7, 5, 2002),
                                                          CNXDate()};
        const CNXDate grupos1[CCopaEuropa::kNumJornadas] = {movida(11, 9, 2001),  movida(18, 9, 2001),
                                                             movida(25, 9, 2001),  movida(16, 10, 2001),
                                                             movida(23, 10, 2001), movida(6, 11, 2001)};
        const CNXDate grupos2[CCopaEuropa::kNumJornadas] = {movida(20, 11, 2001), movida(4, 12, 2001),
                                                             movida(12, 2, 2002),  movida(19, 2, 2002),
                                                             movida(5, 3, 2002),   movida(12, 3, 2002)};
        for (int r = 0; r < CCopaEuropa::kNumRondas; ++r) {
            EXPECT_TRUE(europa->m_FechasIda[r] == ida[r]) << r << ": " << TextoFechaSolape(europa->m_FechasIda[r]);
            EXPECT_TRUE(europa->m_FechasVuelta[r] == vuelta[r])
                << r << ": " << TextoFechaSolape(europa->m_FechasVuelta[r]);
        }
        for (int j = 0; j < CCopaEuropa::kNumJornadas; ++j) {
            EXPECT_TRUE(europa->m_FechasLiguilla1[j] == grupos1[j]) << j;
            EXPECT_TRUE(europa->m_FechasLiguilla2[j] == grupos2[j]) << j;
        }
        // Weekdays kept, and nothing of the new edition before the day of the change.
        EXPECT_EQ(europa->m_FechasIda[0].DiaSemana(), CNXDate(26, 7, 2000).DiaSemana());
        CNXDate primera;
        europa->GetPrimeraFecha(primera);
        EXPECT_FALSE(primera < cambio);
    }
}

// ---- A run through a late change ----

class SolapeCopaEuropaMundo : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { InglaterraFranciaItalia(opciones); }

    // The match records of the cup with two clubs of the world.
    static std::vector<const CPartido*> PartidosConClubes(const CCopaEuropa& c)
    {
        std::vector<const CPartido*> v;
        for (int r = 0; r < CCopaEuropa::kNumRondas; ++r)
            for (const CPartido& p : c.m_PartidosRonda[r])
                if (p.m_nLocal && p.m_nVisitante && Entorno::ExisteEquipo(p.m_nLocal) &&
                    Entorno::ExisteEquipo(p.m_nVisitante))
                    v.push_back(&p);
        return v;
    }

    // The season's days as the game plays them, from `fecha` until every competition is over;
    // after each day the cup's records that became played are noted with the day.
    void JugarObservando(CNXDate& fecha, const CCopaEuropa& c, std::map<const CPartido*, std::vector<CNXDate>>& jugados)
    {
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        equipos.NuevaTemporada();
        equipos.m_bTemporadaEnCurso = 1;
        std::set<const CPartido*> antes;
        for (int dias = 0; dias < 400; ++dias) {
            JugarDiaComoElJuego(fecha);
            std::set<const CPartido*> ahora;
            for (const CPartido* p : PartidosConClubes(c))
                if (p->m_bJugado)
                    ahora.insert(p);
            for (const CPartido* p : ahora)
                if (!antes.count(p))
                    jugados[p].push_back(fecha);
            // A record that went back to unplayed and is played again shows up twice.
            antes = ahora;
            if (Lista().TodasTerminadas(fecha))
                return;
            fecha.SumarDias(1);
        }
        ADD_FAILURE() << "the season did not end within 400 days";
    }
};

TEST_F(SolapeCopaEuropaMundo, LaTemporadaTrasUnCambioTardioJuegaCadaPartidoUnaVez)
{
    // The leagues whose clubs this world lacks play as their stubs.
    ASSERT_NO_FATAL_FAILURE(EmpezarCon(41,
                                       {1000, 1001, 1002, 1026, 1003, 1004, 1005, 1006, 1010, 1011, 1008, 1007,
                                        1009, 1012, 1018, 1020, 1022, 1024, 5002},
                                       {1002, 1026, 1012, 1018, 1020, 1022, 1024}));
    auto* europa = dynamic_cast<CCopaEuropa*>(Lista().Buscar(5002));
    ASSERT_NE(europa, nullptr);

    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    equipos.IniciarTemporada();
    CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    Lista().PrimeraFecha(fecha);
    std::map<const CPartido*, std::vector<CNXDate>> primeros;
    JugarObservando(fecha, *europa, primeros);
    ASSERT_EQ(europa->GetFase(), CCopaEuropa::kFaseTerminada);
    ASSERT_TRUE(fecha < CNXDate(25, 7, 2001)) << TextoFechaSolape(fecha);

    // The old season is over well before the summer, but the change waits for another
    // competition until 1 August 2001, a week after the next edition's first built-in date.
    const CNXDate cambio(1, 8, 2001);
    for (fecha.SumarDias(1); fecha < cambio; fecha.SumarDias(1)) {
        Lista().PrepararFecha(fecha);
        Lista().JugarFecha(fecha);
    }
    ASSERT_TRUE(Lista().CambioTemporada(cambio));
    EXPECT_EQ(europa->GetFase(), CCopaEuropa::kFaseEspera);
    EXPECT_TRUE(europa->m_FechasIda[0] == cambio) << TextoFechaSolape(europa->m_FechasIda[0]);
    CNXDate primera;
    europa->GetPrimeraFecha(primera);
    EXPECT_FALSE(primera < cambio);
    fecha = cambio;

    std::map<const CPartido*, std::vector<CNXDate>> jugados;
    JugarObservando(fecha, *europa, jugados);

    // The whole edition was played: the final at its stadium, a champion of the world.
    EXPECT_EQ(europa->GetFase(), CCopaEuropa::kFaseTerminada);
    const CPartido& final = europa->m_PartidosRonda[CCopaEuropa::kFinal][0];
    EXPECT_TRUE(final.m_bJugado);
    EXPECT_EQ(final.m_nEstadio, CCopaEuropa::kEstadioFinal);
    EXPECT_NE(europa->GetCampeon(), 0);
    EXPECT_NE(equipos.GetEquipo(europa->GetCampeon()), nullptr);

    // Every match between two clubs played, each once, on one of the cup's moved dates.
    std::set<CNXDate> fechasCopa;
    for (int r = 0; r < CCopaEuropa::kNumRondas; ++r)
        for (const CNXDate& d : {europa->m_FechasIda[r], europa->m_FechasVuelta[r]})
            if (d.EsValida())
                fechasCopa.insert(d);
    for (int j = 0; j < CCopaEuropa::kNumJornadas; ++j) {
        fechasCopa.insert(europa->m_FechasLiguilla1[j]);
        fechasCopa.insert(europa->m_FechasLiguilla2[j]);
    }
    const auto partidos = PartidosConClubes(*europa);
    int porRonda[CCopaEuropa::kNumRondas] = {};
    for (const CPartido* p : partidos) {
        EXPECT_TRUE(p->m_bJugado) << p->m_nLocal << "-" << p->m_nVisitante;
        const auto it = jugados.find(p);
        ASSERT_NE(it, jugados.end()) << p->m_nLocal << "-" << p->m_nVisitante;
        ASSERT_EQ(it->second.size(), 1u) << p->m_nLocal << "-" << p->m_nVisitante;
        const CNXDate& dia = it->second[0];
        EXPECT_FALSE(dia < cambio) << TextoFechaSolape(dia);
        // A group match may be played on the matchday or on the day after it.
        CNXDate anterior = dia;
        anterior.SumarDias(-1);
        EXPECT_TRUE(fechasCopa.count(dia) || fechasCopa.count(anterior)) << TextoFechaSolape(dia);
        for (int r = 0; r < CCopaEuropa::kNumRondas; ++r)
            if (p >= europa->m_PartidosRonda[r].GetDatos() &&
                p < europa->m_PartidosRonda[r].GetDatos() + europa->m_PartidosRonda[r].GetNum())
                ++porRonda[r];
    }
    EXPECT_EQ(jugados.size(), partidos.size());
    // The small world has no clubs for the qualifying rounds' countries (walkovers there); from
    // the group stages on every round had clubs of the world.
    for (int r : {CCopaEuropa::kLiguilla1, CCopaEuropa::kLiguilla2, CCopaEuropa::kCuartos, CCopaEuropa::kSemifinales})
        EXPECT_GT(porRonda[r], 0) << r;
    EXPECT_EQ(porRonda[CCopaEuropa::kFinal], 1);
}

}  // namespace
