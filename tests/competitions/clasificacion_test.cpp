// Standings tables and their sort variants on small hand-made tables.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "competitions/clasificacion.h"
#include "competitions/totalescorrientes.h"
#include "core/partido.h"
#include "prueba_comun.h"

namespace {

// A table's teams and matches, built by hand.
struct Tabla {
    struct P {
        uint16_t local, visitante;
        int gl, gv;
        bool jugado = true;
        uint16_t estadio = 0;  // 0: the home team's stadium
    };
    Tabla(std::vector<uint16_t> equipos, std::vector<P> lista) : equipos(std::move(equipos))
    {
        partidos.reserve(lista.size());
        for (const P& p : lista) {
            CPartido& r = partidos.emplace_back();
            r.m_nLocal = p.local;
            r.m_nVisitante = p.visitante;
            r.m_nGolesLocal = static_cast<uint8_t>(p.gl);
            r.m_nGolesVisitante = static_cast<uint8_t>(p.gv);
            r.m_bJugado = p.jugado;
            r.m_nEstadio = p.estadio ? p.estadio : p.local;
        }
        for (CPartido& r : partidos)
            punteros.push_back(&r);
    }
    template <class T>
    std::unique_ptr<T> Crear(const std::vector<uint16_t>& valores = {})
    {
        auto t = std::make_unique<T>(static_cast<uint16_t>(equipos.size()), static_cast<uint16_t>(partidos.size()));
        t->SetDatos(equipos.data(), valores.empty() ? nullptr : valores.data(), punteros.data());
        return t;
    }
    template <class T>
    std::vector<uint16_t> Orden(bool (T::*ordenar)(uint16_t*), const std::vector<uint16_t>& valores = {})
    {
        auto t = Crear<T>(valores);
        std::vector<uint16_t> orden(equipos.size());
        EXPECT_TRUE(((*t).*ordenar)(orden.data()));
        return orden;
    }
    std::vector<uint16_t> equipos;
    std::vector<CPartido> partidos;
    std::vector<CPartido*> punteros;
};

class Clasificacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (uint16_t id = 1; id <= 9; ++id)
            m_equipos.Anadir(id);
    }
    CFuenteEquiposPrueba m_equipos;
};

TEST_F(Clasificacion, EstadisticasDeUnEquipo)
{
    Tabla t({1, 2, 3}, {{1, 2, 3, 1}, {2, 3, 2, 2}, {3, 1, 2, 0}, {1, 3, 5, 0, false}});
    auto c = t.Crear<CClasificacion>();
    ASSERT_TRUE(c->EsValida());
    const struct {
        uint16_t equipo;
        int puntos, pj, pg, pe, pp, gf, gc, dg;
    } casos[] = {{1, 3, 2, 1, 0, 1, 3, 3, 0}, {2, 1, 2, 0, 1, 1, 3, 5, -2}, {3, 4, 2, 1, 1, 0, 4, 2, 2}, {7, 0, 0, 0, 0, 0, 0, 0, 0}};
    for (const auto& k : casos) {
        EXPECT_EQ(c->Puntos(k.equipo), k.puntos) << k.equipo;
        EXPECT_EQ(c->PartidosJugados(k.equipo), k.pj) << k.equipo;
        EXPECT_EQ(c->PartidosGanados(k.equipo), k.pg) << k.equipo;
        EXPECT_EQ(c->PartidosEmpatados(k.equipo), k.pe) << k.equipo;
        EXPECT_EQ(c->PartidosPerdidos(k.equipo), k.pp) << k.equipo;
        EXPECT_EQ(c->GolesFavor(k.equipo), static_cast<uint32_t>(k.gf)) << k.equipo;
        EXPECT_EQ(c->GolesContra(k.equipo), static_cast<uint32_t>(k.gc)) << k.equipo;
        EXPECT_EQ(c->DiferenciaGoles(k.equipo), k.dg) << k.equipo;
    }
    EXPECT_EQ(c->GolesFavorContra(1, 2), 3u);
    EXPECT_EQ(c->GolesContraContra(1, 3), 2u);
    EXPECT_EQ(c->GolesFueraEn(1, 3), 0u);
    EXPECT_EQ(c->GolesFueraEn(3, 2), 2u);
    EXPECT_EQ(c->NumPartidosEntre(1, 3), 2) << "played or not";
    EXPECT_EQ(c->PosicionEquipo(3), 2);
    EXPECT_EQ(c->PosicionEquipo(9), 0) << "a team not in the table";

    // A table that is not valid answers 0 and does not sort.
    CClasificacion vacia(0, 0);
    vacia.SetDatos(nullptr, nullptr, nullptr);
    EXPECT_FALSE(vacia.EsValida());
    uint16_t orden[3];
    EXPECT_FALSE(vacia.Ordenar(orden));
    CClasificacion sinDatos(3, 4);
    EXPECT_EQ(sinDatos.Puntos(1), 0);
    EXPECT_FALSE(sinDatos.Ordenar(orden));
    EXPECT_FALSE(c->Ordenar(nullptr));
}

