// A human club's line-up as the game server plays its match: the one its owner left (she may be
// away for days) is kept while the hub would let it go on, and one the hub would refuse (a starter
// injured or suspended while a reserve can play) gets the automatic line-up, as the offline game's
// manager gets it, also through a whole day as the server plays it; a computer club's preparation
// is its own; the preparation hook is the season's only while it lasts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "competitions/competicion.h"
#include "competitions/enlacepartido.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "entorno_clases.h"
#include "online/partida.h"
#include "online/temporadaservidor.h"

namespace {

constexpr uint32_t kUsuario = 2;
constexpr uint32_t kLiga = 1000;  // the sample world's league

class AlineacionServidor : public PruebaClasesEnRed {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PruebaClasesEnRed::SetUp());
        m_pHumano = &Manager(0, kUsuario);
        m_pMaquina = Club(1);
        ASSERT_NE(m_pMaquina, nullptr);
        ASSERT_GT(m_pHumano->GetNumJugadores(), 13) << "the club needs reserves to mend its eleven";
        // Not its first match of the game (the team record fields the automatic line-up for that).
        m_pHumano->m_nPartidos = 1;
        // The owner's own line-up as she left it: a valid eleven.
        m_pHumano->AlineacionAutomatica();
        ASSERT_FALSE(CTemporadaServidor::AlineacionRechazada(*m_pHumano));
        m_Partido.m_nLocal = static_cast<uint16_t>(m_pHumano->m_nId);
        m_Partido.m_nVisitante = static_cast<uint16_t>(m_pMaquina->m_nId);
        m_pTemporada = std::make_unique<CTemporadaServidor>(m_Partida);
        CContextoJuego::m_pCompeticionActual = Lista().Buscar(kLiga);
        CContextoJuego::m_pPartidoActual = &m_Partido;
    }
    void TearDown() override
    {
        CContextoJuego::m_pPartidoActual = nullptr;
        CContextoJuego::m_pCompeticionActual = nullptr;
        m_pTemporada.reset();
        PruebaClasesEnRed::TearDown();
    }
    // The starter in a slot (1..11).
    CJugador* Titular(CEquipo& e, int hueco)
    {
        for (int i = 0; i < e.GetNumJugadores(); ++i)
            if (CJugador* j = e.GetJugador(i); j && j->m_nHueco == hueco)
                return j;
        return nullptr;
    }
    std::map<const CJugador*, int> Huecos(const CEquipo& e)
    {
        std::map<const CJugador*, int> h;
        for (int i = 0; i < e.GetNumJugadores(); ++i)
            h[e.GetJugador(i)] = e.GetJugador(i)->m_nHueco;
        return h;
    }
    static bool EnElOnce(const CJugador* j) { return j->m_nHueco >= 1 && j->m_nHueco <= 11; }
    // The log's lines with `texto` (and `tambien`, when given).
    int LineasEnLog(const std::string& texto, const std::string& tambien = "")
    {
        int n = 0;
        for (const std::string& l : m_Partida.LineasLog())
            n += l.find(texto) != std::string::npos && l.find(tambien) != std::string::npos;
        return n;
    }

    CPartidaOnline m_Partida;
    std::unique_ptr<CTemporadaServidor> m_pTemporada;
    CPartido m_Partido;
    CEquipo* m_pHumano = nullptr;
    CEquipo* m_pMaquina = nullptr;
};

// The kept eleven with one starter who cannot play: the injured and the suspended man are out of
// the eleven the match is played with, the log names him, and the eleven is one the hub lets go on.
TEST_F(AlineacionServidor, UnTitularQueNoPuedeJugarDejaSuSitioEnLaAlineacionQueGuardaElServidor)
{
    const struct {
        const char* caso;
        void (*poner)(CJugador&);
    } kCasos[] = {
        {"injured", [](CJugador& j) { j.m_Lesion.m_nSemanas = j.m_Lesion.m_nTotal = 4; }},
        {"sent off", [](CJugador& j) { j.PonerEstadoCompeticion(2, 1, kLiga); }},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        m_pHumano->AlineacionAutomatica();
        CJugador* baja = Titular(*m_pHumano, 7);
        ASSERT_NE(baja, nullptr);
        c.poner(*baja);
        ASSERT_TRUE(CTemporadaServidor::AlineacionRechazada(*m_pHumano));
        const std::string linea = std::string("*** ALINEACION DE ") + m_pHumano->GetNombre() +
                                  " NO VALIDA: JUEGA LA AUTOMATICA (FUERA: ";
        const int antes = LineasEnLog(linea), nombrado = LineasEnLog(linea, baja->GetNombre());

        PrepararPartidoEquipo(m_pHumano);

        EXPECT_FALSE(EnElOnce(baja)) << baja->GetNombre() << " still in slot " << int(baja->m_nHueco);
        EXPECT_FALSE(m_pHumano->HayAlineadoNoDisponible());
        EXPECT_FALSE(CTemporadaServidor::AlineacionRechazada(*m_pHumano));
        EXPECT_EQ(LineasEnLog(linea), antes + 1);
        EXPECT_EQ(LineasEnLog(linea, baja->GetNombre()), nombrado + 1);
        for (int s = 1; s <= 11; ++s)
            EXPECT_NE(Titular(*m_pHumano, s), nullptr) << "slot " << s;
        baja->m_Lesion.Limpiar();
        baja->m_aEstados.RemoveAll();
        baja->m_nEstado = 0;
    }
}

