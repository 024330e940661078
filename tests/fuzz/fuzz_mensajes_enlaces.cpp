// Fuzz target: the online links' newer messages (the admission ticket, the match facts, the
// networked match's record entries and shoot-out, a team's calendar).
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(MensajesEnlaces)
