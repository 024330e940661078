// The season information screens and award pages on an online client: the server's events copied field
// by field into the screens' lists (a final's match count kept to one or two), the client's date set to a real event
// date only, and each event reaching its step's screen through the awards' entry.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "competitions/enlacepremios.h"
#include "core/contexto.h"
#include "core/fecha.h"
#include "online/client/entrada.h"
#include "online/data/eventoonline.h"
#include "online/data/sesion.h"
#include "online/infotemporadarecibida.h"
#include "app/enlacejuego.h"

namespace pruebas_info_temporada_recibida {

namespace R = InfoTemporadaRecibida;

// What the awards' entry was handed.
struct CVisto {
    // The step and date lists grow with every call, so they show order and number of calls; the
    // counts and the award list are overwritten and describe the last call only.
    std::vector<EPasoPremios> pasos;
    std::vector<CNXDate> fechas;
    size_t equipos = 0, comienzo = 0, finales = 0;
    CListaPremios premios;
};
// Global because the entry is a plain function pointer, which can carry no state of its own. The
// fixture empties it before each test, and loops over cases empty it again.
CVisto g_visto;

// Stands in for the screens. It notes which lists came with the step, taking an absent list as
// size 0, and returns 0, the value the tests then expect back from R::Mostrar.
int MostrarFalso(const CEnvioPremios& e)
{
    g_visto.pasos.push_back(e.m_ePaso);
    // The date is copied at the moment of the call, so the tests can see that the client's date
    // was already set when the screen opened, not merely afterwards.
    g_visto.fechas.push_back(*CContextoJuego::m_pFechaActual);
    g_visto.equipos = e.m_pEquipos ? e.m_pEquipos->size() : 0;
    g_visto.comienzo = e.m_pComienzo ? e.m_pComienzo->size() : 0;
    g_visto.finales = e.m_pFinales ? e.m_pFinales->size() : 0;
    // Copied whole, as the pointer is only looked at during this call; with no list the previous
    // call's copy is cleared.
    g_visto.premios = e.m_pPremios ? *e.m_pPremios : CListaPremios();
    // An award page names the month of the client's date.
    if (e.m_pPremios) {
        EXPECT_EQ(e.m_Fecha, *CContextoJuego::m_pFechaActual);
    }
    return 0;
}

// An award list of one country, league and sub-competition per entry of `ligas` (country, league,
// the sub-competition's items).
SListaPremiosVTDA ListaPremiosPrueba(std::vector<std::pair<uint32_t, std::vector<std::vector<SListaPremiosVTDA::SItem>>>> paises)
{
    SListaPremiosVTDA lista;
    for (auto& [pais, subs] : paises) {
        SListaPremiosVTDA::SEntrada e;
        e.m_nId = pais;
        SListaPremiosVTDA::SSub liga;
        // Every country's league gets the same id, and there is at most one per country. A test
        // that wants a second league adds it by hand.
        liga.m_nId = 1000;
        for (auto& items : subs) {
            SListaPremiosVTDA::SHoja h;
            // The sheet's own id is the first item's leading value, or 7 when it has no items.
            // That id comes out of the copy as the best team: 5 for a sheet starting with {5, 51,
            // 9}, 7 for an empty one.
            h.m_nId = items.empty() ? 7 : items[0].m_nPrimera;
            h.m_aItems = items;
            liga.m_aHojas.push_back(h);
        }
        // A country given no sub-competitions ends with no league at all, rather than with an
        // empty one.
        if (!subs.empty())
            e.m_aSubs.push_back(liga);
        lista.m_aEntradas.push_back(e);
    }
    return lista;
}

// Puts the recording function and a date of its own in place of the game's globals, and gives both
// back afterwards. Tests can therefore read m_Fecha directly to see what was done to the client's
// date.
class InfoTemporadaRecibidaPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_visto = {};
        m_pFechaAntes = CContextoJuego::m_pFechaActual;
        CContextoJuego::m_pFechaActual = &m_Fecha;
        m_pAntes = EnlacePremios().m_pMostrarRecibido;
        EnlacePremios().m_pMostrarRecibido = &MostrarFalso;
    }
    // Both pointers must go back: m_Fecha dies with the fixture, and the context would be left
    // pointing at it.
    void TearDown() override
    {
        EnlacePremios().m_pMostrarRecibido = m_pAntes;
        CContextoJuego::m_pFechaActual = m_pFechaAntes;
    }
    CNXDate m_Fecha = CNXDate(1, 7, 2001);
    CNXDate* m_pFechaAntes = nullptr;
    int (*m_pAntes)(const CEnvioPremios&) = nullptr;
};

