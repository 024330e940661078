// One match a day for each club: a cup or one-match date that falls on a day on which one of its
// clubs already plays another competition moves to the nearest later day on which its clubs are
// free, as dates move past a season change.
#pragma once
#include <cstdint>

class CCompeticion;
class CNXDate;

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
