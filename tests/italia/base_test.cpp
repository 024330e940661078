// The Italian league base: the Italian running and final orders, the matchday importance, the
// places once the season is settled, the bans of the booking counts, the best goalkeeper, the
// evaluation tables and the base's saved part.
#include "italia_comun.h"
#include "comun/enlace_competiciones_juego.h"
#include "comun/serie_abierta.h"

#include "core/jugador.h"
#include "core/registroflujo.h"
#include "platform/win/crt.h"

namespace {

// A four-club league of the base, its calendar written by the test.
using CSerieCuatro = CSerieXAbierta;

struct CResultado {
    uint16_t local, visitante;
    int gl, gv;
    uint16_t estadio;  // 0: the home club's ground
};

class BaseItalia : public PruebaItalia {
protected:
    // Entry order `equipos`; match k of the calendar gets the k-th result (dated on day 1 + k of
    // October 2000, one matchday a day pair), the rest stays unplayed.
    void Liga(CSerieCuatro& l, const std::vector<uint16_t>& equipos, const std::vector<CResultado>& resultados)
    {
        ASSERT_TRUE(l.PonerEquipos(static_cast<int>(equipos.size()), equipos.data()));
        ASSERT_EQ(l.m_aPartidos.GetNum(), 12);
        for (int k = 0; k < l.m_aPartidos.GetNum(); ++k) {
            CPartido& p = l.m_aPartidos[k];
            l.m_aFechas[k] = CNXDate(static_cast<uint8_t>(1 + k / 2), 10, 2000);
            if (k >= static_cast<int>(resultados.size()))
                continue;
            const CResultado& r = resultados[static_cast<size_t>(k)];
            p.m_nLocal = r.local;
            p.m_nVisitante = r.visitante;
            p.m_nEstadio = r.estadio ? r.estadio : r.local;
            p.m_nGolesLocal = static_cast<uint8_t>(r.gl);
            p.m_nGolesVisitante = static_cast<uint8_t>(r.gv);
            p.m_bJugado = r.gl >= 0 ? 1 : 0;
        }
    }
};

TEST_F(BaseItalia, OrdenItalianoEnCurso)
{
    // Entry order 204, 203, 202, 201 (names "CLUB 2xx" sort by id); the running order over the
    // played matches, worked out by hand.
    struct {
        const char* que;
        std::vector<CResultado> resultados;
        std::vector<uint16_t> orden;
    } casos[] = {
        {"English average: 204 won away, 203 at home; 202 lost away (-1) above 201 at home (-3)",
         {{201, 204, 0, 1, 0}, {203, 202, 1, 0, 0}},
         {204, 203, 202, 201}},
        {"goals for: 203 won 5-3, 201 won 2-0 (same difference); 204 scored 3 in defeat",
         {{201, 202, 2, 0, 0}, {203, 204, 5, 3, 0}},
         {203, 201, 204, 202}},
        {"names last: a draw on a neutral ground, two clubs without a match",
         {{202, 201, 1, 1, 9999}},
         {201, 202, 203, 204}},
        {"points first, then the clubs level on everything by name",
         {{204, 203, 0, 0, 9999}, {202, 201, 4, 0, 0}},
         {202, 203, 204, 201}},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.que);
        CSerieCuatro l;
        Liga(l, {204, 203, 202, 201}, c.resultados);
        CListaIdsEquipo orden;
        l.CalcularClasificacion(orden, CNXDate(1, 1, 2001));
        EXPECT_EQ(std::vector<uint16_t>(orden.begin(), orden.end()), c.orden);
    }
    // Nothing played before the date: the entry order.
    CSerieCuatro l;
    Liga(l, {204, 203, 202, 201}, {{201, 204, 0, 1, 0}});
    CListaIdsEquipo orden;
    l.CalcularClasificacion(orden, CNXDate(1, 10, 2000));
    EXPECT_EQ(std::vector<uint16_t>(orden.begin(), orden.end()), (std::vector<uint16_t>{204, 203, 202, 201}));
}

