// The Argentine competitions' foreign-player rule: its texts and who counts as foreign.
#include "competitions/argentina/reglasargentina.h"

#include "competitions/idscompeticion.h"
#include "texts/tx_comp.h"

namespace ReglasArgentina {

const char* TextoLimitePlantilla()
{
    return tx_comp::TX_ERROR_EXTRANJERO_4;
}

const char* TextoLimiteAlineacion()
{
    return tx_comp::TX_ERROR_EXTRANJERO_ALI4;
}

bool EsExtranjero(uint32_t pais)
{
    return pais != PaisComp::kArgentina;
}

}  // namespace ReglasArgentina
