// Tests of the team choice over the network: the answers about each team, the claims and their
// limits, a refusal and a lost session, with the clock moved by the waits' pauses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/netplay/eleccionequipo.h"
#include "online/netplay/multijugador.h"
#include "online/netplay/salared.h"
#include "tests/online/red_memoria.h"
#include "texts/tx_Online.h"

using pruebared::CRedMemoria;

namespace {

uint32_t g_nRelojEquipo = 0;
uint32_t RelojEquipo()
{
    return g_nRelojEquipo;
}
void PausaEquipo()
{
    g_nRelojEquipo += 100;
}

std::vector<std::string>& AvisosEquipo()
{
    static std::vector<std::string> a;
    return a;
}

class EleccionEquipoRed : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_nRelojEquipo = 0;
        m_Avisos = AvisosRed();
        AvisosEquipo().clear();
        AvisosRed().m_pMostrar = [](const char* t, uint32_t) { AvisosEquipo().push_back(t ? t : ""); };
        m_Red.m_bHost = false;
    }
    void TearDown() override { AvisosRed() = m_Avisos; }
    CEleccionEquipoRed Eleccion(std::vector<uint16_t> equipos)
    {
        CEleccionEquipoRed e(&m_Red, std::move(equipos));
        e.PonerReloj(&RelojEquipo, &PausaEquipo);
        return e;
    }
    int Enviados(uint32_t tipo, uint16_t equipo) const
    {
        int n = 0;
        for (const auto& m : m_Red.m_aEnviados)
            n += m.m_aBytes == CodificarPeticionEquipo(tipo, equipo) ? 1 : 0;
        return n;
    }

    CAvisosRed m_Avisos;
    CRedMemoria m_Red;
};

}  // namespace

TEST_F(EleccionEquipoRed, CadaEquipoSegunSuRespuesta)
{
    m_Red.Llega(1, CodificarRespuestaEquipo(kEquipoPregunta, 40, 40));
    m_Red.Llega(1, {1, 2, 3});                                             // not an answer: dropped
    m_Red.Llega(1, CodificarRespuestaEquipo(kEquipoReclamo, 50, 50));      // another kind: dropped
    m_Red.Llega(1, CodificarRespuestaEquipo(kEquipoPregunta, 50, 3));      // taken by another
    CEleccionEquipoRed e = Eleccion({40, 50, 60});
    ASSERT_TRUE(e.ComprobarEquipos());
    EXPECT_TRUE(e.Habilitado(0));
    EXPECT_FALSE(e.Habilitado(1));
    EXPECT_FALSE(e.Habilitado(2)) << "no answer within the limit";
    EXPECT_EQ(Enviados(kEquipoPregunta, 40), 1);
    // Team 60's question went out again every 500 ms until its 5 s were up.
    const int n = Enviados(kEquipoPregunta, 60);
    EXPECT_GE(n, 9);
    EXPECT_LE(n, 11);
    EXPECT_GE(g_nRelojEquipo, CEleccionEquipoRed::kEsperaPreguntaMs);
}

