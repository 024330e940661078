// Two-legged ties: the steps the cups of two-leg rounds share.
#pragma once
#include <cstdint>

#include "core/fecha.h"
#include "core/partido.h"
#include "platform/lienzo/lista.h"

namespace IdaVuelta {

// A side that no club takes: an empty place (a country without clubs) or a club without a record.
bool SinClub(uint16_t id);
// A match one of whose sides no club takes.
inline bool PartidoSinClub(const CPartido& p) { return SinClub(p.m_nLocal) || SinClub(p.m_nVisitante); }
// The winner of a decided match or tie: a side without a club loses to one with it (a walkover);
// two empty sides send no one; otherwise the home side when the match answers 1, else the away side.
uint16_t Ganador(const CPartido& p);

// A round whose first half holds the first legs and second half the second legs: each second leg
// is its first leg with home and away swapped, and each leg is played at its home club's ground.
void ReflejarVueltas(CLista<CPartido>& partidos);

// The legs of such a round that a date holds: the first half on the first legs' date, the second
// half on the second legs'. `paso(partido, ida, k)` runs for each in order, `ida` the tie's first
// leg when the match is a second leg (null on a first leg) and `k` the match's place in the round;
// false, with nothing run, on any other date.
template <class Paso>
bool PiernasDeLaFecha(CLista<CPartido>& partidos, const CNXDate& fecha, const CNXDate& fechaIda,
                      const CNXDate& fechaVuelta, Paso&& paso)
{
    const bool ida = fecha == fechaIda;
    const bool vuelta = !ida && fecha == fechaVuelta;
    if (!ida && !vuelta)
        return false;
    const int mitad = partidos.GetNum() / 2;
    const int desde = ida ? 0 : mitad;
    for (int k = desde; k < desde + mitad; ++k)
        paso(partidos[k], vuelta ? &partidos[k - mitad] : nullptr, k);
    return true;
}

}  // namespace IdaVuelta
