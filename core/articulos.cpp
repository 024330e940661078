// The articles that go before team names in sentences.
#include "core/formato.h"

#include "texts/tx_equipo.h"

int GrupoArticuloEquipo(uint32_t equipo)
{
    static const uint32_t grupo0[] = {11,  109, 110, 117, 202, 203, 204, 207, 210, 214, 215,
                                      223, 237, 238, 244, 256, 263, 264, 269, 270, 272, 274};
    static const uint32_t grupo1[] = {23, 43, 108, 2900, 2901, 9001, 9002, 9003, 9011, 9012, 9013};
    for (uint32_t id : grupo0)
        if (id == equipo)
            return 0;
    for (uint32_t id : grupo1)
        if (id == equipo)
            return 1;
    return 2;
}

const char* ArticuloEquipo(uint32_t equipo, bool mayuscula, bool deForma)
{
    return tx_equipo::TEXT_ARTICULOS[GrupoArticuloEquipo(equipo) * 4 + (mayuscula ? 1 : 0) + (deForma ? 2 : 0)];
}

