// The rules by which a new result replaces a standing biggest win or defeat
// of the manager records.
#pragma once
#include "core/marcador.h"

enum class ERegistroResultado { Ninguno, VictoriaLocal, DerrotaLocal, VictoriaVisitante, DerrotaVisitante };

// Which of the four result records a match is a candidate for, seen from the
// team: at home (at its own ground) or away, won or lost. A draw is none.
// Won and lost are judged by the team's own goals (`esLocal`: the team is the
// home side of the fixture), so that a club playing its home fixture at a
// neutral ground, or its away fixture at a ground it shares with its
// opponent, does not count the opponent's win as its own.
ERegistroResultado ClasificarResultado(const CMarcador& partido, bool enCasa, bool esLocal);

// True when the match replaces the standing record of its kind: a larger goal
// difference, or the same difference with more goals for the winner (home
// goals for a home win and an away defeat, away goals for an away win and a
// home defeat, when the team plays its fixture on its own side). So a 4-0
// does not replace a 5-1, and a 5-1 replaces a 4-0.
bool SuperaRecord(ERegistroResultado tipo, const CMarcador& partido, const CMarcador& record);