TEST_F(InfoTemporadaRecibidaPrueba, LasListasSeCopianCampoACampo)
{
    CVTDAPantInicioComp inicio;
    // Each entry is a key of country and competition followed by its teams. The second has no
    // teams and must still come through as an entry with an empty list.
    inicio.m_aEntradas = {{{22, 5000}, {10, 20, 30}}, {{30, 5002}, {}}};
    const CListaEquiposEnCompeticiones equipos = R::Equipos(inicio);
    ASSERT_EQ(equipos.size(), 2u);
    EXPECT_EQ(equipos[0].m_nPais, 22u);
    EXPECT_EQ(equipos[0].m_nCompeticion, 5000u);
    EXPECT_EQ(equipos[0].m_aEquipos, (std::vector<uint32_t>{10, 20, 30}));
    EXPECT_EQ(equipos[1].m_nPais, 30u);
    EXPECT_TRUE(equipos[1].m_aEquipos.empty());

    CVTDAPantInicioLiga liga;
    // The league's key has a third number, the sub-competition, which the competitions' key above
    // lacks.
    liga.m_aEntradas = {{{22, 1000, 3}, {40, 50}}};
    const CListaComienzoLiga comienzo = R::Comienzo(liga);
    ASSERT_EQ(comienzo.size(), 1u);
    EXPECT_EQ(comienzo[0].m_nPais, 22u);
    EXPECT_EQ(comienzo[0].m_nCompeticion, 1000u);
    EXPECT_EQ(comienzo[0].m_nSub, 3u);
    EXPECT_EQ(comienzo[0].m_aEquipos, (std::vector<uint32_t>{40, 50}));
}

TEST_F(InfoTemporadaRecibidaPrueba, UnaListaDePremiosSeCopiaNivelANivel)
{
    // Two countries; the first with two leagues, the first of them with two sub-competitions.
    SListaPremiosVTDA lista = ListaPremiosPrueba({{22, {{{5, 51, 9}, {6, 61, 8}}, {}}}, {30, {}}});
    // The helper makes one league per country, so the first country's second league, 1001, is
    // added here; having no sheets, it also covers an empty league.
    SListaPremiosVTDA::SSub otra;
    otra.m_nId = 1001;
    lista.m_aEntradas[0].m_aSubs.push_back(otra);
    // The nesting is kept level by level: country 22 with leagues 1000 and 1001, the former with
    // two sub-competitions, and country 30 with none.
    const CListaPremios r = R::Premios(lista);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].m_nPais, 22u);
    EXPECT_EQ(r[1].m_nPais, 30u);
    EXPECT_TRUE(r[1].m_aLigas.empty());
    ASSERT_EQ(r[0].m_aLigas.size(), 2u);
    EXPECT_EQ(r[0].m_aLigas[0].m_nId, 1000u);
    EXPECT_EQ(r[0].m_aLigas[1].m_nId, 1001u);
    ASSERT_EQ(r[0].m_aLigas[0].m_aSubs.size(), 2u);
    const CSubPremio& sub = r[0].m_aLigas[0].m_aSubs[0];
    EXPECT_EQ(sub.m_nMejorEquipo, 5u);
    ASSERT_EQ(sub.m_aEquipos.size(), 2u);
    EXPECT_EQ(sub.m_aEquipos[1].m_nEquipo, 6u);
    EXPECT_EQ(sub.m_aEquipos[1].m_nJugador, 61u);
    EXPECT_EQ(sub.m_aEquipos[1].m_nValor, 8u);
    // The empty sheet's id, 7, is still copied as best team although there are no items below it.
    EXPECT_EQ(r[0].m_aLigas[0].m_aSubs[1].m_nMejorEquipo, 7u);
    EXPECT_TRUE(r[0].m_aLigas[0].m_aSubs[1].m_aEquipos.empty());

    // An award event keeps the client's date (the day loop set it) and reaches its page's step.
    CVTDAPremiosManager m;
    // September 2002, unlike the client's July 2001, so a date wrongly taken from the event would
    // show in the check further down.
    m.m_Fecha = {1, 9, 2002};
    m.m_Premios = lista;
    EXPECT_EQ(R::Mostrar(m), 0);
    ASSERT_EQ(g_visto.pasos, std::vector<EPasoPremios>{EPasoPremios::kManagersMes});
    EXPECT_EQ(g_visto.fechas[0], CNXDate(1, 7, 2001));
    EXPECT_EQ(g_visto.premios.size(), 2u);
}

