// The national-team call-up dates of the sample world, and the writer of the
// call-up file's format that the world and the readers' tests share.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/fecha.h"

class CNXOutputStream;

// One dated entry: the match date and its national teams {country code,
// name index}, in file order.
struct CConvocatoriaMundo {
    CNXDate fecha;
    std::vector<std::pair<uint8_t, uint8_t>> selecciones;
};

// Writes the call-up file form: the names (at most 255, each at most 255
// bytes), the entries and the date of the current entry. False on a stream
// error or a count that the format cannot hold.
bool EscribirFechasConvocatoria(CNXOutputStream& f, const std::vector<std::string>& nombres,
                                const std::vector<CConvocatoriaMundo>& fechas, const CNXDate& actual);
// "dbdat\FECHCONV.22" of the sample world: the national teams of the ten
// league countries called up on international dates of the seasons 2000/01 to
// 2003/04, no entry current; false when it cannot be written.
bool EscribirFechasConvocatoriaMundo();
