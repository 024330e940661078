// The colour schemes shared by several competitions.
#include "competitions/esquemacolores.h"

namespace EsquemasColores {

const CEsquemaColores& PorDefecto()
{
    static const CEsquemaColores esquema = {{0xC0C0C0, 0x505050, 0x505050, 0xC0C0C0, 0xC0C0C0, 0x000000, 0x505050,
                                             0x000000, 0x505050, 0x000000, 0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0x505050}};
    return esquema;
}

const CEsquemaColores& Copa()
{
    static const CEsquemaColores esquema = {{0xFFFFAA, 0x000000, 0x808000, 0xFFFFFF, 0xFFFFAA, 0x000000, 0xD4BF00,
                                             0x555F00, 0xFFDF55, 0x808000, 0xFFFFFF, 0xFFFFFF, 0xFFFF55, 0x808000}};
    return esquema;
}

const CEsquemaColores& CopaLigaInglesa()
{
    static const CEsquemaColores esquema = {{0xA0A0C8, 0x000000, 0x7878A0, 0xFFFFFF, 0xA0A0C8, 0x000000, 0x7878A0,
                                             0x3C3C64, 0x8C8CB4, 0x3C3C64, 0xFFFFFF, 0xFFFFFF, 0xA0A0C8, 0x7878A0}};
    return esquema;
}

const CEsquemaColores& Plata()
{
    static const CEsquemaColores esquema = {{0xC0C0C0, 0x000000, 0x505050, 0xFFFFFF, 0xC0C0C0, 0x000000, 0x505050,
                                             0x000000, 0x505050, 0x000000, 0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0x505050}};
    return esquema;
}

const CEsquemaColores& Ligas()
{
    static const CEsquemaColores esquema = {{0xA6CAF0, 0x000000, 0x000080, 0xFFFFFF, 0xC8DCF0, 0x000000, 0x7593BB,
                                             0x1E3462, 0xA0B4C8, 0x3B5582, 0xFFFFFF, 0xFFFFFF, 0x7593BB, 0x000080}};
    return esquema;
}

const CEsquemaColores& Continentales()
{
    static const CEsquemaColores esquema = {{0xAAFFAA, 0x000000, 0x115A22, 0xFFFFFF, 0xC0E3C0, 0x000000, 0x7F9F55,
                                             0x324600, 0x7FBF55, 0x3C5A00, 0xFFFFFF, 0xFFFFFF, 0xB4D232, 0x115A22}};
    return esquema;
}

}  // namespace EsquemasColores
