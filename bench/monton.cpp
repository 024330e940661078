// The benchmarks run on the heap the game runs on: large pages asked for before any world is made.
#include "platform/win/memoria.h"

namespace {
[[maybe_unused]] const size_t kMontonPedido = PrepararMontonPaginasGrandes(kReservaMontonJuego);
}
