// The trophy picture of a competition: the one choice that every screen showing a competition's
// trophy makes (the champion screen, the cup and trophy pages' finals, the results screen, the award
// boxes, the season's information screens, the pre-season and the watched match), so that a
// competition shows one trophy wherever it is shown. Beside it, the competition's results emblem
// (its "r_" picture), chosen the same way by the results strips, the cups' round headers and the
// single-match trophies' pages.
#pragma once
#include <cstdint>

class CCompeticion;

enum class ETamanoTrofeo { kMini, kMedio, kGrande };

// The path of the competition's trophy picture of that size, for one of its groups: null when the
// competition is null, names no picture of that size or its file is not in the game folder.
const char* RutaTrofeo(CCompeticion* competicion, ETamanoTrofeo tamano, int grupo = 0);
// The same for the competition of that id in the game's competition list (null when it is not there).
const char* RutaTrofeo(int32_t competicion, ETamanoTrofeo tamano, int grupo = 0);

// The path of the competition's results emblem for one of its groups, on the same terms.
const char* RutaEmblemaResultados(CCompeticion* competicion, int grupo = 0);
const char* RutaEmblemaResultados(int32_t competicion, int grupo = 0);
