// Fuzz target: the game-server directory client's answers.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(RespuestasDirectorio)
