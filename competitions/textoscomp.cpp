// The texts of the text tables that the competition framework answers or formats.
#include "competitions/textoscomp.h"

#include "texts/tx_comp.h"

namespace TextosComp {
// Hands out pointers to the texts held in the tx_comp slots, without copying them; the continental
// levels go through a table of slot addresses that TextoDeNivel follows.
const char* ErrorExtr5()
{
    return tx_comp::TX_ERROR_EXTR_5;
}
const char* ErrorExtr6()
{
    return tx_comp::TX_ERROR_EXTR_6;
}
const char* ErrorExtrAli3()
{
    return tx_comp::TX_ERROR_EXTR_ALI3;
}
const char* ErrorExtrAli4()
{
    return tx_comp::TX_ERROR_EXTR_ALI4;
}
const char* IntervaloArtLa()
{
    return tx_comp::TX_INTERVALO_ART_LA;
}
const char* CompNoIniciada()
{
    return tx_comp::TF_COMPNOTINIT_s;
}

const char* TextoNivelContinental(int nivel, int niveles)
{
    static const char* const* const kNivelesContinentales[] = {&tx_comp::TX_OBJ0,        &tx_comp::TX_OBJ1,
                                                               &tx_comp::TX_OBJ2,        &tx_comp::TX_1_4,
                                                               &tx_comp::TX_OBJLIGUILLA, &tx_comp::TX_OBJRONDA1,
                                                               &tx_comp::TX_OBJPRELIM};
    // Two limits apply: niveles cuts the list short, and TextoDeNivel refuses a negative level or
    // one past the seven slots. With niveles 6, level 5 gives TX_OBJRONDA1 and level 6 gives null.
    return nivel < niveles ? TextoDeNivel(kNivelesContinentales, nivel) : nullptr;
}
}  // namespace TextosComp
