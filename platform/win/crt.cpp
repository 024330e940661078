// The run-time library's per-thread linear congruential random generator.
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"

namespace {

thread_local uint32_t t_nEstado = 1;

}  // namespace

int klb_rand()
{
    return klb_rand_paso(t_nEstado);
}

void klb_srand(uint32_t semilla)
{
    t_nEstado = semilla;
}

uint32_t klb_rand_estado()
{
    return t_nEstado;
}
