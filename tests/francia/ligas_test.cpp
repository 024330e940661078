// The French divisions: the factory, both fixed calendars, the standings, the season-end deciders
// with their dates and grounds, the European places, objectives, evaluation tables and bans.
#include "francia_comun.h"

#include <functional>

#include "competitions/enlacepantallascomp.h"
#include "texts/tx_comp.h"
#include "core/jugador.h"
#include "platform/win/crt.h"

namespace {

class LigasFrancia : public PruebaFrancia {};

TEST_F(LigasFrancia, LaFabricaCreaLasTresConFranciaActiva)
{
    for (int32_t id : {1010, 1011, 3004}) {
        std::unique_ptr<CCompeticion> c(CrearCompeticion(&id));
        ASSERT_NE(c, nullptr) << id;
        EXPECT_EQ(c->GetId(), id);
    }
    std::unique_ptr<CCompeticion> a(CrearCompeticion(&CFrance1::kId));
    std::unique_ptr<CCompeticion> b(CrearCompeticion(&CFrance2::kId));
    std::unique_ptr<CCompeticion> c(CrearCompeticion(&CCopaFrancia::kId));
    EXPECT_NE(dynamic_cast<CFrance1*>(a.get()), nullptr);
    EXPECT_NE(dynamic_cast<CFrance2*>(b.get()), nullptr);
    EXPECT_NE(dynamic_cast<CCopaFrancia*>(c.get()), nullptr);
    // France not played: the leagues are stubs, the cup does not exist.
    ComprobarStubSinLigasExtranjeras<CFrance1>(CFrance1::kId, CCopaFrancia::kId);
}

TEST_F(LigasFrancia, CalendariosEnSusFechas)
{
    CFrance1 primera;
    CFrance2 segunda;
    struct {
        CFranceBase* liga;
        int equipos, jornadas, porJornada, fechas;
        CNXDate primera, ultima, reserva;
        uint16_t local, visitante;
    } casos[] = {
        {&primera, 18, 34, 9, 307, {29, 7, 2000}, {19, 5, 2001}, {26, 5, 2001}, 503, 558},
        {&segunda, 20, 38, 10, 381, {29, 7, 2000}, {18, 5, 2001}, {25, 5, 2001}, 541, 528},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.equipos);
        CFranceBase& l = *c.liga;
        EXPECT_EQ(l.GetNumEquipos(), c.equipos);
        EXPECT_EQ(l.GetNumJornadasLiga(), c.jornadas);
        EXPECT_EQ(l.GetPartidosPorJornada(), c.porJornada);
        EXPECT_EQ(l.GetNumFechas(), c.fechas);
        CNXDate f;
        EXPECT_EQ(l.GetPrimeraFecha(f), c.primera);
        EXPECT_EQ(l.GetUltimaFecha(f), c.ultima);
        ASSERT_NE(l.GetFecha(c.fechas - 1), nullptr);
        EXPECT_EQ(*l.GetFecha(c.fechas - 1), c.reserva) << "the last date is the reserve date";
        EXPECT_EQ(l.GetFecha(c.fechas), nullptr);
        EXPECT_EQ(l.GetFecha(-1), nullptr);
        EXPECT_EQ(l.Partido(0, 0)->m_nLocal, c.local);
        EXPECT_EQ(l.Partido(0, 0)->m_nVisitante, c.visitante);
        EXPECT_EQ(l.Partido(0, 0)->m_nEstadio, c.local) << "the home club's ground";
        // Every club once on every matchday, every pair twice, once at each ground.
        std::set<std::pair<int, int>> parejas;
        for (int j = 0; j < c.jornadas; ++j) {
            std::set<int> dia;
            for (int i = 0; i < c.porJornada; ++i) {
                dia.insert(l.Partido(j, i)->m_nLocal);
                dia.insert(l.Partido(j, i)->m_nVisitante);
                parejas.insert({l.Partido(j, i)->m_nLocal, l.Partido(j, i)->m_nVisitante});
            }
            EXPECT_EQ(static_cast<int>(dia.size()), c.equipos) << j;
        }
        EXPECT_EQ(static_cast<int>(parejas.size()), c.equipos * (c.equipos - 1));
    }
    // Second division: matchday 33 on 28 March 2001 and matchday 34 the day after, so that no
    // club plays twice on one day; ten matches each day.
    EXPECT_EQ(*segunda.FechaPartido(32, 0), CNXDate(28, 3, 2001));
    EXPECT_EQ(*segunda.FechaPartido(33, 9), CNXDate(29, 3, 2001));
    int ese = 0, siguiente = 0;
    for (int i = 0; i < 380; ++i) {
        ese += *segunda.GetFecha(i) == CNXDate(28, 3, 2001) ? 1 : 0;
        siguiente += *segunda.GetFecha(i) == CNXDate(29, 3, 2001) ? 1 : 0;
    }
    EXPECT_EQ(ese, 10);
    EXPECT_EQ(siguiente, 10);
    // A matchday closes the day after its latest date; a date before it belongs to it.
    EXPECT_EQ(primera.GetFechaJornadaLiga(1), CNXDate(11, 8, 2000));
    EXPECT_EQ(primera.GetJornadaDeFechaLiga(CNXDate(10, 8, 2000)), 1);
    EXPECT_EQ(primera.GetJornadaDeFechaLiga(CNXDate(11, 8, 2000)), 2);
    char texto[64];
    EXPECT_STREQ(primera.DescribirFecha(0, CNXDate(19, 5, 2001), texto, sizeof texto), "Jornada 34");
    EXPECT_EQ(primera.DescribirFecha(0, CNXDate(19, 5, 2001), texto, 5), nullptr) << "does not fit";
    EXPECT_EQ(primera.DescribirFecha(0, CNXDate(20, 5, 2001), texto, sizeof texto), nullptr);
}

