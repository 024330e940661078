// The texts of the text tables that the competition framework answers or formats.
#include "competitions/textoscomp.h"

#include "texts/tx_comp.h"

namespace TextosComp {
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
}  // namespace TextosComp
