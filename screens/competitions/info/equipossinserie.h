// The comparison charts' drop-down of clubs: the clubs of a competition's group that no series of
// the chart shows yet.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "competitions/competicion.h"
#include "core/equipo.h"
#include "core/listaequipos.h"

// Adds to `d`, as option `opcion`, each club of group `grupo` of `c` whose id no entry of `series`
// (anything with an `equipo` id, 0 for an empty series) holds, by its short name.
template <class Series>
void OfrecerEquiposSinSerie(CBotonKlb& d, int opcion, CCompeticion* c, int grupo, const Series& series,
                            CListaEquipos* equipos)
{
    for (int k = 0; c && k < c->GetNumEquiposGrupo(grupo); ++k) {
        const uint16_t id = c->GetEquipoGrupo(grupo, k);
        bool mostrado = false;
        for (const auto& otra : series)
            mostrado = mostrado || (otra.equipo && otra.equipo == id);
        if (mostrado)
            continue;
        CEquipo* ek = equipos ? equipos->GetEquipo(id) : nullptr;
        d.AnadirOpcion(opcion, ek ? ek->GetNombreCorto() : "", id, 0);
    }
}
