// The run-time library's per-thread linear congruential random generator (klb_rand is inline in
// crt.h).
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"

void klb_srand(uint32_t semilla)
{
    t_nEstadoKlbRand = semilla;
}

uint32_t klb_rand_estado()
{
    return t_nEstadoKlbRand;
}
