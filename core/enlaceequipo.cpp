// The club model's operations installed for the team and player steps.
#include "core/enlaceequipo.h"

CEnlaceEquipo& EnlaceEquipo()
{
    static CEnlaceEquipo s_enlace;
    return s_enlace;
}

void AnadirNoticia(uint32_t competicion, int tipo, uint32_t equipoA, uint32_t equipoB, uint32_t valor, float importe,
                   int32_t v2, int32_t v3)
{
    if (EnlaceEquipo().m_pNoticia)
        EnlaceEquipo().m_pNoticia(competicion, tipo, equipoA, equipoB, valor, importe, v2, v3);
}
