// CDesempateLiga: a deciding match a league keeps beside its calendar (when places are level on
// points): the match record, owned and null while there is none, and its date, saved whether the
// match exists or not. The leagues with deciders (the French, German, Italian and the small
// countries' divisions) keep a table of them.
#pragma once
#include <cstdint>

#include "core/fecha.h"

class CPartido;
class CNXOutputStream;
class CNXInputStream;

struct CDesempateLiga {
    CPartido* m_pPartido = nullptr;
    CNXDate m_Fecha;

    // Deletes the match record.
    void Borrar();
    // The winner of the played match, its loser in `perdedor`; the record is deleted.
    uint16_t TomarResultado(uint16_t& perdedor);
    // The saved form: a flag byte, the match when present, the date. Reading a flag other than 0
    // or 1 throws; the old record is deleted first either way.
    void Escribir(CNXOutputStream& f) const;
    void Leer(CNXInputStream& f);

    // A league's first date moved back (its last date, with `ultima`, forward) to the date of each of
    // the first n deciders whose match exists and that `cuenta(i)` counts.
    template <class Cuenta>
    static CNXDate& AmpliarFechas(const CDesempateLiga* d, int n, CNXDate& fecha, bool ultima, Cuenta&& cuenta)
    {
        for (int i = 0; i < n; ++i)
            if (cuenta(i) && d[i].m_pPartido && (ultima ? fecha < d[i].m_Fecha : d[i].m_Fecha < fecha))
                fecha = d[i].m_Fecha;
        return fecha;
    }
    static CNXDate& AmpliarFechas(const CDesempateLiga* d, int n, CNXDate& fecha, bool ultima)
    {
        return AmpliarFechas(d, n, fecha, ultima, [](int) { return true; });
    }
};
