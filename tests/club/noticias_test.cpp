// The news store: newsworthiness rules, slot insertion in a group of 19, the
// weekly step, the stream with its bounds, and the headline and body of every
// event type.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "club/instalarnoticias.h"
#include "club/noticias.h"
#include "club/textonoticia.h"
#include "core/dinero.h"
#include "core/jugador.h"
#include "core/listajugadores.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "texts/tablas.h"
#include "core/enlaceclub.h"
#include "core/enlaceequipo.h"
#include "comun.h"
#include "comun/idioma_restaurado.h"
#include "core/flujomemoria.h"

namespace {

// A small world of teams and players that the store asks about.
std::map<uint32_t, CDatosEquipoNoticia> s_equipos;
std::map<uint32_t, int> s_jugadores;

CDatosEquipoNoticia EquipoPrueba(uint32_t id)
{
    auto it = s_equipos.find(id);
    return it == s_equipos.end() ? CDatosEquipoNoticia() : it->second;
}
int JugadorPrueba(uint32_t id)
{
    auto it = s_jugadores.find(id);
    return it == s_jugadores.end() ? -1 : it->second;
}

constexpr uint32_t kLigaG1 = 1002;  // a league where 264 makes a star and 150 a fee
constexpr uint32_t kLigaG3 = 1000;

void Equipo(uint32_t id, uint32_t nivel, int posicion, uint32_t liga = kLigaG1, int grupo = 0, bool activa = true)
{
    CDatosEquipoNoticia d;
    d.m_bExiste = true;
    d.m_bCompeticionActiva = activa;
    d.m_nCompeticion = liga;
    d.m_nGrupo = grupo;
    d.m_nPosicion = posicion;
    d.m_nNivel = nivel;
    s_equipos[id] = d;
}

class CPruebaNoticias : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_equipos.clear();
        s_jugadores.clear();
        CConsultasNoticias c;
        c.m_pEquipo = &EquipoPrueba;
        c.m_pSumaJugador = &JugadorPrueba;
        m_Noticias.SetConsultas(c);
        m_Noticias.AnadirGrupo(kLigaG1, 0);
        m_Noticias.AnadirGrupo(kLigaG1, 1);
        m_Noticias.AnadirGrupo(kLigaG3, 0);
        // Top-level leaders, lower-level teams far down, one without a league.
        Equipo(1, 0, 0);
        Equipo(2, 4, 1);
        Equipo(3, 2, 10);
        Equipo(4, 2, 12);
        Equipo(5, 3, 14);
        Equipo(6, 2, 3, kLigaG1, 1);
        Equipo(7, 0, 0, kLigaG1, 0, false);
        Equipo(8, 2, 15, kLigaG3);
        s_jugadores[50] = 270;  // star in group 1 leagues only
        s_jugadores[51] = 200;
    }

    int Num(int grupo = 0, uint32_t liga = kLigaG1) const { return m_Noticias.GetNumEventos(liga, grupo); }
    const CEventoNoticia& Ev(int i, int grupo = 0) const { return *m_Noticias.GetEvento(kLigaG1, grupo, i); }

    CNoticias m_Noticias;
};

// Today's match between clubs 1 (home) and 2: its goals (with extra time) and how it was settled.
void PonerPartidoDeHoy(CPartido& partido, uint8_t golesLocal, uint8_t golesVisitante, bool prorroga, bool penaltis,
                       uint8_t penaltisLocal, uint8_t penaltisVisitante)
{
    partido.m_nLocal = 1;
    partido.m_nVisitante = 2;
    partido.m_nGolesLocal = golesLocal;
    partido.m_nGolesVisitante = golesVisitante;
    partido.m_bProrrogaJugada = prorroga;
    partido.m_bPenaltisJugados = penaltis;
    partido.m_nPenaltisLocal = penaltisLocal;
    partido.m_nPenaltisVisitante = penaltisVisitante;
}

