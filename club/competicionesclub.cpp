// The club model's look-ups of competitions.
#include "club/competicionesclub.h"

#include "competitions/competicion.h"
#include "core/contexto.h"

// Looks up competitions in the game's shared list; ids below 1000 or beyond a signed 32-bit number
// yield null before the list is asked.
CCompeticion* CompeticionDeId(uint32_t id)
{
    const CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (!lista || id < 1000 || id > 0x7FFFFFFFu)
        return nullptr;
    return lista->GetCompeticion(static_cast<int32_t>(id));
}

uint32_t IdCompeticion(const CCompeticion* competicion)
{
    return competicion ? static_cast<uint32_t>(competicion->GetId()) : 0xFFFFu;
}
