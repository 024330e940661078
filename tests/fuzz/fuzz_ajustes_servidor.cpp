// Fuzz target: the settings files of the game server and of the directory.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(AjustesServidor)