// The managers' and players' awards come for a month or, with a month of 0, for the year: each
// reaches its own step with the list, on the client's date.
TEST_F(InfoTemporadaRecibidaPrueba, UnMesCeroEsElPremioDelAnio)
{
    const SListaPremiosVTDA lista = ListaPremiosPrueba({{22, {{{5, 51, 9}}}}});
    // The month alone decides: {0, 0, 2001} has a year and still counts as the yearly award. Month
    // 9 for managers and 3 for players give the monthly pages.
    const struct {
        bool manager;
        SFechaVTDA fecha;
        EPasoPremios paso;
    } casos[] = {
        {true, {1, 9, 2002}, EPasoPremios::kManagersMes},   {true, {0, 0, 0}, EPasoPremios::kManagersAnio},
        {false, {1, 3, 2001}, EPasoPremios::kJugadoresMes}, {false, {0, 0, 0}, EPasoPremios::kJugadoresAnio},
        {false, {0, 0, 2001}, EPasoPremios::kJugadoresAnio},
    };
    for (const auto& c : casos) {
        g_visto = {};
        // Neither 0 nor 915, so a result left unset cannot pass for a real one.
        int r = -1;
        if (c.manager) {
            CVTDAPremiosManager m;
            m.m_Fecha = c.fecha;
            m.m_Premios = lista;
            r = R::Mostrar(m);
        } else {
            CVTDAPremiosJugador j;
            j.m_Fecha = c.fecha;
            j.m_Premios = lista;
            r = R::Mostrar(j);
        }
        EXPECT_EQ(r, 0);
        // Comparing the whole list also proves there was exactly one call, which the [0] accesses
        // below rely on.
        ASSERT_EQ(g_visto.pasos, std::vector<EPasoPremios>{c.paso}) << static_cast<int>(c.fecha.m_nMes);
        EXPECT_EQ(g_visto.fechas[0], CNXDate(1, 7, 2001)) << "the client's date stays";
        ASSERT_EQ(g_visto.premios.size(), 1u);
        EXPECT_EQ(g_visto.premios[0].m_aLigas[0].m_aSubs[0].m_aEquipos[0].m_nJugador, 51u);
    }
}

TEST_F(InfoTemporadaRecibidaPrueba, UnaFinalTieneUnoODosPartidos)
{
    // The count is held between 1 and 2: 0 becomes 1, and 7 becomes 2.
    const struct {
        uint32_t partidos, esperados;
    } casos[] = {{0, 1}, {1, 1}, {2, 2}, {7, 2}};
    for (const auto& c : casos) {
        CVTDAPantFinalComp e;
        CVTDAPantFinalComp::SFinal f;
        f.m_nPalabra = 36;
        f.m_nCompeticion = 2004;
        f.m_nEquipo = 77;
        f.m_nPartidos = c.partidos;
        f.m_Primero.m_nLocal = 77;
        f.m_Primero.m_nGolesLocal = 2;
        // The second match is filled in whatever the count says, so the 0 expected below for
        // single finals shows it was left out on purpose and was not simply empty at the source.
        f.m_Segundo.m_nLocal = 78;
        f.m_Segundo.m_nGolesLocal = 3;
        e.m_aFinales = {f};
        const CListaFinalesCopas l = R::Finales(e);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].m_nPartidos, c.esperados) << c.partidos;
        // The event's m_nPalabra is what ends up as the country, and its m_nEquipo as the
        // champion.
        EXPECT_EQ(l[0].m_nPais, 36u);
        EXPECT_EQ(l[0].m_nCompeticion, 2004u);
        EXPECT_EQ(l[0].m_nCampeon, 77u);
        EXPECT_EQ(l[0].m_Partido1.m_nGolesLocal, 2);
        // The second match only where there are two.
        EXPECT_EQ(l[0].m_Partido2.m_nLocal, c.esperados == 2 ? 78 : 0) << c.partidos;
    }
}

