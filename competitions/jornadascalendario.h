// The matchday queries of a calendar kept as one match record and one date a match, matchday after
// matchday: the double round-robin leagues' and the world league's.
#pragma once

#include "core/fecha.h"
#include "core/partido.h"
#include "platform/lienzo/lista.h"

struct CJornadasCalendario {
    const CLista<CPartido>& partidos;
    const CLista<CNXDate>& fechas;  // parallel to the matches
    int jornadas;
    int porJornada;
    // Whether a zero date is a match's date like any other (the world league, whose calendar is
    // dated whole when it is built) or a match not yet dated, passed over (the leagues).
    bool vaciasCuentan;

    // The day after the latest date among the matchday's matches; the zero date for a matchday out
    // of range or without a date.
    CNXDate FinDeJornada(int jornada) const;
    // The first matchday whose closing date lies after the date; the last one otherwise.
    int JornadaDeFecha(const CNXDate& fecha) const;
    // Every match of a 0-based matchday is played; false for a matchday out of range.
    bool JornadaCompleta(int jornada) const;
    // The matchday before the first one holding an unplayed match (-1 .. last).
    int UltimaJornadaJugada() const;
};
