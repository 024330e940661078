// Clubs made by hand for the online game's tests: ids 1 to n, each named "Club <id>", the first half
// in competition 1 and the rest in competition 2.
#pragma once
#include <cstdint>
#include <string>

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"

inline void AnadirClubesDosLigas(uint32_t n)
{
    for (uint32_t id = 1; id <= n; ++id) {
        CEquipo* e = CContextoJuego::m_pListaEquipos->m_aEquipos.Add();
        e->m_nId = id;
        e->m_nCompeticion = id <= n / 2 ? 1 : 2;
        const std::string nombre = "Club " + std::to_string(id);
        e->AsignarNombres(nombre.c_str(), nombre.c_str());
    }
}
