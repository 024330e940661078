// BuscarFecha: which records of a table of dates (one date per record, as a league calendar keeps
// them) fall on a given day. The table is read as it is at every ask, so an answer is always the
// plain scan's whatever wrote the dates and however (records handed out by pointer, a game loaded,
// a season moved), and a caller that writes dates between two asks gets the second answer from the
// new dates. A walk over a day's records that asks again from the record after each answer reads
// the table once.
#pragma once

#include "core/fecha.h"

// The first record from `desde` on among the `n` dates from `fechas` on that falls on the date;
// -1 when none does (or for no table).
int BuscarFecha(const CNXDate* fechas, int n, const CNXDate& fecha, int desde = 0);
