// The competitions' trophies: a cup, a jug, a plate, a star or a globe in gold or silver, a ribbon
// tied round its foot and a plinth, chosen by the competition, so that each competition's pictures
// show a trophy of its own.
#pragma once
#include <string>

#include "tools/makeworld/lienzomundo.h"

// The trophy's design of a competition's picture name (the same name, the same trophy; leagues,
// cups and super cups drawn from different shapes; no two of the champion pictures' competitions
// share a design).
int DisenoTrofeoMundo(const std::string& competicion);
// Draws a design standing on (cx, base), `alto` pixels high.
void DibujarTrofeoMundo(CLienzoMundo& l, int diseno, double cx, double base, double alto);
// The sample world's stadium seen from above its stands, filling the box: stands in two tones with a
// crowd, the pitch with its lines.
void DibujarEstadioMundo(CLienzoMundo& l, double x, double y, double ancho, double alto, SColorMundo local,
                         SColorMundo visitante);
