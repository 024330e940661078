// The foreign-player rule of the Argentine competitions: the limits and their texts, and who counts
// as foreign in the leagues and the promotion tournament but not in the South American cup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "competitions/argentina/ascensoargentina.h"
#include "competitions/argentina/copalibertadores.h"
#include "competitions/argentina/ligaargentina.h"
#include "competitions/argentina/ligaargentinab.h"
#include "competitions/idscompeticion.h"
#include "prueba_comun.h"
#include "texts/tx_comp.h"

namespace {

class ReglasArgentina : public PruebaConContexto {};

TEST_F(ReglasArgentina, LimitesYExtranjeros)
{
    struct Caso {
        const char* que;
        std::unique_ptr<CCompeticion> c;
        bool cuentaExtranjeros;
    };
    Caso casos[] = {
        {"first division", std::make_unique<CLigaArgentina>(), true},
        {"second division", std::make_unique<CLigaArgentinaB>(), true},
        {"promotion", std::make_unique<CAscensoArgentina>(), true},
        {"South American cup", std::make_unique<CCopaLibertadores>(), false},
    };
    for (Caso& c : casos) {
        EXPECT_EQ(c.c->GetLimiteExtranjerosPlantilla(), 4) << c.que;
        EXPECT_EQ(c.c->GetLimiteExtranjerosAlineacion(), 4) << c.que;
        EXPECT_STREQ(c.c->GetTextoLimitePlantilla(), tx_comp::TX_ERROR_EXTRANJERO_4) << c.que;
        EXPECT_STREQ(c.c->GetTextoLimiteAlineacion(), tx_comp::TX_ERROR_EXTRANJERO_ALI4) << c.que;
        EXPECT_FALSE(c.c->EsPaisExtranjero(PaisComp::kArgentina)) << c.que;
        for (uint32_t pais : {22u, 30u, 0u})
            EXPECT_EQ(c.c->EsPaisExtranjero(pais), c.cuentaExtranjeros) << c.que << " " << pais;
    }
}

}  // namespace