TEST_F(EleccionEquipoRed, ReclamosConcedidoDenegadoYSinRespuesta)
{
    CEleccionEquipoRed e = Eleccion({40, 50});
    m_Red.Llega(1, CodificarRespuestaEquipo(kEquipoReclamo, 40, 40));
    EXPECT_EQ(e.OnElegir(40), 915);
    EXPECT_EQ(e.Elegido(), 40);
    EXPECT_TRUE(AvisosEquipo().empty());

    // Refused: the choice is cleared, the user told, every team asked about again.
    m_Red.m_aEnviados.clear();
    m_Red.Llega(1, CodificarRespuestaEquipo(kEquipoReclamo, 50, 7));
    m_Red.Llega(1, CodificarRespuestaEquipo(kEquipoPregunta, 40, 40));
    m_Red.Llega(1, CodificarRespuestaEquipo(kEquipoPregunta, 50, 7));
    EXPECT_EQ(e.OnElegir(50), 0);
    EXPECT_EQ(e.Elegido(), 0);
    EXPECT_EQ(e.Etiqueta(), "");
    ASSERT_EQ(AvisosEquipo().size(), 1u);
    EXPECT_EQ(AvisosEquipo()[0], tx_Online::TX_VTN_ERROR_EQUIP_ELEGIDO);
    EXPECT_TRUE(e.Habilitado(0));
    EXPECT_FALSE(e.Habilitado(1));
    EXPECT_EQ(Enviados(kEquipoPregunta, 40), 1);

    // No answer: five claims, 10 s apart, then the user is told.
    AvisosEquipo().clear();
    m_Red.m_aEnviados.clear();
    g_nRelojEquipo = 0;
    EXPECT_EQ(e.OnElegir(40), 0);
    EXPECT_EQ(Enviados(kEquipoReclamo, 40), CEleccionEquipoRed::kMaxReclamos);
    EXPECT_LE(g_nRelojEquipo, CEleccionEquipoRed::kRepeticionReclamoMs * CEleccionEquipoRed::kMaxReclamos + 100);
    ASSERT_EQ(AvisosEquipo().size(), 1u);
    EXPECT_EQ(AvisosEquipo()[0], tx_Online::TX_VTN_ERROR_NO_CONNECT_SERVER);
}

// Another machine of the session sends answers as the server would: a grant of a team the server
// refuses, a refusal of one it grants, a grant of a claim. None counts; the server's do.
TEST_F(EleccionEquipoRed, SoloElServidorContesta)
{
    m_Red.Llega(3, CodificarRespuestaEquipo(kEquipoPregunta, 40, 3));
    m_Red.Llega(3, CodificarRespuestaEquipo(kEquipoPregunta, 50, 50));
    m_Red.Llega(1, CodificarRespuestaEquipo(kEquipoPregunta, 40, 40));
    m_Red.Llega(1, CodificarRespuestaEquipo(kEquipoPregunta, 50, 7));
    CEleccionEquipoRed e = Eleccion({40, 50});
    ASSERT_TRUE(e.ComprobarEquipos());
    EXPECT_TRUE(e.Habilitado(0));
    EXPECT_FALSE(e.Habilitado(1));

    m_Red.Llega(3, CodificarRespuestaEquipo(kEquipoReclamo, 50, 50));
    m_Red.Llega(1, CodificarRespuestaEquipo(kEquipoReclamo, 50, 7));
    m_Red.Llega(1, CodificarRespuestaEquipo(kEquipoPregunta, 40, 40));
    m_Red.Llega(1, CodificarRespuestaEquipo(kEquipoPregunta, 50, 7));
    EXPECT_EQ(e.OnElegir(50), 0) << "the grant of another machine";
    EXPECT_EQ(e.Elegido(), 0);
}

TEST_F(EleccionEquipoRed, LaSesionPerdidaTerminaLasEsperas)
{
    m_Red.Llega(1, CodificarRespuestaEquipo(kEquipoPregunta, 40, 40));
    m_Red.Llega(1, {}, kMensajeSesionPerdida);
    CEleccionEquipoRed e = Eleccion({40, 50, 60});
    EXPECT_FALSE(e.ComprobarEquipos());
    EXPECT_TRUE(e.Habilitado(0));
    EXPECT_FALSE(e.Habilitado(2));
    EXPECT_LT(g_nRelojEquipo, 1000u) << "no wait went on after the loss";
    m_Red.Llega(1, {}, kMensajeSesionPerdida);
    EXPECT_EQ(e.OnElegir(50), 0);
    EXPECT_EQ(Enviados(kEquipoReclamo, 50), 1);
    ASSERT_EQ(AvisosEquipo().size(), 1u);
    EXPECT_EQ(AvisosEquipo()[0], tx_Online::TX_VTN_ERROR_NO_CONNECT_SERVER);
}
