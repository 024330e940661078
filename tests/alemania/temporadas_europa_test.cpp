// Two headless seasons with Germany played beside the four European club cups on the small sample
// world: the German first division and cup hand their European places over at the season change,
// so the next editions of the champions' cup and the UEFA cup hold German clubs, and the cups keep
// playing their seasons with them.
#include <set>

#include "comun/temporadas_mundo.h"
#include "competitions/alemania/bundes1.h"
#include "competitions/entorno.h"
#include "competitions/europa/copaeuropa.h"
#include "competitions/europa/copauefa.h"
#include "core/cargabasedatos.h"
#include "platform/win/crt.h"
#include "tools/makeworld/mundo.h"

namespace {

class TemporadasAlemaniaEuropa : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { opciones.m_bAlemania = true; }
};

int ClubesAlemanes(CCompeticion* c)
{
    int n = 0;
    for (int i = 0; i < c->GetNumEquipos(); ++i)
        n += Entorno::PaisDeEquipo(c->GetEquipo(i)) == 2 ? 1 : 0;
    return n;
}

TEST_F(TemporadasAlemaniaEuropa, LosClubesAlemanesPasanALasCopasEuropeas)
{
    ASSERT_NO_FATAL_FAILURE(EmpezarCon(41, {1012, 1013, 1016, 1017, 3005, 4004, 5002, 5000, 5001, 5003}));
    auto* europa = dynamic_cast<CCopaEuropa*>(Lista().Buscar(5002));
    auto* uefa = dynamic_cast<CCopaUEFA*>(Lista().Buscar(5000));
    auto* primera = dynamic_cast<CBundes1*>(Lista().Buscar(1012));
    ASSERT_TRUE(europa && uefa && primera);
    CNXDate& fecha = EmpezarTemporada();

    for (int temporada = 0; temporada < 2; ++temporada) {
        SCOPED_TRACE(temporada);
        EXPECT_LT(JugarTemporada(fecha), 400);
        EXPECT_NE(uefa->GetCampeon(), 0);
        EXPECT_NE(europa->GetCampeon(), 0);
        std::set<uint16_t> campeones, plazasUEFA;
        for (int i = 0; i < 4; ++i)
            if (primera->GetPlazaCampeones(i))
                campeones.insert(primera->GetPlazaCampeones(i));
        for (int i = 0; i < 3; ++i)
            if (primera->GetClasificadoEuropa(i))
                plazasUEFA.insert(primera->GetClasificadoEuropa(i));
        ASSERT_FALSE(campeones.empty());
        ASSERT_FALSE(plazasUEFA.empty());
        fecha.SumarDias(1);
        ASSERT_TRUE(Lista().CambioTemporada(fecha));
        // The new editions hold the German places the first division settled.
        for (uint16_t t : campeones)
            EXPECT_TRUE(europa->EsParticipante(t)) << "champions' cup place " << t;
        for (uint16_t t : plazasUEFA)
            EXPECT_TRUE(uefa->EsParticipante(t)) << "UEFA place " << t;
        EXPECT_GT(ClubesAlemanes(europa), 0);
        EXPECT_GT(ClubesAlemanes(uefa), 0);
    }
}

}  // namespace
