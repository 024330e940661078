// Whole matches headless: they end at their length through both periods, settle into the live
// match object, and one seed twice plays the same match.
#include <gtest/gtest.h>

#include <string>

#include "entorno_simulador.h"

namespace {

using simtest::CPartidoPrueba;

using simtest::JugarHastaElFinal;
using simtest::Registro;

TEST(PartidoSimulador, TerminaASuDuracionPorAmbosPeriodos)
{
    CPartidoPrueba p;
    JugarHastaElFinal(*p.sim);
    ASSERT_TRUE(p.sim->m_bPartidoTerminado);
    EXPECT_EQ(p.sim->m_nPeriodo, 1);
    EXPECT_GE(p.sim->m_nTicksPrevios, p.sim->m_nTicksMitad);
    EXPECT_GE(p.sim->m_nTicksPrevios + p.sim->m_nTicksPeriodo, 2 * p.sim->m_nTicksMitad);
    EXPECT_EQ(p.control->GolesLocal(), p.sim->m_aEquipos[0].m_nGoles);
    EXPECT_EQ(p.control->GolesVisitante(), p.sim->m_aEquipos[1].m_nGoles);
}

TEST(PartidoSimulador, UnaSemillaDosVecesDaElMismoRegistro)
{
    std::string registros[2];
    for (std::string& r : registros) {
        CPartidoPrueba p(COpcionesPartido::kModoVer3D, 0, 4242);
        JugarHastaElFinal(*p.sim);
        r = Registro(*p.control) + std::to_string(p.sim->m_nTickPartido);
    }
    EXPECT_EQ(registros[0], registros[1]);
}

}  // namespace
