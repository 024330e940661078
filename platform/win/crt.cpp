// The run-time library's per-thread linear congruential random generator.
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"

namespace {

thread_local uint32_t t_nEstado = 1;

}  // namespace

int klb_rand()
{
    t_nEstado = t_nEstado * 214013u + 2531011u;
    return static_cast<int>((t_nEstado >> 16) & 0x7FFFu);
}

void klb_srand(uint32_t semilla)
{
    t_nEstado = semilla;
}

uint32_t klb_rand_estado()
{
    return t_nEstado;
}
