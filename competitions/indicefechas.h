// CIndiceFechas: which records of a table of dates (one date per record, as a league calendar
// keeps them) fall on a given day, found through a sorted index of the dates instead of a scan of
// the table. Beside the index it keeps a copy of the dates it was made from; every ask first
// compares the table with that copy in one block and makes the index again when any date or the
// table's size differs. So an answer is the scan's whatever wrote the dates and however (records
// handed out by pointer, a game loaded, a season moved), and a caller that writes dates between
// two asks gets the second answer from the new dates.
#pragma once
#include <cstdint>
#include <vector>

#include "core/fecha.h"

class CIndiceFechas {
public:
    // The first record from `desde` on among the `n` dates from `fechas` on that falls on the
    // date; -1 when none does (or for no table).
    int Siguiente(const CNXDate* fechas, int n, const CNXDate& fecha, int desde = 0);
    // How many times the index was made (for tests).
    int Rehechos() const { return m_nRehechos; }

private:
    // Whether the copy holds exactly these dates.
    bool Vigente(const CNXDate* fechas, int n) const;
    // Makes the copy and the index from the dates; false (nothing kept) without room.
    bool Rehacer(const CNXDate* fechas, int n);

    std::vector<CNXDate> m_aCopia;
    std::vector<uint64_t> m_anOrden;  // a date's word << 32 | its record, sorted
    bool m_bHecho = false;
    int m_nRehechos = 0;
};