TEST_F(CPruebaNoticias, ReglasPorTipo)
{
    struct Caso {
        const char* nombre;
        uint32_t tipo, a, b, p;
        float valor;
        uint16_t e, f;
        bool guardado;
        uint32_t tipoGuardado;
    };
    const Caso casos[] = {
        {"goalless draw of two top teams", 2, 1, 2, 0, 0, 0, 0, true, 2},
        {"goalless draw of lower teams: retried as heavy defeat, fails", 2, 3, 4, 0, 0, 0, 0, false, 0},
        {"5-0 of lower teams stored as heavy defeat", 2, 3, 4, 0, 0, 5, 0, true, 13},
        {"3-0 of equal levels is a heavy defeat", 2, 3, 4, 0, 0, 3, 0, true, 13},
        {"3-0 of different levels is not", 2, 3, 5, 0, 0, 3, 0, false, 0},
        {"0-4 of different levels is a heavy defeat", 2, 3, 5, 0, 0, 0, 4, true, 13},
        {"result in the world cup always", 2, 3, 4, 0, 0, 1, 0, true, 2},  // competition 5000 below
        {"top team and a leader", 2, 1, 3, 0, 0, 1, 1, false, 0},
        {"transfer of a lower buyer, no star, a fee", 3, 3, 4, 51, 200, 1, 0, true, 3},
        {"transfer of a lower buyer, no star, no fee", 3, 3, 4, 51, 100, 1, 0, false, 0},
        {"transfer of a star", 3, 3, 4, 50, 0, 1, 0, true, 3},
        {"injury F=4 of a star: never by rating", 6, 3, 0, 50, 0, 2, 4, false, 0},
        {"injury F=5 of a star", 6, 3, 0, 50, 0, 2, 5, true, 6},
        {"injury of a leader's player", 6, 1, 0, 51, 0, 2, 1, true, 6},
        {"suspension of 3 at a lower level", 7, 3, 4, 51, 0, 0, 3, true, 7},
        {"suspension of 2 at a lower level", 7, 3, 4, 51, 0, 0, 2, false, 0},
        {"rumour with a fee", 10, 3, 4, 51, 151, 0, 0, true, 10},
        {"rumour with a small fee", 10, 3, 4, 51, 150, 0, 0, false, 0},
        {"loan to a top team", 12, 3, 2, 51, 0, 0, 0, true, 12},
        {"loan between lower teams", 12, 3, 4, 51, 0, 0, 0, false, 0},
        {"press conference", 14, 3, 0, 0, 0, 1, 0, true, 14},
        {"coach change", 5, 3, 0, 0, 0, 9, 8, true, 5},
        {"team without a league", 0, 7, 3, 0, 0, 2, 1, false, 0},
        {"unused type", 4, 1, 2, 0, 0, 0, 0, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        m_Noticias.Vaciar();
        const uint32_t competicion = std::string(c.nombre).find("world cup") != std::string::npos ? 5000 : kLigaG1;
        const bool r = m_Noticias.Anadir(competicion, c.tipo, c.a, c.b, c.p, c.valor, c.e, c.f);
        EXPECT_EQ(r, c.guardado);
        const int grupo = c.a == 6 ? 1 : 0;
        ASSERT_EQ(Num(grupo), c.guardado ? 1 : 0);
        if (c.guardado) {
            EXPECT_EQ(Ev(0, grupo).m_nTipo, c.tipoGuardado);
            EXPECT_EQ(Ev(0, grupo).m_nCompeticion, competicion);
            EXPECT_EQ(Ev(0, grupo).m_bMarcado, c.tipo == 14 ? 1u : 0u);
        }
    }
    // Team 6 has a lower level but is 4th in its group: its transfer passes by
    // position and is filed in its own group.
    m_Noticias.Vaciar();
    EXPECT_TRUE(m_Noticias.Anadir(kLigaG1, 3, 6, 3, 51, 0, 1, 0));
    EXPECT_EQ(Num(1), 1);
    EXPECT_EQ(Num(0), 0);
}

// Offering an event asks the team table about each of its clubs at most once, through the rule,
// the retry as a heavy defeat and the filing; club b not at all where no rule reads it.
TEST_F(CPruebaNoticias, CadaClubSeConsultaUnaVezPorEvento)
{
    static std::map<uint32_t, int> consultas;
    CConsultasNoticias c;
    c.m_pEquipo = [](uint32_t id) {
        ++consultas[id];
        return EquipoPrueba(id);
    };
    c.m_pSumaJugador = &JugadorPrueba;
    m_Noticias.SetConsultas(c);
    struct Caso {
        const char* nombre;
        uint32_t tipo, p;
        float valor;
        uint16_t e, f;
        bool guardado;
        int consultasB;
    };
    // Clubs 3 and 4: lower levels, far down their league.
    const Caso casos[] = {
        {"goalless draw retried as heavy defeat, fails", 2, 0, 0, 0, 0, false, 1},
        {"heavy defeat stored after the retry", 2, 0, 0, 5, 0, true, 1},
        {"transfer without star or fee", 3, 51, 100, 1, 0, false, 1},
        {"injury reads club a only", 6, 51, 0, 2, 1, false, 0},
        {"suspension reads club a only", 7, 51, 0, 0, 3, true, 0},
        {"rumour with a fee", 10, 51, 151, 0, 0, true, 1},
        {"loan between lower teams", 12, 51, 0, 0, 0, false, 1},
        {"press conference", 14, 0, 0, 1, 0, true, 0},
        {"coach change", 5, 0, 0, 9, 8, true, 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        m_Noticias.Vaciar();
        consultas.clear();
        EXPECT_EQ(m_Noticias.Anadir(kLigaG1, k.tipo, 3, 4, k.p, k.valor, k.e, k.f), k.guardado);
        EXPECT_EQ(consultas[3], 1);
        EXPECT_EQ(consultas[4], k.consultasB);
    }
}

// A look-up may leave a club's group and standing to be asked (as the game's does, of the club's
// competition): each is asked once an event at most, the standing only by a rule that reads it and
// the group only by the filing, and every event comes out as with the look-up that gives them at
// once (the fixture's).
std::map<uint32_t, int> s_gruposPedidos, s_posicionesPedidas;
CDatosEquipoNoticia EquipoSinPuesto(uint32_t id)
{
    CDatosEquipoNoticia d = EquipoPrueba(id);
    if (d.m_bCompeticionActiva) {
        // What the look-up leaves must not be read as it stands.
        d.m_nGrupo = 99;
        d.m_nPosicion = 0;
        d.m_bGrupoPorPedir = true;
        d.m_bPosicionPorPedir = true;
    }
    return d;
}

TEST_F(CPruebaNoticias, GrupoYPuestoSePidenAlLeerse)
{
    CNoticias perezosas;
    CConsultasNoticias c;
    c.m_pEquipo = &EquipoSinPuesto;
    c.m_pSumaJugador = &JugadorPrueba;
    c.m_pGrupoEquipo = [](const CDatosEquipoNoticia&, uint32_t id) {
        ++s_gruposPedidos[id];
        return EquipoPrueba(id).m_nGrupo;
    };
    c.m_pPosicionEquipo = [](const CDatosEquipoNoticia&, uint32_t id) {
        ++s_posicionesPedidas[id];
        return EquipoPrueba(id).m_nPosicion;
    };
    perezosas.SetConsultas(c);
    perezosas.AnadirGrupo(kLigaG1, 0);
    perezosas.AnadirGrupo(kLigaG1, 1);
    perezosas.AnadirGrupo(kLigaG3, 0);
    Equipo(9, 2, 4);    // a lower level in the first six
    Equipo(10, 2, 16, kLigaG1, 1);
    const uint32_t clubes[] = {1, 2, 3, 4, 6, 7, 8, 9, 10};
    struct Evento {
        uint32_t tipo, p;
        float valor;
        uint16_t e, f;
    };
    const Evento eventos[] = {{2, 0, 0, 1, 1}, {2, 0, 0, 4, 0}, {3, 51, 100, 1, 0}, {3, 50, 0, 1, 0},
                              {6, 51, 0, 2, 1}, {6, 50, 0, 2, 5},  {7, 51, 0, 0, 3},  {10, 51, 151, 0, 0},
                              {12, 51, 0, 0, 0}, {13, 0, 0, 3, 0},  {14, 0, 0, 1, 0},  {5, 0, 0, 9, 8}};
    int guardados = 0;
    for (const Evento& ev : eventos)
        for (uint32_t a : clubes)
            for (uint32_t b : clubes) {
                SCOPED_TRACE(testing::Message() << "type " << ev.tipo << ", clubs " << a << " and " << b);
                m_Noticias.Vaciar();
                perezosas.Vaciar();
                s_gruposPedidos.clear();
                s_posicionesPedidas.clear();
                const bool esperado = m_Noticias.Anadir(kLigaG1, ev.tipo, a, b, ev.p, ev.valor, ev.e, ev.f);
                ASSERT_EQ(perezosas.Anadir(kLigaG1, ev.tipo, a, b, ev.p, ev.valor, ev.e, ev.f), esperado);
                guardados += esperado ? 1 : 0;
                const std::pair<uint32_t, int> grupos[] = {{kLigaG1, 0}, {kLigaG1, 1}, {kLigaG3, 0}};
                for (auto [liga, grupo] : grupos) {
                    ASSERT_EQ(perezosas.GetNumEventos(liga, grupo), m_Noticias.GetNumEventos(liga, grupo));
                    if (m_Noticias.GetNumEventos(liga, grupo) == 1) {
                        EXPECT_EQ(perezosas.GetEvento(liga, grupo, 0)->m_nTipo, m_Noticias.GetEvento(liga, grupo, 0)->m_nTipo);
                    }
                }
                if (a == b)
                    continue;  // the asks are counted by club
                for (uint32_t id : {a, b}) {
                    EXPECT_LE(s_posicionesPedidas[id], 1);
                    EXPECT_LE(s_gruposPedidos[id], id == a ? 1 : 0);
                }
                if (esperado) {
                    EXPECT_EQ(s_gruposPedidos[a], 1) << "an event filed asks its club's group";
                }
            }
    EXPECT_GT(guardados, 0);

    // Where levels decide, no standing is asked; a result whose club a is far down asks nothing of
    // club b's; an event that is not filed asks no group.
    struct Caso {
        const char* nombre;
        uint32_t tipo, a, b, p;
        float valor;
        uint16_t e, f;
        int posicionesA, posicionesB, gruposA;
    };
    const Caso casos[] = {
        {"transfer to a top-level club", 3, 1, 3, 51, 0, 1, 0, 0, 0, 1},
        {"result between two top-level clubs", 2, 1, 2, 0, 0, 1, 1, 0, 0, 1},
        {"result of a club far down", 2, 3, 9, 0, 0, 1, 1, 1, 0, 0},
        {"suspension", 7, 3, 4, 51, 0, 0, 2, 0, 0, 0},
        {"loan from a lower club in the first six", 12, 9, 4, 51, 0, 0, 0, 1, 0, 1},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        perezosas.Vaciar();
        s_gruposPedidos.clear();
        s_posicionesPedidas.clear();
        perezosas.Anadir(kLigaG1, k.tipo, k.a, k.b, k.p, k.valor, k.e, k.f);
        EXPECT_EQ(s_posicionesPedidas[k.a], k.posicionesA);
        EXPECT_EQ(s_posicionesPedidas[k.b], k.posicionesB);
        EXPECT_EQ(s_gruposPedidos[k.a], k.gruposA);
    }
}

TEST_F(CPruebaNoticias, LigaDelGrupoTresPideMas)
{
    s_jugadores[52] = 300;  // star in group 1 and 2 leagues, not in group 3
    EXPECT_FALSE(m_Noticias.Anadir(kLigaG3, 10, 8, 8, 52, 900, 0, 0));
    EXPECT_TRUE(m_Noticias.Anadir(kLigaG3, 10, 8, 8, 52, 1001, 0, 0));
    s_jugadores[52] = 324;
    EXPECT_TRUE(m_Noticias.Anadir(kLigaG3, 10, 8, 8, 52, 0, 0, 0));
    EXPECT_EQ(Num(0, kLigaG3), 2);
}

TEST_F(CPruebaNoticias, EstrellaDeLaLigaDelGrupoDos)
{
    // A group-2 league makes a star of a skill sum of 284; 283 is not one
    // there, though it would be in a group-1 league.
    constexpr uint32_t kLigaG2 = 1001;
    m_Noticias.AnadirGrupo(kLigaG2, 0);
    Equipo(9, 2, 15, kLigaG2);
    s_jugadores[53] = 283;
    EXPECT_FALSE(m_Noticias.Anadir(kLigaG2, 10, 9, 9, 53, 0, 0, 0));
    s_jugadores[53] = 284;
    EXPECT_TRUE(m_Noticias.Anadir(kLigaG2, 10, 9, 9, 53, 0, 0, 0));
    EXPECT_EQ(Num(0, kLigaG2), 1);
}

TEST_F(CPruebaNoticias, OrdenPorTipoYGrupoLleno)
{
    m_Noticias.Anadir(kLigaG1, 6, 1, 0, 51, 0, 1, 1);
    m_Noticias.Anadir(kLigaG1, 2, 1, 2, 0, 0, 1, 0);
    m_Noticias.Anadir(kLigaG1, 3, 1, 2, 51, 0, 1, 0);
    m_Noticias.Anadir(kLigaG1, 2, 1, 2, 0, 0, 2, 0);  // newest first among equal types
    ASSERT_EQ(Num(), 4);
    EXPECT_EQ(Ev(0).m_nTipo, 2u);
    EXPECT_EQ(Ev(0).m_nE, 2u);
    EXPECT_EQ(Ev(1).m_nE, 1u);
    EXPECT_EQ(Ev(2).m_nTipo, 3u);
    EXPECT_EQ(Ev(3).m_nTipo, 6u);

    // 19 results fill the group: a transfer is refused, a won final goes to
    // slot 0 and the last result drops out.
    m_Noticias.Vaciar();
    for (uint16_t i = 0; i < 19; ++i)
        ASSERT_TRUE(m_Noticias.Anadir(kLigaG1, 2, 1, 2, 0, 0, i, i));
    ASSERT_EQ(Num(), 19);
    EXPECT_EQ(Ev(18).m_nE, 0u);
    EXPECT_FALSE(m_Noticias.Anadir(kLigaG1, 3, 1, 2, 51, 0, 1, 0));
    EXPECT_EQ(Num(), 19);
    EXPECT_TRUE(m_Noticias.Anadir(kLigaG1, 0, 1, 2, 0, 0, 3, 1));
    EXPECT_EQ(Num(), 19);
    EXPECT_EQ(Ev(0).m_nTipo, 0u);
    EXPECT_EQ(Ev(1).m_nE, 18u);
    EXPECT_EQ(Ev(18).m_nE, 1u);  // the oldest result (E 0) is gone
}

TEST_F(CPruebaNoticias, SemanaMarcaYRetira)
{
    m_Noticias.Anadir(kLigaG1, 2, 1, 2, 0, 0, 1, 0);
    m_Noticias.Anadir(kLigaG1, 14, 1, 0, 0, 0, 1, 0);
    ASSERT_EQ(Num(), 2);
    m_Noticias.AvanzarSemana();
    ASSERT_EQ(Num(), 1);  // the press conference goes at the first step
    EXPECT_EQ(Ev(0).m_nTipo, 2u);
    EXPECT_EQ(Ev(0).m_bMarcado, 1u);
    // A new event goes before the marked ones whatever its type.
    m_Noticias.Anadir(kLigaG1, 6, 1, 0, 51, 0, 1, 1);
    ASSERT_EQ(Num(), 2);
    EXPECT_EQ(Ev(0).m_nTipo, 6u);
    EXPECT_EQ(Ev(1).m_nTipo, 2u);
    m_Noticias.AvanzarSemana();
    ASSERT_EQ(Num(), 1);
    EXPECT_EQ(Ev(0).m_nTipo, 6u);
    m_Noticias.AvanzarSemana();
    EXPECT_EQ(Num(), 0);
    EXPECT_EQ(m_Noticias.GetEvento(kLigaG1, 0, 0), nullptr);
}

TEST_F(CPruebaNoticias, BorrarYConsultasFueraDeRango)
{
    for (uint16_t i = 0; i < 3; ++i)
        m_Noticias.Anadir(kLigaG1, 2, 1, 2, 0, 0, i, 0);
    m_Noticias.Anadir(kLigaG1, 14, 1, 0, 0, 0, 0, 0);
    m_Noticias.Borrar(kLigaG1, 0, 7);
    m_Noticias.Borrar(kLigaG1, 0, -1);
    EXPECT_EQ(Num(), 4);
    m_Noticias.Borrar(kLigaG1, 0, 0);
    ASSERT_EQ(Num(), 3);
    EXPECT_EQ(Ev(0).m_nE, 1u);
    m_Noticias.BorrarTipo(kLigaG1, 0, 14);
    EXPECT_EQ(Num(), 2);
    EXPECT_EQ(m_Noticias.GetNumEventos(9999, 0), 0);
    EXPECT_EQ(m_Noticias.GetEvento(9999, 0, 0), nullptr);
    EXPECT_EQ(m_Noticias.GetEvento(kLigaG1, 0, 2), nullptr);
}

TEST_F(CPruebaNoticias, FlujoIdaYVueltaYEntradaMala)
{
    m_Noticias.Anadir(kLigaG1, 2, 1, 2, 0, 0, 4, 1);
    m_Noticias.Anadir(kLigaG1, 3, 6, 3, 51, 1234.5f, 3, 0);
    m_Noticias.AvanzarSemana();
    m_Noticias.Anadir(kLigaG1, 14, 1, 0, 0, 0, 2, 0);
    CFlujoMemoria f;
    ASSERT_TRUE(m_Noticias.Escribir(f));
    // 1 + 3 groups x 5 + 3 events x 27
    ASSERT_EQ(f.Bytes().size(), 1u + 15u + 3u * 27u);

    CNoticias leidas;
    CLectorPrueba l(f.Bytes());
    ASSERT_TRUE(leidas.Leer(l));
    EXPECT_EQ(leidas.GetNumGrupos(), 3);
    ASSERT_EQ(leidas.GetNumEventos(kLigaG1, 0), 2);
    ASSERT_EQ(leidas.GetNumEventos(kLigaG1, 1), 1);
    const CEventoNoticia* t = leidas.GetEvento(kLigaG1, 1, 0);
    EXPECT_EQ(t->m_nTipo, 3u);
    EXPECT_EQ(t->m_nJugador, 51u);
    EXPECT_FLOAT_EQ(t->m_fValor, 1234.5f);
    EXPECT_EQ(t->m_bMarcado, 1u);
    EXPECT_EQ(leidas.GetEvento(kLigaG1, 0, 0)->m_nTipo, 14u);

    // A group claiming 255 events must not be read past its 19 slots.
    std::vector<uint8_t> malo = {1, 0xEA, 0x03, 0, 0, 255};
    for (int i = 0; i < 255 * 27; ++i)
        malo.push_back(0);
    CLectorPrueba lm(malo);
    CNoticias n2;
    EXPECT_FALSE(n2.Leer(lm));
    EXPECT_EQ(n2.GetNumEventos(kLigaG1, 0), 0);

    // Every cut of the good stream fails cleanly.
    for (size_t corte = 0; corte + 1 < f.Bytes().size(); corte += 7) {
        std::vector<uint8_t> trozo(f.Bytes().begin(), f.Bytes().begin() + static_cast<long>(corte));
        CLectorPrueba lc(trozo);
        CNoticias n3;
        EXPECT_FALSE(n3.Leer(lc)) << corte;
    }
}

}  // namespace

namespace {

// The installed operations reach the game's store; without a store they do nothing.
TEST(NoticiasInstaladas, LlegaAlAlmacenDelJuego)
{
    CConsultasNoticias c;
    c.m_pEquipo = [](uint32_t) {
        CDatosEquipoNoticia d;
        d.m_bExiste = d.m_bCompeticionActiva = true;
        d.m_nCompeticion = 1002;
        d.m_nNivel = 0;
        return d;
    };
    InstalarNoticias();
    CContextoJuego::m_pNoticias = nullptr;
    AnadirNoticia(1002, 2, 1, 2, 0, 0, 1, 0);  // no store: nothing happens
    CNoticias n;
    n.SetConsultas(c);
    n.AnadirGrupo(1002, 0);
    CContextoJuego::m_pNoticias = &n;
    AnadirNoticia(1002, 6, 1, 0xFFFF, 77, 0, 3, 9);
    AnadirNoticia(1002, 14, 1, 0, 0, 0, 1, 0);
    ASSERT_EQ(n.GetNumEventos(1002, 0), 2);
    EXPECT_EQ(n.GetEvento(1002, 0, 0)->m_nJugador, 77u);
    EXPECT_EQ(n.GetEvento(1002, 0, 0)->m_nE, 3u);
    EXPECT_EQ(n.GetEvento(1002, 0, 0)->m_nF, 9u);
    EnlaceEquipo().m_pBorrarNoticiasGrupo(1002, 0, 14);
    EXPECT_EQ(n.GetNumEventos(1002, 0), 1);
    EnlaceClub().m_pNoticiasSemanal();
    EnlaceClub().m_pNoticiasSemanal();
    EXPECT_EQ(n.GetNumEventos(1002, 0), 0);
    CContextoJuego::m_pNoticias = nullptr;
    EnlaceEquipo().m_pNoticia = nullptr;
    EnlaceEquipo().m_pBorrarNoticiasGrupo = nullptr;
    EnlaceClub().m_pNoticiasSemanal = nullptr;
}

}  // namespace

// ---- Headlines and bodies ---------------------------------------------------------------

namespace {

// Names the texts ask for: short names in headlines, braces mark the link
// texts of bodies so that a swap of the two shows.
const char* NombreEquipoPrueba(uint32_t id, bool enlace)
{
    switch (id) {
    case 1: return enlace ? "{Alfa}" : "Alfa";
    case 2: return enlace ? "{Beta}" : "Beta";
    default: return nullptr;
    }
}
const char* NombreJugadorPrueba(uint32_t id, bool enlace)
{
    switch (id) {
    case 51: return enlace ? "{Perez}" : "Perez";
    case 52: return enlace ? "{Lopez}" : "Lopez";
    case 53: return enlace ? "{Garcia}" : "Garcia";
    default: return nullptr;
    }
}
const char* NombreEntrenadorPrueba(uint32_t id)
{
    switch (id) {
    case 8: return "Ocho";
    case 9: return "Nueve";
    case 10: return "Diez";
    default: return nullptr;
    }
}
const char* NombreCompeticionPrueba(uint32_t id)
{
    return id == 8005 ? "Trofeo Prueba" : id == 1002 ? "Liga Prueba" : nullptr;
}
const char* NombreManagerPrueba() { return "Gaffer"; }

CConsultasNoticias ConsultasTexto()
{
    CConsultasNoticias c;
    c.m_pNombreEquipo = &NombreEquipoPrueba;
    c.m_pNombreJugador = &NombreJugadorPrueba;
    c.m_pNombreEntrenador = &NombreEntrenadorPrueba;
    c.m_pNombreCompeticion = &NombreCompeticionPrueba;
    c.m_pNombreManager = &NombreManagerPrueba;
    return c;
}

// A club of competition 1002, as a won tie's news look it up.
CDatosEquipoNoticia ClubDeLaCopa()
{
    CDatosEquipoNoticia d;
    d.m_bExiste = d.m_bCompeticionActiva = true;
    d.m_nCompeticion = 1002;
    return d;
}

// The news of competition 1002 filed through the installed operation, `equipo` giving the clubs'
// records, put in the context.
void InstalarNoticiasDeLaCopa(CNoticias& n, CDatosEquipoNoticia (*equipo)(uint32_t))
{
    CConsultasNoticias c = ConsultasTexto();
    c.m_pEquipo = equipo;
    n.SetConsultas(c);
    n.AnadirGrupo(1002, 0);
    InstalarNoticias();
    CContextoJuego::m_pNoticias = &n;
}

CEventoNoticia Evento(uint32_t tipo, uint32_t competicion, uint32_t a, uint32_t b, uint32_t p, float valor, uint16_t e,
                      uint16_t f)
{
    CEventoNoticia ev;
    ev.m_nTipo = tipo;
    ev.m_nCompeticion = competicion;
    ev.m_nEquipoA = a;
    ev.m_nEquipoB = b;
    ev.m_nJugador = p;
    ev.m_fValor = valor;
    ev.m_nE = e;
    ev.m_nF = f;
    return ev;
}

// Every event type's headline and body in Spanish, with the variant each
// rule picks and the names, scores, weeks, matches and fees in their places.
TEST(TextosNoticias, TitularYCuerpoDeCadaTipo)
{
    ASSERT_FALSE(DineroEnEuros());
    CNoticias n;
    n.SetConsultas(ConsultasTexto());
    struct Caso {
        const char* nombre;
        CEventoNoticia ev;
        const char* titular;
        const char* cuerpo;
    };
    const float fee = 250000000.0f;
    const Caso casos[] = {
        {"final, odd margin, home side wins", Evento(0, 1002, 1, 2, 0, 0, 3, 0),
         "El Alfa, campeón de la Liga Prueba",
         "El {Alfa} ha derrotado al {Beta} por 3-0 en la final de la Liga Prueba. El {Alfa} fue mejor y gozó de las "
         "mejores ocasiones durante el partido."},
        {"final, even margin, away side wins", Evento(0, 1002, 1, 2, 0, 0, 0, 2), "Beta, otra vez campeón",
         "El {Beta} ha derrotado por 2-0 al {Alfa} en una intensa final de la Liga Prueba. El campeón ha demostrado "
         "con su juego encontrarse en mejor momento de forma que el finalista."},
        // A summer trophy, whose own name is in capitals, by its name in running text.
        {"final of a summer trophy reads del", Evento(0, 8005, 1, 2, 0, 0, 1, 0),
         "El Alfa, campeón del Trofeo Valderno",
         "El {Alfa} ha derrotado al {Beta} por 1-0 en la final del Trofeo Valderno. El {Alfa} fue mejor y gozó de las "
         "mejores ocasiones durante el partido."},
        {"final won in extra time", Evento(0, 1002, 1, 2, CEventoNoticia::DesenlaceFinal(CEventoNoticia::kEnLaProrroga),
                                           0, 1, 2),
         "El Beta, campeón de la Liga Prueba",
         "El {Beta} ha derrotado al {Alfa} por 2-1 tras la prórroga en la final de la Liga Prueba. El campeón "
         "necesitó la media hora extra para llevarse el título."},
        {"final won on penalties, winner's kicks first",
         Evento(0, 1002, 1, 2, CEventoNoticia::DesenlaceFinal(CEventoNoticia::kEnLosPenaltis, 5, 4), 0, 0, 0),
         "Beta, otra vez campeón",
         "El {Beta} ha ganado la final de la Liga Prueba en la tanda de penaltis: tras empatar 0-0 con el {Alfa}, se "
         "impuso por 5-4 desde los once metros."},
        {"level final filed before the way was kept: a shoot-out of unknown score", Evento(0, 1002, 1, 2, 0, 0, 1, 1),
         "Beta, otra vez campeón",
         "El {Beta} ha ganado la final de la Liga Prueba en la tanda de penaltis, tras empatar 1-1 con el {Alfa}."},
        {"final won on away goals",
         Evento(0, 1002, 1, 2, CEventoNoticia::DesenlaceFinal(CEventoNoticia::kPorGolesFuera), 0, 2, 2),
         "Beta, otra vez campeón",
         "El {Beta} ha ganado la final de la Liga Prueba por el valor doble de los goles fuera de casa, tras empatar "
         "2-2 con el {Alfa}."},
        {"draw", Evento(2, 1002, 1, 2, 0, 0, 1, 1), "Alfa y Beta acaban en tablas",
         "{Alfa} y {Beta} han empatado 1-1 en partido de la Liga Prueba. Ambos equipos han disputado un choque muy "
         "intenso y lleno de emoción."},
        {"1-3: the away side wins, score in home-away order", Evento(2, 1002, 1, 2, 0, 0, 1, 3),
         "El Alfa cae ante el Beta",
         "El {Beta} ha derrotado 1-3 al {Alfa} en partido de la Liga Prueba. El encuentro ha resultado muy intenso."},
        {"2-1: odd margin", Evento(2, 1002, 1, 2, 0, 0, 2, 1), "El Alfa derrota al Beta",
         "El {Alfa} ha vencido 2-1 al {Beta} en partido de la Liga Prueba. El {Alfa} ha sido mejor y ha tenido más "
         "puntería."},
        {"transfer, ids sum to 0 mod 3", Evento(3, 1002, 1, 2, 51, fee, 4, 0), "Perez jugará en el Alfa",
         "El {Alfa} ha contratado a {Perez} por 250 millones. El ex jugador del {Beta} ha mostrado su satisfacción "
         "por el acuerdo y ha confirmado a la prensa que rápidamente se incorporará a su nuevo equipo."},
        {"transfer, ids sum to 1 mod 3", Evento(3, 1002, 1, 2, 52, fee, 4, 0), "El Beta traspasa a Lopez.",
         "El {Beta} ha confirmado el traspaso de {Lopez} al {Alfa}. El {Beta} ingresará con la operación 250 "
         "millones. {Lopez} ha mostrado su satisfacción por el acuerdo."},
        {"transfer, ids sum to 2 mod 3", Evento(3, 1002, 1, 2, 53, fee, 4, 0), "\xA1Garcia, fichado!",
         "El {Alfa} ha conseguido el fichaje de {Garcia}. El jugador, hasta ahora perteneciente a la plantilla del "
         "{Beta}, ha mostrado su satisfacción por el acuerdo."},
        {"free transfer: always the third body", Evento(3, 1002, 1, 2, 51, 0, 4, 0), "Perez jugará en el Alfa",
         "El {Alfa} ha conseguido el fichaje de {Perez}. El jugador, hasta ahora perteneciente a la plantilla del "
         "{Beta}, ha mostrado su satisfacción por el acuerdo."},
        {"coach dismissed (odd)", Evento(5, 1002, 1, 0xFFFF, 0, 0, 9, 8), "Ocho despedido del Alfa",
         "La junta directiva del {Alfa} ha decidido cesar a Ocho como entrenador dada la mala posición del equipo en "
         "la tabla. Ocupará esta plaza Nueve."},
        {"new coach (even)", Evento(5, 1002, 1, 0xFFFF, 0, 0, 10, 8), "Diez nuevo entrenador del Alfa",
         "Diez ocupa desde esta misma tarde el banquillo del {Alfa}, sustituye a Ocho. El equipo llevaba una racha "
         "de resultados muy negativa."},
        {"injury, first family", Evento(6, 1002, 1, 0xFFFF, 51, 0, 11, 6), "Perez, K.O.",
         "{Perez} ha sufrido una rotura de menisco, por lo que estará de baja durante 6 semanas. El jefe de los "
         "servicios médicos del {Alfa} ha descartado que el futbolista tenga que pasar por el quirófano."},
        {"injury, second family, masculine, weeks minus 2", Evento(6, 1002, 1, 0xFFFF, 51, 0, 4, 5),
         "Perez, baja por lesión",
         "{Perez} no jugará durante 5 semanas como consecuencia de un esguince de tobillo. El jugador comenzará la "
         "rehabilitación en breve y se espera que en 3 semanas pueda reincorporarse a los entrenamientos."},
        {"injury, second family, one week left after 2", Evento(6, 1002, 1, 0xFFFF, 51, 0, 0, 3),
         "Perez, baja por lesión",
         "{Perez} no jugará durante 3 semanas como consecuencia de una sobrecarga muscular. El jugador comenzará la "
         "rehabilitación en breve y se espera que en 1 semana pueda reincorporarse a los entrenamientos."},
        {"injury, second family, short: weeks2 is F", Evento(6, 1002, 1, 0xFFFF, 51, 0, 5, 2),
         "Perez, baja por lesión",
         "{Perez} no jugará durante 2 semanas como consecuencia de una rotura fibrilar. El jugador comenzará la "
         "rehabilitación en breve y se espera que en 2 semanas pueda reincorporarse a los entrenamientos."},
        {"flu, one week", Evento(6, 1002, 1, 0xFFFF, 51, 0, 3, 1), "Perez, con gripe, baja",
         "{Perez}, con gripe, será baja 1 semana. El jugador, según ha confirmado el médico del {Alfa}, presenta un "
         "cuadro clínico de fiebre, vómitos y dolor muscular por lo que se le ha recomendado reposo absoluto."},
        {"gastroenteritis", Evento(6, 1002, 1, 0xFFFF, 51, 0, 2, 1), "Perez, con gastroenteritis, baja",
         "{Perez}, con una gastroenteritis, será baja 1 semana. El jugador, según ha confirmado el médico del "
         "{Alfa}, guardará reposo absoluto en las próximas horas y mantendrá una dieta blanda a base de líquidos."},
        {"concussion", Evento(6, 1002, 1, 0xFFFF, 51, 0, 1, 2), "Conmoción cerebral de Perez",
         "{Perez} ha sufrido una conmoción cerebral y estará de baja 2 semanas. El doctor del {Alfa}, tras realizar "
         "al jugador diversas pruebas, ha confirmado que la lesión no es grave."},
        {"serious injury", Evento(6, 1002, 1, 0xFFFF, 51, 0, 17, 20), "Grave lesión de Perez",
         "El doctor del {Alfa} ha confirmado hoy los peores presagios sobre la lesión de {Perez}. El jugador, al que "
         "se le ha diagnosticado una tríada, deberá pasar por el quirófano en las próximas horas y permanecerá alejado "
         "de los terrenos de juego 20 semanas."},
        {"unknown injury kind: no text", Evento(6, 1002, 1, 0xFFFF, 51, 0, 18, 2), "", ""},
        {"suspension of one match", Evento(7, 1002, 1, 2, 51, 0, 0, 1), "Perez, 1 partido de sanción",
         "{Perez} ha sido sancionado con 1 partido de suspensión por la tarjeta roja que vio en el encuentro {Alfa} "
         "- {Beta}."},
        {"suspension of three", Evento(7, 1002, 1, 2, 51, 0, 0, 3), "Perez, 3 partidos de sanción",
         "{Perez} ha sido sancionado con 3 partidos de suspensión por la tarjeta roja que vio en el encuentro {Alfa} "
         "- {Beta}."},
        {"rumour, 1 mod 3", Evento(10, 1002, 1, 2, 51, fee, 0, 0), "Perez, cada vez más cerca del Alfa",
         "El representante de {Perez} ha confirmado hoy el interés del {Alfa} por el jugador del {Beta}. El {Alfa} "
         "está dispuesto a pagar hasta 250 millones por el traspaso."},
        {"rumour, 2 mod 3", Evento(10, 1002, 1, 2, 52, fee, 0, 0), "Lopez, casi fichado",
         "{Lopez} puede convertirse en las próximas horas en jugador del {Alfa}. Sólo faltan unos pequeños flecos "
         "para la firma definitiva de su nuevo contrato."},
        {"rumour, 0 mod 3", Evento(10, 1002, 1, 2, 53, fee, 0, 0), "El Alfa sigue los pasos de Garcia",
         "El {Alfa} se ha interesado en las últimas horas por el jugador del {Beta} {Garcia}. El representante del "
         "futbolista ha confirmado que la oferta se eleva a 250 millones de pesetas."},
        {"rumour without a fee: the third body", Evento(10, 1002, 1, 2, 53, 0, 0, 0),
         "El Alfa sigue los pasos de Garcia",
         "{Garcia} puede convertirse en las próximas horas en jugador del {Alfa}. Sólo faltan unos pequeños flecos "
         "para la firma definitiva de su nuevo contrato."},
        {"loan, odd B + P", Evento(12, 1002, 1, 2, 51, 0, 0, 0), "Perez, cedido al Beta",
         "El {Alfa} ha confirmado que el jugador {Perez} será cedido al {Beta}. El futbolista se ha mostrado muy "
         "feliz por el acuerdo."},
        {"loan, even B + P", Evento(12, 1002, 1, 2, 52, 0, 0, 0), "Lopez se marcha cedido",
         "{Lopez}, futbolista del {Alfa}, jugará cedido en el {Beta} después del acuerdo al que llegaron los "
         "directivos de ambos clubes."},
        {"heavy defeat 5-0", Evento(13, 1002, 1, 2, 0, 0, 5, 0), "Un Beta sin respuesta",
         "El {Beta} ha sido goleado por el {Alfa} por 5-0. El {Beta}, que cayó con estrépito, demostró encontrarse "
         "en muy mal momento de forma."},
        {"heavy defeat 0-4 of the home side", Evento(13, 1002, 1, 2, 0, 0, 0, 4), "El Alfa, goleado",
         "El {Alfa} ha caído goleado y no ha tenido argumentos para responder en ningún momento. El {Alfa} ha "
         "mostrado su peor cara y muchos de sus jugadores han rozado el ridículo."},
        {"boastful press conference", Evento(14, 1002, 1, 0, 0, 0, 0, 0), "Importantes declaraciones de Gaffer",
         "Gaffer, entrenador del {Alfa}, aseguró hoy en rueda de prensa que el partido está ganado de antemano."},
        {"moderate press conference", Evento(14, 1002, 1, 0, 0, 0, 1, 0), "Gaffer cauto ante el próximo partido",
         "Hoy en rueda de prensa, el entrenador del {Alfa}, Gaffer, animó a la afición a apoyar a su equipo para "
         "ayudarle a ganar el partido."},
        {"no comment", Evento(14, 1002, 1, 0, 0, 0, 2, 0), "No hay declaraciones de Gaffer",
         "Gaffer, entrenador del {Alfa}, prefirió no hacer ningún comentario en la rueda de prensa."},
        {"press conference of another attitude", Evento(14, 1002, 1, 0, 0, 0, 3, 0), "", ""},
        {"type that nobody offers", Evento(4, 1002, 1, 2, 51, 0, 1, 0), "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        char titular[CNoticias::kTamTextoNoticia];
        char cuerpo[CNoticias::kTamTextoNoticia];
        std::memset(titular, 'x', sizeof titular);
        std::memset(cuerpo, 'x', sizeof cuerpo);
        EXPECT_EQ(n.TextoTitular(titular, sizeof titular, c.ev), titular);
        EXPECT_EQ(n.TextoCuerpo(cuerpo, sizeof cuerpo, c.ev), cuerpo);
        EXPECT_STREQ(titular, c.titular);
        EXPECT_STREQ(cuerpo, c.cuerpo);
    }
}

// An injury's name takes its own article in each language: the gender of that language's word
// (una esguince, un rotura, un distorsione, un élongation read before), Italian's uno and un'.
TEST(TextosNoticias, CadaLesionLlevaElArticuloDeSuIdioma)
{
    CNoticias n;
    n.SetConsultas(ConsultasTexto());
    const struct {
        int32_t idioma;
        int lesion;
        const char* fragmento;
    } casos[] = {
        {textos::kIdiomaEspanol, 4, "como consecuencia de un esguince de tobillo."},
        {textos::kIdiomaEspanol, 5, "como consecuencia de una rotura fibrilar."},
        {textos::kIdiomaIngles, 7, "as a result of a muscle tear."},
        {textos::kIdiomaItaliano, 4, "a causa di una distorsione alla caviglia."},
        {textos::kIdiomaItaliano, 7, "a causa di uno strappo muscolare."},
        {textos::kIdiomaItaliano, 8, "a causa di un affaticamento ai polpacci."},
        {textos::kIdiomaFrances, 6, "touché par une élongation des ligaments."},
        {textos::kIdiomaFrances, 8, "touché par un surmenage des mollets."},
        {textos::kIdiomaCatalan, 5, "un trencament fibril\xB7lar"},
        {textos::kIdiomaAleman, 7, "Diagnose: Muskelriss."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.idioma) + " " + std::to_string(c.lesion));
        textos::principal::AplicarIdioma(c.idioma);
        char cuerpo[CNoticias::kTamTextoNoticia];
        ASSERT_NE(n.TextoCuerpo(cuerpo, sizeof cuerpo, Evento(6, 1002, 1, 0xFFFF, 51, 0, c.lesion, 5)), nullptr);
        EXPECT_NE(std::string(cuerpo).find(c.fragmento), std::string::npos) << cuerpo;
    }
    textos::principal::AplicarIdioma(textos::kIdiomaEspanol);
}

TEST(TextosNoticias, TipoVacioSinTextoYNombresQueFaltan)
{
    CNoticias n;
    n.SetConsultas(ConsultasTexto());
    char t[64] = "sin tocar";
    EXPECT_EQ(n.TextoTitular(t, sizeof t, Evento(15, 1002, 1, 2, 0, 0, 1, 0)), nullptr);
    EXPECT_EQ(n.TextoCuerpo(t, sizeof t, Evento(200, 1002, 1, 2, 0, 0, 1, 0)), nullptr);
    EXPECT_STREQ(t, "sin tocar");
    // Teams, players and competitions that the look-ups do not know read as
    // empty names; with no look-ups at all the same.
    CNoticias sinConsultas;
    sinConsultas.SetConsultas(CConsultasNoticias());
    char cuerpo[CNoticias::kTamTextoNoticia];
    ASSERT_NE(sinConsultas.TextoCuerpo(cuerpo, sizeof cuerpo, Evento(2, 1002, 7, 8, 0, 0, 1, 1)), nullptr);
    EXPECT_STREQ(cuerpo, " y  han empatado 1-1 en partido de la . Ambos equipos han disputado un choque muy intenso "
                         "y lleno de emoción.");
}

// Names at the largest size the records hold, a template longer than the
// buffer and buffers of every small size: the text is cut, terminated, and
// nothing past the buffer is written.
TEST(TextosNoticias, NuncaDesbordaElBuffer)
{
    static char s_largo[64];
    std::memset(s_largo, 'N', sizeof s_largo - 1);
    s_largo[sizeof s_largo - 1] = '\0';
    CConsultasNoticias c = ConsultasTexto();
    c.m_pNombreEquipo = [](uint32_t, bool) -> const char* { return s_largo; };
    c.m_pNombreJugador = [](uint32_t, bool) -> const char* { return s_largo; };
    c.m_pNombreCompeticion = [](uint32_t) -> const char* { return s_largo; };
    CNoticias n;
    n.SetConsultas(c);
    // The longest body: a transfer that names teams and player six times.
    const CEventoNoticia ev = Evento(3, 1002, 1, 2, 52, 250000000.0f, 4, 0);
    char completo[CNoticias::kTamTextoNoticia];
    ASSERT_NE(n.TextoCuerpo(completo, sizeof completo, ev), nullptr);
    const size_t largo = std::strlen(completo);
    EXPECT_GT(largo, 256u);  // longer than a plain text buffer
    EXPECT_LT(largo, sizeof completo - 1);
    for (size_t tam : {size_t{1}, size_t{2}, size_t{17}, size_t{256}, largo, largo + 1}) {
        SCOPED_TRACE(tam);
        std::vector<char> buffer(tam + 8, '#');
        n.TextoCuerpo(buffer.data(), tam, ev);
        const size_t escrito = std::strlen(buffer.data());
        EXPECT_EQ(escrito, std::min(largo, tam - 1));
        EXPECT_EQ(std::string(buffer.data()), std::string(completo, escrito));
        for (size_t i = tam; i < buffer.size(); ++i)
            ASSERT_EQ(buffer[i], '#') << "written past the buffer at " << i;
    }
    // A buffer of size 0 is not touched.
    char nada = '#';
    n.TextoTitular(&nada, 0, ev);
    EXPECT_EQ(nada, '#');
}

TEST(TextosNoticias, ComponerTextoConArgumentosTipados)
{
    struct Caso {
        const char* plantilla;
        std::vector<CArgTexto> args;
        size_t tam;
        const char* esperado;
    };
    const Caso casos[] = {
        {"%s y %s", {CArgTexto("a"), CArgTexto("b")}, 64, "a y b"},
        {"%s y %s", {CArgTexto("a")}, 64, "a y "},            // a placeholder without argument writes nothing
        {"%d-%d", {CArgTexto(3), CArgTexto(-1)}, 64, "3--1"},
        {"%s", {CArgTexto(42)}, 64, "42"},                    // a number where a text is asked
        {"%d", {CArgTexto("x%sy")}, 64, "x%sy"},              // a text where a number is asked, never read as a format
        {"100%% %u", {CArgTexto(7)}, 64, "100% 7"},
        {"[%5d|%-4s|%05d]", {CArgTexto(42), CArgTexto("ab"), CArgTexto(-42)}, 64, "[   42|ab  |-0042]"},
        {"%x %ld", {CArgTexto(5)}, 64, "%x 5"},               // an unknown conversion stays as written
        // Arguments by their places, in a language's own order, again or left out.
        {"%2$s, %1$s, %2$s", {CArgTexto("a"), CArgTexto("b")}, 64, "b, a, b"},
        {"%3$d-%2$d", {CArgTexto("x"), CArgTexto(1), CArgTexto(4)}, 64, "4-1"},
        {"[%1$03d|%2$-3s]", {CArgTexto(7), CArgTexto("z")}, 64, "[007|z  ]"},
        {"%3$s.", {CArgTexto("a"), CArgTexto("b")}, 64, "."},   // a place beyond the arguments writes nothing
        {"%0$d %100$d", {CArgTexto(1)}, 64, "%0$d %100$d"},     // no place: kept as written
        {"trailing %", {}, 64, "trailing %"},
        {"abcdef%s", {CArgTexto("ghij")}, 5, "abcd"},
        {"", {}, 64, ""},
        {nullptr, {CArgTexto("a")}, 64, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.plantilla ? c.plantilla : "(null)");
        char out[64];
        std::memset(out, '#', sizeof out);
        EXPECT_EQ(ComponerTexto(out, c.tam, c.plantilla, c.args.data(), static_cast<int>(c.args.size())), out);
        EXPECT_STREQ(out, c.esperado);
    }
}

// A result's report tells its score as each language does: Spanish, Argentine and Catalan home side
// first whoever won ("ha derrotado 1-3"), English, Italian and French the winner's goals first, and
// German the winner's first in a win and the beaten side's first when it is the subject ("mit 0:5
// deklassiert"). English read "claimed a 1-3 win" of an away win.
TEST(TextosNoticias, ElMarcadorDeUnResultadoSeCuentaComoEnSuIdioma)
{
    CNoticias n;
    n.SetConsultas(ConsultasTexto());
    const CEventoNoticia vence13 = Evento(2, 1002, 1, 2, 0, 0, 1, 3);   // even margin, away win
    const CEventoNoticia vence14 = Evento(2, 1002, 1, 2, 0, 0, 1, 4);   // odd margin, away win
    const CEventoNoticia vence31 = Evento(2, 1002, 1, 2, 0, 0, 3, 1);   // even margin, home win
    const CEventoNoticia goleada = Evento(13, 1002, 1, 2, 0, 0, 0, 5);  // the home side thrashed
    const struct {
        int32_t idioma;
        const char* vence13;
        const char* vence14;
        const char* vence31;
        const char* goleada;
    } casos[] = {
        {textos::kIdiomaEspanol, "El {Beta} ha derrotado 1-3 al {Alfa} ", "El {Beta} ha vencido 1-4 al {Alfa} ",
         "El {Alfa} ha derrotado 3-1 al {Beta} ", "El {Alfa} ha sido goleado por el {Beta} por 0-5."},
        {textos::kIdiomaArgentino, "El {Beta} derrotó 1-3 al {Alfa} ", "El {Beta} venció 1-4 al {Alfa} ",
         "El {Alfa} derrotó 3-1 al {Beta} ", "El {Alfa} fue goleado por el {Beta} por 0-5."},
        {textos::kIdiomaIngles, "{Beta} claimed a 3-1 win over {Alfa} ", "{Beta} won 4-1 against {Alfa} ",
         "{Alfa} claimed a 3-1 win over {Beta} ", "{Alfa} were thrashed 5-0 by {Beta}."},
        {textos::kIdiomaItaliano, "Il {Beta} ha sconfitto 3-1 il {Alfa} ", "Il {Beta} ha vinto 4-1 contro il {Alfa} ",
         "Il {Alfa} ha sconfitto 3-1 il {Beta} ", "Il {Alfa} è stato travolto dal {Beta} per 5-0."},
        {textos::kIdiomaFrances, "Le {Beta} a battu 3-1 le {Alfa} ", "Le {Beta} a battu 4-1 le {Alfa} ",
         "Le {Alfa} a battu 3-1 le {Beta} ", "Le {Alfa} a été écrasé 5-0 par le {Beta}."},
        {textos::kIdiomaCatalan, "El {Beta} ha derrotat 1-3 el {Alfa} ", "El {Beta} ha vençut 1-4 el {Alfa} ",
         "El {Alfa} ha derrotat 3-1 el {Beta} ", "El {Alfa} ha estat golejat pel {Beta} per 0-5."},
        {textos::kIdiomaAleman, "{Beta} setzte sich mit 3:1 gegen {Alfa} durch", "{Beta} gewann 4:1 gegen {Alfa} ",
         "{Alfa} setzte sich mit 3:1 gegen {Beta} durch", "{Alfa} wurde von {Beta} mit 0:5 deklassiert."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "language " << c.idioma);
        // The results' reports are texts of the edition's table, which has a language of its own.
        textos::principal::AplicarIdiomaJuego(c.idioma);
        textos::edicion::AplicarIdioma(c.idioma);
        const std::pair<const CEventoNoticia*, const char*> informes[] = {
            {&vence13, c.vence13}, {&vence14, c.vence14}, {&vence31, c.vence31}, {&goleada, c.goleada}};
        for (const auto& [ev, esperado] : informes) {
            char cuerpo[CNoticias::kTamTextoNoticia];
            ASSERT_NE(n.TextoCuerpo(cuerpo, sizeof cuerpo, *ev), nullptr);
            EXPECT_EQ(std::string(cuerpo).rfind(esperado, 0), 0u) << cuerpo << "\n does not start with\n" << esperado;
        }
    }
    textos::principal::AplicarIdiomaJuego(textos::kIdiomaEspanol);
    textos::edicion::AplicarIdioma(textos::edicion::g_nIdioma);
}

// Clubs whose names begin with a vowel, an h and a consonant, the body's names as the game's links.
const char* NombreEquipoArticulos(uint32_t id, bool enlace)
{
    switch (id) {
    case 1: return enlace ? "<E>Olympique|1</>" : "Olympique";
    case 2: return enlace ? "<E>Hertha|2</>" : "Hertha";
    case 3: return enlace ? "<E>Bergheim|3</>" : "Bergheim";
    default: return nullptr;
    }
}

// The news put each language's article before a club as its name asks: Catalan, Italian and French
// read "el Olympique", "le Olympique", "del Olympique", "du Olympique" before, where they elide and
// take their prepositions' other forms (l'Olympique, dell'Olympique, de l'Olympique, à l'Olympique),
// an h is elided before in Catalan and Italian and not in French, and a consonant keeps the form.
TEST(TextosNoticias, ElArticuloDeCadaClubSegunSuNombre)
{
    CConsultasNoticias consultas = ConsultasTexto();
    consultas.m_pNombreEquipo = &NombreEquipoArticulos;
    CNoticias n;
    n.SetConsultas(consultas);
    // A 1-0 (an odd margin) headline names the winner and the loser; a loan's headline the club
    // the player goes to; a loan's body (its other variant) the club he leaves and the one he joins.
    const CEventoNoticia olympiqueHertha = Evento(2, 1002, 1, 2, 0, 0, 1, 0);
    const CEventoNoticia berghemOlympique = Evento(2, 1002, 3, 1, 0, 0, 1, 0);
    const CEventoNoticia cesion = Evento(12, 1002, 3, 1, 0, 0, 0, 0);
    const CEventoNoticia cesionCuerpo = Evento(12, 1002, 1, 3, 1, 0, 0, 0);
    const struct {
        int32_t idioma;
        const char* olympiqueHertha;
        const char* berghemOlympique;
        const char* cesion;
        const char* cuerpo;
    } casos[] = {
        {textos::kIdiomaCatalan, "L'Olympique derrota l'Hertha", "El Bergheim derrota l'Olympique", ", cedit a l'Olympique",
         ", futbolista de l'<E>Olympique|1</>, jugarà cedit al <E>Bergheim|3</> "},
        {textos::kIdiomaItaliano, "L'Olympique batte l'Hertha", "Il Bergheim batte l'Olympique",
         ", in prestito all'Olympique", ", calciatore dell'<E>Olympique|1</>, giocherà in prestito nel <E>Bergheim|3</> "},
        {textos::kIdiomaFrances, "L'Olympique bat le Hertha", "Le Bergheim bat l'Olympique", ", prêté à l'Olympique",
         ", joueur de l'<E>Olympique|1</>, évoluera en prêt au <E>Bergheim|3</> "},
    };
    CIdiomaRestaurado idiomaAntes(true);
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "language " << c.idioma);
        textos::principal::AplicarIdiomaJuego(c.idioma);
        textos::principal::g_nIdioma = c.idioma;
        textos::edicion::AplicarIdioma(c.idioma);
        char t[CNoticias::kTamTextoNoticia];
        EXPECT_STREQ(n.TextoTitular(t, sizeof t, olympiqueHertha), c.olympiqueHertha);
        EXPECT_STREQ(n.TextoTitular(t, sizeof t, berghemOlympique), c.berghemOlympique);
        ASSERT_NE(n.TextoTitular(t, sizeof t, cesion), nullptr);
        EXPECT_NE(std::string(t).find(c.cesion), std::string::npos) << t;
        ASSERT_NE(n.TextoCuerpo(t, sizeof t, cesionCuerpo), nullptr);
        EXPECT_NE(std::string(t).find(c.cuerpo), std::string::npos) << t;
    }
    textos::edicion::AplicarIdioma(textos::edicion::g_nIdioma);
}

