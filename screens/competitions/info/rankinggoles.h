// The goal rankings of the top scorers and goalkeepers screens: a competition's leading run of fully
// played matchdays, and for each of them the cumulative ranking of players up to it.
#pragma once
#include <cstdint>
#include <vector>

class CCompeticion;
class CPartido;

struct CEntradaRanking {
    uint32_t m_nJugador = 0;
    int32_t m_nCuenta = 0;
};
using CRanking = std::vector<CEntradaRanking>;
using CJornadaRanking = std::vector<CPartido*>;

namespace RankingGoles {

// Scorers count goals scored (most first); goalkeepers count goals conceded (fewest first).
enum class ETipo { kGoleadores, kPorteros };

// The matches of each fully played matchday of a group, from the first on: a matchday with a match
// still to play ends the run; an empty matchday is passed over when the one before it is played.
std::vector<CJornadaRanking> JornadasJugadas(CCompeticion& competicion, int grupo);
// Whether a goal record counts, and for whom (0: it does not count).
uint32_t JugadorQueCuenta(ETipo tipo, uint16_t goleador, uint16_t portero, int32_t periodo, uint8_t propia);
// Orders a ranking in place by a binary insertion pass: an entry moves only past a worse predecessor
// (goalkeepers: also past an equal one), to where the search over the entries before it stops.
void Ordenar(CRanking& ranking, ETipo tipo);
// The ranking after each matchday, each built from the first matchday on.
std::vector<CRanking> Rankings(const std::vector<CJornadaRanking>& jornadas, ETipo tipo);

}  // namespace RankingGoles
