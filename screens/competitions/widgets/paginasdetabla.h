// The results pages that serve the competitions of a table, one entry a competition: the maker of the
// table of page makers makes a competition's page from its entry.
#pragma once
#include <cstddef>
#include <cstdint>

#include "competitions/competicion.h"
#include "competitions/paginacompeticion.h"
#include "platform/lienzo/excepcion.h"

// A new TPagina made from the competition's entry (`TPagina::Miembro(id)`), or none for a competition
// without one.
template <class TPagina>
CPaginaCompeticion* CrearPaginaDeMiembro(CCompeticion& competicion, int)
{
    const auto* m = TPagina::Miembro(competicion.GetId());
    return m ? NuevoObjeto<TPagina>(*m) : nullptr;
}

// Puts that maker into the table under the id (`id`) of every entry of `miembros`.
template <class TPagina, class TMiembro, std::size_t N>
void InstalarPaginasDeMiembros(const TMiembro (&miembros)[N], int32_t TMiembro::*id)
{
    for (const TMiembro& m : miembros)
        FabricaPaginas::SetCreadorResultados(m.*id, &CrearPaginaDeMiembro<TPagina>);
}
