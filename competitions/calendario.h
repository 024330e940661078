// Fixture generation, draws and neutral venues: the routines the competition classes use to lay
// out their matches. They touch only the home and away ids, the played flag and the venue of the
// match records.
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"

class CCompeticion;
class CPartido;

// Matches of one round robin of n teams: n(n-1)/2.
uint16_t NumPartidosVuelta(uint16_t n);
// Matches per matchday: n/2.
uint16_t PartidosPorJornada(uint16_t n);
// Matchdays of a double round robin: 2(n-1) for an even n (0 for fewer than two teams).
uint16_t NumJornadas(uint16_t n);

// Double round-robin calendar of n teams. `parejas` holds n/2 pairs (home, away) of the first
// round; `jornadas` holds NumJornadas(n) pointers, each to n/2 consecutive match records. With
// `plantilla` the first round is taken from those records' home and away ids instead. With
// `soloPrimeraVuelta` only the first half is written. Every match is unplayed and takes its home
// team's stadium. False (nothing written) without pairs or matchday array, or for a count that is
// odd or below 2, which no calendar can hold.
bool GenerarCalendario(uint16_t n, const uint16_t* parejas, CPartido* const* jornadas, const CPartido* plantilla,
                       bool soloPrimeraVuelta);

// Draws n/2 pairings of the n ids into the first n/2 records (each side chosen at random); with
// two legs the return legs (sides exchanged) go into records n/2..n-1. Ids of 0 and repeated ids
// are never drawn. False (nothing written) for an odd or zero n, a missing array, or a list
// without n distinct non-zero ids, with which no draw can finish.
bool SortearEmparejamientos(int n, const uint16_t* ids, CPartido* partidos, bool soloIda);
bool SortearEmparejamientosIda(int n, const uint16_t* ids, CPartido* partidos);
// The draw into the first-leg array and the return legs, sides exchanged, into the second.
bool SortearEmparejamientosIdaVuelta(int n, const uint16_t* ids, CPartido* ida, CPartido* vuelta);

// A stadium for a match at a neutral ground: the stadium of a random entrant of the competition
// whose usable capacity is above the minimum (after 1000 refusals any entrant's), never one of the
// excluded ones. 421 without a competition; 0 when no entrant has a stadium outside the excluded
// list, so that the caller knows no ground qualifies.
uint16_t ElegirEstadioNeutral(CCompeticion* pCompeticion, int32_t minimo, const CLista<uint16_t>& excluidos);
// The same excluding the stadiums of the match's two teams.
uint16_t ElegirEstadioNeutralPartido(CCompeticion* pCompeticion, int32_t minimo, const CPartido& partido);

// A team of the Spanish second division (or second division B) that is the reserve side of an
// entrant of a higher division.
bool EsFilialDeEquipoSuperior(uint32_t equipo);