TEST_F(BaseItalia, OrdenFinalPorMiniLiga)
{
    // A season of 12 matches: 201 beats 203 and 204 5-0 four times but loses both to 202 (0-1);
    // 202 wins its home matches 1-0 and loses away 0-1 against 203 and 204; 203-204 0-0 twice.
    // 201 and 202 finish on 12 points, 201 with +18 against +2; 203 and 204 on 5.
    std::vector<CResultado> r = {
        {201, 202, 0, 1, 0}, {203, 204, 0, 0, 0}, {202, 201, 1, 0, 0}, {204, 203, 0, 0, 0},
        {201, 203, 5, 0, 0}, {202, 204, 1, 0, 0}, {203, 201, 0, 5, 0}, {204, 202, 1, 0, 0},
        {201, 204, 5, 0, 0}, {202, 203, 1, 0, 0}, {204, 201, 0, 5, 0}, {203, 202, 1, 0, 0},
    };
    CSerieCuatro l;
    Liga(l, {204, 203, 202, 201}, r);
    CListaIdsEquipo orden;
    // The whole season: 202 took six points from 201, and 203 goes before 204 by name (one home
    // and one away draw each).
    l.CalcularClasificacion(orden, CNXDate(1, 1, 2001));
    EXPECT_EQ(std::vector<uint16_t>(orden.begin(), orden.end()), (std::vector<uint16_t>{202, 201, 203, 204}));
    CListaIdsEquipo final;
    ASSERT_TRUE(l.TablaFinal(final));
    EXPECT_EQ(std::vector<uint16_t>(final.begin(), final.end()), (std::vector<uint16_t>{202, 201, 203, 204}));
    EXPECT_EQ(l.PuntosFinales(201), 12);
    EXPECT_EQ(l.PuntosFinales(203), 5);
    // Settled champion and runner-up lead the places whatever the table says.
    l.m_nCampeon = 204;
    l.m_nSubcampeon = 203;
    EXPECT_EQ(l.IndiceEquipo(204), 0);
    EXPECT_EQ(l.IndiceEquipo(203), 1);
    EXPECT_EQ(l.GetPosicionEquipoEnJornada(204, 5), 0);
    // After matchday 5 of 6: 202 12 points, 201 9, 204 5, 203 2.
    EXPECT_EQ(l.GetPosicionEquipoEnJornada(204, 4), 2) << "an earlier matchday keeps the table";
    EXPECT_EQ(l.IndiceEquipo(299), -1);
    // One match unplayed: no table of the season yet.
    l.m_aPartidos[11].m_bJugado = 0;
    EXPECT_FALSE(l.TablaFinal(final));
}

TEST_F(BaseItalia, SinJornadaCompletaYConUnEquipo)
{
    CSerieCuatro l;
    const uint16_t uno[] = {201};
    EXPECT_FALSE(l.PonerEquipos(1, uno));
    EXPECT_FALSE(l.CalendarioCreado());
    Liga(l, {204, 203, 202, 201}, {{201, 204, 0, 1, 0}});
    EXPECT_TRUE(l.CalendarioCreado());
    EXPECT_EQ(l.GetPrimeraJornadaPendiente(), -1);
    CListaIdsEquipo t;
    l.GetOrdenJornada(t, 3);
    EXPECT_EQ(std::vector<uint16_t>(t.begin(), t.end()), (std::vector<uint16_t>{204, 203, 202, 201}));
    l.GetOrdenTabla(t);
    EXPECT_EQ(std::vector<uint16_t>(t.begin(), t.end()), (std::vector<uint16_t>{0, 0, 0, 0}));
    EXPECT_EQ(l.GetDatoTemporada(11, 2000), 0) << "a month without played matches";
    EXPECT_EQ(l.GetDatoTemporada(10, 2000), 204);
}

TEST_F(BaseItalia, InteresPorJornada)
{
    CSerieAAbierta l;
    ComprobarInteresPorJornada(l, 9, [](const CPartido& p) { EXPECT_EQ(p.m_anReglas[0], 7); });
}