// A 5-0 between lower-level teams is offered as a result, stored as a heavy
// defeat and told with the heavy-defeat texts, the loser being the away side.
TEST(TextosNoticias, GoleadaGuardadaYContada)
{
    CConsultasNoticias c = ConsultasTexto();
    c.m_pEquipo = [](uint32_t id) {
        CDatosEquipoNoticia d;
        d.m_bExiste = d.m_bCompeticionActiva = true;
        d.m_nCompeticion = 1002;
        d.m_nPosicion = 10 + static_cast<int>(id);
        d.m_nNivel = 2;
        return d;
    };
    CNoticias n;
    n.SetConsultas(c);
    n.AnadirGrupo(1002, 0);
    ASSERT_TRUE(n.Anadir(1002, 2, 1, 2, 0, 0, 5, 0));
    const CEventoNoticia* ev = n.GetEvento(1002, 0, 0);
    ASSERT_NE(ev, nullptr);
    EXPECT_EQ(ev->m_nTipo, 13u);
    char t[CNoticias::kTamTextoNoticia];
    EXPECT_STREQ(n.TextoTitular(t, sizeof t, *ev), "Un Beta sin respuesta");
    EXPECT_STREQ(n.TextoCuerpo(t, sizeof t, *ev),
                 "El {Beta} ha sido goleado por el {Alfa} por 5-0. El {Beta}, que cayó con estrépito, demostró "
                 "encontrarse en muy mal momento de forma.");
}

