// Fuzz target: the game server's round over the requests of two admitted players.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(RondaServidor)
