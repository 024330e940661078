// One match a day for each club: a cup or one-match date that falls on a day on which one of its
// clubs already plays another competition moves to the nearest later day on which its clubs are
// free, as dates move past a season change.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/lienzo/lista.h"

class CCompeticion;
class CNXDate;
class CPartido;

// True when one of the n clubs (zeros are no club) has a match of a competition of the current
// game other than `propia` on the date.
bool JuegaOtraCompeticion(const CNXDate& fecha, const uint16_t* equipos, int n, const CCompeticion* propia);

// The first day from `fecha` on, at most a week later, on which none of the n clubs plays another
// competition than `propia`; `fecha` itself when every one of those days is taken.
CNXDate PrimerDiaLibre(const CNXDate& fecha, const uint16_t* equipos, int n, const CCompeticion* propia);

// The days by which a match date of `propia` moves so that none of the n clubs plays twice on one
// day: 0 when none of them plays another competition on `fecha`; otherwise the days to the first
// later day, at most a week on, on which they are all free (0 when every one of those is taken).
int DiasHastaDiaLibre(const CNXDate& fecha, const uint16_t* equipos, int n, const CCompeticion* propia);

// Adds the clubs of a match still to be played (both sides a club, not played yet) to `clubes`.
void AnadirClubesPorJugar(std::vector<uint16_t>& clubes, const CPartido& partido);

// A match day of `propia` on which one of `clubes` plays another competition: `fecha` moves to the
// first later day, within a week, on which all of them are free. Each date of `siguientes` (the
// competition's later dates in calendar order, each with the fewest days it must come after the one
// before it; zero dates are passed over) that would no longer keep its gap moves as far; the first
// that keeps it, and all after it, stay. Answers the days `fecha` moved (0 when it stays).
int AplazarADiaLibre(CNXDate& fecha, const std::vector<uint16_t>& clubes, const CCompeticion& propia,
                     const std::vector<std::pair<CNXDate*, int>>& siguientes = {});

// A day of a round's ties (`fechas` holds one date a tie of `partidos`) on which one of their clubs
// plays another competition moves, for all the round's ties of that day together (so that a draw
// that waits for the round waits for them), to the first later day on which they are all free;
// each valid date of `siguientes` (the round's second legs, or the next round's ties) that would no
// longer come after it moves as far. True when the day moved.
bool AplazarDiaDeEliminatorias(const CNXDate& fecha, const CLista<CPartido>& partidos, CLista<CNXDate>& fechas,
                               CLista<CNXDate>* siguientes, const CCompeticion& propia);
