// An option and a team as OpcionActiva and EquipoPorId answer them, read from the game context in
// place: the squads' match steps ask a few of each every match, where a call apiece would cost
// more than the look itself.
#pragma once
#include <cstdint>

#include "core/contexto.h"
#include "core/listaequipos.h"
#include "core/opciones.h"

inline bool OpcionEnLinea(int n)
{
    const COpciones* opciones = CContextoJuego::m_pOpciones;
    return opciones && opciones->GetOpcion(n) != 0;
}

inline CEquipo* EquipoEnLinea(uint32_t id)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    return equipos ? equipos->GetEquipo(id) : nullptr;
}