TEST_F(Clasificacion, BaseConPuntosDirectosYGolesFuera)
{
    // 1 and 2 level on points; 2 has more goals but 1 won their match: head to head first.
    Tabla t({2, 1, 3}, {{1, 2, 1, 0}, {2, 3, 5, 0}, {1, 3, 0, 0}, {2, 3, 0, 0}});
    EXPECT_EQ(t.Orden<CClasificacion>(&CClasificacion::Ordenar), (std::vector<uint16_t>{1, 2, 3}));
    // All even up to the away goals: 5 scored 3 away at 4, 4 scored 1 away at 5.
    Tabla f({4, 5}, {{4, 5, 2, 3}, {5, 4, 0, 1}});
    EXPECT_EQ(f.Orden<CClasificacion>(&CClasificacion::Ordenar), (std::vector<uint16_t>{5, 4}));
    // Nothing between them but the order value (higher first); equal values keep the input order.
    Tabla v({6, 7}, {});
    EXPECT_EQ(v.Orden<CClasificacion>(&CClasificacion::Ordenar, {1, 5}), (std::vector<uint16_t>{7, 6}));
    EXPECT_EQ(v.Orden<CClasificacion>(&CClasificacion::Ordenar, {5, 5}), (std::vector<uint16_t>{6, 7}));
}

TEST_F(Clasificacion, EspanolaDosEquiposEmpatados)
{
    // Met twice: the mutual goal difference (1 wins it 2-1) goes before the overall one (2 has +4).
    Tabla dos({2, 1, 3}, {{1, 2, 2, 0}, {2, 1, 1, 0}, {1, 3, 1, 0}, {2, 3, 5, 0}});
    EXPECT_EQ(dos.Orden<CClasificacionEsp>(&CClasificacionEsp::Ordenar), (std::vector<uint16_t>{1, 2, 3}));
    // Met once: the general comparison decides (goal difference), whoever won their match.
    Tabla una({1, 2, 3}, {{1, 2, 1, 0}, {2, 3, 4, 0}, {1, 3, 0, 0}, {2, 3, 0, 0}});
    EXPECT_EQ(una.Orden<CClasificacionEsp>(&CClasificacionEsp::Ordenar), (std::vector<uint16_t>{2, 1, 3}));
    // The return match is fixed but not played: they count as having met twice, so 1's 1-0 decides
    // against 2's better goal difference (+4 to 0), and the unplayed match gives nobody points.
    Tabla pendiente({1, 2, 3, 4}, {{1, 2, 1, 0}, {2, 1, 0, 0, false}, {1, 3, 0, 0}, {2, 3, 0, 0}, {4, 1, 1, 0}, {2, 4, 5, 0}});
    EXPECT_EQ(pendiente.Orden<CClasificacionEsp>(&CClasificacionEsp::Ordenar), (std::vector<uint16_t>{1, 2, 4, 3}));
}

TEST_F(Clasificacion, EspanolaEmpateSinPartidosDeFuera)
{
    // 1 and 2 end level on 6 points and met twice: 1 wins on their mutual goal difference (+1).
    // 1 also lost 2-0 at a club outside the table whose id ends in 2's low byte (or in 1's, or is
    // 1's own low byte apart): counted as a match of the run it would hand 2 the tie.
    for (uint16_t fuera : {258, 514, 770, 65282, 257, 4}) {
        m_equipos.Anadir(fuera);
        Tabla t({2, 1, 3}, {{1, 2, 2, 0}, {2, 1, 1, 0}, {1, 3, 1, 0}, {2, 3, 5, 0}, {fuera, 1, 2, 0}});
        auto c = t.Crear<CClasificacionEsp>();
        EXPECT_EQ(c->Puntos(1), 6) << fuera;
        EXPECT_EQ(c->Puntos(2), 6) << fuera;
        EXPECT_EQ(t.Orden<CClasificacionEsp>(&CClasificacionEsp::Ordenar), (std::vector<uint16_t>{1, 2, 3})) << fuera;
    }
    // Three level on points, each pair met twice: the points among themselves decide, the outsider's
    // win over 3 (its id sharing 1's low byte) counting for none of them.
    Tabla tres({1, 2, 3, 4}, {{1, 2, 1, 0}, {2, 1, 1, 1}, {1, 3, 0, 0}, {3, 1, 0, 0}, {2, 3, 1, 0}, {3, 2, 0, 1},
                              {1, 4, 0, 0}, {4, 1, 0, 0}, {2, 4, 0, 0}, {4, 2, 1, 0}, {3, 4, 1, 0}, {4, 3, 0, 1},
                              {257, 3, 3, 0}});
    m_equipos.Anadir(257);
    EXPECT_EQ(tres.Orden<CClasificacionEsp>(&CClasificacionEsp::Ordenar), (std::vector<uint16_t>{2, 1, 3, 4}));
}

