// The round the UEFA and Intertoto cups' next draw forms from the phase under way.
#include <gtest/gtest.h>

#include "competitions/europa/copauefa.h"
#include "competitions/europa/intertoto.h"

namespace {

struct CRondasUEFAPrueba : CCopaUEFA {
    using CCopaRondasEuropa::RondaDelSorteo;
};

TEST(RondasEuropa, RondaDelSorteoPorFase)
{
    struct Caso {
        int fase, faseEspera, primera;
        int ronda;
    };
    const Caso casos[] = {
        {CCopaUEFA::kFaseEspera, CCopaUEFA::kFaseEspera, 0, 0},
        {CCopaIntertoto::kFaseEspera, CCopaIntertoto::kFaseEspera, 1, 1},  // the default list skips round 1
        {0, CCopaUEFA::kFaseEspera, 0, 1},
        {3, CCopaUEFA::kFaseEspera, 0, 4},
        {3, CCopaIntertoto::kFaseEspera, 1, 4},
        {4, CCopaUEFA::kFaseEspera, 0, -1},
        {-1, CCopaUEFA::kFaseEspera, 0, -1},
        {CCopaIntertoto::kFaseEspera, CCopaUEFA::kFaseEspera, 0, -1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CRondasUEFAPrueba::RondaDelSorteo(c.fase, c.faseEspera, c.primera), c.ronda)
            << c.fase << " waiting " << c.faseEspera;
}

}  // namespace
