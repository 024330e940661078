// Whole matches headless: they end at their length through both periods, settle into the live
// match object, and one seed twice plays the same match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entorno_simulador.h"

namespace {

using simtest::CPartidoPrueba;

// Runs the match to its end as the match day does: a run, and another while it is not over.
void JugarHastaElFinal(CSimulador& s)
{
    for (int runs = 0; runs < 50 && !s.m_bPartidoTerminado; ++runs)
        s.Jugar();
}

std::string Registro(const CControlPartido& c)
{
    std::string r;
    for (const CEventoControl& e : c.m_aEventos)
        r += std::to_string(e.m_nTipo) + ":" + std::to_string(e.m_nMinuto) + ":" + std::to_string(e.m_nGoleador) +
             (e.m_bPropia ? "p" : "") + " ";
    for (int lado = 0; lado < 2; ++lado)
        for (const CJugadorControl& j : c.m_aEquipos[lado].m_aJugadores)
            if (j.m_bAmonestado || j.m_bExpulsado || j.m_bLesionado)
                r += "c" + std::to_string(j.m_nId) + ":" + std::to_string(j.m_bAmonestado) +
                     std::to_string(j.m_bExpulsado) + std::to_string(j.m_bLesionado) + " ";
    return r;
}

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
