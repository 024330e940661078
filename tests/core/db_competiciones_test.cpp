// Tests of what the team records ask of the competitions, answered by a
// hand-made set of competitions installed in place of the game's: division
// detection and level, league position, matchdays reached (cached per day)
// and the out-of-season turns of the human managers.
#include <functional>
#include <map>
#include <optional>

#include "comun/enlaces_competiciones_guardados.h"
#include "core/contextopasos.h"
#include "core/enlaceclub.h"
#include "core/enlacecompeticiones.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "db_comun.h"

namespace {

// Hand-made competitions: an id, a league flag, a country, entrants, a level
// rule, dates and a matchday per date.
struct Falsa {
    uint32_t id;
    bool liga;
    uint16_t pais;
    std::vector<uint32_t> equipos;
    int nivelBase;
    CNXDate primera, ultima;
};

std::vector<Falsa> g_aFalsas;
int g_nPreguntasJornada = 0;

Falsa& De(CCompeticion* c)
{
    return g_aFalsas[static_cast<std::size_t>(reinterpret_cast<uintptr_t>(c) - 1)];
}

class Competiciones : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        m_Enlaces.emplace();
        CEnlaceCompeticiones& e = EnlaceCompeticiones();
        EnlazarCompeticionesFalsas<&De>(e);
        // Level: the base plus one for every 10 points below 80 of the squad average.
        e.m_pNivelPorPorcentaje = [](CCompeticion* c, int media) { return De(c).nivelBase + (80 - media) / 10; };
        e.m_pPosicion = [](CCompeticion*, uint32_t equipo) { return static_cast<int>(equipo % 7); };
        e.m_pJornadaDeFecha = [](CCompeticion* c, const CNXDate& fecha) {
            ++g_nPreguntasJornada;
            return fecha < De(c).primera ? -1 : (fecha.NumeroDia() - De(c).primera.NumeroDia()) / 7;
        };
        e.m_pFechas = [](CCompeticion* c, CNXDate& primera, CNXDate& ultima) {
            primera = De(c).primera;
            ultima = De(c).ultima;
        };
        g_aFalsas = {
            {5000, false, 0xFFFF, {10, 20, 30}, 0, CNXDate(1, 9, 2001), CNXDate(1, 5, 2002)},
            {1000, true, 22, {10, 11}, 0, CNXDate(1, 9, 2001), CNXDate(1, 6, 2002)},
            {1001, true, 22, {20}, 4, CNXDate(1, 9, 2001), CNXDate(1, 6, 2002)},
            {8000, false, 0, {}, 0, CNXDate(1, 8, 2001), CNXDate(20, 8, 2001)},
        };
        CLista<CCompeticion*>& lista = CContextoJuego::m_pListaCompeticiones->m_aCompeticiones;
        for (std::size_t i = 0; i < g_aFalsas.size(); ++i)
            lista.Anadir(reinterpret_cast<CCompeticion*>(i + 1));
    }
    void TearDown() override
    {
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.RemoveAll();
        m_Enlaces.reset();
        EnlaceClub().m_pBucleNavegacion = nullptr;
        PruebaBD::TearDown();
    }
    // Fills the team table with teams of one player each, {id, four-skill
    // mean}, in ascending id.
    void Equipos(std::initializer_list<std::pair<uint32_t, int>> equipos)
    {
        CLista<CEquipo>& tabla = CContextoJuego::m_pListaEquipos->m_aEquipos;
        tabla.SetSize(static_cast<int>(equipos.size()));
        int i = 0;
        for (const auto& [id, media] : equipos) {
            CEquipo& e = tabla[i++];
            e.Iniciar(id);
            auto j = std::make_unique<CJugador>();
            j->m_nVelocidad = j->m_nResistencia = j->m_nAgresividad = j->m_nCalidad = static_cast<uint8_t>(media);
            e.m_aPlantilla.Anadir(j.get());
            m_aJugadores.push_back(std::move(j));
        }
    }
    CEquipo& E(uint32_t id) { return *CContextoJuego::m_pListaEquipos->GetEquipo(id); }

    std::optional<CEnlacesCompeticionesGuardados> m_Enlaces;
    std::vector<std::unique_ptr<CJugador>> m_aJugadores;
};