TEST_F(Clasificacion, EspanolaTresEquiposQueSeEnfrentaronDosVeces)
{
    // 1, 2 and 3 end level on 8 points; among themselves 2 took 7, 1 took 6, 3 took 2. The order of
    // the tied run follows those points, not the pairwise results (1 beat 2).
    Tabla t({1, 2, 3, 4}, {{1, 2, 1, 0}, {2, 1, 1, 1}, {1, 3, 0, 0}, {3, 1, 0, 0}, {2, 3, 1, 0}, {3, 2, 0, 1},
                           {1, 4, 0, 0}, {4, 1, 0, 0}, {2, 4, 0, 0}, {4, 2, 1, 0}, {3, 4, 1, 0}, {4, 3, 0, 1}});
    auto c = t.Crear<CClasificacionEsp>();
    for (uint16_t e : {1, 2, 3})
        EXPECT_EQ(c->Puntos(e), 8) << e;
    EXPECT_EQ(t.Orden<CClasificacionEsp>(&CClasificacionEsp::Ordenar), (std::vector<uint16_t>{2, 1, 3, 4}));
    const uint16_t run[] = {1, 2, 3};
    EXPECT_TRUE(c->MejorEnEmpate(2, 1, run, 3));
    EXPECT_FALSE(c->MejorEnEmpate(1, 2, run, 3));
    EXPECT_TRUE(c->CompararDirecto(1, 2)) << "pairwise, 1 won their matches";
    EXPECT_EQ(c->CompararDirectoCodigo(1, 2), 1);
    EXPECT_EQ(c->CompararDirectoCodigo(2, 1), 2);
}

TEST_F(Clasificacion, EspanolaEmpateTotalPorRankingYNombre)
{
    // Clubs level on everything in each way a run is ordered (every pair met twice, two clubs that
    // met twice, two that met once): the ranking number decides (lower first), then the name.
    m_equipos.m_equipos[1].ranking = 2;
    m_equipos.m_equipos[2].ranking = 1;
    m_equipos.m_equipos[3].ranking = 1;
    m_equipos.m_equipos[2].nombre = "Zeta";
    m_equipos.m_equipos[3].nombre = "alba";
    struct Caso {
        const char* nombre;
        std::vector<uint16_t> equipos;
        std::vector<Tabla::P> partidos;
        std::vector<uint16_t> esperado;
    };
    const std::vector<Caso> casos = {
        {"three, every pair met twice", {1, 2, 3}, {{1, 2, 0, 0}, {2, 1, 0, 0}, {1, 3, 0, 0}, {3, 1, 0, 0}, {2, 3, 0, 0}, {3, 2, 0, 0}}, {3, 2, 1}},
        {"two that met twice", {1, 2, 4}, {{1, 2, 1, 1}, {2, 1, 1, 1}, {4, 1, 0, 0}, {4, 2, 0, 0}}, {2, 1, 4}},
        {"two that met once", {1, 3, 4}, {{1, 3, 2, 2}, {4, 1, 0, 1}, {4, 3, 0, 1}}, {3, 1, 4}},
    };
    for (const Caso& c : casos) {
        Tabla t(c.equipos, c.partidos);
        EXPECT_EQ(t.Orden<CClasificacionEsp>(&CClasificacionEsp::Ordenar), c.esperado) << c.nombre;
    }
}

