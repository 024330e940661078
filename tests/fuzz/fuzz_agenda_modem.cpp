// Fuzz target: the modem dialog's address book (agenda.agd).
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(AgendaModem)