// The look-ups of the game read the team, player, coach, competition and
// manager records of the context.
// A won tie's news, filed by the team's step through the installed operation while its match is the
// one being processed, tells how the tie was won in every language: in normal time, in extra time,
// on penalties with the shoot-out's score (winner's kicks first), on away goals. A final drawn and
// won on penalties read "ha derrotado por 0-0".
// A final's news name the competition as running text writes it in every language: the small
// countries' cups and the summer tournaments, whose own names are in capitals, stood in capitals in
// the middle of the sentence ("... champions of the SOLVANTE TROPHY").
TEST(TextosNoticias, LaCompeticionSeNombraComoEnUnaFrase)
{
    CIdiomaRestaurado idioma(true);
    CNoticias n;
    CConsultasNoticias c = ConsultasTexto();
    c.m_pNombreCompeticion = [](uint32_t id) -> const char* { return id == 3010 ? "COPA DE BÉLGICA" : "TROFEO SOLVANTE"; };
    n.SetConsultas(c);
    const struct {
        int32_t idioma;
        const char* copa;    // 3010 in running text
        const char* trofeo;  // 8002
    } casos[] = {{1, "Copa de Bélgica", "Trofeo Solvante"},  {3, "Belgian Cup", "Solvante Trophy"},
                 {4, "Coppa del Belgio", "Trofeo Solvante"}, {5, "Coupe de Belgique", "Trophée Solvante"},
                 {6, "Copa de Bèlgica", "Trofeu Solvante"},  {7, "Belgischer Pokal", "Solvante-Pokal"}};
    char t[CNoticias::kTamTextoNoticia];
    for (const auto& k : casos) {
        textos::principal::AplicarIdiomaJuego(k.idioma);
        SCOPED_TRACE(testing::Message() << "language " << k.idioma);
        for (uint32_t competicion : {3010u, 8002u}) {
            const std::string nombre = competicion == 3010 ? k.copa : k.trofeo;
            // Both headlines and both bodies of a final won (odd and even margins).
            for (uint16_t golesB : {0, 1}) {
                const CEventoNoticia ev = Evento(0, competicion, 1, 2, 0, 0, 2, golesB);
                n.TextoCuerpo(t, sizeof t, ev);
                EXPECT_NE(std::string(t).find(nombre), std::string::npos) << t;
                n.TextoTitular(t, sizeof t, ev);
                const std::string titular = t;
                EXPECT_EQ(titular.find("SOLVANTE"), std::string::npos) << titular;
                EXPECT_EQ(titular.find("BÉLGICA"), std::string::npos) << titular;
                if (golesB == 1)
                    EXPECT_NE(titular.find(nombre), std::string::npos) << titular;
            }
        }
    }
    // A competition of its own name in running text keeps the name its query gives.
    textos::principal::AplicarIdiomaJuego(1);
    n.TextoCuerpo(t, sizeof t, Evento(0, 1002, 1, 2, 0, 0, 2, 1));
    EXPECT_NE(std::string(t).find("TROFEO SOLVANTE"), std::string::npos) << t;
}