TEST_F(Clasificacion, ComparacionGeneralInglesa)
{
    // 5 and 6 have identical figures: the ranking number (lower first), then the names.
    Tabla t({5, 6, 7}, {{5, 7, 1, 0}, {6, 7, 1, 0}});
    m_equipos.m_equipos[5].ranking = 2;
    m_equipos.m_equipos[6].ranking = 1;
    EXPECT_EQ(t.Orden<CClasificacionIng>(&CClasificacionIng::Ordenar), (std::vector<uint16_t>{6, 5, 7}));
    m_equipos.m_equipos[5].ranking = 1;
    m_equipos.m_equipos[5].nombre = "beta";
    m_equipos.m_equipos[6].nombre = "Alfa";
    auto c = t.Crear<CClasificacionIng>();
    EXPECT_TRUE(c->CompararGeneral(6, 5, -1, -1)) << "ALFA before BETA, letter case aside";
    EXPECT_FALSE(c->CompararGeneral(5, 6, -1, -1));
    // Identical teams (figures, ranking and name): neither precedes.
    m_equipos.m_equipos[6].nombre = "BETA";
    EXPECT_FALSE(c->CompararGeneral(5, 6, -1, -1));
    EXPECT_FALSE(c->CompararGeneral(6, 5, -1, -1));
    // Points given by the caller are used as they are.
    EXPECT_TRUE(c->CompararGeneral(7, 5, 10, 3));
    EXPECT_EQ(c->CompararBasico(5, 6, -1, -1), 1) << "equal goals for answer 1";
}

TEST_F(Clasificacion, ItalianaMediaInglesaYMiniLiga)
{
    // 1 and 2 level on points, goal difference and goals for; 1 drew at home (-2) and won at home
    // (0), 2 drew away (0) and won away (+2).
    Tabla t({1, 2, 3, 4}, {{1, 3, 1, 1}, {1, 4, 2, 1}, {3, 2, 1, 1}, {4, 2, 1, 2}});
    auto c = t.Crear<CClasificacionIta>();
    EXPECT_EQ(c->MediaInglesa(1), -2);
    EXPECT_EQ(c->MediaInglesa(2), 2);
    EXPECT_EQ(t.Orden<CClasificacionIta>(&CClasificacionIta::Ordenar), (std::vector<uint16_t>{2, 1, 3, 4}));
    const uint16_t soloTres[] = {3};
    EXPECT_EQ(c->MediaInglesaLista(1, soloTres, 1), -2);

    // A match at a neutral ground counts as away for both.
    Tabla n({5, 6}, {{5, 6, 2, 0, true, 99}});
    auto cn = n.Crear<CClasificacionIta>();
    EXPECT_EQ(cn->MediaInglesa(5), 2);
    EXPECT_EQ(cn->MediaInglesa(6), -1);
    // An unplayed match counts for nothing.
    Tabla u({5, 6}, {{5, 6, 0, 0, false}});
    EXPECT_EQ(u.Crear<CClasificacionIta>()->MediaInglesa(5), 0);

    // Goals for come before the English average: all four level on points and goal difference,
    // 1 and 3 scored three (3 with the better average), 2 and 4 none (2 with the better average).
    Tabla g({1, 2, 3, 4}, {{1, 3, 3, 3}, {4, 2, 0, 0}});
    EXPECT_EQ(g.Orden<CClasificacionIta>(&CClasificacionIta::Ordenar), (std::vector<uint16_t>{3, 1, 2, 4}));

    // 1 and 2 level on points; 1 has the better goal difference, 2 won their match: the Italian
    // order puts 1 first, the mini-league over the tied pair puts 2 first.
    Tabla m({1, 2, 3, 4}, {{1, 2, 0, 1}, {1, 3, 5, 0}, {4, 1, 0, 0}, {2, 3, 0, 1}, {2, 4, 0, 0}});
    EXPECT_EQ(m.Orden<CClasificacionIta>(&CClasificacionIta::Ordenar), (std::vector<uint16_t>{1, 2, 3, 4}));
    EXPECT_EQ(m.Orden<CClasificacionIta>(&CClasificacionIta::OrdenarMiniLiga), (std::vector<uint16_t>{2, 1, 3, 4}));
}

