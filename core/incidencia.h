// CIncidencia: a player's national-team call-up (owned by the player): the day
// of the national team's match and the call-up's index in the call-up list.
//
// Stream form: the date (u8 day, u8 month, u16 year), then u8 index.
#pragma once
#include <cstdint>

#include "core/fecha.h"

class CNXInputStream;
class CNXOutputStream;

struct CIncidencia {
    static constexpr int kDiasConvocatoria = 7;  // the call-up covers the seven days ending on its day

    CNXDate m_Fecha;          // the national team's match day
    uint8_t m_nIndice = 0;    // index into the context's call-up list

    // The date lies in the seven days that end on the call-up day: later than
    // the day minus 7 days and not later than the day itself.
    bool EstaActiva(const CNXDate& fecha) const
    {
        const int dia = m_Fecha.NumeroDia();
        const int otro = fecha.NumeroDia();
        return otro > dia - kDiasConvocatoria && otro <= dia;
    }

    // Both throw the stream's integer on a short transfer.
    void Escribir(CNXOutputStream& f) const;
    void Leer(CNXInputStream& f);
};