TEST_F(InfoTemporadaRecibidaPrueba, SoloUnaFechaRealCambiaLaDelCliente)
{
    // Days, months and years are tried out of range one at a time, along with 31 February, where
    // each number is plausible alone but the day does not exist.
    const struct {
        SFechaVTDA fecha;
        bool puesta;
    } casos[] = {{{20, 5, 2002}, true}, {{0, 0, 0}, false}, {{31, 2, 2002}, false}, {{255, 1, 2002}, false},
                 {{1, 13, 2002}, false}, {{1, 1, 40000}, false}};
    for (const auto& c : casos) {
        // Put back before each case, so that a refused date is compared with a known one and not
        // with what the last accepted case left.
        m_Fecha = CNXDate(1, 7, 2001);
        EXPECT_EQ(R::PonerFecha(c.fecha), c.puesta) << int(c.fecha.m_nDia) << "/" << int(c.fecha.m_nMes);
        EXPECT_EQ(m_Fecha, c.puesta ? CNXDate(c.fecha.m_nDia, c.fecha.m_nMes, c.fecha.m_nAno) : CNXDate(1, 7, 2001));
    }
}

TEST_F(InfoTemporadaRecibidaPrueba, CadaEventoLlegaASuPasoConSuFecha)
{
    CVTDAPantInicioComp inicio;
    inicio.m_Fecha = {1, 8, 2002};
    inicio.m_aEntradas = {{{22, 5000}, {10}}, {{22, 5002}, {20}}};
    CVTDAPantInicioLiga liga;
    liga.m_Fecha = {2, 8, 2002};
    liga.m_aEntradas = {{{22, 1000, 0}, {10}}};
    CVTDAPantFinalComp finales;
    finales.m_Fecha = {20, 6, 2003};
    // Three blank finals are enough, since only their number is checked here.
    finales.m_aFinales.resize(3);
    CVTDAPantFinalLiga finLiga;
    finLiga.m_Fecha = {21, 6, 2003};
    CVTDAPantClasifGlobal global;

    // The order of these calls matters: steps and dates pile up and are compared as whole lists at
    // the end, while each count is read straight after its own call.
    EXPECT_EQ(R::Mostrar(inicio), 0);
    EXPECT_EQ(g_visto.equipos, 2u);
    EXPECT_EQ(R::Mostrar(liga), 0);
    EXPECT_EQ(g_visto.comienzo, 1u);
    EXPECT_EQ(R::Mostrar(finales), 0);
    EXPECT_EQ(g_visto.finales, 3u);
    EXPECT_EQ(R::Mostrar(finLiga), 0);
    EXPECT_EQ(R::Mostrar(global), 0);
    EXPECT_EQ(g_visto.pasos,
              (std::vector<EPasoPremios>{EPasoPremios::kEquiposEnCompeticiones, EPasoPremios::kComienzoLiga,
                                         EPasoPremios::kCompeticiones, EPasoPremios::kFinalesLiga,
                                         EPasoPremios::kClasificacionGlobal}));
    // The overall standings' event has no date: the one before stays.
    EXPECT_EQ(g_visto.fechas, (std::vector<CNXDate>{CNXDate(1, 8, 2002), CNXDate(2, 8, 2002), CNXDate(20, 6, 2003),
                                                     CNXDate(21, 6, 2003), CNXDate(21, 6, 2003)}));

    // Without the screens installed nothing is shown.
    EnlacePremios().m_pMostrarRecibido = nullptr;
    // With no function installed the result is 915 and not 0, which is how the caller knows that
    // no screen was opened.
    EXPECT_EQ(R::Mostrar(inicio), 915);
}

