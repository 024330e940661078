// Fuzz target: the settings files manager.ini, ruv.ini and sound.ini.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(Ajustes)