TEST_F(LigasFrancia, InteresPorJornadaYPortadaDeLaTabla)
{
    CFrance1Abierta l;
    // Before anything is played the table is the entry order.
    EXPECT_EQ(l.GetPrimeraJornadaPendiente(), -1);
    EXPECT_EQ(l.GetPosicion(CFrance1::kEquiposDefecto[5]), 5);
    EXPECT_EQ(l.GetPuntosEnJornada(0, 501, 3), 0);
    // The prepare pass of matchday 22 schedules at 75, of 23 at 85, of 34 at 95.
    ComprobarInteresPorJornada(l, 1, [](const CPartido&) {});
    // Matchday 1 with the home clubs winning 1-0 and 2-0 in turn: the table after it.
    for (int i = 0; i < 9; ++i) {
        l.Partido(0, i)->m_nGolesLocal = static_cast<uint8_t>(1 + i % 2);
        l.Partido(0, i)->m_nGolesVisitante = 0;
        l.Partido(0, i)->m_bJugado = 1;
    }
    EXPECT_EQ(l.GetPrimeraJornadaPendiente(), 0);
    EXPECT_EQ(l.GetPuntosEnJornada(0, 503, 0), 3);
    EXPECT_EQ(l.GetPuntosEnJornada(0, 558, 0), 0);
    CListaIdsEquipo orden;
    l.GetOrdenJornada(orden, 0);
    // 508 won 2-0: more goals than 503's 1-0; the losers at the bottom.
    EXPECT_LT(orden.Buscar(508), 4);
    EXPECT_GE(orden.Buscar(503), 4);
    EXPECT_GE(orden.Buscar(558), 9);
}

