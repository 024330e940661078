// Two-legged ties: the steps the cups of two-leg rounds share.
#pragma once
#include "core/partido.h"
#include "platform/lienzo/lista.h"

namespace IdaVuelta {

// A round whose first half holds the first legs and second half the second legs: each second leg
// is its first leg with home and away swapped, and each leg is played at its home club's ground.
void ReflejarVueltas(CLista<CPartido>& partidos);

}  // namespace IdaVuelta
