// Tests of the side a computer club takes onto the pitch: its line-up is chosen by the match-day
// step, and both the quick simulation's load and the live match object's full set-up leave a slot
// empty when its player cannot play. Squads with injured and suspended starters, a whole line out,
// foreigners beyond the competition's limit and too few fit players: eleven take the pitch whenever
// eleven can play, and every one of them can.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "comun/enlaces_competiciones_guardados.h"
#include "competitions/controlpartido.h"
#include "competitions/enlacepartido.h"
#include "core/contextopasos.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "core/opcionespartido.h"
#include "partido_comun.h"

using partido::kLocal;
using partido::kVisitante;

namespace {

int g_nLimiteOnce = 0xFFFF;  // the foreign limit of the line-up in the competition being played

// A league of the home country: players of any other nationality are foreigners.
class CLigaOnceAptos : public CCompeticionPrueba {
public:
    using CCompeticionPrueba::CCompeticionPrueba;
    int GetLimiteExtranjerosAlineacion() override { return g_nLimiteOnce; }
};

class OnceAptos : public PruebaPartido {
protected:
    void SetUp() override
    {
        PruebaPartido::SetUp();
        m_Enlaces.emplace();
        EnlaceCompeticiones().m_pId = [](const CCompeticion* c) { return static_cast<uint32_t>(c->GetId()); };
        EnlaceCompeticiones().m_pEsPaisExtranjero = [](CCompeticion* c, uint32_t pais) {
            return c->EsPaisExtranjero(pais);
        };
        EnlaceCompeticionesEquipo().m_pLimiteAlineacion = [](CCompeticion* c) {
            return c->GetLimiteExtranjerosAlineacion();
        };
        CContextoJuego::m_pCompeticionActual = &m_liga;
        InstalarOpcionesPartidoPrincipal(&m_principal);
        m_principal.m_nModo = COpcionesPartido::kModoSinSimulador;
        g_nLimiteOnce = 0xFFFF;
    }
    void TearDown() override
    {
        InstalarOpcionesPartidoPrincipal(nullptr);
        CContextoJuego::m_pCompeticionActual = nullptr;
        CContextoJuego::m_pPartidoActual = nullptr;
        m_Enlaces.reset();
        PruebaPartido::TearDown();
    }

    static void Lesionar(CJugador& j) { j.m_Lesion.m_nSemanas = j.m_Lesion.m_nTotal = 3; }
    // Suspended for the next match of the competition being played.
    static void Sancionar(CJugador& j)
    {
        CEstadoCompeticion e;
        e.m_nCompeticion = static_cast<uint16_t>(IdCompeticionActual());
        e.m_nEstado = 2;
        e.m_nValor = 1;
        j.m_aEstados.Anadir(e);
        j.ActualizarEstadoCompeticion();
        EXPECT_FALSE(CJugador::EstadoPermiteJugar(j.GetEstado())) << j.m_nId;
    }

    // The ids of the players present in a side's entries; every one of them must be able to play.
    static std::set<uint32_t> Presentes(const CEquipoControl& b)
    {
        std::set<uint32_t> ids;
        for (const CJugadorControl& e : b.m_aJugadores)
            if (e.Presente()) {
                ids.insert(e.m_nId);
                const CJugador* j = CContextoJuego::m_pListaJugadores->GetJugador(e.m_nId);
                EXPECT_TRUE(j && CJugador::EstadoPermiteJugar(j->GetEstado())) << e.m_nId;
            }
        return ids;
    }

    CLigaOnceAptos m_liga{1000};
    COpcionesPartido m_principal;
    std::optional<CEnlacesCompeticionesGuardados> m_Enlaces;
};

// The away club's squad (ids 20201..20216: slot 1 the goalkeeper, 2..5 defenders, 6..9
// midfielders, 10 and 11 forwards, then a reserve goalkeeper and four outfield reserves).
struct CasoOnce {
    const char* nombre;
    std::vector<int> lesionados, sancionados, extranjeros;  // squad places 1..16
    int limite;
    size_t esperados;  // players who take the pitch
};

const CasoOnce kCasosOnce[] = {
    {"an injured starter", {3}, {}, {}, 0xFFFF, 11},
    {"a suspended starter", {}, {7}, {}, 0xFFFF, 11},
    {"the whole back four out", {2, 3}, {4, 5}, {}, 0xFFFF, 11},
    {"the goalkeeper injured", {1}, {}, {}, 0xFFFF, 11},
    // Three foreigners may play; five nationals are fit beside the goalkeepers. The starting slots
    // the limit leaves free go to fit foreigners, never to the two injured nationals.
    {"foreigners beyond the limit", {10, 11}, {}, {2, 3, 4, 5, 6, 7, 8, 9}, 3, 11},
    {"foreigners beyond a limit of none", {}, {13, 14}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0, 11},
    {"eight able to play", {2, 3, 4, 6}, {7, 8, 9, 13}, {}, 0xFFFF, 8},
    {"one able to play", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {15}, {}, 0xFFFF, 1},
};

}  // namespace