TEST_F(LigasFrancia, OrdenDeLaTabla)
{
    CFrance1Abierta l;
    const uint16_t a = 501, b = 502, c = 503;
    // Every other match 0-0: the clubs named decide the first places.
    ComprobarOrdenTabla(l, {a, b, c}, {
        {"points: a beats everyone once",
         [&](uint16_t h, uint16_t) { return h == a ? std::make_pair(1, 0) : std::make_pair(0, 0); }, {0, -1, -1}},
        {"goals for: a and b win their home matches 1-0 and 2-1",
         [&](uint16_t h, uint16_t) {
             return h == a ? std::make_pair(1, 0) : (h == b ? std::make_pair(2, 1) : std::make_pair(0, 0));
         },
         {1, 0, -1}},
    });
    // All level: every match 0-0.
    JugarLiga(l, [](uint16_t, uint16_t) { return std::make_pair(0, 0); });
    CListaIdsEquipo t;
    l.OrdenFinal(t);
    // All level: the higher random key first, and the keys are all different.
    std::set<int> claves;
    for (int i = 0; i < 18; ++i)
        claves.insert(l.m_aAzar[i]);
    EXPECT_EQ(claves.size(), 18u);
    auto clave = [&](uint16_t e) {
        for (int i = 0; i < 18; ++i)
            if (CFrance1::kEquiposDefecto[i] == e)
                return static_cast<int>(l.m_aAzar[i]);
        return -1;
    };
    for (int i = 1; i < t.GetNum(); ++i)
        EXPECT_GT(clave(t[i - 1]), clave(t[i])) << i;
}

TEST_F(LigasFrancia, DesempatesDeTituloYDescenso)
{
    // Two grounds big enough for a decider.
    m_paises.m_equipos.m_equipos[535].aforo = 45000;
    m_paises.m_equipos.m_equipos[558].aforo = 41000;
    CFrance1Abierta l;
    JugarLiga(l, [](uint16_t, uint16_t) { return std::make_pair(1, 1); });
    CListaIdsEquipo t;
    l.OrdenFinal(t);
    // Everybody level: the title decider T0-T1 and the relegation decider T15-T14 are set up on
    // the first prepared day after the last matchday, for the reserve date.
    const CNXDate reserva(26, 5, 2001);
    CDesempatesIgualados d{0, 2, 15, CNXDate(20, 5, 2001), reserva, {535, 558}, 3};
    ASSERT_NO_FATAL_FAILURE(PrepararDesempatesIgualados(l, t, d));
    EXPECT_EQ(l.Desempate(1).m_pPartido, nullptr);
    EXPECT_EQ(l.GetCampeon(), 0);
    CNXDate f;
    EXPECT_EQ(l.GetUltimaFecha(f), reserva);
    char texto[64];
    EXPECT_STREQ(l.DescribirFecha(0, reserva, texto, sizeof texto), tx_comp::TX_DESEMPATE);
    EXPECT_TRUE(l.TienePartido(reserva, t[0]));
    EXPECT_FALSE(l.TienePartido(reserva, t[5]));
    // On the reserve date the away sides win both: the visitor is champion, the home club runner-up
    // (no runner-up decider although the third is level); the 16th loses and goes down.
    GananLosVisitantes(l, d);
    EXPECT_TRUE(l.TemporadaResuelta());
    EXPECT_EQ(l.Desempate(0).m_pPartido, nullptr);
    EXPECT_EQ(DescendidosLiga(l), (std::vector<uint16_t>{t[17], t[16], t[15]}));
    // With neither the cup nor the champions' cup in the game the places follow at once, and the
    // final pair is the table's first two.
    EXPECT_EQ(l.GetFinal(0), t[0]);
    EXPECT_EQ(l.GetFinal(1), t[1]);
    EXPECT_TRUE(l.TemporadaTerminada());
}