TEST_F(Competiciones, DivisionYNivel)
{
    Equipos({{10, 70}, {11, 0}, {20, 20}, {30, 62}, {40, 50}, {9900, 90}, {9950, 90}, {9955, 90}});
    // A league entrant takes the league and its level rule.
    CEquipo& liga = E(10);
    liga.AsignarCompeticion();
    EXPECT_EQ(liga.m_nCompeticion, 1000u);
    EXPECT_EQ(liga.m_bLiga, 1);
    EXPECT_EQ(liga.m_nNivel, 1u);
    EXPECT_EQ(liga.GetPosicionLiga(), 3);
    CEquipo& segunda = E(20);
    segunda.AsignarCompeticion();
    EXPECT_EQ(segunda.m_nCompeticion, 1001u);
    EXPECT_EQ(segunda.m_nNivel, 10u);
    CEquipo& baja = E(11);
    baja.AsignarCompeticion();
    EXPECT_EQ(baja.m_nNivel, 8u);
    // Without a league: the first competition without a country, by squad average.
    CEquipo& copa = E(30);
    copa.AsignarCompeticion();
    EXPECT_EQ(copa.m_nCompeticion, 5000u);
    EXPECT_EQ(copa.m_bLiga, 0);
    EXPECT_EQ(copa.m_nNivel, static_cast<uint32_t>(NivelPorMedia(62)));
    EXPECT_EQ(copa.GetPosicionLiga(), 0);
    EXPECT_TRUE(copa.ObjetivoCumplido());
    // Nothing at all: competition 8000.
    CEquipo& nada = E(40);
    nada.AsignarCompeticion();
    EXPECT_EQ(nada.m_nCompeticion, 8000u);
    // Team 9900 and the pools.
    for (uint32_t id : {9900u, 9950u, 9955u}) {
        CEquipo& especial = E(id);
        especial.AsignarCompeticion();
        EXPECT_EQ(especial.m_nCompeticion, 8000u);
        EXPECT_EQ(especial.m_nNivel, id == 9900 ? 0u : 12u);
    }
    // A level above 12 is 12.
    g_aFalsas[1].nivelBase = 40;
    liga.AsignarCompeticion();
    EXPECT_EQ(liga.m_nNivel, 12u);
    // Without installed answers there is no competition to be found.
    EnlaceCompeticiones() = CEnlaceCompeticiones();
    liga.AsignarCompeticion();
    EXPECT_EQ(liga.m_bLiga, 0);
    EXPECT_EQ(liga.m_nCompeticion, 0xFFFFu);
}

// The search by id goes through an index of the list: every change of the list, whether through the
// list's own operations, by hand in its array, or to the answers of the id operation, is seen by the
// next search.
TEST_F(Competiciones, BusquedaPorIdSigueLosCambiosDeLaLista)
{
    CListaCompeticiones& l = *CContextoJuego::m_pListaCompeticiones;
    CLista<CCompeticion*>& lista = l.m_aCompeticiones;
    auto Falsa = [](std::size_t i) { return reinterpret_cast<CCompeticion*>(i + 1); };
    g_aFalsas.push_back({1002, true, 22, {}, 0, CNXDate(1, 9, 2001), CNXDate(1, 6, 2002)});
    struct Caso {
        const char* cambio;
        std::function<void()> hacer;
        // id -> expected entry (index into g_aFalsas), -1 none
        std::vector<std::pair<uint32_t, int>> esperado;
    };
    const std::vector<Caso> casos = {
        {"as set up", [] {}, {{5000, 0}, {1000, 1}, {1001, 2}, {8000, 3}, {1002, -1}, {0, -1}}},
        {"an entry replaced in its place", [&] { lista[1] = Falsa(4); },
         {{1000, -1}, {1002, 4}, {1001, 2}, {5000, 0}}},
        {"an entry's id changed (another competition at the same address)",
         [] { g_aFalsas[2].id = 1003; }, {{1001, -1}, {1003, 2}, {1002, 4}}},
        {"one id twice: the first in the list", [] { g_aFalsas[3].id = 1003; }, {{1003, 2}, {8000, -1}}},
        {"the first of the two taken out by hand", [&] { lista.RemoveAt(2); }, {{1003, 3}, {5000, 0}, {1002, 4}}},
        {"an entry added by hand", [&] { lista.Anadir(Falsa(1)); g_aFalsas[1].id = 1000; },
         {{1000, 1}, {1003, 3}}},
        {"a null entry", [&] { lista[0] = nullptr; }, {{5000, -1}, {1000, 1}, {1002, 4}}},
        {"emptied through the list", [&] { l.LiberarListas(); }, {{1000, -1}, {1003, -1}}},
        {"filled again by hand", [&] { for (std::size_t i = 0; i < 3; ++i) lista.Anadir(Falsa(i)); },
         {{5000, 0}, {1000, 1}, {1003, 2}, {1002, -1}}},
        {"another id operation", [] { EnlaceCompeticiones().m_pId = [](const CCompeticion* c) {
             return 7000u + static_cast<uint32_t>(reinterpret_cast<uintptr_t>(c)); }; },
         {{7001, 0}, {7003, 2}, {5000, -1}}},
    };
    for (const Caso& c : casos) {
        c.hacer();
        for (const auto& [id, falsa] : c.esperado)
            EXPECT_EQ(BuscarCompeticionPorId(id), falsa < 0 ? nullptr : Falsa(static_cast<std::size_t>(falsa)))
                << c.cambio << ": id " << id;
    }
}