TEST_F(OnceAptos, ElevenTakeThePitchWheneverElevenCanPlay)
{
    for (const CasoOnce& c : kCasosOnce) {
        SCOPED_TRACE(c.nombre);
        if (&c != kCasosOnce) {  // a fresh context and squads for every case
            TearDown();
            SetUp();
        }
        g_nLimiteOnce = c.limite;
        CEquipo& visitante = Equipo(kVisitante);
        auto jugador = [&](int plaza) -> CJugador& { return *visitante.m_aPlantilla[plaza - 1]; };
        for (int i : c.extranjeros)
            jugador(i).m_nNacionalidad = 30;
        for (int i : c.lesionados)
            Lesionar(jugador(i));
        for (int i : c.sancionados)
            Sancionar(jugador(i));

        CPartido p = NuevoPartido();
        CContextoJuego::m_pPartidoActual = &p;
        PrepararPartidoEquipo(&visitante);
        PrepararPartidoEquipo(&Equipo(kLocal));

        // The quick simulation's load.
        CControlPartido rapido;
        rapido.CargarDesdePartido();
        const std::set<uint32_t> enRapido = Presentes(rapido.m_aEquipos[1]);
        EXPECT_EQ(enRapido.size(), c.esperados);
        EXPECT_EQ(Presentes(rapido.m_aEquipos[0]).size(), 11u) << "the home club is untouched";

        // The live match object's full set-up holds the same side.
        m_principal.m_nModo = COpcionesPartido::kModoVer3D;
        CControlPartido vivo;
        vivo.CopiarOpciones();
        vivo.Actualizar(true);
        EXPECT_EQ(Presentes(vivo.m_aEquipos[1]), enRapido);
        m_principal.m_nModo = COpcionesPartido::kModoSinSimulador;

        // Whole match: the players who played are those of the side.
        for (CJugador* j : visitante.m_aPlantilla)
            j->m_Estadisticas.Limpiar();
        p.Jugar(true, false);
        std::set<uint32_t> jugaron;
        for (const CJugador* j : visitante.m_aPlantilla)
            if (j->m_Estadisticas.m_anContador[1] > 0)
                jugaron.insert(j->m_nId);
        EXPECT_EQ(jugaron, enRapido);
        CContextoJuego::m_pPartidoActual = nullptr;
    }
}

TEST_F(OnceAptos, EachSlotToTheFirstInSquadOrderWhoHoldsItAndCanPlay)
{
    // The quick simulation's load reads the slots as the line-up left them: each of the slots 1..11
    // goes to the first squad player holding it, and stays empty when he cannot play. Slots held by
    // two or three players, slots beyond the eleven and the marks 254 and 255, injured holders.
    // Seeded draws.
    uint32_t semilla = 811;
    auto azar = [&semilla](int n) {
        semilla = semilla * 1103515245u + 12345u;
        return static_cast<int>((semilla >> 16) % static_cast<uint32_t>(n));
    };
    static constexpr uint8_t kHuecos[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 254, 255};
    CEquipo& visitante = Equipo(kVisitante);
    CPartido p = NuevoPartido();
    CContextoJuego::m_pPartidoActual = &p;
    int compartidos = 0, vacios = 0;
    for (int caso = 0; caso < 300; ++caso) {
        SCOPED_TRACE(::testing::Message() << "case " << caso);
        for (CJugador* j : visitante.m_aPlantilla) {
            j->m_nHueco = kHuecos[azar(static_cast<int>(sizeof kHuecos))];
            j->m_Lesion.m_nSemanas = j->m_Lesion.m_nTotal = azar(5) == 0 ? 2 : 0;
        }
        CControlPartido rapido;
        rapido.CargarDesdePartido();
        for (int s = 1; s <= CEquipoControl::kNumJugadores; ++s) {
            const CJugador* primero = nullptr;
            int cuantos = 0;
            for (const CJugador* j : visitante.m_aPlantilla)
                if (j->m_nHueco == s) {
                    primero = primero ? primero : j;
                    ++cuantos;
                }
            compartidos += cuantos > 1 ? 1 : 0;
            const bool juega = primero && CJugador::EstadoPermiteJugar(primero->GetEstado());
            vacios += juega ? 0 : 1;
            const CJugadorControl& e = rapido.m_aEquipos[1].m_aJugadores[s - 1];
            EXPECT_EQ(e.Presente(), juega) << "slot " << s;
            if (juega) {
                EXPECT_EQ(e.m_nId, primero->m_nId) << "slot " << s;
            }
        }
    }
    CContextoJuego::m_pPartidoActual = nullptr;
    // The table went through shared slots and slots left empty.
    EXPECT_GT(compartidos, 100);
    EXPECT_GT(vacios, 300);
}