TEST_F(Clasificacion, PromediosDeDescenso)
{
    const CHistorialPromedio historial[] = {{9001, 38, 59, 38, 47}, {9013, 38, 89, 38, 44}, {9040, 0, 0, 0, 0}};
    for (uint16_t id : {9001, 9013, 9040, 9099})
        m_equipos.Anadir(id);
    Tabla t({9001, 9013, 9040, 9099}, {{9001, 9099, 2, 0}, {9040, 9099, 1, 1}});
    auto c = t.Crear<CClasificacionEsp>();
    c->SetHistorial(historial, 3);
    EXPECT_FLOAT_EQ(c->Promedio(9001, false), 106.0f / 76.0f);
    EXPECT_FLOAT_EQ(c->Promedio(9001, true), 109.0f / 77.0f);
    EXPECT_FLOAT_EQ(c->Promedio(9040, true), 1.0f) << "no history matches: this season alone";
    EXPECT_FLOAT_EQ(c->Promedio(9040, false), 0.0f);
    EXPECT_FLOAT_EQ(c->Promedio(9099, true), 0.5f) << "not in the history";
    EXPECT_FLOAT_EQ(c->Promedio(9099, false), 0.0f);
    Tabla sin({9100}, {});
    m_equipos.Anadir(9100);
    EXPECT_FLOAT_EQ(sin.Crear<CClasificacionEsp>()->Promedio(9100, true), 0.0f) << "no history, no match";

    std::vector<uint16_t> orden(4);
    ASSERT_TRUE(c->OrdenarPorPromedio(orden.data()));
    EXPECT_EQ(orden, (std::vector<uint16_t>{9013, 9001, 9040, 9099}));
    // The base table has no averages: true, nothing written.
    CClasificacion base(1, 0);
    uint16_t intacto = 77;
    EXPECT_TRUE(base.OrdenarPorPromedio(&intacto));
    EXPECT_EQ(intacto, 77);
}

TEST_F(Clasificacion, BaseDeLigaDiferenciaEntreEmpatadosYDisciplina)
{
    // 1 and 2 level on points and goals for; 1 beat 2 3-0, so it wins the mini-table of the two.
    Tabla t({2, 1, 3}, {{1, 2, 3, 0}, {3, 1, 1, 0}, {2, 3, 3, 0}});
    EXPECT_EQ(t.Orden<CClasificacionLiga>(&CClasificacionLiga::Ordenar), (std::vector<uint16_t>{1, 2, 3}));

    // Three teams level on everything among themselves: fewer disciplinary points go first. A
    // player's entry counts his cards (2: booked and sent off) and, apart, whether he was injured
    // and whether he left the pitch; only the cards count, a sending-off as three bookings.
    Tabla d({1, 2, 3}, {{1, 2, 1, 0}, {2, 3, 1, 0}, {3, 1, 1, 0}});
    auto jugador = [&](size_t partido, bool local, uint32_t tarjetas, uint32_t lesionado) {
        CPartido& p = d.partidos[partido];
        CEstadisticasPartidoJugador* e = (local ? p.m_aEstadisticasLocal : p.m_aEstadisticasVisitante).Add();
        e->m_Estadisticas.m_anContador[12] = tarjetas;
        e->m_Estadisticas.m_anContador[13] = lesionado;
        e->m_Estadisticas.m_anContador[14] = (tarjetas == 2 ? 1 : 0) + lesionado;
    };
    jugador(0, true, 2, 0);   // 1: a player sent off (1 + 3 points)
    jugador(1, true, 1, 0);   // 2: two bookings (2 points)
    jugador(1, true, 1, 0);
    jugador(2, true, 0, 1);   // 3: two injured players (nothing)
    jugador(1, false, 0, 1);
    auto c = d.Crear<CClasificacionLiga>();
    EXPECT_EQ(c->PuntosDisciplina(1), 4u);
    EXPECT_EQ(c->PuntosDisciplina(2), 2u);
    EXPECT_EQ(c->PuntosDisciplina(3), 0u);
    EXPECT_EQ(d.Orden<CClasificacionLiga>(&CClasificacionLiga::Ordenar), (std::vector<uint16_t>{3, 2, 1}));
    c->SetPesosTarjetas(1, 1);
    EXPECT_EQ(c->PuntosDisciplina(1), 3u);
    // Level on all of it: the order value decides.
    Tabla v({4, 5}, {{4, 5, 0, 0}});
    EXPECT_EQ(v.Orden<CClasificacionLiga>(&CClasificacionLiga::Ordenar, {1, 2}), (std::vector<uint16_t>{5, 4}));
}

