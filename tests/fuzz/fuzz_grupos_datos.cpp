// Fuzz target: data-group requests and groups on a client and on a server.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(GruposDatos)