TEST_F(InfoTemporadaRecibidaPrueba, ElBucleDelClienteAbreLasPantallasDeInformacion)
{
    // The client's installed screen of an event, taken out and the installation undone.
    const SOperacionesClienteOnline operacionesAntes = OperacionesClienteOnline();
    const CEnlaceJuego enlaceAntes = EnlaceJuego();
    // Writes into the global tables copied just above, which is why both copies are made first.
    InstalarClienteOnline();
    // The pointer is kept in a local before the tables are restored; it remains valid as it points
    // at a function and not into the table.
    int (*pantalla)(const CEventoOnline&, bool&) = OperacionesClienteOnline().m_pPantallaEvento;
    // Restored ahead of the assertion, so that a failure there does not leave the client installed
    // for other tests.
    OperacionesClienteOnline() = operacionesAntes;
    EnlaceJuego() = enlaceAntes;
    ASSERT_NE(pantalla, nullptr);

    // The draw event is the one that is not an information screen; its step is only there to fill
    // the row and is never compared.
    const struct {
        uint32_t tipo;
        bool informacion;
        EPasoPremios paso;
    } casos[] = {{CEventoOnline::kInicioComp, true, EPasoPremios::kEquiposEnCompeticiones},
                 {CEventoOnline::kInicioLiga, true, EPasoPremios::kComienzoLiga},
                 {CEventoOnline::kFinalComp, true, EPasoPremios::kCompeticiones},
                 {CEventoOnline::kFinalLiga, true, EPasoPremios::kFinalesLiga},
                 {CEventoOnline::kClasifGlobal, true, EPasoPremios::kClasificacionGlobal},
                 {CEventoOnline::kPremiosManager, true, EPasoPremios::kManagersMes},
                 {CEventoOnline::kPremiosGoleadores, true, EPasoPremios::kGoleadoresAnio},
                 {CEventoOnline::kPremiosPorteros, true, EPasoPremios::kPorterosAnio},
                 {CEventoOnline::kPremiosJugador, true, EPasoPremios::kJugadoresMes},
                 {CEventoOnline::kSorteo, false, EPasoPremios::kEquiposEnCompeticiones}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        g_visto = {};
        CEventoOnline e;
        e.m_nTipo = c.tipo;
        e.m_InicioComp.m_aEntradas = {{{22, 5000}, {10}}};
        const SListaPremiosVTDA lista = ListaPremiosPrueba({{22, {{{7, 70, 3}}}}});
        // All four award payloads carry the same list, so the step reached depends on the event's
        // type alone.
        e.m_PremiosManager.m_Premios = e.m_PremiosGoleadores.m_Premios = e.m_PremiosPorteros.m_Premios =
            e.m_PremiosJugador.m_Premios = lista;
        // Monthly awards (a month of 0 would be the year's).
        e.m_PremiosManager.m_Fecha = e.m_PremiosJugador.m_Fecha = {1, 3, 2001};
        // Starts as the opposite of what is expected, so the function has to write it in both
        // directions: to true for a screen built, to false for the draw.
        bool construida = !c.informacion;
        EXPECT_EQ(pantalla(e, construida), c.informacion ? 0 : 915);
        EXPECT_EQ(construida, c.informacion);
        if (c.informacion) {
            ASSERT_EQ(g_visto.pasos.size(), 1u);
            EXPECT_EQ(g_visto.pasos[0], c.paso);
            // The award pages get the event's list; the information screens none.
            const bool premio = c.tipo >= CEventoOnline::kPremiosManager && c.tipo <= CEventoOnline::kPremiosJugador;
            // Relies on the award types having consecutive numbers from managers to players; a new
            // type placed between them would be counted as an award page here.
            EXPECT_EQ(g_visto.premios.size(), premio ? 1u : 0u);
        } else {
            EXPECT_TRUE(g_visto.pasos.empty());
        }
    }
    // A step that shows nothing (915) counts as not built.
    EnlacePremios().m_pMostrarRecibido = [](const CEnvioPremios&) { return 915; };
    CEventoOnline e;
    e.m_nTipo = CEventoOnline::kFinalLiga;
    // Starts as true again: the step was recognised, yet the flag must be taken down because the
    // screen function answered 915.
    bool construida = true;
    EXPECT_EQ(pantalla(e, construida), 915);
    EXPECT_FALSE(construida);
}

}  // namespace pruebas_info_temporada_recibida