TEST(TextosNoticias, LaFinalDiceComoSeGano)
{
    CNoticias n;
    InstalarNoticiasDeLaCopa(n, [](uint32_t) { return ClubDeLaCopa(); });
    struct Caso {
        const char* nombre;
        uint8_t golesLocal, golesVisitante;  // with extra time
        bool prorroga, penaltis;
        uint8_t penaltisLocal, penaltisVisitante;
        uint8_t idaLocal, idaVisitante;  // first-leg goals of today's sides (255: a single match)
        uint32_t a, b;                   // the sides as the step files them, the winner second when level
        const char* ganador;             // the winner's and the loser's link texts
        const char* perdedor;
        const char* tanda;               // the shoot-out's score, winner's first (null: none told)
        const char* marcador;            // the match's score as told, winner's goals first (null: not checked)
        // A word that each language's body has for the way, in the codes' order 1 to 7.
        const char* palabras[7];
    };
    const Caso casos[] = {
        {"normal time", 1, 2, false, false, 0, 0, 255, 255, 1, 2, "{Beta}", "{Alfa}", nullptr, "2-1",
         {"fue mejor", "fue mejor", "better side", "superiore", "meilleur", "millor", "bessere"}},
        {"extra time", 1, 2, true, false, 0, 0, 255, 255, 1, 2, "{Beta}", "{Alfa}", nullptr, "2-1",
         {"prórroga", "alargue", "extra time", "supplementari", "prolongation", "pròrroga", "Verlängerung"}},
        {"penalties, home side wins", 0, 0, true, true, 4, 2, 255, 255, 2, 1, "{Alfa}", "{Beta}", "4-2", nullptr,
         {"penaltis", "penales", "penalties", "rigori", "tirs au but", "penals", "Elfmeterschießen"}},
        {"penalties, away side wins", 1, 1, true, true, 3, 5, 255, 255, 1, 2, "{Beta}", "{Alfa}", "5-3", nullptr,
         {"penaltis", "penales", "penalties", "rigori", "tirs au but", "penals", "Elfmeterschießen"}},
        // 1-0 away, 2-1 at home: 2-2, and the away side's goal today wins it.
        {"away goals over two legs", 2, 1, false, false, 0, 0, 0, 1, 1, 2, "{Beta}", "{Alfa}", nullptr, nullptr,
         {"fuera de casa", "visitante", "away goals", "trasferta", "extérieur", "fora de casa", "Auswärtstore"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        n.Vaciar();
        CPartido partido;
        PonerPartidoDeHoy(partido, k.golesLocal, k.golesVisitante, k.prorroga, k.penaltis, k.penaltisLocal,
                          k.penaltisVisitante);
        CContextoJuego::m_pPartidoActual = &partido;
        const int ida = k.idaLocal == 255 ? 0 : 1;
        AnadirNoticia(1002, 0, k.a, k.b, 0, 0, k.golesLocal + ida * k.idaLocal, k.golesVisitante + ida * k.idaVisitante);
        CContextoJuego::m_pPartidoActual = nullptr;
        ASSERT_EQ(n.GetNumEventos(1002, 0), 1);
        const CEventoNoticia& ev = *n.GetEvento(1002, 0, 0);
        for (int32_t idioma = textos::kIdiomaEspanol; idioma <= textos::kIdiomaAleman; ++idioma) {
            SCOPED_TRACE(idioma);
            textos::principal::AplicarIdiomaJuego(idioma);
            char cuerpo[CNoticias::kTamTextoNoticia];
            n.TextoCuerpo(cuerpo, sizeof cuerpo, ev);
            EXPECT_NE(std::strstr(cuerpo, k.palabras[idioma - 1]), nullptr) << cuerpo;
            if (idioma == textos::kIdiomaAleman) {
                // The competition's name takes no case ending of its own: "Finale des Liga Prueba" read
                // as the genitive of a name that has none.
                EXPECT_NE(std::strstr(cuerpo, "des Wettbewerbs Liga Prueba"), nullptr) << cuerpo;
                char titular[CNoticias::kTamTextoNoticia];
                n.TextoTitular(titular, sizeof titular, ev);
                if (std::strstr(titular, "Liga Prueba"))
                    EXPECT_NE(std::strstr(titular, "des Wettbewerbs Liga Prueba"), nullptr) << titular;
            }
            // The winner is named first.
            const char* ganador = std::strstr(cuerpo, k.ganador);
            const char* perdedor = std::strstr(cuerpo, k.perdedor);
            ASSERT_NE(ganador, nullptr) << cuerpo;
            ASSERT_NE(perdedor, nullptr) << cuerpo;
            EXPECT_LT(ganador, perdedor) << cuerpo;
            if (k.marcador) {
                // An away winner's goals come first, as he is named first.
                std::string marcador = k.marcador;
                if (idioma == textos::kIdiomaAleman)
                    marcador[1] = ':';
                EXPECT_NE(std::strstr(cuerpo, marcador.c_str()), nullptr) << cuerpo;
            }
            if (k.tanda) {
                std::string tanda = k.tanda;
                if (idioma == textos::kIdiomaAleman)
                    tanda[1] = ':';
                EXPECT_NE(std::strstr(cuerpo, tanda.c_str()), nullptr) << cuerpo;
            }
        }
        textos::principal::AplicarIdiomaJuego(textos::kIdiomaEspanol);
    }
    CContextoJuego::m_pNoticias = nullptr;
    EnlaceEquipo().m_pNoticia = nullptr;
    EnlaceEquipo().m_pBorrarNoticiasGrupo = nullptr;
    EnlaceClub().m_pNoticiasSemanal = nullptr;
}

// A two-legged final's first leg settles nothing: its winner is not the champion, and no final's news
// comes of it (the super cup's first leg put "champions of the Super Cup" in the news a week before
// its second). The second leg, a single final and a one-match tie marked as a first leg that must
// end with a winner are told.
TEST(TextosNoticias, LaIdaDeUnaFinalNoHaceCampeon)
{
    CNoticias n;
    InstalarNoticiasDeLaCopa(n, [](uint32_t) {
        CDatosEquipoNoticia d = ClubDeLaCopa();
        d.m_nNivel = 0;
        return d;
    });
    struct Caso {
        const char* nombre;
        uint32_t marcas;  // the day's marks the match was prepared with
        bool conGanador;  // the match must end with a winner
        bool contada;
    };
    const Caso casos[] = {
        {"a two-legged final's first leg", 0x22001, false, false},
        {"a final's first leg without its competition's other marks", 0x2001, false, false},
        {"the same final's second leg", 0x22002, true, true},
        {"a single final", 0x2000, true, true},
        {"a one-match tie marked as a first leg, a winner required", 0x2001, true, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        n.Vaciar();
        CPartido partido;
        PonerPartidoDeHoy(partido, 2, 0, false, false, 0, 0);
        partido.m_nCambiosDia = k.marcas;
        partido.m_bPenaltis = k.conGanador ? 1 : 0;
        partido.m_bJugado = 1;
        CContextoJuego::m_pPartidoActual = &partido;
        AnadirNoticia(1002, 0, 1, 2, 0, 0, 2, 0);
        CContextoJuego::m_pPartidoActual = nullptr;
        EXPECT_EQ(n.GetNumEventos(1002, 0), k.contada ? 1 : 0);
        // The match's own result is told either way.
        partido.m_bPenaltis = 0;
        AnadirNoticia(1002, 2, 1, 2, 0, 0, 2, 0);
        EXPECT_EQ(n.GetNumEventos(1002, 0), k.contada ? 2 : 1);
    }
    CContextoJuego::m_pNoticias = nullptr;
    EnlaceEquipo().m_pNoticia = nullptr;
    EnlaceEquipo().m_pBorrarNoticiasGrupo = nullptr;
    EnlaceClub().m_pNoticiasSemanal = nullptr;
}

// A match result's news, filed by the match's step with the shoot-out's kicks added to each side's
// goals, tells the match's own score and how it was won in every language: a 0-0 won 3-1 on
// penalties read as a 3-1 win. A second leg won by one side whose tie the other took on penalties
// is told by the match's score alone.
TEST(TextosNoticias, ElResultadoDiceComoSeGano)
{
    CNoticias n;
    InstalarNoticiasDeLaCopa(n, [](uint32_t) {
        CDatosEquipoNoticia d = ClubDeLaCopa();
        d.m_nPosicion = 0;  // two leaders' match makes the news
        return d;
    });
    const char* const penaltis[7] = {"penaltis", "penales", "penalties", "rigori", "tirs au but", "penals",
                                     "Elfmeterschießen"};
    const char* const prorroga[7] = {"prórroga", "alargue", "extra time", "supplementari", "prolongation",
                                     "pròrroga", "Verlängerung"};
    struct Caso {
        const char* nombre;
        uint8_t golesLocal, golesVisitante;  // with extra time
        bool prorroga, penaltis;
        uint8_t penaltisLocal, penaltisVisitante;
        const char* ganador;   // the winner's and the loser's link texts (null: a draw)
        const char* perdedor;
        const char* marcador;  // the match's score as told, winner's goals first
        const char* tanda;     // the shoot-out's score, winner's first (null: none told)
        bool diceProrroga;
    };
    const Caso casos[] = {
        {"a plain home win", 2, 1, false, false, 0, 0, "{Alfa}", "{Beta}", "2-1", nullptr, false},
        {"a plain draw", 1, 1, false, false, 0, 0, nullptr, nullptr, "1-1", nullptr, false},
        {"an away win in extra time", 1, 2, true, false, 0, 0, "{Beta}", "{Alfa}", "2-1", nullptr, true},
        {"0-0, the home side wins the shoot-out", 0, 0, true, true, 3, 1, "{Alfa}", "{Beta}", "0-0", "3-1", false},
        {"1-1, the away side wins the shoot-out", 1, 1, true, true, 4, 5, "{Beta}", "{Alfa}", "1-1", "5-4", false},
        {"a second leg won at home, the tie lost on penalties", 1, 0, true, true, 2, 4, "{Alfa}", "{Beta}", "1-0",
         nullptr, true},
    };
    auto conDosPuntos = [](std::string t, int32_t idioma) {
        if (idioma == textos::kIdiomaAleman)
            t[t.find('-')] = ':';
        return t;
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        n.Vaciar();
        CPartido partido;
        PonerPartidoDeHoy(partido, k.golesLocal, k.golesVisitante, k.prorroga, k.penaltis, k.penaltisLocal,
                          k.penaltisVisitante);
        partido.m_bJugado = 1;
        CContextoJuego::m_pPartidoActual = &partido;
        // As the match's step files it: each side's goals with its kicks.
        AnadirNoticia(1002, 2, 1, 2, 0, 0, k.golesLocal + k.penaltisLocal, k.golesVisitante + k.penaltisVisitante);
        CContextoJuego::m_pPartidoActual = nullptr;
        ASSERT_EQ(n.GetNumEventos(1002, 0), 1);
        const CEventoNoticia& ev = *n.GetEvento(1002, 0, 0);
        EXPECT_EQ(ev.m_nE, k.golesLocal);
        EXPECT_EQ(ev.m_nF, k.golesVisitante);
        for (int32_t idioma = textos::kIdiomaEspanol; idioma <= textos::kIdiomaAleman; ++idioma) {
            SCOPED_TRACE(idioma);
            // The plain results' reports are texts of the edition's table, which has a language of its own.
            textos::principal::AplicarIdiomaJuego(idioma);
            textos::edicion::AplicarIdioma(idioma);
            char cuerpo[CNoticias::kTamTextoNoticia];
            char titular[CNoticias::kTamTextoNoticia];
            n.TextoCuerpo(cuerpo, sizeof cuerpo, ev);
            n.TextoTitular(titular, sizeof titular, ev);
            EXPECT_NE(std::strstr(cuerpo, conDosPuntos(k.marcador, idioma).c_str()), nullptr) << cuerpo;
            const bool enTanda = k.tanda != nullptr;
            EXPECT_EQ(std::strstr(cuerpo, penaltis[idioma - 1]) != nullptr, enTanda) << cuerpo;
            EXPECT_EQ(std::strstr(titular, penaltis[idioma - 1]) != nullptr, enTanda) << titular;
            if (enTanda)
                EXPECT_NE(std::strstr(cuerpo, conDosPuntos(k.tanda, idioma).c_str()), nullptr) << cuerpo;
            EXPECT_EQ(std::strstr(cuerpo, prorroga[idioma - 1]) != nullptr, k.diceProrroga) << cuerpo;
            if (k.ganador) {
                // The winner is named first.
                const char* ganador = std::strstr(cuerpo, k.ganador);
                const char* perdedor = std::strstr(cuerpo, k.perdedor);
                ASSERT_NE(ganador, nullptr) << cuerpo;
                ASSERT_NE(perdedor, nullptr) << cuerpo;
                EXPECT_LT(ganador, perdedor) << cuerpo;
            }
        }
        textos::principal::AplicarIdiomaJuego(textos::kIdiomaEspanol);
        textos::edicion::AplicarIdioma(textos::edicion::g_nIdioma);
    }
    CContextoJuego::m_pNoticias = nullptr;
    EnlaceEquipo().m_pNoticia = nullptr;
    EnlaceEquipo().m_pBorrarNoticiasGrupo = nullptr;
    EnlaceClub().m_pNoticiasSemanal = nullptr;
}

class CPruebaNoticiasJuego : public CPruebaClub {};

TEST_F(CPruebaNoticiasJuego, NombresDelJuego)
{
    Equipo().AsignarNombres("Club Deportivo Alfa", "Alfa");
    Equipo().ConstruirEnlaces();
    auto* j = new CJugador;
    j->m_nId = 51;
    j->AsignarNombres("Perez", "Juan Perez");
    CContextoJuego::m_pListaJugadores->Insertar(j);
    CManager& manager = (*CContextoJuego::m_pListaManagers)[0];
    std::memset(manager.m_szNombre, 'M', sizeof manager.m_szNombre);  // no terminator: a corrupt record
    CContextoJuego::m_pOpciones->m_nManagerActual = 0;

    CNoticias n;
    n.SetConsultas(CNoticias::ConsultasJuego());
    char t[CNoticias::kTamTextoNoticia];
    n.TextoTitular(t, sizeof t, Evento(12, 1002, kIdEquipo, 0xFFFF, 51, 0, 0, 0));
    EXPECT_STREQ(t, "Perez se marcha cedido");  // 0xFFFF + 51 is even
    n.TextoCuerpo(t, sizeof t, Evento(12, 1002, kIdEquipo, 0xFFFE, 51, 0, 0, 0));
    const std::string esperado = std::string("El ") + Equipo().m_szEnlaceCorto + " ha confirmado que el jugador " +
                                 j->Enlace() + " será cedido al . El futbolista se ha mostrado muy feliz por el "
                                                 "acuerdo.";
    EXPECT_EQ(std::string(t), esperado);
    EXPECT_NE(std::string(Equipo().m_szEnlaceCorto).find("Alfa"), std::string::npos);
    n.TextoTitular(t, sizeof t, Evento(14, 1002, kIdEquipo, 0, 0, 0, 2, 0));
    EXPECT_STREQ(t, "MMMMMMMMMMMMMMM prefiere no hacer declaraciones");  // odd(2 - 100) is false
}

}  // namespace
