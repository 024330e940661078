/*
 * Tells whether a club has shirts 1 to 11 in its squad, and fills the ids left at 0 in a requested
 * pair with the first such clubs of a country.
 */
#include "tools/makeworld/clubespartido.h"

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"

bool ClubCompleto(CEquipo& e)
{
    if (e.GetNumJugadores() < 11)
        return false;
    for (int d = 1; d <= 11; ++d)
        if (!e.BuscarJugadorPorDorsal(d))
            return false;
    return true;
}

bool ElegirClubesPartido(int pais, uint16_t& local, uint16_t& visitante)
{
    if (!CContextoJuego::m_pListaEquipos)
        return false;
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    for (CEquipo& e : equipos.m_aEquipos) {
        if (local && visitante)
            break;
        if (e.m_nPais != pais || !ClubCompleto(e) || e.m_nId == local || e.m_nId == visitante)
            continue;
        (local ? visitante : local) = static_cast<uint16_t>(e.m_nId);
    }
    // Ids given by the caller skip the loop's checks, so both clubs are looked up and tested here;
    // their country is not compared.
    CEquipo* a = local ? equipos.GetEquipo(local) : nullptr;
    CEquipo* b = visitante ? equipos.GetEquipo(visitante) : nullptr;
    return a && b && ClubCompleto(*a) && ClubCompleto(*b) && local != visitante;
}
