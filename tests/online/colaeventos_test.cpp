// The client's queue of server events: the five triggering queues, order by priority and date,
// a newer date replacing the older, the purge after a dismissal and whether the head changed.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "online/data/eventoonline.h"

namespace {

// Stands for a team's date being ready. When a second one arrives for the same m_nEquipo, the
// queue keeps only the later date.
CVTDADateReady FechaLista(uint16_t equipo, SFechaVTDA fecha)
{
    CVTDADateReady d;
    d.m_nEquipo = equipo;
    d.m_Fecha = fecha;
    return d;
}

// turno goes into m_nEquipo and is kept apart from the two sides of the match: it is the team the
// part is addressed to, and the purge after a dismissal goes by it, not by m_nLocal or
// m_nVisitante.
CVTDAJugarPartePartido Parte(uint16_t local, uint16_t visitante, uint16_t turno, SFechaVTDA fecha)
{
    CVTDAJugarPartePartido p;
    p.m_Partido.m_nLocal = local;
    p.m_Partido.m_nVisitante = visitante;
    p.m_nEquipo = turno;
    p.m_Fecha = fecha;
    return p;
}

// The competition is the same in every champion built here, so two of them differ only by team and
// date.
CVTDACampeonCompeticion Campeon(uint16_t equipo, SFechaVTDA fecha)
{
    CVTDACampeonCompeticion c;
    c.m_nEquipo = equipo;
    c.m_nCompeticion = 40;
    c.m_Fecha = fecha;
    return c;
}

CVTDADespedirJugador Despedida(uint16_t equipo, SFechaVTDA fecha)
{
    CVTDADespedirJugador d;
    d.m_nEquipo = equipo;
    std::strcpy(d.m_szTexto, "Fuera");
    d.m_Fecha = fecha;
    return d;
}

// Gives the event types from the head of the queue to its tail, so a single comparison checks both
// which events are left and their order.
std::vector<uint32_t> Tipos(const CListaEventosOnline& l)
{
    std::vector<uint32_t> t;
    for (size_t i = 0; i < l.GetNum(); ++i)
        t.push_back(l[i].m_nTipo);
    return t;
}

using E = CEventoOnline;

// Each case fills empty queues, runs one Actualizar and compares the resulting order of types.
TEST(ColaEventosOnline, OrdenPorPrioridadYFechaYCabezaCambiada)
{
    struct SCaso {
        const char* nombre;
        std::function<void(SColasEventosOnline&)> llenar;
        std::vector<uint32_t> tipos;
    };
    // Dates are written day, month, year: 28 February has the larger day number but comes before 1
    // March.
    const SFechaVTDA marzo2{2, 3, 2027}, marzo9{9, 3, 2027}, febrero28{28, 2, 2027}, marzo1{1, 3, 2027};
    const std::vector<SCaso> casos = {
        {"a champion before a later-dated date, a draw before a same-dated date",
         [&](SColasEventosOnline& c) {
             // The type outweighs the date here: this event of 2 March ends up behind the champion
             // of 9 March.
             c.m_aFechasListas.push_back(FechaLista(5, marzo2));
             c.m_aCampeones.push_back(Campeon(7, marzo9));
             CVTDASorteoCompeticion s;
             s.m_Fecha = marzo2;
             c.m_aSorteos.push_back(s);
         },
         {E::kSorteo, E::kCampeon, E::kFechaLista}},
        {"match parts by date",
         [&](SColasEventosOnline& c) {
             c.m_aPartes.push_back(Parte(1, 2, 1, marzo1));
             c.m_aPartes.push_back(Parte(3, 4, 3, febrero28));
         },
         {E::kPartePartido, E::kPartePartido}},
        {"the start of competitions has no date and goes before dated screens",
         [&](SColasEventosOnline& c) {
             // The three go in as award, start, dismissal and come out reversed. The dismissal
             // leads although its 9 March is later than the award's 1 March.
             CVTDAPremiosGoleadores g;
             g.m_Fecha = marzo1;
             c.m_aPremiosGoleadores.push_back(g);
             c.m_aIniciosComp.emplace_back();
             c.m_aDespedidas.push_back(Despedida(9, marzo9));
         },
         {E::kDespedida, E::kInicioComp, E::kPremiosGoleadores}},
        {"a newer date for a team replaces the older",
         [&](SColasEventosOnline& c) {
             // Three dates go in and two come out: team 5's 1 March gives way to its 2 March,
             // while team 6's stays.
             c.m_aFechasListas.push_back(FechaLista(5, marzo1));
             c.m_aFechasListas.push_back(FechaLista(6, marzo1));
             c.m_aFechasListas.push_back(FechaLista(5, marzo2));
         },
         {E::kFechaLista, E::kFechaLista}},
    };
    for (const SCaso& caso : casos) {
        SColasEventosOnline colas;
        CListaEventosOnline lista;
        // Built anew for each case because Actualizar takes dismissed teams out of it, as happens
        // to team 9 in the third case.
        std::vector<uint32_t> equipos = {5, 6, 9};
        caso.llenar(colas);
        EXPECT_TRUE(lista.Actualizar(colas, equipos)) << caso.nombre << ": an empty queue gets a head";
        EXPECT_EQ(Tipos(lista), caso.tipos) << caso.nombre;
        // The update has taken the triggering events out of the queues, so a second call would not
        // see them again.
        EXPECT_FALSE(colas.HayDisparo()) << caso.nombre;
    }
    // The replaced date: team 6's stays first, team 5's newer one is the one kept.
    SColasEventosOnline colas;
    CListaEventosOnline lista;
    std::vector<uint32_t> equipos = {5, 6};
    // The case is picked by its position in the table, so reordering the table changes what is
    // checked below.
    casos[3].llenar(colas);
    lista.Actualizar(colas, equipos);
    EXPECT_EQ(lista[0].m_FechaLista.m_nEquipo, 6u);
    EXPECT_EQ(lista[1].m_FechaLista.m_nEquipo, 5u);
    EXPECT_EQ(lista[1].m_Fecha, marzo2);
    EXPECT_EQ(lista[1].m_nPantalla, 911u);
}

// The return value tells whether the head is a different event, not whether anything was added
// behind it.
TEST(ColaEventosOnline, LosPremiosEsperanAUnDisparoYLaCabezaSeComparaPorContenido)
{
    SColasEventosOnline colas;
    CListaEventosOnline lista;
    std::vector<uint32_t> equipos = {5};
    CVTDAPremiosManager p;
    p.m_Fecha = {31, 3, 2027};
    p.m_Premios.m_aEntradas = {{1, {{2, {{3, {{4, 5}}}}}}}};
    colas.m_aPremiosManager.push_back(p);
    EXPECT_FALSE(lista.Actualizar(colas, equipos)) << "an award alone moves nothing";
    EXPECT_EQ(lista.GetNum(), 0u);
    // The award was not lost by the call above: it waits in colas and enters the list together
    // with this date, without being pushed again.
    colas.m_aFechasListas.push_back(FechaLista(5, {1, 4, 2027}));
    EXPECT_TRUE(lista.Actualizar(colas, equipos));
    EXPECT_EQ(Tipos(lista), (std::vector<uint32_t>{E::kPremiosManager, E::kFechaLista}));
    EXPECT_FALSE(lista.Actualizar(colas, equipos)) << "nothing new";

    // The same award again behind a later date: the head is the same event.
    colas.m_aPremiosManager.push_back(p);
    // The update has work to do, since there is a new date, yet it returns false because the award
    // at the head equals the previous one in content.
    colas.m_aFechasListas.push_back(FechaLista(5, {2, 4, 2027}));
    EXPECT_FALSE(lista.Actualizar(colas, equipos));
    // An award of the same date with another list is a different event, and comes first when earlier.
    lista.Quitar(0);
    // Index 0 again, because the next event became the head after the first removal.
    lista.Quitar(0);
    CVTDAPremiosManager otro = p;
    otro.m_Premios.m_aEntradas[0].m_nId = 9;
    otro.m_Fecha = {30, 3, 2027};
    colas.m_aPremiosManager.push_back(otro);
    colas.m_aFechasListas.push_back(FechaLista(5, {3, 4, 2027}));
    EXPECT_TRUE(lista.Actualizar(colas, equipos));
    EXPECT_EQ(lista[0].m_PremiosManager.m_Premios.m_aEntradas[0].m_nId, 9u);
}

TEST(ColaEventosOnline, UnaDespedidaPurgaLoQueYaNoTieneSentido)
{
    const SFechaVTDA f{10, 3, 2027};
    // All the events share one date, so only their type and order of arrival can decide the
    // sequence.
    auto llenar = [&](SColasEventosOnline& c) {
        c.m_aFechasListas.push_back(FechaLista(5, f));
        c.m_aFechasListas.push_back(FechaLista(6, f));
        c.m_aPartes.push_back(Parte(5, 6, 5, f));  // addressed to the dismissed team: dropped
        c.m_aPartes.push_back(Parte(5, 6, 6, f));  // to its opponent: kept
        c.m_aPartes.push_back(Parte(7, 5, 7, f));  // 5 away, turn team is the home team: kept
        c.m_aCampeones.push_back(Campeon(5, f));
        c.m_aCampeones.push_back(Campeon(8, f));
    };
    {
        SColasEventosOnline colas;
        CListaEventosOnline lista;
        std::vector<uint32_t> equipos = {5, 6};
        llenar(colas);
        lista.Actualizar(colas, equipos);
        // The dismissal comes in a later update than the events it purges, so what is dropped was
        // already in the list.
        colas.m_aDespedidas.push_back(Despedida(5, f));
        std::vector<uint32_t> despedidos;
        // Of the seven events, the date, the part and the champion of team 5 go; the four left
        // plus the dismissal make five. Team 5 also moves from equipos to despedidos.
        EXPECT_TRUE(lista.Actualizar(colas, equipos, &despedidos));
        EXPECT_EQ(equipos, (std::vector<uint32_t>{6}));
        EXPECT_EQ(despedidos, (std::vector<uint32_t>{5}));
        EXPECT_EQ(Tipos(lista), (std::vector<uint32_t>{E::kDespedida, E::kCampeon, E::kPartePartido, E::kPartePartido,
                                                       E::kFechaLista}));
        EXPECT_EQ(lista[1].m_Campeon.m_nEquipo, 8u);
        // Parts of equal date keep the order in which they were pushed: team 6's, then team 7's.
        EXPECT_EQ(lista[2].m_PartePartido.m_nEquipo, 6u);
        EXPECT_EQ(lista[3].m_PartePartido.m_nEquipo, 7u);
        EXPECT_EQ(lista[4].m_FechaLista.m_nEquipo, 6u);
    }
    {
        // The only team of the user: everything but the dismissals goes.
        SColasEventosOnline colas;
        CListaEventosOnline lista;
        std::vector<uint32_t> equipos = {5};
        llenar(colas);
        // Here the dismissal arrives in the same update as the rest, so the purge also reaches
        // events that were not yet in the list. Even those of teams 6, 7 and 8 go, since equipos
        // ends up empty.
        colas.m_aDespedidas.push_back(Despedida(5, f));
        lista.Actualizar(colas, equipos);
        EXPECT_TRUE(equipos.empty());
        EXPECT_EQ(Tipos(lista), (std::vector<uint32_t>{E::kDespedida}));
    }
}

}  // namespace