TEST_F(LigasFrancia, DesempateMasTardeEsAlDiaSiguienteYSubcampeonAparte)
{
    CFrance1Abierta l;
    // A clear champion, second and third level: the runner-up decider in the same prepare pass.
    const uint16_t primero = CFrance1::kEquiposDefecto[0];
    JugarLiga(l, [&](uint16_t h, uint16_t v) {
        if (h == primero)
            return std::make_pair(1, 0);
        if (v == primero)
            return std::make_pair(0, 1);
        return std::make_pair(0, 0);
    });
    CListaIdsEquipo t;
    l.OrdenFinal(t);
    ASSERT_EQ(t[0], primero);
    const CNXDate tarde(27, 5, 2001);
    *CContextoJuego::m_pFechaActual = tarde;
    l.ProcesarFecha(tarde, true);
    EXPECT_EQ(l.GetCampeon(), primero);
    ASSERT_NE(l.Desempate(0).m_pPartido, nullptr);
    EXPECT_EQ(l.Desempate(0).m_pPartido->m_nLocal, t[1]);
    EXPECT_EQ(l.Desempate(0).m_pPartido->m_nVisitante, t[2]);
    EXPECT_EQ(l.Desempate(0).m_Fecha, CNXDate(28, 5, 2001)) << "past the reserve date: the day after";
}

TEST_F(LigasFrancia, PlazasEuropeas)
{
    CFrance1Abierta l;
    CListaIdsEquipo t;
    for (uint16_t i = 1; i <= 18; ++i)
        t.Anadir(static_cast<uint16_t>(600 + i));  // 601 first .. 618 last
    for (uint16_t i = 601; i <= 618; ++i)
        Club(i).pais = 24;
    struct {
        const char* que;
        uint16_t cl, cw, cr;
        uint16_t poseedor, uefa[3], mas[4];
    } casos[] = {
        {"cup winner without a place", 0, 612, 613, 0, {604, 605, 612}, {606, 607, 608, 609}},
        {"cup winner 4th: the runner-up", 0, 604, 613, 0, {604, 605, 613}, {606, 607, 608, 609}},
        {"winner and runner-up placed: the table's 6th", 0, 601, 605, 0, {604, 605, 606}, {607, 608, 609, 610}},
        {"French CL winner 5th", 605, 612, 0, 605, {604, 606, 612}, {607, 608, 609, 610}},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.que);
        CFrance1Abierta liga;
        ASSERT_TRUE(liga.AsignarPlazasEuropeas(c.cl, c.cw, c.cr, t));
        EXPECT_EQ(liga.GetFinal(0), 601);
        EXPECT_EQ(liga.GetFinal(1), 602);
        EXPECT_EQ(liga.GetTercero(), 603);
        EXPECT_EQ(liga.GetPoseedor(), c.poseedor);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(liga.GetClasificadoEuropa(i), c.uefa[i]) << i;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(liga.GetPlazaMas(i), c.mas[i]) << i;
    }
}

TEST_F(LigasFrancia, ObjetivosYNiveles)
{
    CFrance1Abierta l;
    CFrance2Abierta s;
    Registros(ConNivel(CFrance2::kEquiposDefecto, 4, ConNivel(CFrance1::kEquiposDefecto, 0)));
    // During the season: the position in the current order.
    ComprobarObjetivos(l, {{0, 0, true, true},   {0, 2, false, true},  {0, 3, false, false}, {1, 6, true, true},
                           {1, 7, false, false}, {2, 11, true, true},  {2, 15, false, true}, {2, 16, false, false},
                           {3, 15, true, true},  {3, 17, false, true}});
    ComprobarObjetivos(s, {{4, 2, true, true},   {4, 4, false, true},  {4, 7, false, false}, {5, 14, true, true},
                           {5, 17, false, true}, {5, 18, false, false}, {6, 19, true, true}});
    EXPECT_FALSE(l.ObjetivoCumplido(999));
    EXPECT_FALSE(l.ObjetivoFallado(999));
    // Percentages into levels.
    ComprobarNivelesPorPorcentaje(l, s, {{80, 0, 4}, {76, 0, 4}, {75, 1, 4}, {72, 1, 4}, {71, 2, 4}, {68, 2, 4},
                                         {67, 3, 4}, {64, 3, 4}, {63, 3, 5}, {60, 3, 5}, {59, 3, 6}});
    EXPECT_EQ(l.GetTextoNivel(-1), tx_comp::TX_OBJPOS0);
    EXPECT_EQ(l.GetTextoNivel(20), tx_comp::TX_OBJPOS17);
    EXPECT_EQ(s.GetTextoNivel(25), tx_comp::TX_OBJPOS19);
    EXPECT_EQ(s.GetTextoNivelObjetivo(9), tx_comp::TX_OBJETIVO_2[2]);
    EXPECT_EQ(s.GetTextoNivelObjetivo(0), tx_comp::TX_OBJETIVO_2[0]);
}