// A sort counts each team's totals once and forgets them afterwards: a table kept between results
// sorts the new result in, and its statistics outside a sort count the matches as they are now.
TEST_F(Clasificacion, EquiposDeIdsCercanosOLejanos)
{
    // Team x beats 1 2-0 and draws 2 1-1, 1 beats 2 1-0 and loses 0-5 at a club outside the table:
    // x 4 points, 1 3, 2 1. The outsider's win counts for no team of the table (given to 1 it would
    // put it first), whether its id lies among the table's ids or far from them.
    const struct {
        uint16_t x, fuera;
    } casos[] = {{4, 3}, {4, 60}, {200, 150}, {200, 3}};
    for (const auto& c : casos) {
        m_equipos.Anadir(c.x);
        m_equipos.Anadir(c.fuera);
        Tabla t({1, c.x, 2}, {{c.x, 1, 2, 0}, {2, c.x, 1, 1}, {1, 2, 1, 0}, {c.fuera, 1, 5, 0}});
        const std::vector<uint16_t> esperado{c.x, 1, 2};
        EXPECT_EQ(t.Orden<CClasificacionEsp>(&CClasificacionEsp::Ordenar), esperado) << c.x << " " << c.fuera;
        EXPECT_EQ(t.Orden<CClasificacion>(&CClasificacion::Ordenar), esperado) << c.x << " " << c.fuera;
        EXPECT_EQ(t.Orden<CClasificacionLiga>(&CClasificacion::Ordenar), esperado) << c.x << " " << c.fuera;
    }
}

TEST_F(Clasificacion, UnaTablaGuardadaSigueLosResultadosNuevos)
{
    Tabla t({1, 2, 3}, {{1, 2, 1, 0}, {2, 3, 0, 0, false}, {3, 1, 0, 0, false}});
    auto base = t.Crear<CClasificacion>();
    auto esp = t.Crear<CClasificacionEsp>();
    auto ing = t.Crear<CClasificacionIng>();
    auto ita = t.Crear<CClasificacionIta>();
    auto liga = t.Crear<CClasificacionLiga>();
    const std::vector<CClasificacion*> tablas = {base.get(), esp.get(), ing.get(), ita.get(), liga.get()};
    for (CClasificacion* c : tablas) {
        std::vector<uint16_t> orden(3);
        ASSERT_TRUE(c->Ordenar(orden.data()));
        EXPECT_EQ(orden[0], 1);
    }
    // Team 3 wins both its matches by two goals: 6 points, then team 1 (3, goals 1-2), then 2 (0).
    t.partidos[1].m_nGolesVisitante = 2;
    t.partidos[1].m_bJugado = 1;
    t.partidos[2].m_nGolesLocal = 2;
    t.partidos[2].m_bJugado = 1;
    for (CClasificacion* c : tablas) {
        EXPECT_EQ(c->Puntos(3), 6);
        EXPECT_EQ(c->GolesFavor(1), 1u);
        EXPECT_EQ(c->GolesContra(1), 2u);
        std::vector<uint16_t> orden(3);
        ASSERT_TRUE(c->Ordenar(orden.data()));
        EXPECT_EQ(orden, (std::vector<uint16_t>{3, 1, 2}));
    }
    std::vector<uint16_t> orden(3);
    ASSERT_TRUE(ita->OrdenarMiniLiga(orden.data()));
    EXPECT_EQ(orden, (std::vector<uint16_t>{3, 1, 2}));
}

// The Spanish order of a run of teams level on the sort key, by its definition over the table's
// public comparisons: bubble passes from the run's end towards its start, each neighbouring pair
// compared by the tie-break among the run's teams when every pair of a run of three or more met
// at least twice, head to head when the pair met more than once, by the general comparison
// otherwise.
void TramoDeReferencia(CClasificacionEsp& t, uint16_t* tramo, int n)
{
    const std::vector<uint16_t> lista(tramo, tramo + n);
    bool todosDosVeces = n >= 3;
    for (int i = 0; i < n; ++i)
        for (int k = i + 1; k < n; ++k)
            todosDosVeces = todosDosVeces && t.NumPartidosEntre(lista[i], lista[k]) >= 2;
    for (int pasada = 0; pasada < n; ++pasada)
        for (int i = n - 1; i >= 1; --i) {
            const uint16_t a = tramo[i], b = tramo[i - 1];
            const bool antes = todosDosVeces ? t.MejorEnEmpate(a, b, lista.data(), n)
                               : t.NumPartidosEntre(a, b) > 1 ? t.CompararDirecto(a, b)
                                                              : t.CompararGeneral(a, b, -1, -1);
            if (antes)
                std::swap(tramo[i], tramo[i - 1]);
        }
}