// The server's day as it runs it (call-ups, the date prepared and played by the competitions):
// the club whose user is away plays its first match without the starter injured in the eleven she
// left, and the log says so once.
TEST_F(AlineacionServidor, ElDiaDelServidorJuegaElPartidoDelClubAusenteSinSuLesionado)
{
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    equipos.NuevaTemporada();
    equipos.m_bTemporadaEnCurso = 1;
    CContextoJuego::m_pPartidoActual = nullptr;
    CContextoJuego::m_pCompeticionActual = nullptr;
    CNXDate& hoy = *CContextoJuego::m_pFechaActual;
    CNXDate primera;
    Lista().Buscar(kLiga)->GetPrimeraFecha(primera);
    for (int d = 0; d < 150 && hoy < primera; ++d, hoy.SumarDias(1))
        JugarDiaComoElJuego(hoy);
    ASSERT_EQ(hoy, primera);
    // The eve of the league's first date: she left a valid eleven, and a starter is injured since.
    m_pHumano->m_nPartidos = 1;
    m_pHumano->AlineacionAutomatica();
    CJugador* baja = Titular(*m_pHumano, 7);
    ASSERT_NE(baja, nullptr);
    baja->m_Lesion.m_nSemanas = baja->m_Lesion.m_nTotal = 6;
    const uint32_t partidos = m_pHumano->m_nPartidos;

    JugarDiaComoElJuego(hoy);

    ASSERT_GT(m_pHumano->m_nPartidos, partidos) << "the club played no match on the league's first date";
    EXPECT_TRUE(baja->EstaLesionado());
    EXPECT_FALSE(EnElOnce(baja)) << baja->GetNombre() << " in slot " << int(baja->m_nHueco);
    EXPECT_EQ(LineasEnLog(std::string("*** ALINEACION DE ") + m_pHumano->GetNombre() + " NO VALIDA", baja->GetNombre()),
              1);
}

// A kept eleven the hub lets go on is the owner's: the match is played with it as she left it.
// (The preparation's own illness of a starter, drawn at random, would mend it: then the line says so.)
TEST_F(AlineacionServidor, UnaAlineacionValidaSeJuegaComoLaDejoSuDueno)
{
    // Her own choice, not the automatic one: two starters swapped with two reserves who can play.
    CJugador* a = Titular(*m_pHumano, 8);
    CJugador* b = Titular(*m_pHumano, 9);
    CJugador* ra = Titular(*m_pHumano, 13);
    CJugador* rb = Titular(*m_pHumano, 14);
    ASSERT_TRUE(a && b && ra && rb);
    std::swap(a->m_nHueco, ra->m_nHueco);
    std::swap(b->m_nHueco, rb->m_nHueco);
    ASSERT_FALSE(CTemporadaServidor::AlineacionRechazada(*m_pHumano));
    const auto antes = Huecos(*m_pHumano);

    PrepararPartidoEquipo(m_pHumano);

    if (LineasEnLog("NO VALIDA") == 0) {
        EXPECT_EQ(Huecos(*m_pHumano), antes);
    } else {
        EXPECT_FALSE(m_pHumano->HayAlineadoNoDisponible());
    }
    EXPECT_FALSE(CTemporadaServidor::AlineacionRechazada(*m_pHumano));
}

// The hook chains to the one installed before the season (the game's own preparation) once a club,
// a computer club gets no line of the server's, and once the season is over the hook before it is
// back: a line-up then is the team record's business alone.
TEST_F(AlineacionServidor, ElGanchoDePreparacionEncadenaYVuelveAlAcabarLaTemporada)
{
    m_pTemporada.reset();
    static int s_nLlamadas = 0;
    s_nLlamadas = 0;
    void (*propio)(CEquipo*) = [](CEquipo* e) {
        ++s_nLlamadas;
        e->PrepararPartido();
    };
    auto* const anterior = EnlacePartido().m_pPrepararPartido;
    EnlacePartido().m_pPrepararPartido = propio;
    m_pTemporada = std::make_unique<CTemporadaServidor>(m_Partida);
    CContextoJuego::m_pCompeticionActual = Lista().Buscar(kLiga);
    CContextoJuego::m_pPartidoActual = &m_Partido;
    EXPECT_EQ(EnlacePartido().m_pPrepararPartido, &CTemporadaServidor::PrepararPartido);

    PrepararPartidoEquipo(m_pMaquina);
    PrepararPartidoEquipo(m_pHumano);
    EXPECT_EQ(s_nLlamadas, 2);
    EXPECT_EQ(LineasEnLog(std::string("ALINEACION DE ") + m_pMaquina->GetNombre()), 0);

    m_pTemporada.reset();
    EXPECT_EQ(EnlacePartido().m_pPrepararPartido, propio);
    EnlacePartido().m_pPrepararPartido = anterior;
}

}  // namespace
