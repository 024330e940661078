// The board's judgement of a human manager, made each time his hub opens: whether it dismisses
// him and on which notice, and, when it does not, its warnings that the fans' or its own
// confidence is running out.
#pragma once

class CEquipo;

// The notice the board dismisses the club's manager on: 1012 (four weeks in the red, or the
// board's confidence gone), 1014 (six failed objective checks running in the career, or the fans'
// confidence gone), 1015 (a squad under 16); 1 in coach mode for a coach his results marked for
// dismissal; 0 none. A confidence under 2 dismisses only once he has been warned about it on an
// earlier visit (AvisarConfianzasBajas).
int MotivoDespidoDirectiva(const CEquipo& equipo);

// The warnings of a visit that dismissed no one: a confidence under 10 is posted to the club
// office (1521 the fans', 1522 the board's) every third week, and in the week it falls under the
// line. True when a notice was posted. Nothing in coach mode, whose board never acts on them.
bool AvisarConfianzasBajas(CEquipo& equipo);
