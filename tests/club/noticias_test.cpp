// The news store: newsworthiness rules, slot insertion in a group of 19, the
// weekly step and the stream with its bounds.
#include <gtest/gtest.h>

#include <map>

#include "club/instalarnoticias.h"
#include "club/noticias.h"
#include "core/enlaceclub.h"
#include "core/enlaceequipo.h"
#include "comun.h"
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

TEST_F(CPruebaNoticias, LigaDelGrupoTresPideMas)
{
    s_jugadores[52] = 300;  // star in group 1 and 2 leagues, not in group 3
    EXPECT_FALSE(m_Noticias.Anadir(kLigaG3, 10, 8, 8, 52, 900, 0, 0));
    EXPECT_TRUE(m_Noticias.Anadir(kLigaG3, 10, 8, 8, 52, 1001, 0, 0));
    s_jugadores[52] = 324;
    EXPECT_TRUE(m_Noticias.Anadir(kLigaG3, 10, 8, 8, 52, 0, 0, 0));
    EXPECT_EQ(Num(0, kLigaG3), 2);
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