// Each team of the list goes before the first placed team it precedes: the insertion every sort
// of the tables does, written here over the tables' public comparisons.
std::vector<uint16_t> InsercionDeReferencia(const std::vector<uint16_t>& equipos,
                                            const std::function<bool(uint16_t, uint16_t)>& precede)
{
    std::vector<uint16_t> orden;
    for (uint16_t e : equipos) {
        size_t pos = orden.size();
        for (size_t k = 0; k < orden.size(); ++k)
            if (precede(e, orden[k])) {
                pos = k;
                break;
            }
        orden.insert(orden.begin() + static_cast<std::ptrdiff_t>(pos), e);
    }
    return orden;
}

TEST_F(Clasificacion, OrdenesIgualesAUnaInsercionPorSusComparaciones)
{
    // Tables of many ties (scores 0 to 2, repeated rankings, some matches unplayed or on neutral
    // grounds, a club listed twice in one, clubs without a match, in some tables more clubs level
    // than a run keeps at hand): the English, Italian and Spanish orders (and the Spanish one by
    // averages) equal an insertion by the comparisons they are defined by, the Spanish runs level
    // on the key ordered by their definition; counted over the matches and read from running
    // totals alike.
    for (uint16_t id = 10; id <= 49; ++id)
        m_equipos.Anadir(id).ranking = id % 3;
    uint32_t semilla = 99;
    auto azar = [&](uint32_t n) {
        semilla = semilla * 1103515245u + 12345u;
        return (semilla >> 16) % n;
    };
    for (int caso = 0; caso < 40; ++caso) {
        SCOPED_TRACE(caso);
        std::vector<uint16_t> equipos;
        for (uint16_t id = 10; id <= 22; ++id)
            equipos.push_back(id);  // 22 plays no match
        if (caso % 4 == 3)
            equipos.push_back(12);  // listed twice
        if (caso % 5 == 4)
            for (uint16_t id = 23; id <= 49; ++id)
                equipos.push_back(id);  // a run of 28 clubs without a match
        std::vector<Tabla::P> lista;
        for (int k = 0; k < 40; ++k) {
            const uint16_t l = static_cast<uint16_t>(10 + azar(12)), v = static_cast<uint16_t>(10 + azar(12));
            lista.push_back({l, v, static_cast<int>(azar(3)), static_cast<int>(azar(3)), azar(8) != 0,
                             static_cast<uint16_t>(azar(5) == 0 ? 999 : 0)});
        }
        Tabla t(equipos, lista);
        std::vector<uint16_t> valores(equipos.size());
        for (size_t i = 0; i < valores.size(); ++i)
            valores[i] = static_cast<uint16_t>(azar(4));
        const CHistorialPromedio historial[] = {{10, 30, 40, 30, 50}, {13, 10, 5, 38, 60}, {20, 0, 0, 20, 30}};
        const int n = static_cast<int>(equipos.size());
        // Running totals are kept only for a table whose clubs are all different.
        CTotalesCorrientes corrientes;
        const int16_t puntos[3] = {3, 1, 0};
        const bool conCorrientes = corrientes.Actualizar(equipos.data(), n, t.punteros.data(),
                                                         static_cast<int>(t.punteros.size()), puntos, true);
        EXPECT_EQ(conCorrientes, caso % 4 != 3);
        for (const bool leidas : {false, true}) {
            if (leidas && !conCorrientes)
                continue;
            SCOPED_TRACE(leidas ? "running totals" : "counted");
            auto orden = [&](CClasificacion& tabla, auto ordenar) {
                if (leidas)
                    tabla.UsarTotalesCorrientes(&corrientes);
                std::vector<uint16_t> o(equipos.size());
                EXPECT_TRUE(ordenar(o.data()));
                return o;
            };

            // Each expected order is taken from the table before it is given the totals.
            auto ing = t.Crear<CClasificacionIng>(valores);
            const std::vector<uint16_t> esperadoIng =
                InsercionDeReferencia(equipos, [&](uint16_t a, uint16_t b) { return ing->CompararGeneral(a, b, -1, -1); });
            EXPECT_EQ(orden(*ing, [&](uint16_t* o) { return ing->Ordenar(o); }), esperadoIng) << "English";

            auto ita = t.Crear<CClasificacionIta>(valores);
            auto claveIta = [&](uint16_t e) {
                return std::tuple(ita->Puntos(e), ita->DiferenciaGoles(e), ita->GolesFavor(e), ita->MediaInglesa(e));
            };
            const std::vector<uint16_t> esperadoIta = InsercionDeReferencia(equipos, [&](uint16_t a, uint16_t b) {
                // The names ("EQUIPO n") are upper case already.
                return claveIta(a) != claveIta(b) ? claveIta(a) > claveIta(b)
                                                  : std::strcmp(Entorno::NombreDeEquipo(a), Entorno::NombreDeEquipo(b)) < 0;
            });
            EXPECT_EQ(orden(*ita, [&](uint16_t* o) { return ita->Ordenar(o); }), esperadoIta) << "Italian";

            for (const bool promedios : {false, true}) {
                auto esp = t.Crear<CClasificacionEsp>(valores);
                if (promedios)
                    esp->SetHistorial(historial, 3);
                auto clave = [&](uint16_t e) { return promedios ? esp->Promedio(e, true) : static_cast<float>(esp->Puntos(e)); };
                std::vector<uint16_t> esperado =
                    InsercionDeReferencia(equipos, [&](uint16_t a, uint16_t b) { return clave(a) > clave(b); });
                for (size_t inicio = 0; inicio < esperado.size();) {
                    size_t fin = inicio + 1;
                    while (fin < esperado.size() && clave(esperado[fin]) == clave(esperado[inicio]))
                        ++fin;
                    TramoDeReferencia(*esp, esperado.data() + inicio, static_cast<int>(fin - inicio));
                    inicio = fin;
                }
                EXPECT_EQ(orden(*esp, [&](uint16_t* o) { return promedios ? esp->OrdenarPorPromedio(o) : esp->Ordenar(o); }),
                          esperado)
                    << (promedios ? "Spanish, by averages" : "Spanish");
            }
        }
    }
}