TEST_F(Competiciones, JornadasAlcanzadasSeCalculanUnaVezPorDia)
{
    Equipos({{10, 70}});
    CListaEquipos& t = *CContextoJuego::m_pListaEquipos;
    t.NuevaTemporada();
    ASSERT_EQ(t.m_aCache.GetNum(), 4);
    EXPECT_EQ(t.m_aCache[0].m_nCompeticion, 1000);
    EXPECT_EQ(t.m_aCache[3].m_nCompeticion, 8000);
    *CContextoJuego::m_pFechaActual = CNXDate(1, 8, 2001);
    EXPECT_EQ(t.JornadasCompeticion(1000), 0);  // before the first date
    *CContextoJuego::m_pFechaActual = CNXDate(16, 9, 2001);
    g_nPreguntasJornada = 0;
    EXPECT_EQ(t.JornadasCompeticion(1000), 3);
    EXPECT_EQ(t.JornadasCompeticion(1000), 3);
    EXPECT_EQ(g_nPreguntasJornada, 1);
    CNXDate& hoy = *CContextoJuego::m_pFechaActual;
    hoy.SumarDias(7);
    EXPECT_EQ(t.JornadasCompeticion(1000), 4);
    EXPECT_EQ(t.JornadasCompeticion(1234), 0);
}

TEST_F(Competiciones, TurnosFueraDeTemporada)
{
    static std::vector<uint32_t> s_turnos;
    s_turnos.clear();
    EnlaceClub().m_pBucleNavegacion = [](CEquipo* equipo, int pantalla) {
        if (pantalla == 900)
            s_turnos.push_back(equipo->m_nId);
    };
    Equipos({{10, 70}, {20, 70}});
    CListaEquipos& t = *CContextoJuego::m_pListaEquipos;
    E(10).AsignarCompeticion();
    E(20).AsignarCompeticion();
    CListaManagers& managers = *CContextoJuego::m_pListaManagers;
    managers.SetSize(3);
    for (int i = 0; i < 3; ++i)
        managers[i] = CManager();
    managers[0].m_nEquipo = 10;
    managers[1].m_nEquipo = CManager::kSinEquipo;
    managers[2].m_nEquipo = 20;
    t.m_aEquipos[0].AsignarManager(0);
    t.m_aEquipos[1].AsignarManager(2);
    // League 1001 ends on 1 June 2002; 1000 also. Between seasons both turn.
    g_aFalsas[2].ultima = CNXDate(1, 7, 2002);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENTRE_TEMPORADAS, 1);
    *CContextoJuego::m_pFechaActual = CNXDate(16, 6, 2002);
    t.TurnoManagers();
    ASSERT_EQ(s_turnos.size(), 1u) << "only the manager whose competition is over";
    EXPECT_EQ(s_turnos[0], 10u);
    EXPECT_EQ(CContextoJuego::m_pOpciones->m_nManagerActual, 2u);
    EXPECT_EQ(t.m_nTurnoManager, CListaEquipos::kSinTurno);
    EXPECT_EQ(CContextoJuego::m_pCompeticionActual, nullptr);
    EXPECT_EQ(CContextoJuego::m_pIdCompeticionActual->m_nValor, 5000);
    // Without option 14 no turn runs.
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENTRE_TEMPORADAS, 0);
    t.TurnoManagers();
    EXPECT_EQ(s_turnos.size(), 1u);
}

}  // namespace

// The current competition and its id in one look answer what the two lookups answer one after the
// other, whether the competition being processed is set or the current reference names a position,
// an id of the list, an id missing from it, the place past the end or nothing.
TEST_F(Competiciones, CompeticionActualYSuIdEnUnaMirada)
{
    auto Falsa = [](std::size_t i) { return reinterpret_cast<CCompeticion*>(i + 1); };
    CIdCompeticion* const referencia = CContextoJuego::m_pIdCompeticionActual;
    ASSERT_NE(referencia, nullptr);
    const int32_t valorAntes = referencia->m_nValor;
    struct Caso {
        const char* estado;
        CCompeticion* enCurso;  // the competition being processed
        bool conReferencia;
        int32_t valor;          // the current reference's value
        CCompeticion* competicion;
        uint32_t id;
    };
    const Caso casos[] = {
        {"being processed", Falsa(2), true, 3, Falsa(2), 1001},
        {"a position", nullptr, true, 1, Falsa(1), 1000},
        {"an id of the list", nullptr, true, 1001, Falsa(2), 1001},
        {"an id missing from the list", nullptr, true, 1002, nullptr, 1002},
        {"a position past the list", nullptr, true, 7, nullptr, 0xFFFF},
        {"past the end", nullptr, true, CIdCompeticion::kTrasElFinal, nullptr, 0xFFFF},
        {"no reference", nullptr, false, 0, nullptr, 0xFFFF},
    };
    for (const Caso& c : casos) {
        CContextoJuego::m_pCompeticionActual = c.enCurso;
        CContextoJuego::m_pIdCompeticionActual = c.conReferencia ? referencia : nullptr;
        referencia->m_nValor = c.valor;
        uint32_t id = 12345;
        CCompeticion* const competicion = CompeticionActual(id);
        EXPECT_EQ(competicion, c.competicion) << c.estado;
        EXPECT_EQ(id, c.id) << c.estado;
        EXPECT_EQ(competicion, CompeticionActual()) << c.estado;
        EXPECT_EQ(id, IdCompeticionActual()) << c.estado;
    }
    CContextoJuego::m_pCompeticionActual = nullptr;
    CContextoJuego::m_pIdCompeticionActual = referencia;
    referencia->m_nValor = valorAntes;
}
