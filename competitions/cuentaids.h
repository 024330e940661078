// Counts per id in the order the ids are first met, and the tallies the leagues' season awards
// read from their matches: the goals of each scorer and the goals each goalkeeper let in.
#pragma once
#include <cstdint>

#include "competitions/arrayscompeticion.h"
#include "platform/lienzo/lista.h"

struct CCuentaIds {
    CLista<uint16_t> ids;
    CLista<int32_t> cuentas;  // one a listed id

    void Sumar(uint16_t id);
    // The id with the highest count, the first one met on a tie; 0 (and a count of 0) when none.
    uint16_t Mayor(int* cuenta = nullptr) const;
};

namespace CuentasPartidos {
// The goals of each scorer in the matches: shoot-out kicks and own goals are no goals of the scorer.
void Goleadores(const CArrayPartidos& partidos, CCuentaIds& cuenta);
// The goals each goalkeeper let in (shoot-out kicks aside).
void GolesEncajados(const CArrayPartidos& partidos, CCuentaIds& cuenta);
// The top scorer of the matches and his goals (the first one met on a tie; 0 and 0 goals when none).
uint16_t MaximoGoleador(const CArrayPartidos& partidos, int& goles);
}  // namespace CuentasPartidos
