// Fuzz target: the database archives: header, entry table and every record as the table loaders read it.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(ArchivosBD)