TEST_F(LigasFrancia, TablasDeEvaluacion)
{
    CFrance1 l;
    ComprobarValoresResultado(l, 501, 502, {
        {0, 3, 501, 1, 0, 1},   {0, 3, 501, 0, 0, -8},  {0, 3, 501, 0, 1, -24}, {3, 0, 501, 2, 1, 12},
        {3, 0, 502, 2, 1, -10}, {3, 0, 502, 1, 1, -3},  {0, 3, 502, 0, 1, 20},  {5, 6, 501, 0, 0, -3},
        {6, 4, 502, 1, 1, -1},  {8, 9, 501, 3, 0, 8},   {9, 7, 502, 0, 4, 10},  {1, 5, 501, 1, 0, 8},
        {1, 5, 502, 1, 0, -4},  {10, 2, 501, 1, 0, 0},  {2, 10, 501, 0, 1, -10}, {2, 10, 502, 0, 1, 0},
    });
    // The position's points: 99 before the first date, then by level and place.
    *CContextoJuego::m_pFechaActual = CNXDate(1, 7, 2000);
    EXPECT_EQ(l.GetExpectativa(CFrance1::kEquiposDefecto[17], 0), 99);
    *CContextoJuego::m_pFechaActual = CNXDate(1, 9, 2000);
    ComprobarExpectativas(l, CFrance1::kEquiposDefecto, {
        {2, 0, 99}, {3, 0, 70}, {10, 0, 50}, {15, 0, 30}, {16, 0, 10}, {9, 1, 50}, {14, 1, 20}, {14, 2, 70},
        {15, 2, 30}, {17, 3, 99}, {3, 4, 99}, {12, 7, 30}, {16, 9, 99}, {5, 10, 99},
    });
}

TEST_F(LigasFrancia, PaginaDeFinDeTemporadaSoloResuelta)
{
    static int pedidas = 0;
    static CPaginaBase* const kPagina = reinterpret_cast<CPaginaBase*>(0x10);
    EnlacePantallasComp().m_pCrearPagina = [](CCompeticion*, ETipoPaginaComp tipo, int) -> CPaginaBase* {
        if (tipo == ETipoPaginaComp::kFinTemporada)
            ++pedidas;
        return kPagina;
    };
    CFrance2Abierta s;
    EXPECT_EQ(s.CrearPaginaFinTemporada(0), nullptr);
    JugarLiga(s, [](uint16_t h, uint16_t) { return std::make_pair(h % 7 == 0 ? 2 : 1, h % 5 == 0 ? 1 : 0); });
    EXPECT_EQ(s.CrearPaginaFinTemporada(0), nullptr) << "every match played, nothing settled yet";
    EXPECT_EQ(pedidas, 0);
    Dia(s, CNXDate(19, 5, 2001));
    Dia(s, CNXDate(25, 5, 2001), [] {});
    Dia(s, CNXDate(26, 5, 2001), [] {});
    if (s.TemporadaTerminada()) {
        EXPECT_EQ(s.CrearPaginaFinTemporada(0), kPagina);
        EXPECT_EQ(pedidas, 1);
    }
    EnlacePantallasComp().m_pCrearPagina = nullptr;
}

}  // namespace
