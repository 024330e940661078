// Fuzz target: the game server's file of the game it hosts, kept across a restart.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(PartidaServidor)
