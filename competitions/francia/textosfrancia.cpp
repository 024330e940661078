// Texts the French competitions share.
#include "competitions/francia/textosfrancia.h"

#include "texts/tx_comp.h"

namespace TextosFrancia {

const char* Posicion(int posicion, int maximo)
{
    static const char* const* const kPosicionesFr[] = {
        &tx_comp::TX_OBJPOS0,  &tx_comp::TX_OBJPOS1,  &tx_comp::TX_OBJPOS2,  &tx_comp::TX_OBJPOS3,
        &tx_comp::TX_OBJPOS4,  &tx_comp::TX_OBJPOS5,  &tx_comp::TX_OBJPOS6,  &tx_comp::TX_OBJPOS7,
        &tx_comp::TX_OBJPOS8,  &tx_comp::TX_OBJPOS9,  &tx_comp::TX_OBJPOS10, &tx_comp::TX_OBJPOS11,
        &tx_comp::TX_OBJPOS12, &tx_comp::TX_OBJPOS13, &tx_comp::TX_OBJPOS14, &tx_comp::TX_OBJPOS15,
        &tx_comp::TX_OBJPOS16, &tx_comp::TX_OBJPOS17, &tx_comp::TX_OBJPOS18, &tx_comp::TX_OBJPOS19,
    };
    constexpr int kUltimaFr = static_cast<int>(sizeof kPosicionesFr / sizeof kPosicionesFr[0]) - 1;
    if (maximo > kUltimaFr)
        maximo = kUltimaFr;
    const int i = posicion < 0 ? 0 : (posicion > maximo ? maximo : posicion);
    return *kPosicionesFr[i];
}

}  // namespace TextosFrancia