TEST_F(BaseItalia, SancionesPorAmonestaciones)
{
    // The player's competition states find the league in the game's list.
    ASSERT_TRUE(Lista().AnadirPorId(CSerieA::kId));
    auto* pLiga = dynamic_cast<CSerieA*>(Lista().Buscar(CSerieA::kId));
    ASSERT_NE(pLiga, nullptr);
    CSerieA& l = *pLiga;
    const CEnlaceCompeticionesJuego enlaceJuego;
    CJugador j;
    j.m_nId = 4242;
    auto estado = [&](int e) {
        for (const CEstadoCompeticion& s : j.m_aEstados)
            if (s.m_nCompeticion == 1007 && s.m_nEstado == e)
                return true;
        return false;
    };
    EXPECT_EQ(CuentasSancionadas(l, 1007, j, [](int cuenta) { return cuenta % 3 == 0 ? 2 : 1; }),
              (std::vector<int>{5, 9, 12, 14, 15, 16}));
    j.m_aEstados.RemoveAll();
    l.AlAmonestacionesPartido(&j, 0, 1);
    EXPECT_EQ(j.GetAmonestaciones(1007), 16);
    struct {
        void (CSerieXBase::*gancho)(CJugador*);
        int estado;
    } ganchos[] = {{&CSerieXBase::AlAmonestar, 6}, {&CSerieXBase::AlExpulsar, 7}, {&CSerieXBase::AlLesionar, 2}};
    for (auto& g : ganchos) {
        j.m_aEstados.RemoveAll();
        (l.*g.gancho)(&j);
        EXPECT_TRUE(estado(g.estado)) << g.estado;
        EXPECT_EQ(j.m_aEstados.GetNum(), 1) << g.estado;
    }
}

TEST_F(BaseItalia, MejorPorteroConQuincePartidos)
{
    CSerieAAbierta l;
    // Goalkeeper 9001 keeps goal in 14 matches and concedes one; 9002 in 15 matches and concedes
    // two; 9003 in 20 matches and concedes three.
    for (int k = 0; k < 20; ++k) {
        CPartido& p = l.m_aPartidos[k];
        p.m_nDato1 = k < 14 ? 9001 : 0;
        p.m_nDato2 = k < 15 ? 9002 : 0;
    }
    for (int k = 20; k < 40; ++k)
        l.m_aPartidos[k].m_nDato1 = 9003;
    auto gol = [&](int k, uint16_t portero) {
        CEventoPartido e;
        e.m_nGoleador = 7000;
        e.m_nPortero = portero;
        e.m_nTipo = CEventoPartido::kPrimeraParte;
        l.m_aPartidos[k].m_aEventos.Anadir(e);
    };
    gol(0, 9002);
    gol(1, 9002);
    gol(2, 9001);
    for (int k = 20; k < 23; ++k)
        gol(k, 9003);
    int goles = -1;
    EXPECT_EQ(l.GetMejorPorteroLiga(goles), 9002);
    EXPECT_EQ(goles, 2);
    EXPECT_EQ(l.GetMaximoGoleadorLiga(goles), 7000);
    EXPECT_EQ(goles, 6);
}

TEST_F(BaseItalia, TablasDeEvaluacion)
{
    CSerieAAbierta l;
    ComprobarValoresResultado(l, 201, 202, {
        {0, 3, 201, 1, 0, 1},   {0, 3, 201, 0, 1, -24}, {3, 1, 201, 1, 1, 3},   {3, 0, 202, 2, 1, -10},
        {0, 3, 202, 0, 1, 20},  {5, 6, 201, 0, 0, -3},  {6, 5, 202, 1, 1, -1},  {4, 6, 202, 0, 1, 15},
        {7, 9, 201, 0, 0, -1},  {9, 7, 202, 0, 2, 10},  {8, 8, 202, 1, 1, 6},   {2, 5, 201, 1, 0, 8},
        {2, 5, 202, 0, 0, 0},   {10, 2, 201, 1, 0, 0},  {2, 10, 201, 0, 1, -10}, {2, 10, 202, 0, 1, 0},
        {-1, 2, 202, 0, 1, 15},
    });
    *CContextoJuego::m_pFechaActual = CNXDate(30, 9, 2000);
    EXPECT_EQ(l.GetExpectativa(CSerieA::kEquiposDefecto[17], 0), 99) << "before the first date";
    *CContextoJuego::m_pFechaActual = CNXDate(2, 10, 2000);
    ComprobarExpectativas(l, CSerieA::kEquiposDefecto, {
        {2, 0, 99}, {3, 0, 70}, {10, 0, 50}, {15, 0, 30}, {16, 0, 10}, {5, 1, 99}, {9, 1, 50}, {14, 1, 20},
        {14, 2, 70}, {15, 5, 30}, {17, 3, 99}, {16, 6, 99}, {17, 9, 50}, {3, 4, 99}, {12, 7, 30}, {16, 7, 10},
        {5, 10, 99},
    });
}

}  // namespace
