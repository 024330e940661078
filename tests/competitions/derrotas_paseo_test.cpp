// The coach's career walk's defeats (tools/paseoderrotas): with them installed, every match of a
// human-managed club ends 0-3 against it, at home or away, while a match between computer clubs
// keeps its result; the results' own rule then dismisses the human's coach.
#include <gtest/gtest.h>

#include "competitions/enlacepartido.h"
#include "competitions/enlacepartidoequipo.h"
#include "core/cargabasedatos.h"
#include "core/entrenador.h"
#include "core/humanoequipo.h"
#include "partido_comun.h"
#include "platform/win/crt.h"
#include "comun/prueba_mundo_pequeno.h"
#include "tools/paseoderrotas/derrotapaseo.h"

namespace {

class DerrotasPaseo : public PruebaMundoPequeno {
protected:
    void TearDown() override
    {
        EnlacePartido().m_pSumarMinutos = nullptr;
        EnlacePartido().m_pProcesarResultado = nullptr;
        PruebaMundoPequeno::TearDown();
    }
};

TEST_F(DerrotasPaseo, AHumanManagedClubLosesEveryMatchAndItsCoachIsDismissed)
{
    CContextoJuego::m_bMostrarPartidos = 0;
    ASSERT_TRUE(CargarBaseDatos());
    SetOpcion(OPCION_MODO_ENTRENADOR, true);
    const std::vector<CEquipo*> clubes = partido::ClubesQueJuegan(true);
    ASSERT_GE(clubes.size(), 8u);
    CEquipo* humano = clubes[0];
    humano->m_pOficina = new CHumanoEquipo();
    CEntrenador* entrenador = humano->m_pEntrenador;
    ASSERT_NE(entrenador, nullptr);
    // Installed before main, as the walks' build does: the program's own steps after a match, which
    // it installs at start-up, leave the defeats in place.
    InstalarDerrotasPaseo();
    InstalarPasosEquipoPartido();
    const float nivelAntes = entrenador->m_fPuntuacion;
    int jugados = 0;
    for (int i = 1; i < 20 && humano->m_pOficina && humano->m_pEntrenador == entrenador; ++i) {
        SCOPED_TRACE(i);
        const bool enCasa = i % 2 == 0;
        CEquipo* rival = clubes[static_cast<size_t>(i) % (clubes.size() - 1) + 1];
        CPartido p = enCasa ? partido::PartidoEnCasa(*humano, *rival) : partido::PartidoEnCasa(*rival, *humano);
        p.Jugar(true, false);
        ++jugados;
        // Lost by three goals at least (0-3, or the defeat the match was played to when heavier).
        const int propios = enCasa ? p.m_nGolesLocal : p.m_nGolesVisitante;
        const int ajenos = enCasa ? p.m_nGolesVisitante : p.m_nGolesLocal;
        EXPECT_GE(ajenos, propios + 3) << propios << "-" << ajenos;
        EXPECT_EQ(p.m_nPenaltisLocal + p.m_nPenaltisVisitante, 0);
    }
    // Fallen by the defeats, the coach was dismissed by the results' rule within the matches.
    EXPECT_TRUE(entrenador->m_bDespedido) << "after " << jugados << " defeats; level " << entrenador->m_fPuntuacion
                                          << " from " << nivelAntes;
    EXPECT_NE(humano->m_pEntrenador, entrenador) << "the club took another coach";
    delete humano->m_pOficina;
    humano->m_pOficina = nullptr;
}

// Which results the defeats change: only a match of a human-managed side that it did not already
// lose by three goals, made 0-3 against that side, without extra-time goals or a shoot-out.
TEST_F(DerrotasPaseo, OnlyAHumanSidesResultIsChanged)
{
    ASSERT_TRUE(CargarBaseDatos());
    const std::vector<CEquipo*> clubes = partido::ClubesQueJuegan(true);
    ASSERT_GE(clubes.size(), 3u);
    CEquipo& humano = *clubes[0];
    CEquipo& cpu = *clubes[1];
    humano.m_pOficina = new CHumanoEquipo();
    struct Caso {
        bool humanoEnCasa, cpuContraCpu;
        uint8_t local, visitante, penaltisLocal, penaltisVisitante;
        bool cambia;
        uint8_t localDespues, visitanteDespues;
        const char* que;
    } casos[] = {
        {true, true, 2, 1, 0, 0, false, 2, 1, "two computer clubs"},
        {true, false, 2, 1, 0, 0, true, 0, 3, "the human wins at home"},
        {false, false, 1, 2, 0, 0, true, 3, 0, "the human wins away"},
        {false, false, 2, 1, 0, 0, true, 3, 0, "the human loses away by one"},
        {false, false, 4, 0, 0, 0, false, 4, 0, "the human already lost by four"},
        {true, false, 1, 1, 4, 3, true, 0, 3, "the human wins a shoot-out at home"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CEquipo& local = c.cpuContraCpu ? cpu : (c.humanoEnCasa ? humano : cpu);
        CEquipo& visitante = c.cpuContraCpu ? *clubes[2] : (c.humanoEnCasa ? cpu : humano);
        CPartido p = partido::PartidoEnCasa(local, visitante);
        p.m_nGolesLocal = c.local;
        p.m_nGolesVisitante = c.visitante;
        p.m_nGolesProrrogaLocal = c.local > 0 ? 1 : 0;
        p.m_nPenaltisLocal = c.penaltisLocal;
        p.m_nPenaltisVisitante = c.penaltisVisitante;
        p.m_bPenaltisJugados = c.penaltisLocal + c.penaltisVisitante > 0;
        EXPECT_EQ(DerrotaDePaseo(p), c.cambia);
        EXPECT_EQ(p.m_nGolesLocal, c.localDespues);
        EXPECT_EQ(p.m_nGolesVisitante, c.visitanteDespues);
        if (c.cambia) {
            EXPECT_EQ(p.m_nPenaltisLocal + p.m_nPenaltisVisitante, 0);
            EXPECT_EQ(p.m_nGolesProrrogaLocal, 0);
            EXPECT_EQ(p.m_bPenaltisJugados, 0);
        }
    }
    delete humano.m_pOficina;
    humano.m_pOficina = nullptr;
}

}  // namespace