TEST_F(Clasificacion, BaseDeLigaComoLaInsercionPorPrecede)
{
    // Tables of 1 to 20 teams whose matches end 0-0 to 2-2 (many teams level on points, on goals
    // for, or on both), a few with a team listed twice, with order values or without: the sort
    // against the plain insertion of each team before the first placed team it precedes.
    uint32_t semilla = 20261220;
    auto azar = [&](uint32_t n) {
        semilla = semilla * 1103515245u + 12345u;
        return (semilla >> 16) % n;
    };
    for (uint16_t id = 10; id <= 40; ++id)
        m_equipos.Anadir(id);
    int conMiniTabla = 0;
    for (int caso = 0; caso < 400; ++caso) {
        const int n = 1 + caso % 20;
        std::vector<uint16_t> equipos;
        for (int i = 0; i < n; ++i)
            equipos.push_back(static_cast<uint16_t>(10 + i));
        if (caso % 7 == 3 && n > 2)
            equipos[static_cast<size_t>(n - 1)] = equipos[1];
        std::vector<Tabla::P> partidos;
        const int numPartidos = static_cast<int>(azar(static_cast<uint32_t>(3 * n + 1)));
        for (int k = 0; k < numPartidos; ++k) {
            const uint16_t a = equipos[azar(static_cast<uint32_t>(n))];
            const uint16_t b = equipos[azar(static_cast<uint32_t>(n))];
            if (a != b)
                partidos.push_back({a, b, static_cast<int>(azar(3)), static_cast<int>(azar(3)), azar(8) != 0});
        }
        std::vector<uint16_t> valores;
        if (caso % 3 != 0)
            for (int i = 0; i < n; ++i)
                valores.push_back(static_cast<uint16_t>(azar(4)));
        Tabla t(equipos, partidos);
        SCOPED_TRACE(::testing::Message() << "case " << caso << ", " << n << " teams, " << partidos.size() << " matches");
        const std::vector<uint16_t> orden = t.Orden<CClasificacionLiga>(&CClasificacionLiga::Ordenar, valores);

        auto c = t.Crear<CClasificacionLiga>(valores);
        std::vector<uint16_t> esperado;
        for (const uint16_t e : equipos) {
            size_t pos = esperado.size();
            for (size_t k = 0; k < esperado.size(); ++k)
                if (c->Precede(e, esperado[k])) {
                    pos = k;
                    break;
                }
            esperado.insert(esperado.begin() + static_cast<std::ptrdiff_t>(pos), e);
        }
        EXPECT_EQ(orden, esperado);
        for (int i = 0; i < n; ++i)
            for (int k = i + 1; k < n; ++k)
                conMiniTabla += equipos[static_cast<size_t>(i)] != equipos[static_cast<size_t>(k)] &&
                                c->Puntos(equipos[static_cast<size_t>(i)]) == c->Puntos(equipos[static_cast<size_t>(k)]) &&
                                c->GolesFavor(equipos[static_cast<size_t>(i)]) == c->GolesFavor(equipos[static_cast<size_t>(k)]);
    }
    EXPECT_GT(conMiniTabla, 400) << "the cases must reach the mini-table often";
}

}  // namespace
