// The competitions' trophies: a cup, a jug, a plate, a star or a globe in gold or silver, a ribbon
// tied round its foot and a plinth, chosen by the competition, so that each competition's pictures
// show a trophy of its own.
#pragma once
#include <string>

#include "tools/makeworld/lienzomundo.h"

// The competition a picture of the world stands for, from the picture's file name (any folder,
// letter case and extension): its trophy in every size ("coparey big.bmp", "coparey mini.bmp"), its
// results emblem ("r_coparey.bmp"), its champion background ("coparey_es_fon.jpg") and its hub
// pictures ("pmenu_manager_coparey.jpg", "pmenu_manager_coparey2.jpg") all give "coparey". The
// names of a competition's several pictures differ (the champion background of the Italian cup is
// "copaita", its trophy "copa_italia"): each such name is led to the competition's own. A picture of
// no competition (the generic champion background, the hub's general picture) gives its plain name.
std::string CompeticionDeFicheroMundo(std::string fichero);

// One competition's trophy pictures, by their file names without the extension: the results emblem
// (under "Graficos\copas\resultado_competiciones\"), and the large, small and medium trophy (under
// "Graficos\copas\big\", "mini\" and "med\"), as the competitions name them.
struct STrofeoMundo {
    const char* competicion;  // as CompeticionDeFicheroMundo gives it
    const char* emblema;
    const char* grande;
    const char* mini;
    const char* media;
};
// Every competition of the world with a trophy of its own, in a fixed order.
extern const STrofeoMundo kTrofeosMundo[];
extern const int kNumTrofeosMundo;

// Whether a picture (by its file name) stands for a competition of the world with a trophy: the hub's
// general picture and the generic champion background do not, and show no trophy.
bool EsTrofeoDelMundo(const std::string& fichero);

// The trophy's design of a picture (by its file name, through CompeticionDeFicheroMundo): every
// picture of one competition shows the same trophy; leagues, cups and the other competitions are
// drawn from different shapes, and no two competitions of the world share a design.
int DisenoTrofeoMundo(const std::string& fichero);
// Draws a design standing on (cx, base), `alto` pixels high.
void DibujarTrofeoMundo(CLienzoMundo& l, int diseno, double cx, double base, double alto);
// The sample world's stadium seen from above its stands, filling the box: stands in two tones with a
// crowd, the pitch with its lines.
void DibujarEstadioMundo(CLienzoMundo& l, double x, double y, double ancho, double alto, SColorMundo local,
                         SColorMundo visitante);
