// The rules by which a new result replaces a standing biggest win or defeat
// of the manager records.
#pragma once
#include "core/marcador.h"

// Which of the four result records a match is a candidate for, seen from the
// team: at home or away, won or lost. A draw is none.
enum class ERegistroResultado { Ninguno, VictoriaLocal, DerrotaLocal, VictoriaVisitante, DerrotaVisitante };

ERegistroResultado ClasificarResultado(const CMarcador& partido, bool enCasa);

// True when the match replaces the standing record of its kind: a larger goal
// difference, or the same difference with more goals for the side that
// decides it (home goals for a home win and an away defeat, away goals for an
// away win and a home defeat). So a 4-0 does not replace a 5-1, and a 5-1
// replaces a 4-0.
bool SuperaRecord(ERegistroResultado tipo, const CMarcador& partido, const CMarcador& record);
